#pragma once

#include <QString>
#include <QVariantList>

#include <utility>

namespace velto::db {
class Database;
}

// A posted receiving note is cancelled by a storno note: a copy of it in
// minus whose supplier's document names it, "Storno primke <number>-
// <document>"; nothing else links the two. The storno's lines keep the
// prices the note had when it was cancelled, so from then on neither the
// note's items and costs nor the storno's may change: the lots would part
// from the article cards.
namespace velto::stock {

// The supplier's document of the storno note of note `brojPrimke`.
QString stornoDocument(int brojPrimke, const QString &dokumentDobavljaca);

// The range of supplier's documents that holds exactly those of the
// storno notes of note `brojPrimke`: from the first, up to the second.
std::pair<QString, QString> stornoDocumentRange(int brojPrimke);

// Why the items and costs of the posted note cannot change (it was
// cancelled, or it is itself a storno note); empty when they can.
QString cancelledNoteLock(db::Database &db, int skladiste, int godina, int brojPrimke);

// Throws velto::Error with that reason when there is one.
void refuseChangeOfCancelledNote(db::Database &db, int skladiste, int godina, int brojPrimke);

// The look-up behind cancelledNoteLock of whether a storno note names the
// note, open for the check that it walks an index.
struct StornoLookup
{
    QString sql;
    QVariantList values;
};
StornoLookup stornoLookup(int skladiste, int godina, int brojPrimke);

} // namespace velto::stock
