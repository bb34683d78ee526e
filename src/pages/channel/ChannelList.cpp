/*
 * Fills a channel combo from the session's facts, storing the 0-based channel as item data. Analog
 * channels are counted first, so that a recorder's network channels can be numbered from 1 among
 * themselves.
 */
#include "pages/channel/ChannelList.h"

#include "shell/SessionFacts.h"

#include <QComboBox>
#include <QCoreApplication>

namespace {
constexpr int CameraDeviceType = 101;
} // namespace

void ChannelList::fill(QComboBox *combo, const SessionFacts &session)
{
    // Any device type other than CameraDeviceType is treated as a recorder.
    const bool recorder = session.deviceType() != CameraDeviceType;
    int analog = 0;
    for (int c = 0; c < session.channelCount(); ++c)
        analog += session.isAnalogChannel(c) ? 1 : 0;
    for (int c = 0; c < session.channelCount(); ++c) {
        // Example: with channels 0–3 analog on a recorder, channel 4 gives 4 − 4 + 1 = 1, so it
        // shows the translated network label with "-1".
        const QString text = recorder && !session.isAnalogChannel(c)
            ? QStringLiteral("%1-%2").arg(QCoreApplication::translate("ChannelList", "K6033_Network")).arg(c - analog + 1)
            : QString::number(c + 1);
        combo->addItem(text, c);
    }
}
