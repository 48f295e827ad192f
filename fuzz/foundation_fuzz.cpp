// The foundation rules on any list choices and any 32-bit figures, first as
// the panel runs them, step by step and as one rule that must agree with the
// steps, then each operation on its own with any arguments.
// - The only fault is the width's division by a zero bearing, exactly when
//   twice the foundation height in centimetres is 100 × the soil resistance:
//   division by zero, or invalid operation when the load is zero too. With
//   any density (not only the listed ones) a wall weight past the 64-bit
//   range is an invalid-operation fault as well.
// - The foundation height is 180 below a basement of 120, else basement + 30.
// - The width is never below the wall thickness.
// - Walls and spans up to 100 m with a few slab levels never report "too large".
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/foundation.h"
#include "fuzz/check.h"
#include "numbers/numbers.h"

namespace {

using kladomer::FloatFault;
using kladomer::FoundationProblem;
using kladomer::FoundationSize;
using kladomer::WallPosition;
using kladomer::WholeFigure;
using kladomer::fuzz::check;

// Serves twice: as the small range anyWhole can draw from, and as the limit of the moderate flag,
// within which a "too large" result counts as a failure.
constexpr std::int32_t kModerateLength = 10000;  // cm
// The storeys need 2 to 4 levels, so drawing 0 to 6 covers none, too few, the right number and too
// many.
constexpr int kMostSlabLevels = 6;

// Three cases are possible: a figure, a fault, or both empty, which means the rule found its
// result too large without faulting.
struct Outcome {
    WholeFigure figure;
    std::optional<FloatFault::Kind> fault;
};

// Turns a FloatFault into a value that can be compared. Anything else thrown passes through and
// ends the run.
template <typename Rule>
Outcome run(Rule rule) {
    try {
        return {rule(), std::nullopt};
    } catch (const FloatFault& f) {
        return {std::nullopt, f.kind()};
    }
}

// What the whole rule gives: a size or a problem, or the fault it raised.
using WholeRule = std::variant<FoundationSize, FoundationProblem>;
// Exactly one of the two is set. Unlike in Outcome, "too large" is not an empty result here but a
// FoundationProblem inside it.
struct WholeOutcome {
    std::optional<WholeRule> result;
    std::optional<FloatFault::Kind> fault;
};

WholeOutcome runWholeRule(const kladomer::FoundationInputs& inputs) {
    try {
        return {kladomer::foundationSize(inputs), std::nullopt};
    } catch (const FloatFault& f) {
        return {std::nullopt, f.kind()};
    }
}

void checkWholeRule(const WholeOutcome& whole, const WholeRule& expected,
                    const std::string& where) {
    check(!whole.fault, "the whole rule faults where its steps do not", where);
    check(whole.result == expected, "the whole rule disagrees with its steps", where);
}

// Height is not monotonic at the boundary: 119 gives 180, while 120 gives 150. Negative basements
// also give 180.
WholeFigure expectedHeight(std::int32_t basement) {
    if (basement < 120) return 180;
    // The sum is taken in 64 bits because a 32-bit one would overflow. The largest basement that
    // still has a height is 2147483617.
    if (std::int64_t{basement} + 30 > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return basement + 30;
}

// The width for the given figures, checked against its fault rule and floor.
Outcome checkedWidth(std::int32_t weight, std::int32_t line, std::int32_t soil, std::int32_t height,
                     std::int32_t thickness, const std::string& where) {
    const Outcome width =
        run([&] { return kladomer::foundationWidthFor(weight, line, soil, height, thickness); });
    // When the doubled height leaves the 32-bit range, no fault is expected even if the exact
    // figures cancel: height 1,500,000,000 with soil 30,000,000 goes to the no-fault check.
    const bool twiceFits =
        std::abs(2 * std::int64_t{height}) <= std::numeric_limits<std::int32_t>::max();
    // Compared in whole numbers, so no rounding of height / 50 can hide the zero. Soil 3 with
    // height 150 gives 300 on both sides.
    const bool zeroBearing = twiceFits && 2 * std::int64_t{height} == 100 * std::int64_t{soil};
    if (zeroBearing) {
        // Zero over zero is an invalid operation, anything else over zero a division by zero.
        // Loads of 500 and -500 also count as zero; the sum is widened so that it cannot overflow.
        const FloatFault::Kind kind = std::int64_t{weight} + line == 0
                                          ? FloatFault::Kind::InvalidOperation
                                          : FloatFault::Kind::DivisionByZero;
        check(width.fault == kind, "zero bearing must fault, and with the right kind", where);
    } else {
        check(!width.fault, "the width faults without a zero bearing", where);
    }
    if (width.figure) {
        check(*width.figure >= thickness, "width below the wall thickness", where);
        // Against the formula in real numbers: rounded once, then floored at
        // the thickness.
        const long double raw = (static_cast<long double>(weight) + line) / 10 /
                                (soil - static_cast<long double>(height) / 50);
        // Half a unit for the rounding to a whole number, plus a small relative part for steps
        // that round on the way.
        const long double slack = 0.5L + std::fabs(raw) * 0x1p-56L;
        // A width above the thickness was not floored, so it must match the formula from both
        // sides. One equal to the thickness may come from the floor, so the formula is only
        // bounded from above: thickness 40 with a raw 12.3 passes.
        if (*width.figure > thickness) {
            check(std::fabs(*width.figure - raw) <= slack, "width off the formula", where);
        } else {
            check(raw <= thickness + slack, "width floored below the formula", where);
        }
    }
    return width;
}

// Full-range draws alone would seldom be moderate, so some draws come from the small range to get
// past the "too large" exits.
std::int32_t anyWhole(FuzzedDataProvider& input) {
    return input.ConsumeBool()
               ? input.ConsumeIntegral<std::int32_t>()
               : input.ConsumeIntegralInRange<std::int32_t>(-kModerateLength, kModerateLength);
}

// Runs the whole rule once, then derives from the separate steps what it should have given. The
// early returns keep the order in which problems take precedence: soil, no slab levels, wrong
// level count, too large. Reordering them changes the expected problem when several apply at once.
void panelCalculation(FuzzedDataProvider& input) {
    const int soilItem = input.ConsumeIntegralInRange(0, 22);
    const int storeysItem = input.ConsumeIntegralInRange(0, 2);
    const int wallItem = input.ConsumeIntegralInRange(0, 7);
    const int roofItem = input.ConsumeIntegralInRange(0, 6);
    const int regionItem = input.ConsumeIntegralInRange(0, 5);
    const auto position = static_cast<WallPosition>(input.ConsumeIntegralInRange(0, 1));
    std::vector<int> slabItems(input.ConsumeIntegralInRange(0, kMostSlabLevels));
    for (int& item : slabItems) item = input.ConsumeIntegralInRange(0, 12);
    const int slabLevels = static_cast<int>(slabItems.size());
    const std::int32_t slabLoadSum = kladomer::slabLoadSum(slabItems);
    const std::int32_t thickness = anyWhole(input), wallHeight = anyWhole(input),
                       spanOne = anyWhole(input), spanTwo = anyWhole(input);
    // Often the basement that leaves the soil nothing to bear.
    const std::optional<std::int32_t> zeroPoint = kladomer::soilResistanceFor(soilItem);
    // Foundation height is basement + 30, so this basement gives a height of 50 × the resistance:
    // for 3, basement 120, height 150, and 2 × 150 = 100 × 3. It needs a basement of at least 120;
    // below that the height is 180 instead.
    const std::int32_t basement =
        zeroPoint && input.ConsumeBool() ? 50 * *zeroPoint - 30 : anyWhole(input);
    const bool moderate =
        std::abs(thickness) <= kModerateLength && std::abs(wallHeight) <= kModerateLength &&
        std::abs(basement) <= kModerateLength && std::abs(spanOne) <= kModerateLength &&
        std::abs(spanTwo) <= kModerateLength;
    const std::string where = "items " + std::to_string(soilItem) + "/" +
                              std::to_string(storeysItem) + "/" + std::to_string(wallItem) + "/" +
                              std::to_string(roofItem) + "/" + std::to_string(regionItem) +
                              ", slabs " + std::to_string(slabLoadSum) + ", " +
                              std::to_string(thickness) + " x " + std::to_string(wallHeight) +
                              ", basement " + std::to_string(basement) + ", spans " +
                              std::to_string(spanOne) + " " + std::to_string(spanTwo);

    const WholeOutcome whole = runWholeRule({
        .soil = soilItem,
        .storeys = storeysItem,
        .wallMaterial = wallItem,
        .wallThickness = thickness,
        .wallHeight = wallHeight,
        .wallPosition = position,
        .basementHeight = basement,
        .region = regionItem,
        .slabLoadSum = slabLoadSum,
        .slabLevelCount = slabLevels,
        .spanOne = spanOne,
        .spanTwo = spanTwo,
        .roof = roofItem,
    });
    using Kind = FoundationProblem::Kind;

    const std::optional<std::int32_t> soil = kladomer::soilResistanceFor(soilItem);
    // Items 0 to 20 have a resistance; 21 and 22 have none.
    check(soil.has_value() == (soilItem < 21), "soil needing a more complex calculation", where);
    if (!soil) return checkWholeRule(whole, FoundationProblem{Kind::ComplexSoil}, where);
    const std::int32_t levels = kladomer::slabLevelsFor(storeysItem);
    check(levels == storeysItem + 2, "slab levels", where);
    // Levels 2, 3 and 4 give 465, 730 and 995.
    check(kladomer::slabAllowanceFor(levels) == 265 * levels - 65, "slab allowance", where);

    const Outcome weight = run([&] {
        return kladomer::wallWeightFor(kladomer::wallDensityFor(wallItem), wallHeight, thickness);
    });
    // Even at the 32-bit extremes height × thickness / 10^4 is at most 2^62 / 10^4, so a density
    // would have to reach about 20,000 to pass 2^63.
    check(!weight.fault, "wall weight faults for a listed material", where);
    if (weight.figure) {
        const long double exact =
            kladomer::wallDensityFor(wallItem) * (wallHeight / 100.0L) * (thickness / 100.0L);
        check(std::fabs(*weight.figure - exact) <= 0.5L + std::fabs(exact) * 0x1p-56L,
              "wall weight off the formula", where);
    }
    const WholeFigure height = kladomer::foundationHeightFor(basement);
    check(height == expectedHeight(basement), "foundation height", where);
    const WholeFigure area = kladomer::areaLoadFor(kladomer::snowLoadFor(regionItem), slabLoadSum,
                                                   levels, kladomer::roofLoadFor(roofItem));
    check(area.has_value(), "area load of listed items too large", where);
    const WholeFigure line = kladomer::lineLoadFor(position, spanOne, spanTwo, *area);
    if (line) {
        // An inner wall carries half of both spans, an outer one half of the first; 200 halves and
        // turns centimetres into metres. Spans of 600 and 400 give 5 m inner, 3 m outer.
        const long double carried = position == WallPosition::Inner
                                        ? (spanOne + static_cast<long double>(spanTwo)) / 200
                                        : spanOne / 200.0L;
        const long double exact = carried * *area;
        check(std::fabs(*line - exact) <= 0.5L + std::fabs(exact) * 0x1p-56L,
              "line load off the formula", where);
    }
    if (moderate) check(weight.figure && height && line, "too large for a moderate wall", where);
    // The slab levels are checked before the spans and the roof.
    if (slabLevels == 0) return checkWholeRule(whole, FoundationProblem{Kind::NoSlabLevels}, where);
    if (slabLevels != levels) {
        return checkWholeRule(whole, FoundationProblem{Kind::WrongSlabLevelCount, levels}, where);
    }
    // Has to come before the width, which dereferences all three figures.
    if (!weight.figure || !height || !line) {
        return checkWholeRule(whole, FoundationProblem{Kind::TooLarge}, where);
    }

    const Outcome width = checkedWidth(*weight.figure, *line, *soil, *height, thickness, where);
    // A moderate wall can still hit the zero bearing, so a fault is excused here.
    if (moderate && !width.fault) check(width.figure.has_value(), "too large width", where);
    // Compared directly, because checkWholeRule rejects any fault.
    if (width.fault) {
        check(whole.fault == width.fault, "the whole rule's fault differs from the width's", where);
    } else if (!width.figure) {
        checkWholeRule(whole, FoundationProblem{Kind::TooLarge}, where);
    } else {
        checkWholeRule(whole, FoundationSize{*width.figure, *height}, where);
    }
}

void eachOperation(FuzzedDataProvider& input) {
    const auto a = input.ConsumeIntegral<std::int32_t>();
    const auto b = input.ConsumeIntegral<std::int32_t>();
    const auto c = input.ConsumeIntegral<std::int32_t>();
    // Often the foundation height that leaves the soil nothing to bear.
    const bool zeroBearing = input.ConsumeBool() && std::abs(c) <= 20'000'000;
    const std::int32_t d = zeroBearing ? 50 * c : input.ConsumeIntegral<std::int32_t>();
    const auto e = input.ConsumeIntegral<std::int32_t>();
    const std::string where = std::to_string(a) + ", " + std::to_string(b) + ", " +
                              std::to_string(c) + ", " + std::to_string(d) + ", " +
                              std::to_string(e);

    // |density × height × thickness| / 10^4 against 2^63, with a margin for rounding.
    const Outcome weight = run([&] { return kladomer::wallWeightFor(a, b, c); });
    const long double size = std::fabs(static_cast<long double>(a) * b * c) / 10000;
    if (weight.fault) {
        // 2^63 is about 9.22e18. Between 9.2e18 and 9.3e18 either outcome is accepted, since
        // rounding may tip it.
        check(*weight.fault == FloatFault::Kind::InvalidOperation && size > 9.2e18L,
              "wall weight faults inside the 64-bit range", where);
    }
    if (size > 9.3e18L)
        check(weight.fault.has_value(), "wall weight past 2^63 without a fault", where);

    check(kladomer::foundationHeightFor(a) == expectedHeight(a), "foundation height", where);
    // The results are dropped: these two calls only have to return, and a fault would escape, as
    // run does not wrap them.
    kladomer::slabAllowanceFor(a);
    kladomer::areaLoadFor(a, b, c, d);
    for (const WallPosition position : {WallPosition::Inner, WallPosition::Outer}) {
        const Outcome line = run([&] { return kladomer::lineLoadFor(position, a, b, c); });
        check(!line.fault, "line load faults", where);
    }
    checkedWidth(a, b, c, d, e, where);
}

}  // namespace

// Both passes share one input, and an early return in the first does not skip the second. When the
// bytes run out, FuzzedDataProvider gives the low end of each range, so short inputs still run
// through.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    panelCalculation(input);
    eachOperation(input);
    return 0;
}
