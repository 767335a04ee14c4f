#pragma once

#include <QDate>
#include <QString>

namespace velto::db {
class Database;
}

// The merge of a day's automatic transfers into a warehouse. Every till
// receipt or invoice that sells from a stock warehouse posts a transfer
// there and a receiving note in the selling warehouse; at the end of the
// day the merge condenses them: per source warehouse, the day's transfers
// into the receiving warehouse become the lowest-numbered one, and their
// receiving notes the note that transfer made. Lines are summed per
// article (and source lot for transfers) and margin; the merged document
// keeps one trade-book row, at the last position of its group, carrying
// the values of all the rows it replaces, so both warehouses' books keep
// their value. The day's remaining transfer receiving notes then close the
// gaps in their numbers, and the transfers follow them.
namespace velto::stock {

inline const QString sumiranjeMeduskladisnicaUspjelo
    = QStringLiteral("Sumiranje međuskladišnica i primki napravljeno uspješno.");
inline const QString sumiranjeMeduskladisnicaGreska = QStringLiteral("Greška kod sumiranja međuskladišnica i primki");

struct TransferMerge
{
    int skladiste = 0; // the receiving warehouse
    int godina = 0;
    QDate dan;
    bool debugMode = false; // the stock check before the commit
};

// The whole merge in one transaction: all of it or, on any failure (a
// number the renumbering needs held by another note, a refused write, the
// stock check), nothing, with velto::Error thrown after the rollback.
void SumirajMeduskladisniceIPrimke(db::Database &db, const TransferMerge &merge);

} // namespace velto::stock
