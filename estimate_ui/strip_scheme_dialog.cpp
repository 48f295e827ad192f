/*
 * Builds a modal form from the scheme passed in, runs it, and reads a whole new scheme back from
 * the widgets. The caller's scheme is not changed; an accepted result comes back as a separate
 * value. Two helpers make the inputs: spin boxes for figures within a range, and lists for the
 * diameters, where the millimetres travel as the entry's data.
 */
#include "estimate_ui/strip_scheme_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "estimate/rebar.h"
#include "identity.h"

namespace kladomer {

namespace {

QSpinBox* spinBox(QDialog& dialog, const char* name, SchemeRange range, int value, int step = 1) {
    auto* box = new QSpinBox(&dialog);
    box->setObjectName(QString::fromLatin1(name));
    // The range must come before the value: a new spin box holds 0 to 99, so 6000 set first would
    // be cut to 99. A value outside its own range is moved to the nearest end.
    box->setRange(range.low, range.high);
    box->setSingleStep(step);
    box->setValue(value);
    return box;
}

QComboBox* diameters(QDialog& dialog, const char* name, int chosenMm) {
    auto* list = new QComboBox(&dialog);
    list->setObjectName(QString::fromLatin1(name));
    for (const RebarBar& bar : rebarBars()) {
        // The grade is what the user reads; the diameter behind it is what askStripScheme takes
        // back through currentData.
        list->addItem(rebarGrade(bar.diameterMm), bar.diameterMm);
    }
    // findData gives -1 for a diameter not in the list, and max turns that into 0, the first
    // entry, so that the list does not open empty.
    list->setCurrentIndex(std::max(0, list->findData(chosenMm)));
    return list;
}

}  // namespace

std::optional<StripScheme> askStripScheme(QWidget& parent, const QString& itemTitle,
                                          const StripScheme& scheme) {
    // The dialog lives on the stack and owns the widgets made below, so they go with it on return
    // and their values have to be read before that.
    QDialog dialog(&parent);
    dialog.setObjectName(QStringLiteral("stripSchemeDialog"));
    dialog.setWindowTitle(QStringLiteral("Армирование и опалубка — ") + applicationTitle());
    auto* form = new QFormLayout(&dialog);
    auto* heading = new QLabel(itemTitle, &dialog);
    heading->setWordWrap(true);
    form->addRow(heading);
    // The inputs are created in the order of their rows further down, and Tab follows the order of
    // creation; a new input belongs at the same place in both.
    QSpinBox* bars = spinBox(dialog, "schemeBars", kBarsRange, scheme.bars);
    QComboBox* barDiameter = diameters(dialog, "schemeBarDiameter", scheme.barDiameterMm);
    QComboBox* stirrupDiameter =
        diameters(dialog, "schemeStirrupDiameter", scheme.stirrupDiameterMm);
    QSpinBox* step =
        spinBox(dialog, "schemeStirrupStep", kStirrupStepCmRange, scheme.stirrupStepCm);
    QSpinBox* cover = spinBox(dialog, "schemeCover", kCoverCmRange, scheme.coverCm);
    QSpinBox* lap = spinBox(dialog, "schemeLap", kLapDiametersRange, scheme.lapDiameters);
    // The arrows move this length by 100 mm, as they do the board's; the other figures go by 1.
    QSpinBox* stock = spinBox(dialog, "schemeStockBar", kStockBarMmRange, scheme.stockBarMm, 100);
    QSpinBox* thickness =
        spinBox(dialog, "schemeBoardThickness", kBoardThicknessMmRange, scheme.boardThicknessMm);
    QSpinBox* width = spinBox(dialog, "schemeBoardWidth", kBoardWidthMmRange, scheme.boardWidthMm);
    QSpinBox* length =
        spinBox(dialog, "schemeBoardLength", kBoardLengthMmRange, scheme.boardLengthMm, 100);
    form->addRow(QStringLiteral("Продольных стержней, шт:"), bars);
    form->addRow(QStringLiteral("Диаметр стержней:"), barDiameter);
    form->addRow(QStringLiteral("Диаметр хомутов:"), stirrupDiameter);
    form->addRow(QStringLiteral("Шаг хомутов, см:"), step);
    form->addRow(QStringLiteral("Защитный слой, см:"), cover);
    form->addRow(QStringLiteral("Нахлест, диаметров:"), lap);
    form->addRow(QStringLiteral("Длина прутка, мм:"), stock);
    form->addRow(QStringLiteral("Доска опалубки: толщина, мм:"), thickness);
    form->addRow(QStringLiteral("ширина, мм:"), width);
    form->addRow(QStringLiteral("длина, мм:"), length);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // The standard buttons keep their roles, which drive accepted and rejected; only their
    // captions are replaced.
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("ОК"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // Cancel, Esc and closing the window all end here.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Designated initializers must keep the order in which StripScheme declares its fields.
    return StripScheme{.bars = bars->value(),
                       .barDiameterMm = barDiameter->currentData().toInt(),
                       .stirrupDiameterMm = stirrupDiameter->currentData().toInt(),
                       .stirrupStepCm = step->value(),
                       .coverCm = cover->value(),
                       .lapDiameters = lap->value(),
                       .stockBarMm = stock->value(),
                       .boardThicknessMm = thickness->value(),
                       .boardWidthMm = width->value(),
                       .boardLengthMm = length->value()};
}

}  // namespace kladomer
