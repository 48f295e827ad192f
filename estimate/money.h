// Money as whole kopecks (64-bit), never a binary floating-point number: read
// from what the user types, shown with a decimal comma, and a quantity priced
// with the cost rounded half up to the kopeck.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <variant>

namespace kladomer {

// A price a user may type: up to 999 999 999,99 руб.
inline constexpr std::int64_t kLargestPriceKopecks = 99'999'999'999;

struct MoneyError {
    QString message;
};

// "480", "480,50", "480.50", " 1 200,5 " (blanks, no-break spaces among them,
// between digit groups allowed).
// Letters, a minus, more than two decimals or a price above the largest is
// an error with its message for the user.
std::variant<std::int64_t, MoneyError> readPrice(const QString& text);

// "1234,50": a decimal comma and no grouping, as spreadsheets read a number.
QString moneyText(std::int64_t kopecks);

// A fixed-point number: `units` of 10^-decimals.
struct Decimal {
    std::int64_t units = 0;
    int decimals = 0;

    bool operator==(const Decimal&) const = default;
};

// The most decimals a Decimal carries.
inline constexpr int kMostDecimals = 18;

// 10^decimals, the number of units in one, for 0 to kMostDecimals decimals.
constexpr std::int64_t decimalScale(int decimals) {
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    return scale;
}

// The text with a decimal comma: {231, 2} reads "2,31".
QString decimalText(Decimal value);

// Quantity × price, rounded half up to the kopeck; nothing when the cost
// would not fit in 64 bits.
std::optional<std::int64_t> costKopecks(Decimal quantity, std::int64_t priceKopecks);

// a + b; nothing when the sum would not fit.
std::optional<std::int64_t> addMoney(std::int64_t a, std::int64_t b);

}  // namespace kladomer
