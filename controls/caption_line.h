// One line of plain text laid out once, the way QPainter::drawText lays out
// text in a rectangle, and drawn from that layout as often as needed: a label
// sized to its caption shapes the caption once instead of at every paint.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTextLayout>

class QPainter;

namespace kladomer {

class CaptionLine {
public:
    // Whether a text and font can be laid out here: one line, left to right,
    // no tab, mnemonic or line break, a font sized in pixels and no line drawn
    // through or along the text. Anything else goes through QPainter::drawText.
    static bool suits(const QString& text, const QFont& font);

    CaptionLine(const QString& text, const QFont& font);

    bool isFor(const QString& text, const QFont& font) const {
        return text == layout_.text() && font == layout_.font();
    }

    // The bounding size QFontMetrics::boundingRect gives the text on one line.
    QSize size() const;

    // Draws the text in the rectangle as QPainter::drawText(rect, alignment,
    // text) does, in the painter's pen; `alignment` is a visual one.
    void draw(QPainter& painter, const QRect& rect, Qt::Alignment alignment) const;

private:
    QTextLayout layout_;
    qreal width_ = 0;
    qreal height_ = 0;
};

}  // namespace kladomer
