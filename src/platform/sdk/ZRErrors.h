#pragma once

// Result codes of every SDK call: 0 is success, every error is negative. Pages turn a code into
// the operator's text in one place; the names here are for logs and test messages.
enum ZRError : int {
    ZR_OK = 0,
    ZR_ERR_FAILED = -1,        // the device refused or failed the request
    ZR_ERR_TIMEOUT = -2,       // no answer within the caller's time-out
    ZR_ERR_BAD_HANDLE = -3,    // closed or unknown handle
    ZR_ERR_PORT_CONFLICT = -4, // the port is taken by another service of the device
    ZR_ERR_NOT_SUPPORTED = -5, // unknown command, or an address scheme nobody answers
    ZR_ERR_BAD_ARGUMENT = -6,  // wrong object type or position, value out of range
    ZR_ERR_AUTH = -7,          // wrong user name or password
    ZR_ERR_BUSY = -8,          // the device is busy with a long job
    ZR_ERR_NO_RIGHT = -9,      // the logged-in user lacks the right the command needs
    ZR_ERR_OFFLINE = -10,      // the connection is lost
    ZR_ERR_NO_DEVICE = -11,    // the address names no device
    ZR_ERR_BAD_DATA = -12,     // malformed data (a profile file, a stream address)
    ZR_ERR_NOT_FOUND = -13,    // the addressed entry (channel, index, record) does not exist
    ZR_ERR_SMART_FILTER_ABILITY = -48, // more channels would filter targets than the device can
};

// The constant's name ("ZR_ERR_TIMEOUT"), or "ZR_ERR_UNKNOWN(<n>)" for any other number.
const char *ZRErrorName(int code);
