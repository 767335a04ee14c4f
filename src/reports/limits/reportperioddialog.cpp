/*
 * Asks for a period without numbers: ask() builds the dialog, lays the given texts over the
 * default period, runs it modally and turns the accepted limits into a Razdoblje.
 */
#include "reports/limits/reportperioddialog.h"

#include "kit/controls.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "state/childwindows.h"

#include <QLineEdit>

namespace velto::reports {

ReportPeriodDialog::ReportPeriodDialog(QWidget *parent)
    : LimitDialog("Form76", "Određivanje ograničenja izvještaja", MinusOnes::Accepted, parent)
    , fromEdit(dateField("Text1", "Upišite datum od kojega želite izvještaj"))
    , toEdit(dateField("Text2", "Upišite datum do kojega želite izvještaj"))
{
    // The null number fields pass the check, so the two dates alone decide.
    checkFields(nullptr, nullptr, fromEdit, toEdit);
    presetPeriod(fromEdit, toEdit);

    kit::placeOnArea(this, clientArea(), 0.2, 0.25, 0.6, 0.5);
    (new kit::Proportions(this))
        ->place(fromEdit, 0.05, 0.23, 0.35)
        .place(kit::label(this, "Label1", "Datumi"), 0.4, 0.23, 0.2)
        .place(toEdit, 0.6, 0.23, 0.35)
        .place(cancelButton, 0.4, 0.55, 0.25)
        .place(acceptButton, 0.7, 0.55, 0.25);
    kit::setTabOrder({fromEdit, toEdit, acceptButton, cancelButton});
}

std::optional<Razdoblje> ReportPeriodDialog::ask(QWidget *parent, const QString &od, const QString &doDana)
{
    ReportPeriodDialog dialog(parent);
    // The test is for null, not empty: a default QString keeps the preset date, while an empty but
    // non-null text replaces it and leaves the field blank.
    if (!od.isNull())
        dialog.fromEdit->setText(od);
    if (!doDana.isNull())
        dialog.toEdit->setText(doDana);
    dialog.exec();
    const std::optional<Limits> accepted = dialog.accepted();
    if (!accepted)
        return std::nullopt;
    return accepted->razdoblje();
}

} // namespace velto::reports
