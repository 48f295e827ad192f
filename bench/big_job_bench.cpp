// The largest job a job file may hold, in the real window on Qt's offscreen
// platform: opening it (read, checked, listed and painted), the time until the
// whole list is laid out (a part at a time, the window answering between), one
// keystroke in the job's name and one price typed into the shopping list, each
// timed on the window's thread until the window is idle again; then the
// process's peak memory. Each figure is printed against its budget.
//
//   build/bench/big_job_bench [--check]
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "bench/sample_job.h"
#include "estimate/job_file.h"
#include "form/main_window.h"
#include "startup/startup.h"
#include "tests/support/private_folders.h"

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// Until the window has nothing left to do: posted events, layouts, painting.
void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

double millisecondsOf(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    settle();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

long peakKilobytes() {
    QFile status(s("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ')[0].toLong();
    }
    return -1;
}

bool report(const char* what, double figure, double budget, const char* unit) {
    const bool within = figure <= budget;
    std::printf("%-44s %9.2f %s; budget %6.0f %s: %s\n", what, figure, unit, budget, unit,
                within ? "within" : "OVER");
    return within;
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc > 1 && std::strcmp(argv[1], "--check") == 0;
    // Everything the program keeps goes to a scratch folder, as in the tests.
    const kladomer::test::PrivateFolders folders;
    const QTemporaryDir root;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    kladomer::prepareProcess();
    QApplication app(argc, argv);
    kladomer::prepareApplication();

    // As many items as the size limit lets in.
    const qsizetype perItem = kladomer::jobToJson(kladomer::bench::jobOf(1000)).size() / 1000;
    int count = static_cast<int>(kladomer::kJobFileSizeLimit / perItem);
    QByteArray bytes = kladomer::jobToJson(kladomer::bench::jobOf(count));
    while (bytes.size() > kladomer::kJobFileSizeLimit) {
        count -= 10;
        bytes = kladomer::jobToJson(kladomer::bench::jobOf(count));
    }
    const QString file = root.filePath(s("big.kladomer"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return 2;
    out.close();
    std::printf("a job of %d items, %.1f MB\n", count, static_cast<double>(bytes.size()) / 1e6);

    kladomer::MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 2;
    settle();
    const double open = millisecondsOf([&] { window.openJobFile(file); });
    // The rest of a long list is laid out a part at a time, the window
    // answering between the parts; the edits are timed once it is done.
    auto* list = window.findChild<QAbstractItemView*>(s("estimateListItems"));
    if (list == nullptr || list->model()->rowCount() != count) {
        std::fprintf(stderr, "big_job_bench: the job's items were not listed\n");
        return 2;
    }
    const QModelIndex last = list->model()->index(count - 1, 0);
    const double laidOut = open + millisecondsOf([&] {
                               while (!list->visualRect(last).isValid()) {
                                   QCoreApplication::processEvents(QEventLoop::AllEvents);
                               }
                           });

    auto* name = window.findChild<QLineEdit*>(s("estimateJobName"));
    auto* prices = window.findChild<QTableWidget*>(s("estimatePurchases"));
    if (name == nullptr || prices == nullptr || prices->rowCount() == 0) {
        std::fprintf(stderr, "big_job_bench: the job's list was not shown\n");
        return 2;
    }
    name->setFocus();
    std::vector<double> keystrokes;
    std::vector<double> priceEdits;
    for (int i = 0; i < 9; ++i) {
        keystrokes.push_back(millisecondsOf([&] { QTest::keyClick(name, Qt::Key_A); }));
        priceEdits.push_back(
            millisecondsOf([&] { prices->item(0, 3)->setText(QString::number(100 + i)); }));
    }
    std::printf("%-44s %9.2f ms\n", "the whole list laid out, from the opening", laidOut);
    const bool within =
        report("opening the job, until the list is shown", open, 1000, "ms") &
        report("a keystroke in its name (median of 9)", median(keystrokes), 16, "ms") &
        report("a price typed (median of 9)", median(priceEdits), 16, "ms") &
        report("peak memory", static_cast<double>(peakKilobytes()) / 1024, 150, "MB");
    return check && !within ? 1 : 0;
}
