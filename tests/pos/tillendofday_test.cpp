#include "tillfixture.h"

#include "pos/receiptsumming.h"
#include "reports/limits/reportperioddialog.h"
#include "stock/transfers/transfermerge.h"
#include "support/receivingnotes.h"

#include <QInputDialog>
#include <QMessageBox>

#include <gtest/gtest.h>

using namespace velto;

namespace {

class TillEndOfDay : public test::TillFixture
{
protected:
    // Z run with every question answered No and every other dialog (the
    // report's period, the date entry) cancelled; the questions asked.
    QStringList questionsOfZ()
    {
        return messagesOf([] { press(Qt::Key_F10); }, [](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    }
};

const QString allSellers = QStringLiteral("Želite li ukupni ispis za sve prodavače ?");
const QString sumReceipts = QStringLiteral("Želite li sumirati maloprodajne račune ?");
const QString deduct = QStringLiteral("Želite li napraviti skidanje artikala sa skladišta ?");
const QString sumTransfers = QStringLiteral("Želite li sumirati međuskladišnice i primke ?");

// Which closing steps Z offers follows the user and the company's settings;
// a step declined skips that step alone.
TEST_F(TillEndOfDay, ZOffersItsStepsByUserAndSettings)
{
    struct Case
    {
        const char *name;
        const char *korisnik;
        bool sumiranje, naknadno, sumiranjeMeduskladisnica;
        const char *metoda;
        QStringList questions;
    };
    const Case cases[] = {
        { "cashier", "blagajnik", false, true, true, "Prosječna cijena", { allSellers } },
        // Only the exact "admin" is the administrator.
        { "Admin is no administrator", "Admin", true, true, true, "Prosječna cijena", { allSellers } },
        { "admin, deferred deduction", "admin", false, true, true, "Prosječna cijena", { deduct, sumTransfers } },
        { "admin, summing excludes the deduction", "admin", true, true, false, "Prosječna cijena", { sumReceipts } },
        { "admin, neither", "admin", false, false, false, "Prosječna cijena", {} },
        { "admin, FIFO leaves out the transfers only", "admin", false, true, true, "FIFO", { deduct } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState &s = state();
        s.Korisnik = QString::fromUtf8(c.korisnik);
        s.SumiranjeMaloprodajnihRacuna = c.sumiranje;
        s.NaknadnoSkidanjeArtikalaPos = c.naknadno;
        s.SumiranjeMeduskladisnicaIPrimki = c.sumiranjeMeduskladisnica;
        s.SkladisnaMetoda = QString::fromUtf8(c.metoda);
        pos::TillWindow *till = openTill();
        ASSERT_TRUE(till);
        EXPECT_EQ(questionsOfZ(), c.questions);
        till->close();
    }
}

// "admin" answering Yes runs both summing routines, each with its period
// or day accepted as offered; each tells its own outcome (the X report's
// period is cancelled).
TEST_F(TillEndOfDay, ZRunsTheSummingOfReceiptsAndTheMergeOfTransfers)
{
    ProgramState &s = state();
    s.Korisnik = QStringLiteral("admin");
    s.SumiranjeMaloprodajnihRacuna = true;
    s.SumiranjeMeduskladisnicaIPrimki = true;
    s.SkladisnaMetoda = QStringLiteral("Prosječna cijena");
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);

    int periods = 0;
    const QStringList told = test::messagesDuring(
        [] {
            press(Qt::Key_F10);
            QTest::qWait(30);
        },
        [](const QMessageBox &box) {
            const bool yes = box.text() == sumReceipts || box.text() == sumTransfers;
            return yes ? QStringLiteral("Da") : QString();
        },
        [&periods](QWidget *dialog) {
            if (auto *period = qobject_cast<reports::ReportPeriodDialog *>(dialog)) {
                if (periods++ == 0)
                    period->reject();
                else
                    period->acceptButton->click();
            } else if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
                input->accept();
            }
        });
    EXPECT_EQ(told, (QStringList { sumReceipts, pos::sumiranjeUspjelo, sumTransfers, stock::sumiranjeMeduskladisnicaUspjelo }));
    till->close();
}

// Under "FIFO" neither the summing nor the deferred deduction can take the
// day's receipts off the stock: a Z with such receipts waiting is refused
// as a whole, for every user, before its report, with the reason, and
// leaves everything as it was; the cashier scans on.
TEST_F(TillEndOfDay, ZUnderFifoWithReceiptsWaitingForTheirGoodsIsRefused)
{
    const int mlijeko = article(QStringLiteral("Mlijeko"), QStringLiteral("M-1"), QStringLiteral("3850010"));
    lot(mlijeko, 1, 48, 1.00);
    const QString waitForSumming = QStringLiteral(
        "Z nije moguće napraviti: maloprodajni računi čekaju sumiranje, a naknadno sumiranje maloprodajnih računa "
        "nije podržano ako se skladište vodi po FIFO metodi. Roba s tih računa nije skinuta sa skladišta.");
    const QString waitForDeduction = QStringLiteral(
        "Z nije moguće napraviti: maloprodajni računi čekaju naknadno skidanje artikala, a naknadno skidanje "
        "artikala nije podržano ako se skladište vodi po FIFO metodi. Roba s tih računa nije skinuta sa skladišta.");
    const QStringList tables { QStringLiteral("NABAVE"), QStringLiteral("RACUNI"), QStringLiteral("STAVKE_RACUNA"),
        QStringLiteral("RACUNI_DETALJNO"), QStringLiteral("STAVKE_RACUNA_DETALJNO"),
        QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"), QStringLiteral("KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS"),
        QStringLiteral("IZMJENE_CIJENA") };
    const struct
    {
        const char *name;
        bool sumiranje, naknadno; // as the settings reader leaves them
        const char *korisnik;
        const QString &told;
    } cases[] = {
        { "summing", true, true, "admin", waitForSumming },
        { "summing, a cashier", true, true, "blagajnik", waitForSumming },
        { "deferred deduction", false, true, "admin", waitForDeduction },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState &s = state();
        s.Korisnik = QString::fromUtf8(c.korisnik);
        s.SumiranjeMaloprodajnihRacuna = c.sumiranje;
        s.NaknadnoSkidanjeArtikalaPos = c.naknadno;
        pos::TillWindow *till = openTill();
        ASSERT_TRUE(till);
        for (int i = 0; i < 4; ++i)
            scan("3850010");
        EXPECT_TRUE(postedAndPaid([] { press(Qt::Key_F12); }).isEmpty());
        const QStringList before = test::tableDump(db(), tables);

        EXPECT_EQ(questionsOfZ(), QStringList { c.told });
        EXPECT_EQ(test::tableDump(db(), tables), before);
        EXPECT_EQ(test::focused(), till->barcodeEdit);
        till->close();
    }
}

} // namespace
