/*
 * Paints each button picture with vector strokes onto a transparent square pixmap and wraps it in
 * an icon. The drawing function picks the shapes by the enumerator, building many of them from
 * shared helpers for pages, text lines and crosses. Pen and brush stay set on the painter from one
 * shape to the next, and later shapes cover earlier ones, so the order of calls is part of each
 * picture. Nothing is cached here: every call paints anew.
 */
#include "estimate_ui/estimate_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "controls/look_roles.h"

namespace kladomer {

namespace {

// Drawn on a 32 × 32 grid; the icon gives the 16 × 16 size by scaling down.
constexpr int kGrid = 32;
// Drawn in the navy of the captions.
const QColor kInk = inkOf(Role::ResultCaption);
// Serves as the fill of sheets and also as the white of the PDF letters and the workbook's cross.
const QColor kPaper(255, 255, 255);
const QColor kRed(200, 0, 0);
const QColor kGreen(0, 140, 60);

// Leaves the ink pen and the white brush set for the caller. The pen is centred on the edge, so
// the outline reaches one unit outside the rectangle.
void sheet(QPainter& p, const QRectF& rect) {
    p.setPen(QPen(kInk, 2));
    p.setBrush(kPaper);
    p.drawRect(rect);
}

// Lines stand 5 units apart: a top of 9 and a count of 3 give lines at 9, 14 and 19.
void textLines(QPainter& p, qreal left, qreal right, qreal top, int count) {
    p.setPen(QPen(kInk, 2));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + 5 * i), QPointF(right, top + 5 * i));
}

// One estimate's page, as the pictures for adding and removing show it.
void estimatePage(QPainter& p) {
    sheet(p, QRectF(3, 3, 20, 26));
    textLines(p, 7, 19, 9, 3);
}

// The list's taller page with more lines.
void listPage(QPainter& p) {
    // The text lines fall at 8, 13, 18 and 23, which leaves room at the foot of the page for one
    // more mark.
    sheet(p, QRectF(5, 2, 22, 28));
    textLines(p, 10, 22, 8, 4);
}

// Round caps reach 2 units past the corners, so a rectangle ending at 29 is painted up to 31,
// still inside the grid.
void cross(QPainter& p, const QRectF& rect) {
    p.setPen(QPen(kRed, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(rect.topLeft(), rect.bottomRight());
    p.drawLine(rect.topRight(), rect.bottomLeft());
}

void draw(QPainter& p, EstimateIcon icon) {
    // There is no default case, so a compiler can warn of an enumerator without a picture; its
    // icon would come out blank.
    switch (icon) {
        case EstimateIcon::Copy:
            sheet(p, QRectF(3, 3, 17, 21));
            // The front sheet comes second, and its white fill hides the corner of the one behind.
            sheet(p, QRectF(12, 9, 17, 21));
            textLines(p, 16, 25, 15, 3);
            break;
        case EstimateIcon::Print:
            sheet(p, QRectF(9, 3, 14, 10));
            p.setBrush(QColor(160, 160, 170));
            // Outlined with the ink pen left by the sheet above. The body covers the lower edge of
            // the paper going in, and the next sheet lies over the body as the paper coming out.
            p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
            sheet(p, QRectF(9, 20, 14, 9));
            break;
        case EstimateIcon::Pdf: {
            sheet(p, QRectF(6, 3, 20, 26));
            p.fillRect(QRectF(2, 13, 28, 11), kRed);
            QFont font(QStringLiteral("Liberation Sans"));
            font.setBold(true);
            // Sized in pixels, not points, so the letters fit the band 11 units high whatever the
            // screen's resolution.
            font.setPixelSize(10);
            p.setFont(font);
            p.setPen(kPaper);
            p.drawText(QRectF(2, 13, 28, 11), Qt::AlignCenter, QStringLiteral("PDF"));
            break;
        }
        case EstimateIcon::Add:
            estimatePage(p);
            p.setPen(QPen(kGreen, 5));
            // The two strokes cross at (24, 23), over the page's lower right part.
            p.drawLine(QPointF(24, 15), QPointF(24, 31));
            p.drawLine(QPointF(16, 23), QPointF(32, 23));
            break;
        case EstimateIcon::List:
            listPage(p);
            p.setPen(QPen(kGreen, 2));
            // Sits just under the last text line, at 23, as a green line added to the list.
            p.drawLine(QPointF(10, 26), QPointF(22, 26));
            break;
        case EstimateIcon::Remove:
            estimatePage(p);
            cross(p, QRectF(17, 17, 12, 12));
            break;
        case EstimateIcon::Clear:
            listPage(p);
            // Spans most of the page, where the cross for removing one item marks only a corner.
            cross(p, QRectF(6, 6, 20, 20));
            break;
        case EstimateIcon::Csv:
            // A table's grid.
            sheet(p, QRectF(3, 5, 26, 22));
            p.setPen(QPen(kGreen, 2));
            // The lines split the sheet into three rows and three columns.
            for (const qreal y : {12.0, 19.0}) p.drawLine(QPointF(3, y), QPointF(29, y));
            for (const qreal x : {12.0, 20.0}) p.drawLine(QPointF(x, 5), QPointF(x, 27));
            break;
        case EstimateIcon::Save:
            listPage(p);
            p.setPen(QPen(kGreen, 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(16, 12), QPointF(16, 28));
            p.drawLine(QPointF(10, 22), QPointF(16, 28));
            p.drawLine(QPointF(22, 22), QPointF(16, 28));
            break;
        case EstimateIcon::SaveAs:
            // Saved under a name written anew: the arrow with a pencil.
            listPage(p);
            p.setPen(QPen(kGreen, 4, Qt::SolidLine, Qt::RoundCap));
            // The arrow ends at 22, not at 28 as in the plain save picture, and stands further
            // left, leaving the lower right to the pencil.
            p.drawLine(QPointF(14, 10), QPointF(14, 22));
            p.drawLine(QPointF(9, 17), QPointF(14, 22));
            p.drawLine(QPointF(19, 17), QPointF(14, 22));
            p.setPen(QPen(QColor(230, 150, 30), 5, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(19, 30), QPointF(30, 19));
            p.setPen(QPen(kInk, 2));
            p.drawLine(QPointF(17, 31), QPointF(19, 29));
            break;
        case EstimateIcon::Mix: {
            // A bucket of mortar.
            p.setPen(QPen(kInk, 2));
            p.setBrush(Qt::NoBrush);
            // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock:
            // 180 * 16 is the upper half, the handle.
            p.drawArc(QRectF(7, 2, 18, 16), 0, 180 * 16);
            p.setBrush(QColor(200, 200, 205));
            p.drawPolygon(
                QPolygonF({QPointF(6, 11), QPointF(26, 11), QPointF(23, 29), QPointF(9, 29)}));
            p.setBrush(QColor(150, 120, 90));
            // Centred on the bucket's top edge at 11, it covers that edge and the handle's ends,
            // so it must come last.
            p.drawEllipse(QRectF(6, 8, 20, 6));
            break;
        }
        case EstimateIcon::Rebar:
            // Bars along a strip, tied by stirrups.
            p.setPen(QPen(kInk, 2));
            // No brush has been set on the new painter, so the rectangles stay hollow; each is 6
            // wide, the first from 5 to 11.
            for (const qreal x : {8.0, 16.0, 24.0}) p.drawRect(QRectF(x - 3, 6, 6, 20));
            p.setPen(QPen(QColor(150, 70, 30), 3, Qt::SolidLine, Qt::RoundCap));
            for (const qreal y : {9.0, 23.0}) p.drawLine(QPointF(2, y), QPointF(30, y));
            break;
        case EstimateIcon::Xlsx:
            // A workbook: a green cover with a white cross.
            p.setPen(Qt::NoPen);
            p.setBrush(kGreen);
            p.drawRoundedRect(QRectF(3, 4, 26, 24), 3, 3);
            p.setPen(QPen(kPaper, 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(10, 10), QPointF(22, 22));
            p.drawLine(QPointF(22, 10), QPointF(10, 22));
            break;
        case EstimateIcon::Open:
            // A folder.
            p.setPen(QPen(kInk, 2));
            p.setBrush(QColor(240, 200, 90));
            p.drawPolygon(QPolygonF({QPointF(2, 8), QPointF(12, 8), QPointF(15, 11),
                                     QPointF(30, 11), QPointF(30, 27), QPointF(2, 27)}));
            break;
        case EstimateIcon::Undo: {
            // An arrow turning back.
            p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            // The curve runs from the lower right to (8, 12), where the two short strokes meet it
            // as the arrow's head.
            QPainterPath turn(QPointF(26, 26));
            turn.cubicTo(QPointF(28, 12), QPointF(16, 8), QPointF(8, 12));
            p.drawPath(turn);
            p.drawLine(QPointF(8, 12), QPointF(13, 5));
            p.drawLine(QPointF(8, 12), QPointF(15, 16));
            break;
        }
    }
}

}  // namespace

QIcon estimateIcon(EstimateIcon icon) {
    QPixmap pixmap(kGrid, kGrid);
    // A new pixmap's contents are undefined until filled; without this the background could show
    // garbage.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, icon);
    // Ends painting before the pixmap is handed to the icon, as the painter must not be active on
    // it any longer.
    painter.end();
    return QIcon(pixmap);
}

}  // namespace kladomer
