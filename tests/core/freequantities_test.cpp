#include "core/freequantities.h"
#include "core/multiuser.h"
#include "db/catalog.h"
#include "db/plannerstatistics.h"
#include "support/queryplans.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

class FreeQuantities : public ::testing::Test
{
protected:
    db::Database &db() { return company.db(); }

    void warehouse(int sifra, int skladisteZaliha)
    {
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV, SKLADISTE_ZALIHA) VALUES (?, ?, ?)"),
            { sifra, QStringLiteral("S%1").arg(sifra), skladisteZaliha });
    }
    void lot(int skladiste, int godina, int primka, int artikal, double kolicina, double slobodno)
    {
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "KOLICINA_PRIVREMENO) VALUES (?, ?, ?, ?, ?, ?)"),
            { skladiste, godina, primka, artikal, kolicina, slobodno });
    }
    void line(int code, int skladiste, int godina, int primka, int sifra, double kolicina,
        const QString &tip = QStringLiteral("ART"))
    {
        db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                                 "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, Multiuser_sifra) "
                                 "VALUES (?, 1, ?, 1, ?, ?, ?, ?, ?)"),
            { skladiste, godina, tip, sifra, primka, kolicina, code });
    }
    double free(int skladiste, int godina, int primka, int artikal)
    {
        return db()
            .scalar(QStringLiteral("SELECT KOLICINA_PRIVREMENO FROM NABAVE WHERE SKLADISTE = ? AND "
                                   "GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                { skladiste, godina, primka, artikal })
            .toDouble();
    }

    test::TempCompany company;
};

TEST_F(FreeQuantities, OpenArticleLinesKeepTheirHoldOnTheirLot)
{
    warehouse(11, 0); // sells its own stock
    warehouse(12, 11); // sells the stock of 11
    lot(11, 2026, 5, 100, 10, 0);
    lot(11, 2026, 6, 100, 8, 1);
    lot(11, 2025, 5, 100, 7, 7);
    lot(12, 2026, 5, 100, 9, 2);

    line(7, 11, 2026, 5, 100, 4); // one window
    line(8, 11, 2026, 5, 100, 1.5); // another window, another instance
    line(9, 12, 2026, 5, 100, 2); // a window of warehouse 12 holds the lot of 11
    line(9, 11, 2026, 5, 100, 3, QStringLiteral("USL")); // a service holds nothing
    line(9, 11, 2026, 5, 100, 3, QStringLiteral("AMB")); // nor does packaging

    core::resetFreeQuantities(db());
    EXPECT_DOUBLE_EQ(free(11, 2026, 5, 100), 10 - 4 - 1.5 - 2);
    EXPECT_DOUBLE_EQ(free(11, 2026, 6, 100), 8) << "a lot no line holds is wholly free";
    EXPECT_DOUBLE_EQ(free(11, 2025, 5, 100), 7) << "lines hold the lot of their own year";
    EXPECT_DOUBLE_EQ(free(12, 2026, 5, 100), 9) << "warehouse 12 holds nothing of its own lots";

    db().exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = 7"));
    core::resetFreeQuantities(db());
    EXPECT_DOUBLE_EQ(free(11, 2026, 5, 100), 10 - 1.5 - 2) << "a closed window's hold is given back";
}

// A posted till receipt whose goods leave the lots only at the end of the
// day goes on holding them until then: the deferred ones until the
// deduction, the detailed ones until the summing. One already deducted or
// summed holds nothing, nor does its service. The goods of a warehouse
// that sells another's stock came over when its receipt was posted: the
// receipt holds its own warehouse's lot.
TEST_F(FreeQuantities, PostedReceiptsKeepTheirHoldUntilTheirGoodsLeaveTheLots)
{
    warehouse(11, 0);
    warehouse(12, 11); // sells the stock of 11
    const struct
    {
        const char *name;
        const char *receipts, *lines, *waitingFlag;
    } kinds[] = {
        { "deferred deduction", "RACUNI", "STAVKE_RACUNA", "NAKNADNO_SKIDANJE" },
        { "summing", "RACUNI_DETALJNO", "STAVKE_RACUNA_DETALJNO", "SUMARNI" },
    };
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.name);
        for (const auto &other : kinds)
            for (const char *table : { other.receipts, other.lines })
                db().exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        db().exec(QStringLiteral("DELETE FROM NABAVE"));
        lot(11, 2026, 0, 100, 10, 10);
        lot(12, 2026, 0, 100, 4, 4);
        const bool summing = QLatin1String(k.waitingFlag) == u"SUMARNI";
        const auto receipt = [&](int skladiste, int broj, bool waiting, const char *tip, double kolicina,
                                 int primka = 0) {
            db().exec(
                QStringLiteral("INSERT INTO %1 (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", %2) VALUES (?, 1, 2026, ?, ?)")
                    .arg(QLatin1String(k.receipts), QLatin1String(k.waitingFlag)),
                { skladiste, broj, waiting != summing ? -1 : 0 });
            db().exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                                     "BROJ_PRIMKE, KOLICINA, RBR_STAVKE) VALUES (?, 1, 2026, ?, ?, 100, ?, ?, 1)")
                          .arg(QLatin1String(k.lines)),
                { skladiste, broj, QLatin1String(tip), primka, kolicina });
        };
        receipt(11, 1, true, "ART", 2);
        receipt(12, 2, true, "ART", 1.5);
        receipt(11, 3, true, "USL", 4);
        receipt(11, 4, false, "ART", 3);
        // Near a million the engine's difference is 0,20000000007.
        lot(11, 2026, 1, 100, 911316.153, 911316.153);
        receipt(11, 5, true, "ART", 911315.953, 1);

        core::resetFreeQuantities(db());
        EXPECT_DOUBLE_EQ(free(11, 2026, 0, 100), 10 - 2);
        EXPECT_DOUBLE_EQ(free(12, 2026, 0, 100), 4 - 1.5);
        EXPECT_EQ(free(11, 2026, 1, 100), 0.2) << "what a large lot's receipt owes leaves the decimal free";
    }
}

// A lot made or refilled asks what the waiting receipts owe it: the few of
// them are sought among the waiting ones by warehouse and year, however
// many invoices the year holds, whether the company has gathered its
// planner statistics or not yet. The receipts of a warehouse selling the
// lot's stock count as they did: its own lot where its book takes goods
// off stock, the lot it sells from where nothing came over. So is the
// question a posting asks once, whether any receipt waits that may owe a
// lot of the warehouse.
TEST_F(FreeQuantities, WhatWaitingReceiptsOweALotIsSoughtAmongTheWaitingOnesAlone)
{
    warehouse(11, 0);
    warehouse(12, 11); // sells the stock of 11
    db().exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                             "INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, NAKNADNO_SKIDANJE) "
                             "SELECT 11, 1, 2026, i, '2026-03-01', 0 FROM n"));
    db().exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9000) "
                             "INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                             "BROJ_PRIMKE, KOLICINA, RBR_STAVKE) SELECT 11, 1, 2026, (i + 2) / 3, 'ART', 100 + i % 300, "
                             "0, 1, i % 3 + 1 FROM n"));
    const auto waiting = [&](int skladiste, int broj, double kolicina) {
        db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", NAKNADNO_SKIDANJE) "
                                 "VALUES (?, 1, 2026, ?, -1)"),
            { skladiste, broj });
        db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                                 "BROJ_PRIMKE, KOLICINA, RBR_STAVKE) VALUES (?, 1, 2026, ?, 'ART', 100, 0, ?, 1)"),
            { skladiste, broj, kolicina });
    };
    waiting(11, 5001, 2);
    waiting(12, 5002, 1.5);

    for (const bool statistics : { false, true }) {
        SCOPED_TRACE(statistics ? "with planner statistics" : "without");
        if (statistics)
            db::refreshPlannerStatistics(db());
        // What one lot is owed, and whether any lot of the warehouse may be.
        for (const QList<core::RecountStatement> &statements :
            { core::owedByWaitingReceiptsSql(db(), 11, 2026, 0, 100), core::receiptsMayOweLotsOfSql(db(), 11, 2026) }) {
            ASSERT_FALSE(statements.isEmpty());
            // The receipts waiting for the deferred deduction; those waiting for
            // the summing live in the detail tables.
            const core::RecountStatement &deferred = statements.first();
            QStringList receiptIndexes;
            for (const QString &index : db::plannedIndexes(db(), deferred.sql))
                if (index.startsWith(QStringLiteral("RACUNI_"), Qt::CaseInsensitive)
                    || index.startsWith(QStringLiteral("sqlite_autoindex_RACUNI"), Qt::CaseInsensitive))
                    receiptIndexes << index.toLower();
            EXPECT_EQ(receiptIndexes.join(QStringLiteral(", ")).toStdString(), "racuni_naknadnoskidanje")
                << deferred.sql.toStdString();
            if (!db().onServer()) {
                EXPECT_EQ(test::fullScans(db(), deferred.sql, deferred.values), "");
            }
            // A file's detail database holds every detailed receipt it kept.
            ASSERT_EQ(statements.size(), 2);
            const core::RecountStatement &summing = statements.last();
            if (!db().onServer()) {
                EXPECT_TRUE(db::plannedIndexes(db(), summing.sql)
                                .contains(QStringLiteral("RACUNI_DETALJNO_Nesumirani"), Qt::CaseInsensitive))
                    << summing.sql.toStdString();
            }
        }
    }

    // A warehouse, one selling its stock, one neither waits for.
    warehouse(13, 0);
    EXPECT_TRUE(core::receiptsMayOweLotsOf(db(), 11, 2026));
    EXPECT_TRUE(core::receiptsMayOweLotsOf(db(), 12, 2026));
    EXPECT_FALSE(core::receiptsMayOweLotsOf(db(), 13, 2026));
    EXPECT_FALSE(core::receiptsMayOweLotsOf(db(), 11, 2025));

    EXPECT_DOUBLE_EQ(core::owedByWaitingReceipts(db(), 11, 2026, 0, 100), 2);
    EXPECT_DOUBLE_EQ(core::owedByWaitingReceipts(db(), 12, 2026, 0, 100), 1.5);
    db().exec(QStringLiteral("UPDATE KNJIGE_IRA SET SKIDA = 0 WHERE SIFRA = 1"));
    EXPECT_DOUBLE_EQ(core::owedByWaitingReceipts(db(), 11, 2026, 0, 100), 2 + 1.5)
        << "nothing came over to warehouse 12: its receipt holds the lot of 11";
    EXPECT_DOUBLE_EQ(core::owedByWaitingReceipts(db(), 12, 2026, 0, 100), 0);
}

// A gone instance's holds go back to the lots its lines held, which then
// count the holds still open and what waiting receipts owe; every other
// lot is left as it stands, even one out of step.
TEST_F(FreeQuantities, AGoneInstancesHoldsGoBackToItsOwnLotsAlone)
{
    warehouse(11, 0);
    warehouse(12, 11); // sells the stock of 11
    lot(11, 2026, 5, 100, 10, 10 - 4 - 1 - 2);
    lot(11, 2026, 6, 100, 8, 3); // out of step, held by nobody gone
    lot(11, 2026, 7, 100, 6, 6 - 2.5);
    lot(11, 2026, 8, 100, 9, 9 - 1.25);
    lot(11, 2026, 9, 100, 5, 4); // out of step

    const int gone = 900;
    db().exec(QStringLiteral("INSERT INTO Multiuser (SIFRA) VALUES (?)"), { gone });
    const int living = core::NovaMultiuserSifra(db());
    line(gone, 12, 2026, 5, 100, 4); // the lot of warehouse 11
    line(living, 11, 2026, 5, 100, 1);
    line(gone, 11, 2026, 9, 100, 3, QStringLiteral("USL")); // a service holds no lot
    db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", NAKNADNO_SKIDANJE) "
                             "VALUES (11, 1, 2026, 1, -1)"));
    for (const int primka : { 5, 6 })
        db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                                 "BROJ_PRIMKE, KOLICINA, RBR_STAVKE) VALUES (11, 1, 2026, 1, 'ART', 100, ?, 2, ?)"),
            { primka, primka });
    db().exec(QStringLiteral("INSERT INTO STAVKE_RASHODA_PRIVREMENO (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, "
                             "KOLICINA, Multiuser_sifra) VALUES (11, 2026, 7, 100, 2.5, ?)"),
        { gone });
    db().exec(QStringLiteral("INSERT INTO STAVKE_MEDUSKLADISNICA_PRIVREMENO (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, "
                             "SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, Multiuser_sifra) VALUES (11, 2026, 1, 100, 8, 1.25, ?)"),
        { gone });

    core::VratiSifreUgaslihInstanci(db());
    EXPECT_DOUBLE_EQ(free(11, 2026, 5, 100), 10 - 1 - 2) << "the living line and the waiting receipt still hold";
    EXPECT_DOUBLE_EQ(free(11, 2026, 6, 100), 3) << "a lot nobody gone held is not touched";
    EXPECT_DOUBLE_EQ(free(11, 2026, 7, 100), 6) << "a write-off line's hold";
    EXPECT_DOUBLE_EQ(free(11, 2026, 8, 100), 9) << "a transfer line's hold";
    EXPECT_DOUBLE_EQ(free(11, 2026, 9, 100), 4) << "a service line held nothing to give back";
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO")).toInt(), 1);
}

// Giving back a gone instance's holds finds the lots its lines hold
// through their codes and recounts those alone by their keys: among many
// analysed lots, no statement of it reads the lots whole on either engine,
// and it finds each held lot, only those: a line naming no lot holds none.
TEST_F(FreeQuantities, GivingBackHoldsReadsOnlyTheHeldLotsByTheirKeys)
{
    warehouse(11, 0);
    warehouse(12, 11); // sells the stock of 11
    db().exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                             "INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                             "KOLICINA_PRIVREMENO) SELECT 11, 2026, i % 40, i, 5, 5 FROM n"));
    const int gone = 900;
    line(gone, 12, 2026, 7, 7, 1); // the lot of warehouse 11
    line(gone, 11, 2026, 8, 8, 1, QStringLiteral("USL")); // a service holds no lot
    line(901, 11, 2026, 9, 9, 1); // another code's line
    line(gone, 11, 2026, 0, 12, 1); // an article line of no lot (an offer's) holds none
    db().exec(QStringLiteral("INSERT INTO STAVKE_RASHODA_PRIVREMENO (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, "
                             "KOLICINA, Multiuser_sifra) VALUES (11, 2026, 10, 10, 1, ?)"),
        { gone });
    db().exec(QStringLiteral("INSERT INTO STAVKE_MEDUSKLADISNICA_PRIVREMENO (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, "
                             "SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, Multiuser_sifra) "
                             "VALUES (11, 2026, 1, 11, 11, 1, ?)"),
        { gone });
    db().exec(QStringLiteral("ANALYZE"));

    const QStringList tables { QStringLiteral("STAVKE_RACUNA_PRIVREMENO"), QStringLiteral("STAVKE_RASHODA_PRIVREMENO"),
        QStringLiteral("STAVKE_ODJAVA_PRIVREMENO"), QStringLiteral("STAVKE_MEDUSKLADISNICA_PRIVREMENO"),
        QStringLiteral("STAVKE_SPECIFIKACIJA_PRIVREMENO"), QStringLiteral("STAVKE_PRIMKE_PRIVREMENO") };
    const QList<core::HeldLot> held = core::lotsHeldBy(db(), tables, { gone });
    QStringList found;
    for (const core::HeldLot &lot : held)
        found << QStringLiteral("%1/%2/%3/%4").arg(lot.skladiste.toInt()).arg(lot.godina.toInt())
                     .arg(lot.brojPrimke.toInt()).arg(lot.sifraArtikla.toInt());
    found.sort();
    EXPECT_EQ(found.join(u' ').toStdString(), "11/2026/10/10 11/2026/11/11 11/2026/7/7");

    QList<core::RecountStatement> statements = core::lotsHeldByStatements(tables, { gone });
    statements << core::freeQuantityRecount(core::Recount::heldBy(tables, { gone }, held));
    const QStringList lots { QStringLiteral("NABAVE"), QStringLiteral("N") };
    for (const core::RecountStatement &statement : statements)
        EXPECT_EQ(test::tableScans(db(), statement.sql, statement.values, lots), "") << statement.sql.toStdString();
}

// Holds that take a lot to its last unit leave it with nothing free, as the
// postings do, whichever recount runs: the engine's sum of them leaves
// binary noise (1.2e-10 here) that a sale would otherwise take. A true
// remainder, however small beside the lot, stays as the decimal the holds
// leave of it.
TEST_F(FreeQuantities, HoldsThatEmptyALotLeaveNothingFree)
{
    warehouse(11, 0);
    const struct {
        double kolicina;
        double remainder;
    } cases[] = { { 612297.087, 0 }, { 612297.088, 0.001 }, { 0.3, 0 } };
    int primka = 0;
    for (const auto &c : cases) {
        ++primka;
        lot(11, 2026, primka, 100, c.kolicina, c.kolicina);
        if (c.kolicina > 1) {
            line(7, 11, 2026, primka, 100, 489837.67);
            line(8, 11, 2026, primka, 100, 122459.417);
        } else {
            line(7, 11, 2026, primka, 100, 0.1);
            line(8, 11, 2026, primka, 100, 0.2);
        }
    }
    for (const bool everyLot : { true, false }) {
        if (everyLot)
            core::resetFreeQuantities(db());
        else
            core::resetFreeQuantities(db(), { { 11, 2026, 1, 100 }, { 11, 2026, 2, 100 }, { 11, 2026, 3, 100 } });
        for (int i = 0; i < primka; ++i) {
            EXPECT_EQ(free(11, 2026, i + 1, 100), cases[i].remainder)
                << cases[i].kolicina << (everyLot ? " every lot" : " each lot");
        }
    }
}

} // namespace
