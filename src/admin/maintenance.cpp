#include "admin/maintenance.h"

#include "core/freequantities.h"
#include "core/passwordhash.h"
#include "db/companylock.h"
#include "db/database.h"
#include "db/error.h"
#include "db/rewrite.h"
#include "db/serveraddress.h"
#include "db/transaction.h"
#include "state/programstate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>


namespace velto::admin {

namespace {

const QString stariPassword = QStringLiteral("Upišite stari password");
const QString noviPassword = QStringLiteral("Upišite novi password");
const QString neispravanStari =
    QStringLiteral("Neispravan stari password! Nije Vam omogućeno mijenjanje passworda.");
const QString bazaUUpotrebi = QStringLiteral("Baza je u upotrebi. Trenutno nije moguće pakiranje.");

// The temporary lines that each instance keeps under its multiuser code.
const char *const privremeneTablice[] = {
    "INVENTURE_PRIVREMENO",
    "STAVKE_INVENTURA_PRIVREMENO",
    "STAVKE_IZMJENA_CIJENA_PRIVREMENO",
    "STAVKE_MALOPRODAJNE_MEDUSKLADISNICE_PRIVREMENO",
    "STAVKE_MALOPRODAJNE_PRIMKE_PRIVREMENO",
    "STAVKE_MEDUSKLADISNICA_PRIVREMENO",
    "STAVKE_NARUDZBENICE_PRIVREMENO",
    "STAVKE_PRIMKE_PRIVREMENO",
    "STAVKE_RACUNA_PRIVREMENO",
    "STAVKE_RADNIH_NALOGA_PRIVREMENO",
    "STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO",
    "STAVKE_REZERVACIJA_PRIVREMENO",
    "STAVKE_SPECIFIKACIJA_PRIVREMENO",
};

// Old password (when one is set and it is right), then the new one; nullopt
// when a question is cancelled.
std::optional<QString> askChange(bool hasPassword, const std::function<bool(const QString &)> &isRight,
                                 const PasswordPrompt &ask)
{
    if (hasPassword) {
        const std::optional<QString> old = ask(stariPassword);
        if (!old)
            return std::nullopt;
        if (!isRight(*old))
            throw Error(neispravanStari);
    }
    return ask(noviPassword);
}

QString storedDatabasePassword(const QString &path)
{
    db::Database db(path, db::Database::Kind::Standalone);
    return db.scalar(QStringLiteral("SELECT PASSWORD FROM ZASTITA_BAZE")).toString();
}

void dropOtherInstances(db::Database &db, int multiuserSifra)
{
    db::Transaction tx(db);
    for (const char *table : privremeneTablice)
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Multiuser_sifra <> ?").arg(QLatin1String(table)), {multiuserSifra});
    db.exec(QStringLiteral("DELETE FROM Multiuser WHERE SIFRA <> ?"), {multiuserSifra});
    // What the dropped lines held goes back to their lots.
    core::resetFreeQuantities(db);
    tx.commit();
}

} // namespace

bool PromijeniPasswordPrograma(const LozinkaPrograma &lozinka, const PasswordPrompt &ask)
{
    const std::optional<QString> novi = askChange(lozinka.ima(), lozinka.provjeri, ask);
    if (!novi)
        return false;
    lozinka.postavi(*novi);
    return true;
}

std::optional<QString> PromijeniPasswordBaze(const QString &path, const PasswordPrompt &ask,
                                             const PostaviPasswordBaze &postavi)
{
    const QString stored = storedDatabasePassword(path);
    const auto isRight = [&stored](const QString &typed) { return core::verifyPassword(typed, stored); };
    const std::optional<QString> novi = askChange(!stored.isEmpty(), isRight, ask);
    if (novi)
        postavi(path, *novi);
    return novi;
}

namespace {

// One company: a server's by its address, a file's whatever path leads to it.
bool sameCompany(const QString &a, const QString &b)
{
    if (db::isServerAddress(a) || db::isServerAddress(b))
        return db::parseServerAddress(a) == db::parseServerAddress(b);
    return QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
}

} // namespace

void PrimijeniPasswordBaze(ProgramState &s, const QString &path, const QString &password)
{
    if (s.PutanjaBaze.isEmpty() || !sameCompany(s.PutanjaBaze, path))
        return;
    s.PasswordBaze = password;
    s.ConnectBaze = password.isEmpty() ? QString() : QStringLiteral(";pwd=") + password;
}

QString ZastoBezPakiranja(const QString &location)
{
    return db::isServerAddress(location) ? db::serverMaintenanceMessage(location) : QString();
}

QStringList KompaktirajBazu(const QString &path, int multiuserSifra)
{
    // Before anything is made beside a location that is no file.
    if (const QString why = ZastoBezPakiranja(path); !why.isEmpty())
        throw Error(why);
    if (!QFileInfo(path).isFile())
        throw Error(QStringLiteral("Nije moguće otvoriti bazu podataka: %1").arg(path));
    // The companies of one folder share the copy's name: while one is
    // compacted, the copy is nobody else's to clear.
    const QString copyPath = QFileInfo(path).dir().filePath(QStringLiteral("COMPACT.MDB"));
    const db::ExclusiveUse copyAlone(copyPath, bazaUUpotrebi);
    // Other instances' rows go in the copy, before it is written back, so
    // that nobody can open the file between the two.
    return db::rewriteDatabaseFile(path, copyPath, bazaUUpotrebi,
                                   [multiuserSifra](db::Database &copy) { dropOtherInstances(copy, multiuserSifra); });
}

} // namespace velto::admin
