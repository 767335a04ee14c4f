/*
 * Lets the user enter a number range and a period, and returns them through the program state
 * instead of its own members. The constructor only builds and wires the window; the fields start
 * without values from here. Accepting parses all four texts and stores them together, while
 * rejecting overwrites just the two numbers. A caller therefore reads the state after the dialog
 * has closed.
 */
#include "reports/reportlimitsdialog.h"

#include "core/numberformat.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "reports/reportlimits.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace velto::reports {

ReportLimitsDialog::ReportLimitsDialog(QWidget *parent)
    : QDialog(parent)
    , firstNumberEdit(kit::lineEdit(this, "Text1", "Upišite redni broj od kojega želite izvještaj"))
    , lastNumberEdit(kit::lineEdit(this, "Text2", "Upišite redni broj do kojega želite izvještaj"))
    , firstDateEdit(kit::lineEdit(this, "Text3", "Upišite datum od kojega želite izvještaj"))
    , lastDateEdit(kit::lineEdit(this, "Text4", "Upišite datum do kojega želite izvještaj"))
    , datesLabel(kit::label(this, "Label1", "Datumi"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za izradu izvještaja"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od izvještaja"))
{
    setObjectName(QStringLiteral("Form38"));
    setWindowTitle(QStringLiteral("Određivanje ograničenja izvještaja"));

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
    kit::enterMovesFocus(this);
    // Buttons in a Qt dialog are auto-default, so Enter could click one of them. Turning that off
    // leaves Enter to move the focus between fields.
    acceptButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);

    connect(acceptButton, &QPushButton::clicked, this, &ReportLimitsDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &ReportLimitsDialog::reject);
}

void ReportLimitsDialog::hideDates()
{
    firstDateEdit->hide();
    lastDateEdit->hide();
    datesLabel->hide();
}

void ReportLimitsDialog::reject()
{
    // Set before the base call closes the dialog, so whoever reacts to the closing already finds
    // -1. The dates in the state keep their earlier values.
    state().IzvjestajBrojOd = -1;
    state().IzvjestajBrojDo = -1;
    QDialog::reject();
}

void ReportLimitsDialog::prihvati()
{
    const std::optional<int> od = core::readWholeNumber(firstNumberEdit->text());
    const std::optional<int> doBroja = core::readWholeNumber(lastNumberEdit->text());
    const QDate datumOd = core::parseDate(firstDateEdit->text());
    const QDate datumDo = core::parseDate(lastDateEdit->text());
    // Hidden date fields are checked as well, so an opener that hides them must still have filled
    // them with valid dates. A refusal returns before the state is touched and leaves the dialog
    // open for correction.
    if (!od || !doBroja || !datumOd.isValid() || !datumDo.isValid()) {
        kit::inform(this, QStringLiteral("Ograničenja nisu ispravno upisana."));
        return;
    }
    ProgramState &s = state();
    s.IzvjestajBrojOd = *od;
    s.IzvjestajBrojDo = *doBroja;
    s.IzvjestajDatumOd = firstDateEdit->text();
    s.IzvjestajDatumDo = lastDateEdit->text();
    // The formula text is built from the parsed dates, not from what was typed, so its form does
    // not depend on how the user wrote the date.
    s.IzvjestajDatumOdCR = datumCR(datumOd);
    s.IzvjestajDatumDoCR = datumCR(datumDo);
    accept();
}

} // namespace velto::reports
