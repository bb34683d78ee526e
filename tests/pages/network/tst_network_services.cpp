// The small network service pages as an operator uses them: what a load shows and the rules a
// save keeps. Their plain fields' round trip is the gate's.

#include "emulator/Emulator.h"
#include "pages/network/BonjourCfg.h"
#include "pages/network/UpnpTm.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "support/PageFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

class tst_network_services : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Emu::Emulator::instance().resetAll();
        QVERIFY(m_device.open(QStringLiteral("nvr")));
    }

    void loadShowsTheDevice()
    {
        auto bonjour = m_device.load<BonjourCfg>();
        QVERIFY(PageFixture::child<QCheckBox>(*bonjour, "cb_enable")->isChecked());
        QCOMPARE(PageFixture::child<QLineEdit>(*bonjour, "lineEdit_serverName")->text(), QStringLiteral("NVR-16"));
        auto upnp = m_device.load<UpnpTm>();
        QVERIFY(!PageFixture::child<QCheckBox>(*upnp, "cb_enable")->isChecked());
        QCOMPARE(PageFixture::child<QLineEdit>(*upnp, "lineEdit_name")->text(), QStringLiteral("NVR-16"));
    }

    void emptyBonjourNameIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QStringLiteral("   ");
    }
    void emptyBonjourNameIsRefused()
    {
        QFETCH(QString, typed);
        auto page = m_device.load<BonjourCfg>();
        const CZRBonjourCfg before = m_device.stored<CZRBonjourCfg>(ZR_CMD_GET_BONJOUR);
        PageFixture::child<QLineEdit>(*page, "lineEdit_serverName")->setText(typed);
        PageFixture::clearSent();
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6638_CannotBeNull"));
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_BONJOUR), 0);
        QCOMPARE(m_device.stored<CZRBonjourCfg>(ZR_CMD_GET_BONJOUR), before);
    }

    void bonjourNameStopsAt63Characters()
    {
        auto page = m_device.load<BonjourCfg>();
        auto *name = PageFixture::child<QLineEdit>(*page, "lineEdit_serverName");
        name->clear();
        QTest::keyClicks(name, QString(64, QLatin1Char('b')));
        QCOMPARE(name->text().size(), 63);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        QCOMPARE(m_device.stored<CZRBonjourCfg>(ZR_CMD_GET_BONJOUR).GetServerName(), QString(63, QLatin1Char('b')));
    }

private:
    PageFixture m_device;
};

QTEST_MAIN(tst_network_services)
#include "tst_network_services.moc"
