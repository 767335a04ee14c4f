#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace velto::db {
class Database;
}

// The header rules of a receiving note being entered or corrected: what
// the number and date fields accept when they are left, and the header
// fields a correction writes into the posted note as each is left.
namespace velto::purchasing {

// The number field's text as it is left. An empty message: the number
// stays. Otherwise the message is shown and, when proposeNext is set, the
// field gets the next free number of a purchase note.
struct NumberCheck
{
    QString message;
    bool proposeNext = false;
};

// Refuses a text that is no number, a number that rounds to 0 and the
// number of any note of the warehouse and year already posted (of any
// type); a number too large for a note number keeps its text.
NumberCheck checkNoteNumber(db::Database &db, int skladiste, int godina, const QString &text);

// A date field's text as it is left: the text to show and the message to
// show first (empty for none). A text that is no date gives today's date;
// with warnSunday a Sunday is told and kept.
struct DateCheck
{
    QString text;
    QString message;
};
DateCheck checkNoteDate(const QString &text, bool warnSunday, const QDate &today = QDate::currentDate());

// Whether the supplier code names a partner; an empty code names none.
bool supplierExists(db::Database &db, const QVariant &sifra);

// The rows of the temporary receiving items of this code in the warehouse
// and year (a note left unposted before).
int temporaryLineCount(db::Database &db, int skladiste, int godina, int multiuser);

// The header fields that a correction writes as they are left.
enum class HeaderField { Datum, SifraDobavljaca, DokumentDobavljaca, DatumDokumentaDobavljaca };

// Writes one header field of the posted note; a note that is no longer
// there changes nothing. A supplier's document longer than 20 characters
// is refused with velto::Error and the note keeps its old text.
void PromijeniZaglavljePrimke(db::Database &db, int skladiste, int godina, int brojPrimke, HeaderField field,
                              const QVariant &value);

inline constexpr int dokumentDobavljacaMaxLength = 20;

} // namespace velto::purchasing
