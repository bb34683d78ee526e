#include "pages/alarm/lightdeter.h"

#include "ui_lightdeter.h"

#include "editors/CopyToChannels.h"
#include "editors/EditorLimits.h"
#include "editors/ShowTimePeriod.h"
#include "sdk/ZRCommands.h"

#include <QIntValidator>

namespace {

constexpr int kTimeoutMs = 5000;

const char *const kLightTypeKeys[] = {
    QT_TRANSLATE_NOOP("lightdeter", "K7060_NormallyOn"), QT_TRANSLATE_NOOP("lightdeter", "K7061_LowFlicker"),
    QT_TRANSLATE_NOOP("lightdeter", "K7062_MidFlicker"), QT_TRANSLATE_NOOP("lightdeter", "K7063_HighFlicker"),
};

} // namespace

lightdeter::lightdeter(QWidget *parent)
    : CommonWidget(parent), m_ui(std::make_unique<Ui::lightdeter>())
{
    m_ui->setupUi(this);
    // Item data = the record's light type, NormallyOn..HighFlicker in order.
    for (int type = 0; type < int(sizeof kLightTypeKeys / sizeof *kLightTypeKeys); ++type)
        m_ui->cb_lightType->addItem(tr(kLightTypeKeys[type]), type);
    m_ui->lineEdit_duration->setValidator(
        new QIntValidator(CZRLightDeterCfg::MinDuration, CZRLightDeterCfg::MaxDuration, m_ui->lineEdit_duration));
    m_ui->label_durationRange->setText(
        QStringLiteral("(%1~%2)").arg(CZRLightDeterCfg::MinDuration).arg(CZRLightDeterCfg::MaxDuration));
    createPreviewPanel(m_ui->widget_preview);
}

lightdeter::~lightdeter() = default;

int lightdeter::channelTotal() const
{
    const int n = qMax(m_deviceInfo.GetChannelCount(), m_deviceInfo.GetLocalChannelCount());
    return qBound(0, n, kMaxEditorChannels);
}

bool lightdeter::loadDevice()
{
    if (m_deviceLoaded)
        return true;
    if (!readObject(ZR_CMD_GET_DEVICEINFO, m_deviceInfo, kTimeoutMs))
        return false;
    m_deviceLoaded = true;
    const QSignalBlocker block(m_ui->cb_channels);
    m_ui->cb_channels->clear();
    for (int c = 0; c < channelTotal(); ++c)
        m_ui->cb_channels->addItem(QString::number(c + 1), c);
    m_ui->btn_copy->setVisible(channelTotal() > 1);
    return true;
}

void lightdeter::setEditable(bool editable)
{
    for (QWidget *w : {static_cast<QWidget *>(m_ui->cb_enable), static_cast<QWidget *>(m_ui->cb_lightType),
                       static_cast<QWidget *>(m_ui->cb_tracking), static_cast<QWidget *>(m_ui->lineEdit_duration),
                       static_cast<QWidget *>(m_ui->btn_period), static_cast<QWidget *>(m_ui->btn_copy),
                       static_cast<QWidget *>(m_ui->btn_save)})
        w->setEnabled(editable);
}

void lightdeter::initData()
{
    if (!deviceHandle())
        return;
    bool ok = false;
    m_channel = m_ui->cb_channels->currentData().toInt(&ok);
    if (!ok)
        m_channel = 0;
    CZRLightDeterCfg cfg(m_channel);
    // A failed read leaves the screen as it was, with nothing to save.
    if (!loadDevice() || !readObject(ZR_CMD_GET_LIGHTDETER, cfg, kTimeoutMs)) {
        setEditable(false);
        return;
    }
    m_cfg = std::make_unique<CZRLightDeterCfg>(cfg);
    setEditable(m_cfg->IsSupported());
    m_ui->cb_enable->setChecked(m_cfg->GetEnabled());
    PageForm::selectData(m_ui->cb_lightType, m_cfg->GetLightType());
    m_ui->cb_tracking->setChecked(m_cfg->GetTracking());
    m_ui->lineEdit_duration->setText(QString::number(m_cfg->GetDuration()));
}

void lightdeter::on_btn_refresh_clicked()
{
    initData();
}

void lightdeter::on_cb_channels_currentIndexChanged(int index)
{
    bool ok = false;
    const int channel = m_ui->cb_channels->itemData(index).toInt(&ok);
    if (!ok)
        return;
    emit notePreview(channel, true);
    m_channel = channel;
    initData();
}

void lightdeter::on_btn_period_clicked()
{
    if (!m_cfg)
        return;
    // The dialog edits a copy; the page takes it on confirmation and writes it with Save.
    ShowTimePeriod::edit(this, m_cfg->Schedule());
}

CZRLightDeterCfg lightdeter::edited() const
{
    CZRLightDeterCfg cfg = *m_cfg;
    cfg.SetChannel(m_channel);
    cfg.SetEnabled(m_ui->cb_enable->isChecked());
    int type = cfg.GetLightType();
    PageForm::readData(m_ui->cb_lightType, &type);
    cfg.SetLightType(type);
    cfg.SetTracking(m_ui->cb_tracking->isChecked());
    int duration = cfg.GetDuration();
    PageForm::readNumber(m_ui->lineEdit_duration, &duration, CZRLightDeterCfg::MinDuration,
                         CZRLightDeterCfg::MaxDuration);
    cfg.SetDuration(duration);
    return cfg;
}

void lightdeter::on_btn_save_clicked()
{
    if (!deviceHandle() || !m_cfg) {
        showNote(m_ui->labelNote, saveFailedText());
        return;
    }
    const CZRLightDeterCfg cfg = edited();
    if (writeObject(ZR_CMD_SET_LIGHTDETER, cfg, m_ui->labelNote, false, nullptr, kTimeoutMs))
        initData();
}

void lightdeter::on_btn_copy_clicked()
{
    if (!deviceHandle() || !m_cfg)
        return;
    const QVector<int> targets = CopyToChannels::chooseChannels(this, channelTotal(), m_channel);
    if (targets.isEmpty())
        return;
    // The source is the record as the device holds it (last read or saved).
    const CZRLightDeterCfg source = *m_cfg;
    const QVector<int> failed = CopyToChannels::runAs<CZRLightDeterCfg>(
        deviceHandle(), targets, {ZR_CMD_GET_LIGHTDETER, ZR_CMD_SET_LIGHTDETER, kTimeoutMs},
        [](int c) { return CZRLightDeterCfg(c); },
        [&source](CZRLightDeterCfg &cfg, int) {
            // A camera without a white light takes nothing; it is reported with the failures.
            if (!cfg.IsSupported())
                return false;
            cfg.SetEnabled(source.GetEnabled());
            cfg.SetLightType(source.GetLightType());
            cfg.SetTracking(source.GetTracking());
            cfg.SetDuration(source.GetDuration());
            // A schedule only fits a camera with the same slots per day.
            for (int d = 0; d < CZRAlarmScheduleCfg::DayCount; ++d)
                if (cfg.Schedule().GetPeriodCount(d) != source.Schedule().GetPeriodCount(d))
                    return true;
            cfg.Schedule() = source.Schedule();
            return true;
        });
    if (CopyToChannels::reportFailures(this, failed))
        showNote(m_ui->labelNote, saveSucceededText());
}
