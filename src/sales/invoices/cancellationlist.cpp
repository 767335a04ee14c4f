/*
 * Reads the cancelled documents of three tables with one UNION ALL statement, so that the database
 * sorts them together by their shared ordinal. Each SELECT carries its position in the kinds table
 * as a column, and that number leads each result row back to its table name and description.
 */
#include "sales/invoices/cancellationlist.h"

#include "db/database.h"
#include "db/values.h"

#include <QSqlQuery>
#include <QStringList>

namespace velto::sales {

namespace {

struct Kind
{
    const char *tablica;
    const char *ira;
    const char *broj;
    const char *opis;
};

// The position of an entry is the KIND value in the SQL and also the order among equal ordinals.
// The literal "0" fills the IRA column for tables that are selected without a book.
const Kind kinds[] = {
    { "RACUNI", "IRA", "\"BROJ RACUNA\"", "Storno računa " },
    { "IZMJENE_CIJENA", "0", "BROJ_IZMJENE_CIJENA", "Storno izmjene cijena " },
    { "SPECIFIKACIJE", "0", "BROJ_SPECIFIKACIJE", "Storno specifikacije " },
};

} // namespace

QList<StornoDokument> StornoDokumenti(db::Database &db, int skladiste, int godina)
{
    QStringList selections;
    QVariantList values;
    for (const Kind &k : kinds) {
        // The size is taken before the append, so the SELECTs are numbered 0, 1, 2, matching the
        // indexes of kinds.
        selections << QStringLiteral("SELECT %1 AS IRA, RBR_STORNO_DOKUMENTA AS RBR, DATUM_STORNA AS DATUM, "
                                     "%2 AS KIND, %3 AS BR_DOKUMENTA FROM %4 "
                                     "WHERE SKLADISTE = ? AND GODINA = ? AND STORNO <> 0")
                          .arg(QLatin1String(k.ira))
                          .arg(selections.size())
                          .arg(QLatin1String(k.broj), QLatin1String(k.tablica));
        values << skladiste << godina;
    }
    QSqlQuery q = db.exec(
        selections.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY RBR, KIND, BR_DOKUMENTA"), values);
    QList<StornoDokument> rows;
    while (q.next()) {
        const Kind &k = kinds[q.value(3).toInt()];
        const int broj = q.value(4).toInt();
        rows << StornoDokument { q.value(0).toInt(), q.value(1).toInt(), db::dateFromIso(q.value(2)),
            QString::fromUtf8(k.opis) + QString::number(broj), QLatin1String(k.tablica), broj };
    }
    return rows;
}

} // namespace velto::sales
