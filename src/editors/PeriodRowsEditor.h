#pragma once

#include <QObject>
#include <QTime>

#include <functional>
#include <memory>

class CZRAlarmScheduleCfg;
class QCheckBox;
class QDialog;
class QLabel;
class QTimeEdit;
class QWidget;

namespace Ui {
class setTimePeriodWidget;
}

// The period form (one row per slot of the day, at most six) and its rules, shared by the two period dialogs: it sets the form up
// on its host dialog, loads one day of a schedule into the rows and writes the rows back to the
// chosen days. The schedule is the owner's; the editor never owns it.
class PeriodRowsEditor : public QObject
{
    Q_OBJECT
public:
    static constexpr int RowCount = 6;

    enum class ConfirmResult
    {
        Refused,  // a row ends before it begins; the operator was told, nothing written
        NoTarget, // no schedule or no valid day: nothing to write to
        Written,
    };

    explicit PeriodRowsEditor(QWidget *host);
    ~PeriodRowsEditor() override;

    Ui::setTimePeriodWidget *ui() const { return m_ui.get(); }

    // Columns: kind 4 with bit 16, kind 1 with bit 2, kind 2 with bit 4.
    void setLaneMask(quint32 mask);
    quint32 laneMask() const { return m_laneMask; }
    bool isKindShown(int kind) const;
    void setKindLabel(int kind, const QString &text);

    void setSchedule(CZRAlarmScheduleCfg *schedule) { m_schedule = schedule; }
    CZRAlarmScheduleCfg *schedule() const { return m_schedule; }
    // 0..6; other values are ignored.
    void setDay(int day);
    int day() const { return m_day; }
    void loadRows();

    void setDefaultTime();
    void setCurrentTime();
    void checkAllDays(bool on);
    ConfirmResult confirm();
    // Confirms and closes the dialog: 1 when written, 0 when there was nothing to write to; a
    // refused confirm leaves it open.
    void confirmAndClose(QDialog *dialog);

    // The time edit that last had the focus, or nullptr.
    QTimeEdit *focusedEdit() const { return m_focused; }
    // The local clock for "current time"; tests give a fixed one.
    void setClock(std::function<QTime()> clock) { m_clock = std::move(clock); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Row
    {
        QLabel *label;
        QTimeEdit *begin;
        QTimeEdit *end;
        QCheckBox *normal;
        QCheckBox *motion;
        QCheckBox *alarm;
        QCheckBox *kindBox(int kind) const;
    };

    QCheckBox *dayBox(int day) const;
    // Whether row `row` may write slot `row` of `day`.
    bool slotEditable(int day, int row) const;

    QWidget *m_host;
    std::unique_ptr<Ui::setTimePeriodWidget> m_ui;
    Row m_rows[RowCount] = {};
    CZRAlarmScheduleCfg *m_schedule = nullptr;
    quint32 m_laneMask = 0;
    int m_day = 0;
    QTimeEdit *m_focused = nullptr;
    bool m_focusedIsEnd = false;
    std::function<QTime()> m_clock;
};
