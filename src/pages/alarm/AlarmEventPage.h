#pragma once

#include "pages/alarm/CopySkips.h"
#include "sdk/config/CZRAlarmCfg.h"
#include "shell/ChannelPage.h"

#include <memory>
#include <optional>

class channelsPanel;
class CustomFrame;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace Ui {
class AlarmEventPage;
}

// What the alarm event pages share: one alarm configuration per channel (or port) read with
// command 17 and written with command 18, the enable switch, sensitivity, the detection region
// over the live picture, the linkage block, the schedule, PTZ linkage and copy to channels.
// A page is this form plus its event type and the few fields it adds (the hooks below).
class AlarmEventPage : public ChannelPage
{
    Q_OBJECT
public:
    ~AlarmEventPage() override;

    int eventType() const { return m_eventType; }
    // The configuration as last read or saved; null before the first load.
    const CZRAlarmCfg *alarmCfg() const { return zrconfig_cast<CZRAlarmCfg>(object()); }

public slots:
    void on_btn_all_clicked();
    void on_btn_clear_clicked();
    void on_btn_period_clicked();
    void on_btn_ptz_clicked();

protected:
    AlarmEventPage(int eventType, QWidget *parent = nullptr);

    // --- hooks of the pages -----------------------------------------------------------------
    // Which entry of a channel's configuration the page edits: the channel's own by default.
    virtual int entryFor(int channel) const { return channel; }
    // Runs after every successful read of the configuration, before its entry is shown.
    virtual void configRead(const CZRAlarmCfg &) {}
    // Shows what the page adds to the common fields.
    virtual void loadExtras(const CZRAlarmInfo &) {}
    // Puts the page's own fields back into the entry before the write; false stops the save
    // (the page has told the operator why).
    virtual bool readExtras(CZRAlarmInfo &) { return true; }
    // Runs first in a save's questions; false stops it.
    virtual bool beforeSave() { return true; }
    // Runs last before the write; false stops the save.
    virtual bool beforeWrite() { return true; }

    // An entry's field, and a field of an entry's linkage, as the kit binds them.
    template<typename G, typename S> FieldAccess entryAccess(G (CZRAlarmInfo::*get)() const, void (CZRAlarmInfo::*set)(S))
    {
        return partAccess(+[](CZRAlarmInfo &e) -> CZRAlarmInfo & { return e; }, get, set);
    }
    template<typename G, typename S> FieldAccess linkAccess(G (CZRAlarmLinkCfg::*get)() const, void (CZRAlarmLinkCfg::*set)(S))
    {
        return partAccess(+[](CZRAlarmInfo &e) -> CZRAlarmLinkCfg & { return e.Link(); }, get, set);
    }

    // The port's name (lineEdit_name) and contact type (cb_type: normally open or closed); once
    // added, they are shown and saved with the entry.
    void addNameRow();
    void addContactTypeRow();
    // A combo row named `objectName` whose items carry the device values 0, 1, ... in order.
    QComboBox *addChoiceRow(const char *objectName, const QString &label, const QStringList &items);
    // A row a page adds under the common settings, aligned with them.
    void addRow(const QString &label, QWidget *field);
    // Shows or hides an added row: the field and its label.
    void showRow(QWidget *field, bool visible);
    // For ports and exception kinds, which have no picture: no preview and no region.
    void dropPreview();
    // Moves the linkage out of the page into a dialog that `button` opens; what the operator
    // confirms there is saved with the page.
    void useLinkageDialog(QAbstractButton *button);
    // Shows the device's factory settings of the entry as edits, saved with the page.
    void showDeviceDefaults();
    // Runs the weekly schedule dialog over the edit kept in `pending` (or `stored` when there
    // is none); a confirmed edit is kept there until saved.
    void editSchedule(std::optional<CZRAlarmScheduleCfg> &pending, const CZRAlarmScheduleCfg &stored, int kind);
    // A part of this channel's settings that does not fit a copy's target channel.
    void noteCopySkipped(CopySkips::Part part, int channel) const { m_copySkips.add(part, channel); }

    void showNoteText(const QString &text);
    const CZRDeviceInfo &deviceInfo() const { return session().deviceInfo; }
    bool hasAbility(ZRAbilityFamily family, int n) const { return session().hasAbility(family, n); }
    int channelTotal() const { return session().channelCount(); }
    // The entry the page shows, in the loaded configuration; null before a load.
    const CZRAlarmInfo *currentEntry() const;

    void beforeFill(const IZRConfig &cfg) override;
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    bool confirmSave(const IZRConfig &loaded, const IZRConfig &edited, bool *restarts) override;
    bool copyInto(IZRConfig &target, const IZRConfig &source, int channel) const override;
    void setEditing(bool enabled) override;
    void writeFailed(int code) override;
    bool hasPendingEdits() const override { return m_schedule || m_ptzLink || m_linkEdit; }
    // The kind of period the event is armed by: motion for motion detection, alarm otherwise.
    int scheduleKind() const;

    std::unique_ptr<Ui::AlarmEventPage> m_ui;

private:
    template<typename Part, typename G, typename S>
    FieldAccess partAccess(Part &(*part)(CZRAlarmInfo &), G (Part::*get)() const, void (Part::*set)(S))
    {
        using Value = std::decay_t<S>;
        return FieldAccess{[this, part, get](const IZRConfig &cfg) {
                               CZRAlarmInfo *e = entryOf(const_cast<IZRConfig &>(cfg));
                               return e ? FieldValue::to((part(*e).*get)()) : QVariant();
                           },
                           [this, part, set](IZRConfig &cfg, const QVariant &v) {
                               if (CZRAlarmInfo *e = entryOf(cfg))
                                   (part(*e).*set)(FieldValue::from<Value>(v));
                           }};
    }
    CZRAlarmInfo *entryOf(IZRConfig &cfg) const;
    void bindCommonFields();
    void showLinkage(const CZRAlarmCfg &cfg, const CZRAlarmInfo &entry);
    void showSmartLight(const CZRAlarmCfg &cfg, const CZRAlarmLinkCfg &link);
    void drawRegion();
    // Reads the linkage widgets back into the link; false with the tip key of the section at fault.
    bool readLinkage(CZRAlarmLinkCfg &link, QString *tip);
    bool readSection(QCheckBox *box, channelsPanel *panel, bool *on, quint64 *mask);
    void openLinkageDialog();
    // The loaded configuration with the entry's linkage as the operator last confirmed it.
    std::unique_ptr<CZRAlarmCfg> withLinkEdit() const;
    bool takeLinkageEdit();
    void showLinkageOf(const CZRAlarmCfg &cfg);
    void reportCopySkips();

    const int m_eventType;
    CZRAlarmRegionCfg m_region;
    bool m_regionEditable = false;
    bool m_preview = true;
    // What the operator confirmed in the schedule and PTZ dialogs, until saved or reloaded.
    std::optional<CZRAlarmScheduleCfg> m_schedule;
    std::optional<CZRAlarmLinkCfg> m_ptzLink;
    // The linkage as confirmed in the linkage dialog (pages that show it in one).
    std::optional<CZRAlarmLinkCfg> m_linkEdit;
    CustomFrame *m_linkDialog = nullptr;
    QLineEdit *m_name = nullptr;
    mutable CopySkips m_copySkips;
};
