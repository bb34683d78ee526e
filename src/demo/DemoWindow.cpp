#include "demo/DemoWindow.h"

#include "api/RemoteConfigLoginInfo.h"
#include "demo/OpenFailure.h"
#include "emulator/EmuProfiles.h"

#include <QDateTime>
#include <QLabel>
#include <QStatusBar>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstring>

DemoWindow::DemoWindow(ModuleLibrary &module, QString deviceUrl, QWidget *parent)
    : QMainWindow(parent)
    , m_module(module)
    , m_deviceUrl(std::move(deviceUrl))
{
    setWindowTitle(tr("Remote configuration - %1").arg(QUrl(m_deviceUrl).host()));
    m_status = new QLabel(this);
    statusBar()->addWidget(m_status, 1);
    resize(1180, 760);
}

DemoWindow::~DemoWindow()
{
    // The container belongs to the module and lives until the process ends; take it back.
    if (m_container)
        m_container->setParent(nullptr);
}

void DemoWindow::openSession()
{
    m_container = reinterpret_cast<QWidget *>(m_module.create());
    setCentralWidget(m_container);
    // The client knows the container only as a QWidget: connect by signature, as a client would.
    connect(m_container, SIGNAL(configReboot()), this, SLOT(onConfigReboot()));
    connect(m_container, SIGNAL(configRebootDevice()), this, SLOT(onConfigRebootDevice()));

    m_module.setCallback(&DemoWindow::statusCallback, reinterpret_cast<uintptr_t>(this));
    RemoteConfigLoginInfo info;
    std::memset(&info, 0, sizeof info);
    const QByteArray address = m_deviceUrl.toUtf8();
    std::strncpy(info.address, address.constData(), sizeof info.address - 1);
    // A client knows its devices' web features from its own records; ours come from the profile.
    const QByteArray web = Emu::webAbilityFlags(QUrl(m_deviceUrl).host());
    std::memcpy(info.webAbilities, web.constData(), std::min<size_t>(size_t(web.size()), sizeof info.webAbilities));
    report(tr("Opening %1 ...").arg(QUrl(m_deviceUrl).toDisplayString(QUrl::RemovePassword)));
    m_module.init(&info);
}

int DemoWindow::statusCallback(uint64_t user, int32_t event, int32_t status, int32_t, int64_t)
{
    // Called on the module's worker thread: hand over to the GUI thread.
    auto *self = reinterpret_cast<DemoWindow *>(static_cast<uintptr_t>(user));
    if (event == 10)
        QMetaObject::invokeMethod(self, "onSessionStatus", Qt::QueuedConnection, Q_ARG(int, status));
    return 0;
}

void DemoWindow::onSessionStatus(int status)
{
    if (status == 1) {
        report(tr("Connected (callback status 1)"));
        m_module.show();
    } else {
        // The callback carries no reason: look up what the SDK answered, and say it where a
        // person starting the demo from a terminal (or a script) sees it.
        const QString why = describeOpenFailure(m_deviceUrl);
        std::fprintf(stderr, "remote-config-demo: %s\n", qPrintable(why));
        report(tr("Connection failed (callback status %1)").arg(status) + QStringLiteral(": ") + why);
    }
    emit sessionFinished(status);
}

void DemoWindow::onConfigReboot()
{
    report(tr("The device restarts to apply a saved setting (configReboot)"));
}

void DemoWindow::onConfigRebootDevice()
{
    report(tr("The device was told to reboot (configRebootDevice)"));
}

void DemoWindow::report(const QString &text)
{
    m_status->setText(QStringLiteral("%1  %2").arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), text));
}
