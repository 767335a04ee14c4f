/*
 * Keeps the books of incoming invoices: it checks, numbers, writes, reads, corrects and deletes
 * entries, and brings older company databases up to the columns these routines need. An entry is
 * found by book, year and ordinal, and its payments carry the same three values, so a change of
 * ordinal has to reach them too. An entry in the book for own consumption has a second row in
 * ULAZNI_RACUNI_VP, with its own number and its own payments. Inserting and correcting share one
 * routine that turns an invoice into columns and values. Changes that touch several tables run in
 * one transaction.
 */
#include "books/incominginvoices.h"

#include "core/documentcounter.h"
#include "core/firstlastnumbers.h"
#include "core/money.h"
#include "core/numberformat.h"
#include "db/catalog.h"
#include "db/columnlimits.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <map>

namespace velto::books {

// Position 1 gives the lowest rate other than 0 and position 2 the highest; other positions give
// 0. With groups of 0, 5, 13 and 25 % that is 5 and 25; with 25 % alone both positions give 25.
double StopaPorezaPoRedu(db::Database &db, int position)
{
    // By meaning rather than by row: counting rows would let a second group
    // of 0 % or a company without one move the general rate onto the
    // reduced one, and a company with one rate only would have none.
    try {
        // A CASE without ELSE yields NULL for the 0 % groups, and MIN and MAX skip NULL. When no
        // other rate exists both results are NULL and are read as 0.
        QSqlQuery rates = db.exec(QStringLiteral("SELECT MIN(CASE WHEN STOPA <> 0 THEN STOPA END), "
                                                 "MAX(CASE WHEN STOPA <> 0 THEN STOPA END) FROM GRUPE_POREZA"));
        // An aggregate without GROUP BY gives one row even for an empty table, so there is a row
        // to step to.
        rates.next();
        switch (position) {
        case 1:
            return rates.value(0).toDouble();
        case 2:
            return rates.value(1).toDouble();
        default:
            return 0;
        }
    } catch (const Error &e) {
        throw Error(QStringLiteral("Greška kod traženja %1. stope poreza").arg(position), e.message());
    }
}

QList<double> StopePoreza(db::Database &db)
{
    QList<double> stope;
    QSqlQuery rates = db.exec(QStringLiteral("SELECT DISTINCT STOPA FROM GRUPE_POREZA WHERE STOPA <> 0 ORDER BY STOPA"));
    while (rates.next())
        stope << rates.value(0).toDouble();
    return stope;
}

// An unknown supplier gives no date, while a supplier whose ODGODA is empty gives the invoice date
// itself, since NULL is read as 0 days.
std::optional<QDate> dospijeceRacunaDobavljaca(db::Database &db, int sifraDobavljaca, const QDate &datumRacuna)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT ODGODA FROM PARTNERI WHERE SIFRA = ?"), { sifraDobavljaca });
    if (!q.next())
        return std::nullopt;
    return datumRacuna.addDays(q.value(0).toInt());
}

// A proposal, not a reservation: UpisiUlazniRacun looks for a free number again when it writes.
// The called function takes the year before the book, the reverse of the order here, and both are
// plain ints, so a swap would still compile.
int NoviRbrKnjigeUra(db::Database &db, int ura, int godina)
{
    return core::ZadnjiRbrKnjigeUra(db, godina, ura) + 1;
}

namespace {

// The column and the searched name go through the same croatianKey expression, so they are
// compared by that key and not as raw text. The result is null when no partner matches.
QVariant supplierByName(db::Database &db, const QString &naziv)
{
    return db.scalar(QStringLiteral("SELECT SIFRA FROM PARTNERI WHERE %1 = %2")
                         .arg(db::croatianKey(QStringLiteral("NAZIV")), db::croatianKey(QStringLiteral("?"))),
        { naziv });
}

} // namespace

namespace {

// UlazniRacunBroja selects and reads back the amounts in this order. A new rate also needs its
// four columns, which DopuniStupceKnjigeUlaznihRacuna adds from this list.
const int bookRates[] = { 5, 10, 13, 22, 23, 25 };
const QString bookTable = QStringLiteral("KNJIGE_ULAZNIH_RACUNA");

// The order of the four names is a contract: entryColumns fills its sums by the same positions,
// and UlazniRacunBroja reads four neighbouring values in this order.
QStringList columnsOfRate(int rate)
{
    QStringList columns;
    for (const char *column : { "Osnovica", "PretporezUkupno", "PretporezOdbiti", "PretporezNeOdbiti" })
        columns << QLatin1String(column) + QString::number(rate);
    return columns;
}

// Each field is tested by itself, so amounts that cancel out, such as 100 and -100, still count as
// present.
bool anyAmount(const PorezPoStopi &s)
{
    return !core::sameAmount(s.osnovica, 0) || !core::sameAmount(s.pretporezUkupno, 0)
        || !core::sameAmount(s.pretporezOdbiti, 0) || !core::sameAmount(s.pretporezNeOdbiti, 0);
}

} // namespace

// Maps a rate to the whole number that ends its column names. A rate of 0 gives none, because its
// base has a column of its own, Osnovica0.
std::optional<int> rateColumns(double stopa)
{
    for (int rate : bookRates)
        if (core::samePrice(stopa, rate))
            return rate;
    return std::nullopt;
}

// Can be run again at no cost to the data: once the columns are there it returns before opening a
// transaction.
void DopuniStupceKnjigeUlaznihRacuna(db::Database &db)
{
    // The list of paid entries that the books print named only the older
    // rates in a company made before; it goes, and the design's step that
    // follows the opening makes it again with every rate.
    const QString paidList = QStringLiteral("Query ulazni računi plaćeno");
    QSet<QString> listed;
    for (const db::CatalogColumn &column : db::columnsOf(db, paidList))
        listed.insert(column.name.toLower());
    // An empty set means the list is not in the database and there is nothing to drop. Otherwise
    // the missing osnovica5, compared in lower case, marks a list made with the older rates.
    if (!listed.isEmpty() && !listed.contains(QStringLiteral("osnovica5")))
        db.exec(QStringLiteral("DROP VIEW %1").arg(db::quotedName(paidList)));

    QStringList columns;
    for (int rate : bookRates)
        columns << columnsOfRate(rate);
    const QStringList missing = db::missingColumns(db, bookTable, columns);
    if (missing.isEmpty())
        return;
    db::Transaction transaction(db);
    // The default of 0 matters for entries already in the book: a NULL in one rate's column would
    // turn a whole sum such as Osnovica5 + Osnovica10 into NULL.
    for (const QString &column : missing)
        db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 REAL DEFAULT 0").arg(bookTable, column));
    transaction.commit();
}

// Stops at the first refusal and names the field with it, so the caller can point to it; an empty
// result means these checks passed. Dates and tax rates are checked later, in entryColumns.
std::optional<OdbijeniUlazniRacun> ProvjeriUlazniRacun(db::Database &db, const UlazniRacun &racun)
{
    using Polje = OdbijeniUlazniRacun::Polje;
    if (racun.brojRacuna.isEmpty() || racun.brojRacuna.size() > 20)
        return OdbijeniUlazniRacun { Polje::BrojRacuna,
            QStringLiteral("Broj računa nije upisan ili je duži od 20 znakova !") };
    if (racun.tipRacuna != u"R-1" && racun.tipRacuna != u"R-2")
        return OdbijeniUlazniRacun { Polje::TipRacuna, QStringLiteral("Nije izabran tip računa (R-1 ili R-2) !") };
    if (supplierByName(db, racun.dobavljac).isNull())
        return OdbijeniUlazniRacun { Polje::Dobavljac, QStringLiteral("Nije izabran dobavljač !") };
    return std::nullopt;
}

namespace {

// The entry's columns with their values, in the order the book keeps them:
// every rate's four columns, each rate's amounts summed (two fields of one
// rate are one rate) and 0 for a rate it does not hold.
std::pair<QStringList, QVariantList> entryColumns(db::Database &db, const UlazniRacun &r)
{
    // The window checks first; the hand-over of a receiving note calls the
    // routines directly.
    if (const std::optional<OdbijeniUlazniRacun> refusal = ProvjeriUlazniRacun(db, r))
        throw Error(refusal->poruka);
    db::checkDate(bookTable, QStringLiteral("Račun datum"), r.datum);
    db::checkDate(bookTable, QStringLiteral("Dospijeće"), r.dospijece);
    const QVariant dobavljac = supplierByName(db, r.dobavljac);
    if (dobavljac.isNull())
        throw Error(QStringLiteral("Nije izabran dobavljač !"));
    QStringList columns { QStringLiteral("URA"), QStringLiteral("GODINA"), QStringLiteral("\"Redni broj\""),
        QStringLiteral("\"Račun broj\""), QStringLiteral("\"Račun datum\""), QStringLiteral("\"Šifra dobavljača\""),
        QStringLiteral("\"Tip računa\""), QStringLiteral("Osnovica0") };
    QVariantList values { r.ura, r.godina, r.redniBroj, r.brojRacuna, db::isoDate(r.datum), dobavljac, r.tipRacuna,
        r.osnovica0 };
    // Every rate starts at zeros, so its columns are written even when the invoice does not use
    // it. On a correction this clears the amounts of a rate that was taken off the invoice.
    std::map<int, std::array<double, 4>> byRate;
    for (int rate : bookRates)
        byRate[rate] = {};
    for (const PorezPoStopi &s : r.poStopama) {
        // Skipped before the rate is looked up, so an empty line with a rate the book lacks does
        // not refuse the invoice.
        if (!anyAmount(s))
            continue;
        const std::optional<int> rate = rateColumns(s.stopa);
        if (!rate)
            throw Error(QStringLiteral("Knjiga ulaznih računa nema stupce za stopu poreza %1%: račun se ne može "
                                       "upisati.")
                            .arg(core::formatNumber(s.stopa, {})));
        // Two lines of 25 % with bases of 100 and 50 end as 150 in Osnovica25.
        std::array<double, 4> &sums = byRate[*rate];
        sums[0] += s.osnovica;
        sums[1] += s.pretporezUkupno;
        sums[2] += s.pretporezOdbiti;
        sums[3] += s.pretporezNeOdbiti;
    }
    // Names and amounts are appended in the same pass, which keeps each value at the position of
    // its column; the callers bind purely by position.
    for (const auto &[rate, sums] : byRate) {
        columns << columnsOfRate(rate);
        for (double amount : sums)
            values << amount;
    }
    columns << QStringLiteral("\"Iznos računa sa porezom\"") << QStringLiteral("\"Dospijeće\"");
    values << r.ukupno << db::isoDate(r.dospijece);
    return { columns, values };
}

// Both conditions take book, year and ordinal in that order. They differ in the ordinal's column
// name, which in PLACANJA is "Redni broj knjige UFA".
const QString entryKey = QStringLiteral("URA = ? AND GODINA = ? AND \"Redni broj\" = ?");
const QString paymentsOfEntry = QStringLiteral("URA = ? AND GODINA = ? AND \"Redni broj knjige UFA\" = ?");

} // namespace

// Gives 0 for a book with no entries in that year, since MIN over no rows is NULL. The year comes
// before the book in the parameters, but the query binds the book first.
int PrviRbrKnjigeUra(db::Database &db, int godina, int ura)
{
    return db.scalar(
                 QStringLiteral("SELECT MIN(\"Redni broj\") FROM KNJIGE_ULAZNIH_RACUNA WHERE URA = ? AND GODINA = ?"),
                 { ura, godina })
        .toInt();
}

// Gives 0 for an empty book and year, like PrviRbrKnjigeUra, and has the same parameter order.
int ZadnjiRbrKnjigeUra(db::Database &db, int godina, int ura)
{
    return db.scalar(
                 QStringLiteral("SELECT MAX(\"Redni broj\") FROM KNJIGE_ULAZNIH_RACUNA WHERE URA = ? AND GODINA = ?"),
                 { ura, godina })
        .toInt();
}

// Selects the constant 1, so a null result can only mean that no row matched, whatever the entry's
// own columns hold.
bool postojiUlazniRacun(db::Database &db, int ura, int godina, int redniBroj)
{
    return !db.scalar(QStringLiteral("SELECT 1 FROM KNJIGE_ULAZNIH_RACUNA WHERE ") + entryKey, { ura, godina, redniBroj })
                .isNull();
}

bool ugradenaKnjigaUra(int sifra)
{
    return sifra >= 1 && sifra <= 5;
}

// Should several books carry the mark, the one with the lowest code is taken, so that callers
// agree on a single book.
std::optional<int> knjigaZaVlastituPotrosnju(db::Database &db)
{
    const QVariant sifra = db.scalar(
        QStringLiteral("SELECT MIN(SIFRA) FROM KNJIGE_URA WHERE \"Vlastita potrošnja\" = 1"));
    if (sifra.isNull())
        return std::nullopt;
    return sifra.toInt();
}

// Sees to three things: the mark column on the books, the columns that link the own consumption
// list to its entry, and a book that carries the mark. Each is added only if it is not there, so a
// repeated run changes nothing.
void DopuniKnjiguZaVlastituPotrosnju(db::Database &db)
{
    const auto has = [&db](const QString &table, const QString &name) {
        for (const db::CatalogColumn &column : db::columnsOf(db, table))
            if (column.name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    const QString mark = QStringLiteral("Vlastita potrošnja");
    const QString own = QStringLiteral("ULAZNI_RACUNI_VP");
    const bool marked = has(QStringLiteral("KNJIGE_URA"), mark);
    // A company without the table gets it whole from the design.
    const bool linked = db::columnsOf(db, own).isEmpty() || has(own, QStringLiteral("URA"));
    // The order of the conditions matters: the last one queries the mark column, so it may run
    // only once that column is known to exist.
    if (marked && linked && knjigaZaVlastituPotrosnju(db))
        return;
    db::Transaction transaction(db);
    if (!marked)
        db.exec(QStringLiteral("ALTER TABLE KNJIGE_URA ADD COLUMN \"%1\" INTEGER DEFAULT 0").arg(mark));
    if (!linked)
        for (const char *column : { "URA", "GODINA", "\"Redni broj knjige UFA\"" })
            db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 INTEGER").arg(own, QLatin1String(column)));
    // Asked after the mark column has been added above, because the query names it. In a company
    // that just got the column every book has 0, so a marked book is inserted here.
    if (!knjigaZaVlastituPotrosnju(db))
        db.exec(QStringLiteral("INSERT INTO KNJIGE_URA (NAZIV, \"%1\") VALUES (?, 1)").arg(mark),
            { QStringLiteral("Ulazni računi za vlastitu potrošnju") });
    transaction.commit();
}

std::optional<QString> zabranaBrisanjaKnjigeUra(db::Database &db, int sifra)
{
    // An empty optional never equals a code, so without a book for own consumption only the codes
    // 1 to 5 are refused at this point.
    if (ugradenaKnjigaUra(sifra) || knjigaZaVlastituPotrosnju(db) == sifra)
        return QStringLiteral("Ovu knjigu URA ne možete izbrisati");
    // Looks at entries of every year, not just the current one; LIMIT 1 is enough, as one entry
    // already refuses.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM KNJIGE_ULAZNIH_RACUNA WHERE URA = ? LIMIT 1"), { sifra }).isNull())
        return QStringLiteral("U ovoj knjizi URA ima upisanih računa: ne može se izbrisati.");
    return std::nullopt;
}

// Gives the new book's code. The book is not marked for own consumption, as the insert leaves that
// column at its default.
int upisiKnjiguUra(db::Database &db, const QString &naziv)
{
    if (naziv.isEmpty() || naziv.size() > 255)
        throw Error(QStringLiteral("Naziv je duži od 255 znakova ili nije upisan"));
    return static_cast<int>(db.insert(QStringLiteral("INSERT INTO KNJIGE_URA (NAZIV) VALUES (?)"), { naziv }));
}

UlazniRacun UlazniRacunBroja(db::Database &db, int ura, int godina, int redniBroj)
{
    QStringList amounts;
    for (int rate : bookRates)
        amounts << columnsOfRate(rate);
    // The LEFT JOIN keeps an entry whose supplier is no longer among the partners; its name then
    // comes back empty. The join text puts "K." before each amount column, the first one getting
    // it from the query itself.
    QSqlQuery row = db.exec(QStringLiteral("SELECT K.\"Račun broj\", K.\"Račun datum\", P.NAZIV, K.\"Tip računa\", "
                                           "K.Osnovica0, K.\"Iznos računa sa porezom\", K.\"Dospijeće\", K.%1 "
                                           "FROM KNJIGE_ULAZNIH_RACUNA K "
                                           "LEFT JOIN PARTNERI P ON P.SIFRA = K.\"Šifra dobavljača\" "
                                           "WHERE K.URA = ? AND K.GODINA = ? AND K.\"Redni broj\" = ?")
                                .arg(amounts.join(QStringLiteral(", K."))),
        { ura, godina, redniBroj });
    if (!row.next())
        throw Error(QStringLiteral("Ulazni račun pod rednim brojem %1 nije upisan.").arg(redniBroj));
    UlazniRacun r;
    r.ura = ura;
    r.godina = godina;
    r.redniBroj = redniBroj;
    r.brojRacuna = row.value(0).toString();
    r.datum = db::dateFromIso(row.value(1));
    r.dobavljac = row.value(2).toString();
    r.tipRacuna = row.value(3).toString();
    r.osnovica0 = row.value(4).toDouble();
    r.ukupno = row.value(5).toDouble();
    r.dospijece = db::dateFromIso(row.value(6));
    // Columns 0 to 6 are the fixed ones read above, and each rate takes four from 7 on. The rate
    // 13, third in bookRates, is therefore read from columns 15 to 18.
    int column = 7;
    for (int rate : bookRates) {
        PorezPoStopi s { double(rate), row.value(column).toDouble(), row.value(column + 1).toDouble(),
            row.value(column + 2).toDouble(), row.value(column + 3).toDouble() };
        column += 4;
        // Rates without amounts are left out, so an invoice with 25 % alone comes back with one
        // line. Several lines of one rate that were summed on writing come back as one.
        if (anyAmount(s))
            r.poStopama << s;
    }
    return r;
}

namespace {

const QString ownOfEntry = QStringLiteral("URA = ? AND GODINA = ? AND \"Redni broj knjige UFA\" = ?");

// The entry's number among the invoices for own consumption; none for an
// entry of another book.
QVariant ownNumber(db::Database &db, int ura, int godina, int redniBroj)
{
    return db.scalar(QStringLiteral("SELECT Rbr FROM ULAZNI_RACUNI_VP WHERE ") + ownOfEntry, { ura, godina, redniBroj });
}

// What the invoices for own consumption show of the entry, in the order
// ownColumns names them.
QVariantList ownValues(db::Database &db, const UlazniRacun &r)
{
    return { r.brojRacuna, db::isoDate(r.datum), supplierByName(db, r.dobavljac), r.ukupno };
}
const QString ownColumns = QStringLiteral("Broj = ?, Datum = ?, \"Šifra dobavljača\" = ?, Iznos = ?");

} // namespace

// Turns the null of a missing row into an empty optional, so that it cannot be taken for the
// number 0.
std::optional<int> rbrZaVlastituPotrosnju(db::Database &db, int ura, int godina, int redniBroj)
{
    const QVariant rbr = ownNumber(db, ura, godina, redniBroj);
    if (rbr.isNull())
        return std::nullopt;
    return rbr.toInt();
}

int UpisiUlazniRacun(db::Database &db, const UlazniRacun &r)
{
    // The ordinal proposed when the window opened may have gone to another
    // clerk meanwhile: under the write lock it is the first free one from it.
    db::Transaction transaction(db);
    // A copy, because the ordinal may change; everything below must use entry and not r, or the
    // rows would carry the proposed number.
    UlazniRacun entry = r;
    entry.redniBroj = core::firstFreeNumber(db, { "KNJIGE_ULAZNIH_RACUNA", "\"Redni broj\"" },
        { { "URA", r.ura }, { "GODINA", r.godina } }, r.redniBroj);
    const auto [columns, values] = entryColumns(db, entry);
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    db.exec(
        QStringLiteral("INSERT INTO KNJIGE_ULAZNIH_RACUNA (%1) VALUES (%2)").arg(columns.join(u", "), marks.join(u", ")),
        values);
    // Entries of other books get no row in the own consumption list, and a company without such a
    // book never matches.
    if (knjigaZaVlastituPotrosnju(db) == entry.ura) {
        // The list has one numbering across all years. An empty list gives NULL, read as 0, so the
        // first number is 1; the transaction covers both this reading and the insert.
        const int rbr = db.scalar(QStringLiteral("SELECT MAX(Rbr) FROM ULAZNI_RACUNI_VP")).toInt() + 1;
        db.exec(QStringLiteral("INSERT INTO ULAZNI_RACUNI_VP (Rbr, Broj, Datum, \"Šifra dobavljača\", Iznos, URA, GODINA, "
                               "\"Redni broj knjige UFA\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            QVariantList { rbr } + ownValues(db, entry) + QVariantList { entry.ura, entry.godina, entry.redniBroj });
    }
    transaction.commit();
    // The ordinal actually used, which can be higher than the one passed in: if 12 was proposed
    // and is taken, the entry may be 13.
    return entry.redniBroj;
}

// Adds the payments kept under the entry's own key and, for own consumption, those kept under its
// list number. SUM over no rows is NULL and counts as 0.
double placenoPoUlaznomRacunu(db::Database &db, int ura, int godina, int redniBroj)
{
    const double placeno = db.scalar(QStringLiteral("SELECT SUM(Iznos) FROM PLACANJA WHERE ") + paymentsOfEntry,
                                 { ura, godina, redniBroj })
                               .toDouble();
    const QVariant rbr = ownNumber(db, ura, godina, redniBroj);
    if (rbr.isNull())
        return placeno;
    return placeno
        + db.scalar(QStringLiteral("SELECT SUM(Iznos) FROM PLACANJA_VP WHERE \"Redni broj knjige UFA VP\" = ?"), { rbr })
              .toDouble();
}

void IspraviUlazniRacun(db::Database &db, int redniBrojPrije, const UlazniRacun &r)
{
    db::Transaction transaction(db);
    if (!postojiUlazniRacun(db, r.ura, r.godina, redniBrojPrije))
        throw Error(QStringLiteral("Ulazni račun je u međuvremenu obrisan: promjena nije upisana."));
    // Refused in the field's words, not by the book's key, which names the
    // book's code.
    if (r.redniBroj != redniBrojPrije && postojiUlazniRacun(db, r.ura, r.godina, r.redniBroj))
        throw Error(QStringLiteral("Ulazni račun pod ovim rednim brojem je već upisan !"));
    // Read under the old ordinal, where the payments still are. The new total may equal what is
    // paid but not fall below it: with 80.00 paid, 80.00 passes and 79.99 is refused.
    const double placeno = placenoPoUlaznomRacunu(db, r.ura, r.godina, redniBrojPrije);
    if (core::roundToEvenCent(placeno) > core::roundToEvenCent(r.ukupno))
        throw Error(QStringLiteral("Po ovom računu je evidentirano plaćanje od %1 šta je veće od iznosa računa od %2. "
                                   "Nije dozvoljena promjena.")
                        .arg(core::formatCurrency(placeno), core::formatCurrency(r.ukupno)));
    const auto [columns, values] = entryColumns(db, r);
    QStringList assignments;
    for (const QString &column : columns)
        assignments << column + QStringLiteral(" = ?");
    // The SET part includes the key columns, so the new ordinal is written here, while the WHERE
    // values bound after it find the row by the old one.
    db.exec(QStringLiteral("UPDATE KNJIGE_ULAZNIH_RACUNA SET %1 WHERE ").arg(assignments.join(u", ")) + entryKey,
        values + QVariantList { r.ura, r.godina, redniBrojPrije });
    // The payments follow their entry to its new ordinal; those for own
    // consumption hold the list's number, which stays.
    if (r.redniBroj != redniBrojPrije)
        db.exec(QStringLiteral("UPDATE PLACANJA SET \"Redni broj knjige UFA\" = ? WHERE ") + paymentsOfEntry,
            { r.redniBroj, r.ura, r.godina, redniBrojPrije });
    // Changes no row for an entry outside the own consumption list, so no check of the book is
    // needed. Rbr is not among the columns set, which keeps the payments in PLACANJA_VP attached.
    db.exec(QStringLiteral("UPDATE ULAZNI_RACUNI_VP SET %1, \"Redni broj knjige UFA\" = ? WHERE ").arg(ownColumns)
            + ownOfEntry,
        ownValues(db, r) + QVariantList { r.redniBroj, r.ura, r.godina, redniBrojPrije });
    transaction.commit();
}

void ObrisiUlazniRacun(db::Database &db, int ura, int godina, int redniBroj)
{
    db::Transaction transaction(db);
    const QVariantList entry { ura, godina, redniBroj };
    // Payments go before the entry, and the list number is read before its row is deleted, because
    // it is the only way to the rows in PLACANJA_VP.
    obrisiDijelovePlacanja(db, paymentsOfEntry, entry);
    const QVariant rbr = ownNumber(db, ura, godina, redniBroj);
    if (!rbr.isNull()) {
        db.exec(QStringLiteral("DELETE FROM PLACANJA_VP WHERE \"Redni broj knjige UFA VP\" = ?"), { rbr });
        db.exec(QStringLiteral("DELETE FROM ULAZNI_RACUNI_VP WHERE Rbr = ?"), { rbr });
    }
    db.exec(QStringLiteral("DELETE FROM KNJIGE_ULAZNIH_RACUNA WHERE ") + entryKey, entry);
    transaction.commit();
}

// Deletes the parts that the condition selects, together with supplier payments made for one part
// alone. It opens no transaction, so the caller must hold one around it.
void obrisiDijelovePlacanja(db::Database &db, const QString &where, const QVariantList &values)
{
    // The condition sits in a subquery on PLACANJA alone because its column names carry no alias:
    // GODINA and Sifra exist in both joined tables and would be ambiguous outside it.
    QSqlQuery parts = db.exec(QStringLiteral("SELECT P.\"Sifra uplate URA\", P.Iznos, U.Iznos FROM PLACANJA P "
                                             "INNER JOIN UPLATE_URA U ON U.Sifra = P.\"Sifra uplate URA\" "
                                             "WHERE P.Sifra IN (SELECT Sifra FROM PLACANJA WHERE %1)")
                                  .arg(where),
        values);
    QVariantList paidForThisAlone;
    // A supplier payment of 100 with a part of 100 is deleted; one of 300 with a part of 100
    // stays. The keys are collected first, so the reading is finished before the rows it joins are
    // deleted.
    while (parts.next())
        if (core::sameAmount(parts.value(1).toDouble(), parts.value(2).toDouble()))
            paidForThisAlone << parts.value(0);
    for (const QVariant &sifra : paidForThisAlone)
        db.exec(QStringLiteral("DELETE FROM UPLATE_URA WHERE Sifra = ?"), { sifra });
    // Runs last, since the query above needs the parts to find their supplier payments. It also
    // removes parts without a supplier payment, which the INNER JOIN passed over.
    db.exec(QStringLiteral("DELETE FROM PLACANJA WHERE ") + where, values);
}

// The rate is in percent: a base of 200 at 25 gives 50. The result is not rounded here.
double pretporezOsnovice(double osnovica, double stopa)
{
    return osnovica * stopa / 100;
}

// Books 4 and 5 accept whatever tax was entered. For the others both amounts are rounded the same
// way first, so a difference that the rounding removes is no mismatch.
bool pretporezSeSlaze(int ura, double upisani, double izracunani)
{
    if (ura == 4 || ura == 5)
        return true;
    return core::roundToEven(upisani, 1) == core::roundToEven(izracunani, 1);
}

// The part must lie between 0 and the total, whichever sign the total has. For a total of -25 the
// range is -25 to 0, so -10 passes and 5 does not; sameAmount lets a part through that differs
// from an end only by its tolerance.
bool dioPretporezaDopusten(double dio, double ukupno)
{
    const double low = std::min(0.0, ukupno);
    const double high = std::max(0.0, ukupno);
    return (dio > low || core::sameAmount(dio, low)) && (dio < high || core::sameAmount(dio, high));
}

} // namespace velto::books
