#include "form/estimate_list_screen.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>

#include "controls/buttons.h"
#include "form/estimate_list.h"
#include "form/estimate_tool_strip.h"

namespace kladomer {

namespace {

const QColor kPanelColour(235, 251, 170);
const QColor kFieldColour(207, 247, 254);
const QColor kNavy(0, 0, 128);

QFont pixelFont(int pixels, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QFont& font,
              const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// One item: its number and calculator, then the estimate's lines; the date
// and the note belong to the whole list.
QString itemText(qsizetype index, const Estimate& estimate) {
    QStringList lines{QString::number(index + 1) + QStringLiteral(". ") + estimate.calculator};
    lines << estimateBodyLines(estimate);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

EstimateListScreen::EstimateListScreen(const EstimateList& list, const QList<QAction*>& actions,
                                       QAction& remove, QWidget* parent)
    : Panel(parent), list_(list) {
    setObjectName(QStringLiteral("estimateListScreen"));
    setAccessibleName(kEstimateListTitle);
    setAccessibleDescription(QStringLiteral("Расчеты, собранные для всей работы"));
    resize(kWidth, kHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kPanelColour);
    setPalette(palette);

    QFont titleFont = pixelFont(16, true);
    titleFont.setUnderline(true);
    QLabel* title = label(this, "estimateListTitle", kEstimateListTitle, titleFont, Qt::blue);
    title->adjustSize();
    title->move((kWidth - title->width()) / 2, 32);

    items_ = new QListWidget(this);
    items_->setObjectName(QStringLiteral("estimateListItems"));
    items_->setAccessibleName(QStringLiteral("Расчеты в смете"));
    items_->setGeometry(24, 64, kWidth - 48, 472);
    items_->setFont(pixelFont(13, false));
    items_->setAlternatingRowColors(true);
    items_->setWordWrap(true);
    QPalette fieldPalette = items_->palette();
    fieldPalette.setColor(QPalette::Base, kFieldColour);
    items_->setPalette(fieldPalette);
    remove.setShortcutContext(Qt::WidgetShortcut);
    items_->addAction(&remove);

    empty_ = label(this, "estimateListEmpty",
                   QStringLiteral("Смета пуста. Добавьте расчет кнопкой «Добавить в смету»\n"
                                  "на панели калькулятора."),
                   pixelFont(13, true), kNavy);
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setGeometry(24, 260, kWidth - 48, 60);

    QLabel* note = label(this, "estimateListNote", kEstimateNote, pixelFont(11, true), Qt::black);
    note->adjustSize();
    note->move(28, 560);

    close_ = new BitBtn(this);
    close_->setObjectName(QStringLiteral("estimateListClose"));
    close_->setText(QStringLiteral("X"));
    close_->setAccessibleName(QStringLiteral("Закрыть"));
    close_->setAccessibleDescription(QStringLiteral("Вернуться к предыдущему экрану"));
    close_->setToolTip(QStringLiteral("Закрыть смету"));
    close_->setFont(pixelFont(19, true));
    QPalette red = close_->palette();
    red.setColor(QPalette::ButtonText, Qt::red);
    close_->setPalette(red);
    close_->setGeometry(575, 8, 20, 20);

    addToolStrip(*this, actions);
    connect(&list_, &EstimateList::changed, this, &EstimateListScreen::refresh);
    refresh();
}

int EstimateListScreen::currentItem() const { return items_->currentRow(); }

void EstimateListScreen::refresh() {
    items_->clear();
    const QList<Estimate>& estimates = list_.items();
    for (qsizetype i = 0; i < estimates.size(); ++i) {
        items_->addItem(itemText(i, estimates[i]));
    }
    if (!estimates.isEmpty()) items_->setCurrentRow(static_cast<int>(estimates.size() - 1));
    empty_->setVisible(estimates.isEmpty());
}

}  // namespace kladomer
