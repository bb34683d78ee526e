/*
 * Lays out one check button per channel, eight to a grid row, and tracks which are checked.
 * setSourceChannel pins one button checked and disabled, disableChannel takes others out of reach,
 * and the All button toggles the remaining enabled buttons. selectedChannels reads the result
 * after the dialog closes and always leaves the source out.
 */
#include "editors/selectCopyChannelDlg.h"

#include "editors/EditorLimits.h"
#include "infra/ChannelsButton.h"

#include "ui_selectCopyChannelDlg.h"

namespace {
constexpr int kButtonsPerRow = 8;
}

selectCopyChannelDlg::selectCopyChannelDlg(int channelCount, QWidget *parent)
    : CustomFrame(parent)
    , m_ui(new Ui::selectCopyChannelDlg)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("K6323_CopyToOtherChannel"));

    const int count = qBound(0, channelCount, kMaxEditorChannels);
    m_buttons.reserve(count);
    for (int c = 0; c < count; ++c) {
        auto *button = new ChannelsButton(QString::number(c + 1), m_ui->widget_channels);
        button->setObjectName(QStringLiteral("btn_channel_%1").arg(c));
        // Button c goes to grid row c / 8, column c % 8, so index 8 (label 9) starts the second
        // row.
        m_ui->gridLayout_channels->addWidget(button, c / kButtonsPerRow, c % kButtonsPerRow);
        m_buttons.append(button);
    }

    connect(m_ui->btn_all, &QPushButton::clicked, this, &selectCopyChannelDlg::onBtnAllClicked);
    connect(m_ui->btn_ok, &QPushButton::clicked, this, &selectCopyChannelDlg::onBtnOk);
    connect(m_ui->btn_cancel, &QPushButton::clicked, this, &selectCopyChannelDlg::onBtnCancel);
}

selectCopyChannelDlg::~selectCopyChannelDlg() = default;

ChannelsButton *selectCopyChannelDlg::channelButton(int c) const
{
    return c >= 0 && c < m_buttons.size() ? m_buttons.at(c) : nullptr;
}

void selectCopyChannelDlg::setSourceChannel(int c)
{
    // The old source is released first, so at most one button is fixed. A released button comes
    // back unchecked and enabled, even if disableChannel had been called on it before.
    if (ChannelsButton *old = channelButton(m_sourceChannel)) {
        old->setFixed(false);
        old->setChecked(false);
        old->setEnabled(true);
    }
    ChannelsButton *button = channelButton(c);
    // An index with no button sets the source to -1.
    m_sourceChannel = button ? c : -1;
    if (!button)
        return;
    button->setChecked(true);
    button->setFixed(true);
    button->setEnabled(false);
}

void selectCopyChannelDlg::disableChannel(int c)
{
    // The source stays checked: it is where the settings come from, not where they go.
    if (c == m_sourceChannel)
        return;
    if (ChannelsButton *button = channelButton(c)) {
        button->setChecked(false);
        button->setEnabled(false);
    }
}

bool selectCopyChannelDlg::isChannelSelected(int c) const
{
    const ChannelsButton *button = channelButton(c);
    return button && button->isChecked();
}

QVector<int> selectCopyChannelDlg::selectedChannels() const
{
    QVector<int> out;
    for (int c = 0; c < m_buttons.size(); ++c)
        if (c != m_sourceChannel && m_buttons.at(c)->isChecked())
            out << c;
    return out;
}

void selectCopyChannelDlg::onBtnAllClicked()
{
    // m_all flips on every click whatever the buttons show, so after manual unchecking a click may
    // check rather than clear. Disabled buttons and the source are never changed.
    m_all = !m_all;
    m_ui->btn_all->setChecked(m_all);
    for (int c = 0; c < m_buttons.size(); ++c)
        if (c != m_sourceChannel && m_buttons.at(c)->isEnabled())
            m_buttons.at(c)->setChecked(m_all);
}

void selectCopyChannelDlg::onBtnOk()
{
    done(1);
}

void selectCopyChannelDlg::onBtnCancel()
{
    done(0);
}
