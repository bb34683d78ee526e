/*
 * Turns the smart-check answers into name/text pairs for description.
 */
#include "sdk/config/CZRSmartCheck.h"

IZRConfig::FieldList CZRSmartExclude::Fields() const
{
    FieldList fields;
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &e = m_entries[i];
        // Lists only entries with a conflict or a restart flag, named by feature index, e.g.
        // feature 3 conflicting with 5, restart set: "feature3" = "5/0/1".
        if (e.conflict >= 0 || e.restart)
            fields.append({QStringLiteral("feature%1").arg(i),
                           QStringLiteral("%1/%2/%3").arg(e.conflict).arg(e.subKind).arg(e.restart)});
    }
    return fields;
}

IZRConfig::FieldList CZRSmartReject::Fields() const
{
    FieldList fields;
    // Every mode is listed, its value the reason's number.
    for (int m = 0; m < ModeCount; ++m)
        fields.append({QStringLiteral("mode%1").arg(m), QString::number(m_reasons[m])});
    return fields;
}
