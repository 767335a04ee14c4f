#include "stock/articles/servicearticles.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/transaction.h"

#include <optional>

namespace velto::stock {

namespace {

std::optional<int> sifra(const QVariant &value)
{
    bool ok = false;
    const int broj = value.toString().toInt(&ok);
    return ok ? std::optional(broj) : std::nullopt;
}

// An article the service consumes none of, or less, would come back into
// stock when the service is invoiced.
double kolicinaArtiklaUsluge(const QString &kolicina)
{
    const double koliko = core::requireNumber(kolicina);
    if (core::round10(koliko) <= 0)
        throw Error(QStringLiteral("Količina artikla usluge mora biti veća od nule."));
    return koliko;
}

} // namespace

QSqlQuery artikliUsluge(db::Database &db, const QVariant &usluga)
{
    const std::optional<int> sifraUsluge = sifra(usluga);
    return db.select(QStringLiteral("SELECT ARTIKLI.OPIS AS Sifra, ARTIKLI.NAZIV AS Naziv, "
                                    "USLUGE_SPECIFIKACIJA_ARTIKALA.KOLICINA AS Kolicina, "
                                    "USLUGE_SPECIFIKACIJA_ARTIKALA.USLUGA, USLUGE_SPECIFIKACIJA_ARTIKALA.ARTIKAL "
                                    "FROM USLUGE_SPECIFIKACIJA_ARTIKALA INNER JOIN ARTIKLI "
                                    "ON USLUGE_SPECIFIKACIJA_ARTIKALA.ARTIKAL = ARTIKLI.SIFRA "
                                    "WHERE USLUGE_SPECIFIKACIJA_ARTIKALA.USLUGA = ?"),
        { sifraUsluge ? QVariant(*sifraUsluge) : QVariant() });
}

void upisiArtikalUsluge(db::Database &db, const QVariant &usluga, const QVariant &artikal, const QString &kolicina)
{
    const std::optional<int> sifraArtikla = sifra(artikal);
    if (!sifraArtikla)
        throw NeizabranArtikal(QStringLiteral("Nije izabran artikal !"));
    if (!db.scalar(QStringLiteral("SELECT 1 FROM ARTIKLI WHERE SIFRA = ?"), { *sifraArtikla }).isValid())
        throw NeizabranArtikal(QStringLiteral("Artikal nije izabran"));
    const std::optional<int> sifraUsluge = sifra(usluga);
    if (!sifraUsluge)
        throw Error(QStringLiteral("Nema tekućeg zapisa."));
    const QVariantList kljuc { *sifraUsluge, *sifraArtikla };
    const double koliko = kolicinaArtiklaUsluge(kolicina);
    try {
        // On its own, so that a refused row leaves a caller's transaction
        // usable for the look-up below, as a server requires.
        db::Transaction upis(db);
        db.exec(
            QStringLiteral("INSERT INTO USLUGE_SPECIFIKACIJA_ARTIKALA (USLUGA, ARTIKAL, KOLICINA) VALUES (?, ?, ?)"),
            kljuc + QVariantList { koliko });
        upis.commit();
    } catch (const db::DbError &) {
        // The key refuses a second row; two users adding the same article
        // meet here too. Any other refusal is passed on as it is.
        if (db.scalar(
                  QStringLiteral("SELECT 1 FROM USLUGE_SPECIFIKACIJA_ARTIKALA WHERE USLUGA = ? AND ARTIKAL = ?"), kljuc)
                .isValid())
            throw Error(QStringLiteral("Ova stavka je već upisana."));
        throw;
    }
}

double promijeniKolicinuArtiklaUsluge(db::Database &db, int usluga, int artikal, const QString &kolicina)
{
    const double koliko = kolicinaArtiklaUsluge(kolicina);
    db.exec(QStringLiteral("UPDATE USLUGE_SPECIFIKACIJA_ARTIKALA SET KOLICINA = ? WHERE USLUGA = ? AND ARTIKAL = ?"),
        { koliko, usluga, artikal });
    return koliko;
}

void izbrisiArtikalUsluge(db::Database &db, int usluga, int artikal)
{
    db.exec(QStringLiteral("DELETE FROM USLUGE_SPECIFIKACIJA_ARTIKALA WHERE USLUGA = ? AND ARTIKAL = ?"),
        { usluga, artikal });
}

} // namespace velto::stock
