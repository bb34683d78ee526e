#pragma once

#include <QObject>
#include <QString>

// The named widget of a page under test; a missing one ends the test run, naming it.
template<typename T> T *pageWidget(const QObject *page, const char *name)
{
    T *w = page->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}
