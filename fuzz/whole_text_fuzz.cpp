// wholeToText against digits worked out here, and the round trip back: the
// text of any 32-bit value, with leading blanks, a plus sign or leading zeros
// added, reads back as that value with readWhole (and with readReal, exactly);
// so does the value's 32-bit pattern written in hexadecimal behind any of the
// five prefixes, and, behind a minus sign, the pattern of its negation.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/check.h"
#include "numbers/numbers.h"
#include "tests/support/extended_bits.h"

namespace {

using kladomer::fuzz::check;
using kladomer::fuzz::quoted;

std::string decimalDigits(std::uint64_t magnitude) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    return digits;
}

std::string expectedText(std::int64_t value) {
    // The magnitude in unsigned arithmetic, where the most negative value has one.
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? "-" + decimalDigits(0 - bits) : decimalDigits(bits);
}

std::string hexDigits(std::uint32_t bits, bool lowerCase) {
    const char* alphabet = lowerCase ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string digits;
    do {
        digits.insert(digits.begin(), alphabet[bits & 0xfu]);
        bits >>= 4;
    } while (bits != 0);
    return digits;
}

void readsBack(const std::string& text, std::int32_t value) {
    const std::optional<std::int32_t> got = kladomer::readWhole(text);
    check(got == value, "readWhole does not read back",
          quoted(text) + " should give " + std::to_string(value) + ", gives " +
              (got ? std::to_string(*got) : std::string("failure")));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);

    const auto wide = input.ConsumeIntegral<std::int64_t>();
    check(kladomer::wholeToText(wide) == expectedText(wide), "wholeToText of a 64-bit value",
          std::to_string(wide) + " gives " + quoted(kladomer::wholeToText(wide)));

    const auto value = input.ConsumeIntegral<std::int32_t>();
    const std::string text = kladomer::wholeToText(value);
    check(text == expectedText(value), "wholeToText of a 32-bit value", quoted(text));
    readsBack(text, value);

    const std::string blanks(input.ConsumeIntegralInRange<std::size_t>(0, 12), ' ');
    const std::string zeros(input.ConsumeIntegralInRange<std::size_t>(0, 12), '0');
    const bool negative = value < 0;
    const std::string digits = negative ? text.substr(1) : text;
    const std::string sign = negative ? "-" : input.ConsumeBool() ? "+" : "";
    readsBack(blanks + sign + zeros + digits, value);

    const std::optional<kladomer::Extended> real =
        kladomer::readReal(blanks + sign + zeros + digits);
    check(real && kladomer::x87::toLongDouble(*real) == value, "readReal does not read back",
          quoted(text));

    static constexpr std::array<std::string_view, 5> kPrefixes{"$", "x", "X", "0x", "0X"};
    const std::string prefix(kPrefixes[input.ConsumeIntegralInRange<std::size_t>(0, 4)]);
    const bool lowerCase = input.ConsumeBool();
    const auto bits = static_cast<std::uint32_t>(value);
    // Leading zeros may pad the hexadecimal digits to any length.
    readsBack(blanks + prefix + zeros + hexDigits(bits, lowerCase), value);
    readsBack(blanks + "-" + prefix + zeros + hexDigits(0u - bits, lowerCase), value);
    return 0;
}
