/*
 * Reads the header and lines of a posted document under correction, adds a line to it and takes
 * goods off a lot. The document's kind selects the table and key for the header and the lines, and
 * the write steps turn failures into the posting error of their step. No transaction is opened
 * here, so a caller that combines the steps must hold one.
 */
#include "sales/correction/postedarticleline.h"

#include "core/postingerror.h"
#include "db/database.h"
#include "db/values.h"
#include "stock/engine/lotdeduction.h"

#include <QSqlQuery>

namespace velto::sales {

// Returns nothing both for kinds that are not looked up and for a missing row, so a caller cannot
// tell the two apart by the result.
std::optional<CorrectedHeader> zaglavljeDokumenta(db::Database &db, const CorrectedDocument &document)
{
    const stock::DocumentLines &d = document.key;
    QSqlQuery q;
    switch (document.kind) {
    case core::SalesDocument::Racun:
    case core::SalesDocument::RacunDetaljno:
        q = db.select(QStringLiteral("SELECT SKIDA, IZMJENA_CIJENA, DATUM, RBR_TK, \"UVJET PRODAJE\" FROM %1 WHERE SKLADISTE = ? AND IRA = ? "
                                     "AND GODINA = ? AND \"BROJ RACUNA\" = ?")
                          .arg(core::headerTable(document.kind)),
            { d.skladiste, d.ira, d.godina, d.brojRacuna });
        break;
    case core::SalesDocument::Otpremnica:
        // The constants fill the places of SKIDA and the sales condition, because the result is
        // read by position below. The -1 reads as yes, so a delivery note counts as taking goods
        // from stock; the 0 leaves it without a condition.
        q = db.select(QStringLiteral("SELECT -1, IZMJENA_CIJENA, DATUM, RBR_TK, 0 FROM OTPREMNICE WHERE SKLADISTE = ? "
                                     "AND GODINA = ? AND BROJ_OTPREMNICE = ?"),
            { d.skladiste, d.godina, d.brojRacuna });
        break;
    case core::SalesDocument::Predracun:
    case core::SalesDocument::Ponuda:
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    return CorrectedHeader { db::isYes(q.value(0)), q.value(1).toInt(), db::dateFromIso(q.value(2)), q.value(3).toInt(),
        q.value(4).toInt() };
}

std::optional<StoredLine> stavkaDokumenta(
    db::Database &db, const CorrectedDocument &document, const QString &tipStavke, int sifra, int brojPrimke)
{
    // This is the key that UpisiStavkuNaIspravak tests before inserting, so the same arguments
    // find the line it wrote.
    const stock::PostedLineKey key = stock::kljucStavkeDokumenta(document.kind, document.key, tipStavke, sifra, brojPrimke);
    QSqlQuery q = db.select(QStringLiteral("SELECT RBR_STAVKE, KOLICINA, CIJENA_BEZ_RABATA, NABAVNA_CIJENA, VRIJEDNOST_, "
                                           "POREZ_IZNOS, UKUPNO_ FROM %1 WHERE %2")
                                .arg(key.table, key.condition),
        key.values);
    if (!q.next())
        return std::nullopt;
    return StoredLine { q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble(),
        q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble() };
}

QString korakUpisaStavke(core::SalesDocument kind)
{
    switch (kind) {
    case core::SalesDocument::Racun:
    case core::SalesDocument::RacunDetaljno:
        return QStringLiteral("Greška kod upisa stavke artikla na račun.");
    case core::SalesDocument::Predracun:
        return QStringLiteral("Greška kod upisa stavke artikla na predračun.");
    case core::SalesDocument::Otpremnica:
        return QStringLiteral("Greška kod upisa stavke artikla na otpremnicu.");
    case core::SalesDocument::Ponuda:
        return QStringLiteral("Greška kod upisa stavke artikla na ponudu.");
    }
    // Reaching this is undefined behaviour, so a new document kind needs a case of its own above.
    Q_UNREACHABLE();
}

// The line is taken by value: the number is set on the copy, and the caller learns it only from
// the return value.
int UpisiStavkuNaIspravak(db::Database &db, const CorrectedDocument &document, stock::SalesLine line)
{
    return core::postingStep(korakUpisaStavke(document.kind), [&] {
        // Asked first rather than left to the unique index, whose refusal
        // each engine words in its own way.
        const stock::PostedLineKey key
            = stock::kljucStavkeDokumenta(document.kind, document.key, line.tipStavke, line.sifra, line.brojPrimke);
        if (db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(key.table, key.condition), key.values).isValid())
            throw Error(QStringLiteral("Ova stavka je već upisana."));
        // The number is fetched after the duplicate test and right before the insert that uses it,
        // so a refused line asks for none.
        line.rbr = stock::sljedeciRbrStavke(db, document.kind, document.key);
        stock::upisiStavkuDokumenta(db, document.kind, document.key, line);
        return line.rbr;
    });
}

void SkiniKolicinuSNabave(
    db::Database &db, const CorrectedDocument &document, int artikal, int brojPrimke, double kolicina)
{
    core::postingStep(korakSkidanjaKolicine, [&] {
        const stock::DocumentLines &d = document.key;
        // Takes the quantity off the lot itself; the hold below then lowers what is free. From a
        // lot of 10, all free, a line of 3 leaves 7 and 7; without the second call 10 would still
        // count as free.
        stock::skiniSLota(db, d.skladiste, d.godina, brojPrimke, artikal, kolicina);
        // No open document held these goods: what is free falls with them.
        stock::holdOnLot(db, d.skladiste, d.godina, brojPrimke, artikal, kolicina);
    });
}

} // namespace velto::sales
