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

#include "estimate/job_autosave.h"
#include "estimate/job_file.h"

namespace {

using kladomer::Estimate;
using kladomer::EstimateFigure;
using kladomer::Job;

QString s(const char* text) { return QString::fromUtf8(text); }

// A job of `count` items as the calculators make them, the largest (the
// foundation's) among them.
Job jobOf(int count) {
    const Estimate foundation{
        s("Фундамент"),
        s("Фундамент"),
        {{s("Тип грунта"), s("Пески мелкие влажные ср. плотности")},
         {s("Кол-во этажей"), s("два")},
         {s("Материал стены"), s("Кирпич силикатный")},
         {s("Толщина стены"), s("64"), s("см")},
         {s("Высота стены"), s("600"), s("см")},
         {s("Стена"), s("внутренняя")},
         {s("Высота подвала"), s("200"), s("см")},
         {s("Район строительства"), s("IV")},
         {s("Перекрытия"), s("Ж/б плиты + цем. стяжка + линолеум; Ж/б плиты + цем. стяжка + "
                             "линолеум; Ж/б плиты + цем. стяжка + линолеум")},
         {s("Длина пролета I"), s("600"), s("см")},
         {s("Длина пролета II"), s("450"), s("см")},
         {s("Тип кровли"), s("Деревянные стропила + обрешетка + керамочерепица")}},
        {{s("Ширина фундамента"), s("184"), s("см")}, {s("Высота фундамента"), s("230"), s("см")}},
        {},
        QDate(2026, 12, 17)};
    const Estimate bricks{s("Кирпичная кладка"),
                          s("Стена гаража"),
                          {{s("Толщина стены"), s("1 кирпич")},
                           {s("Длина стены"), s("1000"), s("см")},
                           {s("Высота стены"), s("300"), s("см")},
                           {s("Проемы"), s("150см X 120см; +90см X 210см")},
                           {s("Размер кирпича"), s("одинарный")},
                           {s("Облицовка"), s("с облицовкой")}},
                          {{s("Кирпич"), s("1066"), s("шт"), {s("1 клетка 66 шт")}},
                           {s("Облицовочный кирпич"), s("1598"), s("шт"), {s("1 клетка 598 шт")}},
                           {s("Раствор"), s("1665"), s("л")}},
                          {},
                          QDate(2026, 12, 17)};
    Job job{s("Дом на Садовой"), s("ул. Садовая, 5"), {}};
    for (int i = 0; i < count; ++i) job.items << (i % 2 ? bricks : foundation);
    return job;
}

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
        QFile file(bigFile);
        failed = failed || !file.open(QIODevice::ReadOnly);
        const auto read = kladomer::jobFromJson(file.readAll());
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
