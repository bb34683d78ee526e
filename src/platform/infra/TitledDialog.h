#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QToolButton;

namespace INFRA {

// A modal window drawn by us: a title bar with the window title and a close button above the
// content. The title bar lies outside any layout; the dialog's top contents margin keeps room for
// it, so a derived class may set up its form directly on the dialog (`ui->setupUi(this)`).
class TitledDialog : public QDialog
{
    Q_OBJECT
public:
    // Called with every dialog once its exec() loop runs, instead of waiting for a person. The
    // responder may click in the dialog or close it; a dialog it leaves open keeps running until
    // something closes it. Process-wide; an empty function removes it.
    using ExecResponder = std::function<void(QDialog *)>;

    explicit TitledDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TitledDialog() override;

    void setCloseBtnVisible(bool visible);
    bool isCloseBtnVisible() const;
    int titleBarHeight() const;

    int exec() override;

    static void setExecResponder(ExecResponder responder);
    static bool hasExecResponder();

    // Called with every dialog as it is first shown, to finish it the way the application
    // finishes its windows (the module names the dialog's inputs for screen readers).
    // Process-wide; an empty function removes it.
    using ShowHook = std::function<void(QDialog *)>;
    static void setShowHook(ShowHook hook);

protected:
    // Dialogs that are answered by a hook of their own (the message box) skip the exec responder.
    void setExecResponderEnabled(bool enabled);
    // The close button and Escape reject by default.
    virtual void onCloseButton();

    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutTitleBar();

    QWidget *m_titleBar = nullptr;
    QLabel *m_title = nullptr;
    QToolButton *m_close = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
    bool m_execResponderEnabled = true;
    bool m_shown = false;
};

} // namespace INFRA
