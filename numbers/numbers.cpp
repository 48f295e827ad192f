/*
 * Turns typed text into numbers and whole numbers back into text. Both readers first strip leading
 * spaces and one sign, then handle the remaining text as unsigned digits and apply the sign last.
 * Malformed text gives an empty optional, while a real that overflows during scaling throws from
 * the Extended operators. Reals are built as one whole number from all their digits, then scaled
 * once by a power of ten.
 */
#include "numbers/numbers.h"

namespace kladomer {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigit(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The sign is applied modulo 2^32, so all eight-digit patterns are accepted: "FFFFFFFF" gives -1,
// and with a minus sign 1.
std::optional<std::int32_t> readHex(std::string_view digits, bool negative) {
    if (digits.empty()) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        const int digit = hexDigit(c);
        // Tested before multiplying: a value above 0x0FFFFFFF would lose its top digit in the
        // shift by 16. Leading zeros don't count towards the limit.
        if (digit < 0 || value > 0x0FFFFFFFu) return std::nullopt;
        value = value * 16u + static_cast<std::uint32_t>(digit);
    }
    if (negative) value = 0u - value;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> readDecimal(std::string_view digits, bool negative) {
    if (digits.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : digits) {
        // Stops before the value can grow past 2147483649, so 64 bits are ample and the exact
        // range test can wait until after the loop.
        if (!isDigit(c) || value > 214748364) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // The negative side reaches one further, so "-2147483648" is read and "2147483648" fails.
    if (value > (negative ? 2147483648LL : 2147483647LL)) return std::nullopt;
    return static_cast<std::int32_t>(negative ? -value : value);
}

// Skips the leading spaces and one sign; returns the rest.
std::string_view skipBlanksAndSign(std::string_view text, bool& negative) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    return text.substr(i);
}

// 10^n for n >= 0 by repeated squaring, each product rounded to extended.
Extended powerOfTen(int n) {
    Extended result = 1;
    Extended base = 10;
    while (n > 0) {
        if (n & 1) result *= base;
        n >>= 1;
        // Squaring after the last bit would be wasted, and for n = 4096 it would form 10^8192 and
        // throw an overflow.
        if (n > 0) base *= base;
    }
    return result;
}

constexpr int kScaleLimit = 5120;
// Largest power of ten applied in one step, so that the factor itself stays
// inside the extended range.
constexpr int kScaleStep = 4096;

}  // namespace

std::optional<std::int32_t> readWhole(std::string_view text) {
    bool negative = false;
    std::string_view rest = skipBlanksAndSign(text, negative);
    if (rest.empty()) return std::nullopt;
    // The sign has already been taken, so "-$1F" gives -31, while "$-1F" fails in readHex.
    if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X') {
        return readHex(rest.substr(1), negative);
    }
    if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        return readHex(rest.substr(2), negative);
    }
    return readDecimal(rest, negative);
}

std::optional<Extended> readReal(std::string_view text) {
    bool negative = false;
    std::string_view rest = skipBlanksAndSign(text, negative);
    if (rest.empty()) return std::nullopt;

    // The whole text is read before any arithmetic: a text that is not a
    // number fails, even where its digits alone would overflow.
    std::size_t i = 0;
    while (i < rest.size() && isDigit(rest[i])) ++i;
    const std::string_view integerDigits = rest.substr(0, i);
    std::string_view fractionDigits;
    if (i < rest.size() && rest[i] == '.') {
        const std::size_t begin = ++i;
        while (i < rest.size() && isDigit(rest[i])) ++i;
        fractionDigits = rest.substr(begin, i - begin);
    }
    long long exponent = 0;
    if (i < rest.size() && (rest[i] == 'E' || rest[i] == 'e')) {
        ++i;
        bool exponentNegative = false;
        if (i < rest.size() && (rest[i] == '+' || rest[i] == '-')) {
            exponentNegative = rest[i] == '-';
            ++i;
        }
        // Rejects "1E" and "1E+". In "1Ex" the digit loop consumes nothing and the full-length
        // test below fails it.
        if (i == rest.size()) return std::nullopt;
        for (; i < rest.size() && isDigit(rest[i]); ++i) {
            // Saturate: anything this large is past both limits anyway.
            if (exponent < 100000000) exponent = exponent * 10 + (rest[i] - '0');
        }
        if (exponentNegative) exponent = -exponent;
    }
    if (i != rest.size()) return std::nullopt;

    Extended value = 0;
    for (char c : integerDigits) value = value * 10 + (c - '0');
    for (char c : fractionDigits) value = value * 10 + (c - '0');
    // Fraction digits were read as whole ones, so they lower the exponent: "12.34E5" becomes 1234
    // with scale 5 - 2 = 3, giving 1234000.
    long long scale = exponent - static_cast<long long>(fractionDigits.size());

    // Infinity is assigned here, not computed, so no fault is thrown. Smaller scales can still
    // overflow in the multiplications below, as "1E5000" does.
    if (scale >= kScaleLimit) {
        value = Extended::infinity();
    } else if (scale <= -kScaleLimit) {
        value = 0;
    } else if (value != 0) {
        // A scale of 5000 takes one step of 4096 and leaves 904 for the last multiplication.
        for (; scale > kScaleStep; scale -= kScaleStep) value *= powerOfTen(kScaleStep);
        for (; scale < -kScaleStep; scale += kScaleStep) value /= powerOfTen(kScaleStep);
        if (scale > 0) value *= powerOfTen(static_cast<int>(scale));
        // Divides by a positive power because 10^-n has no exact binary form, while powers up to
        // 10^27 fit the significand exactly.
        if (scale < 0) value /= powerOfTen(static_cast<int>(-scale));
    }
    return negative ? -value : value;
}

std::string wholeToText(std::int64_t value) { return std::to_string(value); }

}  // namespace kladomer
