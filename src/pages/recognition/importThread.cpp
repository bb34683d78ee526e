/*
 * Runs the import in CZRThread's worker. setJob stores the session handle, the files, the dialog
 * and the library. OnThreadStart then walks the files in order and reports to the dialog after
 * each one.
 */
#include "pages/recognition/importThread.h"

#include "pages/recognition/FaceLibrary.h"
#include "pages/recognition/importResult.h"

importThread::importThread(QObject *parent) : QObject(parent) {}

importThread::~importThread()
{
    ThreadStop();
}

void importThread::setJob(ZRHandle search, const QStringList &files, importResult *dialog, uint32_t library)
{
    m_search = search;
    m_files = files;
    m_dialog = dialog;
    m_library = library;
}

void importThread::OnThreadStart()
{
    int success = 0;
    int failure = 0;
    emit m_dialog->progressrange(m_files.size());
    // The stop request is checked before each file, so an add already under way finishes first.
    for (int i = 0; i < m_files.size() && !IsStopRequested(); ++i) {
        const QByteArray picture = FaceLibrary::pictureBytes(m_files.at(i));
        FacePerson person = FacePerson::fromFileName(m_files.at(i));
        person.database = m_library;
        ZRFacePersonInfo record;
        // The checks short-circuit: an empty picture or a name-less person fails without building
        // a record or calling the device.
        const bool ok = !picture.isEmpty() && !person.name.isEmpty() && person.toRecord(&record, nullptr)
                        && ZRFaceSearchFacePictureAdd(m_search, &record, picture.size(), picture.constData(), 0) == ZR_OK;
        // Exactly one counter grows per file, so success plus failure equals the files handled so
        // far.
        ++(ok ? success : failure);
        // i + 1 is the number of files handled, on the same scale as the range set above.
        emit m_dialog->progressupdate(i + 1);
        emit m_dialog->successandfailupdate(success, failure);
    }
    emit m_dialog->over();
}
