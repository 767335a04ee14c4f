#include "yearend/yearendlots.h"

#include "core/money.h"
#include "db/database.h"
#include "db/error.h"
#include "db/streamedrows.h"
#include "db/tablerows.h"
#include "stock/engine/stocklots.h"
#include "yearend/yearendtransfer.h"

#include <QSqlQuery>

#include <optional>
#include <utility>

namespace velto::yearend {

namespace {

// A lot as it is carried.
struct Lot
{
    int skladiste = 0;
    int broj = 0;
    qint64 artikl = 0;
    double kolicina = 0;
    double privremeno = 0;
    double nabavna = 0;
    double veleprodajna = 0;
    double marza = 0;
};

const QStringList lotColumns{QStringLiteral("SKLADISTE"),           QStringLiteral("GODINA"),
                             QStringLiteral("BROJ_PRIMKE"),         QStringLiteral("SIFRA_ARTIKLA"),
                             QStringLiteral("KOLICINA"),            QStringLiteral("KOLICINA_PRIVREMENO"),
                             QStringLiteral("\"NABAVNA CIJENA\""),  QStringLiteral("\"VELEPRODAJNA CIJENA\""),
                             QStringLiteral("MALOPRODAJNA_MARZA")};

// One lot merged into the running lot of its article, as the stock method
// keeps it: the quantities added, the prices averaged by quantity unless
// the quantities come to nothing, the margin the latest lot's.
void merge(Lot &n, const Lot &lot)
{
    const double zbroj = n.kolicina + lot.kolicina;
    if (core::round10(zbroj) != 0) {
        n.nabavna = (n.nabavna * n.kolicina + lot.nabavna * lot.kolicina) / zbroj;
        n.veleprodajna = (n.veleprodajna * n.kolicina + lot.veleprodajna * lot.kolicina) / zbroj;
    }
    n.marza = lot.marza;
    n.kolicina = zbroj;
    n.privremeno += lot.privremeno;
}

// Under "FIFO" each lot, numbered in the order of its article's notes.
const QString eachLot = QStringLiteral(
    "SELECT SKLADISTE, ROW_NUMBER() OVER (PARTITION BY SKLADISTE, SIFRA_ARTIKLA ORDER BY BROJ_PRIMKE), "
    "SIFRA_ARTIKLA, KOLICINA, KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", "
    "MALOPRODAJNA_MARZA, 0 FROM NABAVE WHERE GODINA = ?");

// Otherwise an article's lots in a warehouse merged by the database, where
// that gives what merging them one by one in the order of their notes
// would: a single lot, or lots all of nothing, keep the first one's prices;
// while the running quantity after the first lot comes to nothing only
// over lots of nothing, the running average is the whole quantity-weighted
// average. The quantities are the running sums' last, added in the order
// and so to the bit as lot by lot, and what is missing counts as nothing
// as it does lot by lot. The rest, a rare few, are told by their last
// column and merged lot by lot; it marks them on a margin wider than the
// rounding the merge tests, which costs a few needless merges and misses
// none.
const QString mergedLots = QStringLiteral(
    "SELECT SKLADISTE, 0, SIFRA_ARTIKLA, MAX(CASE WHEN SLJEDECI IS NULL THEN S END), "
    "MAX(CASE WHEN SLJEDECI IS NULL THEN SP END), "
    "CASE WHEN COUNT(*) = 1 OR MAX(ABS(K)) = 0 THEN MAX(CASE WHEN I = 1 THEN NC END) "
    "ELSE SUM(K * NC) / NULLIF(SUM(K), 0) END, "
    "CASE WHEN COUNT(*) = 1 OR MAX(ABS(K)) = 0 THEN MAX(CASE WHEN I = 1 THEN VC END) "
    "ELSE SUM(K * VC) / NULLIF(SUM(K), 0) END, "
    "MAX(CASE WHEN SLJEDECI IS NULL THEN M END), "
    "CASE WHEN COUNT(*) > 1 AND MAX(ABS(K)) > 0 AND (ABS(SUM(K)) < 1e-9 "
    "OR MAX(CASE WHEN I > 1 AND ABS(S) < 1e-9 AND (S <> 0 OR K <> 0) THEN 1 ELSE 0 END) = 1) "
    "THEN 1 ELSE 0 END "
    "FROM (SELECT SKLADISTE, SIFRA_ARTIKLA, K, NC, VC, M, ROW_NUMBER() OVER w AS I, "
    "LEAD(BROJ_PRIMKE) OVER w AS SLJEDECI, SUM(K) OVER w AS S, SUM(KP) OVER w AS SP "
    "FROM (SELECT SKLADISTE, SIFRA_ARTIKLA, BROJ_PRIMKE, COALESCE(KOLICINA, 0) AS K, "
    "COALESCE(KOLICINA_PRIVREMENO, 0) AS KP, COALESCE(\"NABAVNA CIJENA\", 0) AS NC, "
    "COALESCE(\"VELEPRODAJNA CIJENA\", 0) AS VC, COALESCE(MALOPRODAJNA_MARZA, 0) AS M "
    "FROM NABAVE WHERE GODINA = ?) N "
    "WINDOW w AS (PARTITION BY SKLADISTE, SIFRA_ARTIKLA ORDER BY BROJ_PRIMKE ROWS UNBOUNDED PRECEDING)) L "
    "GROUP BY SKLADISTE, SIFRA_ARTIKLA");

} // namespace

void prenesiZalihe(db::Database &stara, db::Database &nova, const PrijenosUNovuGodinu &p, int godina,
                   const QHash<qint64, qint64> &artikli)
{
    const auto novaSifra = [&](int skladiste, qint64 sifra) {
        const auto artikl = artikli.constFind(sifra);
        if (artikl == artikli.constEnd())
            throw Error(QStringLiteral("Zaliha artikla šifre %1 u skladištu %2 ne može se prenijeti: toga artikla "
                                       "nema među artiklima.")
                            .arg(sifra)
                            .arg(skladiste));
        return *artikl;
    };
    db::RowBatch batch(nova, QStringLiteral("NABAVE"), lotColumns);
    const auto write = [&](const Lot &l) {
        batch.add({l.skladiste, godina, l.broj, l.artikl, l.kolicina, l.privremeno, l.nabavna, l.veleprodajna,
                   l.marza});
    };
    // A lot of the rows (warehouse, number, old article code, then the lot's
    // quantities, prices and margin).
    const auto lot = [&](const auto &row) {
        const int skladiste = row.value(0).toInt();
        return Lot{skladiste,
                   row.value(1).toInt(),
                   novaSifra(skladiste, row.value(2).toLongLong()),
                   row.value(3).toDouble(),
                   row.value(4).toDouble(),
                   row.value(5).toDouble(),
                   row.value(6).toDouble(),
                   row.value(7).toDouble()};
    };
    // Lots in the order of their warehouse, article and note, merged one by
    // one into a lot a warehouse and article.
    const auto mergeInOrder = [&](auto &rows) {
        std::optional<Lot> n;
        while (rows.next()) {
            const Lot next = lot(rows);
            if (n && n->skladiste == next.skladiste && n->artikl == next.artikl) {
                merge(*n, next);
                continue;
            }
            if (n)
                write(*n);
            n = next;
        }
        if (n)
            write(*n);
    };
    const QString inOrder = QStringLiteral("SELECT SKLADISTE, 0, SIFRA_ARTIKLA, KOLICINA, KOLICINA_PRIVREMENO, "
                                           "\"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", MALOPRODAJNA_MARZA "
                                           "FROM NABAVE WHERE GODINA = ?%1 ORDER BY SKLADISTE, SIFRA_ARTIKLA, "
                                           "BROJ_PRIMKE");
    if (p.skladisnaMetoda == stock::metodaFifo) {
        db::StreamedRows rows = stara.readForward(eachLot, {p.staraGodina});
        while (rows.next())
            write(lot(rows));
    } else if (!stara.onServer()) {
        // A file reads its lots in order faster than it groups them.
        db::StreamedRows rows = stara.readForward(inOrder.arg(QString()), {p.staraGodina});
        mergeInOrder(rows);
    } else {
        // A server groups them rather than send every lot.
        QList<std::pair<int, qint64>> lotPoLot;
        db::StreamedRows rows = stara.readForward(mergedLots, {p.staraGodina});
        while (rows.next()) {
            const Lot merged = lot(rows);
            if (rows.value(8).toInt() != 0)
                lotPoLot.append({merged.skladiste, rows.value(2).toLongLong()});
            else
                write(merged);
        }
        for (const auto &[skladiste, sifra] : lotPoLot) {
            QSqlQuery lots = stara.exec(inOrder.arg(QStringLiteral(" AND SKLADISTE = ? AND SIFRA_ARTIKLA = ?")),
                                        {p.staraGodina, skladiste, sifra});
            mergeInOrder(lots);
        }
    }
    batch.finish();
}

void prenesiZaliheUIstojBazi(db::Database &db, const PrijenosUNovuGodinu &p, int godina)
{
    const QString into = QStringLiteral("INSERT INTO NABAVE (%1) ").arg(lotColumns.join(QStringLiteral(", ")));
    if (p.skladisnaMetoda == stock::metodaFifo) {
        db.exec(into
                    + QStringLiteral("SELECT SKLADISTE, ?, ROW_NUMBER() OVER (PARTITION BY SKLADISTE, SIFRA_ARTIKLA "
                                     "ORDER BY BROJ_PRIMKE), SIFRA_ARTIKLA, KOLICINA, KOLICINA_PRIVREMENO, "
                                     "\"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", MALOPRODAJNA_MARZA "
                                     "FROM NABAVE WHERE GODINA = ?"),
                {godina, p.staraGodina});
        return;
    }
    const QString nothing = QStringLiteral("ROUND(CAST(SUM(KOLICINA) AS NUMERIC), 10) = 0");
    db.exec(into
                + QStringLiteral("SELECT SKLADISTE, ?, 0, SIFRA_ARTIKLA, SUM(KOLICINA), SUM(KOLICINA_PRIVREMENO), "
                                 "CASE WHEN %1 THEN MAX(\"NABAVNA CIJENA\") "
                                 "ELSE SUM(KOLICINA * \"NABAVNA CIJENA\") / SUM(KOLICINA) END, "
                                 "CASE WHEN %1 THEN MAX(\"VELEPRODAJNA CIJENA\") "
                                 "ELSE SUM(KOLICINA * \"VELEPRODAJNA CIJENA\") / SUM(KOLICINA) END, "
                                 "MAX(MALOPRODAJNA_MARZA) FROM NABAVE WHERE GODINA = ? "
                                 "GROUP BY SKLADISTE, SIFRA_ARTIKLA")
                      .arg(nothing),
            {godina, p.staraGodina});
}

} // namespace velto::yearend
