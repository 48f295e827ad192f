/*
 * Checks the steel and formwork worked out for a strip foundation from its width and height in
 * centimetres, its length in millimetres and a scheme of bars and cover. Each row goes through one
 * parameterized test that compares the whole result at once, so a change in any step shows up. The
 * helpers start from the default scheme and alter the one aspect a row is about. Strips that
 * cannot be built or counted are expected to give no result.
 */
#include "estimate/strip_reinforcement.h"

#include <gtest/gtest.h>

#include <limits>

namespace kladomer {
namespace {

struct ReinforcementRow {
    const char* name;
    std::int64_t widthCm, heightCm, lengthMm;
    StripScheme scheme;
    std::optional<StripReinforcement> expected;
};

void PrintTo(const ReinforcementRow& row, std::ostream* out) { *out << row.name; }

class StripReinforcementRule : public ::testing::TestWithParam<ReinforcementRow> {};

TEST_P(StripReinforcementRule, FollowsTheSteps) {
    const ReinforcementRow& row = GetParam();
    EXPECT_EQ(stripReinforcement(row.widthCm, row.heightCm, row.lengthMm, row.scheme),
              row.expected);
}

// The cover is taken off both sides: the default stirrup of a 40 × 60 cm strip is 2 × (30 + 50) =
// 160 cm, which means 5 cm a side.
StripScheme withCover(int coverCm) {
    StripScheme scheme;
    scheme.coverCm = coverCm;
    return scheme;
}

StripScheme withBars(int bars, int diameterMm) {
    StripScheme scheme;
    scheme.bars = bars;
    scheme.barDiameterMm = diameterMm;
    return scheme;
}

// Fits 64 bits itself, but the products formed from it do not, so the rule has to notice the
// overflow.
constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max() / 4;

// Joints are the stock bars of 11.7 m begun, less one: 36 / 11.7 begins a fourth, so 3. Laps are
// 50 diameters, 600 mm for Ø12 and 800 for Ø16. Stirrups stand every 400 mm with one more at the
// start: 11'701 / 400 gives 29, so 30. A 20 cm strip with 10 cm of cover a side leaves 0 cm.
INSTANTIATE_TEST_SUITE_P(
    Strips, StripReinforcementRule,
    ::testing::Values(
        // 184 × 230 cm, 36 m: 3 joints; 4 × (36 + 3 × 0.6) m; 91 stirrups of
        // 7.88 m; 165.6 m² of formwork in boards of 0.15 × 6 m.
        ReinforcementRow{
            "TheWorkedExample",
            184,
            230,
            36'000,
            {},
            StripReinforcement{3, 151'200, 13, 91, 7'880, 717'080, 62, 165'600'000, 184}},
        // Shorter than one stock bar: no joint, no lap.
        ReinforcementRow{"ShorterThanAStockBar",
                         40,
                         60,
                         5'000,
                         {},
                         StripReinforcement{0, 20'000, 2, 13, 1'600, 20'800, 2, 6'000'000, 7}},
        // Two stock bars exactly: one joint, one lap.
        ReinforcementRow{
            "TwoStockBarsExactly",
            40,
            60,
            23'400,
            {},
            StripReinforcement{1, 4 * (23'400 + 600), 9, 59, 1'600, 94'400, 9, 28'080'000, 32}},
        ReinforcementRow{
            "SixBarsOfSixteen", 50, 100, 11'701, withBars(6, 16),
            StripReinforcement{1, 6 * (11'701 + 800), 7, 30, 2'600, 78'000, 7, 23'402'000, 27}},
        ReinforcementRow{"ACoverThatLeavesNoRoom", 20, 60, 5'000, withCover(10), std::nullopt},
        ReinforcementRow{"NoLength", 40, 60, 0, {}, std::nullopt},
        ReinforcementRow{"BeyondSixtyFourBits", 40, kHuge, kHuge, {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kladomer
