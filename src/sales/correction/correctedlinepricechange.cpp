/*
 * Records the difference when a corrected document's article line is sold at another price than
 * its lot's. The stored line and the lot are read and compared; a difference becomes a row in the
 * price change the header names, or in a new one that is then entered in the trade book and linked
 * to the header. That link is what lets the next such line join the same price change.
 */
#include "sales/correction/correctedlinepricechange.h"

#include "core/money.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "sales/correction/postedarticleline.h"
#include "stock/engine/automaticpricechange.h"

#include <QSqlQuery>

namespace velto::sales {

namespace {

// Ties a price change made now to the document's header.
void linkPriceChange(db::Database &db, const CorrectedDocument &document, int brojIzmjene)
{
    const stock::DocumentLines &d = document.key;
    // A delivery note has no book in its key, and its number, carried in brojRacuna, is matched
    // against BROJ_OTPREMNICE.
    if (document.kind == core::SalesDocument::Otpremnica) {
        db.exec(QStringLiteral("UPDATE OTPREMNICE SET IZMJENA_CIJENA = ? WHERE SKLADISTE = ? AND GODINA = ? "
                               "AND BROJ_OTPREMNICE = ?"),
            { brojIzmjene, d.skladiste, d.godina, d.brojRacuna });
        return;
    }
    db.exec(QStringLiteral("UPDATE %1 SET IZMJENA_CIJENA = ? WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? "
                           "AND \"BROJ RACUNA\" = ?")
                .arg(core::headerTable(document.kind)),
        { brojIzmjene, d.skladiste, d.ira, d.godina, d.brojRacuna });
}

} // namespace

void UpisiIzmjenuCijeneStavke(db::Database &db, const CorrectedDocument &document, int artikal, int brojPrimke)
{
    core::postingStep(QStringLiteral("Greška kod upisa stavke izmjene cijena."), [&] {
        const stock::DocumentLines &d = document.key;
        const stock::PostedLineKey key
            = stock::kljucStavkeDokumenta(document.kind, d, QStringLiteral("ART"), artikal, brojPrimke);
        QSqlQuery line = db.select(
            QStringLiteral("SELECT KOLICINA, CIJENA_ FROM %1 WHERE %2").arg(key.table, key.condition), key.values);
        if (!line.next())
            throw Error(QStringLiteral("Stavka artikla nije upisana na dokument."));
        const double kolicina = line.value(0).toDouble();
        const double cijena = line.value(1).toDouble();
        // Both values are copied out by now, so the statement can be released before the next ones
        // run.
        line.finish();

        const QVariant staraCijena
            = db.scalar(QStringLiteral("SELECT \"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                       "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                { d.skladiste, d.godina, brojPrimke, artikal });
        // A line at 80 from a lot at 80 stops here; one at 72 after the discount goes on with old
        // price 80 and new price 72.
        if (!staraCijena.isValid() || core::samePrice(cijena, staraCijena.toDouble()))
            return;

        const std::optional<CorrectedHeader> header = zaglavljeDokumenta(db, document);
        if (!header)
            throw Error(QStringLiteral("Zaglavlje dokumenta nije pronađeno."));
        const stock::PriceChangeRow row { d.skladiste, d.godina, header->izmjenaCijena, brojPrimke, artikal, kolicina,
            staraCijena.toDouble(), cijena };
        // Zero, which a NULL column also gives, means the document has no price change yet.
        // Otherwise the row joins the existing one and its value is added to the book row already
        // there.
        if (header->izmjenaCijena != 0) {
            stock::appendPriceChangeRow(db, row);
            stock::addToPriceChangeInBook(db, d.skladiste, d.godina, row.brojIzmjene, row.value());
            return;
        }
        // The row still carries number 0 here; the copy takes the number just started, and the
        // row, the book entry and the header link must all use that same number.
        stock::PriceChangeRow first = row;
        first.brojIzmjene = document.kind == core::SalesDocument::Otpremnica
            ? stock::startDeliveryNotePriceChange(db, d.skladiste, d.godina, header->datum)
            : stock::startReceiptPriceChange(db, d.skladiste, d.godina, d.brojRacuna, header->datum);
        stock::appendPriceChangeRow(db, first);
        stock::appendPriceChangeToBook(db, d.skladiste, d.godina, first.brojIzmjene, header->datum, first.value());
        linkPriceChange(db, document, first.brojIzmjene);
    });
}

} // namespace velto::sales
