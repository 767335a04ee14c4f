#include "stock/engine/stockcheck.h"

#include "core/numberformat.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/documenttaxsumkeeping.h"

#include <QSqlQuery>

#include <cmath>
#include <optional>

namespace velto::stock {

BookStatement zaliheIKnjiga()
{
    // The balance is the last row's, one step back along the key; the
    // hand-written rows come along the index of a document kind, the
    // receipts waiting for the day's deduction along their own.
    return { QStringLiteral(
                 "SELECT Z.SKLADISTE, S.NAZIV, Z.GODINA, Z.ZALIHE, "
                 "COALESCE((SELECT K.STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE K "
                 "WHERE K.SKLADISTE = Z.SKLADISTE AND K.GODINA = Z.GODINA ORDER BY K.RBR DESC LIMIT 1), 0) "
                 "- COALESCE((SELECT SUM(COALESCE(D.NABAVA_VRIJEDNOST, 0) - COALESCE(D.PRODAJA_VRIJEDNOST, 0)) "
                 "FROM TRGOVACKA_KNJIGA_VELEPRODAJE D WHERE D.SKLADISTE = Z.SKLADISTE AND D.TIP_DOKUMENTA = ? "
                 "AND D.GODINA = Z.GODINA), 0) "
                 "+ COALESCE((SELECT SUM(COALESCE(C.PRODAJA_VRIJEDNOST, 0)) FROM RACUNI R "
                 "JOIN TRGOVACKA_KNJIGA_VELEPRODAJE C ON C.SKLADISTE = R.SKLADISTE AND C.GODINA = R.GODINA "
                 "AND C.RBR = R.RBR_TK AND C.BROJ_DOKUMENTA = R.\"BROJ RACUNA\" "
                 "WHERE R.SKLADISTE = Z.SKLADISTE AND R.GODINA = Z.GODINA AND R.NAKNADNO_SKIDANJE <> 0), 0) AS KNJIGA "
                 "FROM (SELECT SKLADISTE, GODINA, SUM(KOLICINA * \"VELEPRODAJNA CIJENA\") AS ZALIHE "
                 "FROM NABAVE GROUP BY SKLADISTE, GODINA) Z "
                 "LEFT JOIN SKLADISTA S ON S.SIFRA = Z.SKLADISTE "
                 "ORDER BY Z.SKLADISTE, Z.GODINA"),
        { direktanUpis } };
}

QList<LotsApartFromBook> ZaliheMimoKnjige(db::Database &db)
{
    const BookStatement s = zaliheIKnjiga();
    QSqlQuery q = db.exec(s.sql, s.values);
    QList<LotsApartFromBook> apart;
    while (q.next()) {
        const LotsApartFromBook row { q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt(),
            q.value(3).toDouble(), q.value(4).toDouble() };
        // Within a cent: both sides are sums of unrounded products, added
        // in other orders.
        if (std::abs(row.zalihe - row.knjiga) >= 0.01)
            apart << row;
    }
    return apart;
}

namespace {

// A tolerance of less than half a cent: the values are sums of unrounded
// products.
constexpr double cardTolerance = 0.004;

// A warehouse or an article as a message names it: its code and name.
QString codeAndName(int sifra, const QString &naziv)
{
    return QStringLiteral("%1 %2").arg(sifra).arg(naziv).trimmed();
}

struct ArticleApartFromCards
{
    int skladiste = 0;
    int godina = 0;
    int artikal = 0;
    bool nabavna = false; // apart in purchase value, else in selling value
    double zalihe = 0;
    double kartice = 0;
};

// The lots against the cards, in purchase and in selling value: the sums,
// and each warehouse's articles, so that two articles apart in opposite
// directions do not hide each other. The view is read once, an article a
// row.
void checkLotsAgainstCards(db::Database &db)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT Skladiste, Godina, Artikal, COALESCE(NabaveNIznos, 0), "
                                         "COALESCE(KarticaNIznos, 0), COALESCE(NabaveIznos, 0), COALESCE(KarticaIznos, 0) "
                                         "FROM \"3Provjera\" ORDER BY Skladiste, Godina, Artikal"));
    std::optional<ArticleApartFromCards> first;
    double sums[4] = {};
    while (q.next()) {
        double v[4];
        for (int i = 0; i < 4; ++i) {
            v[i] = q.value(3 + i).toDouble();
            sums[i] += v[i];
        }
        if (first)
            continue;
        const bool nabavna = std::abs(v[0] - v[1]) > cardTolerance;
        if (nabavna || std::abs(v[2] - v[3]) > cardTolerance)
            first = ArticleApartFromCards { q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), nabavna,
                nabavna ? v[0] : v[2], nabavna ? v[1] : v[3] };
    }
    q.finish();
    const auto apart = [](bool nabavna, const QString &gdje, double zalihe, double kartice) {
        throw Error(QStringLiteral("S ovom promjenom pojavila bi se razlika stanja skladišta i kartica artikala "
                                   "u %1 vrijednosti%2: zalihe %3, a kartice %4.")
                        .arg(nabavna ? QStringLiteral("nabavnoj") : QStringLiteral("prodajnoj"), gdje,
                            core::formatCurrency(zalihe), core::formatCurrency(kartice)));
    };
    if (first) {
        const QString skladiste
            = db.scalar(QStringLiteral("SELECT NAZIV FROM SKLADISTA WHERE SIFRA = ?"), { first->skladiste }).toString();
        const QString artikal
            = db.scalar(QStringLiteral("SELECT NAZIV FROM ARTIKLI WHERE SIFRA = ?"), { first->artikal }).toString();
        apart(first->nabavna,
            QStringLiteral(", skladište %1, godina %2, artikal %3")
                .arg(codeAndName(first->skladiste, skladiste))
                .arg(first->godina)
                .arg(codeAndName(first->artikal, artikal)),
            first->zalihe, first->kartice);
    }
    // Many small differences may add up where no article shows one.
    if (std::abs(sums[0] - sums[1]) > cardTolerance)
        apart(true, QString(), sums[0], sums[1]);
    if (std::abs(sums[2] - sums[3]) > cardTolerance)
        apart(false, QString(), sums[2], sums[3]);
}

} // namespace

BookStatement redKnjigeMimoPrethodnog()
{
    // Each row's balance against the one before it along the key, and the
    // first row against nothing: a middle row changed or taken out parts
    // the chain, though the last balance may still match the lots.
    return { QStringLiteral(
                 "SELECT R.SKLADISTE, S.NAZIV, R.GODINA, R.RBR, R.TIP_DOKUMENTA, R.BROJ_DOKUMENTA, R.STANJE_ROBE, "
                 "R.OCEKIVANO FROM (SELECT K.SKLADISTE, K.GODINA, K.RBR, K.TIP_DOKUMENTA, K.BROJ_DOKUMENTA, "
                 "COALESCE(K.STANJE_ROBE, 0) AS STANJE_ROBE, "
                 "COALESCE(LAG(K.STANJE_ROBE) OVER (PARTITION BY K.SKLADISTE, K.GODINA ORDER BY K.RBR), 0) "
                 "+ COALESCE(K.NABAVA_VRIJEDNOST, 0) - COALESCE(K.PRODAJA_VRIJEDNOST, 0) AS OCEKIVANO "
                 "FROM TRGOVACKA_KNJIGA_VELEPRODAJE K) R "
                 "LEFT JOIN SKLADISTA S ON S.SIFRA = R.SKLADISTE "
                 "WHERE ABS(R.STANJE_ROBE - R.OCEKIVANO) >= ? "
                 "ORDER BY R.SKLADISTE, R.GODINA, R.RBR LIMIT 1"),
        { 0.01 } };
}

std::optional<BookRowApart> prviRedKnjigeMimoPrethodnog(db::Database &db)
{
    const BookStatement s = redKnjigeMimoPrethodnog();
    QSqlQuery q = db.exec(s.sql, s.values);
    if (!q.next())
        return std::nullopt;
    return BookRowApart { q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toInt(),
        q.value(4).toString(), q.value(5).toInt(), q.value(6).toDouble(), q.value(7).toDouble() };
}

void ProvjeriSkladisteIKartice(db::Database &db, bool debugMode)
{
    if (!debugMode)
        return;
    ProvjeriZaliheKarticeIKnjigu(db);
}

void ProvjeriZaliheKarticeIKnjigu(db::Database &db)
{
    core::postingStep(QStringLiteral("Greška kod provjere."), [&] {
        checkLotsAgainstCards(db);
        const QList<LotsApartFromBook> apart = ZaliheMimoKnjige(db);
        if (!apart.isEmpty()) {
            const LotsApartFromBook &first = apart.first();
            throw Error(QStringLiteral("S ovom promjenom pojavila bi se razlika stanja skladišta i trgovačke knjige "
                                       "veleprodaje: skladište %1, godina %2, zalihe %3, a knjiga %4.")
                            .arg(codeAndName(first.skladiste, first.nazivSkladista))
                            .arg(first.godina)
                            .arg(core::formatCurrency(first.zalihe), core::formatCurrency(first.knjiga)));
        }
        if (const std::optional<BookRowApart> row = prviRedKnjigeMimoPrethodnog(db))
            throw Error(QStringLiteral("S ovom promjenom pojavila bi se razlika u trgovačkoj knjizi veleprodaje: "
                                       "skladište %1, godina %2, redni broj %3 (%4 %5) ima stanje robe %6, "
                                       "a prema prethodnom redu i svom iznosu %7.")
                            .arg(codeAndName(row->skladiste, row->nazivSkladista))
                            .arg(row->godina)
                            .arg(row->rbr)
                            .arg(row->tipDokumenta)
                            .arg(row->brojDokumenta)
                            .arg(core::formatCurrency(row->stanje), core::formatCurrency(row->ocekivano)));
        const QList<db::DocumentTaxSumsApart> sumsApart = db::documentTaxSumsApart(db);
        if (!sumsApart.isEmpty()) {
            const db::DocumentTaxSumsApart &first = sumsApart.first();
            throw Error(QStringLiteral("S ovom promjenom zbrojevi dokumenta po grupama poreza razlikovali bi se od "
                                       "njegovih stavki: %1, skladište %2, knjiga %3, godina %4, broj %5, grupa poreza %6.")
                            .arg(first.stavke)
                            .arg(first.skladiste)
                            .arg(first.knjiga)
                            .arg(first.godina)
                            .arg(first.broj)
                            .arg(first.grupa));
        }
    });
}

} // namespace velto::stock
