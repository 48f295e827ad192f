/*
 * Reads typed prices into whole kopecks and computes and prints money in 64-bit integers, so that
 * no binary fraction creeps into a sum. A Decimal is an integer of units with a count of decimals;
 * money is printed as one with two. Sums and products that overflow give an empty result.
 */
#include "estimate/money.h"

namespace kladomer {

namespace {

MoneyError priceError() {
    return {
        QStringLiteral("Цена введена неверно! Введите цену в рублях, например 480 или 480,50.")};
}

}  // namespace

std::variant<std::int64_t, MoneyError> readPrice(const QString& text) {
    // Digit groups may be set apart by blanks, including the no-break and
    // narrow no-break spaces shops print ("6 500").
    QString digits = text;
    digits.removeIf([](QChar c) { return c.category() == QChar::Separator_Space; });
    if (digits.isEmpty()) return priceError();
    std::int64_t rubles = 0;
    std::int64_t kopecks = 0;
    int decimals = -1;  // digits after the separator; -1 before it
    for (const QChar c : digits) {
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            if (decimals >= 0) return priceError();
            decimals = 0;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return priceError();
        const int digit = c.unicode() - u'0';
        if (decimals < 0) {
            // Tested before each digit, which keeps rubles from growing without bound however long
            // the text. It can still let one digit too many through, so the total is compared with
            // the limit again at the end.
            if (rubles > kLargestPriceKopecks / 100) {
                return MoneyError{QStringLiteral("Слишком большая цена! Повторите ввод!")};
            }
            rubles = rubles * 10 + digit;
        } else {
            // A comma never groups thousands: "6,500" is refused here at its third decimal.
            if (++decimals > 2) {
                return MoneyError{
                    QStringLiteral("В цене не больше двух знаков после запятой (копейки)!")};
            }
            kopecks = kopecks * 10 + digit;
        }
    }
    if (decimals == 0 && digits.size() == 1) return priceError();  // "," alone
    // A single decimal means tens of kopecks: "480,5" gives 5, then 50, and a total of 48050.
    if (decimals == 1) kopecks *= 10;
    const std::int64_t total = rubles * 100 + kopecks;
    if (total > kLargestPriceKopecks) {
        return MoneyError{QStringLiteral("Слишком большая цена! Повторите ввод!")};
    }
    return total;
}

QString decimalText(Decimal value) {
    const std::int64_t scale = decimalScale(value.decimals);
    const bool negative = value.units < 0;
    // Negated as unsigned, since the lowest 64-bit value has no positive counterpart.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value.units)
                                             : static_cast<std::uint64_t>(value.units);
    QString text = QString::number(magnitude / static_cast<std::uint64_t>(scale));
    if (value.decimals > 0) {
        // Padding keeps the zeros after the comma: 48005 with two decimals is 480 and 5, printed
        // "480,05".
        text += QLatin1Char(',') + QString::number(magnitude % static_cast<std::uint64_t>(scale))
                                       .rightJustified(value.decimals, QLatin1Char('0'));
    }
    return negative ? QLatin1Char('-') + text : text;
}

QString moneyText(std::int64_t kopecks) { return decimalText({kopecks, 2}); }

std::optional<std::int64_t> costKopecks(Decimal quantity, std::int64_t priceKopecks) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(quantity.units, priceKopecks, &product)) return std::nullopt;
    const std::int64_t scale = decimalScale(quantity.decimals);
    // Half up: the quantity and the price are never negative.
    std::int64_t rounded = 0;
    // Adding half the scale makes the integer division round: 2,5 at 333 kopecks is 25 * 333 =
    // 8325, plus 5 is 8330, and a tenth of that is 833.
    if (__builtin_add_overflow(product, scale / 2, &rounded)) return std::nullopt;
    return scale == 1 ? product : rounded / scale;
}

std::optional<std::int64_t> addMoney(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return std::nullopt;
    return sum;
}

}  // namespace kladomer
