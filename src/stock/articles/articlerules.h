#pragma once

#include <QString>
#include <QVariant>

namespace velto::db {
class Database;
}

// The rules of the article code list: deleting an article, its barcode
// text, finding it by a scanned barcode, and the lock on its tax group.
namespace velto::stock {

// Deletes the article's own row unless a bill of materials is made for it
// or an article line of a posted invoice names it; then it throws with the
// refusal and the article stays. A guard that cannot be read refuses too.
void izbrisiArtikal(db::Database &db, const QVariant &sifra);

// Writes BarCodeString again from the stored barcode: its Code 128 text,
// no text for an empty barcode.
void osvjeziBarCodeString(db::Database &db, const QVariant &sifra);

// The SIFRA of the article with exactly this barcode; throws when none has
// it.
QVariant artikalSBarkodom(db::Database &db, const QString &barkod);

// Whether the article may move from its stored tax group to the chosen
// one: always while it has no movement on its card, afterwards only to a
// group of the same rate (both groups found). Movements that cannot be
// read count as movements.
bool promjenaGrupePorezaDozvoljena(db::Database &db, const QVariant &sifra, const QVariant &stara,
                                   const QVariant &nova);

// The message that refuses another rate for an article with movements.
QString stopaArtiklaZakljucana();

} // namespace velto::stock
