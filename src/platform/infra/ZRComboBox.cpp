/*
 * Remembers the last current index and re-emits each change with the old one; the first change
 * reports -1.
 */
#include "infra/ZRComboBox.h"

ZRComboBox::ZRComboBox(QWidget *parent)
    : QComboBox(parent)
{
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        const int old = m_lastIndex;
        m_lastIndex = index;
        emit currentIndexChangedIncludeOldIndex(old, index);
    });
}

ZRComboBox::~ZRComboBox() = default;
