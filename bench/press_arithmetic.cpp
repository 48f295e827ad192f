/*
 * Times one foundation calculation over a fixed grid of inputs and tells whether it fits a budget
 * in milliseconds. The grid is built once, each entry carrying both the raw inputs and the figures
 * already looked up from them. A shared timing loop then runs the complete calculation and after
 * it the bare real-number steps, on the software type and, on x86, on the processor's long double.
 * Only the complete calculation decides the verdict; the other timings are printed for comparison.
 */
#include "bench/press_arithmetic.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <variant>
#include <vector>

#include "calc/foundation.h"
#include "numbers/numbers.h"

namespace kladomer::bench {
namespace {

// One foundation press: the panel's inputs, and the figures its real steps
// start from, looked up beforehand for the comparison of the arithmetic alone.
struct Press {
    FoundationInputs inputs;
    // presses() fills these by position and all share one type, so a changed order here would
    // compile and silently swap figures.
    std::int32_t density, height, thickness, spanOne, spanTwo, areaLoad, soil, basement;
};

// Brick walls on one storey with two levels of slab item 0, region I, roof item 1.
std::vector<Press> presses() {
    constexpr int kBrick = 1, kOneStorey = 0, kSlab = 0, kRegion = 0, kRoof = 1;
    const std::int32_t levels = slabLevelsFor(kOneStorey);
    // The parentheses matter: they make `levels` copies of the slab item, where braces would make
    // a two-element list.
    const std::int32_t slabLoadSum = kladomer::slabLoadSum(std::vector<int>(levels, kSlab));
    const std::int32_t areaLoad =
        areaLoadFor(snowLoadFor(kRegion), slabLoadSum, levels, roofLoadFor(kRoof)).value_or(0);
    std::vector<Press> all;
    // 4 heights × 4 thicknesses × 3 spans × 3 soils give 144 presses.
    for (std::int32_t height : {250, 280, 300, 330})
        for (std::int32_t thickness : {25, 38, 51, 64})
            for (std::int32_t span : {320, 450, 600})
                for (int soilItem : {10, 8, 6}) {  // 15, 20 and 25 t/m²
                    const std::int32_t basement = 150;
                    const FoundationInputs inputs{
                        .soil = soilItem,
                        .storeys = kOneStorey,
                        .wallMaterial = kBrick,
                        .wallThickness = thickness,
                        .wallHeight = height,
                        .wallPosition = WallPosition::Inner,
                        .basementHeight = basement,
                        .region = kRegion,
                        .slabLoadSum = slabLoadSum,
                        .slabLevelCount = levels,
                        .spanOne = span,
                        .spanTwo = span + 110,
                        .roof = kRoof,
                    };
                    all.push_back({inputs, wallDensityFor(kBrick), height, thickness, span,
                                   span + 110, areaLoad, soilResistanceFor(soilItem).value_or(0),
                                   basement});
                }
    return all;
}

// The press as the foundation panel runs it, through calc/.
std::int64_t calcPress(const Press& p) {
    // A result other than a size counts as 0, so the timing loop always has a number to add.
    const auto outcome = foundationSize(p.inputs);
    const auto* size = std::get_if<FoundationSize>(&outcome);
    return size != nullptr ? size->width : 0;
}

// The same real steps on a number type of choice, for a like-for-like
// comparison of the arithmetic alone.
template <typename Real, typename Round>
std::int64_t realSteps(const Press& p, Round round) {
    // Height 250 and thickness 25 give 2.5 × 0.25 = 0.625 times the density.
    const Real weight = Real(p.density) * (Real(p.height) / 100) * (Real(p.thickness) / 100);
    // Dividing by 200 halves a span and scales it by 100 at once: 320 and 430 give 1.6 + 2.15 =
    // 3.75 times the area load.
    const Real line = (Real(p.spanOne) / 200 + Real(p.spanTwo) / 200) * p.areaLoad;
    // Each part is rounded to a whole number before the division by 1000, so the two roundings
    // belong to the result.
    const Real load = Real(round(weight)) / 1000 + Real(round(line)) / 1000;
    // The basement of 150 takes 2 × 180 / 100 = 3.6 off the soil figure, leaving 11.4 of 15.
    const Real bearing = Real(p.soil) - Real(2 * (p.basement + 30)) / 100;
    return round(load / bearing * 100);
}

#if defined(__x86_64__) || defined(__i386__)
// The replaced path: the x87's long double, each result checked from values.
struct Hardware {
    long double value;
    // The constructors stay implicit because realSteps mixes Real with plain integers, as in `/
    // 100` and `* p.areaLoad`.
    Hardware(std::int32_t v) : value(v) {}
    Hardware(std::int64_t v) : value(static_cast<long double>(v)) {}
    Hardware(long double v) : value(v) {}
    static Hardware checked(long double r, long double a, long double b) {
        // Only a NaN born in this operation throws; one already in an operand passes through.
        // Infinity below is treated the same way.
        if (std::isnan(r) && !std::isnan(a) && !std::isnan(b))
            throw FloatFault(FloatFault::Kind::InvalidOperation);
        if (std::isinf(r) && std::isfinite(a) && std::isfinite(b))
            throw FloatFault(FloatFault::Kind::Overflow);
        return Hardware(r);
    }
    friend Hardware operator+(Hardware a, Hardware b) {
        return checked(a.value + b.value, a.value, b.value);
    }
    friend Hardware operator-(Hardware a, Hardware b) {
        return checked(a.value - b.value, a.value, b.value);
    }
    friend Hardware operator*(Hardware a, Hardware b) {
        return checked(a.value * b.value, a.value, b.value);
    }
    friend Hardware operator/(Hardware a, Hardware b) {
        // Tested before dividing, since 1 / 0 yields infinity from finite operands and checked()
        // would report it as Overflow.
        if (b.value == 0) throw FloatFault(FloatFault::Kind::DivisionByZero);
        return checked(a.value / b.value, a.value, b.value);
    }
};
std::int64_t hardwareRound(Hardware x) {
    const long double r = std::rintl(x.value);
    // Negating the whole range test also catches NaN, for which both comparisons are false. The
    // upper bound is exclusive because 2^63 does not fit the result.
    if (!(r >= -0x1p63L && r < 0x1p63L)) throw FloatFault(FloatFault::Kind::InvalidOperation);
    return static_cast<std::int64_t>(r);
}
#endif

// This thread's processor time, which other work on a shared machine does not inflate.
double threadNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// Nanoseconds of processor time per press: the best of several passes over all the inputs.
template <typename Run>
double nanosecondsPerPress(const std::vector<Press>& inputs, Run run) {
    // Volatile, so the optimiser cannot drop the calls whose results nobody reads.
    volatile std::int64_t sink = 0;
    double best = 1e300;
    for (int pass = 0; pass < 7; ++pass) {
        const double start = threadNanoseconds();
        constexpr int kRepeats = 200;
        for (int r = 0; r < kRepeats; ++r) {
            for (const Press& p : inputs) sink = sink + run(p);
        }
        const double spent = threadNanoseconds() - start;
        // Interruptions only add time, so the smallest pass is kept. With 144 inputs a pass is
        // divided by 28,800 calls; `inputs` must not be empty.
        best = std::min(best, spent / (kRepeats * static_cast<double>(inputs.size())));
    }
    return best;
}

}  // namespace

bool reportPressArithmetic(double budgetMs) {
    const std::vector<Press> inputs = presses();
    std::printf(
        "One foundation press's arithmetic, ns of processor time per press (best of 7 passes over "
        "%zu "
        "inputs)\n",
        inputs.size());
    const double calc = nanosecondsPerPress(inputs, calcPress);
    std::printf("%-44s %10.1f\n", "calc/ press, software extended real", calc);
    const double software = nanosecondsPerPress(inputs, [](const Press& p) {
        return realSteps<Extended>(p, [](Extended x) { return roundEven(x); });
    });
    std::printf("%-44s %10.1f\n", "real steps alone, software extended real", software);
#if defined(__x86_64__) || defined(__i386__)
    const double hardware = nanosecondsPerPress(
        inputs, [](const Press& p) { return realSteps<Hardware>(p, hardwareRound); });
    std::printf("%-44s %10.1f   (software %.2fx)\n", "real steps alone, x87 long double (old path)",
                hardware, software / hardware);
#endif
    // Nanoseconds become milliseconds here: 500 ns is 0.0005 ms. A cost equal to the budget still
    // passes.
    const bool ok = calc * 1e-6 <= budgetMs;
    std::printf("budget %.1f ms per press: %s\n\n", budgetMs, ok ? "within" : "OVER");
    return ok;
}

}  // namespace kladomer::bench
