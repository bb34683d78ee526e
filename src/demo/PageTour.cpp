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

namespace {

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QString safeName(QString text)
{
    text.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("_"));
    return text.left(80);
}

} // namespace

PageTour::PageTour(QWidget *window, QWidget *container, QString folder)
    : m_window(window)
    , m_container(container)
    , m_folder(std::move(folder))
{
}

int PageTour::run()
{
    if (!QDir().mkpath(m_folder)) {
        qCritical("cannot create %s", qPrintable(m_folder));
        return 1;
    }
    auto *tree = m_container ? m_container->findChild<QTreeWidget *>(QStringLiteral("treeWidgetCfg")) : nullptr;
    QElapsedTimer waited;
    waited.start();
    while (tree && tree->topLevelItemCount() == 0 && waited.elapsed() < 3000)
        settle(20);
    settle(100);

    bool ok = true;
    if (!tree || tree->topLevelItemCount() == 0) {
        ok = save(QStringLiteral("container"));
    } else {
        QList<QTreeWidgetItem *> entries;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem *group = tree->topLevelItem(i);
            if (group->childCount() == 0)
                entries << group;
            for (int j = 0; j < group->childCount(); ++j)
                entries << group->child(j);
        }
        for (QTreeWidgetItem *item : entries) {
            const int id = item->data(0, Qt::UserRole).toInt();
            QString key = item->data(0, Qt::UserRole + 1).toString();
            if (key.isEmpty())
                key = item->text(0);
            tree->scrollToItem(item);
            tree->setCurrentItem(item);
            emit tree->itemClicked(item, 0);
            settle(150);
            ok = save(QStringLiteral("%1_%2").arg(id, 3, 10, QLatin1Char('0')).arg(safeName(key))) && ok;
        }
    }

    QFile index(QDir(m_folder).filePath(QStringLiteral("index.html")));
    if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return 1;
    QTextStream out(&index);
    out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Page tour</title>"
           "<style>body{font-family:sans-serif;background:#eef1f5}figure{display:inline-block;margin:8px;"
           "background:#fff;padding:6px;box-shadow:0 1px 3px #9aa}img{width:560px}</style></head><body>\n"
        << "<h1>Page tour</h1>\n";
    for (const QString &picture : qAsConst(m_pictures))
        out << "<figure><img src=\"" << picture << "\" alt=\"" << picture << "\"><figcaption>" << picture
            << "</figcaption></figure>\n";
    out << "</body></html>\n";
    qInfo("tour: %d pictures in %s", int(m_pictures.size()), qPrintable(QDir(m_folder).absolutePath()));
    return ok ? 0 : 1;
}

bool PageTour::save(const QString &name)
{
    const QString file = name + QStringLiteral(".png");
    if (!m_window->grab().save(QDir(m_folder).filePath(file))) {
        qCritical("cannot write %s", qPrintable(file));
        return false;
    }
    m_pictures << file;
    return true;
}
