/*
 * Runs the sales rules when the user leaves the customer, condition or book list. Each handler
 * reads the window afresh through dokumentProzora, hands that snapshot with the list's bound text
 * to a rule, and puts the answer back into the window as a title, a number or a restored choice.
 * The handlers catch Error themselves and show it, so a failed rule ends in a message and leaves
 * the window open for another try.
 */
#include "sales/documentchoices.h"

#include "core/numberformat.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "sales/conditionbookchoice.h"
#include "sales/customerchoice.h"
#include "sales/salesdocumentwindow.h"
#include "sales/windowdocument.h"
#include "state/programstate.h"

#include <QLineEdit>

namespace velto::sales {

namespace {

// Whether payments exist is settled first, because the user's answer about them is an argument of
// napustenKupac. With no payments nothing is asked and Naplate::Ostaju is passed.
void customerLeft(SalesDocumentWindow &window)
{
    const IzabraniKupac kupac { window.customerCombo->boundText(), window.customerCombo->currentText() };
    try {
        const ProdajniDokument dokument = dokumentProzora(window);
        bool placen = false;
        {
            // Scoped to the look-up alone, so the busy cursor is gone before the question opens.
            kit::BusyCursor busy;
            placen = imaNaplata(window.database(), dokument);
        }
        const Naplate naplate
            = placen && kit::ask(&window, QStringLiteral("Želite li promijeniti naplatu računa na novog kupca ?"))
            ? Naplate::PrelazeNaKupca
            : Naplate::Ostaju;
        kit::BusyCursor busy;
        if (const std::optional<QString> naslov = napustenKupac(window.database(), dokument, kupac, naplate))
            window.setWindowTitle(*naslov);
    } catch (const NaplataOstajeKupcu &refusal) {
        // The list stays locked: the payments keep this invoice to its customer.
        window.customerCombo->setEnabled(false);
        kit::inform(&window, refusal.message());
    } catch (const Error &error) {
        kit::showError(&window, error);
    }
}

// No number from the rule leaves the field as it stands, with whatever the user typed there.
void showNumber(SalesDocumentWindow &window, const std::optional<int> &broj)
{
    if (broj)
        window.numberEdit->setText(QString::number(*broj));
}

// On a refusal showNumber has not run, so the number stays while the list goes back to the
// condition the refusal carries. OdbijeniUvjet has to be caught ahead of Error for that.
void conditionLeft(SalesDocumentWindow &window)
{
    const DozvoleSkladista dozvole { state().MaloprodajnoSkladiste, state().DozvoljeniSviRacuni };
    try {
        kit::BusyCursor busy;
        showNumber(window,
            napustenUvjet(window.database(), dokumentProzora(window), window.conditionCombo->boundText(), dozvole));
    } catch (const OdbijeniUvjet &refusal) {
        kit::inform(&window, refusal.message());
        chooseRow(*window.conditionCombo, refusal.vraceni());
    } catch (const Error &error) {
        kit::showError(&window, error);
    }
}

void bookLeft(SalesDocumentWindow &window)
{
    try {
        kit::BusyCursor busy;
        showNumber(
            window, napustenaKnjiga(window.database(), dokumentProzora(window), window.conditionCombo->boundText()));
    } catch (const Error &error) {
        kit::showError(&window, error);
    }
}

} // namespace

ProdajniDokument dokumentProzora(const SalesDocumentWindow &window)
{
    const std::optional<core::SalesDocument> vrsta = vrstaDokumenta(window.TipDokumenta, window.DetaljniRacun);
    if (!vrsta)
        throw Error(QStringLiteral("Nepoznata vrsta dokumenta: ") + window.TipDokumenta);
    ProdajniDokument d;
    d.vrsta = *vrsta;
    d.ispravak = window.isCorrection();
    d.skladiste = window.SkladisteRacuna;
    d.godina = window.Godina;
    // A bound value that is not a number reads as 0 here, as it does for the customer and the
    // condition below.
    d.ira = window.bookCombo->boundValue().toInt();
    d.upisaniBroj = window.numberEdit->text();
    d.datum = core::parseDate(window.dateEdit->text());
    d.kupac = window.customerCombo->boundValue().toInt();
    d.uvjetProdaje = window.conditionCombo->boundValue().toInt();
    d.situacija = window.Situacija();
    d.multiuserRacun = window.MultiuserRacun;
    return d;
}

void connectDocumentChoices(SalesDocumentWindow &window)
{
    kit::whenLeft(window.customerCombo, [&window] { customerLeft(window); });
    kit::whenLeft(window.conditionCombo, [&window] { conditionLeft(window); });
    kit::whenLeft(window.bookCombo, [&window] { bookLeft(window); });
}

} // namespace velto::sales
