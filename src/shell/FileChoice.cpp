/*
 * Builds every file dialog of the module from one pattern: a non-native QFileDialog with its
 * accept mode and file mode set, run modally, giving the chosen path or paths, or an empty result
 * when the dialog is not accepted. open and save share choose, which differs only in mode and
 * suggested name; openMany and folder set up their own dialogs the same way. safeFileName turns
 * text that comes from a device into one file name, and exportFileName builds a proposed export
 * name from a firmware string and a time stamp through it.
 */
#include "shell/FileChoice.h"

#include <QDateTime>
#include <QFileDialog>
#include <QRegularExpression>

namespace {

// Device names that other systems reserve, with or without an extension (CON, NUL.txt, com1).
bool isReservedDeviceName(const QString &name)
{
    static const QRegularExpression reserved(QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])$"),
                                             QRegularExpression::CaseInsensitiveOption);
    // Only the trimmed text before the first dot is tested, so "nul.txt" gives the stem "nul",
    // which matches without regard to case; "COM10" does not match, since the pattern takes one
    // digit.
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed();
    return reserved.match(stem).hasMatch();
}

QString choose(QWidget *parent, const QString &title, const QString &filter, QFileDialog::AcceptMode mode,
               const QString &suggested)
{
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // Saving accepts a path that does not exist yet; opening accepts only an existing file.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!suggested.isEmpty())
        dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace

namespace FileChoice {

QString open(QWidget *parent, const QString &title, const QString &filter)
{
    return choose(parent, title, filter, QFileDialog::AcceptOpen, QString());
}

QString save(QWidget *parent, const QString &title, const QString &filter, const QString &suggested)
{
    return choose(parent, title, filter, QFileDialog::AcceptSave, suggested);
}

QStringList openMany(QWidget *parent, const QString &title, const QString &filter)
{
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

QString folder(QWidget *parent, const QString &title)
{
    QFileDialog dialog(parent, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString safeFileName(const QString &name)
{
    QString safe;
    for (const QChar c : name)
        safe += (c < QLatin1Char(' ') || QStringLiteral("/\\:*?\"<>|").contains(c)) ? QLatin1Char('_') : c;
    // A name of dots alone, such as "..", has as many dots as characters (2 of 2) and so becomes
    // "_", as does a name that is blank after trimming.
    if (safe.trimmed().isEmpty() || safe.count(QLatin1Char('.')) == safe.size())
        return QStringLiteral("_");
    if (isReservedDeviceName(safe))
        safe.prepend(QLatin1Char('_'));
    return safe;
}

QString exportFileName(const QString &firmware, const QDateTime &now, const QString &extension)
{
    constexpr int kMaxVersionChars = 64;
    const int build = firmware.indexOf(QLatin1String("Build"));
    // For "V4.0 Build 7", left(build) gives "V4.0 ", trimmed to "V4.0"; the result is "V4.0."
    // followed by 14 digits of the time and the extension. Without "Build", the whole trimmed
    // string is used, cut to 64 characters.
    const QString version = (build >= 0 ? firmware.left(build) : firmware).trimmed().left(kMaxVersionChars);
    return safeFileName(version) + QLatin1Char('.') + now.toString(QStringLiteral("yyyyMMddHHmmss")) + extension;
}

} // namespace FileChoice
