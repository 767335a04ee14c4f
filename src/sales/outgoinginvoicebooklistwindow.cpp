/*
 * Shows the books of outgoing invoices as a code list with editable name, print text and stock
 * setting. The base class CodeListWindow gets its texts and query from `knjige` and calls the
 * overrides here to add a book or to ask whether an edit or deletion is refused. The rules
 * themselves are in outgoinginvoicebooks.
 */
#include "sales/outgoinginvoicebooklistwindow.h"

#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/enternavigation.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "sales/newoutgoinginvoicebookdialog.h"
#include "sales/outgoinginvoicebooks.h"
#include "state/childwindows.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace velto::sales {

namespace {

// Filled by position, so the strings, the empty ones included, must keep the order of Member's
// fields.
const masterdata::CodeListWindow::Member knjige {
    "Form147",
    "Knjige IRA",
    "KNJIGE_IRA",
    "SELECT * FROM KNJIGE_IRA ORDER BY CROATIAN_KEY(NAZIV), NAZIV",
    "",
    "",
    "",
    "Sigurno želite izbrisati knjigu IRA ",
    " Dodavanje nove knjige IRA",
    " Brisanje knjige IRA",
};

} // namespace

OutgoingInvoiceBookListWindow::OutgoingInvoiceBookListWindow(QWidget *parent)
    : CodeListWindow(knjige, parent)
    , nameEdit(boundField("Text1", "NAZIV", "", Save::WithRow))
    , printTextEdit(boundField("Text2", "TekstIspis", "", Save::OnKeyRelease))
    , takesStockCheck(boundCheck("Check1", "Računi skidaju artikle sa skladišta", "SKIDA", ""))
{
    proportions()
        .place(nameList, 0.05, 0.05, 0.45, 0.85)
        .place(label("Label1", "Naziv :"), 0.55, 0.05, 0.40)
        .place(nameEdit, 0.55, 0.10, 0.40)
        .place(label("Label2", "Tekst na ispisu računa :"), 0.55, 0.20, 0.40)
        .place(printTextEdit, 0.55, 0.25, 0.40)
        .place(takesStockCheck, 0.55, 0.35, 0.40)
        .place(deleteButton, 0.70, 0.85, 0.10)
        .place(addButton, 0.85, 0.85, 0.10);
    // Enter in the print text moves on to the check box.
    kit::enterMovesTo(printTextEdit, { takesStockCheck }, kit::EnterKey::Dropped);
    // Comes last, once all fields are bound and can take the row's values.
    load();
}

void OutgoingInvoiceBookListWindow::open()
{
    kit::setStatusText(QStringLiteral(" Knjige IRA"));
    kit::BusyCursor busy;
    // The same name as in `knjige`; keep the two equal.
    showSingleChildWindow(QStringLiteral("Form147"), [] { return new OutgoingInvoiceBookListWindow; });
}

QVariant OutgoingInvoiceBookListWindow::showEntryDialog()
{
    return NewOutgoingInvoiceBookDialog(this).addRow();
}

// Only a change of SKIDA can be refused here; edits of the name and the print text pass without a
// check.
std::optional<QString> OutgoingInvoiceBookListWindow::refusedEdit(
    db::Database &db, const QString &column, const QVariant &)
{
    if (column != QLatin1String("SKIDA"))
        return std::nullopt;
    return zabranaPromjeneSkidanja(db, currentSifra().toInt());
}

std::optional<QString> OutgoingInvoiceBookListWindow::refusedDeletion()
{
    // With no current book the value is invalid and no refusal is returned.
    const QVariant sifra = current(QStringLiteral("SIFRA"));
    return sifra.isValid() ? zabranaBrisanjaKnjige(sifra.toInt()) : std::nullopt;
}

} // namespace velto::sales
