// The estimate as data, without a window: the job file read back word for
// word and refused when it is not a job; the CSV read back by a real CSV
// reader; the pages never splitting an item and numbered; taking back
// removals; writing a file whole or not at all, a kill in the middle of an
// autosave included.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <variant>
#ifdef Q_OS_UNIX
#include <sys/stat.h>

#include <clocale>
#include <cstdio>
#endif

#include "estimate/estimate_job.h"
#include "estimate/estimate_pages.h"
#include "estimate/estimate_table.h"
#include "estimate/job_autosave.h"
#include "estimate/job_file.h"
#include "estimate/job_keeper.h"
#include "estimate/job_xlsx.h"
#include "estimate/legacy_quantities.h"
#include "estimate/money.h"
#include "estimate/purchase.h"
#include "estimate/safe_file.h"
#include "startup/fonts.h"
#include "tests/support/small_disk.h"

namespace kladomer {
namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// Each record carries what it produces, for buying, as the panels' records do.
Estimate withQuantities(Estimate item) {
    item.quantities = quantitiesFromFigures(item);
    return item;
}

Estimate brickwork() {
    return withQuantities({s("Кирпичная кладка"),
                           s("Стена; гаража \"северная\""),
                           {{s("Толщина стены"), s("1 кирпич")},
                            {s("Длина стены"), s("1000"), s("см")},
                            {s("Проемы"), s("150см X 120см; +90см X 210см")}},
                           {{s("Кирпич"), s("1066"), s("шт"), {s("1 клетка 66 шт")}},
                            {s("Раствор"), s("1665"), s("л")}},
                           {},
                           QDate(2026, 12, 17)});
}

Estimate lumber() {
    Estimate item{
        s("Пиломатериал"),
        s("Пиломатериал"),
        {{s("Толщина"), s("40"), s("мм")}, {s("Количество"), s("7.5"), s("шт")}},
        {{s("Объем"), s("0.360"), s("куб. м")}, {s("Штук в 1 куб. м"), s("20.833"), s("шт")}},
        {},
        QDate(2026, 12, 16)};
    item.quantities = lumberQuantities(s("40"), s("200"), s("6"), s("7.5"), {});
    return item;
}

Estimate mortar() {
    return withQuantities(
        {s("Строительный раствор"),
         s("Строительный раствор"),
         {{s("Марка раствора"), s("Бетон М200")}, {s("Цемент"), s("50"), s("кг")}},
         {{s("Песок"), s("105"), s("л")}},
         {s("Состав в объемных долях (цемент:песок:гравий) - 1 : 2.5 : 4.2")},
         QDate(2026, 12, 17)});
}

Job threeItems() {
    return {s("Дом на Садовой"), s("ул. Садовая, 5"), {brickwork(), lumber(), mortar()}};
}

// ---- the job file -------------------------------------------------------------

TEST(JobFileTest, ReadsBackWordForWord) {
    Job job = threeItems();
    // Whatever a user may type into a title or the job's name.
    job.items[2].title = s("Сарай \\ \"Б\"\n\t") + QChar(1) + s(" 😀 /");
    job.name = s("{\"items\": []}");
    // Half of a surrogate pair, as a damaged file may hold, alone and out of order.
    job.address = s("дом ") + QChar(0xD83D) + s(" 5") + QChar(0xDE00) + QChar(0xD83D);
    const auto read = jobFromJson(jobToJson(job));
    ASSERT_TRUE(std::holds_alternative<Job>(read))
        << std::get<JobReadError>(read).reason.toStdString();
    EXPECT_EQ(std::get<Job>(read), job);
    // Versioned and named, the figures kept as the texts shown.
    const QJsonObject root = QJsonDocument::fromJson(jobToJson(job)).object();
    EXPECT_EQ(root.value(s("format")).toString(), s("kladomer-job"));
    EXPECT_EQ(root.value(s("version")).toInt(), kJobFormatVersion);
    EXPECT_EQ(root.value(s("items"))
                  .toArray()[1]
                  .toObject()
                  .value(s("results"))
                  .toArray()[0]
                  .toObject()
                  .value(s("value")),
              s("0.360"));
}

// The format's description shows a whole file as the program writes it: the
// example reads, and writing what was read gives the example back byte for byte.
TEST(JobFileTest, TheFormatsDescriptionShowsWhatIsWritten) {
    QFile doc(QStringLiteral(KLADOMER_SOURCE_DIR "/estimate/JOB_FORMAT.md"));
    ASSERT_TRUE(doc.open(QIODevice::ReadOnly));
    const QByteArray text = doc.readAll();
    const QByteArray fence = "```json\n";
    const qsizetype start = text.indexOf(fence);
    ASSERT_GE(start, 0);
    const qsizetype end = text.indexOf("```", start + fence.size());
    ASSERT_GT(end, start);
    const QByteArray example = text.mid(start + fence.size(), end - start - fence.size());
    const auto read = jobFromJson(example);
    ASSERT_TRUE(std::holds_alternative<Job>(read))
        << std::get<JobReadError>(read).reason.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(example).object().value(s("version")).toInt(),
              kJobFormatVersion);
    EXPECT_EQ(jobToJson(std::get<Job>(read)), example)
        << jobToJson(std::get<Job>(read)).toStdString();
}

struct BadFileRow {
    const char* name;
    const char* json;
    const char* reasonStart;
};

void PrintTo(const BadFileRow& row, std::ostream* out) { *out << row.name; }

class JobFileRefuses : public ::testing::TestWithParam<BadFileRow> {};

TEST_P(JobFileRefuses, WithAReasonInRussian) {
    const auto read = jobFromJson(QByteArray(GetParam().json));
    ASSERT_TRUE(std::holds_alternative<JobReadError>(read));
    EXPECT_TRUE(std::get<JobReadError>(read).reason.startsWith(s(GetParam().reasonStart)))
        << std::get<JobReadError>(read).reason.toStdString();
}

constexpr const char* kDamaged = "Файл поврежден или не является сметой";

INSTANTIATE_TEST_SUITE_P(
    Files, JobFileRefuses,
    ::testing::Values(
        BadFileRow{"NotJson", "{\"format\": \"kladomer-job\", \"vers", kDamaged},
        BadFileRow{"Empty", "", kDamaged},
        BadFileRow{"AnotherFormat", R"({"format": "other", "version": 1, "items": []})", kDamaged},
        BadFileRow{"NoVersion", R"({"format": "kladomer-job", "name": "a", "items": []})",
                   kDamaged},
        // Rebar of 13 mm is no bar the table holds.
        BadFileRow{"ASchemeOfNoSuchBar",
                   R"({"format": "kladomer-job", "version": 4, "name": "a", "items": [{"id": 1,
            "calculator": "x", "title": "x", "date": "2026-12-17", "inputs": [], "results": [],
            "lines": [], "waste": 0, "stripLength": "", "quantities": [], "buyAs": 0,
            "scheme": {"bars": 4, "barDiameter": 13, "stirrupDiameter": 8, "stirrupStep": 40,
            "cover": 5, "lap": 50, "stockBar": 11700, "boardThickness": 25, "boardWidth": 150,
            "boardLength": 6000}}]})",
                   kDamaged},
        BadFileRow{"NewerVersion", R"({"format": "kladomer-job", "version": 5, "items": []})",
                   "Смета сохранена более новой версией программы"},
        BadFileRow{"VersionBeyondAnyWholeNumberType",
                   R"({"format": "kladomer-job", "version": 6.6e77, "items": []})",
                   "Смета сохранена более новой версией программы"},
        BadFileRow{"FractionalVersion",
                   R"({"format": "kladomer-job", "version": 1.5, "items": []})", kDamaged},
        BadFileRow{"ItemsNotAList",
                   R"({"format": "kladomer-job", "version": 1, "name": "a", "items": {}})",
                   kDamaged},
        BadFileRow{"FigureValueANumber",
                   R"({"format": "kladomer-job", "version": 1, "name": "a", "items": [
                       {"calculator": "Пиломатериал", "title": "", "date": "2026-12-17",
                        "inputs": [{"name": "Толщина", "value": 40, "unit": "мм"}],
                        "results": [], "lines": []}]})",
                   kDamaged},
        BadFileRow{"NoDate",
                   R"({"format": "kladomer-job", "version": 1, "name": "a", "items": [
                       {"calculator": "Пиломатериал", "title": "",
                        "inputs": [], "results": [], "lines": []}]})",
                   kDamaged}),
    [](const auto& info) { return std::string(info.param.name); });

// Files that are not worth reading are refused before their bytes are taken:
// a device that never ends, a pipe whose open would wait, a folder, a file
// over the limit (sparse, so the test writes nothing). A file at the limit is
// read and judged by its contents.
TEST(JobFileTest, OnlyARegularFileWithinTheLimitIsRead) {
    QTemporaryDir folder;
    const QString big = folder.filePath(s("big.kladomer"));
    const QString atLimit = folder.filePath(s("at-limit.kladomer"));
    for (const auto& [name, size] :
         {std::pair{big, kJobFileSizeLimit + 1}, std::pair{atLimit, kJobFileSizeLimit}}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
    }
    const QString pipe = folder.filePath(s("pipe.kladomer"));
#ifdef Q_OS_UNIX
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
#endif
    struct Row {
        const char* name;
        QString file;
        const char* reasonStart;
    };
    const Row rows[] = {
        {"device", s("/dev/zero"), "Это не файл сметы"},
        {"pipe", pipe, "Это не файл сметы"},
        {"folder", folder.path(), "Это не файл сметы"},
        {"over the limit", big, "Файл больше 8 МБ"},
        {"missing", folder.filePath(s("none.kladomer")), "Файл не найден"},
        {"at the limit", atLimit, kDamaged},
    };
    for (const Row& row : rows) {
#ifndef Q_OS_UNIX
        if (row.file == pipe || row.file.startsWith(s("/dev/"))) continue;
#endif
        const auto read = readJobFromFile(row.file);
        ASSERT_TRUE(std::holds_alternative<JobReadError>(read)) << row.name;
        EXPECT_TRUE(std::get<JobReadError>(read).reason.startsWith(s(row.reasonStart)))
            << row.name << ": " << std::get<JobReadError>(read).reason.toStdString();
    }
    const QString good = folder.filePath(s("good.kladomer"));
    ASSERT_FALSE(writeWholeFile(good, jobToJson(threeItems())).has_value());
    const auto read = readJobFromFile(good);
    ASSERT_TRUE(std::holds_alternative<Job>(read));
    EXPECT_EQ(std::get<Job>(read), threeItems());
}

// ---- CSV, read back by Python's csv module -----------------------------------------

QList<QStringList> readCsvWithPython(const QByteArray& bytes) {
    QTemporaryDir folder;
    const QString file = folder.filePath(s("job.csv"));
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    QProcess python;
    // utf-8-sig takes the byte order mark off, as spreadsheets do.
    python.start(s("python3"), {s("-c"),
                                s("import csv, json, sys\n"
                                  "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                  "    print(json.dumps(list(csv.reader(f, delimiter=';'))))\n"),
                                file});
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    QList<QStringList> rows;
    for (const QJsonValue row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue field : row.toArray()) fields << field.toString();
        rows << fields;
    }
    return rows;
}

TEST(JobCsvTest, SpreadsheetsReadOneRowAFigureWithDecimalCommas) {
    Job job = threeItems();
    job.items[1].waste = 10;
    job.items[1].buyAs = 1;
    const QByteArray csv = jobCsv(job, QDate(2026, 12, 18));
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QList<QStringList> rows = readCsvWithPython(csv);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows[0], (QStringList{s("Позиция"), s("Раздел"), s("Параметр"), s("Значение"),
                                    s("Ед. изм."), s("Цена, руб."), s("Стоимость, руб.")}));
    for (const QStringList& row : rows) EXPECT_EQ(row.size(), 7) << row.join(u'|').toStdString();
    const auto figure = [](QStringList row) { return row << QString() << QString(); };
    // The job's name, address and date open the table.
    ASSERT_GE(rows.size(), 4);
    EXPECT_EQ(rows[1],
              figure({s("Смета"), s("Смета"), s("Название сметы"), s("Дом на Садовой"), {}}));
    EXPECT_EQ(rows[2],
              figure({s("Смета"), s("Смета"), s("Адрес, заказчик"), s("ул. Садовая, 5"), {}}));
    EXPECT_EQ(rows[3], figure({s("Смета"), s("Смета"), s("Дата"), s("18.12.2026"), {}}));
    // Each item tells how it is bought.
    EXPECT_TRUE(rows.contains(
        figure({s("2. Пиломатериал"), s("Параметры закупки"), s("Запас"), s("10"), s("%")})));
    EXPECT_TRUE(rows.contains(figure(
        {s("2. Пиломатериал"), s("Параметры закупки"), s("Покупать"), s("Кубометрами"), {}})));
    // The title with ";" and quotes comes back whole.
    const QString wall = s("1. Стена; гаража \"северная\"");
    EXPECT_TRUE(rows.contains(
        figure(QStringList{wall, s("Исходные данные"), s("Длина стены"), s("1000"), s("см")})));
    EXPECT_TRUE(
        rows.contains(figure(QStringList{wall, s("Результаты"), s("Кирпич"), s("1066"), s("шт")})));
    EXPECT_TRUE(rows.contains(
        figure(QStringList{wall, s("Результаты"), QString(), s("1 клетка 66 шт"), QString()})));
    EXPECT_TRUE(rows.contains(figure(
        QStringList{s("2. Пиломатериал"), s("Результаты"), s("Объем"), s("0,360"), s("куб. м")})));
    EXPECT_TRUE(rows.contains(figure(QStringList{s("2. Пиломатериал"), s("Исходные данные"),
                                                 s("Количество"), s("7,5"), s("шт")})));
    // A text that only looks numeric in part stays as shown.
    EXPECT_TRUE(rows.contains(figure(QStringList{wall, s("Исходные данные"), s("Проемы"),
                                                 s("150см X 120см; +90см X 210см"), QString()})));
    // Per section: the heading; 3 + 2 + 2 inputs; 3 + 2 + 2 results (a lot line and the
    // composition among them); what each item buys; the job's shopping list and its total.
    QHash<QString, int> sections;
    for (const QStringList& row : rows.mid(1)) ++sections[row[1]];
    EXPECT_EQ(sections.value(s("Исходные данные")), 7);
    EXPECT_EQ(sections.value(s("Результаты")), 7);
    // Lumber is bought one way only: here by volume.
    EXPECT_EQ(sections.value(s("К закупке")), 5);
    EXPECT_EQ(sections.value(s("К закупке по смете")), 5);
    EXPECT_TRUE(
        rows.contains(QStringList{s("Закупка по смете"), s("К закупке по смете"), s("Песок"),
                                  s("0,11"), s("куб. м"), QString(), QString()}));
    EXPECT_EQ(rows.back(), (QStringList{s("Закупка по смете"), s("Итого"), s("Итого"), QString(),
                                        QString(), QString(), s("0,00")}));
}

// ---- the Excel workbook in a locale that prints a decimal comma -------------------

#ifndef Q_OS_WIN
// The C library's numbers in Russian, as a user's program has them: the
// locale is made into a folder of the test's own (glibc reads LOCPATH), and
// the program's own locale is put back when the test ends.
class RussianNumbers {
public:
    RussianNumbers() : previous_(setlocale(LC_NUMERIC, nullptr)) {
        QProcess localedef;
        localedef.start(s("localedef"), {s("-i"), s("ru_RU"), s("-f"), s("UTF-8"),
                                         folder_.filePath(s("ru_RU.UTF-8"))});
        made_ = localedef.waitForFinished(60000) && localedef.exitCode() == 0;
        if (!made_) return;
        qputenv("LOCPATH", QFile::encodeName(folder_.path()));
        made_ = setlocale(LC_NUMERIC, "ru_RU.UTF-8") != nullptr;
    }
    ~RussianNumbers() {
        setlocale(LC_NUMERIC, previous_.c_str());
        qunsetenv("LOCPATH");
    }
    RussianNumbers(const RussianNumbers&) = delete;
    RussianNumbers& operator=(const RussianNumbers&) = delete;
    bool made() const { return made_; }

private:
    QTemporaryDir folder_;
    std::string previous_;
    bool made_ = false;
};

// The shopping sheet's rows as openpyxl reads them, in an English locale.
QJsonArray shoppingSheet(const QByteArray& book) {
    QTemporaryDir folder;
    const QString file = folder.filePath(s("job.xlsx"));
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(book);
    out.close();
    QProcess python;
    QProcessEnvironment english = QProcessEnvironment::systemEnvironment();
    english.insert(s("LC_ALL"), s("C.UTF-8"));
    python.setProcessEnvironment(english);
    // Debian's own interpreter, which python3-openpyxl installs into.
    python.start(s("/usr/bin/python3"),
                 {s("-c"),
                  s("import json, sys, openpyxl\n"
                    "sheet = openpyxl.load_workbook(sys.argv[1], data_only=True)['Закупка']\n"
                    "print(json.dumps([[c.value for c in row] for row in sheet.iter_rows(\n"
                    "    min_row=6)]))\n"),
                  file});
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

double asNumber(const QString& text) {
    return QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

TEST(JobXlsxTest, NumbersAreWrittenAsNumbersWhateverThePrintingLocale) {
    Job job = threeItems();
    const QList<PurchaseLine> bought = materialTotals(job).lines;
    ASSERT_GE(bought.size(), 3);
    job.prices.insert(bought[0].key, 1530);
    job.prices.insert(bought[2].key, 48050);
    const ShoppingList list = shoppingList(job);

    std::optional<QByteArray> book;
    {
        const RussianNumbers russian;
        ASSERT_TRUE(russian.made()) << "localedef could not make ru_RU.UTF-8";
        char printed[8];
        std::snprintf(printed, sizeof printed, "%.1f", 0.5);
        // The fault this guards against is there to be made.
        ASSERT_STREQ(printed, "0,5");
        book = jobXlsx(job, QDate(2026, 12, 18));
        std::snprintf(printed, sizeof printed, "%.1f", 0.5);
        EXPECT_STREQ(printed, "0,5") << "the program's locale was not put back";
    }
    ASSERT_TRUE(book.has_value());
    const QJsonArray rows = shoppingSheet(*book);
    ASSERT_EQ(rows.size(), list.lines.size() + 1);
    for (qsizetype i = 0; i < list.lines.size(); ++i) {
        const ShoppingLine& line = list.lines[i];
        const QJsonArray row = rows[i].toArray();
        SCOPED_TRACE(line.line.material.toStdString());
        EXPECT_EQ(row.at(0).toString(), line.line.material);
        EXPECT_EQ(row.at(1).toDouble(-1), asNumber(decimalText(line.line.quantity)));
        EXPECT_EQ(row.at(3).toDouble(-1),
                  line.priceKopecks ? asNumber(moneyText(*line.priceKopecks)) : -1);
        EXPECT_EQ(row.at(4).toDouble(-1),
                  line.costKopecks ? asNumber(moneyText(*line.costKopecks)) : -1);
    }
    const QJsonArray total = rows.last().toArray();
    EXPECT_EQ(total.at(0).toString(), s("Итого"));
    EXPECT_EQ(total.at(4).toDouble(), asNumber(moneyText(list.totalKopecks)));
    EXPECT_GT(list.totalKopecks, 0);
}
#endif

// ---- pages -----------------------------------------------------------------------

// What a poppler tool prints for the PDF (written to a scratch file for it).
QString pdfToolOutput(const QByteArray& pdf, const QString& tool, QStringList arguments) {
    QTemporaryDir folder;
    QFile out(folder.filePath(s("p.pdf")));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(pdf);
    out.close();
    arguments.replace(arguments.indexOf(s("{pdf}")), out.fileName());
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QByteArray& pdf) {
    for (const QString& line : pdfToolOutput(pdf, s("pdfinfo"), {s("{pdf}")}).split(u'\n')) {
        if (line.startsWith(s("Pages:"))) return line.mid(6).trimmed().toInt();
    }
    return -1;
}

QString pdfPageText(const QByteArray& pdf, int page) {
    return pdfToolOutput(pdf, s("pdftotext"),
                         {s("-f"), QString::number(page), s("-l"), QString::number(page), s("-enc"),
                          s("UTF-8"), s("{pdf}"), s("-")})
        .simplified();
}

// The pages are set in the program's bundled face, which the window registers.
class EstimatePagesTest : public ::testing::Test {
public:
    void SetUp() override { registerPanelFonts(); }
};

TEST_F(EstimatePagesTest, AnItemIsNeverSplitAndEveryPageIsNumbered) {
    for (int count = 1; count <= 14; ++count) {
        Job job = threeItems();
        job.items.clear();
        for (int i = 0; i < count; ++i)
            job.items << (i % 3 == 0 ? brickwork() : i % 3 == 1 ? lumber() : mortar());
        const EstimatePages pages = EstimatePages::forJob(job, QDate(2026, 12, 17));
        const QList<EstimatePages::Span> spans = pages.blockSpans();
        // The title, the items, the shopping list and the note.
        ASSERT_EQ(spans.size(), count + 3);
        for (qsizetype i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].first, spans[i].last) << count << " items, block " << i;
            if (i > 0) {
                EXPECT_GE(spans[i].first, spans[i - 1].last);
            }
        }
        EXPECT_EQ(pages.pageCount(), spans.back().last + 1);
        if (count == 14) {
            const QByteArray pdf = estimatePdf(pages);
            ASSERT_EQ(pdfPages(pdf), pages.pageCount());
            ASSERT_GE(pages.pageCount(), 2);
            const QString first = pdfPageText(pdf, 1);
            const QString second = pdfPageText(pdf, 2);
            EXPECT_TRUE(first.startsWith(s("Дом на Садовой ул. Садовая, 5 Дата: 17.12.2026")))
                << first.toStdString();
            EXPECT_TRUE(first.contains(s("стр. 1 из %1").arg(pages.pageCount())));
            // The job's name heads every later page.
            EXPECT_TRUE(second.startsWith(s("Дом на Садовой"))) << second.toStdString();
            EXPECT_TRUE(second.contains(s("стр. 2 из %1").arg(pages.pageCount())));
            EXPECT_TRUE(pdfPageText(pdf, pages.pageCount())
                            .contains(s("Все расчеты выполнены по упрощенной схеме")));
        }
    }
}

TEST_F(EstimatePagesTest, AnItemLongerThanAPageRunsOnWithItsRowsWhole) {
    Estimate longOne = brickwork();
    for (int i = 0; i < 120; ++i)
        longOne.inputs << EstimateFigure{s("Проем %1").arg(i + 1), s("90"), s("см")};
    const Job job{s("Смета"), {}, {lumber(), longOne, mortar()}};
    const EstimatePages pages = EstimatePages::forJob(job, QDate(2026, 12, 17));
    const QList<EstimatePages::Span> spans = pages.blockSpans();
    ASSERT_EQ(spans.size(), 6);
    EXPECT_GT(spans[2].last, spans[2].first);
    EXPECT_GT(spans[3].first, spans[2].last);
    const QByteArray pdf = estimatePdf(pages);
    ASSERT_EQ(pdfPages(pdf), pages.pageCount());
    QString all;
    for (int page = 1; page <= pages.pageCount(); ++page) all += pdfPageText(pdf, page) + u' ';
    // Every row is somewhere, none cut in half.
    for (int i = 0; i < 120; ++i) EXPECT_TRUE(all.contains(s("Проем %1 90 см").arg(i + 1))) << i;
}

// A strip's purchases are reckoned for its typed length, which the page shows beside them.
TEST_F(EstimatePagesTest, AStripsLengthStandsOverItsPurchases) {
    Estimate strip = withQuantities(
        {s("Фундамент"),
         s("Фундамент"),
         {{s("Тип грунта"), s("Глины")}},
         {{s("Ширина фундамента"), s("40"), s("см")}, {s("Высота фундамента"), s("120"), s("см")}},
         {},
         QDate(2026, 12, 17)});
    for (const char* length : {"24.5", ""}) {
        strip.stripLength = s(length);
        const Job job{s("Дом"), {}, {strip}};
        const QString text =
            pdfPageText(estimatePdf(EstimatePages::forJob(job, QDate(2026, 12, 17))), 1);
        if (*length != '\0') {
            EXPECT_TRUE(text.contains(s("Длина ленты 24.5 м"))) << text.toStdString();
        } else {
            // No length typed: nothing bought, and no length shown.
            EXPECT_FALSE(text.contains(s("Длина ленты"))) << text.toStdString();
        }
    }
}

// ---- taking back ------------------------------------------------------------------------

TEST(EstimateJobTest, RemovalsAndClearingComeBackWhereTheyStood) {
    EstimateJob job;
    for (const Estimate& item : threeItems().items) job.add(item);
    job.remove(1);
    job.add(mortar());
    ASSERT_EQ(job.items().size(), 3);
    EXPECT_EQ(job.undo(), 1);
    // It comes back under its own id, the second given.
    Estimate back = job.items()[1];
    EXPECT_EQ(back.id, 2U);
    back.id = 0;
    EXPECT_EQ(back, lumber());
    EXPECT_EQ(job.items().size(), 4);
    job.clear();
    EXPECT_TRUE(job.items().isEmpty());
    EXPECT_EQ(job.undo(), 0);
    EXPECT_EQ(job.items().size(), 4);
    EXPECT_FALSE(job.canUndo());
    EXPECT_EQ(job.undo(), -1);
    // A title left empty is the calculator's name again.
    job.setTitle(0, s("  "));
    EXPECT_EQ(job.items()[0].title, s("Кирпичная кладка"));
}

// ---- writing whole or not at all ------------------------------------------------------

TEST(SafeFileTest, AMissingFolderIsAnErrorAndLeavesNothing) {
    QTemporaryDir folder;
    const QString file = folder.filePath(s("нет/job.kladomer"));
    EXPECT_TRUE(writeWholeFile(file, "x").has_value());
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST(SafeFileTest, AFullDiskKeepsTheOldFileAndLeavesNoPart) {
    QTemporaryDir folder;
    const test::SmallDisk disk(folder.path());
    if (!disk.ready()) GTEST_SKIP() << "a small disk needs root";
    const QString file = folder.filePath(s("job.kladomer"));
    ASSERT_FALSE(writeWholeFile(file, "old").has_value());
    disk.fill();
    // Smaller than a write buffer, and larger.
    for (const qsizetype size : {qsizetype(5000), qsizetype(256 * 1024)}) {
        EXPECT_TRUE(writeWholeFile(file, QByteArray(size, 'n')).has_value()) << size;
    }
    const std::optional<QString> failure = writeWholeFile(file, QByteArray(256 * 1024, 'n'));
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->contains(s("Не хватило места"))) << failure->toStdString();
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              (QStringList{s("filler"), s("job.kladomer")}));
}

// ---- the job kept between runs --------------------------------------------------------

// A kept job over the size limit is set aside like a damaged one, unread.
TEST(JobAutosaveTest, AKeptJobOverTheLimitIsSetAsideUnread) {
    QTemporaryDir folder;
    const QString file = folder.filePath(s("job.kladomer"));
    {
        QFile big(file);
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(kJobFileSizeLimit + 1));
    }
    const JobAutosave::Restored restored = JobAutosave(file).restore();
    EXPECT_TRUE(restored.job.items.isEmpty());
    EXPECT_TRUE(restored.reason.startsWith(s("Файл больше"))) << restored.reason.toStdString();
    ASSERT_FALSE(restored.setAside.isEmpty());
    EXPECT_EQ(QFileInfo(restored.setAside).size(), kJobFileSizeLimit + 1);
}

TEST(JobAutosaveTest, ADamagedFileIsSetAsideAndKept) {
    QTemporaryDir folder;
    const QString file = folder.filePath(s("job.kladomer"));
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("{\"format\": \"kladomer-job\", \"version\": 1, \"items\": [");
    damaged.close();
    JobAutosave autosave(file);
    const JobAutosave::Restored restored = autosave.restore();
    EXPECT_TRUE(restored.job.items.isEmpty());
    ASSERT_FALSE(restored.setAside.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(file));
    QFile aside(restored.setAside);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_TRUE(aside.readAll().startsWith("{\"format\""));
    // The next save starts afresh and the damaged file stays.
    EXPECT_FALSE(autosave.save(threeItems()).has_value());
    EXPECT_TRUE(QFileInfo::exists(restored.setAside));
    EXPECT_EQ(JobAutosave(file).restore().job, threeItems());
}

// Two windows in one data folder: the first to keep the job holds it, and the
// other is told instead of writing behind its back; once the first is gone,
// the next may.
TEST(JobAutosaveTest, OnlyOneWindowKeepsTheJob) {
    QTemporaryDir folder;
    const QString file = folder.filePath(s("job.kladomer"));
    Job other = threeItems();
    other.prices.insert(s("Кирпич, шт"), 1500);
    {
        JobAutosave first(file);
        first.restore();
        JobAutosave second(file);
        EXPECT_TRUE(second.restore().job.items.isEmpty());
        ASSERT_FALSE(first.save(threeItems()).has_value());
        const std::optional<QString> refused = second.save(other);
        ASSERT_TRUE(refused.has_value());
        EXPECT_TRUE(refused->startsWith(s("Кладомер открыт еще в одном окне")))
            << refused->toStdString();
        EXPECT_EQ(JobAutosave(file).restore().job, threeItems());
    }
    JobAutosave next(file);
    EXPECT_EQ(next.restore().job, threeItems());
    EXPECT_FALSE(next.save(other).has_value());
    EXPECT_EQ(JobAutosave(file).restore().job, other);
}

// The kept job is written off the window's thread: many states handed over
// in a row end as the last one, and nothing handed over is lost when the
// keeper goes, as at the program's exit.
TEST(JobKeeperTest, TheLastStateIsKeptAndNothingLostAtTheEnd) {
    QTemporaryDir folder;
    const QString file = folder.filePath(s("job.kladomer"));
    Job job = threeItems();
    {
        JobAutosave autosave(file);
        autosave.restore();
        JobKeeper keeper(autosave);
        for (int i = 0; i < 200; ++i) {
            job.name = s("Смета ") + QString::number(i);
            keeper.keep(job);
        }
        keeper.flush();
        EXPECT_EQ(JobAutosave(file).restore().job, job);
        job.address = s("последнее");
        keeper.keep(job);
    }
    EXPECT_EQ(JobAutosave(file).restore().job, job);
}

// A write that fails is told, from the writer's thread, with its reason.
TEST(JobKeeperTest, AFailedWriteIsTold) {
    QTemporaryDir folder;
    const QString file = folder.filePath(s("job.kladomer"));
    JobAutosave first(file);
    first.restore();
    JobAutosave second(file);
    JobKeeper keeper(second);
    QStringList told;
    QObject::connect(&keeper, &JobKeeper::failed, &keeper,
                     [&told](const QString& reason) { told << reason; });
    keeper.keep(threeItems());
    keeper.flush();
    QTRY_COMPARE(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(s("Кладомер открыт еще в одном окне"))) << told[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
}

// Run as a child by the test below: saves two jobs in turn until killed.
TEST(JobAutosaveChild, SavesUntilKilled) {
    const QString file = qEnvironmentVariable("KLADOMER_AUTOSAVE_CHILD");
    if (file.isEmpty()) GTEST_SKIP() << "only as the child of KillInTheMiddle";
    Job big = threeItems();
    for (int i = 0; i < 300; ++i) big.items << brickwork();
    JobAutosave autosave(file);
    for (long round = 0;; ++round) ASSERT_FALSE(autosave.save(round % 2 ? big : threeItems()));
}

TEST(JobAutosaveTest, AKillInTheMiddleLeavesTheOldOrTheNewJob) {
    QTemporaryDir folder;
    const QString file = folder.filePath(s("job.kladomer"));
    Job big = threeItems();
    for (int i = 0; i < 300; ++i) big.items << brickwork();
    for (int run = 0; run < 12; ++run) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(s("KLADOMER_AUTOSAVE_CHILD"), file);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {s("--gtest_filter=JobAutosaveChild.SavesUntilKilled")});
        ASSERT_TRUE(child.waitForStarted());
        // Once a job has been kept (the first run's child, on a loaded machine,
        // may take long to start), long enough to be writing, a different
        // moment each run.
        for (int wait = 0; wait < 3000 && !QFileInfo::exists(file); ++wait) QThread::msleep(10);
        ASSERT_TRUE(QFileInfo::exists(file)) << "run " << run << ": the child kept no job";
        QThread::msleep(100 + 37 * run);
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        child.waitForFinished();
        const JobAutosave::Restored restored = JobAutosave(file).restore();
        ASSERT_TRUE(restored.setAside.isEmpty())
            << "run " << run << ": " << restored.reason.toStdString();
        EXPECT_TRUE(restored.job == threeItems() || restored.job == big) << "run " << run;
    }
}

}  // namespace
}  // namespace kladomer
