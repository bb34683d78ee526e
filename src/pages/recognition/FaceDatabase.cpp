/*
 * Manages the device's face libraries and their pictures through a face-search session held in
 * m_search. Loading runs readFromDevice, which reads the library list, then afterFill, which
 * reselects a library. selectLibrary runs search, which keeps the whole result in m_entries, and
 * showPage shows one PageSize slice of it in both the table and the tile view. Library changes
 * reload the page through initData, and picture changes rerun the search through reportChange.
 * Import and modelling run on worker threads while a modal progress dialog waits; picture bytes
 * are cached per page in m_shownPictures.
 */
#include "pages/recognition/FaceDatabase.h"

#include "infra/MessageBox.h"
#include "infra/pictureWidget.h"
#include "pages/recognition/FaceDatabaseConfig.h"
#include "pages/recognition/PictureStorage.h"
#include "pages/recognition/importResult.h"
#include "pages/recognition/pictureimport.h"
#include "sdk/config/CZRFaceLibrary.h"
#include "sdk/facesearch/ZRFaceCodes.h"
#include "shell/FileChoice.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>
#include <memory>

namespace {

enum LibraryColumn { ColLibraryName, ColLibraryEdit, ColLibraryDelete, LibraryColumns };
// These columns follow the header labels in retranslate and the cells in showPage, which puts its
// i-th cell into column ColName + i, so all three must keep one order.
enum PictureColumn {
    ColCheck,
    ColName,
    ColSex,
    ColBirthday,
    ColProvince,
    ColCity,
    ColCertificateType,
    ColCertificateNumber,
    ColContact,
    ColModelState,
    PictureColumns
};

// Buffers the SDK hands out go back to it.
struct SdkFree
{
    // Used as a unique_ptr deleter, so SDK buffers are returned on every path out of a function.
    void operator()(void *p) const { ZRFaceSearchFree(p); }
};

// The trimmed text is copied as UTF-8 only when it leaves room for a terminator: with N = 32, 31
// bytes fit and 32 are refused. No terminator is written here; criteria zeroes the whole struct
// first. Empty text copies nothing and leaves the field empty.
template<size_t N> bool putCriterion(char (&field)[N], const QString &text)
{
    const QByteArray bytes = text.trimmed().toUtf8();
    if (bytes.size() >= int(N))
        return false;
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
    return true;
}

QPushButton *button(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// The limit counts characters, one fewer than the field's bytes. Text with multi-byte characters
// can still exceed the field, and putCriterion reports that case.
QLineEdit *lineEdit(QWidget *parent, const char *name, int field)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(field - 1);
    return e;
}

// An invalid date shows as "--" rather than as an empty cell.
QString birthdayText(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyy/MM/dd")) : QStringLiteral("--");
}

} // namespace

FaceDatabase::FaceDatabase(QWidget *parent) : SettingsPage(parent)
{
    setObjectName(QStringLiteral("FaceDatabase"));
    buildForm();
    retranslate();
    // The library list is what the page loads; every change is a call of its own.
    setObject<CZRFaceDatabases>(ZR_FACE_DATABASE_SEARCH, 0);
    setPageWidgets(m_note, nullptr, m_refresh);
    // connectSlotsByName finds the on_<objectName>_<signal> slots through the names buildForm
    // assigns, so it must run after buildForm.
    QMetaObject::connectSlotsByName(this);
    // The signal only sets a flag; followModeling reads it after the worker has stopped.
    connect(&m_modelingWorker, &modelingThread::statusLost, this, [this] { m_statusLost = true; });
    // Actions stay disabled until setEditing and an open session allow them.
    updateActions();
}

FaceDatabase::~FaceDatabase()
{
    // The workers use the session: both end before it is released.
    m_importWorker.ThreadStop();
    m_modelingWorker.ThreadStop();
    m_search.close();
}

// Each widget's object name matches a slot of the on_<name>_<signal> form, so renaming a widget
// silently disconnects its slot.
void FaceDatabase::buildForm()
{
    // --- the libraries, on the left
    m_librariesTitle = new QLabel(this);
    m_libraryTable = new QTableWidget(0, LibraryColumns, this);
    m_libraryTable->setObjectName(QStringLiteral("tableWidget_facedb"));
    m_libraryTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_libraryTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_libraryTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_libraryTable->horizontalHeader()->hide();
    m_libraryTable->verticalHeader()->hide();
    m_libraryTable->horizontalHeader()->setSectionResizeMode(ColLibraryName, QHeaderView::Stretch);
    // The edit and delete columns are fixed 28-pixel icon cells; clicks on them are told apart by
    // column in on_tableWidget_facedb_clicked.
    m_libraryTable->horizontalHeader()->setSectionResizeMode(ColLibraryEdit, QHeaderView::Fixed);
    m_libraryTable->horizontalHeader()->setSectionResizeMode(ColLibraryDelete, QHeaderView::Fixed);
    m_libraryTable->setColumnWidth(ColLibraryEdit, 28);
    m_libraryTable->setColumnWidth(ColLibraryDelete, 28);
    m_addLibrary = new QToolButton(this);
    m_addLibrary->setObjectName(QStringLiteral("toolButton_addfaceDB"));
    m_addLibrary->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto *left = new QVBoxLayout;
    left->addWidget(m_librariesTitle);
    left->addWidget(m_libraryTable, 1);
    left->addWidget(m_addLibrary);

    // --- the offer to model again
    m_remodel = new QFrame(this);
    m_remodel->setObjectName(QStringLiteral("frame_remodel"));
    m_remodel->setFrameShape(QFrame::StyledPanel);
    m_remodelTip = new QLabel(m_remodel);
    m_remodelTip->setObjectName(QStringLiteral("label_remodel"));
    m_remodelTip->setWordWrap(true);
    m_remodelButton = button(m_remodel, "pushButton_remodel");
    auto *remodelRow = new QHBoxLayout(m_remodel);
    remodelRow->addWidget(m_remodelTip, 1);
    remodelRow->addWidget(m_remodelButton);
    m_remodel->hide();

    // --- the search panel
    m_name = lineEdit(this, "lineEdit_name", ZR_FACE_NAME_FIELD);
    m_sex = new QComboBox(this);
    m_sex->setObjectName(QStringLiteral("comboBox_sex"));
    m_contact = lineEdit(this, "lineEdit_contactinformation", ZR_FACE_TEXT_FIELD);
    m_modelState = new QComboBox(this);
    m_modelState->setObjectName(QStringLiteral("comboBox_modeling_state"));
    m_province = lineEdit(this, "lineEdit_province", ZR_FACE_TEXT_FIELD);
    m_city = lineEdit(this, "lineEdit_city", ZR_FACE_TEXT_FIELD);
    m_certificateType = new QComboBox(this);
    m_certificateType->setObjectName(QStringLiteral("comboBox_certificatetype"));
    m_certificateNumber = lineEdit(this, "lineEdit_certificatenumber", ZR_FACE_TEXT_FIELD);
    m_birthdayRange = new QCheckBox(this);
    m_birthdayRange->setObjectName(QStringLiteral("checkBox_birthdayRange"));
    // The birthday range ends today by default. Both edits stay disabled until the range box is
    // checked, through the toggled connection below.
    m_birthdayStart = new QDateEdit(QDate(1970, 1, 1), this);
    m_birthdayStart->setObjectName(QStringLiteral("dateTimeEdit_birthdaystart"));
    m_birthdayEnd = new QDateEdit(QDate::currentDate(), this);
    m_birthdayEnd->setObjectName(QStringLiteral("dateTimeEdit_birthdayend"));
    for (QDateEdit *d : {m_birthdayStart, m_birthdayEnd}) {
        d->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        d->setDateRange(QDate(1900, 1, 1), QDate(2099, 12, 31));
        d->setEnabled(false);
        connect(m_birthdayRange, &QCheckBox::toggled, d, &QWidget::setEnabled);
    }
    m_more = button(this, "pushButton_more");
    m_more->setCheckable(true);
    m_searchButton = button(this, "pushButton_search");
    m_reset = button(this, "pushButton_reset");

    // Labels enter m_labels in creation order: 0 name, 1 sex, 2 contact, 3 model state, 4
    // province, 5 city, 6 certificate type, 7 certificate number. retranslate sets their texts by
    // this order, and criteria names a too-long field by it, so the order of the label calls must
    // not change.
    auto label = [this](QWidget *parent, QWidget *buddy) {
        auto *l = new QLabel(parent);
        l->setBuddy(buddy);
        m_labels << l;
        return l;
    };
    auto *panel = new QGridLayout;
    panel->addWidget(label(this, m_name), 0, 0);
    panel->addWidget(m_name, 0, 1);
    panel->addWidget(label(this, m_sex), 0, 2);
    panel->addWidget(m_sex, 0, 3);
    panel->addWidget(label(this, m_contact), 1, 0);
    panel->addWidget(m_contact, 1, 1);
    panel->addWidget(label(this, m_modelState), 1, 2);
    panel->addWidget(m_modelState, 1, 3);
    // The lower rows share the panel's columns; More shows them.
    auto *tilde = new QLabel(QStringLiteral("~"), this);
    tilde->setAlignment(Qt::AlignCenter);
    const QVector<QVector<QWidget *>> more{{label(this, m_province), m_province, label(this, m_city), m_city},
                                           {label(this, m_certificateType), m_certificateType,
                                            label(this, m_certificateNumber), m_certificateNumber},
                                           {m_birthdayRange, m_birthdayStart, tilde, m_birthdayEnd}};
    // The three hidden rows fill grid rows 2 to 4 under the same four columns; m_moreWidgets keeps
    // them for the More toggle.
    for (int row = 0; row < more.size(); ++row)
        for (int col = 0; col < more.at(row).size(); ++col) {
            panel->addWidget(more.at(row).at(col), 2 + row, col);
            more.at(row).at(col)->hide();
            m_moreWidgets << more.at(row).at(col);
        }
    auto *panelButtons = new QHBoxLayout;
    panelButtons->addWidget(m_more);
    panelButtons->addStretch(1);
    panelButtons->addWidget(m_searchButton);
    panelButtons->addWidget(m_reset);
    // The panel's buttons sit below them at grid row 5, spanning all four columns.
    panel->addLayout(panelButtons, 5, 0, 1, 4);
    panel->setColumnStretch(1, 1);
    panel->setColumnStretch(3, 1);

    // --- actions and views
    m_addPicture = button(this, "pushButton_addpicture");
    m_modify = button(this, "pushButton_modify");
    m_delete = button(this, "pushButton_delete");
    m_import = button(this, "pushButton_import");
    m_export = button(this, "pushButton_export");
    m_copyTo = button(this, "pushButton_copyto");
    m_copyTo->hide(); // copying between libraries is not offered
    m_modeling = button(this, "pushButton_Modeling");
    m_batchModeling = button(this, "pushButton_batchModeling");
    m_tableView = new QToolButton(this);
    m_tableView->setObjectName(QStringLiteral("toolButton_table"));
    m_tileView = new QToolButton(this);
    m_tileView->setObjectName(QStringLiteral("toolButton_picture"));
    m_tableView->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_tileView->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    for (QToolButton *b : {m_tableView, m_tileView})
        b->setCheckable(true);
    // The group is exclusive, so exactly one view button is checked. The table view starts
    // checked, matching the stack's first page.
    auto *views = new QButtonGroup(this);
    views->addButton(m_tableView);
    views->addButton(m_tileView);
    m_tableView->setChecked(true);
    // Two rows, so that the page fits beside the tree.
    auto *actions = new QVBoxLayout;
    for (const auto &row : {QVector<QWidget *>{m_addPicture, m_modify, m_delete, m_import},
                            QVector<QWidget *>{m_export, m_modeling, m_batchModeling, m_copyTo}}) {
        auto *line = new QHBoxLayout;
        for (QWidget *w : row)
            line->addWidget(w);
        line->addStretch(1);
        actions->addLayout(line);
    }

    m_pictureTable = new QTableWidget(0, PictureColumns, this);
    m_pictureTable->setObjectName(QStringLiteral("tableWidget_faceinformation"));
    m_pictureTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pictureTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_pictureTable->verticalHeader()->hide();
    m_pictureTable->horizontalHeader()->setStretchLastSection(true);
    m_pictureTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pictureTable->setColumnWidth(ColCheck, 28);
    m_tiles = new QListWidget(this);
    m_tiles->setObjectName(QStringLiteral("listWidget_facepictureinformation"));
    m_tiles->setViewMode(QListView::IconMode);
    m_tiles->setResizeMode(QListView::Adjust);
    m_tiles->setMovement(QListView::Static);
    m_tiles->setSpacing(6);
    m_tiles->setSelectionMode(QAbstractItemView::NoSelection);
    // The stack holds the table first and the tiles second; checkedEntries and showTilePictures
    // test which one is current.
    m_views = new QStackedWidget(this);
    m_views->addWidget(m_pictureTable);
    m_views->addWidget(m_tiles);

    // --- paging
    m_prePage = button(this, "pushButton_prePage");
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("label_curPageofTotal"));
    m_nextPage = button(this, "pushButton_nextPage");
    m_jumpPage = new QLineEdit(this);
    m_jumpPage->setObjectName(QStringLiteral("lineEdit_jumpPage"));
    // The edit accepts 1 to 99999; whether the number lies within the page count is checked by
    // on_lineEdit_jumpPage_textChanged.
    m_jumpPage->setValidator(new QIntValidator(1, 99999, m_jumpPage));
    m_jumpPage->setFixedWidth(60);
    m_jumpOK = button(this, "pushButton_jumpOK");
    auto *paging = new QHBoxLayout;
    paging->addWidget(m_tableView);
    paging->addWidget(m_tileView);
    paging->addStretch(1);
    paging->addWidget(m_prePage);
    paging->addWidget(m_pageLabel);
    paging->addWidget(m_nextPage);
    paging->addSpacing(12);
    paging->addWidget(m_jumpPage);
    paging->addWidget(m_jumpOK);

    auto *right = new QVBoxLayout;
    right->addWidget(m_remodel);
    right->addLayout(panel);
    right->addLayout(actions);
    right->addWidget(m_views, 1);
    right->addLayout(paging);

    auto *body = new QHBoxLayout;
    auto *leftHost = new QWidget(this);
    leftHost->setLayout(left);
    leftHost->setFixedWidth(190);
    body->addWidget(leftHost);
    body->addLayout(right, 1);

    // The note label and the refresh button are handed to setPageWidgets in the constructor rather
    // than placed in this layout.
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("label_note"));
    m_refresh = button(this, "btn_refresh");
    auto *page = new QVBoxLayout(this);
    page->addLayout(body, 1);
}

void FaceDatabase::retranslate()
{
    m_librariesTitle->setText(tr("K7024_FaceDatabase"));
    m_addLibrary->setText(tr("K6972_AddFaceDB"));
    m_remodelTip->setText(tr("K9410_RemodelTip"));
    m_remodelButton->setText(tr("K6953_Remodel"));
    const QStringList labels{tr("K3189_Name"),     tr("K3177_Gender"), tr("K3200_ContactWay"),
                             tr("K9415_ModelState"), tr("K3192_Province"), tr("K3193_City"),
                             tr("K3194_CertificateType"), tr("K3199_Certificate_Number")};
    for (int i = 0; i < m_labels.size() && i < labels.size(); ++i)
        m_labels[i]->setText(labels.at(i));
    m_birthdayRange->setText(tr("K3191_Birthday"));
    m_birthdayStart->setAccessibleName(tr("K3191_Birthday") + QStringLiteral(" (1/2)"));
    m_birthdayEnd->setAccessibleName(tr("K3191_Birthday") + QStringLiteral(" (2/2)"));

    // Each filter combo is rebuilt in the current language and gets its previous index back, so a
    // chosen filter survives a language change.
    const int sex = m_sex->currentIndex();
    m_sex->clear();
    // For the sex filter, 0 stands for any sex. Model state and certificate type use -1 for any,
    // and certificate types otherwise carry their list position.
    m_sex->addItem(tr("K0019_All"), 0);
    m_sex->addItem(FaceLibrary::sexText(ZR_FACE_SEX_MALE), int(ZR_FACE_SEX_MALE));
    m_sex->addItem(FaceLibrary::sexText(ZR_FACE_SEX_FEMALE), int(ZR_FACE_SEX_FEMALE));
    m_sex->setCurrentIndex(qMax(0, sex));
    const int state = m_modelState->currentIndex();
    m_modelState->clear();
    m_modelState->addItem(tr("K0019_All"), -1);
    for (int s : {int(ZR_FACE_MODELED), int(ZR_FACE_NOT_MODELED), int(ZR_FACE_MODEL_FAILED)})
        m_modelState->addItem(FaceLibrary::modelStateText(s), s);
    m_modelState->setCurrentIndex(qMax(0, state));
    const int type = m_certificateType->currentIndex();
    // The certificate-type combo is rebuilt with signals blocked, so the number field keeps its
    // enabled state.
    const QSignalBlocker block(m_certificateType);
    m_certificateType->clear();
    m_certificateType->addItem(tr("K0019_All"), -1);
    const QStringList types = FaceLibrary::certificateTypeTexts();
    for (int i = 0; i < types.size(); ++i)
        m_certificateType->addItem(types.at(i), i);
    m_certificateType->setCurrentIndex(qMax(0, type));

    m_more->setText(tr("K3211_More"));
    m_searchButton->setText(tr("K0020_Search"));
    m_reset->setText(tr("K3210_Reset"));
    m_addPicture->setText(tr("K6973_AddFacePicture"));
    m_modify->setText(tr("K6936_Modify"));
    m_delete->setText(tr("K0008_Delete"));
    m_import->setText(tr("K0604_Import"));
    m_export->setText(tr("K3723_Export"));
    m_modeling->setText(tr("K6959_Modeling"));
    m_batchModeling->setText(tr("K6960_BatchModeling"));
    m_tableView->setToolTip(tr("K9431_ListView"));
    m_tileView->setToolTip(tr("K5015_Pic"));
    m_tableView->setAccessibleName(tr("K9431_ListView"));
    m_tileView->setAccessibleName(tr("K5015_Pic"));
    m_prePage->setText(tr("K4107_PgPrevious"));
    m_nextPage->setText(tr("K4101_PgNext"));
    m_jumpPage->setAccessibleName(tr("K9430_Go"));
    m_jumpOK->setText(tr("K9430_Go"));
    m_refresh->setText(tr("K0414_Refresh"));
    m_pictureTable->setHorizontalHeaderLabels({QString(), tr("K3189_Name"), tr("K3177_Gender"), tr("K3191_Birthday"),
                                               tr("K3192_Province"), tr("K3193_City"), tr("K3194_CertificateType"),
                                               tr("K3199_Certificate_Number"), tr("K3200_ContactWay"),
                                               tr("K9415_ModelState")});
    m_pageLabel->setText(QStringLiteral("%1/%2").arg(m_page).arg(m_pageCount));
}

// --- load -------------------------------------------------------------------------------------

int FaceDatabase::readFromDevice(IZRConfig &fresh)
{
    // A config of any other type is refused with ZR_ERR_BAD_ARGUMENT.
    auto *out = zrconfig_cast<CZRFaceDatabases>(&fresh);
    if (!out)
        return ZR_ERR_BAD_ARGUMENT;
    QVector<FaceLibraryInfo> libraries;
    int rc = m_search.open(loginInfo());
    if (rc == ZR_OK)
        rc = FaceLibrary::readLibraries(m_search.handle(), &libraries);
    // Only these two codes lead to a retry; any other failure returns at once.
    if (rc == ZR_ERR_OFFLINE || rc == ZR_ERR_BAD_HANDLE) {
        // A restarted device has dropped the session: one fresh session, one more try.
        m_search.close();
        rc = m_search.open(loginInfo());
        if (rc == ZR_OK)
            rc = FaceLibrary::readLibraries(m_search.handle(), &libraries);
    }
    if (rc != ZR_OK)
        return rc;
    // The list is replaced only after a good read, so a failed load leaves out as it was.
    out->entries.clear();
    for (const FaceLibraryInfo &l : libraries)
        out->entries << CZRFaceDatabases::Entry{l.id, l.name.toUtf8()};
    out->count = uint32_t(out->entries.size());
    return ZR_OK;
}

void FaceDatabase::afterFill(const IZRConfig &cfg)
{
    const auto &list = static_cast<const CZRFaceDatabases &>(cfg);
    m_libraries.clear();
    for (const CZRFaceDatabases::Entry &e : list.entries)
        m_libraries << FaceLibraryInfo{e.id, QString::fromUtf8(e.name)};
    fillLibraries();

    // flag starts at 1, so a call that leaves it untouched never shows the offer. The offer needs
    // a successful check, a flag of 0 and at least one library.
    int flag = 1;
    const bool checked = ZRFaceSearchDatabaseVersionCheck(m_search.handle(), &flag) == ZR_OK;
    m_remodel->setVisible(checked && flag == 0 && !m_libraries.isEmpty());

    // The library chosen before the reload is found again by its id. If it is gone, row 0 is
    // taken; with no libraries, nothing is selected.
    int row = 0;
    for (int i = 0; i < m_libraries.size(); ++i)
        if (m_hasLibrary && m_libraries.at(i).id == m_library)
            row = i;
    selectLibrary(m_libraries.isEmpty() ? -1 : row);
}

void FaceDatabase::fillLibraries()
{
    // All items are rebuilt, so the name tooltips and icon tooltips follow the current language.
    m_libraryTable->clearContents();
    m_libraryTable->setRowCount(m_libraries.size());
    for (int row = 0; row < m_libraries.size(); ++row) {
        auto *name = new QTableWidgetItem(m_libraries.at(row).name);
        name->setToolTip(m_libraries.at(row).name);
        m_libraryTable->setItem(row, ColLibraryName, name);
        auto *edit = new QTableWidgetItem(style()->standardIcon(QStyle::SP_FileDialogDetailedView), QString());
        edit->setToolTip(tr("K6936_Modify"));
        m_libraryTable->setItem(row, ColLibraryEdit, edit);
        auto *remove = new QTableWidgetItem(style()->standardIcon(QStyle::SP_TrashIcon), QString());
        remove->setToolTip(tr("K0008_Delete"));
        m_libraryTable->setItem(row, ColLibraryDelete, remove);
    }
}

void FaceDatabase::selectLibrary(int row)
{
    // The previous library's entries and picture cache are dropped. An out-of-range row such as -1
    // leaves no library chosen. search(true) stays silent for a library without pictures. When
    // there is no library, or search stops before reaching showPage, showPage(0) clears the views.
    m_entries.clear();
    m_shownPictures.clear();
    m_hasLibrary = row >= 0 && row < m_libraries.size();
    m_library = m_hasLibrary ? m_libraries.at(row).id : 0;
    if (m_hasLibrary)
        m_libraryTable->selectRow(row);
    if (!m_hasLibrary || !search(true))
        showPage(0);
}

void FaceDatabase::setEditing(bool enabled)
{
    SettingsPage::setEditing(enabled);
    m_editing = enabled;
    updateActions();
}

void FaceDatabase::updateActions()
{
    // Actions unlock in three steps: editing with an open session, then a chosen library, then at
    // least one listed picture. For example, on page 1 of 3, Previous is off and Next is on;
    // jumping needs more than one page.
    const bool ready = m_editing && m_search.handle();
    const bool library = ready && m_hasLibrary;
    const bool pictures = library && !m_entries.isEmpty();
    m_addLibrary->setEnabled(ready);
    m_remodelButton->setEnabled(ready);
    for (QWidget *w : std::initializer_list<QWidget *>{m_searchButton, m_reset, m_more, m_addPicture, m_import,
                                                        m_batchModeling, m_tableView, m_tileView})
        w->setEnabled(library);
    for (QWidget *w : std::initializer_list<QWidget *>{m_modify, m_delete, m_export, m_modeling})
        w->setEnabled(pictures);
    m_prePage->setEnabled(pictures && m_page > 1);
    m_nextPage->setEnabled(pictures && m_page < m_pageCount);
    m_jumpPage->setEnabled(pictures && m_pageCount > 1);
    // Rechecks the Go button against the new page state.
    on_lineEdit_jumpPage_textChanged(m_jumpPage->text());
}

void FaceDatabase::tell(const QString &text)
{
    showNote(m_note, text);
}

// --- libraries --------------------------------------------------------------------------------

void FaceDatabase::on_tableWidget_facedb_clicked(const QModelIndex &index)
{
    // Clicks count only while editing and only on a listed row; the column picks between edit,
    // delete and selecting the library.
    if (!m_editing || !index.isValid() || index.row() >= m_libraries.size())
        return;
    switch (index.column()) {
    case ColLibraryEdit: {
        FaceDatabaseConfig dialog(tr("K6936_Modify"), m_libraries.at(index.row()).name, this);
        if (dialog.exec() == QDialog::Accepted)
            modifyfacedb(dialog.name(), QString::number(dialog.threshold()), index.row());
        break;
    }
    case ColLibraryDelete:
        delfacedb(index.row());
        break;
    default:
        selectLibrary(index.row());
        break;
    }
}

void FaceDatabase::on_toolButton_addfaceDB_clicked()
{
    if (!m_editing)
        return;
    FaceDatabaseConfig dialog(tr("K6972_AddFaceDB"), QString(), this);
    if (dialog.exec() == QDialog::Accepted)
        addfacedb(dialog.name(), QString::number(dialog.threshold()));
}

void FaceDatabase::addfacedb(const QString &name, const QString &threshold)
{
    // Two checks come before the SDK call: the library limit, and a name equal to an existing one.
    // The comparison is exact, so names that differ only in case pass.
    if (m_libraries.size() >= ZR_FACE_MAX_DATABASES) {
        INFRA::MessageBox::Warning(this, tr("K4602_LbTitle"), tr("K6968_FaceDatabaseLimited"));
        return;
    }
    for (const FaceLibraryInfo &l : m_libraries)
        if (l.name == name) {
            INFRA::MessageBox::Information(this, tr("K4602_LbTitle"), tr("K6969_NameAlreadyExist"));
            return;
        }
    const int rc = ZRFaceSearchDatabaseAdd(m_search.handle(), name.toUtf8().constData(), threshold.toInt());
    INFRA::MessageBox::Information(this, tr("K4602_LbTitle"), rc == ZR_OK ? saveSucceededText() : saveFailedText());
    // A successful add reloads the page, which reselects the library shown before.
    if (rc == ZR_OK)
        initData();
}

void FaceDatabase::modifyfacedb(const QString &name, const QString &, int row)
{
    if (row < 0 || row >= m_libraries.size())
        return;
    // The row being renamed is skipped, so it may keep its own name.
    for (int i = 0; i < m_libraries.size(); ++i)
        if (i != row && m_libraries.at(i).name == name) {
            INFRA::MessageBox::Information(this, tr("K4602_LbTitle"), tr("K6969_NameAlreadyExist"));
            return;
        }
    ZRFaceDatabaseRecord record;
    // Zeroing first sends every field other than id and name as zero, and leaves the bytes after
    // the copied name zero.
    std::memset(&record, 0, sizeof(record));
    record.id = m_libraries.at(row).id;
    const QByteArray bytes = name.toUtf8();
    if (bytes.size() > ZR_FACE_DATABASE_NAME_BYTES)
        return; // the dialog allows no longer name
    std::memcpy(record.name, bytes.constData(), size_t(bytes.size()));
    const int rc = ZRFaceSearchDatabaseModify(m_search.handle(), &record);
    INFRA::MessageBox::Information(this, tr("K4602_LbTitle"), rc == ZR_OK ? saveSucceededText() : saveFailedText());
    if (rc == ZR_OK)
        initData();
}

void FaceDatabase::delfacedb(int row)
{
    if (row < 0 || row >= m_libraries.size())
        return;
    // Nothing is deleted unless the operator confirms.
    if (!askToConfirm(tr("K6971_SureToDelete"), tr("K4602_LbTitle")))
        return;
    const int rc = ZRFaceSearchDatabaseDelete(m_search.handle(), m_libraries.at(row).id);
    INFRA::MessageBox::Information(this, tr("K4602_LbTitle"), rc == ZR_OK ? saveSucceededText() : saveFailedText());
    if (rc == ZR_OK)
        initData();
}

void FaceDatabase::on_pushButton_remodel_clicked()
{
    if (!m_editing || m_libraries.isEmpty())
        return;
    // Every listed library goes into the remodelling request.
    QVector<uint32_t> ids;
    for (const FaceLibraryInfo &l : m_libraries)
        ids << l.id;
    if (ZRFaceSearchDatabaseModelingEx(m_search.handle(), ids.size(), ids.constData(), 1) != ZR_OK) {
        tell(tr("K6966_ModelingFail"));
        return;
    }
    // The offer is hidden once the device accepts the request; followModeling then shows the
    // progress.
    m_remodel->hide();
    followModeling(tr("K6953_Remodel"));
}

// --- search and paging ------------------------------------------------------------------------

bool FaceDatabase::criteria(ZRFaceSearchCriteria *c)
{
    // Zeroing first sends empty texts and an unchecked birthday range as zero fields, and
    // terminates every copied text.
    std::memset(c, 0, sizeof(*c));
    const struct
    {
        bool fits;
        QLabel *label;
    } texts[] = {
        {putCriterion(c->name, m_name->text()), m_labels.value(0)},
        {putCriterion(c->contact, m_contact->text()), m_labels.value(2)},
        {putCriterion(c->province, m_province->text()), m_labels.value(4)},
        {putCriterion(c->city, m_city->text()), m_labels.value(5)},
        {putCriterion(c->certificateNumber, m_certificateNumber->text()), m_labels.value(7)},
    };
    // The first field that does not fit is named through its label; a city that is too long, for
    // example, names label 5.
    for (const auto &t : texts)
        if (!t.fits) {
            tell(tr("K9426_TextTooLong").arg(t.label ? t.label->text() : QString()));
            return false;
        }
    // Combo data goes straight into the criteria, including the 0 or -1 of an "All" item as
    // retranslate built them.
    c->sex = m_sex->currentData().toInt();
    c->modelState = m_modelState->currentData().toInt();
    c->certificateType = m_certificateType->currentData().toInt();
    if (m_birthdayRange->isChecked()) {
        const QDate from = m_birthdayStart->date();
        const QDate to = m_birthdayEnd->date();
        // A range whose start comes after its end is refused; equal dates select a single day.
        if (from > to) {
            tell(tr("K9427_BirthdayRangeInvalid"));
            return false;
        }
        c->startYear = from.year();
        c->startMonth = from.month();
        c->startDay = from.day();
        c->endYear = to.year();
        c->endMonth = to.month();
        c->endDay = to.day();
    }
    return true;
}

bool FaceDatabase::search(bool quiet)
{
    ZRFaceSearchCriteria c;
    if (!m_hasLibrary || !criteria(&c))
        return false;
    // The library goes in as the mask from maskOf. The result buffer belongs to the SDK and goes
    // back to it through list on every path. count is read only when the call succeeded and
    // returned a buffer.
    ZRFacePictureEntry *raw = nullptr;
    int count = 0;
    const int rc = ZRFaceSearchDatabasePictureListSearch(m_search.handle(), FaceLibrary::maskOf(m_library), &c, &raw, &count);
    const std::unique_ptr<ZRFacePictureEntry, SdkFree> list(raw);
    m_entries.clear();
    if (rc == ZR_OK && list)
        for (int i = 0; i < count; ++i)
            m_entries << FacePictureEntry{list.get()[i].pictureId, list.get()[i].modelState,
                                          FacePerson::fromRecord(list.get()[i].person)};
    // With quiet set, an empty library read without error says nothing; a failed call always
    // reports no data.
    if (m_entries.isEmpty()) {
        if (!quiet || rc != ZR_OK)
            tell(tr("K0622_NoData"));
        showPage(0);
        return false;
    }
    // Pages are rounded up: 101 entries at 50 per page give (101 + 49) / 50 = 3.
    m_pageCount = (m_entries.size() + PageSize - 1) / PageSize;
    showPage(1);
    return true;
}

void FaceDatabase::showPage(int page)
{
    // Clears both views and the picture cache, then clamps the page. With entries, page 0 lands on
    // 1 and a page past the count lands on the last; without entries, the page and the count
    // become 0. first and rows pick the slice: page 3 of 101 entries at 50 per page starts at 100
    // and holds 1 row.
    m_shownPictures.clear();
    m_pictureTable->clearContents();
    m_pictureTable->setRowCount(0);
    m_tiles->clear();
    if (m_entries.isEmpty()) {
        m_page = 0;
        m_pageCount = 0;
    } else {
        m_page = qBound(1, page, m_pageCount);
    }
    m_pageLabel->setText(QStringLiteral("%1/%2").arg(m_page).arg(m_pageCount));
    const int first = qMax(0, (m_page - 1) * PageSize);
    const int rows = qBound(0, m_entries.size() - first, PageSize);
    m_pictureTable->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const FacePictureEntry &e = m_entries.at(first + row);
        const FacePerson &p = e.person;
        auto *check = new QTableWidgetItem;
        // The check cell is checkable but not selectable; checkedEntries reads its state.
        check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        check->setCheckState(Qt::Unchecked);
        m_pictureTable->setItem(row, ColCheck, check);
        const QStringList cells{p.name,
                                FaceLibrary::sexText(p.sex),
                                birthdayText(p.birthday),
                                p.province,
                                p.city,
                                FaceLibrary::certificateTypeText(p.certificateType),
                                p.certificateNumber,
                                p.contact,
                                FaceLibrary::modelStateText(e.modelState)};
        for (int col = 0; col < cells.size(); ++col)
            m_pictureTable->setItem(row, ColName + col, new QTableWidgetItem(cells.at(col)));

        // The picture comes with the tile view: the list needs none of the page's 50 pictures.
        auto *tile = new pictureWidget;
        tile->setObjectName(QStringLiteral("picture_%1").arg(row));
        tile->setPictureSize(QSize(PictureSide, PictureSide));
        tile->setCaption(p.name);
        // A tile keeps its row within the page; showTilePictures and checkedEntries add first to
        // reach m_entries.
        tile->setData(row);
        tile->setDeleteButtonVisible(false);
        tile->setModifyButtonVisible(false);
        auto *item = new QListWidgetItem(m_tiles);
        item->setSizeHint(tile->sizeHint());
        m_tiles->setItemWidget(item, tile);
    }
    // The new page's tiles have no pictures yet; they are fetched only once the tile view is
    // shown.
    m_tilesPictured = false;
    showTilePictures();
    updateActions();
}

QByteArray FaceDatabase::pictureOf(uint32_t pictureId)
{
    // Returns the cached bytes for the id if present. Otherwise the picture is fetched, copied out
    // of the SDK buffer and cached. A failed fetch is cached as empty bytes as well, so it is not
    // retried until the page changes. A negative size counts as 0.
    const auto known = m_shownPictures.constFind(pictureId);
    if (known != m_shownPictures.constEnd())
        return *known;
    char *data = nullptr;
    int size = 0;
    QByteArray picture;
    if (ZRFaceSearchDatabaseGetPicture(m_search.handle(), pictureId, &data, &size) == ZR_OK && data) {
        const std::unique_ptr<char, SdkFree> bytes(data);
        picture = QByteArray(bytes.get(), qMax(0, size));
    }
    m_shownPictures.insert(pictureId, picture);
    return picture;
}

void FaceDatabase::showTilePictures()
{
    // Pictures are fetched once per page and only while the tiles are visible, so browsing only
    // the table never downloads pictures.
    if (m_tilesPictured || m_views->currentWidget() != m_tiles)
        return;
    m_tilesPictured = true;
    const int first = qMax(0, (m_page - 1) * PageSize);
    for (int i = 0; i < m_tiles->count(); ++i) {
        auto *tile = qobject_cast<pictureWidget *>(m_tiles->itemWidget(m_tiles->item(i)));
        // A tile that is not a pictureWidget, or whose index falls outside m_entries, is skipped.
        const int at = first + (tile ? tile->data().toInt() : -1);
        if (!tile || at < first || at >= m_entries.size())
            continue;
        QPixmap pixmap;
        // Bytes that do not load as an image leave the tile without a picture.
        if (pixmap.loadFromData(pictureOf(m_entries.at(at).pictureId)))
            tile->setPicture(pixmap.scaled(PictureSide, PictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

void FaceDatabase::on_pushButton_search_clicked()
{
    // A successful search clears any earlier note.
    if (m_editing && search())
        tell(QString());
}

void FaceDatabase::on_pushButton_reset_clicked()
{
    // Reset only clears the fields; the listed pictures stay until the next search.
    for (QLineEdit *e : {m_name, m_contact, m_province, m_city, m_certificateNumber})
        e->clear();
    for (QComboBox *c : {m_sex, m_modelState, m_certificateType})
        c->setCurrentIndex(0);
    m_birthdayRange->setChecked(false);
}

void FaceDatabase::on_pushButton_more_clicked()
{
    // The three extra rows are shown or hidden together with the More button's state.
    for (QWidget *w : qAsConst(m_moreWidgets))
        w->setVisible(m_more->isChecked());
}

// The "All" item carries -1, so it keeps the number field enabled.
void FaceDatabase::on_comboBox_certificatetype_currentIndexChanged(int index)
{
    // An uncertain certificate has no number to look for.
    m_certificateNumber->setEnabled(m_certificateType->itemData(index).toInt() != 0);
}

void FaceDatabase::on_toolButton_table_clicked()
{
    m_views->setCurrentWidget(m_pictureTable);
}

void FaceDatabase::on_toolButton_picture_clicked()
{
    // Switching to tiles fetches the current page's pictures if that has not happened yet.
    m_views->setCurrentWidget(m_tiles);
    showTilePictures();
}

void FaceDatabase::on_pushButton_prePage_clicked()
{
    if (m_page > 1)
        showPage(m_page - 1);
}

void FaceDatabase::on_pushButton_nextPage_clicked()
{
    if (m_page < m_pageCount)
        showPage(m_page + 1);
}

void FaceDatabase::on_lineEdit_jumpPage_textChanged(const QString &text)
{
    bool ok = false;
    const int page = text.toInt(&ok);
    // Go is enabled only while the jump edit itself is enabled and the text is a page between 1
    // and the count.
    m_jumpOK->setEnabled(m_jumpPage->isEnabled() && ok && page >= 1 && page <= m_pageCount);
}

void FaceDatabase::on_pushButton_jumpOK_clicked()
{
    bool ok = false;
    const int page = m_jumpPage->text().toInt(&ok);
    // The same range check guards the jump itself.
    if (ok && page >= 1 && page <= m_pageCount)
        showPage(page);
}

QVector<int> FaceDatabase::checkedEntries() const
{
    // Only the shown view counts: the table's check boxes or the tiles' selection, while marks in
    // the hidden view are ignored. The results are indexes into m_entries with the page offset
    // included; row 2 on page 3 at 50 per page is 102.
    QVector<int> entries;
    const int first = qMax(0, (m_page - 1) * PageSize);
    if (m_views->currentWidget() == m_pictureTable) {
        for (int row = 0; row < m_pictureTable->rowCount(); ++row)
            if (m_pictureTable->item(row, ColCheck) && m_pictureTable->item(row, ColCheck)->checkState() == Qt::Checked)
                entries << first + row;
    } else {
        for (int i = 0; i < m_tiles->count(); ++i) {
            const auto *tile = qobject_cast<pictureWidget *>(m_tiles->itemWidget(m_tiles->item(i)));
            if (tile && tile->isSelected())
                entries << first + tile->data().toInt();
        }
    }
    // Only what the device listed.
    entries.erase(std::remove_if(entries.begin(), entries.end(), [this](int e) { return e >= m_entries.size(); }),
                  entries.end());
    return entries;
}

void FaceDatabase::refreshKeepingPage()
{
    // search moves to page 1, then the previous page is shown again. showPage clamps it when fewer
    // pages remain, so page 3 becomes 2 after a deletion leaves two pages.
    const int page = m_page;
    if (search(true))
        showPage(page);
}

QVector<int> FaceDatabase::checkedOrSay()
{
    if (!libraryChosen())
        return {};
    const QVector<int> checked = checkedEntries();
    if (checked.isEmpty())
        tell(tr("K9421_SelectPictures"));
    return checked;
}

void FaceDatabase::reportChange(int rc)
{
    // The refresh runs first, so the save note is written last and replaces any note the refresh
    // left.
    if (rc == ZR_OK)
        refreshKeepingPage();
    tell(rc == ZR_OK ? saveSucceededText() : saveFailedText());
}

bool FaceDatabase::libraryChosen()
{
    // Picture actions need editing mode and a chosen library; otherwise the note asks for a
    // library.
    if (m_editing && m_hasLibrary)
        return true;
    tell(tr("K9425_SelectLibrary"));
    return false;
}

// --- pictures ---------------------------------------------------------------------------------

void FaceDatabase::on_pushButton_addpicture_clicked()
{
    if (!libraryChosen())
        return;
    // The dialog gets the library list and the current library. If its person cannot be turned
    // into a device record, nothing is sent.
    PictureStorage dialog(m_libraries, m_library, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ZRFacePersonInfo record;
    const QByteArray picture = dialog.picture();
    if (!dialog.person().toRecord(&record, nullptr))
        return; // the dialog let no such person through
    const int rc = ZRFaceSearchFacePictureAdd(m_search.handle(), &record, picture.size(), picture.constData(), 0);
    reportChange(rc);
}

void FaceDatabase::on_pushButton_modify_clicked()
{
    if (!libraryChosen())
        return;
    const QVector<int> checked = checkedEntries();
    // Modify needs exactly one checked picture; the dialog opens with that person and the picture,
    // taken from the cache or the device.
    if (checked.size() != 1) {
        tell(tr("K9420_SelectOnePicture"));
        return;
    }
    const FacePictureEntry entry = m_entries.at(checked.first());
    PictureStorage dialog(m_libraries, m_library, this);
    dialog.setPerson(entry.person, pictureOf(entry.pictureId));
    if (dialog.exec() != QDialog::Accepted)
        return;
    ZRFacePersonInfo record;
    if (!dialog.person().toRecord(&record, nullptr))
        return;
    const QByteArray picture = dialog.picture();
    // The picture bytes go out only when the dialog reports a changed picture; otherwise a null
    // pointer is passed.
    const int rc = ZRFaceSearchFacePictureModify(m_search.handle(), entry.pictureId, &record, picture.size(),
                                                 dialog.pictureChanged() ? picture.constData() : nullptr);
    reportChange(rc);
}

void FaceDatabase::on_pushButton_delete_clicked()
{
    const QVector<int> checked = checkedOrSay();
    if (checked.isEmpty())
        return;
    // The number of checked pictures goes into the confirmation text.
    if (!askToConfirm(tr("K9422_DeletePicturesTip").arg(checked.size()), tr("K4602_LbTitle")))
        return;
    QVector<uint32_t> ids;
    for (int e : checked)
        ids << m_entries.at(e).pictureId;
    // One call deletes all checked pictures of the current library, by id.
    const int rc = ZRFaceSearchFacePictureDelete(m_search.handle(), m_library, ids.constData(), ids.size());
    reportChange(rc);
}

void FaceDatabase::on_pushButton_export_clicked()
{
    const QVector<int> checked = checkedOrSay();
    if (checked.isEmpty())
        return;
    const QString chosen = FileChoice::folder(this, tr("K3723_Export"));
    if (chosen.isEmpty())
        return;
    const QDir folder(chosen);
    // root is the chosen folder's canonical path. Each file is written only when its own folder
    // resolves to that same path, so a file name that leads elsewhere counts as failed. An empty
    // root, as for a folder that does not exist, fails every picture.
    const QString root = QFileInfo(folder.absolutePath()).canonicalFilePath();
    QStringList used;
    int done = 0;
    int failed = 0;
    for (int e : checked) {
        const FacePictureEntry &entry = m_entries.at(e);
        // The same used list is passed for every picture of this export.
        const QString name = FaceLibrary::exportFileName(folder.absolutePath(), entry.person.name, entry.pictureId, &used);
        const QString path = folder.absoluteFilePath(name);
        char *data = nullptr;
        int size = 0;
        bool ok = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath() == root && !root.isEmpty()
                  && ZRFaceSearchDatabaseGetPicture(m_search.handle(), entry.pictureId, &data, &size) == ZR_OK && data;
        const std::unique_ptr<char, SdkFree> bytes(data);
        // An existing file is overwritten only if the operator agrees; a refusal counts as a
        // failure.
        if (ok && QFileInfo::exists(path))
            ok = askYesNo(tr("K9411_OverwriteFile").arg(name), tr("K4602_LbTitle"));
        if (ok) {
            QSaveFile file(path);
            // QSaveFile writes beside the target and replaces it only at commit, so a failed write
            // leaves an existing file as it was.
            ok = file.open(QIODevice::WriteOnly) && file.write(bytes.get(), size) == size && file.commit();
        }
        ++(ok ? done : failed);
    }
    // The note gives the done and failed counts only when something failed.
    tell(failed == 0 ? tr("K4715_ExportComplete") : tr("K9423_ExportResult").arg(done).arg(failed));
}

// --- import and modelling ---------------------------------------------------------------------

importResult *FaceDatabase::progressDialog()
{
    // Created on first use and shared by import and modelling; reset prepares it for each job.
    if (!m_progress)
        m_progress = new importResult(this);
    return m_progress;
}

void FaceDatabase::on_pushButton_import_clicked()
{
    if (!libraryChosen())
        return;
    if (!m_importDialog)
        m_importDialog = new pictureimport(this);
    // The import dialog is kept between imports and cleared each time, so earlier choices do not
    // carry over.
    m_importDialog->clear();
    if (m_importDialog->exec() != QDialog::Accepted || m_importDialog->files().isEmpty())
        return;
    importResult *progress = progressDialog();
    progress->reset(tr("K0604_Import"));
    m_importWorker.setJob(m_search.handle(), m_importDialog->files(), progress, m_library);
    // If the worker does not start, the progress dialog is never shown.
    if (!m_importWorker.ThreadStart())
        return;
    // The page may be destroyed while the modal dialog runs, and the QPointer reports that
    // afterwards.
    const QPointer<QObject> alive(this);
    progress->exec();
    if (!alive)
        return; // the page went meanwhile, and stopped its worker
    // Cancelled or over: the worker has ended before the list is read again.
    m_importWorker.ThreadStop();
    // Delivers the calls the worker queued to the dialog before it stopped, so the counts read
    // below are final.
    QCoreApplication::sendPostedEvents(progress, QEvent::MetaCall);
    // The quiet search lists the imported pictures, starting again at page 1.
    search(true);
    tell(tr("K9435_ImportResult").arg(progress->successCount()).arg(progress->failureCount()));
}

void FaceDatabase::on_pushButton_Modeling_clicked()
{
    const QVector<int> checked = checkedOrSay();
    if (checked.isEmpty())
        return;
    if (INFRA::MessageBox::Information(this, tr("K4602_LbTitle"), tr("K6975_ModelingTip"),
                                       INFRA::MessageBox::Ok | INFRA::MessageBox::Cancel)
        != INFRA::MessageBox::Ok)
        return;
    // Only the checked pictures of the current library are modelled.
    QVector<uint32_t> ids;
    for (int e : checked)
        ids << m_entries.at(e).pictureId;
    if (ZRFaceSearchDatabaseModeling(m_search.handle(), m_library, ids.constData(), ids.size()) != ZR_OK) {
        tell(tr("K6966_ModelingFail"));
        return;
    }
    followModeling(tr("K6959_Modeling"));
}

void FaceDatabase::on_pushButton_batchModeling_clicked()
{
    if (!libraryChosen())
        return;
    if (INFRA::MessageBox::Information(this, tr("K4602_LbTitle"), tr("K6975_ModelingTip"),
                                       INFRA::MessageBox::Ok | INFRA::MessageBox::Cancel)
        != INFRA::MessageBox::Ok)
        return;
    // A null list with a count of 0 asks for the whole library.
    if (ZRFaceSearchDatabaseModeling(m_search.handle(), m_library, nullptr, 0) != ZR_OK) {
        tell(tr("K6966_ModelingFail"));
        return;
    }
    followModeling(tr("K6960_BatchModeling"));
}

void FaceDatabase::followModeling(const QString &title)
{
    // Starts the modelling worker on the session and waits in the modal dialog. Afterwards,
    // exactly one note is given: stopped when cancelled, status lost when the worker signalled it,
    // or else the success and failure counts. The list is then refreshed on the same page so the
    // model states are current.
    importResult *progress = progressDialog();
    progress->reset(title);
    m_statusLost = false;
    m_modelingWorker.setJob(m_search.handle(), progress);
    if (!m_modelingWorker.ThreadStart())
        return;
    const QPointer<QObject> alive(this);
    const int answer = progress->exec();
    if (!alive)
        return; // the page went meanwhile, and stopped its worker
    // Closed after the end is no cancel.
    const bool cancelled = answer != QDialog::Accepted && !progress->isOver();
    // The worker is stopped before anything reads its results.
    m_modelingWorker.ThreadStop();
    // Reports the worker queued before it ended arrive now.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    if (cancelled) {
        // Modelling on the device is stopped only after a cancel.
        ZRFaceSearchDatabaseModelingStop(m_search.handle());
        tell(tr("K9433_ModelingStopped"));
    } else if (m_statusLost) {
        tell(tr("K9424_ModelingStatusLost"));
    } else {
        tell(tr("K9434_ModelingDone").arg(progress->successCount()).arg(progress->failureCount()));
    }
    refreshKeepingPage();
}

void FaceDatabase::changeEvent(QEvent *event)
{
    // A language change retranslates the form, rebuilds the library rows and redraws the current
    // page, which also clears that page's checks and picture cache.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        fillLibraries();
        if (!m_entries.isEmpty())
            showPage(m_page);
    }
    SettingsPage::changeEvent(event);
}
