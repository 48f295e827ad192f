// The brickwork rules on any list choices and any 32-bit lengths and areas.
// The rules cannot fault. The counts add up (facing + ordinary = all bricks),
// follow the facing share, and are odd in the wall length and the opening
// area taken together; walls up to 50 m and openings up to 2500 m² never
// report "too large". A lot text reads back to its count: lots × lot size +
// pieces, the pieces smaller than a lot and signed as the count, the word
// agreeing with the number of lots. Adding an opening is exact or reported.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calc/brickwork.h"
#include "fuzz/check.h"
#include "numbers/numbers.h"

namespace {

using kladomer::BrickNorms;
using kladomer::BrickQuantities;
using kladomer::fuzz::check;

constexpr std::int32_t kLongestModerateWall = 5000;          // cm
constexpr std::int32_t kLargestModerateOpenings = 25000000;  // cm²

bool fits(std::int64_t v) {
    return v >= std::numeric_limits<std::int32_t>::min() &&
           v <= std::numeric_limits<std::int32_t>::max();
}

// The word for a number of lots, by the usual rule of Russian numerals.
std::string wordFor(std::int64_t lots) {
    const std::int64_t n = std::abs(lots) % 100;
    if (n >= 11 && n <= 14) return "клеток";
    if (n % 10 == 1) return "клетка";
    if (n % 10 >= 2 && n % 10 <= 4) return "клетки";
    return "клеток";
}

// A whole number written as wholeToText writes it: no plus, no leading zero.
std::optional<std::int64_t> wholeFrom(const std::string& token) {
    const std::optional<std::int32_t> value = kladomer::readWhole(token);
    if (!value || kladomer::wholeToText(*value) != token) return std::nullopt;
    return *value;
}

void checkLotText(std::int32_t bricks, std::int32_t lotSize) {
    const std::string text = kladomer::lotText(bricks, lotSize);
    const std::string where =
        std::to_string(bricks) + " by " + std::to_string(lotSize) + ": " + text;
    std::istringstream words(text);
    std::vector<std::string> tokens;
    for (std::string token; std::getline(words, token, ' ');) tokens.push_back(token);
    check(tokens.size() == 4 && tokens[3] == "шт", "lot text shape", where);
    const std::optional<std::int64_t> lots = wholeFrom(tokens[0]);
    const std::optional<std::int64_t> pieces = wholeFrom(tokens[2]);
    check(lots && pieces, "lot text numbers", where);
    check(*lots * lotSize + *pieces == bricks, "lots and pieces do not make the count", where);
    check(std::abs(*pieces) < lotSize, "more pieces than a lot", where);
    check(bricks >= 0 ? *pieces >= 0 && *lots >= 0 : *pieces <= 0 && *lots <= 0,
          "lots or pieces against the sign of the count", where);
    check(tokens[1] == wordFor(*lots), "lot word", where);
}

// A whole number rounded from a real one: within a half, give or take the
// real's own rounding.
bool roundedFrom(std::int32_t whole, long double real) {
    return std::fabs(whole - real) <= 0.5L + std::fabs(real) * 0x1p-56L;
}

std::optional<BrickQuantities> quantities(const BrickNorms& norms, std::int32_t length,
                                          std::int32_t height, std::int32_t openings) {
    try {
        return kladomer::brickQuantities(norms, length, height, openings);
    } catch (const kladomer::FloatFault&) {
        check(false, "the brickwork rules fault",
              std::to_string(length) + " x " + std::to_string(height) + " less " +
                  std::to_string(openings));
    }
    return std::nullopt;
}

std::int32_t anyWhole(FuzzedDataProvider& input, std::int32_t moderate) {
    return input.ConsumeBool() ? input.ConsumeIntegral<std::int32_t>()
                               : input.ConsumeIntegralInRange<std::int32_t>(-moderate, moderate);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int thickness = input.ConsumeIntegralInRange(0, 5);
    const int brickSize = input.ConsumeIntegralInRange(0, 1);
    const bool facing = input.ConsumeBool();
    const std::int32_t length = anyWhole(input, kLongestModerateWall);
    const std::int32_t height = anyWhole(input, kLongestModerateWall);
    const std::int32_t openings = anyWhole(input, kLargestModerateOpenings);
    const std::string where = std::to_string(thickness) + "/" + std::to_string(brickSize) + "/" +
                              std::to_string(facing) + " " + std::to_string(length) + " x " +
                              std::to_string(height) + " less " + std::to_string(openings);

    const BrickNorms norms = kladomer::brickNorms(thickness, brickSize, facing);
    const std::int32_t lot = kladomer::lotSize(brickSize);
    const std::optional<BrickQuantities> q = quantities(norms, length, height, openings);
    if (std::abs(length) <= kLongestModerateWall && std::abs(height) <= kLongestModerateWall &&
        std::abs(openings) <= kLargestModerateOpenings) {
        check(q.has_value(), "too large for a moderate wall", where);
    }
    if (q) {
        check(q->wallVolume == kladomer::brickWallVolume(length, height, norms.wallThickness),
              "wall volume", where);
        check(std::int64_t{q->facingBricks} + q->ordinaryBricks == q->brickCount,
              "facing and ordinary do not make the count", where);
        if (!facing) check(q->facingBricks == 0, "facing bricks without facing", where);
        if (facing && norms.facingPercent == 100) {
            check(q->ordinaryBricks == 0, "ordinary bricks in an all-facing wall", where);
        }
        if (q->brickCount >= 0) {
            check(q->facingBricks >= 0 && q->ordinaryBricks >= 0 && q->mortarLitres >= 0,
                  "negative figure for a positive count", where);
        }
        // Against the wall in real numbers: each count is rounded once from
        // its share, and the stored wall volume is a double (relative 2^-53).
        const long double thicknessMetres = norms.wallThickness / 100.0L;
        const long double volume = length / 100.0L * (height / 100.0L) * thicknessMetres;
        const long double net = volume - openings / 10000.0L * thicknessMetres;
        const long double slack = std::fabs(volume) * norms.bricksPerCubicMetre * 0x1p-50L;
        check(std::fabs(q->brickCount - net * norms.bricksPerCubicMetre) <= 0.5L + slack,
              "brick count off the wall", where);
        check(roundedFrom(q->facingBricks,
                          static_cast<long double>(q->brickCount) * norms.facingPercent / 100),
              "facing bricks off their share", where);
        check(roundedFrom(q->mortarLitres,
                          static_cast<long double>(q->brickCount) * norms.mortarPerThousand / 1000),
              "mortar off the count", where);
        checkLotText(q->ordinaryBricks, lot);
        checkLotText(q->facingBricks, lot);
    }

    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    if (length != kMin && openings != kMin) {
        const std::optional<BrickQuantities> opposite =
            quantities(norms, -length, height, -openings);
        if (q && opposite) {
            check(opposite->brickCount == -std::int64_t{q->brickCount} &&
                      opposite->facingBricks == -std::int64_t{q->facingBricks} &&
                      opposite->mortarLitres == -std::int64_t{q->mortarLitres},
                  "negated length and openings do not negate the counts", where);
        }
    }

    checkLotText(input.ConsumeIntegral<std::int32_t>(), lot);

    const auto width = input.ConsumeIntegral<std::int32_t>();
    const auto openingHeight = input.ConsumeIntegral<std::int32_t>();
    const std::optional<kladomer::OpeningAreas> added =
        kladomer::addOpening(openings, width, openingHeight);
    const std::int64_t area = std::int64_t{width} * openingHeight;
    const std::int64_t sum = area + openings;
    check(added.has_value() == (fits(area) && fits(sum)), "addOpening range", where);
    if (added)
        check(added->lastOpeningArea == area && added->openingArea == sum, "addOpening", where);
    return 0;
}
