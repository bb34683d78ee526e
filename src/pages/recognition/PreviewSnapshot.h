#pragma once

#include "shell/CgiSession.h"
#include "shell/CommonWidget.h"

class QComboBox;
class QLabel;
class QPushButton;

// A face from a channel's live picture into a face library: the device cuts the face from the
// live picture, the operator completes the person in the add dialog and picks the library. The
// page's face-search session lasts one snapshot, whatever way it ends.
class PreviewSnapshot final : public CommonWidget
{
    Q_OBJECT
public:
    explicit PreviewSnapshot(QWidget *parent = nullptr);
    ~PreviewSnapshot() override;

    void initData() override;

public slots:
    void on_comboBoxChannel_currentIndexChanged(int index);
    void on_pushButtonSnapshot_pressed();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void addPerson(const QByteArray &jpeg);

    QComboBox *m_channels;
    QLabel *m_channelLabel, *m_note;
    QPushButton *m_snapshot;
    CgiSession m_cgi;
};
