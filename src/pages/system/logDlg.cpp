/*
 * Queries the device's log by category and time span, then pages through the result, saves it to a
 * file or clears the log on the device. Each query replaces everything. forgetResult drops the
 * previous list, empties the table and disables paging and backup. The new list is then kept whole
 * in m_result, and showPage renders the slice starting at m_offset. initData moves the span to the
 * device's current day. The filter button opens the log settings dialog. Each device call waits at
 * most kLogTimeoutMs.
 */
#include "pages/system/logDlg.h"

#include "infra/MessageBox.h"
#include "pages/system/LogFilterCfg.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRDeviceInfo.h"
#include "sdk/config/CZRLog.h"
#include "sdk/config/CZRTimeCfg.h"
#include "shell/FileChoice.h"
#include "shell/TextConversions.h"
#include "ui_logDlg.h"

#include <QHeaderView>
#include <QSaveFile>
#include <QStandardItemModel>

namespace {

// Milliseconds allowed for every device read and command in this dialog.
constexpr int kLogTimeoutMs = 5000;

// The search's types, by the category each selects.
const char *const kLogCategoryKeys[ZR_LOG_CATEGORY_COUNT] = {
    QT_TRANSLATE_NOOP("logDlg", "K0019_All"),
    QT_TRANSLATE_NOOP("logDlg", "info_log.logSelSystem"),
    QT_TRANSLATE_NOOP("logDlg", "info_log.logSelConfig"),
    QT_TRANSLATE_NOOP("logDlg", "info_log.logSelStorage"),
    QT_TRANSLATE_NOOP("logDlg", "info_log.logSelAlarm"),
    QT_TRANSLATE_NOOP("logDlg", "info_log.logSelRecord"),
    QT_TRANSLATE_NOOP("logDlg", "info_log.logSelAccount"),
    QT_TRANSLATE_NOOP("logDlg", "info_log.logSelClear"),
    QT_TRANSLATE_NOOP("logDlg", "info_log.logSelPlayback"),
};

// What each kind of entry shows.
struct LogKindText
{
    int kind;
    const char *key;
};
// eventText searches this table by kind. A kind missing here shows the unknown-kind text with its
// number.
const LogKindText kLogKindTexts[] = {
    {ZR_LOG_POWER_ON, QT_TRANSLATE_NOOP("logDlg", "K9005_LogPowerOn")},
    {ZR_LOG_REBOOT, QT_TRANSLATE_NOOP("logDlg", "K9006_LogReboot")},
    {ZR_LOG_NETWORK_ABORT, QT_TRANSLATE_NOOP("logDlg", "info_log.net_abort")},
    {ZR_LOG_CONFIG_CHANGE, QT_TRANSLATE_NOOP("logDlg", "info_log.cfg_comm")},
    {ZR_LOG_CONFIG_SAVE, QT_TRANSLATE_NOOP("logDlg", "info_log.logConfSaveformat")},
    {ZR_LOG_NO_DISK, QT_TRANSLATE_NOOP("logDlg", "titles.nohdd")},
    {ZR_LOG_DISK_ERROR, QT_TRANSLATE_NOOP("logDlg", "titles.hdderror")},
    {ZR_LOG_BACKUP, QT_TRANSLATE_NOOP("logDlg", "info_log.logBackup")},
    {ZR_LOG_BACKUP_ERROR, QT_TRANSLATE_NOOP("logDlg", "info_log.logBackupError")},
    {ZR_LOG_MOTION, QT_TRANSLATE_NOOP("logDlg", "K9007_LogMotion")},
    {ZR_LOG_ALARM_INPUT, QT_TRANSLATE_NOOP("logDlg", "K9008_LogAlarmInput")},
    {ZR_LOG_VIDEO_LOSS, QT_TRANSLATE_NOOP("logDlg", "K9009_LogVideoLoss")},
    {ZR_LOG_RECORD_SEARCH, QT_TRANSLATE_NOOP("logDlg", "info_log.logRecSearch")},
    {ZR_LOG_RECORD_DOWNLOAD, QT_TRANSLATE_NOOP("logDlg", "info_log.logRecDownload")},
    {ZR_LOG_PICTURE_DOWNLOAD, QT_TRANSLATE_NOOP("logDlg", "info_log.logPicDownload")},
    {ZR_LOG_LOGIN, QT_TRANSLATE_NOOP("logDlg", "K9010_LogLogin")},
    {ZR_LOG_LOGOUT, QT_TRANSLATE_NOOP("logDlg", "info_log.logLogout")},
    {ZR_LOG_ADD_USER, QT_TRANSLATE_NOOP("logDlg", "info_log.logAddUser")},
    {ZR_LOG_DELETE_USER, QT_TRANSLATE_NOOP("logDlg", "info_log.logDeleteUser")},
    {ZR_LOG_MODIFY_USER, QT_TRANSLATE_NOOP("logDlg", "info_log.logModifyUser")},
    {ZR_LOG_ADD_GROUP, QT_TRANSLATE_NOOP("logDlg", "info_log.logAddGroup")},
    {ZR_LOG_DELETE_GROUP, QT_TRANSLATE_NOOP("logDlg", "info_log.logDeleteGroup")},
    {ZR_LOG_MODIFY_GROUP, QT_TRANSLATE_NOOP("logDlg", "info_log.logModifyGroup")},
    {ZR_LOG_MODIFY_PASSWORD, QT_TRANSLATE_NOOP("logDlg", "info_log.logModifyPassword")},
    {ZR_LOG_LOCK_USER, QT_TRANSLATE_NOOP("logDlg", "info_log.logLockUser")},
    {ZR_LOG_ILLEGAL_ACCESS, QT_TRANSLATE_NOOP("logDlg", "info_log.logIllegalAccess")},
    {ZR_LOG_CLEAR, QT_TRANSLATE_NOOP("logDlg", "info_log.logClear")},
    {ZR_LOG_PLAYBACK_START, QT_TRANSLATE_NOOP("logDlg", "info_log.playback_in")},
    {ZR_LOG_PLAYBACK_STOP, QT_TRANSLATE_NOOP("logDlg", "info_log.playback_out")},
    {ZR_LOG_RECORD_PLAYBACK, QT_TRANSLATE_NOOP("logDlg", "info_log.logRecPlayback")},
};

// The edits cover what the device's packed time can hold.
const QDateTime kLogFirstTime(QDate(CZRTimeCfg::MinYear, 1, 1), QTime(0, 0));
const QDateTime kLogLastTime(QDate(CZRTimeCfg::MaxYear, 12, 31), QTime(23, 59, 59));
// Shared by the edits, the table and the file, so times look the same everywhere.
const QString kLogTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QString logEntryTimeText(const CZRTime &t)
{
    const QDateTime dt = t.ToQDateTime();
    // A time that does not convert to a valid date shows as "--" instead of an empty cell.
    return dt.isValid() ? dt.toString(kLogTimeFormat) : QStringLiteral("--");
}

} // namespace

logDlg::logDlg(QWidget *parent)
    : CommonWidget(parent)
    , m_ui(std::make_unique<Ui::logDlg>())
{
    m_ui->setupUi(this);
    for (int category = 0; category < ZR_LOG_CATEGORY_COUNT; ++category)
        m_ui->cbType->addItem(tr(kLogCategoryKeys[category]), category);
    for (QDateTimeEdit *edit : {m_ui->DateTimeEdit_Begin, m_ui->DateTimeEdit_End}) {
        edit->setDisplayFormat(kLogTimeFormat);
        edit->setDateTimeRange(kLogFirstTime, kLogLastTime);
        edit->setCalendarPopup(true);
    }
    // Until the device's clock is known, the computer's day.
    const QDate today = QDate::currentDate();
    m_ui->DateTimeEdit_Begin->setDateTime(QDateTime(today, QTime(0, 0)));
    m_ui->DateTimeEdit_End->setDateTime(QDateTime(today, QTime(23, 59, 59)));

    // Two columns, time and event; the table folds details into the event text.
    m_model = new QStandardItemModel(0, 2, this);
    m_model->setHorizontalHeaderLabels({tr("K6177_LogTime"), tr("K3504_Event")});
    m_ui->tableViewInfo->setModel(m_model);
    m_ui->tableViewInfo->setColumnWidth(0, 150);
    m_ui->tableViewInfo->setColumnWidth(1, 300);
    m_ui->tableViewInfo->horizontalHeader()->setStretchLastSection(true);
    // Starts in the empty state, with paging and backup disabled.
    forgetResult();
}

logDlg::~logDlg() = default;

void logDlg::initData()
{
    CZRTimeCfg clock;
    if (!readObject(ZR_CMD_GET_TIMECFG, clock, kLogTimeoutMs))
        return; // the span stays as it was
    const QDateTime now = CZRTimeCfg::UnpackDateTime(clock.GetPackedTime()).ToQDateTime();
    // A device time that is invalid or outside the edits' range is ignored, and the computer's day
    // stays.
    if (!now.isValid() || now < kLogFirstTime || now > kLogLastTime)
        return;
    m_ui->DateTimeEdit_Begin->setDateTime(QDateTime(now.date(), QTime(0, 0)));
    m_ui->DateTimeEdit_End->setDateTime(QDateTime(now.date(), QTime(23, 59, 59)));
}

QString logDlg::eventText(int kind)
{
    for (const LogKindText &k : kLogKindTexts)
        if (k.kind == kind)
            return tr(k.key);
    // A linear search of the kind table; an unknown kind is shown with its number.
    return withValues(tr("K9002_LogUnknownKind"), {QString::number(kind)});
}

QString logDlg::fileLine(const CZRLogEntry &entry)
{
    QString line;
    for (const QString &field : {logEntryTimeText(entry.GetTime()), eventText(entry.GetKind()), entry.GetDetails()})
        line += QStringLiteral("%1\t").arg(field);
    return line;
}

void logDlg::message(const QString &text)
{
    INFRA::MessageBox::Information(this, tr("K4705_Message"), text);
}

void logDlg::forgetResult()
{
    m_result.reset();
    m_total = 0;
    // The offset returns to 0, so the next query opens on its first page.
    m_offset = 0;
    m_model->removeRows(0, m_model->rowCount());
    m_ui->labelPage->clear();
    m_ui->btnBackup->setEnabled(false);
    m_ui->btnPre->setEnabled(false);
    m_ui->btnNext->setEnabled(false);
}

void logDlg::on_btnQuery_clicked()
{
    const QDateTime begin = m_ui->DateTimeEdit_Begin->dateTime();
    const QDateTime end = m_ui->DateTimeEdit_End->dateTime();
    // Equal times pass; only an end earlier than the begin is refused.
    if (end < begin) {
        INFRA::MessageBox::Warning(this, tr("K4705_Message"), tr("K4754_ErrMsgAboutTime"));
        return;
    }
    CZRLogQueryConditions query;
    query.SetCategory(m_ui->cbType->currentData().toInt());
    query.SetBegin(CZRTime::FromQDateTime(begin));
    query.SetEnd(CZRTime::FromQDateTime(end));
    auto result = std::make_unique<CZRLogList>();
    const int rc = ZRDeviceIoControl(deviceHandle(), ZR_CMD_LOG_QUERY, &query, result.get(), kLogTimeoutMs);
    // The previous result is dropped after the call whatever its outcome, so a failed query leaves
    // an empty table.
    forgetResult();
    if (rc != ZR_OK) {
        message(tr("K6179_NoLog"));
        return;
    }
    // The device's count is taken only as far as it sent entries.
    m_total = qBound(0, result->GetCount(), result->GetEntryCount());
    m_result = std::move(result);
    m_ui->btnBackup->setEnabled(m_total > 0);
    showPage();
    if (m_total == 0)
        message(tr("K6179_NoLog"));
}

void logDlg::showPage()
{
    m_model->removeRows(0, m_model->rowCount());
    // Example with a page size of 50 and 120 entries: offsets 0, 50 and 100 show entries 1–50,
    // 51–100 and 101–120.
    const int last = qMin(m_offset + PageSize, m_total);
    for (int i = m_offset; i < last; ++i) {
        const CZRLogEntry &entry = *m_result->GetEntry(i);
        QString event = eventText(entry.GetKind());
        if (!entry.GetDetails().isEmpty())
            event += QStringLiteral(" (%1)").arg(entry.GetDetails());
        m_model->appendRow({new QStandardItem(logEntryTimeText(entry.GetTime())), new QStandardItem(event)});
    }
    // The range is shown one-based: offset 0 with last 50 reads as 1 to 50 of m_total.
    const QStringList range{QString::number(m_offset + 1), QString::number(last), QString::number(m_total)};
    m_ui->labelPage->setText(m_total > 0 ? withValues(tr("K9001_LogRange"), range) : QString());
    m_ui->btnPre->setEnabled(m_offset > 0);
    m_ui->btnNext->setEnabled(m_offset + PageSize < m_total);
    m_ui->tableViewInfo->scrollToTop();
}

void logDlg::on_btnPre_clicked()
{
    // Stops paging before the first page, in addition to the disabled button.
    if (m_offset - PageSize < 0)
        return;
    m_offset -= PageSize;
    showPage();
}

void logDlg::on_btnNext_clicked()
{
    // Only while entries lie beyond the shown page: never onto an empty one.
    if (m_offset + PageSize >= m_total)
        return;
    m_offset += PageSize;
    showPage();
}

void logDlg::on_btnBackup_clicked()
{
    if (m_total == 0) {
        message(tr("K6179_NoLog"));
        return;
    }
    CZRDeviceInfo info;
    // Without device info, the firmware part of the suggested name is empty, and the export still
    // goes ahead.
    const QString firmware = readObject(ZR_CMD_GET_DEVICEINFO, info, kLogTimeoutMs) ? info.GetFirmwareVersion() : QString();
    const QString path = FileChoice::save(this, tr("Save as"), tr("Log File(*.log)"),
                                          FileChoice::exportFileName(firmware, QDateTime::currentDateTime(),
                                                                     QStringLiteral(".log")));
    // An empty path means the operator cancelled the file choice.
    if (path.isEmpty())
        return;
    // Written aside and put in place at the end, so a failure leaves no half a log behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        message(withValues(tr("Cannot open file:\n%1"), {path}));
        return;
    }
    // Writes every entry of the result as UTF-8, not just the page on screen.
    for (int i = 0; i < m_total; ++i)
        file.write((fileLine(*m_result->GetEntry(i)) + QLatin1Char('\n')).toUtf8());
    // commit puts the file in place only if every write succeeded.
    if (!file.commit()) {
        message(tr("K0645_SaveFailed"));
        return;
    }
    message(tr("K0646_SaveSuccess"));
}

void logDlg::on_btnClear_clicked()
{
    if (!askToConfirm(tr("K6180_ClearLogTip")))
        return;
    // The clear command takes no arguments. The local result is dropped only after the device
    // confirms.
    if (ZRDeviceIoControl(deviceHandle(), ZR_CMD_LOG_CLEAR, nullptr, nullptr, kLogTimeoutMs) != ZR_OK) {
        // The entries are still on the device: they stay on screen too.
        message(tr("K9003_ClearLogFailed"));
        return;
    }
    forgetResult();
}

void logDlg::on_btnFilter_clicked()
{
    CZRLogCfg settings;
    // The dialog opens only with settings read from the device, and it gets the device handle
    // along with them.
    if (!readObject(ZR_CMD_GET_LOGCFG, settings, kLogTimeoutMs)) {
        message(tr("K9004_LogSettingsReadFailed"));
        return;
    }
    LogFilterCfg dialog(settings, deviceHandle(), this);
    dialog.setWindowTitle(tr("info_log.logFilter"));
    dialog.exec();
}
