/*
 * Takes back the stock and trade-book effects of a posted outgoing document. A price change posted
 * with it is either removed by obrisiIzmjenuCijena, rows and all, or kept by
 * stornirajIzmjenuCijena, which adds a negating row and marks it through oznaciStorno. Goods
 * return through vratiRobuNaLotove, which works in two passes, checking first and moving
 * afterwards.
 */
#include "sales/posting/outgoingdeletion.h"

#include "core/money.h"
#include "db/database.h"
#include "db/values.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"

#include <QSqlQuery>

#include <limits>

namespace velto::sales {

void obrisiRedKnjige(
    db::Database &db, int skladiste, int godina, int rbr, const QString &tipDokumenta, int brojDokumenta)
{
    // The type and number in the condition protect a row that another document holds at the same
    // RBR: without a match nothing is deleted.
    if (rbr != 0)
        db.exec(QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? AND GODINA = ? AND RBR = ? "
                               "AND TIP_DOKUMENTA = ? AND BROJ_DOKUMENTA = ?"),
            { skladiste, godina, rbr, tipDokumenta, brojDokumenta });
}

int obrisiIzmjenuCijena(db::Database &db, int skladiste, int godina, int broj, bool vratiCijene)
{
    if (broj == 0)
        return 0;
    QSqlQuery q = db.select(QStringLiteral("SELECT RBR_TK, STORNO_RBR_TK FROM IZMJENE_CIJENA WHERE SKLADISTE = ? "
                                           "AND GODINA = ? AND BROJ_IZMJENE_CIJENA = ?"),
        { skladiste, godina, broj });
    if (!q.next())
        return 0;
    const int rbrTk = q.value(0).toInt();
    const int stornoRbrTk = q.value(1).toInt();
    q.finish();
    // The call gets only the key of the price change, so it runs while the lines and header are
    // still there.
    if (vratiCijene)
        stock::VratiStareCijeneIzmjene(db, skladiste, godina, broj);
    obrisiRedKnjige(db, skladiste, godina, rbrTk, QStringLiteral("IZMJENA CIJENA"), broj);
    obrisiRedKnjige(db, skladiste, godina, stornoRbrTk, QStringLiteral("STORNO IZMJENE CIJENA"), broj);
    for (const char *table : { "STAVKE_IZMJENA_CIJENA", "IZMJENE_CIJENA" })
        db.exec(QStringLiteral("DELETE FROM %1 WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_IZMJENE_CIJENA = ?")
                    .arg(QLatin1String(table)),
            { skladiste, godina, broj });
    const int first = stock::prviPromijenjeniRbr({ rbrTk, stornoRbrTk });
    // The largest int means that no row was changed; callers get 0 for that instead.
    return first == std::numeric_limits<int>::max() ? 0 : first;
}

void oznaciStorno(db::Database &db, const QString &table, const QString &where, const QVariantList &keyValues, int rbr,
    int rbrStornoDokumenta, const QDate &datum)
{
    // The new values are bound before the key, following the order of placeholders in SET and then
    // in `where`.
    db.exec(QStringLiteral("UPDATE %1 SET STORNO = -1, STORNO_RBR_TK = ?, DATUM_STORNA = ?, RBR_STORNO_DOKUMENTA = ? "
                           "WHERE %2")
                .arg(table, where),
        QVariantList { rbr, db::isoDate(datum), rbrStornoDokumenta } + keyValues);
}

bool stornirajIzmjenuCijena(
    db::Database &db, int skladiste, int godina, int broj, int rbr, int rbrStornoDokumenta, const QDate &datum)
{
    const QVariantList key { skladiste, godina, broj };
    const QString where = QStringLiteral("SKLADISTE = ? AND GODINA = ? AND BROJ_IZMJENE_CIJENA = ?");
    // Tested before anything is written, so a missing price change leaves no negating row behind.
    if (broj == 0 || !db.scalar(QStringLiteral("SELECT 1 FROM IZMJENE_CIJENA WHERE ") + where, key).isValid())
        return false;
    stock::VratiStareCijeneIzmjene(db, skladiste, godina, broj);
    stock::upisiProtuRedKnjige(db, skladiste, godina, QStringLiteral("IZMJENA CIJENA"), broj, rbr,
        QStringLiteral("STORNO IZMJENE CIJENA"), QStringLiteral("Storno izmjene cijena "), datum);
    oznaciStorno(db, QStringLiteral("IZMJENE_CIJENA"), where, key, rbr, rbrStornoDokumenta, datum);
    return true;
}

QList<int> vratiRobuNaLotove(db::Database &db, const stock::OutgoingDocument &document,
    const QList<InvoiceArticleLine> &lines, const OutgoingRefusalHandler &refuse)
{
    QList<int> recost;
    // Points into `lines`, which must stay unchanged until the second loop is done.
    QList<const InvoiceArticleLine *> back; // the lines whose lot is still there
    stock::OutgoingLots lots(db, document);
    for (const InvoiceArticleLine &l : lines) {
        const stock::OutgoingCheck check = lots.provjeri(l.line);
        // With its lot gone, a line of 5 is refused, while a line of 0 passes and is simply not
        // returned. The handler has to throw: if it came back, the loop would carry on with the
        // refused line.
        if (check.refusal != stock::OutgoingRefusal::None || (!check.lotExists && core::round10(l.kolicina) != 0))
            refuse(check, l);
        if (check.purchasePriceMoved && !recost.contains(l.line.artikal))
            recost << l.line.artikal;
        if (check.lotExists)
            back << &l;
    }
    // Starts only after the whole list has passed, so a refusal at the last line finds no goods
    // returned for the earlier ones.
    for (const InvoiceArticleLine *l : back)
        lots.vrati(l->line.brojPrimke, l->line.artikal, l->kolicina);
    return recost;
}

} // namespace velto::sales
