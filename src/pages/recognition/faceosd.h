#pragma once

#include "shell/CgiSession.h"
#include "shell/ChannelPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What a channel's face snapshots carry: the picture name's prefix (the device number, the
// monitoring point or a prefix of the operator's own, checked before it goes to the device, as
// it becomes part of file names there), the texts drawn on the picture, how pictures are
// uploaded and in which quality, and the snapshot count drawn as statistics, which the operator
// can reset after a question.
class faceosd final : public ChannelPage
{
    Q_OBJECT
public:
    explicit faceosd(QWidget *parent = nullptr);
    ~faceosd() override;

public slots:
    void on_btnZero_pressed();
    void on_comboBoxPicturePrefix_currentIndexChanged(int index);

protected:
    int readFromDevice(IZRConfig &fresh) override;
    int writeToDevice(IZRConfig &sent) override;
    void fillChannels() override;
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    void setEditing(bool enabled) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    static QString prefixRule();
    void fillLists();

    QComboBox *m_channels, *m_prefix, *m_upload, *m_quality;
    QLineEdit *m_customPrefix, *m_deviceNo, *m_monitor;
    QCheckBox *m_deviceNoShown, *m_monitorShown, *m_snapTimeShown, *m_statisticsShown;
    QLabel *m_channelLabel, *m_prefixLabel, *m_customLabel, *m_prefixTip, *m_deviceNoLabel, *m_monitorLabel,
        *m_uploadLabel, *m_qualityLabel, *m_countLabel, *m_count, *m_note;
    QPushButton *m_zero, *m_save, *m_refresh;
    CgiSession m_cgi;
};
