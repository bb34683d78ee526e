#pragma once

#include "demo/ModuleLibrary.h"

#include <QMainWindow>

class QLabel;

// The client's main window: it hosts the module's container and reports what the module says.
class DemoWindow final : public QMainWindow
{
    Q_OBJECT
public:
    DemoWindow(ModuleLibrary &module, QString deviceUrl, QWidget *parent = nullptr);
    ~DemoWindow() override;

    // Creates the container and opens the session; the callback drives the rest.
    void openSession();
    QWidget *container() const { return m_container; }

signals:
    // The session finished opening (status 1) or failed (0), after RemoteConfigShow when ready.
    void sessionFinished(int status);

private slots:
    void onSessionStatus(int status);
    void onConfigReboot();
    void onConfigRebootDevice();

private:
    static int statusCallback(uint64_t user, int32_t event, int32_t status, int32_t, int64_t);
    void report(const QString &text);

    ModuleLibrary &m_module;
    QString m_deviceUrl;
    QWidget *m_container = nullptr;
    QLabel *m_status = nullptr;
};
