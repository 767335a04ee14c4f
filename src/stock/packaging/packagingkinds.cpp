/*
 * Checks the name, unit and price of a packaging kind and inserts or deletes kinds in AMBALAZA.
 * The rules for all three data sit in provjeriPodatakAmbalaze, and a refusal carries which of them
 * failed, so that a form can focus its field.
 */
#include "stock/packaging/packagingkinds.h"

#include "core/numberformat.h"
#include "db/columnlimits.h"
#include "db/database.h"
#include "db/references.h"

namespace velto::stock {

QVariant provjeriPodatakAmbalaze(PodatakAmbalaze podatak, const QString &vrijednost)
{
    switch (podatak) {
    case PodatakAmbalaze::Naziv: {
        // Looked up by table and column, so the check and the message use the same number.
        const int najvise = db::textLimit(QStringLiteral("AMBALAZA"), QStringLiteral("NAZIV"))->maxLength;
        if (vrijednost.isEmpty() || vrijednost.size() > najvise)
            throw NeispravnaAmbalaza(
                podatak, QStringLiteral("Naziv je duži od %1 znakova ili nije upisan").arg(najvise));
        return vrijednost;
    }
    case PodatakAmbalaze::JedinicaMjere: {
        const int najvise = db::textLimit(QStringLiteral("AMBALAZA"), QStringLiteral("JED_M"))->maxLength;
        if (vrijednost.isEmpty() || vrijednost.size() > najvise)
            throw NeispravnaAmbalaza(
                podatak, QStringLiteral("Jedinica mjere je duža od %1 znaka ili nije upisana").arg(najvise));
        return vrijednost;
    }
    case PodatakAmbalaze::Cijena:
        break;
    }
    // The price alone leaves the switch; it is returned as a double and not as the typed text.
    const std::optional<double> cijena = core::readNumber(vrijednost);
    if (!cijena)
        throw NeispravnaAmbalaza(podatak, QStringLiteral("Cijena nije ispravno upisana"));
    return *cijena;
}

int upisiNovuAmbalazu(db::Database &db, const QString &naziv, const QString &jedinicaMjere, const QString &cijena)
{
    // All three are checked before the insert, so a refusal writes nothing. The first bad one
    // decides the exception: with both unit and price wrong, the unit is reported.
    const QVariant n = provjeriPodatakAmbalaze(PodatakAmbalaze::Naziv, naziv);
    const QVariant j = provjeriPodatakAmbalaze(PodatakAmbalaze::JedinicaMjere, jedinicaMjere);
    const QVariant c = provjeriPodatakAmbalaze(PodatakAmbalaze::Cijena, cijena);
    return int(db.insert(QStringLiteral("INSERT INTO AMBALAZA (NAZIV, JED_M, CIJENA) VALUES (?, ?, ?)"), { n, j, c }));
}

void obrisiAmbalazu(db::Database &db, int ambalaza)
{
    db::deleteUnused(db, QStringLiteral("AMBALAZA"), ambalaza);
}

} // namespace velto::stock
