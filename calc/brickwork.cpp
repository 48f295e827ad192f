/*
 * Turns wall dimensions into brick, facing and mortar counts using a fixed norms table, and words
 * a brick count as lots. The norms picked by brickNorms feed brickQuantities, which takes the wall
 * less the summed openings that addOpening accumulates. Fractional steps run in Extended and are
 * rounded to whole numbers, while a WholeSteps object notes any step that leaves the 32-bit range,
 * so the caller gets no value instead of a wrapped one.
 */
#include "calc/brickwork.h"

#include <array>
#include <stdexcept>

#include "calc/whole_steps.h"
#include "numbers/numbers.h"

namespace kladomer {

namespace {

struct PerBrickSize {
    std::int32_t bricksPerCubicMetre;
    std::int32_t mortarPerThousand;
};

struct NormsRow {
    std::int32_t wallThickness;
    std::int32_t facingPercent;
    std::array<PerBrickSize, 2> bySize;  // одинарный, полуторный
};

// The row position is the thickness index and the inner position the brick size index, so
// reordering either changes which norms a choice gets.
constexpr std::array<NormsRow, 6> kNorms{{
    {12, 100, {{{422, 480}, {321, 525}}}},  // 0,5 кирпича
    {25, 60, {{{405, 625}, {308, 688}}}},   // 1 кирпич
    {38, 45, {{{400, 665}, {304, 738}}}},   // 1,5 кирпича
    {51, 34, {{{397, 685}, {302, 763}}}},   // 2 кирпича
    {64, 27, {{{395, 698}, {301, 778}}}},   // 2,5 кирпича
    {77, 23, {{{394, 705}, {300, 788}}}},   // 3 кирпича
}};

constexpr std::array<std::int32_t, 2> kLotSizes{1000, 648};

// Checks before the cast, since a negative index would become a huge unsigned one and the array
// lookups using it are unchecked.
std::size_t brickSizeItem(int brickSizeIndex) {
    if (brickSizeIndex < 0 || brickSizeIndex > 1) throw std::out_of_range("brick size index");
    return static_cast<std::size_t>(brickSizeIndex);
}

}  // namespace

BrickNorms brickNorms(int thicknessIndex, int brickSizeIndex, bool facing) {
    if (thicknessIndex < 0 || thicknessIndex >= static_cast<int>(kNorms.size())) {
        throw std::out_of_range("thickness index");
    }
    const NormsRow& row = kNorms[static_cast<std::size_t>(thicknessIndex)];
    const PerBrickSize& size = row.bySize[brickSizeItem(brickSizeIndex)];
    return {row.wallThickness, facing ? row.facingPercent : 0, size.bricksPerCubicMetre,
            size.mortarPerThousand};
}

std::int32_t lotSize(int brickSizeIndex) { return kLotSizes[brickSizeItem(brickSizeIndex)]; }

double brickWallVolume(std::int32_t length, std::int32_t height, std::int32_t thickness) {
    return toDouble((Extended(length) / 100) * (Extended(height) / 100) *
                    (Extended(thickness) / 100));
}

std::optional<BrickQuantities> brickQuantities(const BrickNorms& norms, std::int32_t length,
                                               std::int32_t height, std::int32_t openingArea) {
    WholeSteps w;
    BrickQuantities q{};
    q.wallVolume = brickWallVolume(length, height, norms.wallThickness);
    // The openings come off the stored double, as area in m² times thickness in m.
    const Extended openings =
        (Extended(openingArea) / 10000) * (Extended(norms.wallThickness) / 100);
    // For 1000 × 300 cm of the 38 cm wall in single bricks with facing and no openings: 11.4 m³ ×
    // 400 = 4560 bricks, 2052 facing, 2508 ordinary, 3032 litres.
    q.brickCount = w.round((Extended(q.wallVolume) - openings) * norms.bricksPerCubicMetre);
    q.facingBricks = w.round(Extended(w.mul(q.brickCount, norms.facingPercent)) / 100);
    // Taken by subtraction, not by its own rounding, so the two kinds always add up to brickCount.
    q.ordinaryBricks = w.sub(q.brickCount, q.facingBricks);
    // The product is range-checked before the division, so at 665 litres per thousand a count
    // above 3229298 gives no result although the litres would fit.
    q.mortarLitres = w.round(
        Extended(w.mul(w.add(q.ordinaryBricks, q.facingBricks), norms.mortarPerThousand)) / 1000);
    return w.result(q);
}

std::optional<OpeningAreas> addOpening(std::int32_t openingArea, std::int32_t width,
                                       std::int32_t height) {
    WholeSteps w;
    const std::int32_t last = w.mul(width, height);
    return w.result(OpeningAreas{last, w.add(openingArea, last)});
}

std::string_view lotWord(std::int32_t lots) {
    // Reduce to 0..19: the last two digits, and from 20 on only the last one.
    std::int64_t reduced = lots < 0 ? -std::int64_t{lots} : std::int64_t{lots};
    // Rounding restores the whole digits after the inexact fraction: 121 gives 21, then 1,
    // "клетка"; 111 stops at 11, "клеток".
    if (reduced > 99) reduced = roundEven(fracPart(Extended(reduced) / 100) * 100);
    if (reduced > 19) reduced = roundEven(fracPart(Extended(reduced) / 10) * 10);
    if (reduced == 1) return "клетка";
    if (reduced >= 2 && reduced <= 4) return "клетки";
    return "клеток";
}

std::string lotText(std::int32_t bricks, std::int32_t lotSize) {
    // |bricks / lotSize| <= |bricks| for the lot sizes of the table, so the
    // whole-number steps here cannot leave the 32-bit range.
    const std::int32_t lots = wrapToWhole(truncZero(Extended(bricks) / lotSize));
    const std::int32_t remainder = wrapSub(bricks, wrapMul(lots, lotSize));
    return wholeToText(lots) + " " + std::string(lotWord(lots)) + " " + wholeToText(remainder) +
           " шт";
}

}  // namespace kladomer
