#pragma once

#include "purchasing/receivingitems.h"

#include <QDate>
#include <QString>

namespace velto::db {
class Database;
}

// The two changes the item dialog makes to a posted receiving note, each in
// one transaction of its own (a savepoint of the caller's, when it has one):
// nothing of it stays when a step fails, which fails as a
// core::PostingError naming the cause.
namespace velto::purchasing {

// A line added to the posted note: the line, the goods into the stock lot
// under the stock method (with the automatic price change it may bring),
// the line's selling value into the note's row of the wholesale trade book
// (and the stock value of every later row), then, with debugMode, the check
// of the stock against the article cards.
void addLineToPostedNote(db::Database &db, int skladiste, int godina, int brojPrimke, const ReceivingLine &line,
                         const QDate &datum, const QString &skladisnaMetoda, bool debugMode);

// A posted line changed (its invoice side, purchase and selling price): the
// change and its carrying into the lot and the later documents, then the
// check.
void changePostedLine(db::Database &db, int skladiste, int godina, int brojPrimke, const ReceivingLine &line,
                      bool debugMode);

} // namespace velto::purchasing
