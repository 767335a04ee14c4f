#pragma once

#include <QList>
#include <QSqlRecord>
#include <QString>

namespace velto::db {
class Database;
}

// The steps of the summing run that share its rows: the detailed lines of
// the period summed per summary receipt and per article, lot and tax.
namespace velto::pos {

struct ReceiptSumming;

struct SummingRow
{
    QSqlRecord record; // every column of the summing query, by name
    QString kljuc;     // the summary receipt's key: its first 25 columns as texts
    int skladiste = 0;
    int ira = 0;
    int godina = 0;
    QString tipStavke;
    int sifra = 0;
    int brojPrimke = 0;
    double kolicina = 0;           // KOLICINA1
    double nabavnaVrijednost = 0;  // NABAVNA_VRIJEDNOST1
    double rucIznos = 0;           // RUC_IZNOS1
    double vrijednostBezRabata = 0; // VRIJEDNOST_BEZ_RABATA1
    double rabatIznos = 0;         // RABAT_IZNOS1
    double vrijednost = 0;         // VRIJEDNOST_1, after discount, without tax
    double porezIznos = 0;         // POREZ_IZNOS1
    double ukupno = 0;             // UKUPNO_1
    double cijenaLota = 0;         // the lot's selling price, as the stock pass found it

    bool isArticle() const { return tipStavke == QLatin1String("ART"); }
    // The average price charged, without tax and after discount.
    double cijena() const { return vrijednost / kolicina; }
};

// The rows of STAVKE_RACUNA_SUMIRANJE_DETALJNO for the run's warehouse,
// year and period, in the query's order (equal keys together).
QList<SummingRow> redoviSumiranja(db::Database &db, const ReceiptSumming &run);

// Takes the goods of the article rows off their lots and notes each
// row's lot price. Returns whether any article was sold at another price
// than its lot's, which the price change levels. Throws velto::Error on a
// missing lot or a shortage.
bool SkiniRobuSumiranihRacuna(db::Database &db, QList<SummingRow> &rows);

// One price change for every article sold at another price than its
// lot's (as the stock pass noted it; the run leaves the lots' prices
// alone), tied to the first summary receipt the run writes.
void KnjiziNivelacijuSumiranja(db::Database &db, const QList<SummingRow> &rows, const ReceiptSumming &run);

// One summary receipt per key, with its lines and trade-book row.
void KnjiziSumarneRacune(db::Database &db, const QList<SummingRow> &rows, const ReceiptSumming &run);

// The detailed receipts' payments as customer payments closing the
// summary receipts. Throws velto::Error naplataSumarnihGreska when a
// payment finds not exactly one receipt.
void KnjiziNaplateSumarnihRacuna(db::Database &db, const ReceiptSumming &run);

} // namespace velto::pos
