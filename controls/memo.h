// A multi-line text field addressed by lines.
#pragma once

#include <QPlainTextEdit>
#include <optional>

class QPainter;

namespace kladomer {

class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent = nullptr);

    // Text given before the memo is first shown (a window description's) is
    // laid out once, when it is shown, with the font it has by then.
    void setPlainText(const QString& text);
    QString toPlainText() const;

    // Replaces the first line's text; in an empty memo it writes the first line.
    void replaceFirstLine(const QString& text);
    // Adds the text as the new last line.
    void appendLine(const QString& text);
    void clearText() {
        waitingText_.reset();
        clear();
    }
    int lineCount() const;
    QString line(int index) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Puts the waiting text in, if there is one.
    void takeWaitingText() const;

    mutable std::optional<QString> waitingText_;

    friend class FrameOverlay;
    // Draws the memo's frame and fills the band between it and the text area.
    void paintFrame(QPainter& painter);
    QWidget* frameOverlay_ = nullptr;
};

}  // namespace kladomer
