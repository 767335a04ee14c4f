#include "purchasing/costspreading.h"

#include "purchasing/receivingitems.h"

#include "core/money.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "stock/engine/averageprices.h"
#include "stock/engine/cancellednotes.h"
#include "stock/engine/itemchange.h"
#include "stock/engine/receivingnoterecords.h"
#include "stock/engine/repricing.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"

#include <QSqlQuery>

namespace velto::purchasing {

namespace {

const QString spreadingStep = QStringLiteral("Greška kod raspoređivanja zavisnih troškova.");

// The article items of one note, in the temporary or the posted table.
struct ItemSet
{
    QString table;
    QString where;
    QVariantList values;
};

ItemSet temporaryItems(int skladiste, int godina, int brojPrimke, int multiuser)
{
    return { QStringLiteral("STAVKE_PRIMKE_PRIVREMENO"),
        QStringLiteral("Multiuser_sifra = ? AND SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                       "AND TIP_STAVKE = 'ART'"),
        { multiuser, skladiste, godina, brojPrimke } };
}

ItemSet postedItems(int skladiste, int godina, int brojPrimke)
{
    return { QStringLiteral("STAVKE_PRIMKI"),
        QStringLiteral("SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND TIP_STAVKE = 'ART'"),
        { skladiste, godina, brojPrimke } };
}

void update(db::Database &db, const ItemSet &items, const QString &set, const QVariantList &values = {})
{
    db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(items.table, set, items.where), values + items.values);
}

// Each cost is a percentage of its base: the discount of the invoice
// value, the others of the invoice value less the discount (already
// spread, so the discount comes first).
void spreadDiscount(db::Database &db, const ItemSet &items, double posto)
{
    update(db, items, QStringLiteral("\"RABAT_%\" = ?, RABAT_IZNOS = FAKTURNA_VRIJEDNOST * ?"), { posto, posto / 100 });
}

void spreadCost(db::Database &db, const ItemSet &items, const QString &column, double posto)
{
    update(db, items, QStringLiteral("\"%1_%\" = ?, %1_IZNOS = (FAKTURNA_VRIJEDNOST - RABAT_IZNOS) * ?").arg(column),
        { posto, posto / 100 });
}

// The values and the price that follow from the spread amounts. An item
// of quantity 0 has no unit price to derive and keeps the one it had; a
// purchase value of 0 leaves the margin percent 0.
void deriveValues(db::Database &db, const ItemSet &items)
{
    update(db, items,
        QStringLiteral("NETTO_FAKTURNA_VRIJEDNOST = FAKTURNA_VRIJEDNOST - RABAT_IZNOS, "
                       "NABAVNA_VRIJEDNOST = FAKTURNA_VRIJEDNOST - RABAT_IZNOS + CARINA_IZNOS + SPEDICIJA_IZNOS "
                       "+ ZTR_IZNOS"));
    update(db, items,
        QStringLiteral("NABAVNA_CIJENA = CASE WHEN KOLICINA = 0 THEN NABAVNA_CIJENA "
                       "ELSE NABAVNA_VRIJEDNOST / KOLICINA END, "
                       "\"RUC_%\" = CASE WHEN NABAVNA_VRIJEDNOST = 0 THEN 0 "
                       "ELSE (VRIJEDNOST - NABAVNA_VRIJEDNOST) / NABAVNA_VRIJEDNOST * 100 END, "
                       "RUC_IZNOS = VRIJEDNOST - NABAVNA_VRIJEDNOST"));
}

} // namespace

void RasporediTroskove(
    db::Database &db, int skladiste, int godina, int brojPrimke, int multiuser, const core::HeaderCosts &costs)
{
    core::postingStep(spreadingStep, [&] {
        db::Transaction transaction(db);
        const ItemSet items = temporaryItems(skladiste, godina, brojPrimke, multiuser);
        spreadDiscount(db, items, costs.RABAT_POSTO);
        spreadCost(db, items, QStringLiteral("CARINA"), costs.CARINA_POSTO);
        spreadCost(db, items, QStringLiteral("SPEDICIJA"), costs.SPEDICIJA_POSTO);
        spreadCost(db, items, QStringLiteral("ZTR"), costs.ZAVISNI_TROSAK_POSTO);
        deriveValues(db, items);
        transaction.commit();
    });
}

core::HeaderCosts sumsOfPostedNote(db::Database &db, int skladiste, int godina, int brojPrimke)
{
    const ItemSet items = postedItems(skladiste, godina, brojPrimke);
    QSqlQuery q = db.exec(QStringLiteral("SELECT COALESCE(SUM(FAKTURNA_VRIJEDNOST), 0), COALESCE(SUM(RABAT_IZNOS), 0), "
                                         "COALESCE(SUM(CARINA_IZNOS), 0), COALESCE(SUM(SPEDICIJA_IZNOS), 0), "
                                         "COALESCE(SUM(ZTR_IZNOS), 0) FROM STAVKE_PRIMKI WHERE ")
            + items.where,
        items.values);
    q.next();
    core::HeaderCosts c;
    c.FAKTURNA_VRIJEDNOST = q.value(0).toDouble();
    c.RABAT_IZNOS = q.value(1).toDouble();
    c.CARINA_IZNOS = q.value(2).toDouble();
    c.SPEDICIJA_IZNOS = q.value(3).toDouble();
    c.ZAVISNI_TROSAK_IZNOS = q.value(4).toDouble();
    const double netto = c.FAKTURNA_VRIJEDNOST - c.RABAT_IZNOS;
    c.RABAT_POSTO = percentOf(c.RABAT_IZNOS, c.FAKTURNA_VRIJEDNOST);
    c.CARINA_POSTO = percentOf(c.CARINA_IZNOS, netto);
    c.SPEDICIJA_POSTO = percentOf(c.SPEDICIJA_IZNOS, netto);
    c.ZAVISNI_TROSAK_POSTO = percentOf(c.ZAVISNI_TROSAK_IZNOS, netto);
    return c;
}

void RasporediTroskoveKnjizene(
    db::Database &db, int skladiste, int godina, int brojPrimke, const core::HeaderCosts &costs, bool debugMode)
{
    core::postingStep(spreadingStep, [&] {
        stock::refuseChangeOfCancelledNote(db, skladiste, godina, brojPrimke);
        const core::HeaderCosts sums = sumsOfPostedNote(db, skladiste, godina, brojPrimke);
        db::Transaction transaction(db);
        const QString skladisnaMetoda = stock::postedNoteHeader(db, skladiste, godina, brojPrimke).skladisnaMetoda;
        const ItemSet items = postedItems(skladiste, godina, brojPrimke);
        // An amount left as the items make it keeps each item's own share;
        // any other, if only by a fraction of a cent, is spread again so
        // that the items make the header.
        if (!core::unchanged(sums.RABAT_IZNOS, costs.RABAT_IZNOS))
            spreadDiscount(db, items, costs.RABAT_POSTO);
        if (!core::unchanged(sums.CARINA_IZNOS, costs.CARINA_IZNOS))
            spreadCost(db, items, QStringLiteral("CARINA"), costs.CARINA_POSTO);
        if (!core::unchanged(sums.SPEDICIJA_IZNOS, costs.SPEDICIJA_IZNOS))
            spreadCost(db, items, QStringLiteral("SPEDICIJA"), costs.SPEDICIJA_POSTO);
        if (!core::unchanged(sums.ZAVISNI_TROSAK_IZNOS, costs.ZAVISNI_TROSAK_IZNOS))
            spreadCost(db, items, QStringLiteral("ZTR"), costs.ZAVISNI_TROSAK_POSTO);
        deriveValues(db, items);

        QList<std::pair<int, double>> prices;
        QSqlQuery q = db.exec(
            QStringLiteral("SELECT SIFRA, NABAVNA_CIJENA FROM STAVKE_PRIMKI WHERE ") + items.where, items.values);
        while (q.next()) {
            prices.append({ q.value(0).toInt(), q.value(1).toDouble() });
            // A discount that takes an item's whole invoice value leaves
            // its goods without a purchase price.
            stock::refuseZeroPurchasePrice(prices.last().first, prices.last().second);
        }
        // The note's own lots carry a FIFO note's prices; under the other
        // methods each article's single lot is the average of the year.
        for (const auto &[sifraArtikla, nabavnaCijena] : prices) {
            if (skladisnaMetoda == stock::metodaFifo)
                stock::PrenesiCijeneNabave(db, skladiste, godina, brojPrimke, sifraArtikla, nabavnaCijena);
            else
                stock::PreracunajCijeneArtikla(db, skladiste, godina, sifraArtikla, false);
        }
        stock::ProvjeriSkladisteIKartice(db, debugMode);
        transaction.commit();
    });
}

} // namespace velto::purchasing
