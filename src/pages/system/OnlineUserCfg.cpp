/*
 * A page that lists the users logged in to the device and lets the operator disconnect or block
 * the selected user for some seconds. SettingsPage fetches the list, afterFill rebuilds the table,
 * and showTimeRange sets the time field's limit from the selected user. act edits a copy of the
 * loaded list and sends it with the action command. On success it refetches the list with
 * initData.
 */
#include "pages/system/OnlineUserCfg.h"

#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZROnlineUserCfg.h"
#include "sdk/config/CZRTimeCfg.h"
#include "ui_OnlineUserCfg.h"

#include <QHeaderView>
#include <QIntValidator>

namespace {

// The limit used when a block goes into the device's 32-bit time field.
constexpr int kOnlineUserMaxTypedSeconds = 65535;
constexpr int kOnlineUserMaxShortSeconds = 255; // the 8-bit time field

// "2024/03/05 07:08:09", or "--" when the device's word is no date and time.
QString onlineUserLoginText(uint32_t packed)
{
    const CZRTime t = CZRTimeCfg::UnpackDateTime(packed);
    if (!t.IsValid())
        return QStringLiteral("--");
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    // The year is not padded; every other part gets two digits.
    return QStringLiteral("%1/%2/%3 %4:%5:%6")
        .arg(t.GetYear())
        .arg(two(t.GetMonth()), two(t.GetDay()), two(t.GetHour()), two(t.GetMinute()), two(t.GetSecond()));
}

} // namespace

OnlineUserCfg::OnlineUserCfg(QWidget *parent)
    : SettingsPage(parent)
    , m_ui(std::make_unique<Ui::OnlineUserCfg>())
{
    m_ui->setupUi(this);
    m_ui->tableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The validator starts at the 8-bit limit; showTimeRange raises or lowers its top as the
    // selection changes.
    m_timeValidator = new QIntValidator(0, kOnlineUserMaxShortSeconds, m_ui->lineEdit_time);
    m_ui->lineEdit_time->setValidator(m_timeValidator);
    m_ui->lineEdit_time->setText(QStringLiteral("0"));
    connect(m_ui->tableWidget, &QTableWidget::itemSelectionChanged, this, &OnlineUserCfg::showTimeRange);
    showTimeRange();
    // The list is the device's report; the actions are sent by the buttons, not by a save.
    setObject<CZROnlineUserCfg>(ZR_CMD_GET_ONLINEUSER, 0);
    setPageWidgets(m_ui->label_note, nullptr, m_ui->btn_refresh);
}

OnlineUserCfg::~OnlineUserCfg() = default;

void OnlineUserCfg::afterFill(const IZRConfig &object)
{
    const auto &cfg = static_cast<const CZROnlineUserCfg &>(object);
    QTableWidget *table = m_ui->tableWidget;
    // The selection is cleared before the rows are replaced, so act never works on a row from the
    // old list.
    table->clearSelection();
    table->setRowCount(cfg.GetOnlineUserCount());
    for (int row = 0; row < cfg.GetOnlineUserCount(); ++row) {
        const CZROnlineUser &user = *cfg.GetOnlineUser(row);
        table->setItem(row, 0, new QTableWidgetItem(user.GetUserName()));
        table->setItem(row, 1, new QTableWidgetItem(user.GetAddress()));
        table->setItem(row, 2, new QTableWidgetItem(user.GetLoginType()));
        // A user without a login time gets an empty cell.
        table->setItem(row, 3, new QTableWidgetItem(user.HasLoginTime() ? onlineUserLoginText(user.GetLoginTime()) : QString()));
    }
    showTimeRange();
}

// The range beside the time follows the field the chosen client's block goes into (the first
// client's while none is chosen): 8 bits unless the device takes the 32-bit one.
void OnlineUserCfg::showTimeRange()
{
    const auto *cfg = static_cast<const CZROnlineUserCfg *>(object());
    const QModelIndexList selected = m_ui->tableWidget->selectionModel()->selectedRows();
    // Before the first fetch there is no list, so the limit stays at 255.
    const CZROnlineUser *user = cfg ? cfg->GetOnlineUser(selected.isEmpty() ? 0 : selected.first().row()) : nullptr;
    const int limit = user && user->HasLongTime() ? kOnlineUserMaxTypedSeconds : kOnlineUserMaxShortSeconds;
    m_timeValidator->setTop(limit);
    m_ui->label_range->setText(QStringLiteral("(0~%1)").arg(limit));
}

void OnlineUserCfg::on_btn_disconnect_clicked()
{
    act(CZROnlineUser::Disconnect);
}

void OnlineUserCfg::on_btn_mask_clicked()
{
    act(CZROnlineUser::Mask);
}

void OnlineUserCfg::act(int action)
{
    const QModelIndexList selected = m_ui->tableWidget->selectionModel()->selectedRows();
    // Nothing happens without a selected row or before the list has been fetched.
    if (selected.isEmpty() || !object())
        return;
    // A copy is edited, so the loaded list stays as the device reported it if the send fails.
    CZROnlineUserCfg cfg = loaded<CZROnlineUserCfg>();
    CZROnlineUser *user = cfg.GetOnlineUser(selected.first().row());
    if (!user)
        return;
    // A block goes into the 32-bit field where the device says so; everything else into the
    // 8-bit one, which must not wrap.
    const bool longField = action == CZROnlineUser::Mask && user->HasLongTime();
    const int limit = longField ? kOnlineUserMaxTypedSeconds : kOnlineUserMaxShortSeconds;
    bool ok = false;
    const int seconds = m_ui->lineEdit_time->text().toInt(&ok);
    if (!ok || seconds < 0 || seconds > limit) {
        const QString text = tr("K9502_TimeRange");
        const QString limitText = QString::number(limit);
        // The note names the limit through %1 when the translation has it; otherwise the limit is
        // appended after a space.
        showNote(m_ui->label_note, text.contains(QLatin1String("%1")) ? text.arg(limitText) : text + QLatin1Char(' ') + limitText);
        return;
    }
    user->SetAction(uint8_t(action));
    if (longField)
        user->SetLongTime(uint32_t(seconds));
    else
        user->SetTime(uint8_t(seconds));
    if (ZRDeviceIoControl(deviceHandle(), ZR_CMD_ONLINEUSER_ACTION, nullptr, &cfg, 5000) != ZR_OK) {
        showNote(m_ui->label_note, tr("K6404_OperationFail"));
        return;
    }
    // Success clears the note and fetches the list again through initData.
    showNote(m_ui->label_note, QString());
    initData();
}
