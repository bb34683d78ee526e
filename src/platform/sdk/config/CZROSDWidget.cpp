/*
 * Renders a rectangle as left,top,right,bottom text, e.g. 10,20,110,80.
 */
#include "sdk/config/CZROSDWidget.h"

QString CZRPosition::Text() const
{
    return QStringLiteral("%1,%2,%3,%4").arg(left).arg(top).arg(right).arg(bottom);
}
