#include "purchasing/receivingnotechanges.h"

#include "core/money.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/transaction.h"
#include "stock/engine/itemchange.h"
#include "stock/engine/receivingnoterecords.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"

namespace velto::purchasing {

void addLineToPostedNote(db::Database &db, int skladiste, int godina, int brojPrimke, const ReceivingLine &typed,
                         const QDate &datum, const QString &skladisnaMetoda, bool debugMode)
{
    db::Transaction transaction(db);
    const ReceivingLine line = sCijenomLota(db, skladiste, typed);
    UpisiStavkuKnjizenu(db, skladiste, godina, brojPrimke, line);
    // 0: the retail margin of the article's group.
    stock::KnjiziNabavuArtikla(db, skladiste, godina, brojPrimke, line.sifraArtikla, line.kolicina,
                               line.nabavnaCijena, line.prodajnaCijena, line.maloprodajnaMarza.value_or(0), datum,
                               skladisnaMetoda);
    // The goods came in with the note, so its row of the trade book takes
    // their selling value; the stock value of the later rows follows.
    core::postingStep(QStringLiteral("Greška kod knjiženja u trgovačku knjigu veleprodaje"), [&] {
        const int rbrTk = stock::postedNoteHeader(db, skladiste, godina, brojPrimke).rbrTk;
        stock::addToWholesaleRow(db, skladiste, godina, rbrTk, line.prodajnaVrijednost, 0);
    });
    stock::ProvjeriSkladisteIKartice(db, debugMode);
    transaction.commit();
}

void changePostedLine(db::Database &db, int skladiste, int godina, int brojPrimke, const ReceivingLine &typed,
                      bool debugMode)
{
    db::Transaction transaction(db);
    // A change of the purchase side alone leaves the selling price as it
    // was posted; a new one is kept as its lot keeps it.
    const QVariant posted = db.scalar(QStringLiteral("SELECT CIJENA FROM STAVKE_PRIMKI WHERE SKLADISTE = ? AND GODINA = ? "
                                                     "AND BROJ_PRIMKE = ? AND TIP_STAVKE = 'ART' AND SIFRA = ?"),
                                      {skladiste, godina, brojPrimke, typed.sifraArtikla});
    const ReceivingLine line = posted.isValid() && core::samePrice(posted.toDouble(), typed.prodajnaCijena)
                                   ? typed
                                   : sCijenomLota(db, skladiste, typed);
    stock::IzmijeniStavkuPrimke(db, skladiste, godina, brojPrimke, line.sifraArtikla, itemValues(line));
    stock::ProvjeriSkladisteIKartice(db, debugMode);
    transaction.commit();
}

} // namespace velto::purchasing
