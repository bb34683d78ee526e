/*
 * Models recording settings in three parts. CZRRecordCtrl keeps one record mode per channel in a
 * vector sized by SetChannelCount. CZRRecChannelInfo holds one channel's recording details.
 * CZRRecordCfg ties one related channel's details to generated capability fields and a
 * CZRRecordCtrl. The related channel decides both what FindRecChannel returns and which mode the
 * field dump reads from the control object. SetChannelCount must run on the control object before
 * modes can be stored, because the setters ignore channels outside the vector.
 */
#pragma once

#include "sdk/config/CZRAlarmScheduleCfg.h"
#include "sdk/config/ZRFields.h"

#include <QVector>

// Only these three values pass IsValidType, but SetChannelRecType stores any value it is given.
enum ZREmRecCtrlType : int { ZRRECCTRL_STOP = 0, ZRRECCTRL_MANUAL = 1, ZRRECCTRL_SCHEDULE = 2 };

// How each channel records: stopped, by hand, or by its schedule.
class CZRRecordCtrl final : public ZRConfigValue<CZRRecordCtrl, ZR_CFG_RECORD_CTRL>
{
public:
    static constexpr int MaxChannels = 256;

    int GetChannelCount() const { return m_types.size(); }
    // Channels beyond MaxChannels are ignored.
    void SetChannelCount(int count) { m_types.resize(qBound(0, count, MaxChannels)); }
    // -1 for a channel the object does not hold.
    int GetChannelRecType(int channel) const { return channel >= 0 && channel < m_types.size() ? m_types[channel] : -1; }
    // A channel outside the current count is dropped without any sign, so a count set too small
    // loses later modes.
    void SetChannelRecType(int channel, int type)
    {
        if (channel >= 0 && channel < m_types.size())
            m_types[channel] = type;
    }
    bool IsAllChannelInRecType(int type) const
    {
        for (const int t : m_types)
            if (t != type)
                return false;
        // Without this check an object with no channels would report every type as applied to all
        // channels, since the loop finds no mismatch.
        return !m_types.isEmpty();
    }
    // This fills only the current size and never grows the list, so SetChannelCount has to come
    // first.
    void SetAllChannelInRecType(int type) { m_types.fill(type); }
    static bool IsValidType(int type) { return type >= ZRRECCTRL_STOP && type <= ZRRECCTRL_SCHEDULE; }

    bool operator==(const CZRRecordCtrl &o) const { return m_types == o.m_types; }
    bool operator!=(const CZRRecordCtrl &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRRecordCtrl"; }
    FieldList Fields() const override
    {
        FieldList fields;
        // Keys are 0-based, so the first channel is "channel0".
        for (int c = 0; c < m_types.size(); ++c)
            fields.append({QStringLiteral("channel%1").arg(c), QString::number(m_types[c])});
        return fields;
    }

private:
    QVector<int> m_types;
};

// One channel's recording: pre-record and pack duration, the streams and redundancy (option
// bits), the weekly schedule, and ANR (filling gaps from the camera's own storage).
struct CZRRecChannelInfo
{
    // Bit flags combined in options. The default is main stream only; main plus sub stream with
    // redundancy is 0x7.
    enum Option : int { Redundant = 0x1, MainStream = 0x2, SubStream = 0x4, EventStream = 0x8 };
    int preRecordSeconds = 5;
    int packMinutes = 60;
    int options = MainStream;
    CZRAlarmScheduleCfg schedule;
    bool anrAvailable = false;
    bool anrOn = false;
    bool anrKeep = false; // the third ANR flag; carried as given
    bool operator==(const CZRRecChannelInfo &o) const
    {
        return preRecordSeconds == o.preRecordSeconds && packMinutes == o.packMinutes && options == o.options
            && schedule == o.schedule && anrAvailable == o.anrAvailable && anrOn == o.anrOn && anrKeep == o.anrKeep;
    }
};

#define CZR_RECORD_FIELDS(FIELD, RANGED)                                                                               \
    FIELD(int, MaxPreRecord, maxPreRecord, 30)                                                                         \
    FIELD(int, Ability, ability, 0)                                                                                    \
    FIELD(int, GuardMask, guardMask, 7)                                                                                \
    FIELD(bool, EventStreamOffered, eventStreamOffered, false)                                                         \
    FIELD(bool, CopyOffered, copyOffered, true)

// The recording of the related channel, what the device offers for it, and the record modes
// (the channel's mode is written with it).
class CZRRecordCfg final : public ZRConfigValue<CZRRecordCfg, ZR_CFG_RECORD>
{
public:
    // These bits are tested against the generated Ability field, which defaults to 0, so nothing
    // is offered until the device sets it.
    enum AbilityBit : int {
        RedundantOffered = 0x1, PackShown = 0x2, PackEditable = 0x4, StreamChoice = 0x8, SeveralStreams = 0x10,
        PreRecordShown = 0x100
    };
    // Pack length bounds in minutes; the default packMinutes of 60 lies inside them.
    static constexpr ZRRange PackRange{1, 120};

    // GuardMask defaults to 7, so motion, alarm and normal (1, 2, 4) all count as supported until
    // the device narrows it. IsSupportGuard needs every bit of a combined kind, so kind 3 needs
    // both motion and alarm.
    ZR_DECLARE_FIELDS(CZR_RECORD_FIELDS)

    int GetChannel() const override { return m_channel; }
    // This goes through SetRelatedChannel so both setters change the same member.
    void SetChannel(int channel) override { SetRelatedChannel(channel); }
    void SetRelatedChannel(int channel) { m_channel = channel; }
    // The related channel's data, or null for any other channel.
    CZRRecChannelInfo *FindRecChannel(int channel) { return channel == m_channel && m_channel >= 0 ? &m_info : nullptr; }
    // A negative related channel matches no channel, not even itself.
    const CZRRecChannelInfo *FindRecChannel(int channel) const
    {
        return channel == m_channel && m_channel >= 0 ? &m_info : nullptr;
    }
    // kind: 1 motion detection, 2 alarm, 4 normal.
    bool IsSupportGuard(int kind) const { return kind > 0 && (m_guardMask & kind) == kind; }
    CZRRecordCtrl &RecordCtrl() { return m_ctrl; }
    const CZRRecordCtrl &RecordCtrl() const { return m_ctrl; }

    bool operator==(const CZRRecordCfg &o) const
    {
        // The whole control object is compared, so two configs that differ only in another
        // channel's mode are unequal.
        return SameFields(o) && m_channel == o.m_channel && m_info == o.m_info && m_ctrl == o.m_ctrl;
    }
    bool operator!=(const CZRRecordCfg &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRRecordCfg"; }
    FieldList Fields() const override
    {
        FieldList fields;
        fields.append({QStringLiteral("channel"), QString::number(m_channel)});
        AppendFields(fields);
        fields.append({QStringLiteral("preRecord"), QString::number(m_info.preRecordSeconds)});
        fields.append({QStringLiteral("pack"), QString::number(m_info.packMinutes)});
        fields.append({QStringLiteral("options"), QString::number(m_info.options)});
        // The three ANR flags are packed into one value in the order available, on, keep.
        fields.append({QStringLiteral("anr"), QStringLiteral("%1%2%3").arg(m_info.anrAvailable).arg(m_info.anrOn).arg(m_info.anrKeep)});
        // Reads the related channel's mode from the control object; this gives -1 when the control
        // object holds fewer channels.
        fields.append({QStringLiteral("mode"), QString::number(m_ctrl.GetChannelRecType(m_channel))});
        // Schedule fields are appended without a prefix after the channel's own fields.
        fields += m_info.schedule.Fields();
        return fields;
    }

private:
    int m_channel = 0;
    CZRRecChannelInfo m_info;
    CZRRecordCtrl m_ctrl;
};
