// A message line's voice for screen readers. On Linux the AT-SPI bridge of Qt 6
// forwards no alert or announcement event, and a screen reader speaks a label
// whose text changes only when the label has the focus; what it does speak by
// itself is a notification that shows. So each message a line shows is told as
// a notification, named by the line's text, that shows.
#pragma once

#include <QLabel>
#include <QWidget>

namespace kladomer {

class Announcement : public QWidget {
    Q_OBJECT
public:
    // A child of the line; it takes no room and no clicks, the line shows the text.
    explicit Announcement(QLabel* line);

    QLabel* line() const { return line_; }

    // The line has a new message, or has come into view with one. It is told
    // once the handler at work has returned: a handler that shows a message
    // then moves the focus to the field concerned, and a screen reader cuts off
    // what it is saying when the focus moves.
    void announceLater();
    // The line is empty or out of view.
    void withdraw();

private:
    void announce();

    QLabel* line_;
    bool pending_ = false;
};

}  // namespace kladomer
