#pragma once

#include "pages/smart/smartEventBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class ZRSliderWithEdit;

// What sets one smart event kind apart on its page: its commands, the shape of its rules and
// the settings it has beyond the shared ones.
struct SmartKindSpec
{
    enum Trait : unsigned {
        Directions = 0x1,   // each rule has a crossing direction
        Threshold = 0x2,    // each rule has a time threshold
        Percent = 0x4,      // each rule has a proportion
        Wander = 0x8,       // each rule has the loitering measures
        Filters = 0x10,     // target filters and the dome preset
        Lights = 0x20,      // warning light and whistle with their schedules
        WarningLight = 0x40, // the warning light (with its schedule) without the whistle
        AutoTrack = 0x80,   // the dome may track what set the event off
        OneRule = 0x100,    // a single rule, no selector
        NoSensitivity = 0x200, // the kind measures in ways of its own, shown by its page
    };
    int kind;
    int readCommand;
    int writeCommand;
    int shape; // a smartEventBase::ShapeKind, or -1: nothing drawn
    unsigned traits;
    const char *percentName = "hs_proportion"; // the proportion slider's object name
    const char *suffix = "";                   // appended to the names of the main widgets
};

// The page of a smart event kind: the channel's event with its rules, each drawn on the live
// picture with its own sensitivity (and what else the kind measures), the target filters, the
// schedule, the linkage and copy to channels of the same kind.
class smartEventRulePage : public smartEventBase
{
    Q_OBJECT
public:
    ~smartEventRulePage() override;

    const SmartKindSpec &kindSpec() const { return m_spec; }
    const CZRSmartEvent *events() const { return zrconfig_cast<CZRSmartEvent>(object()); }

public slots:
    void on_cb_warnning_currentIndexChanged(int index);
    void on_btn_draw_clicked();
    void on_btn_clear_clicked();
    void on_btn_period_clicked();
    void on_btn_ptz_clicked();
    void on_btn_copy_clicked();
    void on_cb_direct_currentIndexChanged(int index);
    void on_hs_sensitive_sliderReleased();
    void on_hs_threshold_sliderReleased();
    void on_hs_proportion_sliderReleased();
    void OnPedsVehcChecked(int state);
    void on_cb_enable_stateChanged(int state);

protected:
    explicit smartEventRulePage(const SmartKindSpec &spec, QWidget *parent = nullptr);

    // Where a kind's own widgets go, below the rule's values.
    QVBoxLayout *kindArea() const { return m_kindArea; }
    // The kind's own settings: shown from the event just loaded, read back into the event about
    // to be written (false stops the save; the note says why), held with the rest while loading.
    virtual void showKind(const CZRSmartEventBase &event) { Q_UNUSED(event); }
    virtual bool collectKind(CZRSmartEventBase &event) { Q_UNUSED(event); return true; }
    virtual void setKindEditing(bool enabled) { Q_UNUSED(enabled); }

    bool loadExtra() override;
    void beforeFill(const IZRConfig &cfg) override;
    void fillDrawing(const IZRConfig &cfg) override;
    bool channelEditable(const IZRConfig &cfg) const override;
    bool collectExtra(IZRConfig &cfg) override;
    bool confirmSave(const IZRConfig &loaded, const IZRConfig &edited, bool *restarts) override;
    QString failureText(int code) const override;
    bool hasPendingEdits() const override { return eventEdited(); }
    void setEditing(bool enabled) override;
    bool copyInto(IZRConfig &target, const IZRConfig &source, int channel) const override;
    void reportCopy(const QVector<int> &targets, const QVector<int> &failed) override;
    void changeEvent(QEvent *event) override;

private:
    struct RuleSlider
    {
        ZRSliderWithEdit *slider = nullptr;
        QLineEdit *edit = nullptr;
        QLabel *label = nullptr;
    };
    bool has(unsigned trait) const { return (m_spec.traits & trait) != 0; }
    void buildForm();
    void retranslate();
    RuleSlider makeSlider(const QString &name, const char *editName, const char *key);
    void showSlider(const RuleSlider &s, int min, int max, int value);
    // The slider's value when it lies within [min, max]; false otherwise.
    bool releasedValue(const RuleSlider &s, int min, int max, int *value) const;
    // The slider's value into the rule shown, when it lies within the rule's range.
    void takeSlider(const RuleSlider &s, int (CZRSmartEventBase::*min)(int) const,
                    int (CZRSmartEventBase::*max)(int) const, void (CZRSmartEventBase::*set)(int, int));
    void fillDirections(int rule);
    void updateFilterState();
    void wanderChanged();

    SmartKindSpec m_spec;
    QComboBox *m_channels, *m_rules, *m_directions, *m_presets;
    QCheckBox *m_enable, *m_track, *m_peds, *m_vehc;
    QCheckBox *m_journey = nullptr, *m_offsets = nullptr, *m_weight = nullptr;
    RuleSlider m_sensitivity, m_threshold, m_percent;
    QLineEdit *m_interval;
    QLabel *m_intervalRange, *m_note, *m_rulesLabel, *m_directionsLabel;
    QPushButton *m_draw, *m_clear, *m_period, *m_copy, *m_save, *m_refresh;
    QWidget *m_preview;
    QVBoxLayout *m_kindArea = nullptr;
    QVector<QLabel *> m_labels;
    BoundField *m_intervalField = nullptr;
    bool m_smartChannel = true;
    bool m_rebuildingDirections = false;
};
