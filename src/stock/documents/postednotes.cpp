/*
 * Reads the header of one posted receiving note by its full key of warehouse, year and number, and
 * turns it into texts ready for labels.
 */
#include "stock/documents/postednotes.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/values.h"

#include <QSqlQuery>

namespace velto::stock {

namespace {

QString shownDate(const QVariant &stored)
{
    // A missing date becomes an empty text, so an invalid date never reaches the formatter.
    const QDate date = db::dateFromIso(stored);
    return date.isValid() ? core::formatDate(date) : QString();
}

} // namespace

std::optional<ZaglavljePrimke> ZaglavljeProknjizenePrimke(db::Database &db, int skladiste, int godina, int broj)
{
    QSqlQuery note = db.select(QStringLiteral("SELECT DATUM, \"SIFRA DOBAVLJACA\", \"DOKUMENT DOBAVLJACA\", "
                                              "\"DATUM DOKUMENTA DOBAVLJACA\" FROM PRIMKE "
                                              "WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ PRIMKE\" = ?"),
                               {skladiste, godina, broj});
    if (!note.next())
        return std::nullopt;
    ZaglavljePrimke header;
    header.datum = shownDate(note.value(0));
    header.dokumentDobavljaca = note.value(2).toString();
    header.datumDokumentaDobavljaca = shownDate(note.value(3));
    // The name is looked up apart from the note, not joined to it, so a note whose supplier is
    // gone from PARTNERI is still found.
    if (!note.value(1).isNull())
        header.dobavljac = db.scalar(QStringLiteral("SELECT NAZIV FROM PARTNERI WHERE SIFRA = ?"), {note.value(1)}).toString();
    return header;
}

} // namespace velto::stock
