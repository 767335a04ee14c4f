#include "books/incominginvoicebooklistwindow.h"

#include "books/incominginvoices.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QLineEdit>
#include <QPushButton>

namespace velto::books {

namespace {

const masterdata::CodeListWindow::Member knjige {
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
};

} // namespace

IncomingInvoiceBookListWindow::IncomingInvoiceBookListWindow(QWidget *parent)
    : CodeListWindow(knjige, parent)
    , nameEdit(boundField("Text1", "NAZIV", "Naziv knjige URA", Save::WithRow))
{
    proportions()
        .place(nameList, 0.05, 0.05, 0.45, 0.85)
        .place(label("Label1", "Naziv :"), 0.55, 0.05, 0.40)
        .place(nameEdit, 0.55, 0.10, 0.40)
        .place(deleteButton, 0.70, 0.85, 0.10)
        .place(addButton, 0.85, 0.85, 0.10);
    load();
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
    const QVariant sifra = current(QStringLiteral("SIFRA"));
    if (!sifra.isValid())
        return QStringLiteral("Ovu knjigu URA ne možete izbrisati");
    return zabranaBrisanjaKnjigeUra(database(), sifra.toInt());
}

std::optional<QString> IncomingInvoiceBookListWindow::refusedEdit(db::Database &, const QString &column, const QVariant &)
{
    if (column.compare(u"NAZIV", Qt::CaseInsensitive) == 0 && ugradenaKnjigaUra(currentSifra().toInt()))
        return QStringLiteral("Ovoj knjizi URA ne možete promijeniti naziv");
    return std::nullopt;
}

void IncomingInvoiceBookListWindow::rowChanged()
{
    const QVariant sifra = current(QStringLiteral("SIFRA"));
    nameEdit->setEnabled(sifra.isValid() && !ugradenaKnjigaUra(sifra.toInt()));
}

NewIncomingInvoiceBookDialog::NewIncomingInvoiceBookDialog(QWidget *parent)
    : EntryDialog("Form150", "Upis nove knjige URA", " Upis nove knjige URA", parent)
    , nameEdit(field("Text1", "Naziv knjige URA"))
{
    proportions()
        .place(label("Label1", "Naziv :"), 0.05, 0.20, 0.90)
        .place(nameEdit, 0.05, 0.25, 0.90)
        .place(cancelButton, 0.60, 0.82, 0.15)
        .place(acceptButton, 0.80, 0.82, 0.15);
    kit::setTabOrder({ nameEdit, acceptButton, cancelButton });
    kit::enterMovesTo(nameEdit, { acceptButton }, kit::EnterKey::Dropped);
}

bool NewIncomingInvoiceBookDialog::store()
{
    db::Database db(state().PutanjaBaze);
    try {
        added(upisiKnjiguUra(db, nameEdit->text()));
        return true;
    } catch (const db::DbError &) {
        throw;
    } catch (const Error &refused) {
        return refuse(nameEdit, refused.message());
    }
}

} // namespace velto::books
