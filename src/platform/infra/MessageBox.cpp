/*
 * Shows modal messages either through a process-wide Responder or by building a MessageDialog and
 * running exec(). Every entry point builds a Request, and show() normalizes its buttons. The
 * dialog maps each button, the close button, Escape and an optional timeout to a done() code, so
 * exec() returns the chosen StandardButton value. escapeButton decides both a dismissed box's
 * answer and its default button.
 */
#include "infra/MessageBox.h"

#include "infra/TitledDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace INFRA {

namespace {

MessageBox::Responder &responder()
{
    // A function-local static, created on first use; an empty function means there is no
    // responder.
    static MessageBox::Responder instance;
    return instance;
}

class MessageDialog final : public TitledDialog
{
public:
    MessageDialog(const MessageBox::Request &request, QWidget *parent)
        : TitledDialog(parent)
        , m_escape(MessageBox::escapeButton(request.buttons))
    {
        // The message box has its own responder; the dialog hook is for the module's dialogs.
        setExecResponderEnabled(false);
        setObjectName(QStringLiteral("infraMessageBox"));
        setWindowTitle(request.title);
        setMinimumWidth(340);

        auto *icon = new QLabel(this);
        const auto pixmap =
            request.kind == MessageBox::Kind::Warning ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxInformation;
        icon->setPixmap(style()->standardIcon(pixmap).pixmap(32, 32));
        icon->setAlignment(Qt::AlignTop);
        auto *text = new QLabel(request.text, this);
        text->setObjectName(QStringLiteral("infraMessageText"));
        text->setWordWrap(true);
        // Plain text, so any markup in a message is shown literally.
        text->setTextFormat(Qt::PlainText);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);

        auto *body = new QHBoxLayout;
        body->setSpacing(14);
        body->addWidget(icon);
        body->addWidget(text, 1);

        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        const int offered = MessageBox::normalizedButtons(request.buttons);
        // Buttons appear in this fixed order whatever order the bits come in; the labels are
        // marked for translation here and translated at run time.
        static const struct
        {
            MessageBox::StandardButton button;
            const char *label;
        } order[] = {
            {MessageBox::Save, QT_TRANSLATE_NOOP("INFRA::MessageBox", "Save")},
            {MessageBox::Discard, QT_TRANSLATE_NOOP("INFRA::MessageBox", "Discard")},
            {MessageBox::Yes, QT_TRANSLATE_NOOP("INFRA::MessageBox", "Yes")},
            {MessageBox::No, QT_TRANSLATE_NOOP("INFRA::MessageBox", "No")},
            {MessageBox::Ok, QT_TRANSLATE_NOOP("INFRA::MessageBox", "OK")},
            {MessageBox::Cancel, QT_TRANSLATE_NOOP("INFRA::MessageBox", "Cancel")},
        };
        // Enter answers as closing the box does: a question never goes ahead by a stray key.
        const int defaultButton = m_escape;
        for (const auto &entry : order) {
            if (!(offered & entry.button))
                continue;
            QString label = QApplication::translate("INFRA::MessageBox", entry.label);
            if (entry.button == MessageBox::Ok && !request.okLabel.isEmpty())
                label = request.okLabel;
            else if (entry.button == MessageBox::Cancel && !request.cancelLabel.isEmpty())
                label = request.cancelLabel;
            auto *button = new QPushButton(label, this);
            // The name carries the button value in hex, so Ok gives infraButton400.
            button->setObjectName(QStringLiteral("infraButton%1").arg(int(entry.button), 0, 16));
            button->setAutoDefault(entry.button == defaultButton);
            button->setDefault(entry.button == defaultButton);
            if (entry.button == defaultButton)
                button->setFocus();
            const int value = entry.button;
            // done(value) ends exec() with the StandardButton value itself, not an accepted or
            // rejected code.
            connect(button, &QPushButton::clicked, this, [this, value] { done(value); });
            buttons->addWidget(button);
        }

        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(18, 16, 18, 14);
        layout->setSpacing(16);
        layout->addLayout(body);
        layout->addLayout(buttons);

        // The dialog is the timer's context, so a box answered before the timeout never gets a
        // late done().
        if (request.timeoutMs > 0)
            QTimer::singleShot(request.timeoutMs, this, [this] { done(m_escape); });
    }

    // Escape reaches reject through QDialog, so it gives the escape answer too.
    void reject() override { done(m_escape); }

protected:
    void onCloseButton() override { done(m_escape); }

private:
    int m_escape;
};

} // namespace

int MessageBox::Warning(QWidget *parent, const QString &title, const QString &text, int buttons)
{
    // The fields follow Request's order: kind, title, text, buttons, timeout, parent, then the two
    // labels.
    return show({Kind::Warning, title, text, buttons, 0, parent, {}, {}});
}

int MessageBox::Information(QWidget *parent, const QString &title, const QString &text, int buttons)
{
    return show({Kind::Information, title, text, buttons, 0, parent, {}, {}});
}

int MessageBox::InformationTimed(QWidget *parent, const QString &title, const QString &text, int timeoutMs, int buttons)
{
    // A negative timeout becomes 0, which waits for an answer.
    return show({Kind::Information, title, text, buttons, qMax(0, timeoutMs), parent, {}, {}});
}

int MessageBox::Confirm(QWidget *parent, const QString &title, const QString &text, const QString &okLabel,
                        const QString &cancelLabel)
{
    // With Ok | Cancel, both the escape answer and the default button are Cancel.
    return show({Kind::Warning, title, text, Ok | Cancel, 0, parent, okLabel, cancelLabel});
}

void MessageBox::setResponder(Responder value)
{
    responder() = std::move(value);
}

bool MessageBox::hasResponder()
{
    return static_cast<bool>(responder());
}

int MessageBox::normalizedButtons(int buttons)
{
    // Unknown bits are dropped: 0x14000 gives Yes | No, while 0, or 0x1 alone, gives Ok.
    const int known = buttons & (Ok | Save | Discard | Yes | No | Cancel);
    return known ? known : Ok;
}

int MessageBox::escapeButton(int buttons)
{
    const int offered = normalizedButtons(buttons);
    // For example, Yes | No gives No, Save | Discard gives Discard, and Yes alone gives Yes.
    if (offered & Cancel)
        return Cancel;
    if (offered & No)
        return No;
    if (offered & Discard)
        return Discard;
    if (offered & Ok)
        return Ok;
    return Yes;
}

int MessageBox::show(const Request &request)
{
    Request normalized = request;
    normalized.buttons = normalizedButtons(request.buttons);
    // The responder is copied and then called with the normalized buttons; no dialog is built.
    if (const Responder answer = responder())
        return answer(normalized);

    MessageDialog dialog(normalized, request.parent);
    return dialog.exec();
}

} // namespace INFRA
