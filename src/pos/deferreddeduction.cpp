#include "pos/deferreddeduction.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "core/numbering.h"
#include "core/taxedprices.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"
#include "pos/posprinter.h"
#include "production/automaticworkorder.h"
#include "production/billofmaterials.h"
#include "production/productioncost.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"

#include <QFile>
#include <QHash>
#include <QSqlQuery>

#include <optional>

namespace velto::pos {

namespace {

// The receipts still waiting for the deduction, with their lines joined.
// The few waiting receipts lead (CROSS JOIN keeps that order in a file),
// never the year's lines.
const QString deferredReceipts = QStringLiteral(
    "FROM RACUNI R CROSS JOIN STAVKE_RACUNA S WHERE S.SKLADISTE = R.SKLADISTE AND S.IRA = R.IRA "
    "AND S.GODINA = R.GODINA AND S.BROJ_RACUNA = R.\"BROJ RACUNA\" AND R.SKLADISTE = ? AND R.GODINA = ? "
    "AND R.NAKNADNO_SKIDANJE <> 0 AND S.TIP_STAVKE = 'ART'");

// One article's lines on the uncancelled deferred receipts, added up.
struct SoldArticle
{
    int sifra = 0;
    double kolicina = 0;   // net quantity sold, below 0 when returns exceed sales
    double vrijednost = 0; // net value without tax
    double cijena = 0;     // the average net price without tax
    double zaSkinuti = 0;  // what is still to leave the lot
};

QList<SoldArticle> soldArticles(db::Database &db, const ReceiptPosting &p)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT S.SIFRA, SUM(S.KOLICINA), SUM(S.VRIJEDNOST_) %1 AND R.STORNO = 0 "
                                           "AND S.BROJ_PRIMKE = 0 GROUP BY S.SIFRA ORDER BY S.SIFRA")
                                .arg(deferredReceipts),
        { p.skladiste, p.godina });
    QList<SoldArticle> sold;
    while (q.next()) {
        SoldArticle a { q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toDouble() };
        a.cijena = core::round10(a.kolicina) == 0 ? 0 : a.vrijednost / a.kolicina;
        a.zaSkinuti = a.kolicina;
        sold.append(a);
    }
    return sold;
}

struct Lot
{
    double kolicina = 0;
    double prodajnaCijena = 0; // without tax
    double nabavnaCijena = 0;
};

// The articles a statement names at most: each part reads the day's lines
// again, but a file's statement takes the longer to prepare the more values
// it has, beyond their number (each is named apart).
constexpr qsizetype articlesAtOnce = 500;

// Runs the work for each part of the list small enough for one statement.
template <typename T, typename Work>
void inParts(const QList<T> &list, Work work)
{
    for (qsizetype first = 0; first < list.size(); first += articlesAtOnce)
        work(list.mid(first, articlesAtOnce));
}

// What the run reads of a lot, and the lot from those columns of a row.
const QString lotColumns = QStringLiteral("KOLICINA, \"VELEPRODAJNA CIJENA\", COALESCE(\"NABAVNA CIJENA\", 0)");

Lot lotAt(const QSqlQuery &q, int first)
{
    return { q.value(first).toDouble(), q.value(first + 1).toDouble(), q.value(first + 2).toDouble() };
}

std::optional<Lot> lotOf(db::Database &db, const ReceiptPosting &p, int sifra)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT %1 FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                           "AND BROJ_PRIMKE = 0 AND SIFRA_ARTIKLA = ?")
                                .arg(lotColumns),
        { p.skladiste, p.godina, sifra });
    if (!q.next())
        return std::nullopt;
    return lotAt(q, 0);
}

// The lots of the sold articles, by article, read a part at a time.
QHash<int, Lot> lotsOf(db::Database &db, const ReceiptPosting &p, const QList<SoldArticle> &sold)
{
    QHash<int, Lot> lots;
    inParts(sold, [&](const QList<SoldArticle> &part) {
        QVariantList values { p.skladiste, p.godina };
        for (const SoldArticle &a : part)
            values << a.sifra;
        QSqlQuery q
            = db.select(QStringLiteral("SELECT SIFRA_ARTIKLA, %1 FROM NABAVE "
                                       "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = 0 "
                                       "AND SIFRA_ARTIKLA IN (%2)")
                            .arg(lotColumns, QStringList(part.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                values);
        while (q.next())
            lots.insert(q.value(0).toInt(), lotAt(q, 1));
    });
    return lots;
}

// The new quantities of lots, written a part at a time.
class LotQuantities
{
public:
    LotQuantities(db::Database &db, const ReceiptPosting &p)
        : m_db(db)
        , m_p(p)
    {
    }

    void set(int sifra, double kolicina) { m_pending << std::make_pair(sifra, kolicina); }

    void write()
    {
        inParts(m_pending, [&](const QList<std::pair<int, double>> &part) {
            QVariantList values;
            for (const auto &[sifra, kolicina] : part)
                values << sifra << kolicina;
            values << m_p.skladiste << m_p.godina;
            m_db.exec(QStringLiteral("WITH V (SIFRA, KOLICINA) AS (VALUES %1) UPDATE NABAVE SET KOLICINA = "
                                     "(SELECT V.KOLICINA FROM V WHERE V.SIFRA = NABAVE.SIFRA_ARTIKLA) "
                                     "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = 0 "
                                     "AND SIFRA_ARTIKLA IN (SELECT SIFRA FROM V)")
                          .arg(QStringList(part.size(), QStringLiteral("(CAST(? AS INTEGER), CAST(? AS REAL))"))
                                  .join(QStringLiteral(", "))),
                values);
        });
        m_pending.clear();
    }

private:
    db::Database &m_db;
    const ReceiptPosting &m_p;
    QList<std::pair<int, double>> m_pending;
};

// An article taken off its lot, and the lot's purchase price its lines get.
struct Deducted
{
    int sifra = 0;
    double nabavnaCijena = 0;
};

// Called once the articles are off their lots, with the prices read from
// them under the run's lock, before anything else can change those prices.
void priceLines(db::Database &db, const ReceiptPosting &p, const QList<Deducted> &articles)
{
    inParts(articles, [&](const QList<Deducted> &part) {
        QVariantList values;
        for (const Deducted &a : part)
            values << a.sifra << a.nabavnaCijena;
        values << p.skladiste << p.godina;
        db.exec(upitCijeneStavki(int(part.size())), values);
    });
}

// What the problem list says of an article: its name, unit and tax rate.
struct ArticleNaming
{
    QString naziv;
    QString jedinica;
    double stopa = 0;

    double withTax(double value) const { return core::cijenaSPorezom(value, stopa); }
};

ArticleNaming namingOf(db::Database &db, int sifra)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT A.NAZIV, A.JED_M, A.GRUPA_P, G.STOPA FROM ARTIKLI A "
                                           "LEFT JOIN GRUPE_POREZA G ON G.SIFRA = A.GRUPA_P WHERE A.SIFRA = ?"),
        { sifra });
    if (!q.next())
        throw Error(QStringLiteral("Nema artikla sa šifrom %1.").arg(sifra));
    if (q.value(3).isNull())
        throw Error(QStringLiteral("Nema grupe poreza %1 artikla '%2'.").arg(q.value(2).toString(), q.value(0).toString()));
    return { q.value(0).toString(), q.value(1).toString(), q.value(3).toDouble() };
}

QString number(double value)
{
    return core::formatNumber(value, QString());
}

class ProblemList
{
public:
    ProblemList(db::Database &db, const DeferredDeduction &run)
        : m_db(db)
        , m_run(run)
    {
    }

    void soldForNothing(int sifra, double kolicina, double vrijednost)
    {
        const ArticleNaming a = namingOf(m_db, sifra);
        m_lines << QStringLiteral("Artikla '%1' je prodano %2 %3 a prodana vrijednost je %4 %5.")
                       .arg(a.naziv, number(kolicina), a.jedinica, number(a.withTax(vrijednost)), m_run.domacaValuta)
                << QStringLiteral("Prodajte 1, napravite izmjenu cijena, skinite artikle sa skladišta, napravite "
                                  "izmjenu cijena na staru cijenu i vratite 1.");
    }

    void soldAtAnotherPrice(int sifra, double cijena, double cijenaLota)
    {
        const ArticleNaming a = namingOf(m_db, sifra);
        m_lines << QStringLiteral("Artikal '%1' je prodavan po %2 a na skladištu ima cijenu od %3.")
                       .arg(a.naziv, number(a.withTax(cijena)), number(a.withTax(cijenaLota)));
    }

    void shortOf(int sifra, double kolicina)
    {
        const ArticleNaming a = namingOf(m_db, sifra);
        m_lines << QStringLiteral("Nedovoljna količina artikla '%1', potrebno je još %2 %3.")
                       .arg(a.naziv, number(kolicina), a.jedinica);
    }

    const QStringList &lines() const { return m_lines; }

private:
    db::Database &m_db;
    const DeferredDeduction &m_run;
    QStringList m_lines;
};

// The lot's price against the average price the article was sold at: a
// discount or a price changed since the sale shows here.
void comparePrice(ProblemList &problems, const SoldArticle &a, const Lot &lot)
{
    if (core::round10(a.cijena) != core::round10(lot.prodajnaCijena))
        problems.soldAtAnotherPrice(a.sifra, a.cijena, lot.prodajnaCijena);
}

// Takes the article's whole net quantity off its lot, summed as the till's
// holds took it off the free quantity (rounded to 10 decimals, thirds would
// leave the lot apart from it); its lines are priced with the others of
// the pass.
void deduct(LotQuantities &lots, SoldArticle &a, const Lot &lot, QList<Deducted> &deducted)
{
    lots.set(a.sifra, core::sumQuantities(lot.kolicina, -a.kolicina));
    a.zaSkinuti = core::round10(a.zaSkinuti - a.kolicina);
    if (a.zaSkinuti == 0)
        deducted << Deducted { a.sifra, lot.nabavnaCijena };
}

// The article becomes part of the run's one automatic work order, which
// makes its whole net quantity; the lot keeps what it holds.
void handToProduction(db::Database &db, const ReceiptPosting &p, const SoldArticle &a)
{
    const double c = production::IzracunajProizvodnuCijenu(db, a.sifra, a.kolicina, p.skladisteRadnihNaloga, p.godina);
    const double z = production::ZavisniTroskoviSastavnice(db, a.sifra);
    const int n = core::NoviBroj(db, core::Dokument::RadniNalog, p.skladiste, p.godina);
    production::UpisiSastavnicuURadniNalog(db, a.sifra, p.skladisteRadnihNaloga, p.skladiste, n, p.multiuserRadniNalog,
        p.multiuserRadniNalog, a.kolicina, c, z, a.cijena, p.godina);
}

} // namespace

QString upitCijeneStavki(int artikala)
{
    // The lines are found through the waiting receipts, a day's few, never
    // through the articles' lines of the whole year: the receipt's part of
    // the line index is all the statement looks up (its condition repeats
    // the index's own, and the unary plus keeps the articles out of it).
    // Each line finds its article's price among the few given, not in the
    // lots.
    const QString cijena = QStringLiteral("C.CIJENA");
    const QString vrijednost = cijena + QStringLiteral(" * STAVKE_RACUNA.KOLICINA");
    const QStringList pairs(artikala, QStringLiteral("(CAST(? AS INTEGER), CAST(? AS REAL))"));
    return QStringLiteral("WITH C (SIFRA, CIJENA) AS (VALUES %3) "
                          "UPDATE STAVKE_RACUNA SET (NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS) = "
                          "(SELECT %1, %2, CASE WHEN %2 = 0 THEN 0 "
                          "ELSE (STAVKE_RACUNA.VRIJEDNOST_ / (%2) - 1) * 100 END, STAVKE_RACUNA.VRIJEDNOST_ - %2 "
                          "FROM C WHERE C.SIFRA = STAVKE_RACUNA.SIFRA) "
                          "WHERE (SKLADISTE, IRA, GODINA, BROJ_RACUNA) IN (SELECT R.SKLADISTE, R.IRA, R.GODINA, "
                          "R.\"BROJ RACUNA\" FROM RACUNI R WHERE R.SKLADISTE = ? AND R.GODINA = ? "
                          "AND R.NAKNADNO_SKIDANJE <> 0) AND TIP_STAVKE = 'ART' "
                          "AND (TIP_STAVKE <> 'USL' OR SIFRA = 1) AND +SIFRA IN (SELECT SIFRA FROM C)")
        .arg(cijena, vrijednost, pairs.join(QStringLiteral(", ")));
}

bool cekajuNaknadnoSkidanje(db::Database &db, int skladiste, int godina)
{
    return db.select(QStringLiteral("SELECT 1 %1 LIMIT 1").arg(deferredReceipts), { skladiste, godina }).next();
}

QStringList NaknadnoSkidanjeRacuna(db::Database &db, const DeferredDeduction &run)
{
    const ReceiptPosting &p = run.posting;
    // Under "FIFO" the lines name lots of their own, which this run does
    // not deduct: marking their receipts would put the sales on the article
    // cards while the lots keep the goods.
    if (p.skladisnaMetoda == stock::metodaFifo && cekajuNaknadnoSkidanje(db, p.skladiste, p.godina))
        throw Error(naknadnoSkidanjeFifo);
    ProblemList problems(db, run);
    QList<SoldArticle> sold;
    for (const SoldArticle &a : soldArticles(db, p)) {
        if (core::round10(a.kolicina) != 0)
            sold.append(a);
        else if (core::round10(a.vrijednost) != 0)
            problems.soldForNothing(a.sifra, a.kolicina, a.vrijednost);
    }

    // An article is taken off its lot whole or not at all. Each article
    // has a lot of its own, so all are read at once and written together.
    bool madeByWorkOrder = false;
    QList<Deducted> deducted;
    const QHash<int, Lot> lots = lotsOf(db, p, sold);
    LotQuantities quantities(db, p);
    for (SoldArticle &a : sold) {
        const auto lot = lots.constFind(a.sifra);
        const bool covered = lot != lots.constEnd() && core::round10(lot->kolicina - a.kolicina) >= 0;
        if (covered) {
            comparePrice(problems, a, *lot);
            deduct(quantities, a, *lot, deducted);
        } else if (core::round10(a.zaSkinuti) > 0) {
            if (run.automatskiRadniNalozi) {
                // The cost of making it reads the lots as they now stand.
                quantities.write();
                handToProduction(db, p, a);
                madeByWorkOrder = true;
            } else {
                problems.shortOf(a.sifra, a.zaSkinuti);
            }
        }
    }
    quantities.write();
    priceLines(db, p, deducted);

    if (madeByWorkOrder) {
        // The work order sets the price of the lots it makes.
        production::KnjiziAutomatskiRadniNalog(db, p);
        deducted.clear();
        for (SoldArticle &a : sold) {
            if (core::round10(a.zaSkinuti) <= 0)
                continue;
            const std::optional<Lot> lot = lotOf(db, p, a.sifra);
            if (!lot)
                throw Error(QStringLiteral("Nema nabave artikla sa šifrom %1.").arg(a.sifra));
            comparePrice(problems, a, *lot);
            deduct(quantities, a, *lot, deducted);
        }
        quantities.write();
        priceLines(db, p, deducted);
    }
    return problems.lines();
}

QString writeProblemList(const QString &folder, const QStringList &problems)
{
    QByteArray text;
    for (const QString &line : problems)
        text.append(line.toUtf8()).append("\r\n");
    QFile file(posFilePath(folder));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() || !file.flush())
        throw Error(QStringLiteral("Popis grešaka (%1) se ne može zapisati.").arg(file.fileName()), file.errorString());
    return file.fileName();
}

QStringList NaknadnoSkidanje(db::Database &db, const DeferredDeduction &run)
{
    const ReceiptPosting &p = run.posting;
    db::Transaction transaction(db);
    const QStringList problems = NaknadnoSkidanjeRacuna(db, run);
    if (!problems.isEmpty())
        return problems; // the transaction rolls back as it leaves
    db.exec(QStringLiteral("UPDATE RACUNI SET SKIDA = ?, NAKNADNO_SKIDANJE = ? WHERE SKLADISTE = ? AND GODINA = ? "
                           "AND NAKNADNO_SKIDANJE <> 0 AND EXISTS (SELECT 1 FROM STAVKE_RACUNA S "
                           "WHERE S.SKLADISTE = RACUNI.SKLADISTE AND S.IRA = RACUNI.IRA AND S.GODINA = RACUNI.GODINA "
                           "AND S.BROJ_RACUNA = RACUNI.\"BROJ RACUNA\" AND S.TIP_STAVKE = 'ART')"),
        { db::yesNo(true), db::yesNo(false), p.skladiste, p.godina });
    stock::ProvjeriSkladisteIKartice(db, p.debugMode);
    transaction.commit();
    return {};
}

} // namespace velto::pos
