#pragma once

#include "core/itemgridbinding.h"

#include <QString>
#include <QVariantList>

#include <optional>

namespace velto::db {
class Database;
}

// The sales document a sales document window holds, as the choices of its
// customer, condition and book read it, and the posted header a correction
// writes into.
namespace velto::sales {

struct ProdajniDokument
{
    QString TipDokumenta; // "Račun", "Ponuda", "Predračun" or "Otpremnica"
    bool ispravak = false; // Tag "ISPRAVAK": a posted document
    bool DetaljniRacun = false;
    int skladiste = 0;
    int godina = 0;
    QString knjiga; // the book list's code
    QString broj; // the number field
};

// The kind of the window's TipDokumenta; none for any other text.
std::optional<core::SalesDocument> vrstaDokumenta(const ProdajniDokument &dokument);

// The posted header of a document under correction, found by its key on
// the table's primary key.
struct ZaglavljeDokumenta
{
    core::SalesDocument vrsta;
    QString tablica;
    QString stupacKupca; // SIFRA_PARTNERA on a delivery note
    QString uvjet; // WHERE over the key
    QVariantList kljuc;
};

// The header of a document of one of the four kinds; a detailed receipt's
// lies in RACUNI_DETALJNO. Throws velto::Error when the book or the number
// is no whole number.
ZaglavljeDokumenta zaglavlje(const ProdajniDokument &dokument, core::SalesDocument vrsta);

// Whether the posted header is there.
bool postojiZaglavlje(db::Database &db, const ZaglavljeDokumenta &zaglavlje);

// Sets the columns of the header ("A = ?, B = ?") to the values.
void upisiUZaglavlje(
    db::Database &db, const ZaglavljeDokumenta &zaglavlje, const QString &stupci, const QVariantList &vrijednosti);

} // namespace velto::sales
