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

}  // namespace kladomer
