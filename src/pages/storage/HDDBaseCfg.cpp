/*
 * Runs the storage page for a device's disks: it reads the disk settings, shows one table row per
 * slot, and writes the general settings and the per-disk attribute and group choices back.
 * SettingsPage drives the cycle. readFromDevice fetches the record, beforeFill sets what is
 * visible from the ability bits, and the bound widgets are filled. afterFill then builds the table
 * and records the shown values that hasPendingEdits compares against, and on save collectExtra
 * runs before writeToDevice. For a camera the read and the write go through the advanced disk
 * record and the general settings, both cached between load and save. Add, delete and format act
 * on the selected row at once and reload the page on success.
 */
#include "pages/storage/HDDBaseCfg.h"

#include "infra/MessageBox.h"
#include "pages/storage/DialogWithProgressBar.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "ui_HDDBaseCfg.h"

#include <QHeaderView>
#include <QIntValidator>

namespace {

using H = CZRHDDCfg;

// The order here is the column order: the header labels and each row's cells list follow it, and
// ColumnCount sizes both the table and the per-row loop.
enum Column { ColDisk, ColState, ColAttribute, ColKind, ColTotal, ColFree, ColGroup, ColumnCount };
// These values also serve as combo indices: afterFill passes them to setCurrentIndex, which only
// matches while the items are added in this order in the constructor.
enum AutoDelete { AutoDeleteNever = 0, AutoDeleteCustom = 1 };
constexpr int kHddCameraType = 101;
// These device types are read through the plain disk command; any other type that is not
// kHddCameraType gets ZR_ERR_NOT_SUPPORTED from readFromDevice.
constexpr int kHddRecorderTypes[] = {0, 100, 102, 103, 104};
// The card's record and picture shares are percentages of one whole, so typing one share sets the
// other to 100 minus it.
constexpr ZRRange kQuotaPercentRange{0, 100};

} // namespace

HDDBaseCfg::HDDBaseCfg(QWidget *parent) : SettingsPage(parent), m_ui(std::make_unique<Ui::HDDBaseCfg>())
{
    m_ui->setupUi(this);
    QTableWidget *table = m_ui->tableWidget_hddCfg;
    table->setColumnCount(ColumnCount);
    table->setHorizontalHeaderLabels({tr("K6339_Disk"), tr("K6208_Status"), tr("K6500_ATTR"), tr("K2211_HvType"),
                                      tr("K6501_Total"), tr("K6502_Free"), tr("K6503_Group")});
    table->setShowGrid(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The disk column holds the model name: it takes the room the name needs.
    table->horizontalHeader()->setSectionResizeMode(ColDisk, QHeaderView::ResizeToContents);
    table->verticalHeader()->hide();

    m_ui->coBox_autoDeleteFile->addItem(tr("K6333_Never"), int(AutoDeleteNever));
    m_ui->coBox_autoDeleteFile->addItem(tr("K6316_Custom"), int(AutoDeleteCustom));
    // Keeps typed text within the auto-delete range; collectExtra still checks, because an empty
    // or partial entry passes the validator as intermediate input.
    m_ui->lineEdit_keepDaysValue->setValidator(
        new QIntValidator(H::AutoDeleteDaysRange.min, H::AutoDeleteDaysRange.max, m_ui->lineEdit_keepDaysValue));

    // Single shot: one accepted format command opens one progress dialog, ProgressDelayMs (500 ms)
    // later.
    m_formatTimer.setSingleShot(true);
    m_formatTimer.setInterval(ProgressDelayMs);
    connect(&m_formatTimer, &QTimer::timeout, this, &HDDBaseCfg::show_progress_dialog);
    connect(table, &QTableWidget::itemSelectionChanged, this, &HDDBaseCfg::setButtonProperties);
    connect(m_ui->button_format, &QPushButton::clicked, this, &HDDBaseCfg::createFormatMessageBox);
    connect(m_ui->button_addOrDel, &QPushButton::clicked, this, &HDDBaseCfg::setButtonAddOrDelFunction);
    connect(m_ui->button_HDDCfg, &QPushButton::clicked, this, &HDDBaseCfg::setButtonHDdCfgFunction);
    connect(m_ui->coBox_autoDeleteFile, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDDBaseCfg::showDayEditTextAndLabel);
    connect(m_ui->lineEdit_keepDaysValue, &QLineEdit::textChanged, this, &HDDBaseCfg::updateModified);
    for (QLineEdit *quota : {m_ui->lineEdit_recQuota, m_ui->lineEdit_picQuota})
        quota->setValidator(new QIntValidator(kQuotaPercentRange.min, kQuotaPercentRange.max, quota));
    connect(m_ui->lineEdit_recQuota, &QLineEdit::textEdited, this, &HDDBaseCfg::setRecQuota);
    connect(m_ui->lineEdit_picQuota, &QLineEdit::textEdited, this, &HDDBaseCfg::setPicQuota);
    m_ui->cb_hddFull->addItem(tr("K3534_Stop"), 0);
    m_ui->cb_hddFull->addItem(tr("K6107_Overwrite"), 1);
    connect(m_ui->cb_hddFull, qOverload<int>(&QComboBox::currentIndexChanged), this, &HDDBaseCfg::updateModified);
    // Stays hidden until beforeFill finds a camera; collectExtra and hasPendingEdits test its
    // visibility to decide whether the quota fields count.
    m_ui->groupBox_IPC->hide();

    // Registers the record type and its get and set commands with SettingsPage; the bindings below
    // act on this record type.
    setObject<H>(ZR_CMD_GET_HDDCFG, ZR_CMD_SET_HDDCFG);
    bind(m_ui->cBox_dormant, &H::GetSleep, &H::SetSleep);
    // Reserved days beyond the range are not stored: a device value shows as it is and stays.
    bindNumber(m_ui->lineEdit_keeprecdays, fieldAccess(&H::GetReservedDays, &H::SetReservedDays), H::ReservedDaysRange,
               nullptr, OutOfRange::KeepStored);
    setPageWidgets(m_ui->labelNote, m_ui->button_save, m_ui->button_refresh);
    // Runs once with no record loaded: selectedDisk and object() give nothing, so format,
    // add/delete and the attribute button start disabled.
    setButtonProperties();
}

HDDBaseCfg::~HDDBaseCfg() = default;

// --- texts --------------------------------------------------------------------------------------

QString HDDBaseCfg::capacityText(quint64 mb)
{
    // Units step by 1024: 512 gives "512.00MB", 1536 gives "1.50GB" and 1572864 gives "1.50TB".
    if (mb < 1024)
        return QStringLiteral("%1%2").arg(QString::number(double(mb), 'f', 2), QStringLiteral("MB"));
    if (mb < 1024ull * 1024)
        return QStringLiteral("%1%2").arg(QString::number(double(mb) / 1024, 'f', 2), QStringLiteral("GB"));
    return QStringLiteral("%1%2").arg(QString::number(double(mb) / 1024 / 1024, 'f', 2), QStringLiteral("TB"));
}

QString HDDBaseCfg::daysText(int days)
{
    // 65535 is tested first because it would also pass the 30000 test; 40000 gives ">30000" and
    // 29999 gives "29999".
    if (days >= 65535)
        return QStringLiteral("N/A");
    if (days >= 30000)
        return QStringLiteral(">30000");
    return QString::number(days);
}

QString HDDBaseCfg::stateText(const CZRHDDInfo &d) const
{
    using I = CZRHDDInfo;
    // The checks run in priority order and the first match wins: an unformatted disk reads as such
    // even with its error bit set, and an erroring disk never shows as sleeping.
    if (!(d.state & I::StateFormatted))
        return tr("K3710_UnFormat");
    if (d.state & I::StateError)
        return tr("K0804_Error");
    if (d.state & I::StateSleeping)
        return tr("K3782_Sleep");
    // Backup is shown only for a readable eSATA disk with the backup attribute; any other backup
    // disk falls through to the later checks.
    if ((d.state & I::StateReadable) && (d.attr & I::BackupDisk) && d.kind == I::KindESata)
        return tr("K6178_Backup");
    if (d.state & I::StatePrepared)
        return tr("Prepared");
    if (d.state & I::StateVersionTooLow)
        return tr("K6665_VersionTooLow");
    return tr("K3503_Normal");
}

QString HDDBaseCfg::attributeText(const CZRHDDInfo &d) const
{
    using I = CZRHDDInfo;
    // Redundant wins over the access bits. Readable and writable together show read-write,
    // readable alone shows read-only, and backup is reached only with the readable bit clear.
    if (d.attr & I::Redundant)
        return tr("K6372_Redundance");
    if ((d.attr & I::Readable) && (d.attr & I::Writable))
        return tr("K6370_RW");
    if (d.attr & I::Readable)
        return tr("K6371_R");
    if (d.attr & I::BackupDisk)
        return tr("K6570_BackupDisk");
    return QStringLiteral("--");
}

QString HDDBaseCfg::kindText(int kind) const
{
    // Any kind value outside the four known ones shows as unknown.
    switch (kind) {
    case CZRHDDInfo::KindLocal:
        return tr("K3511_Local");
    case CZRHDDInfo::KindNetwork:
        return tr("K6033_Network");
    case CZRHDDInfo::KindESata:
        return tr("K6513_eSATA");
    case CZRHDDInfo::KindOther:
        return tr("other");
    default:
        return tr("K3564_Unknown");
    }
}

// --- the device calls ---------------------------------------------------------------------------

bool HDDBaseCfg::isCamera() const
{
    // Chooses the camera branch in reading, writing, filling and the progress dialog's poll
    // command.
    return session().deviceType() == kHddCameraType;
}

int HDDBaseCfg::readFromDevice(IZRConfig &fresh)
{
    const int type = session().deviceType();
    // Recorders go through SettingsPage's read with the page's get command; a camera reads two
    // records instead.
    if (type != kHddCameraType) {
        if (std::find(std::begin(kHddRecorderTypes), std::end(kHddRecorderTypes), type) == std::end(kHddRecorderTypes))
            return ZR_ERR_NOT_SUPPORTED; // no disks this page knows how to reach
        return SettingsPage::readFromDevice(fresh);
    }
    CZRHDDAdvancedCfg disks;
    // Both reads must succeed; on either failure the cached records from the last load stay as
    // they were.
    int rc = ZRDeviceIoControl(deviceHandle(), ZR_CMD_GET_HDDADVANCED, nullptr, &disks, ReadTimeoutMs);
    if (rc != ZR_OK)
        return rc;
    CZRGeneralCfg general;
    rc = ZRDeviceIoControl(deviceHandle(), ZR_CMD_GET_GENERALCFG, nullptr, &general, ReadTimeoutMs);
    if (rc != ZR_OK)
        return rc;
    // Only the disk part of the advanced record goes to SettingsPage. The whole record and the
    // general settings are kept for writeToDevice, which sends them back with the edits merged in.
    fresh.assignFrom(disks.GetHddCfg());
    m_cameraDisks = disks;
    m_cameraGeneral = general;
    return ZR_OK;
}

int HDDBaseCfg::writeToDevice(IZRConfig &sent)
{
    // A recorder takes the collected record with a single set command.
    if (!isCamera())
        return ZRDeviceIoControl(deviceHandle(), ZR_CMD_SET_HDDCFG, &sent, nullptr, DiskCommandTimeoutMs);
    // The card's shares travel in the advanced record, what happens when it is full in the
    // general settings; the second is written only once the first was taken.
    CZRHDDAdvancedCfg disks = m_cameraDisks;
    // Starts from the cached record, so fields the page does not edit go back as loaded, then lays
    // the collected disk settings over it.
    disks.GetHddCfg().assignFrom(sent);
    // When the record has no entry for the channel the quotas are not sent; showCameraShares
    // disables their edits in that case.
    if (CZRHDDChannelInfo *info = disks.GetHddChannelInfo(m_cameraChannel)) {
        info->recordQuota = m_ui->lineEdit_recQuota->text().toUInt();
        info->pictureQuota = m_ui->lineEdit_picQuota->text().toUInt();
    }
    int rc = ZRDeviceIoControl(deviceHandle(), ZR_CMD_SET_HDDADVANCED, &disks, nullptr, DiskCommandTimeoutMs);
    // The caches keep the last load when this write is refused.
    if (rc != ZR_OK)
        return rc;
    CZRGeneralCfg general = m_cameraGeneral;
    // A choice the device reports that the list does not have stays as it is.
    if (m_ui->cb_hddFull->currentIndex() >= 0)
        general.SetDiskFullPolicy(m_ui->cb_hddFull->currentData().toInt());
    rc = ZRDeviceIoControl(deviceHandle(), ZR_CMD_SET_GENERALCFG, &general, nullptr, DiskCommandTimeoutMs);
    // The caches move to what was sent only when both writes succeed, so the next save starts from
    // them.
    if (rc == ZR_OK) {
        m_cameraDisks = disks;
        m_cameraGeneral = general;
    }
    return rc;
}

// --- filling ------------------------------------------------------------------------------------

void HDDBaseCfg::beforeFill(const IZRConfig &cfg)
{
    // Each ability bit shows or hides its controls; the isVisibleTo checks made later decide
    // whether collectExtra and hasPendingEdits look at those controls.
    const uint32_t ability = static_cast<const H &>(cfg).GetAbility();
    const bool sleep = ability & H::AbilitySleep;
    const bool autoDelete = ability & H::AbilityAutoDelete;
    const bool reserved = ability & H::AbilityReservedDays;
    m_ui->cBox_dormant->setVisible(sleep);
    for (QWidget *w : {static_cast<QWidget *>(m_ui->label_autoDelete), static_cast<QWidget *>(m_ui->coBox_autoDeleteFile)})
        w->setVisible(autoDelete);
    for (QWidget *w : {static_cast<QWidget *>(m_ui->label_keeprecdays), static_cast<QWidget *>(m_ui->lineEdit_keeprecdays),
                       static_cast<QWidget *>(m_ui->label_day)})
        w->setVisible(reserved);
    const bool camera = isCamera();
    // The general group appears for a recorder with at least one of the three abilities; a camera
    // never shows it and gets the card group and no attribute button instead.
    m_ui->gBox_currencyCfg->setVisible(!camera && (sleep || autoDelete || reserved));
    m_ui->button_HDDCfg->setVisible(!camera);
    m_ui->groupBox_IPC->setVisible(camera);
}

void HDDBaseCfg::afterFill(const IZRConfig &cfg)
{
    const auto &hdd = static_cast<const H &>(cfg);
    fillTable(hdd);
    // The loaded entries are the baseline for hasPendingEdits; m_entries is the copy the attribute
    // dialog replaces.
    m_loadedEntries = HddAttributeEntry::entriesOf(hdd);
    m_entries = m_loadedEntries;
    // Clears the add/delete lock, so the row just added or deleted can be acted on again after the
    // reload.
    m_rememberedRow = -1;

    const int days = hdd.GetAutoDeleteDays();
    {
        // Blocked so that filling the field does not call updateModified before the baselines
        // below exist.
        const QSignalBlocker block(m_ui->lineEdit_keepDaysValue);
        // Zero or less means no automatic deletion: the field is left empty and the combo is set
        // to Never.
        m_ui->lineEdit_keepDaysValue->setText(days > 0 ? QString::number(days) : QString());
    }
    m_ui->coBox_autoDeleteFile->setCurrentIndex(days > 0 ? AutoDeleteCustom : AutoDeleteNever);
    if (isCamera())
        showCameraShares();
    // The baselines are taken after everything is shown, so they hold the form as the operator
    // first sees it.
    m_loadedDaysChoice = m_ui->coBox_autoDeleteFile->currentIndex();
    m_loadedReservedText = m_ui->lineEdit_keeprecdays->text();
    m_loadedDaysText = m_ui->lineEdit_keepDaysValue->text();
    // Called directly because setCurrentIndex emits no change signal when the index is already the
    // one set, and the day field's visibility would then not be refreshed.
    showDayEditTextAndLabel(m_ui->coBox_autoDeleteFile->currentIndex());
    setButtonProperties();
}

void HDDBaseCfg::fillTable(const CZRHDDCfg &hdd)
{
    QTableWidget *table = m_ui->tableWidget_hddCfg;
    // The selection is remembered across clearContents and restored when that row still exists, so
    // a reload keeps the operator's disk selected.
    const int selected = table->currentRow();
    table->clearContents();
    table->setRowCount(hdd.GetHDDCount());
    quint64 total = 0;
    quint64 free = 0;
    for (int row = 0; row < hdd.GetHDDCount(); ++row) {
        const CZRHDDInfo &d = *hdd.GetHDD(row);
        // Slots are shown one-based: slot 0 gives "[1]". The addition is done in qint64.
        const QString slot = QStringLiteral("[%1]").arg(qint64(d.slot) + 1);
        QStringList cells;
        if (d.IsPresent()) {
            // The model is cut to at most MaxModelLength characters before the slot tag is joined
            // to it.
            cells << QStringLiteral("%1 %2").arg(slot, d.model.left(CZRHDDInfo::MaxModelLength)) << stateText(d)
                  << attributeText(d) << kindText(d.kind) << capacityText(d.totalMB) << capacityText(d.freeMB)
                  << QStringLiteral("%1").arg(d.group);
            // Absent slots hold nothing: they count towards neither figure.
            total += d.totalMB;
            free += d.freeMB;
        } else {
            const QString none = QStringLiteral("--");
            // An empty slot also gets seven cells, matching ColumnCount, because the loop below
            // reads one cell per column.
            cells << slot << tr("info_log.no_disk") << none << none << none << none << none;
        }
        for (int col = 0; col < ColumnCount; ++col)
            table->setItem(row, col, new QTableWidgetItem(cells.at(col)));
    }
    if (selected >= 0 && selected < table->rowCount())
        table->selectRow(selected);
    m_ui->label_totalCapacity->setText(capacityText(total));
    m_ui->label_freeCapacity->setText(capacityText(free));
    // A marker of 1 switches the caption; the figures below are the same either way.
    m_ui->label_totalDaysName->setText(hdd.GetDaysRecordedMarker() == 1 ? tr("K6788_DaysRecorded")
                                                                         : tr("K6710_TotalRecordDays"));
    // Both day counts go through daysText, so a count of 65535 shows as N/A.
    m_ui->label_totalDays->setText(daysText(hdd.GetTotalRecordDays()));
    m_ui->label_remainDays->setText(daysText(hdd.GetRemainRecordDays()));
}

void HDDBaseCfg::showCameraShares()
{
    // A null entry (no shares for m_cameraChannel) shows dashes in the labels and empty, disabled
    // quota edits.
    const CZRHDDChannelInfo *info = m_cameraDisks.GetHddChannelInfo(m_cameraChannel);
    // Values above 100 are shown as 100: a stored 150 shows "100".
    const auto percent = [](uint32_t v) { return QString::number(qMin<uint32_t>(v, kQuotaPercentRange.max)); };
    m_ui->label_recCapacity->setText(info ? capacityText(info->recordCapacityMB) : QStringLiteral("--"));
    m_ui->label_picCapacity->setText(info ? capacityText(info->pictureCapacityMB) : QStringLiteral("--"));
    m_ui->label_used->setText(info ? capacityText(info->usedMB) : QStringLiteral("--"));
    m_ui->lineEdit_recQuota->setText(info ? percent(info->recordQuota) : QString());
    m_ui->lineEdit_picQuota->setText(info ? percent(info->pictureQuota) : QString());
    for (QWidget *w : {static_cast<QWidget *>(m_ui->lineEdit_recQuota), static_cast<QWidget *>(m_ui->lineEdit_picQuota)})
        w->setEnabled(info != nullptr);
    {
        // Blocked so that a load does not mark the page modified. findData gives -1 for a policy
        // not in the list, which leaves the combo empty and makes writeToDevice keep that policy.
        const QSignalBlocker block(m_ui->cb_hddFull);
        m_ui->cb_hddFull->setCurrentIndex(m_ui->cb_hddFull->findData(m_cameraGeneral.GetDiskFullPolicy()));
    }
    // The baseline for hasPendingEdits, in the same shape as the comparison there: both quota
    // texts and the combo index.
    m_loadedCameraShown = QStringList{m_ui->lineEdit_recQuota->text(), m_ui->lineEdit_picQuota->text(),
                                      QString::number(m_ui->cb_hddFull->currentIndex())};
}

void HDDBaseCfg::setOtherQuota(QLineEdit *other, const QString &text)
{
    bool number = false;
    const int value = text.toInt(&number);
    // Only a whole number from 0 to 100 updates the other field: typing 30 sets the other to 70,
    // while "abc" or 120 leaves it as it is.
    if (number && kQuotaPercentRange.contains(value))
        other->setText(QString::number(kQuotaPercentRange.max - value));
    updateModified();
}

void HDDBaseCfg::setRecQuota(const QString &text)
{
    setOtherQuota(m_ui->lineEdit_picQuota, text);
}

void HDDBaseCfg::setPicQuota(const QString &text)
{
    setOtherQuota(m_ui->lineEdit_recQuota, text);
}

void HDDBaseCfg::showDayEditTextAndLabel(int index)
{
    // isVisibleTo keeps the day field hidden whenever the combo itself is hidden for lack of the
    // ability, whatever its item data.
    const bool shown = m_ui->coBox_autoDeleteFile->isVisibleTo(this)
                       && m_ui->coBox_autoDeleteFile->itemData(index).toInt() == AutoDeleteCustom;
    m_ui->lineEdit_keepDaysValue->setVisible(shown);
    m_ui->label_daysAgo->setVisible(shown);
    updateModified();
}

// --- saving -------------------------------------------------------------------------------------

int HDDBaseCfg::shownAutoDeleteDays(bool *valid) const
{
    *valid = true;
    // Never is always valid and stands for 0 days.
    if (m_ui->coBox_autoDeleteFile->currentData().toInt() != AutoDeleteCustom)
        return 0;
    bool number = false;
    const int days = m_ui->lineEdit_keepDaysValue->text().toInt(&number);
    *valid = number && H::AutoDeleteDaysRange.contains(days);
    return days;
}

bool HDDBaseCfg::collectExtra(IZRConfig &cfg)
{
    auto &hdd = static_cast<H &>(cfg);
    // Checks run in order, and the first failure shows its note, focuses the field and stops the
    // save with false.
    if (m_ui->groupBox_IPC->isVisibleTo(this)) {
        for (QLineEdit *quota : {m_ui->lineEdit_recQuota, m_ui->lineEdit_picQuota}) {
            bool number = false;
            // A record without the channel's shares has nothing to type (the edits are off).
            if (quota->isEnabled() && (!kQuotaPercentRange.contains(quota->text().toInt(&number)) || !number)) {
                showNote(noteLabel(), tr("K9821_QuotaPercentRange"));
                quota->setFocus();
                return false;
            }
        }
    }
    if (m_ui->coBox_autoDeleteFile->isVisibleTo(this)) {
        bool valid = false;
        const int days = shownAutoDeleteDays(&valid);
        if (!valid) {
            showNote(noteLabel(), tr("K9808_AutoDeleteDaysRange"));
            m_ui->lineEdit_keepDaysValue->setFocus();
            return false;
        }
        // Receives 0 when Never is chosen.
        hdd.SetAutoDeleteDays(days);
    }
    // Only a changed reserved-days text is checked; the value itself is written by the binding set
    // up in the constructor. An unchanged stored value outside the range therefore passes.
    if (m_ui->lineEdit_keeprecdays->isVisibleTo(this) && m_ui->lineEdit_keeprecdays->text() != m_loadedReservedText) {
        bool number = false;
        if (!H::ReservedDaysRange.contains(m_ui->lineEdit_keeprecdays->text().toInt(&number)) || !number) {
            showNote(noteLabel(), tr("K9663_ReservedDaysRange"));
            m_ui->lineEdit_keeprecdays->setFocus();
            return false;
        }
    }
    // Only the disks the operator changed get new bits; the others stay as the device said.
    for (const HddAttributeEntry &entry : m_entries) {
        CZRHDDInfo *disk = hdd.FindHDD(entry.id);
        // An entry whose disk id is no longer in the record is skipped.
        if (!disk)
            continue;
        // The bits are rebuilt only when the entry's code differs from the code the disk's current
        // bits map to, and bitsFor starts from those current bits.
        if (entry.code != HddAttributeEntry::codeOf(disk->attr))
            disk->attr = HddAttributeEntry::bitsFor(disk->attr, entry.code);
        // The group is written for every entry that finds its disk, whether it changed or not.
        disk->group = entry.group;
    }
    return true;
}

bool HDDBaseCfg::hasPendingEdits() const
{
    // With no record loaded there is nothing to compare.
    if (!object())
        return false;
    if (m_entries != m_loadedEntries)
        return true;
    // The camera fields count only while their group is shown.
    if (m_ui->groupBox_IPC->isVisibleTo(this)
        && QStringList({m_ui->lineEdit_recQuota->text(), m_ui->lineEdit_picQuota->text(),
                        QString::number(m_ui->cb_hddFull->currentIndex())})
               != m_loadedCameraShown)
        return true;
    if (!m_ui->coBox_autoDeleteFile->isVisibleTo(this))
        return false;
    // Against what the load showed: a stored value the form cannot show as it is (a day count out
    // of range) is not an edit of the operator's.
    const int choice = m_ui->coBox_autoDeleteFile->currentIndex();
    // The day text counts only with Custom chosen; text left in the hidden field under Never is
    // not an edit.
    return choice != m_loadedDaysChoice
           || (m_ui->coBox_autoDeleteFile->currentData().toInt() == AutoDeleteCustom
               && m_ui->lineEdit_keepDaysValue->text() != m_loadedDaysText);
}

// --- disk buttons -------------------------------------------------------------------------------

const CZRHDDInfo *HDDBaseCfg::selectedDisk() const
{
    const auto *hdd = static_cast<const H *>(object());
    const QList<QTableWidgetItem *> items = m_ui->tableWidget_hddCfg->selectedItems();
    if (!hdd || items.isEmpty())
        return nullptr;
    // The table has one row per slot in the record's order, so the row indexes the record
    // directly. Single selection makes the first item stand for the whole selection.
    return hdd->GetHDD(items.first()->row());
}

void HDDBaseCfg::setButtonProperties()
{
    const CZRHDDInfo *disk = selectedDisk();
    const bool present = disk && disk->IsPresent();
    const QList<QTableWidgetItem *> items = m_ui->tableWidget_hddCfg->selectedItems();
    const int row = items.isEmpty() ? -1 : items.first()->row();
    m_ui->button_format->setEnabled(present);
    m_ui->button_addOrDel->setText(present ? tr("K0008_Delete") : tr("K0007_Add"));
    // Add/delete stays disabled on the row last acted on until afterFill clears m_rememberedRow;
    // selecting another row enables it.
    m_ui->button_addOrDel->setEnabled(disk && row != m_rememberedRow);
    const auto *hdd = static_cast<const H *>(object());
    // The attribute dialog needs at least one entry from the loaded record.
    m_ui->button_HDDCfg->setEnabled(hdd && !HddAttributeEntry::entriesOf(*hdd).isEmpty());
}

int HDDBaseCfg::sendDiskCommand(int code, int timeoutMs)
{
    const CZRHDDInfo *disk = selectedDisk();
    if (!disk)
        return ZR_ERR_NOT_FOUND;
    // The request is a copy of the loaded record with the chosen disk set as its current one; the
    // loaded record itself is not changed.
    H request = *static_cast<const H *>(object());
    request.SetCurHdd(*disk);
    return ZRDeviceIoControl(deviceHandle(), code, &request, nullptr, timeoutMs);
}

void HDDBaseCfg::setButtonAddOrDelFunction()
{
    const CZRHDDInfo *disk = selectedDisk();
    if (!disk)
        return;
    const int row = m_ui->tableWidget_hddCfg->selectedItems().first()->row();
    // A present disk is deleted and an empty slot is added, matching the button text set in
    // setButtonProperties.
    const int rc = sendDiskCommand(disk->IsPresent() ? ZR_CMD_HDD_DELETE : ZR_CMD_HDD_ADD, DiskCommandTimeoutMs);
    // The row is remembered whatever the result, so the command cannot be repeated on that row
    // until afterFill runs.
    m_rememberedRow = row;
    if (rc != ZR_OK) {
        showNote(noteLabel(), tr("K6404_OperationFail"));
        setButtonProperties();
        return;
    }
    // Success reloads the page, which rebuilds the table and clears the remembered row.
    initData();
}

void HDDBaseCfg::createFormatMessageBox()
{
    const CZRHDDInfo *disk = selectedDisk();
    if (!disk || !disk->IsPresent())
        return;
    // Nothing is sent unless the operator confirms.
    if (!askToConfirm(tr("K6522_OperationDeleteRecordingTipo")))
        return;
    // The wait opens only for a format the device started; a refused one says so.
    if (sendDiskCommand(ZR_CMD_HDD_FORMAT, FormatTimeoutMs) != ZR_OK) {
        showNote(noteLabel(), tr("K6404_OperationFail"));
        return;
    }
    // show_progress_dialog runs once the delay has passed.
    m_formatTimer.start();
}

void HDDBaseCfg::show_progress_dialog()
{
    m_formatTimer.stop();
    // The dialog polls the device with the read command that matches its kind; an exec result of 0
    // reloads the page, and any other result leaves it.
    DialogWithProgressBar dialog(deviceHandle(), isCamera() ? ZR_CMD_GET_HDDADVANCED : ZR_CMD_GET_HDDCFG, this);
    if (dialog.exec() == 0)
        initData();
}

void HDDBaseCfg::setButtonHDdCfgFunction()
{
    const auto *hdd = static_cast<const H *>(object());
    if (!hdd)
        return;
    // The dialog works on the current entries, and its result replaces them only on Accepted; the
    // device is written later on Save through collectExtra.
    DialogHddCfg dialog(*hdd, m_entries, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_entries = dialog.entries();
    updateModified();
}
