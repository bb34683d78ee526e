#pragma once

#include <QComboBox>
#include <QCoreApplication>

// A fixed combo item: its text key (translated in the page's context) and the device value it
// stands for.
struct ComboItem
{
    const char *key;
    int value;
};

// Fills a combo from a table, or after a language change re-translates its texts in place, so
// that the current row survives.
template<std::size_t N>
void setComboItems(QComboBox *combo, const char *context, const ComboItem (&items)[N])
{
    const bool refill = combo->count() != int(N);
    if (refill)
        combo->clear();
    for (std::size_t i = 0; i < N; ++i) {
        const QString text = QCoreApplication::translate(context, items[i].key);
        if (refill)
            combo->addItem(text, items[i].value);
        else
            combo->setItemText(int(i), text);
    }
}
