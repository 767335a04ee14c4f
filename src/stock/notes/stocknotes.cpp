/*
 * Stores issue and return notes: single open lines in the kind's temporary table, then the posting
 * that turns them into a permanent note, and the queries and corrections of posted headers. Open
 * lines are kept apart by multiuser code, and posting takes every line of that code. proknjiziNotu
 * fixes the number, writes the trade-book row, then the header, lots and lines, and commits after
 * the stock check. The trade-book row has to come first, because it sums the temporary lines that
 * the next step deletes and because the header stores its RBR. Table names come from stockNoteKind
 * and are put into the SQL text, while values are bound.
 */
#include "stock/notes/stocknotes.h"

#include "core/multiuser.h"
#include "core/numbering.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/transaction.h"
#include "db/values.h"
#include "stock/engine/linetaxgroups.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/tradebook.h"

#include <QSqlQuery>

namespace velto::stock {

namespace {

// Sums VRIJEDNOST of the open lines and gives the sum the sign of the stock movement: issue lines
// of 100 and 50 are booked as -150, the same lines of a return as 150. COALESCE turns the null sum
// of no lines into 0; such a note is refused later, in knjizi.
int knjiziUTrgovackuKnjigu(db::Database &db, StockNote kind, const NewStockNote &note, int broj)
{
    const StockNoteKind &k = stockNoteKind(kind);
    return core::postingStep(QStringLiteral("Greška kod knjiženja u trgovačku knjigu veleprodaje"), [&] {
        const double vrijednost
            = db.scalar(QStringLiteral("SELECT COALESCE(SUM(VRIJEDNOST), 0) FROM %1 WHERE Multiuser_sifra = ?")
                            .arg(k.temporary),
                    { note.multiuser })
                  .toDouble();
        TradeBookRow row;
        row.skladiste = note.skladiste;
        row.godina = note.godina;
        row.tipDokumenta = k.tipDokumenta;
        row.brojDokumenta = broj;
        row.datum = note.datum;
        row.opis = k.tipDokumenta + QLatin1Char(' ') + QString::number(broj);
        row.nabavaVrijednost = k.sign * vrijednost;
        return appendWholesaleRow(db, row);
    });
}

// Everything runs inside one posting step, so a failure at any point is reported under the kind's
// own text. There is no transaction here: the caller must hold one, or a refused lot would leave
// the header and the earlier lots written.
void knjizi(db::Database &db, StockNote kind, const NewStockNote &note, int broj, int rbrTk)
{
    const StockNoteKind &k = stockNoteKind(kind);
    core::postingStep(k.postingStep, [&] {
        db.exec(
            QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, BROJ, DATUM, OPIS, RBR_TK) VALUES (?, ?, ?, ?, ?, ?)")
                .arg(k.header),
            { note.skladiste, note.godina, broj, db::isoDate(note.datum), note.opis, rbrTk });
        // 0 stands for no situation, and the column is then left as the insert made it.
        if (note.situacija != 0)
            db.exec(QStringLiteral("UPDATE %1 SET SITUACIJA = ? WHERE SKLADISTE = ? AND GODINA = ? AND BROJ = ?")
                        .arg(k.header),
                { note.situacija, note.skladiste, note.godina, broj });

        // The price is read along with the quantity because the lot deduction is given it to
        // compare with the lot's price, which may have changed since the line was entered.
        struct Line
        {
            int artikal;
            int lot;
            double kolicina;
            double cijena;
        };
        // The lines are copied out and the query is finished before any lot is written, so that no
        // open result set stands on the connection during the writes. The sign is turned round
        // below because the called function takes goods off: 5 pieces of an issue give -(-1) * 5 =
        // 5 off the lot, 5 of a return give -5, which puts them back.
        QList<Line> lines;
        QSqlQuery open = db.select(QStringLiteral("SELECT SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, CIJENA FROM %1 "
                                                  "WHERE Multiuser_sifra = ?")
                                       .arg(k.temporary),
            { note.multiuser });
        while (open.next())
            lines << Line { open.value(0).toInt(), open.value(1).toInt(), open.value(2).toDouble(),
                open.value(3).toDouble() };
        open.finish();
        if (lines.isEmpty())
            throw Error(QStringLiteral("Dokument nema stavki."));
        core::ProvjeriSifruDokumenta(db, note.multiuser);
        // Each lot is written before the next line is tested, so two lines
        // of one lot are tested against what the first left. No open line
        // held these goods: what is free goes with them, in the same write.
        for (const Line &line : lines)
            skiniSLotaISlobodnePoCijeni(
                db, note.skladiste, note.godina, line.lot, line.artikal, -k.sign * line.kolicina, line.cijena);

        // The lines still carry the number they were entered under, which may have been taken
        // since. The copy below selects BROJ from these rows, so the final number must be written
        // first.
        db.exec(QStringLiteral("UPDATE %1 SET BROJ = ? WHERE Multiuser_sifra = ?").arg(k.temporary),
            { broj, note.multiuser });
        db.exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, BROJ, SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, "
                               "NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST) "
                               "SELECT ?, ?, BROJ, SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, "
                               "NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST FROM %2 WHERE Multiuser_sifra = ?")
                    .arg(k.lines, k.temporary),
            { note.skladiste, note.godina, note.multiuser });
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Multiuser_sifra = ?").arg(k.temporary), { note.multiuser });
        // Has to follow the insert, as it fills in the tax groups in the table of posted lines.
        DopuniPorezneGrupe(db, k.lines);
    });
}

// Begins with a space so that it can be appended straight to a statement. Callers bind warehouse,
// year and number last and in this order, after the placeholders of their own.
QString headerWhere()
{
    return QStringLiteral(" WHERE SKLADISTE = ? AND GODINA = ? AND BROJ = ?");
}

} // namespace

// The texts are matched to the fields of StockNoteKind by position, and several are strings
// differing in one letter, such as the table STAVKE_IZDATNICA and the query STAVKE_IZDATNICE, so a
// swap would still compile. Both objects are static, so the returned reference stays valid until
// the program ends.
const StockNoteKind &stockNoteKind(StockNote note)
{
    static const StockNoteKind izdatnica { QStringLiteral("IZDATNICE"), QStringLiteral("STAVKE_IZDATNICA"),
        QStringLiteral("STAVKE_IZDATNICA_PRIVREMENO"), QStringLiteral("STAVKE_IZDATNICE_PRIVREMENO"),
        QStringLiteral("STAVKE_IZDATNICE"), QStringLiteral("BROJ_IZDATNICE"), QStringLiteral("IZDATNICA"),
        QStringLiteral("Greška kod knjiženja izdatnice"), -1, QStringLiteral("izdatnica"), QStringLiteral("izdatnicu"),
        QStringLiteral("izdatnice") };
    static const StockNoteKind povratnica { QStringLiteral("POVRATNICE"), QStringLiteral("STAVKE_POVRATNICA"),
        QStringLiteral("STAVKE_POVRATNICA_PRIVREMENO"), QStringLiteral("STAVKE_POVRATNICE_PRIVREMENO"),
        QStringLiteral("STAVKE_POVRATNICE"), QStringLiteral("BROJ_POVRATNICE"), QStringLiteral("POVRATNICA"),
        QStringLiteral("Greška kod knjiženja POVRATNICE"), 1, QStringLiteral("povratnica"),
        QStringLiteral("povratnicu"), QStringLiteral("povratnice") };
    return note == StockNote::Izdatnica ? izdatnica : povratnica;
}

// No result means that the article has no such lot in the warehouse and year, which is different
// from a lot with quantity 0. A null free quantity counts as 0.
std::optional<NoteLot> lotOfArticle(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal)
{
    QSqlQuery lot = db.select(QStringLiteral("SELECT KOLICINA, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", "
                                             "COALESCE(KOLICINA_PRIVREMENO, 0) FROM NABAVE "
                                             "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                             "AND SIFRA_ARTIKLA = ?"),
        { skladiste, godina, brojPrimke, artikal });
    if (!lot.next())
        return std::nullopt;
    return NoteLot { lot.value(0).toDouble(), lot.value(1).toDouble(), lot.value(2).toDouble(), lot.value(3).toDouble() };
}

// Copies both prices of the lot into the line, so a later price change does not alter the open
// line. For 3 pieces bought at 8 and sold wholesale at 10.5 the values are 24 and 31.5. The lot's
// quantity is not tested or reduced here; that happens at posting.
void upisiStavkuNote(db::Database &db, StockNote note, const StockNoteLine &line)
{
    const std::optional<NoteLot> lot = lotOfArticle(db, line.skladiste, line.godina, line.brojPrimke, line.artikal);
    if (!lot)
        throw Error(QStringLiteral("Nije izabran artikal ili broj primke."));
    db.exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, BROJ, SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, "
                           "NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST, Multiuser_sifra) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(stockNoteKind(note).temporary),
        { line.skladiste, line.godina, line.broj, line.artikal, line.brojPrimke, line.kolicina, lot->nabavnaCijena,
            line.kolicina * lot->nabavnaCijena, lot->cijena, line.kolicina * lot->cijena, line.multiuser });
}

// Finds the identity of one matching row first and deletes by it, because deleting by article, lot
// and quantity would remove all equal lines. The quantity is compared exactly, so it must be the
// stored value and not a rounded one. When nothing matches, the call does nothing.
void obrisiStavkuNote(db::Database &db, StockNote note, int multiuser, int artikal, int brojPrimke, double kolicina)
{
    const QString table = stockNoteKind(note).temporary;
    const QString id = db.rowIdentity();
    const QVariant row = db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Multiuser_sifra = ? AND SIFRA_ARTIKLA = ? "
                                                  "AND BROJ_PRIMKE = ? AND KOLICINA = ? LIMIT 1")
                                       .arg(id, table),
        { multiuser, artikal, brojPrimke, kolicina });
    if (!row.isNull())
        db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, id), { row });
}

int KnjiziIzdatnicuUTrgovackuKnjigu(db::Database &db, const NewStockNote &note, int broj)
{
    return knjiziUTrgovackuKnjigu(db, StockNote::Izdatnica, note, broj);
}

int KnjiziPovratnicuUTrgovackuKnjigu(db::Database &db, const NewStockNote &note, int broj)
{
    return knjiziUTrgovackuKnjigu(db, StockNote::Povratnica, note, broj);
}

void KnjiziIzdatnicu(db::Database &db, const NewStockNote &note, int broj, int rbrTk)
{
    knjizi(db, StockNote::Izdatnica, note, broj, rbrTk);
}

void KnjiziPovratnicu(db::Database &db, const NewStockNote &note, int broj, int rbrTk)
{
    knjizi(db, StockNote::Povratnica, note, broj, rbrTk);
}

// The number is tested inside the transaction, since another user may have posted under it after
// the window showed it. If 12 is taken, the note goes under the number noviBrojNote gives, and the
// caller must use the returned number from then on. An exception in any step, the stock check
// included, leaves before the commit.
int proknjiziNotu(db::Database &db, StockNote kind, const NewStockNote &note)
{
    db::Transaction transaction(db);
    const int broj = postojiNota(db, kind, note.skladiste, note.godina, note.broj)
        ? noviBrojNote(db, kind, note.skladiste, note.godina)
        : note.broj;
    if (kind == StockNote::Izdatnica)
        KnjiziIzdatnicu(db, note, broj, KnjiziIzdatnicuUTrgovackuKnjigu(db, note, broj));
    else
        KnjiziPovratnicu(db, note, broj, KnjiziPovratnicuUTrgovackuKnjigu(db, note, broj));
    ProvjeriSkladisteIKartice(db, note.debugMode);
    transaction.commit();
    return broj;
}

int noviBrojNote(db::Database &db, StockNote kind, int skladiste, int godina)
{
    return core::NoviBroj(
        db, kind == StockNote::Izdatnica ? core::Dokument::Izdatnica : core::Dokument::Povratnica, skladiste, godina);
}

// The select is bound to the full key of a header, so the same number in another warehouse or year
// does not count.
bool postojiNota(db::Database &db, StockNote kind, int skladiste, int godina, int broj)
{
    return db
        .select(QStringLiteral("SELECT 1 FROM %1").arg(stockNoteKind(kind).header) + headerWhere(),
            { skladiste, godina, broj })
        .next();
}

QList<int> brojeviNota(db::Database &db, StockNote kind, int skladiste, int godina)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT BROJ FROM %1 WHERE SKLADISTE = ? AND GODINA = ? ORDER BY BROJ")
                                .arg(stockNoteKind(kind).header),
        { skladiste, godina });
    QList<int> brojevi;
    while (q.next())
        brojevi << q.value(0).toInt();
    return brojevi;
}

// No header gives nullopt. The date is stored as ISO text and converted back here, the reverse of
// isoDate in the posting and in ispraviDatumNote.
std::optional<NoteHeader> zaglavljeNote(db::Database &db, StockNote kind, int skladiste, int godina, int broj)
{
    QSqlQuery q
        = db.select(QStringLiteral("SELECT DATUM, OPIS FROM %1").arg(stockNoteKind(kind).header) + headerWhere(),
            { skladiste, godina, broj });
    if (!q.next())
        return std::nullopt;
    return NoteHeader { db::dateFromIso(q.value(0)), q.value(1).toString() };
}

// The new value is bound before the key because its placeholder stands first in the statement. A
// number without a header changes no row and raises no error.
void ispraviDatumNote(db::Database &db, StockNote kind, int skladiste, int godina, int broj, const QDate &datum)
{
    db.exec(QStringLiteral("UPDATE %1 SET DATUM = ?").arg(stockNoteKind(kind).header) + headerWhere(),
        { db::isoDate(datum), skladiste, godina, broj });
}

void ispraviOpisNote(db::Database &db, StockNote kind, int skladiste, int godina, int broj, const QString &opis)
{
    db.exec(QStringLiteral("UPDATE %1 SET OPIS = ?").arg(stockNoteKind(kind).header) + headerWhere(),
        { opis, skladiste, godina, broj });
}

} // namespace velto::stock
