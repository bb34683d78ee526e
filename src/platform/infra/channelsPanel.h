#pragma once

#include <QVector>
#include <QWidget>

class ChannelsButton;
class QGridLayout;

// One toggle button per channel (0-based indexes, 1-based texts) in rows of eight.
// With a maximum set, neither a click nor setBtnCheck() checks more buttons than that; a lower
// maximum does not uncheck what is already checked. A fixed button keeps its state against
// clicks and setBtnCheck(). Indexes outside the panel are ignored (getters return false).
class channelsPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxChannels = 512;

    explicit channelsPanel(QWidget *parent = nullptr, int count = 0);
    ~channelsPanel() override;

    // Number of buttons (clamped to 0..kMaxChannels); existing states are kept.
    void setChannelCount(int count);
    int channelCount() const;
    // Shows the first count buttons and hides the others.
    void setShowChannels(int count);
    void setColumns(int columns);

    // False when refused: out of range, fixed, or the maximum is reached.
    bool setBtnCheck(int index, bool checked);
    bool getBtnCheck(int index) const;
    void setBtnEnable(int index, bool enabled);
    bool getBtnEnable(int index) const;
    void setBtnVisible(int index, bool visible);
    bool isBtnVisible(int index) const;
    void setBtnFixed(int index, bool fixed);
    bool isBtnFixed(int index) const;
    void setBtnText(int index, const QString &text);

    // 0 or less: no maximum.
    void setMaxBtnCheckNum(int maximum);
    int maxBtnCheckNum() const;
    int getBtnCheckNum() const;
    QVector<int> checkedChannels() const;
    // Checks (up to the maximum) or unchecks every visible, enabled button that is not fixed.
    void setAllCheck(bool checked);
    ChannelsButton *button(int index) const;

signals:
    void btnClicked(int index, bool checked);
    // A click or call wanted to check one more button than the maximum allows.
    void maxCheckReached(int maximum);

private:
    bool canCheckOneMore() const;
    void relayout();

    QVector<ChannelsButton *> m_buttons;
    QGridLayout *m_grid;
    int m_columns = 8;
    int m_maxChecked = 0;
};
