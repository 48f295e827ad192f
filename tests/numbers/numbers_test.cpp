/*
 * Checks how texts become whole and real numbers, how extended reals are rounded, stored and
 * calculated with, and which faults these steps raise. Tables of texts run through parameterized
 * tests, where an empty optional stands for text that must be refused; a FloatFault is a separate
 * outcome, tested on its own. Results are mostly compared as bit patterns through bits and ext,
 * which tells -0 from 0 and shows an error in the last place. For random decimal texts the
 * expected pattern comes from correctlyRounded, a slow whole-number reference that has its own
 * test against written-out values.
 */
#include "numbers/numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/support/extended_bits.h"

// Expected values are written as x87 bit patterns (sign and exponent field,
// significand), so every check means the same on every CPU.
namespace kladomer {
namespace {

using x87::Bits;

// Comparing patterns is stricter than comparing numbers: -0 equals 0 as a number, but its sign bit
// differs.
Bits bits(Extended e) { return x87::bitsOf(e); }
Extended ext(Bits b) { return x87::fromBits(b); }

// The format stores the leading significand bit explicitly and the exponent with a bias of 16383.
// So 2.5 = 1.25 × 2^1 has the exponent field 0x4000 and the significand 0xa000000000000000.
constexpr Bits kZero{0x0000, 0};
constexpr Bits kInfinity{0x7fff, 0x8000000000000000};
// (2 - 2^-63) × 2^16383, about 1.19e4932; doubling it must overflow.
const Extended kLargest = ext({0x7ffe, 0xffffffffffffffff});
// 2^-16382; anything smaller has the exponent field 0 and loses leading significand bits.
const Extended kSmallestNormal = ext({0x0001, 0x8000000000000000});

// One text with the value it must give, or nullopt where readWhole must refuse it. The name
// becomes part of the test's name.
struct WholeCase {
    const char* name;
    const char* text;
    std::optional<std::int32_t> expected;
};

// GoogleTest finds this through the namespace of WholeCase. Without it a parameter is printed as
// raw bytes, pointers included, which can change from run to run.
void PrintTo(const WholeCase& c, std::ostream* os) { *os << c.name; }

class ReadWholeTest : public testing::TestWithParam<WholeCase> {};

// Comparing the optionals checks acceptance and value in one step; an empty one equals only
// another empty one.
TEST_P(ReadWholeTest, GivesValueOrFailure) {
    EXPECT_EQ(readWhole(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

// Hex digits give a 32-bit pattern, so $FFFFFFFF is -1, while decimals must lie in the signed
// range. Leading zeros do not count towards the eight hex digits: $00000000FF is accepted, but
// $0123456789 still has nine after its zero. Blanks may lead but not follow, and a tab is no
// blank. Test names must be unique and made of letters and digits, since GoogleTest rejects
// others.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadWholeTest,
    testing::Values(
        WholeCase{"TwoLeadingBlanks", "  42", 42}, WholeCase{"PlusSign", "+7", 7},
        WholeCase{"ZeroXPrefix", "0x1f", 31}, WholeCase{"XPrefix", "x1F", 31},
        WholeCase{"DollarPrefix", "$1F", 31}, WholeCase{"NegativeHex", "-$10", -16},
        WholeCase{"HexAllOnes", "$FFFFFFFF", -1},
        WholeCase{"HexSignBit", "$80000000", std::int32_t{-2147483647 - 1}},
        WholeCase{"MinusHexOne", "-$1", -1}, WholeCase{"HexLeadingZeros", "$00000000FF", 255},
        WholeCase{"Max", "2147483647", 2147483647},
        WholeCase{"Min", "-2147483648", std::int32_t{-2147483647 - 1}},
        WholeCase{"LeadingZeros", "007", 7}, WholeCase{"Zero", "0", 0},
        WholeCase{"MinusZero", "-0", 0}, WholeCase{"PlusZero", "+0", 0},
        WholeCase{"ManyLeadingZeros", "00000000000000000012", 12},
        WholeCase{"AboveMax", "2147483648", std::nullopt},
        WholeCase{"BelowMin", "-2147483649", std::nullopt},
        WholeCase{"TenDigitsTooMany", "21474836470", std::nullopt},
        WholeCase{"NineHexDigits", "$123456789", std::nullopt},
        WholeCase{"NineHexDigitsLeadingZero", "$0123456789", std::nullopt},
        WholeCase{"Empty", "", std::nullopt}, WholeCase{"ThreeBlanks", "   ", std::nullopt},
        WholeCase{"LoneMinus", "-", std::nullopt}, WholeCase{"LoneDollar", "$", std::nullopt},
        WholeCase{"LoneZeroX", "0x", std::nullopt}, WholeCase{"TrailingBlank", "12 ", std::nullopt},
        WholeCase{"InnerBlank", "1 2", std::nullopt},
        WholeCase{"BlankAfterSign", "- 5", std::nullopt},
        WholeCase{"TwoSigns", "--5", std::nullopt}, WholeCase{"DecimalPoint", "1.5", std::nullopt},
        WholeCase{"Comma", "1,5", std::nullopt}, WholeCase{"LeadingTab", "\t5", std::nullopt},
        WholeCase{"HexLetterInDecimal", "1F", std::nullopt},
        WholeCase{"BadHexDigit", "$1G", std::nullopt},
        WholeCase{"CyrillicDigitLookalike", "1\xd0\x97", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Like WholeCase, but the expected value is a bit pattern, so a result one step off in the last
// place fails.
struct RealCase {
    const char* name;
    const char* text;
    std::optional<Bits> expected;
};

void PrintTo(const RealCase& c, std::ostream* os) { *os << c.name; }

class ReadRealTest : public testing::TestWithParam<RealCase> {};

TEST_P(ReadRealTest, GivesValueOrFailure) {
    const auto result = readReal(GetParam().text);
    // This must be an ASSERT: it ends the test when one side is empty and the other is not, so the
    // dereferences below find both values present.
    ASSERT_EQ(result.has_value(), GetParam().expected.has_value()) << '"' << GetParam().text << '"';
    if (result) {
        EXPECT_EQ(bits(*result), *GetParam().expected) << '"' << GetParam().text << '"';
    }
}

// A point or an exponent may stand without mantissa digits and gives zero, but an exponent mark
// needs digits after it. Huge exponents give infinity without a fault, even after a zero mantissa
// as in 0e5120. 1e-6000 lies far below the smallest denormal, about 3.6e-4951, and gives zero.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadRealTest,
    testing::Values(
        RealCase{"Plain", "2.5", Bits{0x4000, 0xa000000000000000}},
        RealCase{"BlankAndMinus", " -0.75", Bits{0xbffe, 0xc000000000000000}},
        RealCase{"Exponent", "1.5E-2", Bits{0x3ff8, 0xf5c28f5c28f5c28f}},
        RealCase{"TrailingPoint", "5.", Bits{0x4001, 0xa000000000000000}},
        RealCase{"LeadingPoint", ".5", Bits{0x3ffe, 0x8000000000000000}},
        RealCase{"MinusLeadingPoint", "-.5", Bits{0xbffe, 0x8000000000000000}},
        RealCase{"PositiveExponent", "1.5e3", Bits{0x4009, 0xbb80000000000000}},
        RealCase{"LonePoint", ".", kZero}, RealCase{"BareExponent", "e5", kZero},
        RealCase{"PointAndExponent", ".e-2", kZero}, RealCase{"Huge", "1e6000", kInfinity},
        RealCase{"ZeroTimesHugeScale", "0e5120", kInfinity}, RealCase{"Tiny", "1e-6000", kZero},
        RealCase{"TenthIsRounded", "0.1", Bits{0x3ffb, 0xcccccccccccccccd}},
        RealCase{"Empty", "", std::nullopt}, RealCase{"LonePlus", "+", std::nullopt},
        RealCase{"Comma", "2,5", std::nullopt}, RealCase{"TrailingBlank", "2.5 ", std::nullopt},
        RealCase{"ExponentWithoutDigits", "5e", std::nullopt},
        RealCase{"ExponentSignOnly", "1e+", std::nullopt},
        RealCase{"TwoPoints", "1.2.3", std::nullopt}, RealCase{"Hex", "0x10", std::nullopt},
        RealCase{"BlankAfterSign", "- 1", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadReal, MinusPointIsNegativeZero) {
    const auto result = readReal("-.");
    ASSERT_TRUE(result);
    EXPECT_EQ(bits(*result), (Bits{0x8000, 0}));
}

TEST(ReadReal, BeyondDoubleRangeFaultsOnlyWhenStored) {
    const auto result = readReal("1e400");
    ASSERT_TRUE(result);
    // The scale is removed in two steps because 1e400 cannot be written as a double. Each 1e200 is
    // itself rounded to a double, hence the tolerance.
    EXPECT_NEAR(toDouble(*result / 1e200 / 1e200), 1.0, 1e-15);
    EXPECT_THROW(toDouble(*result), FloatFault);
}

// 1e5000 is past the largest extended real and faults, unlike 1e6000 in the table above, which is
// read as infinity.
TEST(ReadReal, BeyondExtendedRangeIsAnOverflowFault) {
    try {
        readReal("1e5000");
        FAIL() << "no fault";
    } catch (const FloatFault& f) {
        EXPECT_EQ(f.kind(), FloatFault::Kind::Overflow);
    }
}

// The digits of these texts overflow the extended range before the bad
// character is reached: still a failure, never a fault.
TEST(ReadReal, BadTextFailsEvenWhenItsDigitsWouldOverflow) {
    // 5000 nines are almost 1e5000, above the format's limit of about 1.19e4932.
    const std::string digits(5000, '9');
    for (const std::string& text :
         {digits + ",", digits + "e", digits + ".5x", digits + " ", digits + "." + digits + "-"}) {
        std::optional<Extended> result;
        // Both checks are needed: after a throw the result would still be empty and the second
        // check alone would pass. Only the last three characters are shown, since the texts run to
        // thousands of digits.
        EXPECT_NO_THROW(result = readReal(text)) << text.substr(text.size() - 3);
        EXPECT_FALSE(result) << text.substr(text.size() - 3);
    }
}

// An infinite value passes into a double as it is; only a finite value too large for a double
// faults, as 1e400 does above.
TEST(ReadReal, InfinityStoresAsInfinity) {
    EXPECT_EQ(toDouble(*readReal("1e6000")), std::numeric_limits<double>::infinity());
}

// 1e-400 is below half the smallest double denormal, about 4.9e-324, and becomes 0. 1e-320 lies in
// the denormal range and must survive. Neither may throw.
TEST(ReadReal, TinyValuesBecomeDenormalOrZeroWhenStored) {
    EXPECT_EQ(toDouble(*readReal("1e-400")), 0.0);
    EXPECT_GT(toDouble(*readReal("1e-320")), 0.0);
}

// digits × 10^k correctly rounded to the format (ties to even), from exact
// whole numbers in 32-bit digits (so it builds where there is no __int128):
// the product, or the digits times 2^192 divided by ten -k times, each
// remainder kept as a sticky bit.
Bits correctlyRounded(std::uint64_t digits, int k, bool negative) {
    const auto sign = static_cast<std::uint16_t>(negative ? 0x8000 : 0);
    // Zero has to leave here: it has no leading one, so the search for the length below would not
    // end.
    if (digits == 0) return {sign, 0};
    std::vector<std::uint32_t> limbs;  // least significant first
    // The 192 extra bits keep the quotient long enough. Dividing by 10^27, which is below 2^90,
    // leaves more than 100 bits even for the digit 1, and 66 are needed for the significand and
    // guard bits.
    const int scale = k < 0 ? 192 : 0;
    // Six zero limbs below the digits multiply them by 2^192.
    limbs.assign(scale / 32, 0);
    limbs.push_back(static_cast<std::uint32_t>(digits));
    limbs.push_back(static_cast<std::uint32_t>(digits >> 32));
    bool sticky = false;
    // Runs for positive k only, the division loop below for negative k only; with k = 0 the digits
    // stay as they are.
    for (int i = 0; i < k; ++i) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            // The carry brought in is at most 9, so the sum stays below 10 × 2^32 and cannot
            // overflow 64 bits.
            carry += std::uint64_t{limb} * 10;
            limb = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0) limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    // Dividing by ten repeatedly and dropping each remainder gives the same whole quotient as one
    // division by 10^-k.
    for (int i = 0; i > k; --i) {
        std::uint64_t rest = 0;
        for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
            // The remainder from the limb above is below 10, so this value is below 10 × 2^32 and
            // its quotient fits one limb.
            rest = rest << 32 | *limb;
            *limb = static_cast<std::uint32_t>(rest / 10);
            rest %= 10;
        }
        // Any remainder means that the exact value lies above the stored quotient, which matters
        // when the guard bits look like a tie.
        sticky = sticky || rest != 0;
    }
    // Positions below 0 read as 0, so short numbers are filled up with zeros: the digit 1 with k =
    // 0 gives a kept value of 2^63.
    const auto bit = [&](int i) -> std::uint64_t {
        return i < 0 ? 0 : (limbs[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1;
    };
    // The 64 leading bits, then two guard bits, the lowest of weight 2^lowest.
    int length = static_cast<int>(limbs.size()) * 32;
    while (bit(length - 1) == 0) --length;
    std::uint64_t kept = 0;
    for (int i = length - 1; i >= length - 64; --i) kept = kept << 1 | bit(i);
    // The guard counts quarters of the last kept place: 1 is below half, 2 is half or, with
    // sticky, above it, and 3 is above half.
    const auto guard = static_cast<unsigned>(bit(length - 65) << 1 | bit(length - 66));
    for (int i = length - 67; i >= 0; --i) sticky = sticky || bit(i) != 0;
    // The second guard bit has index length - 66 in the scaled number; subtracting the scale gives
    // its true power of two.
    int lowest = length - 66 - scale;
    // For 2^65 + 18 the kept value is 2^63 + 4 with guard 2 and no sticky bit: a tie, and 4 is
    // even, so it stays. For 2^65 + 38 it is 2^63 + 9, odd, and goes up to 2^63 + 10.
    if (guard > 2 || (guard == 2 && (sticky || (kept & 1) != 0))) {
        // A significand of all ones wraps to 0 when it rounds up. The true result is the next
        // power of two, so the leading bit is restored and the exponent raised by one.
        if (++kept == 0) {
            kept = std::uint64_t{1} << 63;
            ++lowest;
        }
    }
    // The last kept bit weighs 2^(lowest + 2) and the leading one 63 places more. For the digit 1
    // with k = 0, lowest is -65 and the field is 16383. Denormals and overflow are not handled, so
    // k must stay moderate.
    return {static_cast<std::uint16_t>(sign | (16383 + 63 + lowest + 2)), kept};
}

// Tests the reference itself before the random comparison relies on it. 10^27 is exact in the
// format, as 5^27 takes only 63 bits; 0.1 and 0.015 need rounding.
TEST(ReadReal, ReferenceRoundsExactly) {
    EXPECT_EQ(correctlyRounded(1, -1, false), (Bits{0x3ffb, 0xcccccccccccccccd}));
    EXPECT_EQ(correctlyRounded(15, -3, false), (Bits{0x3ff8, 0xf5c28f5c28f5c28f}));
    EXPECT_EQ(correctlyRounded(1, 27, false), (Bits{0x4058, 0xcecb8f27f4200f3a}));
    EXPECT_EQ(correctlyRounded(1, -4, true), (Bits{0xbff1, 0xd1b71758e219652c}));
    // 2^65 + 18 and 2^65 + 38 lie halfway between neighbours 4 apart: to even.
    EXPECT_EQ(correctlyRounded(3689348814741910325, 1, false), (Bits{0x4040, 0x8000000000000004}));
    EXPECT_EQ(correctlyRounded(3689348814741910327, 1, false), (Bits{0x4040, 0x800000000000000a}));
}

// Up to 19 digits and |k| <= 27 the result is the decimal number correctly
// rounded, bit for bit.
TEST(ReadReal, AgreesWithCorrectlyRoundedReference) {
    // The engine's output is fixed by the standard, but the distributions are not, so another
    // standard library may draw other texts from the same seed.
    std::mt19937_64 random(20261216);
    std::uniform_int_distribution<int> digitCount(1, 19);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int round = 0; round < 200000; ++round) {
        // Nineteen digits stay below 10^19 and so below 2^64, which lets stoull and the reference
        // take them whole.
        const int count = digitCount(random);
        std::string digits;
        for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + digit(random));
        const int fractionDigits = std::uniform_int_distribution<int>(0, count)(random);
        // Exponent chosen so that k = exponent - fractionDigits stays within [-27, 27].
        const int k = std::uniform_int_distribution<int>(-27, 27)(random);
        // Moving the point left by fractionDigits is made good in the exponent. Digits 12345 with
        // two fraction digits and k = -3 give 123.45e-1, which is 12345 × 10^-3.
        const int exponent = k + fractionDigits;
        std::string text = digits.substr(0, count - fractionDigits) + "." +
                           digits.substr(count - fractionDigits) + "e" + std::to_string(exponent);
        // Every second text is negative; when its digits are all zeros, the result must be -0.
        if (round % 2) text = "-" + text;
        const auto result = readReal(text);
        ASSERT_TRUE(result) << text;
        ASSERT_EQ(bits(*result), correctlyRounded(std::stoull(digits), k, round % 2 != 0)) << text;
    }
}

TEST(WholeToText, WritesDigitsAndSign) {
    EXPECT_EQ(wholeToText(0), "0");
    EXPECT_EQ(wholeToText(-5), "-5");
    EXPECT_EQ(wholeToText(1234567), "1234567");
    EXPECT_EQ(wholeToText(-2147483647 - 1), "-2147483648");
    // Needs more than 32 bits, so the parameter must be wider than a stored whole.
    EXPECT_EQ(wholeToText(10000000000), "10000000000");
}

// A value with the results expected from roundEven and from truncZero.
struct RoundCase {
    Bits value;
    std::int64_t even;
    std::int64_t truncated;
};

// The row for 2^52 + 1.5 has a fraction that no double can hold at that size, so a detour through
// double would show. The last row is the lowest value in range and must not fault.
TEST(Rounding, TiesGoToEvenAndTruncationGoesTowardZero) {
    const RoundCase cases[] = {
        {{0x4000, 0xa000000000000000}, 2, 2},                                // 2.5
        {{0x4000, 0xe000000000000000}, 4, 3},                                // 3.5
        {{0xc000, 0xa000000000000000}, -2, -2},                              // -2.5
        {{0x3ffe, 0x8000000000000000}, 0, 0},                                // 0.5
        {{0x3fff, 0xc000000000000000}, 2, 1},                                // 1.5
        {{0x4000, 0xa666666666666666}, 3, 2},                                // 2.6
        {{0x4000, 0xbf5c28f5c28f5c29}, 3, 2},                                // 2.99
        {{0xc000, 0xbf5c28f5c28f5c29}, -3, -2},                              // -2.99
        {{0xc000, 0xaccccccccccccccd}, -3, -2},                              // -2.7
        {{0xbffe, 0x8000000000000000}, 0, 0},                                // -0.5
        {{0x4020, 0x9502f90000000000}, 10000000000, 10000000000},            // 1e10
        {{0x4033, 0x8000000000000c00}, 4503599627370498, 4503599627370497},  // 2^52 + 1.5
        {{0xc03e, 0x8000000000000000}, INT64_MIN, INT64_MIN},                // -2^63
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundEven(ext(c.value)), c.even) << x87::describe(c.value);
        EXPECT_EQ(truncZero(ext(c.value)), c.truncated) << x87::describe(c.value);
    }
}

TEST(Rounding, NeighboursOfTiesRoundAwayFromTheTie) {
    for (const double tie : {0.5, 1.5, 2.5, 1000000.5, -7.5}) {
        const Extended above = x87::nudged(Extended(tie), 1);
        const Extended below = x87::nudged(Extended(tie), -1);
        // Each tie minus 0.5 is a whole number, so truncation gives the floor even for negatives:
        // -7.5 gives -8, and its upper neighbour must round to -7.
        const std::int64_t floor = truncZero(Extended(tie) - 0.5);
        EXPECT_EQ(roundEven(above), floor + 1) << tie;
        EXPECT_EQ(roundEven(below), floor) << tie;
    }
}

// The results are signed 64-bit, so 2^63 is the first value too large. NaN and both infinities
// must fault in the same way.
TEST(Rounding, OutOfWideRangeIsInvalidOperation) {
    for (const Bits bad :
         {Bits{0x403e, 0x8000000000000000},  // 2^63
          Bits{0xc03e, 0x8000000000000002},  // -(2^63 + 2)
          kInfinity, Bits{0xffff, 0x8000000000000000}, Bits{0x7fff, 0xc000000000000000}}) {  // NaN
        EXPECT_THROW(roundEven(ext(bad)), FloatFault) << x87::describe(bad);
        EXPECT_THROW(truncZero(ext(bad)), FloatFault) << x87::describe(bad);
    }
    // 2^63 - 0.5 rounds up to 2^63 itself, which is out of range.
    EXPECT_THROW(roundEven(ext({0x403d, 0xffffffffffffffff})), FloatFault);
    // Truncation drops the half, so the same value still fits.
    EXPECT_EQ(truncZero(ext({0x403d, 0xffffffffffffffff})), INT64_MAX);
}

// 1e10 - 2 × 2^32 = 1410065408, and 3000000000 - 2^32 = -1294967296: the low 32 bits are read as a
// signed number.
TEST(Rounding, WideValueStoredAsWholeKeepsLow32Bits) {
    EXPECT_EQ(wrapToWhole(truncZero(Extended(1e10))), 1410065408);
    EXPECT_EQ(wrapToWhole(2147483648LL), -2147483647 - 1);
    EXPECT_EQ(wrapToWhole(3000000000LL), -1294967296);
    EXPECT_EQ(wrapToWhole(4294967297LL), 1);
}

// At 1e30 the last significand bit is worth 2^36, so there is no fraction left and the result is
// zero. Infinity has no fractional part and faults.
TEST(FracPart, KeepsTheSignAndIsExact) {
    EXPECT_EQ(bits(fracPart(Extended(3.75))), (Bits{0x3ffe, 0xc000000000000000}));
    EXPECT_EQ(bits(fracPart(Extended(-1.25))), (Bits{0xbffd, 0x8000000000000000}));
    EXPECT_EQ(bits(fracPart(Extended(5))), kZero);
    EXPECT_EQ(bits(fracPart(ext({0x4062, 0xc9f2c9cd04674edf}))), kZero);  // 1e30
    EXPECT_THROW(fracPart(ext(kInfinity)), FloatFault);
}

// Runs the operation and returns the kind of its fault. Without a fault the test is already marked
// failed, so the Overflow returned then cannot hide a missing overflow.
FloatFault::Kind faultOf(auto operation) {
    try {
        operation();
    } catch (const FloatFault& f) {
        return f.kind();
    }
    ADD_FAILURE() << "no fault";
    return FloatFault::Kind::Overflow;
}

// Zero divided by zero is invalid, not a division by zero; only a nonzero finite value over zero
// is that.
TEST(Arithmetic, FaultsWhereTheRulesRaiseThem) {
    using K = FloatFault::Kind;
    const Extended big = kLargest;
    const Extended inf = Extended::infinity();
    EXPECT_EQ(faultOf([] { return Extended(1) / 0; }), K::DivisionByZero);
    EXPECT_EQ(faultOf([] { return Extended(-3.5) / 0; }), K::DivisionByZero);
    EXPECT_EQ(faultOf([] { return Extended(0) / 0; }), K::InvalidOperation);
    EXPECT_EQ(faultOf([&] { return inf - inf; }), K::InvalidOperation);
    EXPECT_EQ(faultOf([&] { return Extended(0) * inf; }), K::InvalidOperation);
    EXPECT_EQ(faultOf([&] { return inf / inf; }), K::InvalidOperation);
    EXPECT_EQ(faultOf([&] { return big * 2; }), K::Overflow);
    EXPECT_EQ(faultOf([&] { return big + big; }), K::Overflow);
    // Each division multiplies by 1e300. Fifteen of them reach 1e4800, still in range, and the
    // sixteenth would reach 1e5100.
    EXPECT_EQ(faultOf([&] {
                  return Extended(1e300) / 1e-300 / 1e-300 / 1e-300 / 1e-300 / 1e-300 / 1e-300 /
                         1e-300 / 1e-300 / 1e-300 / 1e-300 / 1e-300 / 1e-300 / 1e-300 / 1e-300 /
                         1e-300 / 1e-300;
              }),
              K::Overflow);
    EXPECT_EQ(faultOf([] {
                  return toDouble(ext({0x4401, 0xb201833b35d63f73}));
              }),  // 1e309
              K::Overflow);
}

// Infinity is an ordinary operand as long as the result is defined; inf - inf and 0 × inf above
// are not.
TEST(Arithmetic, InfinityPassesThroughWithoutNewFaults) {
    const Extended inf = Extended::infinity();
    EXPECT_EQ(bits(inf), kInfinity);
    EXPECT_EQ(bits(inf + 1), kInfinity);
    EXPECT_EQ(bits(Extended(1) / inf), kZero);
    EXPECT_EQ(toDouble(inf), std::numeric_limits<double>::infinity());
}

TEST(Arithmetic, MixedOperandsEnterExactly) {
    // 4.1 enters as its double, not as the decimal.
    EXPECT_EQ(bits(Extended(15) * 4.1), (Bits{0x4004, 0xf5fffffffffffa00}));
    // The double nearest to 4.1 lies slightly below it, so the product stays under 61.5.
    EXPECT_LT(Extended(15) * 4.1, 61.5);
    EXPECT_EQ(bits(Extended(2147483647) + 1), (Bits{0x401e, 0x8000000000000000}));
    // The quotient is rounded before the product. 41.666... rounded once would end in ab; the two
    // roundings end in aa.
    EXPECT_EQ(bits(Extended(50) / 120 * 100), (Bits{0x4004, 0xa6aaaaaaaaaaaaaa}));
}

TEST(Arithmetic, UnderflowGivesDenormalWithoutFault) {
    const Extended tiny = kSmallestNormal;
    // 2^-16382 / 2^10 keeps the exponent field 0 and moves the leading bit from 63 down to 53.
    EXPECT_EQ(bits(tiny / 1024), (Bits{0x0000, 0x0020000000000000}));
    // The square, 2^-32764, is far below the smallest denormal, 2^-16445.
    EXPECT_EQ(bits(tiny * tiny), kZero);
    // Half the largest denormal plus half a step: rounds up to the smallest normal.
    EXPECT_EQ(bits(ext({0x0001, 0xffffffffffffffff}) / 2), (Bits{0x0001, 0x8000000000000000}));
}

// 20000000 × 140 = 2800000000, and subtracting 2^32 gives -1494967296. Signed overflow in plain
// int arithmetic would be undefined.
TEST(WrappingArithmetic, WrapsModulo2To32) {
    EXPECT_EQ(wrapAdd(2147483647, 1), -2147483647 - 1);
    EXPECT_EQ(wrapSub(-2147483647 - 1, 1), 2147483647);
    EXPECT_EQ(wrapMul(65536, 65536), 0);
    EXPECT_EQ(wrapMul(20000000, 140), -1494967296);
    EXPECT_EQ(wrapMul(-3, 7), -21);
}

// what() returns a character pointer, so the texts are compared by content.
TEST(FloatFaultText, IsTheReportText) {
    EXPECT_STREQ(FloatFault(FloatFault::Kind::DivisionByZero).what(),
                 "Floating point division by zero.");
    EXPECT_STREQ(FloatFault(FloatFault::Kind::InvalidOperation).what(),
                 "Invalid floating point operation.");
    EXPECT_STREQ(FloatFault(FloatFault::Kind::Overflow).what(), "Floating point overflow.");
}

}  // namespace
}  // namespace kladomer
