#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace velto::db {
class Database;
}

namespace velto::sales {

// One cancelled document of the list of cancellations: an invoice
// (TABLICA "RACUNI"), a price change ("IZMJENE_CIJENA") or a
// specifikacija ("SPECIFIKACIJE").
struct StornoDokument
{
    int ira = 0; // the invoice's book; 0 for the other kinds
    int rbr = 0; // RBR_STORNO_DOKUMENTA
    QDate datum; // DATUM_STORNA
    QString opis; // "Storno računa 5" and the like
    QString tablica;
    int brDokumenta = 0;
};

// Every document of the warehouse and year marked cancelled, of every
// book, in the order of the cancellation ordinal the three kinds share.
QList<StornoDokument> StornoDokumenti(db::Database &db, int skladiste, int godina);

} // namespace velto::sales
