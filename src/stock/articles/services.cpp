/*
 * Adds and deletes rows of USLUGE behind rules that are checked before any write. Adding turns the
 * typed texts into values and refuses the first entry that fails, naming the field so the dialog
 * can point to it. Deleting first looks for invoice lines that use the service.
 */
#include "stock/articles/services.h"

#include "core/numberformat.h"
#include "core/taxedprices.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/references.h"

namespace velto::stock {

int upisiUslugu(db::Database &db, const NovaUsluga &usluga)
{
    if (!core::stopaGrupePoreza(db, usluga.grupaPoreza))
        throw OdbijenaUsluga(PoljeUsluge::GrupaPoreza, QStringLiteral("Grupa poreza nije ispravno upisana"));
    // Lengths are counted in QChar units, and the limits themselves are allowed: a unit "kom"
    // passes with 3, while "sati" is refused with 4.
    if (usluga.naziv.isEmpty() || usluga.naziv.size() > 255)
        throw OdbijenaUsluga(PoljeUsluge::Naziv, QStringLiteral("Naziv je duži od 255 znakova ili nije upisan"));
    if (usluga.jedinicaMjere.isEmpty() || usluga.jedinicaMjere.size() > 3)
        throw OdbijenaUsluga(PoljeUsluge::JedinicaMjere,
                             QStringLiteral("Jedinica mjere je duža od 3 znaka ili nije upisana"));
    const std::optional<double> cijena = core::readNumber(usluga.cijena);
    if (!cijena)
        throw OdbijenaUsluga(PoljeUsluge::Cijena, QStringLiteral("Cijena nije ispravno upisana"));
    // Price and duration both start as "0" in NovaUsluga, so entries left alone pass, while a text
    // that is no number is refused.
    const std::optional<double> trajanje = core::readNumber(usluga.trajanje);
    if (!trajanje)
        throw OdbijenaUsluga(PoljeUsluge::Trajanje, QStringLiteral("Trajanje nije ispravno upisana"));
    // NAZIV compares without regard to letter case, as its unique index does.
    if (db.scalar(QStringLiteral("SELECT 1 FROM USLUGE WHERE %1 = %2")
                      .arg(db::croatianKey(QStringLiteral("NAZIV")), db::croatianKey(QStringLiteral("?"))),
              { usluga.naziv })
            .isValid())
        throw OdbijenaUsluga(std::nullopt,
                             QStringLiteral("Usluga sa nazivom '%1' je već upisana.").arg(usluga.naziv));
    // The group key is converted with toInt() only here, after the first check has found a rate
    // for it.
    return int(db.insert(
        QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M, GRUPA_P, CIJENA, TRAJANJE_MINUTA) VALUES (?, ?, ?, ?, ?)"),
        {usluga.naziv, usluga.jedinicaMjere, usluga.grupaPoreza.toInt(), *cijena, *trajanje}));
}

QString uslugaJeNaRacunima()
{
    return QStringLiteral("Ova usluga je upisana na nekim računima i nije dozvoljeno njeno brisanje.");
}

void izbrisiUslugu(db::Database &db, const QVariant &sifra)
{
    // The kind has to be part of the test: a line of another kind with the same SIFRA does not
    // keep the service from being deleted.
    const qint64 stavki = db.scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA WHERE TIP_STAVKE = 'USL' AND SIFRA = ?"),
                                    {sifra})
                              .toLongLong();
    if (stavki > 0)
        throw Error(uslugaJeNaRacunima());
    db::deleteUnused(db, QStringLiteral("USLUGE"), sifra);
}

} // namespace velto::stock
