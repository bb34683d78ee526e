#pragma once

#include "editors/LinkageBlock.h"
#include "pages/channel/ChannelDrawingPage.h"
#include "sdk/config/CZRSmartEvent.h"
#include "shell/FieldBinding.h"

#include <QPoint>
#include <QSize>
#include <QVector>

#include <optional>

class QAbstractButton;
class QCheckBox;
class QComboBox;

// What every smart event page shares: one smart event per channel over the live picture, its
// rules drawn in the device's coordinates (0..8192 on both axes), the switch from one rule's
// shape to another's, the default shapes, the linkage block and the rule that a device may
// demand at least one target filter. The page keeps the channel's event as the operator edits
// it (shapes, per-rule values, schedules) beside the bound fields until Save.
class smartEventBase : public ChannelDrawingPage
{
    Q_OBJECT
public:
    // How a rule's shape is drawn.
    enum ShapeKind { ShapeLine = 0, ShapePolygon = 1, ShapeCountLine = 7, ShapeMultiLine = 12 };
    // The box a counting line's counts are written in, in device units.
    static constexpr int CaptionBoxWidth = 2048;
    static constexpr int CaptionBoxHeight = 1024;

    ~smartEventBase() override;

    // A point of a preview `preview` pixels large in device coordinates, truncated; false (and
    // nothing converted) while the preview has no width or no height.
    static bool toDevice(const QPoint &pixel, const QSize &preview, QPoint *device);
    // The default shape of a kind on a preview of that size, in device coordinates: a line down
    // the middle 30 pixels from the edges, or a rectangle over the middle half; empty while the
    // preview has no size.
    static QVector<QPoint> defaultShape(int kind, const QSize &preview);

    int shapeKind() const { return m_shapeKind; }
    int currentRule() const { return m_rule; }
    // The channel's event as the operator edits it; null when the channel has none.
    const CZRSmartEventBase *editedEvent() const { return m_event ? &*m_event : nullptr; }

protected:
    smartEventBase(int shapeKind, QWidget *parent = nullptr);

    // Call after setChannelWidgets: the overlay takes the device's coordinates.
    void setUpSmartOverlay();

    // A field of the addressed channel's event, as the kit binds it.
    template<typename G, typename S>
    static FieldAccess eventAccess(G (CZRSmartEventBase::*get)() const, void (CZRSmartEventBase::*set)(S))
    {
        using Value = std::decay_t<S>;
        return FieldAccess{[get](const IZRConfig &cfg) {
                               const auto &events = static_cast<const CZRSmartEvent &>(cfg);
                               const CZRSmartEventBase *e = events.GetSmartEvent(events.GetChannel());
                               return e ? FieldValue::to((e->*get)()) : QVariant();
                           },
                           [set](IZRConfig &cfg, const QVariant &v) {
                               auto &events = static_cast<CZRSmartEvent &>(cfg);
                               if (CZRSmartEventBase *e = events.GetSmartEvent(events.GetChannel()))
                                   (e->*set)(FieldValue::from<Value>(v));
                           }};
    }
    void setShapeKind(int kind);
    CZRSmartEventBase *editedEvent() { return m_event ? &*m_event : nullptr; }

    // The loaded collection's event of the current channel, taken as the one to edit.
    void takeEvent(const CZRSmartEvent &events);
    // Puts the hand edits (rules, shapes, schedules, PTZ links) into the event about to be
    // written; the drawing now shown is stored into its rule first.
    void putEdits(CZRSmartEvent &events);
    // Whether the hand edits differ from what was loaded.
    bool eventEdited() const;

    // Shows rule `rule`: the shape now drawn goes into the rule shown last, then the new rule's
    // shape is drawn (nothing when it does not exist). `direction` is the rule's direction.
    void switchRule(int rule, int direction);
    // Stores the drawing into the rule now shown.
    void storeDrawing();
    // Gives the rule now shown the default shape of the page's kind. False when no rule is shown
    // or the preview has no size.
    bool drawDefault(int direction);
    // Removes the shape of the rule now shown.
    void clearRule();

    // The linkage block and the record it shows: what the device offers of it, and the white
    // light's modes for on and off on this device.
    LinkageBlock *linkage() const { return m_linkage; }
    void setLinkageBlock(LinkageBlock *block) { m_linkage = block; }
    // Connects the block's warning light and whistle schedule buttons to the event's schedules.
    void setUpLinkageSchedules();
    unsigned offeredLinkage(const CZRSmartEventBase &event) const;
    // The linkage rows (bits of LinkageModel::Row) the page's kind may show at all.
    void setKindLinkage(unsigned rows) { m_kindRows = rows; }
    // The event's linkage as the block shows it, and back into an event.
    LinkageModel linkageModel(const CZRSmartEventBase &event) const;
    void putLinkage(const LinkageModel &model, CZRSmartEventBase &event) const;
    int whiteLightOn() const;
    int whiteLightOff() const;
    void showLinkage(const CZRSmartEvent &events, const CZRSmartEventBase &event);
    // False (the note tells the tip) when a switched-on row has no target.
    bool readLinkage(CZRSmartEventBase &event);
    // The smart fill and white light rows act while a target filter is checked, or while
    // neither filter can be.
    void updateLightRows(const QCheckBox *peds, const QCheckBox *vehc);

    // The preset row: shown when the device and the event offer presets; a load then reads the
    // dome's presets (a failed read fails the load) and a dome at no preset goes to the first.
    // Picking a preset moves the dome there and loads its rules.
    void setPresetRow(QComboBox *presets, QWidget *label);
    bool presetRowShown() const;
    // The chosen preset into the event about to be written (when the row is shown and a preset
    // is chosen).
    void putPreset(CZRSmartEventBase &event) const;
    int readFromDevice(IZRConfig &fresh) override;

    // The rule that at least one target filter is to be checked, when the device demands it:
    // false, with the note saying so, when neither is.
    bool filtersPresent(const QCheckBox *peds, const QCheckBox *vehc);

    // Runs the weekly schedule dialog on a copy of `schedule`; the accepted copy replaces it.
    void editSchedule(CZRAlarmScheduleCfg &schedule);
    // The event's rule schedule, edited in the dialog.
    void editRuleSchedule();
    void editEventSchedule(const CZRAlarmScheduleCfg &(CZRSmartEventBase::*get)() const,
                           void (CZRSmartEventBase::*set)(const CZRAlarmScheduleCfg &));


private:
    void drawRule(int direction);
    void showPresetRow(bool shown);
    int loadPresets();
    void goToPreset(int number);

    int m_shapeKind;
    bool m_switching = false; // the drawing changes because a rule is being shown
    int m_rule = -1;
    int m_lastRule = -1;
    int m_lastDirection = -1;
    std::optional<CZRSmartEventBase> m_event;
    std::optional<CZRSmartEventBase> m_loadedEvent;
    LinkageBlock *m_linkage = nullptr;
    unsigned m_kindRows = ~0u;
    QComboBox *m_presetCombo = nullptr;
    QWidget *m_presetLabel = nullptr;
};
