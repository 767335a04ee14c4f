// Several program instances, as on several PCs, working on one company at
// once: a file shared by two processes, or a server company reached over
// two connections.
#include "core/multiuser.h"
#include "core/numbering.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "support/helperprocess.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMap>
#include <QSet>
#include <QSqlQuery>

#include <functional>
#include <memory>

using namespace velto;

namespace {

const QString companyHelper = QStringLiteral(VELTO_COMPANY_HELPER);

constexpr int skladisteBrojeva = 1;
constexpr int godinaBrojeva = 2024;

// Another instance, started on the fixture's company.
std::unique_ptr<test::HelperProcess> startHelper(const test::TempCompany &company, const QStringList &args)
{
    return std::make_unique<test::HelperProcess>(companyHelper, QStringList{args.first(), company.path()} + args.mid(1));
}

// What a "take" helper printed: the numbers and codes in their order.
struct Taken
{
    QList<int> numbers;
    QList<int> codes;
    QStringList other;
};

Taken takenBy(test::HelperProcess &helper)
{
    Taken taken;
    const QStringList lines = QString::fromUtf8(helper.process().readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (line.startsWith(u"number "))
            taken.numbers << line.mid(7).toInt();
        else if (line.startsWith(u"code "))
            taken.codes << line.mid(5).toInt();
        else
            taken.other << line;
    }
    return taken;
}

int warehouses(db::Database &db, const QStringList &names = {})
{
    if (names.isEmpty())
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA")).toInt();
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA WHERE NAZIV IN (?, ?)"), {names.at(0), names.at(1)})
        .toInt();
}

class SeveralInstances : public ::testing::Test
{
protected:
    test::TempCompany company;
};

// Two instances start invoices and save new documents as fast as they can,
// at the same moment: every multiuser code and every document number goes
// to one of them only, and every number one was given is stored as its own.
TEST_F(SeveralInstances, TwoInstancesNeverGetTheSameNumberOrCode)
{
    const int first = core::NoviBroj(company.db(), core::Dokument::Situacija, skladisteBrojeva, godinaBrojeva);
    const int each = 40;
    const QStringList labels{QStringLiteral("Prvi"), QStringLiteral("Drugi")};
    std::vector<std::unique_ptr<test::HelperProcess>> helpers;
    for (const QString &label : labels)
        helpers.push_back(startHelper(company, {QStringLiteral("take"), QString::number(each), label}));
    // Both have the company open before either begins, so that they run
    // side by side.
    for (auto &helper : helpers)
        ASSERT_EQ(helper->line(), QStringLiteral("ready"));
    for (auto &helper : helpers)
        helper->tell();
    for (auto &helper : helpers) {
        ASSERT_TRUE(helper->process().waitForFinished(180000));
        EXPECT_EQ(helper->process().exitCode(), 0);
    }

    QMap<int, QString> numberedBy;
    QSet<int> codes;
    for (size_t i = 0; i < helpers.size(); ++i) {
        const Taken taken = takenBy(*helpers[i]);
        SCOPED_TRACE(labels[int(i)].toStdString());
        EXPECT_TRUE(taken.other.isEmpty()) << taken.other.join(u'\n').toStdString();
        EXPECT_EQ(taken.numbers.size(), each);
        EXPECT_EQ(taken.codes.size(), 2 * each);
        for (int number : taken.numbers) {
            EXPECT_FALSE(numberedBy.contains(number)) << "number " << number << " given twice";
            numberedBy.insert(number, labels[int(i)]);
        }
        for (int code : taken.codes) {
            EXPECT_FALSE(codes.contains(code)) << "code " << code << " given twice";
            codes.insert(code);
        }
    }

    // No gap: the numbers follow on from the first one.
    ASSERT_EQ(numberedBy.size(), 2 * each);
    EXPECT_EQ(numberedBy.firstKey(), first);
    EXPECT_EQ(numberedBy.lastKey(), first + 2 * each - 1);
    QMap<int, QString> stored;
    QSqlQuery rows = company.db().exec(QStringLiteral("SELECT BROJ, OPIS FROM SITUACIJE WHERE SKLADISTE = ? AND GODINA = ?"),
                                       {skladisteBrojeva, godinaBrojeva});
    while (rows.next())
        stored.insert(rows.value(0).toInt(), rows.value(1).toString());
    EXPECT_EQ(stored, numberedBy);

    // Each code was stored, unless the other instance gave it back after
    // its instance ended; once both have ended, the next start gives every
    // one of them back.
    const auto kept = [this] {
        QSet<int> rows;
        QSqlQuery codeRows = company.db().exec(QStringLiteral("SELECT SIFRA FROM Multiuser"));
        while (codeRows.next())
            rows.insert(codeRows.value(0).toInt());
        return rows;
    };
    EXPECT_FALSE(kept().intersect(codes).isEmpty()) << "no code drawn was kept";
    core::VratiSifreUgaslihInstanci(company.db());
    EXPECT_TRUE(kept().intersect(codes).isEmpty()) << "an ended instance's codes stayed";
}

// A writing transaction waits for another's to commit and then sees its
// rows; a reader meanwhile is answered at once, without the rows not yet
// committed.
TEST_F(SeveralInstances, WritersQueueAndReadersGoOn)
{
    const int before = warehouses(company.db());
    auto first = startHelper(company, {QStringLiteral("write"), QStringLiteral("Prvi pisac")});
    ASSERT_EQ(first->line(), QStringLiteral("begin"));
    ASSERT_EQ(first->line(), QStringLiteral("seen %1").arg(before));
    ASSERT_EQ(first->line(), QStringLiteral("written"));

    auto second = startHelper(company, {QStringLiteral("write"), QStringLiteral("Drugi pisac")});
    ASSERT_EQ(second->line(), QStringLiteral("begin"));
    EXPECT_EQ(second->line(1500), QString()) << "the second writer did not wait for the first";

    QElapsedTimer reading;
    reading.start();
    EXPECT_EQ(warehouses(company.db()), before);
    EXPECT_LT(reading.elapsed(), 3000) << "the reader was held up by the writer";

    first->tell();
    EXPECT_EQ(first->line(), QStringLiteral("committed"));
    EXPECT_EQ(second->line(), QStringLiteral("seen %1").arg(before + 2));
    EXPECT_EQ(second->line(), QStringLiteral("written"));
    second->tell();
    EXPECT_EQ(second->line(), QStringLiteral("committed"));
    EXPECT_EQ(warehouses(company.db()), before + 4);
}

// A writer waits for another only as long as a busy company is waited for,
// then is told that the company is in use; its connection goes on working.
TEST_F(SeveralInstances, AWriterWaitsForAnotherOnlySoLong)
{
    const int before = warehouses(company.db());
    auto holder = startHelper(company, {QStringLiteral("write"), QStringLiteral("Dugi pisac")});
    ASSERT_EQ(holder->line(), QStringLiteral("begin"));
    ASSERT_EQ(holder->line(), QStringLiteral("seen %1").arg(before));
    ASSERT_EQ(holder->line(), QStringLiteral("written"));

    const std::unique_ptr<db::Database> waiting = company.openAnother();
    QElapsedTimer waited;
    waited.start();
    try {
        db::Transaction transaction(*waiting);
        ADD_FAILURE() << "the write lock was taken twice";
    } catch (const db::DbError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("Baza je u upotrebi"))) << error.message().toStdString();
    }
    EXPECT_GE(waited.elapsed(), db::Database::busyTimeoutMs / 2);

    holder->tell();
    ASSERT_EQ(holder->line(), QStringLiteral("committed"));
    db::Transaction transaction(*waiting);
    waiting->exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES (?)"), {QStringLiteral("Strpljivi")});
    transaction.commit();
    EXPECT_EQ(warehouses(company.db()), before + 3);
}

// A writer cut off in the middle of its transaction, by its program being
// killed or by the server ending its connection, leaves none of its rows,
// and the company opens and takes the next writer as before.
TEST_F(SeveralInstances, AWriterCutOffMidTransactionLeavesNothingHalfWritten)
{
    const QStringList cutRows{QStringLiteral("Prekinuti"), QStringLiteral("Prekinuti 2")};
    struct Cut
    {
        const char *name;
        bool serverOnly;
        std::function<void(test::HelperProcess &, db::Database &)> cut;
    };
    const Cut cuts[] = {
        {"program killed", false,
         [](test::HelperProcess &writer, db::Database &) {
             writer.process().kill();
             writer.process().waitForFinished(10000);
         }},
        {"connection ended by the server", true,
         [](test::HelperProcess &writer, db::Database &db) {
             db.exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                    "WHERE datname = current_database() AND pid <> pg_backend_pid()"));
             writer.tell();
             const QString said = writer.line();
             EXPECT_TRUE(said.startsWith(u"failed ")) << "the commit went through a closed connection";
             EXPECT_TRUE(said.contains(u"je prekinuta")) << said.toStdString();
             writer.process().waitForFinished(10000);
         }},
    };
    for (const Cut &cut : cuts) {
        if (cut.serverOnly && !test::onTestServer())
            continue;
        SCOPED_TRACE(cut.name);
        const int before = warehouses(company.db());
        auto writer = startHelper(company, {QStringLiteral("write"), cutRows.first()});
        ASSERT_EQ(writer->line(), QStringLiteral("begin"));
        ASSERT_EQ(writer->line(), QStringLiteral("seen %1").arg(before));
        ASSERT_EQ(writer->line(), QStringLiteral("written"));
        cut.cut(*writer, company.db());
        ASSERT_EQ(writer->process().state(), QProcess::NotRunning);

        db::Database next(company.path());
        EXPECT_EQ(warehouses(next, cutRows), 0);
        EXPECT_EQ(warehouses(next), before);
        // The write lock went with the cut writer.
        auto following = startHelper(company, {QStringLiteral("write"), QStringLiteral("Sljedeći")});
        EXPECT_EQ(following->line(), QStringLiteral("begin"));
        EXPECT_EQ(following->line(), QStringLiteral("seen %1").arg(before));
        EXPECT_EQ(following->line(), QStringLiteral("written"));
        following->tell();
        EXPECT_EQ(following->line(), QStringLiteral("committed"));
    }
}

} // namespace
