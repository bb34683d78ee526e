#pragma once

#include "shell/SettingsPage.h"

#include <QUrl>

#include <memory>

class CZRHttpsCtfInfo;
class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

namespace Ui {
class httpCfg;
}

// The HTTPS service (on or off, the page's saved setting) and its server certificate: a
// self-signed one, or a request to be signed elsewhere and the signed certificate installed
// later; downloading the request and the installed certificate, and deleting them. A change of
// the service's state takes effect once the device restarts, which the operator confirms.
class httpCfg final : public SettingsPage
{
    Q_OBJECT
public:
    // A certificate file is a few kilobytes; a larger download is not one.
    static constexpr qint64 MaxDownloadBytes = 64 * 1024;

    explicit httpCfg(QWidget *parent = nullptr);
    ~httpCfg() override;

    // Where the installed certificate is downloaded from when the device is reached over HTTP
    // (an http or https login address): that address's scheme, host and port, nothing else of
    // it. An empty URL for any other address.
    static QUrl certificateUrl(const QString &loginAddress);

signals:
    void sigDownloadFinished();

protected:
    void afterFill(const IZRConfig &cfg) override;
    bool confirmSave(const IZRConfig &loadedObject, const IZRConfig &editedObject, bool *restarts) override;
    int writeExtra(const IZRConfig &cfg) override;
    QString failureText(int code) const override;
    void setEditing(bool enabled) override;

private slots:
    void on_rbtn_createpricet_clicked();
    void on_rbtn_firstcreate_clicked();
    void on_btn_createqreq_clicked();
    void on_btn_downreq_clicked();
    void on_btn_delreq_clicked();
    void on_btn_cetpath_clicked();
    void on_btn_install_clicked();
    void on_btn_download_clicked();
    void on_btn_delete_clicked();
    void httpFinished();
    void httpReadyRead();

private:
    // One exchange of the certificate command; the device answers in *record.
    int runCertificate(int operation, CZRHttpsCtfInfo *record);
    // Deletes the installed certificate; a refusal is told in the note line.
    bool deleteCertificate();
    // The record with a file path for the device; false (and the failure said) when the path
    // does not fit the device's field.
    bool withPath(QString path, CZRHttpsCtfInfo *record);
    void showFacts(const CZRHttpsCtfInfo &facts);
    void showRequest(const CZRHttpsCtfInfo &facts);
    void showWay();
    void enableCertificateActions();
    // "<action> Status: Succeeded." or "... Failed."
    QString statusText(const QString &action, bool ok) const;
    void startDownload(const QUrl &url, const QString &path);
    void endDownload(bool ok);
    int restartDevice();

    std::unique_ptr<Ui::httpCfg> m_ui;
    QNetworkAccessManager *m_network = nullptr;
    QNetworkReply *m_reply = nullptr;
    std::unique_ptr<QSaveFile> m_file;
    qint64 m_received = 0;
    bool m_downloadFailed = false;
    bool m_certificateRead = false;
    bool m_restartAfterWrite = false;
    bool m_restartFailed = false;
};
