// The rounding operations of the number layer against exact arithmetic on
// the value's own bits (± significand × 2^exponent, in 128-bit integers):
// - roundEven: nearest whole number, ties to even; truncZero: toward zero;
//   both an invalid-operation fault when the result is outside [-2^63, 2^63)
//   or the value is an infinity or NaN;
// - fracPart: exactly the value less its whole part, with its sign; 0 from
//   2^63 up; an invalid-operation fault for an infinity or NaN;
// - toDouble: the nearest double, ties to even, the sign kept on zero; an
//   overflow fault exactly when a finite value rounds past the double range.
#include <fuzzer/FuzzedDataProvider.h>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "fuzz/check.h"
#include "numbers/numbers.h"
#include "tests/support/extended_bits.h"

namespace {

using kladomer::Extended;
using kladomer::FloatFault;
using kladomer::fuzz::check;
using ExtendedBits = kladomer::x87::Parts;
using u128 = unsigned __int128;
using i128 = __int128;

std::string describe(long double x) {
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%.25Lg (%La)", x, x);
    return buffer;
}

struct WholeParts {
    i128 truncated;  // toward zero
    i128 nearest;    // ties to even
    u128 fraction;   // magnitude of the fraction, in units of 2^-shift
    int shift;
};

// For a finite value; empty from 2^64 up, which is past every range here.
std::optional<WholeParts> partsOf(const ExtendedBits& b) {
    if (b.exponent >= 0) {
        if (b.exponent > 0) return std::nullopt;
        const i128 whole = static_cast<i128>(u128{b.significand} << b.exponent);
        return WholeParts{b.negative ? -whole : whole, b.negative ? -whole : whole, 0, 0};
    }
    const int shift = -b.exponent;
    if (shift >= 128) return WholeParts{0, 0, b.significand, shift};  // below 2^-64: all fraction
    const u128 whole = shift >= 64 ? 0 : u128{b.significand} >> shift;
    const u128 fraction = u128{b.significand} - (whole << shift);
    const u128 half = u128{1} << (shift - 1);
    const bool up = fraction > half || (fraction == half && (whole & 1) != 0);
    const auto truncated = static_cast<i128>(whole);
    const auto nearest = static_cast<i128>(whole + (up ? 1 : 0));
    return WholeParts{b.negative ? -truncated : truncated, b.negative ? -nearest : nearest,
                      fraction, shift};
}

template <typename Operation>
std::optional<FloatFault::Kind> faultOf(Operation operation) {
    try {
        operation();
    } catch (const FloatFault& f) {
        return f.kind();
    }
    return std::nullopt;
}

bool inWideRange(i128 v) { return v >= -(i128{1} << 63) && v < (i128{1} << 63); }

void checkWhole(long double x, const ExtendedBits& b) {
    const std::string where = describe(x);
    const Extended e = kladomer::x87::fromLongDouble(x);
    const std::optional<WholeParts> parts = b.finite ? partsOf(b) : std::nullopt;

    std::int64_t even = 0, toward = 0;
    const auto evenFault = faultOf([&] { even = kladomer::roundEven(e); });
    const auto towardFault = faultOf([&] { toward = kladomer::truncZero(e); });
    if (parts && inWideRange(parts->nearest)) {
        check(!evenFault && even == parts->nearest, "roundEven", where);
    } else {
        check(evenFault == FloatFault::Kind::InvalidOperation, "roundEven must fault", where);
    }
    if (parts && inWideRange(parts->truncated)) {
        check(!towardFault && toward == parts->truncated, "truncZero", where);
    } else {
        check(towardFault == FloatFault::Kind::InvalidOperation, "truncZero must fault", where);
    }

    long double fraction = 0;
    const auto fractionFault =
        faultOf([&] { fraction = kladomer::x87::toLongDouble(kladomer::fracPart(e)); });
    if (!b.finite) {
        check(fractionFault == FloatFault::Kind::InvalidOperation, "fracPart must fault", where);
        return;
    }
    check(!fractionFault, "fracPart faults on a finite value", where);
    // The fraction's bits are the value's own low bits: exactly representable.
    const long double expected =
        parts && parts->shift > 0
            ? std::ldexp(static_cast<long double>(static_cast<std::uint64_t>(parts->fraction)),
                         -parts->shift)
            : 0.0L;
    check(std::fabs(fraction) == expected, "fracPart is not exact", where);
    if (expected != 0) check(std::signbit(fraction) == b.negative, "fracPart sign", where);
}

void checkStore(long double x) {
    const std::string where = describe(x);
    double stored = 0;
    const auto fault =
        faultOf([&] { stored = kladomer::toDouble(kladomer::x87::fromLongDouble(x)); });
    // Half-way between DBL_MAX and 2^1024, where rounding reaches infinity.
    const long double overflowFrom = static_cast<long double>(DBL_MAX) + std::ldexp(1.0L, 970);
    if (std::isfinite(x) && std::fabs(x) >= overflowFrom) {
        check(fault == FloatFault::Kind::Overflow, "toDouble must fault (overflow)", where);
        return;
    }
    check(!fault, "toDouble faults", where);
    if (std::isnan(x)) {
        check(std::isnan(stored), "toDouble of NaN", where);
        return;
    }
    check(std::signbit(stored) == std::signbit(x), "toDouble sign", where);
    if (std::isinf(x)) {
        check(std::isinf(stored), "toDouble of infinity", where);
        return;
    }
    check(std::isfinite(stored), "toDouble gives infinity below the overflow point", where);
    // No double lies nearer; at a tie the stored one is even. Both differences
    // are exact in extended precision.
    const double neighbour = std::nextafter(stored, x > stored ? HUGE_VAL : -HUGE_VAL);
    const long double error = std::fabs(x - static_cast<long double>(stored));
    const long double other = std::fabs(x - static_cast<long double>(neighbour));
    check(error <= other, "toDouble is not the nearest double", where);
    if (error == other && error != 0) {
        std::uint64_t bits;
        std::memcpy(&bits, &stored, sizeof bits);
        check((bits & 1) == 0, "toDouble breaks a tie to odd", where);
    }
}

long double valueFrom(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0: {
            unsigned char bytes[10] = {};
            input.ConsumeData(bytes, sizeof bytes);
            return kladomer::x87::canonicalExtended(bytes);
        }
        case 1: {
            const auto significand = input.ConsumeIntegral<std::int64_t>();
            return std::ldexp(static_cast<long double>(significand),
                              input.ConsumeIntegralInRange(-140, 70));
        }
        case 2: {
            // A few units in the last place around a half-way whole number.
            long double x =
                std::ldexp(static_cast<long double>(input.ConsumeIntegral<std::int64_t>()),
                           input.ConsumeIntegralInRange(-1, 1)) +
                0.5L;
            const int steps = input.ConsumeIntegralInRange(-3, 3);
            return kladomer::x87::nudged(x, steps);
        }
        default: {
            // Around the midpoint between a double and its neighbour, up to
            // the largest doubles and the denormals.
            const double d = input.ConsumeFloatingPoint<double>();
            const double next = std::nextafter(d, HUGE_VAL);
            long double x = std::isfinite(next)
                                ? (static_cast<long double>(d) + static_cast<long double>(next)) / 2
                                : static_cast<long double>(d) + std::ldexp(1.0L, 970);
            const int steps = input.ConsumeIntegralInRange(-3, 3);
            return kladomer::x87::nudged(x, steps);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const long double x = valueFrom(input);
    checkWhole(x, kladomer::x87::partsOf(x));
    checkStore(x);
    return 0;
}
