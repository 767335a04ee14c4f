#pragma once

#include <QVariant>

#include <functional>

namespace velto::kit {
class BoundCombo;
}

namespace velto::masterdata {

class EntryDialog;

// A "..." beside a combo: runs the entry dialog, reads the combo's rows
// again with `reread` and chooses the row the dialog added, then hands its
// code to `chosen` (a window bound to a row stores it there). A cancelled
// dialog adds nothing and leaves the combo's choice as it was. Errors of the
// database are shown over the dialog's parent.
void dodajIIzaberi(EntryDialog &dialog, kit::BoundCombo *combo, const std::function<void()> &reread,
                   const std::function<void(const QVariant &)> &chosen = {});

} // namespace velto::masterdata
