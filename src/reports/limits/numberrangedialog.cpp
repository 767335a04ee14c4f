/*
 * Asks for a first and a last number and nothing else. The static ask does the whole round: it
 * builds the dialog, presets both fields, runs it and returns the accepted pair, or nothing when
 * no limits were accepted.
 */
#include "reports/limits/numberrangedialog.h"

#include "core/numberformat.h"
#include "kit/controls.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QLineEdit>

namespace velto::reports {

NumberRangeDialog::NumberRangeDialog(QWidget *parent)
    : LimitDialog("Form88", "Određivanje ograničenja", MinusOnes::Cancel, parent)
    , firstNumberEdit(numberField("Text1", "Upišite broj od kojega želite izvještaj"))
    , lastNumberEdit(numberField("Text2", "Upišite broj do kojega želite izvještaj"))
{
    // The null pointers stand for the two date fields this dialog does not have, which is why ask
    // reads only the numbers from the accepted limits.
    checkFields(firstNumberEdit, lastNumberEdit, nullptr, nullptr);
    const QString zero = core::formatNumber(0, state().FormatBrojeva);
    kit::checkNumberEntry(firstNumberEdit, zero);
    kit::checkNumberEntry(lastNumberEdit, zero);

    kit::placeOnArea(this, clientArea(), 0.25, 0.35, 0.5, 0.3);
    (new kit::Proportions(this))
        ->place(firstNumberEdit, 0.05, 0.23, 0.35)
        .place(kit::label(this, "Label1", "Br."), 0.4, 0.23, 0.2)
        .place(lastNumberEdit, 0.6, 0.23, 0.35)
        .place(cancelButton, 0.4, 0.55, 0.25)
        .place(acceptButton, 0.7, 0.55, 0.25);
    kit::setTabOrder({firstNumberEdit, lastNumberEdit, acceptButton, cancelButton});
}

// The presets are plain digits without grouping: 1500 is put in as "1500". Fields accepted
// unchanged give back the caller's own pair.
std::optional<std::pair<int, int>> NumberRangeDialog::ask(QWidget *parent, int od, int doBroja)
{
    NumberRangeDialog dialog(parent);
    dialog.firstNumberEdit->setText(QString::number(od));
    dialog.lastNumberEdit->setText(QString::number(doBroja));
    dialog.exec();
    const std::optional<Limits> accepted = dialog.accepted();
    if (!accepted)
        return std::nullopt;
    return std::pair(accepted->brojOd, accepted->brojDo);
}

} // namespace velto::reports
