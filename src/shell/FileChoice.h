#pragma once

#include <QString>
#include <QStringList>

class QDateTime;
class QWidget;

// The operator picks a file in our own (non-native) file dialog, so that it looks the same
// everywhere and tests can answer it. Saving asks before a chosen file is overwritten.
// An empty text when the operator cancels.
namespace FileChoice {

QString open(QWidget *parent, const QString &title, const QString &filter);
QString save(QWidget *parent, const QString &title, const QString &filter, const QString &suggested);
// Several existing files at once; an empty list when the operator cancels.
QStringList openMany(QWidget *parent, const QString &title, const QString &filter);
// An existing folder.
QString folder(QWidget *parent, const QString &title);

// A file name made from device data: path separators and characters no file system takes
// become "_", and a name of dots alone becomes "_", so the name never points elsewhere; a
// reserved device name (CON, NUL, COM1...) gets a leading "_", since the file may travel to a
// system where that name opens the device.
QString safeFileName(const QString &name);

// The name proposed for a file the device's data goes into: the firmware version up to "Build"
// (a safe name of at most 64 characters), the time as ".yyyyMMddHHmmss", then `extension`
// (".log"). The device's part can name no other folder.
QString exportFileName(const QString &firmware, const QDateTime &now, const QString &extension);

} // namespace FileChoice
