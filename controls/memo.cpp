#include "controls/memo.h"

#include <QTextBlock>
#include <QTextCursor>
#include <utility>

namespace kladomer {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {}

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
    const_cast<Memo*>(this)->QPlainTextEdit::setPlainText(text);
}

void Memo::showEvent(QShowEvent* event) {
    takeWaitingText();
    QPlainTextEdit::showEvent(event);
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

int Memo::lineCount() const {
    takeWaitingText();
    return document()->isEmpty() ? 0 : document()->blockCount();
}

QString Memo::line(int index) const {
    takeWaitingText();
    return document()->findBlockByNumber(index).text();
}

}  // namespace kladomer
