/*
 * Holds the SQL side of the item lines: finding, deleting and discounting them, and selecting the
 * ones just written. Each change opens its own transaction, reads the stored line first, throws if
 * it is not there and commits as the last step. The WHERE texts and their value lists are built by
 * separate helpers, so the two must be changed together. Nothing here touches the window; messages
 * reach the user as thrown errors that the grid code shows.
 */
#include "sales/salesdocumentlines.h"

#include "db/database.h"
#include "db/error.h"
#include "db/storedqueries.h"
#include "db/transaction.h"
#include "sales/lines/usedvehicle.h"
#include "sales/newsalesdocument.h"
#include "stock/engine/lotdeduction.h"
#include "stock/packaging/documentpackaging.h"

#include <QSqlQuery>

namespace velto::sales {

namespace {

// The placeholders stand in the order in which keyOf lists its values; a change to one needs the
// same change to the other.
const QString oneTemporaryLine
    = QStringLiteral("Multiuser_sifra = ? AND TIP_STAVKE = ? AND SIFRA = ? AND BROJ_PRIMKE = ? AND RBR_STAVKE = ?");

QVariantList keyOf(const TemporaryLine &line)
{
    return { line.multiuser, line.tipStavke, line.sifra, line.brojPrimke, line.rbr };
}

// A table name cannot be bound as a value, so it is put into the statement's text; it comes from
// these literals only. A new ArticleLines value needs a case here, or the end of the function
// would be reached.
const char *tableOf(ArticleLines lines)
{
    switch (lines) {
    case ArticleLines::Privremene:
        return "STAVKE_RACUNA_PRIVREMENO";
    case ArticleLines::Ponuda:
        return "STAVKE_PONUDA";
    case ArticleLines::Predracun:
        return "STAVKE_PREDRACUNA";
    }
    Q_UNREACHABLE();
}

// The line's key as a WHERE clause of its table, and its values.
QString whereOf(const ArticleLine &line)
{
    QString where = QStringLiteral("SKLADISTE = ? AND IRA = ? AND GODINA = ? AND BROJ_RACUNA = ? "
                                   "AND TIP_STAVKE = 'ART' AND SIFRA = ? AND BROJ_PRIMKE = ?");
    // The temporary table holds the lines of several multiuser numbers, so the document key alone
    // could match another one's line. The condition is added last, as valuesOf adds its value
    // last.
    if (line.lines == ArticleLines::Privremene)
        where += QStringLiteral(" AND Multiuser_sifra = ?");
    return where;
}

QVariantList valuesOf(const ArticleLine &line)
{
    QVariantList values { line.skladiste, line.ira, line.godina, line.brojRacuna, line.sifra, line.brojPrimke };
    if (line.lines == ArticleLines::Privremene)
        values << line.multiuser;
    return values;
}

} // namespace

// RBR_STAVKE is left out on purpose of matching: line numbers shift when a line is deleted, while
// these columns stay the same.
QStringList temporaryLineKey()
{
    return { QStringLiteral("SKLADISTE"), QStringLiteral("IRA"), QStringLiteral("GODINA"),
        QStringLiteral("BROJ_RACUNA"), QStringLiteral("TIP_STAVKE"), QStringLiteral("SIFRA"),
        QStringLiteral("BROJ_PRIMKE") };
}

// Wraps the grid's stored query as a subquery L and filters it down to the lines touched by the
// last write. For articles 7 and 9 the filter is L.SIFRA IN (:ARTIKAL0, :ARTIKAL1), with 7 and 9
// bound to those names next to the query's own parameters.
NamedStatement upisaneStavke(core::SalesLines lines, int multiuser, const WrittenLines &written)
{
    // The grid's own statement, so that the rows have its columns.
    const core::ItemBinding grid = privremeneStavke(lines, multiuser, {});
    QString shown = db::storedQuery(grid.query).trimmed();
    // A closing semicolon would end the statement inside the parentheses of the subquery.
    if (shown.endsWith(u';'))
        shown.chop(1);
    QVariantMap values = grid.parameters;
    QStringList artikli;
    for (qsizetype i = 0; i < written.artikli.size(); ++i) {
        const QString name = QStringLiteral("ARTIKAL%1").arg(i);
        artikli << u':' + name;
        values.insert(name, written.artikli.at(i));
    }
    // An empty IN list is not valid SQL; IN (NULL) is, and it matches no row.
    const QString among = artikli.isEmpty() ? QStringLiteral("NULL") : artikli.join(QStringLiteral(", "));
    QString which;
    switch (lines) {
    case core::SalesLines::Artikli:
        which = QStringLiteral("L.SIFRA IN (%1)").arg(among);
        break;
    case core::SalesLines::Ambalaza:
        which = QStringLiteral("L.SIFRA IN (SELECT AMBALAZA FROM ARTIKLI_AMBALAZA WHERE Artikal IN (%1))").arg(among);
        break;
    case core::SalesLines::Usluge:
        // 1 = 0 keeps the statement valid while selecting nothing when no tax base line was
        // written.
        which = written.poreznaOsnovica ? QStringLiteral("L.SIFRA = :OSNOVICA") : QStringLiteral("1 = 0");
        if (written.poreznaOsnovica)
            values.insert(QStringLiteral("OSNOVICA"), poreznaOsnovica);
        break;
    }
    // Both texts go in with a single arg call, so a percent sign followed by a digit inside the
    // stored query is not taken for a place marker.
    return { QStringLiteral("SELECT * FROM (%1) L WHERE %2 ORDER BY L.RBR_STAVKE").arg(shown, which), values };
}

// The quantity and document numbers are read before the DELETE, because the packaging and the hold
// are worked out from them afterwards. Only an article line has packaging to take off and a lot to
// give back.
void ObrisiPrivremenuStavku(db::Database &db, const TemporaryLine &line, int skladisteZaliha)
{
    db::Transaction transaction(db);
    QSqlQuery found = db.exec(QStringLiteral("SELECT SKLADISTE, IRA, GODINA, BROJ_RACUNA, KOLICINA "
                                             "FROM STAVKE_RACUNA_PRIVREMENO WHERE ")
            + oneTemporaryLine,
        keyOf(line));
    if (!found.next())
        throw Error(QStringLiteral("Stavka nije pronađena."));
    const stock::DocumentLines document { found.value(0).toInt(), found.value(1).toInt(), found.value(2).toInt(),
        found.value(3).toInt(), line.multiuser };
    const double kolicina = found.value(4).toDouble();
    const bool article = line.tipStavke == QLatin1String("ART");
    if (article)
        stock::OduzmiAmbalazuRacuna(db, document, line.sifra, kolicina);
    db.exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE ") + oneTemporaryLine, keyOf(line));
    db.exec(QStringLiteral("UPDATE STAVKE_RACUNA_PRIVREMENO SET RBR_STAVKE = RBR_STAVKE - 1 "
                           "WHERE RBR_STAVKE > ? AND Multiuser_sifra = ?"),
        { line.rbr, line.multiuser });
    // Only what this line held: other lines, here or in other windows,
    // still hold theirs of the same lot.
    if (article)
        stock::giveBackHold(db, skladisteZaliha, document.godina, line.brojPrimke, line.sifra);
    transaction.commit();
}

// Example: value 200, discount 10 %, quantity 4, purchase value 150 and tax 25 % give a discount
// of 20, value 180, price 45, margin 30, tax 45 and total 225. Nothing is rounded here.
DiscountedLine discounted(double vrijednostBezRabata, double rabatPosto, double kolicina, double cijenaBezRabata,
    double nabavnaVrijednost, double porezPosto)
{
    DiscountedLine d;
    d.rabatIznos = vrijednostBezRabata * (rabatPosto / 100);
    d.vrijednost = vrijednostBezRabata - d.rabatIznos;
    // With quantity 0 there is nothing to divide by, so the price before the discount is reduced
    // directly: 50 less 10 % is 45.
    d.cijena = kolicina != 0 ? d.vrijednost / kolicina : cijenaBezRabata * (1 - rabatPosto / 100);
    d.rucIznos = d.vrijednost - nabavnaVrijednost;
    d.porezIznos = d.vrijednost * (porezPosto / 100);
    d.ukupno = d.vrijednost + d.porezIznos;
    return d;
}

// Always starts from the stored value before the discount, so discounts replace each other and do
// not add up: 10 % and then 20 % on 200 leaves 160, not 144.
void PromijeniRabatStavke(db::Database &db, const ArticleLine &line, double rabatPosto)
{
    const QString table = QLatin1String(tableOf(line.lines));
    db::Transaction transaction(db);
    QSqlQuery q = db.exec(QStringLiteral("SELECT VRIJEDNOST_BEZ_RABATA, KOLICINA, CIJENA_BEZ_RABATA, "
                                         "NABAVNA_VRIJEDNOST, \"POREZ_%\" FROM %1 WHERE %2")
                              .arg(table, whereOf(line)),
        valuesOf(line));
    if (!q.next())
        throw Error(QStringLiteral("Stavka nije pronađena."));
    const DiscountedLine d = discounted(q.value(0).toDouble(), rabatPosto, q.value(1).toDouble(), q.value(2).toDouble(),
        q.value(3).toDouble(), q.value(4).toDouble());
    db.exec(QStringLiteral("UPDATE %1 SET \"RABAT_%\" = ?, RABAT_IZNOS = ?, VRIJEDNOST_ = ?, CIJENA_ = ?, "
                           "RUC_IZNOS = ?, POREZ_IZNOS = ?, UKUPNO_ = ? WHERE %2")
                .arg(table, whereOf(line)),
        QVariantList { rabatPosto, d.rabatIznos, d.vrijednost, d.cijena, d.rucIznos, d.porezIznos, d.ukupno }
            + valuesOf(line));
    transaction.commit();
}

// Column names are compared without regard to case. It returns quietly only for the discount of an
// offer or pro-forma and throws for everything else, so it has to be called before the write.
void provjeriIzmjenuStavke(const QString &tipDokumenta, const QString &column)
{
    const bool offer = tipDokumenta == u"Ponuda" || tipDokumenta == u"Predračun";
    if (!offer || column.compare(QLatin1String("RABAT_%"), Qt::CaseInsensitive) != 0)
        throw Error(QStringLiteral("Mijenjati možete samo postotak rabatana ponudi i predračunu."));
}

} // namespace velto::sales
