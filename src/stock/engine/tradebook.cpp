/*
 * Keeps the wholesale and retail trade books, whose rows carry a running balance of goods:
 * purchases add to it, sales take from it, tax stays out of it. Rows are numbered within a
 * warehouse and year, and an appended row takes the highest number plus one and continues the last
 * balance. A change inside a book must also reach the later rows, either by adding the difference
 * to them or by recomputing from the first changed row. The private helpers take the table's name,
 * so both books share one arithmetic. Only adding and deleting a direct entry open a transaction
 * here.
 */
#include "stock/engine/tradebook.h"

#include "core/money.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/transaction.h"
#include "db/values.h"

#include <QSqlQuery>

#include <algorithm>
#include <limits>

namespace velto::stock {

namespace {

const QString wholesaleBook = QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE");
const QString retailBook = QStringLiteral("TRGOVACKA_KNJIGA_MALOPRODAJE");

// The book's key is (SKLADISTE, GODINA, RBR), so the last row is one index
// step away.
double lastBalance(db::Database &db, const QString &book, int skladiste, int godina)
{
    // A book without rows yields 0, which is the balance its first row builds on.
    return db
        .scalar(QStringLiteral("SELECT STANJE_ROBE FROM %1 WHERE SKLADISTE = ? AND GODINA = ? "
                               "ORDER BY RBR DESC LIMIT 1")
                    .arg(book),
            { skladiste, godina })
        .toDouble();
}

int nextRbr(db::Database &db, const QString &book, int skladiste, int godina)
{
    // MAX over no rows is NULL and reads as 0, so an empty book starts at row 1. Gaps stay open:
    // after rows 1, 2 and 5 comes 6. Deleting the last row frees its number for the next one.
    return db
               .scalar(QStringLiteral("SELECT MAX(RBR) FROM %1 WHERE SKLADISTE = ? AND GODINA = ?").arg(book),
                   { skladiste, godina })
               .toInt()
        + 1;
}

const QString &bookTable(TrgovackaKnjiga knjiga)
{
    return knjiga == TrgovackaKnjiga::Veleprodaja ? wholesaleBook : retailBook;
}

// A row's balance is the one before it plus its own goods in less out, so
// the rows before the first changed one keep theirs: the walk starts there,
// along the key, from the balance of the row before it; the rows written
// are bounded by the key as well, whichever way a server joins them. From
// the first row it is the whole book's sum, as it always was.
BookStatement recomputation(const QString &book, int skladiste, int godina, int odRbr)
{
    // The nine values are the same warehouse, year and row three times over: for the balance
    // before the walk, for the rows summed and for the rows written. Keep them in step with the
    // placeholders. With 100 on row 4, a purchase of 50 on row 5 and a sale of 30 on row 6, a walk
    // from 5 writes 150 and 120. Without an earlier row the walk starts from 0, and NULL amounts
    // count as 0, since one NULL balance would spoil the next walk's start.
    return { QStringLiteral("UPDATE %1 SET STANJE_ROBE = redom.stanje FROM ("
                            "SELECT RBR AS rbr, COALESCE((SELECT p.STANJE_ROBE FROM %1 p WHERE p.SKLADISTE = ? "
                            "AND p.GODINA = ? AND p.RBR < ? ORDER BY p.RBR DESC LIMIT 1), 0) "
                            "+ SUM(COALESCE(NABAVA_VRIJEDNOST, 0) - COALESCE(PRODAJA_VRIJEDNOST, 0)) "
                            "OVER (ORDER BY RBR ROWS UNBOUNDED PRECEDING) AS stanje "
                            "FROM %1 WHERE SKLADISTE = ? AND GODINA = ? AND RBR >= ?) redom "
                            "WHERE %1.SKLADISTE = ? AND %1.GODINA = ? AND %1.RBR >= ? AND %1.RBR = redom.rbr")
                 .arg(book),
        { skladiste, godina, odRbr, skladiste, godina, odRbr, skladiste, godina, odRbr } };
}

void recompute(db::Database &db, const QString &book, int skladiste, int godina, int odRbr)
{
    const BookStatement s = recomputation(book, skladiste, godina, odRbr);
    db.exec(s.sql, s.values);
}

int nextDirectNumber(db::Database &db, const QString &book, int skladiste, int godina)
{
    // Direct entries have a number series of their own in each book, warehouse and year, starting
    // at 1; numbers of other document types do not move it.
    return db
               .scalar(QStringLiteral("SELECT MAX(BROJ_DOKUMENTA) FROM %1 WHERE SKLADISTE = ? "
                                      "AND TIP_DOKUMENTA = ? AND GODINA = ?")
                           .arg(book),
                   { skladiste, direktanUpis, godina })
               .toInt()
        + 1;
}

// Writes the balance it is handed without working it out, so the caller decides what the row
// continues from.
void insertWholesaleRow(db::Database &db, const TradeBookRow &row, int rbr, double stanje)
{
    db.exec(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                           "BROJ_DOKUMENTA, DATUM, OPIS, NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST, PRODAJA_POREZ, "
                           "PRODAJA_UKUPNO, STANJE_ROBE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { row.skladiste, row.godina, rbr, row.tipDokumenta, row.brojDokumenta, db::isoDate(row.datum), row.opis,
            row.nabavaVrijednost, row.prodajaVrijednost, row.prodajaPorez, row.prodajaUkupno, stanje });
}

} // namespace

double StanjeKnjigeVeleprodaje(db::Database &db, int skladiste, int godina)
{
    return lastBalance(db, wholesaleBook, skladiste, godina);
}

double StanjeKnjigeMaloprodaje(db::Database &db, int skladiste, int godina)
{
    return lastBalance(db, retailBook, skladiste, godina);
}

int NoviRbrKnjigeVeleprodaje(db::Database &db, int skladiste, int godina)
{
    return nextRbr(db, wholesaleBook, skladiste, godina);
}

int NoviRbrKnjigeMaloprodaje(db::Database &db, int skladiste, int godina)
{
    return nextRbr(db, retailBook, skladiste, godina);
}

void PreracunajKnjiguVeleprodaje(db::Database &db, int skladiste, int godina, int odRbr)
{
    recompute(db, wholesaleBook, skladiste, godina, odRbr);
}

void PreracunajKnjiguMaloprodaje(db::Database &db, int skladiste, int godina)
{
    recompute(db, retailBook, skladiste, godina, 1);
}

BookStatement preracunKnjigeVeleprodaje(int skladiste, int godina, int odRbr)
{
    return recomputation(wholesaleBook, skladiste, godina, odRbr);
}

// Finds where a recomputation must start when several rows changed. Zeros mean "no row" and are
// skipped: 0, 12 and 7 give 7.
int prviPromijenjeniRbr(std::initializer_list<int> rbrs)
{
    int first = std::numeric_limits<int>::max();
    for (const int rbr : rbrs)
        if (rbr > 0)
            first = std::min(first, rbr);
    // With no changed row this is the largest int, so a recomputation from it finds no row above
    // that number to rewrite.
    return first;
}

// Returns the lowest row number the document had, or 0 if it had none. The later balances still
// contain the deleted amounts, so the caller has to recompute from the returned row;
// prviPromijenjeniRbr accepts the 0 as it is.
int obrisiRedoveDokumentaVeleprodaje(
    db::Database &db, int skladiste, int godina, const QString &tipDokumenta, int brojDokumenta)
{
    const QVariantList key { skladiste, tipDokumenta, godina, brojDokumenta };
    // The number must be read before the delete, as afterwards nothing shows where the document's
    // rows stood.
    const int first = db.scalar(QStringLiteral("SELECT MIN(RBR) FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? "
                                               "AND TIP_DOKUMENTA = ? AND GODINA = ? AND BROJ_DOKUMENTA = ?"),
                            key)
                          .toInt();
    if (first != 0)
        db.exec(QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? AND TIP_DOKUMENTA = ? "
                               "AND GODINA = ? AND BROJ_DOKUMENTA = ?"),
            key);
    return first;
}

int NoviBrojDirektnogUpisaVeleprodaje(db::Database &db, int skladiste, int godina)
{
    return nextDirectNumber(db, wholesaleBook, skladiste, godina);
}

int NoviBrojDirektnogUpisaMaloprodaje(db::Database &db, int skladiste, int godina)
{
    return nextDirectNumber(db, retailBook, skladiste, godina);
}

int UpisiDirektnoUKnjigu(db::Database &db, TrgovackaKnjiga knjiga, int skladiste, int godina,
    const DirektanUpis &upis)
{
    // Numbering, reading the last balance and inserting belong together, so that a failure between
    // them leaves no part of the entry.
    db::Transaction transaction(db);
    const QString &book = bookTable(knjiga);
    const int broj = nextDirectNumber(db, book, skladiste, godina);
    // A total is the decimals of its two amounts, without the sum's binary
    // remainder (0,1 + 0,2 is 0,3).
    const double prodajaUkupno = core::round10(upis.prodajaVrijednost + upis.prodajaPorez);
    int rbr = 0;
    if (knjiga == TrgovackaKnjiga::Veleprodaja) {
        rbr = appendWholesaleRow(db,
            { skladiste, godina, direktanUpis, broj, upis.datum, upis.opis, upis.nabavaVrijednost,
                upis.prodajaVrijednost, upis.prodajaPorez, prodajaUkupno });
    } else {
        rbr = nextRbr(db, book, skladiste, godina);
        // The retail row also records purchase tax and the purchase total, but its balance moves
        // by the two net values only. After a balance of 500, a purchase of 200 with 50 tax gives
        // 700, not 750.
        db.exec(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_MALOPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                               "BROJ_DOKUMENTA, DATUM, OPIS, NABAVA_VRIJEDNOST, NABAVA_POREZ, NABAVA_UKUPNO, "
                               "PRODAJA_VRIJEDNOST, PRODAJA_POREZ, PRODAJA_UKUPNO, STANJE_ROBE) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            { skladiste, godina, rbr, direktanUpis, broj, db::isoDate(upis.datum), upis.opis, upis.nabavaVrijednost,
                upis.nabavaPorez, core::round10(upis.nabavaVrijednost + upis.nabavaPorez), upis.prodajaVrijednost,
                upis.prodajaPorez, prodajaUkupno,
                lastBalance(db, book, skladiste, godina) + upis.nabavaVrijednost - upis.prodajaVrijednost });
    }
    transaction.commit();
    return rbr;
}

// Removes one direct entry and closes the gap it leaves in the balances. The row numbers
// themselves are not shifted.
void ObrisiDirektanUpis(db::Database &db, TrgovackaKnjiga knjiga, int skladiste, int godina, int rbr)
{
    db::Transaction transaction(db);
    const QString &book = bookTable(knjiga);
    const QVariant tip = db.scalar(
        QStringLiteral("SELECT TIP_DOKUMENTA FROM %1 WHERE SKLADISTE = ? AND GODINA = ? AND RBR = ?").arg(book),
        { skladiste, godina, rbr });
    // A row that does not exist is no error: nothing has been written yet, so leaving without a
    // commit loses nothing.
    if (!tip.isValid())
        return;
    // Rows of other documents are refused, because deleting one here would leave its document
    // without its entry in the book.
    if (tip.toString() != direktanUpis)
        throw Error(QStringLiteral("Iz trgovačke knjige brišu se samo stavke direktnog upisa: stavka dokumenta %1 "
                                   "briše se s dokumentom.")
                        .arg(tip.toString()));
    db.exec(QStringLiteral("DELETE FROM %1 WHERE SKLADISTE = ? AND GODINA = ? AND RBR = ?").arg(book),
        { skladiste, godina, rbr });
    // The deleted number still serves as the starting point, since the walk takes the rows from it
    // upwards and the balance before it. If rows 1 to 3 held 100, 150 and 120, deleting row 2
    // turns row 3 into 70.
    recompute(db, book, skladiste, godina, rbr);
    transaction.commit();
}

int appendWholesaleRow(db::Database &db, const TradeBookRow &row)
{
    const int rbr = NoviRbrKnjigeVeleprodaje(db, row.skladiste, row.godina);
    // The balance is read before the insert, while the last row is still the one this row follows.
    // After row 3 with 500, a purchase of 200 becomes row 4 with 700.
    insertWholesaleRow(db, row, rbr,
        StanjeKnjigeVeleprodaje(db, row.skladiste, row.godina) + row.nabavaVrijednost - row.prodajaVrijednost);
    return rbr;
}

// Writes the counter-row of a document under the row number the caller chose. It returns false and
// writes nothing when the document has no wholesale row.
bool upisiProtuRedKnjige(db::Database &db, int skladiste, int godina, const QString &tipDokumenta, int brojDokumenta,
    int rbr, const QString &stornoTip, const QString &opis, const QDate &datum)
{
    // Only the document's earliest row is mirrored. NULL amounts are read as 0 so that they can be
    // negated.
    QSqlQuery found
        = db.select(QStringLiteral("SELECT COALESCE(NABAVA_VRIJEDNOST, 0), COALESCE(PRODAJA_VRIJEDNOST, 0), "
                                   "COALESCE(PRODAJA_POREZ, 0), COALESCE(PRODAJA_UKUPNO, 0) "
                                   "FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? "
                                   "AND TIP_DOKUMENTA = ? AND GODINA = ? AND BROJ_DOKUMENTA = ? "
                                   "ORDER BY RBR LIMIT 1"),
            { skladiste, tipDokumenta, godina, brojDokumenta });
    if (!found.next())
        return false;
    // All four amounts change sign: a sale of 100 with 25 tax and a total of 125 becomes -100, -25
    // and -125. The document number is joined directly to the description, so any space between
    // them must come with the description.
    const TradeBookRow row { skladiste, godina, stornoTip, brojDokumenta, datum, opis + QString::number(brojDokumenta),
        -found.value(0).toDouble(), -found.value(1).toDouble(), -found.value(2).toDouble(),
        -found.value(3).toDouble() };
    // The values are already copied into the row, so the result set can be released before the
    // same table is written.
    found.finish();
    insertWholesaleRow(db, row, rbr, StanjeKnjigeVeleprodaje(db, skladiste, godina));
    return true;
}

// Adds to an existing row's amounts and carries the effect through the book without a
// recomputation. The row's tax and total are left alone; addToSaleRow handles those for sales.
void addToWholesaleRow(db::Database &db, int skladiste, int godina, int rbr, double nabavaVrijednost,
                       double prodajaVrijednost)
{
    const double change = nabavaVrijednost - prodajaVrijednost;
    db.exec(QStringLiteral("UPDATE TRGOVACKA_KNJIGA_VELEPRODAJE SET "
                           "NABAVA_VRIJEDNOST = COALESCE(NABAVA_VRIJEDNOST, 0) + ?, "
                           "PRODAJA_VRIJEDNOST = COALESCE(PRODAJA_VRIJEDNOST, 0) + ? "
                           "WHERE SKLADISTE = ? AND GODINA = ? AND RBR = ?"),
        { nabavaVrijednost, prodajaVrijednost, skladiste, godina, rbr });
    // The changed row and each later one move by the same difference: 100 more purchased and 30
    // more sold raise them all by 70. Balances that were right before stay right, while an earlier
    // error is kept, not repaired.
    db.exec(QStringLiteral("UPDATE TRGOVACKA_KNJIGA_VELEPRODAJE SET STANJE_ROBE = COALESCE(STANJE_ROBE, 0) + ? "
                           "WHERE SKLADISTE = ? AND GODINA = ? AND RBR >= ?"),
        { change, skladiste, godina, rbr });
}

void addToSaleRow(db::Database &db, int skladiste, int godina, int rbr, double vrijednost, double porez)
{
    // Row 0 stands for a document without a row in the book, so there is nothing to add to.
    if (rbr == 0)
        return;
    db.exec(QStringLiteral("UPDATE TRGOVACKA_KNJIGA_VELEPRODAJE SET "
                           "PRODAJA_POREZ = COALESCE(PRODAJA_POREZ, 0) + ?, "
                           "PRODAJA_UKUPNO = COALESCE(PRODAJA_UKUPNO, 0) + ? "
                           "WHERE SKLADISTE = ? AND GODINA = ? AND RBR = ?"),
        { porez, vrijednost + porez, skladiste, godina, rbr });
    // The net value goes in here and lowers the balances, while the tax only touched the row
    // itself. A value of 100 with 25 tax adds 125 to the total but takes 100 off the stock.
    addToWholesaleRow(db, skladiste, godina, rbr, 0, vrijednost);
}

int KnjiziPrimkuUKnjiguVeleprodaje(db::Database &db, int skladiste, int godina, int brojDokumenta,
                                   const QDate &datum, const QString &dobavljac, int multiuser)
{
    return core::postingStep(QStringLiteral("Greška kod knjiženja u trgovačku knjigu veleprodaje"), [&] {
        // An item without a value would leave the row short of it.
        QSqlQuery bezVrijednosti =
            db.exec(QStringLiteral("SELECT COUNT(*), MIN(SIFRA) FROM STAVKE_PRIMKE_PRIVREMENO "
                                   "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART' AND VRIJEDNOST IS NULL"),
                { multiuser });
        // SUM skips NULL, so without this check such an item would vanish from the total
        // unnoticed. The message names the lowest article code among those without a value.
        if (bezVrijednosti.next() && bezVrijednosti.value(0).toInt() > 0)
            throw Error(QStringLiteral("Stavka primke s artiklom šifre %1 nema vrijednosti.")
                            .arg(bezVrijednosti.value(1).toString()));
        // Only article items count towards the goods. A note without them sums to 0 and still gets
        // its row.
        const double vrijednost =
            db.scalar(QStringLiteral("SELECT COALESCE(SUM(VRIJEDNOST), 0) FROM STAVKE_PRIMKE_PRIVREMENO "
                                     "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART'"),
                  { multiuser })
                .toDouble();
        TradeBookRow row;
        row.skladiste = skladiste;
        row.godina = godina;
        row.tipDokumenta = QStringLiteral("PRIMKA");
        row.brojDokumenta = brojDokumenta;
        row.datum = datum;
        row.opis = QStringLiteral("PRIMKA %1 %2").arg(brojDokumenta).arg(dobavljac);
        row.nabavaVrijednost = vrijednost;
        // The returned row number lets the caller find this row again for later additions or a
        // recomputation.
        return appendWholesaleRow(db, row);
    });
}

} // namespace velto::stock
