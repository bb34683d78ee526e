#pragma once

#include "pages/recognition/FaceLibrary.h"
#include "pages/recognition/importThread.h"
#include "pages/recognition/modelingThread.h"
#include "shell/SettingsPage.h"

#include <QHash>
#include <QModelIndex>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class QWidget;
class importResult;
class pictureimport;

// The face libraries of the device (at most four): add, rename and delete a library; search its
// pictures by the person's data and page through them in a list or as tiles; add, change, delete,
// import and export pictures; have the device model chosen pictures or a whole library while a
// progress dialog follows the job. When the device reports models of an older algorithm the page
// offers to model every library again.
//
// One face-search session serves the page; import and modelling run on workers that are joined
// before the page searches again, and before the session goes with the page.
class FaceDatabase final : public SettingsPage
{
    Q_OBJECT
public:
    explicit FaceDatabase(QWidget *parent = nullptr);
    ~FaceDatabase() override;

    static constexpr int PageSize = 50;
    static constexpr int PictureSide = 150;

    uint32_t currentLibrary() const { return m_library; }
    int currentPage() const { return m_page; }
    int pageCount() const { return m_pageCount; }

protected:
    int readFromDevice(IZRConfig &fresh) override;
    void afterFill(const IZRConfig &cfg) override;
    void setEditing(bool enabled) override;
    void changeEvent(QEvent *event) override;

private slots:
    void addfacedb(const QString &name, const QString &threshold);
    void modifyfacedb(const QString &name, const QString &threshold, int row);
    void delfacedb(int row);
    void on_tableWidget_facedb_clicked(const QModelIndex &index);
    void on_toolButton_addfaceDB_clicked();
    void on_toolButton_table_clicked();
    void on_toolButton_picture_clicked();
    void on_pushButton_more_clicked();
    void on_pushButton_addpicture_clicked();
    void on_pushButton_modify_clicked();
    void on_pushButton_delete_clicked();
    void on_pushButton_search_clicked();
    void on_pushButton_import_clicked();
    void on_pushButton_export_clicked();
    void on_pushButton_reset_clicked();
    void on_pushButton_Modeling_clicked();
    void on_pushButton_batchModeling_clicked();
    void on_pushButton_prePage_clicked();
    void on_pushButton_nextPage_clicked();
    void on_pushButton_jumpOK_clicked();
    void on_lineEdit_jumpPage_textChanged(const QString &text);
    void on_comboBox_certificatetype_currentIndexChanged(int index);
    void on_pushButton_remodel_clicked();

private:
    // The picture of an entry: fetched from the device on first need, then kept for the page shown.
    QByteArray pictureOf(uint32_t pictureId);
    // Gives the tiles of the page shown their pictures, once the tile view shows.
    void showTilePictures();
    void buildForm();
    void retranslate();
    void fillLibraries();
    void selectLibrary(int row);
    // Searches the selected library with the panel's criteria; `quiet` leaves the note alone
    // when nothing matches.
    bool search(bool quiet = false);
    void showPage(int page);
    void updateActions();
    QVector<int> checkedEntries() const;
    // The checked entries; none (and the operator told why) when there is nothing to act on.
    QVector<int> checkedOrSay();
    // After a change of pictures: the list again on the same page, and the outcome.
    void reportChange(int rc);
    void refreshKeepingPage();
    bool criteria(ZRFaceSearchCriteria *out);
    bool libraryChosen();
    // Runs the modelling job the device has accepted, with its progress dialog.
    void followModeling(const QString &title);
    importResult *progressDialog();
    void tell(const QString &text);

    // The session first: the workers go before it.
    FaceSearchSession m_search;
    QVector<FaceLibraryInfo> m_libraries;
    uint32_t m_library = 0;
    bool m_hasLibrary = false;
    QVector<FacePictureEntry> m_entries;
    QHash<uint32_t, QByteArray> m_shownPictures; // fetched on first need, for the page shown
    bool m_tilesPictured = false;                  // the tiles of the page shown have their pictures
    int m_page = 0;
    int m_pageCount = 0;
    bool m_editing = false;
    bool m_statusLost = false;

    QTableWidget *m_libraryTable = nullptr;
    QLabel *m_librariesTitle = nullptr;
    QToolButton *m_addLibrary = nullptr;
    QFrame *m_remodel = nullptr;
    QLabel *m_remodelTip = nullptr;
    QPushButton *m_remodelButton = nullptr;
    QLineEdit *m_name = nullptr;
    QComboBox *m_sex = nullptr;
    QLineEdit *m_contact = nullptr;
    QComboBox *m_modelState = nullptr;
    QLineEdit *m_province = nullptr;
    QLineEdit *m_city = nullptr;
    QComboBox *m_certificateType = nullptr;
    QLineEdit *m_certificateNumber = nullptr;
    QCheckBox *m_birthdayRange = nullptr;
    QDateEdit *m_birthdayStart = nullptr;
    QDateEdit *m_birthdayEnd = nullptr;
    QVector<QWidget *> m_moreWidgets;
    QVector<QLabel *> m_labels;
    QPushButton *m_more = nullptr;
    QPushButton *m_searchButton = nullptr;
    QPushButton *m_reset = nullptr;
    QPushButton *m_addPicture = nullptr;
    QPushButton *m_modify = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_import = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_copyTo = nullptr;
    QPushButton *m_modeling = nullptr;
    QPushButton *m_batchModeling = nullptr;
    QToolButton *m_tableView = nullptr;
    QToolButton *m_tileView = nullptr;
    QStackedWidget *m_views = nullptr;
    QTableWidget *m_pictureTable = nullptr;
    QListWidget *m_tiles = nullptr;
    QPushButton *m_prePage = nullptr;
    QLabel *m_pageLabel = nullptr;
    QPushButton *m_nextPage = nullptr;
    QLineEdit *m_jumpPage = nullptr;
    QPushButton *m_jumpOK = nullptr;
    QLabel *m_note = nullptr;
    QPushButton *m_refresh = nullptr;
    QPointer<pictureimport> m_importDialog;
    QPointer<importResult> m_progress;

    importThread m_importWorker;
    modelingThread m_modelingWorker;
};
