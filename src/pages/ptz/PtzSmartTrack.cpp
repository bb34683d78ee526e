/*
 * Edits a dome channel's smart tracking switch and track time. A PTZCommon panel is embedded in
 * widgetPTZ, and its preview area also serves as the channel's preview. loadExtra keeps the panel
 * on the page's device and channel. beforeFill narrows the open-ended track time range to the one
 * the record carries.
 */
#include "pages/ptz/PtzSmartTrack.h"

#include "pages/ptz/PTZCommon.h"
#include "sdk/ZRCommands.h"
#include "sdk/config/CZRPtzSmartObjectTrack.h"
#include "ui_PtzSmartTrack.h"

#include <QVBoxLayout>

#include <climits>

PtzSmartTrack::PtzSmartTrack(QWidget *parent)
    : ChannelPage(parent), m_ui(std::make_unique<Ui::PtzSmartTrack>())
{
    m_ui->setupUi(this);
    m_ptz = new PTZCommon(m_ui->widgetPTZ);
    // With zero margins the panel fills its host widget.
    auto *host = new QVBoxLayout(m_ui->widgetPTZ);
    host->setContentsMargins(0, 0, 0, 0);
    host->addWidget(m_ptz);

    using T = CZRPtzSmartObjectTrack;
    setObject<T>(ZR_CMD_GET_PTZ_SMART_TRACK, ZR_CMD_SET_PTZ_SMART_TRACK);
    bind(m_ui->checkBoxSmartTrack, &T::GetSmartTrackEnable, &T::SetSmartTrackEnable);
    // The dome tells its own minimum and maximum with the record.
    m_trackTime = bindNumber(m_ui->lineEditTrackTime, &T::GetTrackTime, &T::SetTrackTime, ZRRange{0, INT_MAX},
                             m_ui->labelTrackTimeRange);
    setPageWidgets(m_ui->labelNote, m_ui->pushButtonSave, m_ui->pushButtonRefresh);
    setChannelWidgets(m_ui->comboBoxChannel, m_ptz->previewArea(), nullptr);
}

PtzSmartTrack::~PtzSmartTrack() = default;

bool PtzSmartTrack::loadExtra()
{
    // The panel is updated even when the base load fails; ok is returned only after that.
    const bool ok = ChannelPage::loadExtra();
    // The panel drives the channel the page shows.
    m_ptz->setDevice(deviceHandle());
    m_ptz->setChannel(currentChannel());
    return ok;
}

void PtzSmartTrack::beforeFill(const IZRConfig &cfg)
{
    const auto *track = zrconfig_cast<CZRPtzSmartObjectTrack>(&cfg);
    if (!track)
        return;
    setNumberRange(m_trackTime, track->TrackTimeRange());
}
