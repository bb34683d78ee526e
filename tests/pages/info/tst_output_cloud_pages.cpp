// The read-only output page and the cloud binding page, as an operator opens them.

#include "emulator/Emulator.h"
#include "pages/network/CloudCfg.h"
#include "pages/system/DisplayCfg.h"
#include "sdk/ZRBase.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

class tst_output_cloud_pages : public QObject
{
    Q_OBJECT
private slots:
    void init() { Emu::Emulator::instance().resetAll(); }
    void outputsShowWhatTheDeviceReports();
    void failedReadKeepsTheOutputs();
    void cloudShowsStateAndSerialCode();
    void qrCodeSizes_data();
    void qrCodeSizes();

private:
    template<class Page>
    void open(Page &page, const char *address)
    {
        ZRHandle h = 0;
        QCOMPARE(ZRDeviceOpen(&h, CZRUrl(address), nullptr, nullptr), 0);
        page.setDeviceHandle(h);
        page.initData();
    }
};

void tst_output_cloud_pages::outputsShowWhatTheDeviceReports()
{
    DisplayCfg page;
    open(page, "emu://admin:admin@nvr/");
    auto *table = page.findChild<QTableWidget *>(QStringLiteral("tableOutputs"));
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("HDMI"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("1920x1080(1080P)"));
    QCOMPARE(table->item(2, 2)->text(), QStringLiteral("K6204_Disable"));
}

void tst_output_cloud_pages::failedReadKeepsTheOutputs()
{
    DisplayCfg page;
    open(page, "emu://admin:admin@nvr/");
    Emu::Emulator::instance().failNext(ZR_CMD_GET_DISPLAYCFG, ZR_ERR_TIMEOUT);
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("btn_refresh")), Qt::LeftButton);
    auto *table = page.findChild<QTableWidget *>(QStringLiteral("tableOutputs"));
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_note"))->text(), QStringLiteral("K9111_LoadFailed"));
}

void tst_output_cloud_pages::cloudShowsStateAndSerialCode()
{
    CloudCfg page;
    open(page, "emu://admin:admin@nvr/");
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_statusValue"))->text(), QStringLiteral("K6217_Connected"));
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_bindValue"))->text(), QStringLiteral("K9102_CloudUnbound"));
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_serialValue"))->text(), QStringLiteral("NVR16A0000001"));
    QVERIFY(!page.findChild<QLabel *>(QStringLiteral("label_qrCode"))->pixmap(Qt::ReturnByValue).isNull());
}

void tst_output_cloud_pages::qrCodeSizes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("side");
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("serial, version 1") << QByteArray("NVR16A0000001") << 21 + 4;
    QTest::newRow("longer text grows the version") << QByteArray(40, 'A') << 25 + 4;
}

void tst_output_cloud_pages::qrCodeSizes()
{
    QFETCH(QByteArray, text);
    QFETCH(int, side);
    const QImage code = CloudCfg::qrCode(text);
    QCOMPARE(code.width(), side);
    QCOMPARE(code.height(), side);
}

QTEST_MAIN(tst_output_cloud_pages)
#include "tst_output_cloud_pages.moc"
