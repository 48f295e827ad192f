/*
 * Writes a job as JSON text and reads it back, including files of earlier format versions. Writing
 * appends straight to one string in a fixed order of keys. Reading parses the whole document with
 * Qt, checks the format and version, then collects the parts through a reader that notes any fault
 * in one flag; the flag is tested once, before the job is handed on. After that, repeated ids are
 * cleared and prices from before version 3 are moved to their new keys. A key written on one side
 * has to be read under the same name on the other.
 */
#include "estimate/job_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cmath>
#include <optional>

#include "estimate/bounded_file.h"
#include "estimate/legacy_quantities.h"
#include "estimate/money.h"
#include "estimate/purchase.h"
#include "estimate/rebar.h"

namespace kladomer {

namespace {

// Compared exactly when a file is read, so a changed text here would turn away every file saved
// before.
const QString kFormat = QStringLiteral("kladomer-job");

// The file is written directly, not through a QJsonObject tree: the job is
// saved on every change, and building the tree costs more than the writing.
class JsonWriter {
public:
    // Only the quote, the backslash, control characters and unpaired surrogates are escaped;
    // Cyrillic and all other text goes in as it is and becomes UTF-8 in bytes().
    void string(const QString& text) {
        out_ += u'"';
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            // A surrogate without its pair has no UTF-8 form: escaped, it reads
            // back as it was.
            const bool paired = c.isHighSurrogate()
                                    ? i + 1 < text.size() && text[i + 1].isLowSurrogate()
                                : c.isLowSurrogate() ? i > 0 && text[i - 1].isHighSurrogate()
                                                     : true;
            if (!paired) {
                out_ += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                continue;
            }
            switch (c.unicode()) {
                case u'"':
                    out_ += QStringLiteral("\\\"");
                    break;
                case u'\\':
                    out_ += QStringLiteral("\\\\");
                    break;
                case u'\n':
                    out_ += QStringLiteral("\\n");
                    break;
                case u'\r':
                    out_ += QStringLiteral("\\r");
                    break;
                case u'\t':
                    out_ += QStringLiteral("\\t");
                    break;
                default:
                    if (c.unicode() < 0x20) {
                        out_ += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                    } else {
                        out_ += c;
                    }
            }
        }
        out_ += u'"';
    }
    // Nothing is escaped here, so it is only for punctuation and numbers; text that comes from the
    // user has to go through string().
    void raw(QStringView text) { out_ += text; }
    // The name is written unescaped, which suits the fixed ASCII names used here but not a key
    // made from data; the keys of the prices go through string() for that reason.
    void key(const char* name) {
        out_ += u'"';
        out_ += QLatin1String(name);
        out_ += QStringLiteral("\": ");
    }
    void strings(const QStringList& lines) {
        raw(u"[");
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) raw(u", ");
            string(lines[i]);
        }
        raw(u"]");
    }
    void figures(const QList<EstimateFigure>& figures) {
        raw(u"[");
        for (qsizetype i = 0; i < figures.size(); ++i) {
            const EstimateFigure& figure = figures[i];
            raw(i > 0 ? u",\n        {" : u"\n        {");
            key("name");
            string(figure.name);
            raw(u", ");
            key("value");
            string(figure.value);
            raw(u", ");
            key("unit");
            string(figure.unit);
            // Left out when empty, and the reader takes a missing "details" as an empty list.
            if (!figure.details.isEmpty()) {
                raw(u", ");
                key("details");
                strings(figure.details);
            }
            raw(u"}");
        }
        // An empty list closes on the same line as "[]"; otherwise the bracket goes on a line of
        // its own.
        raw(figures.isEmpty() ? u"]" : u"\n      ]");
    }
    void quantities(const QList<Quantity>& quantities) {
        raw(u"[");
        for (qsizetype i = 0; i < quantities.size(); ++i) {
            const Quantity& quantity = quantities[i];
            raw(i > 0 ? u",\n        {" : u"\n        {");
            key("need");
            string(needId(quantity.need));
            raw(u", ");
            key("amount");
            // Written as a string of decimal digits and not as a JSON number, so the amount is not
            // rounded to a double on the way back.
            string(plainDecimalText(quantity.amount));
            raw(u", ");
            key("unit");
            // The unit follows from the need, yet it is stored: the reader compares the two and
            // refuses the file if they differ.
            string(needUnit(quantity.need));
            if (!quantity.grade.isEmpty()) {
                raw(u", ");
                key("grade");
                string(quantity.grade);
            }
            raw(u"}");
        }
        raw(quantities.isEmpty() ? u"]" : u"\n      ]");
    }
    void scheme(const StripScheme& scheme) {
        // The reader demands each of these names once a scheme is present, so a name added or
        // changed here must be matched in Reader::scheme.
        const std::pair<const char*, int> figures[] = {
            {"bars", scheme.bars},
            {"barDiameter", scheme.barDiameterMm},
            {"stirrupDiameter", scheme.stirrupDiameterMm},
            {"stirrupStep", scheme.stirrupStepCm},
            {"cover", scheme.coverCm},
            {"lap", scheme.lapDiameters},
            {"stockBar", scheme.stockBarMm},
            {"boardThickness", scheme.boardThicknessMm},
            {"boardWidth", scheme.boardWidthMm},
            {"boardLength", scheme.boardLengthMm}};
        raw(u"{");
        for (const auto& [name, value] : figures) {
            // This compares pointers, not texts. It works because the name is copied from the same
            // array, so only the first entry equals figures[0].first and goes without a comma
            // before it.
            if (name != figures[0].first) raw(u", ");
            key(name);
            raw(QString::number(value));
        }
        raw(u"}");
    }
    QByteArray bytes() const { return out_.toUtf8(); }

private:
    QString out_;
};

// An item's id is a whole number a JSON reader keeps exactly.
constexpr std::int64_t kLargestId = std::int64_t{1} << 53;

// Reading: every part must be there and of its kind, or the file is refused.
struct Reader {
    // Goes from true to false and is not set back. The methods carry on after a fault with empty
    // or default values, so nothing they return may be used before this flag is tested.
    bool ok = true;

    QString text(const QJsonObject& object, const char* key, bool optional = false) {
        const QJsonValue value = object.value(QLatin1String(key));
        // Optional excuses only a key that is absent; a null or a number under it still fails the
        // file.
        if (optional && value.isUndefined()) return {};
        if (!value.isString()) ok = false;
        return value.toString();
    }

    QStringList lines(const QJsonObject& object, const char* key, bool optional = false) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (optional && value.isUndefined()) return {};
        if (!value.isArray()) ok = false;
        QStringList lines;
        for (const QJsonValue line : value.toArray()) {
            if (!line.isString()) ok = false;
            lines << line.toString();
        }
        return lines;
    }

    // A whole number in [low, high]; `missing` when the file has none.
    std::int64_t whole(const QJsonValue& value, std::int64_t low, std::int64_t high,
                       std::int64_t missing) {
        // An absent value is not a fault here, so callers that need the value test for its absence
        // themselves, as is done for an item's id and for the scheme's figures.
        if (value.isUndefined()) return missing;
        const double number = value.toDouble(-1);
        // The range is tested on the double before the cast, since casting a double too large for
        // the integer type is undefined behaviour. The comparison with floor refuses fractions:
        // 2.5 differs from 2.
        if (!value.isDouble() || number < static_cast<double>(low) ||
            number > static_cast<double>(high) || number != std::floor(number)) {
            ok = false;
            return missing;
        }
        return static_cast<std::int64_t>(number);
    }

    QJsonArray array(const QJsonObject& object, const char* key) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (!value.isArray()) ok = false;
        return value.toArray();
    }

    QList<EstimateFigure> figures(const QJsonObject& object, const char* key) {
        QList<EstimateFigure> figures;
        for (const QJsonValue value : array(object, key)) {
            // A value that is not an object becomes an empty one, so the reads below run
            // harmlessly and the loop needs no way out.
            if (!value.isObject()) ok = false;
            const QJsonObject figure = value.toObject();
            figures.append({text(figure, "name"), text(figure, "value"), text(figure, "unit"),
                            lines(figure, "details", true)});
        }
        return figures;
    }

    // What the calculation produced: every need known, with its own unit and
    // an exact positive amount.
    QList<Quantity> quantities(const QJsonObject& object) {
        QList<Quantity> quantities;
        for (const QJsonValue value : array(object, "quantities")) {
            if (!value.isObject()) ok = false;
            const QJsonObject quantity = value.toObject();
            const std::optional<Need> need = needNamed(text(quantity, "need"));
            const std::optional<Decimal> amount = readPositiveDecimal(text(quantity, "amount"));
            // The order matters: the need is dereferenced only after it and the amount are known
            // to be present. The entry is then skipped, as there is no value to append, though the
            // file is refused in any case.
            if (!need || !amount || text(quantity, "unit") != needUnit(*need)) {
                ok = false;
                continue;
            }
            quantities.append({*need, *amount, text(quantity, "grade", true)});
        }
        return quantities;
    }

    // A strip's scheme: each figure within its range, each diameter one of
    // the rebar table's; the usual scheme where the item has none.
    StripScheme scheme(const QJsonValue& value) {
        StripScheme scheme;
        // No scheme at all is accepted and gives the defaults, while a scheme that lacks even one
        // of its figures is refused.
        if (value.isUndefined()) return scheme;
        if (!value.isObject()) ok = false;
        const QJsonObject object = value.toObject();
        const auto figure = [&](const char* key, SchemeRange range, int& into) {
            // The default already in the field is passed as the value for a missing key, so the
            // field is never left without a number; the next step then marks the missing key as a
            // fault.
            into = static_cast<int>(
                whole(object.value(QLatin1String(key)), range.low, range.high, into));
            if (object.value(QLatin1String(key)).isUndefined()) ok = false;
        };
        const auto diameter = [&](const char* key, int& into) {
            // The bounds 6 and 16 come first, then the grade made from the number must have a
            // weight in rebarKgPerMetre, which turns away a whole number between them that is no
            // listed diameter.
            figure(key, {6, 16}, into);
            if (!rebarKgPerMetre(rebarGrade(into))) ok = false;
        };
        figure("bars", kBarsRange, scheme.bars);
        diameter("barDiameter", scheme.barDiameterMm);
        diameter("stirrupDiameter", scheme.stirrupDiameterMm);
        figure("stirrupStep", kStirrupStepCmRange, scheme.stirrupStepCm);
        figure("cover", kCoverCmRange, scheme.coverCm);
        figure("lap", kLapDiametersRange, scheme.lapDiameters);
        figure("stockBar", kStockBarMmRange, scheme.stockBarMm);
        figure("boardThickness", kBoardThicknessMmRange, scheme.boardThicknessMm);
        figure("boardWidth", kBoardWidthMmRange, scheme.boardWidthMm);
        figure("boardLength", kBoardLengthMmRange, scheme.boardLengthMm);
        return scheme;
    }

    Estimate item(const QJsonValue& value, int version) {
        if (!value.isObject()) ok = false;
        const QJsonObject object = value.toObject();
        Estimate item;
        item.calculator = text(object, "calculator");
        item.title = text(object, "title");
        // An empty title falls back to the calculator's name. The key itself must still be there,
        // since text() was not told it is optional.
        if (item.title.isEmpty()) item.title = item.calculator;
        // fromString gives an invalid date for a day that doesn't exist, such as 2024-02-30, and
        // the next line refuses the file for it.
        item.date = QDate::fromString(text(object, "date"), Qt::ISODate);
        if (!item.date.isValid()) ok = false;
        item.inputs = figures(object, "inputs");
        item.results = figures(object, "results");
        item.resultLines = lines(object, "lines");
        // A file without a waste reads as 0 percent; one outside 0 to 100 is refused, not clamped.
        item.waste = static_cast<int>(whole(object.value(QStringLiteral("waste")), 0, 100, 0));
        item.stripLength = text(object, "stripLength", true);
        if (version >= 4) {
            // An id of 0 is allowed and stands for an item not numbered yet, but from version 4 on
            // the key has to be present.
            item.id =
                static_cast<quint64>(whole(object.value(QStringLiteral("id")), 0, kLargestId, 0));
            if (object.value(QStringLiteral("id")).isUndefined()) ok = false;
            // Absent means 0, no link to another item. A written 0 is refused because the lowest
            // value allowed is 1, which agrees with jobToJson leaving the key out at 0.
            item.mixFor = static_cast<quint64>(
                whole(object.value(QStringLiteral("mixFor")), 1, kLargestId, 0));
        }
        if (version >= 4) item.scheme = scheme(object.value(QStringLiteral("scheme")));
        if (version >= 3) {
            item.quantities = quantities(object);
            item.buyAs = static_cast<int>(whole(object.value(QStringLiteral("buyAs")), 0, 1, 0));
        } else {
            // Files before version 3 hold no quantities, so they are worked out from the item
            // itself; this has to come after its inputs and results have been read.
            item.quantities = quantitiesFromFigures(item);
        }
        return item;
    }
};

// Before version 3 a price was kept under its material's name and unit; each
// of the job's materials, bought either way and in any bag, takes its price
// over to its identity. A price no material of the job takes stays as it was.
QMap<QString, std::int64_t> pricesByIdentity(const Job& job) {
    // Two maps are kept, and prices are looked up in the untouched job.prices. Two purchase lines
    // that share one old key therefore both get its price, though the first of them has already
    // removed that key from the copy.
    QMap<QString, std::int64_t> prices = job.prices;
    QMap<QString, std::int64_t> taken;
    // The item is taken by value, as its way of buying is changed in the loop and the job must
    // keep its own.
    for (Estimate item : job.items) {
        // The two ways are 0 and 1, the same range the reader allows for "buyAs"; a third way
        // would need both changed.
        for (int way = 0; way < 2; ++way) {
            item.buyAs = way;
            for (const int bagKg : kBagSizes) {
                for (const PurchaseLine& line : purchaseLines(item, bagKg)) {
                    const auto price = job.prices.constFind(line.legacyPriceKey());
                    if (price == job.prices.constEnd()) continue;
                    taken.insert(line.priceKey(), *price);
                    prices.remove(line.legacyPriceKey());
                }
            }
        }
    }
    // Added only after all removals, so dropping an old key can't delete a new one that has the
    // same text. Where a key is in both maps, the moved price wins.
    prices.insert(taken);
    return prices;
}

// The one answer for every fault of form, from broken JSON to a figure out of range, so the user
// is not told which part failed.
JobReadError notAJob() {
    return {QStringLiteral("Файл поврежден или не является сметой Кладомера.")};
}

}  // namespace

QByteArray jobToJson(const Job& job) {
    JsonWriter json;
    json.raw(u"{\n  ");
    json.key("format");
    json.string(kFormat);
    json.raw(u",\n  ");
    json.key("version");
    json.raw(QString::number(kJobFormatVersion));
    json.raw(u",\n  ");
    json.key("name");
    json.string(job.name);
    json.raw(u",\n  ");
    json.key("address");
    json.string(job.address);
    json.raw(u",\n  ");
    json.key("items");
    json.raw(u"[");
    for (qsizetype i = 0; i < job.items.size(); ++i) {
        const Estimate& item = job.items[i];
        json.raw(i > 0 ? u",\n    {\n      " : u"\n    {\n      ");
        json.key("id");
        json.raw(QString::number(item.id));
        json.raw(u",\n      ");
        // Written only when set, because the reader accepts no 0 under this key.
        if (item.mixFor != 0) {
            json.key("mixFor");
            json.raw(QString::number(item.mixFor));
            json.raw(u",\n      ");
        }
        json.key("calculator");
        json.string(item.calculator);
        json.raw(u",\n      ");
        json.key("title");
        json.string(item.title);
        json.raw(u",\n      ");
        json.key("date");
        json.string(item.date.toString(Qt::ISODate));
        json.raw(u",\n      ");
        json.key("inputs");
        json.figures(item.inputs);
        json.raw(u",\n      ");
        json.key("results");
        json.figures(item.results);
        json.raw(u",\n      ");
        json.key("lines");
        json.strings(item.resultLines);
        json.raw(u",\n      ");
        json.key("waste");
        json.raw(QString::number(item.waste));
        json.raw(u",\n      ");
        json.key("stripLength");
        json.string(item.stripLength);
        json.raw(u",\n      ");
        json.key("quantities");
        json.quantities(item.quantities);
        json.raw(u",\n      ");
        json.key("buyAs");
        json.raw(QString::number(item.buyAs));
        // Items that need no strip length are saved without a scheme and come back with the usual
        // one.
        if (needsStripLength(item)) {
            json.raw(u",\n      ");
            json.key("scheme");
            json.scheme(item.scheme);
        }
        json.raw(u"\n    }");
    }
    json.raw(job.items.isEmpty() ? u"],\n  " : u"\n  ],\n  ");
    json.key("bagKg");
    json.raw(QString::number(job.bagKg));
    json.raw(u",\n  ");
    json.key("prices");
    json.raw(u"{");
    bool first = true;
    // QMap runs through its keys in sorted order, so the same prices are written in the same order
    // at each save.
    for (auto price = job.prices.cbegin(); price != job.prices.cend(); ++price) {
        json.raw(first ? u"\n    " : u",\n    ");
        first = false;
        json.string(price.key());
        json.raw(u": ");
        json.raw(QString::number(price.value()));
    }
    json.raw(job.prices.isEmpty() ? u"}\n}\n" : u"\n  }\n}\n");
    return json.bytes();
}

std::variant<Job, JobReadError> jobFromJson(const QByteArray& bytes) {
    QJsonParseError parsed{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parsed);
    // An array at the top level is valid JSON but no job, hence the second test.
    if (parsed.error != QJsonParseError::NoError || !document.isObject()) return notAJob();
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("format")).toString() != kFormat) return notAJob();
    const QJsonValue version = root.value(QStringLiteral("version"));
    // Compared as a double: a huge number does not fit an int.
    const double versionNumber = version.toDouble();
    if (!version.isDouble() || versionNumber != std::floor(versionNumber) || versionNumber < 1) {
        return notAJob();
    }
    // Tested before any other part is read, so a file from a newer program gets this message and
    // not the one about damage, even if its items look different.
    if (versionNumber > kJobFormatVersion) {
        return JobReadError{
            QStringLiteral("Смета сохранена более новой версией программы. Обновите Кладомер, "
                           "чтобы открыть ее.")};
    }
    Reader reader;
    Job job;
    job.name = reader.text(root, "name");
    // A name of nothing but spaces counts as empty and gets the default; a name that is missing
    // altogether still fails the file.
    if (job.name.trimmed().isEmpty()) job.name = kDefaultJobName;
    job.address = reader.text(root, "address", true);
    const int fileVersion = static_cast<int>(versionNumber);
    for (const QJsonValue item : reader.array(root, "items")) {
        job.items.append(reader.item(item, fileVersion));
    }
    // The first and last bag sizes serve as the range, which relies on the list being in ascending
    // order. A number between two sizes passes this and is refused by isBagSize below.
    job.bagKg = static_cast<int>(reader.whole(root.value(QStringLiteral("bagKg")), kBagSizes[0],
                                              std::end(kBagSizes)[-1], kDefaultBagKg));
    if (!isBagSize(job.bagKg)) reader.ok = false;
    const QJsonValue prices = root.value(QStringLiteral("prices"));
    if (!prices.isUndefined() && !prices.isObject()) reader.ok = false;
    const QJsonObject priceObject = prices.toObject();
    for (auto price = priceObject.begin(); price != priceObject.end(); ++price) {
        // A price is a whole number of kopecks from 0 up to the limit; one bad price refuses the
        // whole file instead of being dropped.
        job.prices.insert(price.key(), reader.whole(price.value(), 0, kLargestPriceKopecks, 0));
    }
    // From here on each part is known to be present and in range, so the steps below may rely on
    // the job's contents.
    if (!reader.ok) return notAJob();
    // An id taken already is given up: the item is numbered anew when the
    // job is opened, and a mix is for the first item of the id.
    QSet<quint64> ids;
    for (Estimate& item : job.items) {
        // Ids 5, 5 and 7 become 5, 0 and 7. Zeros are not put into the set, so several items may
        // be without a number.
        if (ids.contains(item.id)) item.id = 0;
        if (item.id != 0) ids.insert(item.id);
    }
    // Done last because it goes through the purchases of all items, which have to be read by then.
    if (fileVersion < 3) job.prices = pricesByIdentity(job);
    return job;
}

// The size limit is applied before parsing, and a refusal by the file reader passes its own reason
// on to the caller.
std::variant<Job, JobReadError> readJobFromFile(const QString& fileName) {
    auto read = readBoundedFile(fileName, kJobFileSizeLimit);
    if (auto* refusal = std::get_if<FileRefusal>(&read)) return JobReadError{refusal->reason};
    return jobFromJson(std::get<QByteArray>(read));
}

}  // namespace kladomer
