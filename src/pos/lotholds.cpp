/*
 * Gives back to the stock lots what one multiuser's open article lines hold, leaving the lines
 * themselves in place.
 */
#include "pos/lotholds.h"

#include "db/database.h"

#include <QSqlQuery>

namespace velto::pos {

void releaseHolds(db::Database &db, int multiuser, int skladisteZaliha, int godina)
{
    QSqlQuery lines = db.exec(QStringLiteral("SELECT SIFRA, BROJ_PRIMKE, KOLICINA FROM STAVKE_RACUNA_PRIVREMENO "
                                             "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART'"),
        { multiuser });
    struct Held
    {
        int artikal;
        int lot;
        double kolicina;
    };
    // Copied out first, so the query is read to its end before any lot changes.
    QList<Held> held;
    while (lines.next())
        held << Held { lines.value(0).toInt(), lines.value(1).toInt(), lines.value(2).toDouble() };
    // Negated to undo the hold: a line of 3 passes -3, a return of -2 passes 2.
    for (const Held &h : held)
        holdOnLot(db, skladisteZaliha, godina, h.lot, h.artikal, -h.kolicina);
}

} // namespace velto::pos
