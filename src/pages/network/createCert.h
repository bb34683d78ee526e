#pragma once

#include "infra/CustomFrame.h"

#include <memory>

class CZRHttpsCtfInfo;
class QLabel;
class QLineEdit;

namespace Ui {
class createCert;
}

// The subject of a new self-signed certificate or certificate request. Country and domain name
// are required, and the validity period for a self-signed certificate (which alone has one).
// Confirm closes with 1 once the fields pass their checks; a failed check says which field and
// why, and the dialog stays open.
class createCert final : public CustomFrame
{
    Q_OBJECT
public:
    enum class Way { Private, Request };
    static constexpr int DefaultValidDays = 365;

    explicit createCert(Way way, QWidget *parent = nullptr);
    ~createCert() override;

    // Copies the typed subject into a certificate record.
    void fillRecord(CZRHttpsCtfInfo *record) const;

private slots:
    void on_btn_ok_clicked();
    void on_btn_cancle_clicked();

private:
    // The first rule the typed fields break, as the text to show; empty when they pass.
    QString firstRefusal(QLineEdit **at) const;

    std::unique_ptr<Ui::createCert> m_ui;
    Way m_way;
};
