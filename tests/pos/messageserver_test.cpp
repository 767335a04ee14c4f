#include "pos/handoverfile.h"
#include "pos/messageserver.h"
#include "state/programstate.h"
#include "support/tempcompany.h"
#include "tillfixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace velto;

namespace {

TEST(MessageServer, ListensUnderItsNameUntilStopped)
{
    pos::PokreniPrijemPoruka();
    ASSERT_TRUE(pos::primaPoruke());
    QLocalSocket peer;
    peer.connectToServer(pos::imePosluziteljaPoruka());
    EXPECT_TRUE(peer.waitForConnected(2000));
    peer.abort();

    pos::ZaustaviPrijemPoruka();
    EXPECT_FALSE(pos::primaPoruke());
    QLocalSocket late;
    late.connectToServer(pos::imePosluziteljaPoruka());
    EXPECT_FALSE(late.waitForConnected(500));
}

// A program listening under the real name (a till running on the same
// computer) neither stops a test run's server nor loses its own.
TEST(MessageServer, ATestRunListensBesideARunningProgram)
{
    EXPECT_NE(pos::imePosluziteljaPoruka(), QStringLiteral("Velto-MessageServer"));
    QLocalServer running;
    ASSERT_TRUE(running.listen(QStringLiteral("Velto-MessageServer")));

    pos::PokreniPrijemPoruka();
    EXPECT_TRUE(pos::primaPoruke());
    pos::ZaustaviPrijemPoruka();

    QLocalSocket peer;
    peer.connectToServer(QStringLiteral("Velto-MessageServer"));
    EXPECT_TRUE(peer.waitForConnected(2000));
    EXPECT_TRUE(running.isListening());
}

// A program that ended abnormally leaves its socket file behind; the next
// one takes the name over.
TEST(MessageServer, TakesOverANameLeftBehind)
{
    {
        // Where the name lives, then a file left there with nobody behind it.
        QLocalServer before;
        ASSERT_TRUE(before.listen(pos::imePosluziteljaPoruka()));
        const QString file = before.fullServerName();
        before.close();
        QFile leftover(file);
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly)) << file.toStdString();
    }
    pos::PokreniPrijemPoruka();
    EXPECT_TRUE(pos::primaPoruke());
    pos::ZaustaviPrijemPoruka();
}

// The socket lies in a folder only this user may enter, narrowed when it
// was left open to others; a folder name that leads elsewhere (a link
// another user may have made) is told, and nothing listens.
TEST(MessageServer, ListensOnlyInAFolderOfTheUsersOwn)
{
    const QString name = pos::imePosluziteljaPoruka();
    EXPECT_TRUE(name.contains(QStringLiteral("/velto-"))) << name.toStdString();
    QTemporaryDir dir;
    const QString open = dir.filePath(QStringLiteral("otvorena"));
    ASSERT_TRUE(QDir().mkdir(open));
    ASSERT_TRUE(QFile::setPermissions(open, QFile::Permissions(0x7777)));
    const QString link = dir.filePath(QStringLiteral("poveznica"));
    ASSERT_TRUE(QFile::link(open, link));

    pos::PokreniPrijemPoruka();
    EXPECT_TRUE(pos::primaPoruke());
    EXPECT_EQ(int(QFileInfo(QFileInfo(name).path()).permissions() & 0x0777), 0x0700);
    pos::ZaustaviPrijemPoruka();

    pos::postaviImePosluziteljaPoruka(open + QStringLiteral("/Velto-MessageServer"));
    pos::PokreniPrijemPoruka();
    EXPECT_TRUE(pos::primaPoruke());
    EXPECT_EQ(int(QFileInfo(open).permissions() & 0x0777), 0x0700);
    pos::ZaustaviPrijemPoruka();

    pos::postaviImePosluziteljaPoruka(link + QStringLiteral("/Velto-MessageServer"));
    try {
        pos::PokreniPrijemPoruka();
        ADD_FAILURE() << "listens through a link";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Predani računi se neće primati: Mapa")))
            << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(QStringLiteral("ne pripada ovom korisniku")))
            << error.message().toStdString();
    }
    EXPECT_FALSE(pos::primaPoruke());
    pos::postaviImePosluziteljaPoruka(name);
}

// The program as the sender meets it: a company and warehouse open, the
// hand-over file where the settings say, what the server tells observed.
class Announcement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state() = ProgramState {};
        state().PutanjaBaze = company.location();
        state().SifraSkladista = 4;
        state().GodinaKnjizenja = 2026;
        state().Korisnik = QStringLiteral("Ivan");
        state().DatotekaPredanogRacuna = file();
        pos::postaviPrikazGreskeUvoza([this](const Error &e) { failures << e.message(); });
        pos::postaviNakonUvoza([this](int broj) { imported << broj; });
        pos::PokreniPrijemPoruka();
    }

    void TearDown() override
    {
        QTest::qWait(50);
        pos::ZaustaviPrijemPoruka();
        pos::postaviPrikazGreskeUvoza({});
        pos::postaviNakonUvoza({});
        state() = ProgramState {};
    }

    QString file() const { return QDir(company.dir()).filePath(QStringLiteral("racun.xml")); }

    void handOver(const char *napomena)
    {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("<Racun><Zaglavlje><Datum>2026-12-15T09:00:00</Datum></Zaglavlje>"
                               "<PrezimeIme>Kovač Ivo</PrezimeIme><Adresa/><Mjesto/><Telefon/>"
                               "<NacinPlacanja>gotovina</NacinPlacanja><TipKartice/>"
                               "<Usluge><Sifra>1</Sifra><Naziv>Pregled</Naziv></Usluge>"
                               "<ObavljeneUsluge><Sifra>1</Sifra><Cijena>50</Cijena><PopustPosto>0</PopustPosto>"
                               "<Napomena>%1</Napomena></ObavljeneUsluge></Racun>")
                    .arg(QString::fromUtf8(napomena))
                    .toUtf8());
    }

    // Sends in pieces, as a sender may, and waits for what the server does.
    void send(const QList<QByteArray> &pieces, qsizetype expectedOutcomes)
    {
        QLocalSocket sender;
        sender.connectToServer(pos::imePosluziteljaPoruka());
        ASSERT_TRUE(sender.waitForConnected(2000));
        for (const QByteArray &piece : pieces) {
            sender.write(piece);
            ASSERT_TRUE(sender.waitForBytesWritten(2000));
            QTest::qWait(20);
        }
        sender.disconnectFromServer();
        EXPECT_TRUE(QTest::qWaitFor([&] { return failures.size() + imported.size() >= expectedOutcomes; }, 10000));
        QTest::qWait(50);
    }

    int count(const char *table)
    {
        return company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

    test::TempCompany company;
    QStringList failures;
    QList<int> imported;
};

// An announcement, even split across writes, imports the file once into
// RACUNI, also while retail receipts are summed; other messages do nothing.
TEST_F(Announcement, ImportsTheHandedOverInvoice)
{
    state().SumiranjeMaloprodajnihRacuna = true;
    handOver("prvi");
    send({ "HELLO\n", "ZEP_RONDAVA", "_TO_VELTO\n" }, 1);

    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    ASSERT_EQ(imported.size(), 1);
    EXPECT_FALSE(QFile::exists(file()));
    EXPECT_EQ(company.db()
                  .scalar(QStringLiteral("SELECT P.NAZIV FROM RACUNI R JOIN PARTNERI P ON P.SIFRA = R.\"SIFRA PARTNERA\" "
                                         "WHERE R.SKLADISTE = 4 AND R.IRA = 1 AND R.GODINA = 2026 "
                                         "AND R.\"BROJ RACUNA\" = ?"),
                          { imported[0] })
                  .toString(),
              QStringLiteral("Kovač Ivo"));
    EXPECT_EQ(count("STAVKE_RACUNA"), 1);
    EXPECT_EQ(count("NAPLATA"), 1);
    EXPECT_EQ(count("RACUNI_DETALJNO") + count("NAPLATA_DETALJNO"), 0);

    send({ "NESTO_DRUGO" }, 1);
    EXPECT_EQ(imported.size(), 1);
    EXPECT_TRUE(failures.isEmpty());
}

// The imported invoice goes out on the POS port with the cash drawer
// opened first, though the till itself prints no receipts and opens no
// drawer.
TEST_F(Announcement, TheImportedInvoiceIsPrintedWithTheDrawerOpened)
{
    pos::postaviNakonUvoza({});
    state().PosPrinter = false;
    state().PosPrinterCashDrawer = false;
    state().PosPrinterPort = QDir(company.dir()).filePath(QStringLiteral("lp0"));
    state().PosPrinterCashDrawerHexCode = QStringLiteral("1B 70 00");
    company.db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV, ADRESA) VALUES (4, 'Ordinacija', 'Ilica 1')"));
    handOver("pregled zuba");
    const QStringList told = test::TillFixture::messagesOf([&] {
        send({ pos::porukaRacuna }, 0);
        // The drawer's codes go first, the receipt's text after them.
        EXPECT_TRUE(QTest::qWaitFor([] { return QFileInfo(state().PosPrinterPort).size() > 100; }, 10000));
        QTest::qWait(100);
    });

    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
    QFile port(state().PosPrinterPort);
    ASSERT_TRUE(port.open(QIODevice::ReadOnly));
    const QByteArray bytes = port.readAll();
    EXPECT_TRUE(bytes.startsWith(QByteArray("\x1b\x70\x00\r\n", 5))) << bytes.left(8).toHex().toStdString();
    EXPECT_TRUE(bytes.contains("Pregled")) << bytes.toStdString();
    EXPECT_EQ(count("RACUNI"), 1);
}

// Without a file the announcement does nothing; without an open company
// it is told as failed and posts nothing.
TEST_F(Announcement, AFailedImportIsToldAndPostsNothing)
{
    send({ pos::porukaRacuna }, 0);
    QTest::qWait(100);
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();

    handOver("drugi");
    state().PutanjaBaze.clear();
    send({ pos::porukaRacuna }, 1);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(QStringLiteral("Nijedna firma nije otvorena"))) << failures[0].toStdString();
    EXPECT_TRUE(QFile::exists(file()));
    EXPECT_TRUE(imported.isEmpty());
    EXPECT_EQ(count("RACUNI"), 0);
}

// A flood of announcements, from one connection writing megabytes and from
// many writing a few, makes one import; the flooding connection is cut,
// and the server takes the next file as before.
TEST_F(Announcement, AFloodOfAnnouncementsMakesOneImport)
{
    handOver("prvi");
    QLocalSocket flood;
    flood.connectToServer(pos::imePosluziteljaPoruka());
    ASSERT_TRUE(flood.waitForConnected(2000));
    flood.write(pos::porukaRacuna.repeated(100000));
    QList<QLocalSocket *> many;
    for (int i = 0; i < 20; ++i) {
        auto *peer = new QLocalSocket;
        peer->connectToServer(pos::imePosluziteljaPoruka());
        ASSERT_TRUE(peer->waitForConnected(2000));
        peer->write(pos::porukaRacuna.repeated(3));
        many << peer;
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return flood.state() == QLocalSocket::UnconnectedState; }, 10000));
    QTest::qWait(300);
    qDeleteAll(many);

    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    EXPECT_EQ(imported.size(), 1);
    EXPECT_EQ(count("RACUNI"), 1);

    handOver("drugi");
    send({ pos::porukaRacuna }, 2);
    EXPECT_EQ(imported.size(), 2);
}

// A hand-over that an import killed on its way had taken, still unposted,
// is posted when the program starts again with the company open.
TEST_F(Announcement, ATakenFileIsPostedAtTheNextStart)
{
    pos::ZaustaviPrijemPoruka();
    handOver("prekinut");
    ASSERT_TRUE(QFile::rename(file(), file() + QStringLiteral(".knjizi")));

    pos::PokreniPrijemPoruka();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !imported.isEmpty() || !failures.isEmpty(); }, 10000));

    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    EXPECT_EQ(imported.size(), 1);
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT OPIS FROM STAVKE_RACUNA")).toString(), QStringLiteral("prekinut"));
    EXPECT_EQ(QDir(company.dir()).entryList({ QStringLiteral("racun.xml*") }), QStringList());
}

// After the server stops, an announcement reaches nothing.
TEST_F(Announcement, NothingIsImportedOnceStopped)
{
    handOver("treći");
    pos::ZaustaviPrijemPoruka();
    QLocalSocket sender;
    sender.connectToServer(pos::imePosluziteljaPoruka());
    EXPECT_FALSE(sender.waitForConnected(500));
    QTest::qWait(50);
    EXPECT_TRUE(QFile::exists(file()));
    EXPECT_EQ(count("RACUNI"), 0);
}

} // namespace
