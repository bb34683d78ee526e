#pragma once

#include <QComboBox>

// A combo box that also says which item was current before a change, so a page can go back.
class ZRComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ZRComboBox(QWidget *parent = nullptr);
    ~ZRComboBox() override;

signals:
    void currentIndexChangedIncludeOldIndex(int oldIndex, int newIndex);

private:
    int m_lastIndex = -1;
};
