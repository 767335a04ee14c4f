#pragma once

#include "db/error.h"
#include "stock/engine/salesline.h"

#include <QList>
#include <utility>
#include <QString>

namespace velto::db {
class Database;
}

namespace velto::sales {

// One service line as the clerk entered it in the service-line dialog,
// before it is written to a document.
struct ServiceEntry
{
    int usluga = 0; // USLUGE.SIFRA
    QString grupaPoreza; // the name of the service's tax group
    double stopa = 0; // that group's rate in percent
    int tipOporezivanja = 0; // of the sales condition chosen for the line
    double kolicina = 0;
    double cijena = 0; // without tax, before the discount
    double vrijednost = 0; // without tax, before the discount, as entered
    double rabat = 0; // discount in percent
    QString opis;
    QList<int> djelatnici; // DJELATNICI.SIFRA of the employees who did the work
};

// A service line that cannot be written as entered; its message is the
// one the clerk reads.
class ServiceLineError : public Error
{
public:
    using Error::Error;
};

// The field whose entry a check refused; the dialog puts the focus there.
enum class ServiceEntryField { Usluga, Kolicina, Opis };

class ServiceEntryRefused : public ServiceLineError
{
public:
    ServiceEntryRefused(ServiceEntryField field, QString message)
        : ServiceLineError(std::move(message)), m_field(field)
    {
    }
    ServiceEntryField field() const { return m_field; }

private:
    ServiceEntryField m_field;
};

// The checks before a line is written, in this order: the service's code
// (the list's bound value, empty while none is chosen) names a service,
// the quantity as shown is not 0 (a negative one passes), the description
// has at most 255 characters. Throws ServiceEntryRefused, or velto::Error
// for a quantity that is no number.
void ProvjeriUnos(db::Database &db, const QString &usluga, const QString &kolicina, const QString &opis);

// The line the entry makes: a service holds no stock and has no purchase
// price, so all of its net value is margin. A treatment that taxes nothing
// writes the rate 0 under the service's tax group.
stock::SalesLine serviceSalesLine(const ServiceEntry &entry);

} // namespace velto::sales
