#pragma once

#include "production/orderkind.h"

#include <QDate>
#include <QString>

namespace velto::db {
class Database;
}

// A work order's own records, as every work order posts them, the till's
// automatic one and the one made by hand: its header, its materials taken
// off the lots they were priced on and its cost lines, from the temporary
// rows of a multiuser code, and its row of the wholesale trade book.
namespace velto::production {

inline const QString knjizenjeRadnogNaloga = QStringLiteral("Greška kod knjiženja radnog naloga");

struct WorkOrderRecord
{
    int skladiste = 0; // whose lots give the materials
    int godina = 0;
    int broj = 0;
    QDate datum;
    QString opis;
    int situacija = 0; // 0: none, the column keeps its default
    int odredisnoSkladiste = 0;
    int brojPrimke = 0; // the products' receiving note there
    int multiuser = 0;  // the code of the material and cost rows
    const OrderKind *kind = &radniNalog();
};

// The row "RADNI NALOG <number>" (of its kind): the materials leave the
// warehouse at their selling value. Appended at the end of the book;
// returns its RBR. Fails as the kind's posting step.
int KnjiziRadniNalogUKnjigu(db::Database &db, const WorkOrderRecord &order);

// The header (RBR_TK the book's row), each material taken off its lot (its
// free quantity with it: the work order held nothing), the material and
// cost rows moved into the posted lines, whose tax group is completed. A
// lot gone ("Napravljen je storno primke po kojoj je ušao artikal
// <NAZIV>"), short ("Nedovoljna količina artikla <NAZIV>") or repriced
// (the kind's "Promijenjena je cijena artikla <NAZIV>") fails it as the
// kind's posting step.
void KnjiziZapisRadnogNaloga(db::Database &db, const WorkOrderRecord &order, int rbrTk);

} // namespace velto::production
