/*
 * Builds and runs the queries that find document numbers: the lowest or highest, the full list for
 * a warehouse and year, and the first free one. Each works from a Counter, whose table and column
 * names are spliced into the SQL, while keys and numbers are bound as values.
 */
#include "core/documentcounter.h"

#include "db/database.h"

#include <QSqlQuery>
#include <QStringList>

namespace velto::core {

// The pointers are to string literals, so a returned Counter stays usable for the whole run. A new
// kind of document needs a case here, as falling out of the switch is undefined behaviour.
Counter counterOf(Dokument document)
{
    switch (document) {
    case Dokument::IzmjenaCijena: return {"IZMJENE_CIJENA", "BROJ_IZMJENE_CIJENA"};
    case Dokument::Meduskladisnica: return {"MEDUSKLADISNICE", "BROJ_MEDUSKLADISNICE"};
    case Dokument::MaloprodajnaMeduskladisnica: return {"MALOPRODAJNE_MEDUSKLADISNICE", "BROJ_MEDUSKLADISNICE"};
    case Dokument::Narudzbenica: return {"NARUDZBENICE", "BROJ_NARUDZBENICE"};
    case Dokument::Inventura: return {"INVENTURE", "BROJ_INVENTURE"};
    case Dokument::RadniNalog: return {"RADNI_NALOZI", "BROJ_RADNOG_NALOGA"};
    case Dokument::Dopis: return {"DOPISI", "BROJ_DOPISA"};
    case Dokument::Situacija: return {"SITUACIJE", "BROJ"};
    case Dokument::Specifikacija: return {"SPECIFIKACIJE", "BROJ_SPECIFIKACIJE"};
    case Dokument::Rezervacija: return {"REZERVACIJE", "\"BROJ REZERVACIJE\""};
    case Dokument::PovratnicaDobavljacu: return {"POVRATNICE_DOBAVLJACIMA", "BROJ_POVRATNICE_DOBAVLJACU"};
    case Dokument::Rashod: return {"RASHODI", "BROJ_RASHODA"};
    case Dokument::Izdatnica: return {"IZDATNICE", "BROJ"};
    case Dokument::Povratnica: return {"POVRATNICE", "BROJ"};
    case Dokument::Otpremnica: return {"OTPREMNICE", "BROJ_OTPREMNICE"};
    case Dokument::Odjava: return {"ODJAVE", "BROJ_ODJAVE"};
    }
    Q_UNREACHABLE();
}

QVariant extremeNumberWhere(db::Database &db, Extreme extreme, const Counter &counter, const QString &where,
                            const QVariantList &values)
{
    // All four texts are put in by one arg call, so a percent sign and digit inside `where` are
    // not taken for a place marker. MIN and MAX over no rows still give one row, holding NULL.
    return db.scalar(QStringLiteral("SELECT %1(%2) FROM %3 WHERE %4")
                         .arg(QLatin1String(extreme == Extreme::Lowest ? "MIN" : "MAX"),
                              QLatin1String(counter.column), QLatin1String(counter.table), where),
                     values);
}

QVariant extremeNumber(db::Database &db, Extreme extreme, const Counter &counter, int skladiste, int godina,
                       const QString &filter, const QVariantList &filterValues)
{
    // The filter's values go after warehouse and year because its text is appended after theirs
    // and binding is by position.
    QVariantList values{skladiste, godina};
    values << filterValues;
    return extremeNumberWhere(db, extreme, counter, QStringLiteral("SKLADISTE = ? AND GODINA = ?") + filter, values);
}

QList<int> brojeviDokumenata(db::Database &db, Dokument document, int skladiste, int godina)
{
    const Counter counter = counterOf(document);
    // Names come from the counters above, never from outside.
    QSqlQuery q = db.exec(QStringLiteral("SELECT %1 FROM %2 WHERE SKLADISTE = ? AND GODINA = ? ORDER BY %1")
                              .arg(QLatin1String(counter.column), QLatin1String(counter.table)),
        { skladiste, godina });
    QList<int> brojevi;
    while (q.next())
        brojevi << q.value(0).toInt();
    return brojevi;
}

// `key` needs at least one column, since its conditions are joined in front of an AND. No two rows
// under it may share a number, or the places would run ahead of the numbers.
FreeNumberQuery firstFreeNumberQuery(const Counter &counter, const NumberKey &key, int from)
{
    QStringList conditions;
    FreeNumberQuery q;
    q.values << from;
    for (const auto &column : key) {
        conditions << QLatin1String(column.first) + QStringLiteral(" = ?");
        q.values << column.second;
    }
    q.values << from << from;
    // Taken in order from `from`, the k-th row of an unbroken run holds
    // `from` - 1 + k: the run is the rows whose number less their place is
    // `from` - 1, and the first free number the one after it. One walk
    // along the key's index and no join, so that a server plans it alike
    // whatever it knows of the table.
    q.sql = QStringLiteral("SELECT CAST(? AS INTEGER) + COUNT(*) FROM (SELECT %2 - ROW_NUMBER() OVER (ORDER BY %2) "
                           "AS pomak FROM %1 WHERE %3 AND %2 >= ?) brojevi WHERE pomak = CAST(? AS INTEGER) - 1")
                .arg(QLatin1String(counter.table), QLatin1String(counter.column),
                     conditions.join(QStringLiteral(" AND ")));
    // From 5 with 5, 6 and 8 taken, the places 1, 2 and 3 leave differences of 4, 4 and 5; two of
    // them equal 4, so the result is 5 + 2 = 7. With only 6 and 7 taken both differences are 5,
    // none counts, and 5 itself comes back.
    return q;
}

int firstFreeNumber(db::Database &db, const Counter &counter, const NumberKey &key, int from)
{
    const FreeNumberQuery q = firstFreeNumberQuery(counter, key, from);
    return db.scalar(q.sql, q.values).toInt();
}

} // namespace velto::core
