#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace velto::db {
class Database;
}

// A posted receiving note of the source warehouse taken into a transfer:
// every article line of the note whose lot still holds the line's whole
// quantity becomes a transfer line at the lot's prices; the others are
// skipped with a message. Packaging lines are never taken; a new
// transfer's lines hold their goods on the source lots' free quantity.
namespace velto::stock {

// The transfer the note goes into.
struct TransferTarget
{
    int skladiste = 0; // the source warehouse, the note's own
    int godina = 0;
    int brojMeduskladisnice = 0;
    // A posted transfer under correction; otherwise a new transfer whose
    // lines wait under the multiuser code.
    bool ispravak = false;
    int multiuser = 0;
};

// Takes note `brojPrimke` of the source warehouse and year into the
// transfer, inside the caller's transaction. The note's lot of each line is
// the one of the stock method recorded on the note (its own lot under
// "FIFO", the article's lot 0 otherwise), whatever the company uses now;
// a line whose lot is missing or holds less than the line's quantity is
// skipped whole. Returns the messages of the skipped lines, in the
// order of the note's lines.
//
// A posted transfer under correction gains its lines at once: the source
// lots lose the goods (their free quantity too); the receiving note that
// the transfer made in the target warehouse (the one its header names)
// gains the same lines at the same prices, and its stock at those prices
// (posted under the company's stock method `skladisnaMetoda`); the two
// documents' trade-book rows take the lines' value. The check of the lots
// against the article cards runs last.
//
// Throws velto::Error (a core::PostingError from the stock posting), and
// the caller rolls back: no such note, transfer or target note; a line the
// transfer or the target note already holds ("Ova stavka je već
// upisana."); a failed posting or check.
QStringList UcitajPrimkuUMeduskladisnicu(
    db::Database &db, const TransferTarget &target, int brojPrimke, const QString &skladisnaMetoda, bool debugMode);

// One line the line dialog adds to a posted transfer under correction.
struct PostedTransferLine
{
    int artikal = 0;
    int brojPrimke = 0; // the source lot
    double kolicina = 0;
    double odredisnaCijena = 0;
};

// Adds the line to the posted transfer at once, as a note's lines are
// added above: the next line number on the transfer and on its target
// note, the goods off the source lot (which must still hold them), into
// the target warehouse at the typed target price, both trade-book rows
// following. Inside the caller's transaction; throws velto::Error.
void UpisiStavkuKnjizeneMeduskladisnice(db::Database &db, const TransferTarget &target, const PostedTransferLine &line,
    const QString &skladisnaMetoda);

// Whether the value chosen as the transfer's target is the code of a
// warehouse; the picker opens only then.
bool JeOdredisnoSkladiste(db::Database &db, const QVariant &sifra);

// The message of a note line the lot cannot give.
QString nedovoljnaKolicinaMessage(const QString &nazivArtikla);

} // namespace velto::stock
