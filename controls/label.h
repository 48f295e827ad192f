// Labels and pictures: drawn on their parent's surface, clickable.
#pragma once

#include <QImage>
#include <QLabel>
#include <QRegion>
#include <memory>
#include <vector>

#include "controls/clickable.h"

class QPainter;

namespace kladomer {

class Announcement;
class CaptionLine;

// Fits a label to its text: its size becomes its size hint. A caption of plain
// text on one line is measured with one text layout where Qt's own size hint
// lays the text out three times (for the preferred, the one-line and the
// narrowest size); any other label goes through QWidget::adjustSize().
void fitToText(QLabel& label);

class Label : public Clickable<QLabel> {
    Q_OBJECT
    Q_PROPERTY(bool announced READ announced WRITE setAnnounced)
public:
    explicit Label(QWidget* parent = nullptr);
    ~Label() override;

    // Sets the caption unless it is already that; an auto-sized label then fits its text.
    void assignText(const QString& text);

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize) { autoSize_ = autoSize; }

    // Fits the label to its text; a one-line caption keeps its layout for
    // painting, and fitting again to the same caption lays nothing out.
    void fit();

    // A message line: each message assignText puts in, and the message it holds
    // whenever it comes into view, is announced to screen readers.
    bool announced() const { return announcement_ != nullptr; }
    void setAnnounced(bool announced);

protected:
    // An auto-sized label fits its text when shown, so labels on panels that
    // are never opened cost no text layout.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // A caption laid out to fit the label is drawn from that layout, as
    // QLabel would draw it.
    void paintEvent(QPaintEvent* event) override;

private:
    // Whether the label is drawn as a caption alone: no frame, margin,
    // indent, picture or style sheet, and QFusionStyle's way of drawing text.
    bool plainCaption() const;

    bool autoSize_ = true;
    Announcement* announcement_ = nullptr;
    std::unique_ptr<CaptionLine> caption_;
};

// A picture file stretched to the control's size. Nothing is decoded until the
// control is painted, so a picture that is never shown costs nothing, and no
// decoded copy of the whole is kept: each paint decodes what it shows, straight
// into the window's surface when the whole picture is repainted
// (picture_painting.h), unless it asked to keep the parts under its controls.
// The window repaints a picture only where something over it changes. A screen
// of device pixel ratio above 1 gets the file's double-size drawing, if it has
// one; a 1x screen never looks for it.
class Picture : public Clickable<QLabel> {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent = nullptr);

    QString pictureFile() const { return file_; }
    void setPictureFile(const QString& file);
    // The file painted at the control's present device pixel ratio.
    QString fileShown() const;
    // How many of the file's rows the paints so far have decoded.
    int rowsDecoded() const { return rowsDecoded_; }

    // From its next whole repaint on, the picture keeps the pixels it painted
    // under the controls lying over it then, and paints those parts from them
    // when a control there goes away, instead of decoding them again; except
    // where `coveredAgain` lies (in its coordinates): what will be covered
    // again when those controls go need not be kept.
    void keepPartsUnderControls(const QRegion& coveredAgain = QRegion());

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void keepPartsUnder(QPainter& painter);
    bool paintFromKeptParts(QPainter& painter, const QRegion& region);

    struct KeptPart {
        QRect place;
        QImage pixels;
    };

    QString file_;
    bool repaintedWhole_ = false;
    int rowsDecoded_ = 0;
    bool keepsParts_ = false;
    QRegion coveredAgain_;
    QString keptFile_;  // The file the kept parts were painted from.
    QRegion kept_;
    std::vector<KeptPart> keptParts_;
};

}  // namespace kladomer
