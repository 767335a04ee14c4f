#include "core/iraorder.h"

#include "db/database.h"
#include "db/transaction.h"

#include <vector>

namespace velto::core {

namespace {

struct Entry
{
    int godinaRacuna;
    int brojRacuna;
    bool storno; // the cancellation entry of the invoice
};

// The entries of the book's year in book order (UPISI_RACUNA says which
// year a cancellation entry counts in). An empty date sorts before every
// date. The own entry carries 0 and the cancellation -1, so that the own
// entry comes first on a shared date.
std::vector<Entry> entriesOf(db::Database &db, int skladiste, int godina, int knjiga)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT GODINA_RACUNA, BROJ, STORNO_UPIS, COALESCE(DATUM, '') AS DATUM_UPISA"
                                         " FROM UPISI_RACUNA WHERE SKLADISTE = ? AND GODINA = ? AND IRA = ?"
                                         " ORDER BY DATUM_UPISA ASC, BROJ ASC, GODINA_RACUNA ASC, STORNO_UPIS DESC"),
                          {skladiste, godina, knjiga});
    std::vector<Entry> entries;
    while (q.next())
        entries.push_back({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt() != 0});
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
                {++rbr, skladiste, knjiga, entry.godinaRacuna, entry.brojRacuna});
    }
    transaction.commit();
}

} // namespace velto::core
