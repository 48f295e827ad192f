#include "estimate/purchase.h"

#include <QHash>
#include <QRegularExpression>
#include <cstdint>

namespace kladomer {

namespace {

enum class Rounding {
    Bags,                // kg → whole bags of the job's size
    LitresToHundredths,  // l → m³ to 0.01 (10 l)
    Pieces,              // pieces → whole pieces
    AsShown,             // the figure's own unit and decimals (lumber's m³)
};

// Which figure of which calculator is bought, as what, and how it is rounded.
// The material's name takes the item's inputs in braces ("{Размер кирпича}")
// and the bag's size ("{bag}").
struct MaterialRule {
    const char* calculator;
    const char* figure;
    const char* figureUnit;
    const char* material;
    const char* unit;
    Rounding rounding;
};

constexpr MaterialRule kMaterials[] = {
    {"Строительный раствор", "Цемент", "кг", "{Марка цемента}, мешок {bag} кг", "мешок",
     Rounding::Bags},
    {"Строительный раствор", "Песок", "л", "Песок", "куб. м", Rounding::LitresToHundredths},
    {"Строительный раствор", "Гравий", "л", "Гравий", "куб. м", Rounding::LitresToHundredths},
    {"Строительный раствор", "Раствор", "л", "{Марка раствора}", "куб. м",
     Rounding::LitresToHundredths},
    {"Кирпичная кладка", "Кирпич", "шт", "Кирпич {Размер кирпича}", "шт", Rounding::Pieces},
    {"Кирпичная кладка", "Облицовочный кирпич", "шт", "Облицовочный кирпич {Размер кирпича}", "шт",
     Rounding::Pieces},
    {"Кирпичная кладка", "Раствор", "л", "Раствор кладочный", "куб. м",
     Rounding::LitresToHundredths},
    {"Пиломатериал", "Количество", "шт", "Пиломатериал {Толщина}×{Ширина} мм, {Длина} м", "шт",
     Rounding::Pieces},
    {"Пиломатериал", "Объем", "куб. м", "Пиломатериал {Толщина}×{Ширина} мм, {Длина} м", "куб. м",
     Rounding::AsShown},
};

// The strip foundation: width × height (cm) × the length typed on the list (m).
const QString kFoundation = QStringLiteral("Фундамент");
const QString kFoundationConcrete = QStringLiteral("Бетон для фундамента");

// A positive decimal as a panel shows it ("1066", "0.360", "7,5"), at most
// six decimals; nothing otherwise.
std::optional<Decimal> readPositive(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^([0-9]{1,12})(?:[.,]([0-9]{1,6}))?$"));
    const QRegularExpressionMatch match = number.match(text.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    const QString fraction = match.captured(2);
    const Decimal value{(match.captured(1) + fraction).toLongLong(),
                        static_cast<int>(fraction.size())};
    if (value.units <= 0) return std::nullopt;
    return value;
}

// ⌈a × b × … / divisor⌉ for positive factors; nothing when it leaves 64 bits.
std::optional<std::int64_t> ceilingOfProduct(std::initializer_list<std::int64_t> factors,
                                             std::int64_t divisor) {
    std::int64_t product = 1;
    for (const std::int64_t factor : factors) {
        if (__builtin_mul_overflow(product, factor, &product)) return std::nullopt;
    }
    return product / divisor + (product % divisor != 0 ? 1 : 0);
}

QString inputValue(const Estimate& item, const QString& name) {
    for (const EstimateFigure& figure : item.inputs) {
        if (figure.name == name) return figure.value;
    }
    return {};
}

QString materialName(const MaterialRule& rule, const Estimate& item, int bagKg) {
    QString name = QString::fromUtf8(rule.material);
    static const QRegularExpression placeholder(QStringLiteral("\\{([^}]+)\\}"));
    QRegularExpressionMatch match;
    while ((match = placeholder.match(name)).hasMatch()) {
        const QString key = match.captured(1);
        const QString value =
            key == QLatin1String("bag") ? QString::number(bagKg) : inputValue(item, key);
        name.replace(match.capturedStart(), match.capturedLength(), value);
    }
    return name.simplified();
}

std::optional<Decimal> purchased(Rounding rounding, Decimal figure, int waste, int bagKg) {
    const std::int64_t allowance = 100 + waste;
    const std::int64_t scale = decimalScale(figure.decimals);
    std::optional<std::int64_t> units;
    switch (rounding) {
        case Rounding::Bags:
            units = ceilingOfProduct({figure.units, allowance}, 100 * bagKg * scale);
            return units ? std::optional<Decimal>({*units, 0}) : std::nullopt;
        case Rounding::LitresToHundredths:
            units = ceilingOfProduct({figure.units, allowance}, 100 * 10 * scale);
            return units ? std::optional<Decimal>({*units, 2}) : std::nullopt;
        case Rounding::Pieces:
            units = ceilingOfProduct({figure.units, allowance}, 100 * scale);
            return units ? std::optional<Decimal>({*units, 0}) : std::nullopt;
        case Rounding::AsShown:
            units = ceilingOfProduct({figure.units, allowance}, 100);
            return units ? std::optional<Decimal>({*units, figure.decimals}) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<Decimal> resultValue(const Estimate& item, const QString& name) {
    for (const EstimateFigure& figure : item.results) {
        if (figure.name == name) return readPositive(figure.value);
    }
    return std::nullopt;
}

// Width × height (cm) × length (m), in m³ to 0.01, with the waste allowance.
std::optional<PurchaseLine> foundationConcrete(const Estimate& item) {
    const std::optional<Decimal> width = resultValue(item, QStringLiteral("Ширина фундамента"));
    const std::optional<Decimal> height = resultValue(item, QStringLiteral("Высота фундамента"));
    const std::optional<Decimal> length = readStripLength(item.stripLength);
    if (!width || !height || !length || width->decimals != 0 || height->decimals != 0) {
        return std::nullopt;
    }
    // cm × cm × m = 10⁻⁴ m³, that is 10⁻² hundredths of a m³; the waste's
    // (100 + w) / 100 makes the divisor 100 × 100.
    const std::optional<std::int64_t> hundredths =
        ceilingOfProduct({width->units, height->units, length->units, 100 + item.waste},
                         100 * 100 * decimalScale(length->decimals));
    if (!hundredths) return std::nullopt;
    return PurchaseLine{kFoundationConcrete, QStringLiteral("куб. м"), {*hundredths, 2}};
}

// The item's figure of this name, input or result, as the rule reads it.
std::optional<Decimal> figureValue(const Estimate& item, const MaterialRule& rule) {
    for (const QList<EstimateFigure>* figures : {&item.inputs, &item.results}) {
        for (const EstimateFigure& figure : *figures) {
            if (figure.name == QString::fromUtf8(rule.figure) &&
                figure.unit == QString::fromUtf8(rule.figureUnit)) {
                return readPositive(figure.value);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Decimal> readStripLength(const QString& text) {
    const std::optional<Decimal> length = readPositive(text);
    if (!length || length->decimals > 3 || length->units > 100'000'000) return std::nullopt;
    return length;
}

bool needsStripLength(const Estimate& item) { return item.calculator == kFoundation; }

QList<PurchaseLine> purchaseLines(const Estimate& item, int bagKg) {
    QList<PurchaseLine> lines;
    if (needsStripLength(item)) {
        if (const std::optional<PurchaseLine> concrete = foundationConcrete(item)) {
            lines << *concrete;
        }
        return lines;
    }
    for (const MaterialRule& rule : kMaterials) {
        if (item.calculator != QString::fromUtf8(rule.calculator)) continue;
        const std::optional<Decimal> figure = figureValue(item, rule);
        if (!figure) continue;
        const std::optional<Decimal> quantity =
            purchased(rule.rounding, *figure, item.waste, bagKg);
        if (!quantity) continue;
        lines.append({materialName(rule, item, bagKg), QString::fromUtf8(rule.unit), *quantity});
    }
    return lines;
}

MaterialTotals materialTotals(const Job& job) {
    MaterialTotals totals;
    // Where each material stands in the list: a big job has thousands of
    // items and a handful of materials.
    QHash<QString, qsizetype> position;
    for (const Estimate& item : job.items) {
        for (const PurchaseLine& line : purchaseLines(item, job.bagKg)) {
            const QString key = line.priceKey();
            const auto same = position.constFind(key);
            if (same == position.constEnd()) {
                position.insert(key, totals.lines.size());
                totals.lines.append(line);
                continue;
            }
            // Equal materials share their decimals (one rule makes them).
            Decimal& quantity = totals.lines[*same].quantity;
            std::int64_t sum = 0;
            if (__builtin_add_overflow(quantity.units, line.quantity.units, &sum)) {
                totals.overflow = true;
                continue;
            }
            quantity.units = sum;
        }
    }
    return totals;
}

ShoppingList pricedList(const MaterialTotals& totals,
                        const QMap<QString, std::int64_t>& pricesByKey) {
    ShoppingList list;
    list.overflow = totals.overflow;
    for (const PurchaseLine& material : totals.lines) {
        ShoppingLine& line = list.lines.emplace_back(ShoppingLine{material, {}, {}});
        const auto price = pricesByKey.constFind(material.priceKey());
        if (price == pricesByKey.constEnd()) continue;
        line.priceKopecks = *price;
        line.costKopecks = costKopecks(material.quantity, *price);
        const std::optional<std::int64_t> total =
            line.costKopecks ? addMoney(list.totalKopecks, *line.costKopecks) : std::nullopt;
        if (!total) {
            list.overflow = true;
            continue;
        }
        list.totalKopecks = *total;
    }
    return list;
}

ShoppingList shoppingList(const Job& job) { return pricedList(materialTotals(job), job.prices); }

std::optional<std::int64_t> itemSubtotal(const Job& job, const Estimate& item) {
    std::optional<std::int64_t> subtotal;
    for (const PurchaseLine& line : purchaseLines(item, job.bagKg)) {
        const auto price = job.prices.constFind(line.priceKey());
        if (price == job.prices.constEnd()) continue;
        const std::optional<std::int64_t> cost = costKopecks(line.quantity, *price);
        if (!cost) return std::nullopt;
        const std::optional<std::int64_t> sum = addMoney(subtotal.value_or(0), *cost);
        if (!sum) return std::nullopt;
        subtotal = sum;
    }
    return subtotal;
}

}  // namespace kladomer
