/*
 * Builds a small shop company in a temporary database and hands the tests what they need to sell
 * from it: stock lots, currencies, customers and a filled-in receipt header. The constructor
 * writes the fixed master data and takes one multiuser code; receipt() carries that code, and
 * lines() reads back the provisional rows stored under it. The constructor makes no stock, so a
 * test adds its lots with lot(). The warehouse codes and the year are shared constants, which
 * keeps the rows, the receipt header and the queries in step.
 */
#pragma once

#include "core/multiuser.h"
#include "db/database.h"
#include "pos/tillreceipt.h"
#include "support/tempcompany.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

// A company with a till: the shop (a retail warehouse) selling from the
// stock of a second warehouse, a drinks group, articles of the 25 % and of
// the 0 % tax group with barcodes, a bottle deposit on the juice, and the
// lots the tests give them.
namespace velto::test {

inline constexpr int shop = 1;
inline constexpr int store = 2; // the shop's stock warehouse
inline constexpr int tillYear = 2026;
inline constexpr int retailCustomer = 1; // "Kupac u maloprodaji" of the template
inline constexpr int untaxedGroup = 1;   // "Neoporezivo", 0 %
inline constexpr int retailTerms = 1;    // treatment 12
inline constexpr int wholesaleTerms = 2; // treatment 10
inline constexpr int exportTerms = 3;    // treatment 8
inline constexpr int zeroRateTerms = 5;  // treatment 13
// Its year has to equal tillYear, and currency() repeats the date as text, so the three are
// changed together.
inline const QDate tillDate(2026, 12, 17);

// One line of a receipt as stored.
struct StoredLine
{
    QString tip;
    int sifra = 0;
    int lot = 0;
    double kolicina = 0;
    double nabavnaCijena = 0;
    double nabavnaVrijednost = 0;
    double rucPosto = 0;
    double rucIznos = 0;
    double cijenaBezRabata = 0;
    double vrijednostBezRabata = 0;
    double rabatPosto = 0;
    double rabatIznos = 0;
    double cijena = 0;
    double vrijednost = 0;
    QString grupaPoreza;
    double porezPosto = 0;
    double porezIznos = 0;
    double ukupno = 0;
    int tipOporezivanja = 0;
    int rbr = 0;
};

class TillCompany
{
public:
    TillCompany()
    {
        // One statement writes two rows: the shop (1) draws on warehouse 2, and warehouse 2 names
        // itself as its own stock. The codes are given and not generated, because lot(),
        // freeQuantity() and receipt() address the warehouses by these constants.
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV, MALOPRODAJA, SKLADISTE_ZALIHA) VALUES "
                                 "(?, 'Prodavaonica', -1, ?), (?, 'Skladište', 0, ?)"),
            { shop, store, store, store });
        // The group comes before the articles: article() writes the member grupa into each row,
        // and called earlier it would write 0.
        grupa = int(db().insert(
            QStringLiteral("INSERT INTO GRUPE_A (NAZIV, MALOPRODAJNA_MARZA) VALUES ('Pića', 20)")));
        sok = article("Sok", "3850001", pdv);
        kruh = article("Kruh", "3850002", untaxedGroup);
        boca = int(db().insert(QStringLiteral("INSERT INTO AMBALAZA (NAZIV, JED_M, CIJENA) VALUES ('Boca', 'kom', 0.5)")));
        // One bottle for each unit of juice, so three units stand for 1.5 of deposit. Both codes
        // must already be stored, which is why this comes last of the inserts.
        db().exec(QStringLiteral("INSERT INTO ARTIKLI_AMBALAZA (Artikal, Ambalaza, Kolicina) VALUES (?, ?, 1)"),
            { sok, boca });
        multiuser = core::NovaMultiuserSifra(db());
    }

    db::Database &db() { return company.db(); }

    int article(const char *naziv, const char *barkod, int grupaPoreza)
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, BARKOD, GRUPA_A, GRUPA_P) VALUES (?, ?, ?, ?)"),
            { QString::fromUtf8(naziv), QString::fromUtf8(barkod), grupa, grupaPoreza }));
    }

    // A lot of the stock warehouse, its free quantity all of it.
    void lot(int broj, int artikal, double kolicina, double nabavna, double veleprodajna, int skladiste = store)
    {
        // KOLICINA and KOLICINA_PRIVREMENO get the same number, so nothing of the lot is reserved
        // yet. The margin of 20 equals that of the article group.
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", "
                                 "MALOPRODAJNA_MARZA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 20)"),
            { skladiste, tillYear, broj, artikal, kolicina, kolicina, nabavna, veleprodajna });
    }

    double freeQuantity(int broj, int artikal)
    {
        // Looks in the stock warehouse only; a lot placed elsewhere through the last argument of
        // lot() is not found here.
        return db()
            .scalar(QStringLiteral("SELECT KOLICINA_PRIVREMENO FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                   "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                { store, tillYear, broj, artikal })
            .toDouble();
    }

    // A currency with its rate on the till's date, when given.
    int currency(const char *naziv, std::optional<double> tecaj)
    {
        const int sifra = int(db().insert(QStringLiteral("INSERT INTO VALUTE (NAZIV) VALUES (?)"),
            { QString::fromUtf8(naziv) }));
        // Tests whether a rate was given, not its value: a rate of 0 is stored, while an empty
        // optional leaves the currency without a row for the day.
        if (tecaj)
            db().exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (?, ?, ?)"),
                { sifra, QStringLiteral("2026-12-17"), *tecaj });
        return sifra;
    }

    // A customer on a price list.
    int customer(const char *naziv, const QVariant &cjenik, double rabat = 0)
    {
        // The price list is a QVariant so that a null one can stand for a customer without any.
        // The flag -1 is the stored form of true.
        return int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac, Cjenik, RABAT) VALUES (?, -1, ?, ?)"),
            { QString::fromUtf8(naziv), cjenik, rabat }));
    }

    pos::TillReceipt receipt(int code = 0) const
    {
        pos::TillReceipt r;
        r.skladiste = shop;
        r.godina = tillYear;
        r.skladisteZaliha = store;
        // Code 0 means the company's own multiuser code, here as in lines(); a test that keeps two
        // receipts going passes the second one's code to both.
        r.multiuser = code ? code : multiuser;
        r.brojRacuna = 1;
        r.datum = tillDate;
        r.kupac = retailCustomer;
        r.uvjetProdajeIzbor = retailTerms;
        r.uvjetProdaje = retailTerms;
        return r;
    }

    // The receipt's lines in line-number order, then by kind, code and lot.
    QList<StoredLine> lines(int code = 0)
    {
        // The loop below reads the columns by position, so a column added in the middle of this
        // list shifts every value after it.
        QSqlQuery q = db().exec(
            QStringLiteral("SELECT TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, "
                           "\"RUC_%\", RUC_IZNOS, CIJENA_BEZ_RABATA, VRIJEDNOST_BEZ_RABATA, \"RABAT_%\", RABAT_IZNOS, "
                           "CIJENA_, VRIJEDNOST_, GRUPA_POREZA, \"POREZ_%\", POREZ_IZNOS, UKUPNO_, TIP_OPOREZIVANJA, "
                           "RBR_STAVKE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ? "
                           "ORDER BY RBR_STAVKE, TIP_STAVKE, SIFRA, BROJ_PRIMKE"),
            { code ? code : multiuser });
        QList<StoredLine> rows;
        while (q.next()) {
            StoredLine l;
            l.tip = q.value(0).toString();
            l.sifra = q.value(1).toInt();
            l.lot = q.value(2).toInt();
            l.kolicina = q.value(3).toDouble();
            l.nabavnaCijena = q.value(4).toDouble();
            l.nabavnaVrijednost = q.value(5).toDouble();
            l.rucPosto = q.value(6).toDouble();
            l.rucIznos = q.value(7).toDouble();
            l.cijenaBezRabata = q.value(8).toDouble();
            l.vrijednostBezRabata = q.value(9).toDouble();
            l.rabatPosto = q.value(10).toDouble();
            l.rabatIznos = q.value(11).toDouble();
            l.cijena = q.value(12).toDouble();
            l.vrijednost = q.value(13).toDouble();
            l.grupaPoreza = q.value(14).toString();
            l.porezPosto = q.value(15).toDouble();
            l.porezIznos = q.value(16).toDouble();
            l.ukupno = q.value(17).toDouble();
            l.tipOporezivanja = q.value(18).toInt();
            l.rbr = q.value(19).toInt();
            rows << l;
        }
        return rows;
    }

    TempCompany company;
    int grupa = 0;
    int sok = 0;  // 25 %, a bottle deposit of 0.5 per unit
    int kruh = 0; // 0 %
    int boca = 0;
    int multiuser = 0;
};

} // namespace velto::test
