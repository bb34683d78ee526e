#pragma once

#include "api/RemoteConfigExport.h"

#include <QWidget>

// The widget a client receives from CreateRemoteConfigWidget. It carries no data; the client
// listens to its signals.
class RC_EXPORT remoteConfigWidget : public QWidget
{
    Q_OBJECT
public:
    explicit remoteConfigWidget(QWidget *parent = nullptr);
    ~remoteConfigWidget() override;

signals:
    // The device restarts because a saved setting needs it.
    void configReboot();
    // The device was told to reboot by an explicit command.
    void configRebootDevice();
    // Declared for the client; the module never emits it.
    void remotePreviw(quint64 value);
};
