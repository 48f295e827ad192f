/*
 * Checks the brickwork calculation from list choices to the text shown. Two list indices and the
 * facing flag select the norms, the norms with the wall's size and opening area give the
 * quantities, and the brick counts are then written as lots and loose pieces. Quantities and
 * opening sums come back as optionals that are empty when a result leaves 32 bits, so tests assert
 * a value before reading it. Negative areas and counts are ordinary input here and carry their
 * sign through to the text.
 */
#include "calc/brickwork.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace kladomer {
namespace {

// List items, named as the panel shows them.
constexpr int kHalfBrick = 0;
// Thickness and brick size are both plain int indices that start at 0, so swapping them in a call
// would still compile. Index 3 of the thickness list has no name here.
constexpr int kOneBrick = 1;
constexpr int kOneAndHalfBricks = 2;
constexpr int kTwoAndHalfBricks = 4;
constexpr int kThreeBricks = 5;
constexpr int kSingle = 0;
constexpr int kOneAndHalf = 1;

constexpr std::int32_t kWholeMax = std::numeric_limits<std::int32_t>::max();

// The first seven fields are input, with length and height in centimetres and the opening area in
// square centimetres. The rest are the expected results, with mortar in litres.
struct WallCase {
    const char* name;
    int thickness;
    int brickSize;
    bool facing;
    std::int32_t length;
    std::int32_t height;
    std::int32_t openingArea;
    std::int32_t brickCount;
    std::int32_t ordinary;
    std::int32_t facingBricks;
    std::int32_t mortar;
    const char* ordinaryLots;
    const char* facingLots;
};

void PrintTo(const WallCase& c, std::ostream* os) { *os << c.name; }

class BrickworkTest : public testing::TestWithParam<WallCase> {};

// The whole press: norms, quantities, then the two lot lines.
TEST_P(BrickworkTest, CountsBricksMortarAndLots) {
    // The facing bricks are a rounded share of the total and the ordinary ones are what remains:
    // 60 % of 3038 is 1822.8, so 1823 and 1215.
    const WallCase& c = GetParam();
    const BrickNorms norms = brickNorms(c.thickness, c.brickSize, c.facing);
    const auto q = brickQuantities(norms, c.length, c.height, c.openingArea);
    ASSERT_TRUE(q.has_value());
    EXPECT_EQ(q->brickCount, c.brickCount);
    EXPECT_EQ(q->ordinaryBricks, c.ordinary);
    EXPECT_EQ(q->facingBricks, c.facingBricks);
    EXPECT_EQ(q->mortarLitres, c.mortar);
    // The lot depends on the brick size alone: 1000 single bricks or 648 of the one-and-a-half
    // size.
    const std::int32_t lot = lotSize(c.brickSize);
    EXPECT_EQ(lotText(q->ordinaryBricks, lot), c.ordinaryLots);
    EXPECT_EQ(lotText(q->facingBricks, lot), c.facingLots);
}

// 10 m × 3 m × 0.25 m = 7.5 m³ exactly; × 405 = 3037.5. 0.5 m³ × 405 = 202.5.
INSTANTIATE_TEST_SUITE_P(
    TiesToEven, BrickworkTest,
    testing::Values(WallCase{"HalfBrickUpTo3038", kOneBrick, kSingle, false, 1000, 300, 0, 3038,
                             3038, 0, 1899, "3 клетки 38 шт", "0 клеток 0 шт"},
                    WallCase{"HalfBrickDownTo202", kOneBrick, kSingle, false, 200, 100, 0, 202, 202,
                             0, 126, "0 клеток 202 шт", "0 клеток 0 шт"}),
    [](const auto& info) { return std::string(info.param.name); });

// Openings come off before the bricks are counted: 30 m² less 3.69 m², times 0.25 m, is 6.5775 m³,
// and × 405 gives 2664 bricks. Mortar follows from the rounded count, 2664 × 625 / 1000 = 1665
// litres. Openings larger than the wall give negative figures instead of an error: −1 m² × 0.25 m
// × 405 rounds to −101.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, BrickworkTest,
    testing::Values(WallCase{"FacingLeavesMortarUnchanged", kOneBrick, kSingle, true, 1000, 300, 0,
                             3038, 1215, 1823, 1899, "1 клетка 215 шт", "1 клетка 823 шт"},
                    WallCase{"TwoOpeningsOffSingle", kOneBrick, kSingle, true, 1000, 300, 36900,
                             2664, 1066, 1598, 1665, "1 клетка 66 шт", "1 клетка 598 шт"},
                    WallCase{"OneAndHalfBricksWithOpenings", kOneAndHalfBricks, kOneAndHalf, true,
                             1200, 280, 42000, 3396, 1868, 1528, 2506, "2 клетки 572 шт",
                             "2 клетки 232 шт"},
                    WallCase{"TwoAndHalfBricks", kTwoAndHalfBricks, kOneAndHalf, true, 850, 310,
                             18000, 4729, 3452, 1277, 3679, "5 клеток 212 шт", "1 клетка 629 шт"},
                    WallCase{"ThreeBricksTwentyFourLots", kThreeBricks, kOneAndHalf, true, 3000,
                             300, 0, 20790, 16008, 4782, 16383, "24 клетки 456 шт",
                             "7 клеток 246 шт"},
                    WallCase{"OpeningsLargerThanWall", kOneBrick, kSingle, false, 100, 100, 20000,
                             -101, -101, 0, -63, "0 клеток -101 шт", "0 клеток 0 шт"},
                    WallCase{"HalfBrickFacingIsEveryBrick", kHalfBrick, kOneAndHalf, true, 1000,
                             300, 0, 1156, 0, 1156, 607, "0 клеток 0 шт", "1 клетка 508 шт"},
                    // A negative area is not refused: 1 m² more makes this the 0.5 m³ wall.
                    WallCase{"NegativeOpeningAreaAddsToWall", kOneBrick, kSingle, false, 100, 100,
                             -10000, 202, 202, 0, 126, "0 клеток 202 шт", "0 клеток 0 шт"}),
    [](const auto& info) { return std::string(info.param.name); });

// The reported volume is that of the wall without its openings, although the brick count is
// reduced by them. Comparing for equality works because 7.5 has an exact binary form.
TEST(BrickQuantities, KeepWallVolumeBeforeOpenings) {
    const auto q = brickQuantities(brickNorms(kOneBrick, kSingle, false), 1000, 300, 36900);
    ASSERT_TRUE(q.has_value());
    EXPECT_EQ(q->wallVolume, 7.5);
    EXPECT_EQ(brickWallVolume(1000, 300, 25), 7.5);
}

// Facing only divides the same bricks into two kinds. The uneven wall of 777 × 333 cm makes
// rounding matter, so a split that rounded both parts separately could miss the sum.
TEST(BrickQuantities, FacingNeverChangesMortar) {
    for (int thickness = kHalfBrick; thickness <= kThreeBricks; ++thickness) {
        for (int size : {kSingle, kOneAndHalf}) {
            const auto plain = brickQuantities(brickNorms(thickness, size, false), 777, 333, 4321);
            const auto faced = brickQuantities(brickNorms(thickness, size, true), 777, 333, 4321);
            ASSERT_TRUE(plain && faced);
            EXPECT_EQ(faced->mortarLitres, plain->mortarLitres)
                << "thickness " << thickness << ", size " << size;
            EXPECT_EQ(faced->ordinaryBricks + faced->facingBricks, plain->ordinaryBricks);
        }
    }
}

// Needs no expected figures, since each of these walls has to give an empty result.
struct TooLargeWall {
    const char* name;
    int thickness;
    int brickSize;
    std::int32_t length;
    std::int32_t height;
};

void PrintTo(const TooLargeWall& c, std::ostream* os) { *os << c.name; }

class BrickQuantitiesTooLargeTest : public testing::TestWithParam<TooLargeWall> {};

TEST_P(BrickQuantitiesTooLargeTest, ReportsInsteadOfWrapping) {
    const TooLargeWall& c = GetParam();
    EXPECT_EQ(brickQuantities(brickNorms(c.thickness, c.brickSize, false), c.length, c.height, 0),
              std::nullopt);
}

// The two cases overflow at different steps: the first already in the brick count, the second only
// in the mortar, where 30030000 × 788 is far above 2147483647 even though the count fits.
INSTANTIATE_TEST_SUITE_P(
    Overflow, BrickQuantitiesTooLargeTest,
    testing::Values(TooLargeWall{"RoundedBrickCount", kThreeBricks, kSingle, kWholeMax, kWholeMax},
                    // 30 030 000 bricks fit; × 788 l of mortar per thousand does not.
                    TooLargeWall{"MortarProduct", kThreeBricks, kOneAndHalf, 1000000, 1300}),
    [](const auto& info) { return std::string(info.param.name); });

// The result holds the new opening's area first and the running sum second: 90 × 210 = 18900, and
// with 18000 before it 36900.
TEST(AddOpening, SumsAreasAndReportsOverflow) {
    EXPECT_EQ(addOpening(18000, 90, 210), (OpeningAreas{18900, 36900}));
    EXPECT_EQ(addOpening(0, -90, 210), (OpeningAreas{-18900, -18900}));
    // The product alone, 2500000000, is past the 32-bit limit.
    EXPECT_EQ(addOpening(0, 50000, 50000), std::nullopt);
    // Here the area of 110 fits but the sum does not, as only 100 is left below the limit.
    EXPECT_EQ(addOpening(kWholeMax - 100, 10, 11), std::nullopt);
}

struct WordCase {
    const char* name;
    std::int32_t lots;
    const char* word;
};

void PrintTo(const WordCase& c, std::ostream* os) { *os << c.name; }

class LotWordTest : public testing::TestWithParam<WordCase> {};

TEST_P(LotWordTest, AgreesWithNumber) { EXPECT_EQ(lotWord(GetParam().lots), GetParam().word); }

// The word follows the Russian plural rule on the number without its sign. The last two digits
// decide first, so 11, 111 and 1012 take "клеток" although they end in 1 or 2; otherwise the last
// digit decides, as in 21 and 101. The largest lot count is 2147483647 / 648 = 3314017.
INSTANTIATE_TEST_SUITE_P(
    Counts, LotWordTest,
    testing::Values(
        WordCase{"Zero", 0, "клеток"}, WordCase{"One", 1, "клетка"}, WordCase{"Two", 2, "клетки"},
        WordCase{"Four", 4, "клетки"}, WordCase{"Five", 5, "клеток"},
        WordCase{"Eleven", 11, "клеток"}, WordCase{"Twelve", 12, "клеток"},
        WordCase{"Nineteen", 19, "клеток"}, WordCase{"Twenty", 20, "клеток"},
        WordCase{"TwentyOne", 21, "клетка"}, WordCase{"TwentyTwo", 22, "клетки"},
        WordCase{"Hundred", 100, "клеток"}, WordCase{"HundredOne", 101, "клетка"},
        WordCase{"HundredEleven", 111, "клеток"}, WordCase{"HundredTwelve", 112, "клеток"},
        WordCase{"HundredTwentyOne", 121, "клетка"}, WordCase{"ThousandOne", 1001, "клетка"},
        WordCase{"ThousandTwelve", 1012, "клеток"}, WordCase{"LargestLotCount", 3314017, "клеток"},
        WordCase{"MinusOne", -1, "клетка"}, WordCase{"MinusThree", -3, "клетки"},
        WordCase{"MinusTwelve", -12, "клеток"}, WordCase{"MinusHundredTwentyTwo", -122, "клетки"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LotCase {
    const char* name;
    std::int32_t bricks;
    int brickSize;
    const char* text;
};

void PrintTo(const LotCase& c, std::ostream* os) { *os << c.name; }

class LotTextTest : public testing::TestWithParam<LotCase> {};

TEST_P(LotTextTest, WritesLotsWordAndPieces) {
    EXPECT_EQ(lotText(GetParam().bricks, lotSize(GetParam().brickSize)), GetParam().text);
}

// Division truncates toward zero, so lots and pieces share the sign of the count: −1648 is −2 ×
// 648 − 352. Under one lot the sign shows only on the pieces. The smallest 32-bit value is
// included because its absolute value does not fit the type.
INSTANTIATE_TEST_SUITE_P(
    Counts, LotTextTest,
    testing::Values(LotCase{"LotCountNotReducedInText", 112005, kSingle, "112 клеток 5 шт"},
                    LotCase{"TwentyOneLots", 21000, kSingle, "21 клетка 0 шт"},
                    LotCase{"OneAndHalfLotOf648", 648, kOneAndHalf, "1 клетка 0 шт"},
                    LotCase{"JustUnderOneLotOf648", 647, kOneAndHalf, "0 клеток 647 шт"},
                    LotCase{"NegativeUnderOneLotOf648", -647, kOneAndHalf, "0 клеток -647 шт"},
                    LotCase{"MinusOneLot", -1000, kSingle, "-1 клетка 0 шт"},
                    LotCase{"MinusTwoLotsAndPieces", -1648, kOneAndHalf, "-2 клетки -352 шт"},
                    LotCase{"LargestCount", kWholeMax, kOneAndHalf, "3314017 клеток 631 шт"},
                    LotCase{"SmallestCount", std::numeric_limits<std::int32_t>::min(), kSingle,
                            "-2147483 клетки -648 шт"}),
    [](const auto& info) { return std::string(info.param.name); });

// The norms are the thickness in centimetres, the facing percentage, bricks per cubic metre and
// litres of mortar per thousand bricks. Without facing only the percentage changes, to 0.
TEST(BrickNorms, FacingPercentOnlyWithFacing) {
    EXPECT_EQ(brickNorms(kOneBrick, kSingle, true), (BrickNorms{25, 60, 405, 625}));
    EXPECT_EQ(brickNorms(kOneBrick, kSingle, false), (BrickNorms{25, 0, 405, 625}));
    EXPECT_EQ(brickNorms(kThreeBricks, kOneAndHalf, true), (BrickNorms{77, 23, 300, 788}));
}

// Six thicknesses and two brick sizes make 6 and 2 the first indices past their lists.
TEST(BrickNorms, IndexOutsideListThrows) {
    EXPECT_THROW(brickNorms(6, kSingle, false), std::out_of_range);
    EXPECT_THROW(brickNorms(-1, kSingle, false), std::out_of_range);
    EXPECT_THROW(brickNorms(kOneBrick, 2, false), std::out_of_range);
    EXPECT_THROW(lotSize(-1), std::out_of_range);
}

}  // namespace
}  // namespace kladomer
