#pragma once

#include "sdk/config/CZROSDWidget.h"
#include "shell/ChannelPage.h"

#include <QRect>

namespace INFRA {
class DrawGraph;
}

// A channel page whose settings are drawn on the live picture (titles, masks). The drawing
// overlay works in the device's picture coordinates, so what it holds is what the device stores.
// The channel is first asked whether it offers the page (a fish-eye lens offers some pages
// only); a channel that does not shows what the device holds, disabled, with a note that says
// so. The overlay takes no edits while the page cannot be saved.
class ChannelDrawingPage : public ChannelPage
{
    Q_OBJECT
public:
    ~ChannelDrawingPage() override;

    // The drawing overlay of the live picture; null before setChannelWidgets.
    INFRA::DrawGraph *overlay() const;
    // Whether the current channel offers the page (known after a load).
    bool offered() const { return m_offered; }

    // A device rectangle on the picture: its edges brought onto the picture, drawn either way.
    static QRect onPicture(const CZRPosition &position);
    // A drawn rectangle as the device's edges, drawn either way.
    static CZRPosition toPosition(const QRect &rect);

protected:
    // `pageQuery`: the number the channel's page query knows this page by.
    ChannelDrawingPage(int pageQuery, QWidget *parent = nullptr);

    // Call after setChannelWidgets: the overlay takes the picture's coordinates, and every edit
    // of the drawing counts as a change to save (the page's hasPendingEdits tells).
    void setUpOverlay();
    // What the channel lets the operator change, when it offers the page at all.
    virtual bool channelEditable(const IZRConfig &) const { return true; }
    // Draws the loaded record on the picture and sets what the bound fields do not.
    virtual void fillDrawing(const IZRConfig &cfg) = 0;

    bool loadExtra() override;
    bool editable(const IZRConfig &cfg) const final;
    void afterFill(const IZRConfig &cfg) final;
    void setEditing(bool enabled) override;
    // A recorder's network channels are named as such.
    void fillChannels() override;

private:
    int m_pageQuery;
    bool m_offered = true;
};
