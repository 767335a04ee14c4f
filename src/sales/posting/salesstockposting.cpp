#include "sales/posting/salesstockposting.h"

#include "core/postingerror.h"
#include "db/database.h"
#include "sales/posting/postedheaders.h"
#include "sales/posting/saleslinesposting.h"
#include "stock/engine/automaticpricechange.h"
#include "stock/engine/automatictransfer.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/postingdate.h"
#include "stock/engine/salefromstock.h"
#include "stock/engine/salepricechange.h"
#include "stock/engine/saletradebook.h"
#include "stock/engine/tradebook.h"

namespace velto::sales {

namespace {

stock::SaleFromStock saleOf(const SalesStockPosting &posting)
{
    stock::SaleFromStock sale;
    sale.skladiste = posting.skladiste;
    sale.godina = posting.godina;
    sale.skladisteZaliha = posting.skladisteZaliha;
    sale.multiuser = posting.multiuser;
    sale.datum = posting.datum;
    sale.skladisnaMetoda = posting.skladisnaMetoda;
    return sale;
}

int knjiziUKnjiguVeleprodaje(db::Database &db, const stock::SaleFromStock &sale, const SalesStockPosting &posting)
{
    if (posting.vrsta == core::SalesDocument::Otpremnica)
        return stock::KnjiziProdajuUKnjiguVeleprodaje(db, sale, QStringLiteral("OTPREMNICA"), posting.broj,
            QStringLiteral("OTPREMNICA %1 %2").arg(posting.broj).arg(posting.kupac));
    return stock::KnjiziProdajuUKnjiguVeleprodaje(db, sale, QStringLiteral("%1RAČUN").arg(posting.ira), posting.broj,
        QStringLiteral("RAČUN %1 %2").arg(posting.broj).arg(posting.kupac));
}

} // namespace

SalesStockDocuments postSalesStock(db::Database &db, const SalesStockPosting &posting)
{
    const bool racun = core::isInvoice(posting.vrsta);
    stock::provjeriDatumKnjizenja(korakZaglavlja(posting.vrsta), core::headerTable(posting.vrsta), posting.datum);
    const bool skida = !racun
        || core::postingStep(QStringLiteral("Greška kod knjiženja stavki računa"),
            [&] { return stock::knjigaSkida(db, posting.ira); });
    const stock::SaleFromStock sale = saleOf(posting);
    stock::AutomaticDocuments automatski;
    if (skida && sale.izSkladistaZaliha())
        automatski.brojPrimkeMeduskladisnice = stock::KnjiziMeduskladisnicuZaliha(db, sale, automatski);
    // A delivery note's change names no invoice: the note's header names
    // the change.
    if (skida) {
        const QString &korak = posting.izmjenaUzOtpremnicu ? stock::izmjenaUzOtpremnicu : stock::izmjenaUzRacun;
        automatski.brojIzmjeneCijena
            = stock::KnjiziIzmjenuCijenaRacuna(db, sale, racun ? posting.broj : 0, posting.kupac, automatski, korak);
        // An invoice's change carries its tax groups at once; a till's waits
        // for the next typed change.
        if (automatski.brojIzmjeneCijena != 0)
            core::postingStep(korak, [&] { stock::fillPriceChangeTaxGroups(db); });
    }
    SalesStockDocuments documents;
    documents.brojIzmjeneCijena = automatski.brojIzmjeneCijena;
    documents.brojPrimkeMeduskladisnice = automatski.brojPrimkeMeduskladisnice;
    // A book that takes nothing off stock leaves the goods in their lots
    // and the trade book as it was: what the lines held of the lots is free
    // again, and the header names the book's last row, as a receipt waiting
    // for its deduction does.
    if (skida) {
        documents.rbrTk = knjiziUKnjiguVeleprodaje(db, sale, posting);
    } else {
        documents.rbrTk = stock::NoviRbrKnjigeVeleprodaje(db, posting.skladiste, posting.godina) - 1;
        stock::releaseHolds(db, posting.multiuser);
    }
    if (racun)
        KnjiziStavkeRacuna(db, sale, posting.ira, posting.broj, skida, automatski);
    else
        KnjiziStavkeOtpremnice(db, sale, posting.broj, automatski);
    return documents;
}

} // namespace velto::sales
