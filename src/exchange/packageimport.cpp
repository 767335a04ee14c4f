#include "exchange/packageimport.h"

#include "core/multiuser.h"
#include "core/numbering.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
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
    result.zadnjaIzmjenaPrije = core::NoviBroj(company, core::Dokument::IzmjenaCijena, ctx.skladiste, ctx.godina) - 1;

    db::Transaction transaction(company);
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
        const int novi = primke ? importReceivingNote(company, package, ctx, l, paketSkladiste.toInt(), note, multiuser)
                                : importDeliveryNote(company, package, ctx, l, paketSkladiste.toInt(), note, multiuser);
        recordOrigin(company, origin, ctx.skladiste, novi);
        result.brojevi << novi;
    }
    core::VratiMultiuserSifru(company, multiuser);
    stock::ProvjeriSkladisteIKartice(company, ctx.debugMode);
    transaction.commit();
    return result;
}

} // namespace velto::exchange
