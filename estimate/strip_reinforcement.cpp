/*
 * Works out the strip's reinforcement and formwork in one pass: it refuses bad figures, brings the
 * section to millimetres, then goes through the longitudinal bars, the stirrups and the boards.
 * Products and sums that could leave 64 bits go through helpers that give none, and one none ends
 * the whole calculation, so a half-filled result is never returned.
 */
#include "estimate/strip_reinforcement.h"

#include <initializer_list>

namespace kladomer {

namespace {

// a × b × …, or none when the product leaves 64 bits.
std::optional<std::int64_t> product(std::initializer_list<std::int64_t> factors) {
    std::int64_t result = 1;
    for (const std::int64_t factor : factors) {
        if (__builtin_mul_overflow(result, factor, &result)) return std::nullopt;
    }
    return result;
}

std::optional<std::int64_t> sum(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    if (__builtin_add_overflow(a, b, &result)) return std::nullopt;
    return result;
}

// ⌈a / b⌉ for a ≥ 0, b > 0.
std::int64_t ceilingOf(std::int64_t a, std::int64_t b) { return a / b + (a % b != 0 ? 1 : 0); }

bool positive(std::initializer_list<std::int64_t> figures) {
    for (const std::int64_t figure : figures) {
        if (figure <= 0) return false;
    }
    return true;
}

}  // namespace

std::optional<StripReinforcement> stripReinforcement(std::int64_t widthCm, std::int64_t heightCm,
                                                     std::int64_t lengthMm,
                                                     const StripScheme& scheme) {
    const StripScheme& s = scheme;
    // This check comes first because the stock length, the stirrup step and the board area are
    // divisors below, and ceilingOf holds only for a dividend that is not negative. Board
    // thickness is checked but enters no figure here.
    if (!positive({widthCm, heightCm, lengthMm, s.bars, s.barDiameterMm, s.stirrupDiameterMm,
                   s.stirrupStepCm, s.stockBarMm, s.boardWidthMm, s.boardLengthMm}) ||
        s.coverCm < 0 || s.lapDiameters < 0 || s.boardThicknessMm <= 0) {
        return std::nullopt;
    }
    const auto width = product({widthCm, 10});
    const auto height = product({heightCm, 10});
    const std::int64_t cover = std::int64_t{s.coverCm} * 10;
    // A section of exactly twice the cover is refused too: a 10 cm width with 5 cm of cover would
    // leave a stirrup of zero width.
    if (!width || !height || *width <= 2 * cover || *height <= 2 * cover) return std::nullopt;

    StripReinforcement r{};
    // Length 30000 with stock of 11700 takes 3 bars, so 2 joints; with 50 diameters of 12 mm the
    // laps add 1200, and four lines come to 124800 mm, or 11 stock bars.
    r.joints = ceilingOf(lengthMm, s.stockBarMm) - 1;
    const auto laps = product({r.joints, s.lapDiameters, s.barDiameterMm});
    const auto line = laps ? sum(lengthMm, *laps) : std::nullopt;
    const auto longitudinal = line ? product({s.bars, *line}) : std::nullopt;
    if (!longitudinal) return std::nullopt;
    r.longitudinalMm = *longitudinal;
    r.stockBars = ceilingOf(r.longitudinalMm, s.stockBarMm);

    // The division drops the remainder and the one added is the stirrup at the start: 30000 mm at
    // a 400 mm step gives 75 + 1 = 76.
    r.stirrups = lengthMm / (std::int64_t{s.stirrupStepCm} * 10) + 1;
    const auto round = sum(*width - 2 * cover, *height - 2 * cover);
    const auto stirrup = round ? product({2, *round}) : std::nullopt;
    const auto stirrups = stirrup ? product({r.stirrups, *stirrup}) : std::nullopt;
    if (!stirrups) return std::nullopt;
    r.stirrupMm = *stirrup;
    r.stirrupsMm = *stirrups;
    r.stirrupStockBars = ceilingOf(r.stirrupsMm, s.stockBarMm);

    const auto formwork = product({2, lengthMm, *height});
    const auto board = product({s.boardWidthMm, s.boardLengthMm});
    if (!formwork || !board) return std::nullopt;
    r.formworkMm2 = *formwork;
    r.boards = ceilingOf(r.formworkMm2, *board);
    return r;
}

}  // namespace kladomer
