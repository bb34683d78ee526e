// Page timings against the emulated devices, and one full walk for an instruction count.
//
//   rc-bench            prints the table of figures (see bench/README.md)
//   rc-bench --walk     one walk over every device and tree entry, measured by callgrind when it
//                       runs under it (instrumentation covers the walk only, not the start-up)

#include "emulator/Emulator.h"
#include "gates/GateDevices.h"
#include "shell/PageFactory.h"
#include "shell/RemoteConfigContainer.h"
#include "support/TestPaths.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define RC_WALK_BEGIN() CALLGRIND_START_INSTRUMENTATION
#define RC_WALK_END() CALLGRIND_STOP_INSTRUMENTATION
#else
#define RC_WALK_BEGIN() ((void)0)
#define RC_WALK_END() ((void)0)
#endif

namespace {

// A page that takes longer than one frame at 60 Hz makes the tree feel sticky.
constexpr double kBudgetMs = 16.0;
constexpr int kRepeats = 5;

double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

double median(QVector<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const int n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Opens a page the way a click on its entry does: create, load, show, and let it lay out.
void openPage(RemoteConfigContainer *container, int id)
{
    container->showPage(id);
    QCoreApplication::processEvents();
}

QVector<int> pagesOnTree(RemoteConfigContainer *container)
{
    QVector<int> ids;
    for (int id : Gate::treePageIds(container))
        if (pageClassName(id))
            ids << id;
    return ids;
}

int walk(RemoteConfigContainer *container)
{
    RC_WALK_BEGIN();
    int opened = 0;
    for (const Gate::Device &d : Gate::devices()) {
        Emu::Emulator::instance().resetAll();
        if (Gate::openSession(container, Gate::loginRecord(d.address), true) != 1)
            return -1;
        for (int id : Gate::treePageIds(container)) {
            openPage(container, id);
            opened += container->currentPage() ? 1 : 0;
        }
        container->closeDevice();
    }
    RC_WALK_END();
    return opened;
}

int table(RemoteConfigContainer *container)
{
    QTextStream out(stdout);
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9  %10\n")
               .arg(QStringLiteral("device"), -8)
               .arg(QStringLiteral("session ms"), 10)
               .arg(QStringLiteral("tree ms"), 8)
               .arg(QStringLiteral("pages"), 6)
               .arg(QStringLiteral("median ms"), 10)
               .arg(QStringLiteral("max ms"), 8)
               .arg(QStringLiteral("over 16"), 8)
               .arg(QStringLiteral("1st max"), 8)
               .arg(QStringLiteral("1st over"), 8)
               .arg(QStringLiteral("slowest page; slowest first open"));
    // Classes already opened in this process: a page's first open carries its one-time costs
    // (what it builds once, its first style pass), which the medians leave out.
    QSet<QString> opened;
    const auto remember = [&opened](RemoteConfigContainer *c) {
        if (QWidget *page = c->currentPage())
            opened.insert(QLatin1String(page->metaObject()->className()));
    };
    for (const Gate::Device &d : Gate::devices()) {
        Emu::Emulator::instance().resetAll();
        container->setCallback(&Gate::recordReport, 0);
        const RemoteConfigLoginInfo record = Gate::loginRecord(d.address);

        // From the client's open call to the report, then to the tree built with its first page.
        QElapsedTimer t;
        t.start();
        if (Gate::openSession(container, record, false) != 1) {
            out << d.name << ": the session did not open\n";
            return 1;
        }
        const double sessionMs = msSince(t);
        t.start();
        container->requestShow();
        QCoreApplication::processEvents();
        const double treeMs = msSince(t);
        remember(container);

        // Each page's median over a few opens; a page is new each time (another one in between).
        const QVector<int> ids = pagesOnTree(container);
        QVector<double> perPage;
        int slowest = -1;
        double slowestMs = 0;
        // Each class's first open in the process, for the pages this device opens first.
        QVector<double> firstOpens;
        int slowestFirst = -1;
        double slowestFirstMs = 0;
        QStringList firstOver; // the first opens above the budget, named below the row
        for (int id : ids) {
            const bool first = !opened.contains(QLatin1String(pageClassName(id)));
            QVector<double> runs;
            for (int r = 0; r < kRepeats; ++r) {
                container->closeDevice();
                Gate::openSession(container, record, false);
                t.start();
                openPage(container, id);
                runs << msSince(t);
                remember(container);
            }
            if (first) {
                firstOpens << runs.first();
                if (runs.first() > kBudgetMs)
                    firstOver << QStringLiteral("%1 %2 %3 ms")
                                     .arg(id)
                                     .arg(QLatin1String(pageClassName(id)))
                                     .arg(runs.first(), 0, 'f', 1);
                if (runs.first() > slowestFirstMs) {
                    slowestFirstMs = runs.first();
                    slowestFirst = id;
                }
            }
            const double m = median(runs);
            perPage << m;
            if (m > slowestMs) {
                slowestMs = m;
                slowest = id;
            }
        }
        const auto overBudget = [](const QVector<double> &v) {
            return int(std::count_if(v.begin(), v.end(), [](double ms) { return ms > kBudgetMs; }));
        };
        const auto named = [](int id) {
            return id < 0 ? QStringLiteral("-") : QStringLiteral("%1 %2").arg(id).arg(QLatin1String(pageClassName(id)));
        };
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9  %10; %11\n")
                   .arg(d.name, -8)
                   .arg(sessionMs, 10, 'f', 1)
                   .arg(treeMs, 8, 'f', 1)
                   .arg(ids.size(), 6)
                   .arg(median(perPage), 10, 'f', 2)
                   .arg(slowestMs, 8, 'f', 2)
                   .arg(overBudget(perPage), 8)
                   .arg(slowestFirstMs, 8, 'f', 2)
                   .arg(overBudget(firstOpens), 8)
                   .arg(named(slowest), named(slowestFirst));
        if (!firstOver.isEmpty())
            out << QStringLiteral("         first opens over the budget: %1\n").arg(firstOver.join(QStringLiteral(", ")));
        out.flush();
        container->closeDevice();
    }
    out << QStringLiteral("budget per page: %1 ms (create, load, show), for the median of %2 opens and for the\n"
                          "first open of each page class in the process (1st: on the first device that shows it)\n")
               .arg(kBudgetMs)
               .arg(kRepeats);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QDir::setCurrent(TestPaths::clientDir());
    RemoteConfigContainer *container = RemoteConfigContainer::create();
    container->resize(1100, 720);
    container->show();

    if (app.arguments().contains(QStringLiteral("--walk"))) {
        const int opened = walk(container);
        std::printf("walk: %d pages opened\n", opened);
        return opened < 0 ? 1 : 0;
    }
    return table(container);
}
