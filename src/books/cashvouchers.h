#pragma once

#include <QDate>
#include <QString>

namespace velto::db {
class Database;
}

// The cash book: receipt vouchers (BLAGAJNA_UPLATNICE) and payout vouchers
// (BLAGAJNA_ISPLATNICE) of a warehouse and year, each kind numbered apart.
namespace velto::books {

enum class VrstaBlagajne { Uplatnice, Isplatnice };

// What differs between the two kinds of voucher.
struct BlagajnaVrste
{
    const char *tag; // "Uplatnice" or "Isplatnice"
    const char *table;
    const char *partyColumn; // "Od koga" or "Kome"
    const char *partyLabel;
    const char *entryCaption;
    const char *statusText;
    const char *takenNumber;
};
const BlagajnaVrste &blagajnaVrste(VrstaBlagajne vrsta);

// One voucher as its entry window holds it.
struct BlagajnickiDokument
{
    int broj = 0;
    QDate datum;
    QString osoba; // from or to whom
    QString za;
    double iznos = 0;
    QString slovima;
};

// The number a new voucher of the kind is offered in the warehouse and
// year: the highest plus 1 (gaps are not filled), 1 when there is none.
int NoviBrojUplatnice(db::Database &db, int skladiste, int godina);
int NoviBrojIsplatnice(db::Database &db, int skladiste, int godina);
int noviBrojBlagajne(db::Database &db, VrstaBlagajne vrsta, int skladiste, int godina);

// A voucher's amount in words in the currency of its date: a company that
// changed from the kuna to the euro keeps both years' books, so a voucher
// dated up to 2022 is written in kuna and one from 2023 in euro, whichever
// of the two the company keeps as its domestic currency now; any other
// currency, or no date, as the domestic currency stands. Throws
// velto::Error for a negative amount.
QString slovimaBlagajne(double iznos, const QDate &datum, const QString &domacaValuta);

bool postojiBlagajnickiDokument(db::Database &db, VrstaBlagajne vrsta, int skladiste, int godina, int broj);

// Writes a new voucher of the warehouse and year. A number the kind
// already holds there (one another user saved meanwhile) is refused with
// velto::Error in the kind's words and nothing is written; so are, naming
// the field, a date that is none, a text past 255 characters, an amount
// below a cent or from 10^12 on (no words say it) and a voucher without
// its amount in words.
void UpisiBlagajnickiDokument(
    db::Database &db, VrstaBlagajne vrsta, int skladiste, int godina, const BlagajnickiDokument &dokument);

// Deletes the voucher of that number; none is no error.
void ObrisiBlagajnickiDokument(db::Database &db, VrstaBlagajne vrsta, int skladiste, int godina, int broj);

} // namespace velto::books
