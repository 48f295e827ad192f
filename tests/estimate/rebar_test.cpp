// Rebar bought by mass: the table of bars, metres to tonnes rounded up to the
// kilogram with the waste allowance, and equal bars of several items adding
// up to one line.
#include "estimate/rebar.h"

#include <gtest/gtest.h>

#include "estimate/purchase.h"

namespace kladomer {
namespace {

// The expected texts hold Cyrillic letters and the Ø sign, so they are read as UTF-8.
QString s(const char* text) { return QString::fromUtf8(text); }

TEST(RebarTest, TheBarsAndTheirMassPerMetre) {
    const struct {
        int diameterMm;
        const char* grade;
        // A Decimal is a whole number and its count of decimals: {222, 3} is 0.222 kg and {1580,
        // 3} is 1.580 kg.
        Decimal kgPerMetre;
    } bars[] = {{6, "Ø6", {222, 3}},   {8, "Ø8", {395, 3}},    {10, "Ø10", {617, 3}},
                {12, "Ø12", {888, 3}}, {14, "Ø14", {1210, 3}}, {16, "Ø16", {1580, 3}}};
    // This has to stop the test on a mismatch, because the loop indexes rebarBars() by the
    // positions of this table.
    ASSERT_EQ(rebarBars().size(), std::size(bars));
    for (std::size_t i = 0; i < std::size(bars); ++i) {
        EXPECT_EQ(rebarBars()[i].diameterMm, bars[i].diameterMm);
        EXPECT_EQ(rebarGrade(bars[i].diameterMm), s(bars[i].grade));
        EXPECT_EQ(rebarKgPerMetre(s(bars[i].grade)), bars[i].kgPerMetre) << bars[i].grade;
    }
    // The grade is matched as a whole: a missing sign, a blank inside or one digit more gives no
    // mass, not that of a similar bar.
    for (const char* unknown : {"Ø7", "8", "Ø 8", "", "Ø80"}) {
        EXPECT_EQ(rebarKgPerMetre(s(unknown)), std::nullopt) << unknown;
    }
}

struct TonnesRow {
    const char* name;
    Decimal metres;
    const char* grade;
    int waste;
    // Empty where no tonnage can be given: a grade outside the table, or a product that does not
    // fit.
    std::optional<Decimal> tonnes;
};

void PrintTo(const TonnesRow& row, std::ostream* out) { *out << row.name; }

class RebarTonnes : public ::testing::TestWithParam<TonnesRow> {};

TEST_P(RebarTonnes, AreTheMassRoundedUpToTheKilogram) {
    const TonnesRow& row = GetParam();
    EXPECT_EQ(rebarTonnes(row.metres, s(row.grade), row.waste), row.tonnes);
}

// Past a whole kilogram by any amount counts as the next one: 1000.01 m × 0.617 is 617.00617 kg,
// so 618, and 0.01 m × 0.222 is 0.00222 kg, so 1. INT64_MAX / 100 metres overflow once multiplied
// by 395.
INSTANTIATE_TEST_SUITE_P(Rows, RebarTonnes,
                         ::testing::Values(
                             // 60 × 0.395 = 23.7 kg.
                             TonnesRow{"SixtyMetresOf8", {60, 0}, "Ø8", 0, Decimal{24, 3}},
                             // 151.2 × 0.888 = 134.2656 kg; 717.08 × 0.395 = 283.2466 kg.
                             TonnesRow{"StripBarsOf12", {1512, 1}, "Ø12", 0, Decimal{135, 3}},
                             TonnesRow{"StirrupsOf8", {71708, 2}, "Ø8", 0, Decimal{284, 3}},
                             // 1000 m of Ø10 is 617 kg exactly: no kilogram more.
                             TonnesRow{"WholeKilograms", {1000, 0}, "Ø10", 0, Decimal{617, 3}},
                             TonnesRow{"JustPastAKilogram", {100001, 2}, "Ø10", 0, Decimal{618, 3}},
                             // 10 m of Ø16 is 15.8 kg; with 5 % 16.59; with 27 % 20.066.
                             TonnesRow{"WasteAdded", {10, 0}, "Ø16", 5, Decimal{17, 3}},
                             TonnesRow{"WastePastAKilogram", {10, 0}, "Ø16", 27, Decimal{21, 3}},
                             TonnesRow{"OneCentimetreOf6", {1, 2}, "Ø6", 0, Decimal{1, 3}},
                             TonnesRow{"UnknownDiameter", {60, 0}, "Ø9", 0, std::nullopt},
                             TonnesRow{"TooLarge", {INT64_MAX / 100, 0}, "Ø8", 0, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

Estimate withRebar(const char* grade, Decimal metres, int waste = 0) {
    Estimate item{.calculator = s("Стена из блоков"), .title = s("Стена из блоков")};
    item.quantities = {{Need::Rebar, metres, s(grade)}};
    item.waste = waste;
    return item;
}

TEST(RebarTest, EqualBarsOfSeveralItemsAreOneLine) {
    Job job;
    Estimate strip = withRebar("Ø12", {1512, 1});
    strip.quantities.append({Need::Rebar, {71708, 2}, s("Ø8")});
    // Lines stand in the order their material first appears, so Ø8 leads although the strip names
    // Ø12 first. Rounding is done per item: 24 + 284 + 27 gives 335 kg, while the unrounded sum of
    // 333.0166 kg would give 334.
    job.items << withRebar("Ø8", {60, 0}) << strip << withRebar("Ø8", {60, 0}, 10);
    const QList<PurchaseLine> lines = materialTotals(job).lines;
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].material, s("Арматура Ø8"));
    EXPECT_EQ(lines[0].unit, s("т"));
    EXPECT_EQ(lines[0].priceKey(), s("rebar/Ø8"));
    // 24 + 284 + ⌈26.07⌉ kg.
    EXPECT_EQ(decimalText(lines[0].quantity), s("0,335"));
    EXPECT_EQ(lines[1].material, s("Арматура Ø12"));
    EXPECT_EQ(decimalText(lines[1].quantity), s("0,135"));
}

}  // namespace
}  // namespace kladomer
