#pragma once

#include "shell/ChannelPage.h"

#include <array>
#include <memory>

class QCheckBox;
class QLabel;

namespace Ui {
class RecordCfg;
}

// When each channel records: its mode (schedule, manual, stop), the weekly schedule of the three
// recording kinds, the streams, pack duration, pre-record, redundancy and ANR; copied to other
// channels on request.
class RecordCfg final : public ChannelPage
{
    Q_OBJECT
public:
    explicit RecordCfg(QWidget *parent = nullptr);
    ~RecordCfg() override;

    // The legend colour of a schedule kind (4 normal, 1 motion, 2 alarm) from "custom.ini".
    static QString kindColour(int kind);

protected:
    bool loadExtra() override;
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    bool hasPendingEdits() const override;
    void setEditing(bool enabled) override;
    bool copyInto(IZRConfig &target, const IZRConfig &source, int channel) const override;

private:
    // A recording kind's check box, legend and schedule kind.
    struct KindRow
    {
        QCheckBox *box;
        QLabel *legend;
        int kind;
    };
    std::array<KindRow, 3> kindRows() const;
    void chooseKind(int kind);
    void streamClicked(QCheckBox *box);
    void showModeGroup();

    std::unique_ptr<Ui::RecordCfg> m_ui;
    BoundField *m_preRecord = nullptr;
    bool m_anrOption = false;  // the device has the ANR function option
    bool m_anrOffered = false; // and shows it here (not on a camera)
};
