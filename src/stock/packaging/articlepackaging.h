#pragma once

#include "db/error.h"
#include "stock/packaging/packagingkinds.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace velto::db {
class Database;
}

// The returnable packaging that goes with each unit of an article
// (ARTIKLI_AMBALAZA): so many units of a packaging kind per unit sold or
// received. A tie has no key of its own: ties that agree in article, kind
// and quantity are alike, and a change or deletion takes one of them.
namespace velto::stock {

// One tie as the packaging window shows it, with its kind's data.
struct VezanaAmbalaza
{
    int ambalaza = 0; // AMBALAZA.SIFRA
    QString naziv;
    QString jedinicaMjere;
    double cijena = 0;
    double kolicina = 0;
};

// The ties of the article, by the kind's name.
QList<VezanaAmbalaza> ambalazaArtikla(db::Database &db, int artikal);

// A tie refused by the check of the entry dialog: the message, and whether
// the packaging kind (else the quantity) is to be corrected.
class OdbijenaAmbalaza : public Error
{
public:
    OdbijenaAmbalaza(bool ambalaza, const QString &poruka)
        : Error(poruka)
        , m_ambalaza(ambalaza)
    { }
    bool ambalaza() const { return m_ambalaza; }

private:
    bool m_ambalaza;
};

// ProvjeriAmbalazu: the chosen kind must be in AMBALAZA and the quantity a
// number other than 0 (negative is allowed). Returns the quantity; throws
// OdbijenaAmbalaza.
double provjeriAmbalazu(db::Database &db, const QVariant &ambalaza, const QString &kolicina);

// UpisiAmbalazuArtikla: adds a tie, whether or not the article already has
// one of that kind.
void upisiAmbalazuArtikla(db::Database &db, int artikal, int ambalaza, double kolicina);

// Deletes one tie; the kind stays in AMBALAZA and in other ties.
void izbrisiAmbalazuArtikla(db::Database &db, const VezanaAmbalaza &veza, int artikal);

// Changes the quantity of one tie.
void promijeniKolicinuAmbalaze(db::Database &db, const VezanaAmbalaza &veza, int artikal, const QString &kolicina);

// The kind's own data as changed in the packaging window's grid, for every
// article tied to it: the name (1 to 40 characters), the unit (1 to 3) or
// the price (a number); see provjeriPodatakAmbalaze.
void promijeniAmbalazu(db::Database &db, int ambalaza, PodatakAmbalaze podatak, const QString &vrijednost);

} // namespace velto::stock
