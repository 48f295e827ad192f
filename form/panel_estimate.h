// Helpers the panels share to describe what they show as an estimate.
#pragma once

#include "estimate/estimate.h"

class QLineEdit;

namespace kladomer {

class ComboBox;
class Memo;

// An estimate of the calculator, titled after it and dated today, with
// nothing in it yet.
Estimate newEstimate(const QString& calculator);
// The need's amount as the field shows it, exactly, when it is a positive
// number: what the calculation produces for buying.
void addQuantity(Estimate& estimate, Need need, const QLineEdit& field, const QString& grade = {});
// A list's chosen item under a name.
EstimateFigure choiceEntry(const QString& name, const ComboBox& list);
// A field's text as typed, with its unit.
EstimateFigure fieldEntry(const QString& name, const QLineEdit& field, const QString& unit);
// The lines a list memo holds under its heading line, at most `count` of them
// (all when count is negative), joined; "нет" when there are none.
EstimateFigure memoEntry(const QString& name, const Memo& memo, int count = -1);

}  // namespace kladomer
