/*
 * Adapts the general name list to the books of incoming invoices. One shared description supplies
 * the texts, the query and the saving function to both the list window and the dialog for a new
 * book. The overrides decide which books may be renamed or deleted, and an empty optional from
 * them means the change is allowed.
 */
#include "books/incominginvoicebooklistwindow.h"

#include "books/incominginvoices.h"
#include "db/database.h"
#include "kit/busycursor.h"
#include "kit/enternavigation.h"
#include "kit/statustext.h"
#include "state/childwindows.h"

#include <QLineEdit>
#include <QPushButton>

namespace velto::books {

// Built on the first call and kept until the program ends, so the reference handed out stays
// valid. The entries are matched by position, so their order must follow the structure. NAZIV
// itself follows the sorting key to settle names with equal keys.
const masterdata::NameList &knjigeUra()
{
    static const masterdata::NameList list {
        {
            "Form149",
            "Knjige URA",
            "KNJIGE_URA",
            "SELECT * FROM KNJIGE_URA ORDER BY CROATIAN_KEY(NAZIV), NAZIV",
            "Izaberite knjigu URA",
            "Kliknite ovdje za dodavanje nove knjige URA",
            "Kliknite ovdje za brisanje izabrane knjige URA",
            "Sigurno želite izbrisati knjigu URA ",
            " Dodavanje nove knjige URA",
            " Brisanje knjige URA",
        },
        "Naziv knjige URA",
        "Form150",
        "Upis nove knjige URA",
        " Upis nove knjige URA",
        "Naziv :",
        &upisiKnjiguUra,
    };
    return list;
}

IncomingInvoiceBookListWindow::IncomingInvoiceBookListWindow(QWidget *parent)
    : NameListWindow(knjigeUra(), parent)
{
}

void IncomingInvoiceBookListWindow::open()
{
    kit::setStatusText(QStringLiteral(" Knjige URA"));
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form149"), [] { return new IncomingInvoiceBookListWindow; });
}

QVariant IncomingInvoiceBookListWindow::showEntryDialog()
{
    return NewIncomingInvoiceBookDialog(this).addRow();
}

std::optional<QString> IncomingInvoiceBookListWindow::refusedDeletion()
{
    // Without a current row there is no code to ask about, and the deletion is refused with the
    // general text.
    const QVariant sifra = current(QStringLiteral("SIFRA"));
    if (!sifra.isValid())
        return QStringLiteral("Ovu knjigu URA ne možete izbrisati");
    return zabranaBrisanjaKnjigeUra(database(), sifra.toInt());
}

std::optional<QString> IncomingInvoiceBookListWindow::refusedEdit(db::Database &, const QString &column, const QVariant &)
{
    // Only the name is guarded here; a change to another column passes.
    if (column.compare(u"NAZIV", Qt::CaseInsensitive) == 0 && ugradenaKnjigaUra(currentSifra().toInt()))
        return QStringLiteral("Ovoj knjizi URA ne možete promijeniti naziv");
    return std::nullopt;
}

void IncomingInvoiceBookListWindow::rowChanged()
{
    const QVariant sifra = current(QStringLiteral("SIFRA"));
    // Runs for the row now current, so the field is closed for a built-in book and also when there
    // is no row.
    nameEdit->setEnabled(sifra.isValid() && !ugradenaKnjigaUra(sifra.toInt()));
}

NewIncomingInvoiceBookDialog::NewIncomingInvoiceBookDialog(QWidget *parent)
    : NewNameDialog(knjigeUra(), parent)
{
    // The base constructor has already made nameEdit and acceptButton, which this line needs.
    kit::enterMovesTo(nameEdit, { acceptButton }, kit::EnterKey::Dropped);
}

} // namespace velto::books
