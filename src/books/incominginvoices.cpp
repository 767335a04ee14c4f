#include "books/incominginvoices.h"

#include "core/firstlastnumbers.h"
#include "core/money.h"
#include "core/numberformat.h"
#include "db/catalog.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"

#include <QSet>

namespace velto::books {

double StopaPorezaPoRedu(db::Database &db, int position)
{
    // By meaning rather than by row: counting rows would let a second group
    // of 0 % or a company without one move the general rate onto the
    // reduced one, and a company with one rate only would have none.
    try {
        QSqlQuery rates = db.exec(QStringLiteral("SELECT MIN(CASE WHEN STOPA <> 0 THEN STOPA END), "
                                                 "MAX(CASE WHEN STOPA <> 0 THEN STOPA END) FROM GRUPE_POREZA"));
        rates.next();
        switch (position) {
        case 1:
            return rates.value(0).toDouble();
        case 2:
            return rates.value(1).toDouble();
        default:
            return 0;
        }
    } catch (const Error &e) {
        throw Error(QStringLiteral("Greška kod traženja %1. stope poreza").arg(position), e.message());
    }
}

QList<double> StopePoreza(db::Database &db)
{
    QList<double> stope;
    QSqlQuery rates = db.exec(QStringLiteral("SELECT DISTINCT STOPA FROM GRUPE_POREZA WHERE STOPA <> 0 ORDER BY STOPA"));
    while (rates.next())
        stope << rates.value(0).toDouble();
    return stope;
}

int NoviRbrKnjigeUra(db::Database &db, int ura, int godina)
{
    return core::ZadnjiRbrKnjigeUra(db, godina, ura) + 1;
}

namespace {

QVariant supplierByName(db::Database &db, const QString &naziv)
{
    return db.scalar(QStringLiteral("SELECT SIFRA FROM PARTNERI WHERE %1 = %2")
                         .arg(db::croatianKey(QStringLiteral("NAZIV")), db::croatianKey(QStringLiteral("?"))),
        { naziv });
}

} // namespace

namespace {

const int bookRates[] = { 5, 10, 13, 22, 23, 25 };
const QString bookTable = QStringLiteral("KNJIGE_ULAZNIH_RACUNA");

QStringList columnsOfRate(int rate)
{
    QStringList columns;
    for (const char *column : { "Osnovica", "PretporezUkupno", "PretporezOdbiti", "PretporezNeOdbiti" })
        columns << QLatin1String(column) + QString::number(rate);
    return columns;
}

bool anyAmount(const PorezPoStopi &s)
{
    return !core::sameAmount(s.osnovica, 0) || !core::sameAmount(s.pretporezUkupno, 0)
        || !core::sameAmount(s.pretporezOdbiti, 0) || !core::sameAmount(s.pretporezNeOdbiti, 0);
}

} // namespace

std::optional<int> rateColumns(double stopa)
{
    for (int rate : bookRates)
        if (core::samePrice(stopa, rate))
            return rate;
    return std::nullopt;
}

void DopuniStupceKnjigeUlaznihRacuna(db::Database &db)
{
    QSet<QString> present;
    for (const db::CatalogColumn &column : db::columnsOf(db, bookTable))
        present.insert(column.name.toLower());
    QStringList missing;
    for (int rate : bookRates)
        for (const QString &column : columnsOfRate(rate))
            if (!present.contains(column.toLower()))
                missing << column;
    if (missing.isEmpty())
        return;
    db::Transaction transaction(db);
    for (const QString &column : missing)
        db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 REAL DEFAULT 0").arg(bookTable, column));
    transaction.commit();
}

std::optional<OdbijeniUlazniRacun> ProvjeriUlazniRacun(db::Database &db, const UlazniRacun &racun)
{
    using Polje = OdbijeniUlazniRacun::Polje;
    if (racun.brojRacuna.isEmpty() || racun.brojRacuna.size() > 20)
        return OdbijeniUlazniRacun { Polje::BrojRacuna,
            QStringLiteral("Broj računa nije upisan ili je duži od 20 znakova !") };
    if (racun.tipRacuna != u"R-1" && racun.tipRacuna != u"R-2")
        return OdbijeniUlazniRacun { Polje::TipRacuna, QStringLiteral("Nije izabran tip računa (R-1 ili R-2) !") };
    if (supplierByName(db, racun.dobavljac).isNull())
        return OdbijeniUlazniRacun { Polje::Dobavljac, QStringLiteral("Nije izabran dobavljač !") };
    return std::nullopt;
}

void UpisiUlazniRacun(db::Database &db, const UlazniRacun &r)
{
    const QVariant dobavljac = supplierByName(db, r.dobavljac);
    if (dobavljac.isNull())
        throw Error(QStringLiteral("Nije izabran dobavljač !"));
    QString columns = QStringLiteral("URA, GODINA, \"Redni broj\", \"Račun broj\", \"Račun datum\", "
                                     "\"Šifra dobavljača\", \"Tip računa\", Osnovica0");
    QVariantList values { r.ura, r.godina, r.redniBroj, r.brojRacuna, db::isoDate(r.datum), dobavljac, r.tipRacuna,
        r.osnovica0 };
    for (const PorezPoStopi &s : r.poStopama) {
        if (!anyAmount(s))
            continue;
        const std::optional<int> rate = rateColumns(s.stopa);
        if (!rate)
            throw Error(QStringLiteral("Knjiga ulaznih računa nema stupce za stopu poreza %1%: račun se ne može "
                                       "upisati.")
                            .arg(core::formatNumber(s.stopa, {})));
        columns += QStringLiteral(", ") + columnsOfRate(*rate).join(u", ");
        values << s.osnovica << s.pretporezUkupno << s.pretporezOdbiti << s.pretporezNeOdbiti;
    }
    columns += QStringLiteral(", \"Iznos računa sa porezom\", \"Dospijeće\"");
    values << r.ukupno << db::isoDate(r.dospijece);
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    db.exec(
        QStringLiteral("INSERT INTO KNJIGE_ULAZNIH_RACUNA (%1) VALUES (%2)").arg(columns, marks.join(u", ")), values);
}

} // namespace velto::books
