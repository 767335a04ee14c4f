#pragma once

#include "core/receivingnotecorrection.h"

#include <QString>
#include <QStringList>

namespace velto::db {
class Database;
}

// What the receiving-note window checks before it posts: the supplier's
// document, and the header costs typed in the header-costs dialog against
// the sums of the note's temporary lines.
namespace velto::purchasing {

// The sums of one column over every temporary line (articles and
// packaging) of the multiuser code; 0 when there is none.
double ZbrojFakturnihVrijednosti(db::Database &db, int multiuser);
double ZbrojRabata(db::Database &db, int multiuser);
double ZbrojCarine(db::Database &db, int multiuser);
double ZbrojSpedicije(db::Database &db, int multiuser);
double ZbrojZavisnihTroskova(db::Database &db, int multiuser);

// Why the supplier's document cannot be posted (empty or longer than 20
// characters), or an empty text when it can.
QString supplierDocumentProblem(const QString &dokumentDobavljaca);

// The title of the questions below.
inline const QString differenceQuestionTitle = QStringLiteral("Knjiženje primke");

// The questions the window asks, in order, before it posts despite a
// difference between a header cost (as the header-costs dialog set them) and the lines' sum, compared as the
// currency texts the user reads: invoice value, discount, customs,
// forwarding, other dependent costs. None when no invoice value was typed.
// Every question must be answered Yes for the note to be posted.
QStringList headerDifferenceQuestions(db::Database &db, const core::HeaderCosts &header, int multiuser);

} // namespace velto::purchasing
