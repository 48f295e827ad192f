/*
 * Lays an estimate or a job out on A4 pages and paints them on a paged device such as a PDF
 * writer. forEstimate and forJob build each section as a QTextDocument of one fixed width,
 * measured against one 1200-dpi device. paginate then notes where each block, or each slice of a
 * block too tall for its page, lies, and paint replays those notes scaled to the device. So
 * paginate has to run after the last addBlock and before painting. Running headers and page
 * numbers are not blocks; they are made while a page is painted.
 */
#include "estimate/estimate_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include "estimate/purchase.h"

namespace kladomer {

namespace {

// The layout's units: pixels of a 1200-dpi page.
constexpr qreal kDpi = 1200;
// The same on all four sides. Both the content size below and estimatePageLayout use it, so the
// layout keeps the proportions of the device's printable area.
constexpr qreal kMarginMillimetres = 20;

// An inch is 25.4 mm or 72 points, so 20 mm come to about 945 units and half a point to about 8.3.
constexpr qreal millimetres(qreal length) { return length / 25.4 * kDpi; }
constexpr qreal points(qreal length) { return length / 72 * kDpi; }
// Frames and tables take their padding and borders in pixels of a 96-dpi
// screen and scale them to the layout's device themselves.
constexpr qreal framePixels(qreal millimetres) { return millimetres / 25.4 * 96; }

// A4 is 210 by 297 mm, which leaves about 170 by 257 mm for content; the body then ends at about
// 247 mm. These values are computed at program start in the order written, each after the ones it
// uses.
const QSizeF kPage = QPageSize(QPageSize::A4).size(QPageSize::Inch) * kDpi;
const qreal kContentWidth = kPage.width() - 2 * millimetres(kMarginMillimetres);
const qreal kContentHeight = kPage.height() - 2 * millimetres(kMarginMillimetres);
// The running header above the body of every page after the first, and the
// page number under the body of every page.
constexpr qreal kHeaderHeight = millimetres(10);
constexpr qreal kFooterHeight = millimetres(10);
// Space left after a block. It is added only once the block is placed, so a block may end right at
// the foot of the body without room for the gap.
constexpr qreal kGap = millimetres(6);
const qreal kBodyBottom = kContentHeight - kFooterHeight;

// Every block is laid out against this device, whatever it is painted on.
QPaintDevice& layoutDevice() {
    // Made once and kept until the program ends, because the documents hold only a pointer to it.
    // One pixel is enough, as only the resolution is wanted. QImage takes it in dots per metre:
    // 1200 dpi is about 47244.
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMetre = qRound(kDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

// The program's bundled face, so that the pages look the same on every machine.
QTextCharFormat textFormat(qreal pointSize, bool bold = false) {
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Liberation Sans")});
    format.setFontPointSize(pointSize);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

// The paint device is set before any text goes in, so that point sizes are measured in the
// layout's units. The document's own margin is 0 because the page layout supplies the margins.
// Only the width is fixed, not a page height, so size() gives the block's full unbroken height,
// which paginate needs.
std::unique_ptr<QTextDocument> newBlock() {
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&layoutDevice());
    document->setDocumentMargin(0);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(11);
    document->setDefaultFont(font);
    document->setTextWidth(kContentWidth);
    return document;
}

// The first line has its own format, and the others follow as 11-point paragraphs; with no others
// the block is a single paragraph, as for the closing note.
std::unique_ptr<QTextDocument> linesBlock(const QString& first, const QTextCharFormat& firstFormat,
                                          const QStringList& lines) {
    auto document = newBlock();
    QTextCursor cursor(document.get());
    cursor.insertText(first, firstFormat);
    for (const QString& line : lines) {
        cursor.insertBlock();
        cursor.insertText(line, textFormat(11));
    }
    return document;
}

// One line of small grey text across the page: the header, the page number.
std::unique_ptr<QTextDocument> marginBlock(const QString& text, Qt::Alignment alignment) {
    auto document = newBlock();
    QTextCursor cursor(document.get());
    QTextBlockFormat block;
    block.setAlignment(alignment);
    cursor.setBlockFormat(block);
    QTextCharFormat format = textFormat(9);
    format.setForeground(QColor(90, 90, 90));
    cursor.insertText(text, format);
    return document;
}

// Fills a table from the top down: row_ is the next row to write, and each call to row or wideRow
// moves it on by one. The number of rows is fixed at construction, so it must equal the number of
// calls that follow. One too few leaves the last call without a cell to write to, and one too many
// leaves an empty row at the bottom.
class TableWriter {
public:
    // Columns of these widths in percent of the page.
    TableWriter(QTextCursor& cursor, int rows, std::initializer_list<qreal> widths)
        : columns_(static_cast<int>(widths.size())) {
        QTextTableFormat format;
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        QList<QTextLength> constraints;
        for (const qreal width : widths) {
            constraints << QTextLength(QTextLength::PercentageLength, width);
        }
        format.setColumnWidthConstraints(constraints);
        // No spacing together with collapsed borders makes neighbouring cells share one line
        // instead of drawing two.
        format.setCellSpacing(0);
        format.setCellPadding(framePixels(1.2));
        format.setBorder(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(QColor(120, 120, 120));
        format.setBorderCollapse(true);
        // Qt repeats the header row at the top of each page the table runs on to, so every slice
        // of a long table keeps its column names.
        format.setHeaderRowCount(1);
        table_ = cursor.insertTable(rows, columns_, format);
    }

    // Figures after the first column are set right, as figures are.
    void row(const QStringList& texts, bool bold, bool figures = false) {
        for (int column = 0; column < columns_; ++column) {
            QTextCursor at = table_->cellAt(row_, column).firstCursorPosition();
            if (figures && column > 0) {
                QTextBlockFormat right;
                right.setAlignment(Qt::AlignRight);
                at.setBlockFormat(right);
            }
            // value() gives an empty string past the end of the list, so a short list leaves its
            // last cells blank.
            at.insertText(texts.value(column), textFormat(11, bold));
        }
        ++row_;
    }

    void row(const QString& name, const QString& value, const QString& unit, bool bold) {
        row(QStringList{name, value, unit}, bold);
    }

    // A row across the table: a section's heading, a line of the results.
    void wideRow(const QString& text, bool shaded) {
        // The cells are merged before the text goes in, so that it runs across the whole width.
        // The shading starts from the cell's present format, so that what the format already
        // carries is kept.
        table_->mergeCells(row_, 0, 1, columns_);
        QTextTableCell cell = table_->cellAt(row_, 0);
        if (shaded) {
            QTextCharFormat background = cell.format();
            background.setBackground(QColor(232, 232, 232));
            cell.setFormat(background);
        }
        cell.firstCursorPosition().insertText(text, textFormat(11, true));
        ++row_;
    }

private:
    int columns_;
    // Owned by the document the cursor writes to, so the writer must not outlive that document.
    QTextTable* table_;
    int row_ = 0;
};

// Must count just what writeFigures writes: one row for the figure and one for each detail, so a
// figure with two details takes three.
int figureRows(const QList<EstimateFigure>& figures) {
    int rows = 0;
    for (const EstimateFigure& figure : figures)
        rows += 1 + static_cast<int>(figure.details.size());
    return rows;
}

void writeFigures(TableWriter& table, const QList<EstimateFigure>& figures, bool bold) {
    for (const EstimateFigure& figure : figures) {
        table.row(figure.name, figure.value, figure.unit, bold);
        // A detail stands in the value column under its figure, with the name and unit blank, and
        // is never bold even among bold results.
        for (const QString& detail : figure.details) table.row({}, detail, {}, false);
    }
}

// An item: its heading, then its inputs, results and, in a job, what it buys.
std::unique_ptr<QTextDocument> itemBlock(const QString& heading, const Estimate& estimate,
                                         const QList<PurchaseLine>& purchases = {}) {
    auto document = newBlock();
    QTextCursor cursor(document.get());
    if (!heading.isEmpty()) cursor.insertText(heading, textFormat(13, true));
    const bool hasResults = !estimate.results.isEmpty() || !estimate.resultLines.isEmpty();
    // What a strip's purchases were reckoned for.
    const bool showsLength =
        !purchases.isEmpty() && needsStripLength(estimate) && !estimate.stripLength.isEmpty();
    // Has to match the rows written below, condition by condition. The 2 are the column names and
    // the inputs heading, which are there even without inputs. Three inputs, two results with one
    // detail between them, one result line and two purchases, with no strip length, make 2 + 3 +
    // (1 + 3 + 1) + (1 + 2) = 13 rows. A new kind of row needs its term here too.
    const int rows =
        2 + figureRows(estimate.inputs) +
        (hasResults
             ? 1 + figureRows(estimate.results) + static_cast<int>(estimate.resultLines.size())
             : 0) +
        (purchases.isEmpty() ? 0 : 1 + static_cast<int>(purchases.size())) + (showsLength ? 1 : 0);
    TableWriter table(cursor, rows, {50, 32, 18});
    table.row(QStringLiteral("Параметр"), QStringLiteral("Значение"), QStringLiteral("Ед. изм."),
              true);
    table.wideRow(kInputsHeading, true);
    writeFigures(table, estimate.inputs, false);
    if (hasResults) {
        table.wideRow(kResultsHeading, true);
        writeFigures(table, estimate.results, true);
        for (const QString& line : estimate.resultLines) table.wideRow(line, false);
    }
    if (!purchases.isEmpty()) {
        // The allowance is named only when there is one: 10 gives "К закупке (с запасом 10 %)", 0
        // the plain heading.
        table.wideRow(estimate.waste > 0
                          ? kPurchaseHeading + QStringLiteral(" (с запасом ") +
                                QString::number(estimate.waste) + QStringLiteral(" %)")
                          : kPurchaseHeading,
                      true);
        if (showsLength) {
            table.row(QStringLiteral("Длина ленты"), estimate.stripLength, QStringLiteral("м"),
                      false);
        }
        for (const PurchaseLine& line : purchases) {
            table.row(line.material, decimalText(line.quantity), line.countedUnit(), false);
        }
    }
    return document;
}

// The shopping list of the whole job: quantities, prices, costs and the total.
std::unique_ptr<QTextDocument> shoppingBlock(const ShoppingList& list) {
    auto document = newBlock();
    QTextCursor cursor(document.get());
    cursor.insertText(kShoppingHeading, textFormat(13, true));
    // The two extra rows are the column names and the total.
    TableWriter table(cursor, static_cast<int>(list.lines.size()) + 2, {40, 14, 12, 16, 18});
    table.row(QStringList{QStringLiteral("Материал"), QStringLiteral("Кол-во"),
                          QStringLiteral("Ед. изм."), QStringLiteral("Цена, руб."),
                          QStringLiteral("Стоимость, руб.")},
              true);
    for (const ShoppingLine& line : list.lines) {
        // A line without a price or a cost gets a blank cell, so it cannot be mistaken for a price
        // of zero.
        table.row(QStringList{line.line.material, decimalText(line.line.quantity),
                              line.line.countedUnit(),
                              line.priceKopecks ? moneyText(*line.priceKopecks) : QString(),
                              line.costKopecks ? moneyText(*line.costKopecks) : QString()},
                  false, true);
    }
    // When the list reports an overflow, totalKopecks is not shown and words take its place.
    table.row(QStringList{QStringLiteral("Итого"),
                          {},
                          {},
                          {},
                          list.overflow ? QStringLiteral("слишком большая сумма")
                                        : moneyText(list.totalKopecks)},
              true, true);
    return document;
}

// The first page has no running header, so its body starts at the very top and has about 10 mm
// more room than later ones.
qreal bodyTop(int page) { return page == 0 ? 0 : kHeaderHeight; }

}  // namespace

// Where a block, or a page-long slice of a block longer than a page, lies.
struct EstimatePages::Placement {
    // An index into blocks_, so blocks must keep their order once placed. Pages count from 0, and
    // y is measured from the top of the content area in layout units.
    std::size_t block;
    int page;
    qreal y;
    // The slice of a block longer than a page, counted in page-long steps;
    // -1 for a block that fits on its page.
    int slice = -1;
};

// Given to the device by paint, so that its printable area matches the content area the blocks
// were laid out for.
QPageLayout estimatePageLayout() {
    const qreal margin = kMarginMillimetres;
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
}

EstimatePages::EstimatePages(QString title, QString header)
    : title_(std::move(title)), header_(std::move(header)) {}
// Defaulted here, after Placement is defined, because moving or destroying the stored placements
// needs the complete type.
EstimatePages::EstimatePages(EstimatePages&&) noexcept = default;
EstimatePages& EstimatePages::operator=(EstimatePages&&) noexcept = default;
EstimatePages::~EstimatePages() = default;

// Takes the document over; the order of the calls is the order on the pages.
void EstimatePages::addBlock(std::unique_ptr<QTextDocument> document) {
    blocks_.push_back(std::move(document));
}

// The calculator's name heads the first page, while the user's title goes into the running header
// and the document's title. No purchases are passed, so the table has no such section.
EstimatePages EstimatePages::forEstimate(const Estimate& estimate) {
    EstimatePages pages(estimate.title, estimate.title);
    pages.addBlock(
        linesBlock(estimate.calculator, textFormat(16, true), {estimateDateLine(estimate.date)}));
    // The title above says which calculator it is.
    pages.addBlock(itemBlock(QString(), estimate));
    pages.addBlock(linesBlock(kEstimateNote, textFormat(10), {}));
    pages.paginate();
    return pages;
}

// The date printed is the one passed in; the dates of the single items do not appear. Items are
// numbered from 1, and the shopping table is left out when nothing is to be bought.
EstimatePages EstimatePages::forJob(const Job& job, const QDate& date) {
    EstimatePages pages(job.name, job.name);
    QStringList lines;
    if (!job.address.isEmpty()) lines << job.address;
    lines << estimateDateLine(date);
    pages.addBlock(linesBlock(job.name, textFormat(16, true), lines));
    for (qsizetype i = 0; i < job.items.size(); ++i) {
        const Estimate& item = job.items[i];
        pages.addBlock(itemBlock(QString::number(i + 1) + QStringLiteral(". ") + item.title, item,
                                 purchaseLines(job, i)));
    }
    const ShoppingList list = shoppingList(job);
    if (!list.lines.isEmpty()) pages.addBlock(shoppingBlock(list));
    pages.addBlock(linesBlock(kEstimateNote, textFormat(10), {}));
    pages.paginate();
    return pages;
}

// Adds to placements_ without clearing it, so it is meant to run once. Blocks 100, 140 and 30 mm
// tall go like this: the first lies at 0, the second at 106 and ends at 246, just inside the
// body's 247; the third would start at 252, so it opens page 1 at 10 mm.
void EstimatePages::paginate() {
    // The room on a page with a header, used on the first page as well, so that all slices are
    // equally tall and slice n starts at n times this height.
    const qreal sliceHeight = kBodyBottom - kHeaderHeight;
    int page = 0;
    qreal y = 0;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        QTextDocument& block = *blocks_[i];
        const qreal height = block.size().height();
        // A block already at the top gains nothing by moving on; without this test, one taller
        // than a page would leave an empty page before it.
        const bool atTop = y <= bodyTop(page);
        if (!atTop && y + height > kBodyBottom) {
            ++page;
            y = bodyTop(page);
        }
        // Tested again after the possible move. A 240 mm block fits whole at the top of the first
        // page, but on a later page, with 237 mm of room, it is sliced.
        if (y + height <= kBodyBottom) {
            placements_.push_back({i, page, y});
            y += height + kGap;
            continue;
        }
        // Longer than a page: the block is laid out in page-long slices, its
        // lines and table rows kept whole, one slice a page.
        block.setPageSize(QSizeF(kContentWidth, sliceHeight));
        for (int slice = 0; slice < block.pageCount(); ++slice) {
            placements_.push_back({i, page, bodyTop(page), slice});
            ++page;
        }
        // The next block starts on a fresh page, even when the last slice leaves room under it.
        y = bodyTop(page);
    }
    // Taken from the last placement and not from `page`, which has already moved on after a sliced
    // block: slices on pages 0 to 2 leave it at 3, and the count is 3.
    pageCount_ = placements_.empty() ? 0 : placements_.back().page + 1;
}

// First and last page of each block, counted from 0 and both included: slices on pages 2 to 4 give
// {2, 4}. Placements are in page order, so the last one seen is the last page. A block not placed
// keeps -1.
QList<EstimatePages::Span> EstimatePages::blockSpans() const {
    QList<Span> spans(static_cast<qsizetype>(blocks_.size()), Span{-1, -1});
    for (const Placement& placement : placements_) {
        Span& span = spans[static_cast<qsizetype>(placement.block)];
        if (span.first < 0) span.first = placement.page;
        span.last = placement.page;
    }
    return spans;
}

void EstimatePages::paint(QPagedPaintDevice& device) const {
    // Set before the painter opens, because paintPage takes its scale from the device's resulting
    // width. The device starts on its first page, so newPage is called only for the later ones.
    device.setPageLayout(estimatePageLayout());
    QPainter painter(&device);
    for (int page = 0; page < pageCount_; ++page) {
        if (page > 0) device.newPage();
        paintPage(painter, page);
    }
}

void EstimatePages::paintPage(QPainter& painter, int page) const {
    painter.save();
    // The layout's page fitted to the device's printable width.
    const qreal scale = painter.device()->width() / kContentWidth;
    // One factor serves both directions. At 1200 dpi it is close to 1, on a 600-dpi device about a
    // half.
    painter.scale(scale, scale);
    // Shifts the document so that its height `top` lands at `y` on the page, and draws only the
    // band from there. Slice 2 starts at 474 mm in its block, so at y = 10 mm the shift is -464
    // mm. The inner save and restore keep the shift from reaching the next drawing.
    const auto draw = [&painter](QTextDocument& document, qreal y, qreal top, qreal height) {
        painter.save();
        painter.translate(0, y - top);
        document.drawContents(&painter, QRectF(0, top, kContentWidth, height));
        painter.restore();
    };
    if (page > 0) {
        const auto header = marginBlock(header_, Qt::AlignLeft);
        draw(*header, 0, 0, header->size().height());
        // The rule runs 1 mm under the header's text.
        const qreal rule = header->size().height() + millimetres(1);
        painter.setPen(QPen(QColor(120, 120, 120), points(0.5)));
        painter.drawLine(QPointF(0, rule), QPointF(kContentWidth, rule));
    }
    const qreal sliceHeight = kBodyBottom - kHeaderHeight;
    for (const Placement& placement : placements_) {
        if (placement.page != page) continue;
        QTextDocument& block = *blocks_[placement.block];
        const bool sliced = placement.slice >= 0;
        // Must use the same slice height as paginate, or lines would be cut or repeated where
        // pages meet.
        const qreal top = sliced ? placement.slice * sliceHeight : 0;
        draw(block, placement.y, top, sliced ? sliceHeight : block.size().height());
    }
    const auto footer = marginBlock(QStringLiteral("стр. %1 из %2").arg(page + 1).arg(pageCount_),
                                    Qt::AlignHCenter);
    // Placed by its own height, so that its bottom edge meets the foot of the content area, below
    // kBodyBottom.
    draw(*footer, kContentHeight - footer->size().height(), 0, footer->size().height());
    painter.restore();
}

QByteArray estimatePdf(const EstimatePages& pages) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // Matches the layout's resolution, so that one unit is about one device pixel; set before
        // paint, which reads the device's width.
        writer.setResolution(static_cast<int>(kDpi));
        writer.setTitle(pages.title());
        writer.setCreator(QGuiApplication::applicationDisplayName());
        pages.paint(writer);
    }
    // Read only after the inner block has destroyed the writer, so that the bytes hold the
    // finished PDF.
    return buffer.data();
}

}  // namespace kladomer
