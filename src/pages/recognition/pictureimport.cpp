/*
 * A dialog for choosing the picture files of an import. It shows an information label with Browse
 * beside it and Confirm and Cancel below. Browse replaces the chosen list, and showCount keeps the
 * label text and Confirm's enabled state in step with that list. clear() empties the list so the
 * dialog can be shown again. OnConfirm accepts only when at least one file is chosen.
 */
#include "pages/recognition/pictureimport.h"

#include "shell/FileChoice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

pictureimport::pictureimport(QWidget *parent)
    : FrameLessDialog(parent)
    , m_information(new QLabel(this))
    , m_confirm(new QPushButton(tr("K4605_BtnConfirm"), this))
{
    setObjectName(QStringLiteral("pictureimport"));
    setWindowTitle(tr("K0604_Import"));
    m_information->setObjectName(QStringLiteral("label_information"));
    auto *browse = new QPushButton(tr("K7014_Browse"), this);
    browse->setObjectName(QStringLiteral("pushButton_browse"));
    connect(browse, &QPushButton::clicked, this, &pictureimport::OnPushButtonBrowseClicked);
    m_confirm->setObjectName(QStringLiteral("pushButton_confirm"));
    auto *cancel = new QPushButton(tr("K0010_Cancel"), this);
    cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    connect(m_confirm, &QPushButton::clicked, this, &pictureimport::OnConfirm);
    connect(cancel, &QPushButton::clicked, this, &pictureimport::OnCancel);
    SetDefaultButton(m_confirm);

    auto *row = new QHBoxLayout;
    row->addWidget(m_information, 1);
    row->addWidget(browse);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_confirm);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(420, 150);
    // Starts with no files, so the label reads not-selected and Confirm is disabled.
    showCount();
}

pictureimport::~pictureimport() = default;

void pictureimport::clear()
{
    m_files.clear();
    showCount();
}

void pictureimport::OnConfirm()
{
    // Checked here as well as by disabling the button, so an empty choice is never accepted,
    // whatever route reaches OnConfirm.
    if (!m_files.isEmpty())
        accept();
}

void pictureimport::OnPushButtonBrowseClicked()
{
    const QStringList chosen =
        FileChoice::openMany(this, tr("K7019_Open"), QStringLiteral("image files(*.jpg *.png *.bmp)"));
    // A cancelled chooser yields an empty list; returning keeps the earlier choice rather than
    // wiping it.
    if (chosen.isEmpty())
        return;
    m_files = chosen;
    showCount();
}

void pictureimport::showCount()
{
    // With three files the label shows the translated selected-number text followed by "(3)".
    m_information->setText(m_files.isEmpty() ? tr("K7013_FileNotSelected")
                                             : QStringLiteral("%1(%2)").arg(tr("K7016_FileSelectedNumber")).arg(m_files.size()));
    m_confirm->setEnabled(!m_files.isEmpty());
}
