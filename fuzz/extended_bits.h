// The x87 extended format read off its bits, for the fuzz targets' exact
// references: a finite value is ± significand × 2^exponent.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace kladomer::fuzz {

// The value `steps` representable values above x (below it when negative).
inline long double nudged(long double x, int steps) {
    for (int i = 0; i < steps; ++i) x = std::nextafter(x, HUGE_VALL);
    for (int i = 0; i > steps; --i) x = std::nextafter(x, -HUGE_VALL);
    return x;
}

struct ExtendedBits {
    bool negative;
    bool finite;
    std::uint64_t significand;
    int exponent;
};

inline ExtendedBits bitsOf(long double x) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &x, 10);
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    const int biased = signAndExponent & 0x7fff;
    return {(signAndExponent & 0x8000) != 0, biased != 0x7fff, significand,
            (biased == 0 ? 1 : biased) - 16383 - 63};
}

// A value from ten raw bytes, made an encoding that arithmetic can produce:
// the explicit integer bit is set exactly when the exponent field is not zero.
inline long double canonicalExtended(const unsigned char* tenBytes) {
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, tenBytes, 10);
    const bool normal = ((raw[9] & 0x7f) | raw[8]) != 0;
    raw[7] = static_cast<unsigned char>(normal ? raw[7] | 0x80 : raw[7] & 0x7f);
    long double x;
    std::memcpy(&x, raw, sizeof x);
    return x;
}

inline bool sameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

}  // namespace kladomer::fuzz
