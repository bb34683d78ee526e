/*
 * A modal dialog that edits a daylight-saving record held by reference. The constructor fills the
 * hour and minute combos, sets up the date editors, translates the fixed combos and loads the
 * record. The week and date radio buttons swap which fields are visible. Save first checks with
 * startsBeforeEnd that the start comes before the end. It then writes the mode, the week fields or
 * the dates, and the times into the record, and closes with 1; cancel rejects without writing
 * anything.
 */
#include "pages/system/DSTCfg.h"

#include "infra/MessageBox.h"
#include "pages/system/ComboItems.h"
#include "sdk/config/CZRDSTCfg.h"
#include "shell/CommonWidget.h"
#include "ui_DSTCfg.h"

#include <QEvent>

namespace {

// Each month item carries its number, 1 to 12, as data; load and save exchange that number with
// the record's dates.
const ComboItem kMonths[] = {
    {QT_TRANSLATE_NOOP("DSTCfg", "K6118_Jan"), 1}, {QT_TRANSLATE_NOOP("DSTCfg", "K6119_Feb"), 2},
    {QT_TRANSLATE_NOOP("DSTCfg", "K6120_Mar"), 3}, {QT_TRANSLATE_NOOP("DSTCfg", "K6121_Apr"), 4},
    {QT_TRANSLATE_NOOP("DSTCfg", "K6122_May"), 5}, {QT_TRANSLATE_NOOP("DSTCfg", "K6123_Jun"), 6},
    {QT_TRANSLATE_NOOP("DSTCfg", "K6124_Jul"), 7}, {QT_TRANSLATE_NOOP("DSTCfg", "K6125_Aug"), 8},
    {QT_TRANSLATE_NOOP("DSTCfg", "K6126_Sep"), 9}, {QT_TRANSLATE_NOOP("DSTCfg", "K6127_Oct"), 10},
    {QT_TRANSLATE_NOOP("DSTCfg", "K6128_Nov"), 11}, {QT_TRANSLATE_NOOP("DSTCfg", "K6129_Dec"), 12},
};

// The fifth item stands for the last week of the month; weekKey ranks its value,
// CZRDSTCfg::LastWeek, as 5.
const ComboItem kWeeks[] = {
    {QT_TRANSLATE_NOOP("DSTCfg", "K6130_Week1st"), 1},
    {QT_TRANSLATE_NOOP("DSTCfg", "K6131_Week2nd"), 2},
    {QT_TRANSLATE_NOOP("DSTCfg", "K6132_Week3rd"), 3},
    {QT_TRANSLATE_NOOP("DSTCfg", "K6133_Week4st"), 4},
    {QT_TRANSLATE_NOOP("DSTCfg", "K6134_Week5st"), CZRDSTCfg::LastWeek},
};

const ComboItem kWeekDays[] = {
    {QT_TRANSLATE_NOOP("DSTCfg", "K3748_Sunday"), 0},   {QT_TRANSLATE_NOOP("DSTCfg", "K3749_Monday"), 1},
    {QT_TRANSLATE_NOOP("DSTCfg", "K3750_Tuesday"), 2},  {QT_TRANSLATE_NOOP("DSTCfg", "K3751_Wednesday"), 3},
    {QT_TRANSLATE_NOOP("DSTCfg", "K3752_Thursday"), 4}, {QT_TRANSLATE_NOOP("DSTCfg", "K3753_Friday"), 5},
    {QT_TRANSLATE_NOOP("DSTCfg", "K3754_Saturday"), 6},
};

// Items show two-digit text such as "07" and carry the plain number as data, so each item's index
// equals its value.
void fillNumbers(QComboBox *combo, int count)
{
    for (int i = 0; i < count; ++i)
        combo->addItem(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), i);
}

// value starts at the fallback, so the fallback is what comes back if readData does not write it.
int dataOf(const QComboBox *combo, int fallback = 0)
{
    int value = fallback;
    PageForm::readData(combo, &value);
    return value;
}

// One side of a rule by week as a comparable number; the last week counts as the fifth.
qint64 weekKey(int month, int week, int weekDay, int hour, int minute)
{
    const int w = week == CZRDSTCfg::LastWeek ? 5 : week;
    // Each field takes its own decimal places, so month outranks week, week outranks weekday, and
    // so on. March, week 2, Sunday, 01:30 gives 3200130. October, last week, Sunday, 02:00 gives
    // 10500200, which is larger.
    return ((((qint64(month) * 10 + w) * 10 + weekDay) * 100 + hour) * 100) + minute;
}

} // namespace

DSTCfg::DSTCfg(CZRDSTCfg &record, QWidget *parent)
    : CustomFrame(parent)
    , m_ui(new Ui::DSTCfg)
    , m_record(record)
{
    m_ui->setupUi(this);
    for (QComboBox *hours : {m_ui->cb_beginHour, m_ui->cb_endHour})
        fillNumbers(hours, 24);
    for (QComboBox *minutes : {m_ui->cb_beginMin, m_ui->cb_endMin})
        fillNumbers(minutes, 60);
    for (INFRA::DateEdit *date : {m_ui->de_beginDate, m_ui->de_endDate}) {
        date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        date->setCalendarPopup(true);
    }
    // applyTexts must run before load so that the month, week and day combos hold items for load
    // to select.
    applyTexts();
    load();
}

DSTCfg::~DSTCfg() = default;

void DSTCfg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi resets the .ui texts; applyTexts then translates the filled combos in
        // place, so their selection survives.
        m_ui->retranslateUi(this);
        applyTexts();
    }
    CustomFrame::changeEvent(event);
}

void DSTCfg::applyTexts()
{
    setWindowTitle(tr("K6094_DST"));
    for (QComboBox *c : {m_ui->cb_beginMonth, m_ui->cb_endMonth})
        setComboItems(c, "DSTCfg", kMonths);
    for (QComboBox *c : {m_ui->cb_beginWeek, m_ui->cb_endWeek})
        setComboItems(c, "DSTCfg", kWeeks);
    for (QComboBox *c : {m_ui->cb_beginDay, m_ui->cb_endDay})
        setComboItems(c, "DSTCfg", kWeekDays);
}

void DSTCfg::load()
{
    const CZRTime &begin = m_record.GetBeginTime();
    const CZRTime &end = m_record.GetEndTime();
    PageForm::selectData(m_ui->cb_beginMonth, begin.GetMonth());
    PageForm::selectData(m_ui->cb_endMonth, end.GetMonth());
    PageForm::selectData(m_ui->cb_beginWeek, m_record.GetBeginWeek());
    PageForm::selectData(m_ui->cb_endWeek, m_record.GetEndWeek());
    PageForm::selectData(m_ui->cb_beginDay, m_record.GetBegindstWeekDay());
    PageForm::selectData(m_ui->cb_endDay, m_record.GetEnddstWeekDay());
    PageForm::selectData(m_ui->cb_beginHour, begin.GetHour());
    PageForm::selectData(m_ui->cb_endHour, end.GetHour());
    PageForm::selectData(m_ui->cb_beginMin, begin.GetMinute());
    PageForm::selectData(m_ui->cb_endMin, end.GetMinute());
    const QDate today = QDate::currentDate();
    // A stored date that QDate rejects, such as month 0 or day 31 in a 30-day month, is shown as
    // today.
    const auto dateOf = [&](const CZRTime &t) {
        const QDate d(t.GetYear(), t.GetMonth(), t.GetDay());
        return d.isValid() ? d : today;
    };
    m_ui->de_beginDate->setDate(dateOf(begin));
    m_ui->de_endDate->setDate(dateOf(end));
    // Any mode other than ByDate is shown as by week.
    const bool byWeek = m_record.GetMode() != CZRDSTCfg::ByDate;
    m_ui->rb_week->setChecked(byWeek);
    m_ui->rb_date->setChecked(!byWeek);
    showMode(byWeek);
}

void DSTCfg::showMode(bool byWeek)
{
    // The hour and minute combos stay visible in both modes; only these six combos and the two
    // date editors swap.
    for (QWidget *w : {static_cast<QWidget *>(m_ui->cb_beginMonth), static_cast<QWidget *>(m_ui->cb_endMonth),
                       static_cast<QWidget *>(m_ui->cb_beginWeek), static_cast<QWidget *>(m_ui->cb_endWeek),
                       static_cast<QWidget *>(m_ui->cb_beginDay), static_cast<QWidget *>(m_ui->cb_endDay)})
        w->setVisible(byWeek);
    m_ui->de_beginDate->setVisible(!byWeek);
    m_ui->de_endDate->setVisible(!byWeek);
}

void DSTCfg::on_rb_week_clicked()
{
    // A rule that was by date has no week fields worth keeping.
    if (m_record.GetMode() == CZRDSTCfg::ByDate)
        for (QComboBox *c : {m_ui->cb_beginMonth, m_ui->cb_endMonth, m_ui->cb_beginWeek, m_ui->cb_endWeek,
                             m_ui->cb_beginDay, m_ui->cb_endDay})
            c->setCurrentIndex(0);
    showMode(true);
}

void DSTCfg::on_rb_date_clicked()
{
    showMode(false);
}

bool DSTCfg::startsBeforeEnd() const
{
    const Ui::DSTCfg &ui = *m_ui;
    // In week mode both sides are compared as weekKey numbers, so within the year the start's
    // month must come before the end's. In date mode the full dates with hour and minute are
    // compared.
    if (ui.rb_week->isChecked())
        return weekKey(dataOf(ui.cb_beginMonth, 1), dataOf(ui.cb_beginWeek, 1), dataOf(ui.cb_beginDay),
                       dataOf(ui.cb_beginHour), dataOf(ui.cb_beginMin))
            < weekKey(dataOf(ui.cb_endMonth, 1), dataOf(ui.cb_endWeek, 1), dataOf(ui.cb_endDay),
                      dataOf(ui.cb_endHour), dataOf(ui.cb_endMin));
    const QDateTime begin(ui.de_beginDate->date(), QTime(dataOf(ui.cb_beginHour), dataOf(ui.cb_beginMin)));
    const QDateTime end(ui.de_endDate->date(), QTime(dataOf(ui.cb_endHour), dataOf(ui.cb_endMin)));
    // The comparison is strict, so equal start and end fail the check.
    return begin < end;
}

void DSTCfg::on_btn_save_clicked()
{
    // A failed check writes nothing to the record and leaves the dialog open.
    if (!startsBeforeEnd()) {
        INFRA::MessageBox::Warning(this, tr("K4705_Message"), tr("K4754_ErrMsgAboutTime"), INFRA::MessageBox::Ok);
        return;
    }
    const Ui::DSTCfg &ui = *m_ui;
    // Editing copies of the stored times keeps the fields that the dialog does not show.
    CZRTime begin = m_record.GetBeginTime();
    CZRTime end = m_record.GetEndTime();
    if (ui.rb_week->isChecked()) {
        m_record.SetMode(CZRDSTCfg::ByWeek);
        m_record.SetBeginWeek(dataOf(ui.cb_beginWeek, 1));
        m_record.SetEndWeek(dataOf(ui.cb_endWeek, 1));
        m_record.SetBegindstWeekDay(dataOf(ui.cb_beginDay));
        m_record.SetEnddstWeekDay(dataOf(ui.cb_endDay));
        // A rule by week sets only the month of the date; year and day stay as the device has them.
        begin.SetDate(begin.GetYear(), dataOf(ui.cb_beginMonth, 1), begin.GetDay());
        end.SetDate(end.GetYear(), dataOf(ui.cb_endMonth, 1), end.GetDay());
    } else {
        m_record.SetMode(CZRDSTCfg::ByDate);
        const QDate b = ui.de_beginDate->date();
        const QDate e = ui.de_endDate->date();
        begin.SetDate(b.year(), b.month(), b.day());
        end.SetDate(e.year(), e.month(), e.day());
    }
    // The dialog has no seconds: the stored ones stay.
    begin.SetTime(dataOf(ui.cb_beginHour), dataOf(ui.cb_beginMin), begin.GetSecond());
    end.SetTime(dataOf(ui.cb_endHour), dataOf(ui.cb_endMin), end.GetSecond());
    m_record.SetBeginTime(begin);
    m_record.SetEndTime(end);
    // The record has already been written in place at this point; result 1 ends the dialog.
    done(1);
}

void DSTCfg::on_btn_cancel_clicked()
{
    reject();
}
