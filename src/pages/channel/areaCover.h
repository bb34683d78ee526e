#pragma once

#include "pages/channel/ChannelDrawingPage.h"
#include "sdk/config/CZRChannelAreaCover.h"

#include <QRect>
#include <QVector>

#include <memory>

namespace Ui {
class areaCover;
}

// The privacy masks of each channel: up to four rectangles the camera covers in black while the
// switch is on. The operator draws them on the live picture, drags one to move it, drags a
// corner to resize it, and deletes the selected one or clears them all; nothing reaches the
// device before Save.
class areaCover final : public ChannelDrawingPage
{
    Q_OBJECT
public:
    explicit areaCover(QWidget *parent = nullptr);
    ~areaCover() override;

    // The record as last read or saved; null before the first good read.
    const CZRChannelAreaCover *coverCfg() const { return zrconfig_cast<CZRChannelAreaCover>(object()); }

public slots:
    void on_btn_delete_clicked();
    void on_btn_clearall_clicked();
    void on_cb_channels_currentIndexChanged(int index);

protected:
    void fillDrawing(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    bool hasPendingEdits() const override;
    void setEditing(bool enabled) override;

private:
    // The masks a record holds, as the device draws them.
    static QVector<CZRPosition> masksOf(const CZRChannelAreaCover &cfg);
    // The masks drawn on the picture now, normalised; empty ones left out.
    QVector<CZRPosition> drawnMasks() const;

    std::unique_ptr<Ui::areaCover> m_ui;
    // The masks as the load drew them: a drawing that differs is a change to save.
    QVector<CZRPosition> m_loadedMasks;
};
