#include "estimate/job_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

namespace kladomer {

namespace {

const QString kFormat = QStringLiteral("kladomer-job");

QJsonArray texts(const QStringList& lines) { return QJsonArray::fromStringList(lines); }

QJsonObject figureObject(const EstimateFigure& figure) {
    QJsonObject object{{QStringLiteral("name"), figure.name},
                       {QStringLiteral("value"), figure.value},
                       {QStringLiteral("unit"), figure.unit}};
    if (!figure.details.isEmpty()) object.insert(QStringLiteral("details"), texts(figure.details));
    return object;
}

QJsonArray figureArray(const QList<EstimateFigure>& figures) {
    QJsonArray array;
    for (const EstimateFigure& figure : figures) array.append(figureObject(figure));
    return array;
}

QJsonObject itemObject(const Estimate& item) {
    return {{QStringLiteral("calculator"), item.calculator},
            {QStringLiteral("title"), item.title},
            {QStringLiteral("date"), item.date.toString(Qt::ISODate)},
            {QStringLiteral("inputs"), figureArray(item.inputs)},
            {QStringLiteral("results"), figureArray(item.results)},
            {QStringLiteral("lines"), texts(item.resultLines)}};
}

// Reading: every part must be there and of its kind, or the file is refused.
struct Reader {
    bool ok = true;

    QString text(const QJsonObject& object, const char* key, bool optional = false) {
        const QJsonValue value = object.value(QLatin1String(key));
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

    QJsonArray array(const QJsonObject& object, const char* key) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (!value.isArray()) ok = false;
        return value.toArray();
    }

    QList<EstimateFigure> figures(const QJsonObject& object, const char* key) {
        QList<EstimateFigure> figures;
        for (const QJsonValue value : array(object, key)) {
            if (!value.isObject()) ok = false;
            const QJsonObject figure = value.toObject();
            figures.append({text(figure, "name"), text(figure, "value"), text(figure, "unit"),
                            lines(figure, "details", true)});
        }
        return figures;
    }

    Estimate item(const QJsonValue& value) {
        if (!value.isObject()) ok = false;
        const QJsonObject object = value.toObject();
        Estimate item;
        item.calculator = text(object, "calculator");
        item.title = text(object, "title");
        if (item.title.isEmpty()) item.title = item.calculator;
        item.date = QDate::fromString(text(object, "date"), Qt::ISODate);
        if (!item.date.isValid()) ok = false;
        item.inputs = figures(object, "inputs");
        item.results = figures(object, "results");
        item.resultLines = lines(object, "lines");
        return item;
    }
};

JobReadError notAJob() {
    return {QStringLiteral("Файл поврежден или не является сметой Кладомера.")};
}

}  // namespace

QByteArray jobToJson(const Job& job) {
    QJsonArray items;
    for (const Estimate& item : job.items) items.append(itemObject(item));
    const QJsonObject root{{QStringLiteral("format"), kFormat},
                           {QStringLiteral("version"), kJobFormatVersion},
                           {QStringLiteral("name"), job.name},
                           {QStringLiteral("address"), job.address},
                           {QStringLiteral("items"), items}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::variant<Job, JobReadError> jobFromJson(const QByteArray& bytes) {
    QJsonParseError parsed{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parsed);
    if (parsed.error != QJsonParseError::NoError || !document.isObject()) return notAJob();
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("format")).toString() != kFormat) return notAJob();
    const QJsonValue version = root.value(QStringLiteral("version"));
    if (!version.isDouble() || version.toDouble() != static_cast<int>(version.toDouble()) ||
        version.toInt() < 1) {
        return notAJob();
    }
    if (version.toInt() > kJobFormatVersion) {
        return JobReadError{
            QStringLiteral("Смета сохранена более новой версией программы. Обновите Кладомер, "
                           "чтобы открыть ее.")};
    }
    Reader reader;
    Job job;
    job.name = reader.text(root, "name");
    if (job.name.trimmed().isEmpty()) job.name = kDefaultJobName;
    job.address = reader.text(root, "address", true);
    for (const QJsonValue item : reader.array(root, "items")) job.items.append(reader.item(item));
    if (!reader.ok) return notAJob();
    return job;
}

}  // namespace kladomer
