#include "estimate/job_xlsx.h"

#include <xlsxwriter.h>

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtGlobal>

#ifndef Q_OS_WIN
#include <locale.h>
#endif

#include "estimate/estimate_table.h"
#include "estimate/money.h"
#include "estimate/purchase.h"

namespace kladomer {

namespace {

// A double keeps this many significant digits exactly; a longer figure stays text.
constexpr qsizetype kExactDigits = 15;
// The table starts under the job's name, address and date and an empty row.
constexpr lxw_row_t kHeaderRow = 4;

// A figure's text as a number: its value and the decimals it shows.
struct Number {
    double value;
    int decimals;
};

std::optional<Number> numberIn(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^-?([0-9]+)(?:[.,]([0-9]+))?$"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch() || match.capturedLength(1) + match.capturedLength(2) > kExactDigits) {
        return std::nullopt;
    }
    QString dotted = text;
    bool ok = false;
    // QString's conversion reads the dot whatever the locale.
    const double value = dotted.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok) return std::nullopt;
    return Number{value, static_cast<int>(match.capturedLength(2))};
}

double asDouble(Decimal value) {
    return QString(decimalText(value)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

double rubles(std::int64_t kopecks) { return asDouble({kopecks, 2}); }

#ifndef Q_OS_WIN
// The library prints numbers with the C library, in the thread's locale: in a
// Russian one it would write 480,5 into the file, which no spreadsheet reads.
// The C locale while the book is written, in this thread only; the book's
// texts are UTF-8 whatever the locale.
class CNumbers {
public:
    CNumbers()
        : c_(newlocale(LC_ALL_MASK, "C", locale_t{})),
          previous_(c_ != locale_t{} ? uselocale(c_) : locale_t{}) {}
    ~CNumbers() {
        if (c_ == locale_t{}) return;
        uselocale(previous_);
        freelocale(c_);
    }
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;
    bool inForce() const { return c_ != locale_t{}; }

private:
    locale_t c_;
    locale_t previous_;
};
#else
// The Windows build of the library prints numbers without the locale.
struct CNumbers {
    bool inForce() const { return true; }
};
#endif

// The library opens the book by a UTF-8 name on Windows and by the local
// file system's name elsewhere; its own temporary files, by the local name.
QByteArray bookName(const QString& path) {
#ifdef Q_OS_WIN
    return path.toUtf8();
#else
    return QFile::encodeName(path);
#endif
}

// The cells' formats and every write's outcome: one failure spoils the book.
class Book {
public:
    Book(const QString& path, const QString& temporaryFolder)
        : path_(bookName(path)), folder_(QFile::encodeName(temporaryFolder)) {
        lxw_workbook_options options{};
        options.tmpdir = folder_.data();
        book_ = workbook_new_opt(path_.constData(), &options);
        if (book_ == nullptr) return;
        bold_ = workbook_add_format(book_);
        format_set_bold(bold_);
        title_ = workbook_add_format(book_);
        format_set_bold(title_);
        format_set_font_size(title_, 14);
        header_ = workbook_add_format(book_);
        format_set_bold(header_);
        format_set_bottom(header_, LXW_BORDER_THIN);
        format_set_text_wrap(header_);
        money_ = workbook_add_format(book_);
        format_set_num_format(money_, "#,##0.00");
        boldMoney_ = workbook_add_format(book_);
        format_set_num_format(boldMoney_, "#,##0.00");
        format_set_bold(boldMoney_);
        date_ = workbook_add_format(book_);
        format_set_num_format(date_, "dd.mm.yyyy");
        format_set_align(date_, LXW_ALIGN_LEFT);
    }
    ~Book() {
        if (book_ != nullptr) workbook_close(book_);
    }
    Book(const Book&) = delete;
    Book& operator=(const Book&) = delete;

    bool opened() const { return book_ != nullptr; }
    // Writes the file; true when every cell went in and the file is whole.
    bool close() {
        const lxw_error closed = workbook_close(book_);
        book_ = nullptr;
        return ok_ && closed == LXW_NO_ERROR;
    }

    lxw_worksheet* sheet(const char* name) {
        lxw_worksheet* sheet = workbook_add_worksheet(book_, name);
        ok_ = ok_ && sheet != nullptr;
        return sheet;
    }
    void check(lxw_error error) { ok_ = ok_ && error == LXW_NO_ERROR; }

    lxw_format* bold() const { return bold_; }
    lxw_format* title() const { return title_; }
    lxw_format* header() const { return header_; }
    lxw_format* money() const { return money_; }
    lxw_format* boldMoney() const { return boldMoney_; }
    lxw_format* date() const { return date_; }
    // "0", "0.0", "0.00", …: a number shown with as many decimals as it has.
    lxw_format* decimals(int count) {
        lxw_format*& format = decimals_[count];
        if (format == nullptr) {
            format = workbook_add_format(book_);
            const QByteArray pattern = count == 0 ? QByteArray("0") : "0." + QByteArray(count, '0');
            format_set_num_format(format, pattern.constData());
        }
        return format;
    }

private:
    QByteArray path_;
    QByteArray folder_;
    lxw_workbook* book_ = nullptr;
    bool ok_ = true;
    lxw_format* bold_ = nullptr;
    lxw_format* title_ = nullptr;
    lxw_format* header_ = nullptr;
    lxw_format* money_ = nullptr;
    lxw_format* boldMoney_ = nullptr;
    lxw_format* date_ = nullptr;
    QMap<int, lxw_format*> decimals_;
};

void writeText(Book& book, lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column,
               const QString& text, lxw_format* format = nullptr) {
    if (text.isEmpty()) return;
    book.check(worksheet_write_string(sheet, row, column, text.toUtf8().constData(), format));
}

// The figure as a number where it is one, otherwise as the text it is.
void writeFigure(Book& book, lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column,
                 const QString& text) {
    if (const std::optional<Number> number = numberIn(text)) {
        book.check(worksheet_write_number(sheet, row, column, number->value,
                                          book.decimals(number->decimals)));
    } else {
        writeText(book, sheet, row, column, text);
    }
}

void writeHeaderRow(Book& book, lxw_worksheet* sheet, const QStringList& names) {
    for (qsizetype column = 0; column < names.size(); ++column) {
        writeText(book, sheet, kHeaderRow, static_cast<lxw_col_t>(column), names[column],
                  book.header());
    }
}

void writeJobDetails(Book& book, lxw_worksheet* sheet, const Job& job, const QDate& date) {
    writeText(book, sheet, 0, 0, job.name, book.title());
    writeText(book, sheet, 1, 0, QStringLiteral("Адрес, заказчик"), book.bold());
    writeText(book, sheet, 1, 1, job.address);
    writeText(book, sheet, 2, 0, QStringLiteral("Дата"), book.bold());
    lxw_datetime day{date.year(), date.month(), date.day(), 0, 0, 0.0};
    book.check(worksheet_write_datetime(sheet, 2, 1, &day, book.date()));
}

void setWidths(Book& book, lxw_worksheet* sheet, std::initializer_list<double> widths) {
    lxw_col_t column = 0;
    for (const double width : widths) {
        book.check(worksheet_set_column(sheet, column, column, width, nullptr));
        ++column;
    }
}

void writeItems(Book& book, const Job& job, const QDate& date) {
    lxw_worksheet* sheet = book.sheet("Расчеты");
    if (sheet == nullptr) return;
    setWidths(book, sheet, {30, 20, 36, 12, 10});
    writeJobDetails(book, sheet, job, date);
    writeHeaderRow(book, sheet,
                   {QStringLiteral("Позиция"), QStringLiteral("Раздел"), QStringLiteral("Параметр"),
                    QStringLiteral("Значение"), QStringLiteral("Ед. изм.")});
    lxw_row_t row = kHeaderRow + 1;
    for (const FigureRow& figure : jobItemRows(job)) {
        writeText(book, sheet, row, 0, figure.item);
        writeText(book, sheet, row, 1, figure.section);
        writeText(book, sheet, row, 2, figure.name);
        writeFigure(book, sheet, row, 3, figure.value);
        writeText(book, sheet, row, 4, figure.unit);
        ++row;
    }
}

void writeShopping(Book& book, const Job& job, const QDate& date) {
    lxw_worksheet* sheet = book.sheet("Закупка");
    if (sheet == nullptr) return;
    setWidths(book, sheet, {40, 12, 10, 14, 16});
    writeJobDetails(book, sheet, job, date);
    writeHeaderRow(
        book, sheet,
        {QStringLiteral("Материал"), QStringLiteral("Количество"), QStringLiteral("Ед. изм."),
         QStringLiteral("Цена, руб."), QStringLiteral("Стоимость, руб.")});
    const ShoppingList list = shoppingList(job);
    const lxw_row_t first = kHeaderRow + 1;
    lxw_row_t row = first;
    for (const ShoppingLine& line : list.lines) {
        // Formulas name rows from 1.
        const QString at = QString::number(row + 1);
        writeText(book, sheet, row, 0, line.line.material);
        book.check(worksheet_write_number(sheet, row, 1, asDouble(line.line.quantity),
                                          book.decimals(line.line.quantity.decimals)));
        writeText(book, sheet, row, 2, line.line.countedUnit());
        if (line.priceKopecks) {
            book.check(
                worksheet_write_number(sheet, row, 3, rubles(*line.priceKopecks), book.money()));
        }
        const QByteArray cost =
            (QStringLiteral("=IF(D%1=\"\",\"\",ROUND(B%1*D%1,2))").arg(at)).toUtf8();
        book.check(
            line.costKopecks
                ? worksheet_write_formula_num(sheet, row, 4, cost.constData(), book.money(),
                                              rubles(*line.costKopecks))
                : worksheet_write_formula_str(sheet, row, 4, cost.constData(), book.money(), ""));
        ++row;
    }
    writeText(book, sheet, row, 0, QStringLiteral("Итого"), book.bold());
    if (list.overflow) {
        writeText(book, sheet, row, 4, QStringLiteral("слишком большая сумма"), book.bold());
        return;
    }
    const QByteArray total =
        (row == first ? QStringLiteral("=0")
                      : QStringLiteral("=SUM(E%1:E%2)").arg(first + 1).arg(row))
            .toUtf8();
    book.check(worksheet_write_formula_num(sheet, row, 4, total.constData(), book.boldMoney(),
                                           rubles(list.totalKopecks)));
}

}  // namespace

std::optional<QByteArray> jobXlsx(const Job& job, const QDate& date) {
    // The library writes a file by its name; it is made in a folder of its own
    // and read back.
    const QTemporaryDir folder;
    if (!folder.isValid()) return std::nullopt;
    const QString path = folder.filePath(QStringLiteral("job.xlsx"));
    {
        const CNumbers numbers;
        if (!numbers.inForce()) return std::nullopt;
        Book book(path, folder.path());
        if (!book.opened()) return std::nullopt;
        writeItems(book, job, date);
        writeShopping(book, job, date);
        if (!book.close()) return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

}  // namespace kladomer
