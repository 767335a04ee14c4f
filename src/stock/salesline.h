#pragma once

#include "core/itemgridbinding.h"

#include <QString>

namespace velto::db {
class Database;
}

// The lines of a sales document or till receipt, written in one place
// whatever kind of line they are (articles, services or packaging): the
// temporary lines of an open document (STAVKE_RACUNA_PRIVREMENO), and the
// lines of a document posted straight from outside (STAVKE_RACUNA).
namespace velto::stock {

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

// Adds the line to the open document. A line already there under the
// same key is refused by the database (velto::db::DbError).
void upisiPrivremenuStavku(db::Database &db, const DocumentLines &document, const SalesLine &line);

// Adds the line to a posted invoice (the multiuser code is not used).
void upisiStavkuRacuna(db::Database &db, const DocumentLines &document, const SalesLine &line);

// Adds the line to a posted document of any kind: a delivery note has no
// book and keeps the number in BROJ_OTPREMNICE. A second line of the same
// key is refused by the database (velto::db::DbError).
void upisiStavkuDokumenta(
    db::Database &db, core::SalesDocument kind, const DocumentLines &document, const SalesLine &line);

// Whether the posted document already holds a line of this kind, code and
// lot.
bool imaStavkuDokumenta(db::Database &db, core::SalesDocument kind, const DocumentLines &document,
    const QString &tipStavke, int sifra, int brojPrimke);

// The number a new line of the posted document takes: the highest of its
// lines of any kind plus 1, 1 for a document without lines.
int sljedeciRbrStavkeDokumenta(db::Database &db, core::SalesDocument kind, const DocumentLines &document);

// The line table of a posted document and the condition on its key
// columns, bound in the order skladiste, (ira,) godina, broj.
QString tablicaStavki(core::SalesDocument kind);
QString uvjetDokumenta(core::SalesDocument kind);
QVariantList kljucDokumenta(core::SalesDocument kind, const DocumentLines &document);

} // namespace velto::stock
