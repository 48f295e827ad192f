// The job's own budgets: the autosave of a 100-item job, written whole as on
// every change, and opening a 1,000-item job file (read and checked). Each is
// run many times; the median and the slowest are printed against the budget.
//
//   build/bench/job_bench [folder]     (default: a temporary folder)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <variant>
#include <vector>

#include "bench/sample_job.h"
#include "estimate/job_autosave.h"
#include "estimate/job_file.h"

namespace {

using kladomer::Job;
using kladomer::bench::jobOf;

QString s(const char* text) { return QString::fromUtf8(text); }

struct Figures {
    double median;
    double slowest;
};

Figures milliseconds(int runs, const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

bool report(const char* what, Figures figures, double budget) {
    const bool within = figures.median <= budget;
    std::printf("%-36s median %7.2f ms, slowest %7.2f ms; budget %5.0f ms: %s\n", what,
                figures.median, figures.slowest, budget, within ? "within" : "OVER");
    return within;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.path();

    const Job hundred = jobOf(100);
    kladomer::JobAutosave autosave(folder + s("/job.kladomer"));
    bool failed = false;
    const Figures save = milliseconds(50, [&] { failed = failed || autosave.save(hundred); });

    const Job thousand = jobOf(1000);
    const QString bigFile = folder + s("/big.kladomer");
    QFile big(bigFile);
    if (!big.open(QIODevice::WriteOnly) || big.write(kladomer::jobToJson(thousand)) < 0) return 2;
    big.close();
    const Figures open = milliseconds(20, [&] {
        const auto read = kladomer::readJobFromFile(bigFile);
        failed = failed || !std::holds_alternative<Job>(read) ||
                 std::get<Job>(read).items.size() != 1000;
    });
    if (failed) {
        std::fprintf(stderr, "job_bench: a save or a read failed\n");
        return 2;
    }
    const bool within = report("autosave of a 100-item job", save, 5) &
                        report("opening a 1,000-item job file", open, 100);
    return within ? 0 : 1;
}
