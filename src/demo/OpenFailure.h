#pragma once

#include <QString>

// An SDK result code in words, its constant's name in brackets: "no such device (ZR_ERR_NO_DEVICE)".
QString sdkErrorText(int code);

// Why the session on `deviceUrl` did not open, in one line without the password: the open's own
// error, or the read of the session that failed after the device let the user in. The emulated
// device behind the SDK keeps both (its last open and its command log).
QString describeOpenFailure(const QString &deviceUrl);
