#include "pos/receiptlines.h"

#include "core/postingerror.h"
#include "db/database.h"
#include "pos/lotholds.h"
#include "pos/receiptposting.h"
#include "stock/engine/salelinelots.h"
#include "stock/engine/salesline.h"

namespace velto::pos {

void KnjiziStavkeRacuna(
    db::Database &db, const ReceiptPosting &p, int brojRacuna, bool skidanje, const stock::AutomaticDocuments &automatski)
{
    core::postingStep(QStringLiteral("Greška kod knjiženja stavki računa"), [&] {
        // A line marked to be produced that this posting did not make (the
        // deduction is deferred) waits for the day's end as any line
        // without stock does: a posted line always has a purchase price.
        db.exec(QStringLiteral("UPDATE STAVKE_RACUNA_PRIVREMENO SET NABAVNA_CIJENA = 0 WHERE Multiuser_sifra = ? "
                               "AND NABAVNA_CIJENA IS NULL"),
            { p.multiuser });
        if (automatski.brojPrimkeMeduskladisnice != 0)
            stock::SpojiStavkePreneseneRobe(db, p, automatski);
        if (skidanje)
            stock::SkiniStavkeSaZaliha(db, p, automatski);
        else
            stock::ZadrziPrenesenuRobu(db, p, automatski);
        // The employees follow their service line to the posted number, so
        // that they still name it when a taken number was replaced.
        db.exec(QStringLiteral("UPDATE STAVKE_RACUNA_PRIVREMENO SET BROJ_RACUNA = ? WHERE Multiuser_sifra = ?"),
            { brojRacuna, p.multiuser });
        db.exec(QStringLiteral("UPDATE STAVKE_RACUNA_DJELATNICI_PRIVREMENO SET BROJ_RACUNA = ? WHERE Multiuser_sifra = ?"),
            { brojRacuna, p.multiuser });
        db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?")
                    .arg(p.sumiraSe() ? QLatin1String("STAVKE_RACUNA_DETALJNO") : QLatin1String("STAVKE_RACUNA"),
                        stock::salesLineColumns),
            { p.multiuser });
        // Detailed receipts keep no employees.
        if (!p.sumiraSe())
            db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_DJELATNICI (%1) SELECT %1 FROM "
                                   "STAVKE_RACUNA_DJELATNICI_PRIVREMENO WHERE Multiuser_sifra = ?")
                        .arg(stock::salesLineEmployeeColumns),
                { p.multiuser });
        // Goods that left the lots, or leave them with the day's deferred
        // deduction or summing, stay held; a book that takes nothing off
        // stock gives the holds back, or the lots' free quantity would fall
        // for good.
        if (!skidanje && !p.skidaNaknadno() && !p.sumiraSe())
            releaseHolds(db, p.multiuser);
        db.exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"), { p.multiuser });
        db.exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_DJELATNICI_PRIVREMENO WHERE Multiuser_sifra = ?"),
            { p.multiuser });
    });
}

} // namespace velto::pos
