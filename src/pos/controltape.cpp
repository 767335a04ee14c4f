/*
 * Selects one day's receipts by a filter with bound values, then joins their printed lines into
 * one tape and counts them.
 */
#include "pos/controltape.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "pos/postextlayout.h"

namespace velto::pos {

PosReceipts racuniDana(const ControlTapeDay &day, int skladiste)
{
    // The day becomes a half-open range, from its start up to but not including the end bound. The
    // values below must keep the order of the question marks.
    const PosPeriod period = PosPeriod::of(day.dan, day.dan);
    return { day.sumirani,
        QStringLiteral("R.SKLADISTE = ? AND R.GODINA = ? AND R.DATUM >= ? AND R.DATUM < ? AND R.IRA = 1 "
                       "AND R.\"UVJET PRODAJE\" = 1"),
        { skladiste, day.godina, period.firstIso(), period.afterLastIso() } };
}

QString praznaKontrolnaTraka(const QDate &dan)
{
    return QStringLiteral("Kontrolna traka je prazna: na dan %1 nema maloprodajnih računa.").arg(core::formatDate(dan));
}

ControlTape tekstKontrolneTrake(db::Database &db, const ControlTapeDay &day, const PosReceiptSettings &settings)
{
    ControlTape tape;
    for (const QStringList &receipt : tekstoviPosRacuna(db, racuniDana(day, settings.sifraSkladista), settings)) {
        tape.lines += receipt;
        ++tape.receipts;
    }
    return tape;
}

} // namespace velto::pos
