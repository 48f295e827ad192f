/*
 * Stores the estimate of a finished calculation and drops it as soon as a field, list or memo of
 * the panel changes.
 */
#include "form/calculator_panel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kladomer {

void CalculatorPanel::recordEstimate() {
    current_ = describe();
    emit currentEstimateChanged();
}

void CalculatorPanel::dropEstimate() {
    // With nothing stored, further typing sends no signal.
    if (!current_) return;
    current_.reset();
    emit currentEstimateChanged();
}

void CalculatorPanel::dropEstimateOnChange() {
    // Result fields are line edits too, so recordEstimate() must come after they are filled.
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        connect(field, &QLineEdit::textChanged, this, &CalculatorPanel::dropEstimate);
    }
    for (QComboBox* list : findChildren<QComboBox*>()) {
        connect(list, &QComboBox::currentIndexChanged, this, &CalculatorPanel::dropEstimate);
    }
    for (QPlainTextEdit* memo : findChildren<QPlainTextEdit*>()) {
        connect(memo, &QPlainTextEdit::textChanged, this, &CalculatorPanel::dropEstimate);
    }
}

}  // namespace kladomer
