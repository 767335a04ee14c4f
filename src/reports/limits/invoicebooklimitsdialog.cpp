/*
 * Asks for the numbers, period and book that limit a report on outgoing or incoming invoices. A
 * caller goes through ask, which builds the dialog, presets its fields, runs it and turns the
 * accepted limits into the result. The book's code is read from the combo box whenever it is
 * needed, while the warehouse, year and database path come from the program state. Filling the
 * numbers and renumbering each open the database for themselves.
 */
#include "reports/limits/invoicebooklimitsdialog.h"

#include "core/firstlastnumbers.h"
#include "core/iraorder.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>

namespace velto::reports {

namespace {

bool outgoing(InvoiceBook book)
{
    return book == InvoiceBook::Outgoing;
}

} // namespace

// The initialisers test the parameter and not m_book, which is declared after the public fields
// and so is not yet set when they are made.
InvoiceBookLimitsDialog::InvoiceBookLimitsDialog(InvoiceBook book, QWidget *parent)
    : LimitDialog(outgoing(book) ? "Form142" : "Form143", "Određivanje ograničenja izvještaja",
                  outgoing(book) ? MinusOnes::Accepted : MinusOnes::Cancel, parent)
    , firstNumberEdit(numberField("Text1", "Upišite redni broj od kojega želite izvještaj"))
    , lastNumberEdit(numberField("Text2", "Upišite redni broj do kojega želite izvještaj"))
    , firstDateEdit(dateField("Text3", "Upišite datum od kojega želite izvještaj"))
    , lastDateEdit(dateField("Text4", "Upišite datum do kojega želite izvještaj"))
    , numbersLabel(kit::label(this, "Label2", "Rbr"))
    , bookCombo(kit::boundCombo(this, "DBCombo1", outgoing(book) ? "Izaberite knjigu IRA" : "Izaberite knjigu URA"))
    , m_book(book)
    , m_books(new QStandardItemModel(0, 2, this))
{
    checkFields(firstNumberEdit, lastNumberEdit, firstDateEdit, lastDateEdit);
    bookCombo->bind(m_books, 0, 1);
    loadBooks();

    kit::placeOnArea(this, clientArea(), 0.25, 0.4, 0.5, 0.5);
    (new kit::Proportions(this))
        ->place(firstNumberEdit, 0.05, 0.1, 0.35)
        .place(numbersLabel, 0.4, 0.1, 0.2)
        .place(lastNumberEdit, 0.6, 0.1, 0.35)
        .place(firstDateEdit, 0.05, 0.3, 0.35)
        .place(kit::label(this, "Label1", "Datumi"), 0.4, 0.3, 0.2)
        .place(lastDateEdit, 0.6, 0.3, 0.35)
        .place(bookCombo, 0.05, 0.5, 0.9)
        .place(cancelButton, 0.4, 0.75, 0.25)
        .place(acceptButton, 0.7, 0.75, 0.25);
    kit::setTabOrder(
        {firstNumberEdit, lastNumberEdit, firstDateEdit, lastDateEdit, acceptButton, cancelButton, bookCombo});
    // The signal comes only from the user's choice, also of the book already chosen; setBoundValue
    // in loadBooks and ask does not read numbers through it. Errors are caught here because Qt
    // does not carry exceptions out of a slot.
    connect(bookCombo, &QComboBox::activated, this, [this] {
        try {
            fillNumbersOfBook();
        } catch (const Error &error) {
            kit::showError(this, error);
        }
    });
}

void InvoiceBookLimitsDialog::loadBooks()
{
    loadCodeList(m_books, outgoing(m_book) ? "KNJIGE_IRA" : "KNJIGE_URA");
    // Only a starting choice: ask replaces it with the caller's book.
    bookCombo->setBoundValue(QStringLiteral("1"));
}

std::optional<InvoiceBookLimits> InvoiceBookLimitsDialog::ask(InvoiceBook book, const BookNumbers &numbers,
                                                              QWidget *parent)
{
    InvoiceBookLimitsDialog dialog(book, parent);
    presetPeriod(dialog.firstDateEdit, dialog.lastDateEdit);
    // Set before the numbers, as fillNumbersOfBook reads the book from the combo box.
    dialog.bookCombo->setBoundValue(QString::number(numbers.knjiga));
    switch (numbers.preset) {
    case BookNumbers::Preset::FirstAndLastOfTheBook:
        // The dialog is not on screen yet, so the error is shown over the parent, and the caller
        // gets the same answer as for a cancel.
        try {
            dialog.fillNumbersOfBook();
        } catch (const Error &error) {
            kit::showError(parent, error);
            return std::nullopt;
        }
        break;
    case BookNumbers::Preset::Given:
        dialog.firstNumberEdit->setText(QString::number(numbers.od));
        dialog.lastNumberEdit->setText(QString::number(numbers.doBroja));
        break;
    // The fields are hidden but still checked and read as the others are, so they need numbers in
    // them.
    case BookNumbers::Preset::Hidden:
        dialog.firstNumberEdit->setText(QStringLiteral("0"));
        dialog.lastNumberEdit->setText(QStringLiteral("0"));
        dialog.hideNumbers();
        break;
    }
    dialog.exec();
    // The result of exec is not looked at: accepted() alone tells whether there are limits.
    const std::optional<Limits> accepted = dialog.accepted();
    if (!accepted)
        return std::nullopt;
    // Each date goes out twice, as its text and in the form datumCR gives. The book's code is
    // taken without a test because furtherLimitsValid lets no limits through without one.
    return InvoiceBookLimits{accepted->brojOd,
                             accepted->brojDo,
                             accepted->datumOdTekst,
                             accepted->datumDoTekst,
                             datumCR(accepted->datumOd),
                             datumCR(accepted->datumDo),
                             *dialog.bookCombo->boundCode()};
}

void InvoiceBookLimitsDialog::hideNumbers()
{
    firstNumberEdit->hide();
    lastNumberEdit->hide();
    numbersLabel->hide();
}

// Without a book chosen the fields keep what they hold.
void InvoiceBookLimitsDialog::fillNumbersOfBook()
{
    const std::optional<int> knjiga = bookCombo->boundCode();
    if (!knjiga)
        return;
    kit::BusyCursor busy;
    const ProgramState &s = state();
    db::Database db(s.PutanjaBaze);
    if (outgoing(m_book)) {
        firstNumberEdit->setText(QString::number(core::PrviBrojRacuna(db, s.SifraSkladista, s.GodinaKnjizenja, *knjiga)));
        lastNumberEdit->setText(QString::number(core::ZadnjiBrojRacuna(db, s.SifraSkladista, s.GodinaKnjizenja, *knjiga)));
    } else {
        firstNumberEdit->setText(QString::number(core::PrviRbrKnjigeUra(db, s.GodinaKnjizenja, *knjiga)));
        lastNumberEdit->setText(QString::number(core::ZadnjiRbrKnjigeUra(db, s.GodinaKnjizenja, *knjiga)));
    }
}

// Both ask and onAccepted take the code out of the optional unchecked, relying on this condition.
bool InvoiceBookLimitsDialog::furtherLimitsValid() const
{
    return bookCombo->boundCode().has_value();
}

// The limits entered play no part: the renumbering gets the warehouse, year and book, so it is not
// narrowed to the range or period typed. An error is not caught here but passes to the caller.
// Incoming books return before a database is opened.
void InvoiceBookLimitsDialog::onAccepted(const Limits &)
{
    if (!outgoing(m_book))
        return;
    const ProgramState &s = state();
    const int knjiga = *bookCombo->boundCode();
    kit::BusyCursor busy;
    db::Database db(s.PutanjaBaze);
    core::PoredajKnjiguIra(db, s.SifraSkladista, s.GodinaKnjizenja, knjiga);
}

} // namespace velto::reports
