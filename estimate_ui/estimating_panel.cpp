#include "estimate_ui/estimating_panel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kladomer {

void EstimatingPanel::recordEstimate() {
    current_ = describe();
    emit currentEstimateChanged();
}

void EstimatingPanel::dropEstimate() {
    if (!current_) return;
    current_.reset();
    emit currentEstimateChanged();
}

void EstimatingPanel::dropEstimateOnChange() {
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        connect(field, &QLineEdit::textChanged, this, &EstimatingPanel::dropEstimate);
    }
    for (QComboBox* list : findChildren<QComboBox*>()) {
        connect(list, &QComboBox::currentIndexChanged, this, &EstimatingPanel::dropEstimate);
    }
    for (QPlainTextEdit* memo : findChildren<QPlainTextEdit*>()) {
        connect(memo, &QPlainTextEdit::textChanged, this, &EstimatingPanel::dropEstimate);
    }
}

}  // namespace kladomer
