// Program instances, as tills and receiving-note clerks on several PCs,
// posting into one company at the same moment, and tills that die with
// lines on their receipts.
#include "core/freequantities.h"
#include "core/multiuser.h"
#include "support/helperprocess.h"
#include "support/tillcompany.h"

#include <QSet>

#include <gtest/gtest.h>

#include <memory>

using namespace velto;

namespace {

const QString companyHelper = QStringLiteral(VELTO_COMPANY_HELPER);

// Each till sells one unit per receipt under the number it proposes, so the
// two keep proposing the same numbers: every posted receipt must still get
// a number of its own, and every unit sold must leave the lot once.
TEST(SeveralTills, TwoTillsPostingAtOnceNeverShareANumberNorLoseStock)
{
    test::TillCompany till;
    const double onHand = 100;
    const int each = 40;
    till.lot(1, till.kruh, onHand, 1, 2, test::shop);

    std::vector<std::unique_ptr<test::HelperProcess>> tills;
    for (int n = 0; n < 2; ++n) {
        tills.push_back(std::make_unique<test::HelperProcess>(companyHelper,
            QStringList{ QStringLiteral("sell"), till.company.path(), QString::number(each),
                QString::number(test::shop), QString::number(test::tillYear), QString::number(till.kruh) }));
        ASSERT_EQ(tills.back()->line(), QStringLiteral("ready"));
    }
    for (auto &t : tills)
        t->tell();

    QList<int> posted;
    for (auto &t : tills) {
        ASSERT_TRUE(t->process().waitForFinished(120000));
        const QStringList lines
            = QString::fromUtf8(t->process().readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString &line : lines)
            if (line.startsWith(u"receipt "))
                posted << line.mid(8).toInt();
        EXPECT_EQ(t->process().exitCode(), 0) << lines.join(u'\n').toStdString();
    }

    db::Database &db = till.db();
    ASSERT_EQ(posted.size(), 2 * each);
    EXPECT_EQ(QSet<int>(posted.begin(), posted.end()).size(), 2 * each);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI WHERE SKLADISTE = ? AND IRA = 1 AND GODINA = ?"),
                    { test::shop, test::tillYear })
                  .toInt(),
        2 * each);
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT SUM(KOLICINA) FROM STAVKE_RACUNA WHERE SKLADISTE = ?"),
                           { test::shop })
                         .toDouble(),
        2 * each);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO")).toInt(), 0);
    QSqlQuery lot = db.exec(QStringLiteral("SELECT KOLICINA, KOLICINA_PRIVREMENO FROM NABAVE WHERE SKLADISTE = ? "
                                           "AND BROJ_PRIMKE = 1 AND SIFRA_ARTIKLA = ?"),
        { test::shop, till.kruh });
    ASSERT_TRUE(lot.next());
    EXPECT_DOUBLE_EQ(lot.value(0).toDouble(), onHand - 2 * each);
    EXPECT_DOUBLE_EQ(lot.value(1).toDouble(), onHand - 2 * each);
    // The trade book's running value ends where the two tills' sales leave it.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ?"),
                    { test::shop })
                  .toInt(),
        2 * each);
}

std::unique_ptr<test::HelperProcess> startHelper(const QStringList &args)
{
    return std::make_unique<test::HelperProcess>(companyHelper, args);
}

// What a helper printed until it ended.
QStringList outputOf(test::HelperProcess &helper)
{
    EXPECT_TRUE(helper.process().waitForFinished(180000));
    return QString::fromUtf8(helper.process().readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// Two tills and two receiving-note clerks at once: the clerks' window
// opening sets every lot's free quantity anew while the tills hold and
// post. No posting may fail (a deadlock, a lock waited for too long), and
// when all is done every lot is free as far as it is on hand.
TEST(SeveralTills, TillsAndReceivingNoteClerksPostAtOnceWithoutAFailure)
{
    test::TillCompany till;
    // A lot of a note beyond those the clerks post, whose lots come first
    // and never run out.
    till.lot(99999, till.kruh, 100000, 1, 2, test::store);
    const QString article = QString::number(till.kruh);
    const QString warehouse = QString::number(test::store);
    const QString year = QString::number(test::tillYear);
    std::vector<std::unique_ptr<test::HelperProcess>> helpers;
    for (int n = 0; n < 2; ++n) {
        helpers.push_back(startHelper({QStringLiteral("sell"), till.company.path(), QStringLiteral("20"), warehouse,
                                       year, article}));
        ASSERT_EQ(helpers.back()->line(), QStringLiteral("ready"));
        helpers.push_back(startHelper({QStringLiteral("receive"), till.company.path(), QStringLiteral("10"),
                                       warehouse, year, article}));
        ASSERT_EQ(helpers.back()->line(), QStringLiteral("ready"));
    }
    for (auto &h : helpers)
        h->tell();
    int receipts = 0;
    int notes = 0;
    for (auto &h : helpers) {
        const QStringList lines = outputOf(*h);
        for (const QString &line : lines) {
            EXPECT_FALSE(line.startsWith(u"failed")) << line.toStdString();
            receipts += line.startsWith(u"receipt ") ? 1 : 0;
            notes += line.startsWith(u"note ") ? 1 : 0;
        }
        EXPECT_EQ(h->process().exitCode(), 0);
    }
    EXPECT_EQ(receipts, 40);
    EXPECT_EQ(notes, 20);

    db::Database &db = till.db();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO")).toInt(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM NABAVE WHERE SKLADISTE = ? AND SIFRA_ARTIKLA = ?"),
                        {test::store, till.kruh})
                  .toInt(),
              21);
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT SUM(KOLICINA) FROM NABAVE WHERE SKLADISTE = ?"), {test::store})
                         .toDouble(),
                     100000 + 20 * 1000 - 40);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM NABAVE WHERE SKLADISTE = ? "
                                       "AND ABS(KOLICINA - KOLICINA_PRIVREMENO) > 0.0000001"),
                        {test::store})
                  .toInt(),
              0);
}

// Another till's line entry, committed while the free quantities are set
// anew, keeps what it holds: the reset waits for the entry and counts its
// line.
TEST(SeveralTills, FreeQuantityResetRacingAnOpenLineCountsTheLine)
{
    test::TillCompany till;
    till.lot(1, till.kruh, 100000, 1, 2, test::store);
    auto entering = startHelper({QStringLiteral("enter"), till.company.path(), QString::number(test::store),
                                 QString::number(test::tillYear), QString::number(till.kruh), QStringLiteral("5"),
                                 QStringLiteral("1500")});
    ASSERT_TRUE(entering->line().startsWith(u"code "));
    ASSERT_EQ(entering->line(), QStringLiteral("entered"));
    core::resetFreeQuantities(till.db());
    EXPECT_EQ(entering->line(), QStringLiteral("committed"));
    EXPECT_DOUBLE_EQ(till.freeQuantity(1, till.kruh), 99995);
}

// A till killed with lines on its receipt and on a receiving note: the next
// instance to look gives back what its lines held and removes them with
// its code; a living till keeps its own.
TEST(SeveralTills, AKilledTillsLinesAndHoldsAreGivenBack)
{
    test::TillCompany till;
    till.lot(1, till.kruh, 100000, 1, 2, test::store);
    const auto startTill = [&](const char *kolicina) {
        auto helper = startHelper({QStringLiteral("enter"), till.company.path(), QString::number(test::store),
                                   QString::number(test::tillYear), QString::number(till.kruh),
                                   QString::fromUtf8(kolicina), QStringLiteral("0")});
        const int code = helper->line().mid(5).toInt();
        EXPECT_EQ(helper->line(), QStringLiteral("entered"));
        EXPECT_EQ(helper->line(), QStringLiteral("committed"));
        EXPECT_EQ(helper->line(), QStringLiteral("open"));
        return std::make_pair(std::move(helper), code);
    };
    auto [killed, killedCode] = startTill("5");
    auto [living, livingCode] = startTill("7");
    ASSERT_NE(killedCode, 0);
    EXPECT_DOUBLE_EQ(till.freeQuantity(1, till.kruh), 100000 - 12);

    killed->process().kill();
    ASSERT_TRUE(killed->process().waitForFinished(10000));
    db::Database &db = till.db();
    core::VratiSifreUgaslihInstanci(db);

    const auto rowsOf = [&](const char *table, const char *column, int code) {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(QLatin1String(table),
                                                                                 QLatin1String(column)),
                         {code})
            .toInt();
    };
    EXPECT_EQ(rowsOf("STAVKE_RACUNA_PRIVREMENO", "Multiuser_sifra", killedCode), 0);
    EXPECT_EQ(rowsOf("STAVKE_PRIMKE_PRIVREMENO", "Multiuser_sifra", killedCode), 0);
    EXPECT_EQ(rowsOf("Multiuser", "SIFRA", killedCode), 0);
    EXPECT_EQ(rowsOf("STAVKE_RACUNA_PRIVREMENO", "Multiuser_sifra", livingCode), 1);
    EXPECT_EQ(rowsOf("STAVKE_PRIMKE_PRIVREMENO", "Multiuser_sifra", livingCode), 1);
    EXPECT_EQ(rowsOf("Multiuser", "SIFRA", livingCode), 1);
    EXPECT_EQ(rowsOf("Multiuser", "SIFRA", till.multiuser), 1);
    EXPECT_DOUBLE_EQ(till.freeQuantity(1, till.kruh), 100000 - 7);
}

} // namespace
