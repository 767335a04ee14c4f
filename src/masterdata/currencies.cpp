#include "masterdata/currencies.h"

#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/references.h"
#include "db/transaction.h"
#include "db/values.h"


namespace velto::masterdata {

namespace {

// One rate per currency and day: the key would refuse a second one with
// the driver's text, the user is told which day is taken.
void provjeriSlobodanDan(db::Database &db, int sifra, const QString &naziv, const QDate &dan)
{
    if (!dan.isValid())
        throw Error(QStringLiteral("Neispravno upisan datum"));
    const int rates = db.scalar(QStringLiteral("SELECT COUNT(*) FROM VALUTE_TECAJ WHERE SIFRA = ? AND DATUM = ?"),
                            { sifra, db::isoDate(dan) })
                          .toInt();
    if (rates > 0)
        throw Error(QStringLiteral("Tečaj %1 za %2 već je upisan.").arg(naziv, core::formatDate(dan)));
}

} // namespace

std::optional<double> procitajTecaj(const QString &text)
{
    return core::readNumber(text);
}

QString neispravanTecaj(const QString &nazivValute)
{
    return QStringLiteral("Neispravno upisan tečaj ") + nazivValute;
}

int upisiValutu(db::Database &db, const QString &naziv)
{
    return db.insert(QStringLiteral("INSERT INTO VALUTE (NAZIV) VALUES (?)"), { naziv });
}

std::optional<QString> odbijenoBrisanjeValute(db::Database &db, int sifra, const QString &naziv)
{
    if (sifra == DomacaValutaSifra)
        return QStringLiteral("Domaću valutu ne možete izbrisati");
    if (db::usedBy(db, QStringLiteral("VALUTE"), sifra))
        return QStringLiteral("Valutu %1 koriste artikli, cjenici ili primke i ne možete je izbrisati").arg(naziv);
    return std::nullopt;
}

void izbrisiValutu(db::Database &db, int sifra)
{
    db::Transaction transaction(db);
    db::refuseDeletionOfUsed(db, QStringLiteral("VALUTE"), sifra);
    db.exec(QStringLiteral("DELETE FROM VALUTE_TECAJ WHERE SIFRA = ?"), { sifra });
    db.exec(QStringLiteral("DELETE FROM VALUTE WHERE SIFRA = ?"), { sifra });
    transaction.commit();
}

QList<TecajNaDan> tecajeviValute(db::Database &db, int sifra)
{
    QList<TecajNaDan> rates;
    QSqlQuery q
        = db.exec(QStringLiteral("SELECT DATUM, TECAJ FROM VALUTE_TECAJ WHERE SIFRA = ? ORDER BY DATUM"), { sifra });
    while (q.next())
        rates.append({ db::dateFromIso(q.value(0)), q.value(1).toDouble() });
    return rates;
}

void upisiTecaj(db::Database &db, int sifra, const QString &naziv, const TecajNaDan &tecaj)
{
    provjeriSlobodanDan(db, sifra, naziv, tecaj.datum);
    db.exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (?, ?, ?)"),
        { sifra, db::isoDate(tecaj.datum), tecaj.tecaj });
}

void promijeniTecaj(db::Database &db, int sifra, const QString &naziv, const QDate &dan, const TecajNaDan &tecaj)
{
    if (tecaj.datum != dan)
        provjeriSlobodanDan(db, sifra, naziv, tecaj.datum);
    db.exec(QStringLiteral("UPDATE VALUTE_TECAJ SET DATUM = ?, TECAJ = ? WHERE SIFRA = ? AND DATUM = ?"),
        { db::isoDate(tecaj.datum), tecaj.tecaj, sifra, db::isoDate(dan) });
}

QSqlQuery valuteSTecajemNaDan(db::Database &db, const QDate &dan)
{
    const QString sql = QStringLiteral("SELECT VALUTE.NAZIV, VALUTE_TECAJ.TECAJ FROM VALUTE"
                                       " INNER JOIN VALUTE_TECAJ ON VALUTE.SIFRA = VALUTE_TECAJ.SIFRA"
                                       " WHERE VALUTE_TECAJ.DATUM = ? ORDER BY ")
        + db::croatianOrder(QStringLiteral("VALUTE.NAZIV"));
    return db.select(sql, {db::isoDate(dan)});
}

} // namespace velto::masterdata
