#pragma once

#include <QString>

#include <cstddef>

// The login user name of a device address, the one rule for the whole module:
// "…authen=NAME&more…/cloudid=…" gives NAME (the text after "authen=" up to "/cloudid=", or to the
// end when that marker is missing, cut before the first "&"); any other address gives the user part
// of the URL. Reads at most maxLength bytes of the address.
QString loginUserName(const char *address, std::size_t maxLength);
QString loginUserName(const QString &address);
