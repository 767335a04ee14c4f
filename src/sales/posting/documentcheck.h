#pragma once

#include "db/error.h"

#include <QString>

namespace velto::db {
class Database;
}

namespace velto::sales {

// A sales document that cannot take lines or be posted yet: a list of its
// header names no row. Says which list, so that the window can put the
// focus there.
class NepotpunDokument : public Error
{
public:
    enum class Polje { Kupac, Uvjet, Knjiga };

    NepotpunDokument(Polje polje, const QString &message)
        : Error(message)
        , m_polje(polje)
    { }

    Polje polje() const { return m_polje; }

private:
    Polje m_polje;
};

// The customer, the sales condition and the book of outgoing invoices
// chosen in the window's lists, by their codes (empty when none is
// chosen), in this order: throws NepotpunDokument with "Nije izabran kupac
// !", "Nije izabran uvjet prodaje !" or "Nije izabrana knjiga IRA !" for
// the first that names no row. Reads nothing else. A delivery note's hidden
// book list still holds its book, so the check is the same for every
// kind.
void ProvjeriDokument(db::Database &db, const QString &kupac, const QString &uvjet, const QString &knjiga);

} // namespace velto::sales
