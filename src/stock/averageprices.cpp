#include "stock/averageprices.h"

#include "core/money.h"
#include "db/database.h"
#include "db/error.h"
#include "stock/repricing.h"

#include <QList>
#include <QSqlQuery>

#include <climits>
#include <iterator>
#include <map>
#include <optional>

namespace velto::stock {

namespace {

const QString sellingPriceDiffers
    = QStringLiteral("Ovu stavku nije moguće promijeniti jer se mijenja prodajna cijena po primkama.");

struct Receipt
{
    QString skladisnaMetoda;
    int rbrTk;
    double kolicina;
    double nabavnaCijena;
    double cijena;
};

RepricingStatement receiptsStatement(int skladiste, int godina, int sifraArtikla)
{
    return { QStringLiteral("SELECT p.SkladisnaMetoda, p.RBR_TK, s.KOLICINA, s.NABAVNA_CIJENA, s.CIJENA "
                            "FROM STAVKE_PRIMKI s JOIN PRIMKE p ON p.SKLADISTE = s.SKLADISTE AND p.GODINA = s.GODINA "
                            "AND p.\"BROJ PRIMKE\" = s.BROJ_PRIMKE "
                            "WHERE s.SKLADISTE = ? AND s.GODINA = ? AND s.SIFRA = ? AND s.TIP_STAVKE = 'ART' "
                            "ORDER BY p.RBR_TK"),
        { skladiste, godina, sifraArtikla } };
}

RepricingStatement movementsStatement(int skladiste, int godina, int sifraArtikla)
{
    return { QStringLiteral("SELECT RBR, SUM(COALESCE(\"KOLIČINA IZLAZ\", 0) - COALESCE(\"KOLIČINA ULAZ\", 0)) "
                            "FROM KARTICA_ARTIKLA WHERE SKLADISTE = ? AND GODINA = ? AND ARTIKAL = ? GROUP BY RBR"),
        { skladiste, godina, sifraArtikla } };
}

QList<Receipt> receiptsOfArticle(db::Database &db, int skladiste, int godina, int sifraArtikla)
{
    const RepricingStatement s = receiptsStatement(skladiste, godina, sifraArtikla);
    QSqlQuery q = db.exec(s.sql, s.values);
    QList<Receipt> receipts;
    while (q.next())
        receipts.append({ q.value(0).toString(), q.value(1).toInt(), q.value(2).toDouble(), q.value(3).toDouble(),
            q.value(4).toDouble() });
    return receipts;
}

// The article's movements of the year by trade-book ordinal: goods out less
// goods in. Read once for the whole walk.
std::map<int, double> movementsOfArticle(db::Database &db, int skladiste, int godina, int sifraArtikla)
{
    const RepricingStatement s = movementsStatement(skladiste, godina, sifraArtikla);
    QSqlQuery q = db.exec(s.sql, s.values);
    std::map<int, double> movements;
    while (q.next())
        movements[q.value(0).toInt()] += q.value(1).toDouble();
    return movements;
}

// The goods that left strictly between two ordinals; none when no movement
// lies there.
std::optional<double> movedBetween(const std::map<int, double> &movements, int after, int before)
{
    std::optional<double> sum;
    for (auto it = movements.upper_bound(after); it != movements.end() && it->first < before; ++it)
        sum = sum.value_or(0) + it->second;
    return sum;
}

// The weighted average of the running price over the running stock and a
// receipt's price over its quantity; a receipt that brings the stock to 0
// leaves the price as it was.
double weighted(double running, double stock, double price, double quantity)
{
    if (core::round10(quantity + stock) == 0)
        return running;
    return (price * quantity + running * stock) / (quantity + stock);
}

} // namespace

void PreracunajCijeneArtikla(
    db::Database &db, int skladiste, int godina, int sifraArtikla, bool prodajnaCijenaPromijenjena)
{
    const QList<Receipt> receipts = receiptsOfArticle(db, skladiste, godina, sifraArtikla);
    if (receipts.isEmpty())
        return;
    const std::map<int, double> movements = movementsOfArticle(db, skladiste, godina, sifraArtikla);

    double stock = 0;
    double nabavna = receipts.first().nabavnaCijena;
    double prodajna = receipts.first().cijena;
    // The walk starts after row 1: a movement there never counts before
    // the first receipt.
    int previous = 1;
    QList<PriceStretch> stretches;
    for (qsizetype i = 0; i < receipts.size(); ++i) {
        const Receipt &r = receipts[i];
        const int next = i + 1 < receipts.size() ? receipts[i + 1].rbrTk : INT_MAX;
        if (const std::optional<double> moved = movedBetween(movements, previous, r.rbrTk))
            stock -= *moved;
        nabavna = weighted(nabavna, stock, r.nabavnaCijena, r.kolicina);
        if (prodajnaCijenaPromijenjena) {
            if (r.skladisnaMetoda == QLatin1String("Prosječna cijena"))
                prodajna = weighted(prodajna, stock, r.cijena, r.kolicina);
            else if (r.skladisnaMetoda == QLatin1String("Zadnja cijena")) {
                if (!core::samePrice(r.cijena, prodajna))
                    throw Error(sellingPriceDiffers);
                prodajna = r.cijena;
            }
        }
        stock += r.kolicina;
        stretches.append(
            { r.rbrTk, next, nabavna, prodajnaCijenaPromijenjena ? std::optional<double>(prodajna) : std::nullopt });
        previous = r.rbrTk;
    }
    // The reads above do not change with the prices, so the stretches are
    // carried once the walk has priced them all.
    PrenesiCijeneRazdobljima(db, skladiste, godina, sifraArtikla, stretches);

    const QVariantList lot { skladiste, godina, sifraArtikla };
    db.exec(QStringLiteral("UPDATE NABAVE SET \"NABAVNA CIJENA\" = ? "
                           "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = 0 AND SIFRA_ARTIKLA = ?"),
        QVariantList { nabavna } + lot);
    if (prodajnaCijenaPromijenjena)
        db.exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = ? "
                               "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = 0 AND SIFRA_ARTIKLA = ?"),
            QVariantList { prodajna } + lot);
}

QList<RepricingStatement> averagePriceStatements()
{
    return { receiptsStatement(1, 2026, 7), movementsStatement(1, 2026, 7) };
}

} // namespace velto::stock
