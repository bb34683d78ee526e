/*
 * Builds a dome control panel and turns held buttons into device PTZ commands. The constructor
 * lays out the preview area, a direction pad, minus/plus rows for zoom, focus and iris, and a
 * speed slider. addButton records each moving button's command in m_commands and routes its mouse
 * events through eventFilter. A left press sends the command, and the release of that same button
 * sends it again with the stop flag. Until setDevice gives a handle, send does nothing.
 */
#include "pages/ptz/PTZCommon.h"

#include "sdk/ZRCore.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

PTZCommon::PTZCommon(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PTZCommon"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    m_preview = new QWidget(this);
    m_preview->setObjectName(QStringLiteral("labelPreview"));
    // The picture is 16:9; the panel keeps that shape rather than stretching it.
    m_preview->setFixedSize(400, 225);
    column->addWidget(m_preview, 0, Qt::AlignHCenter);

    auto *controls = new QHBoxLayout;
    auto *pad = new QGridLayout;
    // An arrow says nothing to a screen reader: each button is named after its direction.
    const auto arrow = [this](const char *name, int command, Qt::ArrowType type, const char *key) {
        // The cast holds because addButton creates a QToolButton for every name.
        auto *b = static_cast<QToolButton *>(addButton(name, command));
        b->setArrowType(type);
        b->setAccessibleName(tr(key));
        return b;
    };
    pad->addWidget(arrow("btnPtzUp", Up, Qt::UpArrow, QT_TR_NOOP("K9282_PtzUp")), 0, 1);
    pad->addWidget(arrow("btnPtzLeft", Left, Qt::LeftArrow, QT_TR_NOOP("K9283_PtzLeft")), 1, 0);
    // The middle of the pad moves nothing; it is there for the cross's shape.
    QAbstractButton *middle = addButton("btnPtzCenter", -1);
    // Command -1 keeps this button out of m_commands and out of the event filter, so it can never
    // send anything.
    middle->setEnabled(false);
    middle->setFocusPolicy(Qt::NoFocus);
    pad->addWidget(middle, 1, 1);
    pad->addWidget(arrow("btnPtzRight", Right, Qt::RightArrow, QT_TR_NOOP("K9284_PtzRight")), 1, 2);
    pad->addWidget(arrow("btnPtzDown", Down, Qt::DownArrow, QT_TR_NOOP("K9285_PtzDown")), 2, 1);
    controls->addLayout(pad);

    auto *lens = new QGridLayout;
    const struct
    {
        const char *minus, *plus, *key;
        int minusCommand, plusCommand;
    } rows[] = {
        {"btnPtzZoomOut", "btnPtzZoomIn", QT_TRANSLATE_NOOP("PTZCommon", "K0807_PTZZoom"), ZoomOut, ZoomIn},
        {"btnFocusOut", "btnFocusIn", QT_TRANSLATE_NOOP("PTZCommon", "K0809_PTZFocus"), FocusOut, FocusIn},
        {"btnApertureOut", "btnApertureIn", QT_TRANSLATE_NOOP("PTZCommon", "K0812_PTZAperture"), IrisOut, IrisIn},
    };
    // Row r of the table becomes grid row r, with minus in column 0, the caption in column 1 and
    // plus in column 2; the bound 3 matches the table's three entries.
    for (int r = 0; r < 3; ++r) {
        QAbstractButton *minus = addButton(rows[r].minus, rows[r].minusCommand);
        minus->setText(QStringLiteral("-"));
        QAbstractButton *plus = addButton(rows[r].plus, rows[r].plusCommand);
        plus->setText(QStringLiteral("+"));
        // tr finds these keys because they were marked under the same "PTZCommon" context as the
        // class.
        auto *label = new QLabel(tr(rows[r].key), this);
        label->setAlignment(Qt::AlignCenter);
        lens->addWidget(minus, r, 0);
        lens->addWidget(label, r, 1);
        lens->addWidget(plus, r, 2);
    }
    controls->addLayout(lens);
    column->addLayout(controls);

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("hsPtzStepAdjust"));
    m_slider->setRange(MinStep, MaxStep);
    m_slider->setValue(DefaultStep);
    m_slider->setToolTip(QString::number(DefaultStep));
    m_slider->setAccessibleName(tr("K8204_PTZSpeed"));
    column->addWidget(m_slider);
    column->addStretch(1);
    // While dragging, the step changes only on release, so a drag from 5 to 8 leaves m_step at 5
    // until the handle is let go.
    connect(m_slider, &QSlider::sliderReleased, this, &PTZCommon::on_hsPtzStepAdjust_sliderReleased);
    // Keys move the slider without a release: take the value at once then.
    connect(m_slider, &QSlider::valueChanged, this, [this] {
        if (!m_slider->isSliderDown())
            on_hsPtzStepAdjust_sliderReleased();
    });
}

PTZCommon::~PTZCommon()
{
    // A panel that goes while a button is held must not leave the camera moving.
    if (m_held)
        send(m_commands.value(m_held), true);
}

QAbstractButton *PTZCommon::addButton(const char *name, int command)
{
    auto *b = new QToolButton(this);
    b->setObjectName(QLatin1String(name));
    b->setMinimumSize(32, 28);
    // The map is keyed by the button object, which is what eventFilter later receives as watched.
    if (command >= 0) {
        m_commands.insert(b, command);
        b->installEventFilter(this);
    }
    return b;
}

void PTZCommon::on_hsPtzStepAdjust_sliderReleased()
{
    // Each later send reads m_step; a command that is already running is not sent again when it
    // changes.
    m_step = m_slider->value();
    m_slider->setToolTip(QString::number(m_step));
}

bool PTZCommon::eventFilter(QObject *watched, QEvent *event)
{
    // Events of widgets that are not moving buttons pass through untouched.
    const auto it = m_commands.constFind(watched);
    if (it != m_commands.constEnd()) {
        auto *button = static_cast<QWidget *>(watched);
        // A press is ignored on a disabled button, for any button but the left, and while another
        // button is held, so at most one action runs. For example, pressing Left while Up is held
        // sends nothing, and Left's release sends nothing either because m_held is still Up.
        if (event->type() == QEvent::MouseButtonPress && button->isEnabled()
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && !m_held) {
            m_held = watched;
            send(*it, false);
        } else if (event->type() == QEvent::MouseButtonRelease && m_held == watched
                   && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            m_held = nullptr;
            send(*it, true);
        }
    }
    // The event is never consumed here, so the buttons keep their usual press and release
    // handling.
    return QWidget::eventFilter(watched, event);
}

void PTZCommon::send(int command, bool stop)
{
    // Without a handle, stop commands are dropped as well.
    if (!m_handle)
        return;
    // Commands 32..35 carry the step as their parameter too.
    const int param = command >= 32 && command <= 35 ? m_step : 0;
    // The result is not shown: the live picture shows whether the camera moved.
    ZRDevicePTZControl(m_handle, command, m_channel, param, m_step, 0, stop ? 1 : 0);
}
