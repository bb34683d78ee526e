#pragma once

#include <QString>
#include <QVector>

// The parts a copy to channels left out on some target channels because they do not fit there
// (a schedule whose days hold another number of periods, a region of another grid size). The
// page collects them while it copies and says afterwards which channels kept their own.
class CopySkips
{
public:
    enum Part { Schedule, Region, PartCount };

    void add(Part part, int channel);
    bool isEmpty() const;
    void clear();
    // "Copied, except: channels that kept their own schedule (...): 3, 5" (1-based channels).
    QString text() const;

private:
    QVector<int> m_channels[PartCount];
};
