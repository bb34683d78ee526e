// Copying settings to other channels: the channel chooser and the read-apply-write helper.

#include "editors/CopyToChannels.h"
#include "editors/copyLinkage.h"
#include "editors/selectCopyChannelDlg.h"

#include "emulator/Emulator.h"
#include "infra/ChannelsButton.h"
#include "sdk/ZRBase.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"

#include <QGridLayout>
#include <QPushButton>
#include <QtTest>

namespace {

Emu::Emulator &emu()
{
    return Emu::Emulator::instance();
}

// A per-channel setting as an alarm page keeps it: the channel's linkage and a value of the
// channel's own that a copy must not touch.
class ChannelSetting final : public ZRConfigValue<ChannelSetting, 0x7E00>
{
public:
    explicit ChannelSetting(int channel = 0) : m_channel(channel) {}
    int GetChannel() const override { return m_channel; }
    const char *GetTypeName() const override { return "ChannelSetting"; }
    FieldList Fields() const override
    {
        return {{QStringLiteral("channel"), QString::number(m_channel)},
                {QStringLiteral("own"), QString::number(own)},
                {QStringLiteral("link"), link.Dump()}};
    }

    CZRAlarmLinkCfg link;
    int own = 0;

private:
    int m_channel;
};

constexpr int ReadCode = 0x7E000001;
constexpr int WriteCode = 0x7E000002;
constexpr int RefusedChannel = 2;

// The device keeps one setting per channel; its own value is 100 + channel. It refuses writes to
// channel 2.
void addChannelSettingCommands()
{
    Emu::CommandRow read;
    read.code = ReadCode;
    read.type = ChannelSetting::Type;
    read.handler = Emu::readStored;
    read.storeKey = ReadCode;
    read.factory = [](const Emu::Profile &, int c) -> IZRConfig * {
        auto *s = new ChannelSetting(c);
        s->own = 100 + c;
        return s;
    };
    Emu::addCommand(read);
    Emu::CommandRow write = read;
    write.code = WriteCode;
    write.pos = Emu::ArgPos::In;
    write.handler = Emu::writeStored;
    write.validate = [](const Emu::CommandContext &ctx, const IZRConfig &) {
        return ctx.index == RefusedChannel ? int(ZR_ERR_NOT_FOUND) : int(ZR_OK);
    };
    Emu::addCommand(write);
}

ChannelSetting stored(int channel)
{
    ChannelSetting s;
    emu().storedObject(QStringLiteral("nvr"), ReadCode, channel, &s);
    return s;
}

QVector<int> writtenChannels()
{
    QVector<int> out;
    for (const Emu::WriteRecord &w : emu().writeLog(QStringLiteral("nvr")))
        if (w.code == WriteCode)
            out << w.index;
    return out;
}

} // namespace

class TestCopyChannels : public QObject
{
    Q_OBJECT

private slots:
    void init() { emu().resetAll(); }

    // ---- the channel chooser ----

    void buttonsEightToARow_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("two rows") << 9 << 9;
        QTest::newRow("negative") << -4 << 0;
        QTest::newRow("absurd count bounded") << 100000 << 256;
    }

    void buttonsEightToARow()
    {
        QFETCH(int, count);
        QFETCH(int, expected);
        selectCopyChannelDlg dlg(count);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("K6323_CopyToOtherChannel"));
        QCOMPARE(dlg.channelCount(), expected);
        auto *grid = dlg.findChild<QGridLayout *>(QStringLiteral("gridLayout_channels"));
        QVERIFY(grid);
        for (int c = 0; c < expected; ++c) {
            ChannelsButton *b = dlg.channelButton(c);
            QVERIFY(b);
            QCOMPARE(b->text(), QString::number(c + 1));
            QVERIFY(b->isCheckable());
            int row = -1, column = -1, rs = 0, cs = 0;
            grid->getItemPosition(grid->indexOf(b), &row, &column, &rs, &cs);
            QCOMPARE(row, c / 8);
            QCOMPARE(column, c % 8);
        }
        QVERIFY(!dlg.channelButton(expected));
        QVERIFY(!dlg.isChannelSelected(expected));
        QVERIFY(!dlg.isChannelSelected(-1));
    }

    void sourceStaysCheckedAndIsNotATarget()
    {
        selectCopyChannelDlg dlg(12);
        dlg.show();
        dlg.setSourceChannel(4);
        ChannelsButton *source = dlg.channelButton(4);
        QVERIFY(source->isChecked());
        QVERIFY(!source->isEnabled());
        QTest::mouseClick(source, Qt::LeftButton);
        source->click();
        QVERIFY(dlg.isChannelSelected(4));
        dlg.disableChannel(4);
        QVERIFY(dlg.isChannelSelected(4));

        QTest::mouseClick(dlg.channelButton(9), Qt::LeftButton);
        QTest::mouseClick(dlg.channelButton(1), Qt::LeftButton);
        QCOMPARE(dlg.selectedChannels(), (QVector<int>{1, 9}));

        // Moving the source frees the old one.
        dlg.setSourceChannel(0);
        QVERIFY(dlg.channelButton(4)->isEnabled());
        QVERIFY(!dlg.isChannelSelected(4));
        QCOMPARE(dlg.sourceChannel(), 0);
        dlg.setSourceChannel(12);
        QCOMPARE(dlg.sourceChannel(), -1);
        QVERIFY(dlg.channelButton(0)->isEnabled());
    }

    void allSkipsDisabledChannels()
    {
        selectCopyChannelDlg dlg(10);
        dlg.show();
        dlg.setSourceChannel(0);
        QTest::mouseClick(dlg.channelButton(3), Qt::LeftButton);
        dlg.disableChannel(3);
        dlg.disableChannel(7);
        QVERIFY(!dlg.isChannelSelected(3));
        QVERIFY(!dlg.channelButton(3)->isEnabled());

        auto *all = dlg.findChild<QPushButton *>(QStringLiteral("btn_all"));
        QTest::mouseClick(all, Qt::LeftButton);
        QVERIFY(all->isChecked());
        QCOMPARE(dlg.selectedChannels(), (QVector<int>{1, 2, 4, 5, 6, 8, 9}));

        QTest::mouseClick(all, Qt::LeftButton);
        QVERIFY(!all->isChecked());
        QVERIFY(dlg.selectedChannels().isEmpty());
        QVERIFY(dlg.isChannelSelected(0));
    }

    void confirmAndCancelResults_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("confirm") << QStringLiteral("btn_ok") << 1;
        QTest::newRow("cancel") << QStringLiteral("btn_cancel") << 0;
    }

    void confirmAndCancelResults()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        DialogResponder dialogs;
        dialogs.expect<selectCopyChannelDlg>([button](selectCopyChannelDlg *d) {
            QTest::mouseClick(d->findChild<QPushButton *>(button), Qt::LeftButton);
        });
        selectCopyChannelDlg dlg(4);
        QCOMPARE(dlg.exec(), result);
    }

    void chooseChannelsFixesTheSourceAndExcludes()
    {
        DialogResponder dialogs;
        dialogs.expect<selectCopyChannelDlg>([](selectCopyChannelDlg *d) {
            QCOMPARE(d->sourceChannel(), 1);
            QVERIFY(!d->channelButton(5)->isEnabled());
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btn_all")), Qt::LeftButton);
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btn_ok")), Qt::LeftButton);
        });
        dialogs.expect<selectCopyChannelDlg>([](selectCopyChannelDlg *d) {
            QTest::mouseClick(d->channelButton(0), Qt::LeftButton);
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btn_cancel")), Qt::LeftButton);
        });
        QCOMPARE(CopyToChannels::chooseChannels(nullptr, 8, 1, {5, 6}), (QVector<int>{0, 2, 3, 4, 7}));
        QVERIFY(CopyToChannels::chooseChannels(nullptr, 8, 1).isEmpty());
    }

    // ---- the copy helper ----

    void copyWritesEachChannelAndNamesTheFailures()
    {
        addChannelSettingCommands();
        ZRHandle h = 0;
        QCOMPARE(ZRDeviceOpen(&h, CZRUrl(QStringLiteral("emu://admin:admin@nvr/")), nullptr, nullptr), int(ZR_OK));

        ChannelSetting source(0);
        source.link.SetRecordChannel(0, true);
        source.link.SetBuzzerOn(true);
        const QVector<int> failed = CopyToChannels::runAs<ChannelSetting>(
            h, {1, RefusedChannel, 3}, {ReadCode, WriteCode},
            [](int c) { return ChannelSetting(c); },
            [&source](ChannelSetting &target, int c) {
                return copyLinkage(&source.link, &target.link, 0, c, 8) == 0;
            });

        QCOMPARE(failed, QVector<int>{RefusedChannel});
        QCOMPARE(writtenChannels(), (QVector<int>{1, 3}));
        for (int c : {1, 3}) {
            const ChannelSetting s = stored(c);
            QCOMPARE(s.link.GetRecordmask(), quint64(1) << c);
            QVERIFY(s.link.GetBuzzerOn());
            QCOMPARE(s.own, 100 + c); // read from the channel, not taken from the source
        }
        QVERIFY(!stored(RefusedChannel).link.GetBuzzerOn());

        QCOMPARE(CopyToChannels::failureText(failed), QStringLiteral("K9310_CopyFailedChannels 3"));
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("K9310_CopyFailedChannels 3"));
        QVERIFY(!CopyToChannels::reportFailures(nullptr, failed));
        QVERIFY(CopyToChannels::reportFailures(nullptr, {}));
        QVERIFY(CopyToChannels::failureText({}).isEmpty());
        ZRDeviceClose(h);
    }

    void aChannelThatCannotBeReadOrFilledIsNotWritten()
    {
        addChannelSettingCommands();
        ZRHandle h = 0;
        QCOMPARE(ZRDeviceOpen(&h, CZRUrl(QStringLiteral("emu://admin:admin@nvr/")), nullptr, nullptr), int(ZR_OK));
        emu().failNext(ReadCode, ZR_ERR_TIMEOUT, 1);

        const QVector<int> failed = CopyToChannels::runAs<ChannelSetting>(
            h, {5, 6, 7}, {ReadCode, WriteCode}, [](int c) { return ChannelSetting(c); },
            [](ChannelSetting &target, int c) {
                target.own = -1;
                return c != 7; // nothing to copy into channel 7
            });

        QCOMPARE(failed, (QVector<int>{5, 7}));
        QCOMPARE(writtenChannels(), QVector<int>{6});
        QCOMPARE(stored(6).own, -1);
        ZRDeviceClose(h);

        // A closed session fails every channel.
        QCOMPARE(CopyToChannels::runAs<ChannelSetting>(h, {1, 2}, {ReadCode, WriteCode},
                                                       [](int c) { return ChannelSetting(c); },
                                                       [](ChannelSetting &, int) { return true; }),
                 (QVector<int>{1, 2}));
    }
};

QTEST_MAIN(TestCopyChannels)
#include "tst_copychannels.moc"
