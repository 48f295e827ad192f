// readReal on any text. The texts it takes are checked against a scanner
// written afresh from the rules for real numbers; the values against glibc's
// strtold, which is correctly rounded to the same x87 format:
// - up to 19 significant digits and |k| <= 27 (k = exponent - fraction
//   digits): the same bits;
// - k >= 5120: infinity, k <= -5120: zero, whatever the digits;
// - anything else: close to the exact value, and an overflow fault exactly
//   when the digits or the scaled value leave the extended range (both are
//   judged with a margin, since the steps round many times on the way).
// No other fault, no NaN, the sign of the text even on zero.
#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/check.h"
#include "numbers/numbers.h"
#include "tests/support/extended_bits.h"

namespace {

using kladomer::Extended;
using kladomer::FloatFault;
using kladomer::fuzz::check;
using kladomer::fuzz::quoted;
using kladomer::x87::sameBits;

constexpr auto npos = std::string_view::npos;
constexpr std::string_view kDigits = "0123456789";

// What a well-formed text says: its sign, all its digits without the leading
// zeros (one decimal integer), and k.
struct RealText {
    bool negative = false;
    std::string digits;
    long long k = 0;
};

// Reads the digits at the front of rest and drops them from it.
std::string_view takeDigits(std::string_view& rest) {
    const std::size_t end = std::min(rest.find_first_not_of(kDigits), rest.size());
    const std::string_view digits = rest.substr(0, end);
    rest.remove_prefix(end);
    return digits;
}

std::optional<RealText> scanReal(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == npos) return std::nullopt;
    std::string_view rest = text.substr(start);
    RealText real;
    if (rest.front() == '+' || rest.front() == '-') {
        real.negative = rest.front() == '-';
        rest.remove_prefix(1);
        if (rest.empty()) return std::nullopt;
    }
    std::string all(takeDigits(rest));
    if (rest.starts_with('.')) {
        rest.remove_prefix(1);
        const std::string_view fraction = takeDigits(rest);
        all += fraction;
        real.k -= static_cast<long long>(fraction.size());
    }
    if (rest.starts_with('e') || rest.starts_with('E')) {
        rest.remove_prefix(1);
        bool exponentNegative = false;
        if (rest.starts_with('+') || rest.starts_with('-')) {
            exponentNegative = rest.front() == '-';
            rest.remove_prefix(1);
        }
        const std::string_view exponentDigits = takeDigits(rest);
        if (exponentDigits.empty()) return std::nullopt;
        // Past 10^12 every outcome is already decided.
        long long exponent = 0;
        for (const char c : exponentDigits) {
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000'000LL);
        }
        real.k += exponentNegative ? -exponent : exponent;
    }
    if (!rest.empty()) return std::nullopt;
    const std::size_t first = all.find_first_not_of('0');
    real.digits = first == std::string::npos ? std::string() : all.substr(first);
    return real;
}

long double strtoldOf(const std::string& text) {
    errno = 0;
    return std::strtold(text.c_str(), nullptr);
}

// The digits times 10^power, correctly rounded.
long double exactlyRounded(const std::string& digits, long long power) {
    return strtoldOf(digits + "e" + std::to_string(power));
}

std::string describe(long double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.21Lg", x);
    return buffer;
}

// Within a relative 2^-40 of LDBL_MAX, or beyond it.
bool nearOrBeyondMax(long double x) {
    return !(std::fabs(x) < LDBL_MAX - std::ldexp(LDBL_MAX, -40));
}

constexpr long long kInfinityScale = 5120;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string where = quoted(text);

    std::optional<Extended> result;
    std::optional<FloatFault::Kind> fault;
    try {
        result = kladomer::readReal(text);
    } catch (const FloatFault& f) {
        fault = f.kind();
    }

    const std::optional<RealText> real = scanReal(text);
    if (!real) {
        check(!result && !fault, "readReal takes a text the rules refuse", where);
        return 0;
    }
    check(result || fault, "readReal refuses a text the rules take", where);
    check(!fault || *fault == FloatFault::Kind::Overflow, "readReal faults other than overflow",
          where);

    const std::string& digits = real->digits;
    const long long k = real->k;
    const bool scaled = !digits.empty() && k > -kInfinityScale && k < kInfinityScale;

    // Where the steps must and must not overflow. The digit integer alone
    // overflows when it is at least LDBL_MAX; "surely" means ten times over.
    const bool digitsNearMax = !digits.empty() && nearOrBeyondMax(exactlyRounded(digits, 0));
    const bool digitsSurelyOver = !digits.empty() && std::isinf(exactlyRounded(digits, -1));
    const bool valueNearMax = scaled && nearOrBeyondMax(exactlyRounded(digits, k));
    const bool valueSurelyOver = scaled && std::isinf(exactlyRounded(digits, k - 1));
    if (digitsSurelyOver || valueSurelyOver) {
        check(fault.has_value(), "readReal gives a value beyond the extended range", where);
    }
    if (!digitsNearMax && !valueNearMax) {
        check(!fault, "readReal faults on a value inside the extended range", where);
    }
    if (fault) return 0;

    const auto got = kladomer::x87::toLongDouble(*result);
    check(!std::isnan(got), "readReal gives NaN", where);
    check(std::signbit(got) == real->negative, "readReal loses the sign", where);
    const long double magnitude = std::fabs(got);

    if (k >= kInfinityScale) {
        check(std::isinf(got), "k >= 5120 must give infinity", where + " gives " + describe(got));
        return 0;
    }
    check(std::isfinite(got), "readReal gives infinity below k = 5120", where);
    if (digits.empty() || k <= -kInfinityScale) {
        check(magnitude == 0, "no digits or k <= -5120 must give zero",
              where + " gives " + describe(got));
        return 0;
    }

    const long double reference = exactlyRounded(digits, k);
    const std::string mismatch =
        where + " gives " + describe(got) + ", reference " + describe(reference);
    if (digits.size() <= 19 && k >= -27 && k <= 27) {
        check(sameBits(magnitude, reference), "readReal is not correctly rounded", mismatch);
        return 0;
    }
    if (valueNearMax) return 0;
    // Each digit and the powers of ten round on the way: a relative error far
    // below 2^-40, and one unit of the smallest denormal after the last step.
    const long double tolerance = std::ldexp(reference, -40) + 2 * LDBL_TRUE_MIN;
    check(std::fabs(magnitude - reference) <= tolerance, "readReal is far from the exact value",
          mismatch);
    return 0;
}
