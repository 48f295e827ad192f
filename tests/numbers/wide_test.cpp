// The 128-bit whole number of the extended real's arithmetic: both
// implementations on written-out tables (the halves on 32-bit targets, where
// the compiler has no __int128), then the halves against the compiler's
// unsigned __int128 on seeded random operands, and against their own product
// and division where there is no __int128 to compare with.
#include <gtest/gtest.h>

#include <compare>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <ostream>
#include <random>
#include <string>

#include "numbers/wide_portable.h"
#ifdef __SIZEOF_INT128__
#include "numbers/wide_native.h"
#endif

namespace kladomer {
namespace {

// All 64 bits set, the largest half; one more carries into the high half.
constexpr std::uint64_t kMax = ~std::uint64_t{0};

// A neutral form of a 128-bit value, high half first. Table entries and results of either
// implementation are turned into it, so they can be compared and printed alike.
struct Halves {
    std::uint64_t high;
    std::uint64_t low;
    friend bool operator==(const Halves&, const Halves&) = default;
    // GoogleTest calls this for failure messages. The text takes 33 characters and a terminator,
    // which fits the buffer; the casts match %llx where uint64_t is another type.
    friend void PrintTo(const Halves& h, std::ostream* os) {
        char text[40];
        std::snprintf(text, sizeof text, "%016llx:%016llx", static_cast<unsigned long long>(h.high),
                      static_cast<unsigned long long>(h.low));
        *os << text;
    }
};

// Needs only high() and low() from W, so the same checks serve both implementations.
template <typename W>
Halves halvesOf(W x) {
    return {x.high(), x.low()};
}
template <typename W>
W make(Halves h) {
    return W::fromHalves(h.high, h.low);
}

// An empty fixture that carries the type under test; each TYPED_TEST below sees it as TypeParam.
template <typename W>
class WideTest : public ::testing::Test {};

#ifdef __SIZEOF_INT128__
using Implementations = ::testing::Types<PortableWide, NativeWide>;
#else
using Implementations = ::testing::Types<PortableWide>;
#endif
// Every TYPED_TEST is built and run once per listed type, so the two implementations must meet the
// same tables.
TYPED_TEST_SUITE(WideTest, Implementations);

// Full 64 × 64 bit products. The largest, (2^64 - 1)^2 = 2^128 - 2^65 + 1, has the high half 2^64
// - 2 and the low half 1, so nothing is ever lost.
TYPED_TEST(WideTest, ProductOfTwoHalves) {
    struct Case {
        std::uint64_t a, b;
        Halves product;
    };
    const Case cases[] = {
        {0x0000000000000000, 0xffffffffffffffff, {0x0000000000000000, 0x0000000000000000}},
        {0x0000000000000001, 0xffffffffffffffff, {0x0000000000000000, 0xffffffffffffffff}},
        {0xffffffffffffffff, 0xffffffffffffffff, {0xfffffffffffffffe, 0x0000000000000001}},
        {0x0000000100000000, 0x0000000100000000, {0x0000000000000001, 0x0000000000000000}},
        {0x00000000ffffffff, 0x00000000ffffffff, {0x0000000000000000, 0xfffffffe00000001}},
        {0x8000000000000000, 0x0000000000000002, {0x0000000000000001, 0x0000000000000000}},
        {0x8000000000000001, 0x8000000000000001, {0x4000000000000001, 0x0000000000000001}},
        {0xcccccccccccccccd, 0xaaaaaaaaaaaaaaab, {0x8888888888888888, 0xeeeeeeeeeeeeeeef}},
        {0x00000001ffffffff, 0xffffffff00000001, {0x00000001fffffffd, 0x00000002ffffffff}},
        {0xffffffff00000000, 0x00000000ffffffff, {0x00000000fffffffe, 0x0000000100000000}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(halvesOf(TypeParam::product(c.a, c.b)), c.product)
            << std::hex << c.a << " * " << c.b;
        // The swapped order must give the same product, which catches a cross term taken from the
        // wrong operand.
        EXPECT_EQ(halvesOf(TypeParam::product(c.b, c.a)), c.product)
            << std::hex << c.b << " * " << c.a;
    }
}

// In every row the high half of the numerator is below the divisor, which is what makes the
// quotient fit 64 bits. For example 2^64 / 2 = 2^63. The third row has the largest quotient
// together with the largest remainder, 2^64 - 1 and 2^64 - 2.
TYPED_TEST(WideTest, DivisionWithRemainder) {
    struct Case {
        Halves numerator;
        std::uint64_t divisor, quotient, remainder;
    };
    // After the first rows, each digit of the quotient in base 2^32 is first
    // estimated 0, 1 or 2 too large from the leading digits, in every pairing.
    const Case cases[] = {
        {{0x0000000000000000, 0x0000000000000007},
         0x0000000000000001,
         0x0000000000000007,
         0x0000000000000000},
        {{0x0000000000000000, 0xffffffffffffffff},
         0xffffffffffffffff,
         0x0000000000000001,
         0x0000000000000000},
        {{0xfffffffffffffffe, 0xffffffffffffffff},
         0xffffffffffffffff,
         0xffffffffffffffff,
         0xfffffffffffffffe},
        {{0x0000000000000001, 0x0000000000000000},
         0x0000000000000002,
         0x8000000000000000,
         0x0000000000000000},
        {{0x8000000000000000, 0x0000000000000000},
         0xc000000000000000,
         0xaaaaaaaaaaaaaaaa,
         0x8000000000000000},
        {{0x7fffffff80000000, 0x0000000000000000},
         0x8000000000000001,
         0xfffffffefffffffe,
         0x0000000100000002},
        {{0x123456789abcdef0, 0xfedcba9876543210},
         0x123456789abcdef1,
         0xffffffffffffffff,
         0x1111111111111101},
        {{0x0000000000000180, 0xffffffffbd69fe29},
         0x0000000000ffffff,
         0x000181000180ffbe,
         0x0000000000eafde7},
        {{0x015c33b200000000, 0x8000000000000001},
         0xc406954580000001,
         0x01c6bc1578e94844,
         0xa23c91748716b7bd},
        {{0x00000000ffffffff, 0xfffffffefffffffe},
         0x80000001ffffffff,
         0x00000001fffffff8,
         0x00000010fffffff6},
        {{0x04b45525346b55c9, 0x8000000004a012e8},
         0x05da84675b8e8fb2,
         0xcdbe29078c6f6317,
         0x0342090b031153ea},
        {{0x000000011a3cdc64, 0xfffffffe00000001},
         0x000000014a0fe75d,
         0xdae82786bb0964a2,
         0x00000000da4a4327},
        {{0x09b6bf8f80000002, 0x800000007fffffff},
         0x80000000fffffffe,
         0x136d7f1ed92501c7,
         0x4db5fc77324a038d},
        {{0x7ffffffd00000001, 0xf7cea56e80000000},
         0x80000000ffffffff,
         0xfffffff800000015,
         0x77cea55180000015},
        {{0x7fffffff00000001, 0x0000000100000000},
         0x80000000aa928f72,
         0xfffffffcaadae122,
         0x387313b7ad61c0dc},
        {{0x7ffffffdeb612009, 0xdffb4470fffffffe},
         0x80000001ffffffff,
         0xfffffff7d6c24036,
         0x3276c3fcd6c24034},
    };
    for (const Case& c : cases) {
        // The binding goes by position, so it relies on the quotient being declared before the
        // remainder.
        const auto [quotient, remainder] =
            TypeParam::divide(make<TypeParam>(c.numerator), c.divisor);
        EXPECT_EQ(quotient, c.quotient)
            << ::testing::PrintToString(c.numerator) << " / " << std::hex << c.divisor;
        EXPECT_EQ(remainder, c.remainder)
            << ::testing::PrintToString(c.numerator) << " % " << std::hex << c.divisor;
    }
}

// Shifts of 0, 63, 64, 65 and 127 lie where code working on halves changes its path. At 0 the
// complementary shift would be by 64, which is undefined for a 64-bit half; from 64 on one half is
// filled entirely from the other. Bits pushed past either end are lost: shifting left by 65 leaves
// the low half, moved one further place, as the new high half.
TYPED_TEST(WideTest, ShiftsAcrossTheHalves) {
    struct Case {
        Halves value;
        int shift;
        Halves left, right;
    };
    const Case cases[] = {
        {{0x0123456789abcdef, 0xfedcba9876543210},
         0,
         {0x0123456789abcdef, 0xfedcba9876543210},
         {0x0123456789abcdef, 0xfedcba9876543210}},
        {{0x0123456789abcdef, 0xfedcba9876543210},
         1,
         {0x02468acf13579bdf, 0xfdb97530eca86420},
         {0x0091a2b3c4d5e6f7, 0xff6e5d4c3b2a1908}},
        {{0x0123456789abcdef, 0xfedcba9876543210},
         4,
         {0x123456789abcdeff, 0xedcba98765432100},
         {0x00123456789abcde, 0xffedcba987654321}},
        {{0x0123456789abcdef, 0xfedcba9876543210},
         31,
         {0xc4d5e6f7ff6e5d4c, 0x3b2a190800000000},
         {0x0000000002468acf, 0x13579bdffdb97530}},
        {{0x0123456789abcdef, 0xfedcba9876543210},
         32,
         {0x89abcdeffedcba98, 0x7654321000000000},
         {0x0000000001234567, 0x89abcdeffedcba98}},
        {{0x0123456789abcdef, 0xfedcba9876543210},
         63,
         {0xff6e5d4c3b2a1908, 0x0000000000000000},
         {0x0000000000000000, 0x02468acf13579bdf}},
        {{0x0123456789abcdef, 0xfedcba9876543210},
         64,
         {0xfedcba9876543210, 0x0000000000000000},
         {0x0000000000000000, 0x0123456789abcdef}},
        {{0x0123456789abcdef, 0xfedcba9876543210},
         65,
         {0xfdb97530eca86420, 0x0000000000000000},
         {0x0000000000000000, 0x0091a2b3c4d5e6f7}},
        {{0x0123456789abcdef, 0xfedcba9876543210},
         100,
         {0x6543210000000000, 0x0000000000000000},
         {0x0000000000000000, 0x0000000000123456}},
        {{0x0000000000000000, 0x0000000000000001},
         127,
         {0x8000000000000000, 0x0000000000000000},
         {0x0000000000000000, 0x0000000000000000}},
        {{0x8000000000000000, 0x0000000000000000},
         127,
         {0x0000000000000000, 0x0000000000000000},
         {0x0000000000000000, 0x0000000000000001}},
        {{0xffffffffffffffff, 0xffffffffffffffff},
         127,
         {0x8000000000000000, 0x0000000000000000},
         {0x0000000000000000, 0x0000000000000001}},
        {{0xffffffffffffffff, 0xffffffffffffffff},
         64,
         {0xffffffffffffffff, 0x0000000000000000},
         {0x0000000000000000, 0xffffffffffffffff}},
        {{0xffffffffffffffff, 0xffffffffffffffff},
         63,
         {0xffffffffffffffff, 0x8000000000000000},
         {0x0000000000000001, 0xffffffffffffffff}},
    };
    for (const Case& c : cases) {
        const TypeParam value = make<TypeParam>(c.value);
        EXPECT_EQ(halvesOf(value << c.shift), c.left) << c.shift;
        EXPECT_EQ(halvesOf(value >> c.shift), c.right) << c.shift;
        // The assigning shift works on a copy, so the original operand stays unchanged for the
        // checks above it.
        TypeParam shifted = value;
        shifted <<= c.shift;
        EXPECT_EQ(halvesOf(shifted), c.left) << c.shift;
    }
}

// Results wrap modulo 2^128: all ones plus 1 is 0, and 0 minus 1 is all ones. In {5, 3} - {2, 7}
// the low half borrows, 3 - 7 + 2^64 = kMax - 3, and the high half gives 5 - 2 - 1 = 2.
TYPED_TEST(WideTest, SumsAndDifferencesCarryBetweenTheHalves) {
    struct Case {
        Halves a, b, sum, difference;
    };
    const Case cases[] = {
        {{0, kMax}, {0, 1}, {1, 0}, {0, kMax - 1}},
        {{1, 0}, {0, 1}, {1, 1}, {0, kMax}},
        {{kMax, kMax}, {0, 1}, {0, 0}, {kMax, kMax - 1}},
        {{0, 0}, {0, 1}, {0, 1}, {kMax, kMax}},
        {{0x8000000000000000, kMax}, {0x7fffffffffffffff, 1}, {0, 0}, {1, kMax - 1}},
        {{5, 3}, {2, 7}, {7, 10}, {2, kMax - 3}},
    };
    for (const Case& c : cases) {
        const TypeParam a = make<TypeParam>(c.a), b = make<TypeParam>(c.b);
        EXPECT_EQ(halvesOf(a + b), c.sum)
            << ::testing::PrintToString(c.a) << " + " << ::testing::PrintToString(c.b);
        EXPECT_EQ(halvesOf(a - b), c.difference)
            << ::testing::PrintToString(c.a) << " - " << ::testing::PrintToString(c.b);
    }
}

// Rows with the top bit set in one high half catch a signed comparison, which would take kMax for
// -1 and reverse the order. Rows with equal high halves are decided by the low one.
TYPED_TEST(WideTest, ComparisonsWeighTheHighHalfFirst) {
    struct Case {
        Halves a, b;
        std::strong_ordering order;
    };
    const Case cases[] = {
        {{1, 0}, {0, kMax}, std::strong_ordering::greater},
        {{0, 1}, {0, 2}, std::strong_ordering::less},
        {{5, 3}, {5, 3}, std::strong_ordering::equal},
        {{2, 0}, {2, 1}, std::strong_ordering::less},
        {{kMax, 0}, {0x7fffffffffffffff, kMax}, std::strong_ordering::greater},
        {{0, kMax}, {0x8000000000000000, 0}, std::strong_ordering::less},
        {{0, 0}, {0, 0}, std::strong_ordering::equal},
    };
    for (const Case& c : cases) {
        const TypeParam a = make<TypeParam>(c.a), b = make<TypeParam>(c.b);
        const std::string operands =
            ::testing::PrintToString(c.a) + " " + ::testing::PrintToString(c.b);
        EXPECT_TRUE((a <=> b) == c.order) << operands;
        // Comparing 0 with an ordering reverses it, so b against a must be the mirror image of a
        // against b.
        EXPECT_TRUE((b <=> a) == (0 <=> (a <=> b))) << operands;
        EXPECT_EQ(a == b, c.order == std::strong_ordering::equal) << operands;
        EXPECT_EQ(a >= b, c.order != std::strong_ordering::less) << operands;
    }
}

// With an empty high half the count is 64 plus that of the low half, so {0, 1} gives 127. Zero has
// no leading one and must count all 128 bits.
TYPED_TEST(WideTest, LeadingZeros) {
    struct Case {
        Halves value;
        int zeros;
    };
    const Case cases[] = {
        {{0, 0}, 128},
        {{0, 1}, 127},
        {{0, 0x8000000000000000}, 64},
        {{0, kMax}, 64},
        {{1, 0}, 63},
        {{1, kMax}, 63},
        {{0x8000000000000000, 0}, 0},
        {{kMax, kMax}, 0},
        {{0x00f0000000000000, 0}, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(make<TypeParam>(c.value).leadingZeros(), c.zeros)
            << ::testing::PrintToString(c.value);
    }
}

// Operands whose 32-bit digits are often 0, 1, all ones or near the top bit,
// where a slip in a carry, a borrow or a digit estimate of the division shows.
class Operands {
public:
    // The compiler may evaluate either digit first, so the operands can differ between compilers
    // despite the fixed seed. The sweeps compare results computed from the same operands and do
    // not depend on it.
    std::uint64_t half() { return (digit() << 32) | digit(); }
    // Stays in 0 to 127, because shifting a 128-bit number by its full width is undefined.
    int shift() { return static_cast<int>(random_() % 128); }
    std::uint64_t divisor() {
        // About one divisor in four is shifted right by up to 63 places, so short divisors with
        // many leading zeros also occur.
        const std::uint64_t d = half() >> (random_() % 4 == 0 ? random_() % 64 : 0);
        // Both the draw and the shift can give zero; 1 takes its place, so callers may divide
        // without checking.
        return d != 0 ? d : 1;
    }
    // A numerator whose quotient by the divisor fits 64 bits.
    PortableWide numeratorFor(std::uint64_t divisor) {
        // With the high half below the divisor, the numerator is less than divisor × 2^64 and the
        // quotient less than 2^64. A divisor of 1 leaves the high half 0. The divisor must not be
        // zero.
        return PortableWide::fromHalves(half() % divisor, half());
    }

private:
    // Returns a value below 2^32: in one draw of four a random one, otherwise an entry of the
    // table.
    std::uint64_t digit() {
        static constexpr std::uint64_t kDigits[] = {0,          1,          2,          0x7fffffff,
                                                    0x80000000, 0x80000001, 0xfffffffe, 0xffffffff};
        const std::uint64_t r = random_();
        // The two lowest bits of r have already decided the branch, so the index uses the bits
        // above them. Taken from r itself, it could not reach entries 0 and 4, as r % 4 is not 0
        // here.
        return r % 4 == 0 ? random_() & 0xffffffff : kDigits[(r >> 2) % std::size(kDigits)];
    }

    // Each Operands starts from this same seed, so a failing round comes back when the test is run
    // again.
    std::mt19937_64 random_{20261217};
};

constexpr int kRounds = 200000;

#ifdef __SIZEOF_INT128__
// Both implementations get the same halves in each round, and every result is compared as Halves.
// The assertions are fatal, so the sweep stops at the first disagreement instead of repeating it
// thousands of times.
TEST(PortableWideSweep, AgreesWithTheCompilersWideNumbers) {
    Operands operands;
    for (int round = 0; round < kRounds; ++round) {
        const std::uint64_t a = operands.half(), b = operands.half();
        const Halves x{operands.half(), operands.half()}, y{operands.half(), operands.half()};
        const PortableWide px = make<PortableWide>(x), py = make<PortableWide>(y);
        const NativeWide nx = make<NativeWide>(x), ny = make<NativeWide>(y);
        const int shift = operands.shift();
        // Names both operands and the shift for the failure messages of the checks that use them.
        const std::string what = ::testing::PrintToString(x) + " " + ::testing::PrintToString(y) +
                                 " " + std::to_string(shift);

        ASSERT_EQ(halvesOf(PortableWide::product(a, b)), halvesOf(NativeWide::product(a, b)))
            << std::hex << a << " * " << b;
        ASSERT_EQ(halvesOf(px << shift), halvesOf(nx << shift)) << what;
        ASSERT_EQ(halvesOf(px >> shift), halvesOf(nx >> shift)) << what;
        ASSERT_EQ(halvesOf(px + py), halvesOf(nx + ny)) << what;
        ASSERT_EQ(halvesOf(px - py), halvesOf(nx - ny)) << what;
        // The tables above have no row for this operator, so it is checked against the compiler's
        // only here.
        ASSERT_EQ(halvesOf(px | py), halvesOf(nx | ny)) << what;
        ASSERT_TRUE((px <=> py) == (nx <=> ny)) << what;
        ASSERT_EQ(px.leadingZeros(), nx.leadingZeros()) << what;

        const std::uint64_t divisor = operands.divisor();
        // Built from the divisor just drawn, so that the quotient fits 64 bits in both
        // implementations.
        const PortableWide numerator = operands.numeratorFor(divisor);
        const auto portable = PortableWide::divide(numerator, divisor);
        // The numerator crosses over through its halves, so both divisions start from the same 128
        // bits.
        const auto native = NativeWide::divide(make<NativeWide>(halvesOf(numerator)), divisor);
        ASSERT_EQ(portable.quotient, native.quotient)
            << ::testing::PrintToString(halvesOf(numerator)) << " / " << std::hex << divisor;
        ASSERT_EQ(portable.remainder, native.remainder)
            << ::testing::PrintToString(halvesOf(numerator)) << " % " << std::hex << divisor;
    }
}
#endif

// On every CPU, __int128 or not: the division undoes the product, and
// quotient × divisor + remainder gives the numerator back.
TEST(PortableWideSweep, DivisionAndProductAgree) {
    Operands operands;
    for (int round = 0; round < kRounds; ++round) {
        const std::uint64_t a = operands.half(), b = operands.divisor();
        // A product a × b is below b × 2^64, so its high half is below b and the division is
        // within its range. The quotient must be exactly a with nothing left over.
        const auto undone = PortableWide::divide(PortableWide::product(a, b), b);
        ASSERT_EQ(undone.quotient, a) << std::hex << a << " * " << b << " / " << b;
        ASSERT_EQ(undone.remainder, 0u) << std::hex << a << " * " << b << " % " << b;

        const std::uint64_t divisor = operands.divisor();
        const PortableWide numerator = operands.numeratorFor(divisor);
        const auto [quotient, remainder] = PortableWide::divide(numerator, divisor);
        // The identity below would also hold for a quotient one too small with a remainder larger
        // by the divisor; this bound leaves one possible answer.
        ASSERT_LT(remainder, divisor);
        // The remainder is widened to 128 bits before the addition, so a carry out of the low half
        // reaches the high one.
        ASSERT_EQ(halvesOf(PortableWide::product(quotient, divisor) + PortableWide(remainder)),
                  halvesOf(numerator))
            << ::testing::PrintToString(halvesOf(numerator)) << " / " << std::hex << divisor;
    }
}

}  // namespace
}  // namespace kladomer
