#include "stock/engine/itemchange.h"


#include "core/money.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/error.h"
#include "stock/engine/averageprices.h"
#include "stock/engine/cancellednotes.h"
#include "stock/engine/receivingnoterecords.h"
#include "stock/engine/repricing.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"

#include <QSqlQuery>

#include <optional>

namespace velto::stock {

namespace {

struct PostedItem
{
    double kolicina;
    double cijena;
    double vrijednost;
};

PostedItem postedItem(db::Database &db, int skladiste, int godina, int brojPrimke, int sifraArtikla)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT KOLICINA, CIJENA, VRIJEDNOST FROM STAVKE_PRIMKI WHERE SKLADISTE = ? AND "
                                         "GODINA = ? AND BROJ_PRIMKE = ? AND TIP_STAVKE = 'ART' AND SIFRA = ?"),
        { skladiste, godina, brojPrimke, sifraArtikla });
    if (!q.next())
        throw Error(QStringLiteral("Na primci broj %1 nema stavke artikla %2.").arg(brojPrimke).arg(sifraArtikla));
    return { q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble() };
}

void rewriteItem(
    db::Database &db, int skladiste, int godina, int brojPrimke, int sifraArtikla, const ReceivingItemValues &v)
{
    const double rucPosto = v.nabavnaVrijednost == 0 ? 0 : (v.vrijednost / v.nabavnaVrijednost - 1) * 100;
    db.exec(QStringLiteral("UPDATE STAVKE_PRIMKI SET KOLICINA = ?, FAKTURNA_CIJENA = ?, FAKTURNA_VRIJEDNOST = ?, "
                           "\"RABAT_%\" = ?, RABAT_IZNOS = ?, NETTO_FAKTURNA_CIJENA = ?, "
                           "NETTO_FAKTURNA_VRIJEDNOST = ?, \"CARINA_%\" = ?, CARINA_IZNOS = ?, \"SPEDICIJA_%\" = ?, "
                           "SPEDICIJA_IZNOS = ?, \"ZTR_%\" = ?, ZTR_IZNOS = ?, NABAVNA_CIJENA = ?, "
                           "NABAVNA_VRIJEDNOST = ?, CIJENA = ?, VRIJEDNOST = ?, \"RUC_%\" = ?, RUC_IZNOS = ? "
                           "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND TIP_STAVKE = 'ART' "
                           "AND SIFRA = ?"),
        { v.kolicina, v.fakturnaCijena, v.fakturnaVrijednost, v.rabatPosto, v.rabatIznos, v.nettoFakturnaCijena,
            v.nettoFakturnaVrijednost, v.carinaPosto, v.carinaIznos, v.spedicijaPosto, v.spedicijaIznos, v.ztrPosto,
            v.ztrIznos, v.nabavnaCijena, v.nabavnaVrijednost, v.cijena, v.vrijednost, rucPosto,
            v.vrijednost - v.nabavnaVrijednost, skladiste, godina, brojPrimke, sifraArtikla });
}

} // namespace

void refuseZeroPurchasePrice(int sifraArtikla, double nabavnaCijena)
{
    if (core::samePrice(nabavnaCijena, 0))
        throw Error(QStringLiteral("Nabavna cijena artikla %1 ne može biti 0.").arg(sifraArtikla));
}

void IzmijeniStavkuPrimke(
    db::Database &db, int skladiste, int godina, int brojPrimke, int sifraArtikla, const ReceivingItemValues &v)
{
    core::postingStep(QStringLiteral("Greška kod promjene stavke artikla."), [&] {
        const PostedItem before = postedItem(db, skladiste, godina, brojPrimke, sifraArtikla);
        refuseChangeOfCancelledNote(db, skladiste, godina, brojPrimke);
        // The lot and the later documents hold the goods the item brought;
        // another quantity on the item alone would part it from them.
        if (!core::samePrice(before.kolicina, v.kolicina))
            throw Error(QStringLiteral("Količina proknjižene stavke ne može se promijeniti."));
        refuseZeroPurchasePrice(sifraArtikla, v.nabavnaCijena);
        const PostedNoteHeader note = postedNoteHeader(db, skladiste, godina, brojPrimke);
        const bool sellingChanged = !core::samePrice(before.cijena, v.cijena);
        if (sellingChanged
            && lotRepricedByHandAfter(db, skladiste, godina,
                note.skladisnaMetoda == metodaFifo ? brojPrimke : 0, sifraArtikla, note.rbrTk))
            throw Error(QStringLiteral("Ovoj stavci nije moguće promijeniti prodajnu cijenu jer je nakon primke "
                                       "rađena izmjena cijena artikla."));

        rewriteItem(db, skladiste, godina, brojPrimke, sifraArtikla, v);
        if (note.rbrTk > 0 && v.vrijednost != before.vrijednost)
            addToWholesaleRow(db, skladiste, godina, note.rbrTk, v.vrijednost - before.vrijednost, 0);

        if (note.skladisnaMetoda == metodaFifo)
            PrenesiCijeneNabave(db, skladiste, godina, brojPrimke, sifraArtikla, v.nabavnaCijena,
                sellingChanged ? std::optional<double>(v.cijena) : std::nullopt);
        else
            PreracunajCijeneArtikla(db, skladiste, godina, sifraArtikla, sellingChanged, note.rbrTk);
    });
}

} // namespace velto::stock
