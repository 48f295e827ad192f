/*
 * Checks the mortar and concrete calculation, in which one known amount of cement, sand, gravel or
 * mix yields the others. The expected figures follow one path: the known amount is turned into
 * whole litres of cement, the sand and gravel are multiples of those litres, the mix is the sum of
 * the parts divided by 1.1 for mortar or 1.4 for concrete, and cement goes back to kilograms at
 * the end. Rounding happens at the steps, so the tables pin figures that a single exact formula
 * would miss. Products beyond 32 bits must give an empty optional, and bad list positions must
 * throw.
 */
#include "calc/mortar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kladomer {

// There is no default branch, so a compiler that checks switches over enums can point here when a
// part is added. Until then a new part would print as nothing.
void PrintTo(MixPart part, std::ostream* os) {
    switch (part) {
        case MixPart::Cement:
            *os << "cement";
            return;
        case MixPart::Sand:
            *os << "sand";
            return;
        case MixPart::Gravel:
            *os << "gravel";
            return;
        case MixPart::Mix:
            *os << "mix";
            return;
    }
}

// Prints in the form sand=168. The overload for MixPart has to be declared above this one for the
// call to find it.
void PrintTo(const MixAmount& amount, std::ostream* os) {
    PrintTo(amount.part, os);
    *os << '=' << amount.value;
}

namespace {

// List items, named as the panel shows them.
constexpr int kMasonry = 0;
// Positions 0 and 1 are the mortars, which have no gravel; the concretes start at position 2.
constexpr int kPlaster = 1;
constexpr int kM100 = 2;
constexpr int kM200 = 4;
constexpr int kM250 = 5;
constexpr int kM400 = 7;
constexpr int kM450 = 8;
// The cement marks are a second list with its own count from 0, so these values must not be mixed
// up with the mix positions.
constexpr int kCementM400 = 0;
constexpr int kCementM500 = 1;

// The ends of the range of std::int32_t, the type in which amounts are passed in. They serve as
// inputs whose products cannot fit.
constexpr std::int32_t kWholeMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kWholeMin = std::numeric_limits<std::int32_t>::min();

using Amounts = std::vector<MixAmount>;

struct MixCase {
    const char* name;
    int mix;
    int cement;
    MixPart known;
    // Kilograms when the known part is cement, litres for the other parts. The same units hold for
    // the values in produced.
    std::int32_t value;
    Amounts produced;  // in the order the panel writes them
};

void PrintTo(const MixCase& c, std::ostream* os) { *os << c.name; }

class CompleteMixTest : public testing::TestWithParam<MixCase> {};

TEST_P(CompleteMixTest, ProducesAmountsInWritingOrder) {
    const MixCase& c = GetParam();
    const auto produced = completeMix(c.mix, c.cement, c.known, c.value);
    // Stops the test before the dereference below, which is undefined for an empty optional.
    ASSERT_TRUE(produced.has_value());
    // Vectors compare element by element, so the right amounts in another order fail as well.
    EXPECT_EQ(*produced, c.produced);
}

using P = MixPart;

// The held double of a tabled share, not its decimal, decides a near-half;
// an exact half goes to the even neighbour.
INSTANTIATE_TEST_SUITE_P(
    RoundingTraps, CompleteMixTest,
    testing::Values(
        // 15 l of cement: 15 × 4.0999… = 61.4999…, 15 × 6.0999… = 91.4999….
        MixCase{"Cement15LitresM100WithM400BelowHalf",
                kM100,
                kCementM400,
                P::Cement,
                18,
                {{P::Gravel, 91}, {P::Mix, 119}, {P::Sand, 61}}},
        // 25 l: 25 × 5.2999… = 132.4999…, 25 × 7.0999… = 177.4999….
        MixCase{"Cement25LitresM100WithM500BelowHalf",
                kM100,
                kCementM500,
                P::Cement,
                30,
                {{P::Gravel, 177}, {P::Mix, 239}, {P::Sand, 132}}},
        // 21 l × 2.5 = 52.5 exactly.
        MixCase{"ExactHalfSandGoesToEven",
                kM200,
                kCementM400,
                P::Cement,
                25,
                {{P::Gravel, 88}, {P::Mix, 115}, {P::Sand, 52}}},
        // 3 kg are 2.5 l exactly, so 2 l: sand 8, mix 10 / 1.1 = 9.09.
        MixCase{"ThreeKilogramsAreTwoLitres",
                kMasonry,
                kCementM400,
                P::Cement,
                3,
                {{P::Sand, 8}, {P::Mix, 9}}},
        // 9 kg: 9 / 120 rounds up, so × 100 lands just above 7.5 and gives 8 l.
        MixCase{"NineKilogramsAreEightLitres",
                kMasonry,
                kCementM400,
                P::Cement,
                9,
                {{P::Sand, 32}, {P::Mix, 36}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Masonry with 50 kg of M400: 50 / 120 × 100 = 41.67, so 42 l of cement; sand is 42 × 4 = 168 l
// and the mix (42 + 168) / 1.1 = 190.9, so 191 l. Backwards from 100 l of M200 concrete: 140 l of
// parts over 1 + 2.5 + 4.2 = 7.7 shares are 18.18, so 18 l of cement. That makes 45 l of sand,
// 75.6 or 76 l of gravel and 21.6 or 22 kg of cement.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CompleteMixTest,
    testing::Values(MixCase{"MasonryM400Cement50",
                            kMasonry,
                            kCementM400,
                            P::Cement,
                            50,
                            {{P::Sand, 168}, {P::Mix, 191}}},
                    MixCase{"PlasterM400Cement50",
                            kPlaster,
                            kCementM400,
                            P::Cement,
                            50,
                            {{P::Sand, 210}, {P::Mix, 229}}},
                    MixCase{"MasonryM500Sand100",
                            kMasonry,
                            kCementM500,
                            P::Sand,
                            100,
                            {{P::Cement, 24}, {P::Mix, 109}}},
                    MixCase{"PlasterM500Sand100",
                            kPlaster,
                            kCementM500,
                            P::Sand,
                            100,
                            {{P::Cement, 20}, {P::Mix, 106}}},
                    MixCase{"MasonryM400Mix100",
                            kMasonry,
                            kCementM400,
                            P::Mix,
                            100,
                            {{P::Sand, 88}, {P::Cement, 26}}},
                    MixCase{"PlasterM400Mix100",
                            kPlaster,
                            kCementM400,
                            P::Mix,
                            100,
                            {{P::Sand, 90}, {P::Cement, 22}}},
                    MixCase{"PlasterM500Mix1000",
                            kPlaster,
                            kCementM500,
                            P::Mix,
                            1000,
                            {{P::Sand, 942}, {P::Cement, 188}}},
                    MixCase{"ConcreteM200M400Cement50",
                            kM200,
                            kCementM400,
                            P::Cement,
                            50,
                            {{P::Gravel, 176}, {P::Mix, 231}, {P::Sand, 105}}},
                    MixCase{"ConcreteM200M400Sand100",
                            kM200,
                            kCementM400,
                            P::Sand,
                            100,
                            {{P::Gravel, 168}, {P::Mix, 220}, {P::Cement, 48}}},
                    MixCase{"ConcreteM200M400Gravel100",
                            kM200,
                            kCementM400,
                            P::Gravel,
                            100,
                            {{P::Cement, 29}, {P::Mix, 131}, {P::Sand, 60}}},
                    MixCase{"ConcreteM200M400Mix100",
                            kM200,
                            kCementM400,
                            P::Mix,
                            100,
                            {{P::Gravel, 76}, {P::Cement, 22}, {P::Sand, 45}}},
                    MixCase{"ConcreteM450M500Mix1000",
                            kM450,
                            kCementM500,
                            P::Mix,
                            1000,
                            {{P::Gravel, 745}, {P::Cement, 358}, {P::Sand, 358}}},
                    MixCase{"NegativeCementGivesNegativeAmounts",
                            kMasonry,
                            kCementM400,
                            P::Cement,
                            -50,
                            {{P::Sand, -168}, {P::Mix, -191}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The largest inputs whose 32-bit products (V × 110, V × 140) still fit keep
// the ordinary rules.
INSTANTIATE_TEST_SUITE_P(
    LargestThatFit, CompleteMixTest,
    testing::Values(MixCase{"MortarMixTimes110JustFits",
                            kMasonry,
                            kCementM400,
                            P::Mix,
                            19522578,
                            {{P::Sand, 17179868}, {P::Cement, 5153960}}},
                    MixCase{"ConcreteMixTimes140JustFits",
                            kM450,
                            kCementM500,
                            P::Mix,
                            15339168,
                            {{P::Gravel, 11422785}, {P::Cement, 5482937}, {P::Sand, 5482937}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct TooLargeCase {
    const char* name;
    int mix;
    int cement;
    MixPart known;
    std::int32_t value;
};

void PrintTo(const TooLargeCase& c, std::ostream* os) { *os << c.name; }

class CompleteMixTooLargeTest : public testing::TestWithParam<TooLargeCase> {};

// An empty optional stands for an amount that does not fit. It is a different outcome from an
// engaged optional with an empty list, which the gravel test for mortar expects.
TEST_P(CompleteMixTooLargeTest, ReportsInsteadOfWrapping) {
    const TooLargeCase& c = GetParam();
    EXPECT_EQ(completeMix(c.mix, c.cement, c.known, c.value), std::nullopt);
}

// The two mix rows are one litre above the largest that fit: 19522579 × 110 = 2147483690 and
// 15339169 × 140 = 2147483660, both over 2147483647. The rows with the ends of the range check
// that a rounded product is tested before it becomes a 32-bit number, in both directions.
INSTANTIATE_TEST_SUITE_P(
    Overflow, CompleteMixTooLargeTest,
    testing::Values(
        // Sand = 4 × C with C = 1789569706.
        TooLargeCase{"MortarSandProduct", kMasonry, kCementM400, P::Cement, kWholeMax},
        TooLargeCase{"MortarMixTimes110", kMasonry, kCementM400, P::Mix, 19522579},
        TooLargeCase{"ConcreteMixTimes140", kM450, kCementM500, P::Mix, 15339169},
        // Gravel = C × 2.2 with C = S / 1.0.
        TooLargeCase{"ConcreteRoundedGravel", kM450, kCementM400, P::Sand, kWholeMax},
        TooLargeCase{"NegativeConcreteRoundedGravel", kM100, kCementM500, P::Cement, kWholeMin},
        // C × 120 on the way back to kilograms.
        TooLargeCase{"CementKilogramsProduct", kM400, kCementM400, P::Gravel, 60000000}),
    [](const auto& info) { return std::string(info.param.name); });

// The litres must be computed as K / 120 and then × 100. Folding the two steps into K × 5 / 6
// looks equivalent but changes the results for 141 and 243.
TEST(CementConversion, TwoStepsAreNotExactlyFiveSixths) {
    // K × 5 / 6 is a half for these; K / 120 rounds first, so × 100 lands a
    // hair below or above it instead of on it.
    EXPECT_EQ(cementLitres(141), 117);  // 117.5 would go to 118
    EXPECT_EQ(cementLitres(243), 203);  // 202.5 would go to 202
    EXPECT_EQ(cementLitres(9), 8);
    // Here the two steps do meet the half exactly, and 12 is the even neighbour.
    EXPECT_EQ(cementLitres(15), 12);  // exactly 12.5
    EXPECT_EQ(cementLitres(50), 42);
    // Even the largest input fits, since litres are five sixths of the kilograms.
    EXPECT_EQ(cementLitres(kWholeMax), 1789569706);
}

// The way back multiplies by 120 before it divides by 100, so the product is what leaves the
// range, long before the kilograms themselves would. The last value that fits gives 21474836.4 and
// rounds down.
TEST(CementConversion, KilogramsReportProductOutsideRange) {
    EXPECT_EQ(cementKilograms(17895697), 21474836);  // × 120 = 2147483640
    EXPECT_EQ(cementKilograms(17895698), std::nullopt);
    EXPECT_EQ(cementKilograms(-17895699), std::nullopt);
}

// Gravel is no part of mortar, so there is nothing to work from. The call still succeeds with an
// empty list; an empty optional would not compare equal to Amounts{}.
TEST(CompleteMix, GravelForMortarProducesNothing) {
    for (int mix : {kMasonry, kPlaster}) {
        for (int cement : {kCementM400, kCementM500}) {
            EXPECT_EQ(completeMix(mix, cement, P::Gravel, 100), Amounts{})
                << "mix " << mix << ", cement " << cement;
        }
    }
}

// Goes through the mixes, both cements and the four parts, so that a zero amount is known to cause
// neither a fault nor a stray value.
TEST(CompleteMix, ZeroGivesZerosEverywhere) {
    for (int mix = 0; mix < kMixCount; ++mix) {
        for (int cement : {kCementM400, kCementM500}) {
            for (MixPart known : {P::Cement, P::Sand, P::Gravel, P::Mix}) {
                const auto produced = completeMix(mix, cement, known, 0);
                ASSERT_TRUE(produced.has_value());
                // Concrete has four amounts, so three are produced beside the known one; mortar
                // has three, so two are. Gravel given for mortar produces none.
                const std::size_t expectedCount =
                    isConcreteMix(mix) ? 3 : (known == P::Gravel ? 0 : 2);
                EXPECT_EQ(produced->size(), expectedCount);
                for (const MixAmount& amount : *produced) {
                    // The known amount must not be handed back, or the panel would overwrite what
                    // the user typed.
                    EXPECT_NE(amount.part, known);
                    EXPECT_EQ(amount.value, 0) << "mix " << mix << ", cement " << cement;
                }
            }
        }
    }
}

// A second press works from the rounded amount the first one wrote; with the
// mix given the parts need not add up to it again.
TEST(CompleteMix, RepeatedPressWorksFromRoundedAmounts) {
    // Plaster, 100 l of mortar: sand 90, cement 22 kg. From 22 kg: sand stays
    // 90 and the mortar becomes 98; from 98 l nothing changes any more.
    EXPECT_EQ(completeMix(kPlaster, kCementM400, P::Mix, 100),
              (Amounts{{P::Sand, 90}, {P::Cement, 22}}));
    // 22 kg are 18.33, so 18 l: sand 18 × 5 = 90 and mix 108 / 1.1 = 98.18, so 98.
    EXPECT_EQ(completeMix(kPlaster, kCementM400, P::Cement, 22),
              (Amounts{{P::Sand, 90}, {P::Mix, 98}}));
    // 98 l of mortar lead back to 18 l of cement, so the figures have settled.
    EXPECT_EQ(completeMix(kPlaster, kCementM400, P::Mix, 98),
              (Amounts{{P::Sand, 90}, {P::Cement, 22}}));
    // 100 l of concrete М200: 76 + 18 + 45 l of parts make 99 l.
    EXPECT_EQ(completeMix(kM200, kCementM400, P::Cement, 22),
              (Amounts{{P::Gravel, 76}, {P::Mix, 99}, {P::Sand, 45}}));
}

struct LineCase {
    const char* name;
    int mix;
    int cement;
    const char* line;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class CompositionLineTest : public testing::TestWithParam<LineCase> {};

// The text must show the share as tabled, even where the double behind it lies slightly below, as
// with 4.1. Concrete shares keep one decimal, so a whole share reads 1.0, while the mortar shares
// are written as whole numbers.
TEST_P(CompositionLineTest, WritesTabledProportions) {
    EXPECT_EQ(compositionLine(GetParam().mix, GetParam().cement), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Mixes, CompositionLineTest,
    testing::Values(LineCase{"MasonryM400", kMasonry, kCementM400,
                             "Состав в объемных долях (цемент:песок) - 1 : 4"},
                    LineCase{"MasonryM500", kMasonry, kCementM500,
                             "Состав в объемных долях (цемент:песок) - 1 : 5"},
                    LineCase{"PlasterM400", kPlaster, kCementM400,
                             "Состав в объемных долях (цемент:песок) - 1 : 5"},
                    LineCase{"PlasterM500", kPlaster, kCementM500,
                             "Состав в объемных долях (цемент:песок) - 1 : 6"},
                    LineCase{"ConcreteM200M400", kM200, kCementM400,
                             "Состав в объемных долях (цемент:песок:гравий) - 1 : 2.5 : 4.2"},
                    LineCase{"HeldBelowDecimalStillShownAsTabled", kM100, kCementM400,
                             "Состав в объемных долях (цемент:песок:гравий) - 1 : 4.1 : 6.1"},
                    LineCase{"WholeShareKeepsItsTenths", kM450, kCementM400,
                             "Состав в объемных долях (цемент:песок:гравий) - 1 : 1.0 : 2.2"},
                    LineCase{"ConcreteM250M400", kM250, kCementM400,
                             "Состав в объемных долях (цемент:песок:гравий) - 1 : 1.9 : 3.4"},
                    LineCase{"ConcreteM400M500", kM400, kCementM500,
                             "Состав в объемных долях (цемент:песок:гравий) - 1 : 1.4 : 2.8"},
                    LineCase{"ConcreteM100M500", kM100, kCementM500,
                             "Состав в объемных долях (цемент:песок:гравий) - 1 : 5.3 : 7.1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The exact comparison is meant. A share computed as 41 × 0.1 would be the next double above 4.1,
// and 15 l of cement would then give 62 l of sand instead of 61.
TEST(ConcreteShares, AreTheDoublesNearestToTheTable) {
    EXPECT_EQ(concreteShares(kM100, kCementM400), (ConcreteShares{4.1, 6.1}));
    EXPECT_EQ(concreteShares(kM450, kCementM500), (ConcreteShares{1.2, 2.5}));
    // These are the masonry proportions. The plaster lines show one more part of sand for the same
    // cement.
    EXPECT_EQ(sandPerCement(kCementM400), 4);
    EXPECT_EQ(sandPerCement(kCementM500), 5);
}

// A position off either end of a list must throw and never be used as an index. The plaster
// position is a valid mix, but concreteShares must refuse it, since a mortar has no concrete
// shares.
TEST(MortarLookups, IndexOutsideListThrows) {
    EXPECT_THROW(concreteShares(kPlaster, kCementM400), std::out_of_range);
    EXPECT_THROW(concreteShares(kMixCount, kCementM400), std::out_of_range);
    EXPECT_THROW(sandPerCement(2), std::out_of_range);
    EXPECT_THROW(completeMix(-1, kCementM400, P::Cement, 1), std::out_of_range);
    EXPECT_THROW(compositionLine(kM200, -1), std::out_of_range);
}

}  // namespace
}  // namespace kladomer
