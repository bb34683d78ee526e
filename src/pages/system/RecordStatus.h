#pragma once

#include "shell/SettingsPage.h"

#include <memory>

namespace Ui {
class RecordStatus;
}

// What each channel records now, as the device reports it.
class RecordStatus final : public SettingsPage
{
    Q_OBJECT
public:
    explicit RecordStatus(QWidget *parent = nullptr);
    ~RecordStatus() override;

protected:
    void afterFill(const IZRConfig &cfg) override;

private:
    std::unique_ptr<Ui::RecordStatus> m_ui;
};
