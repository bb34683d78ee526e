// The demo client: loads the module as a video-management client does and opens a device.

#include "demo/DemoWindow.h"
#include "demo/ModuleLibrary.h"
#include "demo/PageTour.h"
#include "emulator/EmuProfiles.h"
#include "emulator/Emulator.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

namespace {

int listDevices()
{
    for (const QString &name : Emu::builtInProfiles()) {
        const QString scheme = name == QLatin1String("web") ? QStringLiteral("http") : QStringLiteral("emu");
        std::printf("%s://admin:admin@%s/\n", qPrintable(scheme), qPrintable(name));
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("remote-config-demo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Client host for the remote configuration module."));
    parser.addHelpOption();
    QCommandLineOption deviceOpt(QStringLiteral("device"), QStringLiteral("Device address."), QStringLiteral("URL"),
                                 QStringLiteral("emu://admin:admin@nvr/"));
    QCommandLineOption listOpt(QStringLiteral("list-devices"), QStringLiteral("List the emulated devices."));
    QCommandLineOption tourOpt(QStringLiteral("tour"), QStringLiteral("Save a picture of every page into DIR."),
                               QStringLiteral("DIR"));
    QCommandLineOption langOpt(QStringLiteral("lang"), QStringLiteral("en (default) or keys."), QStringLiteral("LANG"),
                               QStringLiteral("en"));
    QCommandLineOption moduleOpt(QStringLiteral("module"), QStringLiteral("Path of the module library."),
                                 QStringLiteral("FILE"), ModuleLibrary::defaultFileName());
    QCommandLineOption faultsOpt(QStringLiteral("faults"),
                                 QStringLiteral("Emulated device faults, e.g. \"fail:49:-2:3,latency:1:500,offline,hostile\"."),
                                 QStringLiteral("SPEC"));
    parser.addOptions({deviceOpt, listOpt, tourOpt, langOpt, moduleOpt, faultsOpt});
    parser.process(app);

    QString faultError;
    if (!Emu::Emulator::instance().applyFaultSpec(parser.value(faultsOpt), &faultError)) {
        std::fprintf(stderr, "--faults: %s\n", qPrintable(faultError));
        return 2;
    }

    if (parser.isSet(listOpt))
        return listDevices();

    // The module reads its INI files relative to the current directory, as beside a real client.
    const QString clientDir = QCoreApplication::applicationDirPath() + QStringLiteral("/client");
    if (!QDir::setCurrent(clientDir))
        qWarning("client folder %s is missing", qPrintable(clientDir));

    QTranslator english;
    if (parser.value(langOpt) != QLatin1String("keys")) {
        if (english.load(QStringLiteral(":/translations/remoteconfig_en.qm")))
            QApplication::installTranslator(&english);
        else
            qWarning("the English texts are missing");
    }

    ModuleLibrary module;
    if (!module.load(parser.value(moduleOpt))) {
        std::fprintf(stderr, "cannot load the module: %s\n", qPrintable(module.errorString()));
        return 2;
    }

    DemoWindow window(module, parser.value(deviceOpt));
    const bool touring = parser.isSet(tourOpt);
    if (touring) {
        QObject::connect(&window, &DemoWindow::sessionFinished, &app, [&](int) {
            // Let the container build its tree first.
            QTimer::singleShot(0, &app, [&] {
                PageTour tour(&window, window.container(), parser.value(tourOpt));
                QCoreApplication::exit(tour.run());
            });
        });
    }
    window.show();
    window.openSession();
    return app.exec();
}
