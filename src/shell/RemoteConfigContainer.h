#pragma once

#include "api/RemoteConfigLoginInfo.h"
#include "api/remoteConfigWidget.h"
#include "sdk/ZRBase.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRTypes.h"
#include "shell/SessionFacts.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QVector>
#include <QString>

#include <atomic>
#include <memory>

class CommonWidget;
class QSettings;
class QTimer;
class QTreeWidgetItem;
namespace Ui {
class RemoteConfigContainer;
}

// The one process-wide container. It owns the device session (opened on its worker thread), the
// navigation tree and the one current page.
class RemoteConfigContainer final : public remoteConfigWidget, public CZRThread
{
    Q_OBJECT
public:
    static RemoteConfigContainer *create();
    static RemoteConfigContainer *instance();

    // initRemoteConfig: take a copy of the record (when given) and run the open procedure again.
    // From the status callback the new open starts once the running one has reported. False
    // when no open could be started.
    bool initSession(const RemoteConfigLoginInfo *info);
    void setCallback(RemoteConfigCallback callback, uint64_t user);
    // Run at the process end only; the client never destroys the container.
    ~RemoteConfigContainer() override;
    // RemoteConfigShow: build the tree and open the first page, on the GUI thread.
    void requestShow();
    // RemoteConfigDeviceClose: destroy the page and close the handle, also a client's own. From
    // the status callback the page is handed to the GUI thread to be deleted there.
    void closeDevice();

    // Session facts for the GUI thread: copies taken under the session lock, since the worker
    // rewrites them while a session opens.
    ZRHandle deviceHandle();
    int loginKind();
    QString loginUser();
    CZRUserAccount userAccounts();
    SessionFacts sessionFacts();
    CommonWidget *currentPage() const { return m_currentPage; }
    int currentPageId() const { return m_currentPageId; }

    // Opens the page of an id (the current one is only reloaded); no page for unknown ids.
    void showPage(int pageId);
    // Makes a page the current one: hand-over of the session, load, show, preview of channel 0.
    void installPage(int pageId, CommonWidget *page);
    // Before the operator leaves the current page (another entry, the same one reloaded, a
    // language change): with unsaved changes, asks whether to save them. True when the page may
    // go: nothing changed, the operator discarded, or the save succeeded.
    bool mayLeaveCurrentPage();
    // The page-rights files' verdict for a page of this device and user.
    bool isPageAllowed(int pageId);
    // The width the tree needs to show its longest entry in full, scroll bar included.
    int treeWidthForLongestEntry() const;

signals:
    void initDataFinish();

private slots:
    void doInitDataFinish();
    void on_treeWidgetCfg_itemClicked(QTreeWidgetItem *item, int column);
    void on_treeWidgetCfg_itemDoubleClicked(QTreeWidgetItem *item, int column);

protected:
    void OnThreadStart() override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    RemoteConfigContainer();

    bool onSessionWorker() const;
    int openSession();
    int readDescriptors();
    void report(int status);
    void destroyCurrentPage();
    // Deletes the pages put aside while an event loop above them ran, once it has returned.
    void deleteRetiredPages();
    void rebuildTree();
    void applyTreeWidth();
    QSettings *pageRights();

    std::unique_ptr<Ui::RemoteConfigContainer> m_ui;

    // Session members; the descriptors are published through RemoteSessionState.
    CZRAbilityFunctionOption m_ability;
    CZRDeviceInfo m_deviceInfo;
    CZRUserAuth m_userAuth;
    CommonWidget *m_currentPage = nullptr; // swapped only under the session lock
    int m_currentPageId = -1;
    // The event loop level the current page was installed at: a deeper loop (a dialog of the
    // page) still has the page's frames below it on the stack.
    int m_pageLoopLevel = 0;
    struct RetiredPage
    {
        QPointer<CommonWidget> page;
        int loopLevel;
    };
    QVector<RetiredPage> m_retiredPages;
    QTimer *m_retireTimer = nullptr;
    int m_pageNotices = 0; // reboot notices of the page under way
    RemoteConfigLoginInfo m_loginInfo{};
    ZRHandle m_handle = 0;
    int m_loginKind = 1;
    std::unique_ptr<QSettings> m_generalSettings;
    bool m_ownSession = false;
    QString m_loginUser;
    CZRUserAccount m_userAccounts;
    // The page-rights file is chosen by device type: re-read after a new session.
    std::unique_ptr<QSettings> m_pageRights;
    std::atomic<bool> m_pageRightsStale{true};
    IZRSignal m_signal{0};
    RemoteConfigCallback m_callback = nullptr;
    uint64_t m_callbackUser = 0;
    CZRMutex m_callbackLock;
    CZRMutex m_sessionLock;
    // An open asked for from the status callback, run when the current one has reported.
    bool m_reopen = false;
    bool m_suppressClick = false;
    QElapsedTimer m_doubleClickTime;
    // The tree's width: fitted to the entries until the operator drags the splitter, then the
    // operator's, for as long as the process lives (the module writes no settings file).
    int m_chosenTreeWidth = 0;
    bool m_treeWidthPending = false;
};

// Whether a fish-eye feature (function 0, 1, 32..37) is shown for a channel.
int IsFishEyeFunctionShown(ZRHandle handle, int channel, int function);
