/*
 * Turns a channel's reported connection state into display text. Each text key is marked for
 * translation with QT_TRANSLATE_NOOP under the "channelStatus" context and is translated at run
 * time under that same context. The connected state can also carry the main and sub stream picture
 * sizes.
 */
#include "pages/channel/ChannelStateText.h"

#include "sdk/config/CZRChannelsState.h"
#include "shell/ResolutionLabel.h"

#include <QCoreApplication>

namespace {

QString stateKeyText(const char *key)
{
    // The context must match the one given to QT_TRANSLATE_NOOP, or the key is not found. A key
    // with no translation comes back unchanged.
    return QCoreApplication::translate("channelStatus", key);
}

} // namespace

QString channelStreamText(const CZRChannelState &state, int stream)
{
    const CZRResolutionInfo size = state.GetResolution(stream);
    // An invalid size gives "--" rather than a label built from meaningless width and height.
    return size.GetResolutionIsValid() ? ResolutionLabel(size.GetWidth(), size.GetHeight(), 0, false)
                                       : QStringLiteral("--");
}

QString channelStateText(const CZRChannelState *state)
{
    // A missing state gets the same text as a state value this switch does not know.
    if (!state)
        return stateKeyText(QT_TRANSLATE_NOOP("channelStatus", "K3564_Unknown"));
    using S = CZRChannelState;
    switch (state->GetState()) {
    case S::NotConfigured:
        return stateKeyText(QT_TRANSLATE_NOOP("channelStatus", "K6287_NoConfig"));
    case S::Disabled:
        return stateKeyText(QT_TRANSLATE_NOOP("channelStatus", "K6284_Disable"));
    case S::Connecting:
        return stateKeyText(QT_TRANSLATE_NOOP("channelStatus", "K6285_Connecting"));
    case S::Unauthorized:
        return stateKeyText(QT_TRANSLATE_NOOP("channelStatus", "K6286_Unauthorized"));
    case S::Connected: {
        const QString connected = stateKeyText(QT_TRANSLATE_NOOP("channelStatus", "K6217_Connected"));
        const CZRResolutionInfo main = state->GetResolution(S::MainStream);
        const CZRResolutionInfo sub = state->GetResolution(S::SubStream);
        // Both sizes must be valid before either is shown. For example, a valid 1920x1080 main
        // stream with an invalid sub stream still gives the plain connected text, never a half
        // pair.
        if (!main.GetResolutionIsValid() || !sub.GetResolutionIsValid())
            return connected;
        return connected + QStringLiteral("(%1/%2)").arg(channelStreamText(*state, S::MainStream),
                                                         channelStreamText(*state, S::SubStream));
    }
    // Any state value not listed above falls back to the unknown text.
    default:
        return stateKeyText(QT_TRANSLATE_NOOP("channelStatus", "K3564_Unknown"));
    }
}
