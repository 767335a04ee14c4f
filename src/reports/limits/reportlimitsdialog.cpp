/*
 * Puts a number range and a period on one LimitDialog, whose check and hand-back it uses
 * unchanged. The constructor writes no values, so the opener runs presetRange or
 * presetInvoiceRange, or fills the fields itself, before showing the dialog. Both presets take the
 * warehouse, the year and the database path from the program state at the moment of the call.
 */
#include "reports/limits/reportlimitsdialog.h"

#include "core/firstlastnumbers.h"
#include "db/database.h"
#include "kit/controls.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QLabel>
#include <QLineEdit>

namespace velto::reports {

ReportLimitsDialog::ReportLimitsDialog(QWidget *parent)
    : LimitDialog("Form38", "Određivanje ograničenja izvještaja", MinusOnes::Cancel, parent)
    , firstNumberEdit(numberField("Text1", "Upišite redni broj od kojega želite izvještaj"))
    , lastNumberEdit(numberField("Text2", "Upišite redni broj do kojega želite izvještaj"))
    , firstDateEdit(dateField("Text3", "Upišite datum od kojega želite izvještaj"))
    , lastDateEdit(dateField("Text4", "Upišite datum do kojega želite izvještaj"))
    , datesLabel(kit::label(this, "Label1", "Datumi"))
{
    // All four fields are registered, so one that cannot be read refuses the limits, whether it is
    // shown or hidden.
    checkFields(firstNumberEdit, lastNumberEdit, firstDateEdit, lastDateEdit);
    kit::placeOnArea(this, clientArea(), 0.25, 0.35, 0.5, 0.3);
    (new kit::Proportions(this))
        ->place(firstNumberEdit, 0.05, 0.1, 0.35)
        .place(kit::label(this, "Label2", "Rbr"), 0.4, 0.1, 0.2)
        .place(lastNumberEdit, 0.6, 0.1, 0.35)
        .place(firstDateEdit, 0.05, 0.4, 0.35)
        .place(datesLabel, 0.4, 0.4, 0.2)
        .place(lastDateEdit, 0.6, 0.4, 0.35)
        .place(cancelButton, 0.4, 0.65, 0.25)
        .place(acceptButton, 0.7, 0.65, 0.25);
    kit::setTabOrder({firstNumberEdit, lastNumberEdit, firstDateEdit, lastDateEdit, acceptButton, cancelButton});
}

void ReportLimitsDialog::hideDates()
{
    firstDateEdit->hide();
    lastDateEdit->hide();
    datesLabel->hide();
}

void ReportLimitsDialog::presetRange(const QString &vrsta)
{
    // The fields are written one after another: a throw from the second query leaves the first
    // number replaced and the period as it was.
    const ProgramState &s = state();
    db::Database db(s.PutanjaBaze);
    firstNumberEdit->setText(QString::number(core::PrviBrojDokumenta(db, s.SifraSkladista, s.GodinaKnjizenja, vrsta)));
    lastNumberEdit->setText(QString::number(core::ZadnjiBrojDokumenta(db, s.SifraSkladista, s.GodinaKnjizenja, vrsta)));
    presetPeriod(firstDateEdit, lastDateEdit);
}

void ReportLimitsDialog::presetInvoiceRange(int knjiga)
{
    const ProgramState &s = state();
    db::Database db(s.PutanjaBaze);
    // The book takes the place that the kind of document has in presetRange.
    firstNumberEdit->setText(QString::number(core::PrviBrojRacuna(db, s.SifraSkladista, s.GodinaKnjizenja, knjiga)));
    lastNumberEdit->setText(QString::number(core::ZadnjiBrojRacuna(db, s.SifraSkladista, s.GodinaKnjizenja, knjiga)));
    presetPeriod(firstDateEdit, lastDateEdit);
}

} // namespace velto::reports
