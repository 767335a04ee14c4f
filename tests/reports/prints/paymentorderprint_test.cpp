/*
 * Prints payment orders through IspisVirmana from rows inserted into the test company's database,
 * then checks the recorded print jobs and the text of the resulting PDF. SetUp links payer,
 * supplier, incoming invoice and payment, and keeps the payment's key in sifra, which the tests
 * pass to the print. The printed list holds the reports sent to paper, while previews() must stay
 * empty throughout. One test reads a complete order; the other covers a key that matches no
 * payment and a layout file that is gone.
 */
#include "db/database.h"
#include "reports/printfixture.h"
#include "reports/prints/paymentorderprint.h"
#include "reports/running/reportcontrol.h"
#include "support/gui.h"
#include "support/pdftext.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// A payment of an incoming invoice: the company pays its supplier.
class PaymentOrderPrint : public test::PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        db::Database &db = company.db();
        // There is no WHERE, so this overwrites whatever company data the base setup left. The
        // name and account set here are looked for on the order as the payer's.
        db.exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = ?, ADRESA = ?, MJESTO = ?, OIB = ?, ZIRO_RACUN = ?"),
                {QStringLiteral("Kupac d.o.o."), QStringLiteral("Ilica 1"), QStringLiteral("10000 Zagreb"),
                 QStringLiteral("12345678903"), QStringLiteral("HR1723600001101234565")});
        const qint64 dobavljac = db.insert(
            QStringLiteral("INSERT INTO PARTNERI (NAZIV, ADRESA, MJESTO, OIB, ZIRO_RACUN, Dobavljac)"
                           " VALUES (?, ?, ?, ?, ?, -1)"),
            {QStringLiteral("Dobavljač Šime d.o.o."), QStringLiteral("Obala 3"), QStringLiteral("23000 Zadar"),
             QStringLiteral("98765432106"), QStringLiteral("HR6523400091110123456")});
        // The payment below finds this invoice by the same three values: URA 1, GODINA 2012 and
        // number 3. Changing one of them here breaks the link to the supplier.
        db.exec(QStringLiteral("INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\", \"Račun broj\","
                               " \"Račun datum\", \"Šifra dobavljača\") VALUES (1, 2012, 3, 'UR-55/12', '2012-04-02', ?)"),
                {dobavljac});
        sifra = int(db.insert(QStringLiteral("INSERT INTO PLACANJA (URA, GODINA, \"Redni broj knjige UFA\", Tip, Datum,"
                                             " Iznos, \"Svrha doznake\") VALUES (1, 2012, 3, 'Virman', '2012-04-20',"
                                             " 1234.5, 'Plaćanje računa UR-55/12')")));
    }

    int sifra = 0;
};

TEST_F(PaymentOrderPrint, TheOrderShowsPayerPayeeAmountAndPurpose)
{
    reports::IspisVirmana(sifra);
    ASSERT_EQ(printed.size(), 1);
    const reports::ReportControl &control = reports::reportControl();
    EXPECT_EQ(control.reportFileName(), layoutPath(QStringLiteral("ura_virman.rpt")));
    EXPECT_EQ(control.destination(), 1);
    // The selection carries the key alone, so the layout itself has to join invoice, supplier and
    // company data.
    EXPECT_EQ(control.mainReport().selection, QStringLiteral("{PLACANJA.Sifra}=%1").arg(sifra));
    EXPECT_TRUE(control.mainReport().formulas.isEmpty());
    EXPECT_TRUE(previews().isEmpty());

    const QString text = test::pdfText(printed.first(), folder.filePath(QStringLiteral("virman.pdf")));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    // 1234.5 must come out as 1.234,50. The two dates differ on purpose: 02.04.2012 belongs to the
    // invoice, 20.04.2012 to the payment.
    for (const QString &expected :
         {QStringLiteral("NALOG ZA PLAĆANJE"), QStringLiteral("Kupac d.o.o."), QStringLiteral("HR1723600001101234565"),
          QStringLiteral("Dobavljač Šime d.o.o."), QStringLiteral("OIB: 98765432106"),
          QStringLiteral("HR6523400091110123456"), QStringLiteral("Iznos: 1.234,50"),
          QStringLiteral("Opis plaćanja: Plaćanje računa UR-55/12"), QStringLiteral("02.04.2012"),
          QStringLiteral("20.04.2012")}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    }
}

// A key without a payment prints no order (one order to each payment); a
// missing layout is told. Neither ever opens a window.
TEST_F(PaymentOrderPrint, NoPaymentAndNoLayout)
{
    // With a single payment inserted here, sifra + 100 matches no row. The job is still recorded,
    // but with no pages.
    reports::IspisVirmana(sifra + 100);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed.first().pages.isEmpty());

    ASSERT_TRUE(QFile::remove(layoutPath(QStringLiteral("ura_virman.rpt"))));
    QString message;
    // The answer is arranged before the print, because the message appears while IspisVirmana is
    // running.
    test::answerMessage(QStringLiteral("U redu"), &message);
    reports::IspisVirmana(sifra);
    EXPECT_TRUE(message.contains(QStringLiteral("ura_virman.rpt"))) << message.toStdString();
    // Still the one job from the first call: the run without a layout adds none.
    EXPECT_EQ(printed.size(), 1);
    EXPECT_TRUE(previews().isEmpty());
}

} // namespace
