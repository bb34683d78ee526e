#pragma once

#include "sdk/config/ZRRange.h"

#include <QGroupBox>
#include <QStringList>

#include <array>

class CZRAlarmLinkCfg;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class channelsPanel;

// What an event does when it fires, whatever record carries it: per action whether the device
// offers it, whether it is on, the channels or outputs it acts on and its one number (a delay, a
// time, an interval) with the range the device allows. A device's binary linkage record and the
// web interface's linkage records are each turned into this model and back.
struct LinkageModel
{
    enum Row {
        AlarmOut, Record, Snapshot, Tour, Ptz, Message, Email, Buzzer, WhiteLight,
        SmartFill, WarningLight, Whistle, AutoTrack, RowCount
    };

    struct Action
    {
        bool offered = false;
        bool on = false;
        quint64 mask = 0;      // channels (or outputs), bit c = channel c
        int value = 0;         // the action's delay, time or interval
        ZRRange range{0, 0};   // of value; an empty range: the action has no number
        bool hasNumber() const { return range.max > range.min; }
    };

    std::array<Action, RowCount> actions{};
    int recordMax = 0; // how many record channels may be chosen (0: no limit)
    int snapMax = 0;   // how many snapshot channels may be chosen (0: no limit)
    // The choices some rows carry beside their number.
    int warmLight = 0;      // smart fill: the warm light's deterrence mode, 0 always on .. 3 high flicker
    int whiteDeterrence = 0; // smart fill: the white light's deterrence mode, 0..3
    int flicker = 1;        // warning light: 1 low .. 3 high
    QStringList audioFiles; // whistle: what it can play, and the file chosen
    QString audioFile;

    Action &operator[](Row r) { return actions[r]; }
    const Action &operator[](Row r) const { return actions[r]; }

    // The binary linkage record, as far as `offered` (bit per Row) lets the device use it. The
    // white light's stored modes for on and off differ between devices.
    static LinkageModel fromAlarmLink(const CZRAlarmLinkCfg &link, unsigned offered, int lightOn, int lightOff);
    // Writes the offered actions back; what is not offered stays as it was.
    void toAlarmLink(CZRAlarmLinkCfg &link, int lightOn, int lightOff) const;
};

// The linkage block of the event pages: one row per action the model offers (the others are
// hidden and never read back), each with its switch, its channel panel and its number. The PTZ
// row's button is the page's to connect.
class LinkageBlock : public QGroupBox
{
    Q_OBJECT
public:
    explicit LinkageBlock(QWidget *parent = nullptr);
    ~LinkageBlock() override;

    // How many alarm outputs and channels the panels offer.
    void setCounts(int alarmOutputs, int channels);
    // Shows the model: only its offered rows, with their values.
    void showModel(const LinkageModel &model);
    // Reads the shown rows into `model` (hidden rows stay as they are). False, with the text key
    // of what is at fault, when a switched-on row has no channel or output chosen (the row's
    // tip) or a number is not a whole number within its range (the number's name).
    bool readModel(LinkageModel &model, const char **tipKey) const;
    // Enables or disables the rows of the lights that follow the target filters (smart fill and
    // white light).
    void setLightsEnabled(bool enabled);

    QPushButton *ptzButton() const { return m_ptzButton; }
    // The schedule buttons of the warning light and the whistle rows; the page connects them.
    QPushButton *warningLightPeriodButton() const { return m_warningLightPeriod; }
    QPushButton *whistlePeriodButton() const { return m_whistlePeriod; }
    // The panel of a row, or null (for tests and pages that limit it).
    channelsPanel *panel(LinkageModel::Row row) const { return m_rows[row].panel; }

    // Shows a mask on a panel of `count` buttons (at most the 64 bits a mask has), and reads it.
    static void showMask(channelsPanel *panel, int count, quint64 mask);
    static quint64 panelMask(const channelsPanel *panel);

protected:
    void changeEvent(QEvent *event) override;

private:
    struct RowWidgets
    {
        QCheckBox *box = nullptr;
        channelsPanel *panel = nullptr;
        QLabel *numberLabel = nullptr;
        QLineEdit *number = nullptr;
        QLabel *rangeLabel = nullptr;
        QVector<QWidget *> extras; // the row's further widgets, shown with it
    };
    void addRow(LinkageModel::Row row, const char *boxName, const char *panelName, const char *numberName);
    // A labelled combo or a button at the end of a row.
    QComboBox *addCombo(LinkageModel::Row row, const char *name, const char *labelKey);
    QPushButton *addButton(LinkageModel::Row row, const char *name);
    void retranslate();
    void fillModes();

    std::array<RowWidgets, LinkageModel::RowCount> m_rows{};
    QPushButton *m_ptzButton = nullptr;
    QPushButton *m_warningLightPeriod = nullptr;
    QPushButton *m_whistlePeriod = nullptr;
    QComboBox *m_warmLight = nullptr;
    QComboBox *m_whiteDeterrence = nullptr;
    QComboBox *m_flicker = nullptr;
    QComboBox *m_audioFile = nullptr;
    QVector<QLabel *> m_comboLabels;
    int m_outputs = 0, m_channels = 0;
};
