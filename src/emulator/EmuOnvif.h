#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The emulated device's ONVIF face: the Device and Media services over SOAP 1.2 on 127.0.0.1, at
// "http://127.0.0.1:PORT/onvif/device_service" and ".../onvif/media_service", on a port chosen
// when the face starts. It runs in its own thread and answers from the same emulated state as
// the SDK calls: each authenticated request opens a session as the caller, so rights, faults and
// the offline state apply as they do to any client.
//
// Every request but GetSystemDateAndTime carries a WS-Security UsernameToken with a password
// digest: the account must exist, the digest must match, the creation time must lie within five
// minutes of the device's clock and a nonce is taken only once. Anything else is answered with
// the fault "ter:NotAuthorized".
namespace Emu {

// Starts the face of a built-in profile or a profile file (once per device; later calls give the
// same port) on `port`, or on a free one for 0. 0 and a reason when the profile cannot be loaded
// or the port is taken.
quint16 startOnvifFace(const QString &profile, QString *error = nullptr, quint16 port = 0);
// Stops every face (also when the program ends).
void stopOnvifFaces();
// How far the device's clock runs ahead of this machine's (seconds, may be negative).
void setOnvifClockSkew(const QString &profile, qint64 seconds);

// A password digest as a UsernameToken carries it: Base64(SHA-1(nonce + created + password)).
QByteArray onvifPasswordDigest(const QByteArray &nonce, const QString &created, const QString &password);

} // namespace Emu
