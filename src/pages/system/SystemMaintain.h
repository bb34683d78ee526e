#pragma once

#include "shell/SettingsPage.h"

#include <QVector>

#include <memory>

class QCheckBox;
class CZRSystemMaintain;

namespace Ui {
class SystemMaintain;
}

// The device's maintenance: the automatic reboot (the page's saved settings), rebooting now,
// the local upgrade, restoring groups of settings or the factory state, and configuration files.
class SystemMaintain final : public SettingsPage
{
    Q_OBJECT
public:
    explicit SystemMaintain(QWidget *parent = nullptr);
    ~SystemMaintain() override;

    // The proposed export file name: the firmware version up to "Build", the time, ".coi"; the
    // device's part can name no other folder.
    static QString exportName(const QString &firmware, const QDateTime &now);

protected:
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    bool hasPendingEdits() const override;

private slots:
    void on_comboBox_Week_currentIndexChanged(int index);
    void on_timeEdit_editingFinished();
    void on_checkBox_ALL_toggled(bool checked);
    void on_pushButton_Reboot_clicked();
    void on_pushButton_Execute_clicked();
    void on_pushButton_Restore_clicked();
    void on_pushButton_Export_clicked();
    void on_pushButton_Import_clicked();
    void on_pushButton_Select_clicked();
    void on_pushButton_Upgrade_clicked();

private:
    struct Category
    {
        QCheckBox *box;
        unsigned bit;
    };
    unsigned checkedCategories() const;
    bool isChecked(unsigned bit) const;
    void showAllState();
    void arrangeCategories(unsigned supported);
    // A copy of the loaded object for a command, with the file path converted; false (and the
    // failure said) when the path does not fit the device's field.
    bool withPath(const QString &path, bool (CZRSystemMaintain::*set)(const char *), CZRSystemMaintain *out);

    std::unique_ptr<Ui::SystemMaintain> m_ui;
    QVector<Category> m_categories;
};
