/*
 * Returns the goods of a posted specifikacija to their lots and marks its header cancelled, inside
 * a transaction the caller owns. The header comes first, because its RBR_TK places the document in
 * the trade book for the later checks. The lines are then gone through twice: once to look for a
 * later stock-taking, once to check lot and price and give the quantity back. The counter-row, the
 * recomputed book and the header's mark follow. A refusal in the second pass can come after
 * earlier lines were written, so the caller has to roll back on any exception.
 */
#include "sales/itemisationcancellation.h"

#include "core/money.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/values.h"
#include "stock/engine/lateruse.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/outgoingline.h"
#include "stock/engine/tradebook.h"

#include <QSqlQuery>

namespace velto::sales {

namespace {

struct ItemisationLine
{
    stock::OutgoingLine line;
    double kolicina = 0;
};

QVariantList itemisationKey(const ItemisationCancellation &c)
{
    return { c.skladiste, c.godina, c.broj };
}

QList<ItemisationLine> linesOf(db::Database &db, const ItemisationCancellation &c)
{
    // The columns stand in the order the braces below fill: lot, article, price and purchase price
    // go into the OutgoingLine, the quantity beside it. Changing one without the other would mix
    // up figures without an error.
    QSqlQuery q = db.select(QStringLiteral("SELECT BROJ_PRIMKE, SIFRA_ARTIKLA, CIJENA, NABAVNA_CIJENA, KOLICINA "
                                           "FROM STAVKE_SPECIFIKACIJA WHERE SKLADISTE = ? AND GODINA = ? "
                                           "AND BROJ_SPECIFIKACIJE = ? ORDER BY SIFRA_ARTIKLA, BROJ_PRIMKE"),
        itemisationKey(c));
    QList<ItemisationLine> lines;
    while (q.next())
        lines << ItemisationLine { { q.value(0).toInt(), q.value(1).toInt(), q.value(2).toDouble(),
                                         q.value(3).toDouble() },
            q.value(4).toDouble() };
    return lines;
}

const QString refusalStart = QStringLiteral("Vezanu specifikaciju nemožete stornirati jer su na artiklima iz "
                                            "specifikacije nakon njenog izdavanja rađene ");

CancelledItemisation cancelItemisation(db::Database &db, const ItemisationCancellation &c)
{
    QSqlQuery header = db.select(QStringLiteral("SELECT RBR_TK, STORNO FROM SPECIFIKACIJE WHERE SKLADISTE = ? "
                                                "AND GODINA = ? AND BROJ_SPECIFIKACIJE = ?"),
        itemisationKey(c));
    if (!header.next())
        throw Error(QStringLiteral("Ne postoji specifikacija broj %1").arg(c.broj));
    const int rbrTk = header.value(0).toInt();
    // Cancelled on its own before: its goods are back already.
    if (db::isYes(header.value(1)))
        return {};
    // The statement is closed before the same header row is updated further down; what is needed
    // from it has been copied out.
    header.finish();

    const QList<ItemisationLine> lines = linesOf(db, c);
    // This pass only reads. The search starts after the specifikacija's own RBR, so a stock-taking
    // posted before it does not stand in the way.
    for (const ItemisationLine &l : lines) {
        const stock::LotUseSearch afterIt { .skladiste = c.skladiste,
            .godina = c.godina,
            .brojPrimke = l.line.brojPrimke,
            .sifraArtikla = l.line.artikal,
            .nakonRbrTk = rbrTk };
        if (stock::laterUseOfLots(db, afterIt, { stock::LotUser::Inventura }))
            throw RefusedCancellation(refusalStart + QStringLiteral("inventure."));
    }
    CancelledItemisation done { true, {} };
    const stock::OutgoingDocument document { c.skladiste, c.godina, rbrTk, 0 };
    for (const ItemisationLine &l : lines) {
        const stock::OutgoingCheck check = stock::provjeriCijenuIzlaza(db, document, l.line);
        if (!check.lotExists) {
            // Goods with nowhere to go would be lost; a line of nothing
            // has none at stake.
            if (core::round10(l.kolicina) == 0)
                continue;
            throw RefusedCancellation(QStringLiteral("Vezanu specifikaciju nemožete stornirati jer više ne postoji "
                                                     "nabava artikla '%1' (primka %2) na koju bi se roba vratila.")
                                          .arg(stock::nazivArtiklaPoSifri(db, l.line.artikal))
                                          .arg(l.line.brojPrimke));
        }
        // Asked only once the lot is known to exist, as a missing lot has its own message and its
        // own exception for a zero quantity.
        if (check.refusal != stock::OutgoingRefusal::None)
            throw RefusedCancellation(refusalStart + QStringLiteral("izmjene cijena."));
        stock::vratiNaLot(db, c.skladiste, c.godina, l.line.brojPrimke, l.line.artikal, l.kolicina);
        // An article is noted once however many of its lots moved: lines for article 5 on lots 17
        // and 23 put a single 5 in the list.
        if (check.purchasePriceMoved && !done.zaPreracun.contains(l.line.artikal))
            done.zaPreracun << l.line.artikal;
    }
    // c.rbrTk is the new number for the counter-row; the local rbrTk is the one the specifikacija
    // was posted under and serves only the checks above.
    stock::upisiProtuRedKnjige(db, c.skladiste, c.godina, QStringLiteral("SPECIFIKACIJA"), c.broj, c.rbrTk,
        QStringLiteral("STORNO SPECIFIKACIJE"), QStringLiteral("Storno specifikacije "), c.datumStorna);
    // The counter-row must be in the book by now, or the recomputed values would leave it out.
    stock::PreracunajKnjiguVeleprodaje(db, c.skladiste, c.godina);
    // The new values are bound first and the key after them, as the placeholders stand. STORNO is
    // the mark tested at the top, so a second call returns early and gives no goods back twice.
    db.exec(QStringLiteral("UPDATE SPECIFIKACIJE SET STORNO = -1, STORNO_RBR_TK = ?, DATUM_STORNA = ?, "
                           "RBR_STORNO_DOKUMENTA = ? WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_SPECIFIKACIJE = ?"),
        QVariantList { c.rbrTk, db::isoDate(c.datumStorna), c.rbrStornoDokumenta } + itemisationKey(c));
    return done;
}

} // namespace

CancelledItemisation StornirajVezanuSpecifikaciju(db::Database &db, const ItemisationCancellation &c)
{
    return core::postingStep(itemisationCancellationStep, [&] { return cancelItemisation(db, c); });
}

} // namespace velto::sales
