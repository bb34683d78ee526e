#pragma once

#include "sdk/config/CZRAbilityFunctionOption.h"
#include "sdk/config/CZRAlarmCfg.h"
#include "sdk/config/CZRDeviceInfo.h"
#include "shell/CommonWidget.h"

#include <memory>

class channelsPanel;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;

namespace Ui {
class AlarmEventPage;
}

// What the alarm event pages share: one alarm configuration per channel (or port) read with
// command 17 and written with command 18, the enable switch, sensitivity, the detection region
// over the live picture, the linkage block, the schedule, PTZ linkage and copy to channels.
// A page is this form plus its event type and the few fields it adds (the hooks below).
class AlarmEventPage : public CommonWidget
{
    Q_OBJECT
public:
    ~AlarmEventPage() override;

    void initData() override;

    int eventType() const { return m_eventType; }
    int currentChannel() const { return m_channel; }
    // The configuration as last read or saved; null before the first load.
    const CZRAlarmCfg *alarmCfg() const { return m_cfg.get(); }

public slots:
    void on_btn_all_clicked();
    void on_btn_clear_clicked();
    void on_cb_channel_currentIndexChanged(int index);
    void on_cb_sensitive_currentIndexChanged(int index);
    void on_btn_period_clicked();
    void on_btn_ptz_clicked();
    void on_btn_copy_clicked();
    void on_btn_save_clicked();
    void on_btn_refresh_clicked();

protected:
    AlarmEventPage(int eventType, QWidget *parent = nullptr);

    // --- hooks of the pages -----------------------------------------------------------------
    // Fills cb_channel with the channels (ports) the page addresses, item data = channel.
    virtual void fillChannels();
    // How many channels copy offers; 0 hides copy.
    virtual int copyChannelCount() const;
    // Whether channel c is a local (analog) channel; copy never mixes the two kinds.
    virtual bool isLocalChannel(int channel) const;
    // Which entry of a channel's configuration the page edits: the channel's own by default.
    virtual int entryFor(int channel) const { return channel; }
    // Runs after every successful read of the configuration, before its entry is shown.
    virtual void configRead(const CZRAlarmCfg &) {}
    // Shows what the page adds to the common fields.
    virtual void loadExtras(const CZRAlarmInfo &) {}
    // Puts the page's own fields back into the entry before the write; false stops the save
    // (the page has told the operator why).
    virtual bool readExtras(CZRAlarmInfo &) { return true; }
    // Runs first in a save; false stops it before anything is read back.
    virtual bool beforeSave() { return true; }
    // Runs after the linkage was read back; false stops the save.
    virtual bool beforeWrite() { return true; }
    // Writes what the page keeps outside the alarm configuration and reports the save; the
    // default reports the result of command 18 alone.
    virtual void finishSave(int result);

    // Adds items "1".."count" to cb_channel, item data 0-based (a device's count is bounded).
    void addNumberedItems(int count);
    // The rows a page adds under the common settings (shown on first use).
    QFormLayout *extraForm();
    // The port's name (lineEdit_name) and contact type (cb_type: normally open or closed); once
    // added, they are shown and saved with the entry.
    void addNameRow();
    void addContactTypeRow();
    // A combo row named `objectName` whose items carry the device values 0, 1, ... in order.
    QComboBox *addChoiceRow(const char *objectName, const QString &label, const QStringList &items);
    // For ports and exception kinds, which have no picture: no preview and no region.
    void dropPreview();

    // Writes the configuration for the current channel; the device's result code.
    int writeAlarmCfg();
    void showNoteText(const QString &text);
    const CZRDeviceInfo &deviceInfo() const { return m_deviceInfo; }
    bool hasAbility(ZRAbilityFamily family, int n) const { return m_ability.IsSupport(family, n); }
    int channelTotal() const;
    CZRAlarmInfo *currentEntry();

    std::unique_ptr<Ui::AlarmEventPage> m_ui;

private:
    void loadDevice();
    void setEditButtons(bool enabled);
    void showLinkage(const CZRAlarmInfo &entry);
    void showSmartLight(const CZRAlarmLinkCfg &link);
    void drawRegion();
    // Reads the linkage widgets back into the link; false with the tip key of the section at fault.
    bool readLinkage(CZRAlarmLinkCfg &link, const char **tip);
    bool readSection(QCheckBox *box, channelsPanel *panel, bool *on, quint64 *mask);
    void readDelay(QLineEdit *edit, int *value, const CZRAlarmInfo::Range &range);
    void copyToChannels(const QVector<int> &targets);

    const int m_eventType;
    std::unique_ptr<CZRAlarmCfg> m_cfg;
    int m_channel = 0;
    int m_sensitivity = 0;
    CZRAlarmRegionCfg m_region;
    bool m_regionEditable = false;
    bool m_deviceLoaded = false;
    bool m_preview = true;
    QFormLayout *m_extraForm = nullptr;
    QLineEdit *m_name = nullptr;
    QComboBox *m_contactType = nullptr;
    CZRDeviceInfo m_deviceInfo;
    CZRAbilityFunctionOption m_ability;
};
