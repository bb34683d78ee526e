/*
 * Walks the client's configuration tree and clicks every entry in turn. After each page appears it
 * grabs a picture of the whole window, then writes an HTML index of the pictures into a folder.
 * run() creates the folder, deletes earlier tour files only and waits for the tree to fill. It
 * then records one Shot per entry (group, entry text, visible page class, picture file) in
 * m_shots, which writeIndex reads at the end. Pauses run a local event loop, so the pages' queued
 * work goes on while the tour waits.
 */
#include "demo/PageTour.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextStream>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>

namespace {

const QString kIndexName = QStringLiteral("index.html");
const QString kContainerPicture = QStringLiteral("container");

// A nested event loop lets queued loads, layouts and paints happen before the next grab; a plain
// sleep would freeze them.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QString safeName(QString text)
{
    // Each run of characters outside letters, digits, underscore, dot and dash becomes one
    // underscore, so "Plate / list" becomes "Plate_list"; the result is then cut to 80 characters.
    text.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("_"));
    return text.left(80);
}

QString html(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

PageTour::PageTour(QWidget *window, QWidget *container, QString folder)
    : m_window(window)
    , m_container(container)
    , m_folder(std::move(folder))
{
}

bool PageTour::isTourFile(const QString &fileName)
{
    // Pictures are "<3-digit id>_<key>.png", or "container.png" for a tree without entries.
    static const QRegularExpression picture(QStringLiteral("^(\\d{3}_[A-Za-z0-9_.-]+|%1)\\.png$").arg(kContainerPicture));
    // "index.html", "container.png" and names like "007_Network.png" match; "notes.png" does not,
    // so it survives removeOldTour.
    return fileName == kIndexName || picture.match(fileName).hasMatch();
}

bool PageTour::removeOldTour()
{
    // Only what a tour writes goes; anything else a person keeps in the folder stays.
    const QDir dir(m_folder);
    bool ok = true;
    for (const QString &name : dir.entryList(QDir::Files)) {
        // A failed removal is logged and makes the result false, but the loop goes on with the
        // other files.
        if (isTourFile(name) && !QFile::remove(dir.filePath(name))) {
            qCritical("cannot remove %s", qPrintable(dir.filePath(name)));
            ok = false;
        }
    }
    return ok;
}

int PageTour::run()
{
    if (!QDir().mkpath(m_folder)) {
        qCritical("cannot create %s", qPrintable(m_folder));
        return 1;
    }
    if (!removeOldTour())
        return 1;
    // A null container or a missing tree leads to the single empty-tree picture below.
    auto *tree = m_container ? m_container->findChild<QTreeWidget *>(QStringLiteral("treeWidgetCfg")) : nullptr;
    QElapsedTimer waited;
    waited.start();
    // Polls every 20 ms for up to 3 seconds until the first group appears, then allows 100 ms more
    // for layout.
    while (tree && tree->topLevelItemCount() == 0 && waited.elapsed() < 3000)
        settle(20);
    settle(100);

    bool ok = true;
    if (!tree || tree->topLevelItemCount() == 0) {
        // No group: the index says the tree is empty and shows the window as it is.
        Shot shot;
        shot.entry = QStringLiteral("The tree has no entries for this device and user.");
        ok = save(kContainerPicture, &shot);
        m_shots << shot;
    } else {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem *group = tree->topLevelItem(i);
            // A top-level entry without children is a page of its own, and its own group.
            QList<QTreeWidgetItem *> entries;
            for (int j = 0; j < group->childCount(); ++j)
                entries << group->child(j);
            if (entries.isEmpty())
                entries << group;
            for (QTreeWidgetItem *item : entries) {
                // The id comes from UserRole and the key from UserRole + 1, or from the visible
                // text when empty. Id 7 with key "Wi-Fi" gives the file "007_Wi-Fi.png".
                const int id = item->data(0, Qt::UserRole).toInt();
                QString key = item->data(0, Qt::UserRole + 1).toString();
                if (key.isEmpty())
                    key = item->text(0);
                tree->scrollToItem(item);
                tree->setCurrentItem(item);
                // Emitting itemClicked runs the container's click handler; setCurrentItem alone
                // does not emit that signal.
                emit tree->itemClicked(item, 0);
                settle(150);
                Shot shot{group->text(0), item->text(0), currentPageClass(), QString()};
                // An entry without a visible page gets no picture but is still recorded, so the
                // index lists it as having no page.
                if (!shot.pageClass.isEmpty())
                    ok = save(QStringLiteral("%1_%2").arg(id, 3, 10, QLatin1Char('0')).arg(safeName(key)), &shot) && ok;
                m_shots << shot;
            }
        }
    }
    if (!writeIndex())
        return 1;
    // Counts only the shots that have a picture.
    qInfo("tour: %d pictures in %s", int(std::count_if(m_shots.cbegin(), m_shots.cend(),
                                                       [](const Shot &s) { return !s.picture.isEmpty(); })),
          qPrintable(QDir(m_folder).absolutePath()));
    return ok ? 0 : 1;
}

QString PageTour::currentPageClass() const
{
    // The container shows its one current page in the scroll area's content widget; the client
    // knows it only as a QWidget, so the class name comes from the meta-object.
    const auto *content = m_container->findChild<QWidget *>(QStringLiteral("widgetContainer"));
    if (!content)
        return QString();
    // Takes the first visible direct child as the page, skipping hidden ones.
    for (const QWidget *child : content->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            return QString::fromLatin1(child->metaObject()->className());
    return QString();
}

bool PageTour::save(const QString &name, Shot *shot)
{
    const QString file = name + QStringLiteral(".png");
    // Grabs m_window, the whole client window, not only the container.
    if (!m_window->grab().save(QDir(m_folder).filePath(file))) {
        qCritical("cannot write %s", qPrintable(file));
        return false;
    }
    // The picture name is set only on success. The index leaves out an entry that has a page class
    // but no picture.
    shot->picture = file;
    return true;
}

bool PageTour::writeIndex() const
{
    QFile index(QDir(m_folder).filePath(kIndexName));
    if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qCritical("cannot write %s", qPrintable(index.fileName()));
        return false;
    }
    int withPage = 0;
    QStringList groups;
    int entries = 0;
    for (const Shot &shot : m_shots) {
        // Only shots with a group count as entries, so the empty-tree shot adds nothing.
        entries += shot.group.isEmpty() ? 0 : 1;
        withPage += shot.pageClass.isEmpty() ? 0 : 1;
        // Groups keep their first-seen order; the empty group of the empty-tree shot gets neither
        // a link nor a heading.
        if (!groups.contains(shot.group))
            groups << shot.group;
    }

    QTextStream out(&index);
    out.setCodec("UTF-8");
    out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Page tour</title>\n"
           "<style>body{font-family:sans-serif;background:#eef1f5;margin:16px}h2{margin:24px 8px 4px}"
           "figure{display:inline-block;vertical-align:top;margin:8px;background:#fff;padding:6px;"
           "box-shadow:0 1px 3px #9aa}img{width:560px}figcaption{margin-top:4px}code{color:#456}"
           ".missing{color:#8a4b00}nav a{margin-right:12px}</style></head><body>\n"
        << "<h1>Page tour: " << html(m_window->windowTitle()) << "</h1>\n<p>" << entries << " tree entries: " << withPage << " open a page, "
        << entries - withPage << " have no page yet. Each picture shows the whole client window; "
        << "the caption names the entry and the page class that shows it.</p>\n<nav>";
    // The anchor is the group's position in this list, e.g. "#group0", matching the heading ids
    // written below.
    for (int g = 0; g < groups.size(); ++g)
        if (!groups[g].isEmpty())
            out << "<a href=\"#group" << g << "\">" << html(groups[g]) << "</a>";
    out << "</nav>\n";
    for (int g = 0; g < groups.size(); ++g) {
        if (!groups[g].isEmpty())
            out << "<h2 id=\"group" << g << "\">" << html(groups[g]) << "</h2>\n";
        QStringList missing;
        for (const Shot &shot : m_shots) {
            if (shot.group != groups[g])
                continue;
            // The empty-tree shot has a picture but no page class; it is shown under its text,
            // without a caption.
            if (shot.pageClass.isEmpty() && !shot.picture.isEmpty()) {
                out << "<p>" << html(shot.entry) << "</p>\n<figure><img src=\"" << html(shot.picture) << "\"></figure>\n";
                continue;
            }
            if (shot.picture.isEmpty()) {
                if (shot.pageClass.isEmpty())
                    missing << html(shot.entry);
                continue;
            }
            out << "<figure><img src=\"" << html(shot.picture) << "\" alt=\"" << html(shot.entry)
                << "\"><figcaption><b>" << html(shot.entry) << "</b> &middot; <code>" << html(shot.pageClass)
                << "</code></figcaption></figure>\n";
        }
        if (!missing.isEmpty())
            out << "<p class=\"missing\">No page yet: " << missing.join(QStringLiteral(", ")) << "</p>\n";
    }
    out << "</body></html>\n";
    out.flush();
    // A write error during the output shows up only in the stream status, which becomes the
    // result.
    return out.status() == QTextStream::Ok;
}
