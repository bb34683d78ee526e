/*
 * Edits the device's IP access setting: the combo picks whether the blocked or the trusted list
 * applies, and both lists live in m_lists, a working copy taken from the loaded object in
 * afterFill. Add and Delete change only the list of the type currently shown. collectExtra copies
 * both lists into the object being saved, and hasPendingEdits compares them with the loaded
 * object. confirmSave asks before a changed or newly chosen trusted list goes out. Until afterFill
 * has run, m_listsLoaded is false: Add and Delete return at once, collectExtra refuses and no edit
 * is pending.
 */
#include "pages/network/AccessControlCfg.h"

#include "sdk/ZRCommands.h"
#include "shell/TextConversions.h"
#include "ui_AccessControlCfg.h"

#include <QtEndian>

AccessControlCfg::AccessControlCfg(QWidget *parent)
    : SettingsPage(parent), m_ui(std::make_unique<Ui::AccessControlCfg>())
{
    m_ui->setupUi(this);
    using A = CZRIpAccessCfg;
    {
        // Without the blocker, filling the combo would fire the auto-connected index slot and run
        // showList during construction.
        const QSignalBlocker block(m_ui->comboBox_Type);
        m_ui->comboBox_Type->addItem(tr("K6350_BlockedSites"), A::Blocked);
        m_ui->comboBox_Type->addItem(tr("K6351_TrustedSites"), A::Trusted);
    }
    setObject<A>(ZR_CMD_GET_IPACCESS, ZR_CMD_SET_IPACCESS);
    bind(m_ui->comboBox_Type, &A::GetRestrictType, &A::SetRestrictType);
    setPageWidgets(m_ui->labelNote, m_ui->pushButton_Save, m_ui->pushButton_Refresh);
    m_ui->listWidget_IP->setAccessibleName(tr("K4552_HvIP"));
    m_ui->listWidget_IP->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

AccessControlCfg::~AccessControlCfg() = default;

int AccessControlCfg::shownType() const
{
    const QVariant data = m_ui->comboBox_Type->currentData();
    // With no item selected, currentData is invalid and the type falls back to the one in the
    // working copy.
    return data.isValid() ? data.toInt() : m_lists.GetRestrictType();
}

void AccessControlCfg::afterFill(const IZRConfig &cfg)
{
    m_lists = static_cast<const CZRIpAccessCfg &>(cfg);
    m_listsLoaded = true;
    showList();
}

void AccessControlCfg::setEditing(bool enabled)
{
    SettingsPage::setEditing(enabled);
    for (QWidget *w : {static_cast<QWidget *>(m_ui->listWidget_IP), static_cast<QWidget *>(m_ui->ipEdit_IP),
                       static_cast<QWidget *>(m_ui->pushButton_Add), static_cast<QWidget *>(m_ui->pushButton_Delete)})
        w->setEnabled(enabled);
}

void AccessControlCfg::on_comboBox_Type_currentIndexChanged(int)
{
    showList();
}

void AccessControlCfg::showList()
{
    const int type = shownType();
    m_ui->label_List->setText(tr(type == CZRIpAccessCfg::Trusted ? QT_TR_NOOP("K6354_IPAllowed") : QT_TR_NOOP("K6251_IPBlocked")));
    m_ui->listWidget_IP->clear();
    for (const CZRIpAccessInfo &e : m_lists.GetList(type))
        m_ui->listWidget_IP->addItem(addressToIpv4(e.address));
}

void AccessControlCfg::on_pushButton_Add_clicked()
{
    if (!m_listsLoaded)
        return;
    const int type = shownType();
    QVector<CZRIpAccessInfo> list = m_lists.GetList(type);
    const quint32 host = m_ui->ipEdit_IP->value();
    const char *problem = nullptr;
    // Besides an unparseable entry, a host of all zero or all one bits is refused. Only the first
    // problem found is reported, so a full list hides a duplicate.
    if (!m_ui->ipEdit_IP->isValid() || host == 0 || host == 0xFFFFFFFFu)
        problem = QT_TR_NOOP("K6424_IPAddressIllegal");
    else if (list.size() >= CZRIpAccessCfg::MaxEntries)
        problem = QT_TR_NOOP("K6353_IPIsFull");
    // Stored entries hold the address in big-endian order, so the typed host is converted before
    // the duplicate check compares it with them.
    const CZRIpAccessInfo entry{qToBigEndian(host)};
    if (!problem && list.contains(entry))
        problem = QT_TR_NOOP("K9720_AddressInList");
    if (problem) {
        showNote(noteLabel(), tr(problem));
        m_ui->ipEdit_IP->setFocus();
        return;
    }
    list.append(entry);
    m_lists.SetList(type, list);
    showList();
    m_ui->ipEdit_IP->clear();
    updateModified();
}

void AccessControlCfg::on_pushButton_Delete_clicked()
{
    if (!m_listsLoaded)
        return;
    const int type = shownType();
    QVector<CZRIpAccessInfo> list = m_lists.GetList(type);
    QVector<int> rows;
    for (const QListWidgetItem *item : m_ui->listWidget_IP->selectedItems())
        rows << m_ui->listWidget_IP->row(item);
    if (rows.isEmpty())
        return;
    // Rows are removed from the highest down, so a removal never shifts the rows still to go; with
    // rows 1 and 3 selected, 3 goes first, then 1.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows)
        if (row >= 0 && row < list.size())
            list.remove(row);
    m_lists.SetList(type, list);
    showList();
    updateModified();
}

bool AccessControlCfg::hasPendingEdits() const
{
    // Only the two lists are compared here.
    const auto *loaded = zrconfig_cast<CZRIpAccessCfg>(object());
    if (!loaded || !m_listsLoaded)
        return false;
    for (int type : {CZRIpAccessCfg::Blocked, CZRIpAccessCfg::Trusted})
        if (m_lists.GetList(type) != loaded->GetList(type))
            return true;
    return false;
}

bool AccessControlCfg::collectExtra(IZRConfig &cfg)
{
    if (!m_listsLoaded)
        return false;
    auto &access = static_cast<CZRIpAccessCfg &>(cfg);
    for (int type : {CZRIpAccessCfg::Blocked, CZRIpAccessCfg::Trusted})
        access.SetList(type, m_lists.GetList(type));
    return true;
}

bool AccessControlCfg::confirmSave(const IZRConfig &loadedObject, const IZRConfig &editedObject, bool *)
{
    // Once a trusted list is in force only its addresses reach the device: a list without this
    // computer's address shuts this session out. The operator confirms before it goes out.
    const auto &before = static_cast<const CZRIpAccessCfg &>(loadedObject);
    const auto &after = static_cast<const CZRIpAccessCfg &>(editedObject);
    const int trusted = CZRIpAccessCfg::Trusted;
    // No question is asked unless the edited type is trusted and the type was not trusted before
    // or the trusted list changed; switching from blocked to trusted with an unchanged list still
    // asks.
    if (after.GetRestrictType() != trusted
        || (before.GetRestrictType() == trusted && before.GetList(trusted) == after.GetList(trusted)))
        return true;
    return askYesNo(tr("K9472_TrustedListInForce"), tr("K4604_LbWarning"));
}
