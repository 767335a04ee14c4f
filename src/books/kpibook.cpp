/*
 * Reads, checks, writes and renumbers the entries of one year's book of receipts and expenditures.
 * Reading and both writers share one column list, writtenColumns, whose order writtenValues and
 * StavkaKpiBroja must follow. The writers check the entry first, then open a transaction in which
 * they look up the number and write, so that a refusal thrown on the way leaves the book as it
 * was. An entry is found by year and number together, and renumbering changes that key.
 */
#include "books/kpibook.h"

#include "core/numberformat.h"
#include "db/columnlimits.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"

#include <QSqlQuery>
#include <QStringList>

namespace velto::books {

namespace {

const QString book = QStringLiteral("KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS");
const QString takenNumber = QStringLiteral("Stavka pod ovim rednim brojem je već upisana !");

// Indexed by KpiIznos, so the order here must be that of the enum; two names swapped would store
// amounts under each other's column without any error.
constexpr std::array<const char *, kpiIznosa> amountColumns {
    "PRIMICI U GOTOVINI",
    "PRIMICI NA ZIRO RACUN",
    "PRIMICI U NARAVI",
    "PDV U PRIMICIMA",
    "UKUPNI PRIMICI",
    "IZDACI U GOTOVINI",
    "IZDACI PUTEM ZIRO RACUNA",
    "IZDACI U NARAVI",
    "PDV U IZDACIMA",
    "IZDACI IZ CL 19",
    "UKUPNO DOPUSTENI IZDACI",
};

QString quoted(const QString &column)
{
    // The book's column names hold blanks and a slash, which SQL takes only inside double quotes.
    return QLatin1Char('"') + column + QLatin1Char('"');
}

// Every column an entry writes but the year, in the book's order.
QStringList writtenColumns()
{
    // The places matter to the reader below: number, date, voucher and description are 0 to 3, the
    // eleven amounts 4 to 14, the entry type 15.
    QStringList columns { quoted(QStringLiteral("REDNI BROJ")), quoted(QStringLiteral("NADNEVAK PRIMITKA / IZDATKA")),
        quoted(QStringLiteral("BROJ TEMELJNICE")), quoted(QStringLiteral("OPIS ISPRAVA")) };
    for (const char *column : amountColumns)
        columns << quoted(QLatin1String(column));
    columns << QStringLiteral("TIP_UPISA");
    return columns;
}

QVariantList writtenValues(const StavkaKpi &s)
{
    // One value for each name of writtenColumns, in the same order; a column added there needs its
    // value here and its place in StavkaKpiBroja.
    QVariantList values { s.redniBroj, db::isoDate(s.datum), s.brojTemeljnice, s.opis };
    for (double iznos : s.iznosi)
        values << iznos;
    values << s.tipUpisa;
    return values;
}

void refuseTakenNumber(db::Database &db, int godina, int redniBroj)
{
    // Runs inside the caller's transaction, so the throw also ends what that transaction began.
    if (postojiStavkaKpi(db, godina, redniBroj))
        throw Error(takenNumber);
}

} // namespace

QString kpiStupac(KpiIznos iznos)
{
    return QLatin1String(amountColumns[static_cast<int>(iznos)]);
}

int NoviRedniBrojKpi(db::Database &db, int godina)
{
    // MAX over a year without entries is NULL, which toInt turns into 0, so the first number is 1.
    // With entries 1, 2 and 7 the result is 8.
    return db.scalar(QStringLiteral("SELECT MAX(\"REDNI BROJ\") FROM %1 WHERE GODINA = ?").arg(book), { godina })
               .toInt()
        + 1;
}

bool postojiStavkaKpi(db::Database &db, int godina, int redniBroj)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE GODINA = ? AND \"REDNI BROJ\" = ?").arg(book),
                 { godina, redniBroj })
        .isValid();
}

StavkaKpi StavkaKpiBroja(db::Database &db, int godina, int redniBroj)
{
    QSqlQuery row = db.exec(QStringLiteral("SELECT %1 FROM %2 WHERE GODINA = ? AND \"REDNI BROJ\" = ?")
                                .arg(writtenColumns().join(u", "), book),
        { godina, redniBroj });
    if (!row.next())
        throw Error(QStringLiteral("Stavka %1 knjige primitaka i izdataka više ne postoji.").arg(redniBroj));
    StavkaKpi s;
    s.redniBroj = row.value(0).toInt();
    s.datum = db::dateFromIso(row.value(1));
    s.brojTemeljnice = row.value(2).toString();
    s.opis = row.value(3).toString();
    for (int i = 0; i < kpiIznosa; ++i)
        s.iznosi[i] = row.value(4 + i).toDouble();
    // An entry stored without a type reads as the first type, and is written back with it on the
    // next change.
    s.tipUpisa = row.value(4 + kpiIznosa).isNull() ? prviTipUpisa : row.value(4 + kpiIznosa).toInt();
    return s;
}

QString ProvjeriStavkuKPI(const StavkaKpi &stavka)
{
    if (stavka.brojTemeljnice.size() > 10)
        return QStringLiteral("Broj temeljnice je duži od 10 znakova !");
    if (stavka.opis.size() > 255)
        return QStringLiteral("Opis je duži od 255 znakova !");
    return {};
}

namespace {

// What the entry window checks, checked again for the payments and the
// hand-over that write entries directly.
void checkEntry(const StavkaKpi &stavka)
{
    if (const QString refusal = ProvjeriStavkuKPI(stavka); !refusal.isEmpty())
        throw Error(refusal);
    // The date is not among the refusals of ProvjeriStavkuKPI, so it is checked here, for new and
    // changed entries alike.
    db::checkDate(book, QStringLiteral("NADNEVAK PRIMITKA / IZDATKA"), stavka.datum);
}

} // namespace

void UpisiStavkuKPI(db::Database &db, int godina, const StavkaKpi &stavka)
{
    checkEntry(stavka);
    db::Transaction transaction(db);
    refuseTakenNumber(db, godina, stavka.redniBroj);
    const QStringList columns = writtenColumns();
    QStringList marks;
    // The loop runs once more than there are columns, for GODINA, which stands first in the
    // INSERT: 16 columns and the year make 17 marks.
    for (qsizetype i = 0; i <= columns.size(); ++i)
        marks << QStringLiteral("?");
    db.exec(QStringLiteral("INSERT INTO %1 (GODINA, %2) VALUES (%3)").arg(book, columns.join(u", "), marks.join(u", ")),
        QVariantList { godina } + writtenValues(stavka));
    transaction.commit();
}

void PromijeniStavkuKPI(db::Database &db, int godina, int redniBroj, const StavkaKpi &stavka)
{
    checkEntry(stavka);
    db::Transaction transaction(db);
    if (!postojiStavkaKpi(db, godina, redniBroj))
        throw Error(QStringLiteral("Stavka %1 knjige primitaka i izdataka više ne postoji.").arg(redniBroj));
    // An entry that keeps its number would find itself as the holder, so the look-up is made for a
    // new number alone.
    if (stavka.redniBroj != redniBroj)
        refuseTakenNumber(db, godina, stavka.redniBroj);
    QStringList assignments;
    for (const QString &column : writtenColumns())
        assignments << column + QStringLiteral(" = ?");
    // Values bind by position: those of the SET list first, then the year and the old number of
    // the WHERE, since the new number may differ from it.
    db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE GODINA = ? AND \"REDNI BROJ\" = ?")
                .arg(book, assignments.join(u", ")),
        writtenValues(stavka) + QVariantList { godina, redniBroj });
    transaction.commit();
}

void ObrisiStavkuKPI(db::Database &db, int godina, int redniBroj)
{
    db.exec(QStringLiteral("DELETE FROM %1 WHERE GODINA = ? AND \"REDNI BROJ\" = ?").arg(book), { godina, redniBroj });
}

void RenumerirajKnjiguKPI(db::Database &db, int godina)
{
    db::Transaction transaction(db);
    // First every number above the highest, so that the new numbers, none
    // above the count of entries, meet no entry not yet renumbered.
    const int najveci = NoviRedniBrojKpi(db, godina) - 1;
    db.exec(QStringLiteral("UPDATE %1 SET \"REDNI BROJ\" = \"REDNI BROJ\" + ? WHERE GODINA = ?").arg(book),
        { najveci, godina });
    // With entries 2, 5 and 9, of which 9 has the earliest date, the step above has made them 11,
    // 14 and 18; here 18 becomes 1, 11 becomes 2 and 14 becomes 3. Within a date the raised
    // numbers keep the order of the old ones. A year without entries passes both steps unchanged.
    db.exec(QStringLiteral("UPDATE %1 SET \"REDNI BROJ\" = redom.novi FROM ("
                           "SELECT \"REDNI BROJ\" AS stari, ROW_NUMBER() OVER ("
                           "ORDER BY \"NADNEVAK PRIMITKA / IZDATKA\", \"REDNI BROJ\") AS novi "
                           "FROM %1 WHERE GODINA = ?) redom "
                           "WHERE %1.GODINA = ? AND %1.\"REDNI BROJ\" = redom.stari")
                .arg(book),
        { godina, godina });
    transaction.commit();
}

} // namespace velto::books
