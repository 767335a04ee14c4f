#include "sales/salesposting.h"

#include "core/numbering.h"
#include "db/database.h"
#include "db/transaction.h"
#include "sales/postedheaders.h"
#include "sales/serviceitemisation.h"
#include "stock/stockcheck.h"

namespace velto::sales {

namespace {

int sljedeciBroj(db::Database &db, const ProdajniDokument &d)
{
    switch (d.vrsta) {
    case VrstaDokumenta::Ponuda:
        return core::NoviBrojPonude(db, d.skladiste, d.godina, d.ira);
    case VrstaDokumenta::Predracun:
        return core::NoviBrojPredracuna(db, d.skladiste, d.godina, d.ira);
    case VrstaDokumenta::Racun:
        return d.uvjetProdaje == 1 ? core::NoviBrojMaloprodajnogRacuna(db, d.skladiste, d.godina, d.ira)
                                   : core::NoviBrojRacuna(db, d.skladiste, d.godina, d.ira, d.uvjetProdaje);
    case VrstaDokumenta::Otpremnica:
        return core::NoviBroj(db, core::Dokument::Otpremnica, d.skladiste, d.godina);
    }
    return 0;
}

bool brojZauzet(db::Database &db, const ProdajniDokument &d, int broj)
{
    if (d.vrsta == VrstaDokumenta::Otpremnica)
        return !db.scalar(QStringLiteral("SELECT 1 FROM OTPREMNICE WHERE SKLADISTE = ? AND GODINA = ? AND "
                                         "BROJ_OTPREMNICE = ?"),
                      { d.skladiste, d.godina, broj })
                    .isNull();
    return !db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND "
                                     "\"BROJ RACUNA\" = ?")
                          .arg(tablicaZaglavlja(d)),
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
    // STOCK SIDE: the goods of an invoice whose book takes stock
    // (KNJIGE_IRA.SKIDA), and of every delivery note, join here, before the
    // header: the automatic transfer from the stock warehouse, the price
    // change (its number into broj.brojIzmjeneCijena), the trade-book row
    // the header then points to, and the lines taken out of their lots,
    // which then take the place of the lines moved as entered below.
    KnjiziZaglavlje(db, d, polja, broj, postavke.korisnik);
    KnjiziStavkeKakoSuUpisane(db, d, broj.broj);
    if (d.vrsta == VrstaDokumenta::Racun)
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
    if (d.vrsta != VrstaDokumenta::Otpremnica) {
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
        const BrojKnjizenja broj = odrediBrojKnjizenja(db, d, polja);
        knjizi(db, d, polja, postavke, broj);
        transaction.commit();
        return ProknjizeniDokument { broj.broj, broj.broj != d.upisaniBroj.trimmed().toInt() };
    });
}

QString porukaPromijenjenogBroja(VrstaDokumenta vrsta, int broj)
{
    const char16_t *tekst = vrsta == VrstaDokumenta::Racun ? u"Račun je proknjižen pod brojem "
        : vrsta == VrstaDokumenta::Ponuda                  ? u"Ponuda je proknjižena pod brojem "
        : vrsta == VrstaDokumenta::Predracun               ? u"Predračun je proknjižen pod brojem "
                                                           : u"Otpremnica je proknjižena pod brojem ";
    return QString::fromUtf16(tekst) + QString::number(broj);
}

} // namespace velto::sales
