/*
 * Builds the plate library page: a list of libraries on the left and, for the chosen library, a
 * searchable table of plates with add, delete, import and export. SettingsPage loads the library
 * list through readFromDevice, and afterFill rebuilds the rows and chooses the earlier library
 * again by id. Choosing a library fetches its plates with the current filter. Plate changes go to
 * the device as fixed-width fields in a CZRLPPlates and are followed by a new search; library
 * changes are followed by a full reload through initData. Every action needs editing to be on, and
 * updateActions keeps the buttons in step with the chosen library and the checked rows.
 */
#include "pages/recognition/licenceplatedatabase.h"

#include "infra/MessageBox.h"
#include "pages/recognition/LPDatabase.h"
#include "pages/recognition/LineToolbar.h"
#include "pages/recognition/PlateWorkbook.h"
#include "sdk/ZRErrors.h"
#include "sdk/ZRNetCGI.h"
#include "sdk/base/CZRString.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRLicencePlate.h"
#include "shell/FileChoice.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column positions in the plate table; the check column holds one user-checkable item per row.
enum PlateColumn { PlateColCheck = 0, PlateColNumber = 1, PlateColPlate = 2 };

const char *const kPlateWorkbookFilter = "xlsx files (*.xlsx)";

// The object name must match the on_<name>_pressed slots, because connectSlotsByName connects them
// by that name.
QPushButton *plateButton(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

licenceplatedatabase::licenceplatedatabase(QWidget *parent) : SettingsPage(parent)
{
    setObjectName(QStringLiteral("licenceplatedatabase"));
    buildForm();
    // There is only a get code: libraries are never saved as a whole, and each change goes through
    // its own call.
    setObject<CZRLPLibraries>(ZR_CGI_LP_GET_DATABASES, 0);
    // No save button is given to the page.
    setPageWidgets(m_note, nullptr, m_refresh);
    // Connects the on_..._pressed slots by the buttons' object names, so it must come after
    // buildForm.
    QMetaObject::connectSlotsByName(this);
    updateActions();
}

licenceplatedatabase::~licenceplatedatabase() = default;

void licenceplatedatabase::buildForm()
{
    m_librariesTitle = new QLabel(tr("K8040_LPLibrary"), this);
    m_add = plateButton(this, "btn_Add", tr("K0007_Add"));
    // No parent is given here because the scroll area takes ownership when this is set as its
    // widget.
    m_listHost = new QWidget;
    m_listHost->setObjectName(QStringLiteral("widget_DB"));
    m_list = new QVBoxLayout(m_listHost);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(1);
    // The stretch stays last; rows are inserted before it so they stack at the top.
    m_list->addStretch(1);
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(m_listHost);
    scroll->setWidgetResizable(true);
    scroll->setFixedWidth(260);

    m_searchLabel = new QLabel(tr("K8042_LPNo"), this);
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("textEdit"));
    m_filter->setMaxLength(CZRLPPlates::FieldBytes - 1);
    m_searchLabel->setBuddy(m_filter);
    m_search = plateButton(this, "btn_search", tr("K3916_Search"));
    m_plateAdd = plateButton(this, "btn_LPAdd", tr("K0007_Add"));
    m_plateDelete = plateButton(this, "btn_LPDel", tr("K0008_Delete"));
    m_import = plateButton(this, "btn_Import", tr("K0604_Import"));
    m_export = plateButton(this, "btn_Export", tr("K3723_Export"));
    m_exportAll = plateButton(this, "btn_ExportAll", tr("K8303_ExportAll"));

    m_table = new QTableWidget(0, 3, this);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setHorizontalHeaderLabels({QString(), tr("K4738_No"), tr("K8042_LPNo")});
    m_table->setAccessibleName(tr("K8040_LPLibrary"));
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With no selection, rows are picked only through their check boxes.
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->horizontalHeader()->setSectionResizeMode(PlateColCheck, QHeaderView::Fixed);
    m_table->setColumnWidth(PlateColCheck, 32);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setSectionsClickable(true);
    // The check column's header item carries a check state, which OnHeaderViewClicked uses to
    // check or clear all rows.
    auto *headerItem = new QTableWidgetItem;
    headerItem->setCheckState(Qt::Unchecked);
    m_table->setHorizontalHeaderItem(PlateColCheck, headerItem);
    connect(m_table, &QTableWidget::cellClicked, this, &licenceplatedatabase::OnTableWidgetClicked);
    // A box the user toggles changes its item, which refreshes the delete and export buttons.
    connect(m_table, &QTableWidget::itemChanged, this, [this] { updateActions(); });
    connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this, &licenceplatedatabase::OnHeaderViewClicked);

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("labelNote"));
    m_refresh = plateButton(this, "btn_refresh", tr("K0414_Refresh"));

    auto *left = new QVBoxLayout;
    auto *leftHead = new QHBoxLayout;
    leftHead->addWidget(m_librariesTitle, 1);
    leftHead->addWidget(m_add);
    left->addLayout(leftHead);
    left->addWidget(scroll, 1);

    auto *right = new QVBoxLayout;
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(m_searchLabel);
    searchRow->addWidget(m_filter, 1);
    searchRow->addWidget(m_search);
    right->addLayout(searchRow);
    auto *actions = new QHBoxLayout;
    for (QPushButton *b : {m_plateAdd, m_plateDelete, m_import, m_export, m_exportAll})
        actions->addWidget(b);
    actions->addStretch(1);
    right->addLayout(actions);
    right->addWidget(m_table, 1);

    auto *body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(right, 1);
    auto *page = new QVBoxLayout(this);
    page->addLayout(body, 1);
}

// --- load -------------------------------------------------------------------------------------

int licenceplatedatabase::readFromDevice(IZRConfig &fresh)
{
    auto *out = zrconfig_cast<CZRLPLibraries>(&fresh);
    // A record of another type is refused before any call to the device.
    if (!out)
        return ZR_ERR_BAD_ARGUMENT;
    return m_cgi.run(loginInfo(), [out](ZRHandle cgi) { return ZRCGIConfigGetLicencePlateDatabase(cgi, out); });
}

void licenceplatedatabase::afterFill(const IZRConfig &cfg)
{
    const auto &list = static_cast<const CZRLPLibraries &>(cfg);
    // The id of the current library is saved before the list is replaced, so it can be chosen
    // again if it still exists. It is -1 when none is chosen.
    const int previous = m_library >= 0 && m_library < m_libraries.size() ? m_libraries.at(m_library).id : -1;
    m_libraries.clear();
    // At most MaxLibraries entries are taken, however many the device returns.
    for (int i = 0; i < list.entries.size() && i < CZRLPLibraries::MaxLibraries; ++i) {
        const CZRLPLibraries::Entry &e = list.entries.at(i);
        // A name is at most one field's worth, whatever the device sends.
        m_libraries << Library{e.id, CZRString::Fixed(QString::fromUtf8(e.name), CZRLPLibraries::NameField)};
    }
    // A row may be the one whose button led here: it goes once its click is over.
    for (LineToolbar *row : qAsConst(m_rows)) {
        // Each old row is hidden and removed at once, so only the new rows show; deleteLater waits
        // until control returns to the event loop.
        row->hide();
        m_list->removeWidget(row);
        row->deleteLater();
    }
    m_rows.clear();
    for (int i = 0; i < m_libraries.size(); ++i) {
        // Each row carries its position in m_libraries, and selectLibrary compares that position
        // with the chosen index.
        auto *row = new LineToolbar(i, m_libraries.at(i).name, m_listHost);
        connect(row, &LineToolbar::signalClicked, this, &licenceplatedatabase::OnLineToolBarClicked);
        connect(row, &LineToolbar::signalClickEdit, this, &licenceplatedatabase::OnLineToolBarEdit);
        connect(row, &LineToolbar::signalClickDel, this, &licenceplatedatabase::OnLineToolBarDel);
        // count() - 1 is the position of the stretch, so each new row goes just above it.
        m_list->insertWidget(m_list->count() - 1, row);
        row->show();
        m_rows << row;
    }
    // The earlier library is chosen if its id is still listed; otherwise the first library, or
    // none when the list is empty. Example: with ids 4, 7 and 9 and 7 chosen before a rename,
    // index 1 stays chosen.
    int index = m_libraries.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_libraries.size(); ++i)
        if (m_libraries.at(i).id == previous)
            index = i;
    selectLibrary(index);
}

void licenceplatedatabase::setEditing(bool enabled)
{
    SettingsPage::setEditing(enabled);
    // The flag is kept here because every handler below checks it.
    m_editing = enabled;
    for (LineToolbar *row : qAsConst(m_rows))
        row->setEnabled(enabled);
    updateActions();
}

void licenceplatedatabase::updateActions()
{
    // Library actions need editing and a chosen library. Delete and export also need at least one
    // checked row.
    const bool library = m_editing && m_library >= 0;
    const bool checked = library && !checkedPlates().isEmpty();
    m_add->setEnabled(m_editing);
    for (QWidget *w : {static_cast<QWidget *>(m_filter), static_cast<QWidget *>(m_search),
                       static_cast<QWidget *>(m_plateAdd), static_cast<QWidget *>(m_import),
                       static_cast<QWidget *>(m_exportAll)})
        w->setEnabled(library);
    m_plateDelete->setEnabled(checked);
    m_export->setEnabled(checked);
}

void licenceplatedatabase::tell(const QString &text)
{
    INFRA::MessageBox::Information(this, tr("K4602_LbTitle"), text);
}

// --- libraries --------------------------------------------------------------------------------

void licenceplatedatabase::selectLibrary(int index)
{
    // Any out-of-range index, including -1, means no library is chosen.
    m_library = index >= 0 && index < m_libraries.size() ? index : -1;
    for (LineToolbar *row : qAsConst(m_rows))
        row->setSelected(row->index() == m_library);
    // The table is emptied first, so it stays empty when no library is chosen.
    m_table->setRowCount(0);
    if (m_library >= 0)
        search();
    updateActions();
}

void licenceplatedatabase::OnLineToolBarClicked(int index)
{
    if (m_editing)
        selectLibrary(index);
}

void licenceplatedatabase::on_btn_Add_pressed()
{
    if (!m_editing)
        return;
    LPDatabase dialog(tr("K0007_Add"), tr("K8041_LPLibraryName"), QString(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QByteArray name = dialog.text().toUtf8();
    const int rc = m_cgi.run(loginInfo(), [&](ZRHandle cgi) { return ZRCGIConfigLicencePlateDatabaseAdd(cgi, name.constData()); });
    // ZR_ERR_BAD_ARGUMENT gets its own message, separate from other failures.
    tell(rc == ZR_OK ? tr("K0518_AddSuccess") : rc == ZR_ERR_BAD_ARGUMENT ? tr("K8043_LPAddError") : tr("K0517_AddFail"));
    // The list is reloaded whatever the result, so the page shows what the device holds.
    initData();
}

void licenceplatedatabase::OnLineToolBarEdit(int index)
{
    // The index comes from a row's signal, so it is checked against the current list.
    if (!m_editing || index < 0 || index >= m_libraries.size())
        return;
    LPDatabase dialog(tr("K6936_Modify"), tr("K8041_LPLibraryName"), m_libraries.at(index).name, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QByteArray name = dialog.text().toUtf8();
    // The device is addressed by the library id, not by the row's position.
    const int id = m_libraries.at(index).id;
    const int rc = m_cgi.run(loginInfo(), [&](ZRHandle cgi) { return ZRCGIConfigLicencePlateDatabaseModify(cgi, id, name.constData()); });
    tell(rc == ZR_OK ? tr("K6403_OperationSuccess") : tr("K6404_OperationFail"));
    initData();
}

void licenceplatedatabase::OnLineToolBarDel(int index)
{
    if (!m_editing || index < 0 || index >= m_libraries.size())
        return;
    if (!askToConfirm(tr("K6156_ConfirmDelete"), tr("K4602_LbTitle")))
        return;
    const int id = m_libraries.at(index).id;
    const int rc = m_cgi.run(loginInfo(), [&](ZRHandle cgi) { return ZRCGIConfigLicencePlateDatabaseDelete(cgi, id); });
    tell(rc == ZR_OK ? tr("K6403_OperationSuccess") : tr("K6404_OperationFail"));
    initData();
}

// --- plates -----------------------------------------------------------------------------------

bool licenceplatedatabase::fetch(const QString &filter, QStringList *plates)
{
    if (m_library < 0)
        return false;
    const int id = m_libraries.at(m_library).id;
    // The filter is trimmed and cut to one plate field before it is sent; export-all passes an
    // empty filter.
    const QByteArray text = CZRString::Fixed(filter.trimmed(), CZRLPPlates::FieldBytes).toUtf8();
    CZRLPPlates list;
    const int rc = m_cgi.run(loginInfo(), [&](ZRHandle cgi) {
        return ZRCGIConfigLicencePlateDatabaseLPSearch(cgi, id, text.constData(), &list);
    });
    if (rc != ZR_OK)
        return false;
    // The caller's list is changed only on success, so a failed call leaves it as it was.
    plates->clear();
    plates->reserve(list.count());
    for (int i = 0; i < list.count(); ++i)
        plates->append(list.plate(i));
    return true;
}

void licenceplatedatabase::search()
{
    QStringList plates;
    const bool ok = fetch(m_filter->text(), &plates);
    // Signals are blocked while the table is rebuilt, so the rows emit no itemChanged;
    // updateActions runs once at the end.
    QSignalBlocker quiet(m_table);
    m_table->setRowCount(0);
    // The select-all header is cleared together with the rows.
    m_table->horizontalHeaderItem(PlateColCheck)->setCheckState(Qt::Unchecked);
    if (!ok) {
        showNote(m_note, tr("K6404_OperationFail"));
        updateActions();
        return;
    }
    m_note->clear();
    m_table->setRowCount(plates.size());
    for (int row = 0; row < plates.size(); ++row) {
        auto *check = new QTableWidgetItem;
        check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        check->setCheckState(Qt::Unchecked);
        m_table->setItem(row, PlateColCheck, check);
        // The number column is the row's position counted from 1, not a value from the device.
        m_table->setItem(row, PlateColNumber, new QTableWidgetItem(QString::number(row + 1)));
        m_table->setItem(row, PlateColPlate, new QTableWidgetItem(plates.at(row)));
    }
    updateActions();
}

void licenceplatedatabase::on_btn_search_pressed()
{
    if (m_editing && m_library >= 0)
        search();
}

QStringList licenceplatedatabase::checkedPlates() const
{
    QStringList plates;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QTableWidgetItem *check = m_table->item(row, PlateColCheck);
        const QTableWidgetItem *plate = m_table->item(row, PlateColPlate);
        // Rows that lack either item are skipped.
        if (check && plate && check->checkState() == Qt::Checked)
            plates << plate->text();
    }
    return plates;
}

void licenceplatedatabase::OnTableWidgetClicked(int row, int column)
{
    // A click anywhere on the row's box cell toggles it, as on the box itself.
    if (column != PlateColCheck || !m_table->item(row, PlateColCheck))
        return;
    // The buttons are refreshed to match the checked rows after the click.
    updateActions();
}

void licenceplatedatabase::OnHeaderViewClicked(int section)
{
    if (section != PlateColCheck || !m_editing)
        return;
    QTableWidgetItem *header = m_table->horizontalHeaderItem(PlateColCheck);
    // The header flips between checked and unchecked; any state other than checked turns to
    // checked.
    const Qt::CheckState state = header->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    header->setCheckState(state);
    {
        // Signals are held while every row is set, and the buttons are updated once afterwards.
        QSignalBlocker quiet(m_table);
        for (int row = 0; row < m_table->rowCount(); ++row)
            if (QTableWidgetItem *check = m_table->item(row, PlateColCheck))
                check->setCheckState(state);
    }
    // The view is repainted once after the bulk change.
    m_table->viewport()->update();
    updateActions();
}

int licenceplatedatabase::sendPlates(bool add, const CZRLPPlates &plates)
{
    // A library must be chosen; every caller checks m_library before this point.
    const int id = m_libraries.at(m_library).id;
    return m_cgi.run(loginInfo(), [&](ZRHandle cgi) {
        // The fields go as one block along with their count, one fixed-width field per plate.
        return add ? ZRCGIConfigLicencePlateDatabaseLPAdd(cgi, id, plates.fields.constData(), plates.count())
                   : ZRCGIConfigLicencePlateDatabaseLPDelete(cgi, id, plates.fields.constData(), plates.count());
    });
}

void licenceplatedatabase::on_btn_LPAdd_pressed()
{
    if (!m_editing || m_library < 0)
        return;
    LPDatabase dialog(tr("K0007_Add"), tr("K8042_LPNo"), QString(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CZRLPPlates plates;
    // The typed text becomes a single plate field.
    plates.addPlate(dialog.text());
    tell(sendPlates(true, plates) == ZR_OK ? tr("K6403_OperationSuccess") : tr("K6404_OperationFail"));
    // The table is fetched again with the current filter to show the result.
    search();
}

void licenceplatedatabase::on_btn_LPDel_pressed()
{
    // The checked plates are collected before the guard, since both the guard and the request use
    // them.
    const QStringList checked = checkedPlates();
    if (!m_editing || m_library < 0 || checked.isEmpty())
        return;
    if (!askToConfirm(tr("K6156_ConfirmDelete"), tr("K4602_LbTitle")))
        return;
    CZRLPPlates plates;
    for (const QString &p : checked)
        plates.addPlate(p);
    tell(sendPlates(false, plates) == ZR_OK ? tr("K6403_OperationSuccess") : tr("K6404_OperationFail"));
    search();
}

void licenceplatedatabase::on_btn_Import_pressed()
{
    if (!m_editing || m_library < 0)
        return;
    const QString path = FileChoice::open(this, tr("K0614_ImportSelect"), QLatin1String(kPlateWorkbookFilter));
    if (path.isEmpty())
        return;
    QStringList rows;
    // Every read failure, from a file that is no workbook to one past the default limits, gives
    // the same message.
    if (PlateWorkbook::read(path, &rows) != PlateWorkbook::Status::Ok) {
        tell(tr("K6404_OperationFail"));
        return;
    }
    // One field per row after the header, an empty cell as an empty field.
    CZRLPPlates plates;
    // Space for every row's field is reserved in one step.
    plates.fields.reserve(rows.size() * CZRLPPlates::FieldBytes);
    for (const QString &row : qAsConst(rows))
        plates.addPlate(row.trimmed());
    tell(sendPlates(true, plates) == ZR_OK ? tr("K6403_OperationSuccess") : tr("K6404_OperationFail"));
    search();
}

void licenceplatedatabase::exportPlates(const QStringList &plates)
{
    // plates.xlsx is offered as the file name.
    QString path = FileChoice::save(this, tr("K0009_Save"), QLatin1String(kPlateWorkbookFilter), QStringLiteral("plates.xlsx"));
    if (path.isEmpty())
        return;
    // Example: a name typed as plates becomes plates.xlsx, while plates.XLSX is kept as typed.
    if (QFileInfo(path).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) != 0) {
        // The dialog asked about the name as typed; the name we add may be taken too.
        path += QStringLiteral(".xlsx");
        if (QFileInfo::exists(path) && !askYesNo(tr("K9830_OverwriteFile"), tr("K4602_LbTitle")))
            return;
    }
    // The header row uses the same translated titles as the table's number and plate columns.
    const auto status = PlateWorkbook::write(path, tr("K4738_No"), tr("K8042_LPNo"), plates);
    tell(status == PlateWorkbook::Status::Ok ? tr("K6403_OperationSuccess") : tr("K6404_OperationFail"));
}

void licenceplatedatabase::on_btn_Export_pressed()
{
    const QStringList checked = checkedPlates();
    if (m_editing && m_library >= 0 && !checked.isEmpty())
        exportPlates(checked);
}

void licenceplatedatabase::on_btn_ExportAll_pressed()
{
    if (!m_editing || m_library < 0)
        return;
    QStringList plates;
    // Export-all fetches again with an empty filter instead of using the shown rows, which the
    // search filter may narrow.
    if (!fetch(QString(), &plates)) {
        tell(tr("K6404_OperationFail"));
        return;
    }
    exportPlates(plates);
}
