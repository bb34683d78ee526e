#pragma once

#include "sdk/config/CZRAlarmInfo.h"
#include "sdk/config/IZRConfig.h"

#include <QVector>

// The kinds of alarm event an alarm configuration describes.
enum ZRAlarmEventType : int {
    ZR_ALARM_INPUT = 0,
    ZR_ALARM_MOTION = 1,
    ZR_ALARM_VIDEO_LOSS = 2,
    ZR_ALARM_OCCLUSION = 3,
    ZR_ALARM_OUTPUT = 4,
    ZR_ALARM_EXCEPTION = 5,
    ZR_ALARM_NETWORK_INPUT = 6, // alarm inputs of a network camera, per channel
};

// The alarm configuration of one event type for the related channel (or port, or exception
// kind) set with SetRelatedChannel() before a read (command 17) or write (command 18). The device
// answers with the entries it holds for it: one entry for that channel, or for network alarm
// inputs one entry per input of the camera.
class CZRAlarmCfg final : public ZRConfigValue<CZRAlarmCfg, ZR_CFG_ALARM_CFG>
{
public:
    // Bits of the capability word: which linkage actions the device offers for the event.
    enum Capability : int {
        LinkRecord = 1,
        LinkPtz = 2,
        LinkEmail = 3,
        LinkTour = 4,
        LinkMessage = 5,
        LinkAlarmOut = 6,
        LinkBuzzer = 8,
        LinkSnapshot = 10,
        SmartLight = 31,
    };
    static constexpr int MaxEntries = 64;

    explicit CZRAlarmCfg(int eventType = ZR_ALARM_MOTION) : m_eventType(eventType) {}

    int GetEventType() const { return m_eventType; }
    void SetRelatedChannel(int channel) { m_relatedChannel = channel; }
    int GetRelatedChannel() const { return m_relatedChannel; }
    int GetChannel() const override { return m_relatedChannel; }
    void SetChannel(int channel) override { SetRelatedChannel(channel); }

    quint32 GetCapability() const { return m_capability; }
    void SetCapability(quint32 word) { m_capability = word; }
    bool HasCapability(int bit) const { return bit >= 0 && bit < 32 && (m_capability >> bit) & 1u; }

    // How many channels the record and snapshot linkage may select at most.
    int GetRecordChannelCount() const { return m_recordChannels; }
    void SetRecordChannelCount(int n) { m_recordChannels = n; }
    int GetSnapChannelCount() const { return m_snapChannels; }
    void SetSnapChannelCount(int n) { m_snapChannels = n; }

    // The entry of channel c, or nullptr when the configuration holds none.
    CZRAlarmInfo *FindAlarmInfo(int channel);
    const CZRAlarmInfo *FindAlarmInfo(int channel) const;
    // Adds or replaces the entry of its channel; false (nothing added) once MaxEntries are held.
    bool SetAlarmInfo(const CZRAlarmInfo &info);
    int GetAlarmInfoCount() const { return m_entries.size(); }
    const CZRAlarmInfo &GetAlarmInfo(int index) const { return m_entries.at(index); }
    void ClearAlarmInfo() { m_entries.clear(); }

    bool operator==(const CZRAlarmCfg &o) const;
    const char *GetTypeName() const override { return "CZRAlarmCfg"; }
    FieldList Fields() const override;

private:
    int m_eventType;
    int m_relatedChannel = 0;
    quint32 m_capability = 0;
    int m_recordChannels = 0;
    int m_snapChannels = 0;
    QVector<CZRAlarmInfo> m_entries;
};
