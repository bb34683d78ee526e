/*
 * Builds a frameless dialog with its own title bar placed over a reserved top margin, and drags
 * the window by that bar through an event filter. Two process-wide functions, kept in
 * function-local statics, reach every dialog: the exec responder, run from a zero-delay timer once
 * exec() has entered its modal loop, and the show hook, run on a dialog's first show. Resizes keep
 * the title bar as wide as the dialog and above its other children.
 */
#include "infra/TitledDialog.h"

#include "infra/Customization.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

namespace INFRA {

namespace {
constexpr int kTitleBarHeight = 32;

// A function-local static exists from first use and is shared by every dialog.
TitledDialog::ExecResponder &execResponder()
{
    static TitledDialog::ExecResponder responder;
    return responder;
}

TitledDialog::ShowHook &showHook()
{
    static TitledDialog::ShowHook hook;
    return hook;
}
} // namespace

TitledDialog::TitledDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::Dialog | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_StyledBackground);
    setProperty("infraFrame", true);
    setStyleSheet(Customization::frameStyleSheet());

    m_titleBar = new QWidget(this);
    m_titleBar->setObjectName(QStringLiteral("infraTitleBar"));
    m_titleBar->setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(m_titleBar);
    row->setContentsMargins(12, 0, 4, 0);
    m_title = new QLabel(m_titleBar);
    m_title->setObjectName(QStringLiteral("infraTitle"));
    m_close = new QToolButton(m_titleBar);
    m_close->setObjectName(QStringLiteral("infraCloseButton"));
    m_close->setText(QStringLiteral("\u2715"));
    m_close->setAutoRaise(true);
    m_close->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_title, 1);
    row->addWidget(m_close);
    connect(m_close, &QToolButton::clicked, this, &TitledDialog::onCloseButton);
    m_titleBar->installEventFilter(this);
    // The label covers most of the bar and would take the mouse presses, so both are watched for
    // dragging.
    m_title->installEventFilter(this);

    // The top margin equal to the bar height keeps layouts set on the dialog below the bar.
    setContentsMargins(0, kTitleBarHeight, 0, 0);
    layoutTitleBar();
}

TitledDialog::~TitledDialog() = default;

void TitledDialog::setCloseBtnVisible(bool visible)
{
    m_close->setVisible(visible);
}

bool TitledDialog::isCloseBtnVisible() const
{
    // isHidden reports the button's own setting even while the dialog itself is not shown.
    return !m_close->isHidden();
}

int TitledDialog::titleBarHeight() const
{
    return kTitleBarHeight;
}

int TitledDialog::exec()
{
    // A copy is taken, so a responder set or cleared later does not change the one already queued.
    const ExecResponder responder = execResponder();
    if (responder && m_execResponderEnabled) {
        // Runs once the modal loop below is entered, so the responder sees the dialog as shown.
        QPointer<TitledDialog> self(this);
        // The timer is bound to this dialog, and the guard plus the visibility check skip the call
        // if the dialog is gone or was closed before the loop ran.
        QTimer::singleShot(0, this, [self, responder] {
            if (self && self->isVisible())
                responder(self);
        });
    }
    return QDialog::exec();
}

void TitledDialog::setExecResponder(ExecResponder responder)
{
    execResponder() = std::move(responder);
}

void TitledDialog::setShowHook(ShowHook hook)
{
    showHook() = std::move(hook);
}

void TitledDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // m_shown is set only when a hook runs, so a dialog first shown with no hook still gets one
    // set before a later show.
    if (!m_shown && showHook()) {
        m_shown = true;
        showHook()(this);
    }
}

bool TitledDialog::hasExecResponder()
{
    return static_cast<bool>(execResponder());
}

void TitledDialog::setExecResponderEnabled(bool enabled)
{
    m_execResponderEnabled = enabled;
}

void TitledDialog::onCloseButton()
{
    reject();
}

void TitledDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowTitleChange)
        m_title->setText(windowTitle());
    QDialog::changeEvent(event);
}

void TitledDialog::resizeEvent(QResizeEvent *event)
{
    layoutTitleBar();
    QDialog::resizeEvent(event);
}

bool TitledDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Dragging the title bar moves the window, as a system frame would.
    if (watched == m_titleBar || watched == m_title) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton) {
                m_dragging = true;
                // The press point relative to the window's top-left, e.g. press at (500,300) with
                // the window at (400,250) gives (100,50); a move to (520,310) then puts the window
                // at (420,260).
                m_dragOffset = mouse->globalPos() - frameGeometry().topLeft();
                return true;
            }
            break;
        }
        case QEvent::MouseMove:
            if (m_dragging) {
                move(static_cast<QMouseEvent *>(event)->globalPos() - m_dragOffset);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            // The release ends the drag but is not consumed.
            m_dragging = false;
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TitledDialog::layoutTitleBar()
{
    m_titleBar->setGeometry(0, 0, width(), kTitleBarHeight);
    // raise keeps the bar above children added after the constructor.
    m_titleBar->raise();
}

} // namespace INFRA
