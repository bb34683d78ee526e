#pragma once

#include "sdk/ZRTypes.h"
#include "sdk/base/CZRThread.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class importResult;

// Adds the chosen files to a library one by one, each as the person its file name describes
// (FacePerson::fromFileName); a file that cannot be read, decoded or described within the
// device's fields counts as failed. Reports through the progress dialog's signals; stops between
// files when asked. Everything it uses is set before ThreadStart().
class importThread final : public QObject, public CZRThread
{
    Q_OBJECT
public:
    explicit importThread(QObject *parent = nullptr);
    ~importThread() override;

    void setJob(ZRHandle search, const QStringList &files, importResult *dialog, uint32_t library);

protected:
    void OnThreadStart() override;

private:
    ZRHandle m_search = 0;
    QStringList m_files;
    importResult *m_dialog = nullptr;
    uint32_t m_library = 0;
};
