/*
 * Carries a work order from products chosen one by one to a posted document, and corrects the
 * header of a posted one. PrihvatiProizvod puts a product's rows into temporary tables keyed by
 * two instance codes, one for materials and costs and one for products. KolicinaPoZalihi reads the
 * material rows back, so that a further product is held to what remains. ObrisiProizvod and
 * OdustaniOdRadnogNaloga undo those entries, and ProknjiziRadniNalog posts them. The two codes in
 * NewWorkOrder must therefore stay the same from the first product to posting. Refusals leave as
 * exceptions before the commit.
 */
#include "production/workorders.h"

#include "core/money.h"
#include "core/multiuser.h"
#include "core/numberformat.h"
#include "core/numbering.h"
#include "core/postingerror.h"
#include "db/columnlimits.h"
#include "db/database.h"
#include "db/transaction.h"
#include "db/values.h"
#include "production/billofmaterials.h"
#include "production/ordertemporarylines.h"
#include "production/productsreceivingnote.h"
#include "production/unfinishedworkorders.h"
#include "production/workorderposting.h"
#include "stock/engine/receivingnoterecords.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"

#include <QSqlQuery>

namespace velto::production {

double PredlozenaProdajnaCijena(db::Database &db, int odrediste, int godina, int sifraArtikla)
{
    // With no matching row the scalar converts to 0, so the caller cannot tell a missing lot from
    // one priced at 0.
    return db
        .scalar(QStringLiteral("SELECT \"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                               "AND SIFRA_ARTIKLA = ? ORDER BY BROJ_PRIMKE DESC LIMIT 1"),
            { odrediste, godina, sifraArtikla })
        .toDouble();
}

// Walks the bill once, carrying a quantity that shrinks. Parts already passed need no second look,
// since a smaller quantity needs less of them too. An empty poruke in the result means the
// quantity came through unchanged.
HeldQuantity KolicinaPoZalihi(db::Database &db, const NewWorkOrder &order, int sifraArtikla, double kolicina)
{
    HeldQuantity held { kolicina, {} };
    for (const DioSastavnice &part : DijeloviSastavnice(db, sifraArtikla)) {
        // A part with no quantity needs nothing from stock, and skipping it keeps the division
        // below from dividing by zero.
        if (core::round10(part.kolicina) == 0)
            continue;
        // Uses the quantity as already lowered by earlier parts, not the one asked for, so a
        // shortfall is worked out on what can still be made.
        const double required = part.kolicina * held.kolicina;
        const bool tied = !part.brojPrimke.isNull();
        const QString lotCondition = tied ? QStringLiteral(" AND BROJ_PRIMKE = ?") : QString();
        // The values follow the order of the placeholders. The lot number comes right after the
        // article, where lotCondition is inserted, and the query on the temporary rows appends its
        // instance code last.
        QVariantList values { order.skladiste, order.godina, part.sifra };
        if (tied)
            values << part.brojPrimke.toInt();
        // NABAVE does not yet show what this order uses, because the lots are reduced at posting.
        // The materials of products accepted earlier are summed here and subtracted below,
        // otherwise two products could count on the same goods.
        const double taken = db.scalar(QStringLiteral("SELECT COALESCE(SUM(KOLICINA), 0) FROM "
                                                      "STAVKE_RADNIH_NALOGA_PRIVREMENO WHERE SKLADISTE = ? AND "
                                                      "GODINA = ? AND SIFRA_ARTIKLA = ?%1 AND Multiuser_sifra = ?")
                                           .arg(lotCondition),
                                 values + QVariantList { order.multiuser })
                                 .toDouble();
        double stock = db.scalar(QStringLiteral("SELECT COALESCE(SUM(KOLICINA), 0) FROM NABAVE WHERE SKLADISTE = ? "
                                                "AND GODINA = ? AND SIFRA_ARTIKLA = ?%1")
                                     .arg(lotCondition),
                             values)
                           .toDouble();
        if (tied && !core::coversQuantity(stock, required))
            stock = 0;
        const double available = core::sumQuantities(stock, -taken);
        // Both sides are rounded before comparing, so that floating-point residue in a product or
        // a sum does not report a shortage where the stock is just enough.
        if (core::round10(required) <= core::round10(available))
            continue;
        held.poruke << QStringLiteral("Nedovoljna zaliha artikla ") + part.naziv
                + (tied ? QStringLiteral(" po izabranoj primci u sastavnici") : QString())
                + QStringLiteral(". Količina će biti postavljena na najveću dopuštenu vrijednost. Potrebno je još ")
                + core::formatNumber(required - available, QStringLiteral("0.00")) + QLatin1Char('.');
        // With 2 of a part per unit and 10 units asked, 20 are required. If the lots hold 15 and
        // the order already takes 3, 12 are available: the message reports 8 missing and the
        // quantity becomes 6. A next part at 1 per unit is then checked for 6, not 10.
        held.kolicina = available / part.kolicina;
    }
    return held;
}

namespace {

// The header as the window checks it, checked again here for the callers
// that post without it.
void checkHeader(const OrderKind &kind, const QDate &datum, const QString &opis)
{
    // The table comes from the order kind, so a rework order is checked against the columns of its
    // own header table.
    db::checkDate(kind.zaglavlja, QStringLiteral("DATUM"), datum);
    db::checkText(kind.zaglavlja, QStringLiteral("OPIS"), opis);
}

} // namespace

void ProvjeriBrojeveProizvoda(double kolicina, const QString &poljeCijene, double cijena)
{
    db::checkNumber(QStringLiteral("STAVKE_RADNIH_NALOGA"), QStringLiteral("KOLICINA"), kolicina);
    db::checkNumber({}, poljeCijene, cijena);
    if (cijena < 0)
        throw Error(QStringLiteral("Broj u polju \"%1\" ne smije biti negativan.").arg(poljeCijene));
    // Zero is tested after rounding and before the sign, so a tiny negative remainder that rounds
    // to 0 gets the message for zero.
    if (core::round10(kolicina) == 0)
        throw Error(QStringLiteral("Količina nesmije biti nula !"));
    if (kolicina < 0)
        throw Error(QStringLiteral("Količina mora biti veća od nule !"));
}

void PrihvatiProizvod(db::Database &db, const NewWorkOrder &order, const ProductEntry &product)
{
    // The checks come before the transaction is opened, so a refused entry does not start one.
    ProvjeriBrojeveProizvoda(product.kolicina, QStringLiteral("Cijena materijala"), product.cijenaMaterijala);
    if (order.odrediste == 0)
        throw Error(nijeIzabranoOdrediste);
    db::Transaction t(db);
    UpisiSastavnicuURadniNalog(db, product.sifra, order.skladiste, order.odrediste, order.broj, order.multiuser,
        order.multiuserProizvodnje, product.kolicina, product.cijenaMaterijala, product.zavisniTrosak,
        product.prodajnaCijena, order.godina);
    t.commit();
}

// The order of steps matters: number, trade book row, number of the products' note, materials off
// the lots, products in, stock check. Each step uses what an earlier one wrote or fixed, and all
// of it shares one transaction. order.kind is dereferenced at once and must not be null.
int ProknjiziRadniNalog(db::Database &db, const NewWorkOrder &order)
{
    const OrderKind &kind = *order.kind;
    checkHeader(kind, order.datum, order.opis);
    if (order.odrediste == 0)
        throw Error(nijeIzabranoOdrediste);
    db::Transaction t(db);
    WorkOrderRecord record;
    record.skladiste = order.skladiste;
    record.godina = order.godina;
    record.datum = order.datum;
    record.opis = order.opis;
    record.situacija = order.situacija;
    record.odredisnoSkladiste = order.odrediste;
    record.multiuser = order.multiuser;
    record.kind = &kind;
    // The shown number is only a proposal, since another order may have been posted under it
    // meanwhile. If 12 is shown and 12 already exists for this warehouse and year, noviBroj gives
    // the number; a number of 0 or below is replaced the same way.
    core::postingStep(kind.knjizenje, [&] {
        const bool taken = db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE SKLADISTE = ? AND GODINA = ? "
                                                    "AND BROJ_RADNOG_NALOGA = ?")
                                         .arg(kind.zaglavlja),
                                 { order.skladiste, order.godina, order.broj })
                               .isValid();
        record.broj = taken || order.broj <= 0 ? kind.noviBroj(db, order.skladiste, order.godina) : order.broj;
    });
    // Written first, so that in the current warehouse's own book the work
    // order comes before the note of its products and each balance follows
    // the row before it.
    const int rbrTk = KnjiziRadniNalogUKnjigu(db, record);
    // The goods leave their lots before the products come in: a product
    // that is also consumed, into the same warehouse, must not have its
    // single lot's average price moved by the product before the goods it
    // gives leave at the price they were entered at.
    record.brojPrimke = core::postingStep(knjizenjePrimkeProizvoda,
        [&] { return core::NoviBrojPrimke(db, order.odrediste, order.godina, stock::PrimkaProizvodnje); });
    // The work order's record needs the number of the products' note before that note exists, so
    // the number is obtained ahead and stored in it. Nothing between here and
    // KnjiziPrimkuProizvoda may take a note number in the destination, or the record would point
    // to another note.
    KnjiziZapisRadnogNaloga(db, record, rbrTk);

    ProductsNote note;
    note.skladiste = order.odrediste;
    note.godina = order.godina;
    // The products lie under the production code, while the record above reads materials and costs
    // under the other one. Swapping them would post the wrong rows.
    note.multiuser = order.multiuserProizvodnje;
    note.tipPrimke = stock::PrimkaProizvodnje;
    note.datum = order.datum;
    note.datumNabave = order.datum;
    note.brojRadnogNaloga = record.broj;
    note.nalog = kind.primkaProizvoda;
    note.nazivSkladistaNaloga = order.nazivSkladista;
    note.skladisnaMetoda = order.skladisnaMetoda;
    // Q_ASSERT expands to nothing in release builds, where the variable would otherwise be
    // reported as unused.
    [[maybe_unused]] const int brojPrimke = KnjiziPrimkuProizvoda(db, note);
    Q_ASSERT(brojPrimke == record.brojPrimke);
    // Removed inside the same transaction, so a posting that fails leaves the unfinished order in
    // its store.
    if (order.otvoreniBroj != 0)
        ObrisiOtvoreniDokument(db, order.skladiste, order.godina, otvoreniRadniNalog, order.otvoreniBroj);
    // Runs after all the writes, because it has to see the final state of lots and books, and
    // before the commit, so that a failure still undoes them.
    stock::ProvjeriSkladisteIKartice(db, order.debugMode);
    t.commit();
    return record.broj;
}

// The material rows are not selected by product, so what this product used is worked out again
// from its quantity and the bill. The line is found by article alone, which relies on
// PrihvatiProizvod refusing a product that is already in the order.
void ObrisiProizvod(db::Database &db, const NewWorkOrder &order, int sifraArtikla)
{
    QSqlQuery product = db.select(QStringLiteral("SELECT RBR_STAVKE, KOLICINA FROM STAVKE_PRIMKE_PRIVREMENO "
                                                 "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART' AND SIFRA = ?"),
        { order.multiuserProizvodnje, sifraArtikla });
    if (!product.next())
        throw Error(QStringLiteral("Nema označenog artikla za brisanje."));
    const int rbr = product.value(0).toInt();
    const double kolicina = product.value(1).toDouble();
    // Ends the open SELECT before further statements run on the same table.
    product.finish();
    // Materials are given back from the highest lot down without knowing which product took them.
    // Under FIFO the rows of the highest lots belong to the product entered last, so an earlier
    // one cannot be taken out this way.
    if (order.skladisnaMetoda == stock::metodaFifo
        && db.scalar(QStringLiteral("SELECT MAX(RBR_STAVKE) FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"),
                   { order.multiuserProizvodnje })
                .toInt()
            != rbr)
        throw Error(QStringLiteral("Brisati možete samo zadnju stavku !"));

    db::Transaction t(db);
    // DijeloviSastavnice fails for an article without a bill. Asking first lets the product line
    // be removed even when its bill has been deleted since; the list of parts is then empty.
    const bool hasBill
        = db.scalar(QStringLiteral("SELECT 1 FROM SASTAVNICE WHERE SIFRA_ARTIKLA = ?"), { sifraArtikla }).isValid();
    const QList<DioSastavnice> parts = hasBill ? DijeloviSastavnice(db, sifraArtikla) : QList<DioSastavnice>();
    db.exec(QStringLiteral("DELETE FROM STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO WHERE GOT_PR_SIFRA = ? "
                           "AND Multiuser_sifra = ?"),
        { sifraArtikla, order.multiuser });
    for (const DioSastavnice &part : parts) {
        // For 4 products with 3 of the part each, the share is 12. If the highest lot's row holds
        // 5 and the next 10, the first row is deleted, 7 remain to give back, and the second row
        // is left with 3.
        double share = kolicina * part.kolicina;
        QSqlQuery rows = db.select(QStringLiteral("SELECT BROJ_PRIMKE, SKLADISTE, GODINA, KOLICINA FROM "
                                                  "STAVKE_RADNIH_NALOGA_PRIVREMENO WHERE SIFRA_ARTIKLA = ? AND "
                                                  "Multiuser_sifra = ? ORDER BY BROJ_PRIMKE DESC"),
            { part.sifra, order.multiuser });
        // The rows are copied out first, so that the deletes and updates below do not change the
        // table while it is still being read.
        QList<QVariantList> materials;
        while (rows.next())
            materials << QVariantList { rows.value(0), rows.value(1), rows.value(2), rows.value(3) };
        for (const QVariantList &row : materials) {
            // The key values stand in the order of the placeholders in the condition below, and
            // both statements append that condition last.
            const QVariantList key { order.multiuser, part.sifra, row[0], row[1], row[2] };
            const QString where = QStringLiteral(" WHERE Multiuser_sifra = ? AND SIFRA_ARTIKLA = ? AND BROJ_PRIMKE = ? "
                                                 "AND SKLADISTE = ? AND GODINA = ?");
            const double held = row[3].toDouble();
            if (core::round10(held) <= core::round10(share)) {
                share -= held;
                db.exec(QStringLiteral("DELETE FROM STAVKE_RADNIH_NALOGA_PRIVREMENO") + where, key);
                if (core::round10(share) == 0)
                    break;
                continue;
            }
            // In standard SQL the right-hand sides see the row as it was before the update, so
            // both values subtract the share themselves to match the new quantity.
            db.exec(QStringLiteral("UPDATE STAVKE_RADNIH_NALOGA_PRIVREMENO SET KOLICINA = KOLICINA - ?, "
                                   "NABAVNA_VRIJEDNOST = (KOLICINA - ?) * NABAVNA_CIJENA, "
                                   "PRODAJNA_VRIJEDNOST = (KOLICINA - ?) * PRODAJNA_CIJENA")
                    + where,
                QVariantList { share, share, share } + key);
            break;
        }
    }
    db.exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE TIP_STAVKE = 'ART' AND SIFRA = ? "
                           "AND Multiuser_sifra = ?"),
        { sifraArtikla, order.multiuserProizvodnje });
    db.exec(QStringLiteral("UPDATE STAVKE_PRIMKE_PRIVREMENO SET RBR_STAVKE = RBR_STAVKE - 1 WHERE RBR_STAVKE > ? "
                           "AND Multiuser_sifra = ?"),
        { rbr, order.multiuserProizvodnje });
    t.commit();
}

std::optional<WorkOrderHeader> zaglavljeRadnogNaloga(db::Database &db, int skladiste, int godina, int broj, const OrderKind &kind)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT DATUM, OPIS, ODREDISNO_SKLADISTE, BROJ_PRIMKE FROM %1 "
                                           "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_RADNOG_NALOGA = ?")
                                .arg(kind.zaglavlja),
        { skladiste, godina, broj });
    if (!q.next())
        return std::nullopt;
    // The columns are read by position, so the SELECT list and the fields of WorkOrderHeader must
    // keep the same order.
    return WorkOrderHeader { db::dateFromIso(q.value(0)), q.value(1).toString(), q.value(2).toInt(), q.value(3).toInt() };
}

QList<int> brojeviRadnihNaloga(db::Database &db, int skladiste, int godina, const OrderKind &kind)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT BROJ_RADNOG_NALOGA FROM %1 WHERE SKLADISTE = ? "
                                           "AND GODINA = ? ORDER BY BROJ_RADNOG_NALOGA")
                                .arg(kind.zaglavlja),
        { skladiste, godina });
    QList<int> numbers;
    while (q.next())
        numbers << q.value(0).toInt();
    return numbers;
}

void ispraviDatumRadnogNaloga(db::Database &db, int skladiste, int godina, int broj, const QDate &datum, const OrderKind &kind)
{
    db::checkDate(kind.zaglavlja, QStringLiteral("DATUM"), datum);
    // The table name is inserted as text because SQL cannot bind identifiers; the values
    // themselves are bound. The date is written as ISO text, the form zaglavljeRadnogNaloga reads
    // back.
    db.exec(QStringLiteral("UPDATE %1 SET DATUM = ? WHERE SKLADISTE = ? AND GODINA = ? "
                           "AND BROJ_RADNOG_NALOGA = ?")
                .arg(kind.zaglavlja),
        { db::isoDate(datum), skladiste, godina, broj });
}

void ispraviOpisRadnogNaloga(db::Database &db, int skladiste, int godina, int broj, const QString &opis, const OrderKind &kind)
{
    db::checkText(kind.zaglavlja, QStringLiteral("OPIS"), opis);
    db.exec(QStringLiteral("UPDATE %1 SET OPIS = ? WHERE SKLADISTE = ? AND GODINA = ? "
                           "AND BROJ_RADNOG_NALOGA = ?")
                .arg(kind.zaglavlja),
        { opis, skladiste, godina, broj });
}

void OdustaniOdRadnogNaloga(db::Database &db, int multiuser, int multiuserProizvodnje)
{
    // Two calls clear the rows of the two instance codes. One transaction around them keeps a
    // failure from leaving products without their materials, or the reverse.
    db::Transaction t(db);
    core::ObrisiPrivremene(db, core::PrivremeneStavke::RadniNalozi, multiuser);
    pripremiProizvodnju(db, multiuserProizvodnje);
    t.commit();
}

} // namespace velto::production
