#pragma once

#include "sdk/config/CZRCameraIllScheduleCfg.h"

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QDialog;
class QLabel;
class QPushButton;
class ShowTimePeriodWidget;

// The weekly fill-light timetable: seven day rows with a lane per light kind, the kinds'
// colour legend, and a check box per kind choosing the kind drawn next. The timetable is
// edited in the shared weekly schedule editor; each of its periods becomes one slice.
class CustomSchedule : public QWidget
{
    Q_OBJECT
public:
    explicit CustomSchedule(QWidget *parent = nullptr);
    ~CustomSchedule() override;

    void setSchedule(const CZRCameraIllScheduleCfg &schedule);
    // The timetable as edited. A day left as it was keeps its slices exactly as the device sent
    // them. False when some day needs more slices than the device keeps (*day names it).
    bool schedule(CZRCameraIllScheduleCfg *out, int *day = nullptr) const;
    // The slices set the timetable cannot show ("Monday 23:00:00-01:00:00"); they are kept.
    QStringList unshownSlices() const;
    // Whether the operator changed anything since setSchedule.
    bool isEdited() const;

    ShowTimePeriodWidget *editor() const { return m_editor; }
    QCheckBox *kindBox(int kind) const;
    // The editor's lane of a light kind.
    static int laneOf(int kind);
    // Lays out a timetable dialog: the timetable above a row with the note line and the
    // Confirm ("btnOk") and Cancel ("btnCancel") buttons; Cancel rejects. Returns Confirm.
    static QPushButton *layOutDialog(QDialog *dialog, CustomSchedule *timetable, QLabel *note);

public slots:
    void OnChecked(bool checked);

signals:
    void edited();

private:
    ShowTimePeriodWidget *m_editor;
    QButtonGroup *m_kinds;
    CZRCameraIllScheduleCfg m_original;
};
