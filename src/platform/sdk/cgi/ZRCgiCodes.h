#pragma once

// Codes of the web-interface features in the emulator's command table. They live in their own
// range, apart from the device command codes, so that both share one table.
enum ZRCgiCode : int {
    ZR_CGI_BASE = 0x7E000000,
};
