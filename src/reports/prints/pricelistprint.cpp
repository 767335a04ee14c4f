/*
 * Prints the price list of articles in one of two ways, between which IspisCjenika chooses. The
 * plain retail list lets the report read the lots itself under a selection formula; every other
 * list has its rows read here and handed to a viewer window. A customer's rows come from stored
 * queries, the retail rows from retailCurrencyRows with the till's prices put in afterwards.
 * cjenikLayout and cjenikSelection decide by the same two conditions, customer and
 * CijeneIzArtikala, and have to stay in step, since a formula must name the fields of the source
 * its list is made from.
 */
#include "reports/prints/pricelistprint.h"

#include "core/retailprice.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/storedqueries.h"
#include "kit/statustext.h"
#include "reports/engine/reportdata.h"
#include "reports/engine/selection.h"
#include "reports/running/printparts.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/running/reportsteps.h"
#include "reports/running/reportviewerwindow.h"
#include "state/programstate.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace velto::reports {

namespace {

// Both the alias selectedRows gives its subquery and the table name written in the formulas of
// cjenikSelection. The two have to match, or the conditions would name a table the statement does
// not have.
const QString fieldSet = QStringLiteral("CjenikPartner_ttx");

// A default one serves the retail list in printFromQuery, where its empty name is not used.
struct Customer
{
    QString naziv;
    double rabat = 0;
};

// An unknown key throws instead of giving an empty customer, so no list is made with a discount of
// 0 for a partner who does not exist. A null RABAT reads as 0.
Customer customer(db::Database &db, int sifra)
{
    QSqlQuery row = db.select(QStringLiteral("SELECT NAZIV, RABAT FROM PARTNERI WHERE SIFRA = ?"), {sifra});
    if (!row.next())
        throw Error(QStringLiteral("Nema partnera sa šifrom %1.").arg(sifra));
    return {row.value(0).toString(), row.value(1).toDouble()};
}

// Each article of the warehouse's lots of the year with the lot the till
// sells from first: the first with stock; without stock the latest, whose
// price the till charges then. The prices are the till's, filled in after.
const QString retailCurrencyRows = QStringLiteral(
    "SELECT NABAVE.SKLADISTE, NABAVE.GODINA, NABAVE.BROJ_PRIMKE, ARTIKLI.SIFRA AS SIFRA_ARTIKLA, ARTIKLI.OPIS,"
    " ARTIKLI.NAZIV, ARTIKLI.JED_M, ARTIKLI.GRUPA_A AS SIFRA_GRUPE_A, GRUPE_A.NAZIV AS NAZIV_GRUPE_A,"
    " NABAVE.KOLICINA, 0 AS CIJENA, 0 AS RABAT, 0 AS CIJENA_S_RABATOM, COALESCE(GRUPE_POREZA.STOPA, 0) AS STOPA,"
    " 0 AS CIJENA_S_POREZOM"
    " FROM NABAVE"
    " INNER JOIN ARTIKLI ON NABAVE.SIFRA_ARTIKLA = ARTIKLI.SIFRA"
    " LEFT JOIN GRUPE_A ON ARTIKLI.GRUPA_A = GRUPE_A.SIFRA"
    " LEFT JOIN GRUPE_POREZA ON ARTIKLI.GRUPA_P = GRUPE_POREZA.SIFRA"
    " WHERE NABAVE.SKLADISTE = :SKLADISTE AND NABAVE.GODINA = :GODINA"
    " AND NABAVE.BROJ_PRIMKE = COALESCE("
    "(SELECT MIN(N.BROJ_PRIMKE) FROM NABAVE N WHERE N.SKLADISTE = NABAVE.SKLADISTE AND N.GODINA = NABAVE.GODINA"
    " AND N.SIFRA_ARTIKLA = NABAVE.SIFRA_ARTIKLA AND N.KOLICINA > 0),"
    " (SELECT MAX(N.BROJ_PRIMKE) FROM NABAVE N WHERE N.SKLADISTE = NABAVE.SKLADISTE AND N.GODINA = NABAVE.GODINA"
    " AND N.SIFRA_ARTIKLA = NABAVE.SIFRA_ARTIKLA))");

// The query's rows under the selection's conditions, its values bound by
// name beside the query's own parameters.
Recordset selectedRows(db::Database &db, const QString &query, QVariantMap parameters, const QString &selection)
{
    // The condition comes as SQL with a question mark for each value, but the statement binds by
    // name, so the marks are renamed in order: a>? AND b=? becomes a>:IZBOR0 AND b=:IZBOR1. Every
    // question mark is taken for a value, so the text must hold exactly as many as there are
    // values.
    const SqlCondition condition = parseSelection(selection);
    QString where;
    qsizetype value = 0;
    for (const QChar c : condition.sql) {
        if (c != u'?') {
            where += c;
            continue;
        }
        const QString name = QStringLiteral("IZBOR%1").arg(value);
        // An insert under a name already present replaces its value, so a query run through here
        // must not have parameters called IZBOR0, IZBOR1 and so on.
        parameters.insert(name, condition.values.at(value++));
        where += u':' + name;
    }
    // The query is wrapped as a subquery so that the conditions can name its result columns,
    // computed ones included. Each query passed in therefore has to return NAZIV, SIFRA_ARTIKLA
    // and BROJ_PRIMKE for the ordering. An empty selection becomes 1=1, which keeps the WHERE
    // valid and lets all rows through.
    QSqlQuery rows = db.selectNamed(
        QStringLiteral("SELECT * FROM (%1) %2 WHERE %3 ORDER BY %4, %2.SIFRA_ARTIKLA, %2.BROJ_PRIMKE")
            .arg(query, fieldSet, where.isEmpty() ? QStringLiteral("1=1") : where,
                 db::croatianKey(fieldSet + QStringLiteral(".NAZIV"))),
        parameters);
    return readRecordset(rows);
}

void printFromLots(const QString &selection, const CijenaNaplate &naplata)
{
    ReportControl &control = reportControl();
    QPointer<ReportPreviewWindow> preview;
    const std::optional<ReportError> failure = runPrintSteps([&] {
        handOverDatabase(control);
        control.setSelectionFormula(selection);
        control.setTillPrices(naplata);
        // The same layout cjenikLayout gives for no customer with CijeneIzArtikala off, the one
        // case that comes here.
        control.setReportFileName(reportFile(QStringLiteral("cjenik_a.rpt")));
        preview = openPreview(control, QStringLiteral("Izvještaj : Cjenik artikala"));
        control.setDestination(PreviewDestination);
        runReport(control);
    });
    endPrint(failure, preview, FailedPreview::ClosesUnlessStopped);
}

void printFromQuery(const CjenikIzbor &izbor, const QString &selection, const CijenaNaplate &naplata)
{
    const ProgramState &s = state();
    const std::optional<ReportError> failure = runPrintSteps([&] {
        db::Database db(s.PutanjaBaze);
        const Customer kupac = izbor.kupac ? customer(db, *izbor.kupac) : Customer();
        const Recordset rows
            = izbor.kupac ? cjenikRows(db, izbor, s.CijeneIzArtikala, selection, QDate::currentDate())
                          : cjenikMaloprodajeRows(db, naplata, s.SifraSkladista, s.GodinaKnjizenja, selection);
        // The window is made only after the rows are read, so an unknown customer, a failed query
        // or a missing price ends the steps before a viewer exists.
        ReportViewerWindow *window = ReportViewerWindow::create();
        ViewerReport &report = window->openReport(cjenikLayout(izbor.kupac.has_value(), s.CijeneIzArtikala));
        report.setData(rows);
        // The field takes formula text, not plain text, so the title has to arrive as a quoted
        // literal; quotedText does that for a title with the customer's name in it.
        report.setFormulaField(QStringLiteral("{@NASLOV}"),
                               izbor.kupac ? quotedText(QStringLiteral("CJENIK ARTIKALA ZA ") + kupac.naziv)
                                           : QStringLiteral("'CJENIK ARTIKALA'"));
        // Only the two layouts for prices from the articles get the warehouse's name.
        if (s.CijeneIzArtikala)
            report.setFormulaField(QStringLiteral("{@NAZIV SKLADISTA}"), quotedText(s.NazivSkladista));
        window->setWindowTitle(izbor.kupac ? QStringLiteral("Ispis cjenika za '%1'").arg(kupac.naziv)
                                           : QStringLiteral("Ispis cjenika"));
        window->showReport();
    });
    endPrint(failure, nullptr, FailedPreview::Stays);
}

} // namespace

QString cjenikLayout(bool kupac, bool cijeneIzArtikala)
{
    if (kupac)
        return cijeneIzArtikala ? QStringLiteral("cjenik_a_partner_valute.rpt") : QStringLiteral("cjenik_a_partner.rpt");
    return cijeneIzArtikala ? QStringLiteral("cjenik_a_valute.rpt") : QStringLiteral("cjenik_a.rpt");
}

QString cjenikSelection(const CjenikIzbor &izbor, bool cijeneIzArtikala, int godina, int skladiste)
{
    const QString grupa = izbor.grupa ? QString::number(*izbor.grupa) : QString();
    // Here the group is the only condition, whatever samoNaStanju says, and no group means an
    // empty formula. For the retail list, warehouse and year are bound inside the query instead.
    if (cijeneIzArtikala)
        return izbor.grupa ? QStringLiteral("{CjenikPartner_ttx.SIFRA_GRUPE_A} = ") + grupa : QString();
    // The year is missing from this formula on purpose of the query: cjenikRows binds it as
    // QGodina.
    if (izbor.kupac) {
        QString formula = QStringLiteral("{CjenikPartner_ttx.SKLADISTE}=%1").arg(skladiste);
        if (izbor.samoNaStanju)
            formula += QStringLiteral(" AND {CjenikPartner_ttx.KOLICINA}>0");
        if (izbor.grupa)
            formula += QStringLiteral(" AND {CjenikPartner_ttx.SIFRA_GRUPE_A} = ") + grupa;
        return formula;
    }
    // This formula goes to the report itself and so names the database tables. Year 2024,
    // warehouse 1, stock only and group 7 give {NABAVE.GODINA}=2024 AND {NABAVE.KOLICINA}>0 AND
    // {NABAVE.SKLADISTE} = 1 AND {ARTIKLI.GRUPA_A} = 7.
    QString formula = QStringLiteral("{NABAVE.GODINA}=%1").arg(godina);
    if (izbor.samoNaStanju)
        formula += QStringLiteral(" AND {NABAVE.KOLICINA}>0");
    formula += QStringLiteral(" AND {NABAVE.SKLADISTE} = %1").arg(skladiste);
    if (izbor.grupa)
        formula += QStringLiteral(" AND {ARTIKLI.GRUPA_A} = ") + grupa;
    return formula;
}

Recordset cjenikRows(db::Database &db, const CjenikIzbor &izbor, bool cijeneIzArtikala, const QString &selection,
                     const QDate &danas)
{
    const int sifra = izbor.kupac.value_or(0);
    // Without a customer PARTNERI is not read, and the stored query gets key 0 and discount 0.
    const double rabat = izbor.kupac ? customer(db, sifra).rabat : 0;
    if (cijeneIzArtikala)
        return selectedRows(db, db::storedQuery(QStringLiteral("CjenikPartnerValuta")),
                            {{QStringLiteral("DATUM_ZA_TECAJ"), danas.toString(Qt::ISODate)},
                             {QStringLiteral("SIFRA_PARTNERA"), sifra},
                             {QStringLiteral("RABAT_PARTNERA"), rabat}},
                            selection);
    // The year comes from the program state here, not from an argument as in
    // cjenikMaloprodajeRows, so the state has to be set before the call.
    return selectedRows(db, db::storedQuery(QStringLiteral("CjenikPartner")),
                        {{QStringLiteral("QGodina"), state().GodinaKnjizenja},
                         {QStringLiteral("SIFRA_PARTNERA"), sifra},
                         {QStringLiteral("RABAT_PARTNERA"), rabat}},
                        selection);
}

Recordset cjenikMaloprodajeRows(db::Database &db, const CijenaNaplate &naplata, int skladiste, int godina,
                                const QString &selection)
{
    Recordset set = selectedRows(db, retailCurrencyRows,
                                 {{QStringLiteral("SKLADISTE"), skladiste}, {QStringLiteral("GODINA"), godina}},
                                 selection);
    // The fields by name in any case, as a server gives them.
    const ReportData fields{set.columns, {}};
    // The lookup object holds the columns and no rows: it only turns names into positions, which
    // hold for each row of the set.
    const auto column = [&](const char *name) { return fields.requiredField(QString::fromLatin1(name)); };
    const int lot = column("BROJ_PRIMKE"), artikal = column("SIFRA_ARTIKLA"), cijena = column("CIJENA"),
                    rabat = column("RABAT"), sRabatom = column("CIJENA_S_RABATOM"), stopa = column("STOPA"),
                    sPorezom = column("CIJENA_S_POREZOM");
    for (QVariantList &row : set.rows) {
        // The price is asked for the very lot the query picked. When there is none the whole list
        // fails, as the row would otherwise go out with the 0 the query put there.
        const std::optional<double> charged = naplata(db, skladiste, godina, row[lot].toInt(), row[artikal].toInt());
        if (!charged)
            throw Error(QStringLiteral("Nije pronađena cijena u tabeli NABAVE."));
        const double porez = row[stopa].toDouble();
        // The charged price is the one source of both amounts, without and with tax. The
        // discounted price equals the plain one and the discount is 0, so the three columns agree.
        row[cijena] = row[sRabatom] = core::cijenaBezPorezaZaNaplatu(*charged, porez);
        row[rabat] = 0.0;
        row[sPorezom] = core::cijenaZaNaplatu(*charged, porez);
    }
    return set;
}

void IspisCjenika(const CjenikIzbor &izbor, const CijenaNaplate &naplata)
{
    kit::setStatusText(QStringLiteral(" Cjenik artikala"));
    const ProgramState &s = state();
    const QString selection = cjenikSelection(izbor, s.CijeneIzArtikala, s.GodinaKnjizenja, s.SifraSkladista);
    // Only this case has a formula on NABAVE and ARTIKLI, which the report can read by itself. The
    // other formulas name CjenikPartner_ttx, which exists only as the alias in selectedRows.
    if (!izbor.kupac && !s.CijeneIzArtikala)
        printFromLots(selection, naplata);
    else
        printFromQuery(izbor, selection, naplata);
}

} // namespace velto::reports
