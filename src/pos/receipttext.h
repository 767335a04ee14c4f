#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace velto::db {
class Database;
}

// The retail receipt as the POS printer prints it: 40 columns of text from
// a posted receipt, the company and shop above it, the totals, the tax by
// rate, the packaging and the payments below, the totals and payments in
// the company's domestic currency (currency 1: "UKUPNO EUR :").
namespace velto::pos {

// A posted receipt: its warehouse, book, year and number, in the ordinary
// tables or (while retail receipts are summed) in their detailed twins.
// The book selects the header and the payments; the lines are always those
// of book 1, the till's.
struct PosReceiptKey
{
    bool detaljno = false;
    int skladiste = 0;
    int ira = 1;
    int godina = 0;
    int broj = 0;
};

// What the receipt takes from the program state.
struct PosReceiptSettings
{
    int sifraSkladista = 0; // the current warehouse, whose name and address head the receipt
    bool ispisVremena = false; // the posting time after the date
    QString dodatniTekst; // the company's fixed additional text, centred at the foot
    QString podnozje; // the installation's foot line
    int lineFeedNumber = 5;
    int codePage = 437;
    // The control tape's print shows a service's discount even when it is
    // none ("0%").
    bool popustUslugeUvijek = false;
};

// The anonymous customer of the till: a receipt for it carries no
// customer block.
inline const QString kupacUMaloprodajiNaziv = QStringLiteral("Kupac u maloprodaji");

// Receipts chosen by a condition on their headers (the header table named
// R, its values in order), in the ordinary or the detailed tables.
struct PosReceipts
{
    bool detaljno = false;
    QString uvjet;
    QVariantList values;
};

// The one receipt of the key.
PosReceipts posRacun(const PosReceiptKey &key);

// The statements that read the receipts' headers, their lines with their
// articles and their payments, each keyed by the receipt's number, all of
// the selection at once; and the packaging that goes with an article (the
// article's code).
QString upitZaglavljaPosRacuna(const PosReceipts &receipts);
QString upitStavkiPosRacuna(const PosReceipts &receipts);
QString upitNaplatePosRacuna(const PosReceipts &receipts);
QString upitAmbalazeArtikla();

// The receipt's lines, those with letters already converted for the code
// page. Throws velto::Error when the receipt is not found or a row it names
// (partner, article, service, packaging, the warehouse, currency 1) is
// missing, or a name or address it prints is empty in the database (null).
QStringList tekstPosRacuna(db::Database &db, const PosReceiptKey &key, const PosReceiptSettings &settings);

// The texts of the selected receipts in the order of their numbers, none
// when it selects none; the company, the warehouse and each customer read
// once for all of them. Throws velto::Error as tekstPosRacuna does.
QList<QStringList> tekstoviPosRacuna(db::Database &db, const PosReceipts &receipts, const PosReceiptSettings &settings);

} // namespace velto::pos
