#pragma once

#include <QString>

// Whether a text is a mail address a mail server takes: one '@', a local part of printable
// characters without blanks, and a host name of dot-separated labels (letters, digits, '-').
bool isMailAddress(const QString &text);
