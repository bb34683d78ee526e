#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace INFRA {

// The module's modal messages. The caller translates the title and the text (tr() of its own
// class); the box shows them as given and returns the button pressed. Without a translator, as
// in the tests, the texts are the keys themselves.
//
// A process-wide responder (setResponder) answers every box instead of a person: it receives the
// request and returns the answer, and nothing is shown.
class MessageBox
{
public:
    // The values of the usual standard buttons, so literals such as 0x14000 work as well.
    enum StandardButton
    {
        NoButton = 0,
        Ok = 0x00000400,
        Save = 0x00000800,
        Yes = 0x00004000,
        No = 0x00010000,
        Cancel = 0x00400000,
        Discard = 0x00800000,
    };

    enum class Kind
    {
        Information,
        Warning,
    };

    struct Request
    {
        Kind kind = Kind::Information;
        QString title;
        QString text;
        int buttons = Ok;
        int timeoutMs = 0; // 0: waits for an answer
        QWidget *parent = nullptr;
        // Labels of the Ok and Cancel buttons in place of the standard ones (a destructive
        // question's "Confirm" and "Cancel").
        QString okLabel;
        QString cancelLabel;
    };

    using Responder = std::function<int(const Request &)>;

    // buttons: Ok, Yes | No, Ok | Cancel or Save | Discard | Cancel, each with Cancel or not
    // (any other bits are ignored; none at all means Ok).
    static int Warning(QWidget *parent, const QString &title, const QString &text, int buttons = Ok);
    static int Information(QWidget *parent, const QString &title, const QString &text, int buttons = Ok);
    // Closes itself after timeoutMs and then returns the escape answer (see escapeButton).
    static int InformationTimed(QWidget *parent, const QString &title, const QString &text, int timeoutMs,
                                int buttons = Ok);

    // A question whose Ok cannot be undone (format, reset, delete): Ok and Cancel under the given
    // labels. Like every question, Enter or a closed box means Cancel.
    static int Confirm(QWidget *parent, const QString &title, const QString &text, const QString &okLabel,
                       const QString &cancelLabel);

    static void setResponder(Responder responder);
    static bool hasResponder();

    // The offered buttons as the box understands them, and the answer of a closed box
    // (Cancel, else No, else Ok): closing a question never means yes. A question's default
    // button (the one Enter presses) is that answer too.
    static int normalizedButtons(int buttons);
    static int escapeButton(int buttons);

private:
    static int show(const Request &request);
};

} // namespace INFRA
