#include "pos/controltape.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "pos/postextlayout.h"

#include <QSqlQuery>

namespace velto::pos {

QString upitRacunaDana(bool sumirani)
{
    return QStringLiteral("SELECT \"BROJ RACUNA\" FROM %1 WHERE SKLADISTE = ? AND GODINA = ? AND DATUM >= ? "
                          "AND DATUM < ? AND IRA = 1 AND \"UVJET PRODAJE\" = 1 ORDER BY \"BROJ RACUNA\"")
        .arg(sumirani ? QLatin1String("RACUNI_DETALJNO") : QLatin1String("RACUNI"));
}

QString praznaKontrolnaTraka(const QDate &dan)
{
    return QStringLiteral("Kontrolna traka je prazna: na dan %1 nema maloprodajnih računa.").arg(core::formatDate(dan));
}

ControlTape tekstKontrolneTrake(db::Database &db, const ControlTapeDay &day, const PosReceiptSettings &settings)
{
    const PosPeriod period = PosPeriod::of(day.dan, day.dan);
    QSqlQuery q = db.exec(upitRacunaDana(day.sumirani),
        { settings.sifraSkladista, day.godina, period.firstIso(), period.afterLastIso() });
    QList<int> numbers;
    while (q.next())
        numbers << q.value(0).toInt();

    ControlTape tape;
    for (const int broj : std::as_const(numbers)) {
        tape.lines += tekstPosRacuna(db, { day.sumirani, settings.sifraSkladista, 1, day.godina, broj }, settings);
        ++tape.receipts;
    }
    return tape;
}

} // namespace velto::pos
