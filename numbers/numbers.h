// Text <-> number conversions and the checked extended-precision arithmetic
// every calculator uses. No Qt here: this builds and tests without a display.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numbers/extended.h"

namespace kladomer {

// Parses a whole number: optional leading spaces, one sign, decimal or
// hexadecimal ("$1F", "0x1F", "x1F"). Anything else is a failure.
std::optional<std::int32_t> readWhole(std::string_view text);

// Parses a decimal real with "." as the only separator and an optional
// exponent. Infinity comes back as a value; storing it is the caller's business.
// Throws FloatFault (overflow) when the value leaves the extended range.
std::optional<Extended> readReal(std::string_view text);

std::string wholeToText(std::int64_t value);

// 32-bit whole-number arithmetic that wraps modulo 2^32, without signed overflow.
constexpr std::int32_t wrapToWhole(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}
constexpr std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t wrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t wrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace kladomer
