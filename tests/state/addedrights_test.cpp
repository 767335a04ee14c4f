#include "state/userrights.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

// A company made before two right columns were designed gets them on
// opening: "admin" holds them, so that he can reach their items and give
// them on; every other user, one holding every older right included, goes
// without until he is given them.
TEST(AddedRights, OnlyTheAdministratorHoldsARightAddedOnOpening)
{
    test::TempCompany company;
    db::Database &db = company.db();
    db.exec(QStringLiteral("CREATE TEMP TABLE kopija AS SELECT * FROM KORISNICI WHERE Username = 'admin'"));
    db.exec(QStringLiteral("UPDATE kopija SET Username = 'sef'"));
    db.exec(QStringLiteral("INSERT INTO KORISNICI SELECT * FROM kopija"));
    db.exec(QStringLiteral("DROP TABLE kopija"));
    db.exec(QStringLiteral("INSERT INTO KORISNICI (Username) VALUES ('blagajnik')"));
    const QStringList added = {QStringLiteral("Knjiga popisa"), QStringLiteral("Dozvoljen Z kase")};
    for (const QString &column : added)
        db.exec(QStringLiteral("ALTER TABLE KORISNICI DROP COLUMN \"%1\"").arg(column));

    DopuniStupcePrava(db);

    for (const QString &column : added) {
        EXPECT_TRUE(korisnikImaPravo(db, administrator, column)) << column.toStdString();
        EXPECT_FALSE(korisnikImaPravo(db, QStringLiteral("sef"), column)) << column.toStdString();
        EXPECT_FALSE(korisnikImaPravo(db, QStringLiteral("blagajnik"), column)) << column.toStdString();
    }
    // The rights the company had stay as they were.
    EXPECT_TRUE(korisnikImaPravo(db, QStringLiteral("sef"), QStringLiteral("Prijenos")));
    EXPECT_FALSE(korisnikImaPravo(db, QStringLiteral("blagajnik"), QStringLiteral("Prijenos")));

    // Opened again, nothing is added and nothing given.
    db.exec(QStringLiteral("UPDATE KORISNICI SET \"Knjiga popisa\" = 0 WHERE Username = 'admin'"));
    DopuniStupcePrava(db);
    EXPECT_FALSE(korisnikImaPravo(db, administrator, QStringLiteral("Knjiga popisa")));
}

} // namespace
