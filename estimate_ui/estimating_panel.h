// A panel whose last calculation can be taken into the estimate: it keeps the
// record of that calculation until any of its fields or lists changes. The
// estimate's actions give such a panel its buttons and follow its record.
// Each calculation's results are announced to screen readers, as a message
// line's message is.
#pragma once

#include <cstdint>
#include <optional>

#include "controls/panel.h"
#include "estimate/estimate.h"

namespace kladomer {

class Announcement;

class EstimatingPanel : public Panel {
    Q_OBJECT
public:
    using Panel::Panel;
    ~EstimatingPanel() override;

    // The record of the panel's last calculation: the inputs that produced its
    // results and the figures as it showed them, dated that day. None before
    // a calculation, and none again once any field or list of the panel
    // changes, until the next calculation.
    const std::optional<Estimate>& currentEstimate() const { return current_; }
    // Counts the calculations recorded: two records of one panel with the
    // same number are one calculation.
    quint64 recordNumber() const { return recordNumber_; }

    // A mix to be made for an item of the job: the item's id, its title as
    // the list shows it, and the finished mortar or concrete it needs.
    struct MixOrder {
        quint64 itemId;
        QString itemTitle;
        std::int64_t litres;
    };

signals:
    void currentEstimateChanged();

protected:
    // The calculation just shown, as an estimate read from the panel's fields:
    // called only by recordEstimate.
    virtual Estimate describe() const = 0;

    // Called by a calculation once it has written all of its results; only
    // then is a result shown.
    void recordEstimate();
    // Every field, list and memo of the panel drops the record when it
    // changes; the panel's constructor calls this once its form is set up.
    void dropEstimateOnChange();
    // The records made from now on are the mix of the item with this id (0:
    // of none), until the next call.
    void recordAsMixFor(quint64 itemId) { mixFor_ = itemId; }

private:
    void dropEstimate();

    std::optional<Estimate> current_;
    quint64 recordNumber_ = 0;
    quint64 mixFor_ = 0;
    // Tells the results of the record; made at the first calculation.
    Announcement* results_ = nullptr;
};

}  // namespace kladomer
