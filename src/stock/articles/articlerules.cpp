/*
 * Holds the checks that guard changes to stored articles, together with the barcode look-up and
 * the refresh of the barcode text. Refusals of a deletion or a look-up are thrown as Error with a
 * message for the user, while the tax group check answers with a bool. Where a guard cannot be
 * read, the answer is the cautious one.
 */
#include "stock/articles/articlerules.h"

#include "core/taxedprices.h"
#include "db/database.h"
#include "db/error.h"
#include "db/references.h"
#include "masterdata/taxgroups.h"
#include "stock/articles/articlelookups.h"
#include "stock/articles/code128.h"

namespace velto::stock {

namespace {

// True when the guard's rows exist; a guard that fails to read counts as
// found, so that nothing is deleted on a doubt.
bool postoji(db::Database &db, const QString &sql, const QVariant &sifra)
{
    try {
        return db.scalar(sql, {sifra}).isValid();
    } catch (const Error &) {
        return true;
    }
}

} // namespace

void izbrisiArtikal(db::Database &db, const QVariant &sifra)
{
    if (postoji(db, QStringLiteral("SELECT 1 FROM SASTAVNICE WHERE SIFRA_ARTIKLA = ? LIMIT 1"), sifra))
        throw Error(QStringLiteral("Nije dozvoljeno brisanje jer za ovaj artikal postoji sastavnica."));
    // SIFRA alone is not enough here: a line of another type may carry the same number, so only
    // 'ART' lines block the deletion.
    if (postoji(db, QStringLiteral("SELECT 1 FROM STAVKE_RACUNA WHERE SIFRA = ? AND TIP_STAVKE = 'ART' LIMIT 1"),
                sifra))
        throw Error(QStringLiteral("Nije dozvoljeno brisanje jer za ovaj artikal postoje računi."));
    // Reached only when both guards found nothing.
    db::deleteUnused(db, QStringLiteral("ARTIKLI"), sifra);
}

void osvjeziBarCodeString(db::Database &db, const QVariant &sifra)
{
    const QString barkod = db.scalar(QStringLiteral("SELECT BARKOD FROM ARTIKLI WHERE SIFRA = ?"), {sifra}).toString();
    db.exec(QStringLiteral("UPDATE ARTIKLI SET BarCodeString = ? WHERE SIFRA = ?"), {Code128Tekst(barkod), sifra});
}

QVariant artikalSBarkodom(db::Database &db, const QString &barkod)
{
    // Without regard to letter case, on the barcode's unique index.
    const QVariant sifra = nadjiArtikal(db, StupacArtikla::Barkod, barkod);
    if (!sifra.isValid())
        throw Error(QStringLiteral("Nema artikla s barkodom \"%1\".").arg(barkod));
    return sifra;
}

bool promjenaGrupePorezaDozvoljena(db::Database &db, const QVariant &sifra, const QVariant &stara,
                                   const QVariant &nova)
{
    // Starts as true so that a failed read leaves the article counted as moved.
    bool kretanja = true;
    try {
        kretanja = masterdata::artikalImaKretanja(db, sifra);
    } catch (const Error &) {
    }
    if (!kretanja)
        return true;
    // Both rates must be found and be equal: 25 to 25 is allowed, 25 to 13 is not, and a group
    // without a rate refuses the change even if both lack one.
    const std::optional<double> staraStopa = core::stopaGrupePoreza(db, stara);
    const std::optional<double> novaStopa = core::stopaGrupePoreza(db, nova);
    return staraStopa && novaStopa && *staraStopa == *novaStopa;
}

QString stopaArtiklaZakljucana()
{
    return QStringLiteral("Nije dozvoljeno direktno mijenjati stopu poreza jer je artikal evidentiran na dokumentima. "
                          "Za promjenu grupe poreza koristite zapisnik o promjeni grupe poreza.");
}

} // namespace velto::stock
