/*
 * Shows one row of schedule, manual and stop radio buttons per channel plus an "All" row, built to
 * the device's channel count and edited against a CZRRecordCtrl. Each row keeps its chosen type
 * and emits selectedType when one of its buttons turns on; the page answers an "All" choice by
 * setting every row, and any other choice by working out the "All" row again, then marks the page
 * modified. afterFill sets the rows from the device, collectExtra writes the valid row types back,
 * and hasPendingEdits compares the channel rows with the stored object.
 */
#include "pages/storage/RecordControl.h"

#include "sdk/ZRCommands.h"
#include "sdk/config/CZRRecordCfg.h"
#include "ui_RecordControl.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

ChannelRecordControl::ChannelRecordControl(int channel, const QString &title, QWidget *parent)
    : QWidget(parent), m_channel(channel), m_group(new QButtonGroup(this))
{
    // A negative channel marks the "All" row; channel rows are named from 1, e.g. channel 0
    // becomes "row_1".
    setObjectName(channel < 0 ? QStringLiteral("row_all") : QStringLiteral("row_%1").arg(channel + 1));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto *name = new QLabel(title, this);
    name->setMinimumWidth(120);
    row->addWidget(name);
    // This order sets the order of the buttons in the group, which setType relies on to map a type
    // to an index.
    const struct
    {
        const char *key;
        const char *objectName;
        void (ChannelRecordControl::*slot)(bool);
    } modes[] = {{QT_TR_NOOP("K6199_Schedule"), "rd_schedule", &ChannelRecordControl::rdScheduletoggled},
                 {QT_TR_NOOP("K6233_Manual"), "rd_manual", &ChannelRecordControl::rdManualtoggled},
                 {QT_TR_NOOP("K6203_Stop"), "rd_stop", &ChannelRecordControl::rdStoptoggled}};
    for (const auto &m : modes) {
        auto *button = new QRadioButton(tr(m.key), this);
        button->setObjectName(QLatin1String(m.objectName));
        button->setAccessibleName(title + QLatin1Char(' ') + button->text());
        m_group->addButton(button);
        row->addWidget(button);
        connect(button, &QRadioButton::toggled, this, m.slot);
    }
    row->addStretch(1);
}

void ChannelRecordControl::setType(int type)
{
    m_type = type;
    const QList<QAbstractButton *> buttons = m_group->buttons(); // schedule, manual, stop
    // Any type other than the three maps to -1, which leaves every button unchecked while m_type
    // keeps the value given.
    const int checked = type == ZRRECCTRL_SCHEDULE ? 0 : type == ZRRECCTRL_MANUAL ? 1 : type == ZRRECCTRL_STOP ? 2 : -1;
    // The blockers keep a programmatic change from reaching chosen and being taken for the
    // operator's choice.
    const QSignalBlocker blocker(this);
    // An exclusive group will not let its checked button be cleared, so exclusivity is lifted
    // while the buttons are set.
    m_group->setExclusive(false);
    for (int i = 0; i < buttons.size(); ++i) {
        const QSignalBlocker quiet(buttons[i]);
        buttons[i]->setChecked(i == checked);
    }
    m_group->setExclusive(true);
}

void ChannelRecordControl::rdScheduletoggled(bool on) { chosen(on, ZRRECCTRL_SCHEDULE); }
void ChannelRecordControl::rdManualtoggled(bool on) { chosen(on, ZRRECCTRL_MANUAL); }
void ChannelRecordControl::rdStoptoggled(bool on) { chosen(on, ZRRECCTRL_STOP); }

void ChannelRecordControl::chosen(bool on, int type)
{
    // A switch of buttons sends one toggle off and one toggle on; only the latter counts.
    if (!on)
        return;
    m_type = type;
    emit selectedType(type, m_channel);
}

RecordControl::RecordControl(QWidget *parent)
    : SettingsPage(parent), m_ui(std::make_unique<Ui::RecordControl>())
{
    m_ui->setupUi(this);
    setObject<CZRRecordCtrl>(ZR_CMD_GET_RECORDCTRL, ZR_CMD_SET_RECORDCTRL);
    setPageWidgets(m_ui->labelNote, m_ui->btn_save, m_ui->btn_refresh);
}

RecordControl::~RecordControl() = default;

void RecordControl::beforeFill(const IZRConfig &cfg)
{
    const int count = static_cast<const CZRRecordCtrl &>(cfg).GetChannelCount();
    // The rows are rebuilt only on the first fill or when the channel count changed; otherwise the
    // existing rows are reused.
    if (m_all && m_rows.size() == count)
        return;
    // The rows follow the device's channel count.
    qDeleteAll(m_rows);
    m_rows.clear();
    delete m_all;
    auto *layout = m_ui->rowsLayout;
    // The "All" row is placed first and is recreated along with the channel rows.
    m_all = new ChannelRecordControl(-1, tr("K0019_All"), m_ui->rows);
    layout->addWidget(m_all);
    connect(m_all, &ChannelRecordControl::selectedType, this, &RecordControl::rdSelectedType);
    for (int c = 0; c < count; ++c) {
        auto *row = new ChannelRecordControl(c, QString::number(c + 1), m_ui->rows);
        layout->addWidget(row);
        connect(row, &ChannelRecordControl::selectedType, this, &RecordControl::rdSelectedType);
        m_rows << row;
    }
    layout->addStretch(1);
}

void RecordControl::afterFill(const IZRConfig &cfg)
{
    const auto &ctrl = static_cast<const CZRRecordCtrl &>(cfg);
    for (ChannelRecordControl *row : qAsConst(m_rows))
        row->setType(ctrl.GetChannelRecType(row->channel()));
    showAllRow();
}

void RecordControl::showAllRow()
{
    if (!m_all || m_rows.isEmpty())
        return;
    // The "All" row shows the common type, or no choice when they differ, e.g. schedule, schedule,
    // manual gives NoType.
    const int first = m_rows.first()->type();
    bool same = true;
    for (const ChannelRecordControl *row : qAsConst(m_rows))
        same = same && row->type() == first;
    m_all->setType(same ? first : ChannelRecordControl::NoType);
}

void RecordControl::rdSelectedType(int type, int channel)
{
    if (channel < 0) {
        // Setting rows does not emit selectedType, so this cannot loop back here.
        for (ChannelRecordControl *row : qAsConst(m_rows))
            row->setType(type);
    } else {
        showAllRow();
    }
    updateModified();
}

bool RecordControl::collectExtra(IZRConfig &cfg)
{
    auto &ctrl = static_cast<CZRRecordCtrl &>(cfg);
    // The "All" type is written first so each row's own valid type, written after it, decides its
    // channel.
    if (m_all && CZRRecordCtrl::IsValidType(m_all->type()))
        ctrl.SetAllChannelInRecType(m_all->type());
    for (const ChannelRecordControl *row : qAsConst(m_rows))
        if (CZRRecordCtrl::IsValidType(row->type()))
            ctrl.SetChannelRecType(row->channel(), row->type());
    return true;
}

bool RecordControl::hasPendingEdits() const
{
    const auto *ctrl = static_cast<const CZRRecordCtrl *>(object());
    if (!ctrl)
        return false;
    // Only channel rows are compared; the "All" row is derived from them.
    for (const ChannelRecordControl *row : qAsConst(m_rows))
        if (row->type() != ctrl->GetChannelRecType(row->channel()))
            return true;
    return false;
}

void RecordControl::setEditing(bool enabled)
{
    SettingsPage::setEditing(enabled);
    // One switch enables or disables every row together.
    m_ui->rows->setEnabled(enabled);
}
