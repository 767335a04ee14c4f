#include "pos/receiptposting.h"

#include "core/numbering.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "pos/receiptheader.h"
#include "pos/receiptlines.h"
#include "pos/receiptpricechange.h"
#include "pos/tillreceipt.h"
#include "stock/stockcheck.h"

namespace velto::pos {

namespace {

const QString notPosted = QStringLiteral(" Račun nije proknjižen.");

// An article line sold without stock: the line entry writes a composite
// article so when its lots ran out, for the work order to produce it.
QString lineToBeProduced(db::Database &db, int multiuser)
{
    return db.scalar(upitStavkeZaProizvodnju(), { multiuser }).toString();
}

} // namespace

QString upitStavkeZaProizvodnju()
{
    return QStringLiteral("SELECT A.NAZIV FROM STAVKE_RACUNA_PRIVREMENO S JOIN ARTIKLI A ON A.SIFRA = S.SIFRA "
                          "WHERE S.Multiuser_sifra = ? AND S.TIP_STAVKE = 'ART' AND S.BROJ_PRIMKE = 0 "
                          "AND S.NABAVNA_CIJENA = 0");
}

QString upitUslugeSaSpecifikacijom()
{
    return QStringLiteral("SELECT U.NAZIV FROM STAVKE_RACUNA_PRIVREMENO S JOIN USLUGE U ON U.SIFRA = S.SIFRA "
                          "WHERE S.Multiuser_sifra = ? AND S.TIP_STAVKE = 'USL' AND EXISTS (SELECT 1 FROM "
                          "USLUGE_SPECIFIKACIJA_ARTIKALA X WHERE X.USLUGA = S.SIFRA)");
}

bool imaStavkiRacuna(db::Database &db, int multiuser)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"),
               { multiuser })
               .toInt()
        > 0;
}

int slobodniBrojRacuna(db::Database &db, const ReceiptPosting &p)
{
    const bool taken = db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? "
                                                "AND \"BROJ RACUNA\" = ?")
                                     .arg(p.sumiranje ? QLatin1String("RACUNI_DETALJNO") : QLatin1String("RACUNI")),
                           { p.skladiste, tillBook, p.godina, p.brojRacuna })
                           .toInt()
        > 0;
    // A number below 1 names no receipt: it takes the next one too.
    if (!taken && p.brojRacuna >= 1)
        return p.brojRacuna;
    if (p.uvjetProdaje == 1)
        return core::NoviBrojMaloprodajnogRacuna(db, p.skladiste, p.godina, tillBook, p.sumiranje);
    return core::NoviBrojRacuna(db, p.skladiste, p.godina, tillBook, p.uvjetProdaje, p.sumiranje);
}

QString nedostupniKoraciKnjizenja(db::Database &db, const ReceiptPosting &p)
{
    if (p.skladisteZaliha != p.skladiste)
        return QStringLiteral("Prodaja robe sa skladišta zaliha koje nije tekuće skladište još nije moguća "
                              "(automatska međuskladišnica).")
            + notPosted;
    // Posted without its specifikacija, the articles a service uses would
    // never leave the stock.
    if (const QString naziv = db.scalar(upitUslugeSaSpecifikacijom(), { p.multiuser }).toString(); !naziv.isEmpty())
        return QStringLiteral("Automatska specifikacija artikala vezanih na uslugu još nije moguća: ") + naziv
            + QLatin1Char('.') + notPosted;
    if (p.naknadnoSkidanje)
        return {};
    if (const QString naziv = lineToBeProduced(db, p.multiuser); !naziv.isEmpty())
        return QStringLiteral("Automatski radni nalog za artikal bez zalihe još nije moguć: ") + naziv + QLatin1Char('.')
            + notPosted;
    return {};
}

int KnjiziRacunBlagajne(db::Database &db, const ReceiptPosting &p)
{
    if (const QString refusal = nedostupniKoraciKnjizenja(db, p); !refusal.isEmpty())
        throw core::PostingError(QStringLiteral("Greška kod knjiženja računa"), refusal);
    const int broj = slobodniBrojRacuna(db, p);
    const bool skida = knjigaSkida(db);
    AutomaticDocuments automatski;
    if (skida && !p.naknadnoSkidanje)
        automatski.brojIzmjeneCijena = KnjiziIzmjenuCijena(db, p, broj, automatski);
    if (!p.sumiranje)
        KnjiziUTrgovackuKnjigu(db, p, broj);
    KnjiziZaglavljeRacuna(db, p, broj, skida, automatski);
    KnjiziStavkeRacuna(db, p, broj, skida && !p.naknadnoSkidanje);
    stock::ProvjeriSkladisteIKartice(db, p.debugMode);
    return broj;
}

} // namespace velto::pos
