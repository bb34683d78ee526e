/*
 * Keeps a PeriodRowsEditor showing one channel and weekday of the page's schedules. setSchedules
 * fills the channel combo and shows the chosen pair. A change of either combo first commits the
 * shown rows through the editor, then shows the new pair. m_touched records operator edits since
 * the rows were last shown, and m_showing keeps the editor's own loading from counting as one.
 */
#include "pages/network/ChannelDaySchedule.h"

#include "editors/PeriodRowsEditor.h"
#include "editors/ShowTimePeriodWidget.h"
#include "sdk/config/CZRServerCfg.h"

#include "ui_setTimePeriodWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimeEdit>

ChannelDaySchedule::ChannelDaySchedule(QWidget *host, QComboBox *channel, QComboBox *week, quint32 laneMask)
    : QObject(host), m_host(host), m_channel(channel), m_week(week), m_rows(new PeriodRowsEditor(host))
{
    m_rows->setLaneMask(laneMask);
    Ui::setTimePeriodWidget *ui = m_rows->ui();
    // On a page the page's Save writes the rows: the dialog's own buttons have no use here.
    ui->btn_ok->hide();
    ui->btn_cancel->hide();
    connect(ui->btn_defaultTime, &QPushButton::clicked, m_rows, &PeriodRowsEditor::setDefaultTime);
    connect(ui->btn_curTime, &QPushButton::clicked, m_rows, &PeriodRowsEditor::setCurrentTime);
    connect(ui->checkBox_all, &QCheckBox::clicked, m_rows, &PeriodRowsEditor::checkAllDays);
    // Every time edit and check box under host that exists at construction, the day boxes
    // included, counts as an edit; changes made while showChosen loads rows are ignored.
    const auto touched = [this] {
        if (!m_showing) {
            m_touched = true;
            emit edited();
        }
    };
    for (QTimeEdit *edit : host->findChildren<QTimeEdit *>())
        connect(edit, &QTimeEdit::timeChanged, this, touched);
    for (QCheckBox *box : host->findChildren<QCheckBox *>())
        connect(box, &QCheckBox::toggled, this, touched);

    for (int d = 0; d < CZRAlarmScheduleCfg::DayCount; ++d)
        m_week->addItem(ShowTimePeriodWidget::dayName(d), d);
    connect(m_channel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { choose(m_channel, &m_shownChannel); });
    connect(m_week, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { choose(m_week, &m_shownDay); });
}

ChannelDaySchedule::~ChannelDaySchedule() = default;

void ChannelDaySchedule::setSchedules(ZRChannelSchedules *schedules)
{
    m_schedules = schedules;
    // A null pointer leaves the combo empty, and the channel shown is then 0. With 4 channels and
    // channel 6 shown before, qBound picks channel 3.
    const int count = schedules ? schedules->GetScheduleCount() : 0;
    {
        const QSignalBlocker block(m_channel);
        // The combo is rebuilt only when the count changes, and the blocker keeps the rebuild from
        // reaching choose, which would commit rows into the schedules being replaced.
        if (m_channel->count() != count) {
            m_channel->clear();
            for (int c = 0; c < count; ++c)
                m_channel->addItem(QString::number(c + 1), c);
        }
        // A reload keeps the channel shown when it still exists.
        m_channel->setCurrentIndex(qBound(0, m_shownChannel, count - 1));
    }
    m_shownChannel = qMax(0, m_channel->currentIndex());
    m_shownDay = qMax(0, m_week->currentIndex());
    showChosen();
}

int ChannelDaySchedule::channel() const
{
    return m_shownChannel;
}

void ChannelDaySchedule::showChosen()
{
    m_showing = true;
    m_rows->setSchedule(m_schedules ? m_schedules->GetSchedule(m_shownChannel) : nullptr);
    m_rows->setDay(m_shownDay);
    m_rows->loadRows();
    m_showing = false;
    m_touched = false;
}

bool ChannelDaySchedule::commit()
{
    if (!m_touched)
        return true;
    // Rows left untouched since they were shown are not written. A refused confirm leaves
    // m_touched set, so the rows stay pending.
    if (m_rows->confirm() == PeriodRowsEditor::ConfirmResult::Refused)
        return false;
    m_touched = false;
    return true;
}

void ChannelDaySchedule::choose(QComboBox *combo, int *shown)
{
    // The rows shown go back first; rows the operator must mend keep the choice where it was.
    if (!commit()) {
        const QSignalBlocker block(combo);
        // Restoring the old index under a blocker keeps this from re-entering choose.
        combo->setCurrentIndex(*shown);
        return;
    }
    *shown = qMax(0, combo->currentIndex());
    showChosen();
    // edited is emitted after every switch, touched or not, so the page re-checks its modified
    // state.
    emit edited();
}
