/*
 * Writes a receiving note's header and lines and reads back the header fields that later changes
 * need. The header step draws the trade-book number and returns it for the caller's book row; the
 * lines step moves the temporary lines of one multiuser code under the note's number. Both writing
 * steps look for an existing record before they insert, so a duplicate ends in a readable message.
 */
#include "stock/engine/receivingnoterecords.h"

#include "core/postingerror.h"
#include "db/database.h"
#include "db/values.h"
#include "stock/engine/linetaxgroups.h"
#include "stock/engine/tradebook.h"

namespace velto::stock {

namespace {

// An invalid date becomes a null variant of string type, so the column is stored as NULL and not
// as empty text.
QVariant headerDateValue(const QDate &date)
{
    return date.isValid() ? QVariant(db::isoDate(date)) : QVariant(QMetaType::fromType<QString>());
}

// The line columns that a posted note takes over from its temporary lines,
// in the tables' own order.
const QString noteLineColumns = QStringLiteral(
    "SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA, FAKTURNA_CIJENA, FAKTURNA_VRIJEDNOST, "
    "\"RABAT_%\", RABAT_IZNOS, NETTO_FAKTURNA_CIJENA, NETTO_FAKTURNA_VRIJEDNOST, \"CARINA_%\", CARINA_IZNOS, "
    "\"SPEDICIJA_%\", SPEDICIJA_IZNOS, \"ZTR_%\", ZTR_IZNOS, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, \"RUC_%\", "
    "RUC_IZNOS, CIJENA, VRIJEDNOST, MALOPRODAJNA_MARZA, RBR_STAVKE");

} // namespace

int KnjiziZaglavljePrimke(db::Database &db, const ReceivingNoteHeader &h)
{
    return core::postingStep(QStringLiteral("Greška kod knjiženja zaglavlja primke"), [&] {
        // Numbers are unique per warehouse and year: note 12 in warehouse 1 does not block note 12
        // in warehouse 2.
        if (db.scalar(QStringLiteral("SELECT 1 FROM PRIMKE WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ PRIMKE\" = ?"),
                  { h.skladiste, h.godina, h.brojPrimke })
                .isValid())
            throw Error(QStringLiteral("Primka broj %1 već je proknjižena.").arg(h.brojPrimke));
        const int rbrTk = NoviRbrKnjigeVeleprodaje(db, h.skladiste, h.godina);
        // IZMJENA_CIJENA starts at 0, which postedNoteHeader() later reports as no price change.
        db.exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, \"SIFRA DOBAVLJACA\", "
                               "\"DOKUMENT DOBAVLJACA\", \"DATUM DOKUMENTA DOBAVLJACA\", RBR_TK, SkladisnaMetoda, "
                               "VALUTA, DATUM_VALUTE, TIP_PRIMKE, IZMJENA_CIJENA) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
            { h.skladiste, h.godina, h.brojPrimke, headerDateValue(h.datum),
                h.sifraDobavljaca != 0 ? QVariant(h.sifraDobavljaca) : QVariant(QMetaType::fromType<int>()),
                h.dokumentDobavljaca, headerDateValue(h.datumDokumentaDobavljaca), rbrTk, h.skladisnaMetoda, h.valuta,
                headerDateValue(h.datumValute), h.tipPrimke });
        return rbrTk;
    });
}

void KnjiziStavkePrimke(db::Database &db, int brojPrimke, int multiuser)
{
    core::postingStep(QStringLiteral("Greška kod knjiženja stavki primke"), [&] {
        // The number has to be set first: the duplicate check joins on BROJ_PRIMKE and the copy
        // takes it over from the temporary lines.
        db.exec(QStringLiteral("UPDATE STAVKE_PRIMKE_PRIVREMENO SET BROJ_PRIMKE = ? WHERE Multiuser_sifra = ?"),
            { brojPrimke, multiuser });
        // Asked before the copy: a refused statement would leave a server's
        // transaction unusable for the question afterwards.
        if (db.scalar(QStringLiteral("SELECT 1 FROM STAVKE_PRIMKE_PRIVREMENO t JOIN STAVKE_PRIMKI p "
                                     "ON p.SKLADISTE = t.SKLADISTE AND p.GODINA = t.GODINA "
                                     "AND p.BROJ_PRIMKE = t.BROJ_PRIMKE AND p.SIFRA = t.SIFRA AND p.TIP_STAVKE = 'ART' "
                                     "WHERE t.Multiuser_sifra = ? AND t.TIP_STAVKE = 'ART'"),
                  { multiuser })
                .isValid())
            throw Error(QStringLiteral("Ova stavka je već upisana."));
        // An article's line takes its article's tax group as it is copied,
        // not by a second write of every line; the fill after completes any
        // other line left without one.
        const QString group = QStringLiteral("(CASE WHEN T.TIP_STAVKE = 'ART' THEN (SELECT g.%1 FROM ARTIKLI a "
                                             "JOIN GRUPE_POREZA g ON g.SIFRA = a.GRUPA_P WHERE a.SIFRA = T.SIFRA) END)");
        // The same column list serves INSERT and SELECT, so the values line up by position. The
        // CASE has no ELSE: a line that is not 'ART' gets NULL for both group and rate, as does an
        // article without a matching group.
        db.exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (%1, GRUPA_POREZA, \"POREZ_%\") SELECT %1, %2, %3 "
                               "FROM STAVKE_PRIMKE_PRIVREMENO T WHERE T.Multiuser_sifra = ?")
                    .arg(noteLineColumns, group.arg(QStringLiteral("NAZIV")), group.arg(QStringLiteral("STOPA"))),
            { multiuser });
        // Runs after the copy so that the new lines are in the table, and inside the step so that
        // its failure is reported under the same heading.
        DopuniPorezneGrupe(db, QStringLiteral("STAVKE_PRIMKI"));
    });
}

// Not wrapped in a posting step, so a missing note reaches the caller as a plain Error.
PostedNoteHeader postedNoteHeader(db::Database &db, int skladiste, int godina, int brojPrimke)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT SkladisnaMetoda, RBR_TK, IZMJENA_CIJENA FROM PRIMKE "
                                         "WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ PRIMKE\" = ?"),
        { skladiste, godina, brojPrimke });
    if (!q.next())
        throw Error(QStringLiteral("Ne postoji proknjižena primka broj %1").arg(brojPrimke));
    // Read by position, so the order must follow the SELECT list; a NULL number comes out as 0.
    return { q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt() };
}

} // namespace velto::stock
