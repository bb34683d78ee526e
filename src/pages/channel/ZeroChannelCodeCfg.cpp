#include "pages/channel/ZeroChannelCodeCfg.h"

#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRChannelZeroCfg.h"
#include "ui_ZeroChannelCodeCfg.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcZeroChannel, "rc.pages.zerochannel", QtWarningMsg)

namespace {

constexpr int kZeroChannelTimeoutMs = 5000;

} // namespace

ZeroChannelCodeCfg::ZeroChannelCodeCfg(QWidget *parent)
    : SettingsPage(parent), m_ui(std::make_unique<Ui::ZeroChannelCodeCfg>())
{
    m_ui->setupUi(this);
    using Z = CZRChannelZeroCfg;
    setObject<Z>(ZR_CMD_GET_CHANNELZERO, ZR_CMD_SET_CHANNELZERO);
    bind(m_ui->checkBox_enable, &Z::GetEnable, &Z::SetEnable);
    // Both lists come with the record: item data = frame rate, bit rate value.
    bind(m_ui->comboBox_fps, &Z::GetFrameRate, &Z::SetFrameRate);
    bind(m_ui->comboBox_kbps, &Z::GetBitRate, &Z::SetBitRate);
    setPageWidgets(m_ui->labelNote, m_ui->pushButton_save, m_ui->pushButton_refresh);
    connect(m_ui->pushButton_default, &QPushButton::clicked, this, &ZeroChannelCodeCfg::restoreDefaults);
}

ZeroChannelCodeCfg::~ZeroChannelCodeCfg() = default;

void ZeroChannelCodeCfg::beforeFill(const IZRConfig &cfg)
{
    const auto *zero = zrconfig_cast<CZRChannelZeroCfg>(&cfg);
    if (!zero)
        return;
    QComboBox *fps = m_ui->comboBox_fps;
    const QSignalBlocker blockFps(fps);
    fps->clear();
    // A range whose lowest rate is above its highest leaves the list empty.
    const ZRRange range = zero->FrameRateRange();
    for (int rate = range.min; rate <= range.max; ++rate)
        fps->addItem(QString::number(rate), rate);

    QComboBox *kbps = m_ui->comboBox_kbps;
    const QSignalBlocker blockKbps(kbps);
    kbps->clear();
    for (const CZRChannelZeroCfg::BitRateOption &o : zero->BitRateOptions())
        kbps->addItem(o.name, o.value);
}

bool ZeroChannelCodeCfg::editable(const IZRConfig &cfg) const
{
    // Without a frame rate to choose from, whatever a save sent the device would refuse.
    const auto *zero = zrconfig_cast<CZRChannelZeroCfg>(&cfg);
    const ZRRange range = zero ? zero->FrameRateRange() : ZRRange{1, 0};
    return range.min <= range.max;
}

void ZeroChannelCodeCfg::afterFill(const IZRConfig &cfg)
{
    if (!editable(cfg))
        showNote(noteLabel(), tr("K9542_NoFrameRateRange"));
}

bool ZeroChannelCodeCfg::collectExtra(IZRConfig &)
{
    if (m_ui->comboBox_fps->count() > 0)
        return true;
    showNote(noteLabel(), tr("K9542_NoFrameRateRange"));
    return false;
}

int ZeroChannelCodeCfg::writeExtra(const IZRConfig &)
{
    // The record is all the page writes; this only notes that the device took it.
    qCDebug(lcZeroChannel) << "save data ok";
    return ZR_OK;
}

void ZeroChannelCodeCfg::writeFailed(int code)
{
    qCDebug(lcZeroChannel) << "save data fail:" << ZRErrorName(code);
}

QString ZeroChannelCodeCfg::failureText(int) const
{
    return tr("K2357_SaveFailed");
}

void ZeroChannelCodeCfg::restoreDefaults()
{
    if (!deviceHandle())
        return;
    if (ZRDeviceIoControl(deviceHandle(), ZR_CMD_CHANNELZERO_DEFAULT, nullptr, nullptr, kZeroChannelTimeoutMs) != ZR_OK) {
        // The device kept its settings; so does the form.
        showNote(noteLabel(), failureText(0));
        return;
    }
    // Show what the device holds now; a read that fails says so beside the result.
    initData();
    showNote(noteLabel(), object() ? saveSucceededText()
                                   : saveSucceededText() + QLatin1Char(' ') + tr("K9111_LoadFailed"));
}
