#pragma once

#include "editors/EditorLimits.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace PtzChannels {

// Fills a channel combo once: "1".."count", item data 0..count-1 (the device's count bounded).
inline void fill(QComboBox *combo, int count)
{
    if (combo->count() > 0)
        return;
    const QSignalBlocker block(combo);
    for (int c = 0; c < qBound(0, count, kMaxEditorChannels); ++c)
        combo->addItem(QString::number(c + 1), c);
}

} // namespace PtzChannels
