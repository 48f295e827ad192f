// A multi-line text field addressed by lines.
#pragma once

#include <QPlainTextEdit>

class QPainter;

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

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class FrameOverlay;
    // Draws the memo's frame and fills the band between it and the text area.
    void paintFrame(QPainter& painter);
    QWidget* frameOverlay_ = nullptr;
};

}  // namespace kladomer
