#pragma once

#include "sdk/ZRTypes.h"
#include "sdk/config/IZRConfig.h"

#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class QWidget;

// Copies a page's settings from one channel to others. Each target channel keeps its own object:
// it is read from the device, the page applies what it copies, and it is written back. Channels
// whose read, apply or write fails are collected so the page can say which ones.
//
//   const QVector<int> targets = CopyToChannels::chooseChannels(this, count, m_channel, otherKind);
//   const QVector<int> failed = CopyToChannels::runAs<CZRAlarmCfg>(
//       deviceHandle(), targets, {ZR_CMD_GET_ALARMCFG, ZR_CMD_SET_ALARMCFG},
//       [&](int c) { CZRAlarmCfg cfg(type); cfg.SetRelatedChannel(c); return cfg; },
//       [&](CZRAlarmCfg &cfg, int c) { ...; return true; });
//   CopyToChannels::reportFailures(this, failed);
namespace CopyToChannels {

struct Commands
{
    int read = 0;  // the command that reads a channel's object (object as output)
    int write = 0; // the command that writes it back (object as input)
    int timeoutMs = 5000;
};

// Builds the object that addresses `channel`, ready to be read.
using Make = std::function<std::unique_ptr<IZRConfig>(int channel)>;
// Puts the copied settings into the object read for `channel`; false fails that channel unwritten.
using Apply = std::function<bool(IZRConfig &object, int channel)>;

// Asks the operator for the target channels: `source` is checked and fixed, `excluded` channels
// cannot be chosen. The chosen channels ascending, empty when the operator cancels.
QVector<int> chooseChannels(QWidget *parent, int channelCount, int source, const QVector<int> &excluded = {});

// Returns the channels that failed, in the order given.
QVector<int> run(ZRHandle handle, const QVector<int> &channels, const Commands &commands, const Make &make,
                 const Apply &apply);

// The same with the page's own value class T: make(channel) returns a T, apply takes a T&.
template<typename T, typename MakeT, typename ApplyT>
QVector<int> runAs(ZRHandle handle, const QVector<int> &channels, const Commands &commands, MakeT make, ApplyT apply)
{
    return run(
        handle, channels, commands, [&make](int c) -> std::unique_ptr<IZRConfig> { return std::make_unique<T>(make(c)); },
        [&apply](IZRConfig &object, int c) { return apply(static_cast<T &>(object), c); });
}

// "Copying failed for these channels: 2, 5" with 1-based channel numbers; empty when none failed.
QString failureText(const QVector<int> &failedChannels);
// Shows failureText in a warning box when any channel failed; true when none did.
bool reportFailures(QWidget *parent, const QVector<int> &failedChannels);

} // namespace CopyToChannels
