// The audio page as an operator uses it on the recorder: every change goes to the device at
// once (there is no Save), what the chosen encoding lets change, what a refused change leaves
// on screen, and what the device takes.

#include "emulator/Emulator.h"
#include "infra/ZRSliderWithEdit.h"
#include "pages/channel/audioConfig.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "support/ComboItems.h"
#include "support/PageFixture.h"
#include "HeldRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>
#include <QtTest>

#include <functional>
#include <memory>

using AudioEdit = std::function<void(CZRChannelAudioCfg &)>;
// Registers the edit function type with Qt's meta-type system so QTest::addColumn<AudioEdit> and
// QFETCH can carry it in the rows of deviceChecksWhatItIsSent_data.
Q_DECLARE_METATYPE(AudioEdit)

namespace {

using Audio = CZRChannelAudioCfg;
using Encode = CZRAudioEncode;

// What the operator does to the page.
enum Change { InputLine, VolumeTyped, VolumeKey, VolumeDragged, NoiseOff, SecondEncoding };

} // namespace

class tst_audio_config : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void loadShowsTheEncodingAndSendsNothing();
    void eachChangeIsSentAtOnce_data();
    void eachChangeIsSentAtOnce();
    void refusedChangeShowsTheDevicesValues_data();
    void refusedChangeShowsTheDevicesValues();
    void encodingWithoutCapabilities();
    void sendKeepsWhatTheEncodingDoesNotOffer();
    void volumeIgnoresTheWheelAndAnEmptiedEdit();
    void failedReadKeepsTheForm();
    void channelsListed_data();
    void channelsListed();
    void deviceChecksWhatItIsSent_data();
    void deviceChecksWhatItIsSent();

private:
    // Opens a new fixture on the "nvr" device, with the JSON changes applied to its records, then
    // loads the page. The sent counters are cleared before the page loads, so the page's first
    // read is counted in every test.
    void open(const QJsonObject &changes = QJsonObject());
    template<typename T> T *child(const char *name) const { return PageFixture::child<T>(*m_page, name); }
    QString note() const { return PageFixture::note(*m_page); }
    // Reads the record the emulated device holds for a channel, not what the page shows, so tests
    // can compare the device's state with what was sent.
    Audio held(int channel = 0) const { return heldRecord<Audio>(m_device->key(), ZR_CMD_GET_AUDIOCFG, channel); }
    void apply(Change change);
    // What the page shows: encoding, input, volume (slider and edit) and noise reduction.
    QVariantList shown() const;

    std::unique_ptr<PageFixture> m_device;
    std::unique_ptr<audioConfig> m_page;
};

// The page is released before the fixture it was loaded from, and the emulator is then reset so
// each test starts from the device's initial records and has no pending failures.
void tst_audio_config::init()
{
    m_page.reset();
    m_device.reset();
    Emu::Emulator::instance().resetAll();
}

void tst_audio_config::open(const QJsonObject &changes)
{
    // open can run twice in one test (encodingWithoutCapabilities), so the old page goes before
    // its fixture is replaced.
    m_page.reset();
    m_device = std::make_unique<PageFixture>();
    QVERIFY(m_device->open(QStringLiteral("nvr"), changes));
    PageFixture::clearSent();
    m_page = m_device->load<audioConfig>();
}

QVariantList tst_audio_config::shown() const
{
    // The order is fixed, and tests compare whole lists against it: the slider gives an int and
    // the edit a string, hence both 60 and "60" in the expected lists.
    return {child<QComboBox>("cb_audioencode")->currentData(), child<QComboBox>("cb_audioinput")->currentData(),
            child<QSlider>("hs_audioinvolume")->value(), child<QLineEdit>("le_audioinvolume")->text(),
            child<QCheckBox>("cb_decreasenoise")->isChecked()};
}

void tst_audio_config::apply(Change change)
{
    auto *slider = child<ZRSliderWithEdit>("hs_audioinvolume");
    switch (change) {
    case InputLine:
        // Picks the line-input entry; the row in eachChangeIsSentAtOnce_data expects
        // Encode::LineIn as the sent input.
        ComboItems::choose(child<QComboBox>("cb_audioinput"), Encode::LineIn);
        break;
    case VolumeTyped: {
        auto *edit = child<QLineEdit>("le_audioinvolume");
        edit->setFocus();
        // Selecting all first means the typed "80" replaces the shown 60 instead of being appended
        // to it; Return then commits the value.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("80"));
        QTest::keyClick(edit, Qt::Key_Return);
        break;
    }
    case VolumeKey:
        slider->setFocus();
        // One step to the right moves the loaded volume from 60 to 61, the value the "volume by
        // key" row expects.
        QTest::keyClick(slider, Qt::Key_Right);
        break;
    case VolumeDragged:
        // Nothing goes while the handle is held; letting it go sends where it stands.
        slider->setSliderDown(true);
        slider->setValue(70);
        slider->setValue(72);
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_AUDIOCFG), 0);
        slider->setSliderDown(false);
        break;
    case NoiseOff:
        QTest::mouseClick(child<QCheckBox>("cb_decreasenoise"), Qt::LeftButton);
        break;
    case SecondEncoding:
        // Chooses the second encoding, index 1; the "other encoding" row expects the current
        // encoding on the device to become 1.
        ComboItems::choose(child<QComboBox>("cb_audioencode"), 1);
        break;
    }
}

void tst_audio_config::loadShowsTheEncodingAndSendsNothing()
{
    open();
    QCOMPARE(ComboItems::texts(child<QComboBox>("cb_audioencode")), QStringList({"G.711A", "G.726"}));
    QCOMPARE(ComboItems::texts(child<QComboBox>("cb_audioinput")), QStringList({"LINEIN", "MICIN"}));
    // As loaded: encoding 0, mic input, volume 60 on both the slider and the edit, and noise
    // reduction on.
    QCOMPARE(shown(), QVariantList({0, int(Encode::MicIn), 60, "60", true}));
    for (const char *name : {"cb_audioencode", "cb_audioinput", "hs_audioinvolume", "le_audioinvolume", "cb_decreasenoise"})
        QVERIFY2(child<QWidget>(name)->isEnabled(), name);
    // Filling the lists, another channel (with another encoding in use) and a refresh send nothing.
    Audio fourth = held(3);
    fourth.SetCurEncode(1);
    m_device->put(ZR_CMD_GET_AUDIOCFG, 3, fourth);
    ComboItems::choose(child<QComboBox>("comboBoxChannel"), 3);
    QCOMPARE(child<QComboBox>("cb_audioencode")->currentData().toInt(), 1);
    QVERIFY(!child<QCheckBox>("cb_decreasenoise")->isEnabled());
    QTest::mouseClick(child<QPushButton>("btn_refresh"), Qt::LeftButton);
    // Three reads: the load, the change to channel 4 and the refresh, with no write among them.
    QCOMPARE(PageFixture::sent(ZR_CMD_GET_AUDIOCFG), 3);
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_AUDIOCFG), 0);
    QVERIFY(note().isEmpty());
}

void tst_audio_config::eachChangeIsSentAtOnce_data()
{
    QTest::addColumn<int>("change");
    // The field column selects which part of the expected record the switch in
    // eachChangeIsSentAtOnce alters.
    QTest::addColumn<int>("field"); // 0 input, 1 volume, 2 noise reduction, 3 encoding in use
    QTest::addColumn<int>("value");
    QTest::newRow("line input") << int(InputLine) << 0 << int(Encode::LineIn);
    QTest::newRow("volume typed") << int(VolumeTyped) << 1 << 80;
    // 61 is the loaded 60 plus one step from the Right key.
    QTest::newRow("volume by key") << int(VolumeKey) << 1 << 61;
    QTest::newRow("volume dragged") << int(VolumeDragged) << 1 << 72;
    QTest::newRow("noise reduction off") << int(NoiseOff) << 2 << 0;
    QTest::newRow("other encoding") << int(SecondEncoding) << 3 << 1;
}

void tst_audio_config::eachChangeIsSentAtOnce()
{
    QFETCH(int, change);
    QFETCH(int, field);
    QFETCH(int, value);
    open();
    const Audio before = held(0);
    Audio expected = before;
    // e points into expected, so input, volume and noise edits land on encoding 0. Field 3 changes
    // the record's current encoding instead.
    Encode *e = expected.GetAudioEncodeByIndex(0);
    switch (field) {
    case 0: e->SetAudioInput(value); break;
    case 1: e->SetInputVolume(value); break;
    case 2: e->SetDecreaseNoise(value != 0); break;
    default: expected.SetCurEncode(value); break;
    }
    apply(Change(change));
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_AUDIOCFG), 1);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    // Only that one field changed on the device; the other channels kept theirs.
    QCOMPARE(held(0), expected);
    // Channel 1 is expected to equal channel 0's starting record with only the channel number
    // changed, so a write that touched another channel would fail here.
    Audio other = before;
    other.SetChannel(1);
    QCOMPARE(held(1), other);
}

void tst_audio_config::refusedChangeShowsTheDevicesValues_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("error");
    // Each row pairs one operator change with the error the device returns for it; all of them
    // must end with the same note.
    QTest::newRow("input, refused") << int(InputLine) << int(ZR_ERR_BAD_ARGUMENT);
    QTest::newRow("volume, time-out") << int(VolumeTyped) << int(ZR_ERR_TIMEOUT);
    QTest::newRow("volume dragged, offline") << int(VolumeDragged) << int(ZR_ERR_OFFLINE);
    QTest::newRow("noise reduction, busy") << int(NoiseOff) << int(ZR_ERR_BUSY);
    QTest::newRow("encoding, refused") << int(SecondEncoding) << int(ZR_ERR_BAD_ARGUMENT);
}

void tst_audio_config::refusedChangeShowsTheDevicesValues()
{
    QFETCH(int, change);
    QFETCH(int, error);
    open();
    const Audio before = held(0);
    const QVariantList shownBefore = shown();
    // Only the next audio write fails, so the write made later in this test goes through.
    Emu::Emulator::instance().failNext(ZR_CMD_SET_AUDIOCFG, error);
    apply(Change(change));
    QCOMPARE(note(), QStringLiteral("K0645_SaveFailed"));
    QCOMPARE(held(0), before);
    // The page falls back to what it showed before the change. In the dragged row, for example,
    // the slider returns from 72 to 60.
    QCOMPARE(shown(), shownBefore);
    // The next change goes out whole: the page still knows what the device holds.
    QTest::mouseClick(child<QCheckBox>("cb_decreasenoise"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    Audio expected = before;
    expected.GetAudioEncodeByIndex(0)->SetDecreaseNoise(false);
    QCOMPARE(held(0), expected);
}

void tst_audio_config::encodingWithoutCapabilities()
{
    open();
    apply(SecondEncoding);
    QCOMPARE(held(0).GetCurEncode(), 1);
    // The second encoding lets nothing change: its own values, shown disabled; line input only.
    QCOMPARE(ComboItems::texts(child<QComboBox>("cb_audioinput")), QStringList({"LINEIN"}));
    // Encoding 1's own stored values are shown: line input, volume 45, noise off. Only the
    // encoding combo stays enabled.
    QCOMPARE(shown(), QVariantList({1, int(Encode::LineIn), 45, "45", false}));
    QVERIFY(child<QComboBox>("cb_audioencode")->isEnabled());
    for (const char *name : {"cb_audioinput", "hs_audioinvolume", "le_audioinvolume", "cb_decreasenoise"})
        QVERIFY2(!child<QWidget>(name)->isEnabled(), name);
    // A fresh page shows it so; back on the first, its settings are as they were.
    open();
    QCOMPARE(child<QComboBox>("cb_audioencode")->currentData().toInt(), 1);
    QVERIFY(!child<QCheckBox>("cb_decreasenoise")->isEnabled());
    // Cleared so that only the write from changing back to encoding 0 is counted.
    PageFixture::clearSent();
    ComboItems::choose(child<QComboBox>("cb_audioencode"), 0);
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_AUDIOCFG), 1);
    QCOMPARE(shown(), QVariantList({0, int(Encode::MicIn), 60, "60", true}));
    QVERIFY(child<QCheckBox>("cb_decreasenoise")->isEnabled());
}

void tst_audio_config::sendKeepsWhatTheEncodingDoesNotOffer()
{
    // An encoding that lets only the volume change; its stored input is one the list lacks.
    Audio odd(0);
    odd.SetAudioEncodeCount(1);
    Encode *e = odd.GetAudioEncodeByIndex(0);
    e->SetName(QStringLiteral("AAC"));
    e->SetIsSupportMicIn(true);
    e->SetCapability(Encode::VolumeAdjustable);
    e->SetAudioInput(Encode::LineIn);
    e->SetInputVolume(30);
    e->SetDecreaseNoise(true);
    open();
    // Replaces channel 0's record on the device, and the refresh makes the page read it.
    m_device->put(ZR_CMD_GET_AUDIOCFG, 0, odd);
    QTest::mouseClick(child<QPushButton>("btn_refresh"), Qt::LeftButton);
    // The input combo has no current item (an invalid QVariant) because line input is not in its
    // list. Volume and noise are still shown as the record holds them.
    QCOMPARE(shown(), QVariantList({0, QVariant(), 30, "30", true}));
    QVERIFY(!child<QComboBox>("cb_audioinput")->isEnabled());

    Audio sent;
    // Copies the next audio record written to the device into sent, so the test can check exactly
    // what went out.
    Emu::Emulator::instance().adjustNextWrite(ZR_CMD_SET_AUDIOCFG, [&sent](IZRConfig &c) { sent.assignFrom(c); });
    // The volume goes from 30 to 31 by one key step.
    apply(VolumeKey);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    // What was sent: the new volume, and the input and noise reduction as the device had them.
    Audio expected = odd;
    expected.GetAudioEncodeByIndex(0)->SetInputVolume(31);
    // The sent record keeps line input and noise on, though the page shows no input.
    QCOMPARE(sent, expected);
    QCOMPARE(held(0), expected);
}

void tst_audio_config::volumeIgnoresTheWheelAndAnEmptiedEdit()
{
    open();
    auto *slider = child<QSlider>("hs_audioinvolume");
    const QPoint at = slider->rect().center();
    // One wheel notch up (angle delta of 120) over the slider's centre.
    QWheelEvent wheel(at, slider->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(slider, &wheel);
    QCOMPARE(slider->value(), 60);
    // An edit emptied and left shows the volume again.
    auto *edit = child<QLineEdit>("le_audioinvolume");
    edit->setFocus();
    edit->selectAll();
    // Backspace empties the selected text; Return and then the focus-out are the two ways the edit
    // could commit the empty value.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Return);
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &leave);
    // The edit goes back to the held 60 and no write is made.
    QCOMPARE(edit->text(), QStringLiteral("60"));
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_AUDIOCFG), 0);
}

void tst_audio_config::failedReadKeepsTheForm()
{
    open();
    const QVariantList before = shown();
    // Only the next read fails, so the second refresh below succeeds.
    Emu::Emulator::instance().failNext(ZR_CMD_GET_AUDIOCFG, ZR_ERR_TIMEOUT);
    QTest::mouseClick(child<QPushButton>("btn_refresh"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K9111_LoadFailed"));
    QCOMPARE(shown(), before);
    // After a failed read the value controls are disabled, while the values stay on screen.
    for (const char *name : {"cb_audioencode", "cb_audioinput", "hs_audioinvolume", "cb_decreasenoise"})
        QVERIFY2(!child<QWidget>(name)->isEnabled(), name);
    // Refresh stays enabled so the operator can retry the read.
    QVERIFY(child<QPushButton>("btn_refresh")->isEnabled());
    QTest::mouseClick(child<QPushButton>("btn_refresh"), Qt::LeftButton);
    // The successful read clears the failure note and re-enables the controls, all without a
    // write.
    QVERIFY(note().isEmpty());
    QVERIFY(child<QCheckBox>("cb_decreasenoise")->isEnabled());
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_AUDIOCFG), 0);
}

void tst_audio_config::channelsListed_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<bool>("ability99");
    QTest::addColumn<int>("channels");
    QTest::newRow("camera with the ability: its first channel") << 101 << true << 1;
    QTest::newRow("camera without it") << 101 << false << 16;
    QTest::newRow("recorder with it") << 100 << true << 16;
}

void tst_audio_config::channelsListed()
{
    QFETCH(int, deviceType);
    QFETCH(bool, ability99);
    QFETCH(int, channels);
    // Functions 11 and 17 are present in every row; 99 is added only where the row asks for it.
    QJsonArray functions{11, 17};
    if (ability99)
        functions.append(99);
    open({{"deviceType", deviceType}, {"abilities", QJsonObject{{"function", functions}}}});
    auto *combo = child<QComboBox>("comboBoxChannel");
    // The rows differ only in device type and in whether function 99 is listed. The first
    // channel's data is 0 in every row.
    QCOMPARE(combo->count(), channels);
    QCOMPARE(combo->itemData(0).toInt(), 0);
}

void tst_audio_config::deviceChecksWhatItIsSent_data()
{
    QTest::addColumn<AudioEdit>("edit");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("storedAsSent");
    // Returns encoding 0 of the record being edited, shared by the rows that change a single
    // field.
    const auto first = [](Audio &a) { return a.GetAudioEncodeByIndex(0); };
    // Volume 0 is accepted and stored, while 101 is refused, so the device takes the range 0 to
    // 100 at both ends.
    QTest::newRow("volume 0") << AudioEdit([=](Audio &a) { first(a)->SetInputVolume(0); }) << int(ZR_OK) << true;
    QTest::newRow("volume 101") << AudioEdit([=](Audio &a) { first(a)->SetInputVolume(101); })
                                << int(ZR_ERR_BAD_ARGUMENT) << false;
    // Index 2 is past the two encodings the record lists, and -1 is refused as well.
    QTest::newRow("encoding past the list") << AudioEdit([](Audio &a) { a.SetCurEncode(2); }) << int(ZR_ERR_BAD_ARGUMENT)
                                            << false;
    QTest::newRow("no encoding") << AudioEdit([](Audio &a) { a.SetCurEncode(-1); }) << int(ZR_ERR_BAD_ARGUMENT) << false;
    QTest::newRow("an input the encoding lacks") << AudioEdit([=](Audio &a) { first(a)->SetAudioInput(7); })
                                                 << int(ZR_ERR_BAD_ARGUMENT) << false;
    // What the encoding does not offer, its name and the list stay as the device has them.
    QTest::newRow("what the device decides")
        << AudioEdit([](Audio &a) {
               // Encoding 1 offers no changes, so its volume, input and noise are left as they
               // were. The name, capability and count are also left as the device has them. The
               // write still returns ZR_OK, but the stored record is not the one sent.
               Encode *e = a.GetAudioEncodeByIndex(1);
               e->SetInputVolume(99);
               e->SetAudioInput(Encode::MicIn);
               e->SetDecreaseNoise(true);
               a.GetAudioEncodeByIndex(0)->SetName(QStringLiteral("Other"));
               a.GetAudioEncodeByIndex(0)->SetCapability(0);
               a.SetAudioEncodeCount(5);
           })
        << int(ZR_OK) << false;
}

void tst_audio_config::deviceChecksWhatItIsSent()
{
    QFETCH(AudioEdit, edit);
    QFETCH(int, result);
    QFETCH(bool, storedAsSent);
    open();
    const Audio before = held(0);
    Audio sent = before;
    edit(sent);
    // Calls the SDK directly, bypassing the page, so the device's checks are tested on their own.
    QCOMPARE(ZRDeviceIoControl(m_device->handle(), ZR_CMD_SET_AUDIOCFG, &sent, nullptr, 5000), result);
    // A refused write, or one the device trims to its own values, must leave the record exactly as
    // it was before.
    QCOMPARE(held(0), storedAsSent ? sent : before);
}

QTEST_MAIN(tst_audio_config)
#include "tst_audio_config.moc"
