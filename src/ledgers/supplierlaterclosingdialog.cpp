/*
 * Fits the shared later-closing window to suppliers: it supplies the texts and invoice columns,
 * reads the payments and invoices of the chosen supplier, and passes an accepted closing to
 * ZatvoriUlazniRacunUplatom. That function makes the checks and throws a refusal.
 */
#include "ledgers/supplierlaterclosingdialog.h"

#include "kit/boundcolumns.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/modaldialog.h"
#include "ledgers/supplierpayments.h"

#include <QComboBox>

namespace velto::ledgers {

SupplierLaterClosingDialog::SupplierLaterClosingDialog(QWidget *parent)
    : LaterClosingWindow(parent,
        { "Izaberite dobavljača", "Upišite plaćeni iznos", "Kliknite ovdje za prihvat upisa plaćanja",
            "Kliknite ovdje za odustajanje od upisa plaćanja", porukeZatvaranjaUlaznogRacuna.bezRacuna,
            noSupplierMessage })
{
    setObjectName(QStringLiteral("Form124"));
    setWindowTitle(QStringLiteral("Naknadno zatvaranje ulaznih računa"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // The column names are those selected by ulazniRacuniDobavljaca, including the colons in the
    // amounts, so a change there has to be repeated here.
    invoiceGrid->setColumns({ kit::wholeColumn("Godina", "Godina"), kit::wholeColumn("URA", "URA"),
        kit::wholeColumn("Redni broj", "Redni broj"), kit::nameColumn("Broj", "Broj"),
        kit::dateColumn("Datum", "Datum"), kit::amountColumn("Ukupno:", "Ukupno:"),
        kit::amountColumn("Plaćeno:", "Plaćeno:"), kit::amountColumn("Dug:", "Dug:") });
    arrange({ supplierCombo }, paymentGrid, invoiceGrid, invoiceGrid);
    connect(supplierCombo, &QComboBox::activated, this, &SupplierLaterClosingDialog::showLists);
}

std::optional<LaterClosingWindow::Lists> SupplierLaterClosingDialog::readLists(int partner)
{
    // The payments come first and the invoices second, in the order the Lists members expect.
    return Lists { uplateDobavljaca(db(), partner), ulazniRacuniDobavljaca(db(), partner) };
}

void SupplierLaterClosingDialog::zatvori(qint64 sifraUplate, double iznos)
{
    // Book, year and number together identify the invoice, since the list runs over all books and
    // years; the number alone may occur more than once.
    ZatvoriUlazniRacunUplatom(db(), invoiceValue(QStringLiteral("URA")).toInt(),
        invoiceValue(QStringLiteral("Godina")).toInt(), invoiceValue(QStringLiteral("Redni broj")).toInt(), sifraUplate,
        iznos);
}

void naknadnoZatvoriUlazneRacune(QWidget *parent)
{
    kit::showModal<SupplierLaterClosingDialog>(parent);
}

} // namespace velto::ledgers
