#pragma once

#include <QComboBox>
#include <QStringList>
#include <QVector>
#include <QtTest>

// What a page's combo offers and the operator's pick of one of its items, for page tests.
namespace ComboItems {

inline QStringList texts(const QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

inline QVector<int> data(const QComboBox *combo)
{
    QVector<int> out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemData(i).toInt();
    return out;
}

// Picks the item whose data is `value`; a combo without it fails the test.
inline void choose(QComboBox *combo, int value)
{
    const int index = combo->findData(value);
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("%1 has no item with data %2").arg(combo->objectName()).arg(value)));
    combo->setCurrentIndex(index);
}

// Picks the item shown as `text`.
inline void chooseText(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("%1 has no item %2").arg(combo->objectName(), text)));
    combo->setCurrentIndex(index);
}

} // namespace ComboItems
