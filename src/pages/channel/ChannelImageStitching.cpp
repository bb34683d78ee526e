/*
 * Binds the page's distance edit to the image-stitching record and supplies the per-channel read
 * and write that go through the page's web session with the combo's current channel. Before each
 * fill the edit's range is set from the channel's record. After the fill, the distance group is
 * enabled only when the record reports support, and the not-offered note is shown or cleared to
 * match. A language change retranslates the generated form before the base page sees the event.
 */
#include "pages/channel/ChannelImageStitching.h"

#include "pages/channel/ChannelList.h"
#include "sdk/ZRNetCGI.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRImageStitching.h"
#include "ui_ChannelImageStitching.h"

#include <QEvent>
#include <QPixmap>

ChannelImageStitching::ChannelImageStitching(QWidget *parent)
    : ChannelPage(parent), m_ui(std::make_unique<Ui::ChannelImageStitching>())
{
    m_ui->setupUi(this);
    using S = CZRImageStitching;
    // Pairs the record type with its web-interface read and write codes.
    setObject<S>(ZR_CGI_GET_IMAGE_STITCHING, ZR_CGI_SET_IMAGE_STITCHING);
    // The edit starts with the class-wide DistanceRange; beforeFill replaces it with the channel's
    // own range once a record arrives.
    m_distance = bindNumber(m_ui->lineEdit_Distance, &S::GetDistance, &S::SetDistance, S::DistanceRange, m_ui->label_range);
    setPageWidgets(m_ui->labelNote, m_ui->btnSave, m_ui->btnRefresh);
    // Only the channel combo is handed over; the other two slots stay null.
    setChannelWidgets(m_ui->comboBox_Channel, nullptr, nullptr);
    // The client supplies the illustration; without it the page does without.
    const QPixmap picture(QStringLiteral(":res/default/image/stitching_distance.png"));
    m_ui->label_picture->setPixmap(picture);
    // A resource that fails to load gives a null pixmap, so the label is hidden instead of left
    // empty.
    m_ui->label_picture->setVisible(!picture.isNull());
    // Nothing can be set before the device said what the channel allows.
    m_ui->groupDistance->setEnabled(false);
}

ChannelImageStitching::~ChannelImageStitching() = default;

void ChannelImageStitching::fillChannels()
{
    ChannelList::fill(channelCombo(), session());
}

int ChannelImageStitching::readFromDevice(IZRConfig &fresh)
{
    auto *record = zrconfig_cast<CZRImageStitching>(&fresh);
    // The return code of the web call is passed back unchanged as this method's result.
    return m_cgi.run(loginInfo(),
                     [&](ZRHandle cgi) { return ZRCGIConfigGetImageStitchingConfig(cgi, currentChannel(), record); });
}

int ChannelImageStitching::writeToDevice(IZRConfig &sent)
{
    const auto *record = zrconfig_cast<CZRImageStitching>(&sent);
    return m_cgi.run(loginInfo(),
                     [&](ZRHandle cgi) { return ZRCGIConfigSetImageStitchingConfig(cgi, currentChannel(), record); });
}

bool ChannelImageStitching::editable(const IZRConfig &cfg) const
{
    // Support is the only test, so afterFill can reuse this to enable or disable the group.
    return static_cast<const CZRImageStitching &>(cfg).GetSupported();
}

void ChannelImageStitching::beforeFill(const IZRConfig &cfg)
{
    // The channel's own range bounds the edit and its label.
    const auto &record = static_cast<const CZRImageStitching &>(cfg);
    // An unsupported channel falls back to DistanceRange, so the edit still has bounds while its
    // group is disabled.
    setNumberRange(m_distance, record.GetSupported() ? record.AllowedDistances() : CZRImageStitching::DistanceRange);
}

void ChannelImageStitching::afterFill(const IZRConfig &cfg)
{
    const bool supported = editable(cfg);
    m_ui->groupDistance->setEnabled(supported);
    // The not-offered note is cleared only while it is still the note shown, so any other note,
    // such as a save result, survives a fill of a supported channel.
    if (!supported)
        showNote(noteLabel(), tr("K9151_ChannelPageNotOffered"));
    else if (noteLabel()->text() == tr("K9151_ChannelPageNotOffered"))
        showNote(noteLabel(), QString());
}

void ChannelImageStitching::changeEvent(QEvent *event)
{
    // The form is retranslated first, so the base page handles the event with the new texts
    // already in place.
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    ChannelPage::changeEvent(event);
}
