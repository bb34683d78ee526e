#pragma once

#include "emulator/EmuCommands.h"

#include <QByteArray>
#include <QString>

// The emulated device's HTTPS service: on or off (121/122), and its server certificate (123): a
// real X.509 certificate and signing request kept per device, made with OpenSSL. A device starts
// with a self-signed certificate unless its profile says otherwise ("https": {"enabled": bool,
// "certificate": bool}).
//
// Each device also serves its web interface on 127.0.0.1, on a port chosen when the device
// starts: "GET /private?download=root" answers the installed certificate (PEM), 404 without one.
// An http(s) address 127.0.0.1:<that port> logs in to that device.
namespace Emu {

QVector<CommandRow> httpsRows();

// The device's web interface: started with the device, stopped when the emulator forgets its
// devices.
void startWebInterface(const QString &device);
void stopWebInterfaces();
// The port the device's web interface listens on, 0 when it has none.
quint16 webPort(const QString &device);
// The device whose web interface listens on `port`, or empty.
QString webDeviceAt(quint16 port);

// How the web interface misbehaves on its next certificate download (tests): the answer is cut
// off before its announced length, or is far larger than any certificate.
enum class WebFault { None, CutShort, Oversized };
void setWebFault(const QString &device, WebFault fault);

// A certificate authority that signs a request (PEM) for `days`: what an operator gets back
// from the authority he sent the request to. Empty for a malformed request.
QByteArray signRequest(const QByteArray &requestPem, int days);
// The certificate the device has installed (PEM), empty without one (tests).
QByteArray installedCertificate(const QString &device);

} // namespace Emu
