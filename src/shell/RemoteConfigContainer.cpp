#include "shell/RemoteConfigContainer.h"
#include "shell/PageIds.h"

#include "api/RemoteSessionState.h"
#include "infra/TitledDialog.h"
#include "shell/CommonWidget.h"
#include "shell/InputNames.h"
#include "shell/LoginName.h"
#include "shell/NavigationTree.h"
#include "shell/PageFactory.h"
#include "ui_RemoteConfigContainer.h"
#include "sdk/ZRAbilities.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "infra/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QPixmap>
#include <QPointer>
#include <QSettings>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cstring>
#include <type_traits>

namespace {

RemoteConfigContainer *g_container = nullptr;
// The container whose open procedure runs on this thread (its status callback runs there too).
thread_local const RemoteConfigContainer *t_sessionWorker = nullptr;

constexpr int kEventSessionOpened = 10;
constexpr int kDescriptorTimeoutMs = 2000;
constexpr int kAccountTimeoutMs = 5000;
constexpr int kLoginKindWeb = 7;
constexpr int kWebAbilityBytes = 10;
// A fitted tree takes at most this share of the container, in percent: the page needs the rest.
constexpr int kMaxTreeSharePercent = 40;

void destroyContainerAtExit()
{
    delete RemoteConfigContainer::instance();
}

// How often a page put aside is checked for whether its dialogs' loops have returned.
constexpr int kRetireCheckMs = 20;

// The modal dialogs a page opened, its dialogs' message boxes among them (they are windows of
// their own, so only their parents lead back to the page).
QVector<QDialog *> modalDialogsOf(const QWidget *page)
{
    QVector<QDialog *> found;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(window);
        if (!dialog || !dialog->isVisible() || !dialog->isModal())
            continue;
        for (const QObject *up = dialog->parent(); up; up = up->parent())
            if (up == page) {
                found << dialog;
                break;
            }
    }
    return found;
}

QString boundedAddress(const RemoteConfigLoginInfo &info)
{
    return QString::fromUtf8(info.address, int(strnlen(info.address, sizeof info.address)));
}

} // namespace

RemoteConfigContainer *RemoteConfigContainer::create()
{
    if (!g_container) {
        g_container = new RemoteConfigContainer;
        // Nothing in the interface destroys the container; the process end does.
        qAddPostRoutine(destroyContainerAtExit);
    }
    return g_container;
}

RemoteConfigContainer *RemoteConfigContainer::instance()
{
    return g_container;
}

RemoteConfigContainer::RemoteConfigContainer()
    : m_ui(new Ui::RemoteConfigContainer)
    , m_generalSettings(new QSettings(QDir::currentPath() + QStringLiteral("/Config.ini"), QSettings::IniFormat))
{
    m_ui->setupUi(this);
    // The pages' dialogs name their inputs for screen readers as the pages do.
    INFRA::TitledDialog::setShowHook([](QDialog *dialog) { nameInputs(dialog); });
    m_ui->treeWidgetCfg->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_ui->treeWidgetCfg->setStyleSheet(QStringLiteral(
        "QTreeWidget#treeWidgetCfg { background: #f4f6f9; border: none; border-right: 1px solid #d5dbe3; }"
        "QTreeWidget#treeWidgetCfg::item { height: 26px; }"
        "QTreeWidget#treeWidgetCfg::item:selected { background: #dce8f8; color: #1d4f91; }"));
    connect(this, &RemoteConfigContainer::initDataFinish, this, &RemoteConfigContainer::doInitDataFinish);
    m_retireTimer = new QTimer(this);
    m_retireTimer->setInterval(kRetireCheckMs);
    connect(m_retireTimer, &QTimer::timeout, this, &RemoteConfigContainer::deleteRetiredPages);
    // splitterMoved comes only from the operator's drag, never from setSizes().
    connect(m_ui->splitterCfg, &QSplitter::splitterMoved, this,
            [this] { m_chosenTreeWidth = m_ui->splitterCfg->sizes().value(0); });
}

RemoteConfigContainer::~RemoteConfigContainer()
{
    ThreadStop();
    destroyCurrentPage();
    for (const RetiredPage &retired : m_retiredPages)
        delete retired.page.data();
    m_retiredPages.clear();
    {
        CZRGuard guard(m_sessionLock);
        if (m_ownSession && m_handle)
            ZRDeviceClose(m_handle);
        m_handle = 0;
        RemoteSessionState::instance() = RemoteSessionState();
    }
    if (g_container == this)
        g_container = nullptr;
}

bool RemoteConfigContainer::initSession(const RemoteConfigLoginInfo *info)
{
    // The worker reads only the container's own copy, never the caller's record.
    if (onSessionWorker()) {
        // From the status callback: the worker cannot wait for itself. The open it is running
        // has reported; the new one starts on the same worker as soon as the callback returns.
        CZRGuard guard(m_sessionLock);
        if (info)
            m_loginInfo = *info;
        m_reopen = true;
        return true;
    }
    ThreadStop();
    if (info) {
        CZRGuard guard(m_sessionLock);
        m_loginInfo = *info;
    }
    return ThreadStart();
}

void RemoteConfigContainer::setCallback(RemoteConfigCallback callback, uint64_t user)
{
    CZRGuard guard(m_callbackLock);
    m_callback = callback;
    m_callbackUser = user;
}

void RemoteConfigContainer::requestShow()
{
    emit initDataFinish();
}

void RemoteConfigContainer::closeDevice()
{
    const bool fromCallback = onSessionWorker();
    if (!fromCallback) {
        // Let an open in progress finish first, so the handle it produces is the one closed.
        ThreadStop();
        destroyCurrentPage();
    }
    CZRGuard guard(m_sessionLock);
    m_reopen = false; // a close after an open asked for in the same callback wins
    if (fromCallback && m_currentPage) {
        // Widgets belong to the GUI thread: the page lets go of the handle now and is destroyed
        // there, unless another page has replaced it by then.
        m_currentPage->setDeviceHandle(0);
        const QPointer<CommonWidget> page(m_currentPage);
        QMetaObject::invokeMethod(
            this,
            [this, page] {
                if (page && page == m_currentPage)
                    destroyCurrentPage();
            },
            Qt::QueuedConnection);
    }
    if (m_handle)
        ZRDeviceClose(m_handle);
    m_handle = 0;
    m_ownSession = false;
}

ZRHandle RemoteConfigContainer::deviceHandle()
{
    CZRGuard guard(m_sessionLock);
    return m_handle;
}

int RemoteConfigContainer::loginKind()
{
    CZRGuard guard(m_sessionLock);
    return m_loginKind;
}

QString RemoteConfigContainer::loginUser()
{
    CZRGuard guard(m_sessionLock);
    return m_loginUser;
}

CZRUserAccount RemoteConfigContainer::userAccounts()
{
    CZRGuard guard(m_sessionLock);
    return m_userAccounts;
}

SessionFacts RemoteConfigContainer::sessionFacts()
{
    CZRGuard guard(m_sessionLock);
    return SessionFacts::copyOf(RemoteSessionState::instance());
}

bool RemoteConfigContainer::onSessionWorker() const
{
    return t_sessionWorker == this;
}

void RemoteConfigContainer::OnThreadStart()
{
    t_sessionWorker = this;
    for (bool again = true; again;) {
        report(openSession());
        // An open asked for from the callback runs now, unless a stop came meanwhile.
        CZRGuard guard(m_sessionLock);
        again = m_reopen && !IsStopRequested();
        m_reopen = false;
    }
    t_sessionWorker = nullptr;
}

// The open procedure, on the worker thread. Returns the callback status: 1 ready, 0 failed.
int RemoteConfigContainer::openSession()
{
    RemoteSessionState &state = RemoteSessionState::instance();
    {
        CZRGuard guard(m_sessionLock);
        // The shown page keeps running but must stop using the old connection first.
        if (m_currentPage)
            m_currentPage->setDeviceHandle(0);
        if (m_ownSession && m_handle)
            ZRDeviceClose(m_handle);
        m_handle = 0;
        m_loginKind = 0;
        m_ownSession = false;
        // Nothing of the previous device stays valid while this one opens.
        state = RemoteSessionState();
        m_pageRightsStale = true;
    }

    RemoteConfigLoginInfo record;
    {
        CZRGuard guard(m_sessionLock);
        record = m_loginInfo;
    }
    const QString address = boundedAddress(record);
    const int loginKind = address.startsWith(QLatin1String("http")) ? kLoginKindWeb : 0;

    ZRHandle handle = 0;
    bool own = false;
    if (record.existingHandle != 0) {
        handle = record.existingHandle;
    } else {
        const QByteArray utf8 = address.toUtf8();
        CZRUrl url(utf8.constData());
        RemoteConfigLoginInfo scratch = record; // ZRDeviceOpen takes the two fields by address
        const int result = ZRDeviceOpen(&handle, url, scratch.openField, scratch.accessKey);
        if (result != ZR_OK || handle == 0)
            return 0;
        own = true;
    }
    {
        CZRGuard guard(m_sessionLock);
        m_handle = handle;
        m_loginKind = loginKind;
        m_ownSession = own;
        m_loginUser = loginUserName(record.address, sizeof record.address);
    }

    // The account list serves the page-rights check; a device that refuses it leaves it empty.
    CZRUserAccount accounts;
    ZRDeviceIoControl(handle, ZR_CMD_GET_USERACCOUNT, nullptr, &accounts, kAccountTimeoutMs);
    {
        CZRGuard guard(m_sessionLock);
        m_userAccounts = accounts;
    }

    const int ready = readDescriptors();
    if (state.abilityValid) {
        CZRGuard guard(m_sessionLock);
        for (int i = 0; i < kWebAbilityBytes; ++i)
            m_ability.SetSupport(ZRFUNCTION_OPTIONAL_CGI_ABILITY, i, record.webAbilities[i] != 0);
    }
    return ready;
}

int RemoteConfigContainer::readDescriptors()
{
    RemoteSessionState &state = RemoteSessionState::instance();
    if (m_loginKind == kLoginKindWeb) {
        // A device reached through its web interface answers none of these: fixed descriptors.
        CZRGuard guard(m_sessionLock);
        m_ability.Reset();
        m_ability.SetSupport(ZRFUNCTION_OPTIONAL_ALARM, 1);
        m_deviceInfo.Reset();
        m_deviceInfo.SetDeviceType(toInt(DeviceType::Camera));
        m_deviceInfo.SetLocalChannelCount(1);
        m_userAuth.Reset();
        for (int right : {17, 14, 24, 18})
            m_userAuth.GrantRight(right);
        state.ability = &m_ability;
        state.abilityValid = true;
        state.deviceInfo = &m_deviceInfo;
        state.deviceInfoValid = true;
        state.userAuth = &m_userAuth;
        state.userAuthValid = true;
        return 1;
    }

    // Read into locals and publish each under the lock; the first failure leaves it and the
    // descriptors after it not valid.
    const auto publish = [this](int code, auto &member, auto *&pointer, bool &valid) {
        std::decay_t<decltype(member)> fresh;
        if (ZRDeviceIoControl(m_handle, code, nullptr, &fresh, kDescriptorTimeoutMs) != ZR_OK)
            return false;
        CZRGuard guard(m_sessionLock);
        member = fresh;
        pointer = &member;
        valid = true;
        return true;
    };
    const bool ready = publish(ZR_CMD_GET_ABILITY, m_ability, state.ability, state.abilityValid)
        && publish(ZR_CMD_GET_DEVICEINFO, m_deviceInfo, state.deviceInfo, state.deviceInfoValid)
        && publish(ZR_CMD_GET_USERAUTH, m_userAuth, state.userAuth, state.userAuthValid);
    return ready ? 1 : 0;
}

void RemoteConfigContainer::report(int status)
{
    CZRGuard guard(m_callbackLock);
    if (m_callback)
        m_callback(m_callbackUser, kEventSessionOpened, status, 0, 0);
}

void RemoteConfigContainer::destroyCurrentPage()
{
    CommonWidget *page = nullptr;
    {
        // The worker touches the page only under this lock, so it never sees a deleted one.
        CZRGuard guard(m_sessionLock);
        page = m_currentPage;
        m_currentPage = nullptr;
        m_currentPageId = -1;
    }
    if (!page)
        return;
    const QVector<QDialog *> dialogs = modalDialogsOf(page);
    if (dialogs.isEmpty() && m_pageNotices == 0 && QThread::currentThread()->loopLevel() <= m_pageLoopLevel) {
        delete page;
        return;
    }
    // A dialog of the page runs its event loop on top of the page's own frames (or the page is
    // still telling the client of a reboot): deleting the page now would delete the dialog under
    // its loop. The page lets go of the device and of the client at once, its dialogs close, and
    // it goes once their loops, and its own call, have returned.
    page->setDeviceHandle(0);
    disconnect(page, nullptr, this, nullptr);
    m_ui->hLayout->removeWidget(page);
    page->hide();
    for (QDialog *dialog : dialogs)
        dialog->reject();
    m_retiredPages.append({page, m_pageLoopLevel});
    m_retireTimer->start();
}

void RemoteConfigContainer::deleteRetiredPages()
{
    const int level = QThread::currentThread()->loopLevel();
    for (auto it = m_retiredPages.begin(); it != m_retiredPages.end();) {
        if (it->page && level > it->loopLevel) {
            ++it;
            continue;
        }
        delete it->page.data();
        it = m_retiredPages.erase(it);
    }
    if (m_retiredPages.isEmpty())
        m_retireTimer->stop();
}

namespace {

const QPixmap &treeSprite()
{
    static const QPixmap sprite(QStringLiteral(":res/default/image/remotetree.png"));
    return sprite;
}

QIcon treeIcon(int id)
{
    const QPixmap &sprite = treeSprite();
    if (sprite.isNull())
        return QIcon();
    return QIcon(sprite.copy(treeIconOffset(id), 0, 16, 16));
}

QTreeWidgetItem *makeItem(const TreeNode &node)
{
    auto *item = new QTreeWidgetItem;
    item->setText(0, node.text);
    item->setToolTip(0, node.text);
    item->setIcon(0, treeIcon(node.id));
    item->setData(0, Qt::UserRole, node.id);
    item->setData(0, Qt::UserRole + 1, node.key);
    return item;
}

} // namespace

void RemoteConfigContainer::rebuildTree()
{
    destroyCurrentPage();
    QTreeWidget *tree = m_ui->treeWidgetCfg;
    tree->clear();
    if (!deviceHandle())
        return;

    // The tree works on a copy: the worker may rewrite the descriptors meanwhile.
    const SessionFacts facts = sessionFacts();
    TreeContext context;
    context.ability = facts.abilityValid ? &facts.ability : nullptr;
    context.deviceInfo = facts.deviceInfoValid ? &facts.deviceInfo : nullptr;
    context.userAuth = facts.userAuthValid ? &facts.userAuth : nullptr;
    context.loginKind = loginKind();
    context.pageAllowed = [this](int id) { return isPageAllowed(id); };

    for (const TreeNode &node : buildNavigationTree(context)) {
        QTreeWidgetItem *item = makeItem(node);
        tree->addTopLevelItem(item);
        for (const TreeNode &child : node.children)
            item->addChild(makeItem(child));
        item->setExpanded(node.expanded);
    }
}

int RemoteConfigContainer::treeWidthForLongestEntry() const
{
    const QTreeWidget *tree = m_ui->treeWidgetCfg;
    QStyle *style = tree->style();
    QStyleOptionViewItem option;
    option.initFrom(tree);
    option.widget = tree;
    option.font = tree->font();
    const int icon = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree);
    option.decorationSize = tree->iconSize().isValid() ? tree->iconSize() : QSize(icon, icon);
    option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;

    // Collapsed entries count too: the operator may open any group later.
    const QAbstractItemModel *model = tree->model();
    const int rootIndent = tree->rootIsDecorated() ? tree->indentation() : 0;
    int widest = 0;
    const auto measure = [&](const QModelIndex &index, int depth) {
        const int width = tree->itemDelegate()->sizeHint(option, index).width();
        widest = qMax(widest, rootIndent + depth * tree->indentation() + width);
    };
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex group = model->index(row, 0);
        measure(group, 0);
        for (int child = 0; child < model->rowCount(group); ++child)
            measure(model->index(child, 0, group), 1);
    }
    return widest + 2 * tree->frameWidth() + style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree);
}

void RemoteConfigContainer::applyTreeWidth()
{
    QSplitter *splitter = m_ui->splitterCfg;
    // The share of the container is known only once it is laid out on the screen.
    m_treeWidthPending = !isVisible();
    if (m_treeWidthPending || m_ui->treeWidgetCfg->topLevelItemCount() == 0)
        return;
    const int total = splitter->width() - splitter->handleWidth();
    int width = m_chosenTreeWidth;
    if (width <= 0)
        width = qMax(m_ui->treeWidgetCfg->minimumWidth(),
                     qMin(treeWidthForLongestEntry(), total * kMaxTreeSharePercent / 100));
    splitter->setSizes({width, qMax(0, total - width)});
}

void RemoteConfigContainer::showEvent(QShowEvent *event)
{
    remoteConfigWidget::showEvent(event);
    if (m_treeWidthPending)
        applyTreeWidth();
}

void RemoteConfigContainer::doInitDataFinish()
{
    rebuildTree();
    applyTreeWidth();
    QTreeWidget *tree = m_ui->treeWidgetCfg;
    if (tree->topLevelItemCount() == 0)
        return;
    // The first top-level item may be a page of its own, without children.
    QTreeWidgetItem *first = tree->topLevelItem(0);
    QTreeWidgetItem *target = first->childCount() > 0 ? first->child(0) : first;
    tree->setCurrentItem(target);
    m_currentPageId = -1;
    bool ok = false;
    const int id = target->data(0, Qt::UserRole).toInt(&ok);
    if (ok && !isTreeGroupId(id))
        showPage(id);
}

void RemoteConfigContainer::on_treeWidgetCfg_itemClicked(QTreeWidgetItem *item, int)
{
    // Only the click that belongs to a double click is swallowed; a later one is the operator's.
    const bool swallow = m_suppressClick && m_doubleClickTime.isValid()
        && m_doubleClickTime.elapsed() <= QApplication::doubleClickInterval();
    m_suppressClick = false;
    if (swallow)
        return;
    if (!item)
        return;
    bool ok = false;
    const int id = item->data(0, Qt::UserRole).toInt(&ok);
    if (!ok)
        return;
    if (isTreeGroupId(id)) {
        item->setExpanded(!item->isExpanded());
        return;
    }
    if (!mayLeaveCurrentPage()) {
        // The operator stays: the tree shows the page that is still there.
        const QSignalBlocker block(m_ui->treeWidgetCfg);
        for (QTreeWidgetItemIterator it(m_ui->treeWidgetCfg); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == m_currentPageId)
                m_ui->treeWidgetCfg->setCurrentItem(*it);
        return;
    }
    showPage(id);
}

bool RemoteConfigContainer::mayLeaveCurrentPage()
{
    CommonWidget *page = m_currentPage;
    if (!page || !page->hasUnsavedChanges())
        return true;
    QString name;
    for (QTreeWidgetItemIterator it(m_ui->treeWidgetCfg); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == m_currentPageId)
            name = (*it)->text(0);
    QString text = tr("K9117_LeavePage");
    text = text.contains(QLatin1String("%1")) ? text.arg(name) : text + QLatin1Char(' ') + name;
    const int answer = INFRA::MessageBox::Warning(this, tr("K4705_Message"), text,
                                                  INFRA::MessageBox::Save | INFRA::MessageBox::Discard
                                                      | INFRA::MessageBox::Cancel);
    if (answer == INFRA::MessageBox::Save)
        return page->saveChanges(); // a failed save keeps the page with its message
    return answer == INFRA::MessageBox::Discard;
}

void RemoteConfigContainer::on_treeWidgetCfg_itemDoubleClicked(QTreeWidgetItem *, int)
{
    // A double click arrives as click, double click, click: the second click does nothing.
    m_suppressClick = true;
    m_doubleClickTime.start();
}

void RemoteConfigContainer::showPage(int pageId)
{
    if (pageId == m_currentPageId && m_currentPage) {
        {
            CZRGuard guard(m_sessionLock);
            m_currentPage->setDeviceHandle(m_handle);
        }
        m_currentPage->initData();
        m_currentPage->show();
        nameInputs(m_currentPage);
        return;
    }
    destroyCurrentPage();
    if (CommonWidget *page = createPage(pageId))
        installPage(pageId, page);
}

void RemoteConfigContainer::installPage(int pageId, CommonWidget *page)
{
    destroyCurrentPage();
    m_pageLoopLevel = QThread::currentThread()->loopLevel();
    // The client may close the device when it hears of a reboot: the page that told it is still
    // on the stack then, so it is put aside rather than deleted under its own call.
    const auto forward = [this](void (remoteConfigWidget::*notice)()) {
        return [this, notice] {
            ++m_pageNotices;
            (this->*notice)();
            --m_pageNotices;
        };
    };
    connect(page, &CommonWidget::noteReboot, this, forward(&remoteConfigWidget::configReboot));
    connect(page, &CommonWidget::noteRebootDevice, this, forward(&remoteConfigWidget::configRebootDevice));
    {
        CZRGuard guard(m_sessionLock);
        page->setDeviceHandle(m_handle);
        page->setLoginInfo(m_loginInfo);
        m_currentPage = page;
        m_currentPageId = pageId;
    }
    m_ui->hLayout->addWidget(page);
    page->initData();
    page->setVisible(true);
    nameInputs(page);
    emit page->notePreview(0, true);
}

QSettings *RemoteConfigContainer::pageRights()
{
    if (m_pageRightsStale.exchange(false) || !m_pageRights) {
        const RemoteSessionState &state = RemoteSessionState::instance();
        QString file = QStringLiteral("N.ini");
        if (state.deviceInfoValid && state.deviceInfo) {
            if (state.deviceInfo->GetDeviceType() == toInt(DeviceType::Camera))
                file = QStringLiteral("I.ini");
            else if (state.deviceInfo->bIsUvr())
                file = QStringLiteral("U.ini");
        }
        m_pageRights.reset(new QSettings(QDir::currentPath() + QStringLiteral("/UA/") + file, QSettings::IniFormat));
        m_pageRights->setIniCodec("UTF8");
    }
    return m_pageRights.get();
}

bool RemoteConfigContainer::isPageAllowed(int pageId)
{
    // The rights file follows the device type, and the accounts and the user name the session;
    // the worker rewrites all three under this lock.
    CZRGuard guard(m_sessionLock);
    const QString value = pageRights()->value(QStringLiteral("Page/%1").arg(pageId)).toString();
    if (value.isEmpty())
        return true;
    // Without an account list, or for a user it does not hold, the file cannot judge: allow.
    const bool userKnown = m_userAccounts.FindUserByName(m_loginUser) != nullptr;
    const QStringList rightNames = userKnown ? m_userAccounts.RightNamesOfUser(m_loginUser) : QStringList();
    // The page is allowed when any part of "A|B" allows it.
    const QStringList parts = value.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    for (const QString &part : parts) {
        if (part.isEmpty() || !userKnown || rightNames.contains(part))
            return true;
    }
    return false;
}

void RemoteConfigContainer::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange) {
        m_ui->retranslateUi(this);
        // Rebuilding the tree replaces the page: its unsaved changes are asked for first, and a
        // Cancel keeps the page and the tree as they are.
        if (mayLeaveCurrentPage()) {
            rebuildTree();
            applyTreeWidth();
        }
    }
    remoteConfigWidget::changeEvent(event);
}

int IsFishEyeFunctionShown(ZRHandle handle, int channel, int function)
{
    if (handle == 0)
        return 0;
    if (!SessionFacts::current().hasAbility(ZRFUNCTION_OPTIONAL, ZRABILITY_FISH_EYE))
        return 1;
    CZRDeviceInfo info;
    if (ZRDeviceIoControl(handle, ZR_CMD_GET_DEVICEINFO, nullptr, &info, 5000) != ZR_OK)
        return 0;
    if (info.bIsUvr() && channel < info.GetAnalogChannelCount())
        return 1;
    CZRFishEyeChnShow show;
    show.SetChannel(channel);
    show.SetFunction(function);
    if (ZRDeviceIoControl(handle, ZR_CMD_GET_FISHEYE_CHNSHOW, nullptr, &show, 5000) != ZR_OK)
        return 0;
    return show.GetAnswer();
}
