#pragma once

#include "core/money.h"
#include "db/database.h"

#include <QSqlRecord>

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

// A company with a warehouse, an article group and articles, and the lines
// of receiving notes being entered: what the tests of the stock lots and of
// the receiving-note posting start from.
namespace velto::test {

inline constexpr int lotWarehouse = 1;
inline constexpr int lotYear = 2026;
inline constexpr int lotGroupMargin = 25; // the retail margin of the articles' group

struct StockArticles
{
    int grupa = 0;
    int cokolada = 0;
    int secer = 0;
    int dzem = 0;
};

// Warehouse 1, a group with retail margin 25 and three articles of the
// tax group PDV.
inline StockArticles addStockArticles(db::Database &db, int taxGroup)
{
    db.exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Veleprodaja')"), { lotWarehouse });
    StockArticles a;
    a.grupa = int(db.insert(
        QStringLiteral("INSERT INTO GRUPE_A (NAZIV, MALOPRODAJNA_MARZA) VALUES ('Hrana', ?)"), { lotGroupMargin }));
    const auto article = [&](const char *naziv) {
        return int(db.insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_A, GRUPA_P) VALUES (?, ?, ?)"),
            { QString::fromUtf8(naziv), a.grupa, taxGroup }));
    };
    a.cokolada = article("Čokolada");
    a.secer = article("Šećer");
    a.dzem = article("Džem");
    return a;
}

// A line of a note being entered; its values follow from quantity and
// prices as the item entry writes them.
struct NoteLine
{
    int artikal = 0;
    double kolicina = 0;
    double nabavnaCijena = 0;
    double cijena = 0;
    double marza = 20;
    const char *tip = "ART";
    double rabat = 0; // amounts of the line
    double carina = 0;
    double spedicija = 0;
    double ztr = 0;
};

inline void addTemporaryLines(db::Database &db, int multiuser, int brojPrimke, const QList<NoteLine> &lines,
    int skladiste = lotWarehouse, int godina = lotYear)
{
    int rbr = 0;
    for (const NoteLine &l : lines) {
        const double fakturna = l.kolicina * l.nabavnaCijena;
        const double nabavna = fakturna - l.rabat + l.carina + l.spedicija + l.ztr;
        db.exec(
            QStringLiteral("INSERT INTO STAVKE_PRIMKE_PRIVREMENO (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, "
                           "SIFRA, KOLICINA, FAKTURNA_CIJENA, FAKTURNA_VRIJEDNOST, RABAT_IZNOS, "
                           "NETTO_FAKTURNA_VRIJEDNOST, CARINA_IZNOS, SPEDICIJA_IZNOS, ZTR_IZNOS, NABAVNA_CIJENA, "
                           "NABAVNA_VRIJEDNOST, RUC_IZNOS, CIJENA, VRIJEDNOST, MALOPRODAJNA_MARZA, RBR_STAVKE, "
                           "Multiuser_sifra) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            { skladiste, godina, brojPrimke, QString::fromUtf8(l.tip), l.artikal, l.kolicina, l.nabavnaCijena, fakturna,
                l.rabat, fakturna - l.rabat, l.carina, l.spedicija, l.ztr, l.kolicina != 0 ? nabavna / l.kolicina : 0.0,
                nabavna, l.kolicina * l.cijena - nabavna, l.cijena, l.kolicina * l.cijena, l.marza, ++rbr, multiuser });
    }
}

// A posted article line of an older note, with the tax group it was
// given (a null value: none) at rate 10.
inline void insertOldLine(db::Database &db, int brojPrimke, int artikal, const QVariant &grupaPoreza)
{
    db.exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, RBR_STAVKE, "
                           "GRUPA_POREZA, \"POREZ_%\") VALUES (?, ?, ?, 'ART', ?, ?, ?, 10)"),
        { lotWarehouse, lotYear, brojPrimke, artikal, artikal,
            grupaPoreza.isNull() ? QVariant(QMetaType::fromType<QString>()) : grupaPoreza });
}

struct StockLot
{
    double kolicina = 0;
    double privremeno = 0;
    double nabavnaCijena = 0;
    double prodajnaCijena = 0;
    double marza = 0;
};

inline std::optional<StockLot> stockLot(db::Database &db, int brojPrimke, int artikal)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT KOLICINA, KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", "
                                         "\"VELEPRODAJNA CIJENA\", MALOPRODAJNA_MARZA FROM NABAVE WHERE SKLADISTE = ? "
                                         "AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        { lotWarehouse, lotYear, brojPrimke, artikal });
    if (!q.next())
        return std::nullopt;
    return StockLot { q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble(),
        q.value(4).toDouble() };
}

// The lot holds what the test expects, prices to ten decimals.
inline void expectLot(const std::optional<StockLot> &lot, const StockLot &expected)
{
    ASSERT_TRUE(lot.has_value());
    EXPECT_NEAR(lot->kolicina, expected.kolicina, 1e-9);
    EXPECT_NEAR(lot->privremeno, expected.privremeno, 1e-9);
    EXPECT_NEAR(lot->nabavnaCijena, expected.nabavnaCijena, 1e-9);
    EXPECT_NEAR(lot->prodajnaCijena, expected.prodajnaCijena, 1e-9);
    EXPECT_NEAR(lot->marza, expected.marza, 1e-9);
}

// The wholesale trade book of the warehouse and year, a row a text:
// "RBR TIP_DOKUMENTA BROJ_DOKUMENTA NABAVA_VRIJEDNOST STANJE_ROBE".
inline QStringList wholesaleBook(db::Database &db)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT RBR, TIP_DOKUMENTA, BROJ_DOKUMENTA, NABAVA_VRIJEDNOST, STANJE_ROBE "
                                         "FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? AND GODINA = ? "
                                         "ORDER BY RBR"),
        { lotWarehouse, lotYear });
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(q.value(0).toInt())
                    .arg(q.value(1).toString())
                    .arg(q.value(2).toInt())
                    .arg(q.value(3).toDouble())
                    .arg(q.value(4).toDouble());
    return rows;
}

// The rows of a price change, a row a text: "BROJ_PRIMKE ARTIKAL KOLICINA
// STARA_CIJENA NOVA_CIJENA", in article order.
inline QStringList priceChangeRows(db::Database &db, int brojIzmjene)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT BROJ_PRIMKE, ARTIKAL, KOLICINA, STARA_CIJENA, NOVA_CIJENA "
                                         "FROM STAVKE_IZMJENA_CIJENA WHERE SKLADISTE = ? AND GODINA = ? "
                                         "AND BROJ_IZMJENE_CIJENA = ? ORDER BY ARTIKAL"),
        { lotWarehouse, lotYear, brojIzmjene });
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(q.value(0).toInt())
                    .arg(q.value(1).toInt())
                    .arg(q.value(2).toDouble())
                    .arg(q.value(3).toDouble())
                    .arg(q.value(4).toDouble());
    return rows;
}

// Every row of the tables, sorted, as text: to tell that a failed posting
// left the company as it was, numbers to ten decimals.
inline QStringList tableDump(db::Database &db, const QStringList &tables)
{
    QStringList dump;
    for (const QString &table : tables) {
        QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM %1").arg(table));
        QStringList rows;
        while (q.next()) {
            QStringList values;
            for (int c = 0; c < q.record().count(); ++c) {
                const QVariant v = q.value(c);
                // Quantities compare to ten decimals and to the 15 digits a
                // double holds: what a hold takes off a large lot and gives
                // back may differ in its last bits.
                if (v.isNull())
                    values << QStringLiteral("NULL");
                else if (v.typeId() == QMetaType::Double)
                    values << QString::number(core::round10(v.toDouble()), 'g', 15);
                else
                    values << v.toString();
            }
            rows << table + u':' + values.join(u'|');
        }
        std::sort(rows.begin(), rows.end());
        dump << rows;
    }
    return dump;
}

} // namespace velto::test
