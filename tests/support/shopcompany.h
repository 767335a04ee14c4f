#pragma once

#include "db/database.h"
#include "support/tempcompany.h"

#include <QList>
#include <QString>

// A company of a store and a shop that sells from the store's stock, three
// goods and a sandwich the till makes from sugar when it has none: what the
// tests of postings from one document to the next start from.
namespace velto::test::shopcompany {

inline constexpr int store = 1; // receiving notes, and the stock of both tills
inline constexpr int shop = 2; // a till whose goods come over from the store
inline constexpr int year = 2026;
inline constexpr int wholesaleBook = 4;

struct Made
{
    int grupa = 0; // retail margin 25
    int dobavljac = 0; // "Kraš d.d."
    QList<int> goods; // "Čokolada", "Šećer", "Džem", tax group PDV
    int sendvic = 0;
};

inline Made make(db::Database &db)
{
    db.exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV, MALOPRODAJA, SKLADISTE_ZALIHA) VALUES "
                           "(?, 'Skladište', 0, ?), (?, 'Prodavaonica', -1, ?)"),
        { store, store, shop, store });
    Made m;
    m.grupa = int(db.insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV, MALOPRODAJNA_MARZA) VALUES ('Hrana', 25)")));
    m.dobavljac = int(db.insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac) VALUES ('Kraš d.d.', -1)")));
    const auto article = [&](const char *naziv) {
        return int(
            db.insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, JED_M, GRUPA_A, GRUPA_P) VALUES (?, 'kom', ?, ?)"),
                { QString::fromUtf8(naziv), m.grupa, pdv }));
    };
    for (const char *naziv : { "Čokolada", "Šećer", "Džem" })
        m.goods << article(naziv);
    m.sendvic = article("Sendvič");
    db.exec(QStringLiteral("UPDATE ARTIKLI SET CIJENA_U_VALUTI = 12, VALUTA = 1 WHERE SIFRA = ?"), { m.sendvic });
    const int bill = int(db.insert(QStringLiteral("INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (?)"), { m.sendvic }));
    db.exec(
        QStringLiteral("INSERT INTO STAVKE_SASTAVNICA (SIFRA_SASTAVNICE, SIFRA_DIJELA, KOLICINA) VALUES (?, ?, 0.5)"),
        { bill, m.goods[1] });
    // Invoices go to books of their own, so that their numbers meet no
    // till receipt's: one that takes goods off stock, and the template's
    // book 2 that takes none.
    db.exec(QStringLiteral("INSERT INTO KNJIGE_IRA (SIFRA, NAZIV, SKIDA) VALUES (?, 'Veleprodaja', -1)"),
        { wholesaleBook });
    return m;
}

} // namespace velto::test::shopcompany
