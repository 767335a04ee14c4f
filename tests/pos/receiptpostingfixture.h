#pragma once

#include "db/transaction.h"
#include "pos/lineentry.h"
#include "pos/receiptposting.h"
#include "support/tillcompany.h"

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
    pos::TillReceipt receipt(int broj = 1) const
    {
        pos::TillReceipt r = till.receipt();
        r.skladisteZaliha = zalihe;
        r.brojRacuna = broj;
        // Priced as the lot's selling price, so that no price change is due.
        r.uvjetProdajeIzbor = wholesaleTerms;
        return r;
    }

    pos::ReceiptPosting posting(int broj = 1) const
    {
        pos::ReceiptPosting p = pos::ReceiptPosting::of(receipt(broj));
        p.kupac = retailCustomer;
        p.uvjetProdaje = retailTerms;
        p.korisnik = QStringLiteral("blagajnik");
        p.skladisnaMetoda = metoda;
        return p;
    }

    void enter(int artikal, double kolicina, double rabat = 0, int broj = 1)
    {
        pos::TillSettings s;
        s.skladisnaMetoda = metoda;
        const pos::EntryResult r
            = pos::UpisiStavkuRacuna(till.db(), receipt(broj), s, artikal, pos::anyLot, kolicina, rabat);
        ASSERT_EQ(r.outcome, pos::EntryOutcome::Added) << r.message.toStdString();
    }

    // Posts as the till does: one transaction, committed when it all went.
    int post(const pos::ReceiptPosting &p)
    {
        db::Transaction transaction(till.db());
        const int broj = pos::KnjiziRacunBlagajne(till.db(), p);
        transaction.commit();
        return broj;
    }

    void lot(int broj, int artikal, double kolicina, double veleprodajna)
    {
        till.lot(broj, artikal, kolicina, veleprodajna * 0.6, veleprodajna, shop);
    }

    struct Lot
    {
        double kolicina = 0;
        double slobodno = 0;
    };
    Lot lotOf(int broj, int artikal)
    {
        QSqlQuery q = till.db().exec(QStringLiteral("SELECT KOLICINA, KOLICINA_PRIVREMENO FROM NABAVE WHERE "
                                                    "SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            { shop, tillYear, broj, artikal });
        EXPECT_TRUE(q.next());
        return { q.value(0).toDouble(), q.value(1).toDouble() };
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

    QString metoda = QStringLiteral("FIFO");
    int zalihe = shop; // the warehouse whose lots the till sells
    TillCompany till;
};

} // namespace velto::test
