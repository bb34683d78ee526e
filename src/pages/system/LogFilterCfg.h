#pragma once

#include "infra/CustomFrame.h"
#include "sdk/ZRTypes.h"
#include "sdk/config/CZRLog.h"

#include <QVector>

#include <memory>

class QCheckBox;

namespace Ui {
class LogFilterCfg;
}

// What the device records in its log: overwriting when full and one box per category. OK writes
// the settings to the device and closes; a write the device refuses is said and the dialog stays
// open with the operator's choice.
class LogFilterCfg final : public CustomFrame
{
    Q_OBJECT
public:
    LogFilterCfg(const CZRLogCfg &settings, ZRHandle device, QWidget *parent = nullptr);
    ~LogFilterCfg() override;

    const CZRLogCfg &settings() const { return m_settings; }

private slots:
    void on_CheckBox_AllType_clicked(bool checked);
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    void showAllState();

    std::unique_ptr<Ui::LogFilterCfg> m_ui;
    CZRLogCfg m_settings;
    ZRHandle m_device;
    QVector<QCheckBox *> m_kinds; // index: category - 1
};
