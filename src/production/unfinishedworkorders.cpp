/*
 * Lists, finds, deletes and loads the documents kept in OtvoreniDokumenti, each addressed by
 * warehouse, year, kind and number. Loading first makes sure that the temporary line tables hold
 * nothing for the given codes, then reads the header with its three rowset texts and has
 * appendRows write each text into its own table. All of this runs in one transaction that is
 * committed last, so an error on the way keeps no rows. Loading only reads the stored row;
 * removing it is a separate call.
 */
#include "production/unfinishedworkorders.h"

#include "db/catalog.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"
#include "production/persistedrowset.h"

#include <QStringList>

namespace velto::production {

namespace {

// The rows of one stored text appended to its table under the code.
void appendRows(db::Database &db, const QString &text, const char *table, int multiuser)
{
    const PersistedRowset rowset = readPersistedRowset(text);
    const QString tableName = QLatin1String(table);
    QStringList known;
    // Both sides are compared in lower case, so a field that differs from the column only in its
    // capitals is still accepted.
    for (const db::CatalogColumn &column : db::columnsOf(db, tableName))
        known << column.name.toLower();
    QStringList columns;
    int code = -1;
    // Column names cannot be bound as parameters and go into the statement as text, so a name is
    // let in only after it was found among the table's columns. The place of the code column is
    // remembered, because its value is replaced below.
    for (const QString &field : rowset.fields) {
        if (!known.contains(field.toLower()))
            throw Error(QStringLiteral("Tablica %1 nema stupac %2.").arg(tableName, field));
        if (field.compare(QLatin1String("Multiuser_sifra"), Qt::CaseInsensitive) == 0)
            code = int(columns.size());
        columns << QLatin1Char('"') + field + QLatin1Char('"');
    }
    // The rows belong to this instance whatever code they were kept under.
    if (code < 0) {
        // The added column comes last: with two stored fields the code gets index 2, one past the
        // end of a stored row.
        code = int(columns.size());
        columns << QStringLiteral("Multiuser_sifra");
    }
    // One placeholder for each column: two stored fields and the added code give VALUES (?, ?, ?).
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(tableName, columns.join(QStringLiteral(", ")),
                                   QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    for (QVariantList values : rowset.rows) {
        // A stored code is overwritten in its place. Where the column was added above, the index
        // lies past the end of the row and the code is appended instead. The loop works on a copy
        // of the row, so the rowset stays as read.
        if (code < values.size())
            values[code] = multiuser;
        else
            values << multiuser;
        db.exec(insert, values);
    }
}

} // namespace

const QString popisOtvorenihDokumenata
    = QStringLiteral("SELECT O.Broj AS \"Broj\", O.Datum AS \"Datum\", S.NAZIV AS \"Odredišno skladište\", "
                     "O.Opis AS \"Opis\" FROM OtvoreniDokumenti O INNER JOIN SKLADISTA S "
                     "ON O.OdredisnoSkladiste = S.SIFRA WHERE O.Skladiste = ? AND O.Godina = ? AND O.Dokument = ? "
                     "ORDER BY O.Broj");

QSqlQuery OtvoreniDokumenti(db::Database &db, int skladiste, int godina, const QString &dokument)
{
    return db.select(popisOtvorenihDokumenata, { skladiste, godina, dokument });
}

bool ImaOtvorenihDokumenata(db::Database &db, int skladiste, int godina, const QString &dokument)
{
    // The query selects a constant, so a valid value means just that a row was found; LIMIT 1 ends
    // the search at the first.
    return db
        .scalar(QStringLiteral("SELECT 1 FROM OtvoreniDokumenti WHERE Skladiste = ? AND Godina = ? AND Dokument = ? "
                               "LIMIT 1"),
            { skladiste, godina, dokument })
        .isValid();
}

// Works for any kind of document, while the load below is tied to otvoreniRadniNalog; to remove a
// loaded work order, pass that kind.
void ObrisiOtvoreniDokument(db::Database &db, int skladiste, int godina, const QString &dokument, int broj)
{
    db.exec(QStringLiteral("DELETE FROM OtvoreniDokumenti WHERE Skladiste = ? AND Godina = ? AND Dokument = ? "
                           "AND Broj = ?"),
        { skladiste, godina, dokument, broj });
}

StoredWorkOrderHeader UcitajOtvoreniRadniNalog(
    db::Database &db, int skladiste, int godina, int broj, int multiuser, int multiuserProizvodnje)
{
    db::Transaction transaction(db);
    // Stored rows joined to rows typed meanwhile would post as one order
    // with line numbers given twice.
    const bool holdsRows
        = db.scalar(QStringLiteral("SELECT 1 FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ? LIMIT 1"),
                { multiuserProizvodnje })
              .isValid()
        || db.scalar(QStringLiteral("SELECT 1 FROM STAVKE_RADNIH_NALOGA_PRIVREMENO WHERE Multiuser_sifra = ? LIMIT 1"),
                 { multiuser })
               .isValid()
        || db.scalar(QStringLiteral("SELECT 1 FROM STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO WHERE Multiuser_sifra = ? "
                                    "LIMIT 1"),
                 { multiuser })
               .isValid();
    // The products were looked for under the production code, the materials and costs under the
    // first one, the same split the appends below use.
    if (holdsRows)
        throw Error(QStringLiteral("Otvoreni radni nalog može se učitati samo u prazan radni nalog."));
    QSqlQuery stored = db.select(QStringLiteral("SELECT Datum, Opis, OdredisnoSkladiste, Stavke1XML, Stavke2XML, "
                                                "Stavke3XML FROM OtvoreniDokumenti WHERE Skladiste = ? AND Godina = ? "
                                                "AND Dokument = ? AND Broj = ?"),
        { skladiste, godina, otvoreniRadniNalog, broj });
    if (!stored.next())
        throw Error(QStringLiteral("Ne postoji otvoreni radni nalog broj %1.").arg(broj));
    StoredWorkOrderHeader header { broj, db::dateFromIso(stored.value(0)), stored.value(1).toString(),
        stored.value(2).toInt() };
    // The texts are copied out while the query is still active; after finish() its values can no
    // longer be read.
    const QString texts[] = { stored.value(3).toString(), stored.value(4).toString(), stored.value(5).toString() };
    stored.finish();
    if (!header.datum.isValid())
        throw Error(QStringLiteral("Otvoreni radni nalog broj %1 nema datum.").arg(broj));
    // A destination stored as null has become 0 in the header, so it is refused here too, unless a
    // warehouse has that code.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM SKLADISTA WHERE SIFRA = ?"), { header.odrediste }).isValid())
        throw Error(QStringLiteral("Otvoreni radni nalog broj %1 nema odredišno skladište.").arg(broj));
    // The order of the texts is fixed: products, then materials, then costs. A text sent to
    // another table would fail on an unknown column or leave its rows in the wrong place.
    appendRows(db, texts[0], "STAVKE_PRIMKE_PRIVREMENO", multiuserProizvodnje);
    appendRows(db, texts[1], "STAVKE_RADNIH_NALOGA_PRIVREMENO", multiuser);
    appendRows(db, texts[2], "STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO", multiuser);
    transaction.commit();
    return header;
}

} // namespace velto::production
