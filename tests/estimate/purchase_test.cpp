// What a job buys: each material's rule with waste at and just past its
// rounding boundaries, money rounded half up to the kopeck, prices as typed,
// a three-item job's total worked out by hand, and the job file with prices.
#include "estimate/purchase.h"

#include <gtest/gtest.h>

#include <QHash>
#include <variant>

#include "estimate/job_file.h"
#include "estimate/legacy_quantities.h"
#include "estimate/money.h"

namespace kladomer {
namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// A record as the panels wrote it before quantities, with its quantities read
// from its figures as an old job file's are.
Estimate withQuantities(Estimate item) {
    item.quantities = quantitiesFromFigures(item);
    return item;
}

Estimate mortar(const char* cementKg = "50", const char* sand = "105", const char* gravel = "176",
                const char* mix = "231") {
    return withQuantities({s("Строительный раствор"),
                           s("Строительный раствор"),
                           {{s("Марка раствора"), s("Бетон М200")},
                            {s("Марка цемента"), s("Цемент М400")},
                            {s("Цемент"), s(cementKg), s("кг")}},
                           {{s("Песок"), s(sand), s("л")},
                            {s("Гравий"), s(gravel), s("л")},
                            {s("Раствор"), s(mix), s("л")}},
                           {s("Состав в объемных долях (цемент:песок:гравий) - 1 : 2.5 : 4.2")},
                           QDate(2026, 12, 17)});
}

Estimate brickwork(const char* bricks = "1066", const char* facing = "1598",
                   const char* litres = "1665") {
    return withQuantities({s("Кирпичная кладка"),
                           s("Кирпичная кладка"),
                           {{s("Толщина стены"), s("1 кирпич")},
                            {s("Размер кирпича"), s("одинарный")},
                            {s("Облицовка"), s("с облицовкой")}},
                           {{s("Кирпич"), s(bricks), s("шт"), {s("1 клетка 66 шт")}},
                            {s("Облицовочный кирпич"), s(facing), s("шт"), {s("1 клетка 598 шт")}},
                            {s("Раствор"), s(litres), s("л")}},
                           {},
                           QDate(2026, 12, 17)});
}

Estimate lumber(const char* count = "7.5", const char* volume = "0.360") {
    return withQuantities(
        {s("Пиломатериал"),
         s("Пиломатериал"),
         {{s("Толщина"), s("40"), s("мм")},
          {s("Ширина"), s("200"), s("мм")},
          {s("Длина"), s("6"), s("м")},
          {s("Количество"), s(count), s("шт")}},
         {{s("Объем"), s(volume), s("куб. м")}, {s("Штук в 1 куб. м"), s("20.833"), s("шт")}},
         {},
         QDate(2026, 12, 17)});
}

Estimate foundation(const char* length) {
    Estimate item{
        s("Фундамент"),
        s("Фундамент"),
        {{s("Тип грунта"), s("Глины")}},
        {{s("Ширина фундамента"), s("184"), s("см")}, {s("Высота фундамента"), s("230"), s("см")}},
        {},
        QDate(2026, 12, 17)};
    item.stripLength = s(length);
    return withQuantities(item);
}

// A block wall's record: its blocks, then its glue or its mortar, and its Ø8 rebar.
Estimate blocks(const char* count, Need joints, const char* jointAmount,
                const char* rebarMetres = "60") {
    Estimate item{.calculator = s("Стена из газобетонных блоков"),
                  .title = s("Стена из газобетонных блоков")};
    const auto amount = [](const char* text) { return *readPositiveDecimal(s(text)); };
    item.quantities = {{Need::Block, amount(count), s("600×250×300")},
                       {joints, amount(jointAmount)},
                       {Need::Rebar, amount(rebarMetres), s("Ø8")}};
    return item;
}

Estimate withWaste(Estimate item, int waste) {
    item.waste = waste;
    return item;
}

// Bought the second way: a mix ready, lumber by volume.
Estimate second(Estimate item) {
    item.buyAs = 1;
    return item;
}

// The quantity bought of the named material, as the list screen shows it.
QString bought(const Estimate& item, const char* material, int bagKg = 50) {
    for (const PurchaseLine& line : purchaseLines(item, bagKg)) {
        if (line.material == s(material)) {
            return decimalText(line.quantity) + u' ' + line.countedUnit();
        }
    }
    return s("(none)");
}

struct ConversionRow {
    const char* name;
    Estimate item;
    int bagKg;
    const char* material;
    const char* expected;
};

void PrintTo(const ConversionRow& row, std::ostream* out) { *out << row.name; }

class PurchaseConversions : public ::testing::TestWithParam<ConversionRow> {};

TEST_P(PurchaseConversions, FollowFromTheFiguresByTheRule) {
    const ConversionRow& row = GetParam();
    EXPECT_EQ(bought(row.item, row.material, row.bagKg), s(row.expected));
}

const char* const kCement50 = "Цемент М400, мешок 50 кг";

INSTANTIATE_TEST_SUITE_P(
    Materials, PurchaseConversions,
    ::testing::Values(
        // Cement: ⌈kg × (100 + w) / 100 / bag⌉.
        ConversionRow{"Cement50kgOneBag", mortar("50"), 50, kCement50, "1 мешок"},
        ConversionRow{"Cement51kgTwoBags", mortar("51"), 50, kCement50, "2 мешка"},
        ConversionRow{"Cement47kgWaste5", withWaste(mortar("47"), 5), 50, kCement50, "1 мешок"},
        ConversionRow{"Cement48kgWaste5", withWaste(mortar("48"), 5), 50, kCement50, "2 мешка"},
        ConversionRow{"Cement45kgWaste10", withWaste(mortar("45"), 10), 50, kCement50, "1 мешок"},
        ConversionRow{"Cement46kgWaste10", withWaste(mortar("46"), 10), 50, kCement50, "2 мешка"},
        // The word agrees with the number of bags.
        ConversionRow{"FiveBags", mortar("250"), 50, kCement50, "5 мешков"},
        ConversionRow{"ElevenBags", mortar("550"), 50, kCement50, "11 мешков"},
        ConversionRow{"TwelveBags", mortar("600"), 50, kCement50, "12 мешков"},
        ConversionRow{"TwentyOneBags", mortar("1050"), 50, kCement50, "21 мешок"},
        ConversionRow{"TwentyTwoBags", mortar("1100"), 50, kCement50, "22 мешка"},
        ConversionRow{"OneHundredElevenBags", mortar("5550"), 50, kCement50, "111 мешков"},
        ConversionRow{"Cement25kgBag25", mortar("25"), 25, "Цемент М400, мешок 25 кг", "1 мешок"},
        ConversionRow{"Cement26kgBag25", mortar("26"), 25, "Цемент М400, мешок 25 кг", "2 мешка"},
        ConversionRow{"Cement81kgBag40", mortar("81"), 40, "Цемент М400, мешок 40 кг", "3 мешка"},
        // Litres: m³ rounded up to 0.01.
        ConversionRow{"Sand1000Litres", mortar("50", "1000"), 50, "Песок", "1,00 куб. м"},
        ConversionRow{"Sand1001Litres", mortar("50", "1001"), 50, "Песок", "1,01 куб. м"},
        ConversionRow{"Sand1000Waste5", withWaste(mortar("50", "1000"), 5), 50, "Песок",
                      "1,05 куб. м"},
        ConversionRow{"Gravel909Waste10", withWaste(mortar("50", "105", "909"), 10), 50, "Гравий",
                      "1,00 куб. м"},
        ConversionRow{"Gravel910Waste10", withWaste(mortar("50", "105", "910"), 10), 50, "Гравий",
                      "1,01 куб. м"},
        ConversionRow{"ConcreteMix231", second(mortar()), 50, "Бетон М200", "0,24 куб. м"},
        ConversionRow{"NoReadyMixWithParts", mortar(), 50, "Бетон М200", "(none)"},
        ConversionRow{"NoCementWithReadyMix", second(mortar()), 50, kCement50, "(none)"},
        ConversionRow{"BrickMortar1665", brickwork(), 50, "Раствор кладочный", "1,67 куб. м"},
        // Bricks: whole pieces.
        ConversionRow{"Bricks1066", brickwork(), 50, "Кирпич одинарный", "1066 шт"},
        ConversionRow{"Bricks100Waste5", withWaste(brickwork("100"), 5), 50, "Кирпич одинарный",
                      "105 шт"},
        ConversionRow{"Bricks101Waste5", withWaste(brickwork("101"), 5), 50, "Кирпич одинарный",
                      "107 шт"},
        ConversionRow{"Facing1598Waste10", withWaste(brickwork(), 10), 50,
                      "Облицовочный кирпич одинарный", "1758 шт"},
        // Blocks by the piece, glue in 25 kg bags whatever the cement's bags,
        // rebar in tonnes to the kilogram, mortar as a brick wall's.
        ConversionRow{"Blocks197", blocks("197", Need::BlockGlue, "227"), 50,
                      "Блок газобетонный 600×250×300", "197 шт"},
        ConversionRow{"Blocks197Waste5", withWaste(blocks("197", Need::BlockGlue, "227"), 5), 50,
                      "Блок газобетонный 600×250×300", "207 шт"},
        ConversionRow{"Glue227KgTenBags", blocks("197", Need::BlockGlue, "227"), 50,
                      "Клей для газобетона, мешок 25 кг", "10 мешков"},
        ConversionRow{"Glue225KgNineBags", blocks("197", Need::BlockGlue, "225"), 40,
                      "Клей для газобетона, мешок 25 кг", "9 мешков"},
        ConversionRow{"Glue25KgWaste4", withWaste(blocks("1", Need::BlockGlue, "25"), 4), 25,
                      "Клей для газобетона, мешок 25 кг", "2 мешка"},
        ConversionRow{"NoGlueOnMortar", blocks("190", Need::MasonryMortar, "489"), 50,
                      "Клей для газобетона, мешок 25 кг", "(none)"},
        ConversionRow{"BlockMortar489", blocks("190", Need::MasonryMortar, "489"), 50,
                      "Раствор кладочный", "0,49 куб. м"},
        ConversionRow{"RebarSixtyMetres", blocks("197", Need::BlockGlue, "227"), 50, "Арматура Ø8",
                      "0,024 т"},
        ConversionRow{"Rebar60Point3Metres", blocks("197", Need::BlockGlue, "227", "60.3"), 50,
                      "Арматура Ø8", "0,024 т"},
        ConversionRow{"Rebar60Point8Metres", blocks("197", Need::BlockGlue, "227", "60.8"), 50,
                      "Арматура Ø8", "0,025 т"},
        // Lumber: whole pieces, and the volume to the panel's decimals.
        ConversionRow{"LumberHalfPieceUp", lumber("7.5"), 50, "Пиломатериал 40×200 мм, 6 м",
                      "8 шт"},
        ConversionRow{"LumberWholePieces", lumber("125.000"), 50, "Пиломатериал 40×200 мм, 6 м",
                      "125 шт"},
        ConversionRow{"LumberWaste10", withWaste(lumber("7.5"), 10), 50,
                      "Пиломатериал 40×200 мм, 6 м", "9 шт"},
        ConversionRow{"LumberByVolumeNoPieces", second(lumber("7.5")), 50,
                      "Пиломатериал 40×200 мм, 6 м", "0,360 куб. м"},
        // The strip: width × height × length, m³ up to 0.01.
        ConversionRow{"Strip12Metres", foundation("12"), 50, "Бетон для фундамента",
                      "50,79 куб. м"},
        ConversionRow{"Strip12AndAHalf", foundation("12,5"), 50, "Бетон для фундамента",
                      "52,90 куб. м"},
        ConversionRow{"Strip12AndAHalfWaste5", withWaste(foundation("12.5"), 5), 50,
                      "Бетон для фундамента", "55,55 куб. м"},
        ConversionRow{"StripWithoutLength", foundation(""), 50, "Бетон для фундамента", "(none)"},
        ConversionRow{"StripLengthNotANumber", foundation("12м"), 50, "Бетон для фундамента",
                      "(none)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Lumber is bought from its exact volume, not the three decimals the panel
// truncates to: 20 boards of 50 × 200 mm × 6 m are 1.2 m³, shown "1.199".
TEST(PurchaseTest, LumberIsBoughtFromItsExactVolumeOneWay) {
    struct Row {
        const char* count;
        const char* volume;
        int waste;
        const char* pieces;
        const char* cubicMetres;
    };
    const Row rows[] = {{"20", "", 0, "20 шт", "1,200 куб. м"},
                        {"20", "", 10, "22 шт", "1,320 куб. м"},
                        {"7.5", "", 0, "8 шт", "0,450 куб. м"},
                        // A typed volume: the pieces that hold it, rounded up.
                        {"", "1.199", 10, "22 шт", "1,319 куб. м"},
                        {"", "0.06", 0, "1 шт", "0,060 куб. м"}};
    for (const Row& row : rows) {
        Estimate item{.calculator = s("Пиломатериал"), .title = s("Пиломатериал")};
        item.quantities = lumberQuantities(s("50"), s("200"), s("6"), s(row.count), s(row.volume));
        item.waste = row.waste;
        for (int way = 0; way < 2; ++way) {
            item.buyAs = way;
            const QList<PurchaseLine> lines = purchaseLines(item, 50);
            ASSERT_EQ(lines.size(), 1) << row.count << row.volume;
            EXPECT_EQ(lines[0].material, s("Пиломатериал 50×200 мм, 6 м"));
            EXPECT_EQ(decimalText(lines[0].quantity) + u' ' + lines[0].unit,
                      s(way == 0 ? row.pieces : row.cubicMetres))
                << row.count << row.volume << " waste " << row.waste;
        }
    }
    // Sizes that are not plain positive numbers give nothing to buy.
    EXPECT_TRUE(lumberQuantities(s("1e2"), s("200"), s("6"), s("20"), {}).isEmpty());
    EXPECT_TRUE(lumberQuantities(s("50"), s("-200"), s("6"), s("20"), {}).isEmpty());
}

TEST(MoneyTest, CostsRoundHalfUpToTheKopeck) {
    EXPECT_EQ(costKopecks({5, 2}, 1010), 51);  // 50,5 kopecks
    EXPECT_EQ(costKopecks({5, 2}, 1009), 50);  // 50,45
    EXPECT_EQ(costKopecks({1, 2}, 1050), 11);  // 10,5
    EXPECT_EQ(costKopecks({1, 2}, 1049), 10);  // 10,49
    EXPECT_EQ(costKopecks({1066, 0}, 1530), 1630980);
    EXPECT_EQ(costKopecks({360, 3}, 1250001), 450000);  // 450,00036 руб.
    EXPECT_EQ(costKopecks({INT64_MAX / 2, 0}, 3), std::nullopt);
}

struct PriceRow {
    const char* typed;
    std::int64_t kopecks;  // -1: refused
};

TEST(MoneyTest, PricesAsUsersTypeThem) {
    const PriceRow rows[] = {{"480", 48000},
                             {"480,50", 48050},
                             {"480.5", 48050},
                             {" 1 200,05 ", 120005},
                             // A no-break and a narrow no-break space, as shops print prices.
                             {"6\u00A0500", 650000},
                             {"1\u202F200\u00A0000,5", 120000050},
                             {"0,01", 1},
                             {",5", 50},
                             {"999999999,99", 99999999999},
                             {"abc", -1},
                             {"-5", -1},
                             {"1,234", -1},
                             {"1.2.3", -1},
                             {"", -1},
                             {",", -1},
                             {"1000000000", -1},
                             {"12р", -1}};
    for (const PriceRow& row : rows) {
        const auto read = readPrice(s(row.typed));
        if (row.kopecks < 0) {
            EXPECT_TRUE(std::holds_alternative<MoneyError>(read)) << row.typed;
        } else {
            ASSERT_TRUE(std::holds_alternative<std::int64_t>(read)) << row.typed;
            EXPECT_EQ(std::get<std::int64_t>(read), row.kopecks) << row.typed;
        }
    }
    EXPECT_EQ(moneyText(8004130), s("80041,30"));
    EXPECT_EQ(moneyText(5), s("0,05"));
}

// Mortar, a brick wall and lumber, priced; the total worked out by hand.
Job pricedJob() {
    Job job{s("Дача"), {}, {mortar(), brickwork(), lumber()}};
    job.prices = {{s("cement-bags/Цемент М400/50"), 48050},
                  {s("sand"), 120000},
                  {s("gravel"), 150000},
                  {s("bricks/одинарный"), 1530},
                  {s("facing-bricks/одинарный"), 3200},
                  {s("masonry-mortar"), 390000},
                  {s("lumber-pieces/40×200 мм, 6 м"), 65000}};
    return job;
}

TEST(ShoppingListTest, AThreeItemJobTotalsAsWorkedOutByHand) {
    const ShoppingList list = shoppingList(pricedJob());
    // 1 bag × 480,50 + 0,11 m³ × 1200 + 0,18 m³ × 1500 + 1066 × 15,30
    // + 1598 × 32 + 1,67 m³ × 3900 + 8 × 650 = 80041,30. The mix is bought as
    // its parts and the lumber by the piece: neither is bought twice.
    EXPECT_EQ(list.totalKopecks, 48050 + 13200 + 27000 + 1630980 + 5113600 + 651300 + 520000);
    EXPECT_EQ(moneyText(list.totalKopecks), s("80041,30"));
    EXPECT_FALSE(list.overflow);
    ASSERT_EQ(list.lines.size(), 7);
    for (const ShoppingLine& line : list.lines) EXPECT_TRUE(line.priceKopecks.has_value());
    EXPECT_EQ(itemSubtotal(pricedJob(), pricedJob().items[2]), 520000);
}

TEST(ShoppingListTest, TheSameMaterialOfTwoItemsAddsUp) {
    Job job = pricedJob();
    job.items << withWaste(brickwork("100"), 5) << mortar("51");
    const ShoppingList list = shoppingList(job);
    QHash<QString, QString> quantities;
    for (const ShoppingLine& line : list.lines) {
        quantities.insert(line.line.material, decimalText(line.line.quantity));
    }
    // 1066 + ⌈100 × 1,05⌉; 1 + 2 bags; 0,11 + 0,11 m³.
    EXPECT_EQ(quantities.value(s("Кирпич одинарный")), s("1171"));
    EXPECT_EQ(quantities.value(s(kCement50)), s("3"));
    EXPECT_EQ(quantities.value(s("Песок")), s("0,22"));
    EXPECT_EQ(list.lines.size(), 7);
}

TEST(ShoppingListTest, TheJobFileKeepsPricesWasteAndLengths) {
    Job job = pricedJob();
    job.bagKg = 40;
    job.items[1].waste = 7;
    job.items << foundation("12,5");
    const auto read = jobFromJson(jobToJson(job));
    ASSERT_TRUE(std::holds_alternative<Job>(read));
    EXPECT_EQ(std::get<Job>(read), job);
    // A file of the first version reads as a job without them.
    const auto old = jobFromJson(R"({"format": "kladomer-job", "version": 1, "name": "a",
        "items": [{"calculator": "Пиломатериал", "title": "Пиломатериал", "date": "2026-12-17",
                   "inputs": [], "results": [], "lines": []}]})");
    ASSERT_TRUE(std::holds_alternative<Job>(old));
    EXPECT_EQ(std::get<Job>(old).bagKg, 50);
    EXPECT_TRUE(std::get<Job>(old).prices.isEmpty());
    EXPECT_EQ(std::get<Job>(old).items[0].waste, 0);
    // A price that is not whole kopecks, or a waste past 100 %, is refused.
    EXPECT_TRUE(std::holds_alternative<JobReadError>(jobFromJson(
        R"({"format": "kladomer-job", "version": 2, "name": "a", "items": [], "prices": {"x|шт": 1.5}})")));
    EXPECT_TRUE(std::holds_alternative<JobReadError>(jobFromJson(
        R"({"format": "kladomer-job", "version": 2, "name": "a", "items": [{"calculator": "x",
            "title": "x", "date": "2026-12-17", "inputs": [], "results": [], "lines": [],
            "waste": 101}]})")));
}

// A job file of version 2, as the program wrote it before quantities, opens
// with its quantities read from the figures and its prices under the keys of
// what is bought: the same total as the same job made today.
TEST(ShoppingListTest, AVersionTwoFileOpensWithItsPrices) {
    Job old = pricedJob();
    for (Estimate& item : old.items) item.quantities.clear();
    old.prices = {{s("Цемент М400, мешок 50 кг|мешок"), 48050},
                  {s("Песок|куб. м"), 120000},
                  {s("Гравий|куб. м"), 150000},
                  {s("Кирпич одинарный|шт"), 1530},
                  {s("Облицовочный кирпич одинарный|шт"), 3200},
                  {s("Раствор кладочный|куб. м"), 390000},
                  {s("Пиломатериал 40×200 мм, 6 м|шт"), 65000},
                  {s("Доска, куб. м"), 1234500}};
    QByteArray file = jobToJson(old);
    file.replace("\"version\": " + QByteArray::number(kJobFormatVersion), "\"version\": 2");
    const auto read = jobFromJson(file);
    ASSERT_TRUE(std::holds_alternative<Job>(read));
    const Job& job = std::get<Job>(read);
    EXPECT_EQ(shoppingList(job).totalKopecks, shoppingList(pricedJob()).totalKopecks);
    EXPECT_EQ(job.items[0].quantities, pricedJob().items[0].quantities);
    // A price no material of the job takes is kept as it was.
    EXPECT_EQ(job.prices.value(s("Доска, куб. м")), 1234500);
}

// ---- a strip foundation's rebar and formwork ---------------------------------------

QStringList lineTexts(const QList<PurchaseLine>& lines) {
    QStringList texts;
    for (const PurchaseLine& line : lines) {
        texts << line.material + s(" | ") + decimalText(line.quantity) + s(" | ") +
                     line.countedUnit();
    }
    return texts;
}

Estimate withScheme(Estimate item, const StripScheme& scheme) {
    item.scheme = scheme;
    return item;
}

struct StripRow {
    const char* name;
    Estimate item;
    std::vector<const char*> lines;
};

void PrintTo(const StripRow& row, std::ostream* out) { *out << row.name; }

class StripPurchases : public ::testing::TestWithParam<StripRow> {};

TEST_P(StripPurchases, BringRebarByDiameterAndFormworkBoards) {
    QStringList wanted;
    for (const char* line : GetParam().lines) wanted << s(line);
    EXPECT_EQ(lineTexts(purchaseLines(GetParam().item, 50)), wanted);
}

INSTANTIATE_TEST_SUITE_P(
    Foundations, StripPurchases,
    ::testing::Values(
        // 184 × 230 cm, 36 m: 151.2 m of Ø12 (134.27 kg), 91 stirrups of 7.88 m
        // of Ø8 (283.25 kg), 165.6 m² of formwork.
        StripRow{"TheWorkedExample",
                 foundation("36"),
                 {"Бетон для фундамента | 152,36 | куб. м", "Арматура Ø12 | 0,135 | т",
                  "Арматура Ø8 | 0,284 | т", "Пиломатериал 25×150 мм, 6 м | 184 | шт"}},
        // Rebar is rounded up to the kilogram after the waste: 10 % more.
        StripRow{"WithTenPercentWaste",
                 withWaste(foundation("36"), 10),
                 {"Бетон для фундамента | 167,59 | куб. м", "Арматура Ø12 | 0,148 | т",
                  "Арматура Ø8 | 0,312 | т", "Пиломатериал 25×150 мм, 6 м | 203 | шт"}},
        // One diameter for bars and stirrups, one line of it: 6 × (36 + 3 × 0.5)
        // = 225 m and 717.08 m of stirrups, 942.08 m × 0.617 = 581.26 kg.
        StripRow{"OneDiameter",
                 withScheme(foundation("36"), {.bars = 6,
                                               .barDiameterMm = 10,
                                               .stirrupDiameterMm = 10,
                                               .boardThicknessMm = 40,
                                               .boardWidthMm = 200}),
                 {"Бетон для фундамента | 152,36 | куб. м", "Арматура Ø10 | 0,582 | т",
                  "Пиломатериал 40×200 мм, 6 м | 138 | шт"}},
        StripRow{"NoLengthYet", foundation(""), {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The boards of a foundation and of a lumber item of the same size are one line.
TEST(StripPurchasesInAJob, BoardsOfTheSameSizeAddUp) {
    Job job;
    job.items = {foundation("36"), lumber("10")};
    job.items[0].scheme.boardThicknessMm = 40;
    job.items[0].scheme.boardWidthMm = 200;
    QStringList boards;
    for (const PurchaseLine& line : materialTotals(job).lines) {
        if (line.material.startsWith(s("Пиломатериал"))) boards << lineTexts({line});
    }
    // 165.6 m² in boards of 0.2 × 6 m: 138, and 10 of the lumber item.
    EXPECT_EQ(boards, QStringList{s("Пиломатериал 40×200 мм, 6 м | 148 | шт")});
}

// ---- an item's mix ----------------------------------------------------------------

// The litres of finished mix an item needs, whole and rounded up.
TEST(MixForAnItem, TakesTheItemsMortarOrConcreteInWholeLitres) {
    EXPECT_EQ(mixLitresFor(brickwork()), 1665);
    EXPECT_EQ(mixLitresFor(brickwork("1066", "1598", "1664.2")), 1665);
    // 184 × 230 cm × 36 m = 152.352 m³.
    EXPECT_EQ(mixLitresFor(foundation("36")), 152352);
    // 184 × 230 cm × 0.001 m = 4.232 l.
    EXPECT_EQ(mixLitresFor(foundation("0.001")), 5);
    EXPECT_EQ(mixLitresFor(foundation("")), std::nullopt);
    EXPECT_EQ(mixLitresFor(lumber()), std::nullopt);
    EXPECT_EQ(mixLitresFor(mortar()), std::nullopt);
    // A block wall laid on mortar is mixed as a brick wall is; on glue, not.
    EXPECT_EQ(mixLitresFor(blocks("197", Need::MasonryMortar, "151")), 151);
    EXPECT_EQ(mixLitresFor(blocks("197", Need::BlockGlue, "227")), std::nullopt);
}

QStringList materials(const Job& job) {
    QStringList names;
    for (const PurchaseLine& line : materialTotals(job).lines) names << line.material;
    return names;
}

// A mix made for a wall stands under it, named after it and with its waste;
// the wall buys its bricks and no ready mortar; a second mix replaces the
// first; removed with its mix, the wall comes back with it; removed alone,
// it leaves a mix of its own.
TEST(MixForAnItem, StandsUnderItsItemAndBuysItsMortar) {
    EstimateJob job;
    const quint64 wall = job.add(brickwork());
    job.add(lumber());
    job.setWaste(0, 10);
    Estimate mix = mortar();
    mix.mixFor = wall;
    job.add(mix);
    ASSERT_EQ(job.items().size(), 3);
    EXPECT_EQ(job.items()[1].title, s("Раствор для: Кирпичная кладка"));
    EXPECT_EQ(job.items()[1].waste, 10);
    EXPECT_EQ(job.items()[1].mixFor, wall);
    EXPECT_EQ(job.mixOf(0), 1);
    const QStringList mixed{s("Кирпич одинарный"),
                            s("Облицовочный кирпич одинарный"),
                            s("Цемент М400, мешок 50 кг"),
                            s("Песок"),
                            s("Гравий"),
                            s("Пиломатериал 40×200 мм, 6 м")};
    EXPECT_EQ(materials(job.job()), mixed);
    EXPECT_FALSE(purchaseLines(job.job(), 0).isEmpty());
    for (const PurchaseLine& line : purchaseLines(job.job(), 0)) {
        EXPECT_NE(line.material, s("Раствор кладочный"));
    }

    mix.buyAs = 1;
    job.add(mix);
    ASSERT_EQ(job.items().size(), 3);
    EXPECT_EQ(materials(job.job()),
              (QStringList{s("Кирпич одинарный"), s("Облицовочный кирпич одинарный"),
                           s("Бетон М200"), s("Пиломатериал 40×200 мм, 6 м")}));

    job.remove(0, true);
    EXPECT_EQ(job.items().size(), 1);
    EXPECT_EQ(job.undo(), 0);
    ASSERT_EQ(job.items().size(), 3);
    EXPECT_EQ(job.items()[1].mixFor, wall);
    EXPECT_EQ(job.mixOf(0), 1);

    job.remove(0);
    ASSERT_EQ(job.items().size(), 2);
    EXPECT_EQ(materials(job.job()),
              (QStringList{s("Бетон М200"), s("Пиломатериал 40×200 мм, 6 м")}));
    job.undo();
    EXPECT_EQ(job.mixOf(0), 1);
    EXPECT_FALSE(materials(job.job()).contains(s("Раствор кладочный")));

    // The link is kept in the job file.
    const auto read = jobFromJson(jobToJson(job.job()));
    ASSERT_TRUE(std::holds_alternative<Job>(read));
    EXPECT_EQ(std::get<Job>(read), job.job());
}

// A mix for an item the job no longer has is a mix of its own; and a job
// file of the previous version opens, its items numbered as they open.
TEST(MixForAnItem, WithoutItsItemIsAMixOfItsOwn) {
    EstimateJob job;
    Estimate mix = mortar();
    mix.mixFor = 77;
    job.add(brickwork());
    job.add(mix);
    EXPECT_EQ(job.items()[1].mixFor, 0U);
    EXPECT_EQ(job.items()[1].title, s("Строительный раствор"));
    EXPECT_TRUE(materials(job.job()).contains(s("Раствор кладочный")));

    QByteArray file = jobToJson(job.job());
    file.replace("\"version\": " + QByteArray::number(kJobFormatVersion), "\"version\": 3");
    const auto read = jobFromJson(file);
    ASSERT_TRUE(std::holds_alternative<Job>(read));
    EstimateJob opened;
    opened.replace(std::get<Job>(read));
    EXPECT_EQ(opened.items()[0].id, 1U);
    EXPECT_EQ(opened.items()[1].id, 2U);
    EXPECT_EQ(opened.add(lumber()), 3U);
}

}  // namespace
}  // namespace kladomer
