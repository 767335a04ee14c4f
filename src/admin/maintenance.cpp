#include "admin/maintenance.h"

#include "core/freequantities.h"
#include "core/databasepassword.h"
#include "db/companycopy.h"
#include "db/companylock.h"
#include "db/database.h"
#include "db/error.h"
#include "db/filemode.h"
#include "db/rewrite.h"
#include "db/serverdump.h"
#include "db/transaction.h"
#include "state/programstate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>


namespace velto::admin {

namespace {

const QString stariPassword = QStringLiteral("Upišite stari password");
const QString noviPassword = QStringLiteral("Upišite novi password");
const QString neispravanStari =
    QStringLiteral("Neispravan stari password! Nije Vam omogućeno mijenjanje passworda.");
const QString passwordIzabraneBaze = QStringLiteral("Upišite password za izabranu bazu podataka.");
const QString noviPasswordBaze = QStringLiteral("Upišite novi password:");
const QString netocanPasswordBaze = QStringLiteral("Nije upisan točan password");
const QString predugacakPasswordBaze = QStringLiteral("Password je predugačak (najviše 14 znakova)!");
// The longest password a company database takes.
constexpr qsizetype najduziPasswordBaze = 14;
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
    if (lozinka.ima()) {
        const std::optional<QString> stari = ask(stariPassword);
        if (!stari)
            return false;
        if (!lozinka.provjeri(*stari))
            throw Error(neispravanStari);
    }
    const std::optional<QString> novi = ask(noviPassword);
    if (!novi)
        return false;
    lozinka.postavi(*novi);
    return true;
}

std::optional<QString> PromijeniPasswordBaze(const db::CompanyLocation &company, const PasswordPrompt &ask,
                                             const PostaviPasswordBaze &postavi)
{
    {
        db::Database db(company, db::Database::Kind::Standalone);
        if (core::imaPasswordBaze(db)) {
            const std::optional<QString> trenutni = ask(passwordIzabraneBaze);
            if (!trenutni)
                return std::nullopt;
            if (trenutni->isEmpty() || !core::passwordBazeIspravan(db, *trenutni))
                throw Error(netocanPasswordBaze);
        }
    }
    const std::optional<QString> novi = ask(noviPasswordBaze);
    if (!novi)
        return std::nullopt;
    if (novi->size() > najduziPasswordBaze)
        throw Error(predugacakPasswordBaze);
    postavi(company, *novi);
    return novi;
}

namespace {

// One company: a server's by its address, a file's whatever path leads to it.
bool sameCompany(const db::CompanyLocation &a, const db::CompanyLocation &b)
{
    if (a.onServer() || b.onServer())
        return a.serverAddress() == b.serverAddress();
    return QFileInfo(a.filePath()).canonicalFilePath() == QFileInfo(b.filePath()).canonicalFilePath();
}

} // namespace

void PrimijeniPasswordBaze(ProgramState &s, const db::CompanyLocation &company, const QString &password)
{
    if (s.PutanjaBaze.isEmpty() || !sameCompany(s.PutanjaBaze, company))
        return;
    s.PasswordBaze = password;
    s.ConnectBaze = password.isEmpty() ? QString() : QStringLiteral(";pwd=") + password;
}

QString ZastoBezPakiranja(const db::CompanyLocation &company)
{
    return company.onServer() ? db::serverMaintenanceMessage(company) : QString();
}

QStringList KompaktirajBazu(const db::CompanyLocation &company, int multiuserSifra)
{
    // Before anything is made beside a location that is no file.
    if (const QString why = ZastoBezPakiranja(company); !why.isEmpty())
        throw Error(why);
    const QString &path = company.filePath();
    if (!QFileInfo(path).isFile())
        throw Error(QStringLiteral("Nije moguće otvoriti bazu podataka: %1").arg(path));
    // The companies of one folder share the copy's name: while one is
    // compacted, the copy is nobody else's to clear.
    const QString copyPath = QFileInfo(path).dir().filePath(QStringLiteral("COMPACT.MDB"));
    const db::ExclusiveUse copyAlone(copyPath, bazaUUpotrebi);
    // Other instances' rows go in the copy, before it is written back, so
    // that nobody can open the file between the two.
    return db::rewriteDatabaseFile(company, copyPath, bazaUUpotrebi,
                                   [multiuserSifra](db::Database &copy) { dropOtherInstances(copy, multiuserSifra); });
}

namespace {

// gcab packs the files, without their folder, into a new archive.
void pack(const QStringList &files, const QString &archive)
{
    QProcess gcab;
    gcab.setProcessChannelMode(QProcess::MergedChannels);
    gcab.start(QStringLiteral("gcab"),
               QStringList{QStringLiteral("--create"), QStringLiteral("--nopath"), archive} + files);
    if (!gcab.waitForStarted())
        throw Error(QStringLiteral("Arhiva nije napravljena: nije pronađen program gcab. Instalirajte ga na ovo "
                                   "računalo."));
    // The copy of a big company takes its time; the packing has no bound.
    gcab.waitForFinished(-1);
    if (gcab.exitStatus() != QProcess::NormalExit || gcab.exitCode() != 0)
        throw Error(QStringLiteral("Arhiva nije napravljena: gcab je javio grešku."),
                    QString::fromLocal8Bit(gcab.readAll()).trimmed());
}

} // namespace

QString PredlozenaArhiva(const db::CompanyLocation &company, const QString &folder)
{
    if (const std::optional<db::ServerAddress> &address = company.serverAddress())
        return QDir(folder).filePath(address->database + QStringLiteral(".cab"));
    return company.stemPath() + QStringLiteral(".cab");
}

void KopijaBazeUArhivu(const db::CompanyLocation &company, const QString &archivePath)
{
    if (archivePath.isEmpty())
        throw Error(QStringLiteral("Nije upisan naziv arhive."));
    if (QFileInfo::exists(archivePath))
        throw Error(QStringLiteral("Datoteka sa ovim imenom već postoji! Izaberite drugo ime."));
    // The copy waits in a folder only this user may enter, and goes with it.
    QTemporaryDir work;
    if (!work.isValid())
        throw Error(QStringLiteral("Arhiva nije napravljena: nije moguće napraviti privremenu mapu."));
    QStringList copies;
    const std::optional<db::ServerAddress> &address = company.serverAddress();
    const QString &location = company.filePath();
    if (address) {
        copies << work.filePath(address->database + QStringLiteral(".dump"));
        db::createPrivate(copies.first());
        db::dumpServerCompany(*address, copies.first());
    } else {
        if (!QFileInfo(location).isFile())
            throw Error(QStringLiteral("Nije moguće otvoriti bazu podataka: %1").arg(QDir::toNativeSeparators(location)));
        // Under the company's own names, so that the two extracted side by
        // side open as one company.
        copies << work.filePath(QFileInfo(location).fileName());
        const QString detail = work.filePath(QFileInfo(company.detailFilePath()).fileName());
        if (db::copyCompanyFiles(company, copies.first(), detail))
            copies << detail;
    }
    // The archive takes its name only when whole.
    const QString partial = work.filePath(QStringLiteral("arhiva.cab"));
    pack(copies, partial);
    QFile::setPermissions(partial, address ? QFile::ReadOwner | QFile::WriteOwner : QFile::permissions(location));
    // Across file systems a rename is a copy: made beside the target first.
    const QString beside = archivePath + QStringLiteral(".partial");
    QFile::remove(beside);
    if (!QFile::copy(partial, beside) || !QFile::rename(beside, archivePath)) {
        QFile::remove(beside);
        throw Error(QStringLiteral("Arhiva nije napravljena: nije moguće pisati u %1.")
                        .arg(QDir::toNativeSeparators(archivePath)));
    }
}

} // namespace velto::admin
