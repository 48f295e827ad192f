// What a strip foundation brings besides its concrete: the rebar along the
// strip, the closed stirrups around it and the formwork boards of both faces,
// from the strip's width and height, its length and the reinforcement scheme.
// Whole millimetres and exact 64-bit integers; no Qt here.
#pragma once

#include <cstdint>
#include <optional>

namespace kladomer {

// How the strip is reinforced and shuttered; the defaults are the usual ones.
struct StripScheme {
    int bars = 4;               // longitudinal bars
    int barDiameterMm = 12;     // their diameter
    int stirrupDiameterMm = 8;  // the stirrups' diameter
    int stirrupStepCm = 40;     // one stirrup every so many cm
    int coverCm = 5;            // concrete cover on every side
    int lapDiameters = 50;      // a lap where a stock bar ends, in bar diameters
    int stockBarMm = 11'700;    // the length rebar is sold in
    int boardThicknessMm = 25;  // the formwork boards
    int boardWidthMm = 150;
    int boardLengthMm = 6'000;

    bool operator==(const StripScheme&) const = default;
};

// The range each figure of a scheme may take, ends included.
struct SchemeRange {
    int low;
    int high;
};
inline constexpr SchemeRange kBarsRange{2, 20};
inline constexpr SchemeRange kStirrupStepCmRange{5, 100};
inline constexpr SchemeRange kCoverCmRange{1, 20};
inline constexpr SchemeRange kLapDiametersRange{0, 100};
inline constexpr SchemeRange kStockBarMmRange{1'000, 12'000};
inline constexpr SchemeRange kBoardThicknessMmRange{10, 100};
inline constexpr SchemeRange kBoardWidthMmRange{50, 300};
inline constexpr SchemeRange kBoardLengthMmRange{1'000, 7'000};

struct StripReinforcement {
    std::int64_t joints;          // in one line of bars
    std::int64_t longitudinalMm;  // all bars, laps included
    std::int64_t stockBars;       // stock bars the longitudinal rebar is cut from
    std::int64_t stirrups;
    std::int64_t stirrupMm;         // one stirrup, closed, hooks not counted
    std::int64_t stirrupsMm;        // all stirrups
    std::int64_t stirrupStockBars;  // stock bars the stirrups are cut from
    std::int64_t formworkMm2;       // both faces
    std::int64_t boards;

    bool operator==(const StripReinforcement&) const = default;
};

// The strip `widthCm` × `heightCm` and `lengthMm` long, reinforced and
// shuttered as the scheme says:
//   joints = ⌈L / stock⌉ − 1; longitudinal = bars × (L + joints × laps × d);
//   stirrups = ⌊L / step⌋ + 1, each 2 × ((w − 2·cover) + (h − 2·cover));
//   formwork = 2 × L × h; boards = ⌈formwork / (board width × board length)⌉.
// None when a size is not positive, the cover leaves no room for a stirrup, or
// a figure leaves 64 bits.
std::optional<StripReinforcement> stripReinforcement(std::int64_t widthCm, std::int64_t heightCm,
                                                     std::int64_t lengthMm,
                                                     const StripScheme& scheme);

}  // namespace kladomer
