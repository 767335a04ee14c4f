#pragma once

#include "core/money.h"
#include "db/database.h"
#include "support/shopcompany.h"
#include "support/stockpostings.h"

#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <utility>

// What the tests of a posted invoice's reversals share: the days, and the
// sale in the store of the shop company through a book that takes goods
// off stock.
namespace velto::test::soldgoods {

inline const QDate noteDay(2026, 12, 1);
inline const QDate saleDay(2026, 12, 17);
inline const QString format = QStringLiteral("#,##0.00");

// One line off the lot at a price without tax and a discount; returns the
// invoice's number.
inline int sell(db::Database &db, const QString &metoda, int artikal, int lot, double kolicina, double cijena,
    double rabat, int ira)
{
    using namespace shopcompany;
    SalesSale sale(db, { core::SalesDocument::Racun, store, year, store, ira, saleDay, metoda });
    sale.enter({ artikal, lot, kolicina, 6, cijena, rabat });
    return sale.post();
}

// The same sold 3 at a time at the store's till, the receipt waiting for
// the day's deduction: its goods held on the lot, not taken. Returns the
// receipt's number and book; book 0 when it does not wait.
inline std::pair<int, int> sellAtTheTillForLater(db::Database &db, const QString &metoda, int artikal)
{
    using namespace shopcompany;
    TillSale till(db,
        { .skladiste = store,
            .godina = year,
            .skladisteZaliha = store,
            .datum = saleDay,
            .metoda = metoda,
            .naknadnoSkidanje = true });
    if (till.enter(artikal, 3).outcome != pos::EntryOutcome::Added)
        return {};
    const int broj = till.post();
    const int ira = db.scalar(QStringLiteral("SELECT IRA FROM RACUNI WHERE SKLADISTE = ? AND GODINA = ? "
                                             "AND \"BROJ RACUNA\" = ? AND NAKNADNO_SKIDANJE <> 0"),
                          { store, year, broj })
                        .toInt();
    return { broj, ira };
}

// A column of the store's lot of the article.
inline double onLot(db::Database &db, const char *column, int lot, int artikal)
{
    using namespace shopcompany;
    return db
        .scalar(QStringLiteral("SELECT %1 FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                               "AND SIFRA_ARTIKLA = ?")
                    .arg(QLatin1String(column)),
            { store, year, lot, artikal })
        .toDouble();
}

// The store's trade book as "kind value running-value", in RBR order.
inline QStringList book(db::Database &db)
{
    using namespace shopcompany;
    QSqlQuery q = db.exec(QStringLiteral("SELECT TIP_DOKUMENTA, PRODAJA_VRIJEDNOST - NABAVA_VRIJEDNOST, STANJE_ROBE "
                                         "FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? ORDER BY RBR"),
        { store });
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1 %2 %3")
                    .arg(q.value(0).toString())
                    .arg(core::round2(q.value(1).toDouble()))
                    .arg(core::round2(q.value(2).toDouble()));
    return rows;
}

} // namespace velto::test::soldgoods
