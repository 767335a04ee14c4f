#pragma once

#include "core/itemgridbinding.h"
#include "core/salesdocument.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

namespace velto::db {
class Database;
}

// What the pick lists of posted offers and pro-formas read and delete: the
// documents of one book of the working warehouse and year.
namespace velto::sales {

inline bool jePonuda(core::SalesDocument vrsta)
{
    return vrsta == core::SalesDocument::Ponuda;
}

// The key's values in the order of the key columns.
QVariantList vrijednostiKljuca(const core::SalesDocumentKey &key);

// The chosen document as the list shows it beside the numbers: its date,
// its customer's and its sales condition's names (empty when gone) and,
// for an offer, whether it was marked as realised.
struct PrikazDokumenta
{
    QDate datum;
    QString kupac;
    QString uvjetProdaje;
    bool realizirana = false;
};
std::optional<PrikazDokumenta> prikazDokumenta(
    db::Database &db, core::SalesDocument vrsta, const core::SalesDocumentKey &key);

// Deletes the posted document with its lines, in one transaction; false
// when there is none under the key.
bool ObrisiDokument(db::Database &db, core::SalesDocument vrsta, const core::SalesDocumentKey &key);

} // namespace velto::sales
