/*
 * Keeps the bills of composite articles in SASTAVNICE and their part and cost lines in two further
 * tables. Codes that arrive as QVariant are first turned into integers by one shared reader, and a
 * missing choice is refused by an exception before anything is written. The reading functions
 * return queries whose columns the callers pick by position. Creating a bill and deleting whole
 * bills each run in a transaction of their own, while adding or removing a single line is one
 * statement without one.
 */
#include "production/billkeeping.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/transaction.h"
#include "stock/engine/lotdeduction.h"

#include <optional>

namespace velto::production {

namespace {

// Reads through text, so a number held as an integer or as a string gives the same code: " 12 "
// gives 12. A null, an empty text or "12a" gives nullopt, which the callers treat as nothing
// chosen.
std::optional<int> code(const QVariant &value)
{
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

int chosenBill(const QVariant &sastavnica)
{
    const std::optional<int> bill = code(sastavnica);
    if (!bill)
        throw Error(QStringLiteral("Nije izabrana sastavnica."));
    return *bill;
}

// The condition goes into the SQL as text, inside a subquery and then on its own, so it has to
// name columns of SASTAVNICE and hold exactly one placeholder for the value. The lines go first
// because the subquery finds them through their bill; with the bills gone it would match nothing
// and the lines would be left behind.
void deleteBills(db::Database &db, const QString &where, const QVariant &value)
{
    db::Transaction transaction(db);
    for (const char *lines : { "STAVKE_SASTAVNICA", "STAVKE_SASTAVNICA_TROSKOVI" })
        db.exec(QStringLiteral("DELETE FROM %1 WHERE SIFRA_SASTAVNICE IN (SELECT SIFRA_SASTAVNICE FROM SASTAVNICE "
                               "WHERE %2)")
                    .arg(QLatin1String(lines), where),
            { value });
    db.exec(QStringLiteral("DELETE FROM SASTAVNICE WHERE ") + where, { value });
    transaction.commit();
}

} // namespace

// Two refusals are kept apart: no readable code throws the caller's own text, a code without a row
// in ARTIKLI throws the fixed one. What comes back is therefore the code of an article that
// existed at the time of the check.
int odabraniArtikal(db::Database &db, const QVariant &artikal, const QString &noneChosen)
{
    const std::optional<int> sifra = code(artikal);
    if (!sifra)
        throw NeizabranaStavka(noneChosen);
    if (!db.scalar(QStringLiteral("SELECT 1 FROM ARTIKLI WHERE SIFRA = ?"), { *sifra }).isValid())
        throw NeizabranaStavka(QStringLiteral("Artikal nije izabran"));
    return *sifra;
}

// EXISTS rather than a join keeps an article with two bills to one row. The group condition and
// its bound value depend on the same test, so the placeholders and the values stay equal in
// number.
QSqlQuery slozeniArtikli(db::Database &db, std::optional<int> grupa)
{
    return db.select(QStringLiteral("SELECT A.SIFRA, A.NAZIV FROM ARTIKLI A WHERE ")
            + (grupa ? QStringLiteral("A.GRUPA_A = ? AND ") : QString())
            + QStringLiteral("EXISTS (SELECT 1 FROM SASTAVNICE S WHERE S.SIFRA_ARTIKLA = A.SIFRA) ORDER BY ")
            + db::croatianOrder(QStringLiteral("A.NAZIV")),
        grupa ? QVariantList { *grupa } : QVariantList {});
}

// The bill number as second sort key fixes the order among bills whose articles share a name. The
// columns follow StupacSastavnice, by which BillWindow reads them.
QSqlQuery popisSastavnica(db::Database &db)
{
    return db.select(QStringLiteral("SELECT A.NAZIV, A.SIFRA, S.SIFRA_SASTAVNICE FROM SASTAVNICE S "
                                    "INNER JOIN ARTIKLI A ON S.SIFRA_ARTIKLA = A.SIFRA ORDER BY ")
        + db::croatianOrder(QStringLiteral("A.NAZIV")) + QStringLiteral(", S.SIFRA_SASTAVNICE"));
}

// The column order has to match StupacDijela, since the window takes RED by its position when it
// deletes a part. A number that belongs to no bill gives an empty result, which the window uses to
// empty its grid.
QSqlQuery dijeloviSastavnice(db::Database &db, int sastavnica)
{
    return db.select(QStringLiteral("SELECT A.NAZIV, A.OPIS, P.KOLICINA, P.BROJ_PRIMKE, P.%1 AS RED "
                                    "FROM ARTIKLI A INNER JOIN STAVKE_SASTAVNICA P ON A.SIFRA = P.SIFRA_DIJELA "
                                    "WHERE P.SIFRA_SASTAVNICE = ? ORDER BY ")
                         .arg(db.rowIdentity())
            + db::croatianOrder(QStringLiteral("A.NAZIV")),
        { sastavnica });
}

QSqlQuery troskoviSastavnice(db::Database &db, int sastavnica)
{
    return db.select(QStringLiteral("SELECT OPIS, KOLICINA, CIJENA, KOLICINA * CIJENA AS VRIJEDNOST, %1 AS RED "
                                    "FROM STAVKE_SASTAVNICA_TROSKOVI WHERE SIFRA_SASTAVNICE = ? ORDER BY ")
                         .arg(db.rowIdentity())
            + db::croatianOrder(QStringLiteral("OPIS")),
        { sastavnica });
}

QSqlQuery primkeDijela(db::Database &db, int artikal, int skladiste, int godina)
{
    return db.select(QStringLiteral("SELECT DISTINCT BROJ_PRIMKE FROM NABAVE WHERE SIFRA_ARTIKLA = ? AND SKLADISTE = ? "
                                    "AND GODINA = ? AND KOLICINA <> 0 ORDER BY BROJ_PRIMKE"),
        { artikal, skladiste, godina });
}

int UpisiSastavnicu(db::Database &db, const QVariant &artikal)
{
    const int sifra = odabraniArtikal(db, artikal, QStringLiteral("Artikal nije izabran"));
    // The search for an earlier bill and the insert share this transaction. The refusal below
    // leaves before anything has been written.
    db::Transaction transaction(db);
    // A second bill would be read by nobody but costed by everyone.
    if (db.scalar(QStringLiteral("SELECT 1 FROM SASTAVNICE WHERE SIFRA_ARTIKLA = ?"), { sifra }).isValid())
        throw Error(QStringLiteral("Artikal '%1' već ima sastavnicu.").arg(stock::nazivArtiklaPoSifri(db, sifra)));
    const int sastavnica
        = static_cast<int>(db.insert(QStringLiteral("INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (?)"), { sifra }));
    transaction.commit();
    return sastavnica;
}

void UpisiDioSastavnice(db::Database &db, const QVariant &sastavnica, const QVariant &artikal, const QString &kolicina,
    const QVariant &brojPrimke)
{
    const int dio = odabraniArtikal(db, artikal, QStringLiteral("Nije izabran artikal !"));
    const int bill = chosenBill(sastavnica);
    // The rounded quantity serves only the test below, so an amount that rounds to 0 is refused;
    // the insert stores the number unrounded.
    const double koliko = core::requireNumber(kolicina);
    // A part of no quantity or less would give goods back when the product
    // is made.
    if (core::round10(koliko) <= 0)
        throw Error(QStringLiteral("Količina dijela mora biti veća od nule."));
    // One query answers two questions: no row means the bill does not exist, and a row gives the
    // product, which must differ from the part.
    const QVariant proizvod
        = db.scalar(QStringLiteral("SELECT SIFRA_ARTIKLA FROM SASTAVNICE WHERE SIFRA_SASTAVNICE = ?"), { bill });
    if (!proizvod.isValid())
        throw Error(QStringLiteral("Nije izabrana sastavnica."));
    if (proizvod.toInt() == dio)
        throw Error(QStringLiteral("Proizvod ne može biti sastavni dio svoje sastavnice."));
    // An unreadable note number is stored as NULL, which partsOf later reads as a part that any
    // lot may give.
    const std::optional<int> primka = code(brojPrimke);
    db.exec(QStringLiteral("INSERT INTO STAVKE_SASTAVNICA (SIFRA_SASTAVNICE, SIFRA_DIJELA, KOLICINA, BROJ_PRIMKE) "
                           "VALUES (?, ?, ?, ?)"),
        { bill, dio, koliko, primka ? QVariant(*primka) : QVariant(QMetaType(QMetaType::Int)) });
}

// A description of 255 characters passes and one of 256 is refused. The stored value is for one
// unit of the product: 2 at 3.5 gives 7, and writeCosts turns that into 28 when 4 units are made.
void UpisiTrosakSastavnice(
    db::Database &db, const QVariant &sastavnica, const QString &opis, double kolicina, double cijena)
{
    if (opis.isEmpty() || opis.size() > 255)
        throw NeizabranaStavka(QStringLiteral("Opis nije upisan ili je duži od 255 znakova !"));
    const int bill = chosenBill(sastavnica);
    db.exec(QStringLiteral("INSERT INTO STAVKE_SASTAVNICA_TROSKOVI (SIFRA_SASTAVNICE, OPIS, KOLICINA, CIJENA, "
                           "VRIJEDNOST) VALUES (?, ?, ?, ?, ?)"),
        { bill, opis, kolicina, cijena, kolicina * cijena });
}

void IzbrisiSastavnicu(db::Database &db, int sastavnica)
{
    deleteBills(db, QStringLiteral("SIFRA_SASTAVNICE = ?"), sastavnica);
}

void IzbrisiSastavniceArtikla(db::Database &db, int artikal)
{
    deleteBills(db, QStringLiteral("SIFRA_ARTIKLA = ?"), artikal);
}

// The row is matched on the same db.rowIdentity() column that dijeloviSastavnice returns as RED,
// so the value has to come from that query and not from a position in the grid.
void IzbrisiDioSastavnice(db::Database &db, const QVariant &red)
{
    db.exec(QStringLiteral("DELETE FROM STAVKE_SASTAVNICA WHERE %1 = ?").arg(db.rowIdentity()), { red });
}

void IzbrisiTrosakSastavnice(db::Database &db, const QVariant &red)
{
    db.exec(QStringLiteral("DELETE FROM STAVKE_SASTAVNICA_TROSKOVI WHERE %1 = ?").arg(db.rowIdentity()), { red });
}

} // namespace velto::production
