#include "db/values.h"
#include "db/error.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

namespace {

// Texts that would change the statement if they were spliced into it are
// stored and read back unchanged.
TEST(BoundValues, HostileTextsRoundTrip)
{
    velto::test::TempCompany company;
    const QStringList texts{
        QStringLiteral("O'Brien d.o.o."),
        QStringLiteral("\"Navodnici\" i 'apostrofi'"),
        QStringLiteral("a; DROP TABLE SKLADISTA; --"),
        QStringLiteral("-- komentar"),
        QStringLiteral("'); DELETE FROM SKLADISTA; --"),
        QStringLiteral("Čćžšđ ČĆŽŠĐ"),
    };
    for (const QString &text : texts) {
        const qint64 id = company.db().insert(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES (?)"), {text});
        EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT NAZIV FROM SKLADISTA WHERE SIFRA = ?"), {id}).toString(),
                  text);
        EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA WHERE NAZIV = ?"), {text}).toInt(),
                  1);
    }
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA")).toInt(), texts.size());
}

TEST(StoredValues, YesNoAndIsoDates)
{
    EXPECT_EQ(velto::db::yesNo(true), -1);
    EXPECT_EQ(velto::db::yesNo(false), 0);
    EXPECT_TRUE(velto::db::isYes(-1));
    EXPECT_TRUE(velto::db::isYes(1));
    EXPECT_FALSE(velto::db::isYes(0));
    EXPECT_FALSE(velto::db::isYes(QVariant()));

    EXPECT_EQ(velto::db::isoDate(QDate(2026, 3, 1)), QStringLiteral("2026-03-01"));
    EXPECT_EQ(velto::db::isoDateTime(QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7))),
              QStringLiteral("2026-03-01 09:05:07"));
    EXPECT_EQ(velto::db::dateFromIso(QStringLiteral("2026-03-01 09:05:07")), QDate(2026, 3, 1));
    EXPECT_EQ(velto::db::dateTimeFromIso(QStringLiteral("2026-03-01")), QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    EXPECT_FALSE(velto::db::dateFromIso(QString()).isValid());
    // ISO text orders as the dates do.
    EXPECT_LT(velto::db::isoDate(QDate(2025, 12, 31)), velto::db::isoDate(QDate(2026, 1, 1)));
}

} // namespace
