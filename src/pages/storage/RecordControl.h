#pragma once

#include "shell/SettingsPage.h"

#include <QVector>

#include <memory>

class QButtonGroup;
class QLabel;

namespace Ui {
class RecordControl;
}

// One row of the record control page: a channel (or, with channel -1, all channels) and its
// record mode as three radio buttons.
class ChannelRecordControl final : public QWidget
{
    Q_OBJECT
public:
    // The all-channels row shows no mode while the channels differ.
    static constexpr int NoType = 3;

    ChannelRecordControl(int channel, const QString &title, QWidget *parent = nullptr);
    int channel() const { return m_channel; }
    int type() const { return m_type; }
    // Shows a mode (or NoType) without telling anyone.
    void setType(int type);

signals:
    void selectedType(int type, int channel);

public slots:
    void rdScheduletoggled(bool on);
    void rdManualtoggled(bool on);
    void rdStoptoggled(bool on);

private:
    void chosen(bool on, int type);

    int m_channel;
    int m_type = NoType;
    QButtonGroup *m_group;
};

// The record mode of every channel in one go: a row per channel and a first row for all.
class RecordControl final : public SettingsPage
{
    Q_OBJECT
public:
    explicit RecordControl(QWidget *parent = nullptr);
    ~RecordControl() override;

    ChannelRecordControl *allRow() const { return m_all; }
    const QVector<ChannelRecordControl *> &channelRows() const { return m_rows; }

protected:
    void beforeFill(const IZRConfig &cfg) override;
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    bool hasPendingEdits() const override;
    void setEditing(bool enabled) override;

private slots:
    void rdSelectedType(int type, int channel);

private:
    void showAllRow();

    std::unique_ptr<Ui::RecordControl> m_ui;
    ChannelRecordControl *m_all = nullptr;
    QVector<ChannelRecordControl *> m_rows;
};
