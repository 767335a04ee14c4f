#include "db/database.h"
#include "db/error.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "stock/stocktaking/lotremovals.h"
#include "support/shopcompany.h"
#include "support/stockpostings.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include <functional>
#include <limits>

using namespace velto;
using test::shopcompany::store;
using test::shopcompany::year;

namespace {

// What a clerk can type wrong or a file can hold, through the routines the
// document windows call: numbers no figure reaches (1e300, two barcodes
// scanned into a quantity, NaN, an infinity) and texts no column keeps as
// they were typed (a NUL, half of a character). Each is refused with a
// Croatian message, and the company is left as it was, its stock check
// passing.
class HostileValues : public ::testing::Test
{
protected:
    void SetUp() override
    {
        made = test::shopcompany::make(db());
        test::postReceivingNote(db(), note({ { made.goods[0], 100, 2, 3 } }));
    }

    db::Database &db() { return company.db(); }

    test::ReceivingNoteDraft note(const QList<test::ReceivedGoods> &goods, const QString &dobavljac = QStringLiteral(
                                                                                 "Kraš d.d."))
    {
        return { store, year, QDate(year, 3, 2), made.dobavljac, dobavljac, stock::metodaFifo, goods, std::nullopt };
    }

    int lot() { return db().scalar(QStringLiteral("SELECT MAX(BROJ_PRIMKE) FROM NABAVE")).toInt(); }

    // The rows every posting writes, and the lots' figures.
    QStringList state()
    {
        QStringList rows;
        for (const char *table : { "PRIMKE", "STAVKE_PRIMKI", "RACUNI", "STAVKE_RACUNA", "OTPREMNICE", "MEDUSKLADISNICE",
                 "STAVKE_MEDUSKLADISNICA", "RASHODI", "STAVKE_RASHODA", "INVENTURE", "STAVKE_INVENTURA",
                 "TRGOVACKA_KNJIGA_VELEPRODAJE" })
            rows << QStringLiteral("%1 %2").arg(QLatin1String(table),
                db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toString());
        QSqlQuery lots = db().exec(QStringLiteral("SELECT SKLADISTE, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                                  "KOLICINA_PRIVREMENO, \"VELEPRODAJNA CIJENA\" FROM NABAVE "
                                                  "ORDER BY SKLADISTE, BROJ_PRIMKE, SIFRA_ARTIKLA"));
        while (lots.next())
            rows << QStringLiteral("%1/%2/%3: %4 %5 %6")
                        .arg(lots.value(0).toString(), lots.value(1).toString(), lots.value(2).toString(),
                            lots.value(3).toString(), lots.value(4).toString(), lots.value(5).toString());
        return rows;
    }

    test::TempCompany company;
    test::shopcompany::Made made;
};

TEST_F(HostileValues, EveryDocumentRefusesThemAndLeavesTheCompanyAsItWas)
{
    const double huge[] = { 1e300, 12345678901234567890.0, std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(), -1e14 };
    const QString texts[] = { QStringLiteral("Kraš") + QChar(0) + QStringLiteral(" d.d."),
        QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y") };
    const int artikal = made.goods[0];

    using Posting = std::function<void(db::Database &)>;
    struct Case
    {
        QString what;
        Posting post;
    };
    QList<Case> cases;
    for (const double n : huge) {
        const QString v = QString::number(n);
        cases << Case { QStringLiteral("receiving note quantity ") + v,
            [=, this](db::Database &d) { test::postReceivingNote(d, note({ { artikal, n, 2, 3 } })); } };
        cases << Case { QStringLiteral("receiving note price ") + v,
            [=, this](db::Database &d) { test::postReceivingNote(d, note({ { artikal, 5, n, 3 } })); } };
        cases << Case { QStringLiteral("invoice price ") + v, [=, this](db::Database &d) {
                           test::SalesSale sale(d, { core::SalesDocument::Racun, store, year, store,
                                                       test::shopcompany::wholesaleBook, QDate(year, 3, 3),
                                                       stock::metodaFifo });
                           sale.enter({ artikal, lot(), 1, 2, n, 0 });
                           sale.post();
                       } };
        cases << Case { QStringLiteral("transfer target price ") + v, [=, this](db::Database &d) {
                           test::TransferEntry transfer(d, store, year);
                           transfer.enter(artikal, lot(), 1, n);
                           transfer.post(test::shopcompany::shop, QDate(year, 3, 3), stock::metodaFifo);
                       } };
        cases << Case { QStringLiteral("write-off quantity ") + v, [=, this](db::Database &d) {
                           test::LotRemovalEntry removal(d, stock::rashod(), store, year);
                           removal.enter(artikal, lot(), n);
                           removal.post(QDate(year, 3, 3), QStringLiteral("Lom"));
                       } };
        cases << Case { QStringLiteral("stock-taking count ") + v, [=](db::Database &d) {
                           test::StocktakingEntry count(d, store, year);
                           const auto lots = count.prepare();
                           ASSERT_FALSE(lots.isEmpty());
                           count.count(lots.first().first, n);
                           count.post(QDate(year, 3, 3));
                       } };
    }
    for (const QString &t : texts) {
        cases << Case { QStringLiteral("receiving note supplier"),
            [=, this](db::Database &d) { test::postReceivingNote(d, note({ { artikal, 5, 2, 3 } }, t)); } };
        cases << Case { QStringLiteral("write-off description"), [=, this](db::Database &d) {
                           test::LotRemovalEntry removal(d, stock::rashod(), store, year);
                           removal.enter(artikal, lot(), 1);
                           removal.post(QDate(year, 3, 3), t);
                       } };
    }

    const QStringList before = state();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what.toStdString());
        try {
            c.post(db());
            ADD_FAILURE() << "posted";
        } catch (const Error &error) {
            // Said in the system's words, not in the engine's.
            EXPECT_FALSE(error.message().isEmpty());
            EXPECT_FALSE(error.message().contains(QLatin1String("ERROR"))) << error.message().toStdString();
            EXPECT_FALSE(error.message().contains(QLatin1String("nan"), Qt::CaseInsensitive))
                << error.message().toStdString();
        }
        EXPECT_EQ(state(), before);
        EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));
    }
}

} // namespace
