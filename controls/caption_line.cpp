#include "controls/caption_line.h"

#include <QPainter>
#include <QTextLine>
#include <QTextOption>
#include <QtMath>

namespace kladomer {

bool CaptionLine::suits(const QString& text, const QFont& font) {
    // A size in points is drawn at the screen's resolution but measured at
    // the default one; the window's fonts are all sized in pixels.
    if (text.isEmpty() || text.isRightToLeft() || font.pixelSize() <= 0 || font.underline() ||
        font.overline() || font.strikeOut()) {
        return false;
    }
    for (const QChar character : text) {
        switch (character.unicode()) {
            case u'\n':
            case u'\r':
            case u'\t':
            case u'&':
            case u'\x9c':  // a text with several length variants
            case QChar::LineSeparator:
            case QChar::ParagraphSeparator:
                return false;
            default:
                break;
        }
    }
    return true;
}

// The line's options and width are those drawText gives one line of text
// that is not wrapped: left to right, aligned left within the layout (the
// rectangle aligns it), and a width nothing reaches.
CaptionLine::CaptionLine(const QString& text, const QFont& font) : layout_(text, font) {
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);
    layout_.beginLayout();
    QTextLine line = layout_.createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout_.endLayout();
    width_ = line.naturalTextWidth();
    height_ = line.ascent() + line.descent();
}

QSize CaptionLine::size() const { return {qCeil(width_), qCeil(height_)}; }

void CaptionLine::draw(QPainter& painter, const QRect& rect, Qt::Alignment alignment) const {
    const QRectF area(rect);
    qreal top = 0;
    if (alignment & Qt::AlignBottom) {
        top = area.height() - height_;
    } else if (alignment & Qt::AlignVCenter) {
        top = (area.height() - height_) / 2;
    }
    qreal boundsLeft = 0;
    if (alignment & Qt::AlignRight) {
        boundsLeft = area.width() - width_;
    } else if (alignment & Qt::AlignHCenter) {
        boundsLeft = (area.width() - width_) / 2;
    }
    // A text wider or taller than its rectangle is clipped to it.
    const bool clip =
        !area.contains(QRectF(area.x() + boundsLeft, area.y() + top, width_, height_));
    if (clip) {
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
    }
    const QTextLine line = layout_.lineAt(0);
    qreal left = 0;
    if (alignment & Qt::AlignRight) {
        left = area.width() - line.horizontalAdvance();
    } else if (alignment & Qt::AlignHCenter) {
        left = (area.width() - line.horizontalAdvance()) / 2;
    }
    line.draw(&painter, QPointF(area.x() + left, area.y() + top));
    if (clip) painter.restore();
}

}  // namespace kladomer
