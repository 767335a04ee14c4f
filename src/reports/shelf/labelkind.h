#pragma once

namespace velto::reports {

// What a label picker prints for the chosen document (its TipDeklaracija):
// shelf labels with the retail price and a Code 128 barcode, or
// declarations. Any other value prints nothing.
enum class LabelKind { None = 0, BarcodeLabels = 1, Declarations = 2 };

} // namespace velto::reports
