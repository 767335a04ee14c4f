#pragma once

#include <QDate>
#include <QString>

namespace velto::db {
class Database;
}

namespace velto::core {

inline const QString cashTakingsStep = QStringLiteral("Greška kod knjiženja u knjigu primitaka i izdataka.");

// For a company taxed on what it collects ("R-2" on its invoices): rebuilds
// the date's "promet u gotovini" row of the book of receipts and
// expenditures of the year from the retail invoices' (sales condition 1)
// collections of that date in cash, by cheque and by card, split into base
// and tax as the collected invoices show them: each invoice's base and
// total once, in the cents its print shows at each rate, weighed by the
// share of its total those collections paid, so that an invoice cancelled
// on the date (its counter-collections net its own) adds nothing and one
// cancelled later takes its share out on that day. Lines
// without a base give no tax: their takings are booked whole. The row
// keeps its number (else it goes to the end of the year's book); a date
// whose three sums are all zero keeps no row. Amounts are stored as the
// number format shows them. Any other company's book is left alone. The
// row is replaced in a transaction of its own, or inside the caller's,
// whose rows it sees; throws core::PostingError with cashTakingsStep.
void KnjiziGotovinskiPrometUKpi(db::Database &db, const QDate &datum, int godina, const QString &formatBrojeva);

// Books again, as KnjiziGotovinskiPrometUKpi does, every date of the year
// on which retail invoices were collected or that keeps a takings row, in
// one transaction: every date or, on a failure (core::PostingError with
// cashTakingsStep), none.
void KnjiziSveGotovinskePrometeUKpi(db::Database &db, int godina, const QString &formatBrojeva);

// Its look-ups, each taking the date (ISO text) and the year: the base
// contained in the date's takings of retail invoices, and those takings
// summed by kind.
QString upitOsnoviceNaplata();
QString upitNaplataPoVrsti();

} // namespace velto::core
