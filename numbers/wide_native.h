// An unsigned 128-bit whole number on the compiler's unsigned __int128, where
// it has one (__SIZEOF_INT128__). Same interface as PortableWide
// (numbers/wide_portable.h); numbers/wide.h picks one of the two.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>

#ifndef __SIZEOF_INT128__
#error "this compiler has no unsigned __int128: use numbers/wide_portable.h"
#endif

namespace kladomer {

// Holds one unsigned 128-bit integer and passes arithmetic, shifts and comparisons to the built-in
// type. Values enter from 64-bit numbers through the explicit constructor, fromHalves or product,
// and leave through high, low or divide. Arithmetic results are new objects made by the private
// helper of, so they keep their full width until a caller takes a half.
class NativeWide {
public:
    struct Division {
        std::uint64_t quotient;
        std::uint64_t remainder;
    };

    constexpr NativeWide() = default;
    constexpr explicit NativeWide(std::uint64_t low) : value_(low) {}
    static constexpr NativeWide fromHalves(std::uint64_t high, std::uint64_t low) {
        // Widened before the shift, since shifting a 64-bit value by 64 is undefined.
        return of((static_cast<Value>(high) << 64) | low);
    }

    constexpr std::uint64_t high() const { return static_cast<std::uint64_t>(value_ >> 64); }
    constexpr std::uint64_t low() const { return static_cast<std::uint64_t>(value_); }

    static constexpr NativeWide product(std::uint64_t a, std::uint64_t b) {
        // One widened operand makes the whole multiplication 128-bit; without the cast the upper
        // half would be lost.
        return of(static_cast<Value>(a) * b);
    }

    // For a divisor above the numerator's high half: the quotient fits 64 bits.
    static constexpr Division divide(NativeWide numerator, std::uint64_t divisor) {
        // The casts rely on that precondition: 2^64 divided by 1 would have its quotient cut to 0.
        return {static_cast<std::uint64_t>(numerator.value_ / divisor),
                static_cast<std::uint64_t>(numerator.value_ % divisor)};
    }

    // Shifts by 0 to 127 bits.
    friend constexpr NativeWide operator<<(NativeWide x, int shift) {
        return of(x.value_ << shift);
    }
    friend constexpr NativeWide operator>>(NativeWide x, int shift) {
        return of(x.value_ >> shift);
    }
    NativeWide& operator<<=(int shift) { return *this = *this << shift; }

    friend constexpr NativeWide operator|(NativeWide a, NativeWide b) {
        return of(a.value_ | b.value_);
    }
    // Modulo 2^128.
    friend constexpr NativeWide operator+(NativeWide a, NativeWide b) {
        return of(a.value_ + b.value_);
    }
    friend constexpr NativeWide operator-(NativeWide a, NativeWide b) {
        // Wraps below zero: 0 - 1 gives 2^128 - 1.
        return of(a.value_ - b.value_);
    }

    friend constexpr bool operator==(NativeWide a, NativeWide b) { return a.value_ == b.value_; }
    friend constexpr std::strong_ordering operator<=>(NativeWide a, NativeWide b) {
        return a.value_ <=> b.value_;
    }

    // 128 for zero.
    constexpr int leadingZeros() const {
        // countl_zero of a zero half is 64, which yields the 128 without a special case.
        return high() != 0 ? std::countl_zero(high()) : 64 + std::countl_zero(low());
    }

private:
    __extension__ typedef unsigned __int128 Value;

    // Starts from an empty object because the public constructor takes only 64 bits and would cut
    // a Value down to its low half.
    static constexpr NativeWide of(Value value) {
        NativeWide x;
        x.value_ = value;
        return x;
    }

    Value value_ = 0;
};

}  // namespace kladomer
