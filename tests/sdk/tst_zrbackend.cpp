// The SDK calls reach a device through the backend its address names, and every later call on a
// handle goes back to the backend that opened it.
#include "emulator/Emulator.h"
#include "sdk/ZRBackend.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRNetCGI.h"
#include "sdk/ZRStream.h"
#include "sdk/base/CZRUrl.h"

#include <QImage>
#include <QSet>
#include <QtTest>

#include <cstring>

namespace {

// Answers "probe://" addresses from its own handle range and records what reached it.
class ProbeBackend final : public ZRBackend
{
public:
    static constexpr ZRHandle First = 0x7E000001;

    bool owns(ZRHandle h) const override { return m_open.contains(h); }
    int open(ZRHandle *handle, const CZRUrl &url, const QByteArray &accessKey) override
    {
        calls << QStringLiteral("open %1 %2").arg(url.GetHost().toQString(), QString::fromLatin1(accessKey));
        return hand(handle);
    }
    int openFromLoginRecord(Kind kind, ZRHandle *handle, const void *record) override
    {
        calls << QStringLiteral("record %1 %2").arg(int(kind)).arg(ZRLoginRecordAddress(record));
        return hand(handle);
    }
    int close(ZRHandle handle, Kind kind) override
    {
        calls << QStringLiteral("close %1").arg(int(kind));
        return m_open.remove(handle) ? ZR_OK : ZR_ERR_BAD_HANDLE;
    }
    int ioControl(ZRHandle, Kind kind, int code, int channel, IZRConfig *, IZRConfig *, int timeoutMs) override
    {
        calls << QStringLiteral("io %1 %2 %3 %4").arg(int(kind)).arg(code).arg(channel).arg(timeoutMs);
        return ZR_ERR_NOT_SUPPORTED;
    }
    int ptzControl(ZRHandle, int command, int channel, int, int, int, int) override
    {
        calls << QStringLiteral("ptz %1 %2").arg(command).arg(channel);
        return ZR_OK;
    }
    int streamOpen(const char *url, const QByteArray &, ZRHandle *stream) override
    {
        calls << QStringLiteral("stream %1").arg(QString::fromUtf8(url));
        return hand(stream);
    }
    int streamFrame(ZRHandle, QImage *out) override
    {
        *out = QImage(4, 4, QImage::Format_RGB32);
        return ZR_OK;
    }

    QStringList calls;

private:
    int hand(ZRHandle *handle)
    {
        *handle = m_next++;
        m_open.insert(*handle);
        return ZR_OK;
    }
    QSet<ZRHandle> m_open;
    ZRHandle m_next = First;
};

ProbeBackend &probe()
{
    static ProbeBackend backend;
    return backend;
}

QByteArray loginRecord(const QByteArray &address)
{
    QByteArray rec(1416, '\0');
    std::memcpy(rec.data() + 8, address.constData(), size_t(qMin(address.size(), 767)));
    return rec;
}

} // namespace

class TestZRBackend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ZRRegisterBackend({QStringLiteral("probe")}, &probe());
        // The emulated device keeps its schemes: a later claim on them is ignored.
        ZRRegisterBackend({QStringLiteral("emu")}, &probe());
    }
    void init()
    {
        Emu::Emulator::instance().resetAll();
        probe().calls.clear();
    }

    void eachCallGoesToTheBackendThatOpenedTheHandle()
    {
        char key[ZRAccessKeySize] = "k1";
        ZRHandle mine = 0, emu = 0;
        QCOMPARE(ZRDeviceOpen(&mine, CZRUrl("PROBE://u:p@cam/"), nullptr, key), int(ZR_OK));
        QCOMPARE(ZRDeviceOpen(&emu, CZRUrl("emu://admin:admin@nvr/"), nullptr, nullptr), int(ZR_OK));
        QCOMPARE(mine, ProbeBackend::First);
        QVERIFY(Emu::Emulator::instance().isOpen(emu));

        CZRDeviceInfo info;
        QCOMPARE(ZRDeviceIoControl(mine, ZR_CMD_GET_DEVICEINFO, nullptr, &info, 700), int(ZR_ERR_NOT_SUPPORTED));
        QCOMPARE(ZRDeviceIoControl(emu, ZR_CMD_GET_DEVICEINFO, nullptr, &info, 700), int(ZR_OK));
        QCOMPARE(ZRDevicePTZControl(mine, 3, 1, 0, 0, 0, 0), int(ZR_OK));
        QCOMPARE(ZRDeviceClose(mine), int(ZR_OK));
        QCOMPARE(ZRDeviceClose(emu), int(ZR_OK));
        // Both are forgotten now; the emulated device refuses what nobody owns.
        QCOMPARE(ZRDeviceClose(mine), int(ZR_ERR_BAD_HANDLE));
        QCOMPARE(ZRDeviceIoControl(emu, ZR_CMD_GET_DEVICEINFO, nullptr, &info, 700), int(ZR_ERR_BAD_HANDLE));

        QCOMPARE(probe().calls, QStringList({QStringLiteral("open cam k1"),
                                             QStringLiteral("io 0 %1 -1 700").arg(int(ZR_CMD_GET_DEVICEINFO)),
                                             QStringLiteral("ptz 3 1"), QStringLiteral("close 0")}));
    }

    void loginRecordsAndStreamsFollowTheirAddress()
    {
        const QByteArray rec = loginRecord("probe://u:p@cam/");
        ZRHandle cgi = 0;
        QCOMPARE(ZRCGIConfigCreate(&cgi, rec.constData()), int(ZR_OK));
        CZRUrlInfo value;
        QCOMPARE(ZRCGIConfigGet(cgi, 0x300001, 2, &value), int(ZR_ERR_NOT_SUPPORTED));
        QCOMPARE(ZRCGIConfigDelete(cgi), int(ZR_OK));

        ZRHandle stream = 0;
        QCOMPARE(ZRStreamOpen("probe://u:p@cam/mode=real&idc=1&ids=0", "", &stream), int(ZR_OK));
        QImage picture;
        QCOMPARE(ZRStreamGetFrame(stream, &picture), int(ZR_OK));
        QCOMPARE(picture.width(), 4);
        QCOMPARE(ZRStreamClose(stream), int(ZR_OK));

        QCOMPARE(probe().calls, QStringList({QStringLiteral("record 1 probe://u:p@cam/"),
                                             QStringLiteral("io 1 %1 2 30000").arg(0x300001),
                                             QStringLiteral("close 1"),
                                             QStringLiteral("stream probe://u:p@cam/mode=real&idc=1&ids=0"),
                                             QStringLiteral("close 3")}));
    }

    void addressesNobodyServesAreRefusedAsBefore_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<int>("result");
        QTest::newRow("unknown scheme") << QByteArray("ftp://admin:admin@nvr/") << int(ZR_ERR_NOT_SUPPORTED);
        QTest::newRow("no scheme") << QByteArray("nvr") << int(ZR_ERR_NOT_SUPPORTED);
        QTest::newRow("web login") << QByteArray("http://admin:admin@nvr/") << int(ZR_OK);
    }
    void addressesNobodyServesAreRefusedAsBefore()
    {
        QFETCH(QByteArray, address);
        QFETCH(int, result);
        ZRHandle h = 1;
        QCOMPARE(ZRDeviceOpen(&h, CZRUrl(address.constData()), nullptr, nullptr), result);
        QCOMPARE(h != 0, result == ZR_OK);
        ZRHandle stream = 1;
        QCOMPARE(ZRStreamOpen(nullptr, nullptr, &stream), int(ZR_ERR_BAD_ARGUMENT));
        QCOMPARE(stream, ZRHandle(0));
        QVERIFY(probe().calls.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestZRBackend)
#include "tst_zrbackend.moc"
