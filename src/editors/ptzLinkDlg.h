#pragma once

#include "infra/CustomFrame.h"

#include "sdk/config/CZRPTZLink.h"

#include <QVector>

#include <memory>

class CZRAlarmLinkCfg;
class LineEditByLimit;
class QComboBox;
class QLabel;

namespace Ui {
class ptzLinkDlg;
}

// Edits the PTZ actions of an alarm linkage: one row per channel (action and its number), 32 rows
// to a page. Confirm writes the rows into the linkage given with setLinkCfg and closes with 1;
// Cancel leaves it untouched.
//
// A channel-addressed list (its first entry is valid) is packed: the k-th row with an action
// writes entry k with its channel; entries left over are cleared. In any other list an entry's
// position is its channel, so row c writes entry c and rows beyond the list's capacity cannot be
// chosen. A row set to "none" clears its entry; a row whose stored action is unknown keeps it.
class ptzLinkDlg final : public CustomFrame
{
    Q_OBJECT
public:
    static constexpr int RowsPerPage = 32;

    ptzLinkDlg(int channelCount, int maxLinks, QWidget *parent = nullptr);
    ~ptzLinkDlg() override;

    // The linkage the rows show and Confirm writes; it must outlive the dialog's use.
    void setLinkCfg(CZRAlarmLinkCfg *link);
    // Number fields are editable on every row, not only on rows with an action.
    void setNumberAlwaysEnabled(bool always);

    int rowCount() const { return m_rows.size(); }
    int currentPage() const { return m_page; }
    int pageCount() const;
    QComboBox *actionCombo(int row) const;
    LineEditByLimit *numberEdit(int row) const;
    QLabel *rowLabel(int row) const;

public slots:
    void onBtnPreClicked();
    void onBtnNextClicked();
    void onBtnOk();
    void onBtnCancel();
    void onComboboxChangeIndex(int index);
    void onLineEditChanged();

private:
    struct Row
    {
        QLabel *label = nullptr;
        QComboBox *action = nullptr;
        LineEditByLimit *number = nullptr;
        bool hasStored = false;  // the linkage had an entry for this row
        CZRPTZLink stored;       // that entry, kept when the row's action is unknown
    };

    void showPage(int page);
    void showLinks();
    void applyAction(Row &row);
    void updateNumberEnabled(Row &row);
    bool rowIsChoosable(int row) const;
    int rowOf(const QObject *widget) const;
    // The row's action, or -1 when the stored action matches no item.
    int rowAction(const Row &row) const;
    quint8 rowNumber(const Row &row) const;
    void writePacked();
    void writeByPosition();

    std::unique_ptr<Ui::ptzLinkDlg> m_ui;
    QVector<Row> m_rows;
    CZRAlarmLinkCfg *m_link = nullptr;
    int m_maxLinks;
    int m_page = 0;
    bool m_numberAlwaysEnabled = false;
};
