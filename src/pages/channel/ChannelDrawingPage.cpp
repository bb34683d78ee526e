/*
 * Gives channel pages drawn on the live picture their shared behaviour. After the base load,
 * loadExtra asks the device whether the current channel offers the page, and that answer gates
 * editable and the note afterFill shows; subclasses draw the record in fillDrawing and add limits
 * through channelEditable. The overlay's enabled state follows setEditing, and two static helpers
 * convert between device edges and Qt rectangles.
 */
#include "pages/channel/ChannelDrawingPage.h"

#include "infra/DrawGraph.h"
#include "pages/channel/ChannelList.h"
#include "shell/RemoteConfigContainer.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>

ChannelDrawingPage::ChannelDrawingPage(int pageQuery, QWidget *parent)
    : ChannelPage(parent), m_pageQuery(pageQuery)
{
}

ChannelDrawingPage::~ChannelDrawingPage() = default;

INFRA::DrawGraph *ChannelDrawingPage::overlay() const
{
    return drawGraph();
}

void ChannelDrawingPage::setUpOverlay()
{
    INFRA::DrawGraph *graph = overlay();
    if (!graph)
        return;
    graph->SetCoordinateSpace(QSize(ZRPictureSpace::Width, ZRPictureSpace::Height));
    graph->setEnabled(false); // until a load succeeds
    connect(graph, &INFRA::DrawGraph::changed, this, &ChannelDrawingPage::updateModified);
}

void ChannelDrawingPage::fillChannels()
{
    // A recorder's network channels are named as such.
    ChannelList::fill(channelCombo(), session());
}

bool ChannelDrawingPage::loadExtra()
{
    if (!ChannelPage::loadExtra())
        return false;
    // Only a result of exactly 1 counts as offered; any other result, failure included, treats the
    // page as not offered.
    m_offered = IsFishEyeFunctionShown(deviceHandle(), currentChannel(), m_pageQuery) == 1;
    return true;
}

bool ChannelDrawingPage::editable(const IZRConfig &cfg) const
{
    return m_offered && channelEditable(cfg);
}

void ChannelDrawingPage::afterFill(const IZRConfig &cfg)
{
    fillDrawing(cfg);
    const QString notOffered = tr("K9151_ChannelPageNotOffered");
    // The note is cleared only while it still holds this page's not-offered text, so a note from
    // the load is left alone.
    if (!m_offered)
        showNote(noteLabel(), notOffered);
    else if (noteLabel() && noteLabel()->text() == notOffered)
        showNote(noteLabel(), QString());
}

void ChannelDrawingPage::setEditing(bool enabled)
{
    ChannelPage::setEditing(enabled);
    if (INFRA::DrawGraph *graph = overlay())
        graph->setEnabled(enabled);
}

QRect ChannelDrawingPage::onPicture(const CZRPosition &p)
{
    // Each edge is clamped before the edges are ordered; with a picture at least 500 wide, left
    // 500 and right -20 give x 0 and width 500.
    const auto x = [](int v) { return std::clamp(v, 0, ZRPictureSpace::Width); };
    const auto y = [](int v) { return std::clamp(v, 0, ZRPictureSpace::Height); };
    const int left = x(p.left), right = x(p.right), top = y(p.top), bottom = y(p.bottom);
    return QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                 QSize(std::abs(right - left), std::abs(bottom - top)));
}

CZRPosition ChannelDrawingPage::toPosition(const QRect &r)
{
    // Edges are x and x + width, so a rectangle with a negative size is taken as drawn.
    const int x2 = r.x() + r.width(), y2 = r.y() + r.height();
    // Example: x 100 and width -40 give a left edge of 60 and a right edge of 100.
    return CZRPosition{std::min(r.x(), x2), std::min(r.y(), y2), std::max(r.x(), x2), std::max(r.y(), y2)};
}
