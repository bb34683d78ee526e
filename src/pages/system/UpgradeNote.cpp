/*
 * Sets up the cloud upgrade confirmation dialog, connecting OK to accept and Cancel to reject,
 * with setVersion filling in the version and date labels. On a language change the form's texts
 * are translated again and the window title is set again from code.
 */
#include "pages/system/UpgradeNote.h"

#include "ui_UpgradeNote.h"

#include <QEvent>

UpgradeNote::UpgradeNote(QWidget *parent)
    : CustomFrame(parent)
    , m_ui(new Ui::UpgradeNote)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("K6004_DonwloadUpgrade"));
    connect(m_ui->btn_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

UpgradeNote::~UpgradeNote() = default;

void UpgradeNote::setVersion(const QString &version, const QString &releaseDate)
{
    m_ui->label_ver->setText(version);
    m_ui->label_time->setText(releaseDate);
}

void UpgradeNote::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        setWindowTitle(tr("K6004_DonwloadUpgrade"));
    }
    // The base class still receives every event, including language changes.
    CustomFrame::changeEvent(event);
}
