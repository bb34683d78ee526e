// The demo client: loads the module as a video-management client does and opens a device.

#include "demo/DemoWindow.h"
#include "demo/ModuleLibrary.h"
#include "demo/PageTour.h"
#include "emulator/EmuMaintain.h"
#include "emulator/EmuOnvif.h"
#include "emulator/EmuProfile.h"
#include "emulator/EmuProfiles.h"
#include "emulator/Emulator.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <cstdio>

namespace {

constexpr int kGoOn = -1;
constexpr int kExitUsage = 2;
constexpr int kExitNoSession = 3;

const char *const kUsage = "Usage: remote-config-demo [--device URL] [--tour DIR] [--faults SPEC] [--list-devices]\n"
                           "       remote-config-demo [--device URL] --firmware FILE\n"
                           "       remote-config-demo --serve-onvif DEVICE [--port N] [--faults SPEC]\n"
                           "  URL is emu://USER:PASSWORD@DEVICE/ or http://USER:PASSWORD@DEVICE/ (a web login);\n"
                           "  --list-devices prints them, --help explains every option.\n";

QtMessageHandler g_nextHandler = nullptr;

// The offscreen platform's remarks about itself tell a person reading the demo's messages nothing.
void withoutPlatformRemarks(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support"))
        || message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (g_nextHandler)
        g_nextHandler(type, context, message);
}

int listDevices()
{
    for (const QString &name : Emu::builtInProfiles()) {
        const QString scheme = name == QLatin1String("web") ? QStringLiteral("http") : QStringLiteral("emu");
        std::printf("%s://admin:admin@%s/\n", qPrintable(scheme), qPrintable(name));
    }
    return 0;
}

int usageError(const QString &text)
{
    std::fprintf(stderr, "remote-config-demo: %s\n%s", qPrintable(text), kUsage);
    return kExitUsage;
}

// Why the demo cannot open `address` at all, or empty when it can try. An emu:// address names a
// built-in device by host, or a profile file by path.
QString addressProblem(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme();
    const bool known = scheme == QLatin1String("emu") || scheme == QLatin1String("http") || scheme == QLatin1String("https");
    if (!url.isValid() || !known)
        return QStringLiteral("--device \"%1\" is not a device address").arg(address);
    if (url.host().isEmpty() && (scheme != QLatin1String("emu") || url.path().isEmpty()))
        return QStringLiteral("--device \"%1\" names no device").arg(address);
    return QString();
}

// A firmware file the emulated device at `address` accepts, one version up, for trying the
// upgrade on the maintenance page.
int writeFirmware(const QString &path, const QString &address)
{
    const QUrl url(address);
    Emu::Profile profile;
    QString error;
    if (!Emu::loadProfile(url.host().isEmpty() ? url.path() : url.host(), &profile, &error))
        return usageError(QStringLiteral("--firmware: ") + error);
    QFile file(path);
    const QByteArray image = Emu::firmwareImage(profile.model, QStringLiteral("V9.9.9 Build:demo"), QByteArray(256 * 1024, '\x5a'));
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size()) {
        std::fprintf(stderr, "remote-config-demo: cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s: firmware for %s\n", qPrintable(path), qPrintable(profile.model));
    return 0;
}

// Serves the emulated device's ONVIF face for other ONVIF clients until the process is stopped;
// the first line of the output is the device service's address.
int serveOnvif(int argc, char *argv[], const QString &device, const QString &portText)
{
    bool ok = true;
    const uint port = portText.isEmpty() ? 0 : portText.toUInt(&ok);
    if (!ok || port > 65535)
        return usageError(QStringLiteral("--port \"%1\" is not a port number").arg(portText.left(32)));
    QCoreApplication app(argc, argv);
    QString error;
    const quint16 bound = Emu::startOnvifFace(device, &error, quint16(port));
    if (!bound)
        return usageError(QStringLiteral("--serve-onvif: ") + error);
    std::printf("http://127.0.0.1:%u/onvif/device_service\n", unsigned(bound));
    std::fflush(stdout);
    return app.exec();
}

QStringList rawArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    g_nextHandler = qInstallMessageHandler(withoutPlatformRemarks);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Client host for the remote configuration module."));
    const QCommandLineOption helpOpt = parser.addHelpOption();
    QCommandLineOption deviceOpt(QStringLiteral("device"), QStringLiteral("Device address."), QStringLiteral("URL"),
                                 QStringLiteral("emu://admin:admin@nvr/"));
    QCommandLineOption listOpt(QStringLiteral("list-devices"), QStringLiteral("List the emulated devices."));
    QCommandLineOption tourOpt(QStringLiteral("tour"), QStringLiteral("Save a picture of every page into DIR."),
                               QStringLiteral("DIR"));
    QCommandLineOption langOpt(QStringLiteral("lang"), QStringLiteral("en (default) or keys."), QStringLiteral("LANG"),
                               QStringLiteral("en"));
    QCommandLineOption moduleOpt(QStringLiteral("module"),
                                 QStringLiteral("Path of the module library (default: libRemoteConfig.so beside the program)."),
                                 QStringLiteral("FILE"));
    QCommandLineOption faultsOpt(QStringLiteral("faults"),
                                 QStringLiteral("Emulated device faults, e.g. \"fail:49:-2:3,latency:1:500,offline,hostile\"."),
                                 QStringLiteral("SPEC"));
    QCommandLineOption firmwareOpt(QStringLiteral("firmware"),
                                   QStringLiteral("Write a firmware file for the --device's model to FILE and exit."),
                                   QStringLiteral("FILE"));
    QCommandLineOption onvifOpt(QStringLiteral("serve-onvif"),
                                QStringLiteral("Serve the emulated DEVICE's ONVIF face on 127.0.0.1 until stopped."),
                                QStringLiteral("DEVICE"));
    QCommandLineOption portOpt(QStringLiteral("port"), QStringLiteral("Port of --serve-onvif (default: a free one)."),
                               QStringLiteral("N"));
    parser.addOptions({deviceOpt, listOpt, tourOpt, langOpt, moduleOpt, faultsOpt, firmwareOpt, onvifOpt, portOpt});

    // Everything that shows no window: the device list, a refused argument, the faults.
    const auto settleWithoutWindow = [&]() {
        QString faultError;
        if (!Emu::Emulator::instance().applyFaultSpec(parser.value(faultsOpt), &faultError))
            return usageError(QStringLiteral("--faults: ") + faultError);
        if (parser.isSet(listOpt))
            return listDevices();
        if (parser.isSet(onvifOpt))
            return serveOnvif(argc, argv, parser.value(onvifOpt), parser.value(portOpt));
        const QString problem = addressProblem(parser.value(deviceOpt));
        if (!problem.isEmpty())
            return usageError(problem);
        if (parser.isSet(firmwareOpt))
            return writeFirmware(parser.value(firmwareOpt), parser.value(deviceOpt));
        return kGoOn;
    };

    // Help, the device list and refused arguments need no display, so they are settled before the
    // application exists. Qt's own options (-platform, -style) and unknown ones make this parse
    // fail: the application takes Qt's away, and the parse after it reports the rest.
    const bool parsedEarly = parser.parse(rawArguments(argc, argv));
    if (parsedEarly) {
        if (parser.isSet(helpOpt) || parser.optionNames().contains(QStringLiteral("help-all"))) {
            QCoreApplication app(argc, argv);
            parser.process(app); // prints the help and ends the process
        }
        const int code = settleWithoutWindow();
        if (code != kGoOn)
            return code;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("remote-config-demo"));
    parser.process(app);
    if (!parsedEarly) {
        const int code = settleWithoutWindow();
        if (code != kGoOn)
            return code;
    }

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
    const QString moduleFile = parser.isSet(moduleOpt) ? parser.value(moduleOpt) : ModuleLibrary::defaultFileName();
    if (!module.load(moduleFile)) {
        std::fprintf(stderr, "cannot load the module: %s\n", qPrintable(module.errorString()));
        return 2;
    }

    DemoWindow window(module, parser.value(deviceOpt));
    if (parser.isSet(tourOpt)) {
        QObject::connect(&window, &DemoWindow::sessionFinished, &app, [&](int status) {
            // The window has said why on standard error; a tour of an empty window shows nothing.
            if (status != 1) {
                QCoreApplication::exit(kExitNoSession);
                return;
            }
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
