// The floor of start-up: one widget that paints the start screen's pixels, with the fonts the
// program registers, registered the same way, and the background picture decoded the same way.
// No controls, no designer file, no layout: what is left is what the first frame costs.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "controls/look_roles.h"
#include "controls/picture_painting.h"
#include "controls/png_decoding.h"
#include "estimate_ui/estimate_icons.h"
#include "startup/fonts.h"

namespace {

// The window's colours, from the program's own table.
const QColor kWindow = kladomer::groundOf(kladomer::Role::Window);
const QColor kPale = kladomer::groundOf(kladomer::Role::Start);
const QColor kNavy = kladomer::inkOf(kladomer::Role::Start);
const QColor kMaroon = kladomer::inkOf(kladomer::Role::Name);

const QString kIntroduction = QStringLiteral(
    "           Независимо от того, строите Вы сами или пригласили для этого \n"
    "  подрядчика,  очень часто при строительстве или ремонте дома, дачи,\n"
    "  квартиры возникают вопросы:\"Сколько нужно кирпича, цемента, пес-\n"
    "  ка, пиломатериала...? Какой закладывать фундамент?...\"  Ответить на\n"
    "  них Вам поможет эта программа. С ее помощью Вы без труда сможете\n"
    "  рассчитать необходимое для ремонта или строительства количество \n"
    "  материалов и сэкономить свое время и деньги.");

// Half the size plus an offset, a half going to the even neighbour, as the window's layout does.
int half(int size, int offset) {
    const int twice = size + 2 * offset;
    if (twice % 2 == 0) return twice / 2;
    const int down = (twice - 1) / 2;
    return down % 2 == 0 ? down : down + 1;
}

QFont makeFont(const char* family, int pixels, bool bold = false, bool italic = false) {
    QFont result(QString::fromLatin1(family));
    result.setPixelSize(pixels);
    result.setBold(bold);
    result.setItalic(italic);
    return result;
}

class StartScreen : public QWidget {
protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const int w = std::max(static_cast<int>(frameGeometry().width()), 1236);
        const int h = std::max(static_cast<int>(frameGeometry().height()), 780);
        painter.fillRect(rect(), kWindow);

        const QRect picture(half(w, -539), half(h, -342), 1072, 680);
        kladomer::paintPictureFile(painter, QStringLiteral(":/background.jpg"), picture,
                                   event->region(), std::exchange(firstPaint_, false));
        // The about glyph in the picture's top right corner, the estimate list's button left of it.
        const int corner = picture.right() + 1 - 26;
        painter.drawPixmap(corner + 3, picture.top() + 3,
                           kladomer::pngIcon({QStringLiteral(":/info.png")}).pixmap(20, 20));
        painter.drawPixmap(corner - 2 - 26 + 3, picture.top() + 3,
                           kladomer::estimateIcon(kladomer::EstimateIcon::List).pixmap(20, 20));

        painter.setFont(makeFont("Liberation Sans", 40, true, true));
        painter.setPen(kMaroon);
        painter.drawText(QRect(half(w, -231), 0, 462, 48), Qt::AlignCenter,
                         QStringLiteral("Кладомер"));

        paintIntroduction(painter, QRect(half(w, -369), half(h, -190), 738, 177));

        const struct {
            int left;
            int top;
            const char* text;
        } choices[] = {{-297, 10, "Кирпичная кладка"},
                       {-297, 66, "Пиломатериал"},
                       {40, 66, "Фундамент"},
                       {40, 10, "Строительный раствор"}};
        painter.setFont(makeFont("Liberation Sans", 19));
        for (const auto& choice : choices) {
            const QRect place(half(w, choice.left), half(h, choice.top), 257, 33);
            painter.fillRect(place, kPale);
            QStyleOptionButton option;
            option.initFrom(this);
            option.rect = place;
            option.text = QString::fromUtf8(choice.text);
            option.state |= QStyle::State_Off;
            option.state &= ~QStyle::State_HasFocus;
            option.fontMetrics = painter.fontMetrics();
            option.palette.setColor(QPalette::WindowText, kNavy);
            option.palette.setColor(QPalette::Window, kPale);
            option.palette.setColor(QPalette::Button, kPale);
            style()->drawControl(QStyle::CE_RadioButton, &option, &painter, this);
        }
    }

private:
    bool firstPaint_ = true;

    // A sunken frame, the pale field and the seven lines, as a plain-text field lays them out.
    void paintIntroduction(QPainter& painter, const QRect& place) {
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.rect = place;
        frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
        frame.midLineWidth = 0;
        frame.state |= QStyle::State_Sunken;
        frame.state &= ~QStyle::State_HasFocus;
        // The frame's shade comes from the colour of the window around it.
        frame.palette.setColor(QPalette::Window, kWindow);
        const QRect field =
            place.adjusted(frame.lineWidth, frame.lineWidth, -frame.lineWidth, -frame.lineWidth);
        painter.fillRect(field, kPale);
        style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);

        const QFont text = makeFont("DejaVu Sans", 18);
        painter.setPen(kNavy);
        const qreal margin = 4;
        qreal y = field.top() + margin;
        for (const QString& line : kIntroduction.split(QLatin1Char('\n'))) {
            QTextLayout layout(line, text, this);
            layout.beginLayout();
            QTextLine row = layout.createLine();
            row.setLineWidth(field.width() - 2 * margin);
            layout.endLayout();
            layout.draw(&painter, QPointF(field.left() + margin, y));
            y += row.height();
        }
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    kladomer::useOwnFontConfiguration();
    QApplication app(argc, argv);
    kladomer::registerStartScreenFonts();
    kladomer::useDesignFontByDefault();
    StartScreen window;
    window.setWindowTitle(QStringLiteral("Кладомер"));
    window.setAttribute(Qt::WA_OpaquePaintEvent);
    window.resize(1236, 780);
    window.move(190, 108);
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    return QApplication::exec();
}
