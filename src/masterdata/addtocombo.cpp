/*
 * Takes the combo's value before the dialog runs, because the rows are read again even after a
 * cancelled one; with no valid code from the dialog that earlier value is chosen again and
 * `chosen` is not called.
 */
#include "masterdata/addtocombo.h"

#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/messages.h"
#include "masterdata/entrydialog.h"

namespace velto::masterdata {

void dodajIIzaberi(EntryDialog &dialog, kit::BoundCombo *combo, const std::function<void()> &reread,
                   const std::function<void(const QVariant &)> &chosen)
{
    const QVariant prije = combo->boundValue();
    const QVariant dodan = dialog.addRow();
    QWidget *const opener = dialog.parentWidget();
    try {
        reread();
        combo->setBoundValue(dodan.isValid() ? dodan : prije);
        if (dodan.isValid() && chosen)
            chosen(dodan);
    } catch (const Error &error) {
        kit::showError(opener, error);
    }
}

} // namespace velto::masterdata
