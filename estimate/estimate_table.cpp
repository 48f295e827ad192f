/*
 * Turns estimates and whole jobs into flat rows of text and writes those rows out as CSV or as an
 * HTML table. Item rows come first, then what each item buys, then the shopping list with its
 * total, so both outputs share one order. The CSV path adds three rows about the job and quotes
 * each field as needed; the HTML path escapes each text before it puts tags around it. Both lay
 * out a row in the column order of the header list.
 */
#include "estimate/estimate_table.h"

#include <QRegularExpression>

#include "estimate/purchase.h"

namespace kladomer {

namespace {

// The order is that of FigureRow's fields, and htmlTable and jobCsv list the fields in it again,
// so a column added or moved here has to change in both. The prices stand last so that a table of
// five columns can simply cut them off.
const QStringList kHeader = {QStringLiteral("Позиция"),        QStringLiteral("Раздел"),
                             QStringLiteral("Параметр"),       QStringLiteral("Значение"),
                             QStringLiteral("Ед. изм."),       QStringLiteral("Цена, руб."),
                             QStringLiteral("Стоимость, руб.")};
const QString kShoppingItem = QStringLiteral("Закупка по смете");

// A detail goes into the value column with an empty name and unit, so a figure with two details
// takes three rows, all with the same item and section.
void addFigures(QList<FigureRow>& rows, const QString& item, const QString& section,
                const QList<EstimateFigure>& figures) {
    for (const EstimateFigure& figure : figures) {
        rows.append({item, section, figure.name, figure.value, figure.unit});
        // A detail (a lot line) is a text of its own under its figure.
        for (const QString& detail : figure.details) rows.append({item, section, {}, detail, {}});
    }
}

// A figure the panel shows with a decimal point, written with the comma that
// Russian spreadsheets read as a number.
QString spreadsheetValue(const QString& value) {
    // Digits are required on both sides of a single point, so "0.224" becomes "0,224" while "12"
    // and a date such as "05.03.2024" with its two points stay as they are.
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+\\.[0-9]+$"));
    if (!decimal.match(value).hasMatch()) return value;
    QString withComma = value;
    return withComma.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString csvField(const QString& text) {
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        return text;
    }
    // Inner quotes are doubled before the outer pair is added, or the outer pair would be doubled
    // too: a"b comes out as "a""b".
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csvLine(const QStringList& fields) {
    QStringList quoted;
    // Fields are quoted one by one before they are joined, so a ";" inside a text can't be taken
    // for a separator.
    for (const QString& field : fields) quoted << csvField(field);
    return quoted.join(QLatin1Char(';')) + QStringLiteral("\r\n");
}

QString cell(const char* tag, const QString& text, bool bold) {
    const QString escaped = text.toHtmlEscaped();
    const QString inner = bold ? QStringLiteral("<b>") + escaped + QStringLiteral("</b>") : escaped;
    // Both arguments go into one arg call, which fills the places in a single pass; a "%1" typed
    // in a title is then left as text.
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), inner);
}

// The table's columns: five, or seven with the prices.
QString htmlTable(const QList<FigureRow>& rows, qsizetype columns) {
    // The column count must not exceed seven, the length of both the header list and the array of
    // field pointers below.
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
    for (const QString& name : kHeader.first(columns)) html += cell("th", name, false);
    html += QStringLiteral("</tr>");
    for (const FigureRow& row : rows) {
        // Bold is decided by the section's heading alone, so rows of inputs, purchases and the
        // shopping list stay plain.
        const bool result = row.section == kResultsHeading;
        html += QStringLiteral("<tr>");
        const QString* texts[] = {&row.item, &row.section, &row.name, &row.value,
                                  &row.unit, &row.price,   &row.cost};
        for (qsizetype column = 0; column < columns; ++column) {
            html += cell("td", *texts[column], result);
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString htmlDocument(const QString& heading, const QStringList& lines, const QList<FigureRow>& rows,
                     qsizetype columns) {
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><h2>") +
                   heading.toHtmlEscaped() + QStringLiteral("</h2>");
    for (const QString& line : lines) {
        html += QStringLiteral("<p>") + line.toHtmlEscaped() + QStringLiteral("</p>");
    }
    return html + htmlTable(rows, columns) + QStringLiteral("<p>") + kEstimateNote.toHtmlEscaped() +
           QStringLiteral("</p></body></html>");
}

}  // namespace

// A result line that has no separate value is put whole into the name column, with value and unit
// empty.
QList<FigureRow> estimateRows(const Estimate& estimate, const QString& item) {
    QList<FigureRow> rows;
    addFigures(rows, item, kInputsHeading, estimate.inputs);
    addFigures(rows, item, kResultsHeading, estimate.results);
    for (const QString& line : estimate.resultLines) {
        rows.append({item, kResultsHeading, line, {}, {}});
    }
    return rows;
}

namespace {

// How the item is bought, as the list screen sets it.
QList<FigureRow> buyingRows(const Estimate& estimate, const QString& item) {
    const QString heading = QStringLiteral("Параметры закупки");
    QList<FigureRow> rows{{item, heading, QStringLiteral("Запас"), QString::number(estimate.waste),
                           QStringLiteral("%")}};
    if (needsStripLength(estimate)) {
        rows.append({item, heading, QStringLiteral("Длина ленты"), estimate.stripLength,
                     QStringLiteral("м")});
    }
    const QStringList ways = buyingWays(estimate);
    if (!ways.isEmpty()) {
        // QList's value() gives an empty text for an index outside the list, so a way the item
        // doesn't offer leaves the cell blank instead of reading past the end.
        rows.append({item, heading, QStringLiteral("Покупать"), ways.value(estimate.buyAs), {}});
    }
    return rows;
}

QList<FigureRow> itemRows(const Job& job, bool withBuying) {
    QList<FigureRow> rows;
    for (qsizetype i = 0; i < job.items.size(); ++i) {
        // The number counts from 1 and is part of the item's name, which keeps two items with the
        // same title apart in the table.
        const QString item = QString::number(i + 1) + QStringLiteral(". ") + job.items[i].title;
        rows << estimateRows(job.items[i], item);
        if (withBuying) rows << buyingRows(job.items[i], item);
        for (const PurchaseLine& line : purchaseLines(job, i)) {
            rows.append({item, kPurchaseHeading, line.material, decimalText(line.quantity),
                         line.countedUnit()});
        }
    }
    return rows;
}

QList<FigureRow> jobRows(const Job& job, bool withBuying) {
    QList<FigureRow> rows = itemRows(job, withBuying);
    const ShoppingList list = shoppingList(job);
    // With nothing to buy the rows end here, without a total row.
    if (list.lines.isEmpty()) return rows;
    for (const ShoppingLine& line : list.lines) {
        // Price and cost are each optional: a line with no price leaves both cells to what is
        // present, and a price whose cost is missing still shows the price.
        rows.append({kShoppingItem, kShoppingHeading, line.line.material,
                     decimalText(line.line.quantity), line.line.countedUnit(),
                     line.priceKopecks ? moneyText(*line.priceKopecks) : QString(),
                     line.costKopecks ? moneyText(*line.costKopecks) : QString()});
    }
    rows.append(
        {kShoppingItem,
         QStringLiteral("Итого"),
         QStringLiteral("Итого"),
         {},
         {},
         {},
         list.overflow ? QStringLiteral("слишком большая сумма") : moneyText(list.totalKopecks)});
    return rows;
}

}  // namespace

// This is the form the HTML table uses; it leaves out the buying settings, which only the CSV and
// jobItemRows ask for.
QList<FigureRow> jobRows(const Job& job) { return jobRows(job, false); }

QList<FigureRow> jobItemRows(const Job& job) { return itemRows(job, true); }

QByteArray jobCsv(const Job& job, const QDate& date) {
    QString text = csvLine(kHeader);
    const QString heading = QStringLiteral("Смета");
    QList<FigureRow> rows{{heading, heading, QStringLiteral("Название сметы"), job.name, {}},
                          {heading, heading, QStringLiteral("Адрес, заказчик"), job.address, {}},
                          {heading,
                           heading,
                           QStringLiteral("Дата"),
                           date.toString(QStringLiteral("dd.MM.yyyy")),
                           {}}};
    rows << jobRows(job, true);
    for (const FigureRow& row : rows) {
        // Only the value column has its decimal point changed here; price and cost go in as
        // moneyText wrote them.
        text += csvLine({row.item, row.section, row.name, spreadsheetValue(row.value), row.unit,
                         row.price, row.cost});
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QString estimateHtml(const Estimate& estimate) {
    return htmlDocument(estimate.calculator, {estimateDateLine(estimate.date)},
                        estimateRows(estimate, estimate.title), 5);
}

// An empty address gives no paragraph here, while the CSV keeps its address row with an empty
// value.
QString jobHtml(const Job& job, const QDate& date) {
    QStringList lines;
    if (!job.address.isEmpty()) lines << job.address;
    lines << estimateDateLine(date);
    return htmlDocument(job.name, lines, jobRows(job), kHeader.size());
}

}  // namespace kladomer
