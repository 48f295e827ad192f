// The small pictures of the estimate's buttons, drawn when first asked for.
#pragma once

#include <QIcon>

namespace kladomer {

enum class EstimateIcon {
    Copy,
    Print,
    Pdf,
    Add,
    List,
    Remove,
    Clear,
    Csv,
    Xlsx,
    Save,
    SaveAs,
    Open,
    Undo,
    Mix,
    Rebar
};

QIcon estimateIcon(EstimateIcon icon);

}  // namespace kladomer
