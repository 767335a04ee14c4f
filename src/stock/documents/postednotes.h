#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// What the lists of posted receiving notes read: the header figures of the
// chosen note, and the table of them all with the sums of their lines.
namespace velto::stock {

// A posted note's header as the list shows it; empty texts where the note
// has no value (or its supplier is no longer known).
struct ZaglavljePrimke
{
    QString datum;
    QString dobavljac;
    QString dokumentDobavljaca;
    QString datumDokumentaDobavljaca;
};

// The note of that number, or nothing when no posted note has it.
std::optional<ZaglavljePrimke> ZaglavljeProknjizenePrimke(db::Database &db, int skladiste, int godina, int broj);

} // namespace velto::stock
