// Documents typed on a server company while the server restarts: the
// restart ends every session, those that hold the instances' multiuser
// codes among them, so for a moment every code looks like the code of an
// instance that is gone. A document posts whole or not at all.
#include "core/multiuser.h"
#include "db/codeowners.h"
#include "purchasing/receivingitems.h"
#include "purchasing/receivingnoteposting.h"
#include "state/instancecodes.h"
#include "state/programstate.h"
#include "support/helperprocess.h"
#include "support/stockpostings.h"
#include "support/tillcompany.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using namespace velto;

namespace {

const QString anotherInstance = QStringLiteral(VELTO_COMPANY_HELPER);

class TypedAcrossAServerRestart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!test::onTestServer())
            GTEST_SKIP() << "a server company's sessions";
        voda = till.article("Voda", "3850003", test::pdv);
        dobavljac = int(till.db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac) VALUES (?, -1)"),
                                         {QStringLiteral("Izvor d.o.o.")}));
    }

    // As a restart does to the company: every session of it ends, this
    // process's own too, and their locks go with them. Only this company's
    // sessions end, so that the tests running beside it on the server go on.
    void restartServer()
    {
        const db::ServerAddress &address = *till.company.location().serverAddress();
        db::Database server(db::CompanyLocation::server(address.maintenance()), db::Database::Kind::Standalone);
        const QString &company = address.database;
        server.exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = ?"),
                    {company});
        QElapsedTimer waited;
        waited.start();
        while (server.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = ?"), {company})
                   .toInt()
               > 0) {
            ASSERT_LT(waited.elapsed(), 20000) << "the company's sessions did not end";
            QThread::msleep(20);
        }
        window = till.company.openAnother();
    }

    // Another instance's receiving-note clerk posts a note of its own,
    // giving back first what dead instances left, as its window does.
    void anotherInstanceOpensAReceivingNote()
    {
        test::HelperProcess clerk(anotherInstance,
                                  {QStringLiteral("receive"), till.company.path(), QStringLiteral("1"),
                                   QString::number(test::store), QString::number(test::tillYear),
                                   QString::number(till.kruh)});
        ASSERT_EQ(clerk.line(), QStringLiteral("ready"));
        clerk.tell();
        EXPECT_TRUE(clerk.line().startsWith(u"note ")) << "the other clerk posted nothing";
    }

    // A receiving note of three lines typed under the code, as its window
    // writes them after clearing the code's earlier ones, to be posted as
    // its number typed.
    purchasing::NewReceivingNote typeNote(db::Database &db, int code, int typedNumber)
    {
        core::ObrisiPrivremene(db, core::PrivremeneStavke::Primke, code);
        for (int artikal : {till.kruh, till.sok, voda})
            purchasing::UpisiStavkuPrivremeno(db, test::store, test::tillYear, code, typedNumber,
                                              {artikal, 10, 1, 10, 2, 20});
        purchasing::NewReceivingNote note;
        note.skladiste = test::store;
        note.godina = test::tillYear;
        note.typedNumber = 100 + typedNumber;
        note.datum = QDate(test::tillYear, 3, 5);
        note.sifraDobavljaca = dobavljac;
        note.dobavljac = QStringLiteral("Izvor d.o.o.");
        note.skladisnaMetoda = QStringLiteral("FIFO");
        note.datumValute = note.datum;
        note.multiuser = code;
        return note;
    }

    // The note's three lines are in the book and on the note.
    void expectPosted(int broj)
    {
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM NABAVE WHERE SKLADISTE = ? AND BROJ_PRIMKE = ?"),
                        {test::store, broj}),
                  3);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_PRIMKI WHERE SKLADISTE = ? AND BROJ_PRIMKE = ? "
                                       "AND TIP_STAVKE = 'ART'"),
                        {test::store, broj}),
                  3);
    }

    int count(const QString &sql, const QVariantList &values = {})
    {
        return window->scalar(sql, values).toInt();
    }

    void TearDown() override
    {
        db::setCodesGivenAwayHandler({});
        state() = ProgramState();
    }

    test::TillCompany till;
    // A connection opened after the restart, as a window's.
    std::unique_ptr<db::Database> window;
    int voda = 0;
    int dobavljac = 0;
};

// A receiving note of three lines typed before the restart, and the windows
// opened after it giving back dead instances' codes: this instance's first,
// which must know its own codes alive and lock them again so that no other
// instance takes them for dead, or another instance's first, which cannot
// tell them from a dead one's and gives the lines away; the note then posts
// nothing and says why.
TEST_F(TypedAcrossAServerRestart, AReceivingNotePostsEveryLineOrIsRefused)
{
    const struct
    {
        const char *road;
        bool thisInstanceFirst;
    } roads[] = {
        {"this instance's next window comes first", true},
        {"another instance's window comes first", false},
    };
    int typedNumber = 0;
    for (const auto &r : roads) {
        SCOPED_TRACE(r.road);
        ++typedNumber;
        db::Database &db = window ? *window : till.db();
        const int code = core::NovaMultiuserSifra(db);
        const purchasing::NewReceivingNote note = typeNote(db, code, typedNumber);
        restartServer();
        if (r.thisInstanceFirst)
            core::VratiSifreUgaslihInstanci(*window);
        anotherInstanceOpensAReceivingNote();

        const int notesBefore = count(QStringLiteral("SELECT COUNT(*) FROM PRIMKE"));
        if (r.thisInstanceFirst) {
            expectPosted(purchasing::postReceivingNote(*window, note, {}, false));
        } else {
            try {
                purchasing::postReceivingNote(*window, note, {}, false);
                ADD_FAILURE() << "posted a note whose lines were given away";
            } catch (const Error &error) {
                EXPECT_TRUE(error.message().contains(QStringLiteral("Dokument nije proknjižen")))
                    << error.message().toStdString();
            }
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PRIMKE")), notesBefore);
        }
    }
}

// An office with no document open at the restart, its code drawn when it
// opened the company: its first write after the restart locks its codes
// again, so that a till reopening later, which gives back what dead
// instances left, leaves them alone, and every note the office types then
// posts whole.
TEST_F(TypedAcrossAServerRestart, AnOfficeIdleAtTheRestartKeepsPostingAfterATillReopens)
{
    const int office = core::NovaMultiuserSifra(till.db());
    restartServer();
    expectPosted(purchasing::postReceivingNote(*window, typeNote(*window, office, 1), {}, false));
    anotherInstanceOpensAReceivingNote();
    for (int typedNumber : {2, 3})
        expectPosted(purchasing::postReceivingNote(*window, typeNote(*window, office, typedNumber), {}, false));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Multiuser WHERE SIFRA = ?"), {office}), 1);
}

// The same office, a till reopening before the office wrote anything: the
// till gives the office's codes back as a dead instance's. The office's
// first write finds them given back and draws new ones, under which the
// note it then starts posts whole; the codes given back stay the office's,
// so that no other instance draws or gives them back.
TEST_F(TypedAcrossAServerRestart, AnOfficeWhoseCodesATillGaveBackFirstPostsUnderNewOnes)
{
    keepInstanceCodesAcrossRestarts();
    ProgramState &s = state();
    s.PutanjaBaze = till.company.location();
    s.MultiuserSifra = core::NovaMultiuserSifra(till.db());
    s.MultiuserSifraProizvodnje = core::NovaMultiuserSifra(till.db());
    s.MultiuserSifraMeduskladisnice = core::NovaMultiuserSifra(till.db());
    const QList<int> before{s.MultiuserSifra, s.MultiuserSifraProizvodnje, s.MultiuserSifraMeduskladisnice};
    restartServer();
    anotherInstanceOpensAReceivingNote();
    for (int code : before)
        ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Multiuser WHERE SIFRA = ?"), {code}), 0)
            << "the till did not give the office's code back";

    // As the receiving note's window starts: the code's earlier lines go.
    core::ObrisiPrivremene(*window, core::PrivremeneStavke::Primke, s.MultiuserSifra);
    const QList<int> after{s.MultiuserSifra, s.MultiuserSifraProizvodnje, s.MultiuserSifraMeduskladisnice};
    for (int code : after) {
        EXPECT_FALSE(before.contains(code)) << code;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Multiuser WHERE SIFRA = ?"), {code}), 1) << code;
    }
    expectPosted(purchasing::postReceivingNote(*window, typeNote(*window, s.MultiuserSifra, 1), {}, false));
    for (int code : before)
        EXPECT_TRUE(db::codesHeldHere(*window).contains(code)) << code;
}

// A receipt typed at the till before the restart, its lines given away by
// another instance before this one looked: F12 posts nothing and says why,
// and the lots keep their goods.
TEST_F(TypedAcrossAServerRestart, ATillReceiptWhoseLinesWereGivenAwayIsRefused)
{
    till.lot(1, till.kruh, 10, 1, 2, test::shop);
    till.lot(1, till.sok, 10, 1, 2, test::shop);
    // The lots came on no receiving note: no stock check.
    const test::TillSale::Setup setup{test::shop, test::tillYear, test::shop, test::tillDate, QStringLiteral("FIFO"),
                                      test::retailTerms, 0, false, false};
    const pos::TillCodes codes{till.multiuser, 0, 0};
    {
        test::TillSale typed(till.db(), setup, codes);
        ASSERT_EQ(typed.enter(till.kruh, 2).outcome, pos::EntryOutcome::Added);
        ASSERT_EQ(typed.enter(till.sok, 1).outcome, pos::EntryOutcome::Added);
    }
    restartServer();
    anotherInstanceOpensAReceivingNote();

    test::TillSale till12(*window, setup, codes);
    try {
        till12.post();
        ADD_FAILURE() << "posted a receipt whose lines were given away";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("Dokument nije proknjižen"))) << error.message().toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RACUNI")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM NABAVE WHERE SKLADISTE = ? AND KOLICINA = 10 "
                                   "AND KOLICINA_PRIVREMENO = 10"),
                    {test::shop}),
              2);
}

} // namespace
