#include "pos/receiptsumming.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "db/plannerstatistics.h"
#include "db/storedqueries.h"
#include "db/transaction.h"
#include "db/values.h"
#include "pos/summingrows.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"

#include <QSqlQuery>

namespace velto::pos {

namespace {

// A detailed receipt of the run, as the summing query selects it; values:
// first and last day.
const QString isSelected = QStringLiteral(
    "R.IRA = 1 AND R.SUMARNI = 0 AND R.\"UVJET PRODAJE\" = 1 AND substr(R.DATUM, 1, 10) >= ? "
    "AND substr(R.DATUM, 1, 10) <= ?");

// The numbers the run's receipts lie between: every statement below reads
// only that range of the warehouse's receipts and lines, by their keys,
// whatever the server's planner knows of the tables. None when the run
// has no receipt.
struct Numbers
{
    QVariant first;
    QVariant last;
};

Numbers numbersOf(db::Database &db, const ReceiptSumming &run)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT MIN(R.\"BROJ RACUNA\"), MAX(R.\"BROJ RACUNA\") FROM RACUNI_DETALJNO R "
                                         "WHERE R.SKLADISTE = ? AND R.GODINA = ? AND %1")
                              .arg(isSelected),
        { run.skladiste, run.godina, db::isoDate(run.od), db::isoDate(run.doDana) });
    q.next();
    return { q.value(0), q.value(1) };
}

// The article lines of the run's receipts whose lot exists; values:
// warehouse, year, the numbers, first and last day. Each line checks its
// receipt and its lot by their keys.
const QString repricedLines = QStringLiteral(
    "WHERE SKLADISTE = ? AND IRA = 1 AND GODINA = ? AND BROJ_RACUNA BETWEEN ? AND ? AND TIP_STAVKE = 'ART' "
    "AND BROJ_PRIMKE = 0 AND (SELECT 1 FROM RACUNI_DETALJNO R WHERE R.SKLADISTE = STAVKE_RACUNA_DETALJNO.SKLADISTE "
    "AND R.GODINA = STAVKE_RACUNA_DETALJNO.GODINA AND R.\"BROJ RACUNA\" = STAVKE_RACUNA_DETALJNO.BROJ_RACUNA "
    "AND %1) IS NOT NULL AND (SELECT 1 FROM NABAVE N WHERE N.SKLADISTE = STAVKE_RACUNA_DETALJNO.SKLADISTE "
    "AND N.GODINA = STAVKE_RACUNA_DETALJNO.GODINA AND N.BROJ_PRIMKE = 0 "
    "AND N.SIFRA_ARTIKLA = STAVKE_RACUNA_DETALJNO.SIFRA) IS NOT NULL")
                                      .arg(isSelected);

// The lines carry the lot's purchase price at the summing, whatever the
// till wrote; a purchase value of 0 leaves a margin of 0 percent.
void reprice(db::Database &db, const ReceiptSumming &run, const Numbers &n)
{
    const QVariantList values { run.skladiste, run.godina, n.first, n.last, db::isoDate(run.od),
        db::isoDate(run.doDana) };
    const QString lotPrice = QStringLiteral(
        "(SELECT N.\"NABAVNA CIJENA\" FROM NABAVE N WHERE N.SKLADISTE = STAVKE_RACUNA_DETALJNO.SKLADISTE "
        "AND N.GODINA = STAVKE_RACUNA_DETALJNO.GODINA AND N.BROJ_PRIMKE = 0 "
        "AND N.SIFRA_ARTIKLA = STAVKE_RACUNA_DETALJNO.SIFRA)");
    db.exec(QStringLiteral("UPDATE STAVKE_RACUNA_DETALJNO SET NABAVNA_CIJENA = %1, NABAVNA_VRIJEDNOST = KOLICINA * %1 %2")
                .arg(lotPrice, repricedLines),
        values);
    db.exec(QStringLiteral("UPDATE STAVKE_RACUNA_DETALJNO SET RUC_IZNOS = VRIJEDNOST_BEZ_RABATA - NABAVNA_VRIJEDNOST, "
                           "\"RUC_%\" = CASE WHEN NABAVNA_VRIJEDNOST = 0 THEN 0 "
                           "ELSE (VRIJEDNOST_BEZ_RABATA / NABAVNA_VRIJEDNOST - 1) * 100 END %1")
                .arg(repricedLines),
        values);
}

void markSummed(db::Database &db, const ReceiptSumming &run, const Numbers &n)
{
    db.exec(QStringLiteral("UPDATE RACUNI_DETALJNO SET SKIDA = ?, SUMARNI = ?, NAKNADNO_SKIDANJE = ? "
                           "WHERE SKLADISTE = ? AND IRA = 1 AND GODINA = ? AND \"BROJ RACUNA\" BETWEEN ? AND ? "
                           "AND %1")
                .arg(QString(isSelected).replace(QStringLiteral("R."), QString())),
        { db::yesNo(true), db::yesNo(true), db::yesNo(false), run.skladiste, run.godina, n.first, n.last,
            db::isoDate(run.od), db::isoDate(run.doDana) });
}

double numberOf(const QSqlRecord &r, const char *column)
{
    return r.value(QLatin1String(column)).toDouble(); // a null sum counts as 0
}

struct Article
{
    QString naziv;
    QString jedinica;
};

Article articleOf(db::Database &db, int sifra)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT NAZIV, JED_M FROM ARTIKLI WHERE SIFRA = ?"), { sifra });
    if (!q.next())
        throw Error(QStringLiteral("Artikla sa sistemskom šifrom %1 nema u artiklima.").arg(sifra));
    return { q.value(0).toString(), q.value(1).toString() };
}

// An article's one lot under the average and last-price methods.
struct SummingLot
{
    double kolicina = 0;
    double prodajnaCijena = 0; // VELEPRODAJNA CIJENA, without tax
};

// The row's lot; throws velto::Error naming the article when it has none.
SummingLot lotRetka(db::Database &db, const SummingRow &row)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT KOLICINA, \"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? "
                                           "AND GODINA = ? AND BROJ_PRIMKE = 0 AND SIFRA_ARTIKLA = ?"),
        { row.skladiste, row.godina, row.sifra });
    if (q.next())
        return { q.value(0).toDouble(), q.value(1).toDouble() };
    const Article a = articleOf(db, row.sifra);
    throw Error(QStringLiteral("Artikla '%1' nema na skladištu.").arg(a.naziv));
}

} // namespace

QList<SummingRow> redoviSumiranja(db::Database &db, const ReceiptSumming &run)
{
    QSqlQuery q = db.execNamed(db::storedQuery(QStringLiteral("STAVKE_RACUNA_SUMIRANJE_DETALJNO")),
        { { QStringLiteral("QSkladiste"), run.skladiste }, { QStringLiteral("QGodina"), run.godina },
            { QStringLiteral("DATUM1"), db::isoDate(run.od) }, { QStringLiteral("DATUM2"), db::isoDate(run.doDana) } });
    constexpr int keyColumns = 25;
    QList<SummingRow> rows;
    while (q.next()) {
        SummingRow row;
        row.record = q.record();
        const QSqlRecord &r = row.record;
        QStringList key;
        for (int c = 0; c < keyColumns; ++c)
            key << (r.isNull(c) ? QString() : r.value(c).toString());
        row.kljuc = key.join(QChar(0x1f));
        row.skladiste = r.value(QStringLiteral("SKLADISTE")).toInt();
        row.ira = r.value(QStringLiteral("IRA")).toInt();
        row.godina = r.value(QStringLiteral("GODINA")).toInt();
        row.tipStavke = r.value(QStringLiteral("TIP_STAVKE")).toString();
        row.sifra = r.value(QStringLiteral("SIFRA")).toInt();
        row.brojPrimke = r.value(QStringLiteral("BROJ_PRIMKE")).toInt();
        row.kolicina = numberOf(r, "KOLICINA1");
        row.nabavnaVrijednost = numberOf(r, "NABAVNA_VRIJEDNOST1");
        row.rucIznos = numberOf(r, "RUC_IZNOS1");
        row.vrijednostBezRabata = numberOf(r, "VRIJEDNOST_BEZ_RABATA1");
        row.rabatIznos = numberOf(r, "RABAT_IZNOS1");
        row.vrijednost = numberOf(r, "VRIJEDNOST_1");
        row.porezIznos = numberOf(r, "POREZ_IZNOS1");
        row.ukupno = numberOf(r, "UKUPNO_1");
        rows.append(row);
    }
    return rows;
}

bool SkiniRobuSumiranihRacuna(db::Database &db, QList<SummingRow> &rows)
{
    bool drugaCijena = false;
    for (SummingRow &row : rows) {
        if (!row.isArticle())
            continue;
        // A lot missing under either method stops the run: the goods sold
        // would leave the article card but no lot.
        const SummingLot lot = lotRetka(db, row);
        row.cijenaLota = lot.prodajnaCijena;
        if (core::round10(row.kolicina) == 0) {
            // Sales and returns that cancel out move nothing; a value left
            // over has no quantity to level or to take off.
            if (core::round10(row.vrijednost) != 0) {
                const Article a = articleOf(db, row.sifra);
                throw Error(QStringLiteral("Artikla '%1' je prodano 0 %2 a prodana vrijednost je %3.")
                                .arg(a.naziv, a.jedinica, core::formatNumber(row.vrijednost, QString())));
            }
            continue;
        }
        if (core::round10(lot.prodajnaCijena) != core::round10(row.cijena()))
            drugaCijena = true;
        if (core::round10(lot.kolicina) < core::round10(row.kolicina)) {
            const Article a = articleOf(db, row.sifra);
            throw Error(QStringLiteral("Nedovoljna količina artikla '%1'. Potrebno je još %2 %3.")
                            .arg(a.naziv, core::formatNumber(core::round10(row.kolicina - lot.kolicina), QString()),
                                a.jedinica));
        }
        // Summed as the till's hold took the goods off the free quantity:
        // rounded to 10 decimals, thirds would leave the lot apart from it.
        db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = ? WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = 0 "
                               "AND SIFRA_ARTIKLA = ?"),
            { core::sumQuantities(lot.kolicina, -row.kolicina), row.skladiste, row.godina, row.sifra });
    }
    return drugaCijena;
}

void SumirajMaloprodajneRacune(db::Database &db, const ReceiptSumming &run)
{
    db::Transaction transaction(db);
    if (run.skladisnaMetoda == stock::metodaFifo)
        throw Error(sumiranjeFifo);
    // The tills wrote the period's receipts in bulk since the server last
    // looked at these tables.
    db::refreshPlannerStatistics(db,
        { QStringLiteral("RACUNI_DETALJNO"), QStringLiteral("STAVKE_RACUNA_DETALJNO"),
            QStringLiteral("NAPLATA_DETALJNO") });
    const Numbers numbers = numbersOf(db, run);
    if (!numbers.first.isNull())
        reprice(db, run, numbers);
    QList<SummingRow> rows = redoviSumiranja(db, run);
    if (SkiniRobuSumiranihRacuna(db, rows))
        KnjiziNivelacijuSumiranja(db, rows, run);
    KnjiziSumarneRacune(db, rows, run);
    KnjiziNaplateSumarnihRacuna(db, run);
    if (!numbers.first.isNull())
        markSummed(db, run, numbers);
    stock::ProvjeriSkladisteIKartice(db, run.debugMode);
    transaction.commit();
}

} // namespace velto::pos
