#include "estimate/purchase.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cstdint>

#include "estimate/rebar.h"

namespace kladomer {

namespace {

// What a shop sells, each with its name and unit on the list: the one table
// of display names. A name takes the need's grade ("{grade}") and the bag's
// size ("{bag}").
enum class Good {
    CementBags,
    Sand,
    Gravel,
    ReadyMix,
    Bricks,
    FacingBricks,
    MasonryMortar,
    StripConcrete,
    LumberPieces,
    LumberVolume,
    Blocks,
    GlueBags,
    Rebar,
};

struct GoodName {
    Good good;
    const char* id;  // the price's key, with the grade and the bag's size
    const char* name;
    const char* unit;
};

constexpr GoodName kGoods[] = {
    {Good::CementBags, "cement-bags", "{grade}, мешок {bag} кг", "мешок"},
    {Good::Sand, "sand", "Песок", "куб. м"},
    {Good::Gravel, "gravel", "Гравий", "куб. м"},
    {Good::ReadyMix, "ready-mix", "{grade}", "куб. м"},
    {Good::Bricks, "bricks", "Кирпич {grade}", "шт"},
    {Good::FacingBricks, "facing-bricks", "Облицовочный кирпич {grade}", "шт"},
    {Good::MasonryMortar, "masonry-mortar", "Раствор кладочный", "куб. м"},
    {Good::StripConcrete, "strip-concrete", "Бетон для фундамента", "куб. м"},
    {Good::LumberPieces, "lumber-pieces", "Пиломатериал {grade}", "шт"},
    {Good::LumberVolume, "lumber-volume", "Пиломатериал {grade}", "куб. м"},
    {Good::Blocks, "blocks", "Блок газобетонный {grade}", "шт"},
    {Good::GlueBags, "glue-bags", "Клей для газобетона, мешок 25 кг", "мешок"},
    {Good::Rebar, "rebar", "Арматура {grade}", "т"},
};

// The glue for thin joints comes in bags of this many kilograms.
constexpr std::int64_t kGlueBagKg = 25;

const GoodName& nameOf(Good good) {
    for (const GoodName& name : kGoods) {
        if (name.good == good) return name;
    }
    return kGoods[0];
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

// divisor × 10^decimals; nothing when it leaves 64 bits.
std::optional<std::int64_t> scaled(std::int64_t divisor, int decimals) {
    std::int64_t result = 0;
    if (__builtin_mul_overflow(divisor, decimalScale(decimals), &result)) return std::nullopt;
    return result;
}

// The amount with the waste allowance, rounded up to `decimals` after dividing
// by `per` (a bag's kilograms, the litres in a m³); nothing when too large.
std::optional<Decimal> bought(Decimal amount, int waste, std::int64_t per, int decimals) {
    const std::optional<std::int64_t> divisor = scaled(100 * per, amount.decimals);
    if (!divisor) return std::nullopt;
    const std::optional<std::int64_t> units =
        ceilingOfProduct({amount.units, 100 + waste, decimalScale(decimals)}, *divisor);
    if (!units) return std::nullopt;
    return Decimal{*units, decimals};
}

class Lines {
public:
    Lines(const Estimate& item, int bagKg) : item_(item), bagKg_(bagKg) {}

    void add(Good good, const QString& grade, std::optional<Decimal> quantity) {
        if (!quantity) return;
        const GoodName& name = nameOf(good);
        QString material = QString::fromUtf8(name.name);
        material.replace(QStringLiteral("{grade}"), grade);
        material.replace(QStringLiteral("{bag}"), QString::number(bagKg_));
        QString key = QString::fromLatin1(name.id);
        if (!grade.isEmpty()) key += QLatin1Char('/') + grade;
        if (good == Good::CementBags) key += QLatin1Char('/') + QString::number(bagKg_);
        lines_.append({material.simplified(), QString::fromUtf8(name.unit), *quantity, key});
    }
    // Of the need, the amount with the waste, rounded up as `per` and `decimals` say.
    void addNeed(Need need, Good good, std::int64_t per, int decimals) {
        if (const Quantity* q = findNeed(item_.quantities, need)) {
            add(good, q->grade, bought(q->amount, item_.waste, per, decimals));
        }
    }
    // A strip foundation's rebar, by its diameters, and its formwork boards,
    // bought as lumber of their size, once its length is known.
    void addStripExtras() {
        const std::optional<StripReinforcement> strip = stripFigures(item_);
        if (!strip) return;
        const StripScheme& scheme = item_.scheme;
        const auto rebar = [this](std::int64_t millimetres, int diameterMm) {
            const QString grade = rebarGrade(diameterMm);
            add(Good::Rebar, grade, rebarTonnes(Decimal{millimetres, 3}, grade, item_.waste));
        };
        std::int64_t both = 0;
        if (scheme.barDiameterMm != scheme.stirrupDiameterMm) {
            rebar(strip->longitudinalMm, scheme.barDiameterMm);
            rebar(strip->stirrupsMm, scheme.stirrupDiameterMm);
        } else if (!__builtin_add_overflow(strip->longitudinalMm, strip->stirrupsMm, &both)) {
            rebar(both, scheme.barDiameterMm);
        }
        add(Good::LumberPieces, boardGrade(scheme),
            bought(Decimal{strip->boards, 0}, item_.waste, 1, 0));
    }
    // Every rebar need, by its diameter, in tonnes.
    void addRebar() {
        for (const Quantity& q : item_.quantities) {
            if (q.need == Need::Rebar)
                add(Good::Rebar, q.grade, rebarTonnes(q.amount, q.grade, item_.waste));
        }
    }
    QList<PurchaseLine> take() { return std::move(lines_); }

private:
    const Estimate& item_;
    int bagKg_;
    QList<PurchaseLine> lines_;
};

// The strip's width × height (cm) × length (m), scaled by 10^-shift: 4 gives
// m³, 1 gives litres. None before the length is typed, or when too large.
std::optional<Decimal> stripVolume(const Estimate& item, int shift) {
    const Quantity* width = findNeed(item.quantities, Need::StripWidth);
    const Quantity* height = findNeed(item.quantities, Need::StripHeight);
    const std::optional<Decimal> length = readStripLength(item.stripLength);
    if (width == nullptr || height == nullptr || !length) return std::nullopt;
    std::optional<Decimal> volume = multiplied(width->amount, height->amount);
    if (volume) volume = multiplied(*volume, *length);
    if (!volume || volume->decimals + shift > kMostDecimals) return std::nullopt;
    return Decimal{volume->units, volume->decimals + shift};
}

// In m³ to 0.01, with the waste allowance; cm × cm × m = 10⁻⁴ m³.
std::optional<Decimal> stripConcrete(const Estimate& item) {
    const std::optional<Decimal> volume = stripVolume(item, 4);
    if (!volume) return std::nullopt;
    return bought(*volume, item.waste, 1, 2);
}

// Lumber by the piece: ⌈volume × (100 + w) / 100 / piece⌉, from the exact
// volume and the exact piece.
std::optional<Decimal> lumberPieces(const Estimate& item) {
    const Quantity* volume = findNeed(item.quantities, Need::LumberVolume);
    const Quantity* piece = findNeed(item.quantities, Need::LumberPiece);
    if (volume == nullptr || piece == nullptr) return std::nullopt;
    const std::optional<std::int64_t> divisor =
        scaled(100 * piece->amount.units, volume->amount.decimals);
    if (!divisor) return std::nullopt;
    const std::optional<std::int64_t> pieces = ceilingOfProduct(
        {volume->amount.units, 100 + item.waste, decimalScale(piece->amount.decimals)}, *divisor);
    if (!pieces) return std::nullopt;
    return Decimal{*pieces, 0};
}

// A whole number of the amount's unit; none when it has a fraction or is too large.
std::optional<std::int64_t> whole(Decimal amount) {
    const std::int64_t scale = decimalScale(amount.decimals);
    if (amount.units % scale != 0) return std::nullopt;
    return amount.units / scale;
}

bool isMix(const Estimate& item) {
    return findNeed(item.quantities, Need::Mix) != nullptr &&
           findNeed(item.quantities, Need::Cement) != nullptr;
}

bool isLumber(const Estimate& item) {
    return findNeed(item.quantities, Need::LumberVolume) != nullptr;
}

}  // namespace

QString PurchaseLine::countedUnit() const {
    if (unit != QStringLiteral("мешок")) return unit;
    // A fraction takes the genitive singular; bags are whole, though.
    if (quantity.decimals > 0) return QStringLiteral("мешка");
    const std::int64_t lastTwo = quantity.units % 100;
    const std::int64_t last = quantity.units % 10;
    if (last == 1 && lastTwo != 11) return QStringLiteral("мешок");
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return QStringLiteral("мешка");
    return QStringLiteral("мешков");
}

std::optional<Decimal> readStripLength(const QString& text) {
    const std::optional<Decimal> length = readPositiveDecimal(text);
    if (!length || length->decimals > 3 || length->units > 100'000'000) return std::nullopt;
    return length;
}

bool needsStripLength(const Estimate& item) {
    return findNeed(item.quantities, Need::StripWidth) != nullptr;
}

QStringList buyingWays(const Estimate& item) {
    if (isMix(item)) {
        return {QStringLiteral("Составляющими"), QStringLiteral("Готовой смесью")};
    }
    if (isLumber(item)) return {QStringLiteral("Поштучно"), QStringLiteral("Кубометрами")};
    return {};
}

QList<PurchaseLine> purchaseLines(const Estimate& item, int bagKg, bool mixedByItsMix) {
    Lines lines(item, bagKg);
    const bool second = item.buyAs == 1 && !buyingWays(item).isEmpty();
    // Cement in bags, sand and gravel in m³ to 0.01 (1000 l), or the ready mix.
    if (!isMix(item) || !second) {
        lines.addNeed(Need::Cement, Good::CementBags, bagKg, 0);
        lines.addNeed(Need::Sand, Good::Sand, 1000, 2);
        lines.addNeed(Need::Gravel, Good::Gravel, 1000, 2);
    }
    if (isMix(item) && second) lines.addNeed(Need::Mix, Good::ReadyMix, 1000, 2);
    lines.addNeed(Need::Brick, Good::Bricks, 1, 0);
    lines.addNeed(Need::FacingBrick, Good::FacingBricks, 1, 0);
    lines.addNeed(Need::Block, Good::Blocks, 1, 0);
    lines.addNeed(Need::BlockGlue, Good::GlueBags, kGlueBagKg, 0);
    // Mortar and concrete come ready, unless the item's mix makes them.
    if (!mixedByItsMix) {
        lines.addNeed(Need::MasonryMortar, Good::MasonryMortar, 1000, 2);
        if (needsStripLength(item)) lines.add(Good::StripConcrete, {}, stripConcrete(item));
    }
    lines.addStripExtras();
    if (const Quantity* lumber = findNeed(item.quantities, Need::LumberVolume)) {
        if (second) {
            lines.add(Good::LumberVolume, lumber->grade, bought(lumber->amount, item.waste, 1, 3));
        } else {
            lines.add(Good::LumberPieces, lumber->grade, lumberPieces(item));
        }
    }
    lines.addRebar();
    return lines.take();
}

QString boardGrade(const StripScheme& scheme) {
    return QString::number(scheme.boardThicknessMm) + QStringLiteral("×") +
           QString::number(scheme.boardWidthMm) + QStringLiteral(" мм, ") +
           plainDecimalText({scheme.boardLengthMm, 3}) + QStringLiteral(" м");
}

std::optional<StripReinforcement> stripFigures(const Estimate& item) {
    const Quantity* width = findNeed(item.quantities, Need::StripWidth);
    const Quantity* height = findNeed(item.quantities, Need::StripHeight);
    const std::optional<Decimal> length = readStripLength(item.stripLength);
    if (width == nullptr || height == nullptr || !length) return std::nullopt;
    const std::optional<std::int64_t> widthCm = whole(width->amount);
    const std::optional<std::int64_t> heightCm = whole(height->amount);
    // At most three decimals of a metre: whole millimetres.
    std::int64_t lengthMm = 0;
    if (!widthCm || !heightCm ||
        __builtin_mul_overflow(length->units, decimalScale(3 - length->decimals), &lengthMm)) {
        return std::nullopt;
    }
    return stripReinforcement(*widthCm, *heightCm, lengthMm, item.scheme);
}

QList<PurchaseLine> purchaseLines(const Job& job, qsizetype index) {
    const Estimate& item = job.items[index];
    return purchaseLines(item, job.bagKg, mixedItems(job).contains(item.id));
}

QSet<quint64> mixedItems(const Job& job) {
    QSet<quint64> hosts;
    QSet<quint64> ids;
    for (const Estimate& item : job.items) {
        ids.insert(item.id);
        if (item.mixFor != 0) hosts.insert(item.mixFor);
    }
    // A mix whose item was removed is a mix of its own.
    return hosts.intersect(ids);
}

std::optional<std::int64_t> mixLitresFor(const Estimate& item) {
    std::optional<Decimal> litres;
    if (const Quantity* mortar = findNeed(item.quantities, Need::MasonryMortar)) {
        litres = mortar->amount;
    } else if (needsStripLength(item)) {
        // cm × cm × m = 0.1 l.
        litres = stripVolume(item, 1);
    }
    if (!litres) return std::nullopt;
    const std::optional<Decimal> whole = bought(*litres, 0, 1, 0);
    if (!whole) return std::nullopt;
    return whole->units;
}

MaterialTotals materialTotals(const Job& job) {
    MaterialTotals totals;
    // Where each material stands in the list: a big job has thousands of
    // items and a handful of materials.
    QHash<QString, qsizetype> position;
    const QSet<quint64> mixed = mixedItems(job);
    for (const Estimate& item : job.items) {
        for (const PurchaseLine& line : purchaseLines(item, job.bagKg, mixed.contains(item.id))) {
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
    for (const PurchaseLine& line :
         purchaseLines(item, job.bagKg, mixedItems(job).contains(item.id))) {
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
