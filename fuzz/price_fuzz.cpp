// The price a user types, on any text: a price within the largest one, or an
// error with its message. A price read is shown again as the program shows
// money, and that text reads back as the same price.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "estimate/money.h"
#include "fuzz/check.h"

using kladomer::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const QString text = QString::fromUtf8(input.data(), static_cast<qsizetype>(input.size()));
    const auto read = kladomer::readPrice(text);
    if (const auto* error = std::get_if<kladomer::MoneyError>(&read)) {
        check(!error->message.isEmpty(), "an error has its message", kladomer::fuzz::quoted(input));
        return 0;
    }
    const std::int64_t kopecks = std::get<std::int64_t>(read);
    check(kopecks >= 0 && kopecks <= kladomer::kLargestPriceKopecks, "a price within the largest",
          kladomer::fuzz::quoted(input) + " read " + std::to_string(kopecks));
    const QString shown = kladomer::moneyText(kopecks);
    const auto again = kladomer::readPrice(shown);
    check(std::holds_alternative<std::int64_t>(again) && std::get<std::int64_t>(again) == kopecks,
          "a price shown reads back the same",
          kladomer::fuzz::quoted(input) + " shown as " + shown.toStdString());
    return 0;
}
