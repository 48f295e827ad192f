/*
 * Checks a foundation calculation step by step and then as a whole. Table rows feed the steps for
 * wall weight, foundation height, area load, line load and width, and expect a rounded whole
 * figure, no value when a figure leaves 32 bits, or a FloatFault when the width's divisor is zero.
 * The worked examples chain the steps, earlier figures feeding later ones, and give the same rows
 * to foundationSize, which must agree. Their row kInnerWall is also the valid input that the
 * problem tests spoil to see which check answers first. The last tests fix the lookups' list
 * lengths.
 */
#include "calc/foundation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "numbers/numbers.h"

namespace kladomer {

// Found by argument-dependent lookup, so outside the unnamed namespace.
void PrintTo(const FoundationSize& size, std::ostream* os) {
    *os << "width " << size.width << ", height " << size.height;
}

// The kind shows as its enumerator's number, so a failure message has to be read against the order
// of the enum. GoogleTest also uses this when it prints a FoundationOutcome that holds a problem.
void PrintTo(const FoundationProblem& problem, std::ostream* os) {
    *os << "problem " << static_cast<int>(problem.kind) << " (levels " << problem.slabLevelsNeeded
        << ")";
}

namespace {

// Rows built on this value sit on either side of the point where a step must give no value instead
// of a wrapped number.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// GoogleTest wants a std::string from a name generator. It becomes part of the test's name, so a
// row's name must be unique within its suite and hold only letters, digits and underscores.
std::string rowName(const char* name) { return name; }

// Wall weight: density × height in metres × thickness in metres, rounded.

struct WallWeightCase {
    const char* name;
    // Height and thickness are in centimetres and turn into metres in the calculation: 1800 ×
    // -3.00 × 0.51 gives the -2754 of the negative row.
    std::int32_t density, height, thickness;
    // Empty means that the figure does not fit 32 bits. The comparison covers this too, since an
    // empty value equals only another empty one.
    WholeFigure expected;
};

void PrintTo(const WallWeightCase& c, std::ostream* os) {
    *os << c.name << " (" << c.density << ", " << c.height << ", " << c.thickness << ")";
}

class WallWeightTest : public testing::TestWithParam<WallWeightCase> {};

TEST_P(WallWeightTest, Weighs) {
    const auto& c = GetParam();
    EXPECT_EQ(wallWeightFor(c.density, c.height, c.thickness), c.expected);
}

// Ties go to the even neighbour: 556 × 2.5 × 0.45 = 625.5 gives 626, while 1350 × 1.1 × 0.1 =
// 148.5 gives 148. The last two rows are one centimetre apart: 2500 × 858993.45 = 2147483625 fits,
// and the next height gives 2147483650, three more than the largest value.
INSTANTIATE_TEST_SUITE_P(
    Foundation, WallWeightTest,
    testing::Values(
        // 1012.5 exactly, but 30 / 100 at extended precision lies just above 0.3.
        WallWeightCase{"ThirtyHundredthsLiftsPastTheTie", 1350, 250, 30, 1013},
        WallWeightCase{"TieRoundsUpToEven", 556, 250, 45, 626},
        WallWeightCase{"TieRoundsDownToEven", 1350, 110, 10, 148},
        WallWeightCase{"NegativeHeightUsedAsTyped", 1800, -300, 51, -2754},
        // Heaviest material, walls of 21 km: far past 32 bits, yet no rounding fault.
        WallWeightCase{"KilometresHighIsOutOfRange", 2500, kMax, kMax, std::nullopt},
        WallWeightCase{"LastThatFits", 2500, 85899345, 100, 2147483625},
        WallWeightCase{"FirstPastTheRange", 2500, 85899346, 100, std::nullopt}),
    [](const auto& info) { return rowName(info.param.name); });

// Foundation height from the basement height.

struct HeightCase {
    const char* name;
    // In centimetres. Zero and negative figures are ordinary input here and give the standard
    // height, not an empty result.
    std::int32_t basement;
    WholeFigure expected;
};

void PrintTo(const HeightCase& c, std::ostream* os) { *os << c.name << " (" << c.basement << ")"; }

class FoundationHeightTest : public testing::TestWithParam<HeightCase> {};

TEST_P(FoundationHeightTest, FollowsBasement) {
    EXPECT_EQ(foundationHeightFor(GetParam().basement), GetParam().expected);
}

// Below 120 the height is a flat 180, and from 120 on it is the basement plus 30. The result
// therefore falls from 180 at 119 to 150 at 120 and is back at 180 only at 150, so a rewrite as a
// simple maximum of the two would break the rows in between.
INSTANTIATE_TEST_SUITE_P(
    Foundation, FoundationHeightTest,
    testing::Values(HeightCase{"NegativeGives180", -5, 180}, HeightCase{"ZeroGives180", 0, 180},
                    HeightCase{"JustBelow120Gives180", 119, 180},
                    HeightCase{"At120DropsTo150", 120, 150}, HeightCase{"At149Gives179", 149, 179},
                    HeightCase{"At150Gives180", 150, 180}, HeightCase{"At200Gives230", 200, 230},
                    HeightCase{"LastThatFits", kMax - 30, kMax},
                    HeightCase{"PlusThirtyLeavesTheRange", kMax - 29, std::nullopt}),
    [](const auto& info) { return rowName(info.param.name); });

// Slab allowance and area load.

struct AllowanceCase {
    const char* name;
    // Slab levels, not storeys: one storey has two levels, two storeys have three.
    std::int32_t levels;
    WholeFigure expected;
};

void PrintTo(const AllowanceCase& c, std::ostream* os) { *os << c.name; }

class SlabAllowanceTest : public testing::TestWithParam<AllowanceCase> {};

TEST_P(SlabAllowanceTest, GrowsWithLevels) {
    EXPECT_EQ(slabAllowanceFor(GetParam().levels), GetParam().expected);
}

// The fitting rows lie on 265 × levels - 65: 530 - 65 = 465, 795 - 65 = 730 and 1060 - 65 = 995.
// With 20000000 levels the product alone is 5300000000, which must give no value and not a wrapped
// allowance.
INSTANTIATE_TEST_SUITE_P(
    Foundation, SlabAllowanceTest,
    testing::Values(AllowanceCase{"OneStorey", 2, 465}, AllowanceCase{"TwoStoreys", 3, 730},
                    AllowanceCase{"ThreeStoreys", 4, 995},
                    AllowanceCase{"ProductLeavesTheRange", 20000000, std::nullopt}),
    [](const auto& info) { return rowName(info.param.name); });

TEST(FoundationAreaLoadTest, AddsSnowSlabsAllowanceAndRoofFromListChoices) {
    // Region "I", one storey, two levels of slab item 12, roof item 1.
    const std::int32_t slabLoadSum = slabLoadFor(12) + slabLoadFor(12);
    // The allowance for two levels is 465, so the snow, both slabs and the roof together bring the
    // remaining 270.
    EXPECT_EQ(areaLoadFor(snowLoadFor(0), slabLoadSum, slabLevelsFor(0), roofLoadFor(1)), 735);
}

TEST(FoundationAreaLoadTest, SumPastTheRangeIsOutOfRange) {
    // Snow 400, roof 405 and the allowance of 995 for four levels make 1800. Added to kMax - 1400
    // that passes the largest value by 400.
    EXPECT_EQ(areaLoadFor(400, kMax - 1400, 4, 405), std::nullopt);
    // The same 1800 on top of kMax - 1800 lands exactly on the largest value, which still counts
    // as a result.
    EXPECT_EQ(areaLoadFor(400, kMax - 1800, 4, 405), kMax);
}

// Line load: half of each span resting on the wall, times the area load.

struct LineLoadCase {
    const char* name;
    WallPosition position;
    // Spans are in centimetres. The wall carries half of each, so 500 counts as 2.5 m.
    std::int32_t spanOne, spanTwo, areaLoad;
    WholeFigure expected;
};

void PrintTo(const LineLoadCase& c, std::ostream* os) {
    *os << c.name << " (" << (c.position == WallPosition::Inner ? "inner" : "outer") << ", "
        << c.spanOne << ", " << c.spanTwo << ", " << c.areaLoad << ")";
}

class LineLoadTest : public testing::TestWithParam<LineLoadCase> {};

TEST_P(LineLoadTest, CarriesHalfSpans) {
    const auto& c = GetParam();
    EXPECT_EQ(lineLoadFor(c.position, c.spanOne, c.spanTwo, c.areaLoad), c.expected);
}

constexpr auto kInner = WallPosition::Inner;
constexpr auto kOuter = WallPosition::Outer;

// For an outer wall it is the product of span and load, before centimetres and halves are divided
// out, that has to fit: 646832 × 3320 = 2147482240 fits and gives 10737411 after division by 200,
// while 646844 × 3320 = 2147522080 does not, although the final figure would be small. The two
// outer ties, 1922.5 and 1927.5, go to the even neighbours 1922 and 1928.
INSTANTIATE_TEST_SUITE_P(
    Foundation, LineLoadTest,
    testing::Values(
        // 1.6 + 2.1 lands just below 3.7, so the product stays below 2719.5.
        LineLoadCase{"InnerSpansSumBelowTheTie", kInner, 320, 420, 735, 2719},
        LineLoadCase{"OuterTieRoundsDownToEven", kOuter, 500, 0, 769, 1922},
        LineLoadCase{"OuterTieRoundsUpToEven", kOuter, 500, 0, 771, 1928},
        // Span II of an outer wall is never read, however large.
        LineLoadCase{"OuterIgnoresSpanTwo", kOuter, 600, kMax, 1154, 3462},
        LineLoadCase{"OuterLastProductThatFits", kOuter, 646832, 0, 3320, 10737411},
        LineLoadCase{"OuterProductLeavesTheRange", kOuter, 646844, 0, 3320, std::nullopt},
        LineLoadCase{"InnerKilometreSpansOutOfRange", kInner, 1000000000, 1000000000, 3320,
                     std::nullopt}),
    [](const auto& info) { return rowName(info.param.name); });

// Foundation width: load per metre over what the soil bears less the depth.

struct WidthCase {
    const char* name;
    // Loads are per metre of wall, soil resistance is in t/m², and height and thickness are in
    // centimetres. The thickness is the least width the step may return.
    std::int32_t wallWeight, lineLoad, soilResistance, foundationHeight, thickness;
    WholeFigure expected;
};

void PrintTo(const WidthCase& c, std::ostream* os) {
    *os << c.name << " (" << c.wallWeight << ", " << c.lineLoad << ", " << c.soilResistance << ", "
        << c.foundationHeight << ", " << c.thickness << ")";
}

class FoundationWidthTest : public testing::TestWithParam<WidthCase> {};

TEST_P(FoundationWidthTest, Sizes) {
    const auto& c = GetParam();
    EXPECT_EQ(foundationWidthFor(c.wallWeight, c.lineLoad, c.soilResistance, c.foundationHeight,
                                 c.thickness),
              c.expected);
}

// In the first row the load is 2754 + 3462 = 6216, or 6.216 t, and the soil has 25 - 2 × 1.80 =
// 21.4 left, so the width is 0.2905 m, or 29 cm. A thickness of 0 or -1000 lets the bare width
// show. At height 830 the divisor is 15 - 16.6 = -1.6 and the width -388, which a real thickness
// of 51 replaces. The range is checked before that replacement, so -5000000000 at height 751 gives
// no value and not 51.
INSTANTIATE_TEST_SUITE_P(
    Foundation, FoundationWidthTest,
    testing::Values(
        WidthCase{"NarrowWidthBeforeTheFloor", 2754, 3462, 25, 180, 0, 29},
        // One centimetre short of the zero divisor: 0.02 t/m² is left.
        WidthCase{"SmallestPositiveDivisor", 2754, 3462, 15, 749, 51, 31080},
        WidthCase{"NegativeDivisorWidthBeforeTheFloor", 2754, 3462, 15, 830, -1000, -388},
        WidthCase{"NegativeDivisorGivesWallThickness", 2754, 3462, 15, 830, 51, 51},
        WidthCase{"TwiceHeightLastThatFits", 2754, 3462, 15, kMax / 2, 51, 51},
        WidthCase{"TwiceHeightLeavesTheRange", 2754, 3462, 15, kMax / 2 + 1, 51, std::nullopt},
        WidthCase{"WidthPastTheRange", 0, 1000000000, 15, 749, 51, std::nullopt},
        // Below the range too: the wrapped figure could exceed the wall thickness.
        WidthCase{"NegativeWidthPastTheRange", 0, 1000000000, 15, 751, 51, std::nullopt}),
    [](const auto& info) { return rowName(info.param.name); });

// Inputs whose divisor is exactly zero, where the step throws and returns neither a width nor an
// empty value.
struct FaultCase {
    const char* name;
    std::int32_t wallWeight, lineLoad, soilResistance, foundationHeight;
    // A load over zero is a division by zero, but zero over zero is an invalid operation, so the
    // kind depends on the loads as well as on the soil.
    FloatFault::Kind expected;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class FoundationWidthFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(FoundationWidthFaultTest, FaultsOnZeroDivisor) {
    const auto& c = GetParam();
    try {
        // The thickness of 51 must not hide the fault: the throw has to come before the wall
        // thickness could be taken as the smallest width.
        const auto width =
            foundationWidthFor(c.wallWeight, c.lineLoad, c.soilResistance, c.foundationHeight, 51);
        // Reached only if nothing was thrown. The width may be empty, so it is turned into text
        // first, which tells a wrong figure from an out-of-range one in the message.
        FAIL() << "no fault, width " << (width ? std::to_string(*width) : "out of range");
    } catch (const FloatFault& fault) {
        EXPECT_EQ(fault.kind(), c.expected);
    }
}

// All rows hit zero exactly: 15 - 2 × 7.50 and 60 - 2 × 30.00. One centimetre less or more in
// height would give an ordinary divisor of 0.02 or -0.02.
INSTANTIATE_TEST_SUITE_P(
    Foundation, FoundationWidthFaultTest,
    testing::Values(
        // 2 × 750 cm is 15 m, all that soil item 10 bears.
        FaultCase{"DepthTakesAllTheBearing", 2754, 3462, 15, 750, FloatFault::Kind::DivisionByZero},
        FaultCase{"NoLoadAndNoBearing", 0, 0, 15, 750, FloatFault::Kind::InvalidOperation},
        FaultCase{"RichestSoilAtItsZeroPoint", 2754, 3462, 60, 3000,
                  FloatFault::Kind::DivisionByZero}),
    [](const auto& info) { return rowName(info.param.name); });

// The whole calculation from list choices and typed figures, in the panel's order.

struct ExampleCase {
    const char* name;
    // Zero-based positions in the choice lists, not physical values. Storeys item 0 stands for one
    // storey and so for two slab levels.
    int soilItem, storeysItem, wallItem;
    std::int32_t thickness, height;
    WallPosition position;
    std::int32_t basement;
    int regionItem;
    // One slab type per level, so the size must equal the level count that belongs to storeysItem.
    std::vector<int> slabItems;
    int roofItem;
    // For an outer wall the second span is not used, and the rows put -1 there.
    std::int32_t spanOne, spanTwo;
    // The figures expected along the way, each checked on its own, so that a failure names the
    // step that went wrong and not just the final width.
    std::int32_t wallWeight, foundationHeight, areaLoad, lineLoad, width;
};

void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.name; }

class WorkedExampleTest : public testing::TestWithParam<ExampleCase> {};

TEST_P(WorkedExampleTest, GivesEveryFigure) {
    const auto& c = GetParam();
    const auto soilResistance = soilResistanceFor(c.soilItem);
    // Some soils in the list have no resistance figure. Stopping here keeps the dereference
    // further down from reading an empty value.
    ASSERT_TRUE(soilResistance.has_value());
    const std::int32_t levels = slabLevelsFor(c.storeysItem);
    // Guards the row itself: a slab list of the wrong length would pair one load sum with the
    // allowance for another level count.
    ASSERT_EQ(static_cast<std::int32_t>(c.slabItems.size()), levels);
    const WholeFigure wallWeight = wallWeightFor(wallDensityFor(c.wallItem), c.height, c.thickness);
    const WholeFigure foundationHeight = foundationHeightFor(c.basement);
    const WholeFigure areaLoad = areaLoadFor(snowLoadFor(c.regionItem), slabLoadSum(c.slabItems),
                                             levels, roofLoadFor(c.roofItem));
    // These three are ASSERT and not EXPECT because the figures are dereferenced below. Equality
    // with a plain number also proves that a value is present.
    ASSERT_EQ(wallWeight, c.wallWeight);
    ASSERT_EQ(foundationHeight, c.foundationHeight);
    ASSERT_EQ(areaLoad, c.areaLoad);

    const WholeFigure lineLoad = lineLoadFor(c.position, c.spanOne, c.spanTwo, *areaLoad);
    ASSERT_EQ(lineLoad, c.lineLoad);
    EXPECT_EQ(
        foundationWidthFor(*wallWeight, *lineLoad, *soilResistance, *foundationHeight, c.thickness),
        c.width);
}

// The line load is (3.00 + 2.25) × 2256 = 11844. With the wall's 7296 that makes 19.14 t over 15 -
// 2 × 2.30 = 10.4, which is 1.8404 m, or 184 cm. The problem tests start from this row as well, so
// changing a figure here moves their cases too.
const ExampleCase kInnerWall{"InnerWall", 10, 1,   2,   64,   600, kInner, 200,   3,
                             {2, 2, 2},   2,  600, 450, 7296, 230, 2256,   11844, 184};

// The rows cover both outcomes for the width. In the flat-roof row 6156 + 19920 = 26076 over 15 -
// 5.6 = 9.4 gives 277, far above the 38 cm wall, while in the outer rows the wall thickness of 51
// or 40 is the answer. The outer tie row has 2.5 × 769 = 1922.5, rounded to 1922.
INSTANTIATE_TEST_SUITE_P(Foundation, WorkedExampleTest,
                         testing::Values(kInnerWall,
                                         ExampleCase{"OuterWallFloorsToThickness",
                                                     6,
                                                     0,
                                                     1,
                                                     51,
                                                     300,
                                                     kOuter,
                                                     0,
                                                     2,
                                                     {0, 12},
                                                     3,
                                                     600,
                                                     -1,
                                                     2754,
                                                     180,
                                                     1154,
                                                     3462,
                                                     51},
                                         ExampleCase{"OuterWallLineLoadTie",
                                                     8,
                                                     0,
                                                     3,
                                                     40,
                                                     280,
                                                     kOuter,
                                                     0,
                                                     1,
                                                     {9, 12},
                                                     5,
                                                     500,
                                                     -1,
                                                     672,
                                                     180,
                                                     769,
                                                     1922,
                                                     40},
                                         ExampleCase{"InnerWallFlatRoof",
                                                     10,
                                                     2,
                                                     1,
                                                     38,
                                                     900,
                                                     kInner,
                                                     250,
                                                     4,
                                                     {0, 0, 0, 0},
                                                     0,
                                                     600,
                                                     600,
                                                     6156,
                                                     280,
                                                     3320,
                                                     19920,
                                                     277}),
                         [](const auto& info) { return rowName(info.param.name); });

// The whole rule gives the same size as the steps above, from the inputs
// the panel reads.

FoundationInputs inputsOf(const ExampleCase& c) {
    // Slab choices go in already summed, together with their count, because the rule takes no list
    // of slab items. The count has to travel with the sum so that the rule can compare it with
    // what the storeys need.
    return FoundationInputs{
        .soil = c.soilItem,
        .storeys = c.storeysItem,
        .wallMaterial = c.wallItem,
        .wallThickness = c.thickness,
        .wallHeight = c.height,
        .wallPosition = c.position,
        .basementHeight = c.basement,
        .region = c.regionItem,
        .slabLoadSum = slabLoadSum(c.slabItems),
        .slabLevelCount = static_cast<std::int32_t>(c.slabItems.size()),
        .spanOne = c.spanOne,
        .spanTwo = c.spanTwo,
        .roof = c.roofItem,
    };
}

using FoundationOutcome = std::variant<FoundationSize, FoundationProblem>;

// Runs on the same rows as the step-by-step test, so a difference in order or rounding between the
// whole rule and the chained steps shows up as a failure in just one of the two.
TEST_P(WorkedExampleTest, WholeRuleGivesWidthAndHeight) {
    const auto& c = GetParam();
    EXPECT_EQ(foundationSize(inputsOf(c)),
              FoundationOutcome(FoundationSize{c.width, c.foundationHeight}));
}

// Each row changes the "InnerWall" example so that one check fails, mostly
// with a later one failing too: the first in the panel's order is reported.

using Kind = FoundationProblem::Kind;

// In the inputs a list without a choice holds -1, and a figure or position not given is an empty
// optional. Zero or a negative basement height is therefore a given value, not a missing one.
struct ProblemCase {
    const char* name;
    // Works on a copy built afresh for each test, so a row's changes cannot leak into the next.
    std::function<void(FoundationInputs&)> change;
    // The level count after the kind matters only for WrongSlabLevelCount; the other rows give the
    // kind alone.
    FoundationProblem expected;
};

void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }

class FoundationProblemTest : public testing::TestWithParam<ProblemCase> {};

TEST_P(FoundationProblemTest, ReportsTheFirstFailingCheck) {
    const auto& c = GetParam();
    FoundationInputs inputs = inputsOf(kInnerWall);
    c.change(inputs);
    EXPECT_EQ(foundationSize(inputs), FoundationOutcome(c.expected));
}

// The order of the rows follows the order of the checks. Each early row breaks its own check and
// usually the next one, so swapping two neighbouring checks in the rule changes an answer. An
// unchosen list item must be reported before its lookup runs, because the lookups throw
// std::out_of_range on -1.
INSTANTIATE_TEST_SUITE_P(
    Foundation, FoundationProblemTest,
    testing::Values(ProblemCase{"NoSoilBeforeNoRoof",
                                [](FoundationInputs& in) {
                                    in.soil = -1;
                                    in.roof = -1;
                                },
                                {Kind::NoSoil}},
                    ProblemCase{"ComplexSoilBeforeNoStoreys",
                                [](FoundationInputs& in) {
                                    // A valid choice, but one of the soils without a resistance
                                    // figure, so it is reported differently from no choice at all.
                                    in.soil = 22;
                                    in.storeys = -1;
                                },
                                {Kind::ComplexSoil}},
                    ProblemCase{"NoStoreysBeforeNoMaterial",
                                [](FoundationInputs& in) {
                                    in.storeys = -1;
                                    in.wallMaterial = -1;
                                },
                                {Kind::NoStoreys}},
                    ProblemCase{"NoMaterialBeforeNoThickness",
                                [](FoundationInputs& in) {
                                    in.wallMaterial = -1;
                                    in.wallThickness.reset();
                                },
                                {Kind::NoWallMaterial}},
                    ProblemCase{"NoThicknessBeforeNoHeight",
                                [](FoundationInputs& in) {
                                    in.wallThickness.reset();
                                    in.wallHeight.reset();
                                },
                                {Kind::NoWallThickness}},
                    ProblemCase{"NoHeightBeforeNoPosition",
                                [](FoundationInputs& in) {
                                    in.wallHeight.reset();
                                    in.wallPosition.reset();
                                },
                                {Kind::NoWallHeight}},
                    ProblemCase{"NoPositionBeforeNoBasement",
                                [](FoundationInputs& in) {
                                    in.wallPosition.reset();
                                    in.basementHeight.reset();
                                },
                                {Kind::NoWallPosition}},
                    ProblemCase{"NoBasementBeforeNoRegion",
                                [](FoundationInputs& in) {
                                    in.basementHeight.reset();
                                    in.region = -1;
                                },
                                {Kind::NoBasementHeight}},
                    ProblemCase{"NoRegionBeforeNoSlabs",
                                [](FoundationInputs& in) {
                                    in.region = -1;
                                    // Sum and count are cleared together to describe a panel with
                                    // no slabs. That is its own problem, distinct from having too
                                    // few levels.
                                    in.slabLoadSum = 0;
                                    in.slabLevelCount = 0;
                                },
                                {Kind::NoRegion}},
                    ProblemCase{"NoSlabsBeforeNoSpanOne",
                                [](FoundationInputs& in) {
                                    in.slabLoadSum = 0;
                                    in.slabLevelCount = 0;
                                    in.spanOne.reset();
                                },
                                {Kind::NoSlabLevels}},
                    ProblemCase{"TwoLevelsWhereTwoStoreysNeedThree",
                                [](FoundationInputs& in) {
                                    // Two slabs with a matching sum are consistent in themselves;
                                    // they fail only against the storeys of the example, which
                                    // need three. The expected problem carries that needed count.
                                    in.slabLoadSum = 2 * slabLoadFor(2);
                                    in.slabLevelCount = 2;
                                    in.spanOne.reset();
                                },
                                {Kind::WrongSlabLevelCount, 3}},
                    ProblemCase{"NoSpanOneBeforeNoSpanTwo",
                                [](FoundationInputs& in) {
                                    in.spanOne.reset();
                                    in.spanTwo.reset();
                                },
                                {Kind::NoSpanOne}},
                    ProblemCase{"NoSpanTwoBeforeNoRoof",
                                [](FoundationInputs& in) {
                                    in.spanTwo.reset();
                                    in.roof = -1;
                                },
                                {Kind::NoSpanTwo}},
                    ProblemCase{"OuterWallLooksPastSpanTwo",
                                [](FoundationInputs& in) {
                                    // With an outer wall the missing second span is not a problem,
                                    // so the next one in order, the roof, is reported.
                                    in.wallPosition = WallPosition::Outer;
                                    in.spanTwo.reset();
                                    in.roof = -1;
                                },
                                {Kind::NoRoof}},
                    ProblemCase{"WallOutOfRangeWaitsForTheChecks",
                                [](FoundationInputs& in) {
                                    // This height alone would give TooLarge, as the next row
                                    // shows. The missing roof wins because range problems are
                                    // reported only after all input checks have passed.
                                    in.wallHeight = kMax;
                                    in.roof = -1;
                                },
                                {Kind::NoRoof}},
                    ProblemCase{"WallOutOfRange",
                                [](FoundationInputs& in) { in.wallHeight = kMax; },
                                {Kind::TooLarge}},
                    ProblemCase{"HeightOutOfRange",
                                [](FoundationInputs& in) { in.basementHeight = kMax - 29; },
                                {Kind::TooLarge}},
                    ProblemCase{"SlabSumOutOfRange",
                                [](FoundationInputs& in) { in.slabLoadSum = kMax; },
                                {Kind::TooLarge}},
                    ProblemCase{"SpansOutOfRange",
                                [](FoundationInputs& in) {
                                    // Half of each is 5000000 m, and the resulting 10000000 m ×
                                    // 2256 is far beyond 32 bits, so the line load is the step
                                    // that fails.
                                    in.spanOne = 1000000000;
                                    in.spanTwo = 1000000000;
                                },
                                {Kind::TooLarge}},
                    ProblemCase{"WidthOutOfRange",
                                [](FoundationInputs& in) {
                                    // 2 × 749 cm leaves soil item 10 bearing 0.02 t/m².
                                    in.basementHeight = 719;
                                    // Chosen so that the line load still fits: 900000 m × 2256 =
                                    // 2030400000. Only the division by 0.02 then pushes the width
                                    // out of range, which makes this row test the last step and
                                    // not the one before.
                                    in.spanOne = 90000000;
                                    in.spanTwo = 90000000;
                                },
                                {Kind::TooLarge}}),
    [](const auto& info) { return rowName(info.param.name); });

TEST(FoundationWholeRuleTest, SoilBearingOnlyTheDepthFaultsOnceEveryCheckHasPassed) {
    FoundationInputs inputs = inputsOf(kInnerWall);
    // Basement 720 makes the foundation 750 cm deep: all that soil item 10 bears.
    inputs.basementHeight = 720;
    // Unlike a figure that is too large, a zero divisor is not turned into a FoundationProblem.
    // The exception leaves foundationSize, and callers have to expect it.
    try {
        const auto outcome = foundationSize(inputs);
        FAIL() << "no fault, " << testing::PrintToString(outcome);
    } catch (const FloatFault& fault) {
        EXPECT_EQ(fault.kind(), FloatFault::Kind::DivisionByZero);
    }
    // A check that fails comes first.
    inputs.roof = -1;
    // The basement is still 720 here, so the answer proves that the division is not reached while
    // an input is missing. A fault thrown now would escape and fail the test.
    EXPECT_EQ(foundationSize(inputs), FoundationOutcome(FoundationProblem{Kind::NoRoof}));
}

// Lookups.

TEST(FoundationSoilTest, LooseAndSoftSoilsNeedAMoreComplexCalculation) {
    // Items 21 and 22 belong to the list and give an empty value, whereas an index outside the
    // list throws. Item 20 shows where the ordinary soils end.
    EXPECT_EQ(soilResistanceFor(21), std::nullopt);
    EXPECT_EQ(soilResistanceFor(22), std::nullopt);
    EXPECT_EQ(soilResistanceFor(20), 25);
}

struct ListCase {
    const char* name;
    // Returns nothing, so lookups with different result types fit in one table. Only whether the
    // call throws is of interest.
    std::function<void(int)> lookup;
    int items;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name << " (" << c.items << ")"; }

class ListLengthTest : public testing::TestWithParam<ListCase> {};

// Tests both ends from both sides. With 23 soils, 0 and 22 must be accepted while -1 and 23 must
// throw, so adding or dropping a list item without changing the count here fails.
TEST_P(ListLengthTest, CoversExactlyTheListItems) {
    const auto& c = GetParam();
    EXPECT_NO_THROW(c.lookup(0));
    EXPECT_NO_THROW(c.lookup(c.items - 1));
    EXPECT_THROW(c.lookup(c.items), std::out_of_range);
    EXPECT_THROW(c.lookup(-1), std::out_of_range);
}

// Each lookup is wrapped in a lambda that drops its result. The last soil gives an empty value,
// which still counts as accepted because nothing is thrown.
INSTANTIATE_TEST_SUITE_P(Foundation, ListLengthTest,
                         testing::Values(ListCase{"Soils", [](int i) { soilResistanceFor(i); }, 23},
                                         ListCase{"Storeys", [](int i) { slabLevelsFor(i); }, 3},
                                         ListCase{"WallMaterials", [](int i) { wallDensityFor(i); },
                                                  8},
                                         ListCase{"SlabTypes", [](int i) { slabLoadFor(i); }, 13},
                                         ListCase{"RoofTypes", [](int i) { roofLoadFor(i); }, 7},
                                         ListCase{"Regions", [](int i) { snowLoadFor(i); }, 6}),
                         [](const auto& info) { return rowName(info.param.name); });

}  // namespace
}  // namespace kladomer
