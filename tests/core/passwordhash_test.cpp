/*
 * Checks that hashPassword and verifyPassword agree: a stored hash accepts only the exact
 * password, two hashes of one password differ, and strings that are not hashes are refused even
 * when the same string is given as the password.
 */
#include "core/passwordhash.h"

#include <gtest/gtest.h>

using namespace velto::core;

namespace {

TEST(PasswordHash, VerifiesOnlyTheSamePasswordExactly)
{
    const QString stored = hashPassword(QStringLiteral("Tajna1"));
    EXPECT_FALSE(stored.contains(QStringLiteral("Tajna1")));
    EXPECT_TRUE(verifyPassword(QStringLiteral("Tajna1"), stored));
    EXPECT_FALSE(verifyPassword(QStringLiteral("tajna1"), stored)) << "letter case counts";
    EXPECT_FALSE(verifyPassword(QString(), stored));
}

TEST(PasswordHash, SaltMakesEachHashDifferent)
{
    EXPECT_NE(hashPassword(QStringLiteral("x")), hashPassword(QStringLiteral("x")));
}

TEST(PasswordHash, RefusesWhatIsNoHash)
{
    // Each string serves as both password and stored value, so a verifier that fell back to
    // comparing plain text would accept it and fail here.
    for (const char *stored : {"", "Tajna1", "pbkdf2-sha256$x$a$b", "md5$1$a$b", "pbkdf2-sha256$0$$"})
        EXPECT_FALSE(verifyPassword(QString::fromLatin1(stored), QString::fromLatin1(stored))) << stored;
}

// The starting user of the company template is stored with this hash of the
// empty password, made outside the program: both must agree.
TEST(PasswordHash, ReadsHashesMadeByOtherPbkdf2Tools)
{
    const QString emptyPassword =
        QStringLiteral("pbkdf2-sha256$100000$dmVsdG8tdGVtcGxhdGUtMQ==$PM50/LdxAcUdwxQw3QM3HJdO07GfJraCzOAI0U5uKgU=");
    EXPECT_TRUE(verifyPassword(QString(), emptyPassword));
    EXPECT_FALSE(verifyPassword(QStringLiteral("admin"), emptyPassword));
}

} // namespace
