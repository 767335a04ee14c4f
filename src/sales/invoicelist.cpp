/*
 * Queries behind the invoice list: the numbers of one book and year, the details shown for a
 * chosen number, a user's right to delete, and the SQL text of the tabular view. The first two
 * take their table name from core::headerTable, so the same statements serve whichever kind of
 * sales document is passed in. The functions share no state, and each reads without changing a
 * row. The last one touches no database: it returns text whose placeholders the caller has to
 * bind.
 */
#include "sales/invoicelist.h"

#include "db/database.h"
#include "db/values.h"
#include "state/userrights.h"

#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace velto::sales {

QList<int> brojeviRacuna(db::Database &db, core::SalesDocument racun, int skladiste, int ira, int godina)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"BROJ RACUNA\" FROM %1 WHERE SKLADISTE = ? AND IRA = ? AND "
                                         "GODINA = ? ORDER BY \"BROJ RACUNA\"")
                              .arg(core::headerTable(racun)),
        { skladiste, ira, godina });
    QList<int> numbers;
    while (q.next())
        numbers << q.value(0).toInt();
    return numbers;
}

std::optional<PrikazRacuna> prikazRacuna(db::Database &db, core::SalesDocument racun, const core::SalesDocumentKey &key)
{
    // The left joins keep the invoice when its partner or terms of sale have no row; the name then
    // comes back as an empty string instead of the invoice seeming not to exist.
    QSqlQuery q = db.exec(QStringLiteral("SELECT R.DATUM, P.NAZIV, U.NAZIV, R.STORNO, R.SUMARNI FROM %1 R "
                                         "LEFT JOIN PARTNERI P ON P.SIFRA = R.\"SIFRA PARTNERA\" "
                                         "LEFT JOIN UVJETI_PRODAJE U ON U.SIFRA = R.\"UVJET PRODAJE\" "
                                         "WHERE R.SKLADISTE = ? AND R.IRA = ? AND R.GODINA = ? "
                                         "AND R.\"BROJ RACUNA\" = ?")
                              .arg(core::headerTable(racun)),
        { key.skladiste, key.ira, key.godina, key.broj });
    if (!q.next())
        return std::nullopt;
    return PrikazRacuna { db::dateFromIso(q.value(0)), q.value(1).toString(), q.value(2).toString(),
        db::isYes(q.value(3)), db::isYes(q.value(4)) };
}

bool pravoBrisanjaRacuna(db::Database &db, const QString &korisnik)
{
    const std::optional<QSqlRecord> red = redKorisnika(db, korisnik);
    // A user without a row is an error, not a plain "no", so a caller cannot mistake an
    // unregistered name for a missing right.
    if (!red)
        throw NepoznatiKorisnik(QStringLiteral("Korisnik %1 nije upisan u listu korisnika.").arg(korisnik));
    return imaPravo(*red, QStringLiteral("Brisanje racuna"));
}

QString racuniTablicnoSql()
{
    // The view's columns named as they are captioned: a server gives the
    // names the view writes bare (those of plain letters) in small letters.
    static const char *const columns[] = { "Skladište", "IRA", "GODINA", "Šifra kupca", "Uvjet_prodaje", "Broj",
        "Kupac", "Datum", "Dospijeće", "Dodatni tekst", "Nabavna vrijednost", "Prodajna vrijednost", "Rabat",
        "Osnovica", "Porez", "Ukupno", "Naplaćeno", "Dug" };
    QStringList named;
    for (const char *column : columns) {
        const QString caption = QString::fromUtf8(column);
        // A caption of ASCII letters and underscores stays bare, so the server folds its case as
        // it did in the view: "IRA" gives Q.IRA AS "IRA". "Skladište" has a letter above 127 and
        // "Dodatni tekst" a space, so both are quoted.
        const bool bare = std::all_of(
            caption.cbegin(), caption.cend(), [](QChar c) { return c.unicode() < 128 && (c.isLetter() || c == u'_'); });
        named << QStringLiteral("Q.%1 AS \"%2\"").arg(bare ? caption : db::quotedName(caption), caption);
    }
    // Bind warehouse, book and year in that order. The inner join drops invoices whose terms of
    // sale have no row in UVJETI_PRODAJE.
    return QStringLiteral("SELECT %1, U.NAZIV AS \"Uvjet prodaje\" FROM \"Query računi\" Q "
                          "INNER JOIN UVJETI_PRODAJE U ON Q.Uvjet_prodaje = U.SIFRA "
                          "WHERE Q.\"Skladište\" = ? AND Q.IRA = ? AND Q.GODINA = ? ORDER BY Q.Broj")
        .arg(named.join(QStringLiteral(", ")));
}

} // namespace velto::sales
