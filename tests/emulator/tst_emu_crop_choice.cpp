// The emulated devices' picture crop and smart function choice as a device checks them, through
// the SDK calls a page makes.

#include "api/RemoteConfigLoginInfo.h"
#include "emulator/Emulator.h"
#include "sdk/ZRBase.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/ZRNetCGI.h"
#include "sdk/ZRStream.h"
#include "sdk/cgi/ZRCgiCodes.h"

#include <QImage>
#include <QtTest>

#include <cstring>

namespace {

ZRHandle openDevice(const char *name)
{
    ZRHandle h = 0;
    ZRDeviceOpen(&h, CZRUrl(QStringLiteral("emu://admin:admin@%1/").arg(QLatin1String(name))), nullptr, nullptr);
    return h;
}

// "1:10:90 2:50:50": entries as channel:horizontal:vertical.
CZRCropCfg cropRecord(int channel, const QString &entries)
{
    CZRCropCfg cfg(channel);
    for (const QString &e : entries.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList v = e.split(QLatin1Char(':'));
        CZRChannelCropCfg entry(v.value(0).toInt());
        entry.SetHorizontal(v.value(1).toInt());
        entry.SetVertical(v.value(2).toInt());
        cfg.SetChannelCropCfg(entry);
    }
    return cfg;
}

RemoteConfigLoginInfo loginTo(const char *address)
{
    RemoteConfigLoginInfo login;
    std::memset(&login, 0, sizeof login);
    std::strncpy(login.address, address, sizeof login.address - 1);
    return login;
}

CZRCropCfg readCrop(ZRHandle h, int channel, int *rc = nullptr)
{
    CZRCropCfg cfg(channel);
    const int result = ZRDeviceIoControl(h, ZR_CMD_GET_CROPCFG, nullptr, &cfg, 5000);
    if (rc)
        *rc = result;
    return cfg;
}

} // namespace

class tst_emu_crop_choice : public QObject
{
    Q_OBJECT
private slots:
    void init() { Emu::Emulator::instance().resetAll(); }

    void cropReadsOneAnalogChannelOrAll()
    {
        const ZRHandle h = openDevice("hvr");
        QCOMPARE(readCrop(h, CZRCropCfg::AllChannels).Entries().size(), 4);
        const CZRCropCfg one = readCrop(h, 1);
        QCOMPARE(one.Entries().size(), 1);
        QCOMPARE(one.GetChannelCropCfgByChannelNo(1)->GetHorizontal(), 40);
        int rc = 0;
        readCrop(h, 4, &rc); // the first IP channel
        QCOMPARE(rc, int(ZR_ERR_NOT_FOUND));
    }

    void cropWrite_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<int>("expected");
        QTest::newRow("one analog channel") << 2 << "2:10:90" << int(ZR_OK);
        QTest::newRow("every analog channel") << -1 << "0:10:90 1:10:90 2:10:90 3:10:90" << int(ZR_OK);
        QTest::newRow("all, one channel missing") << -1 << "0:10:90 1:10:90 2:10:90" << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("all, an IP channel among them") << -1 << "0:1:1 1:1:1 2:1:1 3:1:1 4:1:1" << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("an IP channel") << 4 << "4:10:90" << int(ZR_ERR_NOT_FOUND);
        QTest::newRow("above 100") << 2 << "2:101:50" << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("below 0") << 2 << "2:50:-1" << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("another channel's entry") << 2 << "3:10:90" << int(ZR_ERR_BAD_ARGUMENT);
    }

    void cropWrite()
    {
        QFETCH(int, channel);
        QFETCH(QString, entries);
        QFETCH(int, expected);
        const ZRHandle h = openDevice("hvr");
        const CZRCropCfg before = readCrop(h, CZRCropCfg::AllChannels);
        const CZRCropCfg sent = cropRecord(channel, entries);
        QCOMPARE(ZRErrorName(ZRDeviceIoControl(h, ZR_CMD_SET_CROPCFG, const_cast<CZRCropCfg *>(&sent), nullptr, 5000)),
                 ZRErrorName(expected));
        const CZRCropCfg after = readCrop(h, CZRCropCfg::AllChannels);
        if (expected != ZR_OK) {
            QCOMPARE(after.Dump(), before.Dump());
            return;
        }
        for (const CZRChannelCropCfg &e : sent.Entries())
            QCOMPARE(*after.GetChannelCropCfgByChannelNo(e.GetChannel()), e);
    }

    void livePictureMovesWithTheCrop()
    {
        const ZRHandle h = openDevice("hvr");
        Emu::Emulator::instance().clock().setManual(true);
        ZRHandle stream = 0;
        QCOMPARE(ZRStreamOpen("emu://hvr/mode=real&idc=1&ids=0", nullptr, &stream), int(ZR_OK));
        QImage centred, moved;
        QCOMPARE(ZRStreamGetFrame(stream, &centred), int(ZR_OK));
        const CZRCropCfg right = cropRecord(0, QStringLiteral("0:100:50"));
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_SET_CROPCFG, const_cast<CZRCropCfg *>(&right), nullptr, 5000), int(ZR_OK));
        QCOMPARE(ZRStreamGetFrame(stream, &moved), int(ZR_OK));
        QCOMPARE(moved.size(), centred.size());
        // Shifted to the right: the uncovered left edge is black, the picture goes on beside it.
        QCOMPARE(QColor(moved.pixel(0, moved.height() / 2)), QColor(Qt::black));
        const int shift = moved.width() / 8;
        QCOMPARE(moved.pixel(shift + 10, moved.height() / 2), centred.convertToFormat(QImage::Format_RGB32).pixel(10, centred.height() / 2));
        ZRStreamClose(stream);
    }

    void smartChoiceSwitch_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("restarts");
        // Channel 2 of the recorder offers face and human body (mask 0x6) and runs human body.
        QTest::newRow("another offered choice") << 1 << 0x6 << int(ZR_OK) << true;
        QTest::newRow("the same choice") << 2 << 0x6 << int(ZR_OK) << false;
        QTest::newRow("not offered") << 3 << 0x6 << int(ZR_ERR_BAD_ARGUMENT) << false;
        QTest::newRow("the client widens the mask") << 6 << 0x7E << int(ZR_ERR_BAD_ARGUMENT) << false;
        QTest::newRow("outside the table") << 7 << 0xFE << int(ZR_ERR_BAD_ARGUMENT) << false;
    }

    void smartChoiceSwitch()
    {
        QFETCH(int, choice);
        QFETCH(int, mask);
        QFETCH(int, expected);
        QFETCH(bool, restarts);
        const ZRHandle h = openDevice("nvr");
        const RemoteConfigLoginInfo login = loginTo("emu://admin:admin@nvr/");
        ZRHandle cgi = 0;
        QCOMPARE(ZRCGIConfigCreate(&cgi, &login), int(ZR_OK));
        CZRSmartChoice sent;
        sent.SetChoice(choice);
        sent.SetMask(mask);
        QCOMPARE(ZRErrorName(ZRCGIConfigSetSmartChoice(cgi, 1, &sent)), ZRErrorName(expected));
        CZRDeviceInfo info;
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_DEVICEINFO, nullptr, &info, 5000) == ZR_ERR_OFFLINE, restarts);
        CZRSmartChoice held;
        QVERIFY(Emu::Emulator::instance().storedObject(QStringLiteral("nvr"), ZR_CGI_GET_SMART_CHOICE, 1, &held));
        QCOMPARE(held.GetChoice(), expected == ZR_OK ? choice : 2);
        QCOMPARE(held.GetMask(), 0x6);
        ZRCGIConfigDelete(cgi);
    }

    void smartChoiceOnlyWhereOffered()
    {
        const RemoteConfigLoginInfo login = loginTo("emu://admin:admin@hvr/");
        ZRHandle cgi = 0;
        QCOMPARE(ZRCGIConfigCreate(&cgi, &login), int(ZR_OK));
        CZRSmartChoice record;
        QCOMPARE(ZRCGIConfigGetSmartChoice(cgi, 0, &record), int(ZR_ERR_NOT_SUPPORTED));
        ZRCGIConfigDelete(cgi);
    }
};

QTEST_MAIN(tst_emu_crop_choice)
#include "tst_emu_crop_choice.moc"
