/*
 * Condenses one day's transfers into a warehouse, one source warehouse at a time, inside a single
 * transaction. For each source the transfers and their receiving notes are read into lists of
 * Document, whose first element is the document that survives. Lines are summed in memory before
 * the old ones are deleted, the trade-book rows are folded into one, and the summed lines are
 * inserted under the surviving number. The surviving notes of all sources are then renumbered
 * together, and the stock check runs last, before the commit.
 */
#include "stock/transfers/transfermerge.h"

#include "db/database.h"
#include "db/transaction.h"
#include "db/values.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"

#include <QSqlQuery>

#include <algorithm>
#include <limits>

namespace velto::stock {

namespace {

// Serves for transfers and receiving notes alike, and for notes primka stays 0. The order within a
// list matters, because the merge functions keep the first element and delete the others.
struct Document
{
    int broj = 0;
    // The document's position (RBR) in the wholesale trade book of its own warehouse.
    int rbrTk = 0;
    int primka = 0; // a transfer's receiving note in the receiving warehouse
};

// Builds the placeholders of an SQL IN list, so 3 gives "?, ?, ?". Zero would give an empty list,
// which is why the merge skips empty groups before it gets here.
QString marks(qsizetype n)
{
    QStringList m;
    m.fill(QStringLiteral("?"), n);
    return m.join(u", ");
}

QVariantList numbersOf(const QList<Document> &documents)
{
    QVariantList numbers;
    for (const Document &d : documents)
        numbers << d.broj;
    return numbers;
}

// Derives a price or a percentage from summed values, giving 0 where the divisor is 0. A value of
// 50 over a quantity of 4 gives 12.5, and with factor 100 a part of 30 in 120 gives 25.
double ratio(double part, double whole, double factor = 1)
{
    return whole == 0 ? 0 : factor * part / whole;
}

// One merged document's rows of the wholesale trade book become the row at
// the group's last position, which takes the sums of their values and the
// first document's number and text; the others go. The running stock
// value is written again after it, as goods now move at that position.
// Returns that position.
int mergeBookRows(db::Database &db, int skladiste, int godina, const QList<Document> &group)
{
    // With rows at positions 31, 35 and 40, the row at 40 stays and takes the sums, 31 and 35 go,
    // and the recalculation starts from the lowest position that prviPromijenjeniRbr gives for the
    // three.
    QVariantList rbrs;
    int last = 0;
    int first = std::numeric_limits<int>::max();
    for (const Document &d : group) {
        rbrs << d.rbrTk;
        last = std::max(last, d.rbrTk);
        first = std::min(first, prviPromijenjeniRbr({ d.rbrTk }));
    }
    const QVariantList key { skladiste, godina };
    // The sums have to be read before the DELETE below, which removes the rows they come from.
    QSqlQuery sums = db.exec(QStringLiteral("SELECT SUM(NABAVA_VRIJEDNOST), SUM(PRODAJA_VRIJEDNOST), "
                                            "SUM(PRODAJA_POREZ), SUM(PRODAJA_UKUPNO) FROM TRGOVACKA_KNJIGA_VELEPRODAJE "
                                            "WHERE SKLADISTE = ? AND GODINA = ? AND RBR IN (%1)")
                                 .arg(marks(rbrs.size())),
        key + rbrs);
    sums.next();
    const QVariantList values { sums.value(0).toDouble(), sums.value(1).toDouble(), sums.value(2).toDouble(),
        sums.value(3).toDouble() };
    sums.finish();
    // The text is also fetched before the DELETE, since the first document's row goes unless it
    // happens to be the last of the group.
    const QVariant opis = db.scalar(
        QStringLiteral("SELECT OPIS FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? AND GODINA = ? AND RBR = ?"),
        key + QVariantList { group.first().rbrTk });
    db.exec(QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? AND GODINA = ? "
                           "AND RBR IN (%1) AND RBR <> ?")
                .arg(marks(rbrs.size())),
        key + rbrs + QVariantList { last });
    // The row takes the first document's number because that document survives, so a later search
    // of the book by document number still finds it.
    db.exec(QStringLiteral("UPDATE TRGOVACKA_KNJIGA_VELEPRODAJE SET BROJ_DOKUMENTA = ?, OPIS = ?, NABAVA_VRIJEDNOST = ?, "
                           "PRODAJA_VRIJEDNOST = ?, PRODAJA_POREZ = ?, PRODAJA_UKUPNO = ? "
                           "WHERE SKLADISTE = ? AND GODINA = ? AND RBR = ?"),
        QVariantList { group.first().broj, opis } + values + key + QVariantList { last });
    PreracunajKnjiguVeleprodaje(db, skladiste, godina, first);
    // The callers must store this position in the surviving header, whose own RBR_TK may name a
    // row that has just been deleted.
    return last;
}

QList<Document> transfersFrom(db::Database &db, int izvor, const TransferMerge &m)
{
    // Ordering by number puts the lowest transfer first, and that is the one mergeTransfers keeps.
    QSqlQuery q = db.exec(QStringLiteral("SELECT BROJ_MEDUSKLADISNICE, RBR_TK, BROJ_ODREDISNE_PRIMKE FROM MEDUSKLADISNICE "
                                         "WHERE SKLADISTE = ? AND ODREDISNO_SKLADISTE = ? AND GODINA = ? AND DATUM = ? "
                                         "ORDER BY BROJ_MEDUSKLADISNICE"),
        { izvor, m.skladiste, m.godina, db::isoDate(m.dan) });
    QList<Document> transfers;
    while (q.next())
        transfers.append({ q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt() });
    return transfers;
}

// The receiving notes the transfers made: notes without a supplier, posted
// under a method with one lot per article, in the transfers' order.
QList<Document> notesOf(db::Database &db, const QList<Document> &transfers, const TransferMerge &m)
{
    QList<Document> notes;
    for (const Document &t : transfers) {
        // Several transfers can name the same note. It is taken once, so its number and book
        // position do not enter the group twice.
        if (std::any_of(notes.cbegin(), notes.cend(), [&](const Document &n) { return n.broj == t.primka; }))
            continue;
        QSqlQuery q = db.exec(QStringLiteral("SELECT RBR_TK FROM PRIMKE WHERE SKLADISTE = ? AND GODINA = ? "
                                             "AND \"BROJ PRIMKE\" = ? AND COALESCE(\"SIFRA DOBAVLJACA\", 0) = 0 "
                                             "AND SkladisnaMetoda IN (?, ?)"),
            { m.skladiste, m.godina, t.primka, metodaZadnjaCijena, metodaProsjecnaCijena });
        // A note that does not meet the conditions is left out of the list, and the merge then
        // leaves its header, lines and book row as they are.
        if (q.next())
            notes.append({ t.primka, q.value(0).toInt(), 0 });
    }
    return notes;
}

// The transfers of one source become the first: its lines summed per
// article, source lot and margin, the later ones and their book rows gone.
void mergeTransfers(db::Database &db, int izvor, const QList<Document> &transfers, const TransferMerge &m)
{
    const int first = transfers.first().broj;
    const QVariantList key { izvor, m.godina };
    const QVariantList numbers = numbersOf(transfers);
    // GROUP BY treats empty margins as equal, so lines of one article and lot without a margin
    // also become one line, while different margins stay on separate lines.
    QSqlQuery q = db.exec(QStringLiteral("SELECT SIFRA_ARTIKLA, BROJ_PRIMKE, MALOPRODAJNA_MARZA, SUM(KOLICINA), "
                                         "SUM(NABAVNA_VRIJEDNOST), SUM(VRIJEDNOST), SUM(ODREDISNA_VRIJEDNOST) "
                                         "FROM STAVKE_MEDUSKLADISNICA WHERE SKLADISTE = ? AND GODINA = ? "
                                         "AND BROJ_MEDUSKLADISNICE IN (%1) "
                                         "GROUP BY SIFRA_ARTIKLA, BROJ_PRIMKE, MALOPRODAJNA_MARZA "
                                         "ORDER BY SIFRA_ARTIKLA, BROJ_PRIMKE, MALOPRODAJNA_MARZA")
                              .arg(marks(numbers.size())),
        key + numbers);
    QList<QVariantList> lines;
    while (q.next()) {
        const double kolicina = q.value(3).toDouble();
        const double nabavna = q.value(4).toDouble(), vrijednost = q.value(5).toDouble(),
                     odredisna = q.value(6).toDouble();
        // Prices are worked out again from the sums, which weights them by quantity: 2 pieces at
        // 10 and 3 at 12 have the value 56 over 5 pieces, so the price is 11.2. The values stand
        // in the column order of the INSERT below and must change together with it.
        lines.append({ izvor, m.godina, first, q.value(0), q.value(1), kolicina, ratio(nabavna, kolicina), nabavna,
            ratio(vrijednost, kolicina), vrijednost, ratio(odredisna, kolicina), odredisna, q.value(2) });
    }
    const int last = mergeBookRows(db, izvor, m.godina, transfers);
    // The first transfer's own lines go too, because their quantities are already contained in the
    // sums and would otherwise count twice.
    db.exec(QStringLiteral("DELETE FROM STAVKE_MEDUSKLADISNICA WHERE SKLADISTE = ? AND GODINA = ? "
                           "AND BROJ_MEDUSKLADISNICE IN (%1)")
                .arg(marks(numbers.size())),
        key + numbers);
    // The first header is kept rather than written anew, so its columns other than the book
    // position stay as they were posted.
    db.exec(QStringLiteral("DELETE FROM MEDUSKLADISNICE WHERE SKLADISTE = ? AND GODINA = ? "
                           "AND BROJ_MEDUSKLADISNICE IN (%1) AND BROJ_MEDUSKLADISNICE <> ?")
                .arg(marks(numbers.size())),
        key + numbers + QVariantList { first });
    // The reversal uses RBR_TK to adjust the book row and to tell whether a stock-taking came
    // later, so it has to name the row that survived. Transfer 14, merged with 17 and 20 from rows
    // 31, 35 and 40, now points to 40.
    db.exec(QStringLiteral("UPDATE MEDUSKLADISNICE SET RBR_TK = ? WHERE SKLADISTE = ? AND GODINA = ? "
                           "AND BROJ_MEDUSKLADISNICE = ?"),
        QVariantList { last } + key + QVariantList { first });
    // The INSERT names no RBR_STAVKE, so merged lines do not carry over the line numbers they had
    // before.
    for (const QVariantList &line : lines)
        db.exec(QStringLiteral("INSERT INTO STAVKE_MEDUSKLADISNICA (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, "
                               "SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, "
                               "VRIJEDNOST, ODREDISNA_CIJENA, ODREDISNA_VRIJEDNOST, MALOPRODAJNA_MARZA) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            line);
}

// The receiving notes of one source's transfers become the note of the
// transfer kept (the first of `notes`), lines summed per kind, article and
// margin; tax group and line order stay empty for the tax fill.
void mergeNotes(db::Database &db, const QList<Document> &notes, const TransferMerge &m)
{
    const int first = notes.first().broj;
    const QVariantList key { m.skladiste, m.godina };
    const QVariantList numbers = numbersOf(notes);
    // All amounts are summed here, while prices and percentages cannot be added and are derived
    // from the sums below.
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT TIP_STAVKE, SIFRA, MALOPRODAJNA_MARZA, SUM(KOLICINA), SUM(FAKTURNA_VRIJEDNOST), "
                       "SUM(RABAT_IZNOS), SUM(NETTO_FAKTURNA_VRIJEDNOST), SUM(CARINA_IZNOS), SUM(SPEDICIJA_IZNOS), "
                       "SUM(ZTR_IZNOS), SUM(NABAVNA_VRIJEDNOST), SUM(RUC_IZNOS), SUM(VRIJEDNOST) FROM STAVKE_PRIMKI "
                       "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE IN (%1) "
                       "GROUP BY TIP_STAVKE, SIFRA, MALOPRODAJNA_MARZA ORDER BY TIP_STAVKE, SIFRA, MALOPRODAJNA_MARZA")
            .arg(marks(numbers.size())),
        key + numbers);
    QList<QVariantList> lines;
    while (q.next()) {
        const double kolicina = q.value(3).toDouble(), fakturna = q.value(4).toDouble(), rabat = q.value(5).toDouble(),
                     netto = q.value(6).toDouble(), carina = q.value(7).toDouble(), spedicija = q.value(8).toDouble(),
                     ztr = q.value(9).toDouble(), nabavna = q.value(10).toDouble(), ruc = q.value(11).toDouble(),
                     vrijednost = q.value(12).toDouble();
        // Each percentage has its own base: the discount is taken on the invoice value, customs,
        // forwarding and ZTR on the net invoice value, and RUC on the purchase value. Invoice
        // values of 100 with a discount of 10 and 300 without one give 10 in 400, or 2.5 percent.
        // The 25 values follow the column order of the INSERT below.
        lines.append({ m.skladiste, m.godina, first, q.value(0), q.value(1), kolicina, ratio(fakturna, kolicina),
            fakturna, ratio(rabat, fakturna, 100), rabat, ratio(netto, kolicina), netto, ratio(carina, netto, 100),
            carina, ratio(spedicija, netto, 100), spedicija, ratio(ztr, netto, 100), ztr, ratio(nabavna, kolicina),
            nabavna, ratio(ruc, nabavna, 100), ruc, ratio(vrijednost, kolicina), vrijednost, q.value(2) });
    }
    // The notes' rows lie in the receiving warehouse's book, so this call uses m.skladiste, where
    // mergeTransfers works on the source's book.
    const int last = mergeBookRows(db, m.skladiste, m.godina, notes);
    db.exec(QStringLiteral("DELETE FROM STAVKE_PRIMKI WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE IN (%1)")
                .arg(marks(numbers.size())),
        key + numbers);
    db.exec(QStringLiteral("DELETE FROM PRIMKE WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ PRIMKE\" IN (%1) "
                           "AND \"BROJ PRIMKE\" <> ?")
                .arg(marks(numbers.size())),
        key + numbers + QVariantList { first });
    // The new position is also read back from this header when the merge collects the kept notes
    // for renumbering.
    db.exec(QStringLiteral("UPDATE PRIMKE SET RBR_TK = ? WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ PRIMKE\" = ?"),
        QVariantList { last } + key + QVariantList { first });
    for (const QVariantList &line : lines)
        db.exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA, "
                               "FAKTURNA_CIJENA, FAKTURNA_VRIJEDNOST, \"RABAT_%\", RABAT_IZNOS, NETTO_FAKTURNA_CIJENA, "
                               "NETTO_FAKTURNA_VRIJEDNOST, \"CARINA_%\", CARINA_IZNOS, \"SPEDICIJA_%\", "
                               "SPEDICIJA_IZNOS, \"ZTR_%\", ZTR_IZNOS, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, \"RUC_%\", "
                               "RUC_IZNOS, CIJENA, VRIJEDNOST, MALOPRODAJNA_MARZA) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            line);
}

// The day's remaining transfer receiving notes close the gaps in their
// numbers; the transfers and the book rows follow. A number held by any
// other note fails on the key, and with it the whole merge.
void renumberNotes(db::Database &db, QList<Document> notes, const TransferMerge &m)
{
    // The kept notes arrive in the order of their source warehouses. Ascending order is needed so
    // that a note moves down only to a number which an earlier note of the list has already left
    // or which lay in a gap.
    std::sort(notes.begin(), notes.end(), [](const Document &a, const Document &b) { return a.broj < b.broj; });
    const QVariantList key { m.skladiste, m.godina };
    int next = notes.isEmpty() ? 0 : notes.first().broj;
    for (const Document &n : notes) {
        // Notes 50, 53 and 57 become 50, 51 and 52: the first keeps its number, and each later one
        // moves only when it lies above the next number due.
        if (n.broj > next) {
            // The header's new key carries its lines with it.
            db.exec(QStringLiteral("UPDATE PRIMKE SET \"BROJ PRIMKE\" = ? WHERE SKLADISTE = ? AND GODINA = ? "
                                   "AND \"BROJ PRIMKE\" = ?"),
                QVariantList { next } + key + QVariantList { n.broj });
            // The book row is found by its position, which renumbering does not touch, and not by
            // the document number being changed.
            db.exec(QStringLiteral("UPDATE TRGOVACKA_KNJIGA_VELEPRODAJE SET BROJ_DOKUMENTA = ? WHERE SKLADISTE = ? "
                                   "AND GODINA = ? AND RBR = ?"),
                QVariantList { next } + key + QVariantList { n.rbrTk });
            // The transfers lie in other warehouses, so they are matched by their target warehouse
            // together with the old note number.
            db.exec(QStringLiteral("UPDATE MEDUSKLADISNICE SET BROJ_ODREDISNE_PRIMKE = ? WHERE ODREDISNO_SKLADISTE = ? "
                                   "AND GODINA = ? AND BROJ_ODREDISNE_PRIMKE = ?"),
                QVariantList { next } + key + QVariantList { n.broj });
        }
        ++next;
    }
}

} // namespace

void SumirajMeduskladisniceIPrimke(db::Database &db, const TransferMerge &m)
{
    db::Transaction transaction(db);
    QList<int> sources;
    // The receiving warehouse is left out as a source. The numbers are collected into a list
    // first, so this query is read to its end before the merging writes anything.
    QSqlQuery q = db.exec(QStringLiteral("SELECT SIFRA FROM SKLADISTA WHERE SIFRA <> ? ORDER BY SIFRA"), { m.skladiste });
    while (q.next())
        sources.append(q.value(0).toInt());
    QList<Document> kept;
    for (int izvor : sources) {
        const QList<Document> transfers = transfersFrom(db, izvor, m);
        if (transfers.isEmpty())
            continue;
        const QList<Document> notes = notesOf(db, transfers, m);
        mergeTransfers(db, izvor, transfers, m);
        // Without qualifying notes the source's transfers are still merged, but there is no note
        // to link or to renumber.
        if (notes.isEmpty())
            continue;
        mergeNotes(db, notes, m);
        // The transfer kept names the note kept.
        db.exec(QStringLiteral("UPDATE MEDUSKLADISNICE SET BROJ_ODREDISNE_PRIMKE = ? WHERE SKLADISTE = ? "
                               "AND GODINA = ? AND BROJ_MEDUSKLADISNICE = ?"),
            { notes.first().broj, izvor, m.godina, transfers.first().broj });
        // The position is read from the database because mergeNotes has just changed it and the
        // value in the notes list is the old one.
        kept.append({ notes.first().broj,
            db.scalar(QStringLiteral("SELECT RBR_TK FROM PRIMKE WHERE SKLADISTE = ? AND GODINA = ? "
                                     "AND \"BROJ PRIMKE\" = ?"),
                  { m.skladiste, m.godina, notes.first().broj })
                .toInt(),
            0 });
    }
    // Renumbering waits until every source is done, because the gaps come from the notes of all
    // sources together.
    renumberNotes(db, kept, m);
    // An error thrown by the check skips the commit below, so the merge is not kept.
    ProvjeriSkladisteIKartice(db, m.debugMode);
    transaction.commit();
}

} // namespace velto::stock
