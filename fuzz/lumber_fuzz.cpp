// The lumber rules on any input: once with five texts read the way the panel
// reads its fields (thickness, width, length, then the count or else the
// volume, each stored into a double at once), once with any five doubles,
// infinities and NaN included. Every outcome is either two texts written as
// an optional minus, whole digits, a point and exactly three decimals (never
// "-0.000"), or a FloatFault; a zero piece volume faults as a division by
// zero, or as an invalid operation when the volume given is zero as well.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "calc/lumber.h"
#include "fuzz/check.h"
#include "numbers/numbers.h"

namespace {

using kladomer::FloatFault;
using kladomer::LumberTexts;
using kladomer::fuzz::check;
using kladomer::fuzz::quoted;

bool wellWritten(std::string_view text) {
    std::string_view rest = text;
    if (rest.starts_with('-')) rest.remove_prefix(1);
    const std::size_t point = rest.find('.');
    if (point == std::string_view::npos || point == 0 || rest.size() != point + 4) return false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (i != point && (rest[i] < '0' || rest[i] > '9')) return false;
    }
    // No leading zero in the whole part, and no minus on a zero.
    if (rest[0] == '0' && point > 1) return false;
    return !(text.starts_with('-') && rest == "0.000");
}

struct Inputs {
    double thickness, width, length;
    bool countGiven;
    double amount;
};

std::string describe(const Inputs& in) {
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, "%a x %a x %a, %s %a", in.thickness, in.width, in.length,
                  in.countGiven ? "count" : "volume", in.amount);
    return buffer;
}

void press(const Inputs& in) {
    std::optional<LumberTexts> texts;
    std::optional<FloatFault::Kind> fault;
    std::optional<double> piece;
    try {
        piece = kladomer::pieceVolume(in.thickness, in.width, in.length);
        texts = in.countGiven ? kladomer::lumberFromCount(in.amount, *piece)
                              : kladomer::lumberFromVolume(in.amount, *piece);
    } catch (const FloatFault& f) {
        fault = f.kind();
    }
    const std::string where = describe(in);
    if (texts) {
        check(wellWritten(texts->amount) && wellWritten(texts->perCubicMetre),
              "lumber result badly written",
              where + " gives " + quoted(texts->amount) + " and " + quoted(texts->perCubicMetre));
    }
    // An optional without a value (the piece volume itself faulted) is not 0.
    if (piece != 0.0 || !std::isfinite(in.amount)) return;
    check(fault.has_value(), "a zero piece volume without a fault", where);
    const bool bothZero = !in.countGiven && in.amount == 0;
    check(*fault ==
              (bothZero ? FloatFault::Kind::InvalidOperation : FloatFault::Kind::DivisionByZero),
          "a zero piece volume gives the wrong fault", where);
}

// A field's value as the panel gets it: readReal, stored into a double.
// Empty: not a number. Faults propagate.
std::optional<double> fieldValue(const std::string& text) {
    const std::optional<kladomer::Extended> value = kladomer::readReal(text);
    if (!value) return std::nullopt;
    return kladomer::toDouble(*value);
}

void pressWithTexts(FuzzedDataProvider& input) {
    std::array<std::string, 5> fields;  // thickness, width, length, count, volume
    for (std::string& field : fields) field = input.ConsumeRandomLengthString(64);
    try {
        std::array<double, 3> sizes{};
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const std::optional<double> size = fieldValue(fields[i]);
            if (!size) return;  // the panel names the field and stops
            sizes[i] = *size;
        }
        std::optional<double> amount = fieldValue(fields[3]);
        const bool countGiven = amount.has_value();
        if (!countGiven) amount = fieldValue(fields[4]);
        if (!amount) return;
        press({sizes[0], sizes[1], sizes[2], countGiven, *amount});
    } catch (const FloatFault& f) {
        check(f.kind() == FloatFault::Kind::Overflow, "reading a field faults other than overflow");
    }
}

double anyDouble(FuzzedDataProvider& input) {
    std::uint64_t bits = input.ConsumeIntegral<std::uint64_t>();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    if (input.ConsumeBool()) {
        pressWithTexts(input);
    } else {
        const Inputs in{anyDouble(input), anyDouble(input), anyDouble(input), input.ConsumeBool(),
                        anyDouble(input)};
        press(in);
    }
    return 0;
}
