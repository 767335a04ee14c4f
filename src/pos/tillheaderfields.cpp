// The till's receipt header: number, date, customer, terms of sale and the
// stock warehouse, checked and applied as each is left or changed.
#include "pos/tillwindow.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "masterdata/newpartnerdialog.h"
#include "masterdata/newsalesconditiondialog.h"
#include "pos/tillarticlelist.h"
#include "pos/tillheader.h"
#include "state/programstate.h"

#include <QLineEdit>
#include <QSqlQueryModel>

namespace velto::pos {

int TillWindow::nextRetailNumber()
{
    // Reads the state afresh on each call, so the number follows the current warehouse and year.
    const ProgramState &s = state();
    return sljedeciMaloprodajniBroj(database(), s.SifraSkladista, s.GodinaKnjizenja, s.SumiranjeMaloprodajnihRacuna);
}

void TillWindow::numberLeft()
{
    try {
        const QString message
            = provjeriBrojRacuna(database(), state().SifraSkladista, state().GodinaKnjizenja, numberEdit->text());
        // An empty message means the number stands, and the field keeps the text exactly as typed.
        if (message.isEmpty())
            return;
        kit::inform(this, message);
        // The new number is fetched before setText runs, so a database error leaves the field
        // unchanged.
        numberEdit->setText(QString::number(nextRetailNumber()));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void TillWindow::dateLeft()
{
    const DatumRacuna checked = provjeriDatumRacuna(dateEdit->text());
    // The checked text goes back into the field even when there is a message to show.
    dateEdit->setText(checked.text);
    if (!checked.message.isEmpty())
        kit::inform(this, checked.message);
}

void TillWindow::customerLeft()
{
    kit::BusyCursor busy;
    bool ok = false;
    const int kupac = customerCombo->boundText().toInt(&ok);
    // Text that is no number means no customer is bound; the return keeps the last good code in
    // m_sifraPartnera, which posting() reads.
    if (!ok) {
        kit::inform(this, QStringLiteral("Nije izabran kupac."));
        return;
    }
    m_sifraPartnera = kupac;
}

void TillWindow::termsLeft()
{
    const ProgramState &s = state();
    try {
        bool ok = false;
        const int uvjet = termsCombo->boundText().toInt(&ok);
        // Thrown inside the try so that a missing choice is told the same way as a database error.
        if (!ok)
            throw Error(QStringLiteral("Nije izabran uvjet prodaje."));
        // The braces fill SkladisteBlagajne by position. Its three bools would compile in any
        // order, so a change to the struct must be matched here.
        const IzborUvjeta choice = izaberiUvjetProdaje(database(),
            { s.SifraSkladista, s.GodinaKnjizenja, s.MaloprodajnoSkladiste, s.DozvoljeniSviRacuni,
                s.SumiranjeMaloprodajnihRacuna },
            uvjet);
        if (choice.refused) {
            kit::inform(this, choice.message);
            // Only the combo falls back. m_uvjetProdaje and the number keep their values, and the
            // combo stays enabled for another choice.
            termsCombo->setBoundValue(choice.uvjet);
            return;
        }
        m_uvjetProdaje = choice.uvjet;
        numberEdit->setText(QString::number(choice.brojRacuna));
        // The terms are chosen once per receipt.
        termsCombo->setEnabled(false);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void TillWindow::warehouseChanged()
{
    // Changes that arrive before the till is marked as opened must not reload the articles.
    if (!m_opened)
        return;
    // Set before the reload, so the chosen warehouse stays in force even if reading the articles
    // fails.
    m_skladisteZaliha = stockWarehouseCombo->boundValue().toInt();
    kit::BusyCursor busy;
    try {
        reloadArticles(articleNaming(database()), int(warehouseChangeListForm(state().AutomatskiRadniNalozi)));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void TillWindow::newPartner()
{
    masterdata::NewPartnerDialog dialog(this);
    const QVariant added = dialog.addRow();
    try {
        // The choice is read before the list is refilled, so that it can be set again afterwards.
        const QVariant chosen = customerCombo->boundValue();
        readCustomers();
        // A cancelled dialog leaves the customer as it was.
        customerCombo->setBoundValue(added.isValid() ? added : chosen);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // Focus returns to the customer after an error too.
    customerCombo->setFocus(Qt::OtherFocusReason);
}

void TillWindow::newTerms()
{
    masterdata::NewSalesConditionDialog dialog(this);
    dialog.exec();
    try {
        // Unlike newPartner, this keeps the former choice: new terms only appear in the list, and
        // the cashier has to pick them. The list is read again however the dialog was closed.
        const QVariant chosen = termsCombo->boundValue();
        readTerms();
        termsCombo->setBoundValue(chosen);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::pos
