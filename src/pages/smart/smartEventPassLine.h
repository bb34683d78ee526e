#pragma once

#include "pages/smart/smartEventRulePage.h"

class QCheckBox;

// The counting line: per rule a line with the direction that counts, and one box on the picture
// where the device writes the counts while the overlay is on.
class smartEventPassLine final : public smartEventRulePage
{
    Q_OBJECT
public:
    explicit smartEventPassLine(QWidget *parent = nullptr);

public slots:
    void on_checkBoxStatistics_clicked(bool checked);

protected:
    void showKind(const CZRSmartEventBase &event) override;
    bool collectKind(CZRSmartEventBase &event) override;
    void setKindEditing(bool enabled) override;
    void changeEvent(QEvent *event) override;

private:
    QCheckBox *m_statistics;
};
