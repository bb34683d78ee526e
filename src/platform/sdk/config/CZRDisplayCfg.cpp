/*
 * Renders each output, in list order, as its name with text such as "1920x1080 on".
 */
#include "sdk/config/CZRDisplayCfg.h"

IZRConfig::FieldList CZRDisplayCfg::Fields() const
{
    FieldList fields;
    for (const Output &o : m_outputs)
        fields.append({o.name, QStringLiteral("%1x%2 %3").arg(o.width).arg(o.height).arg(o.enabled ? "on" : "off")});
    return fields;
}
