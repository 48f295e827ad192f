/*
 * Checks the lumber calculation at three depths: how a number becomes text with three decimals,
 * what the two amount functions give for one piece volume, and what the whole rule gives for five
 * typed fields. The tests are table driven: a case struct holds the inputs and the expected
 * outcome, and a parameterised test makes the call and compares. Figures are cut off after the
 * third decimal, not rounded, so the tables hold 99.999 where paper gives 100. Impossible
 * arithmetic is expected as a thrown FloatFault, while a field that cannot be read is expected as
 * a returned LumberProblem.
 */
#include "calc/lumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <variant>

#include "numbers/numbers.h"
#include "tests/support/extended_bits.h"

namespace kladomer {

// Found by argument-dependent lookup, so outside the unnamed namespace.
void PrintTo(const LumberResult& r, std::ostream* os) {
    *os << (r.countGiven ? "volume " : "count ") << r.texts.amount << ", per m³ "
        << r.texts.perCubicMetre;
}

// The number is the enumerator's value. It shows up when LumberOutcome values differ, because
// GoogleTest prints whichever alternative the variant holds.
void PrintTo(LumberProblem problem, std::ostream* os) {
    *os << "problem " << static_cast<int>(problem);
}

namespace {

struct PressCase {
    const char* name;
    double thickness;  // mm
    double width;      // mm
    double length;     // m
    // Chooses which function the test calls, and with it the meaning of amount and result.
    bool countGiven;
    double amount;  // pieces when the count is given, m³ otherwise
    // The figure that was not given: m³ for a given count, pieces for a given volume.
    const char* result;
    const char* perCubicMetre;
};

// Without an overload GoogleTest would dump the bytes of the struct. This one is found although it
// stands in the unnamed namespace, because PressCase is declared there too.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class LumberPressTest : public testing::TestWithParam<PressCase> {};

TEST_P(LumberPressTest, ShowsTruncatedThreeDecimals) {
    const PressCase& c = GetParam();
    // Both expected texts depend on this one double. For 25 × 150 mm × 6 m it is about 0.0225 m³:
    // ten pieces come to a hair under 0.225 and show as 0.224, and 1 / 0.0225 shows as 44.444.
    const double piece = pieceVolume(c.thickness, c.width, c.length);
    const LumberTexts texts =
        c.countGiven ? lumberFromCount(c.amount, piece) : lumberFromVolume(c.amount, piece);
    EXPECT_EQ(texts.amount, c.result);
    EXPECT_EQ(texts.perCubicMetre, c.perCubicMetre);
}

// Whole or short decimal results often lie just below in base two and show
// as a run of nines.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, LumberPressTest,
    testing::Values(
        PressCase{"TenBoardsOf25x150x6", 25, 150, 6, true, 10, "0.224", "44.444"},
        PressCase{"HundredBoardsMakeOneCubicMetre", 25, 100, 4, true, 100, "1.000", "99.999"},
        PressCase{"VolumeGivenShowsRunOfNines", 16, 75, 2.5, false, 0.3, "99.999", "333.333"},
        PressCase{"VolumeGivenWholeCount", 16, 75, 2, false, 0.3, "125.000", "416.666"},
        PressCase{"NegativeCountOneMinusSign", 25, 100, 4, true, -250, "-2.500", "99.999"},
        PressCase{"NegativeLengthRunOfNines", 25, 100, -4, false, 0.5, "-49.999", "-99.999"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
    const char* name;
    // Wider than a double: the cases need a 64-bit significand to hold the number just below one
    // and INT64_MAX exactly.
    Extended value;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class ThreeDecimalTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(ThreeDecimalTextTest, TruncatesToThreeDecimals) {
    EXPECT_EQ(threeDecimalText(GetParam().value), GetParam().text);
}

// 3.0078125 must give 3.007 where rounding would give 3.008. The sign has to be decided apart from
// the whole part: -0.5 keeps its minus although its whole part is zero, while a negative number
// whose shown digits are all zero loses it.
INSTANTIATE_TEST_SUITE_P(
    Values, ThreeDecimalTextTest,
    testing::Values(TextCase{"Half", 2.5, "2.500"},
                    TextCase{"OneSixteenthTruncated", 0.0625, "0.062"},
                    TextCase{"TruncatedNotRounded", 3.0078125, "3.007"},
                    TextCase{"Whole", 7, "7.000"}, TextCase{"Zero", 0, "0.000"},
                    // The double 0.009 lies just below 0.009.
                    TextCase{"HeldBelowDecimal", 0.009, "0.008"},
                    TextCase{"OneLeadingZero", 0.05, "0.050"},
                    TextCase{"TwoLeadingZeros", 0.001, "0.001"},
                    TextCase{"JustBelowOne", x87::fromBits({0x3ffe, 0xffffffffffffffff}), "0.999"},
                    TextCase{"NegativeOneMinusSign", -2.5, "-2.500"},
                    TextCase{"NegativeBelowOne", -0.5, "-0.500"},
                    TextCase{"NegativeLeadingZeros", -0.0625, "-0.062"},
                    TextCase{"NegativeTruncatedToZeroHasNoSign",
                             x87::fromBits({0xbff1, 0xd1b71758e219652c}),  // -0.0001
                             "0.000"},
                    TextCase{"MinusZero", -0.0, "0.000"},
                    TextCase{"WholePartBeyond32BitsInFull", 2147483648.5, "2147483648.500"},
                    TextCase{"NegativeBeyond32BitsInFull", -3000000000.25, "-3000000000.250"},
                    TextCase{"LargestWholePart", INT64_MAX, "9223372036854775807.000"},
                    TextCase{"SmallestWholePart", INT64_MIN, "-9223372036854775808.000"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FaultCase {
    const char* name;
    // Held as a callable so that the fault is raised inside the test's try block and not while the
    // table is being built.
    std::function<void()> run;
    FloatFault::Kind kind;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class LumberFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(LumberFaultTest, RaisesFault) {
    try {
        GetParam().run();
        // Reached only when the call returned normally. ADD_FAILURE records the failure without
        // needing a return value to compare.
        ADD_FAILURE() << "no fault raised";
    } catch (const FloatFault& fault) {
        // The kind must match as well, since division by zero, an invalid operation and overflow
        // are told apart. The fault's own text is added to the failure message.
        EXPECT_EQ(fault.kind(), GetParam().kind) << fault.what();
    }
}

using Kind = FloatFault::Kind;

// The kinds follow floating-point rules: a non-zero number over zero is a division by zero, while
// 0 / 0 and infinity × 0 are invalid operations. A whole part that does not fit 64 bits is invalid
// too: 1e22 pieces of 0.01 m³ make 1e20, above the limit of about 9.2e18.
INSTANTIATE_TEST_SUITE_P(
    Faults, LumberFaultTest,
    testing::Values(
        // A zero size: the volume 10 × 0 shows as 0.000, then 1 / 0 faults.
        FaultCase{"ZeroThicknessCountGiven", [] { lumberFromCount(10, pieceVolume(0, 150, 6)); },
                  Kind::DivisionByZero},
        FaultCase{"ZeroWidthVolumeGiven", [] { lumberFromVolume(0.3, pieceVolume(25, 0, 6)); },
                  Kind::DivisionByZero},
        FaultCase{"ZeroLengthAndZeroVolume", [] { lumberFromVolume(0, pieceVolume(25, 150, 0)); },
                  Kind::InvalidOperation},
        // An infinite count (typed 1e6000) times a zero piece volume.
        FaultCase{"InfiniteCountTimesZeroPiece",
                  [] { lumberFromCount(HUGE_VAL, pieceVolume(0, 150, 6)); },
                  Kind::InvalidOperation},
        FaultCase{"WholePartBeyond64Bits", [] { lumberFromCount(1e22, pieceVolume(25, 100, 4)); },
                  Kind::InvalidOperation},
        FaultCase{"InfiniteResult", [] { threeDecimalText(Extended(HUGE_VAL)); },
                  Kind::InvalidOperation},
        FaultCase{"PieceVolumeBeyondDoubles", [] { pieceVolume(1e300, 1e300, 1e300); },
                  Kind::Overflow}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole rule of "Расчет", from the typed texts.

using LumberOutcome = std::variant<LumberResult, LumberProblem>;

struct RuleCase {
    const char* name;
    // Texts as typed, in the order thickness, width, length, count, volume.
    LumberInputs inputs;
    LumberOutcome expected;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class LumberRuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(LumberRuleTest, ReadsTheFieldsInOrder) {
    // Variants are equal only if they hold the same alternative with equal contents, so a problem
    // can never pass for a result. Rows with several bad fields fix the order of reading: the
    // first bad one decides the outcome.
    EXPECT_EQ(lumberAmounts(GetParam().inputs), GetParam().expected);
}

// Rows whose figures are the worked examples above, typed.
INSTANTIATE_TEST_SUITE_P(
    Rule, LumberRuleTest,
    testing::Values(
        RuleCase{
            "CountGiven", {"25", "150", "6", "10", ""}, LumberResult{{"0.224", "44.444"}, true}},
        RuleCase{"VolumeGiven",
                 {"16", "75", "2", "", "0.3"},
                 LumberResult{{"125.000", "416.666"}, false}},
        // The count wins; the volume field is not read at all.
        RuleCase{"CountWinsOverAnyVolume",
                 {"25", "150", "6", "10", "1e400"},
                 LumberResult{{"0.224", "44.444"}, true}},
        RuleCase{
            "NoThicknessBeforeAnythingElse", {"", "1e400", "", "", ""}, LumberProblem::NoThickness},
        RuleCase{"NoWidthBeforeNoLength", {"25", "x", "", "10", ""}, LumberProblem::NoWidth},
        RuleCase{"NoLength", {"25", "150", "6 m", "10", ""}, LumberProblem::NoLength},
        RuleCase{"NeitherCountNorVolume", {"25", "150", "6", "ten", ""}, LumberProblem::NoAmount}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LumberRuleFaultTest, NumberBeyondDoublesFaultsWhenItsFieldIsRead) {
    try {
        // 1e400 is a well-formed number too large for a double, so it faults instead of counting
        // as a missing width. The empty length after it would be a LumberProblem, but reading
        // never gets that far.
        lumberAmounts({"25", "1e400", "", "", ""});
        ADD_FAILURE() << "no fault raised";
    } catch (const FloatFault& fault) {
        EXPECT_EQ(fault.kind(), Kind::Overflow) << fault.what();
    }
    // A zero size divides by zero once every field has been read.
    try {
        // A typed zero is a readable thickness, so the answer is not NoThickness. The piece volume
        // becomes 0 and the division for pieces per m³ faults.
        lumberAmounts({"0", "150", "6", "10", ""});
        ADD_FAILURE() << "no fault raised";
    } catch (const FloatFault& fault) {
        EXPECT_EQ(fault.kind(), Kind::DivisionByZero) << fault.what();
    }
}

}  // namespace
}  // namespace kladomer
