#pragma once

#include "sdk/config/CZRFaceDetection.h"
#include "shell/CgiSession.h"
#include "shell/SettingsPage.h"

#include <QTimer>
#include <QVector>

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// Which channels feed face analysis, per channel its face video stream and its picture stream,
// and how each chosen stream runs: analysed, failing, or still starting ("--"), with the share
// of the analysis in use. The state is read again every two seconds while the page lives, from
// its first good load on.
class FaceStreamSetting final : public SettingsPage
{
    Q_OBJECT
public:
    explicit FaceStreamSetting(QWidget *parent = nullptr);
    ~FaceStreamSetting() override;

    static constexpr int StateIntervalMs = 2000;
    enum Column { ColumnChannel, ColumnName, ColumnVideo, ColumnPicture, ColumnCount };

    // The timer that reads the stream state (for tests).
    const QTimer &stateTimer() const { return m_timer; }

public slots:
    void onTimerOut();

protected:
    int readFromDevice(IZRConfig &fresh) override;
    int writeToDevice(IZRConfig &sent) override;
    bool loadExtra() override;
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    int writeExtra(const IZRConfig &sent) override;
    bool hasPendingEdits() const override;
    void setEditing(bool enabled) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    int callDevice(const std::function<int(ZRHandle)> &call);
    void showState();
    QTableWidgetItem *streamItem(int row, int column) const;
    quint64 checkedMask(int column) const;

    QTableWidget *m_table;
    QLabel *m_ratioTitle, *m_ratio, *m_note;
    QPushButton *m_save, *m_refresh;
    QTimer m_timer;
    CgiSession m_cgi;
    CZRFaceStreamState m_state;
    QStringList m_names;
    bool m_pending = false; // a call to the device is under way
    bool m_filling = false;
};
