#pragma once

#include "infra/CustomFrame.h"

#include <memory>

class CZRDSTCfg;

namespace Ui {
class DSTCfg;
}

// Edits a daylight-saving rule in place: by week (month, week of the month, weekday) or by date,
// each with an hour and minute. Confirm checks that the start lies before the end, writes the
// record and closes with result 1; cancel leaves the record untouched.
class DSTCfg final : public CustomFrame
{
    Q_OBJECT
public:
    explicit DSTCfg(CZRDSTCfg &record, QWidget *parent = nullptr);
    ~DSTCfg() override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_rb_week_clicked();
    void on_rb_date_clicked();
    void on_btn_save_clicked();
    void on_btn_cancel_clicked();

private:
    void applyTexts();
    void load();
    void showMode(bool byWeek);
    bool startsBeforeEnd() const;

    std::unique_ptr<Ui::DSTCfg> m_ui;
    CZRDSTCfg &m_record;
};
