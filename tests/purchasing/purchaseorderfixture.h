#pragma once

#include "db/database.h"
#include "support/sqltext.h"
#include "support/tempcompany.h"

#include <QStringList>

#include <gtest/gtest.h>

// A company with a supplier, a customer and three articles, where the tests
// of purchase orders put lots and reservations as the stock documents and
// the reservations leave them: warehouse 1, year 2024.
namespace velto::test {

class PurchaseOrderCompany
{
public:
    static constexpr int skladiste = 1;
    static constexpr int godina = 2024;

    PurchaseOrderCompany()
    {
        dobavljac = int(db().insert(
            QStringLiteral("INSERT INTO PARTNERI (NAZIV, ADRESA, MJESTO, OIB, Dobavljac) VALUES ('Mlinar d.o.o.', "
                           "'Ulica 9', '10000 Zagreb', '98765432106', -1)")));
        kupac = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac) VALUES ('Pekara Klas', -1)")));
        brasno = article("Brašno T-550", "B1", "kg", "3850001000011");
        kvasac = article("Kvasac", "K1", "kom", "3850001000028");
        sol = article("Sol morska", "S1", "kg", "3850001000035");
    }

    db::Database &db() { return company.db(); }

    // A lot of the article in a warehouse and year.
    void lot(int artikal, double kolicina, int brojPrimke = 1, int naSkladistu = skladiste, int uGodini = godina)
    {
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "KOLICINA_PRIVREMENO) VALUES (?, ?, ?, ?, ?, ?)"),
            { naSkladistu, uGodini, brojPrimke, artikal, kolicina, kolicina });
    }

    // A posted reservation of the article for the customer, with the
    // article's reserved quantity raised by it.
    void reserve(int artikal, double kolicina)
    {
        const int broj = ++reservations;
        db().exec(
            QStringLiteral("INSERT INTO REZERVACIJE (SKLADISTE, GODINA, \"BROJ REZERVACIJE\", \"SIFRA PARTNERA\") "
                           "VALUES (?, ?, ?, ?)"),
            { skladiste, godina, broj, kupac });
        db().exec(QStringLiteral("INSERT INTO STAVKE_REZERVACIJA (SKLADISTE, GODINA, BROJ_REZERVACIJE, SIFRA_ARTIKLA, "
                                 "KOLICINA) VALUES (?, ?, ?, ?, ?)"),
            { skladiste, godina, broj, artikal, kolicina });
        db().exec(QStringLiteral("UPDATE ARTIKLI SET REZERVIRANO = COALESCE(REZERVIRANO, 0) + ? WHERE SIFRA = ?"),
            { kolicina, artikal });
    }

    QStringList rowsOf(const QString &sql, const QVariantList &values = {}) { return rowTexts(db(), sql, values); }

    // The posted lines of every order: number, article, quantity.
    QStringList postedLines()
    {
        return rowsOf(QStringLiteral("SELECT BROJ_NARUDZBENICE, SIFRA_ARTIKLA, KOLICINA FROM STAVKE_NARUDZBENICE "
                                     "ORDER BY BROJ_NARUDZBENICE, SIFRA_ARTIKLA"));
    }

    // The lines being entered under a multiuser code: number, article,
    // quantity.
    QStringList openLines(int multiuser)
    {
        return rowsOf(QStringLiteral("SELECT BROJ_NARUDZBENICE, SIFRA_ARTIKLA, KOLICINA FROM "
                                     "STAVKE_NARUDZBENICE_PRIVREMENO WHERE Multiuser_sifra = ? ORDER BY SIFRA_ARTIKLA"),
            { multiuser });
    }

    QString line(int broj, int artikal, double kolicina) const
    {
        return QStringLiteral("%1 %2 %3").arg(broj).arg(artikal).arg(kolicina);
    }

    TempCompany company;
    int dobavljac = 0;
    int kupac = 0;
    int brasno = 0;
    int kvasac = 0;
    int sol = 0;

private:
    int article(const char *naziv, const char *opis, const char *jedinica, const char *barkod)
    {
        return int(db().insert(
            QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS, JED_M, BARKOD, REZERVIRANO) VALUES (?, ?, ?, ?, 0)"),
            { QString::fromUtf8(naziv), QLatin1String(opis), QLatin1String(jedinica), QLatin1String(barkod) }));
    }

    int reservations = 0;
};

} // namespace velto::test
