// Reinforcing bars as they are sold: the diameters of the hot-rolled bars of
// ГОСТ 5781-82 with their mass per metre, the one table every calculation
// that lays rebar buys through. A need for rebar is its length in metres with
// the diameter as its grade ("Ø8"); it is bought by mass, in tonnes, so that
// equal bars of several items add up to one line.
#pragma once

#include <QString>
#include <optional>
#include <span>

#include "estimate/money.h"

namespace kladomer {

struct RebarBar {
    int diameterMm;
    Decimal kgPerMetre;
};

// Ø6 to Ø16, thinnest first.
std::span<const RebarBar> rebarBars();

// The grade of a rebar need: "Ø8" for 8 mm.
QString rebarGrade(int diameterMm);

// The mass of one metre of the bar of that grade, kg; nothing for a grade
// the table does not hold.
std::optional<Decimal> rebarKgPerMetre(const QString& grade);

// Metres of the bar of that grade with the waste allowance in percent, in
// tonnes rounded up to 0.001 t (whole kilograms): 60 m of Ø8 is 23.7 kg, so
// 0.024 t. Nothing for an unknown grade or an amount too large.
std::optional<Decimal> rebarTonnes(Decimal metres, const QString& grade, int waste);

}  // namespace kladomer
