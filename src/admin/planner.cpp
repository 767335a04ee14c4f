/*
 * Reads and writes the PLANER table and opens the planner window. Changes and deletions find their
 * row through oneEntry, by the day and the values last read, and take any affected-row count other
 * than 1 as a sign that the entry is gone. Days and texts are checked before any SQL is run.
 */
#include "admin/planner.h"

#include "admin/plannerwindow.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "kit/messages.h"
#include "state/childwindows.h"
#include "state/programstate.h"

namespace velto::admin {

bool ImaZapisaUPlaneru(db::Database &db, const QDate &dan)
{
    // Selecting the constant 1 keeps a null column from looking like a missing row.
    return db.scalar(QStringLiteral("SELECT 1 FROM PLANER WHERE Datum = ? LIMIT 1"), {db::isoDate(dan)}).isValid();
}

namespace {

void checkDay(const QDate &dan)
{
    if (!dan.isValid() || dan.year() < 1900 || dan.year() > 2100)
        throw Error(QStringLiteral("Nije ispravno upisan datum."));
}

void checkTexts(const QString &vrijemeOd, const QString &vrijemeDo, const QString &opis)
{
    // The limit itself is allowed: 50 characters pass and 51 are refused.
    if (vrijemeOd.size() > longestPlannerTime || vrijemeDo.size() > longestPlannerTime)
        throw Error(QStringLiteral("Vrijeme može imati najviše %1 znakova.").arg(longestPlannerTime));
    if (opis.size() > longestPlannerText)
        throw Error(QStringLiteral("Opis je predug."));
}

const QString entryGone = QStringLiteral("Zapis planera je u međuvremenu promijenio ili obrisao drugi korisnik. "
                                         "Ponovo izaberite dan.");

// The condition that picks one entry of the day holding the values as read,
// and its values after those already in `values`.
QString oneEntry(db::Database &db, const QDate &dan, const ZapisPlanera &procitano, QVariantList &values)
{
    // The placeholders must follow the order of `values`: a caller's SET values first, then the
    // day, then the columns that are not null.
    QString same = QStringLiteral("Datum = ?");
    values << db::isoDate(dan);
    const std::pair<const char *, const QVariant *> columns[] = {
        { "\"Vrijeme od\"", &procitano.vrijemeOd },
        { "\"Vrijeme do\"", &procitano.vrijemeDo },
        { "Opis", &procitano.opis },
    };
    for (const auto &[column, value] : columns) {
        // A comparison with NULL is never true in SQL, so an empty column needs IS NULL and adds
        // no value.
        if (value->isNull()) {
            same += QStringLiteral(" AND %1 IS NULL").arg(QLatin1String(column));
        } else {
            same += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
            values << value->toString();
        }
    }
    // The inner query narrows equal entries to one row. When it finds none it yields NULL, nothing
    // matches, and the caller sees 0 affected rows.
    return QStringLiteral(" WHERE %1 = (SELECT %1 FROM PLANER WHERE %2 LIMIT 1)").arg(db.rowIdentity(), same);
}

} // namespace

void IzmijeniZapisPlanera(db::Database &db, const QDate &dan, const ZapisPlanera &procitano,
    const ZapisPlanera &novo)
{
    checkDay(dan);
    checkTexts(novo.vrijemeOd.toString(), novo.vrijemeDo.toString(), novo.opis.toString());
    QStringList set;
    QVariantList values;
    const std::tuple<const char *, const QVariant *, const QVariant *> columns[] = {
        { "\"Vrijeme od\"", &procitano.vrijemeOd, &novo.vrijemeOd },
        { "\"Vrijeme do\"", &procitano.vrijemeDo, &novo.vrijemeDo },
        { "Opis", &procitano.opis, &novo.opis },
    };
    for (const auto &[column, was, now] : columns) {
        // Null and an empty text count as different, although toString() gives the same for both.
        if (was->isNull() == now->isNull() && was->toString() == now->toString())
            continue;
        set << QStringLiteral("%1 = ?").arg(QLatin1String(column));
        values << (now->isNull() ? QVariant() : QVariant(now->toString()));
    }
    // With nothing changed no SQL is run, so an entry that has meanwhile gone is not noticed here.
    if (set.isEmpty())
        return;
    // Changing only Opis from "a" to "b" in an entry with the times "08:00" and null gives SET
    // Opis = ? and the values "b", the day, "08:00", "a".
    const QString where = oneEntry(db, dan, procitano, values);
    if (db.exec(QStringLiteral("UPDATE PLANER SET ") + set.join(QStringLiteral(", ")) + where, values).numRowsAffected()
        != 1)
        throw Error(entryGone);
}

void ObrisiZapisPlanera(db::Database &db, const QDate &dan, const ZapisPlanera &procitano)
{
    checkDay(dan);
    QVariantList values;
    const QString where = oneEntry(db, dan, procitano, values);
    if (db.exec(QStringLiteral("DELETE FROM PLANER") + where, values).numRowsAffected() != 1)
        throw Error(entryGone);
}

void UpisiUPlaner(db::Database &db, const QDate &dan, const QString &vrijemeOd, const QString &vrijemeDo,
    const QString &opis)
{
    checkDay(dan);
    checkTexts(vrijemeOd, vrijemeDo, opis);
    db.exec(QStringLiteral("INSERT INTO PLANER (Datum, \"Vrijeme od\", \"Vrijeme do\", Opis) VALUES (?, ?, ?, ?)"),
        { db::isoDate(dan), vrijemeOd, vrijemeDo, opis });
}

int ObrisiPlanerPrije(db::Database &db, const QDate &dan)
{
    // The comparison below is strict: with 10 March given, 9 March goes and 10 March stays.
    if (!dan.isValid())
        throw Error(QStringLiteral("Neispravno upisan datum. Pokušajte ponovo."));
    return db.exec(QStringLiteral("DELETE FROM PLANER WHERE Datum < ?"), { db::isoDate(dan) }).numRowsAffected();
}

QWidget *OtvoriPlaner()
{
    return showSingleChildWindow(QStringLiteral("Form80"), [] { return new PlannerWindow; });
}

void PrikaziDanasnjiPlaner()
{
    try {
        bool imaZapisa = false;
        {
            // The inner block closes this connection before the window opens, which makes its own.
            db::Database db(state().PutanjaBaze);
            imaZapisa = ImaZapisaUPlaneru(db, QDate::currentDate());
        }
        if (imaZapisa)
            OtvoriPlaner();
    } catch (const Error &error) {
        kit::showError(clientArea(), error);
    }
}

} // namespace velto::admin
