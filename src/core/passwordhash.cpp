/*
 * Turns a password into one text that holds all that checking it needs, and checks a password
 * against such a text. Both directions share one derivation. The check takes salt and round count
 * from the stored text, so raising `rounds` leaves earlier hashes verifiable.
 */
#include "core/passwordhash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace velto::core {

namespace {

const QString scheme = QStringLiteral("pbkdf2-sha256");
constexpr int rounds = 100000;
constexpr int keyLength = 32;
constexpr int saltLength = 16;

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              keyLength);
}

} // namespace

QString hashPassword(const QString &password)
{
    QByteArray salt(saltLength, Qt::Uninitialized);
    // fillRange counts in 32-bit words: 16 bytes are 4 words. The array starts uninitialized, so a
    // saltLength that is no multiple of 4 would leave its last bytes unfilled.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), saltLength / 4);
    return QStringList{scheme, QString::number(rounds), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(derive(password, salt, rounds).toBase64())}
        .join(u'$');
}

bool verifyPassword(const QString &password, const QString &stored)
{
    const QStringList parts = stored.split(u'$');
    if (parts.size() != 4 || parts[0] != scheme)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations <= 0)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    // The derived key has keyLength bytes whatever was stored, so a stored key of another length
    // fails the size check before the loop indexes into it.
    const QByteArray actual = derive(password, salt, iterations);
    // Compare every byte, so that the time taken tells nothing.
    if (actual.size() != expected.size())
        return false;
    int difference = 0;
    for (qsizetype i = 0; i < actual.size(); ++i)
        difference |= actual[i] ^ expected[i];
    return difference == 0;
}

} // namespace velto::core
