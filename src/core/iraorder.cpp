#include "core/iraorder.h"

#include "db/database.h"
#include "db/transaction.h"

#include <vector>

namespace velto::core {

namespace {

struct Entry
{
    int brojRacuna;
    bool storno; // the cancellation entry of the invoice
};

// The entries in book order. An empty date sorts before every date. The own
// entry carries 0 and the cancellation -1, as the stored yes/no, so that the
// own entry comes first on a shared date.
std::vector<Entry> entriesOf(db::Database &db, int skladiste, int godina, int knjiga)
{
    const QString book = QStringLiteral("SKLADISTE = ? AND GODINA = ? AND IRA = ?");
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"BROJ RACUNA\", COALESCE(DATUM, '') AS DATUM_UPISA, 0 AS STORNO1"
                                         " FROM RACUNI WHERE %1"
                                         " UNION ALL"
                                         " SELECT \"BROJ RACUNA\", COALESCE(DATUM_STORNA, ''), -1"
                                         " FROM RACUNI WHERE %1 AND STORNO <> 0"
                                         " ORDER BY DATUM_UPISA ASC, \"BROJ RACUNA\" ASC, STORNO1 DESC")
                              .arg(book),
                          {skladiste, godina, knjiga, skladiste, godina, knjiga});
    std::vector<Entry> entries;
    while (q.next())
        entries.push_back({q.value(0).toInt(), q.value(2).toInt() != 0});
    return entries;
}

} // namespace

void PoredajKnjiguIra(db::Database &db, int skladiste, int godina, int knjiga)
{
    db::Transaction transaction(db);
    int rbr = 0;
    for (const Entry &entry : entriesOf(db, skladiste, godina, knjiga)) {
        db.exec(QStringLiteral("UPDATE RACUNI SET %1 = ?"
                               " WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND \"BROJ RACUNA\" = ?")
                    .arg(QLatin1String(entry.storno ? "RBR_IRA_STORNO" : "RBR_IRA")),
                {++rbr, skladiste, knjiga, godina, entry.brojRacuna});
    }
    transaction.commit();
}

} // namespace velto::core
