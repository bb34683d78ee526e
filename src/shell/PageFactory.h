#pragma once

#include <QVector>

class CommonWidget;

// Creates the page class registered for a page id (1..198), or null for an id it does not know.
CommonWidget *createPage(int pageId);
// The class name registered for an id, or null.
const char *pageClassName(int pageId);
// Every id with a registered page, in ascending order (for checks that walk all pages).
QVector<int> registeredPageIds();
