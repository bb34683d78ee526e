#pragma once

#include "shell/SettingsPage.h"

#include <memory>

namespace Ui {
class Patrol;
}

// The device's patrol: on or off, one of three intervals, and the week it runs in, drawn as one
// row a day on the schedule editor.
class Patrol final : public SettingsPage
{
    Q_OBJECT
public:
    explicit Patrol(QWidget *parent = nullptr);
    ~Patrol() override;

    // The interval items: the text's first three parts between "|"; missing parts read "error".
    static QStringList intervalTexts(const QString &translated);

protected:
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    bool hasPendingEdits() const override;
    QString failureText(int code) const override;
    void setEditing(bool enabled) override;

private:
    std::unique_ptr<Ui::Patrol> m_ui;
};
