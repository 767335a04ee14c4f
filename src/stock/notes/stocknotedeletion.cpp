/*
 * Takes a posted issue or return note back out of the books. obrisiNotu() reads the header and
 * lines, has refuseAfterLaterDocument() look for later price changes and stock-takings, then
 * undoes the stock line by line, and after that the trade book, the note's own rows and the
 * article costs. A refusal can still be thrown in the middle of the line loop, when earlier lines
 * have already been written, so the changes count only once the commit at the end is reached.
 * Table names, wording and the direction of the stock movement come from StockNoteKind.
 */
#include "stock/notes/stocknotedeletion.h"

#include "core/money.h"
#include "db/database.h"
#include "db/transaction.h"
#include "stock/engine/averageprices.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/tradebook.h"

#include <QSqlQuery>

namespace velto::stock {

namespace {

const QString deletionStep = QStringLiteral("Greška kod brisanja dokumenta");

// A posted line of the note, as its deletion gives its goods back.
struct PostedNoteLine
{
    int artikal;
    // 0 stands for the single lot of an article kept at average or last price.
    int lot;
    double kolicina;
    double cijena;
    double nabavnaCijena;
};

// The later document that last touched the lot, by its trade-book RBR: the
// one of the highest number, whose header must be there.
struct LaterDocument
{
    const char *lines;
    const char *number;
    const char *article;
    const char *header;
    const char *refusal; // "izmjene cijena", "inventure"
};

// Table and column names cannot be bound as SQL parameters, so they are put into the query text
// from these constants. The article column is named differently in the two line tables.
const LaterDocument laterDocuments[] = {
    { "STAVKE_IZMJENA_CIJENA", "BROJ_IZMJENE_CIJENA", "ARTIKAL", "IZMJENE_CIJENA", "izmjene cijena" },
    { "STAVKE_INVENTURA", "BROJ_INVENTURE", "SIFRA_ARTIKLA", "INVENTURE", "inventure" },
};

void refuseAfterLaterDocument(
    db::Database &db, const StockNoteKind &k, int skladiste, int godina, const QList<PostedNoteLine> &lines, int rbrTk)
{
    for (const LaterDocument &later : laterDocuments) {
        const QString latest
            = QStringLiteral("SELECT S.%1 FROM %2 S WHERE S.SKLADISTE = ? AND S.GODINA = ? "
                             "AND S.BROJ_PRIMKE = ? AND S.%3 = ? ORDER BY S.%1 DESC LIMIT 1")
                  .arg(QLatin1String(later.number), QLatin1String(later.lines), QLatin1String(later.article));
        for (const PostedNoteLine &line : lines) {
            QSqlQuery found = db.select(latest, { skladiste, godina, line.lot, line.artikal });
            if (!found.next())
                continue;
            const int broj = found.value(0).toInt();
            QSqlQuery header = db.select(QStringLiteral("SELECT RBR_TK FROM %1 WHERE SKLADISTE = ? AND GODINA = ? "
                                                        "AND %2 = ?")
                                             .arg(QLatin1String(later.header), QLatin1String(later.number)),
                { skladiste, godina, broj });
            // Thrown as a plain PostingError, so a caller can tell missing data from a refusal.
            if (!header.next())
                throw core::PostingError(deletionStep,
                    QStringLiteral("Ne postoji zaglavlje dokumenta %1 broj %2.")
                        .arg(QLatin1String(later.header))
                        .arg(broj));
            // With the note at RBR 40, a price change at 52 forbids the deletion and one at 31
            // does not.
            if (header.value(0).toInt() > rbrTk)
                throw RefusedNoteDeletion(deletionStep,
                    QStringLiteral("Ovu %1 nemožete stornirati jer su na artiklima iz %2 nakon njenog izdavanja "
                                   "rađene %3.")
                        .arg(k.nazivAkuzativ, k.dokumentGenitiv, QLatin1String(later.refusal)));
        }
    }
}

} // namespace

void obrisiNotu(db::Database &db, StockNote kind, int skladiste, int godina, int broj, bool debugMode)
{
    const StockNoteKind &k = stockNoteKind(kind);
    // Opened before the first read, so the checks and the changes they allow belong to one
    // transaction.
    db::Transaction transaction(db);
    const QVariantList note { skladiste, godina, broj };
    QSqlQuery header = db.select(
        QStringLiteral("SELECT RBR_TK FROM %1 WHERE SKLADISTE = ? AND GODINA = ? AND BROJ = ?").arg(k.header), note);
    if (!header.next())
        throw RefusedNoteDeletion(
            deletionStep, QStringLiteral("Ne postoji proknjižena %1 broj %2").arg(k.naziv).arg(broj));
    const int rbrTk = header.value(0).toInt();
    // Frees the statement once its value is copied, before the writes that follow on the same
    // connection.
    header.finish();

    // The lines are copied to memory because they are needed both for the check and for the stock
    // changes.
    QList<PostedNoteLine> lines;
    QSqlQuery posted = db.select(QStringLiteral("SELECT SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, CIJENA, NABAVNA_CIJENA "
                                                "FROM %1 WHERE SKLADISTE = ? AND GODINA = ? AND BROJ = ?")
                                     .arg(k.lines),
        note);
    while (posted.next())
        lines << PostedNoteLine { posted.value(0).toInt(), posted.value(1).toInt(), posted.value(2).toDouble(),
            posted.value(3).toDouble(), posted.value(4).toDouble() };
    posted.finish();

    refuseAfterLaterDocument(db, k, skladiste, godina, lines, rbrTk);

    QList<int> recosted;
    for (const PostedNoteLine &line : lines) {
        // Read anew for each line: when two lines share a lot, the second starts from the quantity
        // the first has just written.
        const std::optional<NoteLot> lot = lotOfArticle(db, skladiste, godina, line.lot, line.artikal);
        // A line without its lot also skips the price check and the re-costing.
        if (!lot)
            continue;
        if (!core::samePrice(lot->cijena, line.cijena))
            throw RefusedNoteDeletion(deletionStep,
                QStringLiteral("Ovu %1 nemožete izbrisati jer neki artikal iz %2 više nema istu cijenu na "
                               "skladištu.")
                    .arg(k.nazivAkuzativ, k.dokumentGenitiv));
        // Only the single lot of average or last price has a purchase
        // price that other documents share.
        if (!core::samePrice(lot->nabavnaCijena, line.nabavnaCijena) && line.lot == 0)
            recosted << line.artikal;
        // Undoes the movement of the posting. With 10 on hand and a line of 4, a sign of -1 gives
        // 10 + 4 = 14 and a sign of +1 gives 10 - 4 = 6; a line of 12 with a sign of +1 would give
        // -2 and is refused below.
        const double kolicina = core::sumQuantities(lot->kolicina, -k.sign * line.kolicina);
        // Compared after rounding, so a tiny floating-point remainder does not count as below
        // zero.
        if (core::round10(kolicina) < 0)
            throw RefusedNoteDeletion(deletionStep,
                QStringLiteral("Ovu %1 nemožete izbrisati jer bi količina na skladištu nekog artikla iz %2 "
                               "pala ispod nule.")
                    .arg(k.nazivAkuzativ, k.dokumentGenitiv));
        // The free quantity moves by the same decimal as the quantity on hand.
        db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = ?, KOLICINA_PRIVREMENO = ? WHERE SKLADISTE = ? "
                               "AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            { kolicina, core::sumQuantities(lot->slobodno, -k.sign * line.kolicina), skladiste, godina, line.lot,
                line.artikal });
    }
    // The removed row tells from which place on the book's running value has to be rewritten.
    const int row = obrisiRedoveDokumentaVeleprodaje(db, skladiste, godina, k.tipDokumenta, broj);
    PreracunajKnjiguVeleprodaje(db, skladiste, godina, prviPromijenjeniRbr({ row }));
    // The lines go with their header, also where no relation takes them.
    db.exec(QStringLiteral("DELETE FROM %1 WHERE SKLADISTE = ? AND GODINA = ? AND BROJ = ?").arg(k.lines), note);
    db.exec(QStringLiteral("DELETE FROM %1 WHERE SKLADISTE = ? AND GODINA = ? AND BROJ = ?").arg(k.header), note);
    // Done after the note's rows are deleted, so the re-costing cannot count them.
    for (int artikal : recosted)
        PreracunajCijeneArtikla(db, skladiste, godina, artikal, false);
    // Sees the final state of all tables; an exception from it skips the commit.
    ProvjeriSkladisteIKartice(db, debugMode);
    transaction.commit();
}

} // namespace velto::stock
