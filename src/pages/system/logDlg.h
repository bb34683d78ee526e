#pragma once

#include "shell/CommonWidget.h"

#include <memory>

class CZRLogEntry;
class CZRLogList;
class QStandardItemModel;

namespace Ui {
class logDlg;
}

// The device's log: a search by category and time span, shown a page of entries at a time,
// saved to a text file, cleared on the device; and the settings of what the device records.
class logDlg final : public CommonWidget
{
    Q_OBJECT
public:
    static constexpr int PageSize = 900;

    explicit logDlg(QWidget *parent = nullptr);
    ~logDlg() override;

    // Sets the search span to the device's current day.
    void initData() override;

    // The text an entry's kind shows; a kind this module does not know says so with its number.
    static QString eventText(int kind);
    // One line of the saved file: each field followed by a tab.
    static QString fileLine(const CZRLogEntry &entry);

private slots:
    void on_btnQuery_clicked();
    void on_btnBackup_clicked();
    void on_btnClear_clicked();
    void on_btnFilter_clicked();
    void on_btnPre_clicked();
    void on_btnNext_clicked();

private:
    void showPage();
    void forgetResult();
    void message(const QString &text);

    std::unique_ptr<Ui::logDlg> m_ui;
    QStandardItemModel *m_model = nullptr;
    std::unique_ptr<CZRLogList> m_result;
    int m_total = 0;  // entries found, never more than the result holds
    int m_offset = 0; // the first shown entry, a multiple of PageSize
};
