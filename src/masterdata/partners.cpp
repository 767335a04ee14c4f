/*
 * Checks and inserts new partners, recognises the built-in ones and turns codes into names.
 * upisiNovogPartnera() goes from the name through the lengths and numbers to the look-ups for
 * duplicates, and the first failure is thrown as an OdbijeniPartner that carries the field and the
 * message. Only when all checks have passed is the row written and its code returned.
 */
#include "masterdata/partners.h"

#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/transaction.h"
#include "db/values.h"
#include "masterdata/namecheck.h"

namespace velto::masterdata {

namespace {

const QString prijenos = QStringLiteral("Prijenos iz prošle godine");
const QString kupacUMaloprodaji = QStringLiteral("Kupac u maloprodaji");

// One length rule. The pointer to member says which text of the partner it applies to, so a single
// loop can check them all; a new limit needs just another row in the table.
struct Duljina
{
    PoljePartnera polje;
    const QString NoviPartner::*tekst;
    int najvise;
    bool obavezno;
    const char *poruka;
};

// The length checks in the order the dialog reports them.
const Duljina duljine[] = {
    { PoljePartnera::Adresa, &NoviPartner::adresa, 80, true, "Adresa je duža od 80 znakova ili nije upisana" },
    { PoljePartnera::Mjesto, &NoviPartner::mjesto, 80, true, "Mjesto je duže od 80 znakova ili nije upisano" },
    { PoljePartnera::Telefon, &NoviPartner::telefon, 80, false, "Telefon je duži od 80 znakova" },
    { PoljePartnera::Oib, &NoviPartner::oib, 40, false, "OIB je duži od 40 znakova" },
    { PoljePartnera::MbJmbg, &NoviPartner::mbJmbg, 40, false, "MB/JMBG je duži od 40 znakova" },
    { PoljePartnera::ZiroRacun, &NoviPartner::ziroRacun, 80, false, "Žiro račun je duži od 80 znakova" },
    { PoljePartnera::Ostalo, &NoviPartner::ostalo, 255, false, "Ostalo je duže od 255 znakova" },
};

// Returns the number or throws with the given field, so the caller needs no check of its own.
double broj(const QString &tekst, PoljePartnera polje, const char *poruka)
{
    const std::optional<double> value = core::readNumber(tekst);
    if (!value)
        throw OdbijeniPartner(polje, QString::fromUtf8(poruka));
    return *value;
}

} // namespace

int upisiNovogPartnera(db::Database &db, const NoviPartner &p)
{
    if (const auto refused = provjeriNaziv(p.naziv, "PARTNERI"))
        throw OdbijeniPartner(PoljePartnera::Naziv, *refused);
    for (const Duljina &d : duljine) {
        const QString &tekst = p.*d.tekst;
        // An address of 80 characters passes and one of 81 is refused. An empty text fails only
        // where the field is required. size() counts UTF-16 units.
        if ((d.obavezno && tekst.isEmpty()) || tekst.size() > d.najvise)
            throw OdbijeniPartner(d.polje, QString::fromUtf8(d.poruka));
    }
    // Both numbers are read before the transaction starts, so a wrong one is refused without
    // taking the lock.
    const double rabat = broj(p.rabat, PoljePartnera::Rabat, "Rabat nije upisan kao broj");
    const double odgoda = broj(p.odgoda, PoljePartnera::Odgoda, "Odgoda plaćanja nije upisana kao broj");

    // The look-ups and the insert share one write lock, so that a partner
    // added meanwhile by another instance is seen.
    db::Transaction transaction(db);
    // Names that differ only in letter case are one partner, as the unique
    // index on the name has it; so are tax numbers.
    if (db.scalar(upitPartneraPoNazivu(), { p.naziv }).isValid())
        throw OdbijeniPartner(
            PoljePartnera::Naziv, QStringLiteral("Partner sa nazivom '%1' je već upisan.").arg(p.naziv));
    // Partners without a tax number are not compared, so there can be several of them.
    if (!p.oib.isEmpty()
        && db.scalar(upitPartneraPoOibu(), { p.oib }).isValid())
        throw OdbijeniPartner(PoljePartnera::Oib, QStringLiteral("Partner sa OIB-om '%1' je već upisan.").arg(p.oib));

    // The delivery method is optional. A value holding 3 is stored as 3; an empty one or a text
    // that is no number leaves isNumber false and stores null.
    bool isNumber = false;
    const qlonglong nacin = p.nacinIsporuke.toString().toLongLong(&isNumber);
    const int sifra = int(
        db.insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, ADRESA, MJESTO, TELEFON, OIB, \"MB/JMBG\", ZIRO_RACUN, "
                                 "OSTALO, RABAT, ODGODA, NacinIsporuke, Kupac, Dobavljac) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            { p.naziv, p.adresa, p.mjesto, p.telefon, p.oib, p.mbJmbg, p.ziroRacun, p.ostalo, rabat, odgoda,
                isNumber ? QVariant(nacin) : QVariant(), db::yesNo(p.kupac), db::yesNo(p.dobavljac) }));
    transaction.commit();
    return sifra;
}

QString upitPartneraPoNazivu()
{
    // The key function wraps the column and the parameter alike, so callers bind the name as
    // typed.
    return QStringLiteral("SELECT 1 FROM PARTNERI WHERE %1 = %2")
        .arg(db::croatianKey(QStringLiteral("NAZIV")), db::croatianKey(QStringLiteral("?")));
}

QString upitPartneraPoOibu()
{
    // The index holds only partners with a tax number; the statement says
    // so too, or the engine reads every partner.
    return QStringLiteral("SELECT 1 FROM PARTNERI WHERE %1 = %2 AND OIB IS NOT NULL AND OIB <> ''")
        .arg(db::croatianKey(QStringLiteral("OIB")), db::croatianKey(QStringLiteral("?")));
}

bool ugradeniPartner(const QString &naziv)
{
    // The comparison is exact, letter case included, unlike the look-up for duplicates.
    return naziv == prijenos || naziv == kupacUMaloprodaji;
}

std::optional<QString> zabranaBrisanjaPartnera(const QString &naziv)
{
    if (naziv == prijenos)
        return QStringLiteral("Prijenos iz prošle godine ne možete izbrisati");
    if (naziv == kupacUMaloprodaji)
        return QStringLiteral("Kupca u maloprodaji ne možete izbrisati");
    // No text means that the partner may be deleted.
    return std::nullopt;
}

QString nazivPoSifri(db::Database &db, const char *table, const QVariant &sifra)
{
    if (sifra.isNull())
        return {};
    // A table name cannot be a bound parameter, so it is put into the statement itself; table must
    // therefore be a fixed name from the code, never typed text. A code without a row gives an
    // empty name.
    return db.scalar(QStringLiteral("SELECT NAZIV FROM %1 WHERE SIFRA = ?").arg(QLatin1String(table)), { sifra })
        .toString();
}

} // namespace velto::masterdata
