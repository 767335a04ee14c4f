#include "stock/engine/repricing.h"

#include "db/database.h"
#include "db/error.h"
#include "stock/engine/tradebook.h"

#include <QSqlQuery>
#include <QStringList>


namespace velto::stock {

namespace {

// One kind of posted document that takes goods from lots: its header with
// the trade-book ordinal, its lines, and which line columns carry the
// purchase and selling prices.
struct DocumentKind
{
    QString header;
    QStringList headerNumber; // after SKLADISTE and GODINA
    QString lines;
    QStringList lineNumber; // the same, as the lines name them
    bool articleByTip; // TIP_STAVKE 'ART' and SIFRA, else SIFRA_ARTIKLA
    QString purchasePrice;
    QString purchaseValue; // empty: the price alone
    bool margin; // invoices and delivery notes: RUC follows
    QString sellingPrice; // empty: sold at a price of its own
    QString sellingValue;
    QString sellingQuantity; // the quantity the selling value counts
    const QString *refusal = nullptr;
    // A stock-taking also holds the counted goods, which stay in the lot at
    // its selling price: the value that came back in.
    QString countedValue {};
    QString countedQuantity {};
    // A cancelled document brought the goods back in at its own row of the
    // book, which follows their value as well.
    bool cancellable = false;
    // A return note brings goods in: its row of the book grows with their
    // value instead of falling.
    bool goodsIn = false;
    // The header column naming the price change that levelled the lines
    // at posting: a line at a price of its own keeps it, and the change
    // brings the lot's new price to it instead.
    QString levelling {};
};

// In the order the interval walk visits them.
const QList<DocumentKind> &documentKinds()
{
    static const QList<DocumentKind> kinds {
        { QStringLiteral("RACUNI"), { QStringLiteral("IRA"), QStringLiteral("\"BROJ RACUNA\"") },
            QStringLiteral("STAVKE_RACUNA"), { QStringLiteral("IRA"), QStringLiteral("BROJ_RACUNA") }, true,
            QStringLiteral("NABAVNA_CIJENA"), QStringLiteral("NABAVNA_VRIJEDNOST"), true, {}, {}, {},
            &refusalInvoices },
        { QStringLiteral("MEDUSKLADISNICE"), { QStringLiteral("BROJ_MEDUSKLADISNICE") },
            QStringLiteral("STAVKE_MEDUSKLADISNICA"), { QStringLiteral("BROJ_MEDUSKLADISNICE") }, false,
            QStringLiteral("NABAVNA_CIJENA"), QStringLiteral("NABAVNA_VRIJEDNOST"), false, QStringLiteral("CIJENA"),
            QStringLiteral("VRIJEDNOST"), QStringLiteral("KOLICINA") },
        { QStringLiteral("POVRATNICE_DOBAVLJACIMA"), { QStringLiteral("BROJ_POVRATNICE_DOBAVLJACU") },
            QStringLiteral("STAVKE_POVRATNICA_DOBAVLJACIMA"), { QStringLiteral("BROJ_POVRATNICE_DOBAVLJACU") }, false,
            QStringLiteral("NABAVNA_CIJENA"), QStringLiteral("NABAVNA_VRIJEDNOST"), false, QStringLiteral("CIJENA"),
            QStringLiteral("VRIJEDNOST"), QStringLiteral("KOLICINA") },
        { QStringLiteral("OTPREMNICE"), { QStringLiteral("BROJ_OTPREMNICE") }, QStringLiteral("STAVKE_OTPREMNICA"),
            { QStringLiteral("BROJ_OTPREMNICE") }, true, QStringLiteral("NABAVNA_CIJENA"),
            QStringLiteral("NABAVNA_VRIJEDNOST"), true, {}, {}, {}, &refusalDeliveryNotes },
        { QStringLiteral("SPECIFIKACIJE"), { QStringLiteral("BROJ_SPECIFIKACIJE") },
            QStringLiteral("STAVKE_SPECIFIKACIJA"), { QStringLiteral("BROJ_SPECIFIKACIJE") }, false,
            QStringLiteral("NABAVNA_CIJENA"), QStringLiteral("NABAVNA_VRIJEDNOST"), false, QStringLiteral("CIJENA"),
            QStringLiteral("VRIJEDNOST"), QStringLiteral("KOLICINA"), nullptr, {}, {}, true, false,
            QStringLiteral("IZMJENA_CIJENA") },
        { QStringLiteral("RADNI_NALOZI"), { QStringLiteral("BROJ_RADNOG_NALOGA") },
            QStringLiteral("STAVKE_RADNIH_NALOGA"), { QStringLiteral("BROJ_RADNOG_NALOGA") }, false,
            QStringLiteral("NABAVNA_CIJENA"), QStringLiteral("NABAVNA_VRIJEDNOST"), false,
            QStringLiteral("PRODAJNA_CIJENA"), QStringLiteral("PRODAJNA_VRIJEDNOST"), QStringLiteral("KOLICINA") },
        { QStringLiteral("RADNI_NALOZI_DORADA"), { QStringLiteral("BROJ_RADNOG_NALOGA") },
            QStringLiteral("STAVKE_RADNIH_NALOGA_DORADA"), { QStringLiteral("BROJ_RADNOG_NALOGA") }, false,
            QStringLiteral("NABAVNA_CIJENA"), QStringLiteral("NABAVNA_VRIJEDNOST"), false,
            QStringLiteral("PRODAJNA_CIJENA"), QStringLiteral("PRODAJNA_VRIJEDNOST"), QStringLiteral("KOLICINA") },
        // A stock-taking keeps the purchase price alone; its book and its
        // counted value follow the selling price.
        { QStringLiteral("INVENTURE"), { QStringLiteral("BROJ_INVENTURE") }, QStringLiteral("STAVKE_INVENTURA"),
            { QStringLiteral("BROJ_INVENTURE") }, false, QStringLiteral("N_CIJENA"), {}, false,
            QStringLiteral("V_CIJENA"), QStringLiteral("KNJIZNO_VRIJEDNOST"), QStringLiteral("KNJIZNO_KOLICINA"),
            nullptr, QStringLiteral("STVARNO_VRIJEDNOST"), QStringLiteral("STVARNO_KOLICINA") },
        { QStringLiteral("RASHODI"), { QStringLiteral("BROJ_RASHODA") }, QStringLiteral("STAVKE_RASHODA"),
            { QStringLiteral("BROJ_RASHODA") }, false, QStringLiteral("NABAVNA_CIJENA"),
            QStringLiteral("NABAVNA_VRIJEDNOST"), false, QStringLiteral("CIJENA"), QStringLiteral("VRIJEDNOST"),
            QStringLiteral("KOLICINA") },
        { QStringLiteral("IZDATNICE"), { QStringLiteral("BROJ") }, QStringLiteral("STAVKE_IZDATNICA"),
            { QStringLiteral("BROJ") }, false, QStringLiteral("NABAVNA_CIJENA"), QStringLiteral("NABAVNA_VRIJEDNOST"),
            false, QStringLiteral("CIJENA"), QStringLiteral("VRIJEDNOST"), QStringLiteral("KOLICINA") },
        { QStringLiteral("POVRATNICE"), { QStringLiteral("BROJ") }, QStringLiteral("STAVKE_POVRATNICA"),
            { QStringLiteral("BROJ") }, false, QStringLiteral("NABAVNA_CIJENA"), QStringLiteral("NABAVNA_VRIJEDNOST"),
            false, QStringLiteral("CIJENA"), QStringLiteral("VRIJEDNOST"), QStringLiteral("KOLICINA"), nullptr, {}, {},
            false, true },
        { QStringLiteral("ODJAVE"), { QStringLiteral("BROJ_ODJAVE") }, QStringLiteral("STAVKE_ODJAVA"),
            { QStringLiteral("BROJ_ODJAVE") }, false, QStringLiteral("NABAVNA_CIJENA"),
            QStringLiteral("NABAVNA_VRIJEDNOST"), false, QStringLiteral("CIJENA"), QStringLiteral("VRIJEDNOST"),
            QStringLiteral("KOLICINA") },
        { QStringLiteral("MALOPRODAJNE_MEDUSKLADISNICE"), { QStringLiteral("BROJ_MEDUSKLADISNICE") },
            QStringLiteral("STAVKE_MALOPRODAJNE_MEDUSKLADISNICE"), { QStringLiteral("BROJ_MEDUSKLADISNICE") }, false,
            QStringLiteral("NABAVNA_CIJENA"), QStringLiteral("NABAVNA_VRIJEDNOST"), false, QStringLiteral("CIJENA"),
            QStringLiteral("VRIJEDNOST"), QStringLiteral("KOLICINA") },
    };
    return kinds;
}

// Which lines a statement reaches: those of one lot, or those of lot 0 in
// the documents strictly between two trade-book ordinals.
struct Reach
{
    int skladiste;
    int godina;
    int sifraArtikla;
    int brojPrimke;
    bool interval = false;
    int odRbr = 0;
    int doRbr = 0;
};

QString articleMatch(const DocumentKind &kind, const QString &alias = {})
{
    const QString p = alias.isEmpty() ? QString() : alias + u'.';
    return kind.articleByTip ? QStringLiteral("%1TIP_STAVKE = 'ART' AND %1SIFRA = ?").arg(p)
                             : QStringLiteral("%1SIFRA_ARTIKLA = ?").arg(p);
}

// The lot's lines: the lot index (SKLADISTE, GODINA, BROJ_PRIMKE, article)
// of every line table finds them.
QString lotCondition(const DocumentKind &kind, const QString &alias = {})
{
    const QString p = alias.isEmpty() ? QString() : alias + u'.';
    return QStringLiteral("%1SKLADISTE = ? AND %1GODINA = ? AND %1BROJ_PRIMKE = ? AND ").arg(p)
        + articleMatch(kind, alias);
}

QString headerJoin(const DocumentKind &kind, const QString &header, const QString &lines)
{
    QString join = QStringLiteral("%1.SKLADISTE = %2.SKLADISTE AND %1.GODINA = %2.GODINA").arg(header, lines);
    for (qsizetype i = 0; i < kind.headerNumber.size(); ++i)
        join += QStringLiteral(" AND %1.%2 = %3.%4").arg(header, kind.headerNumber[i], lines, kind.lineNumber[i]);
    return join;
}

QVariantList lotValues(const Reach &reach)
{
    return { reach.skladiste, reach.godina, reach.brojPrimke, reach.sifraArtikla };
}

// The condition on a line table's own rows, with its values.
std::pair<QString, QVariantList> lineCondition(const DocumentKind &kind, const Reach &reach)
{
    QString sql = lotCondition(kind);
    QVariantList values = lotValues(reach);
    if (reach.interval) {
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM %1 h WHERE %2 AND h.RBR_TK > ? AND h.RBR_TK < ?)")
                   .arg(kind.header, headerJoin(kind, QStringLiteral("h"), kind.lines));
        values << reach.odRbr << reach.doRbr;
    }
    return { sql, values };
}

// The same lines joined with their headers (alias l and h), and with
// whatever `joins` adds.
std::pair<QString, QVariantList> joinedCondition(const DocumentKind &kind, const Reach &reach, const QString &joins = {})
{
    QString sql = QStringLiteral("FROM %1 l JOIN %2 h ON %3%4 WHERE %5")
                      .arg(kind.lines, kind.header, headerJoin(kind, QStringLiteral("h"), QStringLiteral("l")), joins,
                          lotCondition(kind, QStringLiteral("l")));
    QVariantList values = lotValues(reach);
    if (reach.interval) {
        sql += QStringLiteral(" AND h.RBR_TK > ? AND h.RBR_TK < ?");
        values << reach.odRbr << reach.doRbr;
    }
    return { sql, values };
}

// The price change's row that levelled line `line` (a table or an alias)
// of a kind that has levellings.
const QString levellingRowJoin = QStringLiteral(
    "JOIN STAVKE_IZMJENA_CIJENA c ON c.SKLADISTE = %1.SKLADISTE AND c.GODINA = %1.GODINA "
    "AND c.BROJ_IZMJENE_CIJENA = %1.%2 AND c.BROJ_PRIMKE = %3.BROJ_PRIMKE AND c.ARTIKAL = %3.SIFRA_ARTIKLA");

// The lines the lot's selling price reaches: not those levelled to a
// price of their own.
QString unlevelled(const DocumentKind &kind, const QString &line)
{
    if (kind.levelling.isEmpty())
        return {};
    return QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 lh %2 WHERE %3)")
        .arg(kind.header, levellingRowJoin.arg(QStringLiteral("lh"), kind.levelling, line),
            headerJoin(kind, QStringLiteral("lh"), line));
}

RepricingStatement refusalCheck(const DocumentKind &kind, const Reach &reach)
{
    auto [where, values] = lineCondition(kind, reach);
    return { QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(kind.lines, where), values };
}

RepricingStatement purchaseUpdate(const DocumentKind &kind, const Reach &reach, double cijena)
{
    QStringList set { kind.purchasePrice + QStringLiteral(" = ?") };
    QVariantList values { cijena };
    if (!kind.purchaseValue.isEmpty()) {
        set << kind.purchaseValue + QStringLiteral(" = KOLICINA * ?");
        values << cijena;
    }
    if (kind.margin) {
        // The margin as the till and the sales documents took it when they
        // posted the line: on the value after the customer's discount. Goods
        // sold at a purchase value of 0 have no margin percent: it is left
        // 0 rather than divided by zero.
        set << QStringLiteral("RUC_IZNOS = VRIJEDNOST_ - KOLICINA * ?")
            << QStringLiteral("\"RUC_%\" = CASE WHEN KOLICINA * ? = 0 THEN 0 "
                              "ELSE (VRIJEDNOST_ - KOLICINA * ?) / (KOLICINA * ?) * 100 END");
        values << cijena << cijena << cijena << cijena;
    }
    auto [where, whereValues] = lineCondition(kind, reach);
    return { QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(kind.lines, set.join(QStringLiteral(", ")), where),
        values + whereValues };
}

RepricingStatement sellingUpdate(const DocumentKind &kind, const Reach &reach, double cijena)
{
    QString set = QStringLiteral("%1 = ?, %2 = %3 * ?").arg(kind.sellingPrice, kind.sellingValue, kind.sellingQuantity);
    QVariantList values { cijena, cijena };
    if (!kind.countedValue.isEmpty()) {
        set += QStringLiteral(", %1 = %2 * ?").arg(kind.countedValue, kind.countedQuantity);
        values << cijena;
    }
    auto [where, whereValues] = lineCondition(kind, reach);
    return { QStringLiteral("UPDATE %1 SET %2 WHERE %3%4").arg(kind.lines, set, where, unlevelled(kind, kind.lines)),
        values + whereValues };
}

// How much more each document takes off the stock at the new price (a
// stock-taking less what it counted back in), by the RBR of its
// trade-book row.
RepricingStatement sellingChanges(const DocumentKind &kind, const Reach &reach, double cijena)
{
    QString change = QStringLiteral("l.%1 * ? - COALESCE(l.%2, 0)").arg(kind.sellingQuantity, kind.sellingValue);
    QVariantList values { cijena };
    if (!kind.countedValue.isEmpty()) {
        change += QStringLiteral(" - (l.%1 * ? - COALESCE(l.%2, 0))").arg(kind.countedQuantity, kind.countedValue);
        values << cijena;
    }
    const QString cancelled = kind.cancellable
        ? QStringLiteral("CASE WHEN h.STORNO <> 0 THEN h.STORNO_RBR_TK ELSE 0 END")
        : QStringLiteral("0");
    const QString groups
        = kind.cancellable ? QStringLiteral("h.RBR_TK, h.STORNO, h.STORNO_RBR_TK") : QStringLiteral("h.RBR_TK");
    auto [where, whereValues] = joinedCondition(kind, reach);
    return { QStringLiteral("SELECT h.RBR_TK, %1, SUM(%2) %3%4 GROUP BY %5")
                 .arg(cancelled, change, where, unlevelled(kind, QStringLiteral("l")), groups),
        values + whereValues };
}

// The levelling rows of the lines that keep their own price: how much the
// change's value falls when its old price becomes `cijena`, by the RBR of
// the change's row of the book and of the row that cancelled it.
RepricingStatement levellingChanges(const DocumentKind &kind, const Reach &reach, double cijena)
{
    const QString joins = QStringLiteral(" JOIN IZMJENE_CIJENA i ON i.SKLADISTE = h.SKLADISTE AND i.GODINA = h.GODINA "
                                         "AND i.BROJ_IZMJENE_CIJENA = h.%1 ")
                              .arg(kind.levelling)
        + levellingRowJoin.arg(QStringLiteral("i"), QStringLiteral("BROJ_IZMJENE_CIJENA"), QStringLiteral("l"));
    auto [where, whereValues] = joinedCondition(kind, reach, joins);
    return { QStringLiteral("SELECT i.RBR_TK, CASE WHEN i.STORNO <> 0 THEN i.STORNO_RBR_TK ELSE 0 END, "
                            "c.KOLICINA * (? - c.STARA_CIJENA) %1")
                 .arg(where),
        QVariantList { cijena } + whereValues };
}

// Those rows start from `cijena`, the price the lot would have had.
RepricingStatement levellingUpdate(const DocumentKind &kind, const Reach &reach, double cijena)
{
    auto [where, whereValues] = joinedCondition(kind, reach);
    return { QStringLiteral("UPDATE STAVKE_IZMJENA_CIJENA SET STARA_CIJENA = ? WHERE SKLADISTE = ? AND GODINA = ? "
                            "AND BROJ_PRIMKE = ? AND ARTIKAL = ? AND BROJ_IZMJENE_CIJENA IN (SELECT h.%1 %2)")
                 .arg(kind.levelling, where),
        QVariantList { cijena } + lotValues(reach) + whereValues };
}

QSqlQuery run(db::Database &db, const RepricingStatement &statement)
{
    return db.exec(statement.sql, statement.values);
}

void refuseWhenSold(db::Database &db, const DocumentKind &kind, const Reach &reach)
{
    if (run(db, refusalCheck(kind, reach)).next())
        throw Error(*kind.refusal);
}

// The goods of these documents went out at their selling value: a higher
// value takes more off the stock, so each document's row and every later
// balance of the wholesale book follow.
void carrySellingPrice(db::Database &db, const DocumentKind &kind, const Reach &reach, double cijena)
{
    struct Change
    {
        int rbr;
        int cancelledRbr;
        double value;
    };
    QList<Change> changes;
    const auto read = [&](const RepricingStatement &statement) {
        QSqlQuery rows = run(db, statement);
        while (rows.next())
            changes.append({ rows.value(0).toInt(), rows.value(1).toInt(), rows.value(2).toDouble() });
    };
    read(sellingChanges(kind, reach, cijena));
    run(db, sellingUpdate(kind, reach, cijena));
    // A levelled line keeps its price: its levelling now bridges the new
    // price of the lot to it, and the change's rows of the book follow.
    if (!kind.levelling.isEmpty()) {
        read(levellingChanges(kind, reach, cijena));
        run(db, levellingUpdate(kind, reach, cijena));
    }
    for (const Change &c : changes) {
        if (c.value == 0)
            continue;
        if (c.rbr > 0)
            addToWholesaleRow(db, reach.skladiste, reach.godina, c.rbr, kind.goodsIn ? c.value : -c.value, 0);
        if (c.cancelledRbr > 0)
            addToWholesaleRow(db, reach.skladiste, reach.godina, c.cancelledRbr, c.value, 0);
    }
}

// Whether the kind holds any line of the lot (ordinals aside).
RepricingStatement lotLines(const DocumentKind &kind, const Reach &reach)
{
    auto [where, values] = lineCondition(kind, reach);
    return { QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(kind.lines, where), values };
}

// One kind's lines of lot 0 in one stretch of ordinals; `sold` keep
// their price unasked.
void carryStretch(db::Database &db, const DocumentKind &kind, const Reach &reach, double nabavnaCijena,
    std::optional<double> prodajnaCijena, bool soldKeepTheirs = false)
{
    if (prodajnaCijena && kind.refusal && !soldKeepTheirs)
        refuseWhenSold(db, kind, reach);
    run(db, purchaseUpdate(kind, reach, nabavnaCijena));
    if (prodajnaCijena && !kind.sellingPrice.isEmpty())
        carrySellingPrice(db, kind, reach, *prodajnaCijena);
}

} // namespace

void PrenesiCijeneNabave(db::Database &db, int skladiste, int godina, int brojPrimke, int sifraArtikla,
    double nabavnaCijena, std::optional<double> prodajnaCijena)
{
    const Reach reach { skladiste, godina, sifraArtikla, brojPrimke };
    const QString lot = QStringLiteral("WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?");
    if (prodajnaCijena) {
        // Goods already sold from the lot refuse the change before any
        // document is touched.
        for (const DocumentKind &kind : documentKinds())
            if (kind.refusal)
                refuseWhenSold(db, kind, reach);
        for (const DocumentKind &kind : documentKinds())
            if (!kind.sellingPrice.isEmpty())
                carrySellingPrice(db, kind, reach, *prodajnaCijena);
        db.exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = ? ") + lot,
            QVariantList { *prodajnaCijena } + lotValues(reach));
    }
    for (const DocumentKind &kind : documentKinds())
        run(db, purchaseUpdate(kind, reach, nabavnaCijena));
    db.exec(QStringLiteral("UPDATE NABAVE SET \"NABAVNA CIJENA\" = ? ") + lot,
        QVariantList { nabavnaCijena } + lotValues(reach));
}

void PrenesiCijeneRazdoblja(db::Database &db, int skladiste, int godina, int sifraArtikla, int odRbr, int doRbr,
    double nabavnaCijena, std::optional<double> prodajnaCijena)
{
    const Reach reach { skladiste, godina, sifraArtikla, 0, true, odRbr, doRbr };
    for (const DocumentKind &kind : documentKinds())
        carryStretch(db, kind, reach, nabavnaCijena, prodajnaCijena);
}

void PrenesiCijeneRazdobljima(
    db::Database &db, int skladiste, int godina, int sifraArtikla, const QList<PriceStretch> &stretches)
{
    // A kind that never took goods of the article's lot 0 this year has
    // nothing in any stretch: asked once instead of once a stretch.
    QList<const DocumentKind *> holding;
    for (const DocumentKind &kind : documentKinds())
        if (run(db, lotLines(kind, Reach { skladiste, godina, sifraArtikla, 0 })).next())
            holding << &kind;
    for (const PriceStretch &stretch : stretches) {
        const Reach reach { skladiste, godina, sifraArtikla, 0, true, stretch.odRbr, stretch.doRbr };
        for (const DocumentKind *kind : holding)
            carryStretch(db, *kind, reach, stretch.nabavnaCijena, stretch.prodajnaCijena, stretch.prijePromjene);
    }
}

QList<RepricingStatement> repricingStatements()
{
    QList<RepricingStatement> statements;
    const Reach lot { 1, 2026, 7, 3 };
    const Reach interval { 1, 2026, 7, 0, true, 10, 20 };
    for (const DocumentKind &kind : documentKinds()) {
        for (const Reach &reach : { lot, interval }) {
            statements << purchaseUpdate(kind, reach, 1.5) << lotLines(kind, reach);
            if (kind.refusal)
                statements << refusalCheck(kind, reach);
            else
                statements << sellingUpdate(kind, reach, 2.5) << sellingChanges(kind, reach, 2.5);
            if (!kind.levelling.isEmpty())
                statements << levellingChanges(kind, reach, 2.5) << levellingUpdate(kind, reach, 2.5);
        }
    }
    return statements;
}

bool lotRepricedByHandAfter(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal, int odRbr)
{
    // A typed change names no document; the levelling of a delivery note
    // names none either, but it is the note's and leaves the lots alone.
    return db
        .scalar(QStringLiteral("SELECT 1 FROM STAVKE_IZMJENA_CIJENA s JOIN IZMJENE_CIJENA h "
                               "ON h.SKLADISTE = s.SKLADISTE AND h.GODINA = s.GODINA "
                               "AND h.BROJ_IZMJENE_CIJENA = s.BROJ_IZMJENE_CIJENA "
                               "WHERE s.SKLADISTE = ? AND s.GODINA = ? AND s.BROJ_PRIMKE = ? AND s.ARTIKAL = ? "
                               "AND h.RBR_TK > ? AND h.BROJ_PRIMKE = 0 AND h.BROJ_RACUNA = 0 "
                               "AND h.BROJ_SPECIFIKACIJE = 0 AND NOT EXISTS (SELECT 1 FROM OTPREMNICE o "
                               "WHERE o.SKLADISTE = h.SKLADISTE AND o.GODINA = h.GODINA "
                               "AND o.IZMJENA_CIJENA = h.BROJ_IZMJENE_CIJENA)"),
            { skladiste, godina, brojPrimke, artikal, odRbr })
        .isValid();
}

} // namespace velto::stock
