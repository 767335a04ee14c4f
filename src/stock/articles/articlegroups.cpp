/*
 * Checks, stores and deletes article groups, and reads the margins a group gives to an article. An
 * entry dialog's texts go through provjeriGrupuArtikala first and then to upisiGrupuArtikala,
 * which parses the margins again with the same readNumber.
 */
#include "stock/articles/articlegroups.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "db/references.h"
#include "db/transaction.h"
#include "masterdata/namecheck.h"

#include <QSqlQuery>

namespace velto::stock {

std::optional<OdbijenaGrupa> provjeriGrupuArtikala(const NovaGrupaArtikala &grupa)
{
    using Polje = OdbijenaGrupa::Polje;
    // The name is checked against the table too, and its message is passed on unchanged.
    if (const auto odbijen = masterdata::provjeriNaziv(grupa.naziv, "GRUPE_A"))
        return OdbijenaGrupa{Polje::Naziv, *odbijen};
    if (!core::readNumber(grupa.veleprodajnaMarza))
        return OdbijenaGrupa{Polje::VeleprodajnaMarza, QStringLiteral("Veleprodajna marža nije ispravno upisana")};
    if (!core::readNumber(grupa.maloprodajnaMarza))
        return OdbijenaGrupa{Polje::MaloprodajnaMarza, QStringLiteral("Maloprodajna marža nije ispravno upisana")};
    return std::nullopt;
}

int upisiGrupuArtikala(db::Database &db, const NovaGrupaArtikala &grupa)
{
    // A margin that cannot be read would be stored as 0 here, which is why the check has to come
    // first.
    return db.insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV, VELEPRODAJNA_MARZA, MALOPRODAJNA_MARZA) "
                                    "VALUES (?, ?, ?)"),
                     {grupa.naziv, core::readNumber(grupa.veleprodajnaMarza).value_or(0),
                      core::readNumber(grupa.maloprodajnaMarza).value_or(0)});
}

void izbrisiGrupuArtikala(db::Database &db, int sifra)
{
    // The check for use and the deletion share one transaction; the throw leaves it without a
    // commit.
    db::Transaction transaction(db);
    if (db::usedBy(db, QStringLiteral("GRUPE_A"), sifra))
        throw Error(QStringLiteral("Grupu artikala koriste artikli ili cjenici i ne možete je izbrisati"));
    db.exec(QStringLiteral("DELETE FROM GRUPE_A WHERE SIFRA = ?"), {sifra});
    transaction.commit();
}

std::optional<MarzeGrupe> marzeArtikla(db::Database &db, int sifraArtikla)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT GRUPE_A.VELEPRODAJNA_MARZA, GRUPE_A.MALOPRODAJNA_MARZA FROM ARTIKLI "
                                         "INNER JOIN GRUPE_A ON ARTIKLI.GRUPA_A = GRUPE_A.SIFRA WHERE ARTIKLI.SIFRA = ?"),
                          {sifraArtikla});
    if (!q.next())
        return std::nullopt;
    // A margin that is NULL in the table comes out as 0.
    return MarzeGrupe{q.value(0).toDouble(), q.value(1).toDouble()};
}

} // namespace velto::stock
