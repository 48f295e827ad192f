// An unsigned 128-bit whole number as two 64-bit halves, for compilers
// without unsigned __int128 (the 32-bit targets). Only what the extended
// real's arithmetic takes: the 64 × 64 → 128 product, the 128-by-64 division,
// shifts, addition and subtraction modulo 2^128, comparisons and the count of
// leading zeros. Same interface as NativeWide (numbers/wide_native.h).
#pragma once

#include <bit>
#include <compare>
#include <cstdint>

namespace kladomer {

class PortableWide {
public:
    // A quotient that fits 64 bits, and the remainder.
    struct Division {
        std::uint64_t quotient;
        std::uint64_t remainder;
    };

    constexpr PortableWide() = default;
    constexpr explicit PortableWide(std::uint64_t low) : low_(low) {}
    static constexpr PortableWide fromHalves(std::uint64_t high, std::uint64_t low) {
        PortableWide x(low);
        x.high_ = high;
        return x;
    }

    constexpr std::uint64_t high() const { return high_; }
    constexpr std::uint64_t low() const { return low_; }

    // a × b, exact: four 32 × 32 → 64 partial products.
    static constexpr PortableWide product(std::uint64_t a, std::uint64_t b) {
        const std::uint64_t a0 = a & kLowHalf, a1 = a >> 32;
        const std::uint64_t b0 = b & kLowHalf, b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        // Bits 32..95 of the sum, less their top carries: at most 3 × (2^32 - 1).
        const std::uint64_t middle = (p00 >> 32) + (p01 & kLowHalf) + (p10 & kLowHalf);
        return fromHalves(p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32),
                          (middle << 32) | (p00 & kLowHalf));
    }

    // numerator / divisor and numerator % divisor, for a divisor above the
    // numerator's high half (so the quotient fits 64 bits and the divisor is
    // not zero). Long division in base 2^32 with a normalised divisor: each
    // quotient digit is estimated from the top digits and corrected at most
    // twice (Knuth's algorithm D).
    static constexpr Division divide(PortableWide numerator, std::uint64_t divisor) {
        constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
        const int shift = std::countl_zero(divisor);
        const std::uint64_t d = divisor << shift;
        const std::uint64_t d1 = d >> 32, d0 = d & kLowHalf;
        const PortableWide n = numerator << shift;
        const std::uint64_t n32 = n.high_, n1 = n.low_ >> 32, n0 = n.low_ & kLowHalf;

        // One quotient digit of (top × 2^32 + next) / d, top < d.
        const auto digit = [&](std::uint64_t top, std::uint64_t next) {
            std::uint64_t q = top / d1, rest = top - q * d1;
            while (q >= kBase || q * d0 > (rest << 32) + next) {
                --q;
                rest += d1;
                if (rest >= kBase) break;
            }
            return q;
        };
        const std::uint64_t q1 = digit(n32, n1);
        // Modulo 2^64 on purpose: the true partial remainder is below d.
        const std::uint64_t n21 = (n32 << 32) + n1 - q1 * d;
        const std::uint64_t q0 = digit(n21, n0);
        const std::uint64_t rest = (n21 << 32) + n0 - q0 * d;
        return {(q1 << 32) | q0, rest >> shift};
    }

    // Shifts by 0 to 127 bits.
    friend constexpr PortableWide operator<<(PortableWide x, int shift) {
        if (shift == 0) return x;
        if (shift >= 64) return fromHalves(x.low_ << (shift - 64), 0);
        return fromHalves((x.high_ << shift) | (x.low_ >> (64 - shift)), x.low_ << shift);
    }
    friend constexpr PortableWide operator>>(PortableWide x, int shift) {
        if (shift == 0) return x;
        if (shift >= 64) return PortableWide(x.high_ >> (shift - 64));
        return fromHalves(x.high_ >> shift, (x.low_ >> shift) | (x.high_ << (64 - shift)));
    }
    PortableWide& operator<<=(int shift) { return *this = *this << shift; }

    friend constexpr PortableWide operator|(PortableWide a, PortableWide b) {
        return fromHalves(a.high_ | b.high_, a.low_ | b.low_);
    }
    // Modulo 2^128.
    friend constexpr PortableWide operator+(PortableWide a, PortableWide b) {
        const std::uint64_t low = a.low_ + b.low_;
        return fromHalves(a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low);
    }
    friend constexpr PortableWide operator-(PortableWide a, PortableWide b) {
        return fromHalves(a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_);
    }

    friend constexpr bool operator==(PortableWide, PortableWide) = default;
    friend constexpr std::strong_ordering operator<=>(PortableWide a, PortableWide b) {
        return a.high_ != b.high_ ? a.high_ <=> b.high_ : a.low_ <=> b.low_;
    }

    // 128 for zero.
    constexpr int leadingZeros() const {
        return high_ != 0 ? std::countl_zero(high_) : 64 + std::countl_zero(low_);
    }

private:
    static constexpr std::uint64_t kLowHalf = 0xffffffff;

    std::uint64_t low_ = 0;
    std::uint64_t high_ = 0;
};

}  // namespace kladomer
