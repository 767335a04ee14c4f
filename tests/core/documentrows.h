#pragma once

#include "core/itemgridbinding.h"
#include "db/database.h"

#include <QStringList>
#include <QVariantMap>

// Writing the rows of posted and temporary documents that the tests of
// totals, grid bindings and corrections read.
namespace velto::test {

inline void insertRow(db::Database &db, const QString &table, const QVariantMap &values)
{
    QStringList columns;
    QStringList marks;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        columns << u'"' + it.key() + u'"';
        marks << QStringLiteral("?");
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u", "), marks.join(u", ")),
            values.values());
}

// A sales line of any posted or temporary line table: the key columns it
// needs plus the amounts.
inline QVariantMap salesLine(const QVariantMap &key, const QString &tipStavke, double vrijednost, double porez,
                             double ukupno)
{
    QVariantMap line = key;
    line.insert(QStringLiteral("TIP_STAVKE"), tipStavke);
    line.insert(QStringLiteral("SIFRA"), 1);
    line.insert(QStringLiteral("BROJ_PRIMKE"), 1);
    line.insert(QStringLiteral("VRIJEDNOST_"), vrijednost);
    line.insert(QStringLiteral("POREZ_IZNOS"), porez);
    line.insert(QStringLiteral("UKUPNO_"), ukupno);
    return line;
}

// Where each kind of posted sales document keeps its header and lines.
struct PostedSales
{
    core::SalesDocument document;
    const char *header;
    const char *headerNumber;
    const char *lines;
    const char *lineNumber;
    bool book; // a delivery note has none
};

inline const PostedSales postedSales[] = {
    {core::SalesDocument::Racun, "RACUNI", "BROJ RACUNA", "STAVKE_RACUNA", "BROJ_RACUNA", true},
    {core::SalesDocument::RacunDetaljno, "RACUNI_DETALJNO", "BROJ RACUNA", "STAVKE_RACUNA_DETALJNO", "BROJ_RACUNA",
     true},
    {core::SalesDocument::Predracun, "PREDRACUNI", "BROJ RACUNA", "STAVKE_PREDRACUNA", "BROJ_RACUNA", true},
    {core::SalesDocument::Otpremnica, "OTPREMNICE", "BROJ_OTPREMNICE", "STAVKE_OTPREMNICA", "BROJ_OTPREMNICE", false},
    {core::SalesDocument::Ponuda, "PONUDE", "BROJ RACUNA", "STAVKE_PONUDA", "BROJ_RACUNA", true},
};

inline QVariantMap keyColumns(const PostedSales &kind, const core::SalesDocumentKey &key, const char *numberColumn)
{
    QVariantMap columns{{QStringLiteral("SKLADISTE"), key.skladiste},
                        {QStringLiteral("GODINA"), key.godina},
                        {QLatin1String(numberColumn), key.broj}};
    if (kind.book)
        columns.insert(QStringLiteral("IRA"), key.ira);
    return columns;
}

// A header with its key and the further columns given.
inline void postHeader(db::Database &db, const PostedSales &kind, const core::SalesDocumentKey &key,
                       const QVariantMap &more = {})
{
    QVariantMap row = keyColumns(kind, key, kind.headerNumber);
    row.insert(more);
    insertRow(db, QLatin1String(kind.header), row);
}

inline void postLine(db::Database &db, const PostedSales &kind, const core::SalesDocumentKey &key,
                     const QString &tipStavke, double vrijednost = 0, double porez = 0, double ukupno = 0)
{
    insertRow(db, QLatin1String(kind.lines),
              salesLine(keyColumns(kind, key, kind.lineNumber), tipStavke, vrijednost, porez, ukupno));
}

} // namespace velto::test
