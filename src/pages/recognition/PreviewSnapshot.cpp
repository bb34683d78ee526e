/*
 * Builds a page with a channel list, a snapshot button and a note line. The button asks the
 * device, over the page's CGI session, for a face cut from the chosen channel's live picture. A
 * failed call, an empty picture or one over CZRPreviewSnapshot::MaxBytes ends with a failure note.
 * An accepted picture goes to addPerson, which opens a face-search session, reads the libraries,
 * lets the operator complete the person in the add dialog with the first library preselected, and
 * adds the picture. initData refills the channels while keeping the earlier position within the
 * new count.
 */
#include "pages/recognition/PreviewSnapshot.h"

#include "pages/channel/ChannelList.h"
#include "pages/recognition/FaceLibrary.h"
#include "pages/recognition/PictureStorage.h"
#include "sdk/ZRErrors.h"
#include "sdk/ZRNetCGI.h"
#include "sdk/ZRNetSDK.h"
#include "sdk/config/CZRFaceDetection.h"
#include "shell/SessionFacts.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PreviewSnapshot::PreviewSnapshot(QWidget *parent) : CommonWidget(parent)
{
    m_channelLabel = new QLabel(this);
    m_channels = new QComboBox(this);
    m_channels->setObjectName(QStringLiteral("comboBoxChannel"));
    m_channelLabel->setBuddy(m_channels);
    m_snapshot = new QPushButton(this);
    m_snapshot->setObjectName(QStringLiteral("pushButtonSnapshot"));
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("labelNote"));
    m_note->setWordWrap(true);

    auto *row = new QHBoxLayout;
    row->addWidget(m_channelLabel);
    row->addWidget(m_channels, 1);
    row->addWidget(m_snapshot);
    row->addStretch(2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_note);
    layout->addStretch(1);

    // Changing channel clears any earlier note, since it described another channel.
    connect(m_channels, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PreviewSnapshot::on_comboBoxChannel_currentIndexChanged);
    connect(m_snapshot, &QPushButton::clicked, this, &PreviewSnapshot::on_pushButtonSnapshot_pressed);
    retranslate();
}

PreviewSnapshot::~PreviewSnapshot() = default;

void PreviewSnapshot::retranslate()
{
    m_channelLabel->setText(tr("K0478_Channel"));
    m_snapshot->setText(tr("K9910_TakeFaceSnapshot"));
}

void PreviewSnapshot::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    CommonWidget::changeEvent(event);
}

void PreviewSnapshot::initData()
{
    // The index is taken before the refill, which may change the item count. qBound then keeps it
    // within 0..count-1, so index 3 with two channels becomes 1. With an empty list the result is
    // 0, and the button is disabled below.
    const int channel = m_channels->currentIndex();
    ChannelList::fill(m_channels, session());
    m_channels->setCurrentIndex(qBound(0, channel, m_channels->count() - 1));
    m_snapshot->setEnabled(m_channels->count() > 0);
    showNote(m_note, QString());
}

void PreviewSnapshot::on_comboBoxChannel_currentIndexChanged(int)
{
    showNote(m_note, QString());
}

void PreviewSnapshot::on_pushButtonSnapshot_pressed()
{
    // No current item means an empty list and no channel to ask for.
    if (m_channels->currentIndex() < 0)
        return;
    // The value sent is the item's data, not its position in the list.
    const int channel = m_channels->currentData().toInt();
    CZRPreviewSnapshot snapshot;
    const int rc =
        m_cgi.run(loginInfo(), [&](ZRHandle cgi) { return ZRCGIConfigPreviewSnapshot(cgi, channel, &snapshot); });
    // The picture is read even after a failed call, because the check below covers the return code
    // as well as an empty or oversized result.
    const QByteArray jpeg = snapshot.GetPicture();
    if (rc != ZR_OK || jpeg.isEmpty() || jpeg.size() > CZRPreviewSnapshot::MaxBytes) {
        showNote(m_note, tr("K7022_FaceSnapshotFail"));
        return;
    }
    addPerson(jpeg);
}

void PreviewSnapshot::addPerson(const QByteArray &jpeg)
{
    // The session ends with this call on every path: no library, a cancel, an add.
    FaceSearchSession search;
    QVector<FaceLibraryInfo> libraries;
    // Either failure, a session that did not open or libraries that could not be read, gives the
    // same note.
    if (search.open(loginInfo()) != ZR_OK || FaceLibrary::readLibraries(search.handle(), &libraries) != ZR_OK) {
        showNote(m_note, tr("K9911_FaceLibrariesUnreadable"));
        return;
    }
    if (libraries.isEmpty()) {
        showNote(m_note, tr("K7023_NoFaceDatabase"));
        return;
    }
    // The first library is preselected, and the operator may pick another in the dialog.
    PictureStorage dialog(libraries, libraries.first().id, this);
    dialog.setWindowTitle(tr("K0007_Add"));
    dialog.setPicture(jpeg);
    if (dialog.exec() != QDialog::Accepted) {
        showNote(m_note, QString());
        return;
    }
    ZRFacePersonInfo record;
    if (!dialog.person().toRecord(&record, nullptr))
        return; // the dialog lets no such person through
    // The picture sent is the one the dialog holds now, not the snapshot passed in.
    const QByteArray picture = dialog.picture();
    const int rc = ZRFaceSearchFacePictureAdd(search.handle(), &record, picture.size(), picture.constData(), 0);
    // The note reports the device's answer to the add; the table of persons is not reloaded here.
    showNote(m_note, rc == ZR_OK ? saveSucceededText() : saveFailedText());
}
