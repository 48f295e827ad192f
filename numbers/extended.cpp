#include "numbers/extended.h"

#include "numbers/wide.h"

namespace kladomer {

const char* FloatFault::what() const noexcept {
    switch (kind_) {
        case Kind::DivisionByZero:
            return "Floating point division by zero.";
        case Kind::InvalidOperation:
            return "Invalid floating point operation.";
        case Kind::Overflow:
            break;
    }
    return "Floating point overflow.";
}

namespace {

// x >> shift, with every bit shifted out folded into the lowest bit.
Wide shiftRightSticky(Wide x, int shift) {
    if (shift == 0) return x;
    if (shift >= 128) return Wide(x != Wide() ? 1u : 0u);
    const bool lost = (x << (128 - shift)) != Wide();
    return (x >> shift) | Wide(lost ? 1u : 0u);
}

[[noreturn]] void fault(FloatFault::Kind kind) { throw FloatFault(kind); }

}  // namespace

// The unchecked IEEE operations on the encoding, and what the checked ones
// read off values.
class ExtendedArithmetic {
public:
    enum class Class { Zero, Finite, Infinite, NaN };

    // A finite non-zero value as ±significand × 2^(exponent - kBias - 63) with
    // the significand's top bit set; denormals get exponents below 1.
    struct Parts {
        bool negative;
        int exponent;
        std::uint64_t significand;
    };

    static Class classify(Extended x) {
        if (field(x) == Extended::kMaxField) {
            return (x.significand_ << 1) == 0 ? Class::Infinite : Class::NaN;
        }
        return field(x) == 0 && x.significand_ == 0 ? Class::Zero : Class::Finite;
    }
    static bool isNaN(Extended x) { return classify(x) == Class::NaN; }
    static bool isFinite(Extended x) {
        const Class c = classify(x);
        return c == Class::Zero || c == Class::Finite;
    }
    static bool negative(Extended x) { return (x.signExponent_ & Extended::kSignBit) != 0; }

    static Extended add(Extended a, Extended b) {
        if (isNaN(a) || isNaN(b)) return propagateNaN(a, b);
        const Class ca = classify(a), cb = classify(b);
        if (ca == Class::Infinite) {
            return cb == Class::Infinite && negative(a) != negative(b) ? defaultNaN() : a;
        }
        if (cb == Class::Infinite) return b;
        if (ca == Class::Zero) return cb == Class::Zero ? zero(negative(a) && negative(b)) : b;
        if (cb == Class::Zero) return a;

        Parts x = parts(a), y = parts(b);
        if (x.exponent < y.exponent) std::swap(x, y);
        // Both significands sit at bits 126..63, the smaller one then aligned.
        const Wide larger = Wide(x.significand) << 63;
        const Wide smaller = shiftRightSticky(Wide(y.significand) << 63, x.exponent - y.exponent);
        if (x.negative == y.negative) return round(x.negative, x.exponent + 1, larger + smaller);
        if (larger == smaller) return zero(false);
        return larger > smaller ? round(x.negative, x.exponent + 1, larger - smaller)
                                : round(y.negative, x.exponent + 1, smaller - larger);
    }

    static Extended multiply(Extended a, Extended b) {
        if (isNaN(a) || isNaN(b)) return propagateNaN(a, b);
        const bool sign = negative(a) != negative(b);
        const Class ca = classify(a), cb = classify(b);
        if (ca == Class::Infinite || cb == Class::Infinite) {
            return ca == Class::Zero || cb == Class::Zero ? defaultNaN() : infinity(sign);
        }
        if (ca == Class::Zero || cb == Class::Zero) return zero(sign);
        const Parts x = parts(a), y = parts(b);
        const Wide product = Wide::product(x.significand, y.significand);
        return round(sign, x.exponent + y.exponent - Extended::kBias + 1, product);
    }

    static Extended divide(Extended a, Extended b) {
        if (isNaN(a) || isNaN(b)) return propagateNaN(a, b);
        const bool sign = negative(a) != negative(b);
        const Class ca = classify(a), cb = classify(b);
        if (ca == Class::Infinite) return cb == Class::Infinite ? defaultNaN() : infinity(sign);
        if (cb == Class::Infinite) return zero(sign);
        if (cb == Class::Zero) return ca == Class::Zero ? defaultNaN() : infinity(sign);
        if (ca == Class::Zero) return zero(sign);

        const Parts x = parts(a), y = parts(b);
        // A dividend significand at least the divisor's is halved first, so
        // that exactly 64 quotient bits come out of one division.
        const bool halved = x.significand >= y.significand;
        const Wide numerator = Wide(x.significand) << (halved ? 63 : 64);
        const auto [quotient, remainder] = Wide::divide(numerator, y.significand);
        // One more quotient bit from the remainder, then sticky = remainder ≠ 0.
        const Wide doubled = Wide(remainder) << 1;
        const Wide divisor(y.significand);
        const bool nextBit = doubled >= divisor;
        const Wide rest = nextBit ? doubled - divisor : doubled;
        const Wide wide = Wide::fromHalves(
            quotient, (nextBit ? Extended::kIntegerBit : 0) | (rest != Wide() ? 1 : 0));
        return round(sign, x.exponent - y.exponent + Extended::kBias - (halved ? 0 : 1), wide);
    }

    static std::partial_ordering compare(Extended a, Extended b) {
        if (isNaN(a) || isNaN(b)) return std::partial_ordering::unordered;
        if (classify(a) == Class::Zero && classify(b) == Class::Zero) {
            return std::partial_ordering::equivalent;
        }
        if (negative(a) != negative(b)) {
            return negative(a) ? std::partial_ordering::less : std::partial_ordering::greater;
        }
        // The encoding of a magnitude grows with the magnitude.
        const auto magnitude = [](Extended x) {
            return Wide::fromHalves(static_cast<std::uint64_t>(field(x)), x.significand_);
        };
        const Wide ma = magnitude(a), mb = magnitude(b);
        if (ma == mb) return std::partial_ordering::equivalent;
        return (ma < mb) != negative(a) ? std::partial_ordering::less
                                        : std::partial_ordering::greater;
    }

    // The whole number nearest (ties to even) or toward zero, when it fits the
    // 64-bit range.
    static std::int64_t toWide(Extended x, bool nearest) {
        if (!isFinite(x)) fault(FloatFault::Kind::InvalidOperation);
        if (classify(x) == Class::Zero) return 0;
        const Parts p = parts(x);
        const int power = p.exponent - Extended::kBias;
        if (power >= 63) {
            if (power == 63 && p.negative && p.significand == Extended::kIntegerBit) {
                return INT64_MIN;
            }
            fault(FloatFault::Kind::InvalidOperation);
        }
        // Bits below the binary point go to the guard word.
        auto [magnitude, fraction] = splitAt(p.significand, 63 - power);
        if (nearest && roundsUp(magnitude, fraction)) ++magnitude;
        const std::uint64_t limit = std::uint64_t{1} << 63;
        if (magnitude > limit || (magnitude == limit && !p.negative)) {
            fault(FloatFault::Kind::InvalidOperation);
        }
        return p.negative ? static_cast<std::int64_t>(0 - magnitude)
                          : static_cast<std::int64_t>(magnitude);
    }

    // The whole part toward zero, as an extended real with the sign of x.
    static Extended truncate(Extended x) {
        if (classify(x) != Class::Finite) return x;
        const int power = field(x) - Extended::kBias;
        if (power >= 63) return x;
        if (power < 0) return zero(negative(x));
        const std::uint64_t fractionBits = (std::uint64_t{1} << (63 - power)) - 1;
        return Extended(x.signExponent_, x.significand_ & ~fractionBits);
    }

    static double toDouble(Extended x) {
        const std::uint64_t sign = negative(x) ? std::uint64_t{1} << 63 : 0;
        const std::uint64_t exponentMask = std::uint64_t{0x7ff} << 52;
        switch (classify(x)) {
            case Class::Zero:
                return std::bit_cast<double>(sign);
            case Class::Infinite:
                return std::bit_cast<double>(sign | exponentMask);
            case Class::NaN:
                // The top fraction bits, made quiet.
                return std::bit_cast<double>(sign | exponentMask | (std::uint64_t{1} << 51) |
                                             ((x.significand_ << 1) >> 12));
            case Class::Finite:
                break;
        }
        const Parts p = parts(x);
        const int field = p.exponent - Extended::kBias + 1023;
        if (field >= 0x7ff) fault(FloatFault::Kind::Overflow);
        // The kept bits (hidden bit included) and the guard word; a double
        // denormal keeps fewer of them.
        auto [kept, guard] = splitAt(p.significand, field >= 1 ? 11 : 12 - field);
        if (roundsUp(kept, guard)) ++kept;
        // A carry out of the kept bits steps the exponent field, and a denormal
        // that rounds up to 2^52 is the smallest normal.
        const std::uint64_t bits =
            field >= 1 ? (static_cast<std::uint64_t>(field - 1) << 52) + kept : kept;
        if (bits >= exponentMask) fault(FloatFault::Kind::Overflow);
        return std::bit_cast<double>(sign | bits);
    }

private:
    static int field(Extended x) { return x.signExponent_ & Extended::kMaxField; }

    static Parts parts(Extended x) {
        int exponent = field(x);
        std::uint64_t significand = x.significand_;
        if (exponent == 0) {
            const int shift = std::countl_zero(significand);
            significand <<= shift;
            exponent = 1 - shift;
        }
        return {negative(x), exponent, significand};
    }

    static std::uint16_t signField(bool negative) { return negative ? Extended::kSignBit : 0; }
    static Extended zero(bool negative) { return Extended(signField(negative), 0); }
    static Extended infinity(bool negative) {
        return Extended(static_cast<std::uint16_t>(signField(negative) | Extended::kMaxField),
                        Extended::kIntegerBit);
    }
    // The x87's answer to an invalid operation: negative, quiet, no payload.
    static Extended defaultNaN() {
        return Extended(static_cast<std::uint16_t>(Extended::kSignBit | Extended::kMaxField),
                        Extended::kIntegerBit | (std::uint64_t{1} << 62));
    }

    static Extended quiet(Extended x) {
        return Extended(x.signExponent_, x.significand_ | (std::uint64_t{1} << 62));
    }
    static bool isQuiet(Extended x) { return (x.significand_ >> 62 & 1) != 0; }

    // As the x87 does: a quiet NaN operand wins over a signalling one, of two
    // alike the larger significand wins, and the result is always quiet.
    static Extended propagateNaN(Extended a, Extended b) {
        if (!isNaN(b)) return quiet(a);
        if (!isNaN(a)) return quiet(b);
        if (isQuiet(a) != isQuiet(b)) return isQuiet(a) ? a : b;
        if (a.significand_ != b.significand_) {
            return quiet(a.significand_ > b.significand_ ? a : b);
        }
        return quiet(negative(a) ? b : a);
    }

    // A significand cut at bit `shift` (at least 1): the bits kept above the
    // cut, and those below it as a guard word whose top bit is the half. Cut
    // past the whole word, only a sticky bit is left, as the significand of
    // parts() is never zero.
    struct Split {
        std::uint64_t kept;
        std::uint64_t guard;
    };
    static Split splitAt(std::uint64_t significand, int shift) {
        if (shift < 64) return {significand >> shift, significand << (64 - shift)};
        return {0, shift == 64 ? significand : 1};
    }

    // Ties to even: above half, or exactly half with an odd last kept bit.
    static bool roundsUp(std::uint64_t kept, std::uint64_t guard) {
        return guard > Extended::kIntegerBit || (guard == Extended::kIntegerBit && (kept & 1) != 0);
    }

    // Rounds wide × 2^(exponent - kBias - 127) (wide ≠ 0) to the format: the
    // one rounding step of every operation.
    static Extended round(bool negative, int exponent, Wide wide) {
        const int shift = wide.leadingZeros();
        wide <<= shift;
        exponent -= shift;
        if (exponent < 1) {
            // Below the normal range: denormalise to the smallest exponent.
            wide = shiftRightSticky(wide, 1 - exponent);
            exponent = 0;
        }
        std::uint64_t significand = wide.high();
        if (roundsUp(significand, wide.low())) {
            ++significand;
            if (significand == 0) {
                significand = Extended::kIntegerBit;
                ++exponent;
            } else if (exponent == 0 && significand == Extended::kIntegerBit) {
                exponent = 1;
            }
        }
        if (exponent >= Extended::kMaxField) return infinity(negative);
        return Extended(static_cast<std::uint16_t>(signField(negative) | exponent), significand);
    }
};

namespace {

using Arithmetic = ExtendedArithmetic;

// Faults read off the values: a NaN from non-NaN operands is an invalid
// operation, an infinity from finite ones an overflow.
Extended checked(Extended result, Extended a, Extended b) {
    if (Arithmetic::isFinite(result)) return result;
    if (Arithmetic::isNaN(result) && !Arithmetic::isNaN(a) && !Arithmetic::isNaN(b)) {
        fault(FloatFault::Kind::InvalidOperation);
    }
    if (!Arithmetic::isNaN(result) && Arithmetic::isFinite(a) && Arithmetic::isFinite(b)) {
        fault(FloatFault::Kind::Overflow);
    }
    return result;
}

}  // namespace

Extended operator+(Extended a, Extended b) { return checked(Arithmetic::add(a, b), a, b); }

Extended operator-(Extended a, Extended b) {
    // A NaN subtrahend comes back as it was, sign included.
    const Extended negated = Arithmetic::isNaN(b) ? b : -b;
    return checked(Arithmetic::add(a, negated), a, b);
}

Extended operator*(Extended a, Extended b) { return checked(Arithmetic::multiply(a, b), a, b); }

Extended operator/(Extended a, Extended b) {
    if (Arithmetic::classify(b) == Arithmetic::Class::Zero) {
        const bool invalid =
            Arithmetic::classify(a) == Arithmetic::Class::Zero || Arithmetic::isNaN(a);
        fault(invalid ? FloatFault::Kind::InvalidOperation : FloatFault::Kind::DivisionByZero);
    }
    return checked(Arithmetic::divide(a, b), a, b);
}

std::partial_ordering operator<=>(Extended a, Extended b) { return Arithmetic::compare(a, b); }

std::int64_t roundEven(Extended value) { return Arithmetic::toWide(value, true); }

std::int64_t truncZero(Extended value) { return Arithmetic::toWide(value, false); }

Extended fracPart(Extended value) {
    if (!Arithmetic::isFinite(value)) fault(FloatFault::Kind::InvalidOperation);
    return value - Arithmetic::truncate(value);
}

double toDouble(Extended value) { return Arithmetic::toDouble(value); }

}  // namespace kladomer
