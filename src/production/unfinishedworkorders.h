#pragma once

#include <QDate>
#include <QSqlQuery>
#include <QString>

namespace velto::db {
class Database;
}

// The store of unfinished work orders (OtvoreniDokumenti, kind
// "RADNI_NALOZI"): a work order's header and its product, material and
// cost rows, each set a recordset text (see persistedrowset.h), kept for
// a later load into the work order window of any program instance.
namespace velto::production {

inline const QString otvoreniRadniNalog = QStringLiteral("RADNI_NALOZI");

struct StoredWorkOrderHeader
{
    int broj = 0;
    QDate datum;
    QString opis;
    int odrediste = 0;
};

// The stored documents of the kind for the warehouse and year, by number:
// "Broj", "Datum", "Odredišno skladište" (the destination's name) and
// "Opis"; one whose destination names no warehouse is not listed. The
// statement as written names the columns for their captions.
extern const QString popisOtvorenihDokumenata;
QSqlQuery OtvoreniDokumenti(db::Database &db, int skladiste, int godina, const QString &dokument);

// Whether the store holds a document of the kind for the warehouse and year.
bool ImaOtvorenihDokumenata(db::Database &db, int skladiste, int godina, const QString &dokument);

// The stored document goes; one that is no longer there changes nothing.
void ObrisiOtvoreniDokument(db::Database &db, int skladiste, int godina, const QString &dokument, int broj);

// Loads the stored work order in one transaction: its products under the
// production code, its materials and costs under the first code, every
// other field as stored; returns its header. The stored row stays. Refused
// as velto::Error, nothing written, when the instance's work order in the
// making already holds rows ("Otvoreni radni nalog može se učitati samo u
// prazan radni nalog."), when nothing is stored under the number, its date
// or destination is missing, a text is no recordset or names a field the
// table has no column for.
StoredWorkOrderHeader UcitajOtvoreniRadniNalog(
    db::Database &db, int skladiste, int godina, int broj, int multiuser, int multiuserProizvodnje);

} // namespace velto::production
