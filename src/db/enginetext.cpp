/*
 * Turns the error text of SQLite or of a PostgreSQL server into a cause the program can act on and
 * a Croatian sentence for the user. The text is matched against English phrases and, for a server,
 * the SQLSTATE at its end; nothing is kept between calls but the compiled patterns. Causes and
 * sentences are worked out separately, so a phrase added to one is not known to the other. Text
 * from work on an open company goes by its location, file or server, while a failure to reach or
 * enter a server has its own function, which has an answer for whatever text it gets.
 */
#include "db/enginetext.h"

#include "db/companylocation.h"

#include <QDir>
#include <QRegularExpression>

namespace velto::db {

QString readOnlyMessage(const QString &path)
{
    return QStringLiteral("Datoteka je samo za čitanje: %1").arg(QDir::toNativeSeparators(path));
}

namespace {

// The SQLSTATE the server's driver puts after its text, "(55P03)": the
// code says what happened whatever language the server speaks.
QString sqlState(const QString &engineText)
{
    // Only five capitals or digits in parentheses at the very end count, with trailing white space
    // allowed, so a parenthesis earlier in the text is not taken for a code. Without a match the
    // capture is empty, which equals no code below, and the callers fall back on their phrases.
    static const QRegularExpression code(QStringLiteral(R"(\(([0-9A-Z]{5})\)\s*$)"));
    return code.match(engineText).captured(1);
}

bool serverConnectionLost(const QString &engineText)
{
    // A server that ends a session can still send a code: class 08 for connection failures, 57P01
    // to 57P03 for shutdown, crash and starting up. When the link itself breaks, the client
    // library writes the text and there may be no code, hence the phrases.
    const QString state = sqlState(engineText);
    const auto says = [&engineText](const char *text) { return engineText.contains(QLatin1String(text), Qt::CaseInsensitive); };
    return state.startsWith(QLatin1String("08")) || state == QLatin1String("57P01") || state == QLatin1String("57P02")
        || state == QLatin1String("57P03") || says("server closed the connection") || says("terminating connection")
        || says("no connection to the server") || says("could not receive data from server")
        || says("could not send data to server") || says("connection to server") || says("SSL connection has been closed");
}

// A deadlock the server broke, or two writers that clashed: the victim's
// work was rolled back whole and may be run again.
bool serverConflict(const QString &engineText)
{
    const QString state = sqlState(engineText);
    return state == QLatin1String("40P01") || state == QLatin1String("40001");
}

// A server's failures in the middle of work; empty for others.
QString serverWorkMessage(const QString &engineText, const ServerAddress &address)
{
    const QString state = sqlState(engineText);
    // Asked before the codes below, because its phrases can match whatever code the text ends
    // with.
    if (serverConnectionLost(engineText))
        return connectionLostMessage(address.host);
    if (serverConflict(engineText))
        return QStringLiteral("Drugi korisnik istodobno je mijenjao iste podatke na poslužitelju %1: promjena nije "
                              "upisana. Pokušajte ponovno.")
            .arg(address.host);
    // Another PC held the company's write lock longer than a writer waits.
    if (state == QLatin1String("55P03"))
        return QStringLiteral("Baza je u upotrebi: %1").arg(address.displayName());
    // Undefined table and undefined column. The name shown is the first one in double quotes:
    // relation "artikli" does not exist gives artikli.
    if (state == QLatin1String("42P01") || state == QLatin1String("42703")) {
        static const QRegularExpression quoted(QStringLiteral(R"re("([^"]+)")re"));
        const QString name = quoted.match(engineText).captured(1);
        return (state == QLatin1String("42P01") ? QStringLiteral("U bazi podataka %1 nema tablice %2.")
                                                : QStringLiteral("U bazi podataka %1 nema stupca %2."))
            .arg(address.database, name);
    }
    return {};
}

// The engine's words for a file that is no database, and for one whose
// pages it cannot read.
bool saysNoDatabase(const QString &engineText)
{
    return engineText.contains(QLatin1String("file is not a database"), Qt::CaseInsensitive);
}

bool saysDamaged(const QString &engineText)
{
    // The one word covers both "database disk image is malformed" and "malformed database schema".
    return engineText.contains(QLatin1String("malformed"), Qt::CaseInsensitive)
        || engineText.contains(QLatin1String("database corrupt"), Qt::CaseInsensitive);
}

} // namespace

bool isDamageText(const QString &engineText)
{
    return saysNoDatabase(engineText) || saysDamaged(engineText);
}

QString connectionLostMessage(const QString &host)
{
    return QStringLiteral("Veza s poslužiteljem %1 je prekinuta: promjene koje nisu bile spremljene nisu upisane. "
                          "Ponovno otvorite firmu.")
        .arg(host);
}

DbError::Cause engineCause(const QString &engineText, const CompanyLocation &location)
{
    // A file's text carries no SQLSTATE, so it is decided here by phrases alone and never reaches
    // the server's tests.
    if (location.isFile()) {
        if (engineText.contains(QLatin1String("readonly database"), Qt::CaseInsensitive))
            return DbError::Cause::ReadOnly;
        return engineText.contains(QLatin1String("database is locked"), Qt::CaseInsensitive) ? DbError::Cause::Busy
                                                                                              : DbError::Cause::Other;
    }
    if (serverConnectionLost(engineText))
        return DbError::Cause::ConnectionLost;
    // 25006 is a write tried in a read-only transaction.
    if (sqlState(engineText) == QLatin1String("25006"))
        return DbError::Cause::ReadOnly;
    return serverConflict(engineText) ? DbError::Cause::Conflict : DbError::Cause::Other;
}

QString engineMessage(const QString &engineText, const CompanyLocation &location)
{
    if (const std::optional<ServerAddress> &address = location.serverAddress())
        return serverWorkMessage(engineText, *address);
    const QString &path = location.filePath();
    const QString name = QDir::toNativeSeparators(path);
    const auto says = [&engineText](const char *text) { return engineText.contains(QLatin1String(text), Qt::CaseInsensitive); };
    if (saysNoDatabase(engineText))
        return QStringLiteral("Datoteka %1 nije baza podataka ili je oštećena.").arg(name);
    if (saysDamaged(engineText))
        return QStringLiteral("Datoteka %1 je oštećena.").arg(name);
    // Wider than the test for the ReadOnly cause, which knows the first phrase only.
    if (says("readonly database") || says("read-only"))
        return readOnlyMessage(path);
    if (says("database is locked") || says("database table is locked"))
        return QStringLiteral("Baza je u upotrebi: %1").arg(name);
    if (says("unable to open database file"))
        return QStringLiteral("Datoteku %1 nije moguće otvoriti.").arg(name);
    if (says("disk I/O error"))
        return QStringLiteral("Greška pri čitanju ili pisanju datoteke %1.").arg(name);
    // A company that lacks part of the design: the name the engine missed.
    static const QRegularExpression missing(QStringLiteral("no such (table|column): ([^\\s]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    // "no such table: ARTIKLI" captures table and ARTIKLI. The name ends at the first white space
    // and keeps a schema prefix such as main. Both values go into one arg call, so a percent sign
    // in the path is not taken for a place to fill.
    if (const QRegularExpressionMatch match = missing.match(engineText); match.hasMatch())
        return (match.captured(1).compare(QLatin1String("table"), Qt::CaseInsensitive) == 0
                    ? QStringLiteral("U datoteci %1 nema tablice %2.")
                    : QStringLiteral("U datoteci %1 nema stupca %2."))
            .arg(name, match.captured(2));
    if (says("database or disk is full"))
        return QStringLiteral("Nema mjesta na disku za datoteku %1.").arg(name);
    // Null for text not recognised, as for a server's; the caller has to have words of its own for
    // it.
    return QString();
}

QString serverMessage(const QString &engineText, const ServerAddress &address)
{
    const auto says = [&engineText](const char *text) { return engineText.contains(QLatin1String(text), Qt::CaseInsensitive); };
    if (says("password authentication failed") || says("no password supplied"))
        return QStringLiteral("Poslužitelj %1 nije prihvatio korisnika %2 i lozinku.").arg(address.host, address.user);
    // Tested before the role, so a text that names both a database and something that does not
    // exist is answered as a missing database.
    if (says("does not exist") && says("database"))
        return QStringLiteral("Na poslužitelju %1 nema baze podataka %2.").arg(address.host, address.database);
    if (says("role") && says("does not exist"))
        return QStringLiteral("Na poslužitelju %1 nema korisnika %2.").arg(address.host, address.user);
    if (says("permission denied"))
        return QStringLiteral("Korisnik %1 nema pravo pristupa bazi podataka %2.").arg(address.user, address.database);
    if (says("too many") && says("connections"))
        return QStringLiteral("Poslužitelj %1 trenutno ne prima nove veze.").arg(address.host);
    // The answer for all remaining text, a refused connection or an unknown host among it. The
    // port has an arg call of its own because the form taking several values accepts strings only.
    return QStringLiteral("Poslužitelj %1 (vrata %2) nije dostupan.").arg(address.host).arg(address.port);
}

} // namespace velto::db
