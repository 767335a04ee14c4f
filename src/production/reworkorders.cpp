/*
 * Turns consumed stock and costs into products through temporary rows, then hands the finished
 * order to the general work order posting. Consumed and cost lines start with GOT_PR_SIFRA 0,
 * meaning no product has taken them; entering a product writes its code there, and averaging
 * writes 1. That column decides whether a line may be deleted, whose value the next product takes
 * and whether posting may begin. Lines are kept apart by order.multiuser, products by
 * order.multiuserProizvodnje, so a query must use the code that belongs to its table.
 */
#include "production/reworkorders.h"

#include "core/money.h"
#include "core/numbering.h"
#include "db/database.h"
#include "db/transaction.h"
#include "production/billofmaterials.h"
#include "stock/engine/receivingnoterecords.h"

#include <QSqlQuery>

namespace velto::production {

namespace {

// Both tables carry GOT_PR_SIFRA, Multiuser_sifra and NABAVNA_VRIJEDNOST under the same names,
// which lets the loops below run one statement over the two of them.
const QString utroseno = QStringLiteral("STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO");
const QString troskovi = QStringLiteral("STAVKE_RADNIH_NALOGA_DORADA_USLUGE_PRIVREMENO");

// Code 0 stands for no article chosen and is refused without a query. The SELECT 1 yields a valid
// value only when a row exists.
bool articleExists(db::Database &db, int sifra)
{
    return sifra != 0 && db.scalar(QStringLiteral("SELECT 1 FROM ARTIKLI WHERE SIFRA = ?"), { sifra }).isValid();
}

// Compares the rounded quantity, so a tiny remainder that rounds to zero is refused like zero
// itself. Negative quantities pass.
void checkQuantity(double kolicina)
{
    if (core::round10(kolicina) == 0)
        throw Error(QStringLiteral("Količina nesmije biti nula !"));
}

double sumOf(db::Database &db, const QString &sql, const QVariantList &values)
{
    return db.scalar(sql, values).toDouble();
}

// Counts the lines still at GOT_PR_SIFRA 0 under the order's first code. The production code would
// be wrong here, since it marks product rows only.
int unassigned(db::Database &db, const QString &table, int multiuser)
{
    return db
        .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE GOT_PR_SIFRA = 0 AND Multiuser_sifra = ?").arg(table),
            { multiuser })
        .toInt();
}

// Every product's purchase price is the value of all lines over the
// quantity of all products; the margins follow from each one's own selling
// value.
void UprosjeciNabavneCijene(db::Database &db, const NewWorkOrder &order)
{
    // True takes in lines that earlier products already took. Lines worth 300 and costs of 100
    // give 400; with products of 10 and 30 units the price becomes 400 / 40 = 10, and the products
    // are worth 100 and 300.
    const double vrijednost = VrijednostZaRaspodjelu(db, order.multiuser, true);
    // The product being entered must already be inserted, or its quantity would be missing from
    // the divisor.
    const double kolicina = sumOf(db,
        QStringLiteral("SELECT COALESCE(SUM(KOLICINA), 0) FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"),
        { order.multiuserProizvodnje });
    // Guards the division below. The throw leaves UpisiProizvod before its commit, so the product
    // just inserted goes as well.
    if (core::round10(kolicina) == 0)
        throw Error(
            QStringLiteral("Ukupna količina složenih artikala je nula: nabavne cijene se ne mogu uprosječiti."));
    const double cijena = vrijednost / kolicina;
    // Discount and added costs are set to zero, which makes the invoice, net and purchase prices
    // one and the same; hence the single price bound six times.
    db.exec(
        QStringLiteral("UPDATE STAVKE_PRIMKE_PRIVREMENO SET FAKTURNA_CIJENA = ?, FAKTURNA_VRIJEDNOST = ? * KOLICINA, "
                       "\"RABAT_%\" = 0, RABAT_IZNOS = 0, NETTO_FAKTURNA_CIJENA = ?, "
                       "NETTO_FAKTURNA_VRIJEDNOST = ? * KOLICINA, \"ZTR_%\" = 0, ZTR_IZNOS = 0, NABAVNA_CIJENA = ?, "
                       "NABAVNA_VRIJEDNOST = ? * KOLICINA WHERE Multiuser_sifra = ?"),
        { cijena, cijena, cijena, cijena, cijena, cijena, order.multiuserProizvodnje });
    // This has to be a second statement: within one UPDATE the right-hand sides read the old
    // column values, so the margins would come from the former purchase value. A product bought
    // for 100 and sold for 150 gets 50 percent and an amount of 50.
    db.exec(QStringLiteral("UPDATE STAVKE_PRIMKE_PRIVREMENO SET \"RUC_%\" = CASE WHEN NABAVNA_VRIJEDNOST = 0 THEN 0 "
                           "ELSE (VRIJEDNOST / NABAVNA_VRIJEDNOST - 1) * 100 END, "
                           "RUC_IZNOS = VRIJEDNOST - NABAVNA_VRIJEDNOST WHERE Multiuser_sifra = ?"),
        { order.multiuserProizvodnje });
    // Marks the lines already taken by a product too, because their value is now spread over the
    // whole order and no longer belongs to that product.
    for (const QString &table : { utroseno, troskovi })
        db.exec(
            QStringLiteral("UPDATE %1 SET GOT_PR_SIFRA = 1 WHERE Multiuser_sifra = ?").arg(table), { order.multiuser });
}

} // namespace

// The kind is held by address, and posting compares that address, so an order for this module
// should start here.
NewWorkOrder radniNalogDoradaUIzradi()
{
    NewWorkOrder order;
    order.kind = &radniNalogDorada();
    return order;
}

// The stock figure sums the article over its lots in the warehouse and year, whereas quantity and
// prices come from the one lot asked for.
LotOfArticle StanjeLota(db::Database &db, int skladiste, int godina, int sifraArtikla, int brojPrimke)
{
    LotOfArticle lot;
    lot.zaliha = sumOf(db,
        QStringLiteral("SELECT COALESCE(SUM(KOLICINA), 0) FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                       "AND SIFRA_ARTIKLA = ?"),
        { skladiste, godina, sifraArtikla });
    lot.jedinica = db.scalar(QStringLiteral("SELECT JED_M FROM ARTIKLI WHERE SIFRA = ?"), { sifraArtikla }).toString();
    QSqlQuery q
        = db.select(QStringLiteral("SELECT KOLICINA, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\" FROM NABAVE "
                                   "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            { skladiste, godina, brojPrimke, sifraArtikla });
    // When the lot is not found, postoji stays false and quantity and prices keep their zeros,
    // while the stock and unit read above are still filled in.
    if (q.next()) {
        lot.postoji = true;
        lot.kolicina = q.value(0).toDouble();
        lot.nabavnaCijena = q.value(1).toDouble();
        lot.prodajnaCijena = q.value(2).toDouble();
    }
    return lot;
}

// The condition is "not zero" rather than "above zero", so lots with a negative quantity are
// listed too.
QList<int> LotoviArtikla(db::Database &db, int skladiste, int godina, int sifraArtikla)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT BROJ_PRIMKE FROM NABAVE WHERE SIFRA_ARTIKLA = ? AND SKLADISTE = ? "
                                           "AND GODINA = ? AND KOLICINA <> 0 ORDER BY BROJ_PRIMKE"),
        { sifraArtikla, skladiste, godina });
    QList<int> lots;
    while (q.next())
        lots << q.value(0).toInt();
    return lots;
}

void UpisiUtrosenuStavku(db::Database &db, const NewWorkOrder &order, const ConsumedEntry &entry)
{
    if (!articleExists(db, entry.sifra))
        throw Error(QStringLiteral("Nije izabran artikal !"));
    checkQuantity(entry.kolicina);
    // Only untaken lines count as duplicates. Once a product has taken the line, the same article
    // and lot may be entered again for the next product.
    if (db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Multiuser_sifra = ? AND SIFRA_ARTIKLA = ? AND BROJ_PRIMKE = ? "
                                 "AND SKLADISTE = ? AND GODINA = ? AND GOT_PR_SIFRA = 0")
                      .arg(utroseno),
              { order.multiuser, entry.sifra, entry.brojPrimke, order.skladiste, order.godina })
            .isValid())
        throw Error(QStringLiteral("Ovaj artikal je već upisan."));
    // Prices are read from the lot at this moment and stored in the line, not taken from the
    // caller. Five units from a lot at 12 and 18 are stored with values 60 and 90.
    const LotOfArticle lot = StanjeLota(db, order.skladiste, order.godina, entry.sifra, entry.brojPrimke);
    db.exec(
        QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, "
                       "NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, PRODAJNA_CIJENA, PRODAJNA_VRIJEDNOST, GOT_PR_SIFRA, "
                       "Multiuser_sifra) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)")
            .arg(utroseno),
        { order.skladiste, order.godina, order.broj, entry.sifra, entry.brojPrimke, entry.kolicina, lot.nabavnaCijena,
            entry.kolicina * lot.nabavnaCijena, lot.prodajnaCijena, entry.kolicina * lot.prodajnaCijena,
            order.multiuser });
}

void UpisiTrosak(db::Database &db, const NewWorkOrder &order, const CostEntry &entry)
{
    checkQuantity(entry.kolicina);
    if (core::round10(entry.cijena) == 0)
        throw Error(QStringLiteral("Cijena nesmije biti nula !"));
    // Description, quantity and price together identify a cost line, so the same description at
    // another price is a separate line. ObrisiTrosak finds its row by these three values.
    if (db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Multiuser_sifra = ? AND OPIS = ? AND KOLICINA = ? "
                                 "AND NABAVNA_CIJENA = ? AND SKLADISTE = ? AND GODINA = ? AND GOT_PR_SIFRA = 0")
                      .arg(troskovi),
              { order.multiuser, entry.opis, entry.kolicina, entry.cijena, order.skladiste, order.godina })
            .isValid())
        throw Error(QStringLiteral("Ova stavka je već upisana."));
    db.exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, OPIS, KOLICINA, NABAVNA_CIJENA, "
                           "NABAVNA_VRIJEDNOST, GOT_PR_SIFRA, Multiuser_sifra) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?)")
                .arg(troskovi),
        { order.skladiste, order.godina, order.broj, entry.opis, entry.kolicina, entry.cijena,
            entry.kolicina * entry.cijena, order.multiuser });
}

// The delete itself tests whether the line is free: a taken line does not match, no row is
// affected, and the throw skips the commit.
void ObrisiUtrosenuStavku(db::Database &db, int multiuser, int sifraArtikla, int brojPrimke)
{
    db::Transaction t(db);
    if (db.exec(QStringLiteral("DELETE FROM %1 WHERE Multiuser_sifra = ? AND SIFRA_ARTIKLA = ? AND BROJ_PRIMKE = ? "
                               "AND GOT_PR_SIFRA = 0")
                    .arg(utroseno),
              { multiuser, sifraArtikla, brojPrimke })
            .numRowsAffected()
        == 0)
        throw Error(QStringLiteral("Ovaj artikal nemožete izbrisati jer je već uključen u složeni artikal."));
    t.commit();
}

// Works like the deletion of a consumed line. Quantity and price are compared for equality, so the
// caller must pass them as stored, not rounded for display.
void ObrisiTrosak(db::Database &db, int multiuser, const QString &opis, double kolicina, double cijena)
{
    db::Transaction t(db);
    if (db.exec(QStringLiteral("DELETE FROM %1 WHERE Multiuser_sifra = ? AND OPIS = ? AND KOLICINA = ? "
                               "AND NABAVNA_CIJENA = ? AND GOT_PR_SIFRA = 0")
                    .arg(troskovi),
              { multiuser, opis, kolicina, cijena })
            .numRowsAffected()
        == 0)
        throw Error(QStringLiteral("Ovaj trošak nemožete izbrisati jer je već uključen u složeni artikal."));
    t.commit();
}

bool ImaNeraspodijeljenihStavki(db::Database &db, int multiuser)
{
    return unassigned(db, utroseno, multiuser) + unassigned(db, troskovi, multiuser) > 0;
}

// With 200 already taken, 100 free and 50 of free costs, the result is 150 by assignment and 350
// in averaging. No lines give 0.
double VrijednostZaRaspodjelu(db::Database &db, int multiuser, bool uprosjeci)
{
    const QString which = uprosjeci ? QString() : QStringLiteral(" AND GOT_PR_SIFRA = 0");
    double vrijednost = 0;
    for (const QString &table : { utroseno, troskovi })
        vrijednost += sumOf(db,
            QStringLiteral("SELECT COALESCE(SUM(NABAVNA_VRIJEDNOST), 0) FROM %1 WHERE Multiuser_sifra = ?%2")
                .arg(table, which),
            { multiuser });
    return vrijednost;
}

// The purchase price is stored as the caller gives it; only averaging works it out again here. The
// duplicate check, the insert and the marking of lines share one transaction, so a product cannot
// be saved without its lines being taken.
void UpisiProizvod(db::Database &db, const NewWorkOrder &order, const ReworkProduct &product, bool uprosjeci)
{
    if (!articleExists(db, product.sifra))
        throw Error(QStringLiteral("Nije izabran artikal !"));
    ProvjeriBrojeveProizvoda(product.kolicina, QStringLiteral("Nabavna cijena"), product.nabavnaCijena);
    if (order.odrediste == 0)
        throw Error(QStringLiteral("Nije izabrano skladište !"));
    db::Transaction t(db);
    if (db.scalar(QStringLiteral("SELECT 1 FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ? AND SIFRA = ? "
                                 "AND TIP_STAVKE = 'ART'"),
              { order.multiuserProizvodnje, product.sifra })
            .isValid())
        throw Error(QStringLiteral("Ova stavka je već upisana."));
    // Numbering continues from the highest line number: none gives 1, a highest of 3 gives 4.
    const int rbr = db.scalar(QStringLiteral("SELECT COALESCE(MAX(RBR_STAVKE), 0) FROM STAVKE_PRIMKE_PRIVREMENO "
                                             "WHERE SKLADISTE = ? AND GODINA = ? AND Multiuser_sifra = ?"),
                          { order.odrediste, order.godina, order.multiuserProizvodnje })
                        .toInt()
        + 1;
    const double marza = MarzaProizvoda(db, order.odrediste, order.godina, product.sifra);
    const int brojPrimke = core::NoviBrojPrimke(db, order.odrediste, order.godina, stock::PrimkaProizvodnje);
    const double nabavna = product.kolicina * product.nabavnaCijena;
    // Ten units bought at 8 and sold at 12 give 80 and 120, so the margin below is (120 / 80 - 1)
    // * 100 = 50 percent.
    const double prodajna = product.kolicina * product.prodajnaCijena;
    // A product that cost nothing has no margin to speak of, not a division by zero.
    const double rucPosto = core::round10(nabavna) == 0 ? 0 : (prodajna / nabavna - 1) * 100;
    db.exec(QStringLiteral("INSERT INTO STAVKE_PRIMKE_PRIVREMENO (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, "
                           "KOLICINA, FAKTURNA_CIJENA, FAKTURNA_VRIJEDNOST, \"RABAT_%\", RABAT_IZNOS, "
                           "NETTO_FAKTURNA_CIJENA, NETTO_FAKTURNA_VRIJEDNOST, \"ZTR_%\", ZTR_IZNOS, NABAVNA_CIJENA, "
                           "NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS, CIJENA, VRIJEDNOST, MALOPRODAJNA_MARZA, "
                           "RBR_STAVKE, Multiuser_sifra) "
                           "VALUES (?, ?, ?, 'ART', ?, ?, ?, ?, 0, 0, ?, ?, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { order.odrediste, order.godina, brojPrimke, product.sifra, product.kolicina, product.nabavnaCijena, nabavna,
            product.nabavnaCijena, nabavna, product.nabavnaCijena, nabavna, rucPosto, prodajna - nabavna,
            product.prodajnaCijena, prodajna, marza, rbr, order.multiuserProizvodnje });
    // Runs before averaging, which then overwrites these codes with 1. By assignment the product's
    // code stays as the record of which product took the line.
    for (const QString &table : { utroseno, troskovi })
        db.exec(
            QStringLiteral("UPDATE %1 SET GOT_PR_SIFRA = ? WHERE GOT_PR_SIFRA = 0 AND Multiuser_sifra = ?").arg(table),
            { product.sifra, order.multiuser });
    if (uprosjeci)
        UprosjeciNabavneCijene(db, order);
    t.commit();
}

int ProknjiziRadniNalogDorada(db::Database &db, const NewWorkOrder &order)
{
    // Active in debug builds only; it catches an order not made by radniNalogDoradaUIzradi.
    Q_ASSERT(order.kind == &radniNalogDorada());
    // Consumed and cost lines are counted separately so that the message can tell which kind is
    // waiting. These checks come first, so an order with free lines and no product reports the
    // lines.
    if (unassigned(db, utroseno, order.multiuser) > 0)
        throw Error(
            QStringLiteral("Postoje upisane stavke koje nisu uključene u složeni artikal. Knjiženje nije dozvoljeno."));
    if (unassigned(db, troskovi, order.multiuser) > 0)
        throw Error(QStringLiteral(
            "Postoje upisane stavke troškova koje nisu uključene u složeni artikal. Knjiženje nije dozvoljeno."));
    if (order.odrediste == 0)
        throw Error(QStringLiteral("Nije izabrano skladište !"));
    if (!db.scalar(QStringLiteral(
                       "SELECT 1 FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART'"),
               { order.multiuserProizvodnje })
             .isValid())
        throw Error(nemaProizvoda);
    return ProknjiziRadniNalog(db, order);
}

} // namespace velto::production
