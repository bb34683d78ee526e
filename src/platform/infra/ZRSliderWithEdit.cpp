/*
 * Keeps a slider and an optional bound QLineEdit in step: slider signals rewrite the edit's text,
 * and the edit's editingFinished commits a typed number back, bounded to the range. Range changes
 * are pushed onto the edit as a LineEditByLimit range or a new QIntValidator. An event filter
 * restores the slider value when focus leaves an edit holding unacceptable text. The edit is held
 * by QPointer, so a destroyed edit reads as none.
 */
#include "infra/ZRSliderWithEdit.h"

#include "infra/LineEditByLimit.h"

#include <QEvent>
#include <QIntValidator>

ZRSliderWithEdit::ZRSliderWithEdit(QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
{
    connect(this, &QSlider::valueChanged, this, &ZRSliderWithEdit::syncEdit);
    // With tracking off, valueChanged waits for release; sliderMoved lets the edit follow the
    // handle during a drag.
    connect(this, &QSlider::sliderMoved, this, &ZRSliderWithEdit::syncEdit);
    connect(this, &QSlider::rangeChanged, this, [this] {
        if (auto *limited = qobject_cast<LineEditByLimit *>(m_edit.data()))
            limited->setRange(minimum(), maximum());
        else if (m_edit)
            m_edit->setValidator(new QIntValidator(minimum(), maximum(), m_edit));
        syncEdit();
    });
}

ZRSliderWithEdit::~ZRSliderWithEdit() = default;

void ZRSliderWithEdit::setBoundEdit(QLineEdit *edit)
{
    if (m_edit) {
        // The old edit stops committing into this slider and is no longer watched.
        disconnect(m_edit, nullptr, this, nullptr);
        m_edit->removeEventFilter(this);
    }
    m_edit = edit;
    if (!edit)
        return;
    if (auto *limited = qobject_cast<LineEditByLimit *>(edit))
        limited->setRange(minimum(), maximum());
    else
        edit->setValidator(new QIntValidator(minimum(), maximum(), edit));
    connect(edit, &QLineEdit::editingFinished, this, &ZRSliderWithEdit::commitEdit);
    edit->installEventFilter(this);
    syncEdit();
}

bool ZRSliderWithEdit::eventFilter(QObject *watched, QEvent *event)
{
    // What the edit cannot commit (nothing, a lone minus) is not left standing beside the slider.
    // An edit being destroyed is a line edit no more: it is not looked at as one.
    auto *edit = event->type() == QEvent::FocusOut ? qobject_cast<QLineEdit *>(watched) : nullptr;
    if (edit && edit == m_edit.data() && !edit->hasAcceptableInput())
        syncEdit();
    return QSlider::eventFilter(watched, event);
}

QLineEdit *ZRSliderWithEdit::boundEdit() const
{
    return m_edit;
}

void ZRSliderWithEdit::setSliderAndEditVisible(bool visible)
{
    setVisible(visible);
    if (m_edit)
        m_edit->setVisible(visible);
}

void ZRSliderWithEdit::setSliderAndEditEnabled(bool enabled)
{
    setEnabled(enabled);
    if (m_edit)
        m_edit->setEnabled(enabled);
}

void ZRSliderWithEdit::syncEdit()
{
    // While dragging, the slider position leads the value (it lags when tracking is off).
    const int shown = isSliderDown() ? sliderPosition() : value();
    if (m_edit && m_edit->text() != QString::number(shown))
        m_edit->setText(QString::number(shown));
}

void ZRSliderWithEdit::commitEdit()
{
    if (!m_edit)
        return;
    bool ok = false;
    const int typed = m_edit->text().toInt(&ok);
    if (ok)
        setValue(qBound(minimum(), typed, maximum()));
    syncEdit();
}
