#include "sales/prodajnidokument.h"

#include "core/documenttotals.h"
#include "db/database.h"

#include <QSqlQuery>

namespace velto::sales {

std::optional<core::SalesDocument> vrstaDokumenta(const ProdajniDokument &d)
{
    if (d.TipDokumenta == u"Račun")
        return d.DetaljniRacun ? core::SalesDocument::RacunDetaljno : core::SalesDocument::Racun;
    if (d.TipDokumenta == u"Ponuda")
        return core::SalesDocument::Ponuda;
    if (d.TipDokumenta == u"Predračun")
        return core::SalesDocument::Predracun;
    if (d.TipDokumenta == u"Otpremnica")
        return core::SalesDocument::Otpremnica;
    return std::nullopt;
}

ZaglavljeDokumenta zaglavlje(const ProdajniDokument &d, core::SalesDocument vrsta)
{
    const int broj = core::wholeNumber(d.broj);
    if (vrsta == core::SalesDocument::Otpremnica) {
        return { vrsta, QStringLiteral("OTPREMNICE"), QStringLiteral("SIFRA_PARTNERA"),
            QStringLiteral("SKLADISTE = ? AND GODINA = ? AND BROJ_OTPREMNICE = ?"), { d.skladiste, d.godina, broj } };
    }
    const QString tablica = vrsta == core::SalesDocument::Racun ? QStringLiteral("RACUNI")
        : vrsta == core::SalesDocument::RacunDetaljno           ? QStringLiteral("RACUNI_DETALJNO")
        : vrsta == core::SalesDocument::Ponuda                  ? QStringLiteral("PONUDE")
                                                                : QStringLiteral("PREDRACUNI");
    return { vrsta, tablica, QStringLiteral("\"SIFRA PARTNERA\""),
        QStringLiteral("SKLADISTE = ? AND IRA = ? AND GODINA = ? AND \"BROJ RACUNA\" = ?"),
        { d.skladiste, core::wholeNumber(d.knjiga), d.godina, broj } };
}

bool postojiZaglavlje(db::Database &db, const ZaglavljeDokumenta &z)
{
    return db.exec(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(z.tablica, z.uvjet), z.kljuc).next();
}

void upisiUZaglavlje(
    db::Database &db, const ZaglavljeDokumenta &z, const QString &stupci, const QVariantList &vrijednosti)
{
    db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(z.tablica, stupci, z.uvjet), vrijednosti + z.kljuc);
}

} // namespace velto::sales
