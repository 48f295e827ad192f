// Brickwork rules: the norms by wall thickness and brick size, the ordinary
// bricks, facing bricks and litres of mortar for a wall less its openings, and
// the line that gives a brick count as whole lots ("клетка") plus pieces.
// No Qt here.
//
// Indices are the item indices of the panel's lists: thickness 0..5 ("0,5
// кирпича" .. "3 кирпича"), brick size 0 "одинарный", 1 "полуторный". An index
// outside its list is a programming error and throws std::out_of_range.
// Lengths are centimetres, areas square centimetres, the wall volume cubic
// metres.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kladomer {

// One row of the norms table, for a chosen thickness, brick size and facing.
struct BrickNorms {
    std::int32_t wallThickness;        // cm
    std::int32_t facingPercent;        // share of facing bricks; 0 without facing
    std::int32_t bricksPerCubicMetre;  // pieces per m³ of wall
    std::int32_t mortarPerThousand;    // litres per 1000 bricks
    friend bool operator==(const BrickNorms&, const BrickNorms&) = default;
};
BrickNorms brickNorms(int thicknessIndex, int brickSizeIndex, bool facing);

// Bricks in one lot: 1000 single bricks, 648 one-and-a-half bricks.
std::int32_t lotSize(int brickSizeIndex);

// The wall's gross volume, stored as a double: the panel keeps it.
double brickWallVolume(std::int32_t length, std::int32_t height, std::int32_t thickness);

struct BrickQuantities {
    double wallVolume;  // m³, before openings
    std::int32_t brickCount;
    std::int32_t facingBricks;
    std::int32_t ordinaryBricks;
    std::int32_t mortarLitres;  // for all bricks, facing included
    friend bool operator==(const BrickQuantities&, const BrickQuantities&) = default;
};

// Everything "Расчет" shows, from the norms, the wall and the summed area of
// its openings (which may exceed the wall: the counts are then negative). The
// panel zeroes its opening area afterwards. No value: a count, or a 32-bit
// product on the way, left the 32-bit range (walls of kilometres); the panel
// reports that instead of wrapped numbers.
std::optional<BrickQuantities> brickQuantities(const BrickNorms& norms, std::int32_t length,
                                               std::int32_t height, std::int32_t openingArea);

// Adding an opening of width × height to the area summed so far: the area of
// this opening and the new sum. No value when either leaves the 32-bit range.
struct OpeningAreas {
    std::int32_t lastOpeningArea;
    std::int32_t openingArea;
    friend bool operator==(const OpeningAreas&, const OpeningAreas&) = default;
};
std::optional<OpeningAreas> addOpening(std::int32_t openingArea, std::int32_t width,
                                       std::int32_t height);

// The word for a number of lots: "клетка", "клетки" or "клеток", chosen by the
// last two digits (or, from 20 on, the last digit) of its absolute value.
std::string_view lotWord(std::int32_t lots);

// "3 клетки 38 шт" for 3038 single bricks: whole lots toward zero, the word,
// and the pieces left over with the sign of the count ("0 клеток -101 шт").
std::string lotText(std::int32_t bricks, std::int32_t lotSize);

}  // namespace kladomer
