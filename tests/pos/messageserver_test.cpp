#include "pos/messageserver.h"

#include <gtest/gtest.h>

#include <QLocalSocket>

using namespace velto;

namespace {

TEST(MessageServer, ListensUnderItsNameUntilStopped)
{
    pos::PokreniPrijemPoruka();
    ASSERT_TRUE(pos::primaPoruke());
    QLocalSocket peer;
    peer.connectToServer(QStringLiteral("Velto-MessageServer"));
    EXPECT_TRUE(peer.waitForConnected(2000));
    peer.abort();

    pos::ZaustaviPrijemPoruka();
    EXPECT_FALSE(pos::primaPoruke());
    QLocalSocket late;
    late.connectToServer(QStringLiteral("Velto-MessageServer"));
    EXPECT_FALSE(late.waitForConnected(500));
}

} // namespace
