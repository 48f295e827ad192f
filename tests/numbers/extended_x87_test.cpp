// The software extended real against the hardware x87, bit for bit, values
// and faults: every operation on every pair of the committed edge values, on
// random operands, and the exact entry of doubles and whole numbers. Runs on
// x86 only; elsewhere there is no reference unit to compare with.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

#include "tests/support/x87_differential.h"

namespace kladomer {
namespace {

using x87::Bits;
using x87::Operation;

#ifdef KLADOMER_HARDWARE_X87

// Compares one operation; reports the first few differences in full.
class Comparison {
public:
    // A mismatch is a non-fatal failure, so the sweep goes on. From the eleventh on, differences
    // are counted but no longer printed, which keeps a broken operation from flooding the log.
    void run(Operation op, Bits a, Bits b) {
        ++compared_;
        const x87::Outcome soft = x87::software(op, a, b), hard = x87::hardware(op, a, b);
        if (soft == hard) return;
        if (++mismatches_ <= 10) {
            ADD_FAILURE() << x87::describe(op, a, b) << "\n  software: " << x87::describe(soft)
                          << "\n  x87:      " << x87::describe(hard);
        }
    }
    // The totals print when the test's Comparison goes out of scope, so even a passing run shows
    // how many operations were compared.
    ~Comparison() {
        std::printf("compared %llu operations with the x87: %llu mismatches\n", compared_,
                    mismatches_);
    }

private:
    unsigned long long compared_ = 0, mismatches_ = 0;
};

// The pairs are ordered and include each value with itself, so both a - b and b - a are run.
TEST(ExtendedVersusX87, EveryPairOfEdgeValues) {
    const std::vector<Bits> edges = x87::edgeValues();
    Comparison comparison;
    for (const Operation op : x87::kOperations) {
        for (const Bits a : edges) {
            for (const Bits b : edges) comparison.run(op, a, b);
        }
    }
}

TEST(ExtendedVersusX87, RandomOperands) {
    // A fixed seed repeats the same engine output on every run, so a reported mismatch can be
    // reproduced.
    std::mt19937_64 random(20261216);
    Comparison comparison;
    for (int round = 0; round < 400000; ++round) {
        const Bits a = x87::randomBits(random), b = x87::randomBits(random);
        for (const Operation op : x87::kOperations) comparison.run(op, a, b);
    }
}

// Operands a few steps either side of an edge value: one step decides a tie.
TEST(ExtendedVersusX87, NeighboursOfEdgeValues) {
    std::vector<Bits> near;
    for (const Bits b : x87::edgeValues()) {
        // An exponent field of all ones, whatever the sign bit, means infinity or NaN. These have
        // no neighbouring numbers to step to.
        if ((b.signExponent & 0x7fff) == 0x7fff) continue;
        // Step 0 keeps the edge value itself, so each finite edge adds five operands.
        for (int steps = -2; steps <= 2; ++steps) {
            near.push_back(x87::bitsOf(x87::nudged(x87::fromBits(b), steps)));
        }
    }
    Comparison comparison;
    for (const Operation op : {Operation::Add, Operation::Subtract, Operation::Multiply,
                               Operation::Divide, Operation::ToDouble, Operation::RoundEven}) {
        for (const Bits a : near) {
            // The second operands are 1, 2, 0.5, 2^-64 and 3. The last place of 1 is worth 2^-63,
            // so adding 2^-64 to 1 is an exact tie, and a neighbour of 1 with an odd last bit must
            // round the other way.
            for (const Bits b : {Bits{0x3fff, 0x8000000000000000}, Bits{0x4000, 0x8000000000000000},
                                 Bits{0x3ffe, 0x8000000000000000}, Bits{0x3fbf, 0x8000000000000000},
                                 Bits{0x4000, 0xc000000000000000}}) {
                comparison.run(op, a, b);
            }
        }
    }
}

TEST(ExtendedVersusX87, DoublesEnterExactly) {
    std::vector<double> doubles = {0.0,
                                   -0.0,
                                   std::numeric_limits<double>::denorm_min(),
                                   std::bit_cast<double>(std::uint64_t{0x000fffffffffffff}),
                                   std::numeric_limits<double>::min(),
                                   std::numeric_limits<double>::max(),
                                   1.0,
                                   0.1,
                                   4.1,
                                   std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN()};
    std::mt19937_64 random(7);
    // Any 64-bit pattern is taken as a double, so the draw also reaches denormals and, about once
    // in a thousand, the exponent of infinities and NaNs.
    for (int i = 0; i < 100000; ++i) doubles.push_back(std::bit_cast<double>(random()));
    for (const double d : doubles) {
        for (const double signedD : {d, -d}) {
            // The volatile read makes the conversion to long double happen at run time instead of
            // being folded by the compiler.
            volatile double entered = signedD;
            EXPECT_EQ(x87::bitsOf(Extended(signedD)),
                      x87::bitsOf(static_cast<long double>(entered)))
                << std::bit_cast<std::uint64_t>(signedD);
        }
    }
}

TEST(ExtendedVersusX87, WholeNumbersEnterExactly) {
    // 2^53 + 1 is the first whole number a double cannot hold, so an entry that went through
    // double would show here.
    std::vector<std::int64_t> wholes = {0,         1,         -1,        INT64_MAX,      INT64_MIN,
                                        INT32_MAX, INT32_MIN, 1LL << 53, (1LL << 53) + 1};
    std::mt19937_64 random(11);
    for (int i = 0; i < 100000; ++i) {
        // The random shift spreads the magnitudes over all bit lengths; unshifted draws would
        // nearly all have more than 56 bits.
        wholes.push_back(static_cast<std::int64_t>(random() >> (random() % 64)));
        wholes.push_back(-wholes.back());
    }
    for (const std::int64_t w : wholes) {
        volatile std::int64_t entered = w;
        EXPECT_EQ(x87::bitsOf(Extended(w)), x87::bitsOf(static_cast<long double>(entered))) << w;
        // The cast keeps the low 32 bits, so INT64_MAX also tests -1 and 2^53 + 1 also tests 1.
        const auto narrow = static_cast<std::int32_t>(w);
        EXPECT_EQ(x87::bitsOf(Extended(narrow)), x87::bitsOf(static_cast<long double>(narrow)));
    }
    // This value fills all 64 significand bits and lies above the signed range; taken as signed it
    // would enter as -1.
    EXPECT_EQ(x87::bitsOf(Extended(UINT64_MAX)), x87::bitsOf(static_cast<long double>(UINT64_MAX)));
}

#else

// Gives the suite one visible, skipped test on other CPUs, so the absence of a comparison shows in
// the report.
TEST(ExtendedVersusX87, NeedsTheHardwareUnit) { GTEST_SKIP() << "no x87 on this CPU"; }

#endif

}  // namespace
}  // namespace kladomer
