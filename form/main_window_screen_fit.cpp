// The window on the screen it is given: screens smaller than the design size,
// and window systems (Wayland) where the compositor alone places and sizes
// windows. At or above the design size none of this changes a pixel.
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "form/main_window.h"
#include "ui_main_window.h"

namespace kladomer {

// Under Wayland a window gets the size the compositor configures, maximised,
// tiled or free: a size it asks for on its own, or a minimum above the
// configured size, is a protocol error that ends the program.
bool MainWindow::compositorSizesWindows() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The content keeps the design size in a scroller, so that a window smaller
// than it (a small screen, or whatever a compositor gives) still reaches every
// control by scrolling. The scroller has no frame and takes no focus: at or
// above the design size the content fills the window exactly as without it.
void MainWindow::scrollContentWhenSmaller() {
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("contentScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    QWidget* content = takeCentralWidget();
    scroller->setWidget(content);
    // The window paints its own background, as it did before the scroller.
    content->setAutoFillBackground(false);
    scroller->viewport()->setAutoFillBackground(false);
    setCentralWidget(scroller);
}

// The design minimum, limited by the screen's available area; under a
// compositor no minimum at all, the content scrolls instead.
QSize MainWindow::minimumOuterSize() const {
    const QSize design(kMinWidth, kMinHeight);
    if (compositorSizesWindows()) return {0, 0};
    const QScreen* shown = screen();
    return shown == nullptr ? design : design.boundedTo(shown->availableGeometry().size());
}

// The minimum is an outer size, but Qt's minimum leaves the frame out. A
// window manager frames the window only after it is mapped, and changes the
// frame with the window's state (a maximised window loses its borders), so
// the frame is asked of the window system afresh each time.
void MainWindow::fitMinimumToFrame() {
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    setMinimumSize((minimumOuterSize() - frameSize).expandedTo(QSize(0, 0)));
}

namespace {

// The bounds no larger than the area and moved the least way into it.
QRect fittedInto(QRect bounds, const QRect& area) {
    bounds.setSize(bounds.size().boundedTo(area.size()));
    bounds.moveRight(std::min(bounds.right(), area.right()));
    bounds.moveBottom(std::min(bounds.bottom(), area.bottom()));
    bounds.moveLeft(std::max(bounds.left(), area.left()));
    bounds.moveTop(std::max(bounds.top(), area.top()));
    return bounds;
}

}  // namespace

// The restored bounds: on a screen too small for them, as large as its
// available area allows and moved inside it. A compositor places the window itself.
void MainWindow::placeRestoredBounds() {
    if (compositorSizesWindows()) return;
    const QScreen* shown = screen();
    if (shown == nullptr) return;
    const QRect bounds = fittedInto(QRect(190, 108, width(), height()), shown->availableGeometry());
    move(bounds.topLeft());
    resize(bounds.size());
}

// Keeps a window that is neither maximised nor full-screen inside the
// screen's available area: on a small screen its frame would otherwise push
// the caption buttons or the bottom edge off it. The frame is asked of the
// window system afresh, since a window manager may change it at any time.
void MainWindow::keepWithinAvailableArea() {
    if (compositorSizesWindows() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QScreen* shown = screen();
    if (shown == nullptr || windowHandle() == nullptr) return;
    const QRect available = shown->availableGeometry();
    const QMargins frame = windowHandle()->frameMargins();
    const QRect outer = geometry().marginsAdded(frame);
    if (available.contains(outer)) return;
    setGeometry(fittedInto(outer, available).marginsRemoved(frame));
}

// Restored from maximised, a window keeps its client size while the window
// manager puts a frame round it, so no resize comes; and the frame's size is
// known only once the window manager has set it, which on a busy machine may
// take seconds. The minimum is fitted to the frame now and again at growing
// intervals until the frame has settled; a too large frame is caught then; a
// merely moved window is the user's to place.
void MainWindow::keepSizeWithinAvailableAreaLater() {
    fitMinimumToFrame();
    ++frameChecks_;
    checkFrameLater(frameChecks_, 100);
}

void MainWindow::checkFrameLater(int round, int delay) {
    QTimer::singleShot(delay, this, [this, round, delay] {
        // A newer change of state or place has started checks of its own.
        if (round != frameChecks_) return;
        fitMinimumToFrame();
        const QScreen* shown = screen();
        if (shown == nullptr || windowHandle() == nullptr) return;
        const QSize available = shown->availableGeometry().size();
        const QSize outer = geometry().marginsAdded(windowHandle()->frameMargins()).size();
        if (outer.boundedTo(available) != outer) keepWithinAvailableArea();
        if (delay < kLastFrameCheckDelay) checkFrameLater(round, delay * 2);
    });
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) keepSizeWithinAvailableAreaLater();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    keepSizeWithinAvailableAreaLater();
}

}  // namespace kladomer
