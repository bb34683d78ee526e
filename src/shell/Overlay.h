#pragma once

#include "sdk/config/CZRAlarmRegionCfg.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

class CommonWidget;

// What a page draws over its live picture, by type:
// 0 a line, 2 the motion grid, 5 the time stamp position, 6 the OSD text position,
// 7 a rectangle with a line, 11 rectangles, 12 a multi-line, 3 and 10 covers (masks),
// any other type a polygon. Coordinates are those of the page's drawing overlay.
struct OverlayRecord
{
    enum Type {
        Line = 0,
        Polygon = 1,
        MotionGrid = 2,
        Cover = 3,
        Time = 5,
        Osd = 6,
        RectWithLine = 7,
        Covers = 10,
        Rects = 11,
        MultiLine = 12,
    };

    int type = Polygon;
    CZRAlarmRegionCfg region; // the motion grid
    QVector<QPoint> points;   // line ends, polygon or multi-line points, time or OSD position
    QVector<QRect> rects;     // rectangles or covers
    QColor color;
    int direction = -1;       // lines: -1 none, 0 both ways, 1 A to B, 2 B to A
    QString text;             // OSD text
};

// Clears the page's overlay and draws the record. Nothing happens without a preview.
void drawOverlay(CommonWidget *page, const OverlayRecord &overlay);
// Reads the operator's edits back into the record; 0 when read, -1 without a preview.
int readOverlay(CommonWidget *page, OverlayRecord &overlay);
