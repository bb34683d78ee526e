#pragma once

#include "api/RemoteConfigLoginInfo.h"
#include "sdk/ZRTypes.h"
#include "shell/SessionFacts.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <optional>

class IZRConfig;
class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;

namespace INFRA {
class DrawGraph;
class VideoDisplayPanel;
} // namespace INFRA

// Base of every configuration page: what the container hands over (device handle, login record),
// the page's reboot notices, an optional live preview, and the steps every page repeats (read an
// object, write it and report, ask before a restart, combo and number edits).
class CommonWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CommonWidget(QWidget *parent = nullptr);
    ~CommonWidget() override;

    // Reads the page's settings from the device and fills its widgets. The container calls it
    // every time the page's entry is selected; the pages' refresh buttons call it too.
    virtual void initData() = 0;

    // Whether the operator changed something the page has not saved; the container asks before
    // it leaves such a page. Pages that edit nothing never have changes.
    virtual bool hasUnsavedChanges() const { return false; }
    // Saves the operator's changes as the page's save button does; true when the device took
    // them.
    virtual bool saveChanges() { return false; }

    // The session may clear the handle from its worker thread while the page is shown.
    ZRHandle deviceHandle() const { return m_handle.load(); }
    void setDeviceHandle(ZRHandle handle) { m_handle.store(handle); }

    const RemoteConfigLoginInfo &loginInfo() const { return m_loginInfo; }
    void setLoginInfo(const RemoteConfigLoginInfo &info) { m_loginInfo = info; }

    // The device address of the login record, read within its field.
    QString deviceAddress() const;
    // The live-preview address of a channel (0-based), or empty when there is none.
    QString previewUrl(int channel) const;

    // What the page knows of the connected device (a copy taken at the first call).
    const SessionFacts &session() const;

    INFRA::VideoDisplayPanel *previewPanel() const { return m_previewPanel; }
    // The drawing overlay of the preview's first grid, or null without a preview.
    INFRA::DrawGraph *drawGraph() const;

signals:
    void noteReboot();
    void noteRebootDevice();
    void notePreview(int channel, bool enable);

public slots:
    void doPreview(int channel, bool enable);

protected:
    // Puts a one-grid live preview into `host` (which gets a layout if it has none).
    void createPreviewPanel(QWidget *host);

    // --- the page pattern -------------------------------------------------------------------
    // Reads a command's object; on failure `object` is left exactly as it was.
    bool readObject(int code, IZRConfig &object, int timeoutMs = 5000);
    // Writes a command's object and tells the operator in `note`: "K0646_SaveSuccess", or
    // `failureKey` (translated in this page's context, else the shared text). A successful write
    // that restarts the device emits noteReboot(); a failed one never does.
    bool writeObject(int code, const IZRConfig &object, QLabel *note, bool restarts = false,
                     const char *failureKey = nullptr, int timeoutMs = 5000);
    // Puts the note line and the Refresh and Save buttons into one row under everything else:
    // the note on the left, the buttons on the right, in that order on every page.
    void placeButtonRow(QLabel *note, QAbstractButton *refresh, QAbstractButton *save);
    // After a failed load nothing acts but `refresh` (the channel selector is a combo, the live
    // preview's buttons stay): every other enabled button of the page is disabled until
    // releaseActions() gives back exactly those, once a load succeeds.
    void holdActions(const QAbstractButton *refresh);
    void releaseActions();
    // Shows a passing result in the note line (stays visible on a plain QLabel).
    void showNote(QLabel *note, const QString &text);
    // A Yes/No warning; true only on Yes. The caller changes nothing before the answer.
    bool askYesNo(const QString &text, const QString &title = QString());
    // A question before something that cannot be undone (format, reset, reboot, delete, clear):
    // Confirm or Cancel, Cancel being what Enter and closing the box mean; true only on Confirm.
    bool askToConfirm(const QString &text, const QString &title = QString());
    // The shared texts, in one place.
    static QString saveSucceededText();
    static QString saveFailedText();

    std::atomic<ZRHandle> m_handle{0};
    RemoteConfigLoginInfo m_loginInfo{};
    INFRA::VideoDisplayPanel *m_previewPanel = nullptr;
    int m_userValue = 0;

private:
    mutable std::optional<SessionFacts> m_session;
    QVector<QPointer<QAbstractButton>> m_heldActions;
};

// Combo boxes carry the device value as item data.
namespace PageForm {

// Selects the item whose data is `value`; with no such item the combo shows no selection.
bool selectData(QComboBox *combo, const QVariant &value);
// The current item's data as int into *value; with no selection *value keeps the stored value.
bool readData(const QComboBox *combo, int *value);
// A number edit back into *value: empty or not a number leaves *value; clamped to [min, max].
bool readNumber(const QLineEdit *edit, int *value, int min, int max);

} // namespace PageForm
