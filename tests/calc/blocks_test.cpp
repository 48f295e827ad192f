/*
 * Checks the block wall calculation against figures worked by hand and against the exact fractions
 * they are rounded from. A list index becomes a block size, a helper joins it with the wall's
 * length, height, openings and way of laying, and blockWall returns a variant holding either the
 * figures or the first fault. Each outcome has its own table of cases, and a sweep over the whole
 * size list then tests the rounding in integers alone. Walls and openings are given in
 * centimetres, blocks and joints in millimetres.
 */
#include "calc/blocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace kladomer {
namespace {

constexpr std::int32_t kWholeMax = std::numeric_limits<std::int32_t>::max();

// List items, named by the size they show.
constexpr int k600x200x100 = 0;
// The index counts thickness fastest, then height, then length: 8 thicknesses to a height, 24
// sizes to a length. Here 0 × 24 + 1 × 8 + 4 gives the second height, 250, and the fifth
// thickness, 300. A size inserted into the list would shift these constants.
constexpr int k600x250x300 = 12;
constexpr int k600x300x400 = 22;
// The second length starts at 24, so 24 + 0 × 8 + 5 is 625×200 with the sixth thickness, 375.
constexpr int k625x200x375 = 29;
constexpr int k625x250x500 = 39;

// Takes a list index in place of a size to keep the case tables short; an index outside the list
// throws here, before blockWall is reached. Length and height stay optional because a missing
// value is an input that blockWall has to answer with a fault.
BlockWallInput wall(std::optional<std::int32_t> length, std::optional<std::int32_t> height,
                    const std::vector<WallOpening>& openings, int size, Laying laying) {
    return {length, height, openings, blockSize(size), laying};
}

TEST(BlockSizesTest, AreTheCommonSizesByLengthHeightAndThickness) {
    // Asserted rather than expected, since the fixed indices further down rely on there being 48
    // sizes.
    ASSERT_EQ(blockSizeCount(), 2 * 3 * 8);
    std::set<std::string> texts;
    for (int index = 0; index < blockSizeCount(); ++index) {
        const BlockSize size = blockSize(index);
        EXPECT_EQ(blockSizeText(size), std::to_string(size.length) + "×" +
                                           std::to_string(size.height) + "×" +
                                           std::to_string(size.thickness));
        texts.insert(blockSizeText(size));
        // Comparing neighbours is enough to prove the whole list strictly ascending.
        if (index > 0) {
            const BlockSize before = blockSize(index - 1);
            // Height and thickness stay below 1000 mm, so each fills its own three digits and the
            // key sorts by length, then height, then thickness: 600×250×300 becomes 600250300.
            const auto key = [](const BlockSize& s) {
                return std::int64_t{s.length} * 1'000'000 + s.height * 1000 + s.thickness;
            };
            EXPECT_LT(key(before), key(size)) << index;
        }
    }
    EXPECT_EQ(texts.size(), 48U);
    EXPECT_EQ(blockSizeText(blockSize(k600x200x100)), "600×200×100");
    EXPECT_EQ(blockSizeText(blockSize(k600x250x300)), "600×250×300");
    EXPECT_EQ(blockSizeText(blockSize(k600x300x400)), "600×300×400");
    EXPECT_EQ(blockSizeText(blockSize(k625x200x375)), "625×200×375");
    EXPECT_EQ(blockSizeText(blockSize(k625x250x500)), "625×250×500");
    EXPECT_EQ(blockSizeText(blockSize(47)), "625×300×500");
    // Count and order alone would also hold with a wrong thickness in the row, such as 175 in
    // place of 150, so the eight values are looked up one by one.
    for (const std::int32_t thickness : {100, 150, 200, 250, 300, 375, 400, 500}) {
        EXPECT_TRUE(texts.contains("600×250×" + std::to_string(thickness))) << thickness;
    }
}

// Tries the index just below and the index just past the end of both lists, then the joint in
// millimetres that goes with each way of laying.
TEST(BlockSizesTest, AnIndexOutsideAListIsAProgrammingError) {
    EXPECT_THROW(blockSize(-1), std::out_of_range);
    EXPECT_THROW(blockSize(48), std::out_of_range);
    EXPECT_THROW(laying(-1), std::out_of_range);
    EXPECT_THROW(laying(2), std::out_of_range);
    EXPECT_EQ(laying(0), Laying::Glue);
    EXPECT_EQ(laying(1), Laying::Mortar);
    EXPECT_EQ(jointMm(Laying::Glue), 3);
    EXPECT_EQ(jointMm(Laying::Mortar), 10);
}

// The expected figures stand in the order blocks, litres of block volume, kilograms of glue,
// litres of mortar, rows, reinforced rows, centimetres of rebar. So {197, 8865, 227, 0, 12, 3,
// 6000} reads as 197 blocks, 8.865 m³, 227 kg, no mortar, 12 rows, 3 of them reinforced, and 60 m.
struct WallCase {
    const char* name;
    std::int32_t length;
    std::int32_t height;
    std::vector<WallOpening> openings;
    int size;
    Laying laying;
    BlockWall expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const WallCase& c, std::ostream* os) { *os << c.name; }

class BlockWallTest : public testing::TestWithParam<WallCase> {};

TEST_P(BlockWallTest, CountsBlocksJointsAndRebar) {
    const WallCase& c = GetParam();
    const auto result = blockWall(wall(c.length, c.height, c.openings, c.size, c.laying));
    // Ends the test on a fault, because std::get on the alternative not held would throw.
    ASSERT_TRUE(std::holds_alternative<BlockWall>(result));
    EXPECT_EQ(std::get<BlockWall>(result), c.expected);
}

// Worked by exact fractions: A in mm², cell = (l + j)(h + j), joint volume
// A·t·(cell − l·h) / cell.
INSTANTIATE_TEST_SUITE_P(
    Walls, BlockWallTest,
    testing::Values(
        // 3·10⁷ / 152559 = 196.6…; 197 × 0.045 m³; joints 0.150965 m³ × 1500 =
        // 226.45 kg; 3000 / 253 = 11.9 rows, 3 reinforced; 2 × 10 m × 3.
        WallCase{"WorkedExampleOnGlue",
                 1000,
                 300,
                 {},
                 k600x250x300,
                 Laying::Glue,
                 {197, 8865, 227, 0, 12, 3, 6000}},
        // 2.79·10⁷ / 152559 = 182.9; joints 0.140397 m³ × 1500 = 210.6 kg.
        WallCase{"WorkedExampleWithAWindow",
                 1000,
                 300,
                 {{150, 140}},
                 k600x250x300,
                 Laying::Glue,
                 {183, 8235, 211, 0, 12, 3, 6000}},
        // cell 610 × 260: 3·10⁷ / 158600 = 189.2; joints 0.488020 m³ = 488.02 l.
        WallCase{"WorkedExampleOnMortar",
                 1000,
                 300,
                 {},
                 k600x250x300,
                 Laying::Mortar,
                 {190, 8550, 0, 489, 12, 3, 6000}},
        // 196 × 625·200·375 mm³ = 9.1875 m³, shown rounded up as 9.188;
        // 3000 / 210 = 14.3 rows, 4 reinforced.
        WallCase{"TwoOpeningsOnMortar",
                 1000,
                 300,
                 {{150, 140}, {90, 210}},
                 k625x200x375,
                 Laying::Mortar,
                 {196, 9188, 0, 611, 15, 4, 8000}},
        WallCase{"TwoEqualOpeningsOnGlue",
                 1200,
                 280,
                 {{150, 140}, {150, 140}},
                 k600x300x400,
                 Laying::Glue,
                 {161, 11592, 262, 0, 10, 3, 7200}},
        // 2530 mm is exactly 10 rows of 253: no eleventh row.
        WallCase{"HeightOfWholeRows",
                 1005,
                 253,
                 {},
                 k600x250x300,
                 Laying::Glue,
                 {167, 7515, 192, 0, 10, 3, 6030}},
        WallCase{"OneCentimetreAboveWholeRows",
                 1005,
                 254,
                 {},
                 k600x250x300,
                 Laying::Glue,
                 {168, 7560, 193, 0, 11, 3, 6030}},
        // 633 × 241 cm² is 100 cells of 603 × 253 mm exactly: no 101st block.
        WallCase{"AreaOfWholeBlocks",
                 633,
                 241,
                 {},
                 k600x250x300,
                 Laying::Glue,
                 {100, 4500, 116, 0, 10, 3, 3798}},
        // 80 rows: 20 reinforced, 2 × 1.01 m each.
        WallCase{"ManyRows",
                 101,
                 2024,
                 {},
                 k625x250x500,
                 Laying::Glue,
                 {129, 10079, 255, 0, 80, 20, 4040}},
        // Less than a block still takes one, and a trace of glue one kilogram.
        WallCase{
            "OneSquareCentimetre", 1, 1, {}, k600x200x100, Laying::Glue, {1, 12, 1, 0, 1, 1, 2}},
        // The rebar is the figure that reaches the limit first on a long low wall.
        WallCase{"LongestRebarThatFits",
                 1073741823,
                 1,
                 {},
                 k600x250x300,
                 Laying::Glue,
                 {703821, 31671945, 810485, 0, 1, 1, kWholeMax - 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Leaves out size and laying, which play no part in the faults listed. The expected fault holds
// the problem and, for an opening, its place counted from zero.
struct FaultCase {
    const char* name;
    std::optional<std::int32_t> length;
    std::optional<std::int32_t> height;
    std::vector<WallOpening> openings;
    BlockWallFault expected;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class BlockWallFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(BlockWallFaultTest, ReportsTheFirstProblem) {
    const FaultCase& c = GetParam();
    // The same input has to give the same fault with either joint.
    for (const Laying way : {Laying::Glue, Laying::Mortar}) {
        const auto result = blockWall(wall(c.length, c.height, c.openings, k600x250x300, way));
        ASSERT_TRUE(std::holds_alternative<BlockWallFault>(result));
        EXPECT_EQ(std::get<BlockWallFault>(result), c.expected);
    }
}

using enum BlockWallProblem;

// The cases fix the order of the checks: length, height, openings one after another, net area,
// then range. Inputs with several problems prove it: {150, 140}, {0, 210}, {-1, 1} reports place 1
// and not the later 2. A net area of exactly zero is refused too, as 1000 × 150 + 500 × 300 equals
// the wall's 1000 × 300.
INSTANTIATE_TEST_SUITE_P(
    Checks, BlockWallFaultTest,
    testing::Values(
        FaultCase{"NoLengthBeforeAnythingElse", std::nullopt, std::nullopt, {{0, 0}}, {Length}},
        FaultCase{"ZeroLength", 0, 300, {}, {Length}},
        FaultCase{"NegativeLength", -1000, 300, {}, {Length}},
        FaultCase{"NoHeightBeforeTheOpenings", 1000, std::nullopt, {{0, 10}}, {Height}},
        FaultCase{"ZeroHeight", 1000, 0, {}, {Height}},
        FaultCase{"NegativeHeight", 1000, -300, {}, {Height}},
        FaultCase{
            "AZeroOpeningByItsPlace", 1000, 300, {{150, 140}, {0, 210}, {-1, 1}}, {Opening, 1}},
        FaultCase{"ANegativeOpeningHeight", 1000, 300, {{150, -140}}, {Opening, 0}},
        FaultCase{"OpeningsCheckedBeforeTheArea", 10, 10, {{1000, 1000}, {0, 1}}, {Opening, 1}},
        FaultCase{"OpeningsAsLargeAsTheWall", 1000, 300, {{1000, 150}, {500, 300}}, {NoNetArea}},
        FaultCase{"OpeningsLargerThanTheWall", 100, 100, {{101, 100}}, {NoNetArea}},
        // Their sum leaves 64 bits: larger than any wall.
        FaultCase{"OpeningsPastEveryWall",
                  kWholeMax,
                  kWholeMax,
                  {{kWholeMax, kWholeMax}, {kWholeMax, kWholeMax}, {kWholeMax, kWholeMax}},
                  {NoNetArea}},
        // The area checked before the range: a wall too large for its figures,
        // but taken whole by its opening.
        FaultCase{
            "TheAreaBeforeTheRange", kWholeMax, kWholeMax, {{kWholeMax, kWholeMax}}, {NoNetArea}},
        FaultCase{"BlocksPastTheRange", kWholeMax, kWholeMax, {}, {TooLarge}},
        // 2 × 1073741824 cm = 2^31 cm of rebar; the rebar is the figure that
        // leaves the range first, the blocks far later.
        FaultCase{"RebarPastTheRange", 1073741824, 1, {}, {TooLarge}}),
    [](const auto& info) { return std::string(info.param.name); });

// Over every size and both joints, each figure is the least whole number not
// below its exact value: (n − 1) × divisor < numerator ≤ n × divisor.
TEST(BlockWallRoundingTest, EveryFigureIsItsExactValueRoundedUp) {
    // The openings take 21000 + 18900 = 39900 cm² of the wall's 699678 cm², which leaves 659778
    // cm².
    const std::vector<WallOpening> openings{{150, 140}, {90, 210}};
    for (int index = 0; index < blockSizeCount(); ++index) {
        for (const Laying way : {Laying::Glue, Laying::Mortar}) {
            const BlockSize s = blockSize(index);
            const auto result = blockWall({1234, 567, openings, s, way});
            ASSERT_TRUE(std::holds_alternative<BlockWall>(result)) << index;
            const BlockWall& w = std::get<BlockWall>(result);
            // Held in 64 bits so that the products built from it below are computed in 64 bits as
            // well.
            const std::int64_t j = jointMm(way);
            const std::int64_t cell = (s.length + j) * (s.height + j);
            // One square centimetre is 100 mm², which brings the net area to 65977800 mm².
            const std::int64_t areaMm2 = (1234LL * 567 - 150 * 140 - 90 * 210) * 100;
            // Multiplying out avoids division and floating point. The first half rejects a figure
            // one too high, the second a figure too low. For 600×250 blocks on glue, 432 × 152559
            // = 65905488 lies below 65977800 and 433 × 152559 = 66058047 does not, so only 433
            // passes.
            const auto roundedUp = [](std::int64_t n, std::int64_t numerator,
                                      std::int64_t divisor) {
                return (n - 1) * divisor < numerator && numerator <= n * divisor;
            };
            EXPECT_TRUE(roundedUp(w.blocks, areaMm2, cell)) << index;
            // The volume is that of the whole blocks, after rounding, not that of the net wall;
            // 1000000 mm³ make a litre.
            EXPECT_TRUE(roundedUp(w.blockLitres,
                                  std::int64_t{w.blocks} * s.length * s.height * s.thickness,
                                  1'000'000))
                << index;
            // joint mm³ = A·t·(cell − l·h) / cell; glue 1.5·10⁻⁶ kg, mortar 10⁻⁶ l per mm³.
            const std::int64_t jointTimesCell =
                areaMm2 * s.thickness * (cell - std::int64_t{s.length} * s.height);
            // Both sides are scaled by the cell to stay in whole numbers, and 1.5·10⁻⁶ kg is
            // written as 3 / 2000000. The material not used has to be exactly zero.
            if (way == Laying::Glue) {
                EXPECT_TRUE(roundedUp(w.glueKg, jointTimesCell * 3, cell * 2'000'000)) << index;
                EXPECT_EQ(w.mortarLitres, 0);
            } else {
                EXPECT_TRUE(roundedUp(w.mortarLitres, jointTimesCell, cell * 1'000'000)) << index;
                EXPECT_EQ(w.glueKg, 0);
            }
            // Rows come from the full height of 5670 mm, whatever the openings: at 253 mm a row
            // that is 22.4, so 23.
            EXPECT_TRUE(roundedUp(w.rows, 5670, s.height + j)) << index;
            // One row in four is reinforced, counted from the rounded rows: 23 / 4 gives 6.
            EXPECT_TRUE(roundedUp(w.reinforcedRows, w.rows, 4)) << index;
            // Each reinforced row takes twice the full wall length, with nothing taken off for
            // openings: 2 × 1234 × 6 = 14808 cm.
            EXPECT_EQ(w.rebarCm, 2 * 1234 * w.reinforcedRows) << index;
        }
    }
}

// Volumes come in as litres and are shown in cubic metres with the zeros kept; lengths come in as
// centimetres and are shown in metres with trailing zeros dropped, and the point too when nothing
// follows it.
TEST(BlockWallTextTest, VolumesHaveThreeDecimalsAndMetresNoTrailingZeros) {
    EXPECT_EQ(blockVolumeText(8865), "8.865");
    EXPECT_EQ(blockVolumeText(45), "0.045");
    EXPECT_EQ(blockVolumeText(9000), "9.000");
    EXPECT_EQ(blockVolumeText(0), "0.000");
    // The largest 32-bit value has to keep every digit, which a single-precision float could not
    // do.
    EXPECT_EQ(blockVolumeText(kWholeMax), "2147483.647");
    EXPECT_EQ(metresText(6000), "60");
    EXPECT_EQ(metresText(6030), "60.3");
    EXPECT_EQ(metresText(6035), "60.35");
    EXPECT_EQ(metresText(2), "0.02");
    EXPECT_EQ(metresText(kWholeMax), "21474836.47");
}

}  // namespace
}  // namespace kladomer
