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
    };

    using Responder = std::function<int(const Request &)>;

    // buttons: Ok, Yes | No, Ok | Cancel or Save | Discard | Cancel, each with Cancel or not
    // (any other bits are ignored; none at all means Ok).
    static int Warning(QWidget *parent, const QString &title, const QString &text, int buttons = Ok);
    static int Information(QWidget *parent, const QString &title, const QString &text, int buttons = Ok);
    // Closes itself after timeoutMs and then returns the escape answer (see escapeButton).
    static int InformationTimed(QWidget *parent, const QString &title, const QString &text, int timeoutMs,
                                int buttons = Ok);

    static void setResponder(Responder responder);
    static bool hasResponder();

    // The offered buttons as the box understands them, and the answer of a closed box
    // (Cancel, else No, else Ok): closing a question never means yes.
    static int normalizedButtons(int buttons);
    static int escapeButton(int buttons);

private:
    static int show(const Request &request);
};

} // namespace INFRA
