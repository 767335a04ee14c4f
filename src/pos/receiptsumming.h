#pragma once

#include "state/companysettings.h"

#include <QDate>
#include <QString>

namespace velto::db {
class Database;
}

// The deferred summing of retail receipts. While receipts are summed the
// till keeps each receipt, its lines and payments in the detailed tables
// (RACUNI_DETALJNO and its kin) and moves no stock. The summing run turns
// the detailed receipts of a period into posted documents: it re-prices
// their article lines at their lots' purchase price, takes the goods off
// the lots, levels goods sold at another price than their lot's with one
// price change, writes one summary receipt per day and customer with its
// trade-book row and payments, and marks the detailed receipts summed.
namespace velto::pos {

inline const QString sumiranjeGreska = QStringLiteral("Greška kod sumiranja maloprodajnih računa");
inline const QString sumiranjeUspjelo = QStringLiteral("Sumiranje maloprodajnih računa napravljeno uspješno.");
inline const QString naplataSumarnihGreska = QStringLiteral("Greška kod upisa plaćanja računa.");

struct ReceiptSumming
{
    int skladiste = 0;
    int godina = 0;
    QString skladisnaMetoda;
    QString korisnik; // written into the summary receipts
    QDate od;         // the period, both days included
    QDate doDana;
    bool debugMode = false; // the stock check before the commit
};

// The whole run in one transaction that holds the company's write lock
// from the first read to the commit: two instances starting it at once
// queue, and the second finds the receipts already summed. Any failure
// rolls everything back and throws velto::Error with its own message.
void SumirajMaloprodajneRacune(db::Database &db, const ReceiptSumming &run);

} // namespace velto::pos
