/*
 * Deletes a posted specifikacija in one transaction, with its lines, its trade-book row and its
 * price change. A missing or cancelled one is refused before anything is written; the goods then
 * go back through the guards shared with the cancellation, and the records are removed after them.
 */
#include "sales/itemisations/itemisationdeletion.h"

#include "db/database.h"
#include "db/transaction.h"
#include "sales/itemisations/itemisationcancellation.h"
#include "sales/itemisations/itemisationposting.h"
#include "sales/posting/outgoingdeletion.h"
#include "stock/engine/averageprices.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/tradebook.h"

namespace velto::sales {

void ObrisiSpecifikaciju(db::Database &db, const ItemisationToDelete &s)
{
    db::Transaction transaction(db);
    const std::optional<PostedItemisationHeader> h = proknjizenaSpecifikacija(db, s.skladiste, s.godina, s.broj);
    if (!h)
        throw RefusedItemisationChange(QStringLiteral("Ne postoji proknjižena specifikacija broj %1").arg(s.broj));
    if (h->storno)
        throw RefusedItemisationChange(QStringLiteral("Ovu specifikaciju nemožete izbrisati jer je stornirana."));
    const QList<int> recost = vratiRobuSpecifikacije(db, *h, ItemisationReversal::Brisanje);
    obrisiRedKnjige(db, s.skladiste, s.godina, h->rbrTk, QStringLiteral("SPECIFIKACIJA"), s.broj);
    // Must follow the return of the goods, whose guards expect the lots still at the levelled
    // prices. The RBR it returns joins the specifikacija's own below, to find where the book's
    // recomputation starts.
    const int change = obrisiIzmjenuCijena(db, s.skladiste, s.godina, h->izmjenaCijena, true);
    stock::PreracunajKnjiguVeleprodaje(db, s.skladiste, s.godina, stock::prviPromijenjeniRbr({ h->rbrTk, change }));
    // The lines go with their header, so that a number given again finds
    // none of them.
    for (const char *table : { "STAVKE_SPECIFIKACIJA", "SPECIFIKACIJE" })
        db.exec(QStringLiteral("DELETE FROM %1 WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_SPECIFIKACIJE = ?")
                    .arg(QLatin1String(table)),
            { s.skladiste, s.godina, s.broj });
    // The articles are recosted once the document's rows are gone, and the stock check is last
    // before the commit, so its failure restores everything.
    for (int artikal : recost)
        stock::PreracunajCijeneArtikla(db, s.skladiste, s.godina, artikal, false);
    stock::ProvjeriSkladisteIKartice(db, s.debugMode);
    transaction.commit();
}

} // namespace velto::sales
