// Estimates laid out on A4 pages: a title with the job's name, the address
// line and the date; per item a table of parameter, value and unit with the
// results in bold; a header with the job's name on every page after the
// first; "стр. N из M" on every page; the closing note. An item starts on a
// new page rather than be split, unless it is longer than a page.
//
// The pages are laid out once, in units of a fixed 1200-dpi page, and only
// scaled to the device they are painted on, so the preview, the printer and
// the PDF break pages in the same places.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <memory>

#include "estimate/estimate_job.h"

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace kladomer {

// A4, portrait, 20 mm margins.
QPageLayout estimatePageLayout();

class EstimatePages {
public:
    // One estimate on its own; a whole job.
    static EstimatePages forEstimate(const Estimate& estimate);
    static EstimatePages forJob(const Job& job, const QDate& date);

    EstimatePages(EstimatePages&&) noexcept;
    EstimatePages& operator=(EstimatePages&&) noexcept;
    ~EstimatePages();

    const QString& title() const { return title_; }
    int pageCount() const { return pageCount_; }
    // The pages each block lies on, from the title block to the note.
    struct Span {
        int first;
        int last;
    };
    QList<Span> blockSpans() const;

    // Sets the device to the pages' layout and paints every page on it.
    void paint(QPagedPaintDevice& device) const;

private:
    struct Block;
    struct Placement;
    EstimatePages(QString title, QString header);
    void addBlock(std::unique_ptr<QTextDocument> document);
    void paginate();
    void paintPage(QPainter& painter, int page) const;

    QString title_;
    // The running header of the pages after the first.
    QString header_;
    std::vector<std::unique_ptr<QTextDocument>> blocks_;
    std::vector<Placement> placements_;
    int pageCount_ = 0;
};

// The pages as a PDF document, in memory; the caller writes it to its file.
QByteArray estimatePdf(const EstimatePages& pages);

}  // namespace kladomer
