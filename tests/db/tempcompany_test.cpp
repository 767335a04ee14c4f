// Every test's company is as the template made it, also when the company
// before it on the tests' server was the same database, written into and
// changed.
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using velto::test::TempCompany;

struct Snapshot
{
    int currencies;
    QString firstCurrency;
    int articles;
    qint64 nextArticle;
};

// What a company holds of the template's rows and numbering: a seeded code
// list, a table the template leaves empty, and the number a new article
// gets.
Snapshot snapshot(velto::db::Database &db)
{
    return {db.scalar(QStringLiteral("SELECT COUNT(*) FROM VALUTE")).toInt(),
            db.scalar(QStringLiteral("SELECT NAZIV FROM VALUTE WHERE SIFRA = 1")).toString(),
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM ARTIKLI")).toInt(),
            db.insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV) VALUES ('Prvi')"))};
}

TEST(TempCompanyTest, NextCompanyHoldsTheTemplatesRowsAndNumbersAfterOneWrittenInto)
{
    Snapshot fresh{};
    // A connection still open, inside a transaction, when its company goes.
    std::unique_ptr<velto::db::Database> stillOpen;
    {
        TempCompany company;
        fresh = snapshot(company.db());
        company.db().exec(QStringLiteral("UPDATE VALUTE SET NAZIV = 'kn' WHERE SIFRA = 1"));
        company.db().insert(QStringLiteral("INSERT INTO VALUTE (NAZIV) VALUES ('USD')"));
        for (const char *naziv : {"Vijak", "Matica", "Podloška"})
            company.db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV) VALUES (?)"), {QString::fromUtf8(naziv)});
        stillOpen = company.openAnother();
        stillOpen->exec(QStringLiteral("BEGIN"));
        stillOpen->insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV) VALUES ('Zakovica')"));
    }
    TempCompany next;
    const Snapshot again = snapshot(next.db());
    EXPECT_EQ(fresh.firstCurrency, QStringLiteral("EUR"));
    EXPECT_EQ(again.currencies, fresh.currencies);
    EXPECT_EQ(again.firstCurrency, fresh.firstCurrency);
    EXPECT_EQ(fresh.articles, 0);
    EXPECT_EQ(again.articles, 0);
    EXPECT_EQ(again.nextArticle, fresh.nextArticle);
}

TEST(TempCompanyTest, NextCompanyHasTheTemplatesDesignAfterOneChanged)
{
    {
        TempCompany company;
        company.db().exec(QStringLiteral("ALTER TABLE ARTIKLI ADD COLUMN PROBA INTEGER"));
        company.db().exec(QStringLiteral("CREATE INDEX ARTIKLI_PROBA ON ARTIKLI (PROBA)"));
    }
    TempCompany next;
    EXPECT_ANY_THROW(next.db().exec(QStringLiteral("SELECT PROBA FROM ARTIKLI")));
}

} // namespace
