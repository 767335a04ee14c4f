/*
 * Reads and changes the rows that tie packaging kinds to articles in ARTIKLI_AMBALAZA, and the
 * kinds' own columns in AMBALAZA. A new tie takes two calls: provjeriAmbalazu checks the kind and
 * turns the typed quantity into a number, then upisiAmbalazuArtikla inserts it without checking
 * again. Deleting a tie and changing its quantity both go through zamijeniJednuVezu, which finds
 * the row by the values last read from it.
 */
#include "stock/packaging/articlepackaging.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "db/columnlimits.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/transaction.h"


namespace velto::stock {

namespace {

// ambalazaArtikla shows a NULL quantity as 0, so NULL has to match 0 here too, or such a tie would
// be listed but never found again. The parameters are article, kind, quantity, in that order.
const QString istaVeza = QStringLiteral("Artikal = ? AND Ambalaza = ? AND COALESCE(Kolicina, 0) = ?");

double kolicinaIzTeksta(const QString &kolicina)
{
    try {
        return core::requireNumber(kolicina);
    } catch (const Error &refused) {
        throw OdbijenaAmbalaza(false, refused.message());
    }
}

// Changes the quantity of one of the ties alike to this one, or deletes it
// when there is no new quantity; its likes stay as they were. The table
// has no key of its own, so the alikes are written anew, all but the one.
void zamijeniJednuVezu(db::Database &db, const VezanaAmbalaza &veza, int artikal, std::optional<double> nova)
{
    const QVariantList kljuc { artikal, veza.ambalaza, veza.kolicina };
    db::Transaction tx(db);
    QSqlQuery iste = db.exec(QStringLiteral("SELECT Kolicina FROM ARTIKLI_AMBALAZA WHERE ") + istaVeza, kljuc);
    QVariantList kolicine;
    while (iste.next())
        kolicine.append(iste.value(0));
    // Nothing matches when the tie was deleted or its quantity changed since it was read; this
    // throws before the first write.
    if (kolicine.isEmpty())
        throw Error(QStringLiteral("Vezana ambalaža više nije upisana."));
    kolicine.removeFirst();
    if (nova)
        kolicine.append(*nova);
    db.exec(QStringLiteral("DELETE FROM ARTIKLI_AMBALAZA WHERE ") + istaVeza, kljuc);
    for (const QVariant &kolicina : kolicine)
        db.exec(QStringLiteral("INSERT INTO ARTIKLI_AMBALAZA (Artikal, Ambalaza, Kolicina) VALUES (?, ?, ?)"),
            { artikal, veza.ambalaza, kolicina });
    tx.commit();
}

} // namespace

QList<VezanaAmbalaza> ambalazaArtikla(db::Database &db, int artikal)
{
    QSqlQuery query = db.exec(
        QStringLiteral("SELECT AMBALAZA.SIFRA, AMBALAZA.NAZIV, AMBALAZA.JED_M, COALESCE(AMBALAZA.CIJENA, 0), "
                       "COALESCE(ARTIKLI_AMBALAZA.Kolicina, 0) "
                       "FROM AMBALAZA INNER JOIN ARTIKLI_AMBALAZA ON AMBALAZA.SIFRA = ARTIKLI_AMBALAZA.Ambalaza "
                       "WHERE ARTIKLI_AMBALAZA.Artikal = ? ORDER BY ")
            + db::croatianKey(QStringLiteral("AMBALAZA.NAZIV")),
        { artikal });
    QList<VezanaAmbalaza> veze;
    while (query.next())
        veze.append({ query.value(0).toInt(), query.value(1).toString(), query.value(2).toString(),
            query.value(3).toDouble(), query.value(4).toDouble() });
    return veze;
}

double provjeriAmbalazu(db::Database &db, const QVariant &ambalaza, const QString &kolicina)
{
    bool ok = false;
    const int sifra = ambalaza.toInt(&ok);
    if (!ok || !db.scalar(QStringLiteral("SELECT 1 FROM AMBALAZA WHERE SIFRA = ?"), { sifra }).isValid())
        throw OdbijenaAmbalaza(true, QStringLiteral("Nije izabrana ambalaža !"));
    const double vrijednost = kolicinaIzTeksta(kolicina);
    // Rounding serves the test alone; the caller gets the number as typed.
    if (core::round10(vrijednost) == 0)
        throw OdbijenaAmbalaza(false, QStringLiteral("Količina ne može biti nula !"));
    return vrijednost;
}

void upisiAmbalazuArtikla(db::Database &db, int artikal, int ambalaza, double kolicina)
{
    db.exec(QStringLiteral("INSERT INTO ARTIKLI_AMBALAZA (Artikal, Ambalaza, Kolicina) VALUES (?, ?, ?)"),
        { artikal, ambalaza, kolicina });
}

void izbrisiAmbalazuArtikla(db::Database &db, const VezanaAmbalaza &veza, int artikal)
{
    zamijeniJednuVezu(db, veza, artikal, std::nullopt);
}

void promijeniKolicinuAmbalaze(db::Database &db, const VezanaAmbalaza &veza, int artikal, const QString &kolicina)
{
    // The text is converted before the transaction begins, so text that is no number changes
    // nothing.
    zamijeniJednuVezu(db, veza, artikal, kolicinaIzTeksta(kolicina));
}

void promijeniAmbalazu(db::Database &db, int ambalaza, PodatakAmbalaze podatak, const QString &vrijednost)
{
    // The enumerator's value is the index, so the names must keep the order of PodatakAmbalaze. A
    // column name cannot be a bound parameter, hence the arg().
    static const char *const stupci[] = { "NAZIV", "JED_M", "CIJENA" };
    db.exec(QStringLiteral("UPDATE AMBALAZA SET %1 = ? WHERE SIFRA = ?").arg(QLatin1String(stupci[int(podatak)])),
        { provjeriPodatakAmbalaze(podatak, vrijednost), ambalaza });
}

} // namespace velto::stock
