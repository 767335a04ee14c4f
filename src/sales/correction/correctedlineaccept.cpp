/*
 * Adds one article line to a posted document as a single transaction. The line is written first;
 * when the header says that goods leave stock, the lot, the price change and the trade-book row
 * follow, and the commit closes it all.
 */
#include "sales/correction/correctedlineaccept.h"

#include "db/transaction.h"
#include "sales/correction/correctedlinepricechange.h"
#include "sales/correction/postedarticleline.h"
#include "stock/engine/salesline.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/tradebook.h"

namespace velto::sales {

int PrihvatiStavkuIspravka(
    db::Database &db, const CorrectedDocument &document, const stock::SalesLine &line, bool debugMode)
{
    db::Transaction transaction(db);
    const int rbr = UpisiStavkuNaIspravak(db, document, line);
    const std::optional<CorrectedHeader> header = zaglavljeDokumenta(db, document);
    // An offer or a pro-forma yields no header, so for them only the line is committed.
    if (header && header->skida) {
        SkiniKolicinuSNabave(db, document, line.sifra, line.brojPrimke, line.kolicina);
        // Reads the stored line back, so it must follow the line's insertion.
        UpisiIzmjenuCijeneStavke(db, document, line.sifra, line.brojPrimke);
        // The trade book holds the stock's value: the document's row takes
        // the line's goods out too.
        if (const std::optional<StoredLine> written
            = stavkaDokumenta(db, document, QStringLiteral("ART"), line.sifra, line.brojPrimke))
            stock::addToSaleRow(
                db, document.key.skladiste, document.key.godina, header->rbrTk, written->vrijednost, written->porez);
        // Runs last because the lots and the cards agree only once both the deduction and the
        // price change are written.
        stock::ProvjeriSkladisteIKartice(db, debugMode);
    }
    transaction.commit();
    return rbr;
}

} // namespace velto::sales
