// The settings-page kit on a small page of its own over the general settings: what a load does
// when it fails, the one button row, names for screen readers, "changed since load", and a
// save that is refused or stopped by a question. Every page's own round trip is the gate's.

#include "emulator/Emulator.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "shell/SettingsPage.h"
#include "support/PageFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Labels in a grid, in a form and left of an edit in a row, as forms lay them out.
class KitPage final : public SettingsPage
{
public:
    explicit KitPage(bool sideBySide = false)
    {
        auto *fields = new QWidget(this);
        auto *grid = new QGridLayout(fields);
        timeFormat = new QComboBox(fields);
        timeFormat->setObjectName(QStringLiteral("timeFormat"));
        timeFormat->addItem(QStringLiteral("24"), 0);
        timeFormat->addItem(QStringLiteral("12"), 1);
        grid->addWidget(new QLabel(QStringLiteral("Time format:"), fields), 0, 0);
        grid->addWidget(timeFormat, 0, 1);
        auto *form = new QFormLayout;
        number = new QLineEdit(fields);
        form->addRow(QStringLiteral("Device &number"), number);
        grid->addLayout(form, 1, 0, 1, 2);
        auto *row = new QHBoxLayout;
        name = new QLineEdit(fields);
        row->addWidget(new QLabel(QStringLiteral("Name"), fields));
        row->addWidget(name);
        grid->addLayout(row, 2, 0, 1, 2);
        dst = new QCheckBox(QStringLiteral("DST"), fields);
        grid->addWidget(dst, 3, 0);
        note = new QLabel(fields);
        note->setObjectName(QStringLiteral("labelNote"));
        save = new QPushButton(QStringLiteral("Save"), fields);
        save->setObjectName(QStringLiteral("btnSave"));
        refresh = new QPushButton(QStringLiteral("Refresh"), fields);
        // The buttons start wherever a form happened to put them.
        grid->addWidget(save, 4, 0);
        grid->addWidget(note, 4, 1);
        grid->addWidget(refresh, 5, 0);
        QBoxLayout *top = sideBySide ? static_cast<QBoxLayout *>(new QHBoxLayout(this)) : new QVBoxLayout(this);
        top->addWidget(fields);

        using G = CZRGeneralCfg;
        setObject<G>(ZR_CMD_GET_GENERALCFG, ZR_CMD_SET_GENERALCFG);
        bind(timeFormat, &G::GetTimeFormat, &G::SetTimeFormat);
        bindNumber(number, &G::GetDeviceNo, &G::SetDeviceNo, G::DeviceNoRange);
        bindText(name, &G::GetDeviceName, &G::SetDeviceName, G::MaxDeviceNameBytes, true);
        bind(dst, &G::IsDSTEnabled, &G::SetDSTEnabled);
        setPageWidgets(note, save, refresh);
    }

    bool confirmSave(const IZRConfig &, const IZRConfig &, bool *) override { return answer; }

    QComboBox *timeFormat;
    QLineEdit *number;
    QLineEdit *name;
    QCheckBox *dst;
    QLabel *note;
    QPushButton *save;
    QPushButton *refresh;
    bool answer = true;
};

CZRGeneralCfg stored(const PageFixture &device)
{
    return device.stored<CZRGeneralCfg>(ZR_CMD_GET_GENERALCFG);
}

} // namespace

class tst_settings_page : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Emu::Emulator::instance().resetAll();
        QVERIFY(m_device.open(QStringLiteral("nvr")));
    }

    void fieldsAreNamedByTheirLabels()
    {
        auto page = m_device.load<KitPage>();
        QCOMPARE(page->timeFormat->accessibleName(), QStringLiteral("Time format"));
        QCOMPARE(page->number->accessibleName(), QStringLiteral("Device number"));
        QCOMPARE(page->name->accessibleName(), QStringLiteral("Name"));
    }

    void buttonRowUnderTheForm_data()
    {
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("page in a column") << false;
        QTest::newRow("page side by side") << true;
    }
    void buttonRowUnderTheForm()
    {
        QFETCH(bool, sideBySide);
        KitPage page(sideBySide);
        page.resize(600, 400);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // One row at the bottom: the note on the left, then Refresh, then Save.
        QCOMPARE(page.refresh->y(), page.save->y());
        QVERIFY(page.note->x() < page.refresh->x());
        QVERIFY(page.refresh->x() < page.save->x());
        for (QWidget *field : {static_cast<QWidget *>(page.timeFormat), static_cast<QWidget *>(page.dst)})
            QVERIFY(field->mapTo(&page, QPoint()).y() < page.save->mapTo(&page, QPoint()).y());
    }

    void failedLoadKeepsTheFormAndOffersNoSave()
    {
        auto page = m_device.load<KitPage>();
        page->number->setText(QStringLiteral("44"));
        Emu::Emulator::instance().failNext(ZR_CMD_GET_GENERALCFG, ZR_ERR_TIMEOUT);
        QTest::mouseClick(page->refresh, Qt::LeftButton);
        QCOMPARE(page->number->text(), QStringLiteral("44"));
        QVERIFY(!page->save->isEnabled());
        QVERIFY(!page->number->isEnabled());
        QCOMPARE(page->note->text(), QStringLiteral("K9111_LoadFailed"));
        QTest::mouseClick(page->refresh, Qt::LeftButton);
        QVERIFY(page->save->isEnabled());
        QCOMPARE(page->number->text(), QString::number(stored(m_device).GetDeviceNo()));
        QVERIFY(page->note->text().isEmpty());
    }

    void modifiedFollowsTheOperator()
    {
        auto page = m_device.load<KitPage>();
        QSignalSpy modified(page.get(), &SettingsPage::modifiedChanged);
        QVERIFY(!page->isModified());
        const QString before = page->name->text();
        QTest::keyClicks(page->name, QStringLiteral("x"));
        QVERIFY(page->isModified());
        page->name->setText(before);
        QVERIFY(!page->isModified());
        page->dst->click();
        QVERIFY(page->isModified());
        PageFixture::save(*page);
        QCOMPARE(page->note->text(), QStringLiteral("K0646_SaveSuccess"));
        QVERIFY(!page->isModified());
        QCOMPARE(modified.count(), 4);
    }

    // A "No" and a refused write change nothing: not the device, and not the page's base for
    // the next save.
    void stoppedOrRefusedSaveKeepsTheBase_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("error");
        QTest::newRow("operator says No") << false << 0;
        QTest::newRow("device refuses") << true << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("device times out") << true << int(ZR_ERR_TIMEOUT);
    }
    void stoppedOrRefusedSaveKeepsTheBase()
    {
        QFETCH(bool, answer);
        QFETCH(int, error);
        auto page = m_device.load<KitPage>();
        const CZRGeneralCfg before = stored(m_device);
        page->answer = answer;
        page->number->setText(QStringLiteral("77"));
        if (error)
            Emu::Emulator::instance().failNext(ZR_CMD_SET_GENERALCFG, error);
        PageFixture::clearSent();
        PageFixture::save(*page);
        QCOMPARE(stored(m_device), before);
        QCOMPARE(static_cast<const CZRGeneralCfg &>(*page->object()), before);
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_GENERALCFG), error ? 1 : 0);
        QCOMPARE(page->note->text(), error ? QStringLiteral("K0645_SaveFailed") : QString());
        // The next save starts from what the device holds, with the operator's edit still shown.
        page->answer = true;
        page->timeFormat->setCurrentIndex(1);
        PageFixture::save(*page);
        QCOMPARE(stored(m_device).GetDeviceNo(), 77);
        QCOMPARE(stored(m_device).GetTimeFormat(), 1);
    }

private:
    PageFixture m_device;
};

QTEST_MAIN(tst_settings_page)
#include "tst_settings_page.moc"
