/*
 * Asks for a trimmed, non-empty name that fits the device's name field in UTF-8 bytes. Confirm
 * keeps the dialog open and shows a message until both hold, then accepts, and the caller reads
 * text().
 */
#include "pages/recognition/LPDatabase.h"

#include "sdk/config/CZRLicencePlate.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

LPDatabase::LPDatabase(const QString &title, const QString &label, const QString &text, QWidget *parent)
    : FrameLessDialog(parent), m_edit(new QLineEdit(text, this)), m_tip(new QLabel(this))
{
    setObjectName(QStringLiteral("LPDatabase"));
    setWindowTitle(title);
    m_edit->setObjectName(QStringLiteral("lineEdit_name"));
    // The limit here counts characters and is one below the field size. A character can take
    // several UTF-8 bytes, so Confirm checks the byte size again.
    m_edit->setMaxLength(CZRLPLibraries::NameField - 1);
    m_tip->setObjectName(QStringLiteral("label_tip"));
    m_tip->setStyleSheet(QStringLiteral("color: #c0392b;"));
    auto *caption = new QLabel(label, this);
    caption->setBuddy(m_edit);
    auto *confirm = new QPushButton(tr("K4605_BtnConfirm"), this);
    confirm->setObjectName(QStringLiteral("pushButton_confirm"));
    auto *cancel = new QPushButton(tr("K0010_Cancel"), this);
    cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    connect(confirm, &QPushButton::clicked, this, &LPDatabase::OnConfirm);
    connect(cancel, &QPushButton::clicked, this, &LPDatabase::OnCancel);
    SetDefaultButton(confirm);
    auto *grid = new QGridLayout(this);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(m_edit, 0, 1);
    grid->addWidget(m_tip, 1, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    resize(448, 162);
}

LPDatabase::~LPDatabase() = default;

QString LPDatabase::text() const
{
    // Trimmed, so a name of only spaces counts as empty at Confirm.
    return m_edit->text().trimmed();
}

void LPDatabase::OnConfirm()
{
    const QString t = text();
    if (t.isEmpty())
        m_tip->setText(tr("K0648_NameCanNotBeEmpty"));
    else if (t.toUtf8().size() >= CZRLPLibraries::NameField)
        m_tip->setText(tr("K9432_NameTooLong"));
    else
        accept();
}
