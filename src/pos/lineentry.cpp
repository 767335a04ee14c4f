#include "pos/lineentry.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "core/retailprice.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "pos/lotholds.h"
#include "pos/postextlayout.h"
#include "pos/taxtreatment.h"
#include "pos/tillstatements.h"
#include "production/automaticworkorder.h"
#include "stock/engine/customerprice.h"
#include "stock/engine/salesline.h"
#include "stock/packaging/documentpackaging.h"

#include <QSqlQuery>

#include <algorithm>
#include <optional>

namespace velto::pos {

namespace {

const QString articleMissing = QStringLiteral("Artikal sa ovom šifrom nije upisan.");
const QString notEnoughStock = QStringLiteral("Nedovoljna količina artikla.");
const QString alreadyEntered = QStringLiteral("Ova stavka je već upisana.");

// The database refused a line as a second one of its key.
struct DuplicateLine
{
};

struct SaleLot
{
    int broj = 0;
    double kolicina = 0;
    double nabavnaCijena = 0;
};

struct SaleArticle
{
    QString naziv;
    int grupaPoreza = 0;
    QVariant valuta;
    double cijenaUValuti = 0;
};

// What one entry works with: its receipt, the line number its new lines
// share, its discount and tax, and the price of the lot in hand.
struct SaleEntry
{
    db::Database &db;
    const TillReceipt &receipt;
    const TillSettings &settings;
    int artikal = 0;
    SaleArticle article;
    int rbr = 0;
    double rabat = 0;
    TaxTreatment tax;
    bool cijenaUValuti = false;
    double cijena = 0;         // P of the lot in hand, as its line keeps it
    double cijenaSPorezom = 0; // PT of the last lot priced, in cents

    void price(int lot)
    {
        setPrice(stock::CijenaArtiklaZaKupca(db, artikal, receipt.kupac, receipt.datum, lot, receipt.godina,
            receipt.skladisteZaliha, receipt.uvjetProdajeIzbor, cijenaUValuti));
    }
    // The price with tax is charged as it is shown, in cents; the line
    // keeps the price without tax that gives it.
    void setPrice(double p)
    {
        cijena = core::cijenaBezPorezaZaNaplatu(p, tax.stopa);
        cijenaSPorezom = core::cijenaZaNaplatu(p, tax.stopa);
    }
};

// What a line's values follow from.
struct LineFigures
{
    double kolicina = 0;
    double nabavnaCijena = 0;
    double cijenaBezRabata = 0;
    double rabatIznos = 0; // the discount as its entries give it, before the line is charged in cents
    double stopa = 0;
    bool bezZalihe = false; // a new line without stock has no margin
    double rabatPosto = 0; // what a line without a value keeps
};

stock::SalesLine lineOf(const LineFigures &f)
{
    stock::SalesLine line;
    line.kolicina = f.kolicina;
    line.nabavnaCijena = f.nabavnaCijena;
    line.nabavnaVrijednost = f.kolicina * f.nabavnaCijena;
    line.cijenaBezRabata = f.cijenaBezRabata;
    line.vrijednostBezRabata = f.cijenaBezRabata * f.kolicina;
    const core::RabatStavke rabat
        = core::rabatStavkeZaNaplatu(line.vrijednostBezRabata, f.rabatIznos, f.rabatPosto, f.stopa);
    line.vrijednost = rabat.vrijednost;
    line.rabatIznos = rabat.rabatIznos;
    line.rabatPosto = rabat.rabatPosto;
    // The unit price the line is charged at, as its grid shows it.
    line.cijena = line.vrijednost / f.kolicina;
    line.rucIznos = f.bezZalihe ? 0 : line.vrijednost - line.nabavnaVrijednost;
    line.rucPosto = line.nabavnaVrijednost != 0 ? line.rucIznos / line.nabavnaVrijednost * 100 : 0;
    line.porezPosto = f.stopa;
    line.porezIznos = line.vrijednost * f.stopa / 100;
    line.ukupno = line.vrijednost + line.porezIznos;
    return line;
}

std::optional<SaleArticle> findArticle(db::Database &db, int artikal)
{
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT NAZIV, GRUPA_P, VALUTA, CIJENA_U_VALUTI FROM ARTIKLI WHERE SIFRA = ?"), { artikal });
    if (!q.next())
        return std::nullopt;
    return SaleArticle { q.value(0).toString(), q.value(1).toInt(), q.value(2), q.value(3).toDouble() };
}

// The article's lots, lowest receiving note first, read one by one as the
// sale takes them: most sales are covered by the first lot, and each lot
// read costs a look-up of its row.
class LotsOf
{
public:
    LotsOf(db::Database &db, const TillReceipt &receipt, int artikal, int lot)
        : m_lots(db.exec(upitNabavaArtikla(lot != anyLot ? LotsOfArticle::Chosen : LotsOfArticle::All),
              lot != anyLot ? QVariantList { receipt.skladisteZaliha, receipt.godina, artikal, lot }
                            : QVariantList { receipt.skladisteZaliha, receipt.godina, artikal }))
    {
    }

    std::optional<SaleLot> next()
    {
        if (!m_lots.next())
            return std::nullopt;
        return SaleLot { m_lots.value(0).toInt(), m_lots.value(1).toDouble(), m_lots.value(2).toDouble() };
    }

private:
    QSqlQuery m_lots;
};

std::optional<int> latestLot(db::Database &db, const TillReceipt &receipt, int artikal)
{
    const QVariant broj = db.scalar(
        upitNabavaArtikla(LotsOfArticle::Latest), { receipt.skladisteZaliha, receipt.godina, artikal });
    if (!broj.isValid())
        return std::nullopt;
    return broj.toInt();
}

// The receipt's line of the article on the lot: its quantity.
std::optional<double> existingLine(SaleEntry &e, int lot)
{
    QSqlQuery q = e.db.exec(upitStavkeArtikla(), { e.receipt.multiuser, e.artikal, lot });
    if (!q.next())
        return std::nullopt;
    return q.value(0).toDouble();
}

// A new line of quantity q, taken from a lot at its purchase price; a line
// without stock has no purchase value and no margin.
void addLine(SaleEntry &e, int lot, double q, std::optional<double> purchasePrice)
{
    stock::SalesLine line = lineOf({ q, purchasePrice.value_or(0), e.cijena, e.cijena * q * e.rabat / 100, e.tax.stopa,
        !purchasePrice, e.rabat });
    line.tipStavke = QStringLiteral("ART");
    line.sifra = e.artikal;
    line.brojPrimke = lot;
    line.grupaPoreza = e.tax.grupa;
    line.tipOporezivanja = e.tax.tipOporezivanja;
    line.rbr = e.rbr;
    try {
        // A savepoint of its own, so that the look-up after a refusal still
        // runs on a server.
        db::Transaction insert(e.db);
        stock::upisiPrivremenuStavku(e.db, e.receipt.lines(), line);
        insert.commit();
    } catch (const db::DbError &) {
        if (e.db.scalar(QStringLiteral("SELECT 1 FROM STAVKE_RACUNA_PRIVREMENO WHERE SKLADISTE = ? AND IRA = ? "
                                       "AND GODINA = ? AND BROJ_RACUNA = ? AND TIP_STAVKE = 'ART' AND SIFRA = ? "
                                       "AND BROJ_PRIMKE = ? AND Multiuser_sifra = ?"),
                    { e.receipt.skladiste, tillBook, e.receipt.godina, e.receipt.brojRacuna, e.artikal, lot,
                        e.receipt.multiuser })
                .isValid())
            throw DuplicateLine {};
        throw;
    }
    holdOnLot(e.db, e.receipt.skladisteZaliha, e.receipt.godina, lot, e.artikal, q);
}

// The line's quantity k changes by d; its values follow from its own
// stored prices, and the entry's discount applies to d alone. The line is
// charged its blended value, its total rounded once. A line whose price is
// 0 has no discount to blend and keeps its percent.
void mergeLine(SaleEntry &e, int lot, double k, double d)
{
    const QVariantList key { e.receipt.multiuser, e.artikal, lot };
    QSqlQuery row = e.db.exec(QStringLiteral("SELECT NABAVNA_CIJENA, CIJENA_BEZ_RABATA, RABAT_IZNOS, \"RABAT_%\", "
                                             "\"POREZ_%\" FROM STAVKE_RACUNA_PRIVREMENO WHERE ")
            + uvjetStavkeArtikla(),
        key);
    if (!row.next())
        throw Error(QStringLiteral("Stavka nije pronađena."));
    LineFigures f;
    f.kolicina = core::sumQuantities(k, d);
    f.nabavnaCijena = row.value(0).toDouble();
    f.cijenaBezRabata = row.value(1).toDouble();
    f.rabatIznos = row.value(2).toDouble() + f.cijenaBezRabata * d * e.rabat / 100;
    f.stopa = row.value(4).toDouble();
    f.rabatPosto = row.value(3).toDouble();
    const stock::SalesLine l = lineOf(f);
    e.db.exec(QStringLiteral("UPDATE STAVKE_RACUNA_PRIVREMENO SET KOLICINA = ?, NABAVNA_VRIJEDNOST = ?, "
                             "VRIJEDNOST_BEZ_RABATA = ?, RABAT_IZNOS = ?, \"RABAT_%\" = ?, CIJENA_ = ?, VRIJEDNOST_ = ?, "
                             "RUC_IZNOS = ?, \"RUC_%\" = ?, POREZ_IZNOS = ?, UKUPNO_ = ? WHERE ")
            + uvjetStavkeArtikla(),
        QVariantList { l.kolicina, l.nabavnaVrijednost, l.vrijednostBezRabata, l.rabatIznos, l.rabatPosto, l.cijena,
            l.vrijednost, l.rucIznos, l.rucPosto, l.porezIznos, l.ukupno }
            + key);
    // The line holds its new quantity already: a lower one gives back
    // exactly what it no longer holds.
    if (d < 0)
        giveBackHold(e.db, e.receipt.skladisteZaliha, e.receipt.godina, lot, e.artikal);
    else
        holdOnLot(e.db, e.receipt.skladisteZaliha, e.receipt.godina, lot, e.artikal, d);
}

void removeLine(SaleEntry &e, int lot)
{
    e.db.exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE ") + uvjetStavkeArtikla(),
        { e.receipt.multiuser, e.artikal, lot });
    giveBackHold(e.db, e.receipt.skladisteZaliha, e.receipt.godina, lot, e.artikal);
}

// Takes what the lot can give of the remaining quantity onto the
// receipt's line of the lot; returns what is left. A lot with less than
// nothing on hand counts as empty: it gives nothing to a sale and takes a
// return whole.
double takeFromLot(SaleEntry &e, const SaleLot &lot, double remaining)
{
    e.price(lot.broj);
    const double onHand = std::max(lot.kolicina, 0.0);
    const std::optional<double> held = existingLine(e, lot.broj);
    if (!held) {
        const double q = std::min(onHand, remaining);
        if (core::round10(q) != 0)
            addLine(e, lot.broj, q, lot.nabavnaCijena);
        return core::sumQuantities(remaining, -q);
    }
    const double k = *held;
    const double d
        = core::coversQuantity(onHand, core::sumQuantities(k, remaining)) ? remaining : core::sumQuantities(onHand, -k);
    if (core::round10(d) == 0)
        return core::sumQuantities(remaining, -d);
    if (core::sumQuantities(k, d) == 0)
        removeLine(e, lot.broj);
    else
        mergeLine(e, lot.broj, k, d);
    return core::sumQuantities(remaining, -d);
}

bool hasBillOfMaterials(db::Database &db, int artikal)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM SASTAVNICE WHERE SIFRA_ARTIKLA = ? LIMIT 1"), { artikal }).isValid();
}

// The price of what the lots could not cover: the latest lot's price under
// deferred deduction; for an article that automatic work orders make (or a
// composite one) its own home-currency price when it has one, else the
// latest lot's, else 0.
void priceWithoutStock(SaleEntry &e)
{
    const std::optional<int> latest = latestLot(e.db, e.receipt, e.artikal);
    const bool deferred = e.settings.naknadnoSkidanje && !hasBillOfMaterials(e.db, e.artikal);
    if (deferred) {
        if (!latest)
            throw Error(QStringLiteral("Artikal nema nijednu nabavu na skladištu u godini %1.").arg(e.receipt.godina));
        e.price(*latest);
    } else if (e.article.valuta.toInt() == 1 && e.article.cijenaUValuti != 0) {
        e.setPrice(e.article.cijenaUValuti);
    } else if (latest) {
        e.price(*latest);
    } else {
        e.setPrice(0);
    }
}

// The rest goes onto the line without stock (lot 0), which under the
// average and last-price methods is the article's one lot: a line the lot
// filled keeps its purchase price and stays the lot's. A new line is one
// to be produced when the posting makes what the stock lacks; under
// deferred deduction the day's end takes it off the lots instead.
void addWithoutStock(SaleEntry &e, double remaining)
{
    if (const std::optional<double> held = existingLine(e, 0)) {
        if (core::sumQuantities(*held, remaining) == 0)
            removeLine(e, 0);
        else
            mergeLine(e, 0, *held, remaining);
    } else {
        addLine(e, 0, remaining, std::nullopt);
        if (!e.settings.naknadnoSkidanje)
            production::oznaciStavkuZaProizvodnju(e.db, e.receipt.multiuser, e.artikal);
    }
}

} // namespace

EntryResult UpisiStavkuRacuna(db::Database &db, const TillReceipt &receipt, const TillSettings &settings,
    int artikal, int lot, double kolicina, double rabat)
{
    core::checkTypedNumber(kolicina, QStringLiteral("Količina"));
    core::checkTypedNumber(rabat, QStringLiteral("Popust"));
    EntryResult result;
    const std::optional<SaleArticle> article = findArticle(db, artikal);
    if (!article) {
        result.outcome = EntryOutcome::ArticleMissing;
        result.message = articleMissing;
        return result;
    }
    result.naziv = article->naziv;

    SaleEntry e { db, receipt, settings, artikal, *article, 0, rabat, {}, settings.cijeneIzArtikala };
    try {
        db::Transaction transaction(db);
        e.rbr = db.scalar(upitSljedecegRbr(), { receipt.multiuser, receipt.skladiste, receipt.godina }).toInt();
        const std::optional<TaxTreatment> tax = taxTreatment(db, article->grupaPoreza, receipt.uvjetProdaje, true);
        if (!tax)
            throw Error(QStringLiteral("Nije pronađena porezna grupa artikla ili uvjet prodaje računa."));
        e.tax = *tax;

        double remaining = kolicina;
        LotsOf lots(db, receipt, artikal, lot);
        while (const std::optional<SaleLot> l = lots.next()) {
            remaining = takeFromLot(e, *l, remaining);
            if (core::round10(remaining) == 0)
                break;
        }
        if (core::round10(remaining) != 0) {
            if (!settings.sellsBeyondStock()) {
                result.outcome = EntryOutcome::NotEnoughStock;
                result.message = notEnoughStock;
                return result; // the transaction rolls back
            }
            priceWithoutStock(e);
            addWithoutStock(e, remaining);
        }
        stock::UpisiAmbalazuRacuna(db, receipt.lines(), artikal, kolicina);
        transaction.commit();
    } catch (const DuplicateLine &) {
        result.outcome = EntryOutcome::Duplicate;
        result.message = alreadyEntered;
        return result;
    }
    result.displayLine1 = article->naziv;
    result.displayLine2 = QStringLiteral("%1*%2=%3")
                              .arg(posQuantity(kolicina), posAmount(e.cijenaSPorezom),
                                  posAmount(kolicina * e.cijenaSPorezom));
    return result;
}

} // namespace velto::pos
