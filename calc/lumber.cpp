#include "calc/lumber.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace kladomer {

double pieceVolume(double thickness, double width, double length) {
    return toDouble(((Extended(thickness) / 1000) * (Extended(width) / 1000)) * length);
}

Extended volumeFromCount(double count, double pieceVolume) { return Extended(count) * pieceVolume; }

Extended countFromVolume(double volume, double pieceVolume) {
    return Extended(volume) / pieceVolume;
}

Extended piecesPerCubicMetre(double pieceVolume) { return Extended(1) / pieceVolume; }

std::string threeDecimalText(Extended value) {
    const std::int64_t whole = truncZero(value);
    const Extended fraction = fracPart(value);
    // The leading zeros of the decimals, each test on its own product of the
    // same fraction.
    std::size_t zeros = 0;
    if (truncZero(fraction * 10) == 0) zeros = 1;
    if (truncZero(fraction * 100) == 0) zeros = 2;
    const std::int64_t decimals = truncZero(fraction * 1000);  // -999..999, sign of value

    // One minus sign in front: the whole part carries it, or, for -1 < value
    // < 0, the decimals do. A value that truncates to zero shows no sign.
    std::string text = whole == 0 && decimals < 0 ? "-" : "";
    text += wholeToText(whole);
    text += '.';
    if (decimals == 0) {
        text += "000";
    } else {
        text.append(zeros, '0');
        text += wholeToText(decimals < 0 ? -decimals : decimals);
    }
    return text;
}

LumberTexts lumberFromCount(double count, double pieceVolume) {
    std::string volume = threeDecimalText(volumeFromCount(count, pieceVolume));
    return {std::move(volume), threeDecimalText(piecesPerCubicMetre(pieceVolume))};
}

LumberTexts lumberFromVolume(double volume, double pieceVolume) {
    std::string count = threeDecimalText(countFromVolume(volume, pieceVolume));
    return {std::move(count), threeDecimalText(piecesPerCubicMetre(pieceVolume))};
}

namespace {

// A field's number, stored into a double at once: a finite value beyond the
// double range is an overflow fault here, before anything else is read.
std::optional<double> readNumber(std::string_view text) {
    const std::optional<Extended> value = readReal(text);
    if (!value) return std::nullopt;
    return toDouble(*value);
}

}  // namespace

std::variant<LumberResult, LumberProblem> lumberAmounts(const LumberInputs& in) {
    const std::optional<double> thickness = readNumber(in.thickness);
    if (!thickness) return LumberProblem::NoThickness;
    const std::optional<double> width = readNumber(in.width);
    if (!width) return LumberProblem::NoWidth;
    const std::optional<double> length = readNumber(in.length);
    if (!length) return LumberProblem::NoLength;
    const std::optional<double> count = readNumber(in.count);
    std::optional<double> volume;
    if (!count) {
        volume = readNumber(in.volume);
        if (!volume) return LumberProblem::NoAmount;
    }
    const double piece = pieceVolume(*thickness, *width, *length);
    LumberTexts texts = count ? lumberFromCount(*count, piece) : lumberFromVolume(*volume, piece);
    return LumberResult{std::move(texts), count.has_value()};
}

}  // namespace kladomer
