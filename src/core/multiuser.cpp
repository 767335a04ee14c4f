#include "core/multiuser.h"

#include "db/database.h"

#include <QStringList>

namespace velto::core {

namespace {

QStringList tablesOf(PrivremeneStavke kind)
{
    switch (kind) {
    case PrivremeneStavke::Meduskladisnice:
        return {QStringLiteral("STAVKE_MEDUSKLADISNICA_PRIVREMENO")};
    case PrivremeneStavke::IzmjeneCijena:
        return {QStringLiteral("STAVKE_IZMJENA_CIJENA_PRIVREMENO")};
    case PrivremeneStavke::Narudzbenice:
        return {QStringLiteral("STAVKE_NARUDZBENICE_PRIVREMENO")};
    case PrivremeneStavke::Inventure:
        return {QStringLiteral("STAVKE_INVENTURA_PRIVREMENO")};
    case PrivremeneStavke::Specifikacije:
        return {QStringLiteral("STAVKE_SPECIFIKACIJA_PRIVREMENO")};
    case PrivremeneStavke::Rezervacije:
        return {QStringLiteral("STAVKE_REZERVACIJA_PRIVREMENO")};
    case PrivremeneStavke::RadniNalozi:
        return {QStringLiteral("STAVKE_RADNIH_NALOGA_PRIVREMENO"),
                QStringLiteral("STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO")};
    case PrivremeneStavke::Racuni:
        return {QStringLiteral("STAVKE_RACUNA_PRIVREMENO")};
    case PrivremeneStavke::Primke:
        return {QStringLiteral("STAVKE_PRIMKE_PRIVREMENO")};
    case PrivremeneStavke::PovratniceDobavljacima:
        return {QStringLiteral("STAVKE_POVRATNICA_DOBAVLJACIMA_PRIVREMENO")};
    case PrivremeneStavke::Rashodi:
        return {QStringLiteral("STAVKE_RASHODA_PRIVREMENO")};
    case PrivremeneStavke::Izdatnice:
        return {QStringLiteral("STAVKE_IZDATNICA_PRIVREMENO")};
    case PrivremeneStavke::Povratnice:
        return {QStringLiteral("STAVKE_POVRATNICA_PRIVREMENO")};
    case PrivremeneStavke::Odjave:
        return {QStringLiteral("STAVKE_ODJAVA_PRIVREMENO")};
    }
    return {};
}

} // namespace

int NovaMultiuserSifra(db::Database &db)
{
    return int(db.insert(QStringLiteral("INSERT INTO Multiuser DEFAULT VALUES")));
}

void VratiMultiuserSifru(db::Database &db, int code)
{
    db.exec(QStringLiteral("DELETE FROM Multiuser WHERE SIFRA = ?"), {code});
}

void ObrisiPrivremene(db::Database &db, PrivremeneStavke kind, int code)
{
    // Table names come from the list above, never from outside.
    for (const QString &table : tablesOf(kind))
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Multiuser_sifra = ?").arg(table), {code});
}

} // namespace velto::core
