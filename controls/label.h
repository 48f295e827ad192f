// Labels and pictures: drawn on their parent's surface, clickable.
#pragma once

#include <QLabel>

#include "controls/clickable.h"

namespace kladomer {

class Announcement;

class Label : public Clickable<QLabel> {
    Q_OBJECT
    Q_PROPERTY(bool announced READ announced WRITE setAnnounced)
public:
    explicit Label(QWidget* parent = nullptr);

    // Sets the caption unless it is already that; an auto-sized label then fits its text.
    void assignText(const QString& text);

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize) { autoSize_ = autoSize; }

    // A message line: each message assignText puts in, and the message it holds
    // whenever it comes into view, is announced to screen readers.
    bool announced() const { return announcement_ != nullptr; }
    void setAnnounced(bool announced);

protected:
    // An auto-sized label fits its text when shown, so labels on panels that
    // are never opened cost no text layout.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool autoSize_ = true;
    Announcement* announcement_ = nullptr;
};

// A picture file stretched to the control's size. Nothing is decoded until the
// control is painted, so a picture that is never shown costs nothing, and no
// decoded copy is kept: each paint decodes what it shows, straight into the
// window's surface when the whole picture is repainted (picture_painting.h).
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

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString file_;
    bool repaintedWhole_ = false;
    int rowsDecoded_ = 0;
};

}  // namespace kladomer
