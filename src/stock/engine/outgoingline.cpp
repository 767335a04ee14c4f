#include "stock/engine/outgoingline.h"

#include "core/money.h"
#include "db/database.h"
#include "db/error.h"
#include "stock/engine/lateruse.h"
#include "stock/engine/lotdeduction.h"

#include <QSqlQuery>

namespace velto::stock {

OutgoingCheck provjeriIzlaznuStavku(db::Database &db, const OutgoingDocument &document, const OutgoingLine &line)
{
    OutgoingCheck check;
    // Every stock-taking of the lot after the document counts, not the
    // latest one only.
    const LotUseSearch afterTheDocument { .skladiste = document.skladiste,
        .godina = document.godina,
        .brojPrimke = line.brojPrimke,
        .sifraArtikla = line.artikal,
        .nakonRbrTk = document.rbrTk };
    if (laterUseOfLots(db, afterTheDocument, { LotUser::Inventura })) {
        check.refusal = OutgoingRefusal::LaterStockTaking;
        return check;
    }
    return provjeriCijenuIzlaza(db, document, line);
}

OutgoingCheck provjeriCijenuIzlaza(db::Database &db, const OutgoingDocument &document, const OutgoingLine &line)
{
    OutgoingCheck check;
    QSqlQuery lot = db.select(QStringLiteral("SELECT \"VELEPRODAJNA CIJENA\", \"NABAVNA CIJENA\" FROM NABAVE "
                                             "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        { document.skladiste, document.godina, line.brojPrimke, line.artikal });
    if (!lot.next())
        return check;
    check.lotExists = true;
    check.cijenaLota = core::round10(lot.value(0).toDouble());
    check.purchasePriceMoved = !core::samePrice(lot.value(1).toDouble(), line.nabavnaCijena);
    lot.finish();

    check.cijenaIzlaza = core::round10(line.cijenaBezRabata);
    if (document.izmjenaCijena != 0) {
        const bool posted = db.scalar(QStringLiteral("SELECT 1 FROM IZMJENE_CIJENA WHERE SKLADISTE = ? AND GODINA = ? "
                                                     "AND BROJ_IZMJENE_CIJENA = ?"),
                                  { document.skladiste, document.godina, document.izmjenaCijena })
                                .isValid();
        if (!posted) {
            check.refusal = OutgoingRefusal::PriceChangeGone;
            return check;
        }
        // A levelled line left at the lot's price before the change.
        const QVariant stara = db.scalar(
            QStringLiteral("SELECT STARA_CIJENA FROM STAVKE_IZMJENA_CIJENA WHERE SKLADISTE = ? AND GODINA = ? "
                           "AND BROJ_IZMJENE_CIJENA = ? AND BROJ_PRIMKE = ? AND ARTIKAL = ?"),
            { document.skladiste, document.godina, document.izmjenaCijena, line.brojPrimke, line.artikal });
        if (stara.isValid())
            check.cijenaIzlaza = core::round10(stara.toDouble());
    }
    if (!core::samePrice(check.cijenaIzlaza, check.cijenaLota))
        check.refusal = OutgoingRefusal::OtherPrice;
    return check;
}

void vratiNaLot(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal, double kolicina)
{
    const QVariantList key { skladiste, godina, brojPrimke, artikal };
    QSqlQuery lot = db.select(QStringLiteral("SELECT COALESCE(KOLICINA, 0), COALESCE(KOLICINA_PRIVREMENO, 0) FROM NABAVE "
                                             "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        key);
    if (!lot.next())
        throw Error(QStringLiteral("Napravljen je storno primke po kojoj je ušao artikal %1")
                        .arg(nazivArtiklaPoSifri(db, artikal)));
    const double naLotu = lot.value(0).toDouble();
    const double slobodno = lot.value(1).toDouble();
    lot.finish();
    vratiNaProcitaniLot(db, skladiste, godina, brojPrimke, artikal, kolicina, naLotu, slobodno);
}

void vratiNaProcitaniLot(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal, double kolicina,
    double naLotu, double slobodno)
{
    const QVariantList key { skladiste, godina, brojPrimke, artikal };
    // A line of goods taken back (a negative quantity) takes them off the
    // lot again: as a sale, only what the lot holds and no open document
    // holds of it.
    if (kolicina < 0 && !(core::coversQuantity(naLotu, -kolicina) && core::coversQuantity(slobodno, -kolicina)))
        throw Error(QStringLiteral("Nedovoljna količina artikla ") + nazivArtiklaPoSifri(db, artikal));
    const QVariantList values { core::round10(naLotu + kolicina), core::round10(slobodno + kolicina) };
    db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = ?, KOLICINA_PRIVREMENO = ? WHERE SKLADISTE = ? AND GODINA = ? "
                           "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        values + key);
}

} // namespace velto::stock
