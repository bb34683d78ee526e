#pragma once

#include "sdk/ZRTypes.h"

#include <QHash>
#include <QWidget>

class QAbstractButton;
class QSlider;

// The control panel of a dome: direction, zoom, focus and iris buttons that move the camera for
// as long as they are held, a speed slider, and the area for the live picture. Pressing a
// button starts its action on the device, releasing it ends it.
class PTZCommon final : public QWidget
{
    Q_OBJECT
public:
    // Device PTZ commands of the buttons.
    enum Command : int {
        Up = 0,
        Down = 1,
        Left = 2,
        Right = 3,
        ZoomOut = 4,
        ZoomIn = 5,
        FocusOut = 6,
        FocusIn = 7,
        IrisOut = 8,
        IrisIn = 9
    };
    static constexpr int MinStep = 1;
    static constexpr int MaxStep = 10;
    static constexpr int DefaultStep = 5;

    explicit PTZCommon(QWidget *parent = nullptr);
    ~PTZCommon() override;

    void setDevice(ZRHandle handle) { m_handle = handle; }
    void setChannel(int channel) { m_channel = channel; }
    int channel() const { return m_channel; }
    int step() const { return m_step; }
    // Where the page puts the live picture of the channel.
    QWidget *previewArea() const { return m_preview; }

public slots:
    void on_hsPtzStepAdjust_sliderReleased();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractButton *addButton(const char *name, int command);
    // One action on the device; its result is not shown (the picture shows what happened).
    void send(int command, bool stop);

    ZRHandle m_handle = 0;
    int m_channel = 0;
    int m_step = DefaultStep;
    QSlider *m_slider = nullptr;
    QWidget *m_preview = nullptr;
    // The command of each button that moves something (the centre button has none).
    QHash<QObject *, int> m_commands;
    // The button held down, whose release ends its action.
    QObject *m_held = nullptr;
};
