/*
 * Checks what the clerk typed for a service line and turns the finished entry into the line that
 * is written. ProvjeriUnos stops at the first refused field, whose name travels in the exception.
 */
#include "sales/lines/serviceentry.h"

#include "core/numberformat.h"
#include "sales/lines/servicechoice.h"
#include "sales/lines/servicelinevalues.h"
#include "stock/engine/taxationtypes.h"

namespace velto::sales {

void ProvjeriUnos(db::Database &db, const QString &usluga, const QString &kolicina, const QString &opis)
{
    // Empty text fails the conversion, so the database is not asked when no service is chosen.
    bool chosen = false;
    const int sifra = usluga.toInt(&chosen);
    if (!chosen || !uslugaZaStavku(db, sifra))
        throw ServiceEntryRefused(ServiceEntryField::Usluga, QStringLiteral("Nije izabrana usluga !"));
    if (core::requireNumber(kolicina) == 0)
        throw ServiceEntryRefused(ServiceEntryField::Kolicina, QStringLiteral("Količina ne može biti nula !"));
    // size() counts UTF-16 units, so a character outside the basic plane counts as two.
    if (opis.size() > 255)
        throw ServiceEntryRefused(ServiceEntryField::Opis, QStringLiteral("Opis je duži od 255 znakova !"));
}

stock::SalesLine serviceSalesLine(const ServiceEntry &entry)
{
    // Settled before the amounts are computed, so the tax amount and the rate written on the line
    // come from the same figure.
    const double stopa = stock::taxesNothing(entry.tipOporezivanja) ? 0 : entry.stopa;
    const ServiceLineAmounts amounts = serviceLineAmounts(entry.cijena, entry.vrijednost, entry.rabat, stopa);
    stock::SalesLine line;
    line.tipStavke = QStringLiteral("USL");
    line.sifra = entry.usluga;
    line.kolicina = entry.kolicina;
    line.rucPosto = 100;
    // The margin is the value after the discount, the same amount as line.vrijednost below; the
    // value before the discount is kept apart in vrijednostBezRabata.
    line.rucIznos = amounts.vrijednost;
    line.cijenaBezRabata = entry.cijena;
    line.vrijednostBezRabata = entry.vrijednost;
    line.rabatPosto = entry.rabat;
    line.rabatIznos = amounts.rabatIznos;
    line.cijena = amounts.cijena;
    line.vrijednost = amounts.vrijednost;
    line.grupaPoreza = entry.grupaPoreza;
    line.porezPosto = stopa;
    line.porezIznos = amounts.porezIznos;
    line.ukupno = amounts.ukupno;
    line.tipOporezivanja = entry.tipOporezivanja;
    line.opis = entry.opis;
    return line;
}

} // namespace velto::sales
