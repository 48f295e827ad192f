// A voice for screen readers. On Linux the AT-SPI bridge of Qt 6 forwards no
// alert or announcement event, and a screen reader speaks a label whose text
// changes only when the label has the focus; what it does speak by itself is a
// notification that shows. So what is to be heard (a message line's message, a
// calculation's result, a changed total) is told as a notification, named by
// those words, that shows.
#pragma once

#include <QLabel>
#include <QWidget>
#include <functional>

namespace kladomer {

class Announcement : public QWidget {
    Q_OBJECT
public:
    // A child of `owner`; it takes no room and no clicks. `words` gives what is
    // told, read when it is told; nothing is told while they are empty.
    Announcement(QWidget* owner, std::function<QString()> words);
    // A line's announcement: the line shows the text, and it is what is told.
    explicit Announcement(QLabel* line);

    QString words() const { return words_(); }

    // There is something new to tell, or the owner has come into view with it.
    // It is told once the handler at work has returned: a handler that shows a
    // message then moves the focus to the field concerned, and a screen reader
    // cuts off what it is saying when the focus moves.
    void announceLater();
    // Nothing is left to tell, or the owner is out of view.
    void withdraw();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void announce();

    std::function<QString()> words_;
    bool pending_ = false;
};

}  // namespace kladomer
