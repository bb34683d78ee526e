#pragma once

#include "shell/CommonWidget.h"

#include <QVector>

#include <memory>

class QCheckBox;

namespace Ui {
class PtzConfigClear;
}

// Clears kinds of stored PTZ data of a channel's dome (presets, patrol routes, pattern scans,
// privacy blocks, limits, position tasks, watch settings). The dome says which kinds a client
// may clear; the other boxes stay disabled. A save sends one clear request; the boxes are
// requests, not settings, so the page starts with all of them cleared.
class PtzConfigClear final : public CommonWidget
{
    Q_OBJECT
public:
    explicit PtzConfigClear(QWidget *parent = nullptr);
    ~PtzConfigClear() override;

    void initData() override;

    // Connected by hand: the form has no widgets of these names.
    void on_refreshData();
    void on_saveData();
    void on_set_checkBox_select_all(bool checked);

private:
    void on_choose_clear_all(bool checked);
    // Everything but Refresh, enabled or not.
    void setControlsEnabled(bool enabled);

    std::unique_ptr<Ui::PtzConfigClear> m_ui;
    // The boxes by clear flag 0..6.
    QVector<QCheckBox *> m_boxes;
};
