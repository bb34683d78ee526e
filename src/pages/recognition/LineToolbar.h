#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

// One library in the plate page's list: its name, an edit and a delete button. A click on the
// row selects it; the dynamic property "select" gives the selected look.
class LineToolbar final : public QWidget
{
    Q_OBJECT
public:
    LineToolbar(int index, const QString &name, QWidget *parent = nullptr);

    int index() const { return m_index; }
    QString name() const;
    void setSelected(bool selected);
    QToolButton *editButton() const { return m_edit; }
    QToolButton *deleteButton() const { return m_delete; }

signals:
    void signalClickEdit(int index);
    void signalClickDel(int index);
    void signalClicked(int index);

public slots:
    void OnEdit();
    void OnDel();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_index;
    QLabel *m_name;
    QToolButton *m_edit;
    QToolButton *m_delete;
};
