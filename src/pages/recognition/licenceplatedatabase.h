#pragma once

#include "shell/CgiSession.h"
#include "shell/SettingsPage.h"

#include <QStringList>
#include <QVector>

class CZRLPPlates;
class LineToolbar;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

// The licence-plate libraries of the device: add, rename and delete a library; search its
// plates, add one, delete the checked ones, import plates from a workbook and export the
// checked or all plates to one. Every change is a call of its own; the list is what loads.
class licenceplatedatabase final : public SettingsPage
{
    Q_OBJECT
public:
    explicit licenceplatedatabase(QWidget *parent = nullptr);
    ~licenceplatedatabase() override;

    int currentLibrary() const { return m_library; }

protected:
    int readFromDevice(IZRConfig &fresh) override;
    void afterFill(const IZRConfig &cfg) override;
    void setEditing(bool enabled) override;

private slots:
    void OnLineToolBarClicked(int index);
    void OnLineToolBarEdit(int index);
    void OnLineToolBarDel(int index);
    void OnTableWidgetClicked(int row, int column);
    void OnHeaderViewClicked(int section);
    void on_btn_Add_pressed();
    void on_btn_search_pressed();
    void on_btn_LPAdd_pressed();
    void on_btn_LPDel_pressed();
    void on_btn_Import_pressed();
    void on_btn_Export_pressed();
    void on_btn_ExportAll_pressed();

private:
    struct Library
    {
        int id;
        QString name;
    };
    void buildForm();
    void selectLibrary(int index);
    // The plates of the selected library that hold `filter`; false when the device refused.
    bool fetch(const QString &filter, QStringList *plates);
    void search();
    QStringList checkedPlates() const;
    void updateActions();
    void tell(const QString &text);
    void exportPlates(const QStringList &plates);
    int sendPlates(bool add, const CZRLPPlates &plates);

    CgiSession m_cgi;
    QVector<Library> m_libraries;
    QVector<LineToolbar *> m_rows;
    int m_library = -1; // index into m_libraries
    bool m_editing = false;

    QWidget *m_listHost = nullptr;
    QVBoxLayout *m_list = nullptr;
    QLabel *m_librariesTitle = nullptr;
    QPushButton *m_add = nullptr;
    QLabel *m_searchLabel = nullptr;
    QLineEdit *m_filter = nullptr;
    QPushButton *m_search = nullptr;
    QPushButton *m_plateAdd = nullptr;
    QPushButton *m_plateDelete = nullptr;
    QPushButton *m_import = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_exportAll = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_note = nullptr;
    QPushButton *m_refresh = nullptr;
};
