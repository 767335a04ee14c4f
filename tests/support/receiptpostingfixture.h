#pragma once

#include "pos/lineentry.h"
#include "pos/receiptposting.h"
#include "stock/engine/tradebook.h"
#include "support/stockpostings.h"
#include "support/tillcompany.h"

#include <QMap>
#include <QSqlQuery>

#include <gtest/gtest.h>

// Receipts entered at the till and posted as the till posts them, for the
// tests of each posting step.
namespace velto::test {

// The till of these tests sells from the shop's own lots: a sale from the
// stock warehouse needs the automatic transfer.
class ReceiptPostingTest : public ::testing::Test
{
protected:
    // Receipt `broj` at the till as the test has set it up so far, under
    // the till's code and no second codes. Priced as the lot's selling
    // price, so that no price change is due.
    TillSale sale(int broj = 1)
    {
        TillSale s(till.db(),
            { shop, tillYear, zalihe, tillDate, metoda, wholesaleTerms, radniNaloziIz, naknadnoSkidanje, false },
            { till.multiuser, 0, 0 });
        s.receipt().brojRacuna = broj;
        return s;
    }

    pos::TillReceipt receipt(int broj = 1) { return sale(broj).receipt(); }
    pos::ReceiptPosting posting(int broj = 1) { return sale(broj).posting(); }

    void enter(int artikal, double kolicina, double rabat = 0, int broj = 1)
    {
        const pos::EntryResult r = sale(broj).enter(artikal, kolicina, rabat);
        ASSERT_EQ(r.outcome, pos::EntryOutcome::Added) << r.message.toStdString();
    }

    int post(const pos::ReceiptPosting &p) { return sale().post(p); }

    void lot(int broj, int artikal, double kolicina, double veleprodajna)
    {
        till.lot(broj, artikal, kolicina, veleprodajna * 0.6, veleprodajna, shop);
    }

    // Goods a posted receiving note brought.
    struct NoteGoods
    {
        int artikal = 0;
        double kolicina = 0;
        double nabavna = 0;
        double veleprodajna = 0;
        double marza = 20;
    };

    // A posted receiving note of a warehouse with its trade-book row and
    // the lot it made of each of its goods, so that the lots, the article
    // cards and the book agree from the start.
    void postedNote(int skladiste, int broj, int lot, const QList<NoteGoods> &goods)
    {
        db::Database &db = till.db();
        stock::TradeBookRow row;
        row.skladiste = skladiste;
        row.godina = tillYear;
        row.tipDokumenta = QStringLiteral("PRIMKA");
        row.brojDokumenta = broj;
        row.datum = QDate(2026, 12, 1);
        for (const NoteGoods &g : goods)
            row.nabavaVrijednost += g.kolicina * g.veleprodajna;
        const int rbrTk = stock::appendWholesaleRow(db, row);
        ++noteRows[skladiste];
        noteValue[skladiste] += row.nabavaVrijednost;
        db.exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, TIP_PRIMKE, RBR_TK) "
                               "VALUES (?, ?, ?, '2026-12-01', 1, ?)"),
            { skladiste, tillYear, broj, rbrTk });
        for (const NoteGoods &g : goods) {
            db.exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, "
                                   "KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST, "
                                   "MALOPRODAJNA_MARZA) VALUES (?, ?, ?, 'ART', ?, ?, ?, ?, ?, ?, ?)"),
                { skladiste, tillYear, broj, g.artikal, g.kolicina, g.nabavna, g.kolicina * g.nabavna,
                    g.veleprodajna, g.kolicina * g.veleprodajna, g.marza });
            db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                   "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", "
                                   "MALOPRODAJNA_MARZA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                { skladiste, tillYear, lot, g.artikal, g.kolicina, g.kolicina, g.nabavna, g.veleprodajna, g.marza });
        }
    }

    // An article the till makes when it has none on stock, at a fixed price.
    int product(const char *naziv, const char *barkod, double cijena)
    {
        const int sifra = till.article(naziv, barkod, untaxedGroup);
        till.db().exec(
            QStringLiteral("UPDATE ARTIKLI SET CIJENA_U_VALUTI = ?, VALUTA = 1 WHERE SIFRA = ?"), { cijena, sifra });
        return sifra;
    }

    int billOf(int artikal)
    {
        return int(till.db().insert(QStringLiteral("INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (?)"), { artikal }));
    }

    void part(int bill, int artikal, double kolicina, const QVariant &brojPrimke = {})
    {
        till.db().exec(QStringLiteral("INSERT INTO STAVKE_SASTAVNICA (SIFRA_SASTAVNICE, SIFRA_DIJELA, KOLICINA, "
                                      "BROJ_PRIMKE) VALUES (?, ?, ?, ?)"),
            { bill, artikal, kolicina, brojPrimke.isValid() ? brojPrimke : QVariant(QMetaType::fromType<int>()) });
    }

    struct Lot
    {
        double kolicina = 0;
        double slobodno = 0;
    };
    Lot lotOf(int broj, int artikal, int skladiste = shop)
    {
        QSqlQuery q = till.db().exec(QStringLiteral("SELECT KOLICINA, KOLICINA_PRIVREMENO FROM NABAVE WHERE "
                                                    "SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            { skladiste, tillYear, broj, artikal });
        EXPECT_TRUE(q.next());
        return { q.value(0).toDouble(), q.value(1).toDouble() };
    }

    // What the article card of the warehouse says is on stock: in less out.
    double onCard(int skladiste, int artikal)
    {
        return till.db()
            .scalar(QStringLiteral("SELECT COALESCE(SUM(\"KOLIČINA ULAZ\"), 0) - COALESCE(SUM(\"KOLIČINA IZLAZ\"), 0) "
                                   "FROM KARTICA_ARTIKLA WHERE SKLADISTE = ? AND GODINA = ? AND ARTIKAL = ?"),
                { skladiste, tillYear, artikal })
            .toDouble();
    }

    int count(const char *table, const QString &where = QStringLiteral("1 = 1"), const QVariantList &values = {})
    {
        return till.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(QLatin1String(table), where), values)
            .toInt();
    }

    // Sales value and tax of the till's article lines.
    std::pair<double, double> articleSales()
    {
        double vrijednost = 0, porez = 0;
        for (const StoredLine &l : till.lines())
            if (l.tip == QLatin1String("ART")) {
                vrijednost += l.vrijednost;
                porez += l.porezIznos;
            }
        return { vrijednost, porez };
    }

    // Receipt `broj` of the detailed series, of one loaf, posted at the
    // till of the company given (the till's own, or a copy of it); the
    // number posted.
    int postDetailed(db::Database &company, int broj)
    {
        // The lot came on no receiving note: no stock check.
        TillSale s(company, {shop, tillYear, shop, tillDate, metoda, retailTerms, 0, false, false});
        s.receipt().brojRacuna = broj;
        EXPECT_EQ(s.enter(till.kruh, 1).outcome, pos::EntryOutcome::Added);
        pos::ReceiptPosting p = s.posting();
        p.sumiranje = true;
        p.naknadnoSkidanje = true;
        return s.post(p);
    }

    QString metoda = QStringLiteral("FIFO");
    int zalihe = shop; // the warehouse whose lots the till sells
    int radniNaloziIz = 0; // the warehouse of the parts of automatic work orders, 0: none made
    bool naknadnoSkidanje = false; // the goods leave the lots with the day's deduction
    TillCompany till;

    // The book rows and their value that the posted notes wrote, by
    // warehouse, ahead of every posting.
    QMap<int, int> noteRows;
    QMap<int, double> noteValue;
};

} // namespace velto::test
