#pragma once

#include "core/salesdocument.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <optional>

namespace velto::db {
class Database;
}

// The sales document a sales document window holds, as the choices of its
// customer, condition and book, the header dialog and the posting read it,
// and the posted header a correction writes into.
namespace velto::sales {

struct ProdajniDokument
{
    core::SalesDocument vrsta = core::SalesDocument::Racun;
    bool ispravak = false; // Tag "ISPRAVAK": a posted document
    int skladiste = 0;
    int godina = 0;
    int ira = 0; // the book of outgoing invoices, 0 while none is chosen; a delivery note has none
    QString upisaniBroj; // the number as typed in the window
    QDate datum;
    int kupac = 0; // PARTNERI.SIFRA
    int uvjetProdaje = 0;
    int situacija = 0; // 0: none
    int multiuserRacun = 0; // the code of the window's temporary lines
};

// The kind of the window's TipDokumenta ("Račun", "Ponuda", "Predračun" or
// "Otpremnica"), a "Račun" kept in RACUNI_DETALJNO a detailed invoice;
// none for any other text.
std::optional<core::SalesDocument> vrstaDokumenta(const QString &tipDokumenta, bool detaljniRacun);

// The kind's name, as the window's TipDokumenta holds it; a detailed
// invoice is a "Račun" too.
QString tipDokumenta(core::SalesDocument vrsta);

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

// The header of the document; a detailed invoice's lies in
// RACUNI_DETALJNO. Throws velto::Error when the number is no whole number.
ZaglavljeDokumenta zaglavlje(const ProdajniDokument &dokument);

// Whether the posted header is there.
bool postojiZaglavlje(db::Database &db, const ZaglavljeDokumenta &zaglavlje);

// Sets the columns of the header ("A = ?, B = ?") to the values.
void upisiUZaglavlje(
    db::Database &db, const ZaglavljeDokumenta &zaglavlje, const QString &stupci, const QVariantList &vrijednosti);

} // namespace velto::sales
