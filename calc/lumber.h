// Lumber rules: the volume of one piece of sawn lumber, pieces to cubic metres
// and back, pieces per cubic metre, and the three-decimal text every result is
// shown with (truncated, not rounded). No Qt here.
//
// Thickness and width are millimetres, length metres, volumes cubic metres.
// The arguments are the doubles the panel stores its fields' values in. The
// arithmetic raises FloatFault as the extended format would: a zero piece
// volume makes the conversions divide by zero.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "numbers/numbers.h"

namespace kladomer {

// thickness / 1000 × (width / 1000) × length, stored as a double (overflow
// fault when it leaves the double range).
double pieceVolume(double thickness, double width, double length);

Extended volumeFromCount(double count, double pieceVolume);
Extended countFromVolume(double volume, double pieceVolume);
Extended piecesPerCubicMetre(double pieceVolume);

// The value truncated toward zero to three decimals and written with exactly
// three of them: 2.5 → "2.500", 0.0625 → "0.062", -2.5 → "-2.500" (one minus
// sign, none when nothing but zeros is left, as for -0.0004). The whole part
// is written in full however large; beyond the 64-bit range, or for an
// infinity or NaN, it is an invalid-operation fault.
std::string threeDecimalText(Extended value);

// The two texts a press of "Расчет" shows, both worked out before either is
// written: the converted amount (volume or count) and pieces per cubic metre.
struct LumberTexts {
    std::string amount;
    std::string perCubicMetre;
    friend bool operator==(const LumberTexts&, const LumberTexts&) = default;
};
LumberTexts lumberFromCount(double count, double pieceVolume);
LumberTexts lumberFromVolume(double volume, double pieceVolume);

// The whole rule of "Расчет", from the texts typed into the input fields.
struct LumberInputs {
    std::string_view thickness;
    std::string_view width;
    std::string_view length;
    std::string_view count;
    std::string_view volume;  // read only when the count holds no number
};

// The first field that holds no number, in the order the fields are read; with
// NoAmount neither the count nor the volume does.
enum class LumberProblem { NoThickness, NoWidth, NoLength, NoAmount };

struct LumberResult {
    LumberTexts texts;
    // The amount is the volume of the typed count; otherwise the count of the
    // typed volume.
    bool countGiven;
    friend bool operator==(const LumberResult&, const LumberResult&) = default;
};

// Each field is read and stored into a double in turn, so a number beyond
// the double range is an overflow fault before any later field is looked at;
// a number in the count field wins and the volume is then not read.
std::variant<LumberResult, LumberProblem> lumberAmounts(const LumberInputs& inputs);

}  // namespace kladomer
