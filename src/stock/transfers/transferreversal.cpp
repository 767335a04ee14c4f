/*
 * Undoes a posted transfer, either one line or the whole document, in the source and the target
 * warehouse. Both routines read the header for the target warehouse, the receiving note and the
 * book position, and compare each line with its lot as it is now. Goods then return to their
 * source lots, the note's side is removed, and the trade book is adjusted. Neither opens a
 * transaction, so the caller must own one and roll it back on an error, as writes may already have
 * been made.
 */
#include "stock/transfers/transferreversal.h"

#include "core/money.h"
#include "db/database.h"
#include "db/error.h"
#include "purchasing/receivingnotedeletion.h"
#include "purchasing/receivingnotelines.h"
#include "stock/engine/averageprices.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/tradebook.h"

#include <QList>
#include <QSqlQuery>

#include <optional>

namespace velto::stock {

namespace {

// What the reversal needs from the header: the target warehouse, the number of the receiving note
// there, and the transfer's position in the source warehouse's trade book.
struct PostedHeader
{
    int odrediste = 0;
    int brojPrimke = 0;
    int rbrTk = 0;
};

PostedHeader postedHeaderOf(db::Database &db, const PostedTransferKey &k)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT ODREDISNO_SKLADISTE, BROJ_ODREDISNE_PRIMKE, RBR_TK FROM MEDUSKLADISNICE "
                                         "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_MEDUSKLADISNICE = ?"),
        { k.skladiste, k.godina, k.broj });
    // Both reversals start here, so a transfer that is already gone ends in this error before
    // anything is written.
    if (!q.next())
        throw Error(QStringLiteral("Ne postoji proknjižena međuskladišnica broj %1").arg(k.broj));
    return { q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt() };
}

// Quantity and prices as the transfer recorded them, to be compared with LotNow, the state of the
// same lot today.
struct LineToReverse
{
    int artikal = 0;
    int brojPrimke = 0;
    double kolicina = 0;
    double nabavnaCijena = 0;
    double cijena = 0;
    double vrijednost = 0;
};

QList<LineToReverse> linesToReverse(db::Database &db, const PostedTransferKey &k, std::optional<int> artikal = {},
    std::optional<int> brojPrimke = {})
{
    QString sql = QStringLiteral("SELECT SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, CIJENA, VRIJEDNOST "
                                 "FROM STAVKE_MEDUSKLADISNICA "
                                 "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_MEDUSKLADISNICE = ?");
    QVariantList values { k.skladiste, k.godina, k.broj };
    // The filter applies only when article and lot are both given. With one of them alone all
    // lines of the transfer are returned.
    if (artikal && brojPrimke) {
        sql += QStringLiteral(" AND SIFRA_ARTIKLA = ? AND BROJ_PRIMKE = ?");
        values << *artikal << *brojPrimke;
    }
    sql += QStringLiteral(" ORDER BY RBR_STAVKE, SIFRA_ARTIKLA, BROJ_PRIMKE");
    QSqlQuery q = db.exec(sql, values);
    QList<LineToReverse> lines;
    while (q.next())
        lines << LineToReverse { q.value(0).toInt(), q.value(1).toInt(), q.value(2).toDouble(), q.value(3).toDouble(),
            q.value(4).toDouble(), q.value(5).toDouble() };
    return lines;
}

// The lot's quantity and prices at the moment of reading. Giving goods back makes the quantity out
// of date, so it has to be read anew for each line.
struct LotNow
{
    double kolicina = 0;
    double nabavnaCijena = 0;
    double cijena = 0;
};

std::optional<LotNow> lotNow(db::Database &db, const PostedTransferKey &k, const LineToReverse &l)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT KOLICINA, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\" FROM NABAVE "
                                         "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        { k.skladiste, k.godina, l.brojPrimke, l.artikal });
    // No row means the lot has been removed. Deleting a single line treats that as an error, while
    // the reversal of the whole transfer passes over the line.
    if (!q.next())
        return std::nullopt;
    return LotNow { q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble() };
}

// Whether the latest stock-taking that counted the line's lot came after
// the transfer in the trade book.
bool countedAfterTransfer(db::Database &db, const PostedTransferKey &k, const PostedHeader &h, const LineToReverse &l)
{
    // Only the highest-numbered stock-taking that contains the lot is looked at, and trade-book
    // positions stand for time. A count at position 40 comes after a transfer at 31 and blocks the
    // reversal, one at 25 does not, and a lot never counted gives false.
    const QVariant rbrTk = db.scalar(QStringLiteral("SELECT I.RBR_TK FROM INVENTURE I WHERE I.SKLADISTE = ? "
                                                    "AND I.GODINA = ? AND I.BROJ_INVENTURE = ("
                                                    "SELECT MAX(S.BROJ_INVENTURE) FROM STAVKE_INVENTURA S "
                                                    "WHERE S.SKLADISTE = ? AND S.GODINA = ? AND S.BROJ_PRIMKE = ? "
                                                    "AND S.SIFRA_ARTIKLA = ?)"),
        { k.skladiste, k.godina, k.skladiste, k.godina, l.brojPrimke, l.artikal });
    return rbrTk.isValid() && rbrTk.toInt() > h.rbrTk;
}

// The goods go back onto the lot they left, free for other documents.
void giveBackToLot(db::Database &db, const PostedTransferKey &k, const LineToReverse &l, const LotNow &lot)
{
    // KOLICINA is written as a finished sum, so the lot passed in must be freshly read: lines of 2
    // and 3 returning to a lot of 4 make 6 and then 9, where a stale reading would end at 7. The
    // free quantity grows by the line within the statement, which keeps what other documents hold,
    // and an empty one counts as 0.
    db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = ?, KOLICINA_PRIVREMENO = COALESCE(KOLICINA_PRIVREMENO, 0) + ? "
                           "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        { core::sumQuantities(lot.kolicina, l.kolicina), l.kolicina, k.skladiste, k.godina, l.brojPrimke, l.artikal });
}

bool targetNoteHasArticle(db::Database &db, const PostedTransferKey &k, const PostedHeader &h, int artikal)
{
    // Only lines of the kind ART count, since SIFRA alone does not say that a note line is an
    // article.
    return db
        .scalar(QStringLiteral("SELECT 1 FROM STAVKE_PRIMKI WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                               "AND TIP_STAVKE = 'ART' AND SIFRA = ?"),
            { h.odrediste, k.godina, h.brojPrimke, artikal })
        .isValid();
}

// A lot of the target warehouse that the note's goods made and that is
// empty again goes with them, as it came.
void dropEmptiedTargetLots(db::Database &db, const PostedTransferKey &k, const PostedHeader &h, std::optional<int> artikal)
{
    // Both the quantity on hand and the free quantity must be 0. The articles are found through
    // the transfer's own lines, so this has to run before those lines are deleted. Lot number 0 is
    // included beside the note's own number, because goods may lie on an article's single lot.
    QString sql = QStringLiteral("DELETE FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE IN (0, ?) "
                                 "AND KOLICINA = 0 AND COALESCE(KOLICINA_PRIVREMENO, 0) = 0 AND SIFRA_ARTIKLA IN "
                                 "(SELECT SIFRA_ARTIKLA FROM STAVKE_MEDUSKLADISNICA WHERE SKLADISTE = ? AND GODINA = ? "
                                 "AND BROJ_MEDUSKLADISNICE = ?)");
    QVariantList values { h.odrediste, k.godina, h.brojPrimke, k.skladiste, k.godina, k.broj };
    if (artikal) {
        sql += QStringLiteral(" AND SIFRA_ARTIKLA = ?");
        values << *artikal;
    }
    db.exec(sql, values);
}

} // namespace

void ObrisiStavkuMeduskladisnice(
    db::Database &db, const PostedTransferKey &k, int artikal, int brojPrimke, bool debugMode)
{
    const PostedHeader h = postedHeaderOf(db, k);
    // All checks come before the first write, so a refusal at any of them leaves the data as it
    // was.
    const QList<LineToReverse> found = linesToReverse(db, k, artikal, brojPrimke);
    if (found.isEmpty())
        throw Error(QStringLiteral("Nije pronađena stavka međuskladišnice."));
    const LineToReverse &l = found.first();
    const std::optional<LotNow> lot = lotNow(db, k, l);
    // Goods whose lot is gone would have nowhere to go back to.
    if (!lot)
        throw Error(QStringLiteral("Napravljen je storno primke po kojoj je ušao artikal ")
            + nazivArtiklaPoSifri(db, artikal));
    // A different selling price on the lot means it was changed after the transfer, and goods
    // returned at the old price would no longer match the lot.
    if (!core::samePrice(lot->cijena, l.cijena))
        throw Error(QStringLiteral("Ovu stavku međuskladišnice nemožete obrisati jer su na njoj nakon izrade "
                                   "međuskladišnice rađene izmjene cijena."));
    if (countedAfterTransfer(db, k, h, l))
        throw Error(QStringLiteral("Ovu stavku međuskladišnice nemožete obrisati jer su na njoj nakon izrade "
                                   "međuskladišnice rađene inventure."));
    const int ofArticle = db.scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_MEDUSKLADISNICA WHERE SKLADISTE = ? "
                                                   "AND GODINA = ? AND BROJ_MEDUSKLADISNICE = ? AND SIFRA_ARTIKLA = ?"),
                                 { k.skladiste, k.godina, k.broj, artikal })
                               .toInt();
    // If an article left from two lots, 3 pieces from one and 2 from another, the note may hold
    // one line of 5. Removing that line for the sake of one lot would also take the other's
    // pieces, so only the whole transfer can be reversed.
    if (ofArticle > 1 && targetNoteHasArticle(db, k, h, artikal))
        throw Error(QStringLiteral("Artikal je na više stavki ove međuskladišnice, a odredišna primka ima za njih "
                                   "jednu stavku: stavku nemožete obrisati, međuskladišnicu možete stornirati."));

    giveBackToLot(db, k, l, *lot);
    // A header with position 0 names no trade-book row, so the book is left alone.
    if (h.rbrTk != 0)
        addToWholesaleRow(db, k.skladiste, k.godina, h.rbrTk, l.vrijednost, 0);
    // A note line already gone needs nothing undone.
    if (targetNoteHasArticle(db, k, h, artikal)) {
        // The emptied lots are dropped after the note line, whose removal takes the goods off
        // them, and before the transfer line below, which the lot search still needs.
        purchasing::ObrisiStavkuPrimke(db, h.odrediste, k.godina, h.brojPrimke, artikal);
        dropEmptiedTargetLots(db, k, h, artikal);
    }
    // Only the line goes. The header stays, even when this was its last line.
    db.exec(QStringLiteral("DELETE FROM STAVKE_MEDUSKLADISNICA WHERE SKLADISTE = ? AND GODINA = ? "
                           "AND BROJ_MEDUSKLADISNICE = ? AND SIFRA_ARTIKLA = ? AND BROJ_PRIMKE = ?"),
        { k.skladiste, k.godina, k.broj, artikal, brojPrimke });
    ProvjeriSkladisteIKartice(db, debugMode);
}

bool JeKnjizenaMeduskladisnica(db::Database &db, const PostedTransferKey &k)
{
    return db
        .scalar(QStringLiteral("SELECT 1 FROM MEDUSKLADISNICE WHERE SKLADISTE = ? AND GODINA = ? "
                               "AND BROJ_MEDUSKLADISNICE = ?"),
            { k.skladiste, k.godina, k.broj })
        .isValid();
}

bool PostojiOdredisnaPrimka(db::Database &db, const PostedTransferKey &k)
{
    // The note is looked up through the transfer's header, so a missing transfer gives false just
    // as a missing note does. A caller that must tell them apart asks JeKnjizenaMeduskladisnica
    // first.
    return db
        .scalar(QStringLiteral("SELECT 1 FROM PRIMKE P JOIN MEDUSKLADISNICE M ON P.SKLADISTE = M.ODREDISNO_SKLADISTE "
                               "AND P.GODINA = M.GODINA AND P.\"BROJ PRIMKE\" = M.BROJ_ODREDISNE_PRIMKE "
                               "WHERE M.SKLADISTE = ? AND M.GODINA = ? AND M.BROJ_MEDUSKLADISNICE = ?"),
            { k.skladiste, k.godina, k.broj })
        .isValid();
}

void StornirajMeduskladisnicu(db::Database &db, const PostedTransferKey &k, bool debugMode)
{
    const PostedHeader h = postedHeaderOf(db, k);
    // The target side goes first, because the note's deletion may be refused and the source goods
    // must then stay where they are. A note that is already gone is passed over and the source
    // side is still reversed.
    if (PostojiOdredisnaPrimka(db, k)) {
        try {
            purchasing::ObrisiPrimku(db, h.odrediste, k.godina, h.brojPrimke, false);
            dropEmptiedTargetLots(db, k, h, std::nullopt);
        } catch (const purchasing::RefusedDeletion &refusal) {
            // Only a refused deletion gets the added explanation. Other errors pass through
            // unchanged.
            throw Error(refusal.message() + QStringLiteral("\nZbog nemogućnosti storniranja primke storno "
                                                           "međuskladišnice je prekinut."));
        }
    }

    const QList<LineToReverse> lines = linesToReverse(db, k);
    QList<int> recost;
    // This pass changes no stock. It compares every line whose lot still exists, so one changed
    // price stops the reversal before any goods are given back.
    for (const LineToReverse &l : lines) {
        const std::optional<LotNow> lot = lotNow(db, k, l);
        if (!lot)
            continue;
        if (!core::samePrice(lot->cijena, l.cijena))
            throw Error(QStringLiteral("Ovu međuskladišnicu nemožete stornirati jer su na artiklima iz "
                                       "međuskladišnice nakon njenog knjiženja rađene izmjene cijena."));
        // Lot number 0 is the article's single lot with an average purchase price. If that average
        // has moved away from the transfer's price, the article is noted once, however many lines
        // it has, and its prices are recalculated at the end, when the transfer no longer exists.
        if (l.brojPrimke == 0 && !core::samePrice(lot->nabavnaCijena, l.nabavnaCijena) && !recost.contains(l.artikal))
            recost << l.artikal;
    }
    for (const LineToReverse &l : lines)
        if (countedAfterTransfer(db, k, h, l))
            throw Error(QStringLiteral("Ovu međuskladišnicu nemožete stornirati jer su na artiklima iz "
                                       "međuskladišnice nakon njenog knjiženja rađene inventure."));
    // Lines of one lot go back one after the other.
    for (const LineToReverse &l : lines)
        if (const std::optional<LotNow> lot = lotNow(db, k, l))
            giveBackToLot(db, k, l, *lot);

    // The book rows are found by document name and number. A merged transfer is found as well,
    // because its remaining row carries the number of the transfer that was kept.
    const int row
        = obrisiRedoveDokumentaVeleprodaje(db, k.skladiste, k.godina, QStringLiteral("MEĐUSKLADIŠNICA"), k.broj);
    // The running stock value is written again from the position derived from the deleted row,
    // since the later rows build on it.
    PreracunajKnjiguVeleprodaje(db, k.skladiste, k.godina, prviPromijenjeniRbr({ row }));
    // The lines go with their header, also where the engine leaves that to us.
    db.exec(QStringLiteral("DELETE FROM STAVKE_MEDUSKLADISNICA WHERE SKLADISTE = ? AND GODINA = ? "
                           "AND BROJ_MEDUSKLADISNICE = ?"),
        { k.skladiste, k.godina, k.broj });
    db.exec(QStringLiteral("DELETE FROM MEDUSKLADISNICE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_MEDUSKLADISNICE = ?"),
        { k.skladiste, k.godina, k.broj });
    // The single lot's average counted the goods as gone at their price.
    for (int artikal : recost)
        PreracunajCijeneArtikla(db, k.skladiste, k.godina, artikal, false);
    // The check comes last, after stock, book and prices have all been changed, and an error from
    // it reaches the caller before the commit.
    ProvjeriSkladisteIKartice(db, debugMode);
}

} // namespace velto::stock
