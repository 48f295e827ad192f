#include "controls/memo.h"

#include <QTextBlock>
#include <QTextCursor>

namespace kladomer {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {}

void Memo::replaceFirstLine(const QString& text) {
    QTextCursor cursor(document()->firstBlock());
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

void Memo::appendLine(const QString& text) {
    if (document()->isEmpty()) {
        setPlainText(text);
    } else {
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        cursor.insertText(text);
    }
}

int Memo::lineCount() const { return document()->isEmpty() ? 0 : document()->blockCount(); }

QString Memo::line(int index) const { return document()->findBlockByNumber(index).text(); }

}  // namespace kladomer
