#pragma once

#include <QHeaderView>

namespace INFRA {

// The tables' header; one section may carry a check box (tri-state as shown, two-state when
// clicked: a click on a partly or un-checked box checks it).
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

signals:
    // Only for a click, not for setCheckState().
    void checkBoxClicked(bool checked);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QRect checkBoxRect(const QRect &section) const;

    int m_section = -1;
    Qt::CheckState m_state = Qt::Unchecked;
};

} // namespace INFRA
