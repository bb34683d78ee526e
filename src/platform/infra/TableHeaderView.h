#pragma once

#include <QHeaderView>
#include <QMap>

namespace INFRA {

// The tables' header; one section may carry a check box (tri-state as shown, two-state when
// clicked: a click on a partly or un-checked box checks it). Further sections may carry a check
// box of their own beside their text (a column of choices, one per row): a click on such a
// section reports its column and the state it asks for.
class TableHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit TableHeaderView(Qt::Orientation orientation = Qt::Horizontal, QWidget *parent = nullptr);
    ~TableHeaderView() override;

    // -1 removes the check box.
    void setCheckBoxSection(int section);
    int checkBoxSection() const;
    void setCheckState(Qt::CheckState state);
    Qt::CheckState checkState() const;

    // A check box beside the section's text; false removes it.
    void setSectionCheckable(int section, bool checkable);
    bool isSectionCheckable(int section) const;
    void setSectionCheckState(int section, Qt::CheckState state);
    Qt::CheckState sectionCheckState(int section) const;
    // Where a section's check box is drawn, in viewport coordinates (empty without one).
    QRect sectionCheckBoxRect(int section) const;

signals:
    // Only for a click, not for setCheckState().
    void checkBoxClicked(bool checked);
    // A click on a checkable section (not for setSectionCheckState()): the state it asks for.
    void headerViewCheckboxChangetSignal(int section, Qt::CheckState state);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QRect checkBoxRect(const QRect &section) const;

    void paintCheckBox(QPainter *painter, const QRect &section, Qt::CheckState state) const;

    int m_section = -1;
    Qt::CheckState m_state = Qt::Unchecked;
    QMap<int, Qt::CheckState> m_columns;
};

} // namespace INFRA
