#pragma once

#include "core/itemgridbinding.h"

#include <QList>
#include <QString>

namespace velto::db {
class Database;
}

// The lines of a sales document or till receipt, written in one place
// whatever kind of line they are (articles, services or packaging): the
// temporary lines of an open document (STAVKE_RACUNA_PRIVREMENO), and the
// lines of a document posted straight from outside (STAVKE_RACUNA).
namespace velto::stock {

// The columns a line is written with, the same in the temporary, posted
// and detailed tables; STAVKE_OTPREMNICA names BROJ_RACUNA BROJ_OTPREMNICE
// and has no IRA.
inline const QString salesLineColumns = QStringLiteral(
    "SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, "
    "NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS, CIJENA_BEZ_RABATA, VRIJEDNOST_BEZ_RABATA, \"RABAT_%\", RABAT_IZNOS, "
    "CIJENA_, VRIJEDNOST_, GRUPA_POREZA, \"POREZ_%\", POREZ_IZNOS, UKUPNO_, TIP_OPOREZIVANJA, OPIS, RBR_STAVKE");

// The columns of the employees who did a line (STAVKE_RACUNA_DJELATNICI).
inline const QString salesLineEmployeeColumns
    = QStringLiteral("SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, DJELATNIK");

// The lines of one document; the multiuser code names an open one's.
struct DocumentLines
{
    int skladiste = 0;
    int ira = 0;
    int godina = 0;
    int brojRacuna = 0;
    int multiuser = 0;
};

// One line as its writer computed it; every value is stored as it stands.
struct SalesLine
{
    QString tipStavke;       // "ART", "USL", "AMB" or "AMP"
    int sifra = 0;           // article, service or packaging kind
    int brojPrimke = 0;      // the lot's receiving note, 0 for none
    double kolicina = 0;
    double nabavnaCijena = 0;
    double nabavnaVrijednost = 0;
    double rucPosto = 0;
    double rucIznos = 0;
    double cijenaBezRabata = 0;
    double vrijednostBezRabata = 0;
    double rabatPosto = 0;
    double rabatIznos = 0;
    double cijena = 0;       // after the discount, without tax
    double vrijednost = 0;   // after the discount, without tax
    QString grupaPoreza;
    double porezPosto = 0;
    double porezIznos = 0;
    double ukupno = 0;       // with tax
    int tipOporezivanja = 0;
    QString opis;
    int rbr = 0;             // RBR_STAVKE
};

// a ÷ b; a divisor of 0 throws velto::Error, as a line's arithmetic
// refuses a figure it cannot work out.
double quotient(double a, double b);

// A document holds one line of an article and lot: a second one is added
// to it. Quantities, values and amounts add up and the prices and percents
// follow from the sums (so that the levelling of the sale sees the price
// the goods were sold at on the whole); the tax group, rate, type and line
// number of `existing` stay; the descriptions are joined by ", ". A line
// added without purchase value leaves the margin's percent alone, and two
// lines without value or discount (goods given away) leave the discount's
// percent alone. A sum without quantity, or a discount on a sum without
// value before it, throws velto::Error.
SalesLine spojeneStavke(const SalesLine &existing, const SalesLine &added);

// Adds the line to the open document. A line already there under the
// same key is refused by the database (velto::db::DbError).
void upisiPrivremenuStavku(db::Database &db, const DocumentLines &document, const SalesLine &line);

// The number after the highest line number of the open documents of the
// program instance in the warehouse and year: the book and the receipt
// number are not part of the numbering, a code's lines are one document.
// 1 when none has a line.
int sljedeciRbrPrivremeneStavke(db::Database &db, const DocumentLines &document);

// Where one line of a posted document is found: its table, and the
// condition on the document, kind, code and lot with the values it binds.
struct PostedLineKey
{
    QString table;
    QString condition;
    QVariantList values;
};
PostedLineKey kljucStavkeDokumenta(core::SalesDocument kind, const DocumentLines &document, const QString &tipStavke,
    int sifra, int brojPrimke);

// Adds the line to a posted invoice (the multiuser code is not used).
void upisiStavkuRacuna(db::Database &db, const DocumentLines &document, const SalesLine &line);

// Adds the line to a posted document of the kind: an invoice (plain or
// detailed), pro-forma, delivery note (which has no book: the book is not
// used) or offer. The multiuser code is not used.
void upisiStavkuDokumenta(db::Database &db, core::SalesDocument kind, const DocumentLines &document,
    const SalesLine &line);

// The number after the highest line number of the posted document,
// whatever kind of line holds it; 1 for a document without lines. Gaps
// are not filled.
int sljedeciRbrStavke(db::Database &db, core::SalesDocument kind, const DocumentLines &document);

// The employees who did a service of the open document: one row each, tied
// to the document and the service, not to one line.
void upisiPrivremeneDjelatnike(db::Database &db, const DocumentLines &document, int usluga,
    const QList<int> &djelatnici);

// The same for a posted invoice, plain or detailed.
void upisiDjelatnikeRacuna(db::Database &db, const DocumentLines &document, int usluga, const QList<int> &djelatnici);

} // namespace velto::stock
