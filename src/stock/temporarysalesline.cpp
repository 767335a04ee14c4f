/*
 * Adds one line to the temporary invoice lines with a single parameterised INSERT. The document
 * gives the invoice's key and the multiuser code, the line gives everything else, and no amount is
 * calculated here.
 */
#include "stock/temporarysalesline.h"

#include "db/database.h"

namespace velto::stock {

void upisiPrivremenuStavku(db::Database &db, const DocumentLines &document, const TemporarySalesLine &line)
{
    // Values are bound by position: 26 columns, 26 placeholders and 26 values must stay in step,
    // with the multiuser code last. The names containing a percent sign are quoted because SQL
    // does not allow it in a plain identifier.
    db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                           "SIFRA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS, "
                           "CIJENA_BEZ_RABATA, VRIJEDNOST_BEZ_RABATA, \"RABAT_%\", RABAT_IZNOS, CIJENA_, VRIJEDNOST_, "
                           "GRUPA_POREZA, \"POREZ_%\", POREZ_IZNOS, UKUPNO_, TIP_OPOREZIVANJA, OPIS, RBR_STAVKE, "
                           "Multiuser_sifra) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                           "?, ?, ?, ?)"),
        { document.skladiste, document.ira, document.godina, document.brojRacuna, line.tipStavke, line.sifra,
            line.brojPrimke, line.kolicina, line.nabavnaCijena, line.nabavnaVrijednost, line.rucPosto, line.rucIznos,
            line.cijenaBezRabata, line.vrijednostBezRabata, line.rabatPosto, line.rabatIznos, line.cijena,
            line.vrijednost, line.grupaPoreza, line.porezPosto, line.porezIznos, line.ukupno, line.tipOporezivanja,
            line.opis, line.rbr, document.multiuser });
}

} // namespace velto::stock
