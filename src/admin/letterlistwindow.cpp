/*
 * Shows the saved letters of the current warehouse and year and carries out what the user wants
 * done with one. The base class keeps the list of numbers; this class tells it where they come
 * from and fills in the date and partner of the chosen one. Opening, deleting and the circular
 * start from chosenNumber() and do nothing without a number. Warehouse and year are read from the
 * program state at the moment of each action, and database work here runs on a short-lived
 * connection.
 */
#include "admin/letterlistwindow.h"

#include "admin/letters.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "reports/browser/documentbrowserwindow.h"
#include "reports/limits/reportpickers.h"
#include "reports/limits/reportpicks.h"
#include "reports/running/reportpreviewwindow.h"
#include "state/programstate.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include <memory>

namespace velto::admin {

LetterListWindow::LetterListWindow(QWidget *parent)
    : reports::PostedNumberChooser(parent, "Form65", QStringLiteral("Izbor dopisa"), QStringLiteral("Izaberite dopis"))
    , dateLabel(kit::label(this, "Label3", ""))
    , partnerLabel(kit::label(this, "Label4", ""))
    , tableButton(kit::button(this, "Command4", "Tablično", "Kliknite ovdje za tablični prikaz dopisa"))
    , deleteButton(kit::button(this, "Command2", "Izbriši", "Kliknite ovdje za brisanje izabranog dopisa"))
    , circularButton(kit::button(this, "Command3", "Cirkular", "Kliknite ovdje za otvaranje izabranog dopisa"))
{
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za otvaranje izabranog dopisa"));
    // Push buttons in a dialog are auto-default, so Enter could press one of these three, deletion
    // included. Turning it off leaves them to a deliberate click.
    for (QPushButton *b : { tableButton, deleteButton, circularButton })
        b->setAutoDefault(false);
    // The right-hand column runs from 0.55 to 0.95 of the width: the labels are 0.4 wide, and the
    // second button starts at 0.77 and is 0.18 wide, so both end at 0.95.
    proportions()
        ->place(kit::label(this, "Label1", "Datum :"), 0.55, 0.05, 0.4)
        .place(dateLabel, 0.55, 0.13, 0.4)
        .place(kit::label(this, "Label2", "Partner :"), 0.55, 0.23, 0.4)
        .place(partnerLabel, 0.55, 0.31, 0.4)
        .place(circularButton, 0.55, 0.65, 0.18, 0.1)
        .place(tableButton, 0.77, 0.65, 0.18, 0.1)
        .place(deleteButton, 0.55, 0.8, 0.18, 0.1);
    connect(tableButton, &QPushButton::clicked, this, &LetterListWindow::showTable);
    connect(deleteButton, &QPushButton::clicked, this, &LetterListWindow::deleteChoice);
    connect(circularButton, &QPushButton::clicked, this, &LetterListWindow::sendCircular);
    // Loading waits for this constructor because the overrides of this class cannot be reached
    // while the base is still being constructed, and the labels they fill must exist.
    loadNumbers();
}

void LetterListWindow::showList()
{
    kit::setStatusText(QStringLiteral(" Pregled dopisa"));
    // The pointer is declared outside the block so that the busy cursor ends before exec() starts
    // waiting for the user, while the window lives until exec() returns.
    std::unique_ptr<LetterListWindow> list;
    {
        kit::BusyCursor busy;
        list = std::make_unique<LetterListWindow>(QApplication::activeWindow());
    }
    list->exec();
}

std::optional<kit::PagedList> LetterListWindow::pagedNumbers() const
{
    return numbersOfTheYear(QStringLiteral("DOPISI"), QStringLiteral("BROJ_DOPISA"));
}

// Both labels are emptied before any return or error, so the details of the previous letter never
// stay beside a new number.
void LetterListWindow::showChosenNote()
{
    // A number that names none shows nothing; a failure is not told.
    dateLabel->clear();
    partnerLabel->clear();
    try {
        const std::optional<int> broj = chosenNumber();
        if (!broj)
            return;
        db::Database db(state().PutanjaBaze);
        // The LEFT JOIN keeps a letter whose partner code matches no partner: its date is still
        // shown and the name stays empty.
        QSqlQuery row = db.exec(QStringLiteral("SELECT D.DATUM, P.NAZIV FROM DOPISI D "
                                               "LEFT JOIN PARTNERI P ON P.SIFRA = D.SIFRA_PARTNERA "
                                               "WHERE D.SKLADISTE = ? AND D.GODINA = ? AND D.BROJ_DOPISA = ?"),
            { state().SifraSkladista, state().GodinaKnjizenja, *broj });
        if (!row.next())
            return;
        const QDate datum = db::dateFromIso(row.value(0));
        if (datum.isValid())
            dateLabel->setText(core::formatDate(datum));
        partnerLabel->setText(row.value(1).toString());
    } catch (const Error &) { }
}

void LetterListWindow::acceptChoice()
{
    const std::optional<int> broj = chosenNumber();
    if (!broj)
        return;
    // The number is already in a local variable, so the window can close first; nothing of this
    // object is used afterwards.
    close();
    admin::OtvoriDopisZaIspravak(state().SifraSkladista, state().GodinaKnjizenja, *broj);
}

void LetterListWindow::deleteChoice()
{
    const std::optional<int> broj = chosenNumber();
    // The question is asked only when a number is chosen, since the test stops at the first true
    // condition.
    if (!broj || !kit::ask(this, QStringLiteral("Želite li izbrisati dopis!"), QStringLiteral("Brisanje")))
        return;
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        admin::ObrisiDopis(db, state().SifraSkladista, state().GodinaKnjizenja, *broj);
    } catch (const Error &error) {
        // ObrisiDopis also throws when the letter is already gone, for example deleted by another
        // user, so that case is shown here as well.
        kit::showError(this, error);
        return;
    }
    loadNumbersWithNoChoice();
    dateLabel->clear();
    partnerLabel->clear();
}

void LetterListWindow::showTable()
{
    reports::BrowserActions actions;
    // The action captures nothing from this window, so it stays usable after the window has
    // closed. It takes the number from its second argument.
    actions.open = [](int, int broj) {
        admin::OtvoriDopisZaIspravak(state().SifraSkladista, state().GodinaKnjizenja, broj);
    };
    reports::showDocumentBrowser(this, QStringLiteral("Dopisi"), std::move(actions));
}

void LetterListWindow::sendCircular()
{
    const std::optional<int> broj = chosenNumber();
    if (!broj)
        return;
    try {
        db::Database db(state().PutanjaBaze);
        {
            kit::BusyCursor busy;
            // The circular prints the text held in IZJAVA, so the letter must be stored there
            // before the report is built. This is committed before the partners are asked for, and
            // it stands whatever is chosen then.
            admin::PripremiCirkular(db, state().SifraSkladista, state().GodinaKnjizenja, *broj);
        }
        // From here on the window is hidden, so the picker gets the parent window as its own
        // parent. The hidden state also tells the handler below how far the work got.
        hide();
        reports::PartnerPicker picker(reports::PartnerPicker::Vrsta::Partneri, db, reports::popisPartnera(),
            parentWidget());
        if (picker.exec() != QDialog::Accepted) {
            close();
            return;
        }
        kit::setStatusText(QStringLiteral(" Cirkularno pismo"));
        kit::BusyCursor busy;
        reports::ReportRequest request;
        request.name = QStringLiteral("cirkular.rpt");
        reports::ReportPreviewWindow::prikazi(
            reports::izvjestajIzbora(db, { { reports::Oznake::Partneri, picker.izbor() } }, request),
            QStringLiteral("Cirkularno pismo"));
    } catch (const Error &error) {
        // Still visible means that the preparation failed: the message belongs to this window,
        // which stays open. Once hidden, the message goes to the parent and the window closes as
        // it does after success.
        kit::showError(isVisible() ? this : parentWidget(), error);
        if (isVisible())
            return;
    }
    close();
}

} // namespace velto::admin
