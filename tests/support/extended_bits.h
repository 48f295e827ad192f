// Exact access to the extended real for the tests and fuzz targets, and the
// only one: its x87 bit pattern on every CPU, and on x86 the hardware long
// double with the same bits, the reference the software arithmetic must match.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include "numbers/extended.h"

namespace kladomer {

struct ExtendedAccess {
    static Extended make(std::uint16_t signExponent, std::uint64_t significand) {
        return Extended(signExponent, significand);
    }
    static std::uint16_t signExponent(Extended x) { return x.signExponent_; }
    static std::uint64_t significand(Extended x) { return x.significand_; }
};

namespace x87 {

// The ten bytes of the format: sign and 15-bit exponent field, then the
// 64-bit significand with its explicit integer bit.
struct Bits {
    std::uint16_t signExponent;
    std::uint64_t significand;
    friend bool operator==(const Bits&, const Bits&) = default;
};

inline Extended fromBits(Bits b) { return ExtendedAccess::make(b.signExponent, b.significand); }
inline Bits bitsOf(Extended x) {
    return {ExtendedAccess::signExponent(x), ExtendedAccess::significand(x)};
}

inline std::string describe(Bits b) {
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016llx", static_cast<unsigned>(b.signExponent),
                  static_cast<unsigned long long>(b.significand));
    return text;
}
inline std::string describe(Extended x) { return describe(bitsOf(x)); }
inline void PrintTo(const Bits& b, std::ostream* os) { *os << describe(b); }

inline bool isNegative(Extended x) { return (bitsOf(x).signExponent & 0x8000) != 0; }
inline bool isFinite(Extended x) { return (bitsOf(x).signExponent & 0x7fff) != 0x7fff; }
inline bool isInfinite(Extended x) {
    return !isFinite(x) && bitsOf(x).significand == std::uint64_t{1} << 63;
}
inline bool isNaN(Extended x) { return !isFinite(x) && !isInfinite(x); }

// A finite value read off its bits: ± significand × 2^exponent.
struct Parts {
    bool negative;
    bool finite;
    std::uint64_t significand;
    int exponent;
};

inline Parts partsOf(Bits b) {
    const int biased = b.signExponent & 0x7fff;
    return {(b.signExponent & 0x8000) != 0, biased != 0x7fff, b.significand,
            (biased == 0 ? 1 : biased) - 16383 - 63};
}
inline Parts partsOf(Extended x) { return partsOf(bitsOf(x)); }

// The value `steps` representable values above x (below it when negative);
// finite values only, stepping past the largest one gives infinity.
inline Extended nudged(Extended x, int steps) {
    Bits b = bitsOf(x);
    const auto up = [](Bits& m) {
        if (++m.significand == 0) {
            m.significand = std::uint64_t{1} << 63;
            ++m.signExponent;
        } else if ((m.signExponent & 0x7fff) == 0 && m.significand == std::uint64_t{1} << 63) {
            ++m.signExponent;  // the largest denormal steps to the smallest normal
        }
    };
    const auto down = [](Bits& m) {
        const bool normal = (m.signExponent & 0x7fff) != 0;
        if (normal && m.significand == std::uint64_t{1} << 63) {
            --m.signExponent;
            m.significand =
                (m.signExponent & 0x7fff) != 0 ? ~std::uint64_t{0} : (std::uint64_t{1} << 63) - 1;
        } else {
            --m.significand;
        }
    };
    for (; steps != 0; steps += steps > 0 ? -1 : 1) {
        const bool zero = (b.signExponent & 0x7fff) == 0 && b.significand == 0;
        const bool negative = (b.signExponent & 0x8000) != 0;
        if (zero) {
            b = {static_cast<std::uint16_t>(steps > 0 ? 0 : 0x8000), 1};
        } else if ((steps > 0) != negative) {
            up(b);
        } else {
            down(b);
        }
    }
    return fromBits(b);
}

#if defined(__x86_64__) || defined(__i386__)
#define KLADOMER_HARDWARE_X87 1

inline Bits bitsOf(long double x) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &x, 10);
    Bits b{};
    std::memcpy(&b.significand, bytes, 8);
    std::memcpy(&b.signExponent, bytes + 8, 2);
    return b;
}

inline long double toLongDouble(Bits b) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &b.significand, 8);
    std::memcpy(bytes + 8, &b.signExponent, 2);
    long double x;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

inline long double toLongDouble(Extended x) { return toLongDouble(bitsOf(x)); }
inline Extended fromLongDouble(long double x) { return fromBits(bitsOf(x)); }
inline Parts partsOf(long double x) { return partsOf(bitsOf(x)); }

// The value `steps` representable values above x (below it when negative).
inline long double nudged(long double x, int steps) {
    for (int i = 0; i < steps; ++i) x = std::nextafter(x, HUGE_VALL);
    for (int i = 0; i > steps; --i) x = std::nextafter(x, -HUGE_VALL);
    return x;
}

// A value from ten raw bytes, made an encoding that arithmetic can produce:
// the explicit integer bit is set exactly when the exponent field is not zero.
inline Bits canonicalBits(const unsigned char* tenBytes) {
    unsigned char raw[10];
    std::memcpy(raw, tenBytes, 10);
    const bool normal = ((raw[9] & 0x7f) | raw[8]) != 0;
    raw[7] = static_cast<unsigned char>(normal ? raw[7] | 0x80 : raw[7] & 0x7f);
    Bits b{};
    std::memcpy(&b.significand, raw, 8);
    std::memcpy(&b.signExponent, raw + 8, 2);
    return b;
}
inline long double canonicalExtended(const unsigned char* tenBytes) {
    return toLongDouble(canonicalBits(tenBytes));
}

inline bool sameBits(long double a, long double b) { return bitsOf(a) == bitsOf(b); }

#endif

}  // namespace x87

// Test failures print the bit pattern.
inline void PrintTo(const Extended& x, std::ostream* os) { *os << x87::describe(x); }

}  // namespace kladomer
