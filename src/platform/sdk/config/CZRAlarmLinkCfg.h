#pragma once

#include "sdk/config/CZRPTZLink.h"
#include "sdk/config/IZRConfig.h"

#include <QString>
#include <QVector>

// What the device does when an alarm event fires: channels that record, start their tour or take
// a snapshot (64-bit masks, bit c = channel c, 0-based), alarm outputs, PTZ actions and a few
// switches. A plain value; pages edit a copy and write it with the alarm configuration.
class CZRAlarmLinkCfg final : public ZRConfigValue<CZRAlarmLinkCfg, ZR_CFG_ALARM_LINK>
{
public:
    static constexpr int MaxChannels = 64; // bits of a channel mask
    static constexpr int MaxPtzLinks = 16; // PTZ actions the device keeps

    // ---- channel masks ----
    quint64 GetRecordmask() const { return m_recordMask; }
    void SetRecordmask(quint64 mask) { m_recordMask = mask; }
    void SetRecordChannel(int channel, bool on) { setBit(m_recordMask, channel, on); }
    bool IsRecordChannel(int channel) const { return testBit(m_recordMask, channel); }

    quint64 GetTourmask() const { return m_tourMask; }
    void SetTourmask(quint64 mask) { m_tourMask = mask; }
    void SetTourChannel(int channel, bool on) { setBit(m_tourMask, channel, on); }
    bool IsTourChannel(int channel) const { return testBit(m_tourMask, channel); }

    quint64 GetSnapmask() const { return m_snapMask; }
    void SetSnapmask(quint64 mask) { m_snapMask = mask; }
    void SetSnapChannel(int channel, bool on) { setBit(m_snapMask, channel, on); }
    bool IsSnapChannel(int channel) const { return testBit(m_snapMask, channel); }

    // ---- alarm outputs (bit per output port) ----
    bool GetAlarmOutOn() const { return m_alarmOutOn; }
    void SetAlarmOutOn(bool on) { m_alarmOutOn = on; }
    quint64 GetAlarmOutmask() const { return m_alarmOutMask; }
    void SetAlarmOutmask(quint64 mask) { m_alarmOutMask = mask; }
    void SetAlarmOutPort(int port, bool on) { setBit(m_alarmOutMask, port, on); }
    bool IsAlarmOutPort(int port) const { return testBit(m_alarmOutMask, port); }
    int GetAlarmOutDelay() const { return m_alarmOutDelay; }
    void SetAlarmOutDelay(int seconds) { m_alarmOutDelay = seconds; }

    // ---- switches and delays (seconds) ----
    bool GetRecordOn() const { return m_recordOn; }
    void SetRecordOn(bool on) { m_recordOn = on; }
    int GetRecordDelay() const { return m_recordDelay; }
    void SetRecordDelay(int seconds) { m_recordDelay = seconds; }
    bool GetTourOn() const { return m_tourOn; }
    void SetTourOn(bool on) { m_tourOn = on; }
    bool GetSnapOn() const { return m_snapOn; }
    void SetSnapOn(bool on) { m_snapOn = on; }
    bool GetPtzOn() const { return m_ptzOn; }
    void SetPtzOn(bool on) { m_ptzOn = on; }
    bool GetMessageOn() const { return m_messageOn; }
    void SetMessageOn(bool on) { m_messageOn = on; }
    bool GetEmailOn() const { return m_emailOn; }
    void SetEmailOn(bool on) { m_emailOn = on; }
    bool GetBuzzerOn() const { return m_buzzerOn; }
    void SetBuzzerOn(bool on) { m_buzzerOn = on; }
    int GetBuzzerTime() const { return m_buzzerTime; }
    void SetBuzzerTime(int seconds) { m_buzzerTime = seconds; }
    // 0 = not available, 1 = off, any other value = on.
    int GetSmartLightMode() const { return m_smartLightMode; }
    void SetSmartLightMode(int mode) { m_smartLightMode = mode; }
    int GetSmartLightDelay() const { return m_smartLightDelay; }
    void SetSmartLightDelay(int seconds) { m_smartLightDelay = seconds; }

    // ---- snapshot interval, lights and whistle of the smart events ----
    int GetSnapInterval() const { return m_snapInterval; }
    void SetSnapInterval(int seconds) { m_snapInterval = seconds; }
    bool GetSmartFillOn() const { return m_smartFillOn; }
    void SetSmartFillOn(bool on) { m_smartFillOn = on; }
    int GetSmartFillTime() const { return m_smartFillTime; }
    void SetSmartFillTime(int seconds) { m_smartFillTime = seconds; }
    // Deterrence modes: 0 always on, 1 low, 2 medium, 3 high flicker.
    int GetWarmLightMode() const { return m_warmLightMode; }
    void SetWarmLightMode(int mode) { m_warmLightMode = mode; }
    int GetWhiteLightDeterMode() const { return m_whiteLightDeterMode; }
    void SetWhiteLightDeterMode(int mode) { m_whiteLightDeterMode = mode; }
    bool GetWarningLightOn() const { return m_warningLightOn; }
    void SetWarningLightOn(bool on) { m_warningLightOn = on; }
    int GetWarningLightTime() const { return m_warningLightTime; }
    void SetWarningLightTime(int seconds) { m_warningLightTime = seconds; }
    // 1 low, 2 medium, 3 high.
    int GetFlickerFreq() const { return m_flickerFreq; }
    void SetFlickerFreq(int freq) { m_flickerFreq = freq; }
    bool GetWhistleOn() const { return m_whistleOn; }
    void SetWhistleOn(bool on) { m_whistleOn = on; }
    int GetWhistleTimes() const { return m_whistleTimes; }
    void SetWhistleTimes(int times) { m_whistleTimes = times; }
    QString GetAudioFile() const { return m_audioFile; }
    void SetAudioFile(const QString &name) { m_audioFile = name; }

    // ---- PTZ actions ----
    int GetPtzLinkCount() const { return m_ptzLinks.size(); }
    // nullptr outside 0 .. count - 1.
    const CZRPTZLink *GetPtzLink(int index) const;
    CZRPTZLink *GetPtzLink(int index);
    // Appends a link; false (and nothing added) once the list holds MaxPtzLinks.
    bool AddPtzLink(const CZRPTZLink &link);
    void ClearPtzLinks() { m_ptzLinks.clear(); }
    // The first entry is valid: entries name their channel instead of standing at its position.
    bool IsPtzChannelAddressed() const { return !m_ptzLinks.isEmpty() && m_ptzLinks.first().GetValid() != 0; }

    bool operator==(const CZRAlarmLinkCfg &o) const;
    bool operator!=(const CZRAlarmLinkCfg &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRAlarmLinkCfg"; }
    FieldList Fields() const override;

private:
    static void setBit(quint64 &mask, int bit, bool on);
    static bool testBit(quint64 mask, int bit);

    quint64 m_recordMask = 0, m_tourMask = 0, m_snapMask = 0, m_alarmOutMask = 0;
    bool m_alarmOutOn = false, m_recordOn = false, m_tourOn = false, m_snapOn = false, m_ptzOn = false;
    bool m_messageOn = false, m_emailOn = false, m_buzzerOn = false;
    int m_alarmOutDelay = 0, m_recordDelay = 0, m_buzzerTime = 0, m_smartLightMode = 0, m_smartLightDelay = 0;
    int m_snapInterval = 0;
    bool m_smartFillOn = false, m_warningLightOn = false, m_whistleOn = false;
    int m_smartFillTime = 0, m_warmLightMode = 0, m_whiteLightDeterMode = 0, m_warningLightTime = 0, m_flickerFreq = 0;
    int m_whistleTimes = 0;
    QString m_audioFile;
    QVector<CZRPTZLink> m_ptzLinks;
};
