// readWhole on any text against a reader written afresh from the rules for
// whole numbers: leading spaces, one sign, then a hexadecimal form ("$", "x",
// "X", "0x", "0X" and hexadecimal digits) or a decimal form, within 32 bits.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/check.h"
#include "numbers/numbers.h"

namespace {

constexpr auto npos = std::string_view::npos;

bool onlyFrom(std::string_view text, std::string_view alphabet) {
    return !text.empty() && text.find_first_not_of(alphabet) == npos;
}

std::string_view significant(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == npos ? std::string_view{} : digits.substr(first);
}

// Here the limits are stated as digit counts: a value above 0FFFFFFF before a
// digit is added is the same as a ninth significant hexadecimal digit, and
// the decimal limit per digit never decides anything the final range test
// would not.
std::optional<std::int32_t> expectedWhole(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == npos) return std::nullopt;
    std::string_view rest = text.substr(start);
    bool negative = false;
    if (rest.front() == '+' || rest.front() == '-') {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    std::optional<std::string_view> hexDigits;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        hexDigits = rest.substr(1);
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        hexDigits = rest.substr(2);
    }
    if (hexDigits) {
        if (!onlyFrom(*hexDigits, "0123456789abcdefABCDEF")) return std::nullopt;
        const std::string_view digits = significant(*hexDigits);
        if (digits.size() > 8) return std::nullopt;
        const std::uint32_t bits =
            digits.empty()
                ? 0u
                : static_cast<std::uint32_t>(std::stoul(std::string(digits), nullptr, 16));
        // Two's complement, negated modulo 2^32 for a minus sign.
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }

    if (!onlyFrom(rest, "0123456789")) return std::nullopt;
    const std::string_view digits = significant(rest);
    if (digits.size() > 10) return std::nullopt;
    const long long magnitude = digits.empty() ? 0 : std::stoll(std::string(digits));
    const long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::string shown(std::optional<std::int32_t> value) {
    return value ? std::to_string(*value) : std::string("failure");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> got = kladomer::readWhole(text);
    const std::optional<std::int32_t> expected = expectedWhole(text);
    kladomer::fuzz::check(
        got == expected, "readWhole disagrees with the reference reader",
        kladomer::fuzz::quoted(text) + " gives " + shown(got) + ", expected " + shown(expected));
    return 0;
}
