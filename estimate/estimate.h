// An estimate: the record of one calculation, taken when the calculation wrote
// its results. It holds what the calculator was given and the figures exactly
// as the panel showed them, each with its unit, so that every document made of
// it (text, table, pages, CSV, the job file) says the same.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "estimate/quantity.h"
#include "estimate/strip_reinforcement.h"

namespace kladomer {

// One choice, size or figure: its name, its value as shown and its unit (empty
// for a choice). Details are lines the panel shows under the figure (the lot
// lines), word for word.
struct EstimateFigure {
    QString name;
    QString value;
    QString unit = {};
    QStringList details = {};

    bool operator==(const EstimateFigure&) const = default;
};

struct Estimate {
    // The calculator's name, as its choice on the start screen calls it.
    QString calculator;
    // The item's own title in a job; the calculator's name until the user
    // gives another.
    QString title;
    QList<EstimateFigure> inputs = {};
    QList<EstimateFigure> results = {};
    // Lines shown with the results as they stand (the composition line).
    QStringList resultLines = {};
    QDate date = {};
    // What the calculation produces, exactly, for buying (quantity.h).
    QList<Quantity> quantities = {};

    // What the job adds to the record for buying (purchase.h): a waste
    // allowance in whole percent, and a strip foundation's length in metres
    // as typed on the list screen.
    int waste = 0;
    QString stripLength = {};
    // How the item is bought where it can be bought two ways (buyingWays in
    // purchase.h): 0, the first way, or 1.
    int buyAs = 0;
    // The item's number in its job, given when it is added and never reused
    // there; 0 for a record not in a job.
    quint64 id = 0;
    // A mix made for another item of the job (its mortar or concrete): that
    // item's id; 0 for none.
    quint64 mixFor = 0;
    // A strip foundation's rebar and formwork, as the list screen sets them.
    StripScheme scheme = {};

    bool operator==(const Estimate&) const = default;
};

// A typed field's text with its unit; an empty field reads "не введено".
EstimateFigure fieldFigure(const QString& name, const QString& text, const QString& unit);
// The chosen item of a list; no choice reads "не выбрано".
EstimateFigure choiceFigure(const QString& name, int index, const QString& text);

// The value with its unit, as a line of text shows it: "105 л".
QString valueWithUnit(const EstimateFigure& figure);

// Closes every document: the figures come from a simplified scheme.
inline const QString kEstimateNote =
    QStringLiteral("Все расчеты выполнены по упрощенной схеме и носят справочный характер.");
inline const QString kInputsHeading = QStringLiteral("Исходные данные");
inline const QString kResultsHeading = QStringLiteral("Результаты");
inline const QString kPurchaseHeading = QStringLiteral("К закупке");
inline const QString kShoppingHeading = QStringLiteral("К закупке по смете");

// The date line every rendering of an estimate or a job shows: "Дата: 16.12.2026".
QString estimateDateLine(const QDate& date);

}  // namespace kladomer
