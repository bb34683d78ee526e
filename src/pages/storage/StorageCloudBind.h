#pragma once

#include "infra/CustomFrame.h"
#include "sdk/ZRTypes.h"
#include "sdk/config/CZRCloudStorageCfg.h"

#include <memory>

class QTimer;

namespace Ui {
class StorageCloudBind;
}

// Binds the device to one cloud type. For a type bound through a browser the dialog shows the
// authorisation address (a link only when it is an http or https address) with a copy button
// and takes the code the service gave; for an object-storage type it takes the access keys, the
// bucket and the region. Confirm sends the bind request and follows the device's binding state
// once a second: success closes the dialog with result 1, a failure says so and lets the
// operator try again, Cancel stops following and closes. The code and the secret key are typed
// in hidden fields and cleared once sent; the dialog keeps no copy of them.
class StorageCloudBind final : public CustomFrame
{
    Q_OBJECT
public:
    StorageCloudBind(ZRHandle handle, const CZRCloudType &type, QWidget *parent = nullptr);
    ~StorageCloudBind() override;

    // Whether the dialog follows a binding now.
    bool isFollowing() const;

private slots:
    void on_btn_save_clicked();
    void on_btn_copycode_clicked();
    void on_btn_cancel_clicked();

private:
    // The link shown for the type's authorisation address.
    void showLink();
    // Fills the request from the fields; false (the operator told why) when one is missing.
    bool readFields(CZRCloudBindRequest *request);
    void clearSecrets();
    void followBinding();
    void showFailure();
    void setInputEnabled(bool enabled);

    std::unique_ptr<Ui::StorageCloudBind> m_ui;
    ZRHandle m_handle;
    CZRCloudType m_type;
    QTimer *m_poll = nullptr;
};
