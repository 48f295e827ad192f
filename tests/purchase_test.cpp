// What a job buys: each material's rule with waste at and just past its
// rounding boundaries, money rounded half up to the kopeck, prices as typed,
// a three-item job's total worked out by hand, and the job file with prices.
#include "estimate/purchase.h"

#include <gtest/gtest.h>

#include <QHash>
#include <variant>

#include "estimate/job_file.h"
#include "estimate/money.h"

namespace kladomer {
namespace {

// Decodes the Cyrillic literals as UTF-8 so that they compare equal to the program's texts.
QString s(const char* text) { return QString::fromUtf8(text); }

// Builds an estimate with its figures as text. The cement stands among the inputs, while sand,
// gravel and mix stand among the results, so the purchase rules have to look in both lists. The
// defaults let a row change one figure and keep the rest.
Estimate mortar(const char* cementKg = "50", const char* sand = "105", const char* gravel = "176",
                const char* mix = "231") {
    return {s("Строительный раствор"),
            s("Строительный раствор"),
            {{s("Марка раствора"), s("Бетон М200")},
             {s("Марка цемента"), s("Цемент М400")},
             {s("Цемент"), s(cementKg), s("кг")}},
            {{s("Песок"), s(sand), s("л")},
             {s("Гравий"), s(gravel), s("л")},
             {s("Раствор"), s(mix), s("л")}},
            {s("Состав в объемных долях (цемент:песок:гравий) - 1 : 2.5 : 4.2")},
            QDate(2026, 12, 17)};
}

// The brick size is part of what is bought: "одинарный" reappears in the names of both brick
// materials.
Estimate brickwork(const char* bricks = "1066", const char* facing = "1598",
                   const char* litres = "1665") {
    return {s("Кирпичная кладка"),
            s("Кирпичная кладка"),
            {{s("Толщина стены"), s("1 кирпич")},
             {s("Размер кирпича"), s("одинарный")},
             {s("Облицовка"), s("с облицовкой")}},
            {{s("Кирпич"), s(bricks), s("шт"), {s("1 клетка 66 шт")}},
             {s("Облицовочный кирпич"), s(facing), s("шт"), {s("1 клетка 598 шт")}},
             {s("Раствор"), s(litres), s("л")}},
            {},
            QDate(2026, 12, 17)};
}

// The figures agree with each other: 0.04 × 0.2 × 6 is 0.048 m³ a piece, and 7.5 pieces make
// 0.360. The three dimensions reappear in the material's name.
Estimate lumber(const char* count = "7.5", const char* volume = "0.360") {
    return {s("Пиломатериал"),
            s("Пиломатериал"),
            {{s("Толщина"), s("40"), s("мм")},
             {s("Ширина"), s("200"), s("мм")},
             {s("Длина"), s("6"), s("м")},
             {s("Количество"), s(count), s("шт")}},
            {{s("Объем"), s(volume), s("куб. м")}, {s("Штук в 1 куб. м"), s("20.833"), s("шт")}},
            {},
            QDate(2026, 12, 17)};
}

// The results give only the width and height in centimetres, so there is no volume to buy until a
// length is known.
Estimate foundation(const char* length) {
    Estimate item{
        s("Фундамент"),
        s("Фундамент"),
        {{s("Тип грунта"), s("Глины")}},
        {{s("Ширина фундамента"), s("184"), s("см")}, {s("Высота фундамента"), s("230"), s("см")}},
        {},
        QDate(2026, 12, 17)};
    // The length is text as typed, so a comma, an empty string or letters can all be tried.
    item.stripLength = s(length);
    return item;
}

// Takes the estimate by value and returns the changed copy, so it can wrap a builder inside a
// table row. The waste is a whole percentage.
Estimate withWaste(Estimate item, int waste) {
    item.waste = waste;
    return item;
}

// The quantity bought of the named material, as the list screen shows it.
QString bought(const Estimate& item, const char* material, int bagKg = 50) {
    // Returns the first line whose material matches exactly. The unit is appended as stored, which
    // is why the expected texts read "2 мешок" without a plural form.
    for (const PurchaseLine& line : purchaseLines(item, bagKg)) {
        if (line.material == s(material)) return decimalText(line.quantity) + u' ' + line.unit;
    }
    // A text that no quantity can produce, so a row can state that the material is not on the
    // list.
    return s("(none)");
}

// One estimate, the bag size to buy in, and the line expected for one material. The estimate is
// stored by value, so each row stands on its own.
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

// The grade and the bag size are both part of the material's name, so changing the bag size also
// changes the name to look for.
const char* const kCement50 = "Цемент М400, мешок 50 кг";

// The rows come in pairs around a rounding step: 47 kg with 5 % waste is 49.35 kg and one bag,
// while 48 kg is 50.4 kg and two. For gravel, 909 litres with 10 % are 999.9 and give 1,00, while
// 910 are 1001 and give 1,01. Results that come out exact must not move up: 100 bricks with 5 %
// are 105, and a product that came out a hair above would give 106. The strip takes 1.84 × 2.30 ×
// 12 = 50.784 to 50,79, while 12.5 m gives exactly 52,90.
INSTANTIATE_TEST_SUITE_P(
    Materials, PurchaseConversions,
    ::testing::Values(
        // Cement: ⌈kg × (100 + w) / 100 / bag⌉.
        ConversionRow{"Cement50kgOneBag", mortar("50"), 50, kCement50, "1 мешок"},
        ConversionRow{"Cement51kgTwoBags", mortar("51"), 50, kCement50, "2 мешок"},
        ConversionRow{"Cement47kgWaste5", withWaste(mortar("47"), 5), 50, kCement50, "1 мешок"},
        ConversionRow{"Cement48kgWaste5", withWaste(mortar("48"), 5), 50, kCement50, "2 мешок"},
        ConversionRow{"Cement45kgWaste10", withWaste(mortar("45"), 10), 50, kCement50, "1 мешок"},
        ConversionRow{"Cement46kgWaste10", withWaste(mortar("46"), 10), 50, kCement50, "2 мешок"},
        ConversionRow{"Cement25kgBag25", mortar("25"), 25, "Цемент М400, мешок 25 кг", "1 мешок"},
        ConversionRow{"Cement26kgBag25", mortar("26"), 25, "Цемент М400, мешок 25 кг", "2 мешок"},
        ConversionRow{"Cement81kgBag40", mortar("81"), 40, "Цемент М400, мешок 40 кг", "3 мешок"},
        // Litres: m³ rounded up to 0.01.
        ConversionRow{"Sand1000Litres", mortar("50", "1000"), 50, "Песок", "1,00 куб. м"},
        ConversionRow{"Sand1001Litres", mortar("50", "1001"), 50, "Песок", "1,01 куб. м"},
        ConversionRow{"Sand1000Waste5", withWaste(mortar("50", "1000"), 5), 50, "Песок",
                      "1,05 куб. м"},
        ConversionRow{"Gravel909Waste10", withWaste(mortar("50", "105", "909"), 10), 50, "Гравий",
                      "1,00 куб. м"},
        ConversionRow{"Gravel910Waste10", withWaste(mortar("50", "105", "910"), 10), 50, "Гравий",
                      "1,01 куб. м"},
        ConversionRow{"ConcreteMix231", mortar(), 50, "Бетон М200", "0,24 куб. м"},
        ConversionRow{"BrickMortar1665", brickwork(), 50, "Раствор кладочный", "1,67 куб. м"},
        // Bricks: whole pieces.
        ConversionRow{"Bricks1066", brickwork(), 50, "Кирпич одинарный", "1066 шт"},
        ConversionRow{"Bricks100Waste5", withWaste(brickwork("100"), 5), 50, "Кирпич одинарный",
                      "105 шт"},
        ConversionRow{"Bricks101Waste5", withWaste(brickwork("101"), 5), 50, "Кирпич одинарный",
                      "107 шт"},
        ConversionRow{"Facing1598Waste10", withWaste(brickwork(), 10), 50,
                      "Облицовочный кирпич одинарный", "1758 шт"},
        // Lumber: whole pieces, and the volume to the panel's decimals.
        ConversionRow{"LumberHalfPieceUp", lumber("7.5"), 50, "Пиломатериал 40×200 мм, 6 м",
                      "8 шт"},
        ConversionRow{"LumberWholePieces", lumber("125.000"), 50, "Пиломатериал 40×200 мм, 6 м",
                      "125 шт"},
        ConversionRow{"LumberWaste10", withWaste(lumber("7.5"), 10), 50,
                      "Пиломатериал 40×200 мм, 6 м", "9 шт"},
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

TEST(PurchaseTest, LumbersVolumeKeepsThePanelsDecimals) {
    // Lumber yields one line in pieces and another in cubic metres, so the volume is picked out by
    // its unit.
    const auto volume = [](const Estimate& item) {
        for (const PurchaseLine& line : purchaseLines(item, 50)) {
            if (line.unit == s("куб. м")) return decimalText(line.quantity);
        }
        return s("(none)");
    };
    EXPECT_EQ(volume(lumber()), s("0,360"));
    EXPECT_EQ(volume(withWaste(lumber(), 5)), s("0,378"));
    // 0.001 with 5 % is 0.00105, which goes up to 0.002 in the last of the three decimals. The
    // quantity is rounded up, unlike the money below.
    EXPECT_EQ(volume(withWaste(lumber("7.5", "0.001"), 5)), s("0,002"));
}

TEST(MoneyTest, CostsRoundHalfUpToTheKopeck) {
    // A quantity is an integer with its number of decimals, so {5, 2} is 0.05. The price is in
    // kopecks per unit.
    EXPECT_EQ(costKopecks({5, 2}, 1010), 51);  // 50,5 kopecks
    EXPECT_EQ(costKopecks({5, 2}, 1009), 50);  // 50,45
    EXPECT_EQ(costKopecks({1, 2}, 1050), 11);  // 10,5
    EXPECT_EQ(costKopecks({1, 2}, 1049), 10);  // 10,49
    EXPECT_EQ(costKopecks({1066, 0}, 1530), 1630980);
    EXPECT_EQ(costKopecks({360, 3}, 1250001), 450000);  // 450,00036 руб.
    // Half the largest 64-bit value times three does not fit in 64 bits, so the cost comes back
    // empty instead of wrapped.
    EXPECT_EQ(costKopecks({INT64_MAX / 2, 0}, 3), std::nullopt);
}

// A typed text and the kopecks it must give. A negative number is free to mark a refusal because
// negative prices are refused themselves.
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
            // Stops here if the price was refused, since std::get on the other alternative would
            // throw.
            ASSERT_TRUE(std::holds_alternative<std::int64_t>(read)) << row.typed;
            EXPECT_EQ(std::get<std::int64_t>(read), row.kopecks) << row.typed;
        }
    }
    // The kopecks are padded to two digits, and thousands are not grouped although grouped input
    // is accepted.
    EXPECT_EQ(moneyText(8004130), s("80041,30"));
    EXPECT_EQ(moneyText(5), s("0,05"));
}

// Mortar, a brick wall and lumber, priced; the total worked out by hand.
Job pricedJob() {
    Job job{s("Дача"), {}, {mortar(), brickwork(), lumber()}};
    // Each key is the material and its unit joined by a bar. The unit is needed because lumber has
    // two lines under one name, and only its pieces are priced here.
    job.prices = {{s("Цемент М400, мешок 50 кг|мешок"), 48050},
                  {s("Песок|куб. м"), 120000},
                  {s("Гравий|куб. м"), 150000},
                  {s("Кирпич одинарный|шт"), 1530},
                  {s("Облицовочный кирпич одинарный|шт"), 3200},
                  {s("Раствор кладочный|куб. м"), 390000},
                  {s("Пиломатериал 40×200 мм, 6 м|шт"), 65000}};
    return job;
}

TEST(ShoppingListTest, AThreeItemJobTotalsAsWorkedOutByHand) {
    const ShoppingList list = shoppingList(pricedJob());
    // 1 bag × 480,50 + 0,11 m³ × 1200 + 0,18 m³ × 1500 + 1066 × 15,30
    // + 1598 × 32 + 1,67 m³ × 3900 + 8 × 650 = 80041,30; the concrete mix and
    // the lumber's volume have no price.
    EXPECT_EQ(list.totalKopecks, 48050 + 13200 + 27000 + 1630980 + 5113600 + 651300 + 520000);
    EXPECT_EQ(moneyText(list.totalKopecks), s("80041,30"));
    EXPECT_FALSE(list.overflow);
    // Four lines from the mortar, three from the brickwork and two from the lumber. Stops on a
    // mismatch because index 3 is read next.
    ASSERT_EQ(list.lines.size(), 9);
    EXPECT_EQ(list.lines[3].line.material, s("Бетон М200"));
    EXPECT_FALSE(list.lines[3].priceKopecks.has_value());
    // Eight pieces at 65000 kopecks; the volume line has no price and adds nothing.
    EXPECT_EQ(itemSubtotal(pricedJob(), pricedJob().items[2]), 520000);
}

TEST(ShoppingListTest, TheSameMaterialOfTwoItemsAddsUp) {
    Job job = pricedJob();
    // The first wall has 1066 bricks and no waste, the second has 100 with 5 %, so each item's own
    // waste has to be applied before the sums are made.
    job.items << withWaste(brickwork("100"), 5) << mortar("51");
    const ShoppingList list = shoppingList(job);
    QHash<QString, QString> quantities;
    for (const ShoppingLine& line : list.lines) {
        // The key is the material without its unit, so lumber's two lines would overwrite each
        // other. The three materials looked up below have one line each.
        quantities.insert(line.line.material, decimalText(line.line.quantity));
    }
    // 1066 + ⌈100 × 1,05⌉; 1 + 2 bags; 0,11 + 0,11 m³.
    EXPECT_EQ(quantities.value(s("Кирпич одинарный")), s("1171"));
    EXPECT_EQ(quantities.value(s(kCement50)), s("3"));
    // Each item is rounded before adding: 0,11 + 0,11 is 0,22, while rounding the 210 litres
    // together would give 0,21.
    EXPECT_EQ(quantities.value(s("Песок")), s("0,22"));
    // The added items bring no new material, so the list is as long as before.
    EXPECT_EQ(list.lines.size(), 9);
}

TEST(ShoppingListTest, TheJobFileKeepsPricesWasteAndLengths) {
    Job job = pricedJob();
    // The bag size and waste are set away from the values a file without them gives, 50 and 0, so
    // a field lost on the way would show in the comparison.
    job.bagKg = 40;
    job.items[1].waste = 7;
    job.items << foundation("12,5");
    const auto read = jobFromJson(jobToJson(job));
    ASSERT_TRUE(std::holds_alternative<Job>(read));
    // Compares the whole job, so anything that is dropped or changed in writing or reading fails
    // here, given that the equality covers it.
    EXPECT_EQ(std::get<Job>(read), job);
    // A file of the first version reads as a job without them.
    const auto old = jobFromJson(R"({"format": "kladomer-job", "version": 1, "name": "a",
        "items": [{"calculator": "Пиломатериал", "title": "Пиломатериал", "date": "2026-12-17",
                   "inputs": [], "results": [], "lines": []}]})");
    ASSERT_TRUE(std::holds_alternative<Job>(old));
    // The old file has no bag size, prices or waste, so the reader has to supply 50, an empty
    // table and zero.
    EXPECT_EQ(std::get<Job>(old).bagKg, 50);
    EXPECT_TRUE(std::get<Job>(old).prices.isEmpty());
    EXPECT_EQ(std::get<Job>(old).items[0].waste, 0);
    // A price that is not whole kopecks, or a waste past 100 %, is refused.
    EXPECT_TRUE(std::holds_alternative<JobReadError>(jobFromJson(
        R"({"format": "kladomer-job", "version": 2, "name": "a", "items": [], "prices": {"x|шт": 1.5}})")));
    // The other fields match what the old file was accepted with, so the waste of 101 is what
    // makes this item unacceptable.
    EXPECT_TRUE(std::holds_alternative<JobReadError>(jobFromJson(
        R"({"format": "kladomer-job", "version": 2, "name": "a", "items": [{"calculator": "x",
            "title": "x", "date": "2026-12-17", "inputs": [], "results": [], "lines": [],
            "waste": 101}]})")));
}

}  // namespace
}  // namespace kladomer
