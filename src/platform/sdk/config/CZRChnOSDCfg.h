#pragma once

#include "sdk/config/CZROSDWidget.h"
#include "sdk/config/ZRFields.h"

// What a channel's camera writes over its picture: the channel name, the channel title (the
// name) and the time title, each shown or not at its place in picture coordinates. The device
// says which of them the channel has, whether the name may be changed and whether each title
// may be moved; it ignores those flags in a write.
#define CZR_CHNOSD_FIELDS(FIELD, RANGED)                                                                               \
    FIELD(CZRString, ChannelName, name, {})                                                                            \
    FIELD(bool, ChannelTitleShown, channelTitleShown, true)                                                            \
    FIELD(bool, TimeTitleShown, timeTitleShown, true)

class CZRChnOSDCfg final : public ZRConfigValue<CZRChnOSDCfg, ZR_CFG_CHN_OSD>
{
public:
    enum Title : int { ChannelTitle = 0, TimeTitle = 1 };
    static constexpr int TitleCount = 2;
    // The name's field on the device, its terminating NUL included.
    static constexpr int NameFieldBytes = 32;
    static constexpr int MaxNameBytes = NameFieldBytes - 1;
    // Every title is a box of this size in picture coordinates.
    static constexpr int TitleWidth = 127;
    static constexpr int TitleHeight = 30;

    ZR_DECLARE_FIELDS(CZR_CHNOSD_FIELDS)

    explicit CZRChnOSDCfg(int channel = 0) : m_channel(channel) {}

    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }

    bool IsNameEditable() const { return m_nameEditable; }
    void SetNameEditable(bool editable) { m_nameEditable = editable; }
    // Whether the channel has the title at all, and whether it may be moved.
    bool IsTitleSupported(Title title) const { return m_titles[title].supported; }
    void SetTitleSupported(Title title, bool supported) { m_titles[title].supported = supported; }
    bool IsTitleMovable(Title title) const { return m_titles[title].movable; }
    void SetTitleMovable(Title title, bool movable) { m_titles[title].movable = movable; }
    bool IsTitleShown(Title title) const { return title == ChannelTitle ? m_channelTitleShown : m_timeTitleShown; }
    void SetTitleShown(Title title, bool shown);
    const CZRPosition &GetTitleRect(Title title) const { return m_titles[title].rect; }
    void SetTitleRect(Title title, const CZRPosition &rect) { m_titles[title].rect = rect; }
    // The title box whose top-left corner is (left, top), moved in where it would cross the
    // picture's right or bottom edge.
    static CZRPosition TitleBoxAt(int left, int top);

    bool operator==(const CZRChnOSDCfg &o) const;
    bool operator!=(const CZRChnOSDCfg &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRChnOSDCfg"; }
    FieldList Fields() const override;

private:
    struct TitleRecord
    {
        bool supported = true;
        bool movable = true;
        CZRPosition rect;
        bool operator==(const TitleRecord &o) const
        {
            return supported == o.supported && movable == o.movable && rect == o.rect;
        }
    };

    int m_channel;
    bool m_nameEditable = true;
    TitleRecord m_titles[TitleCount];
};
