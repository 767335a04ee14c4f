#include "pos/receiptposting.h"

#include "core/multiuser.h"
#include "db/database.h"
#include "pos/receiptheader.h"
#include "pos/receiptlines.h"
#include "pos/tillheader.h"
#include "pos/tillreceipt.h"
#include "production/automaticworkorder.h"
#include "sales/itemisations/serviceitemisation.h"
#include "stock/engine/automatictransfer.h"
#include "stock/engine/salepricechange.h"
#include "stock/engine/saletradebook.h"
#include "stock/engine/stockcheck.h"

namespace velto::pos {

ReceiptPosting ReceiptPosting::of(const TillReceipt &r)
{
    ReceiptPosting p;
    p.skladiste = r.skladiste;
    p.godina = r.godina;
    p.skladisteZaliha = r.skladisteZaliha;
    p.multiuser = r.multiuser;
    p.brojRacuna = r.brojRacuna;
    p.datum = r.datum;
    p.kupac = r.kupac;
    p.uvjetProdaje = r.uvjetProdaje;
    return p;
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
                                     .arg(p.sumiraSe() ? QLatin1String("RACUNI_DETALJNO") : QLatin1String("RACUNI")),
                           { p.skladiste, tillBook, p.godina, p.brojRacuna })
                           .toInt()
        > 0;
    // A number below 1 names no receipt: it takes the next one too.
    if (!taken && p.brojRacuna >= 1)
        return p.brojRacuna;
    return noviBrojRacunaBlagajne(db, p.skladiste, p.godina, p.uvjetProdaje, p.sumiranje);
}

int KnjiziRacunBlagajne(db::Database &db, const ReceiptPosting &p)
{
    core::ProvjeriStavkeDokumenta(db, core::PrivremeneStavke::Racuni, p.multiuser);
    const int broj = slobodniBrojRacuna(db, p);
    const bool sumira = p.sumiraSe();
    const bool naknadno = p.skidaNaknadno();
    // Articles sold beyond their stock are made first, so that the lines
    // find them on stock; deferred deduction makes them at the end of day.
    stock::AutomaticDocuments automatski;
    if (!naknadno && production::imaStavkiZaProizvodnju(db, p.multiuser))
        automatski.proizvedeno = production::KnjiziAutomatskiRadniNalog(db, p);
    // Goods sold from the stock warehouse come over now, also when they
    // leave the lots only at the day's end: the summing and the deferred
    // deduction take them off the till's own warehouse.
    const bool skida = stock::knjigaSkida(db, tillBook);
    if (skida && p.izSkladistaZaliha())
        automatski.brojPrimkeMeduskladisnice = stock::KnjiziMeduskladisnicuZaliha(db, p, automatski);
    // A detailed receipt's goods leave the till's lots with the summing
    // run, which also levels the prices they were sold at.
    const bool skidaSada = skida && !naknadno && !sumira;
    if (skidaSada)
        automatski.brojIzmjeneCijena
            = stock::KnjiziIzmjenuCijenaRacuna(db, p, broj, QStringLiteral("Maloprodaja"), automatski);
    // A book that takes nothing off stock moves no goods: no book row.
    if (skida && !sumira)
        KnjiziUTrgovackuKnjigu(db, p, broj);
    KnjiziZaglavljeRacuna(db, p, broj, skida, automatski);
    KnjiziStavkeRacuna(db, p, broj, skidaSada, automatski);
    // The articles its services use leave stock with the receipt. A summed
    // receipt lies in the detailed tables, which the specifikacija does not
    // read: it gets none.
    if (!sumira)
        sales::AutomatskaSpecifikacijaUsluga(
            db, { p.skladiste, tillBook, p.godina, broj, p.skladisnaMetoda, p.multiuserProizvodnje });
    stock::ProvjeriSkladisteIKartice(db, p.debugMode);
    return broj;
}

} // namespace velto::pos
