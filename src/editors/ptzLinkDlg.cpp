/*
 * Builds a paged grid of PTZ rows, one per channel, loads the linkage's PTZ entries into them and
 * writes them back on Confirm. setLinkCfg fills the rows through showLinks, which resets every
 * row, places each stored entry by channel (addressed lists) or by index, then runs applyAction so
 * each number field's range and enabled state fit its action. Combo and field signals find their
 * row through rowOf on the sender. onBtnOk picks writePacked or writeByPosition by whether the
 * list is channel-addressed, and rows whose action matches no combo item carry their stored entry
 * so that action is kept.
 */
#include "editors/ptzLinkDlg.h"

#include "editors/EditorLimits.h"
#include "infra/LineEditByLimit.h"
#include "sdk/config/CZRAlarmLinkCfg.h"

#include "ui_ptzLinkDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLoggingCategory>

// Only warnings and above are enabled by default, so the debug message in the combo slot stays
// silent unless logging rules turn this category on.
Q_LOGGING_CATEGORY(lcPtzLink, "rc.editors.ptzlink", QtWarningMsg)

namespace {

// The actions in combo order, with the numbers each one accepts.
struct ActionInfo
{
    int action;
    const char *key;
    int min, max;
};
// Item order here is combo order, and index 0 (None) is the selection showLinks resets each row
// to. The min/max pair becomes the field's range in applyAction and bounds what rowNumber writes;
// for example a tour takes 0..4, so 9 becomes 4.
const ActionInfo kActions[] = {
    {CZRPTZLink::None, QT_TRANSLATE_NOOP("ptzLinkDlg", "K6333_Never"), 0, 255},
    {CZRPTZLink::GoToPreset, QT_TRANSLATE_NOOP("ptzLinkDlg", "K4770_Preset"), 0, 255},
    {CZRPTZLink::StartTour, QT_TRANSLATE_NOOP("ptzLinkDlg", "K6266_Tour"), 0, 4},
    {CZRPTZLink::RunPattern, QT_TRANSLATE_NOOP("ptzLinkDlg", "K0824_PTZPattern_Pattern"), 1, 1},
};

// Returns nullptr for -1 (no selection) or any action missing from the table, which callers read
// as "keep the stored values".
const ActionInfo *findAction(int action)
{
    for (const ActionInfo &a : kActions)
        if (a.action == action)
            return &a;
    return nullptr;
}

// Every page reuses the same grid rows: channel c goes to row kFirstGridRow + c % RowsPerPage, so
// channels 0 and 32 share a grid row and only visibility separates them.
constexpr int kFirstGridRow = 2; // below the column headers and their rule
// The highest channel an entry of a channel-addressed list can name (one byte).
constexpr int kMaxAddressedChannel = 255;

// A number left outside the action's range (typed, or kept from another action) is pulled in.
void clampToRange(LineEditByLimit *edit)
{
    // An empty field stays empty, and rowNumber later writes the action's minimum. For example a
    // field holding 200 whose action becomes a tour (0..4) is set to 4.
    if (!edit->text().isEmpty() && (edit->value() < edit->minimum() || edit->value() > edit->maximum()))
        edit->setValue(qBound(edit->minimum(), edit->value(), edit->maximum()));
}

} // namespace

// maxLinks is bounded to 0..MaxPtzLinks; it decides which rows can be chosen in a positional list
// and how many entries writePacked fills. A negative channel count builds no rows and leaves a
// single empty page.
ptzLinkDlg::ptzLinkDlg(int channelCount, int maxLinks, QWidget *parent)
    : CustomFrame(parent)
    , m_ui(new Ui::ptzLinkDlg)
    , m_maxLinks(qBound(0, maxLinks, int(CZRAlarmLinkCfg::MaxPtzLinks)))
{
    m_ui->setupUi(this);
    setWindowTitle(tr("K6211_PTZAct"));

    const int count = qBound(0, channelCount, kMaxEditorChannels);
    m_rows.resize(count);
    for (int c = 0; c < count; ++c) {
        Row &row = m_rows[c];
        row.label = new QLabel(QString::number(c + 1), m_ui->widget_rows);
        row.label->setObjectName(QStringLiteral("label_row_%1").arg(c));
        row.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.action = new QComboBox(m_ui->widget_rows);
        row.action->setObjectName(QStringLiteral("cb_action_%1").arg(c));
        for (const ActionInfo &a : kActions)
            row.action->addItem(tr(a.key), a.action);
        row.number = new LineEditByLimit(m_ui->widget_rows);
        row.number->setObjectName(QStringLiteral("lineEdit_number_%1").arg(c));
        // The field starts at the full byte range and disabled, since the row starts at None;
        // applyAction later sets the action's own range and enables it.
        row.number->setRange(0, 255);
        row.number->setEnabled(false);

        const int gridRow = kFirstGridRow + c % RowsPerPage;
        m_ui->gridLayout_rows->addWidget(row.label, gridRow, 0);
        m_ui->gridLayout_rows->addWidget(row.action, gridRow, 1);
        m_ui->gridLayout_rows->addWidget(row.number, gridRow, 2);

        // All rows share these two slots, which find their row from sender(); a widget that is not
        // in m_rows is ignored.
        connect(row.action, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &ptzLinkDlg::onComboboxChangeIndex);
        connect(row.number, &QLineEdit::editingFinished, this, &ptzLinkDlg::onLineEditChanged);
    }

    connect(m_ui->btn_pre, &QPushButton::clicked, this, &ptzLinkDlg::onBtnPreClicked);
    connect(m_ui->btn_next, &QPushButton::clicked, this, &ptzLinkDlg::onBtnNextClicked);
    connect(m_ui->btn_ok, &QPushButton::clicked, this, &ptzLinkDlg::onBtnOk);
    connect(m_ui->btn_cancel, &QPushButton::clicked, this, &ptzLinkDlg::onBtnCancel);
    // Shows only the first page's rows; until setLinkCfg is called every row is at None with an
    // empty field.
    showPage(0);
}

ptzLinkDlg::~ptzLinkDlg() = default;

int ptzLinkDlg::pageCount() const
{
    // Ceiling division with a floor of one: 33 rows give 2 pages, and 0 rows give 1, so the label
    // still reads 1/1.
    return qMax(1, (m_rows.size() + RowsPerPage - 1) / RowsPerPage);
}

QComboBox *ptzLinkDlg::actionCombo(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).action : nullptr;
}

LineEditByLimit *ptzLinkDlg::numberEdit(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).number : nullptr;
}

QLabel *ptzLinkDlg::rowLabel(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).label : nullptr;
}

void ptzLinkDlg::setLinkCfg(CZRAlarmLinkCfg *link)
{
    // The pointer is kept, not copied, because Confirm writes into this same object later. nullptr
    // resets every row to None and makes every row choosable.
    m_link = link;
    showLinks();
}

void ptzLinkDlg::setNumberAlwaysEnabled(bool always)
{
    // Only enabled states change; ranges and values are left as they are.
    m_numberAlwaysEnabled = always;
    for (Row &row : m_rows)
        updateNumberEnabled(row);
}

void ptzLinkDlg::showPage(int page)
{
    // The page is not checked here; the Pre and Next handlers wrap it into 0..pageCount()-1.
    m_page = page;
    const int first = page * RowsPerPage;
    for (int c = 0; c < m_rows.size(); ++c) {
        const bool shown = c >= first && c < first + RowsPerPage;
        m_rows[c].label->setVisible(shown);
        m_rows[c].action->setVisible(shown);
        m_rows[c].number->setVisible(shown);
    }
    m_ui->label_page->setText(QStringLiteral("%1/%2").arg(page + 1).arg(pageCount()));
    update();
}

void ptzLinkDlg::onBtnPreClicked()
{
    // Pre on page 0 wraps to the last page, and Next on the last page wraps to page 0.
    showPage(m_page > 0 ? m_page - 1 : pageCount() - 1);
}

void ptzLinkDlg::onBtnNextClicked()
{
    showPage(m_page + 1 < pageCount() ? m_page + 1 : 0);
}

bool ptzLinkDlg::rowIsChoosable(int row) const
{
    // Without channel addressing an entry's position is its channel: rows past the list's
    // capacity have no entry to write. An entry names its channel in one byte: channels above
    // 255 cannot be addressed.
    if (!m_link)
        return true;
    // With m_maxLinks 16 and a positional list, rows 0..15 can be chosen and row 16 cannot. With
    // addressing, rows 0..254 (channels 1..255) can be chosen.
    return m_link->IsPtzChannelAddressed() ? row + 1 <= kMaxAddressedChannel : row < m_maxLinks;
}

void ptzLinkDlg::showLinks()
{
    // First pass resets every row with its combo's signals blocked, so applyAction does not run
    // for each row partway through the reset.
    for (int c = 0; c < m_rows.size(); ++c) {
        Row &row = m_rows[c];
        row.hasStored = false;
        row.stored = CZRPTZLink();
        const QSignalBlocker block(row.action);
        row.action->setCurrentIndex(0);
        row.action->setEnabled(rowIsChoosable(c));
        row.number->clear();
    }
    if (m_link) {
        const bool addressed = m_link->IsPtzChannelAddressed();
        for (int i = 0; i < m_link->GetPtzLinkCount(); ++i) {
            const CZRPTZLink &link = *m_link->GetPtzLink(i);
            // An addressed list skips entries that are not valid, while a positional list takes
            // every entry, because index i is row i.
            if (addressed && !link.GetValid())
                continue;
            const int c = addressed ? int(link.GetChannel()) - 1 : i;
            // Channel numbers in entries are 1-based, so channel 1 fills row 0. Channel 0,
            // channels past the last row and a second entry for a row already filled are ignored,
            // and the first entry wins.
            if (c < 0 || c >= m_rows.size() || m_rows.at(c).hasStored)
                continue;
            Row &row = m_rows[c];
            row.hasStored = true;
            row.stored = link;
            const QSignalBlocker block(row.action);
            // An action the table does not know shows no selection and is kept as it was.
            row.action->setCurrentIndex(row.action->findData(int(link.GetAction())));
            // A None entry leaves the field empty, whatever number it holds.
            if (link.GetAction() != CZRPTZLink::None)
                row.number->setText(QString::number(link.GetNumber()));
        }
    }
    // Runs once every entry is placed, so each row's range, clamp and enabled state match its
    // final action. An unknown action leaves the row's range as it was.
    for (Row &row : m_rows)
        applyAction(row);
}

int ptzLinkDlg::rowOf(const QObject *widget) const
{
    for (int c = 0; c < m_rows.size(); ++c)
        if (m_rows.at(c).action == widget || m_rows.at(c).number == widget)
            return c;
    return -1;
}

int ptzLinkDlg::rowAction(const Row &row) const
{
    // findData gives -1 for an unknown action, which leaves the combo with no current item; this
    // returns -1 for that case.
    return row.action->currentIndex() < 0 ? -1 : row.action->currentData().toInt();
}

void ptzLinkDlg::applyAction(Row &row)
{
    const ActionInfo *info = findAction(rowAction(row));
    if (info) {
        row.number->setRange(info->min, info->max);
        clampToRange(row.number);
    }
    updateNumberEnabled(row);
}

void ptzLinkDlg::updateNumberEnabled(Row &row)
{
    const int action = rowAction(row);
    row.number->setEnabled(m_numberAlwaysEnabled || action > CZRPTZLink::None);
}

void ptzLinkDlg::onComboboxChangeIndex(int index)
{
    const int c = rowOf(sender());
    if (c < 0)
        return;
    qCDebug(lcPtzLink) << QStringLiteral("pComboBox->currentIndex: %1").arg(index);
    applyAction(m_rows[c]);
}

void ptzLinkDlg::onLineEditChanged()
{
    const int c = rowOf(sender());
    // Only clamps. The field is read again when Confirm writes, so nothing is stored here.
    if (c >= 0)
        clampToRange(m_rows[c].number);
}

quint8 ptzLinkDlg::rowNumber(const Row &row) const
{
    const ActionInfo *info = findAction(rowAction(row));
    // For an unknown action the stored number is written back and the field is ignored.
    if (!info)
        return row.stored.GetNumber();
    // An empty field writes the lowest number the action takes (0, or 1 for a pattern).
    if (row.number->text().isEmpty())
        return quint8(info->min);
    // Because every range in the table lies within 0..255, the bounded value always fits the
    // quint8.
    return quint8(qBound(info->min, row.number->value(), info->max));
}

// Packs the rows with an action into entries 0..k-1 in channel order, each naming its channel. For
// example, actions on rows 2 and 7 write entry 0 for channel 3 and entry 1 for channel 8.
void ptzLinkDlg::writePacked()
{
    int k = 0;
    for (int c = 0; c < m_rows.size(); ++c) {
        const Row &row = m_rows.at(c);
        const int action = rowAction(row);
        if (action == CZRPTZLink::None)
            continue;
        // Rows beyond m_maxLinks are dropped without error, and Confirm still closes with 1.
        if (k >= m_maxLinks)
            break;
        if (c + 1 > kMaxAddressedChannel)
            break; // not addressable: never wrapped onto a low channel
        // The list grows one default entry at a time until index k exists. If AddPtzLink refuses,
        // the method returns at once and the clearing below does not run.
        while (m_link->GetPtzLinkCount() <= k)
            if (!m_link->AddPtzLink(CZRPTZLink()))
                return;
        CZRPTZLink &link = *m_link->GetPtzLink(k);
        link.SetValid(1);
        link.SetChannel(quint8(c + 1));
        // An unknown action writes back the action the entry was read with.
        link.SetAction(action < 0 ? row.stored.GetAction() : quint8(action));
        link.SetNumber(rowNumber(row));
        ++k;
    }
    // Entries past the last one written held rows now set to "none": clear them.
    for (int i = k; i < m_link->GetPtzLinkCount(); ++i)
        *m_link->GetPtzLink(i) = CZRPTZLink();
    // With every action cleared the first entry stays in use, without an action, so that the
    // list is still read as channel-addressed.
    if (k == 0 && m_link->GetPtzLinkCount() > 0)
        *m_link->GetPtzLink(0) = CZRPTZLink(CZRPTZLink::None, 0, 1, 1);
}

// Writes row c into entry c for rows below both the row count and m_maxLinks, leaving each entry's
// valid flag and channel alone. A None row clears an existing entry but never adds one.
void ptzLinkDlg::writeByPosition()
{
    for (int c = 0; c < m_rows.size() && c < m_maxLinks; ++c) {
        const Row &row = m_rows.at(c);
        const int action = rowAction(row);
        if (action < 0)
            continue; // unknown stored action: left as it was
        if (action == CZRPTZLink::None) {
            if (CZRPTZLink *link = m_link->GetPtzLink(c)) {
                link->SetAction(CZRPTZLink::None);
                link->SetNumber(0);
            }
            continue;
        }
        // Growing up to index c adds default entries for earlier rows that had none.
        while (m_link->GetPtzLinkCount() <= c)
            if (!m_link->AddPtzLink(CZRPTZLink()))
                return;
        CZRPTZLink &link = *m_link->GetPtzLink(c);
        link.SetAction(quint8(action));
        link.SetNumber(rowNumber(row));
    }
}

void ptzLinkDlg::onBtnOk()
{
    if (m_link) {
        // Chosen from the linkage's current state, with the same test showLinks and rowIsChoosable
        // use.
        if (m_link->IsPtzChannelAddressed())
            writePacked();
        else
            writeByPosition();
    }
    // Closes with 1 even when there is no linkage or a write stopped early.
    done(1);
}

void ptzLinkDlg::onBtnCancel()
{
    done(0);
}
