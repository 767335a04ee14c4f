#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace velto::db {
class Database;
}

// Situations: a job for one partner under which invoices, delivery notes,
// orders, specifikacije and stock documents are gathered.
namespace velto::sales {

struct SituationCorrection
{
    int broj = 0;
    QDate datum;
    QString opis;
    QString partner; // its name; empty for a situation without one
    QString Caption;
};

// A saved situation as its list shows it; the partner's name is empty when
// the situation names none or its partner is gone.
struct SituationDetails
{
    QDate datum;
    int sifraPartnera = 0;
    QString partner;
    QString opis;
};

// The situation of that number, if there is one.
std::optional<SituationDetails> procitajSituaciju(db::Database &db, int skladiste, int godina, int broj);

// Reads a saved situation; throws velto::Error "Ne postoji situacija broj
// N" when it is not there, and when its partner is gone.
SituationCorrection loadSituationForCorrection(db::Database &db, int skladiste, int godina, int broj);

// A new situation never takes a number another one has: it is saved under
// the next free number instead. A saved one is changed, and written again
// when it was deleted meanwhile.
enum class SituationSave { New, Existing };

// Saves the situation in one transaction and returns the number it was
// saved under. A situation needs a partner. Throws core::PostingError
// "Greška kod snimanja situacije" with the cause.
int SnimiSituaciju(db::Database &db, int skladiste, int godina, int broj, const QDate &datum, const QVariant &partner,
    const QString &opis, SituationSave save);

// Takes a document out of its situation; the document stays as it was
// posted. `dokument` is the kind word of the situation's document list;
// `ira` the book, read for invoices only. Other words do nothing.
void IzvadiDokumentSaSituacije(
    db::Database &db, int skladiste, int godina, const QString &dokument, int ira, int broj);

// Deletes the situation and, in the same transaction, takes its documents
// out of it, so that a later situation of that number starts empty.
// Throws velto::Error "Ne postoji situacija broj N" when it is not there.
void ObrisiSituaciju(db::Database &db, int skladiste, int godina, int broj);

// "Situacija" of the main menu: the one new-situation window, with the
// next number and today's date.
void ZapocniSituaciju();

// Opens the saved situation in a new situation window in correction mode;
// a missing situation or any other failure is shown and opens nothing.
void OtvoriSituacijuZaIspravak(int skladiste, int godina, int broj);

} // namespace velto::sales
