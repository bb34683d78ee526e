/*
 * Edits the video encoding of one channel in two columns: the main or alarm stream on the left,
 * and the sub or third stream on the right. Each Column holds its widgets and a stream number.
 * bindColumn binds the widgets to that stream through streamField, which reads the number through
 * a pointer, so the bindings follow a change of stream type. A load runs loadExtra, beforeFill and
 * afterFill, and edits refill the dependent lists before applyRules enables what the stream
 * allows. A save runs collectExtra, confirmSave and writeExtra; Copy runs adaptTo for each target.
 */
#include "pages/channel/codeCfg.h"

#include "ui_codeCfg.h"

#include "editors/CopyToChannels.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/ZRNetCGI.h"
#include "sdk/config/CZRSystemMaintain.h"
#include "shell/RemoteConfigContainer.h"
#include "shell/PictureQuality.h"
#include "shell/ResolutionLabel.h"
#include "shell/TextConversions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

#include <algorithm>

namespace {

// Time limit for the channel-state query made during the load.
constexpr int kTimeoutMs = 5000;
constexpr int kEncodePageFunction = 32; // the channel query's number for this page
// Compared with session().deviceType(); any other type is treated as a recorder.
constexpr int kCameraType = 101;
// Used when the stream's ability gives no usable GOP range.
constexpr ZRRange kFallbackGop{10, 100};

int codecFamily(int codec)
{
    // The two H.264 profile variants count as H.264; every other codec stands for itself.
    return (codec == ZR_COMP_H264_BASELINE || codec == ZR_COMP_H264_HIGH) ? int(ZR_COMP_H264) : codec;
}

// The profile (0 baseline, 1 main, 2 high) as the compression value that names it.
int profileType(int codec, int profile)
{
    // H.265 maps only profile 1; other H.265 profiles, and MJPEG through the table's bounds, give
    // -1.
    if (codecFamily(codec) == ZR_COMP_H265)
        return profile == 1 ? int(ZR_COMP_H265) : -1;
    static const int h264[] = {ZR_COMP_H264_BASELINE, ZR_COMP_H264, ZR_COMP_H264_HIGH};
    return profile >= 0 && profile < 3 ? h264[profile] : -1;
}

// A size as combo item data.
int sizeKey(const CZRSize &s)
{
    // Packs the width into the upper 16 bits and the height into the lower 16. For example,
    // 1920x1080 gives 1920*65536+1080 = 125830200. Capping the width at 0x7FFF keeps the key
    // positive; an empty or oversized size gives -1.
    return s.width > 0 && s.height > 0 && s.width <= 0x7FFF && s.height <= 0xFFFF ? (s.width << 16) | s.height : -1;
}

CZRSize sizeOfKey(int key)
{
    // Undoes sizeKey; keys of 0 or below give an empty size.
    return key > 0 ? CZRSize{key >> 16, key & 0xFFFF} : CZRSize{};
}

ZRRange gopRange(const CZRChnAbility &a)
{
    // An empty or inverted range, such as min 50 with max 50, falls back to kFallbackGop.
    return a.gopMin < a.gopMax ? ZRRange{a.gopMin, a.gopMax} : kFallbackGop;
}

bool hasSize(const QVector<CZREncodeResolution> &list, const CZRSize &size)
{
    return std::any_of(list.begin(), list.end(), [&](const CZREncodeResolution &r) { return r.size == size; });
}

// Sizes in ascending order of pixels, each once, without sizes a combo cannot carry.
QVector<CZREncodeResolution> ascending(QVector<CZREncodeResolution> list)
{
    // A repeated size keeps its first entry, and the stable sort keeps listed order among sizes
    // with equal pixel counts.
    QVector<CZREncodeResolution> out;
    for (const CZREncodeResolution &r : list)
        if (sizeKey(r.size) > 0 && !hasSize(out, r.size))
            out << r;
    std::stable_sort(out.begin(), out.end(),
                     [](const CZREncodeResolution &a, const CZREncodeResolution &b) { return a.size.pixels() < b.size.pixels(); });
    return out;
}

FieldAccess streamField(const int *stream, std::function<QVariant(const CZRStreamCfg &)> get,
                        std::function<void(CZRStreamCfg &, const QVariant &)> set)
{
    // The stream is read through a pointer when each call runs, so the binding follows the
    // column's current stream. A missing record gives an invalid QVariant, and the setter then
    // writes nothing.
    return FieldAccess{[stream, get](const IZRConfig &cfg) {
                           const CZRCodeCfg *c = zrconfig_cast<CZRCodeCfg>(&cfg);
                           return c ? get(c->chn().stream(*stream)) : QVariant();
                       },
                       [stream, set](IZRConfig &cfg, const QVariant &v) {
                           if (CZRCodeCfg *c = zrconfig_cast<CZRCodeCfg>(&cfg))
                               set(c->chn().stream(*stream), v);
                       }};
}

// The stream's bit rate kept where the target takes it: typed within its bounds, else a value
// of its table.
void adaptRate(CZRChnCodeCfg &target, int s, const CZRStreamCfg &src)
{
    CZRStreamCfg &t = target.stream(s);
    // The alarm stream uses the main stream's rate tables.
    const int table = s == ZR_STREAM_ALARM ? int(ZR_STREAM_MAIN) : s;
    t.brc = src.brc;
    if (target.GetSupportFun(5)) {
        // With typed rates the source's rate is clamped into the target's range. For example, with
        // 32..8192 a source of 10000 becomes 8192. qMax keeps an inverted range from passing a
        // maximum below the minimum to qBound.
        int lo = 0, hi = 0;
        target.typedRange(table, &lo, &hi);
        t.bitrate = qBound(lo, src.bitrate, qMax(lo, hi));
        t.quality = src.quality;
        return;
    }
    if (src.brc == 0) {
        // Under CBR, the quality whose table value equals the source rate is taken together with
        // that rate.
        for (int q = 0; q < CZRChnCodeCfg::QualityCount; ++q)
            if (target.GetStreamBitRateValue(table, t.size, q, t.fps) == src.bitrate) {
                t.quality = q;
                t.bitrate = src.bitrate;
                return;
            }
    } else {
        // Under VBR, the source's quality is clamped into the quality list.
        t.quality = qBound(0, src.quality, CZRChnCodeCfg::QualityCount - 1);
    }
    // Without a match the target keeps its own quality, and a table value below 0 leaves the
    // target's rate as it was.
    const int value = target.GetStreamBitRateValue(table, t.size, t.quality, t.fps);
    if (value >= 0)
        t.bitrate = value;
}

} // namespace

codeCfg::codeCfg(QWidget *parent)
    : ChannelPage(parent)
    , m_ui(new Ui::codeCfg)
{
    m_ui->setupUi(this);
    // Both columns start with their default streams; fillStreamTypes picks the real ones during
    // the load.
    m_left = Column{true, ZR_STREAM_MAIN, m_ui->comboBox_StreamType, m_ui->comboBox_EncodeMode,
                    m_ui->comboBox_complexity, m_ui->comboBox_Resolution, m_ui->comboBox_FrameRate,
                    m_ui->comboBox_BitRateControl, m_ui->comboBox_ImageQual, m_ui->comboBox_RateUpMode,
                    m_ui->comboBox_BitRateValue, m_ui->checkBox_Video, m_ui->checkBox_Audio, m_ui->cb_h264plus,
                    m_ui->lineEdit, m_ui->lineEdit_IFramGap, m_ui->label_Rate_Range, m_ui->label_Rc_Value,
                    m_ui->label_Gap, m_ui->stackedWidget, nullptr, false};
    m_right = Column{false, ZR_STREAM_SUB, m_ui->comboBox_StreamType_2, m_ui->comboBox_EncodeMode_2,
                     m_ui->comboBox_complexity2, m_ui->comboBox_Resolution_2, m_ui->comboBox_FrameRate_2,
                     m_ui->comboBox_BitRateControl_2, m_ui->comboBox_ImageQual_2, m_ui->comboBox_RateUpMode_2,
                     m_ui->comboBox_BitRateValue_2, m_ui->checkBox_Video_2, m_ui->checkBox_Audio_2,
                     m_ui->cb_h264plus_2, m_ui->lineEdit_2, m_ui->lineEdit_IFramGap_2, m_ui->label_Rate_Range_2,
                     m_ui->label_Rc_Value_2, m_ui->label_Gap_2, m_ui->stackedWidget_2, nullptr, false};

    // The record's get and set commands.
    setObject<CZRCodeCfg>(ZR_CMD_GET_CODECFG, ZR_CMD_SET_CODECFG);
    setPageWidgets(m_ui->labelNote, m_ui->pushButton_Save, m_ui->pushButton_Refresh);
    // Copy adapts to each target and sends the sound source: the page runs it itself.
    setChannelWidgets(m_ui->comboBox_Channel, nullptr, nullptr);
    for (Column *col : {&m_left, &m_right}) {
        // The quality list is indexed by quality, as the rate list filled by fillRates is.
        // qualityChosen and rateChosen rely on this to map one index to the other.
        for (int q = 0; q < CZRChnCodeCfg::QualityCount; ++q)
            col->quality->addItem(PictureQualityText(q), q);
        // Data 0 is CBR and 1 is VBR; applyRules and collectExtra force these values.
        col->brc->addItem(tr("K6394_CBR"), 0);
        col->brc->addItem(tr("K6395_VBR"), 1);
        col->rateMode->addItem(tr("K6721_GeneralMode"));
        col->rateMode->addItem(tr("K6722_CustomMode"));
        col->typedRange->clear();
        col->qualityRange->clear();
        // The real range is set by showTypedRange once a record is loaded.
        col->typed->setValidator(new QIntValidator(0, INT_MAX, col->typed));
        // Hidden until applyRules finds that the record offers typed rates.
        col->rateMode->hide();
        bindColumn(*col);
        connectColumn(*col);
    }
    m_ui->label_RateUpMode->hide();
    m_ui->label_audiosource->hide();
    m_ui->comboBox_audiosource->hide();
    // copyChannelCount is 0 on a camera, so the button stays hidden there.
    m_ui->pushButton_Copy->setVisible(copyChannelCount() > 1);
    // The restore-defaults button appears only when the device info is valid and names a UVR.
    m_ui->pushButton_Default->setVisible(session().deviceInfoValid && session().deviceInfo.bIsUvr());
    connect(m_ui->pushButton_Copy, &QPushButton::clicked, this, &codeCfg::copyClicked);
    connect(m_ui->pushButton_Default, &QPushButton::clicked, this, &codeCfg::defaultClicked);
}

codeCfg::~codeCfg()
{
    // m_cgi exists only after ensureCgi has succeeded.
    if (m_cgi)
        ZRCGIConfigDelete(m_cgi); // nothing to tell anyone when the release fails
}

void codeCfg::bindColumn(Column &col)
{
    // Points into the column, a member of the page, so it stays valid as long as the page and sees
    // every later change of stream.
    const int *s = &col.stream;
    bindCheck(col.video, streamField(s, [](const CZRStreamCfg &st) { return QVariant(st.videoEnable); },
                                     [](CZRStreamCfg &st, const QVariant &v) { st.videoEnable = v.toBool(); }));
    bindCheck(col.audio, streamField(s, [](const CZRStreamCfg &st) { return QVariant(st.audioEnable); },
                                     [](CZRStreamCfg &st, const QVariant &v) { st.audioEnable = v.toBool(); }));
    // 23 and 24 show as H.264 and stay as they are while H.264 stays chosen.
    bindCombo(col.codec, streamField(s, [](const CZRStreamCfg &st) { return QVariant(codecFamily(st.compression)); },
                                     [](CZRStreamCfg &st, const QVariant &v) {
                                         // The stored compression is kept when the family stays
                                         // the same, so a profile-specific value survives a save.
                                         if (codecFamily(st.compression) != v.toInt())
                                             st.compression = v.toInt();
                                     }));
    bindCombo(col.profile, streamField(s, [](const CZRStreamCfg &st) { return QVariant(st.profile); },
                                       [](CZRStreamCfg &st, const QVariant &v) { st.profile = v.toInt(); }));
    bindCombo(col.resolution, streamField(s, [](const CZRStreamCfg &st) { return QVariant(sizeKey(st.size)); },
                                          [](CZRStreamCfg &st, const QVariant &v) {
                                              // A key of -1 means no size was selected; the stored
                                              // size then stays.
                                              if (v.toInt() > 0)
                                                  st.size = sizeOfKey(v.toInt());
                                          }));
    bindCombo(col.fps, streamField(s, [](const CZRStreamCfg &st) { return QVariant(st.fps); },
                                   [](CZRStreamCfg &st, const QVariant &v) { st.fps = v.toInt(); }));
    bindCombo(col.brc, streamField(s, [](const CZRStreamCfg &st) { return QVariant(st.brc); },
                                   [](CZRStreamCfg &st, const QVariant &v) { st.brc = v.toInt(); }));
    // The returned field is kept so that fillColumn can narrow its range to the stream's GOP
    // ability.
    col.gopField = bindNumber(col.gop, streamField(s, [](const CZRStreamCfg &st) { return QVariant(st.gop); },
                                                   [](CZRStreamCfg &st, const QVariant &v) { st.gop = v.toInt(); }),
                              kFallbackGop, col.gopRange);
    bindCheck(col.plus, streamField(s, [](const CZRStreamCfg &st) { return QVariant(st.h264Plus); },
                                    [](CZRStreamCfg &st, const QVariant &v) { st.h264Plus = v.toBool(); }));
}

void codeCfg::connectColumn(Column &col)
{
    // A pointer to the member column, captured by the lambdas below.
    Column *c = &col;
    // currentIndexChanged also fires on changes made in code; the fills block signals so that only
    // the user's choices run these handlers.
    const auto activated = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(col.streamType, activated, this, [this, c] { streamTypeChosen(*c); });
    connect(col.codec, activated, this, [this, c] { codecChosen(*c); });
    connect(col.resolution, activated, this, [this, c] { resolutionChosen(*c); });
    connect(col.fps, activated, this, [this, c] { frameRateChosen(*c); });
    connect(col.brc, activated, this, [this, c] { brcChosen(*c); });
    connect(col.quality, activated, this, [this, c] { qualityChosen(*c); });
    connect(col.rate, activated, this, [this, c] { rateChosen(*c); });
    connect(col.rateMode, activated, this, [this, c] { rateModeChosen(*c); });
    // textEdited fires only for typing, not for setText, so only the user's input marks the rate
    // as touched.
    connect(col.typed, &QLineEdit::textEdited, this, [c] { c->rateTouched = true; });
    connect(col.plus, &QCheckBox::toggled, this, [this, c] { plusToggled(*c); });
}

const CZRChnCodeCfg &codeCfg::chn() const
{
    // Before a load there is no record; the static empty one lets every caller hold a reference.
    static const CZRChnCodeCfg none;
    const auto *cfg = zrconfig_cast<CZRCodeCfg>(object());
    return cfg ? cfg->chn() : none;
}

const CZRStreamCfg &codeCfg::storedStream(const Column &col) const
{
    return chn().stream(col.stream);
}

bool codeCfg::alarmOfIpChannel(int stream) const
{
    // An alarm stream on a recorder channel that is not analog; its picture settings follow the
    // main stream.
    return stream == ZR_STREAM_ALARM && session().deviceType() != kCameraType
        && !session().isAnalogChannel(currentChannel());
}

// --- load ---------------------------------------------------------------------------------------

bool codeCfg::loadExtra()
{
    if (!ChannelPage::loadExtra())
        return false;
    // editable turns false when the device reports this page as not shown for the channel.
    m_pageShown = IsFishEyeFunctionShown(deviceHandle(), currentChannel(), kEncodePageFunction) != 0;
    // Without the channels' states only analog channels are offered for copy.
    m_statesRead = ZRDeviceIoControl(deviceHandle(), ZR_CMD_GET_CHANNELSTATE, nullptr, &m_states, kTimeoutMs) == ZR_OK;
    // Analog channels count as online; an IP channel must report Connected.
    m_online = session().isAnalogChannel(currentChannel()) || isConnected(currentChannel());
    return true;
}

bool codeCfg::editable(const IZRConfig &cfg) const
{
    const auto *code = zrconfig_cast<CZRCodeCfg>(&cfg);
    // Editable also needs the main stream to support at least one of the three listed codecs.
    if (!code || !m_pageShown)
        return false;
    const CZRChnCodeCfg &c = code->chn();
    static const int codecs[] = {ZR_COMP_H264, ZR_COMP_H265, ZR_COMP_MJPEG};
    return std::any_of(std::begin(codecs), std::end(codecs),
                       [&](int codec) { return c.GetIsSupportCompressionFormat(ZR_STREAM_MAIN, codec); });
}

void codeCfg::fillStreamTypes()
{
    const CZRChnCodeCfg &c = chn();
    const bool uvr = session().deviceInfoValid && session().deviceInfo.bIsUvr();
    // Lists the items and keeps the column's previous stream when it is still offered, or else the
    // first one. Returns the stream finally chosen.
    const auto fill = [](QComboBox *combo, const QVector<QPair<QString, int>> &items, int keep) {
        const QSignalBlocker block(combo);
        combo->clear();
        for (const auto &item : items)
            combo->addItem(item.first, item.second);
        const int at = combo->findData(keep);
        combo->setCurrentIndex(at >= 0 ? at : 0);
        return combo->currentData().toInt();
    };
    QVector<QPair<QString, int>> left{{tr("K0435_MainStream"), int(ZR_STREAM_MAIN)}};
    if (c.GetIsSupportOtherStream(ZR_STREAM_ALARM))
        left.append({tr("K6436_AlarmStream"), int(ZR_STREAM_ALARM)});
    QVector<QPair<QString, int>> right;
    if (c.GetIsSupportOtherStream(ZR_STREAM_SUB))
        right.append({tr("K6459_SubStream"), int(ZR_STREAM_SUB)});
    // A UVR is never offered the third stream.
    if (c.GetIsSupportOtherStream(ZR_STREAM_THIRD) && !uvr)
        right.append({tr("K0642_ThirdStream"), int(ZR_STREAM_THIRD)});
    m_left.stream = fill(m_left.streamType, left, m_left.stream);
    // With no sub or third stream, the right column keeps SUB, its list is emptied and applyRules
    // disables it.
    m_right.stream = right.isEmpty() ? int(ZR_STREAM_SUB) : fill(m_right.streamType, right, m_right.stream);
    if (right.isEmpty()) {
        const QSignalBlocker block(m_right.streamType);
        m_right.streamType->clear();
    }
}

void codeCfg::beforeFill(const IZRConfig &)
{
    // Stays true until afterFill finishes; setEditing skips applyRules while it is set.
    m_loading = true;
    // Stream types come first because the column fills read the stream number. The left column
    // comes before the right because the right's sizes depend on the left's shown size.
    fillStreamTypes();
    fillColumn(m_left, storedStream(m_left));
    fillColumn(m_right, storedStream(m_right));
}

void codeCfg::fillColumn(Column &col, const CZRStreamCfg &st)
{
    const CZRChnCodeCfg &c = chn();
    // A fresh fill means the rate is not touched, so an unchanged save keeps the device's rate.
    col.rateTouched = false;
    {
        const QSignalBlocker block(col.codec);
        col.codec->clear();
        const std::pair<int, const char *> codecs[] = {{ZR_COMP_H264, "H.264"}, {ZR_COMP_H265, "H.265"}, {ZR_COMP_MJPEG, "MJPEG"}};
        for (const auto &codec : codecs)
            if (c.GetIsSupportCompressionFormat(col.stream, codec.first))
                col.codec->addItem(QString::fromLatin1(codec.second), codec.first);
        // Selects by family, so a stored H.264 profile variant shows as H.264.
        PageForm::selectData(col.codec, codecFamily(st.compression));
    }
    // The order matters: frame rates read the shown size, and rates read both the shown size and
    // the shown frame rate.
    fillProfiles(col, st.compression, st.profile);
    fillResolutions(col, st.size);
    fillFrameRates(col, st.fps);
    fillRates(col, st.bitrate);
    const ZRRange gop = gopRange(c.GetStreamAbility(col.stream));
    setNumberRange(col.gopField, gop);
    showTypedRange(col);
}

void codeCfg::fillProfiles(Column &col, int codec, int profile)
{
    const CZRChnCodeCfg &c = chn();
    const QSignalBlocker block(col.profile);
    col.profile->clear();
    const std::pair<int, const char *> profiles[] = {{0, QT_TR_NOOP("K6652_Baseline")},
                                                     {1, QT_TR_NOOP("K6653_MainProfile")},
                                                     {2, QT_TR_NOOP("K6654_HighProfile")}};
    // MJPEG gets no profiles. A profile is listed when the stream supports the compression value
    // that profileType gives for it.
    if (codecFamily(codec) == ZR_COMP_H264 || codecFamily(codec) == ZR_COMP_H265)
        for (const auto &p : profiles)
            if (c.GetIsSupportComplexityType(col.stream, profileType(codec, p.first)))
                col.profile->addItem(tr(p.second), p.first);
    PageForm::selectData(col.profile, profile);
}

QVector<CZREncodeResolution> codeCfg::resolutionsFor(const Column &col) const
{
    const CZRChnCodeCfg &c = chn();
    // The left column offers every main size, whether it shows the main or the alarm stream.
    if (col.left)
        return ascending(c.mainResolutions());
    // Allowed under the main stream's size and under the alarm stream's as well.
    const CZRSize main = m_left.stream == ZR_STREAM_MAIN ? shownSize(m_left) : c.stream(ZR_STREAM_MAIN).size;
    QVector<CZREncodeResolution> list = c.GetOtherstreamSupportResolutionTypeByMainReType(col.stream, main);
    if (c.GetIsSupportOtherStream(ZR_STREAM_ALARM)) {
        const CZRSize stored = c.stream(ZR_STREAM_ALARM).size;
        // The left column's shown size stands for the alarm size when the left column shows the
        // alarm stream, or when the stored alarm size is no listed main size.
        const CZRSize alarm = m_left.stream == ZR_STREAM_ALARM || !c.GetMainstreamSupportResolutionTypeByRetype(stored, nullptr)
            ? shownSize(m_left)
            : stored;
        const QVector<CZREncodeResolution> underAlarm = c.GetOtherstreamSupportResolutionTypeByMainReType(col.stream, alarm);
        // Keeps only the sizes that are allowed under both the main size and the alarm size.
        list.erase(std::remove_if(list.begin(), list.end(), [&](const CZREncodeResolution &r) { return !hasSize(underAlarm, r.size); }),
                   list.end());
    }
    return ascending(list);
}

void codeCfg::fillResolutions(Column &col, const CZRSize &select)
{
    const QSignalBlocker block(col.resolution);
    col.resolution->clear();
    for (const CZREncodeResolution &r : resolutionsFor(col))
        col.resolution->addItem(ResolutionLabel(r.size.width, r.size.height), sizeKey(r.size));
    PageForm::selectData(col.resolution, sizeKey(select));
}

CZRSize codeCfg::shownSize(const Column &col) const
{
    const int key = col.resolution->currentData().toInt();
    // With no selection the key is 0 or -1, and the stored size is used.
    return key > 0 ? sizeOfKey(key) : storedStream(col).size;
}

int codeCfg::shownFps(const Column &col) const
{
    bool ok = false;
    // toInt fails on the invalid QVariant of an empty list, which falls back to the stored value.
    const int fps = col.fps->currentData().toInt(&ok);
    return ok ? fps : storedStream(col).fps;
}

int codeCfg::shownCodec(const Column &col) const
{
    bool ok = false;
    const int codec = col.codec->currentData().toInt(&ok);
    return ok ? codec : storedStream(col).compression;
}

bool codeCfg::customMode(const Column &col) const
{
    // Custom mode needs both GetSupportFun(5), which the page treats as offering typed rates, and
    // the second rate mode.
    return chn().GetSupportFun(5) && col.rateMode->currentIndex() == 1;
}

void codeCfg::fillFrameRates(Column &col, int fps)
{
    const int max = chn().GetMaxFPS(col.stream, shownSize(col));
    const QSignalBlocker block(col.fps);
    col.fps->clear();
    // Rates 1..max, so index = rate - 1. For example, with max 25 a stored 30 selects index 24 (25
    // fps). A max of 0 leaves the list empty with nothing selected.
    for (int f = 1; f <= max; ++f)
        col.fps->addItem(QString::number(f), f);
    // A rate above what the size allows becomes the highest the size allows.
    col.fps->setCurrentIndex(fps >= 1 && fps <= max ? fps - 1 : max - 1);
}

void codeCfg::fillRates(Column &col, int nearBitrate)
{
    const CZRChnCodeCfg &c = chn();
    const CZRSize size = shownSize(col);
    const int fps = shownFps(col);
    const QSignalBlocker block(col.rate);
    col.rate->clear();
    int best = -1;
    qint64 bestDistance = 0;
    for (int q = 0; q < CZRChnCodeCfg::QualityCount; ++q) {
        const int value = c.GetStreamBitRateValue(tableStream(col), size, q, fps);
        // One item for each quality, so the rate index equals the quality. A quality without a
        // table value gets an empty item with data -1.
        col.rate->addItem(value >= 0 ? QString::number(value) : QString(), value);
        if (value < 0)
            continue;
        // The nearest value; of two equally near the first (the lower quality).
        const qint64 distance = qAbs(qint64(value) - nearBitrate);
        // For example, values 512, 1024 and 2048 with a near rate of 1500 give distances 988, 476
        // and 548, so index 1 (1024) wins. With no usable value, best stays -1 and nothing is
        // selected.
        if (best < 0 || distance < bestDistance)
            best = q, bestDistance = distance;
    }
    col.rate->setCurrentIndex(best);
}

void codeCfg::showQualityRange(Column &col)
{
    const CZRChnCodeCfg &c = chn();
    const int q = col.quality->currentIndex();
    // The bounds of the shown quality at the shown size. A negative bound from the record clears
    // the label.
    const int lo = c.GetStreamBitRateValueMin(tableStream(col), shownSize(col), q);
    const int hi = c.GetStreamBitRateValueMax(tableStream(col), shownSize(col), q);
    col.qualityRange->setText(lo >= 0 && hi >= 0 ? QStringLiteral("%1 ~ %2").arg(lo).arg(hi) : QString());
}

void codeCfg::showTypedRange(Column &col)
{
    int lo = 0, hi = 0;
    chn().typedRange(tableStream(col), &lo, &hi);
    // The range is clamped to 0 or more with hi at least lo, and the same bounds go into the
    // edit's validator.
    lo = qMax(0, lo);
    hi = qMax(lo, hi);
    col.typedRange->setText(QStringLiteral("%1 ~ %2").arg(lo).arg(hi));
    // validator() returns a const pointer; the const_cast lets the validator that the constructor
    // created change its range.
    if (auto *v = qobject_cast<QIntValidator *>(const_cast<QValidator *>(col.typed->validator())))
        v->setRange(lo, hi);
}

void codeCfg::afterFill(const IZRConfig &cfg)
{
    // The bound fields have already been shown from cfg when this runs.
    const auto &code = static_cast<const CZRCodeCfg &>(cfg);
    for (Column *col : {&m_left, &m_right}) {
        const CZRStreamCfg &st = storedStream(*col);
        // A stored rate that fillFrameRates could not select becomes the highest rate listed.
        if (col->fps->currentIndex() < 0 && col->fps->count() > 0)
            col->fps->setCurrentIndex(col->fps->count() - 1);
        // Refilled now that the bound frame rate is shown, so the table matches the shown size and
        // rate.
        fillRates(*col, st.bitrate);
        // A bit rate that is none of the table's values was typed: custom mode.
        const bool custom = code.chn().GetSupportFun(5) && col->rate->findData(st.bitrate) < 0;
        {
            const QSignalBlocker b1(col->rateMode), b2(col->quality);
            col->rateMode->setCurrentIndex(custom ? 1 : 0);
            // Custom mode keeps the stored quality; general mode takes the quality from the
            // selected rate index.
            col->quality->setCurrentIndex(custom ? qBound(0, st.quality, CZRChnCodeCfg::QualityCount - 1)
                                                 : qMax(0, col->rate->currentIndex()));
        }
        col->typed->setText(custom ? QString::number(st.bitrate) : QString());
        col->rateStack->setCurrentIndex(custom ? 1 : 0);
        showQualityRange(*col);
        col->rateTouched = false;
        // applyRules reads the rate mode and rate type set just above.
        applyRules(*col);
    }
    readCoaxAudio();
    m_loading = false;
}

// --- rules while editing ------------------------------------------------------------------------

void codeCfg::applyRules(Column &col)
{
    const CZRChnCodeCfg &c = chn();
    const bool present = c.GetIsSupportOtherStream(col.stream);
    const QWidgetList widgets{col.streamType, col.codec, col.profile, col.resolution, col.fps, col.brc, col.quality,
                              col.rateMode, col.rate, col.video, col.audio, col.plus, col.typed, col.gop};
    // The Save button's state stands for whether the page is editing; an unsupported stream is
    // disabled as well.
    const bool on = m_ui->pushButton_Save->isEnabled() && present;
    if (!on) {
        for (QWidget *w : widgets)
            w->setEnabled(false);
        return;
    }
    const CZRChnAbility &a = c.GetStreamAbility(col.stream);
    const bool uvr = session().deviceInfoValid && session().deviceInfo.bIsUvr();
    // The left column of an IP channel's alarm stream cannot change codec, profile or size;
    // collectExtra copies them from the main stream.
    const bool fixedByAlarm = col.left && alarmOfIpChannel(col.stream);
    const int codec = shownCodec(col);
    const bool mjpeg = codec == ZR_COMP_MJPEG;
    col.streamType->setEnabled(col.streamType->count() > 1);
    col.codec->setEnabled(a.compressVariable && !fixedByAlarm && col.codec->count() > 0);
    col.profile->setEnabled(!mjpeg && a.complexityVariable && !fixedByAlarm && col.profile->count() > 0);
    col.resolution->setEnabled(!fixedByAlarm && col.resolution->count() > 0);
    col.fps->setEnabled(col.fps->count() > 0);
    col.plus->setVisible(a.h264Plus && !mjpeg);
    col.plus->setEnabled(true);
    // isHidden is used so that the answer does not depend on whether the page itself is on screen.
    const bool plus = !col.plus->isHidden() && col.plus->isChecked();
    const int ctrl = a.GetEncodeCtrl(codecFamily(codec));
    {
        const QSignalBlocker block(col.brc);
        // H.264+ and fixed-VBR codecs force VBR, and fixed-CBR codecs force CBR. The choice is
        // made quietly, so brcChosen does not run.
        if (plus || ctrl == CZRChnAbility::FixedVbr)
            PageForm::selectData(col.brc, 1);
        else if (ctrl == CZRChnAbility::FixedCbr)
            PageForm::selectData(col.brc, 0);
    }
    col.brc->setEnabled(a.brcVariable && ctrl == CZRChnAbility::Free && !plus);
    col.gop->setEnabled(!plus && !mjpeg);
    // CBR picks a value from the rate table, VBR picks a quality; only the matching list is
    // enabled.
    const bool cbr = col.brc->currentData().toInt() == 0;
    col.quality->setEnabled(!cbr);
    col.rate->setEnabled(cbr);
    col.typed->setEnabled(true);
    const bool typed = c.GetSupportFun(5);
    col.rateMode->setVisible(typed);
    col.rateMode->setEnabled(typed);
    col.typedRange->setVisible(typed);
    m_ui->label_RateUpMode->setVisible(typed);
    col.rateStack->setCurrentIndex(customMode(col) ? 1 : 0);
    // The main stream's video is always on; the third stream's too on a recorder that is no UVR.
    col.video->setEnabled(!col.left && a.videoVariable && !(col.stream == ZR_STREAM_THIRD && !uvr));
    const auto *code = zrconfig_cast<CZRCodeCfg>(object());
    // The audio box shows when the record reports audio or the stream's ability supports audio.
    col.audio->setVisible((code && code->GetAudioAvailable()) || a.audioSupported);
    col.audio->setEnabled(a.audioVariable);
    // Each shared label is shown while either column shows its box.
    m_ui->label_Audio->setVisible(!m_left.audio->isHidden() || !m_right.audio->isHidden());
    m_ui->label_h264plus->setVisible(!m_left.plus->isHidden() || !m_right.plus->isHidden());
}

void codeCfg::streamTypeChosen(Column &col)
{
    col.stream = col.streamType->currentData().toInt();
    // An item that is no valid stream falls back to the column's default stream.
    if (!CZRChnCodeCfg::validStream(col.stream))
        col.stream = col.left ? ZR_STREAM_MAIN : ZR_STREAM_SUB;
    // The column shows what the device holds for the other stream.
    m_loading = true;
    fillColumn(col, storedStream(col));
    const auto *code = object();
    // The bound fields show the device's stored values for the newly chosen stream, with signals
    // blocked.
    if (code)
        for (BoundField *f : {fieldOf(col.video), fieldOf(col.audio), fieldOf(col.codec), fieldOf(col.profile),
                              fieldOf(col.resolution), fieldOf(col.fps), fieldOf(col.brc), fieldOf(col.gop), fieldOf(col.plus)}) {
            const QSignalBlocker block(f->widget());
            f->show(f->valueIn(*code));
        }
    // The right column's sizes depend on the left's shown size, so they are refilled when the left
    // column changes stream.
    if (col.left && chn().GetIsSupportOtherStream(m_right.stream))
        fillResolutions(m_right, shownSize(m_right));
    // Runs the per-column tail again and clears m_loading.
    if (code)
        afterFill(*code);
}

void codeCfg::codecChosen(Column &col)
{
    // Profiles are listed for the new codec; the stored profile stays selected when it is still
    // offered, or else the first offered one is taken.
    fillProfiles(col, shownCodec(col), storedStream(col).profile);
    if (col.profile->currentIndex() < 0 && col.profile->count() > 0)
        col.profile->setCurrentIndex(0);
    col.rateTouched = true;
    applyRules(col);
}

void codeCfg::resolutionChosen(Column &col)
{
    // Frame rates are refilled for the new size, keeping the shown rate where allowed. Rates are
    // then refilled near the previous table value, and quality follows the rate index.
    fillFrameRates(col, shownFps(col));
    fillRates(col, col.rate->currentData().toInt());
    {
        const QSignalBlocker block(col.quality);
        col.quality->setCurrentIndex(qMax(0, col.rate->currentIndex()));
    }
    col.rateTouched = true;
    showQualityRange(col);
    if (col.left) {
        // The right column's sizes depend on this one; a size no longer allowed gives way.
        const CZRSize before = shownSize(m_right);
        // Keeps the right column's size where the new list still holds it; otherwise the largest
        // listed size is taken.
        fillResolutions(m_right, before);
        if (m_right.resolution->currentIndex() < 0 && m_right.resolution->count() > 0) {
            m_right.resolution->setCurrentIndex(m_right.resolution->count() - 1);
        }
        // The nested call is made only for the right column, so it refills that column's frame
        // rates and rates once and goes no deeper.
        if (shownSize(m_right) != before)
            resolutionChosen(m_right);
    }
    applyRules(col);
}

void codeCfg::frameRateChosen(Column &col)
{
    // The frame rate changes the table values, so the rates are refilled near the previous value
    // and quality follows.
    fillRates(col, col.rate->currentData().toInt());
    col.rateTouched = true;
    {
        const QSignalBlocker block(col.quality);
        col.quality->setCurrentIndex(qMax(0, col.rate->currentIndex()));
    }
    showQualityRange(col);
}

void codeCfg::brcChosen(Column &col)
{
    col.rateTouched = true;
    applyRules(col);
}

void codeCfg::qualityChosen(Column &col)
{
    col.rateTouched = true;
    const QSignalBlocker block(col.rate);
    // The two lists share indexes, so quality q selects the rate of quality q.
    col.rate->setCurrentIndex(col.quality->currentIndex());
    showQualityRange(col);
}

void codeCfg::rateChosen(Column &col)
{
    col.rateTouched = true;
    const QSignalBlocker block(col.quality);
    col.quality->setCurrentIndex(col.rate->currentIndex());
    showQualityRange(col);
}

void codeCfg::rateModeChosen(Column &col)
{
    col.rateTouched = true;
    if (col.rateMode->currentIndex() == 0) {
        // Back in general mode the value follows the quality again.
        const QSignalBlocker block(col.rate);
        col.rate->setCurrentIndex(col.quality->currentIndex());
    } else if (col.typed->text().isEmpty()) {
        // Entering custom mode with an empty edit starts from the current table value.
        col.typed->setText(col.rate->currentText());
    }
    applyRules(col);
}

void codeCfg::plusToggled(Column &col)
{
    // H.264+ changes the forced rate type, so applyRules runs again.
    col.rateTouched = true;
    applyRules(col);
}

// --- save ---------------------------------------------------------------------------------------

bool codeCfg::collectRate(Column &col, CZRStreamCfg &st)
{
    // st already holds the bound fields. The rate and quality are not bound and are set only here.
    const CZRStreamCfg &was = storedStream(col);
    if (!col.rateTouched && st.size == was.size && st.fps == was.fps && st.brc == was.brc)
        return true; // what the device holds stays
    // A typed rate must lie inside the record's typed range; otherwise the note shows the range
    // and the save stops.
    if (customMode(col)) {
        int lo = 0, hi = 0;
        chn().typedRange(tableStream(col), &lo, &hi);
        bool ok = false;
        const int typed = col.typed->text().toInt(&ok);
        if (!ok || typed < lo || typed > hi) {
            QString text = tr("K8104_BitRateRange");
            // The translated text marks its bounds with %1 and %2, which are replaced directly.
            text.replace(QLatin1String("%1"), QString::number(lo)).replace(QLatin1String("%2"), QString::number(hi));
            showNote(noteLabel(), text);
            col.typed->setFocus();
            return false;
        }
        st.bitrate = typed;
        // A typed value equal to a table value takes that quality; any other value keeps the shown
        // quality.
        const int q = col.rate->findData(typed);
        st.quality = q >= 0 ? q : col.quality->currentIndex();
        return true;
    }
    const int q = col.rate->currentIndex();
    const int value = col.rate->currentData().toInt();
    // An empty table item (data -1) or no selection leaves the stored rate and quality.
    if (q >= 0 && value >= 0) {
        st.bitrate = value;
        st.quality = q;
    }
    return true;
}

bool codeCfg::collectExtra(IZRConfig &cfg)
{
    auto &code = static_cast<CZRCodeCfg &>(cfg);
    CZRChnCodeCfg &c = code.chn();
    // A main size the device does not list cannot be saved (the lists only offer listed ones).
    const CZRSize mainSize = c.stream(ZR_STREAM_MAIN).size;
    // Checked on the record as edited; a size outside the main list stops the save.
    if (!c.GetMainstreamSupportResolutionTypeByRetype(mainSize, nullptr)) {
        showNote(noteLabel(), withValues(tr("K9710_MainSizeNotOffered"), {QString::number(mainSize.width), QString::number(mainSize.height)}));
        m_left.resolution->setFocus();
        return false;
    }
    // A stream no column shows follows a smaller main size too: the largest allowed size of its
    // group, else the largest allowed (the restart question then covers it).
    for (int s : {int(ZR_STREAM_SUB), int(ZR_STREAM_THIRD)}) {
        // Only streams that no column shows and that the record supports are adjusted here.
        if (s == m_left.stream || s == m_right.stream || !c.GetIsSupportOtherStream(s))
            continue;
        CZRStreamCfg &st = c.stream(s);
        const QVector<CZREncodeResolution> allowed = ascending(c.GetOtherstreamSupportResolutionTypeByMainReType(s, mainSize));
        if (allowed.isEmpty() || hasSize(allowed, st.size))
            continue;
        // Since allowed is ascending, the loop ends on the largest size in the old size's group.
        // Without such a size, the largest allowed size is taken.
        const int group = c.resolutionGroup(s, st.size);
        CZRSize size = allowed.constLast().size;
        for (const CZREncodeResolution &r : allowed)
            if (r.group == group)
                size = r.size;
        st.size = size;
        // The frame rate is clamped to 1..max for the new size.
        st.fps = qBound(1, st.fps, c.GetMaxFPS(s, size));
        const int value = c.GetStreamBitRateValue(s, size, qBound(0, st.quality, CZRChnCodeCfg::QualityCount - 1), st.fps);
        // Without typed rates the table value replaces the rate. With typed rates it does so only
        // when the stored rate is outside the typed range.
        if (value >= 0 && !c.GetSupportFun(5))
            st.bitrate = value;
        else if (value >= 0) {
            int lo = 0, hi = 0;
            c.typedRange(s, &lo, &hi);
            if (st.bitrate < lo || st.bitrate > hi)
                st.bitrate = value;
        }
    }
    for (Column *col : {&m_left, &m_right}) {
        if (!c.GetIsSupportOtherStream(col->stream))
            continue;
        CZRStreamCfg &st = c.stream(col->stream);
        const CZRChnAbility &a = c.GetStreamAbility(col->stream);
        // The same forcing as applyRules, so the saved record matches what the columns showed.
        if (st.compression == ZR_COMP_MJPEG || !a.h264Plus)
            st.h264Plus = false;
        const int ctrl = a.GetEncodeCtrl(codecFamily(st.compression));
        if (st.h264Plus || ctrl == CZRChnAbility::FixedVbr)
            st.brc = 1;
        else if (ctrl == CZRChnAbility::FixedCbr)
            st.brc = 0;
        // A refused typed rate stops the whole save.
        if (!collectRate(*col, st))
            return false;
    }
    // The alarm stream of an IP channel follows the main stream's picture.
    if (m_left.stream == ZR_STREAM_MAIN && c.GetIsSupportOtherStream(ZR_STREAM_ALARM) && alarmOfIpChannel(ZR_STREAM_ALARM)) {
        const CZRStreamCfg &main = c.stream(ZR_STREAM_MAIN);
        CZRStreamCfg &alarm = c.stream(ZR_STREAM_ALARM);
        alarm.compression = main.compression;
        alarm.profile = main.profile;
        alarm.audioEnable = main.audioEnable;
        alarm.size = main.size;
    }
    return true;
}

bool codeCfg::confirmSave(const IZRConfig &loaded, const IZRConfig &edited, bool *restarts)
{
    const CZRChnCodeCfg &was = static_cast<const CZRCodeCfg &>(loaded).chn();
    const CZRChnCodeCfg &now = static_cast<const CZRCodeCfg &>(edited).chn();
    // Reset on every save, so writeExtra sees only the answer to this one.
    m_restarting = false;
    bool groupChanges = false;
    // Streams 1..StreamCount, compared on the groups of the loaded and edited sizes, for streams
    // the loaded record supports.
    for (int s = 1; s <= CZRChnCodeCfg::StreamCount; ++s)
        if (was.GetIsSupportOtherStream(s)
            && was.resolutionGroup(s, was.stream(s).size) != now.resolutionGroup(s, now.stream(s).size))
            groupChanges = true;
    if (!groupChanges)
        return true;
    // One question for both columns; No leaves the device and the page as they were.
    if (!askYesNo(tr("K8546_ResRestart")))
        return false;
    *restarts = m_restarting = true;
    return true;
}

int codeCfg::writeExtra(const IZRConfig &)
{
    // The device restarts with the new sizes: the sound source waits for the next save.
    if (m_restarting || m_ui->comboBox_audiosource->isHidden())
        return ZR_OK;
    // The combo's data replaces the held source; an unchanged source sends nothing.
    int source = m_coax.GetSource();
    PageForm::readData(m_ui->comboBox_audiosource, &source);
    if (source == m_coax.GetSource())
        return ZR_OK;
    CZRCoaxAudio sent = m_coax;
    // The held record is copied with its reserved field set to 0. m_coax takes the new source only
    // after a successful write.
    sent.SetReserved(0);
    sent.SetSource(source);
    // Without a CGI handle the result is ZR_ERR_FAILED, which the base save reports as its
    // outcome.
    const int rc = ensureCgi() ? ZRCGIConfigSetCoaxAudio(m_cgi, currentChannel(), &sent) : int(ZR_ERR_FAILED);
    if (rc == ZR_OK)
        m_coax = sent;
    return rc;
}

// --- the other buttons --------------------------------------------------------------------------

void codeCfg::setEditing(bool enabled)
{
    // The loop below turns the listed widgets on or off, and applyRules then narrows them again by
    // the stream's ability.
    ChannelPage::setEditing(enabled);
    m_ui->groupBox_CodeCfg->setEnabled(enabled);
    m_ui->comboBox_audiosource->setEnabled(enabled);
    // Copy needs an online channel, as loadExtra decided.
    m_ui->pushButton_Copy->setEnabled(enabled && m_online);
    m_ui->pushButton_Default->setEnabled(enabled && session().isAnalogChannel(currentChannel()));
    for (Column *col : {&m_left, &m_right}) {
        for (QWidget *w : {static_cast<QWidget *>(col->streamType), static_cast<QWidget *>(col->quality),
                           static_cast<QWidget *>(col->rateMode), static_cast<QWidget *>(col->rate),
                           static_cast<QWidget *>(col->typed)})
            w->setEnabled(enabled);
        // Skipped during a load, because afterFill runs applyRules once the lists are complete.
        if (enabled && object() && !m_loading)
            applyRules(*col);
    }
}

int codeCfg::copyChannelCount() const
{
    // A camera has nothing to copy to.
    return session().deviceType() == kCameraType ? 0 : channelCount();
}

bool codeCfg::isConnected(int channel) const
{
    // GetChannelState is consulted only after a successful read.
    const CZRChannelState *state = m_statesRead ? m_states.GetChannelState(channel) : nullptr;
    return state && state->GetState() == CZRChannelState::Connected;
}

QVector<int> codeCfg::copyExcluded() const
{
    // The base page's exclusions are kept, and only channels not already excluded are added.
    QVector<int> excluded = ChannelPage::copyExcluded();
    // An IP channel's settings go only to IP channels that are online.
    const bool recorder = session().deviceType() != kCameraType;
    if (recorder && !session().isAnalogChannel(currentChannel()))
        for (int c = 0; c < copyChannelCount(); ++c)
            if (c != currentChannel() && !session().isAnalogChannel(c) && !excluded.contains(c)
                && !isConnected(c))
                excluded << c;
    return excluded;
}

bool codeCfg::ensureCgi()
{
    // A failed create resets m_cgi to 0, so the next call tries again.
    if (!m_cgi && ZRCGIConfigCreate(&m_cgi, &loginInfo()) != ZR_OK)
        m_cgi = 0;
    return m_cgi != 0;
}

void codeCfg::readCoaxAudio()
{
    // Hidden first, so the row shows only after a successful read for an analog channel of a
    // recorder.
    m_ui->label_audiosource->hide();
    m_ui->comboBox_audiosource->hide();
    const bool recorder = session().deviceType() != kCameraType;
    if (!recorder || !session().isAnalogChannel(currentChannel()) || !ensureCgi())
        return;
    CZRCoaxAudio coax;
    if (ZRCGIConfigGetCoaxAudio(m_cgi, currentChannel(), &coax) != ZR_OK)
        return; // the channel offers no choice of source: the row stays hidden
    m_coax = coax;
    QComboBox *combo = m_ui->comboBox_audiosource;
    const QSignalBlocker block(combo);
    combo->clear();
    // Only the sources the channel offers are listed.
    if (coax.offers(CZRCoaxAudio::Local))
        combo->addItem(tr("K3511_Local"), int(CZRCoaxAudio::Local));
    if (coax.offers(CZRCoaxAudio::Coaxial))
        combo->addItem(tr("K6656_Coaxial"), int(CZRCoaxAudio::Coaxial));
    PageForm::selectData(combo, coax.GetSource());
    m_ui->label_audiosource->show();
    combo->show();
}

int codeCfg::adaptTo(CZRChnCodeCfg &target, const CZRChnCodeCfg &source)
{
    // A bit set of Adapted, MainSizeKept and Blocked; the caller tests the last two.
    int result = Adapted;
    // The main stream comes first, so the sub and third streams below are fitted under the
    // target's new main size.
    for (int s : {int(ZR_STREAM_MAIN), int(ZR_STREAM_ALARM), int(ZR_STREAM_SUB), int(ZR_STREAM_THIRD)}) {
        if (!source.GetIsSupportOtherStream(s) || !target.GetIsSupportOtherStream(s))
            continue;
        const CZRChnAbility &a = target.GetStreamAbility(s);
        const CZRStreamCfg &src = source.stream(s);
        CZRStreamCfg &t = target.stream(s);
        // Saved before adaptRate copies the source's type over it.
        const int ownBrc = t.brc;
        if (a.videoVariable)
            t.videoEnable = src.videoEnable;
        if (a.audioVariable)
            t.audioEnable = src.audioEnable;
        // The codec changes only where the target can change it and supports the source's value.
        if (a.compressVariable && target.GetIsSupportCompressionFormat(s, src.compression)) {
            // An H.264 profile value goes as it is only where the target offers that profile.
            const bool asIs = codecFamily(src.compression) != ZR_COMP_H264 || src.compression == ZR_COMP_H264
                || (a.complexityVariable && target.GetIsSupportComplexityType(s, src.compression));
            t.compression = asIs ? src.compression : int(ZR_COMP_H264);
        }
        // The profile is copied only where the target supports the profile's compression value
        // under the codec just chosen.
        if (a.complexityVariable && target.GetIsSupportComplexityType(s, profileType(t.compression, src.profile)))
            t.profile = src.profile;
        // A size goes where the target has it and keeps its group: a copy never restarts the device.
        const bool mainLike = s == ZR_STREAM_MAIN || s == ZR_STREAM_ALARM;
        // The group of the target's current size, which the copied size must keep.
        const int group = target.resolutionGroup(s, t.size);
        const QVector<CZREncodeResolution> sizes = mainLike
            ? target.mainResolutions()
            : target.GetOtherstreamSupportResolutionTypeByMainReType(s, target.stream(ZR_STREAM_MAIN).size);
        if (hasSize(sizes, src.size) && target.resolutionGroup(s, src.size) == group)
            t.size = src.size;
        else if (s == ZR_STREAM_MAIN && src.size != t.size)
            result |= MainSizeKept;
        if (!hasSize(sizes, t.size)) {
            // The old size is not allowed under the new main size: the largest of its group is.
            CZRSize within;
            for (const CZREncodeResolution &r : ascending(sizes))
                if (target.resolutionGroup(s, r.size) == group)
                    within = r.size;
            // With no size in the group, Blocked is returned at once; the caller then sends
            // nothing for this target.
            if (!within.isValid())
                return result | Blocked;
            t.size = within;
        }
        const int maxFps = target.GetMaxFPS(s, t.size);
        // The source's frame rate and GOP are clamped to what the target allows for the final
        // size.
        t.fps = qBound(1, src.fps, maxFps);
        const ZRRange gop = gopRange(a);
        t.gop = qBound(gop.min, src.gop, gop.max);
        // Main and alarm take H.264+ only where the target's main stream supports it; other
        // streams keep their own.
        if ((s == ZR_STREAM_MAIN || s == ZR_STREAM_ALARM) && target.GetIsStreamSupportH264Plus(ZR_STREAM_MAIN))
            t.h264Plus = src.h264Plus;
        if (t.compression == ZR_COMP_MJPEG || !a.h264Plus)
            t.h264Plus = false;
        // Runs after the size and frame rate are final, since adaptRate reads both of them.
        adaptRate(target, s, src);
        const int ctrl = a.GetEncodeCtrl(codecFamily(t.compression));
        if (t.h264Plus || ctrl == CZRChnAbility::FixedVbr)
            t.brc = 1;
        else if (ctrl == CZRChnAbility::FixedCbr)
            t.brc = 0;
        else if (!a.brcVariable)
            t.brc = ownBrc; // a type the target cannot change stays its own
    }
    return result;
}

void codeCfg::copyClicked()
{
    const auto *held = zrconfig_cast<CZRCodeCfg>(object());
    if (!deviceHandle() || !held)
        return;
    QVector<int> targets = CopyToChannels::chooseChannels(this, copyChannelCount(), currentChannel(), copyExcluded());
    // The source channel itself is never written.
    targets.removeAll(currentChannel());
    if (targets.isEmpty())
        return;
    const CZRChnCodeCfg source = held->chn();
    QVector<int> blocked, kept;
    // Each target's record is read, adapted and written. A target the adapter refuses is reported
    // with its own note instead of as failed.
    QVector<int> failed = CopyToChannels::runAs<CZRCodeCfg>(
        deviceHandle(), targets, {ZR_CMD_GET_CODECFG, ZR_CMD_SET_CODECFG}, [](int c) { return CZRCodeCfg(c); },
        [&](CZRCodeCfg &target, int c) {
            const int result = adaptTo(target.chn(), source);
            if (result & Blocked) {
                blocked << c; // left as it is: its other streams would change group and restart the device
                return false;
            }
            if (result & MainSizeKept)
                kept << c;
            return true;
        });
    for (int c : qAsConst(blocked))
        failed.removeAll(c);
    // A channel that failed is not also reported as keeping its main size.
    for (int c : qAsConst(failed))
        kept.removeAll(c);
    // The sound source goes along to analog targets that offer it, when this channel shows one.
    if (!m_ui->comboBox_audiosource->isHidden() && ensureCgi()) {
        for (int c : qAsConst(targets)) {
            CZRCoaxAudio coax;
            // Skipped for failed channels, non-analog channels, channels not offering this source
            // and channels that already have it.
            if (failed.contains(c) || !session().isAnalogChannel(c) || ZRCGIConfigGetCoaxAudio(m_cgi, c, &coax) != ZR_OK
                || !coax.offers(m_coax.GetSource()) || coax.GetSource() == m_coax.GetSource())
                continue;
            coax.SetReserved(0);
            coax.SetSource(m_coax.GetSource());
            if (ZRCGIConfigSetCoaxAudio(m_cgi, c, &coax) != ZR_OK)
                failed << c;
        }
    }
    // Sorted so that the note and the report list channels in ascending order; the numbers lambda
    // shows them from 1.
    std::sort(failed.begin(), failed.end());
    const auto numbers = [](const QVector<int> &channels) {
        QStringList out;
        for (int c : channels)
            out << QString::number(c + 1);
        return out.join(QLatin1Char(','));
    };
    QStringList note;
    if (!blocked.isEmpty())
        note << withValues(tr("K9708_CopyKeptChannel"), {numbers(blocked)});
    if (!kept.isEmpty())
        note << withValues(tr("K9709_CopyKeptMainSize"), {numbers(kept)});
    if (failed.isEmpty()) {
        note.prepend(saveSucceededText());
        showNote(noteLabel(), note.join(QLatin1Char(' ')));
        return;
    }
    // The failed channels lead the note, followed by the blocked and kept notes.
    note.prepend(QStringLiteral("%1:%2 ").arg(tr("K0478_Channel"), numbers(failed)) + saveFailedText());
    showNote(noteLabel(), note.join(QLatin1Char(' ')));
    CopyToChannels::reportFailures(this, failed);
}

void codeCfg::defaultClicked()
{
    if (!deviceHandle() || !askYesNo(tr("K8105_DefaultEncodeAsk")))
        return;
    CZRSystemMaintain restore;
    // Only the encode part is restored; after a successful write the page reloads from the device.
    restore.SetChosenMask(CZRSystemMaintain::Encode);
    if (writeObject(ZR_CMD_RESTORE, restore, noteLabel()))
        initData();
}

void codeCfg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        for (Column *col : {&m_left, &m_right}) {
            // Items added in code are renamed by index: qualities 0..QualityCount-1, then the rate
            // types and the rate modes.
            for (int q = 0; q < CZRChnCodeCfg::QualityCount; ++q)
                col->quality->setItemText(q, PictureQualityText(q));
            col->brc->setItemText(0, tr("K6394_CBR"));
            col->brc->setItemText(1, tr("K6395_VBR"));
            col->rateMode->setItemText(0, tr("K6721_GeneralMode"));
            col->rateMode->setItemText(1, tr("K6722_CustomMode"));
        }
        // A reload rebuilds the lists filled in code, such as the stream types and profiles, in
        // the new language.
        if (object())
            initData();
    }
    ChannelPage::changeEvent(event);
}
