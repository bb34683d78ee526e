#pragma once

#include "pages/smart/smartEventBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ZRSliderWithEdit;

// Line crossing: per channel up to the device's number of warning lines, each drawn on the live
// picture with the direction a target must cross it in and its own sensitivity; the target
// filters, the schedule, the linkage and copy to channels of the same kind.
class smartEventCrossLine final : public smartEventBase
{
    Q_OBJECT
public:
    explicit smartEventCrossLine(QWidget *parent = nullptr);
    ~smartEventCrossLine() override;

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
    void OnPedsVehcChecked(int state);
    void on_cb_enable_stateChanged(int state);

protected:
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
    void buildForm();
    void retranslate();
    void fillDirections(int rule);
    void updateFilterState();

    QComboBox *m_channels, *m_rules, *m_directions, *m_presets;
    QCheckBox *m_enable, *m_track, *m_peds, *m_vehc;
    ZRSliderWithEdit *m_sensitivity;
    QLineEdit *m_sensitivityEdit, *m_interval;
    QLabel *m_intervalRange, *m_note;
    QPushButton *m_draw, *m_clear, *m_period, *m_copy, *m_save, *m_refresh;
    QWidget *m_preview;
    QVector<QLabel *> m_labels;
    BoundField *m_intervalField = nullptr;
    bool m_smartChannel = true;
    bool m_rebuildingDirections = false;
};
