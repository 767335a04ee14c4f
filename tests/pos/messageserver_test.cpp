#include "pos/messageserver.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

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

} // namespace
