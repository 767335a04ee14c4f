#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace velto::db {
class Database;
}

// What the service-line dialogs read of a service and of the customer.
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

// The customer's discount in percent; 0 for none.
double rabatKupca(db::Database &db, const QVariant &kupac);

} // namespace velto::sales
