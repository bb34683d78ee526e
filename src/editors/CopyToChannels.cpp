#include "editors/CopyToChannels.h"

#include "editors/selectCopyChannelDlg.h"
#include "infra/MessageBox.h"
#include "sdk/ZRCore.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStringList>

Q_LOGGING_CATEGORY(lcCopy, "rc.editors.copy", QtWarningMsg)

namespace CopyToChannels {

namespace {

QString trText(const char *key)
{
    return QCoreApplication::translate("CopyToChannels", key);
}

} // namespace

QVector<int> chooseChannels(QWidget *parent, int channelCount, int source, const QVector<int> &excluded)
{
    selectCopyChannelDlg dlg(channelCount, parent);
    dlg.setSourceChannel(source);
    for (int c : excluded)
        dlg.disableChannel(c);
    return dlg.exec() == 1 ? dlg.selectedChannels() : QVector<int>();
}

QVector<int> run(ZRHandle handle, const QVector<int> &channels, const Commands &commands, const Make &make,
                 const Apply &apply)
{
    QVector<int> failed;
    for (int c : channels) {
        std::unique_ptr<IZRConfig> object = make ? make(c) : nullptr;
        if (!object) {
            failed << c;
            continue;
        }
        int rc = ZRDeviceIoControl(handle, commands.read, nullptr, object.get(), commands.timeoutMs);
        if (rc != ZR_OK) {
            qCDebug(lcCopy) << "read of channel" << c << "failed:" << ZRErrorName(rc);
            failed << c;
            continue;
        }
        if (!apply || !apply(*object, c)) {
            qCDebug(lcCopy) << "nothing to copy into channel" << c;
            failed << c;
            continue;
        }
        rc = ZRDeviceIoControl(handle, commands.write, object.get(), nullptr, commands.timeoutMs);
        if (rc != ZR_OK) {
            qCDebug(lcCopy) << "write of channel" << c << "failed:" << ZRErrorName(rc);
            failed << c;
        }
    }
    return failed;
}

QString failureText(const QVector<int> &failedChannels)
{
    if (failedChannels.isEmpty())
        return QString();
    QStringList numbers;
    for (int c : failedChannels)
        numbers << QString::number(c + 1);
    return trText(QT_TRANSLATE_NOOP("CopyToChannels", "K9310_CopyFailedChannels")) + QLatin1Char(' ')
        + numbers.join(QStringLiteral(", "));
}

bool reportFailures(QWidget *parent, const QVector<int> &failedChannels)
{
    if (failedChannels.isEmpty())
        return true;
    INFRA::MessageBox::Warning(parent, trText(QT_TRANSLATE_NOOP("CopyToChannels", "K6323_CopyToOtherChannel")),
                               failureText(failedChannels));
    return false;
}

} // namespace CopyToChannels
