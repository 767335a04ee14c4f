/*
 * Looks up three list codes in their tables and throws for the first without a row, in a fixed
 * order, so a window with several gaps hears of one at a time.
 */
#include "sales/posting/documentcheck.h"

#include "db/database.h"

namespace velto::sales {

namespace {

bool exists(db::Database &db, const char *table, const QString &code)
{
    // Empty or non-numeric text leaves ok false, and the short circuit below then spares the
    // query.
    bool ok = false;
    const int sifra = code.trimmed().toInt(&ok);
    return ok
        && db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SIFRA = ?").arg(QLatin1String(table)), { sifra })
               .toInt()
        > 0;
}

} // namespace

void ProvjeriDokument(db::Database &db, const QString &kupac, const QString &uvjet, const QString &knjiga)
{
    using Polje = NepotpunDokument::Polje;
    if (!exists(db, "PARTNERI", kupac))
        throw NepotpunDokument(Polje::Kupac, QStringLiteral("Nije izabran kupac !"));
    if (!exists(db, "UVJETI_PRODAJE", uvjet))
        throw NepotpunDokument(Polje::Uvjet, QStringLiteral("Nije izabran uvjet prodaje !"));
    if (!exists(db, "KNJIGE_IRA", knjiga))
        throw NepotpunDokument(Polje::Knjiga, QStringLiteral("Nije izabrana knjiga IRA !"));
}

} // namespace velto::sales
