#pragma once

#include <QStringList>

class QWidget;

// Walks every entry of the navigation tree, saves each page as a picture and writes an index.
class PageTour
{
public:
    PageTour(QWidget *window, QWidget *container, QString folder);
    // Returns the process exit code: 0 when every picture was written.
    int run();

private:
    bool save(const QString &name);

    QWidget *m_window;
    QWidget *m_container;
    QString m_folder;
    QStringList m_pictures;
};
