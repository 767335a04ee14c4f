// Two program instances, as two tills on two PCs, posting receipts into one
// company at the same moment.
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

} // namespace
