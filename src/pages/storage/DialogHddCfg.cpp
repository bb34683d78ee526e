/*
 * Maps disk attribute bits to one of four choices and back, and runs a dialog that edits a copy of
 * those choices for each present disk. The constructor fills the group and disk lists, then shows
 * the first disk. Each disk switch rebuilds the attribute list from the device's abilities and
 * selects the entry's code and group. Apply writes the shown selections into the matching entry,
 * and the caller reads the result through entries().
 */
#include "pages/storage/DialogHddCfg.h"

#include "ui_DialogHddCfg.h"

int HddAttributeEntry::codeOf(uint32_t attr)
{
    // Redundant wins over every other bit, and ReadWrite needs both bits. An attribute with
    // neither bit, or with only Writable, counts as Backup.
    if (attr & CZRHDDInfo::Redundant)
        return Redundant;
    if ((attr & CZRHDDInfo::Readable) && (attr & CZRHDDInfo::Writable))
        return ReadWrite;
    if (attr & CZRHDDInfo::Readable)
        return ReadOnly;
    return Backup;
}

uint32_t HddAttributeEntry::bitsFor(uint32_t attr, int code)
{
    using I = CZRHDDInfo;
    // Each code clears the bits it excludes and sets its own, and other bits stay as they are. So
    // codeOf(bitsFor(a, c)) gives c back for all four codes, and any other code gets the Backup
    // bits.
    switch (code) {
    case Redundant:
        return (attr & ~I::BackupDisk) | I::Redundant;
    case ReadOnly:
        return (attr & ~(I::Writable | I::Redundant | I::BackupDisk)) | I::Readable;
    case ReadWrite:
        return (attr & ~(I::Redundant | I::BackupDisk)) | I::Readable | I::Writable;
    default:
        return (attr & ~(I::Readable | I::Redundant)) | I::BackupDisk;
    }
}

QVector<HddAttributeEntry> HddAttributeEntry::entriesOf(const CZRHDDCfg &cfg)
{
    QVector<HddAttributeEntry> out;
    for (int i = 0; i < cfg.GetHDDCount(); ++i) {
        const CZRHDDInfo *d = cfg.GetHDD(i);
        if (d->IsPresent())
            out.append({codeOf(d->attr), d->id, d->group});
    }
    return out;
}

DialogHddCfg::DialogHddCfg(const CZRHDDCfg &cfg, const QVector<HddAttributeEntry> &entries, QWidget *parent)
    : CustomFrame(parent), m_ui(std::make_unique<Ui::DialogHddCfg>()), m_cfg(cfg), m_entries(entries)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("K6505_HDDConfig"));
    // At least one group is listed even when the device reports none.
    const int groups = qBound(1, cfg.GetGroupCount(), int(CZRHDDCfg::MaxGroups));
    for (int g = 1; g <= groups; ++g)
        m_ui->coBox_diskGroupList->addItem(QString::number(g), g);
    // The blocker lasts to the end of the constructor, so neither the filling nor setCurrentIndex
    // fires the slot. That is why the slot is called once by hand below.
    const QSignalBlocker block(m_ui->coBox_hddList);
    for (const HddAttributeEntry &e : m_entries) {
        // An entry whose id the configuration does not hold gets no item.
        if (const CZRHDDInfo *d = cfg.FindHDD(e.id))
            m_ui->coBox_hddList->addItem(QStringLiteral("[%1] %2").arg(qint64(d->slot) + 1).arg(d->model.left(CZRHDDInfo::MaxModelLength)), e.id);
    }
    m_ui->coBox_hddList->setCurrentIndex(m_ui->coBox_hddList->count() ? 0 : -1);
    on_coBox_hddList_currentIndexChanged(m_ui->coBox_hddList->currentIndex());
}

DialogHddCfg::~DialogHddCfg() = default;

HddAttributeEntry *DialogHddCfg::shownEntry()
{
    const int id = m_ui->coBox_hddList->currentData().toInt();
    for (HddAttributeEntry &e : m_entries)
        if (e.id == id && m_ui->coBox_hddList->currentIndex() >= 0)
            return &e;
    return nullptr;
}

void DialogHddCfg::on_coBox_hddList_currentIndexChanged(int)
{
    QComboBox *property = m_ui->coBox_property;
    property->clear();
    const HddAttributeEntry *entry = shownEntry();
    const CZRHDDInfo *disk = entry ? m_cfg.FindHDD(entry->id) : nullptr;
    if (!disk)
        return;
    const uint32_t ability = m_cfg.GetAbility();
    if (ability & CZRHDDCfg::AbilityReadWrite)
        property->addItem(tr("K6370_RW"), int(HddAttributeEntry::ReadWrite));
    if (ability & CZRHDDCfg::AbilityReadOnly)
        property->addItem(tr("K6371_R"), int(HddAttributeEntry::ReadOnly));
    if (ability & CZRHDDCfg::AbilityRedundant)
        property->addItem(tr("K6372_Redundance"), int(HddAttributeEntry::Redundant));
    // Backup is offered only for eSATA disks, whatever the device's abilities.
    if (disk->kind == CZRHDDInfo::KindESata)
        property->addItem(tr("K6178_Backup"), int(HddAttributeEntry::Backup));
    // A choice the device does not offer shows nothing selected and stays as it is.
    property->setCurrentIndex(property->findData(entry->code));
    m_ui->coBox_diskGroupList->setCurrentIndex(m_ui->coBox_diskGroupList->findData(entry->group));
}

void DialogHddCfg::on_pushButton_apply_clicked()
{
    HddAttributeEntry *entry = shownEntry();
    if (!entry)
        return;
    // Only a selection that exists is taken, so a code or group the lists did not offer stays as
    // the entry had it.
    if (m_ui->coBox_property->currentIndex() >= 0)
        entry->code = m_ui->coBox_property->currentData().toInt();
    if (m_ui->coBox_diskGroupList->currentIndex() >= 0)
        entry->group = m_ui->coBox_diskGroupList->currentData().toInt();
}

void DialogHddCfg::on_btn_confirm_clicked()
{
    on_pushButton_apply_clicked();
    accept();
}

void DialogHddCfg::on_btn_cancel_clicked()
{
    reject();
}
