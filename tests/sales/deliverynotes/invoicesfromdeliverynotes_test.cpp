#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "sales/deliverynotelinks.h"
#include "sales/deliverynotes/invoicesfromdeliverynotes.h"
#include "stock/engine/tradebook.h"
#include "support/tempcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;

namespace deliverynoteinvoices {

constexpr int skladiste = 1;
constexpr int godina = 2026;
const QDate od(2026, 11, 1);
const QDate doDana(2026, 11, 30);

// One delivery-note line: kind, code, lot, quantity, purchase value,
// value before discount, discount, tax rate (tax group "PDV").
struct Line
{
    const char *tip;
    int sifra;
    int lot;
    double kolicina;
    double nabavna;
    double bezRabata;
    double rabat = 0;
    double stopa = 25;
};

class InvoicesFromDeliveryNotes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Veleprodaja')"), { skladiste });
        db().exec(QStringLiteral("UPDATE PODACI_FIRME SET ZIRO_RACUN = 'HR1210010051863000160'"));
        ana = customer("Ana d.o.o.", 15);
        ivo = customer("Ivo's obrt", 0);
        mia = customer("Mia j.d.o.o.", 30);
        // The book's last row: invoices made here name the next one.
        stock::TradeBookRow row;
        row.skladiste = skladiste;
        row.godina = godina;
        row.tipDokumenta = QStringLiteral("OTPREMNICA");
        row.datum = od;
        stock::appendWholesaleRow(db(), row);
    }

    db::Database &db() { return company.db(); }

    int customer(const char *naziv, int odgoda)
    {
        return int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, ADRESA, MJESTO, ODGODA, Kupac) "
                                              "VALUES (?, 'Ilica 1', 'Zagreb', ?, -1)"),
            { QString::fromUtf8(naziv), odgoda }));
    }

    void note(int broj, int kupac, const QDate &datum, const QList<Line> &lines, int uvjet = 2)
    {
        db().exec(QStringLiteral("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE, DATUM, SIFRA_PARTNERA, "
                                 "\"UVJET PRODAJE\") VALUES (?, ?, ?, ?, ?, ?)"),
            { skladiste, godina, broj, datum.toString(Qt::ISODate), kupac, uvjet });
        int rbr = 0;
        for (const Line &l : lines) {
            const double vrijednost = l.bezRabata - l.rabat;
            db().exec(QStringLiteral("INSERT INTO STAVKE_OTPREMNICA (SKLADISTE, GODINA, BROJ_OTPREMNICE, TIP_STAVKE, "
                                     "SIFRA, BROJ_PRIMKE, KOLICINA, NABAVNA_VRIJEDNOST, RUC_IZNOS, "
                                     "VRIJEDNOST_BEZ_RABATA, RABAT_IZNOS, VRIJEDNOST_, GRUPA_POREZA, \"POREZ_%\", "
                                     "POREZ_IZNOS, UKUPNO_, TIP_OPOREZIVANJA, OPIS, RBR_STAVKE) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'PDV', ?, ?, ?, 10, 'opis', ?)"),
                { skladiste, godina, broj, QString::fromLatin1(l.tip), l.sifra, l.lot, l.kolicina, l.nabavna,
                    vrijednost - l.nabavna, l.bezRabata, l.rabat, vrijednost, l.stopa, vrijednost * l.stopa / 100,
                    vrijednost * (1 + l.stopa / 100), ++rbr });
        }
    }

    QList<int> run(int kupac = 0)
    {
        return sales::RacuniIzOtpremnica(db(), { skladiste, godina, od, doDana, kupac, QStringLiteral("admin"), false });
    }

    QList<int> pick(const QList<int> &izabrane)
    {
        sales::DeliveryNoteInvoicing picked;
        picked.skladiste = skladiste;
        picked.godina = godina;
        picked.korisnik = QStringLiteral("admin");
        picked.izabrane = izabrane;
        return sales::RacuniIzOtpremnica(db(), picked);
    }

    QString links() { return test::deliveryNoteLinks(db()); }

    QVariant header(int broj, const char *column)
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM RACUNI WHERE SKLADISTE = ? AND IRA = 1 AND GODINA = ? "
                                          "AND \"BROJ RACUNA\" = ?")
                               .arg(QLatin1String(column)),
            { skladiste, godina, broj });
    }

    // Lines as "kind code/lot quantity price discount% rate", in order.
    QStringList lines(int broj)
    {
        QStringList found;
        QSqlQuery q = db().exec(QStringLiteral("SELECT TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, CIJENA_, \"RABAT_%\", "
                                               "\"POREZ_%\", RBR_STAVKE FROM STAVKE_RACUNA WHERE BROJ_RACUNA = ? "
                                               "ORDER BY RBR_STAVKE"),
            { broj });
        while (q.next())
            found << QStringLiteral("%8. %1 %2/%3 %4 %5 %6% %7")
                         .arg(q.value(0).toString())
                         .arg(q.value(1).toInt())
                         .arg(q.value(2).toInt())
                         .arg(q.value(3).toDouble())
                         .arg(q.value(4).toDouble())
                         .arg(q.value(5).toDouble())
                         .arg(q.value(6).toDouble())
                         .arg(q.value(7).toInt());
        return found;
    }

    test::TempCompany company;
    int ana = 0, ivo = 0, mia = 0;
};

// Ana's notes of the period (one on each end of it, one under export
// terms) become one invoice; Ivo's note gives its service line, not its
// packaging; Mia's note of the next month stays open.
TEST_F(InvoicesFromDeliveryNotes, MakeOneInvoicePerCustomerLinkedToItsNotes)
{
    note(12, ana, od, { { "ART", 7, 0, 2, 10, 20 }, { "USL", 3, 0, 1, 0, 50 } });
    note(15, ana, doDana, { { "ART", 7, 0, 3, 15, 30, 3 }, { "ART", 7, 4, 1, 5, 10 }, { "ART", 8, 0, 1, 5, 10, 0, 13 } });
    note(14, ana, od.addDays(3), { { "ART", 9, 0, 1, 5, 10 } }, 3);
    note(31, ivo, od.addDays(5), { { "USL", 3, 0, 2, 0, 80 }, { "AMB", 1, 0, 4, 0, 2 } });
    note(32, ivo, od.addDays(6), { { "AMB", 1, 0, 4, 0, 2 } }); // packaging alone is no invoice
    note(40, mia, doDana.addDays(1), { { "ART", 7, 0, 1, 5, 10 } });

    const QList<int> invoices = run();

    ASSERT_EQ(invoices.size(), 2);
    const int forAna = invoices[0], forIvo = invoices[1];
    EXPECT_EQ(forIvo, forAna + 1);
    EXPECT_EQ(links(), QStringLiteral("12>%1 14>%1 15>%1 31>%2 32>0 40>0").arg(forAna).arg(forIvo));
    EXPECT_EQ(header(forAna, "OTPREMNICA").toString(), QStringLiteral("12,14,15"));
    EXPECT_EQ(header(forIvo, "OTPREMNICA").toString(), QStringLiteral("31"));
    EXPECT_EQ(header(forAna, "\"UVJET PRODAJE\"").toInt(), 2); // the lowest terms of the customer's notes
    EXPECT_EQ(header(forAna, "\"DOSPIJECE RACUNA\"").toString(), QDate::currentDate().addDays(15).toString(Qt::ISODate));
    EXPECT_EQ(header(forAna, "\"NACIN PLACANJA\"").toString(), QStringLiteral("virmanom"));
    EXPECT_EQ(header(forAna, "\"POZIV NA BROJ\"").toString(), QString::number(forAna));
    EXPECT_EQ(header(forAna, "ZIRO_RACUN").toString(), QStringLiteral("HR1210010051863000160"));
    EXPECT_EQ(header(forIvo, "\"ISPORUKA NAZIV\"").toString(), QStringLiteral("Ivo's obrt"));
    EXPECT_EQ(header(forAna, "SKIDA").toInt(), 0);
    EXPECT_EQ(header(forAna, "PLACENO").toInt(), 0);
    // No trade-book row: both name the book's next one.
    EXPECT_EQ(header(forAna, "RBR_TK").toInt(), 2);
    EXPECT_EQ(header(forIvo, "RBR_TK").toInt(), 2);

    // Article 7 of lot 0 under terms 2: 5 pieces for 50 less 3 of discount.
    EXPECT_EQ(lines(forAna), (QStringList { QStringLiteral("1. ART 7/0 5 9.4 6% 25"),
                                 QStringLiteral("2. ART 7/4 1 10 0% 25"), QStringLiteral("3. ART 8/0 1 10 0% 13"),
                                 QStringLiteral("4. USL 3/0 1 50 0% 25"), QStringLiteral("5. ART 9/0 1 10 0% 25") }));
    EXPECT_EQ(lines(forIvo), QStringList { QStringLiteral("1. USL 3/0 2 40 0% 25") });

    // A second run finds nothing left.
    EXPECT_TRUE(run().isEmpty());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI")).toInt(), 2);
}

TEST_F(InvoicesFromDeliveryNotes, OneCustomerOnlyWhenChosen)
{
    note(12, ana, od, { { "ART", 7, 0, 2, 10, 20 } });
    note(13, ivo, od, { { "ART", 7, 0, 2, 10, 20 } });
    EXPECT_EQ(run(ivo).size(), 1);
    EXPECT_EQ(links().section(u' ', 0, 0), QStringLiteral("12>0"));
    EXPECT_TRUE(run(mia).isEmpty());
}

// Sales and returns of one article and lot that cancel out leave a line
// of quantity 0 whose prices are 0, beside the customer's other lines.
TEST_F(InvoicesFromDeliveryNotes, AGroupWhoseQuantitiesCancelOutHasPricesOfZero)
{
    note(12, ana, od, { { "ART", 7, 0, 2, 10, 20 }, { "ART", 8, 0, 1, 5, 10 } });
    note(13, ana, od.addDays(1), { { "ART", 7, 0, -2, -10, -20 } });
    const QList<int> invoices = run();
    ASSERT_EQ(invoices.size(), 1);
    EXPECT_EQ(lines(invoices[0]),
        (QStringList { QStringLiteral("1. ART 7/0 0 0 0% 25"), QStringLiteral("2. ART 8/0 1 10 0% 25") }));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT NABAVNA_CIJENA + CIJENA_BEZ_RABATA FROM STAVKE_RACUNA "
                                         "WHERE SIFRA = 7"))
                  .toDouble(),
        0.0);
    EXPECT_EQ(links(), QStringLiteral("12>%1 13>%1").arg(invoices[0]));
}

// One article of one lot that a customer's notes hold at two tax rates
// (its tax group changed between them) or under two sales conditions is
// two lines of the invoice, as the groups are; the other customers'
// invoices of the run are made all the same.
TEST_F(InvoicesFromDeliveryNotes, OneArticleOfOneLotInTwoGroupsIsTwoLines)
{
    struct Case
    {
        const char *groups;
        Line second;
        int uvjet;
        QStringList lines;
    };
    const Case cases[] = {
        { "two tax rates", { "ART", 7, 4, 1, 5, 10, 0, 13 }, 2,
            { QStringLiteral("1. ART 7/4 1 10 0% 13"), QStringLiteral("2. ART 7/4 2 10 0% 25") } },
        { "two sales conditions", { "ART", 7, 4, 1, 5, 10 }, 3,
            { QStringLiteral("1. ART 7/4 2 10 0% 25"), QStringLiteral("2. ART 7/4 1 10 0% 25") } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.groups);
        db::Transaction undo(db());
        note(12, ana, od, { { "ART", 7, 4, 2, 10, 20 } });
        note(13, ana, od.addDays(1), { c.second }, c.uvjet);
        note(14, ivo, od, { { "ART", 7, 4, 1, 5, 10 } });
        const QList<int> invoices = run();
        ASSERT_EQ(invoices.size(), 2);
        EXPECT_EQ(lines(invoices[0]), c.lines);
        EXPECT_EQ(links(), QStringLiteral("12>%1 13>%1 14>%2").arg(invoices[0]).arg(invoices[1]));
    }
}

// A failure after the first customer's invoice was written (the second
// customer is missing from the partners) leaves no invoice, line or link,
// by period as by hand.
TEST_F(InvoicesFromDeliveryNotes, AFailedRunLeavesNothing)
{
    note(12, ana, od, { { "ART", 7, 0, 2, 10, 20 } });
    note(13, 99999, od, { { "ART", 7, 0, 1, 5, 10 } });
    EXPECT_THROW(run(), Error);
    EXPECT_THROW(pick({ 12, 13 }), Error);
    EXPECT_EQ(links(), QStringLiteral("12>0 13>0"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI")).toInt(), 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA")).toInt(), 0);
    // The failed runs left nothing in the way of the next.
    EXPECT_EQ(pick({ 12 }).size(), 1);
}

// Notes picked by hand are invoiced whatever their date and customer, one
// invoice per customer; notes not picked, already invoiced or of packaging
// alone stay as they were; picking nothing makes nothing.
TEST_F(InvoicesFromDeliveryNotes, PickedNotesOfAnyDateBecomeOneInvoicePerCustomer)
{
    note(12, ana, od.addDays(-40), { { "ART", 7, 0, 2, 10, 20 } });
    note(15, ana, doDana.addDays(20), { { "ART", 7, 0, 3, 15, 30 } });
    note(16, ana, od, { { "ART", 7, 0, 1, 5, 10 } });
    note(31, ivo, od, { { "USL", 3, 0, 2, 0, 80 } });
    note(32, ivo, od, { { "AMB", 1, 0, 4, 0, 2 } });
    note(40, mia, od, { { "ART", 7, 0, 1, 5, 10 } });
    EXPECT_EQ(run(mia).size(), 1);
    const int forMia = db().scalar(QStringLiteral("SELECT MAX(\"BROJ RACUNA\") FROM RACUNI")).toInt();

    EXPECT_TRUE(pick({}).isEmpty());
    const QList<int> invoices = pick({ 31, 15, 40, 12, 32 });
    ASSERT_EQ(invoices.size(), 2);
    const int forAna = invoices[0], forIvo = invoices[1];
    EXPECT_EQ(links(), QStringLiteral("12>%1 15>%1 16>0 31>%2 32>0 40>%3").arg(forAna).arg(forIvo).arg(forMia));
    EXPECT_EQ(header(forAna, "OTPREMNICA").toString(), QStringLiteral("12,15"));
    EXPECT_EQ(lines(forAna), QStringList { QStringLiteral("1. ART 7/0 5 10 0% 25") });
    EXPECT_EQ(lines(forIvo), QStringList { QStringLiteral("1. USL 3/0 2 40 0% 25") });
}

} // namespace deliverynoteinvoices
