#include "controls/memo.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextCursor>
#include <cmath>
#include <utility>

namespace kladomer {

// At a fractional device pixel ratio the text area, rounded to whole device
// pixels, covers the frame's right or bottom line and leaves a gap under its
// top one. This transparent layer over the whole memo draws the frame again
// on top, so no border goes missing. Whole-number ratios never create it.
class FrameOverlay : public QWidget {
public:
    explicit FrameOverlay(Memo& memo) : QWidget(&memo), memo_(memo) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(memo.rect());
        raise();
        memo.installEventFilter(this);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        memo_.paintFrame(painter);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &memo_ && event->type() == QEvent::Resize) setGeometry(memo_.rect());
        return false;
    }

private:
    Memo& memo_;
};

// As an ordinary memo does, Tab and Shift+Tab move the focus on; they type nothing.
Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) { setTabChangesFocus(true); }

void Memo::setPlainText(const QString& text) {
    if (isVisible()) {
        waitingText_.reset();
        QPlainTextEdit::setPlainText(text);
    } else {
        waitingText_ = text;
    }
}

QString Memo::toPlainText() const {
    return waitingText_ ? *waitingText_ : QPlainTextEdit::toPlainText();
}

void Memo::takeWaitingText() const {
    if (!waitingText_) return;
    const QString text = *std::exchange(waitingText_, std::nullopt);
    // Putting the text in changes no state the program sees but the text itself.
    // The document takes it straight: the field's own setPlainText would also
    // select all of it to give it the typing format, which lays it out once
    // more. The cursor is put back at the start, as that does.
    auto* self = const_cast<Memo*>(this);
    self->document()->setPlainText(text);
    self->setTextCursor(QTextCursor(self->document()));
}

void Memo::replaceFirstLine(const QString& text) {
    takeWaitingText();
    QTextCursor cursor(document()->firstBlock());
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

void Memo::appendLine(const QString& text) {
    takeWaitingText();
    if (document()->isEmpty()) {
        QPlainTextEdit::setPlainText(text);
    } else {
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        cursor.insertText(text);
    }
}

void Memo::showEvent(QShowEvent* event) {
    takeWaitingText();
    QPlainTextEdit::showEvent(event);
    const qreal ratio = devicePixelRatioF();
    if (frameOverlay_ == nullptr && ratio != std::floor(ratio)) {
        frameOverlay_ = new FrameOverlay(*this);
        frameOverlay_->show();
    }
}

void Memo::paintFrame(QPainter& painter) {
    QRegion band(frameRect());
    band -= viewport()->geometry();
    for (const QWidget* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        if (bar->isVisible()) band -= QRect(bar->mapTo(this, QPoint(0, 0)), bar->size());
    }
    painter.setClipRegion(band);
    painter.fillRect(frameRect(), viewport()->palette().brush(QPalette::Base));
    painter.setClipping(false);
    // The frame in whole device pixels, on the outermost rows and columns the
    // memo covers, where the text area can no longer overlap it.
    const QRectF device = painter.deviceTransform().mapRect(QRectF(frameRect()));
    painter.setWorldTransform(painter.deviceTransform().inverted(), true);
    QStyleOptionFrame option;
    initStyleOption(&option);
    option.rect = QRect(QPoint(qRound(device.left()), qRound(device.top())),
                        QPoint(qRound(device.right()) - 1, qRound(device.bottom()) - 1));
    style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
}

int Memo::lineCount() const {
    takeWaitingText();
    return document()->isEmpty() ? 0 : document()->blockCount();
}

QString Memo::line(int index) const {
    takeWaitingText();
    return document()->findBlockByNumber(index).text();
}

}  // namespace kladomer
