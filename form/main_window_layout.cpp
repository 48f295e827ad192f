// placeForSize: the minimum size and the placement of everything the window
// centres. Sizes never change here, only positions.
#include <algorithm>

#include "form/main_window.h"
#include "numbers/numbers.h"
#include "ui_main_window.h"

namespace kladomer {

namespace {

// Half the window's size plus a constant; an odd size goes to the even neighbour.
int half(int size, int offset) {
    return static_cast<int>(roundEven(Extended(size) / Extended(2) + Extended(offset)));
}

}  // namespace

void MainWindow::setOuterSize(int width, int height) {
    // The rules speak of the outer size, frame and caption included.
    const QRect frame = frameGeometry();
    resize(width - (frame.width() - this->width()), height - (frame.height() - this->height()));
}

// A panel created after the last resize gets the place the rules give it now.
void MainWindow::placePanel(QWidget* panel, int width, int height) {
    panel->move(half(std::max(width, kMinWidth), -305), half(std::max(height, kMinHeight), -312));
}

// The about panel keeps its place over the background picture.
void MainWindow::placeAbout() {
    if (about_ != nullptr) about_->move(ui->Image1->x() + 334, ui->Image1->y() + 70);
}

void MainWindow::placeForSize() {
    // The minimum is the design size where the screen has room for it
    // (main_window_screen_fit.cpp); the content keeps the design size and scrolls.
    fitMinimumToFrame();
    const QSize minimum = minimumOuterSize();
    const QSize frame = frameGeometry().size() - size();
    ui->centralwidget->setMinimumSize(QSize(kMinWidth, kMinHeight) - frame);
    if (frameGeometry().width() < minimum.width()) {
        setOuterSize(minimum.width(), frameGeometry().height());
    }
    if (frameGeometry().height() < minimum.height()) {
        setOuterSize(frameGeometry().width(), minimum.height());
    }
    keepWithinAvailableArea();

    // A top-level window gets a new size when the window system grants it,
    // which may come after this returns: lay out for the size just asked for,
    // so the run that the granted size triggers gives the same places.
    const int W = std::max(static_cast<int>(frameGeometry().width()), kMinWidth);
    const int H = std::max(static_cast<int>(frameGeometry().height()), kMinHeight);

    ui->Image1->move(half(W, -539), ui->Image1->y());
    ui->Image2->move(half(W, -608), ui->Image2->y());
    ui->Memo1->move(half(W, -369), ui->Memo1->y());
    for (const Calculator& calculator : calculators_) {
        if (calculator.panel != nullptr) placePanel(calculator.panel, W, H);
    }
    if (estimateList_ != nullptr) placePanel(estimateList_, W, H);
    // The title's box is 462 wide with its text centred in it.
    ui->Label1->move(half(W, -231), 0);

    ui->Image1->move(ui->Image1->x(), half(H, -342));
    ui->Image2->move(ui->Image2->x(), half(H, -342));
    ui->Memo1->move(ui->Memo1->x(), half(H, -190));
    // The start screen's choices: two columns of two rows, and a fifth centred
    // under them.
    for (const Calculator& calculator : calculators_) {
        calculator.choice->move(half(W, calculator.choiceOffset.x()),
                                half(H, calculator.choiceOffset.y()));
    }

    placeAbout();
    // The about button sits in the background picture's top right corner.
    ui->SpeedButton1->move(ui->SpeedButton1->x(), ui->Image1->y());
    ui->SpeedButton1->move(ui->Image1->x() + ui->Image1->width() - 26, ui->SpeedButton1->y());
}

}  // namespace kladomer
