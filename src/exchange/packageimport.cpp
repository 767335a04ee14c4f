#include "exchange/packageimport.h"

#include "core/multiuser.h"
#include "core/numbering.h"
#include "db/columnlimits.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"
#include "exchange/packagebounds.h"
#include "exchange/packagematching.h"
#include "exchange/packagenoteimport.h"
#include "exchange/packageorigins.h"
#include "exchange/packagerows.h"
#include "stock/engine/stockcheck.h"

namespace velto::exchange {

namespace {

// Every table the import reads of a package of the kind.
QStringList packageTables(PackageKind kind)
{
    QStringList tables = packages::listTables();
    tables << QStringLiteral("PODACI_FIRME") << QStringLiteral("SKLADISTA");
    if (kind == PackageKind::ReceivingNotes)
        tables << QStringLiteral("PRIMKE") << QStringLiteral("STAVKE_PRIMKI");
    else
        tables << QStringLiteral("OTPREMNICE") << QStringLiteral("STAVKE_OTPREMNICA");
    return tables;
}

// The dates of a package's note, bounded as typed ones are: a date of a
// year no company holds is refused, naming the note, before it is posted.
void checkNoteDates(const packages::Row &note, const QString &table, const QString &dokument)
{
    for (const QString &column : { QStringLiteral("DATUM"), QStringLiteral("DATUM DOKUMENTA DOBAVLJACA") }) {
        const QVariant stored = note.value(column);
        // The supplier's document may carry no date; the note's own must.
        if (column != QLatin1String("DATUM") && (stored.isNull() || stored.toString().isEmpty()))
            continue;
        try {
            db::checkDate(table, column, db::dateFromIso(stored));
        } catch (const Error &e) {
            throw Error(QStringLiteral("%1 u paketu: %2").arg(dokument, e.message()));
        }
    }
}

} // namespace

ImportResult DonesiPaket(db::Database &company, PackageKind kind, const QString &packagePath, const ImportContext &ctx,
                         db::Progress &napredak)
{
    using namespace packages;
    checkPackageFile(packagePath);
    db::Database package(packagePath, db::Database::Kind::Standalone, db::Database::Access::ReadOnly);
    const bool primke = kind == PackageKind::ReceivingNotes;
    checkPackageTables(company, package, packageTables(kind));
    ImportResult result;

    db::Transaction transaction(company);
    // Read under the write lock: the changes numbered from here to the end
    // of the import are the import's own, whatever other stations post.
    const auto zadnjaIzmjena = [&] {
        return core::NoviBroj(company, core::Dokument::IzmjenaCijena, ctx.skladiste, ctx.godina) - 1;
    };
    result.zadnjaIzmjenaPrije = zadnjaIzmjena();
    const QString naziv = company.scalar(QStringLiteral("SELECT NAZIV FROM SKLADISTA WHERE SIFRA = ?"),
                                         { ctx.skladiste }).toString();
    const QVariant paketSkladiste = package.scalar(QStringLiteral("SELECT MIN(SIFRA) FROM SKLADISTA WHERE NAZIV = ?"),
                                                   { naziv });
    if (paketSkladiste.isNull())
        throw Error(QStringLiteral("Skladište pod nazivom '%1' nije upisano u bazi iz koje pokušavate prenesti %2.")
                        .arg(naziv, primke ? QStringLiteral("primke") : QStringLiteral("otpremnice")));

    napredak.step(QStringLiteral("Usklađivanje šifarnika i artikala"));
    Lists l;
    matchLists(company, package, l);

    Origin origin;
    origin.vrsta = primke ? vrstaPrimka : vrstaOtpremnica;
    origin.posiljatelj = senderOf(package);
    origin.skladiste = naziv;
    origin.godina = ctx.godina;
    // The notes' temporary lines under a code of the import's own, so
    // that no open window's lines join them.
    const int multiuser = core::NovaMultiuserSifra(company);
    const QList<Row> notes = readRows(package,
        primke ? QStringLiteral("SELECT * FROM PRIMKE WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ PRIMKE\" >= 0 "
                                "ORDER BY \"BROJ PRIMKE\"")
               : QStringLiteral("SELECT * FROM OTPREMNICE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_OTPREMNICE >= 0 "
                                "ORDER BY BROJ_OTPREMNICE"),
        { paketSkladiste, ctx.godina });
    napredak.step(primke ? QStringLiteral("Knjiženje primki") : QStringLiteral("Knjiženje otpremnica"));
    for (const Row &note : notes) {
        napredak.count(result.brojevi.size(), notes.size());
        origin.broj = note.value(primke ? QStringLiteral("BROJ PRIMKE") : QStringLiteral("BROJ_OTPREMNICE")).toInt();
        refuseTwice(company, origin);
        checkNoteDates(note, primke ? QStringLiteral("PRIMKE") : QStringLiteral("OTPREMNICE"),
                       QStringLiteral("%1 %2").arg(primke ? QStringLiteral("Primka") : QStringLiteral("Otpremnica"))
                           .arg(origin.broj));
        const int novi = primke ? importReceivingNote(company, package, ctx, l, paketSkladiste.toInt(), note, multiuser)
                                : importDeliveryNote(company, package, ctx, l, paketSkladiste.toInt(), note, multiuser);
        recordOrigin(company, origin, ctx.skladiste, novi);
        result.brojevi << novi;
    }
    core::VratiMultiuserSifru(company, multiuser);
    stock::ProvjeriSkladisteIKartice(company, ctx.debugMode);
    result.zadnjaIzmjenaDonosa = zadnjaIzmjena();
    transaction.commit();
    return result;
}

} // namespace velto::exchange
