#pragma once

#include "db/error.h"

#include <QString>
#include <QVariant>

namespace velto::db {
class Database;
}

// The code list of returnable packaging (AMBALAZA): kinds with a name, a
// unit and a deposit price, named by their code from the ties to articles
// and from the packaging lines of documents.
namespace velto::stock {

enum class PodatakAmbalaze { Naziv, JedinicaMjere, Cijena };

// A name, unit or price the code list refuses, and which of them.
class NeispravnaAmbalaza : public Error
{
public:
    NeispravnaAmbalaza(PodatakAmbalaze podatak, const QString &poruka)
        : Error(poruka)
        , m_podatak(podatak)
    { }
    PodatakAmbalaze podatak() const { return m_podatak; }

private:
    PodatakAmbalaze m_podatak;
};

// The value to store for a name (1 to 40 characters, as typed), a unit (1
// to 3) or a price (a number in the regional format, also 0 or negative);
// throws NeispravnaAmbalaza.
QVariant provjeriPodatakAmbalaze(PodatakAmbalaze podatak, const QString &vrijednost);

// A new kind, its name, unit and price checked in that order; returns its
// code. A name the list already holds is refused by the database.
int upisiNovuAmbalazu(db::Database &db, const QString &naziv, const QString &jedinicaMjere, const QString &cijena);

// Deletes a kind that nothing names any more: no article's tie and no
// packaging line of a document, posted or being entered. Throws
// velto::Error naming who still uses it.
void obrisiAmbalazu(db::Database &db, int ambalaza);

} // namespace velto::stock
