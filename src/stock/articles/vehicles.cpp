/*
 * Keeps the vehicle mark of an article and its vehicle data in ARTIKLI_VOZILA, where the row's
 * existence is the mark itself. An article must therefore be marked before its data can be
 * written, and unmarking drops the data with the row. Reading and writing both build their column
 * list from stupciVozila, so position i of PodaciVozila means the same column in both directions.
 */
#include "stock/articles/vehicles.h"

#include "db/database.h"
#include "db/error.h"

#include <QStringList>

namespace velto::stock {

namespace {

// ORDER is a word of SQL, so every column is quoted.
QStringList quotedColumns()
{
    QStringList columns;
    for (const char *column : stupciVozila)
        columns << QLatin1Char('"') + QLatin1String(column) + QLatin1Char('"');
    return columns;
}

} // namespace

bool jeVozilo(db::Database &db, int sifraArtikla)
{
    return db.scalar(
                 QStringLiteral("SELECT COUNT(SIFRA) AS BROJ FROM ARTIKLI_VOZILA WHERE SIFRA = ?"), { sifraArtikla })
               .toInt()
        > 0;
}

void oznaciVozilo(db::Database &db, int sifraArtikla, bool vozilo)
{
    // The row is looked for before the insert, so ticking an article that is already a vehicle
    // keeps its stored data.
    if (!vozilo)
        db.exec(QStringLiteral("DELETE FROM ARTIKLI_VOZILA WHERE SIFRA = ?"), { sifraArtikla });
    else if (!jeVozilo(db, sifraArtikla))
        db.exec(QStringLiteral("INSERT INTO ARTIKLI_VOZILA (SIFRA) VALUES (?)"), { sifraArtikla });
}

std::optional<PodaciVozila> podaciVozila(db::Database &db, int sifraArtikla)
{
    QSqlQuery row = db.exec(
        QStringLiteral("SELECT %1 FROM ARTIKLI_VOZILA WHERE SIFRA = ?").arg(quotedColumns().join(QStringLiteral(", "))),
        { sifraArtikla });
    if (!row.next())
        return std::nullopt;
    PodaciVozila podaci;
    // The SELECT lists the columns in the order of stupciVozila, so result column i is value i. A
    // NULL reads as an empty text.
    for (std::size_t i = 0; i < podaci.size(); ++i)
        podaci[i] = row.value(int(i)).toString();
    return podaci;
}

void upisiPodatkeVozila(db::Database &db, int sifraArtikla, const PodaciVozila &podaci)
{
    const QStringList columns = quotedColumns();
    QStringList assignments;
    QVariantList values;
    for (std::size_t i = 0; i < podaci.size(); ++i) {
        assignments << columns[int(i)] + QStringLiteral(" = ?");
        // A cleared field leaves the column without a value, as a new row has it.
        values << (podaci[i].isEmpty() ? QVariant() : QVariant(podaci[i]));
    }
    // SIFRA goes last because its placeholder stands in the WHERE, after those of the assignments.
    values << sifraArtikla;
    const QSqlQuery update = db.exec(
        QStringLiteral("UPDATE ARTIKLI_VOZILA SET %1 WHERE SIFRA = ?").arg(assignments.join(QStringLiteral(", "))),
        values);
    // An UPDATE that matches no row is not an SQL error, so only the row count tells that the row
    // is gone.
    if (update.numRowsAffected() == 0)
        throw Error(QStringLiteral("Podaci o vozilu nisu spremljeni: artikal više nije označen kao vozilo "
                                   "(možda ga je u međuvremenu odznačio drugi korisnik)."));
}

} // namespace velto::stock
