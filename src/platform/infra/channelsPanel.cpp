/*
 * Keeps one ChannelsButton per channel in a grid, row by row, and enforces a limit on checked
 * buttons. Each button asks canCheckOneMore() through its guard before a click checks it, and
 * setBtnCheck() and setAllCheck() ask the same, emitting maxCheckReached() when refused. The
 * index-based setters and getters go through button(), which yields null outside the range.
 */
#include "infra/channelsPanel.h"

#include "infra/ChannelsButton.h"

#include <QGridLayout>

#include <algorithm>

channelsPanel::channelsPanel(QWidget *parent, int count)
    : QWidget(parent)
    , m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(4);
    m_grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setChannelCount(count);
}

channelsPanel::~channelsPanel() = default;

void channelsPanel::setChannelCount(int count)
{
    // Shrinking deletes from the end and growing appends, so surviving buttons keep their states
    // and their index connections.
    count = qBound(0, count, kMaxChannels);
    while (m_buttons.size() > count)
        delete m_buttons.takeLast();
    while (m_buttons.size() < count) {
        const int index = m_buttons.size();
        auto *button = new ChannelsButton(QString::number(index + 1), this);
        button->setCheckGuard([this] { return canCheckOneMore(); });
        // The index is captured per button and stays right because buttons are only added or
        // removed at the end. A programmatic setChecked() does not emit clicked, so btnClicked()
        // reports only operator clicks.
        connect(button, &QPushButton::clicked, this, [this, index](bool checked) { emit btnClicked(index, checked); });
        connect(button, &ChannelsButton::checkRefused, this, [this] { emit maxCheckReached(m_maxChecked); });
        m_buttons.append(button);
    }
    relayout();
}

int channelsPanel::channelCount() const
{
    return m_buttons.size();
}

void channelsPanel::setShowChannels(int count)
{
    // A count past the end shows every button; 0 or less hides them all.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setVisible(i < count);
}

void channelsPanel::setColumns(int columns)
{
    m_columns = qMax(1, columns);
    relayout();
}

bool channelsPanel::setBtnCheck(int index, bool checked)
{
    ChannelsButton *target = button(index);
    if (!target || target->isFixed())
        return false;
    // Only a new check counts against the maximum; rechecking or unchecking is never refused by
    // it.
    if (checked && !target->isChecked() && !canCheckOneMore()) {
        emit maxCheckReached(m_maxChecked);
        return false;
    }
    target->setChecked(checked);
    return true;
}

bool channelsPanel::getBtnCheck(int index) const
{
    const ChannelsButton *target = button(index);
    return target && target->isChecked();
}

void channelsPanel::setBtnEnable(int index, bool enabled)
{
    if (ChannelsButton *target = button(index))
        target->setEnabled(enabled);
}

bool channelsPanel::getBtnEnable(int index) const
{
    const ChannelsButton *target = button(index);
    return target && target->isEnabled();
}

void channelsPanel::setBtnVisible(int index, bool visible)
{
    if (ChannelsButton *target = button(index))
        target->setVisible(visible);
}

bool channelsPanel::isBtnVisible(int index) const
{
    const ChannelsButton *target = button(index);
    // Reads the button's own hidden flag, so it stays true while the whole panel is hidden.
    return target && !target->isHidden();
}

void channelsPanel::setBtnFixed(int index, bool fixed)
{
    if (ChannelsButton *target = button(index))
        target->setFixed(fixed);
}

bool channelsPanel::isBtnFixed(int index) const
{
    const ChannelsButton *target = button(index);
    return target && target->isFixed();
}

void channelsPanel::setBtnText(int index, const QString &text)
{
    if (ChannelsButton *target = button(index))
        target->setText(text);
}

void channelsPanel::setMaxBtnCheckNum(int maximum)
{
    m_maxChecked = qMax(0, maximum);
}

int channelsPanel::maxBtnCheckNum() const
{
    return m_maxChecked;
}

int channelsPanel::getBtnCheckNum() const
{
    return int(
        std::count_if(m_buttons.cbegin(), m_buttons.cend(), [](const ChannelsButton *b) { return b->isChecked(); }));
}

QVector<int> channelsPanel::checkedChannels() const
{
    QVector<int> checked;
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons.at(i)->isChecked())
            checked.append(i);
    }
    return checked;
}

void channelsPanel::setAllCheck(bool checked)
{
    for (ChannelsButton *target : qAsConst(m_buttons)) {
        if (target->isFixed() || target->isHidden() || !target->isEnabled() || target->isChecked() == checked)
            continue;
        if (checked && !canCheckOneMore()) {
            emit maxCheckReached(m_maxChecked);
            // Stops at the first refusal and emits once; buttons checked earlier in this pass stay
            // checked.
            return;
        }
        target->setChecked(checked);
    }
}

ChannelsButton *channelsPanel::button(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

bool channelsPanel::canCheckOneMore() const
{
    // 0 or less means no limit. With a maximum of 4, three checked allows one more and four do
    // not. Hidden buttons count too.
    return m_maxChecked <= 0 || getBtnCheckNum() < m_maxChecked;
}

void channelsPanel::relayout()
{
    for (ChannelsButton *b : qAsConst(m_buttons))
        m_grid->removeWidget(b);
    // Row-major placement: with 8 columns, index 10 goes to row 1, column 2.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_grid->addWidget(m_buttons.at(i), i / m_columns, i % m_columns);
}
