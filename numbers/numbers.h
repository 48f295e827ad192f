// Text <-> number conversions and the checked extended-precision arithmetic
// every calculator uses. No Qt here: this builds and tests without a display.
#pragma once

#include <cfloat>
#include <compare>
#include <concepts>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace kladomer {

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "long double must be the x87 80-bit extended format");

// One of the three arithmetic faults; what() is the text shown to the user.
class FloatFault : public std::exception {
public:
    enum class Kind { DivisionByZero, InvalidOperation, Overflow };

    explicit FloatFault(Kind kind) noexcept : kind_(kind) {}
    Kind kind() const noexcept { return kind_; }
    const char* what() const noexcept override;

private:
    Kind kind_;
};

// The extended real. Every arithmetic operator checks its result and throws
// FloatFault where the hardware would trap with overflow, zero-divide and
// invalid-operation exceptions unmasked.
class Extended {
public:
    constexpr Extended() = default;
    // Whole numbers and doubles enter exactly.
    template <std::integral T>
    constexpr Extended(T value) : value_(static_cast<long double>(value)) {}
    constexpr Extended(double value) : value_(value) {}
    static constexpr Extended fromLongDouble(long double value) {
        Extended e;
        e.value_ = value;
        return e;
    }

    constexpr explicit operator long double() const { return value_; }

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    friend constexpr Extended operator-(Extended a) { return fromLongDouble(-a.value_); }

    Extended& operator+=(Extended b) { return *this = *this + b; }
    Extended& operator-=(Extended b) { return *this = *this - b; }
    Extended& operator*=(Extended b) { return *this = *this * b; }
    Extended& operator/=(Extended b) { return *this = *this / b; }

    friend constexpr bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }
    friend constexpr std::partial_ordering operator<=>(Extended a, Extended b) {
        return a.value_ <=> b.value_;
    }

private:
    long double value_ = 0.0L;
};

// Parses a whole number: optional leading spaces, one sign, decimal or
// hexadecimal ("$1F", "0x1F", "x1F"). Anything else is a failure.
std::optional<std::int32_t> readWhole(std::string_view text);

// Parses a decimal real with "." as the only separator and an optional
// exponent. Infinity comes back as a value; storing it is the caller's business.
// Throws FloatFault (overflow) when the value leaves the extended range.
std::optional<Extended> readReal(std::string_view text);

std::string wholeToText(std::int64_t value);

// Nearest whole number, ties to even; faults outside the 64-bit range.
std::int64_t roundEven(Extended value);
// Whole part toward zero; faults outside the 64-bit range.
std::int64_t truncZero(Extended value);
// value - truncZero(value), exact; 0 for huge values, faults on infinity.
Extended fracPart(Extended value);

// Stores an extended value into a double variable: ties to even, overflow
// fault when a finite value lands beyond the double range.
double toDouble(Extended value);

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

// Puts the x87 unit into 64-bit precision, round to nearest (control word
// 0x037F). Some environments start with 53-bit precision, which would change
// the results of long double arithmetic.
void setExtendedPrecision();

}  // namespace kladomer
