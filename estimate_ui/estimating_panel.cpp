/*
 * Keeps the last calculation's record and announces it, then drops both at the first edit.
 * recordEstimate starts this cycle, and dropEstimate, wired to the input widgets, ends it.
 */
#include "estimate_ui/estimating_panel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "controls/announcement.h"
#include "estimate/estimate_text.h"

namespace kladomer {

// The announcement reads the record: it goes first.
EstimatingPanel::~EstimatingPanel() { delete results_; }

void EstimatingPanel::recordEstimate() {
    current_ = describe();
    current_->mixFor = mixFor_;
    ++recordNumber_;
    if (results_ == nullptr) {
        // The text is made by this function from current_, so it follows the record and is empty
        // once that is gone.
        results_ = new Announcement(
            this, [this] { return current_ ? resultsSentence(*current_) : QString(); });
    }
    results_->announceLater();
    emit currentEstimateChanged();
}

void EstimatingPanel::dropEstimate() {
    // A record implies that results_ was made, so withdraw below has an object to act on.
    if (!current_) return;
    current_.reset();
    results_->withdraw();
    emit currentEstimateChanged();
}

void EstimatingPanel::dropEstimateOnChange() {
    // Only fields that exist at this moment are found and connected.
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
