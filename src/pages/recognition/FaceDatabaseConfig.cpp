/*
 * Builds the dialog that names a face library: a name field, a threshold field held to whole
 * numbers from 0 to 100, a tip line and confirm and cancel buttons in a grid. Confirm runs
 * OnConfirm, which either writes the reason for refusing into the tip and leaves the dialog open,
 * or accepts it. name() and threshold() read the two fields as they stand.
 */
#include "pages/recognition/FaceDatabaseConfig.h"

#include "pages/recognition/FaceLibrary.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

FaceDatabaseConfig::FaceDatabaseConfig(const QString &title, const QString &name, QWidget *parent)
    : FrameLessDialog(parent)
    , m_name(new QLineEdit(name, this))
    , m_threshold(new QLineEdit(this))
    , m_tip(new QLabel(this))
{
    setObjectName(QStringLiteral("FaceDatabaseConfig"));
    setWindowTitle(title);
    m_name->setObjectName(QStringLiteral("lineEdit_facedb"));
    // setMaxLength counts characters, not UTF-8 bytes, so a name of multi-byte characters can pass
    // this limit; the byte limit is held by the nameFits check in OnConfirm.
    m_name->setMaxLength(ZR_FACE_DATABASE_NAME_BYTES);
    m_threshold->setObjectName(QStringLiteral("lineEdit_facedbThreshold"));
    // The validator is parented to the field, so it goes with it.
    m_threshold->setValidator(new QIntValidator(0, 100, m_threshold));
    m_tip->setObjectName(QStringLiteral("label_tip"));
    m_tip->setStyleSheet(QStringLiteral("color: #c0392b;"));

    auto *nameLabel = new QLabel(tr("K6852_DatabaseName"), this);
    nameLabel->setBuddy(m_name);
    auto *thresholdLabel = new QLabel(tr("K6976_Threshold"), this);
    thresholdLabel->setObjectName(QStringLiteral("label_facedbThreshold"));
    thresholdLabel->setBuddy(m_threshold);
    auto *confirm = new QPushButton(tr("K4605_BtnConfirm"), this);
    confirm->setObjectName(QStringLiteral("pushButton_confirm"));
    auto *cancel = new QPushButton(tr("K0010_Cancel"), this);
    cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    connect(confirm, &QPushButton::clicked, this, &FaceDatabaseConfig::OnConfirm);
    connect(cancel, &QPushButton::clicked, this, &FaceDatabaseConfig::OnCancel);
    SetDefaultButton(confirm);

    auto *grid = new QGridLayout(this);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_name, 0, 1);
    grid->addWidget(thresholdLabel, 1, 0);
    grid->addWidget(m_threshold, 1, 1);
    grid->addWidget(m_tip, 2, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 3, 0, 1, 2);
    // The threshold row stays hidden and its field is never filled here, so threshold() yields 0
    // unless something else sets the text.
    thresholdLabel->hide();
    m_threshold->hide();
    resize(350, 150);
}

FaceDatabaseConfig::~FaceDatabaseConfig() = default;

QString FaceDatabaseConfig::name() const
{
    return m_name->text();
}

int FaceDatabaseConfig::threshold() const
{
    // toInt gives 0 for an empty or non-numeric text.
    return m_threshold->text().toInt();
}

void FaceDatabaseConfig::OnConfirm()
{
    // The checks run in order and only the first failing one is reported, e.g. "a b" gets the
    // space tip even if it were also too long; isSpace also catches tabs and other whitespace.
    const QString text = m_name->text();
    if (text.isEmpty())
        m_tip->setText(tr("K6978_EmptyName"));
    else if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); }))
        m_tip->setText(tr("K6977_SpaceExist"));
    else if (!FaceLibrary::nameFits(text))
        m_tip->setText(tr("K9432_NameTooLong"));
    else
        accept();
}
