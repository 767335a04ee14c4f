/*
 * Compares message constants of the till, ledger, production, sales and stock code with their
 * Croatian wording, character by character. One table pairs each constant with a literal and one
 * loop checks the pairs, so no window, database or program state is needed. The headers are
 * included only for the constants they declare. The table alone decides what is covered: a new
 * constant is checked once it has a row here, and a wording changed in the code has to be changed
 * in its row too.
 */
#include "core/cashtakings.h"
#include "ledgers/customerpayments.h"
#include "ledgers/invoicepaymentrows.h"
#include "ledgers/partnerlists.h"
#include "ledgers/partnerpayments.h"
#include "ledgers/supplierpayments.h"
#include "pos/deferreddeduction.h"
#include "pos/invoicehandover.h"
#include "pos/posprinter.h"
#include "pos/receiptpayment.h"
#include "pos/receiptsumming.h"
#include "production/automaticworkorder.h"
#include "production/billofmaterials.h"
#include "production/productioncost.h"
#include "production/productsreceivingnote.h"
#include "production/reworkorders.h"
#include "production/workordercancel.h"
#include "sales/deliverynotes/invoicesfromdeliverynotes.h"
#include "sales/itemisations/itemisationcancellation.h"
#include "sales/lines/externaldatabase.h"
#include "sales/lines/temporaryserviceline.h"
#include "sales/lines/usedvehicle.h"
#include "state/companysettings.h"
#include "stock/transfers/transfermerge.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The messages the clerk is shown that the other tests take from the
// code's own constants: each is written out here as the clerk reads it, so
// that a misspelt constant fails here rather than passing everywhere.
TEST(UserMessages, EveryMessageConstantReadsAsTheClerkIsShownIt)
{
    const struct
    {
        // A reference, so the row looks at the constant itself and not at a copy. The table is
        // local to the test, which runs after the constants of the other source files have been
        // initialised; at namespace scope that order would not be certain.
        const QString &constant;
        // Plain bytes in the encoding of this source file, which has to be UTF-8. Letters such as
        // š and č take two bytes each: "Greška" is six characters in seven bytes.
        const char *text;
    } cases[] = {
        {core::cashTakingsStep, "Greška kod knjiženja u knjigu primitaka i izdataka."},
        {ledgers::closingOverpaidMessage, "S ovim iznosom račun bi bio preplaćen. Nije dozovljeno knjiženje."},
        {ledgers::noKindMessage, "Tip plaćanja mora biti izabran !"},
        {ledgers::noPaymentMessage, "Nema uplata !"},
        {ledgers::notCoveredMessage, "Nema pokrića za ovaj iznos zatvaranja !"},
        {ledgers::zeroAmountMessage, "Iznos nesmije biti nula !"},
        {ledgers::cancelledInvoiceMessage, "Račun je storniran. Naplata storniranog računa nije dozvoljena."},
        {ledgers::paymentGoneMessage, "Uplata je u međuvremenu obrisana."},
        {ledgers::closingGoneMessage, "Stavka plaćanja više ne postoji."},
        {ledgers::openingBalanceGoneMessage, "Početno stanje je u međuvremenu obrisano."},
        {ledgers::supplierPaymentGoneMessage, "Plaćanje je u međuvremenu obrisano."},
        {pos::naknadnoSkidanjeProblemi, "Greška kod naknadnog skidanja artikala. Pogledajte priloženi opis greške."},
        {pos::posPrintFailedMessage, "Greška kod ispisa na POS printer."},
        {pos::noCardTypeMessage, "Tip kartice nije izabran."},
        {pos::paymentDiffersQuestion, "Iznos plaćanja nije isti kao iznos računa. Želite li nastaviti ?"},
        {pos::paymentExceedsMessage, "Upisani iznosi premašuju ukupni iznos računa"},
        {pos::paymentStep, "Greška kod knjiženja naplate maloprodajnog računa. Naplata nije proknjižena"},
        {pos::naplataSumarnihGreska, "Greška kod upisa plaćanja računa."},
        {pos::sumiranjeGreska, "Greška kod sumiranja maloprodajnih računa"},
        {pos::sumiranjeUspjelo, "Sumiranje maloprodajnih računa napravljeno uspješno."},
        {pos::uvozRacunaStep, "Greška kod uvoza računa iz XML datoteke"},
        {production::knjizenjeStavkiRadnogNaloga, "Greška kod knjiženja stavki radnog naloga."},
        {production::upisStavkeRadnogNaloga, "Greška kod upisa stavke radnog naloga."},
        {production::izracunProizvodneCijene, "Greška kod izračunavanja proizvodne cijene."},
        {production::zavisniTroskoviProizvoda, "Greška kod pronalaženja zavisnih troškova po sastavnici proizvoda."},
        {production::knjizenjePrimkeProizvoda, "Greška kod knjiženja primke za gotove proizvode"},
        {production::nemaProizvoda, "Nema upisanih složenih artikala. Knjiženje nije dozvoljeno."},
        {production::stornoRadnogNaloga, "Greška kod storniranja radnog naloga"},
        {sales::nemaOtpremnicaZaRacune, "Za zadani vremenski interval nema otpremnica za koje treba napraviti račune."},
        {sales::itemisationCancellationStep, "Greška kod storniranja vezane specifikacije"},
        {sales::vanjskiPasswordUpit, "Upišite password za vanjsku bazu podataka (za vanjski izvor artikala)."},
        {sales::vanjskiPristupOdbijen, "Nije dozvoljen pristup vanjskoj bazi podataka."},
        {sales::addToExistingServiceQuestion, "Ova usluga je već upisana. Želite li dodati na postojeću stavku?"},
        {sales::upitCijenePolovnogVozila, "Upišite ukupnu cijenu polovnog vozila sa porezom."},
        {naknadnoSkidanjeFifo, "Naknadno skidanje artikala nije podržano ako se skladište vodi po FIFO metodi."},
        {stock::sumiranjeMeduskladisnicaGreska, "Greška kod sumiranja međuskladišnica i primki"},
        {stock::sumiranjeMeduskladisnicaUspjelo, "Sumiranje međuskladišnica i primki napravljeno uspješno."},
    };
    // fromUtf8 turns those bytes back into characters; read as Latin-1, "Greška" would come out
    // seven characters long and match nothing. The comparison is exact, down to the space before
    // "!" and a full stop that some messages end with and others do not. EXPECT lets the loop go
    // on after a mismatch, so one run reports every wording that differs.
    for (const auto &c : cases)
        EXPECT_EQ(c.constant, QString::fromUtf8(c.text));
}

} // namespace
