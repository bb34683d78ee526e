#pragma once

#include "pages/channel/ChannelDrawingPage.h"
#include "sdk/config/CZRChannelROICfg.h"

#include <QVector>

#include <memory>

namespace Ui {
class ROIConfig;
}

// The regions of interest of each channel: per stream, areas of the picture the encoder renders
// at a better quality. The operator picks a stream and an area, switches it on, names it, sets
// by how much its quality is raised and draws its rectangle on the live picture. Moving to
// another area or stream keeps the rectangle drawn for the one left until Save; the switch,
// level and name are saved for the area shown.
class ROIConfig final : public ChannelDrawingPage
{
    Q_OBJECT
public:
    explicit ROIConfig(QWidget *parent = nullptr);
    ~ROIConfig() override;

    // The record as last read or saved; null before the first good read.
    const CZRChannelROICfg *roiCfg() const { return zrconfig_cast<CZRChannelROICfg>(object()); }
    // The stream shown (1 main, 2 sub, 3 third) and its area (0-based).
    int shownStream() const { return m_stream; }
    int shownArea() const { return m_area; }

public slots:
    void on_btn_clear_clicked();
    void on_cb_streamtype_activated(int index);
    void on_cb_areanum_activated(int index);

protected:
    void beforeFill(const IZRConfig &cfg) override;
    void fillDrawing(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    bool hasPendingEdits() const override;
    void setEditing(bool enabled) override;
    void changeEvent(QEvent *event) override;

private:
    using Rects = QVector<QVector<CZRPosition>>; // per stream, per area

    FieldAccess areaField(QVariant (*get)(const CZRROIAreaCfg &), void (*set)(CZRROIAreaCfg &, const QVariant &));
    void fillStreams(const CZRChannelROICfg &cfg);
    void fillAreas(const CZRChannelROICfg &cfg);
    // The rectangle on the picture, in device coordinates; all zero when none is drawn.
    CZRPosition drawnRect() const;
    // The rectangles with the one on the picture taken for the area shown.
    Rects rectsNow() const;
    // Shows another area of the loaded record; the drawn rectangles stay as they are.
    void showArea();
    bool hasArea() const;

    std::unique_ptr<Ui::ROIConfig> m_ui;
    int m_stream = CZRChannelROICfg::MainStream;
    int m_area = 0;
    bool m_switching = false;
    // The rectangles as the operator left them, and as the device holds them.
    Rects m_rects;
    Rects m_loadedRects;
};
