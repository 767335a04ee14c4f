/*
 * Fits the shared number chooser to price changes: it names the table and column that give the
 * numbers, shows the date of the typed one, opens it in a window of its own and adds a button that
 * deletes it. The lookup in postedDate() decides for the date, the opening and the deletion alike
 * whether the number in the field is a posted change. Warehouse, year and database path come from
 * state() at each access.
 */
#include "stock/pricechanges/postedpricechangesdialog.h"

#include "core/numberformat.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/pricechanges/pricechangeposting.h"
#include "stock/pricechanges/pricechangewindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace velto::stock {

PostedPriceChangesDialog::PostedPriceChangesDialog(QWidget *parent)
    : PostedNumberChooser(
          parent, "Form31", QStringLiteral("Izbor izmjene cijena"), QStringLiteral("Izaberite izmjenu cijena"))
    , dateLabel(kit::label(this, "Label3", ""))
    , deleteButton(kit::button(this, "Command2", "Izbriši"))
{
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za otvaranje izabrane izmjene cijena"));
    deleteButton->setAutoDefault(false);
    proportions()
        ->place(kit::label(this, "Label1", "Datum :"), 0.55, 0.1, 0.4)
        .place(dateLabel, 0.55, 0.2, 0.4)
        .place(deleteButton, 0.55, 0.8, 0.18);
    connect(deleteButton, &QPushButton::clicked, this, &PostedPriceChangesDialog::deleteChosen);
    // Called here because virtual calls made while the base class is being constructed do not
    // reach this class's overrides, such as pagedNumbers().
    loadNumbers();
}

void PostedPriceChangesDialog::showList()
{
    kit::setStatusText(QStringLiteral(" Pregled izmjena cijena"));
    PostedPriceChangesDialog dialog;
    dialog.exec();
}

std::optional<kit::PagedList> PostedPriceChangesDialog::pagedNumbers() const
{
    return numbersOfTheYear(QStringLiteral("IZMJENE_CIJENA"), QStringLiteral("BROJ_IZMJENE_CIJENA"));
}

// A value means that the change exists, even when it is empty because the stored date is no valid
// ISO date. No value means that the text is no number or that there is no such change.
std::optional<QString> PostedPriceChangesDialog::postedDate() const
{
    bool isNumber = false;
    const int broj = numberEdit->text().toInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    db::Database db(state().PutanjaBaze);
    QSqlQuery q = db.exec(QStringLiteral("SELECT DATUM FROM IZMJENE_CIJENA WHERE SKLADISTE = ? AND GODINA = ? "
                                         "AND BROJ_IZMJENE_CIJENA = ?"),
        { state().SifraSkladista, state().GodinaKnjizenja, broj });
    if (!q.next())
        return std::nullopt;
    const QDate datum = QDate::fromString(q.value(0).toString(), Qt::ISODate);
    return datum.isValid() ? core::formatDate(datum) : QString();
}

void PostedPriceChangesDialog::showChosenNote()
{
    try {
        if (const std::optional<QString> datum = postedDate())
            dateLabel->setText(*datum);
    } catch (const Error &) {
        // A number that cannot be looked up leaves the date shown.
    }
}

void PostedPriceChangesDialog::acceptChoice()
{
    if (numberEdit->text().isEmpty())
        return;
    std::optional<QString> datum;
    try {
        kit::BusyCursor busy;
        datum = postedDate();
    } catch (const Error &) {
    }
    // A failed lookup also arrives here without a value and is reported as a missing change.
    if (!datum) {
        kit::inform(this, QStringLiteral("Ne postoji proknjižena izmjena cijena broj ") + numberEdit->text());
        return;
    }
    try {
        // The window gets no parent, since the dialog is a local of showList() and is destroyed
        // soon after close().
        auto *window = new PriceChangeWindow;
        window->showPostedChange(numberEdit->text().toInt(), *datum);
        showChildWindow(window);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    close();
}

void PostedPriceChangesDialog::deleteChosen()
{
    if (numberEdit->text().isEmpty())
        return;
    if (!kit::ask(this, QStringLiteral("Želite li izbrisati izmjenu cijena!"), QStringLiteral("Brisanje")))
        return;
    // Looked up after the question, so answering no costs no database access.
    std::optional<QString> datum;
    try {
        datum = postedDate();
    } catch (const Error &) {
    }
    if (!datum) {
        kit::inform(this, QStringLiteral("Ne postoji proknjižena izmjena cijena broj ") + numberEdit->text());
        return;
    }
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        ObrisiIzmjenuCijena(
            db, state().SifraSkladista, state().GodinaKnjizenja, numberEdit->text().toInt(), state().DebugMode);
    } catch (const core::PostingError &failure) {
        kit::showError(this, failure);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    } catch (const Error &refusal) {
        kit::showError(this, refusal);
        return;
    }
    // The numbers are read again without the deleted one. The label needs a clear() of its own,
    // since showChosenNote() leaves it alone when the field holds no number.
    loadNumbers();
    numberEdit->clear();
    dateLabel->clear();
}

} // namespace velto::stock
