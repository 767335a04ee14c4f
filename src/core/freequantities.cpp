#include "core/freequantities.h"

#include "core/money.h"

#include "db/database.h"
#include "db/detaillinks.h"
#include "db/transaction.h"

#include <QSqlQuery>
#include <QStringList>

#include <map>
#include <set>
#include <utility>

namespace velto::core {

namespace {

// The stock warehouse whose lots a line of warehouse S.SKLADISTE holds
// (W: its row of SKLADISTA).
const QString lotWarehouse
    = QStringLiteral("(CASE WHEN W.SKLADISTE_ZALIHA > 0 THEN W.SKLADISTE_ZALIHA ELSE S.SKLADISTE END)");

QVariantList keyOf(const HeldLot &lot)
{
    return { lot.skladiste, lot.godina, lot.brojPrimke, lot.sifraArtikla };
}

// A table of open lines that hold goods of lots, under its alias.
struct OpenLineTable
{
    const char *table;
    const char *alias;
    // Sales lines hold only as article lines, and the lot of their stock
    // warehouse; the others hold the lot they name in their own warehouse.
    bool sales;

    QString from() const
    {
        return QStringLiteral("%1 %2").arg(QLatin1String(table), QLatin1String(alias))
            + (sales ? QStringLiteral(" LEFT JOIN SKLADISTA W ON W.SIFRA = S.SKLADISTE") : QString());
    }
    // Which of its lines hold, as the start of a condition.
    QString holding() const { return sales ? QStringLiteral("S.TIP_STAVKE = 'ART' AND ") : QString(); }
    QString column(const char *name) const
    {
        return QStringLiteral("%1.%2").arg(QLatin1String(alias), QLatin1String(name));
    }
    // The key of the lot a line holds, in the order of HeldLot.
    QStringList lotKey() const
    {
        return { sales ? lotWarehouse : column("SKLADISTE"), column("GODINA"), column("BROJ_PRIMKE"),
            column(sales ? "SIFRA" : "SIFRA_ARTIKLA") };
    }
    // The keys of the lots the lines of the codes (marks of their values)
    // hold, each sought by its key among the lots: a line naming no lot
    // that exists (an offer's article without a receiving note) holds
    // nothing, and nothing is recounted for it.
    QString lotsOfCodes(const QString &codes) const
    {
        const QStringList key = lotKey();
        return QStringLiteral("SELECT N.SKLADISTE, N.GODINA, N.BROJ_PRIMKE, N.SIFRA_ARTIKLA FROM %1 "
                              "JOIN NABAVE N ON N.SKLADISTE = %2 AND N.GODINA = %3 AND N.BROJ_PRIMKE = %4 "
                              "AND N.SIFRA_ARTIKLA = %5 WHERE %6%7 IN (%8)")
            .arg(from(), key[0], key[1], key[2], key[3], holding(), column("Multiuser_sifra"), codes);
    }
};

// Sales documents and the till's receipts, write-offs, stock removals,
// new transfers and specifikacije being entered.
const OpenLineTable openLineTables[] = {
    { "STAVKE_RACUNA_PRIVREMENO", "S", true },
    { "STAVKE_RASHODA_PRIVREMENO", "R", false },
    { "STAVKE_ODJAVA_PRIVREMENO", "O", false },
    { "STAVKE_MEDUSKLADISNICA_PRIVREMENO", "T", false },
    { "STAVKE_SPECIFIKACIJA_PRIVREMENO", "P", false },
};

// Whether the recount counts the table's lines of its codes as gone, and
// sets the lots they hold.
bool goneIn(const Recount &recount, const OpenLineTable &lines)
{
    return recount.lots == Recount::Lots::HeldBy && recount.lines.contains(QLatin1String(lines.table));
}

QString marksOf(const QList<int> &codes)
{
    return QStringList(codes.size(), QStringLiteral("?")).join(u',');
}

QVariantList valuesOf(const QList<int> &codes)
{
    QVariantList values;
    for (int code : codes)
        values << code;
    return values;
}

// A lot's key in NABAVE.
const QStringList lotColumns { QStringLiteral("SKLADISTE"), QStringLiteral("GODINA"), QStringLiteral("BROJ_PRIMKE"),
    QStringLiteral("SIFRA_ARTIKLA") };

// The condition that a key (as the lot's columns or a line's) is among
// the recounted lots, with its values; empty for every lot.
std::pair<QString, QVariantList> amongTheLots(const Recount &recount, const QStringList &key)
{
    // The values are cast: compared bare with a sales line's article code,
    // which a partial index of the lines names, they make SQLite prepare
    // the statement anew at every run, a millisecond a posting.
    const QString one = QStringLiteral("%1 = CAST(? AS INTEGER) AND %2 = CAST(? AS INTEGER) AND %3 = CAST(? AS INTEGER) "
                                       "AND %4 = CAST(? AS INTEGER)")
                            .arg(key[0], key[1], key[2], key[3]);
    switch (recount.lots) {
    case Recount::Lots::Every:
        break;
    case Recount::Lots::One:
        return { one, keyOf(recount.lot) };
    case Recount::Lots::HeldBy: {
        // The lots by their keys, found beforehand: a server answers a
        // condition of the lines' subqueries by reading every lot.
        if (recount.held.isEmpty())
            return { QStringLiteral("1 = 0"), {} };
        QStringList held;
        QVariantList values;
        for (const HeldLot &lot : recount.held) {
            held << u'(' + one + u')';
            values << keyOf(lot);
        }
        return { u'(' + held.join(QStringLiteral(" OR ")) + u')', values };
    }
    }
    return {};
}

// Lots recounted at once by their keys: each a condition of the recount's
// statements, which stay short whatever the lines hold.
constexpr qsizetype lotsAtOnce = 100;

// The warehouse whose lot a posted receipt's line (S, of receipt R, its
// book K) holds until the day's end: its own, where the posting brought
// the goods over, unless the book takes nothing off stock and nothing came
// over; then the stock warehouse's, where the till held them.
const QString heldWarehouse = QStringLiteral("(CASE WHEN K.SKIDA <> 0 THEN S.SKLADISTE ELSE %1 END)").arg(lotWarehouse);

// The article lines of the header and line tables' posted receipts that
// still owe their lots, with the warehouse whose lot each holds.
QString owingLines(const QString &receipts, const QString &lines, const QString &waiting)
{
    return QStringLiteral("FROM %1 R CROSS JOIN %2 S LEFT JOIN SKLADISTA W ON W.SIFRA = S.SKLADISTE "
                          "LEFT JOIN KNJIGE_IRA K ON K.SIFRA = R.IRA "
                          "WHERE S.SKLADISTE = R.SKLADISTE AND S.IRA = R.IRA AND S.GODINA = R.GODINA "
                          "AND S.BROJ_RACUNA = R.\"BROJ RACUNA\" AND %3 AND S.TIP_STAVKE = 'ART'")
        .arg(receipts, lines, waiting);
}

// The headers of the receipts waiting for the deferred deduction, and of
// the detailed ones waiting for the summing, under R with the condition
// that they wait.
template<typename Each> void forWaitingReceiptHeaders(db::Database &db, Each each)
{
    each(QStringLiteral("RACUNI R"), QStringLiteral("R.NAKNADNO_SKIDANJE <> 0"));
    if (db::detailTablesAttached(db))
        each(QStringLiteral("RACUNI_DETALJNO R"), QStringLiteral("R.SUMARNI = 0"));
}

// Receipts waiting for the deferred deduction, and the detailed ones for
// the summing, with what `each` is to do with the owing lines' statement.
template<typename Each> void forWaitingReceipts(db::Database &db, Each each)
{
    each(owingLines(
        QStringLiteral("RACUNI"), QStringLiteral("STAVKE_RACUNA"), QStringLiteral("R.NAKNADNO_SKIDANJE <> 0")));
    if (db::detailTablesAttached(db))
        each(owingLines(QStringLiteral("RACUNI_DETALJNO"), QStringLiteral("STAVKE_RACUNA_DETALJNO"),
            QStringLiteral("R.SUMARNI = 0")));
}

// What each recounted lot gives its holders, line by line.
using Holds = std::map<QList<int>, QList<double>>;

// Reads the lot (its four key columns) and the quantity of each holding
// line that the statement selects.
void addHolds(db::Database &db, const RecountStatement &statement, Holds &holds)
{
    QSqlQuery q = db.select(statement.sql, statement.values);
    while (q.next())
        holds[{ q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt() }]
            << q.value(4).toDouble();
}

// The goods that posted receipts still owe their lots (of the recounted
// lots only): held since the till entered them, they leave the lot's
// quantity on hand only at the end of the day, and the free quantity is
// down by them. The few waiting receipts lead (CROSS JOIN keeps that order
// in a file), never the lines of the year.
RecountStatement owedBy(const QString &owing, const Recount &recount)
{
    const auto [among, values] = amongTheLots(recount,
        { heldWarehouse, QStringLiteral("S.GODINA"), QStringLiteral("S.BROJ_PRIMKE"), QStringLiteral("S.SIFRA") });
    return { QStringLiteral("SELECT %1, S.GODINA, S.BROJ_PRIMKE, S.SIFRA, S.KOLICINA %2%3")
                 .arg(heldWarehouse, owing, among.isEmpty() ? QString() : QStringLiteral(" AND ") + among),
        values };
}

// Sets the free quantity of the recounted lots: what they hold, less each
// hold as the postings take it off, as decimals. The engine's sum of the
// holds is as far off as the last bit of the lot: near a million a tenth
// of a ten-billionth, which leaves a lot the holds empty with noise and one
// they nearly empty other than the postings left it.
void recompute(db::Database &db, const Recount &recount)
{
    const QList<RecountStatement> statements = freeQuantityRecount(recount);
    db.exec(statements.first().sql, statements.first().values);
    Holds holds;
    for (const RecountStatement &lines : statements.mid(1))
        addHolds(db, lines, holds);
    forWaitingReceipts(db, [&](const QString &owing) { addHolds(db, owedBy(owing, recount), holds); });
    const QString where = QStringLiteral(" WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?");
    for (const auto &[lot, lines] : holds) {
        const QVariantList key { lot[0], lot[1], lot[2], lot[3] };
        double free = db.scalar(QStringLiteral("SELECT KOLICINA_PRIVREMENO FROM NABAVE") + where, key).toDouble();
        for (const double kolicina : lines)
            free = sumQuantities(free, -kolicina);
        db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = ?") + where, QVariantList { free } + key);
    }
}

} // namespace

Recount Recount::heldBy(const QStringList &lines, const QList<int> &codes, const QList<HeldLot> &held)
{
    Recount recount;
    recount.lots = Lots::HeldBy;
    recount.lines = lines;
    recount.codes = codes;
    recount.held = held;
    return recount;
}

Recount Recount::of(const HeldLot &lot)
{
    Recount recount;
    recount.lots = Lots::One;
    recount.lot = lot;
    return recount;
}

QList<RecountStatement> freeQuantityRecount(const Recount &recount)
{
    const auto [lots, lotValues] = amongTheLots(recount, lotColumns);
    QList<RecountStatement> statements { { QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = KOLICINA")
                                               + (lots.isEmpty() ? QString() : QStringLiteral(" WHERE ") + lots),
        lotValues } };
    const QStringList lot { QStringLiteral("N.SKLADISTE"), QStringLiteral("N.GODINA"), QStringLiteral("N.BROJ_PRIMKE"),
        QStringLiteral("N.SIFRA_ARTIKLA") };
    const auto [among, values] = amongTheLots(recount, lot);
    for (const OpenLineTable &lines : openLineTables) {
        // The lines whose lots are recounted count as gone.
        const bool gone = goneIn(recount, lines);
        const QStringList key = lines.lotKey();
        RecountStatement statement { QStringLiteral("SELECT %1, %2 FROM NABAVE N, %3 WHERE %4%5%6 = %7 AND %8 = %9 "
                                                    "AND %10 = %11 AND %12 = %13%14")
                                         .arg(lot.join(QStringLiteral(", ")), lines.column("KOLICINA"), lines.from(),
                                             lines.holding(),
                                             gone ? QStringLiteral("%1 NOT IN (%2) AND ")
                                                        .arg(lines.column("Multiuser_sifra"), marksOf(recount.codes))
                                                  : QString(),
                                             key[0], lot[0], key[1], lot[1], key[2], lot[2], key[3], lot[3],
                                             among.isEmpty() ? QString() : QStringLiteral(" AND ") + among),
            {} };
        if (gone)
            statement.values << valuesOf(recount.codes);
        statement.values << values;
        statements << statement;
    }
    return statements;
}

void resetFreeQuantities(db::Database &db)
{
    db::Transaction transaction(db);
    recompute(db, Recount());
    transaction.commit();
}

void resetFreeQuantities(db::Database &db, const QList<HeldLot> &lots)
{
    db::Transaction transaction(db);
    for (const HeldLot &lot : lots)
        recompute(db, Recount::of(lot));
    transaction.commit();
}

QList<RecountStatement> lotsHeldByStatements(const QStringList &lines, const QList<int> &codes)
{
    QList<RecountStatement> statements;
    if (codes.isEmpty())
        return statements;
    const Recount recount = Recount::heldBy(lines, codes, {});
    for (const OpenLineTable &table : openLineTables)
        if (goneIn(recount, table))
            statements << RecountStatement { table.lotsOfCodes(marksOf(codes)), valuesOf(codes) };
    return statements;
}

QList<HeldLot> lotsHeldBy(db::Database &db, const QStringList &lines, const QList<int> &codes)
{
    std::set<QList<int>> seen;
    QList<HeldLot> held;
    for (const RecountStatement &statement : lotsHeldByStatements(lines, codes)) {
        QSqlQuery q = db.select(statement.sql, statement.values);
        while (q.next()) {
            const QList<int> key { q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt() };
            if (seen.insert(key).second)
                held << HeldLot { key[0], key[1], key[2], key[3] };
        }
    }
    return held;
}

void giveBackHoldsOf(db::Database &db, const QStringList &lines, const QList<int> &codes)
{
    if (lotsHeldByStatements(lines, codes).isEmpty())
        return;
    db::Transaction transaction(db);
    const QList<HeldLot> held = lotsHeldBy(db, lines, codes);
    for (qsizetype from = 0; from < held.size(); from += lotsAtOnce)
        recompute(db, Recount::heldBy(lines, codes, held.mid(from, lotsAtOnce)));
    transaction.commit();
}

QList<HeldLot> lotsALineMayHold(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal)
{
    const QVariant zaliha = db.scalar(
        QStringLiteral("SELECT SKLADISTE_ZALIHA FROM SKLADISTA WHERE SIFRA = ? AND SKLADISTE_ZALIHA > 0"), { skladiste });
    QList<HeldLot> lots { { skladiste, godina, brojPrimke, artikal } };
    if (zaliha.isValid() && zaliha.toInt() != skladiste)
        lots << HeldLot { zaliha.toInt(), godina, brojPrimke, artikal };
    return lots;
}

QList<RecountStatement> owedByWaitingReceiptsSql(
    db::Database &db, int skladiste, int godina, int brojPrimke, int artikal)
{
    QList<RecountStatement> statements;
    forWaitingReceipts(db, [&](const QString &owing) {
        // Only the lot's own warehouse and those it stocks can owe it. One
        // list of them, not an OR, so that the receipts are sought among
        // the waiting ones by warehouse and year: an OR of the two sends
        // SQLite down an index of every receipt of the year. The article's
        // code is cast: the line key's partial index names a code.
        statements << RecountStatement { QStringLiteral("SELECT COALESCE(SUM(S.KOLICINA), 0) %1 AND R.SKLADISTE IN "
                                                        "(SELECT CAST(? AS INTEGER) UNION SELECT SIFRA FROM SKLADISTA "
                                                        "WHERE SKLADISTE_ZALIHA = ?) AND R.GODINA = ? "
                                                        "AND S.BROJ_PRIMKE = ? AND S.SIFRA = CAST(? AS INTEGER) AND %2 = ?")
                                             .arg(owing, heldWarehouse),
            { skladiste, skladiste, godina, brojPrimke, artikal, skladiste } };
    });
    return statements;
}

double owedByWaitingReceipts(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal)
{
    double owed = 0;
    for (const RecountStatement &owing : owedByWaitingReceiptsSql(db, skladiste, godina, brojPrimke, artikal))
        owed += db.scalar(owing.sql, owing.values).toDouble();
    return owed;
}

QList<RecountStatement> receiptsMayOweLotsOfSql(db::Database &db, int skladiste, int godina)
{
    QList<RecountStatement> statements;
    forWaitingReceiptHeaders(db, [&](const QString &receipts, const QString &waiting) {
        // One list of the warehouses, as owedByWaitingReceiptsSql has it, so
        // that the receipts are sought among the waiting ones.
        statements << RecountStatement { QStringLiteral("SELECT 1 FROM %1 WHERE %2 AND R.SKLADISTE IN "
                                                        "(SELECT CAST(? AS INTEGER) UNION SELECT SIFRA FROM SKLADISTA "
                                                        "WHERE SKLADISTE_ZALIHA = ?) AND R.GODINA = ? LIMIT 1")
                                             .arg(receipts, waiting),
            { skladiste, skladiste, godina } };
    });
    return statements;
}

bool receiptsMayOweLotsOf(db::Database &db, int skladiste, int godina)
{
    for (const RecountStatement &waiting : receiptsMayOweLotsOfSql(db, skladiste, godina))
        if (db.exec(waiting.sql, waiting.values).next())
            return true;
    return false;
}

bool receiptsOweTheirLots(db::Database &db, int ira)
{
    bool owing = false;
    forWaitingReceipts(db, [&](const QString &lines) {
        owing = owing || db.select(QStringLiteral("SELECT 1 %1 AND R.IRA = ? LIMIT 1").arg(lines), { ira }).next();
    });
    return owing;
}

} // namespace velto::core
