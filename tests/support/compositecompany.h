#pragma once

#include "db/database.h"
#include "support/stockpostings.h"
#include "support/tempcompany.h"

#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

// A composite article and its goods, received on a posted receiving note
// into a warehouse the test has made: a table (Stol) of two legs (A noga,
// 2 per table, bought at 3,50 and sold at 5) and a top (B ploča, 1 per
// table, at 6 and 10), and screws (C vijak, at 0,50 and 1) that belong to
// no bill. What the tests of selling composite articles start from.
namespace velto::test::compositecompany {

struct Made
{
    int grupa = 0; // "Namještaj", retail margin 25
    int stol = 0;
    int noga = 0;
    int ploca = 0;
    int vijak = 0;
};

inline Made make(db::Database &db, int skladiste, int godina, const QString &metoda)
{
    const int grupa
        = int(db.insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV, MALOPRODAJNA_MARZA) VALUES ('Namještaj', 25)")));
    const auto article = [&](const char *naziv, const char *opis) {
        return int(db.insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS, JED_M, GRUPA_A, GRUPA_P) "
                                            "VALUES (?, ?, 'kom', ?, ?)"),
            { QString::fromUtf8(naziv), QString::fromUtf8(opis), grupa, pdv }));
    };
    Made m { grupa, article("Stol", "ST"), article("A noga", "A-1"), article("B ploča", "B-1"), article("C vijak", "C-1") };
    const int bill = int(db.insert(QStringLiteral("INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (?)"), { m.stol }));
    for (auto [dio, kolicina] : { std::pair { m.noga, 2.0 }, std::pair { m.ploca, 1.0 } })
        db.exec(QStringLiteral("INSERT INTO STAVKE_SASTAVNICA (SIFRA_SASTAVNICE, SIFRA_DIJELA, KOLICINA) "
                               "VALUES (?, ?, ?)"),
            { bill, dio, kolicina });
    const int dobavljac
        = int(db.insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac) VALUES ('Drvo d.o.o.', -1)")));
    postReceivingNote(db,
        { skladiste, godina, QDate(godina, 1, 10), dobavljac, QStringLiteral("Drvo d.o.o."), metoda,
            { { m.noga, 100, 3.5, 5 }, { m.ploca, 100, 6, 10 }, { m.vijak, 50, 0.5, 1 } } });
    return m;
}

// The open document's lines of the multiuser code, in their order, as
// "article quantity price purchase-price".
inline QStringList lines(db::Database &db, int multiuser)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT A.NAZIV, S.KOLICINA, S.CIJENA_, S.NABAVNA_CIJENA "
                                           "FROM STAVKE_RACUNA_PRIVREMENO S INNER JOIN ARTIKLI A "
                                           "ON A.SIFRA = S.SIFRA WHERE S.Multiuser_sifra = ? ORDER BY S.RBR_STAVKE"),
        { multiuser });
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(q.value(0).toString())
                    .arg(q.value(1).toDouble())
                    .arg(q.value(2).toDouble())
                    .arg(q.value(3).toDouble());
    return rows;
}

} // namespace velto::test::compositecompany
