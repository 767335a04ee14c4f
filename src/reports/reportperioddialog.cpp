/*
 * Asks for the two dates of a report and returns them through the program state. The constructor
 * marks the result as cancelled and offers a default period; only a successful accept removes the
 * mark. Callers check the mark before they use the dates, since a cancelled dialog leaves those of
 * an earlier report in place.
 */
#include "reports/reportperioddialog.h"

#include "core/numberformat.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "reports/reportlimits.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QLineEdit>
#include <QPushButton>

namespace velto::reports {

ReportPeriodDialog::ReportPeriodDialog(QWidget *parent)
    : QDialog(parent)
    , fromEdit(kit::lineEdit(this, "Text1", "Upišite datum od kojega želite izvještaj"))
    , toEdit(kit::lineEdit(this, "Text2", "Upišite datum do kojega želite izvještaj"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za izradu izvještaja"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od izvještaja"))
{
    setObjectName(QStringLiteral("Form76"));
    setWindowTitle(QStringLiteral("Određivanje ograničenja izvještaja"));
    // Marking the cancel up front covers every way of closing the window, so reject needs no
    // override here.
    state().IzvjestajOdustani = -1;
    // With no posting year set (0 or less) the period falls back to the current year, from 1
    // January to today.
    const Period period = zadaniPeriod(state().GodinaKnjizenja, QDate::currentDate());
    fromEdit->setText(core::formatDate(period.od));
    toEdit->setText(core::formatDate(period.doDana));

    kit::placeOnArea(this, clientArea(), 0.2, 0.25, 0.6, 0.5);
    (new kit::Proportions(this))
        ->place(fromEdit, 0.05, 0.23, 0.35)
        .place(kit::label(this, "Label1", "Datumi"), 0.4, 0.23, 0.2)
        .place(toEdit, 0.6, 0.23, 0.35)
        .place(cancelButton, 0.4, 0.55, 0.25)
        .place(acceptButton, 0.7, 0.55, 0.25);
    kit::enterMovesFocus(this);
    // Without this, Enter in a date field could press a button instead of moving on.
    acceptButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);

    connect(acceptButton, &QPushButton::clicked, this, &ReportPeriodDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ReportPeriodDialog::prihvati()
{
    const QDate od = core::parseDate(fromEdit->text());
    const QDate doDana = core::parseDate(toEdit->text());
    // One unreadable date refuses both, and the state still says cancelled while the dialog stays
    // open.
    if (!od.isValid() || !doDana.isValid()) {
        kit::inform(this, QStringLiteral("Ograničenja nisu ispravno upisana."));
        return;
    }
    state().IzvjestajDatumOd = fromEdit->text();
    state().IzvjestajDatumDo = toEdit->text();
    state().IzvjestajDatumOdCR = datumCR(od);
    state().IzvjestajDatumDoCR = datumCR(doDana);
    // Cleared after the four dates are stored and before accept closes the dialog, so a result
    // marked as accepted is complete.
    state().IzvjestajOdustani = 0;
    accept();
}

} // namespace velto::reports
