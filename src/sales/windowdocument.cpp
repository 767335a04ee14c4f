/*
 * Translates between a document's kind and its window text, and reaches the posted header in the
 * database. zaglavlje turns a document into a table, a condition and key values, which
 * postojiZaglavlje and upisiUZaglavlje put into their SQL; the placeholders and the key values
 * must keep the same order.
 */
#include "sales/windowdocument.h"

#include "core/documenttotals.h"
#include "db/database.h"
#include "sales/posting/salesheader.h"

#include <QSqlQuery>

namespace velto::sales {

std::optional<core::SalesDocument> vrstaDokumenta(const QString &tipDokumenta, bool detaljniRacun)
{
    if (tipDokumenta == u"Račun")
        return detaljniRacun ? core::SalesDocument::RacunDetaljno : core::SalesDocument::Racun;
    if (tipDokumenta == u"Ponuda")
        return core::SalesDocument::Ponuda;
    if (tipDokumenta == u"Predračun")
        return core::SalesDocument::Predracun;
    if (tipDokumenta == u"Otpremnica")
        return core::SalesDocument::Otpremnica;
    return std::nullopt;
}

QString tipDokumenta(core::SalesDocument vrsta)
{
    // There is no default case, so compilers can warn when a new kind is not handled; reaching the
    // end of the function is undefined behaviour.
    switch (vrsta) {
    case core::SalesDocument::Racun:
    case core::SalesDocument::RacunDetaljno:
        return QStringLiteral("Račun");
    case core::SalesDocument::Otpremnica:
        return QStringLiteral("Otpremnica");
    case core::SalesDocument::Ponuda:
        return QStringLiteral("Ponuda");
    case core::SalesDocument::Predracun:
        return QStringLiteral("Predračun");
    }
    Q_UNREACHABLE();
}

ZaglavljeDokumenta zaglavlje(const ProdajniDokument &d)
{
    const int broj = core::wholeNumber(d.upisaniBroj);
    // A delivery note has no book, so its key has three parts: warehouse 2, year 2024 and "15"
    // give 2, 2024, 15. The other kinds add IRA after the warehouse.
    if (d.vrsta == core::SalesDocument::Otpremnica) {
        return { d.vrsta, core::headerTable(d.vrsta), QStringLiteral("SIFRA_PARTNERA"),
            QStringLiteral("SKLADISTE = ? AND GODINA = ? AND BROJ_OTPREMNICE = ?"), { d.skladiste, d.godina, broj } };
    }
    return { d.vrsta, core::headerTable(d.vrsta), QStringLiteral("\"SIFRA PARTNERA\""),
        QStringLiteral("SKLADISTE = ? AND IRA = ? AND GODINA = ? AND \"BROJ RACUNA\" = ?"),
        { d.skladiste, d.ira, d.godina, broj } };
}

bool postojiZaglavlje(db::Database &db, const ZaglavljeDokumenta &z)
{
    return db.exec(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(z.tablica, z.uvjet), z.kljuc).next();
}

void upisiUZaglavlje(
    db::Database &db, const ZaglavljeDokumenta &z, const QString &stupci, const QVariantList &vrijednosti)
{
    // The placeholders of SET come before those of WHERE, so the new values go first and the key
    // last.
    db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(z.tablica, stupci, z.uvjet), vrijednosti + z.kljuc);
}

} // namespace velto::sales
