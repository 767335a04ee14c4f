/*
 * Shows the header of the posted purchase order chosen by number, and opens, deletes or copies
 * that order. The base class supplies the choice through chosenNumber; this class names the table
 * of the numbers and acts on the result. Warehouse and year are taken from the program state at
 * each read, and a connection is opened for each header or deletion rather than held by the
 * window. Text that is not empty but gives no number ends in the notPosted message in all three
 * actions.
 */
#include "purchasing/purchaseorderlistwindow.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "purchasing/purchaseorders.h"
#include "purchasing/purchaseorderwindow.h"
#include "state/programstate.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::purchasing {

namespace {

// The connection lives for this one read and the header comes back as plain values, or empty when
// no such order is posted. A database error is left to the caller.
std::optional<ZaglavljeNarudzbenice> header(int broj)
{
    db::Database db(state().PutanjaBaze);
    return zaglavljeNarudzbenice(db, state().SifraSkladista, state().GodinaKnjizenja, broj);
}

} // namespace

// The numbers are loaded last. The overrides of this class take effect only once its own
// constructor runs, and showChosenNote writes to labels that must exist by then.
PurchaseOrderListWindow::PurchaseOrderListWindow(QWidget *parent)
    : PostedNumberChooser(
        parent, "Form45", QStringLiteral("Izbor narudžbenice"), QStringLiteral("Izaberite narudžbenicu"))
    , dateLabel(kit::label(this, "Label3", ""))
    , supplierLabel(kit::label(this, "Label4", ""))
    , useLabel(kit::label(this, "Label5", ""))
    , paymentLabel(kit::label(this, "Label6", ""))
    , deleteButton(kit::button(this, "Command2", "Izbriši", "Kliknite ovdje za brisanje izabrane narudžbenice"))
    , newButton(kit::button(
          this, "Command3", "Nova", "Kliknite ovdje za kopiranje izabrane narudžbenice u novu narudžbenicu"))
{
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za otvaranje izabrane narudžbenice"));
    deleteButton->setAutoDefault(false);
    newButton->setAutoDefault(false);
    proportions()
        ->place(kit::label(this, "Label1", "Datum :"), 0.55, 0.05, 0.4)
        .place(dateLabel, 0.55, 0.12, 0.4)
        .place(kit::label(this, "Label2", "Dobavljač :"), 0.55, 0.19, 0.4)
        .place(supplierLabel, 0.55, 0.26, 0.4)
        .place(kit::label(this, "Label8", "Način plaćanja :"), 0.55, 0.33, 0.4)
        .place(paymentLabel, 0.55, 0.4, 0.4)
        .place(kit::label(this, "Label7", "Upotreba :"), 0.55, 0.47, 0.4)
        .place(useLabel, 0.55, 0.54, 0.4)
        .place(newButton, 0.77, 0.65, 0.18, 0.1)
        .place(deleteButton, 0.55, 0.8, 0.18, 0.1);
    connect(deleteButton, &QPushButton::clicked, this, &PurchaseOrderListWindow::deleteChoice);
    connect(newButton, &QPushButton::clicked, this, &PurchaseOrderListWindow::copyChoice);
    loadNumbers();
}

// exec blocks until the list is closed, so the window can live on the stack.
void PurchaseOrderListWindow::showList()
{
    kit::setStatusText(QStringLiteral(" Pregled narudžbenica"));
    PurchaseOrderListWindow list(QApplication::activeWindow());
    list.exec();
}

std::optional<kit::PagedList> PurchaseOrderListWindow::pagedNumbers() const
{
    return numbersOfTheYear(QStringLiteral("NARUDZBENICE"), QStringLiteral("BROJ_NARUDZBENICE"));
}

QString PurchaseOrderListWindow::notPosted() const
{
    return NepostojecaNarudzbenica(numberEdit->text()).message();
}

void PurchaseOrderListWindow::showChosenNote()
{
    // The whole header is read before the first label changes, so a failed read leaves the four
    // labels untouched and shows no message.
    try {
        if (const std::optional<int> broj = chosenNumber())
            if (const std::optional<ZaglavljeNarudzbenice> shown = header(*broj)) {
                dateLabel->setText(shown->datum.isValid() ? core::formatDate(shown->datum) : QString());
                supplierLabel->setText(shown->nazivDobavljaca);
                paymentLabel->setText(shown->nacinPlacanja);
                useLabel->setText(shown->upotreba);
            }
    } catch (const Error &) { }
}

// The header is read again here, since the order may have been deleted after the list was filled.
// A header that cannot be read is treated like an order that is not posted.
void PurchaseOrderListWindow::acceptChoice()
{
    if (numberEdit->text().isEmpty())
        return;
    const std::optional<int> broj = chosenNumber();
    std::optional<ZaglavljeNarudzbenice> posted;
    try {
        kit::BusyCursor busy;
        if (broj)
            posted = header(*broj);
    } catch (const Error &) { }
    if (!posted) {
        kit::inform(this, notPosted());
        return;
    }
    // posted is filled only when broj holds a number, so both can be dereferenced here. The order
    // window is opened before this list closes.
    PurchaseOrderWindow::otvoriZaIspravak(*broj, *posted);
    accept();
}

void PurchaseOrderListWindow::deleteChoice()
{
    if (numberEdit->text().isEmpty())
        return;
    if (!kit::ask(this, QStringLiteral("Želite li izbrisati narudžbenicu!"), QStringLiteral("Brisanje")))
        return;
    // Text without a number throws the same error that ObrisiNarudzbenicu throws for an order
    // already gone, so one handler answers both. That error derives from Error and has to be
    // caught first.
    const std::optional<int> broj = chosenNumber();
    try {
        kit::BusyCursor busy;
        if (!broj)
            throw NepostojecaNarudzbenica(numberEdit->text());
        db::Database db(state().PutanjaBaze);
        ObrisiNarudzbenicu(db, state().SifraSkladista, state().GodinaKnjizenja, *broj);
    } catch (const NepostojecaNarudzbenica &) {
        kit::inform(this, notPosted());
        return;
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    loadNumbersWithNoChoice();
    // The way of payment and the use keep the deleted order's.
    dateLabel->clear();
    supplierLabel->clear();
}

void PurchaseOrderListWindow::copyChoice()
{
    const std::optional<int> broj = chosenNumber();
    if (!broj) {
        kit::setStatusText(QStringLiteral(" Izrada narudžbenice"));
        kit::inform(this, notPosted());
        return;
    }
    // The list closes only when the copy reports that it started; otherwise it stays open for
    // another choice.
    if (ZapocniNarudzbenicuKopijom(*broj))
        accept();
}

} // namespace velto::purchasing
