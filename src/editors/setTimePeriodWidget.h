#pragma once

#include "infra/FrameLessDialog.h"

class CZRAlarmScheduleCfg;
class PeriodRowsEditor;

// The period editor of the weekly schedule editor: edits the slots of one day of its owner's
// schedule in six rows and copies them to other days. Result 1 when confirmed.
class setTimePeriodWidget final : public INFRA::FrameLessDialog
{
    Q_OBJECT
public:
    explicit setTimePeriodWidget(QWidget *parent = nullptr);
    ~setTimePeriodWidget() override;

    void setLaneMask(quint32 mask);
    void setSchedule(CZRAlarmScheduleCfg *schedule);
    void setDay(int day);
    void loadRows();
    void setKindLabel(int kind, const QString &text);
    PeriodRowsEditor *rows() const { return m_rows; }

public slots:
    void OnDefaultTime();
    void OnCurTime();
    void OnCheckBoxAll(bool on);
    void OnConfirm() override;
    void OnCancel() override;

private:
    PeriodRowsEditor *m_rows;
};
