#pragma once

#include <QString>
#include <QVector>

class QWidget;

// Walks every entry of the navigation tree, saves each page as a picture and writes an index that
// groups the pictures as the tree does and names the entries that have no page yet.
class PageTour
{
public:
    PageTour(QWidget *window, QWidget *container, QString folder);
    // Returns the process exit code: 0 when every picture was written.
    int run();

    // Whether a file name is one a tour writes, so that the next tour may remove it.
    static bool isTourFile(const QString &fileName);

private:
    struct Shot
    {
        QString group;     // the tree group's text
        QString entry;     // the entry's text, as the operator reads it
        QString pageClass; // empty: the entry opened no page
        QString picture;   // file name, empty when no picture was taken
    };

    bool removeOldTour();
    bool save(const QString &name, Shot *shot);
    QString currentPageClass() const;
    bool writeIndex() const;

    QWidget *m_window;
    QWidget *m_container;
    QString m_folder;
    QVector<Shot> m_shots;
};
