/*
 * Names the six picture quality levels through the "PictureQuality" translation context. The keys
 * are only marked for extraction, and they are translated at each call, so the current language
 * applies.
 */
#include "shell/PictureQuality.h"

#include <QCoreApplication>

namespace {

const char *const kQualityKeys[PictureQualityCount] = {
    QT_TRANSLATE_NOOP("PictureQuality", "K6315_Lowest"), QT_TRANSLATE_NOOP("PictureQuality", "K6367_Low"),
    QT_TRANSLATE_NOOP("PictureQuality", "K6240_Standard"), QT_TRANSLATE_NOOP("PictureQuality", "K6314_Good"),
    QT_TRANSLATE_NOOP("PictureQuality", "K6368_Better"), QT_TRANSLATE_NOOP("PictureQuality", "K6313_Best")};

} // namespace

QString PictureQualityText(int level)
{
    // Out-of-range levels return an empty string rather than indexing past the table.
    if (level < 0 || level >= PictureQualityCount)
        return QString();
    return QCoreApplication::translate("PictureQuality", kQualityKeys[level]);
}
