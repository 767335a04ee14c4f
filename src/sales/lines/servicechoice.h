#pragma once

#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// What the service-line dialogs read of a service.
namespace velto::sales {

struct GrupaPorezaUsluge
{
    double stopa = 0; // in percent
    QString naziv;
};

struct UslugaZaStavku
{
    QString jedinicaMjere; // JED_M
    double cijena = 0; // without tax
    std::optional<GrupaPorezaUsluge> grupa; // none when the service's group is not found
};

// None for a code that names no service.
std::optional<UslugaZaStavku> uslugaZaStavku(db::Database &db, int usluga);

} // namespace velto::sales
