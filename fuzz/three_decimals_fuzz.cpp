// threeDecimalText against exact arithmetic on the value's own bits. The value
// is significand × 2^exponent, read off its 80 bits; its whole part, its
// fraction and the fraction's products with 10, 100 and 1000 are worked out
// exactly in 128-bit integers, each product then rounded to a 64-bit
// significand, ties to even, as the extended format rounds it. The text must
// be the sign, the whole part, a point and exactly three digits: the exact
// truncation, or one more in the last digit where the rounded product reaches
// the next whole number. Whole parts outside the 64-bit range, infinities and
// NaN are an invalid-operation fault.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "calc/lumber.h"
#include "fuzz/check.h"
#include "numbers/numbers.h"
#include "tests/support/extended_bits.h"

namespace {

using kladomer::Extended;
using kladomer::FloatFault;
using kladomer::fuzz::check;
using ExtendedBits = kladomer::x87::Parts;
using u128 = unsigned __int128;

int bitLength(u128 v) {
    int n = 0;
    for (; v != 0; v >>= 1) ++n;
    return n;
}

// fraction / 2^shift times factor, rounded to 64 significant bits (ties to
// even), then truncated.
std::uint64_t roundedProductDigits(u128 fraction, int shift, unsigned factor) {
    u128 product = fraction * factor;
    const int excess = bitLength(product) - 64;
    if (excess > 0) {
        const u128 kept = product >> excess;
        const u128 dropped = product - (kept << excess);
        const u128 half = u128{1} << (excess - 1);
        const bool up = dropped > half || (dropped == half && (kept & 1) != 0);
        product = (kept + (up ? 1 : 0)) << excess;
    }
    return static_cast<std::uint64_t>(product >> shift);
}

std::string u128Text(u128 v) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v != 0);
    return digits;
}

struct Expected {
    std::optional<std::string> text;  // empty: an invalid-operation fault
    std::string note;
};

Expected expectedText(long double x) {
    const ExtendedBits b = kladomer::x87::partsOf(x);
    if (!b.finite) return {std::nullopt, "not finite"};
    u128 whole = 0;
    std::uint64_t exactDigits = 0, digits = 0;
    if (b.exponent >= 0) {
        if (b.exponent > 63) return {std::nullopt, "beyond 2^63"};
        whole = u128{b.significand} << b.exponent;
    } else if (b.exponent > -128) {
        const int shift = -b.exponent;
        whole = shift >= 64 ? 0 : b.significand >> shift;
        const u128 fraction = u128{b.significand} - (whole << shift);
        exactDigits = static_cast<std::uint64_t>(fraction * 1000 >> shift);
        digits = roundedProductDigits(fraction, shift, 1000);
        check(digits == exactDigits || digits == exactDigits + 1, "reference rounding");
    }
    // Below 2^-64 every digit is 0, rounded or not.
    const u128 limit = u128{1} << 63;
    if (b.negative ? whole > limit : whole >= limit) return {std::nullopt, "beyond 2^63"};

    std::string text = b.negative && (whole != 0 || digits != 0) ? "-" : "";
    text += u128Text(whole) + ".";
    const std::string three = std::to_string(digits);
    text += std::string(3 - three.size(), '0') + three;
    return {text, "exact digits " + std::to_string(exactDigits)};
}

std::string describe(long double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.25Lg (%La)", x, x);
    return buffer;
}

long double valueFrom(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 2)) {
        case 0: {
            // Any bit pattern.
            unsigned char bytes[10] = {};
            input.ConsumeData(bytes, sizeof bytes);
            return kladomer::x87::canonicalExtended(bytes);
        }
        case 1: {
            // Whole parts of any size, fractions of any length.
            const auto significand = input.ConsumeIntegral<std::int64_t>();
            return std::ldexp(static_cast<long double>(significand),
                              input.ConsumeIntegralInRange(-140, 70));
        }
        default: {
            // A few units in the last place around a three-decimal number:
            // where truncation and rounding part.
            const auto whole =
                input.ConsumeIntegral<std::int64_t>() >> input.ConsumeIntegralInRange(0, 63);
            const auto thousandths = input.ConsumeIntegralInRange(0, 999);
            long double x = static_cast<long double>(whole) +
                            (whole < 0 ? -1 : 1) * static_cast<long double>(thousandths) / 1000;
            const int steps = input.ConsumeIntegralInRange(-4, 4);
            return kladomer::x87::nudged(x, steps);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const long double x = valueFrom(input);
    const Expected expected = expectedText(x);

    std::optional<std::string> got;
    std::optional<FloatFault::Kind> fault;
    try {
        got = kladomer::threeDecimalText(kladomer::x87::fromLongDouble(x));
    } catch (const FloatFault& f) {
        fault = f.kind();
    }
    if (!expected.text) {
        check(fault == FloatFault::Kind::InvalidOperation,
              "threeDecimalText must fault (invalid operation)",
              describe(x) + ": " + expected.note + ", gives " + got.value_or("another fault"));
        return 0;
    }
    check(!fault, "threeDecimalText faults", describe(x));
    check(*got == *expected.text, "threeDecimalText differs from the exact reference",
          describe(x) + " gives " + *got + ", expected " + *expected.text + " (" + expected.note +
              ")");
    return 0;
}
