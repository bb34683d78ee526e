/*
 * Collects, for each part a copy can leave out, the target channels that kept their own value, and
 * turns them into one translated note. Channels are stored 0-based in the order first added and
 * shown 1-based. clear empties every list, so each copy starts fresh.
 */
#include "pages/alarm/CopySkips.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Indexed by Part, so the order of these labels must follow the enum.
const char *const kPartKeys[CopySkips::PartCount] = {
    QT_TRANSLATE_NOOP("CopySkips", "K9202_CopyKeptSchedule"),
    QT_TRANSLATE_NOOP("CopySkips", "K9203_CopyKeptRegion"),
};

QString trText(const char *key)
{
    return QCoreApplication::translate("CopySkips", key);
}

} // namespace

void CopySkips::add(Part part, int channel)
{
    // Parts outside the enum are ignored, and a channel added twice is listed once.
    if (part >= 0 && part < PartCount && !m_channels[part].contains(channel))
        m_channels[part].append(channel);
}

bool CopySkips::isEmpty() const
{
    for (const QVector<int> &channels : m_channels)
        if (!channels.isEmpty())
            return false;
    return true;
}

void CopySkips::clear()
{
    for (QVector<int> &channels : m_channels)
        channels.clear();
}

QString CopySkips::text() const
{
    QStringList parts;
    for (int part = 0; part < PartCount; ++part) {
        if (m_channels[part].isEmpty())
            continue;
        QStringList numbers;
        for (int c : m_channels[part])
            numbers << QString::number(c + 1);
        // For example, Schedule holding channels 2 and 4 adds the schedule label followed by "3,
        // 5".
        parts << trText(kPartKeys[part]) + QLatin1Char(' ') + numbers.join(QStringLiteral(", "));
    }
    return trText(QT_TRANSLATE_NOOP("CopySkips", "K9201_CopiedExcept")) + QLatin1Char(' ')
        + parts.join(QStringLiteral("; "));
}
