// The extended real: the 80-bit format of sign, 15-bit exponent and 64-bit
// significand with an explicit integer bit, rounded to nearest with ties to
// even. Computed in software, so every CPU gives the same bits.
#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <exception>

namespace kladomer {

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

// Every arithmetic operator is a checked operation: it throws FloatFault where
// the rules raise overflow, division by zero or invalid operation, judged from
// the operands and the result.
class Extended {
public:
    constexpr Extended() = default;
    // Whole numbers and doubles enter exactly.
    template <std::integral T>
    constexpr Extended(T value) {
        if constexpr (std::is_signed_v<T>) {
            const auto wide = static_cast<std::int64_t>(value);
            const auto magnitude =
                wide < 0 ? 0u - static_cast<std::uint64_t>(wide) : static_cast<std::uint64_t>(wide);
            *this = fromWhole(wide < 0, magnitude);
        } else {
            *this = fromWhole(false, static_cast<std::uint64_t>(value));
        }
    }
    constexpr Extended(double value) : Extended(fromDouble(std::bit_cast<std::uint64_t>(value))) {}

    static constexpr Extended infinity() { return Extended(kMaxField, kIntegerBit); }

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    friend constexpr Extended operator-(Extended a) {
        return Extended(static_cast<std::uint16_t>(a.signExponent_ ^ kSignBit), a.significand_);
    }

    Extended& operator+=(Extended b) { return *this = *this + b; }
    Extended& operator-=(Extended b) { return *this = *this - b; }
    Extended& operator*=(Extended b) { return *this = *this * b; }
    Extended& operator/=(Extended b) { return *this = *this / b; }

    friend bool operator==(Extended a, Extended b) { return (a <=> b) == 0; }
    friend std::partial_ordering operator<=>(Extended a, Extended b);

    // Wide whole numbers: nearest (ties to even) and toward zero; both fault
    // (invalid operation) outside [-2^63, 2^63) and on infinity or NaN.
    friend std::int64_t roundEven(Extended value);
    friend std::int64_t truncZero(Extended value);
    // value - truncZero(value), exact; 0 for huge values, faults on infinity or NaN.
    friend Extended fracPart(Extended value);
    // Stores into a double: ties to even; a finite value that lands beyond the
    // double range is an overflow fault.
    friend double toDouble(Extended value);

private:
    static constexpr std::uint16_t kSignBit = 0x8000;
    static constexpr std::uint16_t kMaxField = 0x7fff;
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    // The exponent field of 1.0.
    static constexpr int kBias = 16383;

    constexpr Extended(std::uint16_t signExponent, std::uint64_t significand)
        : significand_(significand), signExponent_(signExponent) {}

    static constexpr Extended fromWhole(bool negative, std::uint64_t magnitude) {
        if (magnitude == 0) return Extended(negative ? kSignBit : 0, 0);
        const int shift = std::countl_zero(magnitude);
        const auto field = static_cast<std::uint16_t>(kBias + 63 - shift);
        return Extended(static_cast<std::uint16_t>(field | (negative ? kSignBit : 0)),
                        magnitude << shift);
    }

    static constexpr Extended fromDouble(std::uint64_t bits) {
        const auto sign = static_cast<std::uint16_t>((bits >> 63) != 0 ? kSignBit : 0);
        const int field = static_cast<int>((bits >> 52) & 0x7ff);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if (field == 0x7ff) {
            // A NaN keeps its payload and becomes quiet, as loading one does.
            const std::uint64_t quiet = fraction == 0 ? 0 : std::uint64_t{1} << 62;
            return Extended(static_cast<std::uint16_t>(sign | kMaxField),
                            kIntegerBit | quiet | (fraction << 11));
        }
        if (field == 0) {
            if (fraction == 0) return Extended(sign, 0);
            // A denormal double is a normal extended real.
            const int shift = std::countl_zero(fraction);
            return Extended(static_cast<std::uint16_t>(sign | (kBias - 1011 - shift)),
                            fraction << shift);
        }
        return Extended(static_cast<std::uint16_t>(sign | (field - 1023 + kBias)),
                        kIntegerBit | (fraction << 11));
    }

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;

    // The tests' window on the encoding, to compare it with the x87 bit for bit.
    friend struct ExtendedAccess;
    friend class ExtendedArithmetic;
};

std::int64_t roundEven(Extended value);
std::int64_t truncZero(Extended value);
Extended fracPart(Extended value);
double toDouble(Extended value);

}  // namespace kladomer
