// A multi-line text field addressed by lines.
#pragma once

#include <QPlainTextEdit>

namespace kladomer {

class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent = nullptr);

    // Replaces the first line's text; in an empty memo it writes the first line.
    void replaceFirstLine(const QString& text);
    // Adds the text as the new last line.
    void appendLine(const QString& text);
    void clearText() { clear(); }
    int lineCount() const;
    QString line(int index) const;
};

}  // namespace kladomer
