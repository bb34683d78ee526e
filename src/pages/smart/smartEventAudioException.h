#pragma once

#include "pages/smart/smartEventRulePage.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class SurveillanceThread;
class SurveillanceWidget;
class ZRSliderWithEdit;

// Audio exception: an abnormal audio input, a sudden rise or drop of the sound intensity (each
// with its sensitivity) and the intensity threshold, beside the live curve of the channel's
// sound level with the threshold drawn over it.
class smartEventAudioException final : public smartEventRulePage
{
    Q_OBJECT
public:
    explicit smartEventAudioException(QWidget *parent = nullptr);
    ~smartEventAudioException() override;

    SurveillanceThread *surveillance() const { return m_thread; }

public slots:
    void Refresh_audioUp_sensitive_slider();
    void Refresh_audioDown_sensitive_slider();
    void Refresh_audio_thr_slider();
    void sensitive_thr_change();
    void Start_or_stop_thread();

protected:
    void showKind(const CZRSmartEventBase &event) override;
    bool collectKind(CZRSmartEventBase &event) override;
    void setKindEditing(bool enabled) override;
    void changeEvent(QEvent *event) override;

private:
    struct Level
    {
        ZRSliderWithEdit *slider;
        QLineEdit *edit;
    };
    Level makeLevel(const char *name, const char *editName);
    void showLevel(const Level &l, const CZRSmartLevel &value);
    // The typed or slid value into `value` when it lies within its range.
    bool takeLevel(const Level &l, CZRSmartLevel &value) const;
    // The level's value into the event when it lies within its range.
    bool applyLevel(const Level &l, const CZRSmartLevel &(CZRSmartEventBase::*get)() const,
                    void (CZRSmartEventBase::*set)(const CZRSmartLevel &));
    void switchesChanged();
    void retranslateKind();

    QCheckBox *m_input, *m_rise, *m_drop;
    Level m_riseLevel, m_dropLevel, m_threshold;
    QLabel *m_thresholdLabel;
    SurveillanceWidget *m_curve;
    SurveillanceThread *m_thread;
};
