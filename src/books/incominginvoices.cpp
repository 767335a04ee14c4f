#include "books/incominginvoices.h"

#include "core/money.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"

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

int NoviRbrKnjigeUra(db::Database &db, int ura, int godina)
{
    return db.scalar(
                 QStringLiteral("SELECT MAX(\"Redni broj\") FROM KNJIGE_ULAZNIH_RACUNA WHERE URA = ? AND GODINA = ?"),
                 { ura, godina })
               .toInt()
        + 1;
}

namespace {

QVariant supplierByName(db::Database &db, const QString &naziv)
{
    return db.scalar(QStringLiteral("SELECT SIFRA FROM PARTNERI WHERE %1 = %2")
                         .arg(db::croatianKey(QStringLiteral("NAZIV")), db::croatianKey(QStringLiteral("?"))),
        { naziv });
}

// The book has columns for the general rates of 22, 23 and 25 %.
std::optional<int> generalRateColumns(double stopa)
{
    for (int rate : { 22, 23, 25 })
        if (core::samePrice(stopa, rate))
            return rate;
    return std::nullopt;
}

} // namespace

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
                                     "\"Šifra dobavljača\", \"Tip računa\", Osnovica0, Osnovica10, PretporezUkupno10, "
                                     "PretporezOdbiti10, PretporezNeOdbiti10");
    QVariantList values { r.ura, r.godina, r.redniBroj, r.brojRacuna, db::isoDate(r.datum), dobavljac, r.tipRacuna,
        r.osnovica0, r.osnovica10, r.pretporezUkupno10, r.pretporezOdbiti10, r.pretporezNeOdbiti10 };
    // Amounts at another general rate have no columns: only the total
    // keeps them.
    if (const std::optional<int> rate = generalRateColumns(r.opcaStopa)) {
        columns += QStringLiteral(", Osnovica%1, PretporezUkupno%1, PretporezOdbiti%1, PretporezNeOdbiti%1").arg(*rate);
        values << r.osnovicaOpca << r.pretporezUkupnoOpca << r.pretporezOdbitiOpca << r.pretporezNeOdbitiOpca;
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
