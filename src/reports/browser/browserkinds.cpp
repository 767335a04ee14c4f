/*
 * Turns a kind of document, a warehouse and a year into the SQL for one paged list. A table built
 * on first use describes the kinds, with the column expressions, source tables, conditions and
 * header orders of each. browserKind looks a kind up by its Tip, and browserList wraps its
 * statement as a subquery named B, so that filters and orders can name columns by their grid
 * captions. orderOf and filterCondition supply the order keys and the extra condition that a
 * caller puts into BrowserRows before calling browserList. Column positions count from 0 and tie
 * columns, orders and the purchase column together.
 */
#include "reports/browser/browserkinds.h"

#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/values.h"

#include <QDate>

#include <algorithm>

namespace velto::reports {

namespace {

// A column of the rows as the outer statement names it.
QString rowColumn(const QString &name)
{
    // The quotes keep the name's case, spaces and Croatian letters, so "Broj računa" becomes
    // B."Broj računa". B is the alias browserList gives the subquery, and the two must stay the
    // same.
    return QStringLiteral("B.\"%1\"").arg(name);
}

// Used as an order key for whatever kind is listed, so every kind needs a column named exactly
// "Broj".
const QString number = rowColumn(QStringLiteral("Broj"));

// These five helpers differ only in the BrowserValue they set, which decides how orderKeys sorts
// the column and how filterCondition compares it. The names are read as UTF-8 because they hold
// Croatian letters.
BrowserColumn key(const char *name, const char *sql)
{
    return { QString::fromUtf8(name), BrowserValue::Key, QString::fromUtf8(sql) };
}
BrowserColumn whole(const char *name, const char *sql)
{
    return { QString::fromUtf8(name), BrowserValue::Whole, QString::fromUtf8(sql) };
}
BrowserColumn text(const char *name, const char *sql)
{
    return { QString::fromUtf8(name), BrowserValue::Text, QString::fromUtf8(sql) };
}
BrowserColumn date(const char *name, const char *sql)
{
    return { QString::fromUtf8(name), BrowserValue::Date, QString::fromUtf8(sql) };
}
BrowserColumn amount(const char *name, const char *sql)
{
    return { QString::fromUtf8(name), BrowserValue::Amount, QString::fromUtf8(sql) };
}

// The sum of a column over a document's lines, summed along the lines'
// index for each document the page shows.
BrowserColumn lineSum(const char *name, const QString &lines, const QString &link, const char *column)
{
    // The subquery refers to the outer row through the link, so the kind's statement must name the
    // document table D. COALESCE gives 0 where SUM finds no value to add and would return NULL.
    return { QString::fromUtf8(name), BrowserValue::Amount,
        QStringLiteral("COALESCE((SELECT SUM(L.%1) FROM %2 L WHERE %3), 0)").arg(QLatin1String(column), lines, link) };
}

// Starts with AND because it is appended to a kind's conditions. It has no placeholder of its own,
// so the order of the bound values stays as it was. A document without lines drops out of the
// list.
QString hasLines(const QString &lines, const QString &link)
{
    return QStringLiteral(" AND EXISTS (SELECT 1 FROM %1 L WHERE %2)").arg(lines, link);
}

// The keys of an order by a column: names and texts in Croatian order,
// dates as kept, amounts largest first or as kept; the number last, which
// makes the keys unique.
QStringList orderKeys(const BrowserKind &kind, int column, bool amountsDescending)
{
    // The column is a position in kind.columns, so the columns must be filled in before the orders
    // are added.
    const BrowserColumn &c = kind.columns.at(column);
    const QString named = rowColumn(c.name);
    QString first;
    switch (c.value) {
    case BrowserValue::Text:
        // A missing text counts as empty, because a NULL key would compare as neither smaller nor
        // larger than another.
        first = db::croatianKey(QStringLiteral("COALESCE(%1, '')").arg(named));
        break;
    case BrowserValue::Date:
        first = QStringLiteral("COALESCE(%1, '')").arg(named);
        break;
    case BrowserValue::Amount:
        // The minus turns an ascending order into largest first: amounts 50 and 200 become -50 and
        // -200, and -200 comes first. The tie-breaking number stays ascending either way.
        first = amountsDescending ? u'-' + named : named;
        break;
    case BrowserValue::Key:
    case BrowserValue::Whole:
        first = QStringLiteral("COALESCE(%1, 0)").arg(named);
        break;
    }
    // The number is already unique in the list, so it stands alone as the key instead of appearing
    // twice. "Broj računa" is a different name and keeps two keys, COALESCE(B."Broj računa", 0)
    // and B."Broj".
    if (c.name == QStringLiteral("Broj"))
        return byNumber();
    return { first, number };
}

// A header click's orders of the kind: each listed column, captioned.
void addOrders(BrowserKind &kind, const QList<std::pair<int, const char *>> &captions, bool amountsDescending = true)
{
    // The positions in the captions are written by hand. Inserting a column into a kind shifts
    // those after it, and its captions must be renumbered with it, as must purchaseColumn and
    // filterFrom.
    for (const auto &[column, caption] : captions)
        kind.orders.append({ column, orderKeys(kind, column, amountsDescending), QString::fromUtf8(caption) });
}

BrowserKind invoices()
{
    BrowserKind k;
    k.tip = QStringLiteral("Računi");
    k.book = true;
    k.partnerTip = QStringLiteral("Izaberite kupca");
    // Five key columns come first, which puts "Broj" at position 5, where both the filter's list
    // and the sortable columns begin.
    k.columns = { key("Skladište", "Q.\"Skladište\""), key("IRA", "Q.IRA"), key("GODINA", "Q.GODINA"),
        key("Šifra kupca", "Q.\"Šifra kupca\""), key("Uvjet_prodaje", "Q.Uvjet_prodaje"), whole("Broj", "Q.Broj"),
        text("Kupac", "Q.Kupac"), date("Datum", "Q.Datum"), date("Dospijeće", "Q.\"Dospijeće\""),
        text("Dodatni tekst", "Q.\"Dodatni tekst\""), amount("Nabavna vrijednost", "Q.\"Nabavna vrijednost\""),
        amount("Prodajna vrijednost", "Q.\"Prodajna vrijednost\""), amount("Rabat", "Q.Rabat"),
        amount("Osnovica", "Q.Osnovica"), amount("Porez", "Q.Porez"), amount("Ukupno", "Q.Ukupno"),
        amount("Naplaćeno", "Q.\"Naplaćeno\""), amount("Dug", "Q.Dug"), text("Uvjet prodaje", "U.NAZIV") };
    // Position of "Nabavna vrijednost", the five key columns included.
    k.purchaseColumn = 10;
    k.filterFrom = 5;
    k.from = QStringLiteral("\"Query računi\" Q INNER JOIN UVJETI_PRODAJE U ON Q.Uvjet_prodaje = U.SIFRA");
    // The placeholders follow the order in which browserList binds its values: warehouse, year,
    // then book. Two of them are integers side by side in BrowserRows, so a swap would not fail to
    // compile.
    k.conditions = QStringLiteral("Q.\"Skladište\" = ? AND Q.GODINA = ? AND Q.IRA = ?");
    k.partnerCondition = QStringLiteral("Q.\"Šifra kupca\" = ?");
    addOrders(k,
        { { 5, "Računi sortirani po broju" }, { 6, "Računi sortirani po kupcu" }, { 7, "Računi sortirani po datumu" },
            { 8, "Računi sortirani po dospijeću" }, { 9, "Računi sortirani po dodatnom tekstu" },
            { 10, "Računi sortirani po nabavnoj vrijednosti" }, { 11, "Računi sortirani po prodajnoj vrijednosti" },
            { 12, "Računi sortirani po rabatu" }, { 13, "Računi sortirani po osnovici" },
            { 14, "Računi sortirani po porezu" }, { 15, "Računi sortirani po ukupnom iznosu" },
            { 16, "Računi sortirani po naplaćenom iznosu" }, { 17, "Računi sortirani po iznosu duga" },
            { 18, "Računi sortirani po uvjetu prodaje" } });
    return k;
}

BrowserKind deliveryNotes()
{
    BrowserKind k;
    k.tip = QStringLiteral("Otpremnice");
    k.partnerTip = QStringLiteral("Izaberite kupca");
    // There is no book column here, and book stays false, so browserList binds two values before
    // the partner's. A note whose "Broj računa" is NULL sorts as 0 by that column.
    k.columns = { key("Skladište", "Q.\"Skladište\""), key("GODINA", "Q.GODINA"),
        key("Šifra kupca", "Q.\"Šifra kupca\""), whole("Broj", "Q.Broj"), text("Kupac", "Q.Kupac"),
        date("Datum", "Q.Datum"), amount("Nabavna vrijednost", "Q.\"Nabavna vrijednost\""),
        amount("Prodajna vrijednost", "Q.\"Prodajna vrijednost\""), amount("Rabat", "Q.Rabat"),
        amount("Osnovica", "Q.Osnovica"), amount("Porez", "Q.Porez"), amount("Ukupno", "Q.Ukupno"),
        whole("Broj računa", "Q.\"Broj računa\"") };
    k.purchaseColumn = 6;
    k.filterFrom = 5;
    k.from = QStringLiteral("\"Query otpremnice\" Q");
    k.conditions = QStringLiteral("Q.\"Skladište\" = ? AND Q.GODINA = ?");
    k.partnerCondition = QStringLiteral("Q.\"Šifra kupca\" = ?");
    // Their amounts sort as kept, smallest first.
    addOrders(k,
        { { 3, "Otpremnice sortirane po broju" }, { 4, "Otpremnice sortirane po kupcu" },
            { 5, "Otpremnice sortirane po datumu" }, { 6, "Otpremnice sortirane po nabavnoj vrijednosti" },
            { 7, "Otpremnice sortirane po prodajnoj vrijednosti" }, { 8, "Otpremnice sortirane po rabatu" },
            { 9, "Otpremnice sortirane po osnovici" }, { 10, "Otpremnice sortirane po porezu" },
            { 11, "Otpremnice sortirane po ukupno" }, { 12, "Otpremnice sortirane po broju računa" } },
        false);
    return k;
}

// Offers and pro-formas: the same columns over their own tables.
BrowserKind offersOrProformas(const QString &tip, const QString &table, const QString &lines, const char *captions)
{
    BrowserKind k;
    k.tip = tip;
    k.book = true;
    k.partnerTip = QStringLiteral("Izaberite kupca");
    // Ties lines L to document D by warehouse, book, year and number. Numbers can repeat across
    // books and years, so leaving out a part would add another document's lines to the sums.
    const QString link = QStringLiteral("L.SKLADISTE = D.SKLADISTE AND L.IRA = D.IRA AND L.GODINA = D.GODINA "
                                        "AND L.BROJ_RACUNA = D.\"BROJ RACUNA\"");
    // No key columns here, so "Broj" is at position 0 and the purchase value at 5. The amounts are
    // summed from the lines rather than read from the document's row.
    k.columns = { whole("Broj", "D.\"BROJ RACUNA\""), text("Kupac", "P.NAZIV"), date("Datum", "D.DATUM"),
        date("Vrijedi do", "D.\"DOSPIJECE RACUNA\""), text("Dodatni tekst", "D.\"DODATNI TEKST\""),
        lineSum("Nabavna vrijednost", lines, link, "NABAVNA_VRIJEDNOST"),
        lineSum("Prodajna vrijednost", lines, link, "VRIJEDNOST_BEZ_RABATA"),
        lineSum("Rabat", lines, link, "RABAT_IZNOS"), lineSum("Osnovica", lines, link, "VRIJEDNOST_"),
        lineSum("Porez", lines, link, "POREZ_IZNOS"), lineSum("Ukupno", lines, link, "UKUPNO_"),
        text("Uvjet prodaje", "U.NAZIV") };
    k.purchaseColumn = 5;
    // The inner joins supply the partner's name and the terms of sale. A document whose code has
    // no match in either table is not listed.
    k.from = table
        + QStringLiteral(" D INNER JOIN PARTNERI P ON D.\"SIFRA PARTNERA\" = P.SIFRA "
                         "INNER JOIN UVJETI_PRODAJE U ON D.\"UVJET PRODAJE\" = U.SIFRA");
    k.conditions = QStringLiteral("D.SKLADISTE = ? AND D.GODINA = ? AND D.IRA = ?") + hasLines(lines, link);
    k.partnerCondition = QStringLiteral("D.\"SIFRA PARTNERA\" = ?");
    const QString kind = QString::fromUtf8(captions);
    const QList<std::pair<int, QString>> orders { { 0, QStringLiteral("po broju") }, { 1, QStringLiteral("po kupcu") },
        { 2, QStringLiteral("po datumu") }, { 3, QStringLiteral("po datumu do kada vrijede") },
        { 4, QStringLiteral("po dodatnom tekstu") }, { 5, QStringLiteral("po nabavnoj vrijednosti") },
        { 6, QStringLiteral("po prodajnoj vrijednosti") }, { 7, QStringLiteral("po rabatu") },
        { 8, QStringLiteral("po osnovici") }, { 9, QStringLiteral("po porezu") },
        { 10, QStringLiteral("po ukupnom iznosu") }, { 11, QStringLiteral("po uvjetu prodaje") } };
    // Builds the caption from the kind's own words and the shared ending, for example "Ponude
    // sortirane" and "po broju" give "Ponude sortirane po broju". addOrders takes finished
    // captions, so the orders are appended here directly.
    for (const auto &[column, by] : orders)
        k.orders.append({ column, orderKeys(k, column, true), kind + u' ' + by });
    return k;
}

BrowserKind receivingNotes()
{
    BrowserKind k;
    k.tip = QStringLiteral("Primke");
    k.partnerTip = QStringLiteral("Izaberite dobavljača");
    const QString lines = QStringLiteral("STAVKE_PRIMKI");
    // Receiving notes have no book, so warehouse, year and number are enough to find their lines.
    const QString link
        = QStringLiteral("L.SKLADISTE = D.SKLADISTE AND L.GODINA = D.GODINA AND L.BROJ_PRIMKE = D.\"BROJ PRIMKE\"");
    // The supplier's document number is a text and sorts in Croatian order, while "Broj" is the
    // note's own whole number.
    k.columns = { whole("Broj", "D.\"BROJ PRIMKE\""), text("Dobavljač", "P.NAZIV"), date("Datum", "D.DATUM"),
        text("Dokument dobavljača", "D.\"DOKUMENT DOBAVLJACA\""),
        date("Datum dokumenta dobavljača", "D.\"DATUM DOKUMENTA DOBAVLJACA\""),
        lineSum("Fakturna vrijednost", lines, link, "FAKTURNA_VRIJEDNOST"),
        lineSum("Rabat", lines, link, "RABAT_IZNOS"),
        lineSum("Neto fakturna vrijednost", lines, link, "NETTO_FAKTURNA_VRIJEDNOST"),
        lineSum("Carina", lines, link, "CARINA_IZNOS"), lineSum("Špedicija", lines, link, "SPEDICIJA_IZNOS"),
        lineSum("Zavisni trošak", lines, link, "ZTR_IZNOS"),
        lineSum("Nabavna vrijednost", lines, link, "NABAVNA_VRIJEDNOST"), lineSum("Ruc", lines, link, "RUC_IZNOS"),
        lineSum("Vrijednost bez poreza", lines, link, "VRIJEDNOST") };
    k.from = QStringLiteral("PRIMKE D INNER JOIN PARTNERI P ON D.\"SIFRA DOBAVLJACA\" = P.SIFRA");
    k.conditions = QStringLiteral("D.SKLADISTE = ? AND D.GODINA = ?") + hasLines(lines, link);
    k.partnerCondition = QStringLiteral("D.\"SIFRA DOBAVLJACA\" = ?");
    addOrders(k,
        { { 0, "Primke sortirane po broju" }, { 1, "Primke sortirane po dobavljaču" },
            { 2, "Primke sortirane po datumu" }, { 3, "Primke sortirane po dokumentu dobavljača" },
            { 4, "Primke sortirane po datumu dokumenta dobavljača" },
            { 5, "Primke sortirane po fakturnoj vrijednosti" }, { 6, "Primke sortirane po rabatu" },
            { 7, "Primke sortirane po neto fakturnoj vrijednosti" }, { 8, "Primke sortirane po carini" },
            { 9, "Primke sortirane po špediciji" }, { 10, "Primke sortirane po zavisnom trošku" },
            { 11, "Primke sortirane po nabavnoj vrijednosti" }, { 12, "Primke sortirane po rucu" },
            { 13, "Primke sortirane po vrijednosti bez poreza" } });
    return k;
}

BrowserKind letters()
{
    BrowserKind k;
    k.tip = QStringLiteral("Dopisi");
    k.partnerTip = QStringLiteral("Izaberite partnera");
    k.columns = { key("SKLADISTE", "D.SKLADISTE"), key("GODINA", "D.GODINA"), whole("Broj", "D.BROJ_DOPISA"),
        date("Datum", "D.DATUM"), text("Partner", "P.NAZIV") };
    k.filterFrom = 5;
    k.from = QStringLiteral("DOPISI D INNER JOIN PARTNERI P ON D.SIFRA_PARTNERA = P.SIFRA");
    // Letters are listed by warehouse and year alone, with no test for lines.
    k.conditions = QStringLiteral("D.SKLADISTE = ? AND D.GODINA = ?");
    k.partnerCondition = QStringLiteral("D.SIFRA_PARTNERA = ?");
    addOrders(k,
        { { 2, "Dopisi sortirani po broju" }, { 3, "Dopisi sortirani po datumu" },
            { 4, "Dopisi sortirani po partneru" } });
    return k;
}

BrowserKind transfers()
{
    BrowserKind k;
    k.tip = QStringLiteral("Međuskladišnice");
    k.warehouses = true;
    k.partnerTip = QStringLiteral("Izaberite odredišno skladište");
    const QString lines = QStringLiteral("STAVKE_MEDUSKLADISNICA");
    const QString link = QStringLiteral(
        "L.SKLADISTE = D.SKLADISTE AND L.GODINA = D.GODINA AND L.BROJ_MEDUSKLADISNICE = D.BROJ_MEDUSKLADISNICE");
    // The target warehouse stands where other kinds have the partner, and its name comes from
    // SKLADISTA through the alias S.
    k.columns = { whole("Broj", "D.BROJ_MEDUSKLADISNICE"), text("Odredišno skladište", "S.NAZIV"),
        whole("Broj odredišne primke", "D.BROJ_ODREDISNE_PRIMKE"), date("Datum", "D.DATUM"),
        lineSum("Nabavna vrijednost", lines, link, "NABAVNA_VRIJEDNOST"),
        lineSum("Vrijednost", lines, link, "VRIJEDNOST") };
    k.purchaseColumn = 4;
    k.filterFrom = 5;
    k.from = QStringLiteral("MEDUSKLADISNICE D INNER JOIN SKLADISTA S ON D.ODREDISNO_SKLADISTE = S.SIFRA");
    k.conditions = QStringLiteral("D.SKLADISTE = ? AND D.GODINA = ?") + hasLines(lines, link);
    // The partner value in BrowserRows is a warehouse code for this kind, not a code from
    // PARTNERI.
    k.partnerCondition = QStringLiteral("D.ODREDISNO_SKLADISTE = ?");
    // Transfers are not sorted by a header click.
    return k;
}

BrowserKind situations()
{
    BrowserKind k;
    k.tip = QStringLiteral("Situacije");
    k.partnerTip = QStringLiteral("Izaberite kupca");
    // Two key columns come first, so the sortable ones run from position 2, the number, to 5, the
    // description.
    k.columns = { key("SKLADISTE", "D.SKLADISTE"), key("GODINA", "D.GODINA"), whole("Broj", "D.BROJ"),
        date("Datum", "D.DATUM"), text("Partner", "P.NAZIV"), text("Opis", "D.OPIS") };
    k.from = QStringLiteral("SITUACIJE D INNER JOIN PARTNERI P ON D.PARTNER = P.SIFRA");
    k.conditions = QStringLiteral("D.SKLADISTE = ? AND D.GODINA = ?");
    k.partnerCondition = QStringLiteral("D.PARTNER = ?");
    addOrders(k,
        { { 2, "Situacije sortirane po broju" }, { 3, "Situacije sortirane po datumu" },
            { 4, "Situacije sortirane po partneru" }, { 5, "Situacije sortirane po opisu" } });
    return k;
}

const QList<BrowserKind> &kinds()
{
    // Built once, on the first call, and constant afterwards, so the pointers browserKind hands
    // out stay valid while the program runs. The order here is also the order of browserTips.
    static const QList<BrowserKind> all { invoices(), deliveryNotes(),
        offersOrProformas(QStringLiteral("Ponude"), QStringLiteral("PONUDE"), QStringLiteral("STAVKE_PONUDA"),
            "Ponude sortirane"),
        offersOrProformas(QStringLiteral("Predračuni"), QStringLiteral("PREDRACUNI"),
            QStringLiteral("STAVKE_PREDRACUNA"), "Predračuni sortirani"),
        receivingNotes(), letters(), transfers(), situations() };
    return all;
}

// Matched exactly, so "LIKE" in capitals is not accepted while "like" is.
const QStringList operators { QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("<="), QStringLiteral(">="),
    QStringLiteral("<>"), QStringLiteral("="), QStringLiteral("like") };

} // namespace

// The match is exact, letter case and Croatian letters included. Callers must be ready for a null
// pointer.
const BrowserKind *browserKind(const QString &tip)
{
    const QList<BrowserKind> &all = kinds();
    const auto found = std::find_if(all.cbegin(), all.cend(), [&tip](const BrowserKind &k) { return k.tip == tip; });
    return found == all.cend() ? nullptr : &*found;
}

QStringList browserTips()
{
    QStringList tips;
    for (const BrowserKind &k : kinds())
        tips << k.tip;
    return tips;
}

QStringList byNumber()
{
    return { number };
}

// The pointer leads into the kind's own orders and lasts as long as that kind does. Key columns
// have no order, and transfers have none at all, so a click there gives null.
const BrowserOrder *orderOf(const BrowserKind &kind, int column)
{
    const auto found = std::find_if(
        kind.orders.cbegin(), kind.orders.cend(), [column](const BrowserOrder &o) { return o.column == column; });
    return found == kind.orders.cend() ? nullptr : &*found;
}

// The caller's condition and order are applied outside the subquery, where the captions exist as
// column names. An alias could not be used in the WHERE of the same SELECT that defines it.
kit::PagedList browserList(const BrowserKind &kind, const BrowserRows &rows)
{
    QStringList columns;
    for (const BrowserColumn &c : kind.columns)
        columns << QStringLiteral("%1 AS \"%2\"").arg(c.sql, c.name);
    QString where = kind.conditions;
    // Values are bound by position, so they must be added in the order of the question marks.
    // Invoices of warehouse 2, year 2020, book 1 and partner 7 bind 2, 2020, 1, 7, followed by the
    // values of the caller's condition.
    QVariantList values { rows.skladiste, rows.godina };
    if (kind.book)
        values << rows.ira;
    if (rows.partner) {
        where += QStringLiteral(" AND ") + kind.partnerCondition;
        // An unset partner adds neither condition nor value, so the list covers all partners. A
        // partner with code 0 still counts as chosen, since the test is for presence and not for a
        // nonzero value.
        values << *rows.partner;
    }
    // All three parts are filled in by one arg call, so a percent sign inside an inserted part is
    // not taken for another place to fill.
    const QString statement = QStringLiteral("(SELECT %1 FROM %2 WHERE %3) B")
                                  .arg(columns.join(QStringLiteral(", ")), kind.from, where);
    return { QStringLiteral("B.*"), statement, rows.condition, values + rows.values, rows.order };
}

// Tries the readings of the value in a fixed order: pattern, number, date, plain text. The typed
// value is returned for binding and does not become part of the SQL.
std::optional<std::pair<QString, QVariant>> filterCondition(
    const BrowserKind &kind, const QString &column, const QString &op, const QString &value)
{
    const auto found = std::find_if(kind.columns.cbegin(), kind.columns.cend(),
        [&column](const BrowserColumn &c) { return c.name == column; });
    // The operator is placed in the SQL as text, so it must be one of the listed ones. The column
    // name used below likewise comes from the kind and not from the argument.
    if (found == kind.columns.cend() || !operators.contains(op))
        return std::nullopt;
    const QString named = rowColumn(found->name);
    // The spaces keep the operator apart from the column and the question mark, as in B."Ukupno"
    // >= ?.
    const QString compared = op == QStringLiteral("like") ? QStringLiteral(" LIKE ") : u' ' + op + u' ';
    const QString asText = QStringLiteral("CAST(%1 AS TEXT)").arg(named);
    // A pattern matches the text of any column, a number's too.
    if (op == QStringLiteral("like"))
        return std::pair { asText + compared + u'?', QVariant(value) };
    // These columns are compared directly as numbers. Text and date columns need a cast first,
    // since as text "9" comes after "10".
    const bool stored = found->value == BrowserValue::Whole || found->value == BrowserValue::Amount
        || found->value == BrowserValue::Key;
    // DOUBLE PRECISION: the server's REAL holds only six digits.
    if (const std::optional<double> typed = core::readNumber(value))
        return std::pair {
            (stored ? named : QStringLiteral("CAST(%1 AS DOUBLE PRECISION)").arg(named)) + compared + u'?',
            QVariant(*typed)
        };
    // Returning here keeps a number column from reaching the date and text readings below.
    if (stored)
        return std::pair { named + compared + u'?', QVariant(value) };
    // Dates are kept as ISO text, which compares in their order.
    if (const QDate typed = core::parseDate(value); typed.isValid())
        return std::pair { named + compared + u'?', QVariant(db::isoDate(typed)) };
    // What is left is neither a pattern, a number nor a date, such as part of a name, and is
    // compared as text in the server's own order rather than by croatianKey.
    return std::pair { asText + compared + u'?', QVariant(value) };
}

} // namespace velto::reports
