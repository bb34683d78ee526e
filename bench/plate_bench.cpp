// 100,000 plates through our workbook export and import, and through openpyxl (write-only and
// read-only modes) in the same run: the times and how many times faster ours is each way.

#include "pages/recognition/PlateWorkbook.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Passed to the Python script as its third argument, so both sides write and count the same number
// of rows, and the read check in main compares against it too.
constexpr int Plates = 100000;

// The script takes mode, path and count, and times only the save or the load with its row count.
// It prints milliseconds with one decimal for openpyxl() to parse. A read skips the header row
// (min_row=2) and asserts the count, so a short file makes the process exit non-zero.
const char *const kPython = R"(import sys, time, openpyxl
mode, path, n = sys.argv[1], sys.argv[2], int(sys.argv[3])
t = time.perf_counter()
if mode == 'write':
    wb = openpyxl.Workbook(write_only=True)
    ws = wb.create_sheet()
    ws.append(['No.', 'Plate'])
    for i in range(n):
        ws.append([i + 1, 'P%07d' % i])
    wb.save(path)
else:
    wb = openpyxl.load_workbook(path, read_only=True)
    rows = sum(1 for _ in wb.worksheets[0].iter_rows(min_row=2, values_only=True))
    assert rows == n, rows
print('%.1f' % ((time.perf_counter() - t) * 1000))
)";

// Milliseconds openpyxl took (measured inside Python, start-up left out), or -1.
double openpyxl(const char *mode, const QString &path)
{
    QProcess p;
    // Prefers /usr/bin/python3 when it exists, otherwise whatever python3 the PATH finds.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
    p.start(python, {QStringLiteral("-c"), QLatin1String(kPython), QLatin1String(mode), path, QString::number(Plates)});
    // Waits up to five minutes. A timeout or a non-zero exit, such as a failed assert or a missing
    // openpyxl, gives -1.
    if (!p.waitForFinished(300000) || p.exitCode() != 0) {
        std::fprintf(stderr, "openpyxl %s failed: %s\n", mode, p.readAllStandardError().constData());
        return -1;
    }
    // Output that is not a number converts to 0, which main's final check counts as a failure.
    return p.readAllStandardOutput().trimmed().toDouble();
}

// The best of three runs, in milliseconds.
template<typename F> double best(F run)
{
    // Starts above any real time, so the first run always replaces it.
    double ms = 1e12;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        // One failed run ends the measurement with -1 at once.
        if (!run())
            return -1;
        ms = std::min(ms, t.nsecsElapsed() / 1e6);
    }
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Both workbooks go into a temporary directory that QTemporaryDir removes when main returns.
    QTemporaryDir dir;
    QStringList plates;
    plates.reserve(Plates);
    for (int i = 0; i < Plates; ++i)
        plates << QStringLiteral("P%1").arg(i, 7, 10, QLatin1Char('0'));
    const QString ours = dir.filePath(QStringLiteral("ours.xlsx"));
    const QString theirs = dir.filePath(QStringLiteral("openpyxl.xlsx"));

    const double ourWrite = best([&] { return PlateWorkbook::write(ours, "No.", "Plate", plates) == PlateWorkbook::Status::Ok; });
    double pyWrite = 1e12;
    for (int i = 0; i < 3; ++i)
        pyWrite = std::min(pyWrite, openpyxl("write", theirs));
    // Each side reads the same file: the one openpyxl wrote.
    QStringList back;
    // A read counts only if it returns Ok and yields exactly Plates entries.
    const double ourRead = best([&] { return PlateWorkbook::read(theirs, &back) == PlateWorkbook::Status::Ok && back.size() == Plates; });
    double pyRead = 1e12;
    for (int i = 0; i < 3; ++i)
        pyRead = std::min(pyRead, openpyxl("read", theirs));

    std::printf("%-8s %12s %14s %8s\n", "100k", "ours ms", "openpyxl ms", "ratio");
    // The ratio is openpyxl over ours: 900 ms against 300 ms prints 3.0x.
    std::printf("%-8s %12.1f %14.1f %7.1fx\n", "write", ourWrite, pyWrite, pyWrite / ourWrite);
    std::printf("%-8s %12.1f %14.1f %7.1fx\n", "read", ourRead, pyRead, pyRead / ourRead);
    // Any side that failed (-1) or printed nothing usable (0) makes the exit status 1.
    const bool ok = ourWrite > 0 && ourRead > 0 && pyWrite > 0 && pyRead > 0;
    return ok ? 0 : 1;
}
