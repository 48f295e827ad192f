// Every operation of the extended real, run by the software type and by the
// hardware x87 (x86 only), with the outcome of each written as bits: the
// value, or the fault. The hardware's faults are judged from its values by
// the same rules the program follows, never from its status flags.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "numbers/extended.h"
#include "tests/support/extended_bits.h"

namespace kladomer::x87 {

enum class Operation {
    Add,
    Subtract,
    Multiply,
    Divide,
    Negate,
    Compare,
    ToDouble,
    RoundEven,
    TruncZero,
    FracPart,
};

inline constexpr std::array kOperations = {
    Operation::Add,       Operation::Subtract, Operation::Multiply, Operation::Divide,
    Operation::Negate,    Operation::Compare,  Operation::ToDouble, Operation::RoundEven,
    Operation::TruncZero, Operation::FracPart,
};

inline const char* nameOf(Operation op) {
    static constexpr const char* kNames[] = {
        "+", "-", "*", "/", "negate", "compare", "toDouble", "roundEven", "truncZero", "fracPart"};
    return kNames[static_cast<int>(op)];
}

// An extended result, or another kind of result (a double's bits, a whole
// number, the six comparisons as bits), or a fault.
struct Outcome {
    std::optional<FloatFault::Kind> fault;
    Bits value{};
    std::uint64_t other = 0;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

inline std::string describe(const Outcome& o) {
    if (o.fault) {
        static constexpr const char* kFaults[] = {"division by zero", "invalid operation",
                                                  "overflow"};
        return std::string("fault: ") + kFaults[static_cast<int>(*o.fault)];
    }
    char other[24];
    std::snprintf(other, sizeof other, "%016llx", static_cast<unsigned long long>(o.other));
    return describe(o.value) + " / " + other;
}

inline std::string describe(Operation op, Bits a, Bits b) {
    return std::string(nameOf(op)) + " " + describe(a) + " " + describe(b);
}

namespace detail {

template <typename T>
std::uint64_t comparisons(T a, T b) {
    return (a < b ? 1u : 0u) | (a <= b ? 2u : 0u) | (a == b ? 4u : 0u) | (a > b ? 8u : 0u) |
           (a >= b ? 16u : 0u) | (a != b ? 32u : 0u);
}

}  // namespace detail

inline Outcome software(Operation op, Bits bitsA, Bits bitsB) {
    const Extended a = fromBits(bitsA), b = fromBits(bitsB);
    Outcome o;
    try {
        switch (op) {
            case Operation::Add:
                o.value = bitsOf(a + b);
                break;
            case Operation::Subtract:
                o.value = bitsOf(a - b);
                break;
            case Operation::Multiply:
                o.value = bitsOf(a * b);
                break;
            case Operation::Divide:
                o.value = bitsOf(a / b);
                break;
            case Operation::Negate:
                o.value = bitsOf(-a);
                break;
            case Operation::Compare:
                o.other = detail::comparisons(a, b);
                break;
            case Operation::ToDouble:
                o.other = std::bit_cast<std::uint64_t>(toDouble(a));
                break;
            case Operation::RoundEven:
                o.other = static_cast<std::uint64_t>(roundEven(a));
                break;
            case Operation::TruncZero:
                o.other = static_cast<std::uint64_t>(truncZero(a));
                break;
            case Operation::FracPart:
                o.value = bitsOf(fracPart(a));
                break;
        }
    } catch (const FloatFault& f) {
        o = Outcome{f.kind(), {}, 0};
    }
    return o;
}

#ifdef KLADOMER_HARDWARE_X87

inline Outcome hardware(Operation op, Bits bitsA, Bits bitsB) {
    // Volatile, so that every operation runs on the unit at run time.
    volatile long double va = toLongDouble(bitsA), vb = toLongDouble(bitsB);
    const long double a = va, b = vb;
    Outcome o;
    const auto arithmetic = [&](long double result) {
        if (std::isnan(result) && !std::isnan(a) && !std::isnan(b)) {
            o.fault = FloatFault::Kind::InvalidOperation;
        } else if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) {
            o.fault = FloatFault::Kind::Overflow;
        } else {
            o.value = bitsOf(result);
        }
    };
    const auto whole = [&](long double rounded) {
        if (!(rounded >= -0x1p63L && rounded < 0x1p63L)) {
            o.fault = FloatFault::Kind::InvalidOperation;
        } else {
            o.other = static_cast<std::uint64_t>(static_cast<std::int64_t>(rounded));
        }
    };
    volatile long double result = 0;
    switch (op) {
        case Operation::Add:
            result = a + b;
            arithmetic(result);
            break;
        case Operation::Subtract:
            result = a - b;
            arithmetic(result);
            break;
        case Operation::Multiply:
            result = a * b;
            arithmetic(result);
            break;
        case Operation::Divide:
            if (b == 0) {
                o.fault = a == 0 || std::isnan(a) ? FloatFault::Kind::InvalidOperation
                                                  : FloatFault::Kind::DivisionByZero;
            } else {
                result = a / b;
                arithmetic(result);
            }
            break;
        case Operation::Negate:
            result = -a;
            o.value = bitsOf(static_cast<long double>(result));
            break;
        case Operation::Compare:
            o.other = detail::comparisons(a, b);
            break;
        case Operation::ToDouble: {
            volatile double stored = static_cast<double>(a);
            if (std::isinf(stored) && std::isfinite(a)) {
                o.fault = FloatFault::Kind::Overflow;
            } else {
                o.other = std::bit_cast<std::uint64_t>(static_cast<double>(stored));
            }
            break;
        }
        case Operation::RoundEven:
            whole(std::rintl(a));
            break;
        case Operation::TruncZero:
            whole(std::truncl(a));
            break;
        case Operation::FracPart:
            if (!std::isfinite(a)) {
                o.fault = FloatFault::Kind::InvalidOperation;
            } else {
                result = a - std::truncl(a);
                o.value = bitsOf(static_cast<long double>(result));
            }
            break;
    }
    return o;
}

#endif

// The committed edge values (each is also taken with the other sign): zeros,
// denormals, the smallest normal, the largest finite, ties for addition,
// rounding and storing, the double range's edges, the 2^63 limit of the whole
// numbers, infinity and NaNs.
inline constexpr Bits kEdgeValues[] = {
    {0x0000, 0x0000000000000000},  // zero
    {0x0000, 0x0000000000000001},  // smallest denormal
    {0x0000, 0x0000000000000003},
    {0x0000, 0x4000000000000001},
    {0x0000, 0x7fffffffffffffff},  // largest denormal
    {0x0001, 0x8000000000000000},  // smallest normal
    {0x0001, 0x8000000000000001},
    {0x0001, 0xffffffffffffffff},  // halved: a denormal tie that rounds up to the smallest normal
    {0x0002, 0x8000000000000000},
    {0x003f, 0x8000000000000000},  // 2^-16320: squared, below every denormal
    {0x3bcc, 0x8000000000000000},  // half the smallest double denormal
    {0x3bcc, 0x8000000000000001},
    {0x3bcd, 0x8000000000000000},  // smallest double denormal
    {0x3c00, 0xfffffffffffff000},  // largest double denormal
    {0x3c01, 0x8000000000000000},  // smallest normal double
    {0x3fbe, 0x8000000000000000},  // 2^-65
    {0x3fbf, 0x8000000000000000},  // 2^-64: 1 + this is a tie
    {0x3fc0, 0xc000000000000000},  // 3 × 2^-64: 1 + this is a tie
    {0x3ffb, 0xcccccccccccccccd},  // 0.1
    {0x3ffd, 0xaaaaaaaaaaaaaaab},  // 1/3
    {0x3ffe, 0x8000000000000000},  // 0.5
    {0x3ffe, 0xffffffffffffffff},  // 1 - 2^-65
    {0x3fff, 0x8000000000000000},  // 1
    {0x3fff, 0x8000000000000001},  // 1 + 2^-63
    {0x3fff, 0xc000000000000000},  // 1.5
    {0x3fff, 0xffffffffffffffff},
    {0x4000, 0x8000000000000000},  // 2
    {0x4000, 0xa000000000000000},  // 2.5
    {0x4000, 0xc000000000000000},  // 3
    {0x4002, 0xa000000000000000},  // 10
    {0x4005, 0xc800000000000000},  // 100
    {0x401d, 0xfffffffe00000000},  // 2^31 - 1
    {0x4033, 0x8000000000000400},  // 2^52 + 0.5: a tie for the whole numbers
    {0x403d, 0x8000000000000001},  // 2^62 + 0.5
    {0x403d, 0xfffffffffffffffe},  // 2^63 - 1
    {0x403d, 0xffffffffffffffff},  // 2^63 - 0.5: rounds to 2^63
    {0x403e, 0x8000000000000000},  // 2^63
    {0x403e, 0x8000000000000001},  // 2^63 + 1
    {0x403e, 0xffffffffffffffff},  // 2^64 - 1
    {0x43fe, 0xfffffffffffff800},  // largest double
    {0x43fe, 0xfffffffffffffbff},  // just below the tie past it
    {0x43fe, 0xfffffffffffffc00},  // the tie past it: stores as infinity
    {0x43ff, 0x8000000000000000},  // 2^1024
    {0x7ffd, 0xffffffffffffffff},
    {0x7ffe, 0x8000000000000000},  // 2^16383
    {0x7ffe, 0xfffffffffffffffe},
    {0x7ffe, 0xffffffffffffffff},  // largest finite
    {0x7fff, 0x8000000000000000},  // infinity
    {0x7fff, 0xc000000000000000},  // quiet NaN
    {0x7fff, 0xc000000000000123},  // quiet NaN with a payload
    {0x7fff, 0x8000000000000001},  // signalling NaN
    {0x7fff, 0xa000000000000000},  // signalling NaN with a larger payload
};

inline std::vector<Bits> edgeValues() {
    std::vector<Bits> values;
    for (const Bits b : kEdgeValues) {
        values.push_back(b);
        values.push_back({static_cast<std::uint16_t>(b.signExponent ^ 0x8000), b.significand});
    }
    return values;
}

// A random operand: mostly finite values of every size, with short
// significands now and then so that exact ties come up often.
inline Bits randomBits(std::mt19937_64& random) {
    const std::uint64_t r = random();
    std::uint64_t significand = random() | (std::uint64_t{1} << 63);
    if ((r & 3) == 0) significand &= ~((std::uint64_t{1} << (random() % 64)) - 1);
    int field = 0;
    switch ((r >> 2) % 8) {
        case 0:  // anywhere
            field = static_cast<int>(random() % 0x8000);
            break;
        case 1:  // denormal
            return {static_cast<std::uint16_t>(r >> 63 << 15), significand >> (1 + random() % 63)};
        case 2:  // near the bottom of the range
            field = static_cast<int>(random() % 130);
            break;
        case 3:  // near the top of the range
            field = 0x7ffe - static_cast<int>(random() % 130);
            break;
        default:  // near one, so that additions overlap
            field = 0x3fff - 70 + static_cast<int>(random() % 140);
            break;
    }
    if (field == 0) significand &= ~(std::uint64_t{1} << 63);
    if (field == 0x7fff && (r & 16) != 0) significand = std::uint64_t{1} << 63;
    return {static_cast<std::uint16_t>((r >> 63 << 15) | static_cast<unsigned>(field)),
            significand};
}

}  // namespace kladomer::x87
