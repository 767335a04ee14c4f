#include "sales/posting/salesposting.h"

#include "core/multiuser.h"
#include "core/numbering.h"
#include "db/database.h"
#include "db/transaction.h"
#include "sales/conditionbookchoice.h"
#include "sales/itemisations/serviceitemisation.h"
#include "sales/posting/postedheaders.h"
#include "sales/posting/salesstockposting.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/stockcheck.h"

namespace velto::sales {

namespace {

int sljedeciBroj(db::Database &db, const ProdajniDokument &d)
{
    switch (d.vrsta) {
    case core::SalesDocument::Ponuda:
        return core::NoviBrojPonude(db, d.skladiste, d.godina, d.ira);
    case core::SalesDocument::Predracun:
        return core::NoviBrojPredracuna(db, d.skladiste, d.godina, d.ira);
    case core::SalesDocument::Racun:
    case core::SalesDocument::RacunDetaljno:
        return noviBrojRacunaPoUvjetu(db, d.skladiste, d.godina, d.ira, d.uvjetProdaje);
    case core::SalesDocument::Otpremnica:
        return core::NoviBroj(db, core::Dokument::Otpremnica, d.skladiste, d.godina);
    }
    return 0;
}

bool brojZauzet(db::Database &db, const ProdajniDokument &d, int broj)
{
    if (d.vrsta == core::SalesDocument::Otpremnica)
        return !db.scalar(QStringLiteral("SELECT 1 FROM OTPREMNICE WHERE SKLADISTE = ? AND GODINA = ? AND "
                                         "BROJ_OTPREMNICE = ?"),
                      { d.skladiste, d.godina, broj })
                    .isNull();
    return !db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND "
                                     "\"BROJ RACUNA\" = ?")
                          .arg(core::headerTable(d.vrsta)),
                  { d.skladiste, d.ira, d.godina, broj })
                .isNull();
}

// A reference left as the typed number follows the posted number.
QString referenca(const QString &upisano, const ProdajniDokument &d, int broj)
{
    return upisano == d.upisaniBroj ? QString::number(broj) : upisano;
}

void knjizi(db::Database &db, const ProdajniDokument &d, const PoljaZaglavlja &polja, const PostavkeKnjizenja &postavke,
    const BrojKnjizenja &broj)
{
    // The goods of an invoice and of a delivery note leave their lots before
    // the header is written, which then names the price change and the
    // document's own trade-book row (the last one by then).
    if (core::isInvoice(d.vrsta) || d.vrsta == core::SalesDocument::Otpremnica) {
        SalesStockPosting stock;
        stock.vrsta = d.vrsta;
        stock.skladiste = d.skladiste;
        stock.godina = d.godina;
        stock.skladisteZaliha = postavke.skladisteZaliha;
        stock.multiuser = d.multiuserRacun;
        stock.ira = d.ira;
        stock.broj = broj.broj;
        stock.datum = d.datum;
        stock.kupac = db.scalar(QStringLiteral("SELECT NAZIV FROM PARTNERI WHERE SIFRA = ?"), { d.kupac }).toString();
        stock.skladisnaMetoda = postavke.skladisnaMetoda;
        BrojKnjizenja posted = broj;
        posted.brojIzmjeneCijena = postSalesStock(db, stock).brojIzmjeneCijena;
        KnjiziZaglavlje(db, d, polja, posted, postavke.korisnik);
    } else {
        // An offer or pro-forma takes no goods: what its lines held of the
        // lots is free again.
        stock::releaseHolds(db, d.multiuserRacun);
        KnjiziZaglavlje(db, d, polja, broj, postavke.korisnik);
        KnjiziStavkeKakoSuUpisane(db, d, broj.broj);
    }
    if (core::isInvoice(d.vrsta))
        AutomatskaSpecifikacijaUsluga(
            db, { d.skladiste, d.ira, d.godina, broj.broj, postavke.skladisnaMetoda, postavke.multiuserProizvodnje });
    stock::ProvjeriSkladisteIKartice(db, postavke.debugMode);
}

} // namespace

BrojKnjizenja odrediBrojKnjizenja(db::Database &db, const ProdajniDokument &d, const PoljaZaglavlja &polja)
{
    bool jeBroj = false;
    const int upisani = d.upisaniBroj.trimmed().toInt(&jeBroj);
    BrojKnjizenja b;
    b.broj = jeBroj && upisani > 0 && !brojZauzet(db, d, upisani) ? upisani : sljedeciBroj(db, d);
    if (d.vrsta != core::SalesDocument::Otpremnica) {
        b.oznakaOtpremnice = referenca(polja.otpremnica, d, b.broj);
        b.pozivNaBroj = referenca(polja.pozivNaBroj, d, b.broj);
    }
    return b;
}

ProknjizeniDokument KnjiziProdajniDokument(
    db::Database &db, const ProdajniDokument &d, const PoljaZaglavlja &polja, const PostavkeKnjizenja &postavke)
{
    return db::rerunOnConflict([&] {
        db::Transaction transaction(db);
        // An offer may go out as its header alone; an invoice or a delivery
        // note without a line is what is left of one whose lines are gone.
        if (core::isInvoice(d.vrsta) || d.vrsta == core::SalesDocument::Otpremnica)
            core::ProvjeriStavkeDokumenta(db, core::PrivremeneStavke::Racuni, d.multiuserRacun);
        else
            core::ProvjeriSifruDokumenta(db, d.multiuserRacun);
        const BrojKnjizenja broj = odrediBrojKnjizenja(db, d, polja);
        knjizi(db, d, polja, postavke, broj);
        transaction.commit();
        return ProknjizeniDokument { broj.broj, broj.broj != d.upisaniBroj.trimmed().toInt() };
    });
}

QString porukaPromijenjenogBroja(core::SalesDocument vrsta, int broj)
{
    const char16_t *tekst = core::isInvoice(vrsta) ? u"Račun je proknjižen pod brojem "
        : vrsta == core::SalesDocument::Ponuda     ? u"Ponuda je proknjižena pod brojem "
        : vrsta == core::SalesDocument::Predracun  ? u"Predračun je proknjižen pod brojem "
                                                   : u"Otpremnica je proknjižena pod brojem ";
    return QString::fromUtf16(tekst) + QString::number(broj);
}

} // namespace velto::sales
