/*
 * Checks the number layer from text to text: parsing whole and real numbers, rounding an
 * extended-precision value to 64 bits, wrapping that to 32 bits, and the faults that arithmetic
 * raises. Two kinds of failure are kept apart throughout. Text that cannot be read gives an empty
 * optional, while a value that a calculation or a store cannot hold throws FloatFault with a kind.
 * The parsing tables run as parameterized suites with one named test per row; the rest are plain
 * tests that share two small helpers, one that widens results for comparison and one that catches
 * a fault and returns its kind.
 */
#include "numbers/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace kladomer {
namespace {

long double ld(Extended e) { return static_cast<long double>(e); }

// One text and what readWhole must give for it. The name becomes the suffix of the test's name, so
// it has to be unique in the table and free of blanks and punctuation.
struct WholeCase {
    const char* name;
    const char* text;
    // Empty means that the text is refused, which is a different outcome from reading a zero.
    std::optional<std::int32_t> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WholeCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const WholeCase& c, std::ostream* os) { *os << c.name; }

class ReadWholeTest : public testing::TestWithParam<WholeCase> {};

TEST_P(ReadWholeTest, GivesValueOrFailure) {
    // Two optionals are equal when both are empty or both hold equal values, so this one check
    // covers accepted and refused texts alike.
    EXPECT_EQ(readWhole(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

// Decimal text must fit the signed 32-bit range, while hex text is taken as a 32-bit pattern:
// $FFFFFFFF is -1 and $80000000 is the minimum. Leading zeros do not count towards the eight hex
// digits, so $00000000FF is 255, but $0123456789 still has nine significant ones and is refused.
// Blanks are skipped only in front of the sign, and a tab is not a blank. The minimum is written
// as -2147483647 - 1 because 2147483648 does not fit an int literal.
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

struct RealCase {
    const char* name;
    const char* text;
    // Compared exactly, with no tolerance, so the literals need their L suffix: 0.1 as a double
    // differs from 0.1L.
    std::optional<long double> expected;
};

void PrintTo(const RealCase& c, std::ostream* os) { *os << c.name; }

class ReadRealTest : public testing::TestWithParam<RealCase> {};

TEST_P(ReadRealTest, GivesValueOrFailure) {
    const auto result = readReal(GetParam().text);
    // Presence is checked first and stops the test on a mismatch, so the comparison below never
    // dereferences an empty expected value.
    ASSERT_EQ(result.has_value(), GetParam().expected.has_value()) << '"' << GetParam().text << '"';
    if (result) {
        EXPECT_EQ(ld(*result), *GetParam().expected) << '"' << GetParam().text << '"';
    }
}

// A mantissa without digits counts as zero when a point or a complete exponent stands there, so
// ".", "e5" and ".e-2" are read, but an exponent without digits is refused. A huge exponent gives
// infinity without a fault, even with a zero mantissa as in 0e5120, and a very negative one gives
// zero. Unlike readWhole, hex is refused here.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadRealTest,
    testing::Values(
        RealCase{"Plain", "2.5", 2.5L}, RealCase{"BlankAndMinus", " -0.75", -0.75L},
        RealCase{"Exponent", "1.5E-2", 0.015L}, RealCase{"TrailingPoint", "5.", 5.0L},
        RealCase{"LeadingPoint", ".5", 0.5L}, RealCase{"MinusLeadingPoint", "-.5", -0.5L},
        RealCase{"PositiveExponent", "1.5e3", 1500.0L}, RealCase{"LonePoint", ".", 0.0L},
        RealCase{"BareExponent", "e5", 0.0L}, RealCase{"PointAndExponent", ".e-2", 0.0L},
        RealCase{"Huge", "1e6000", HUGE_VALL}, RealCase{"ZeroTimesHugeScale", "0e5120", HUGE_VALL},
        RealCase{"Tiny", "1e-6000", 0.0L}, RealCase{"TenthIsRounded", "0.1", 0.1L},
        RealCase{"Empty", "", std::nullopt}, RealCase{"LonePlus", "+", std::nullopt},
        RealCase{"Comma", "2,5", std::nullopt}, RealCase{"TrailingBlank", "2.5 ", std::nullopt},
        RealCase{"ExponentWithoutDigits", "5e", std::nullopt},
        RealCase{"ExponentSignOnly", "1e+", std::nullopt},
        RealCase{"TwoPoints", "1.2.3", std::nullopt}, RealCase{"Hex", "0x10", std::nullopt},
        RealCase{"BlankAfterSign", "- 1", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Negative zero compares equal to zero, so the equality check alone would pass for either; only
// the sign bit tells them apart.
TEST(ReadReal, MinusPointIsNegativeZero) {
    const auto result = readReal("-.");
    ASSERT_TRUE(result);
    EXPECT_EQ(ld(*result), 0.0L);
    EXPECT_TRUE(std::signbit(ld(*result)));
}

TEST(ReadReal, BeyondDoubleRangeFaultsOnlyWhenStored) {
    const auto result = readReal("1e400");
    ASSERT_TRUE(result);
    // Dividing by 1e400L first brings the value near 1, where it can be narrowed to the double
    // that EXPECT_NEAR works with.
    EXPECT_NEAR(static_cast<double>(ld(*result) / 1e400L), 1.0, 1e-15);
    EXPECT_THROW(toDouble(*result), FloatFault);
}

TEST(ReadReal, BeyondExtendedRangeIsAnOverflowFault) {
    // The exception is caught by hand because EXPECT_THROW would check its type but not its kind.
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
    // 5000 nines are about 1e5000, past the extended maximum, so a parser that calculated before
    // it had checked the whole text would throw here.
    const std::string digits(5000, '9');
    for (const std::string& text :
         {digits + ",", digits + "e", digits + ".5x", digits + " ", digits + "." + digits + "-"}) {
        // Declared outside the macro so that the value assigned inside it can still be examined on
        // the next line.
        std::optional<Extended> result;
        // The message shows just the last three characters, which hold the bad ending, instead of
        // thousands of nines.
        EXPECT_NO_THROW(result = readReal(text)) << text.substr(text.size() - 3);
        EXPECT_FALSE(result) << text.substr(text.size() - 3);
    }
}

TEST(ReadReal, InfinityStoresAsInfinity) { EXPECT_TRUE(std::isinf(toDouble(*readReal("1e6000")))); }

// The smallest positive double is about 4.9e-324, so 1e-400 becomes zero, while 1e-320 is still
// held as a denormal. Neither store raises a fault.
TEST(ReadReal, TinyValuesBecomeDenormalOrZeroWhenStored) {
    EXPECT_EQ(toDouble(*readReal("1e-400")), 0.0);
    EXPECT_GT(toDouble(*readReal("1e-320")), 0.0);
}

// glibc's strtold is correctly rounded to the same format; up to 19 digits and
// |k| <= 27 both must agree bit for bit.
TEST(ReadReal, AgreesWithCorrectlyRoundedReference) {
    // A fixed seed repeats the same sequence on each run with the same standard library, so a
    // failing text can be reproduced.
    std::mt19937_64 random(20261216);
    // Nineteen digits stay below 10^19, which is under 2^64, and 10^27 is 2^27 × 5^27 with 5^27
    // under 2^63. Both therefore fit a 64-bit significand exactly, and a single multiplication or
    // division rounds just once. Longer digits or larger powers would lose that guarantee of bit
    // equality.
    std::uniform_int_distribution<int> digitCount(1, 19);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int round = 0; round < 200000; ++round) {
        const int count = digitCount(random);
        std::string digits;
        for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + digit(random));
        // Zero puts the point after the last digit and count puts it before the first, so both
        // "123." and ".123" shapes occur.
        const int fractionDigits = std::uniform_int_distribution<int>(0, count)(random);
        // Exponent chosen so that k = exponent - fractionDigits stays within [-27, 27].
        const int k = std::uniform_int_distribution<int>(-27, 27)(random);
        // Adding the fraction digits back makes up for the point: digits 123 with three of them
        // after the point and k = -2 give ".123e1", which is 123 × 10^-2.
        const int exponent = k + fractionDigits;
        std::string text = digits.substr(0, count - fractionDigits) + "." +
                           digits.substr(count - fractionDigits) + "e" + std::to_string(exponent);
        if (round % 2) text = "-" + text;
        const auto result = readReal(text);
        ASSERT_TRUE(result) << text;
        const long double reference = std::strtold(text.c_str(), nullptr);
        const long double value = ld(*result);
        // The 80-bit value fills ten bytes and the rest of the long double is padding with no
        // defined content, so comparing sizeof bytes could fail at random. Comparing bytes also
        // tells negative zero from zero, which == would not.
        ASSERT_EQ(std::memcmp(&value, &reference, 10), 0)
            << text << " gives " << static_cast<double>(value);
    }
}

TEST(WholeToText, WritesDigitsAndSign) {
    EXPECT_EQ(wholeToText(0), "0");
    EXPECT_EQ(wholeToText(-5), "-5");
    EXPECT_EQ(wholeToText(1234567), "1234567");
    // The minimum has no positive counterpart in 32 bits, so negating it at that width before
    // writing the digits would overflow.
    EXPECT_EQ(wholeToText(-2147483647 - 1), "-2147483648");
    // Eleven digits show that the argument is not cut down to 32 bits.
    EXPECT_EQ(wholeToText(10000000000), "10000000000");
}

struct RoundCase {
    long double value;
    std::int64_t even;
    std::int64_t truncated;
};

TEST(Rounding, TiesGoToEvenAndTruncationGoesTowardZero) {
    // 4503599627370497.5 is 2^52 + 1.5 and needs 54 significant bits, one more than a double has,
    // so passing through double would lose the half. -2^63 is the lowest value that still fits the
    // 64-bit result.
    const RoundCase cases[] = {
        {2.5L, 2, 2},
        {3.5L, 4, 3},
        {-2.5L, -2, -2},
        {0.5L, 0, 0},
        {1.5L, 2, 1},
        {2.6L, 3, 2},
        {2.99L, 3, 2},
        {-2.99L, -3, -2},
        {-2.7L, -3, -2},
        {-0.5L, 0, 0},
        {1e10L, 10000000000, 10000000000},
        {4503599627370497.5L, 4503599627370498, 4503599627370497},
        {-9223372036854775808.0L, INT64_MIN, INT64_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundEven(Extended::fromLongDouble(c.value)), c.even)
            << static_cast<double>(c.value);
        EXPECT_EQ(truncZero(Extended::fromLongDouble(c.value)), c.truncated)
            << static_cast<double>(c.value);
    }
}

TEST(Rounding, NeighboursOfTiesRoundAwayFromTheTie) {
    for (long double tie : {0.5L, 1.5L, 2.5L, 1000000.5L, -7.5L}) {
        // These are the closest long doubles on each side of the tie. Narrowed to double they
        // would collapse onto it: just above 0.5 must give 1, but 0.5 itself rounds to 0. The
        // floor also works for negative ties: for -7.5 it is -8, so the neighbours give -7 and -8.
        const long double above = std::nextafterl(tie, HUGE_VALL);
        const long double below = std::nextafterl(tie, -HUGE_VALL);
        EXPECT_EQ(roundEven(Extended::fromLongDouble(above)),
                  static_cast<std::int64_t>(std::floor(tie)) + 1);
        EXPECT_EQ(roundEven(Extended::fromLongDouble(below)),
                  static_cast<std::int64_t>(std::floor(tie)));
    }
}

TEST(Rounding, OutOfWideRangeIsInvalidOperation) {
    // 2^63 is one past the largest 64-bit integer. Long doubles are two apart just beyond that
    // magnitude, so -9223372036854775810 is the first one below the range.
    for (long double bad :
         {9223372036854775808.0L, -9223372036854775810.0L, HUGE_VALL, -HUGE_VALL, std::nanl("")}) {
        EXPECT_THROW(roundEven(Extended::fromLongDouble(bad)), FloatFault);
        EXPECT_THROW(truncZero(Extended::fromLongDouble(bad)), FloatFault);
    }
    // Just below 2^63 rounds up to 2^63 itself, which is out of range.
    EXPECT_THROW(roundEven(Extended::fromLongDouble(9223372036854775807.5L)), FloatFault);
}

TEST(Rounding, WideValueStoredAsWholeKeepsLow32Bits) {
    // 10000000000 less 2 × 4294967296 is 1410065408, the low 32 bits. From 2^31 upwards those bits
    // read as a negative number, so 3000000000 becomes -1294967296.
    EXPECT_EQ(wrapToWhole(truncZero(Extended(1e10))), 1410065408);
    EXPECT_EQ(wrapToWhole(2147483648LL), -2147483647 - 1);
    EXPECT_EQ(wrapToWhole(3000000000LL), -1294967296);
    EXPECT_EQ(wrapToWhole(4294967297LL), 1);
}

TEST(FracPart, KeepsTheSignAndIsExact) {
    EXPECT_EQ(ld(fracPart(Extended(3.75))), 0.75L);
    EXPECT_EQ(ld(fracPart(Extended(-1.25))), -0.25L);
    EXPECT_EQ(ld(fracPart(Extended(5))), 0.0L);
    // 1e30 is far beyond 64-bit integers, so the whole part cannot be taken by way of one. At that
    // size a long double has no fraction bits left, hence the exact zero.
    EXPECT_EQ(ld(fracPart(Extended::fromLongDouble(1e30L))), 0.0L);
    EXPECT_THROW(fracPart(Extended::fromLongDouble(HUGE_VALL)), FloatFault);
}

// Runs the operation and returns the kind of fault it threw, so that a row can compare kinds in
// one expression.
FloatFault::Kind faultOf(auto operation) {
    try {
        operation();
    } catch (const FloatFault& f) {
        return f.kind();
    }
    // ADD_FAILURE records the failure without leaving the function, which must still return
    // something. The Overflow below is a filler: a row expecting Overflow would match it, but the
    // test fails through this line all the same.
    ADD_FAILURE() << "no fault";
    return FloatFault::Kind::Overflow;
}

TEST(Arithmetic, FaultsWhereTheRulesRaiseThem) {
    using K = FloatFault::Kind;
    const Extended big = Extended::fromLongDouble(LDBL_MAX);
    const Extended inf = Extended::fromLongDouble(HUGE_VALL);
    // A nonzero number over zero is a division by zero, but zero over zero has no meaningful
    // result and counts as an invalid operation, like the infinity cases that follow.
    EXPECT_EQ(faultOf([] { return Extended(1) / 0; }), K::DivisionByZero);
    EXPECT_EQ(faultOf([] { return Extended(-3.5) / 0; }), K::DivisionByZero);
    EXPECT_EQ(faultOf([] { return Extended(0) / 0; }), K::InvalidOperation);
    EXPECT_EQ(faultOf([&] { return inf - inf; }), K::InvalidOperation);
    EXPECT_EQ(faultOf([&] { return Extended(0) * inf; }), K::InvalidOperation);
    EXPECT_EQ(faultOf([&] { return inf / inf; }), K::InvalidOperation);
    EXPECT_EQ(faultOf([&] { return big * 2; }), K::Overflow);
    EXPECT_EQ(faultOf([&] { return big + big; }), K::Overflow);
    // The power of ten grows by 300 with each division: fifteen give 1e4800, still in range, and
    // the sixteenth would give 1e5100. The fault has to come from the running extended result,
    // since each operand by itself is an ordinary double.
    EXPECT_EQ(faultOf([&] {
                  return Extended(1e300) / 1e-300 / 1e-300 / 1e-300 / 1e-300 / 1e-300 / 1e-300 /
                         1e-300 / 1e-300 / 1e-300 / 1e-300 / 1e-300 / 1e-300 / 1e-300 / 1e-300 /
                         1e-300 / 1e-300;
              }),
              K::Overflow);
    // 1e309 is an ordinary extended value, so here it is the store into a double that overflows.
    EXPECT_EQ(faultOf([] { return toDouble(Extended::fromLongDouble(1e309L)); }), K::Overflow);
}

TEST(Arithmetic, InfinityPassesThroughWithoutNewFaults) {
    // An infinite operand is not an overflow in itself: sums and quotients that have a defined
    // result return it without throwing.
    const Extended inf = Extended::fromLongDouble(HUGE_VALL);
    EXPECT_TRUE(std::isinf(ld(inf + 1)));
    EXPECT_EQ(ld(Extended(1) / inf), 0.0L);
    EXPECT_TRUE(std::isinf(toDouble(inf)));
}

TEST(Arithmetic, MixedOperandsEnterExactly) {
    // 4.1 enters as its double, not as the decimal.
    EXPECT_EQ(ld(Extended(15) * 4.1), 15.0L * static_cast<long double>(4.1));
    // The double nearest to 4.1 lies slightly below it, so the product falls just short of 61.5.
    // This matters to a later rounding, which sees no tie.
    EXPECT_LT(ld(Extended(15) * 4.1), 61.5L);
    // The integer is widened before the addition, so the sum passes the 32-bit maximum instead of
    // wrapping.
    EXPECT_EQ(ld(Extended(2147483647) + 1), 2147483648.0L);
    EXPECT_EQ(ld(Extended(50) / 120 * 100), 50.0L / 120.0L * 100.0L);
}

TEST(Arithmetic, UnderflowGivesDenormalWithoutFault) {
    const Extended tiny = Extended::fromLongDouble(LDBL_MIN);
    // LDBL_MIN is the smallest normal value; a 1024th of it still fits as a denormal with fewer
    // significant bits. Its square, on the next line, is too small even for that and becomes zero.
    EXPECT_GT(ld(tiny / 1024), 0.0L);
    EXPECT_EQ(ld(tiny * LDBL_MIN), 0.0L);
}

TEST(WrappingArithmetic, WrapsModulo2To32) {
    EXPECT_EQ(wrapAdd(2147483647, 1), -2147483647 - 1);
    EXPECT_EQ(wrapSub(-2147483647 - 1, 1), 2147483647);
    EXPECT_EQ(wrapMul(65536, 65536), 0);
    // 20000000 × 140 is 2800000000, and less 4294967296 that is -1494967296.
    EXPECT_EQ(wrapMul(20000000, 140), -1494967296);
    EXPECT_EQ(wrapMul(-3, 7), -21);
}

TEST(FloatFaultText, IsTheReportText) {
    // Compares the characters and not the pointers, so the wording has to match to the final full
    // stop.
    EXPECT_STREQ(FloatFault(FloatFault::Kind::DivisionByZero).what(),
                 "Floating point division by zero.");
    EXPECT_STREQ(FloatFault(FloatFault::Kind::InvalidOperation).what(),
                 "Invalid floating point operation.");
    EXPECT_STREQ(FloatFault(FloatFault::Kind::Overflow).what(), "Floating point overflow.");
}

}  // namespace
}  // namespace kladomer
