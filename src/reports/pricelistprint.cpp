#include "reports/pricelistprint.h"

#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/storedqueries.h"
#include "kit/statustext.h"
#include "reports/printparts.h"
#include "reports/reportcontrol.h"
#include "reports/reportpreviewwindow.h"
#include "reports/reportsteps.h"
#include "reports/reportviewerwindow.h"
#include "reports/selection.h"
#include "state/programstate.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace velto::reports {

namespace {

const QString fieldSet = QStringLiteral("CjenikPartner_ttx");

struct Customer
{
    QString naziv;
    double rabat = 0;
};

Customer customer(db::Database &db, int sifra)
{
    QSqlQuery row = db.select(QStringLiteral("SELECT NAZIV, RABAT FROM PARTNERI WHERE SIFRA = ?"), {sifra});
    if (!row.next())
        throw Error(QStringLiteral("Nema partnera sa šifrom %1.").arg(sifra));
    return {row.value(0).toString(), row.value(1).toDouble()};
}

// The stored query's rows under the selection's conditions, its values
// bound by name beside the query's own parameters.
Recordset selectedRows(db::Database &db, const QString &query, QVariantMap parameters, const QString &selection)
{
    const SqlCondition condition = parseSelection(selection);
    QString where;
    qsizetype value = 0;
    for (const QChar c : condition.sql) {
        if (c != u'?') {
            where += c;
            continue;
        }
        const QString name = QStringLiteral("IZBOR%1").arg(value);
        parameters.insert(name, condition.values.at(value++));
        where += u':' + name;
    }
    QSqlQuery rows = db.selectNamed(
        QStringLiteral("SELECT * FROM (%1) %2 WHERE %3 ORDER BY %4, %2.SIFRA_ARTIKLA, %2.BROJ_PRIMKE")
            .arg(db::storedQuery(query), fieldSet, where.isEmpty() ? QStringLiteral("1=1") : where,
                 db::croatianKey(fieldSet + QStringLiteral(".NAZIV"))),
        parameters);
    Recordset set;
    const QSqlRecord record = rows.record();
    for (int i = 0; i < record.count(); ++i)
        set.columns << record.fieldName(i);
    while (rows.next()) {
        QVariantList row;
        for (int i = 0; i < record.count(); ++i)
            row << rows.value(i);
        set.rows << row;
    }
    return set;
}

void printFromLots(const QString &selection)
{
    ReportControl &control = reportControl();
    QPointer<ReportPreviewWindow> preview;
    const std::optional<ReportError> failure = runPrintSteps([&] {
        handOverDatabase(control);
        control.setSelectionFormula(selection);
        control.setReportFileName(reportFile(QStringLiteral("cjenik_a.rpt")));
        preview = openPreview(control, QStringLiteral("Izvještaj : Cjenik artikala"));
        control.setDestination(PreviewDestination);
        runReport(control);
    });
    endPrint(failure, preview, FailedPreview::ClosesUnlessStopped);
}

void printFromQuery(const CjenikIzbor &izbor, const QString &selection)
{
    const ProgramState &s = state();
    const std::optional<ReportError> failure = runPrintSteps([&] {
        db::Database db(s.PutanjaBaze);
        const Customer kupac = izbor.kupac ? customer(db, *izbor.kupac) : Customer();
        const Recordset rows = cjenikRows(db, izbor, s.CijeneIzArtikala, selection, QDate::currentDate());
        ReportViewerWindow *window = ReportViewerWindow::create();
        ViewerReport &report = window->openReport(cjenikLayout(izbor.kupac.has_value(), s.CijeneIzArtikala));
        report.setData(rows);
        report.setFormulaField(QStringLiteral("{@NASLOV}"),
                               izbor.kupac ? quotedText(QStringLiteral("CJENIK ARTIKALA ZA ") + kupac.naziv)
                                           : QStringLiteral("'CJENIK ARTIKALA'"));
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
    if (cijeneIzArtikala)
        return izbor.grupa ? QStringLiteral("{CjenikPartner_ttx.SIFRA_GRUPE_A} = ") + grupa : QString();
    if (izbor.kupac) {
        QString formula = QStringLiteral("{CjenikPartner_ttx.SKLADISTE}=%1").arg(skladiste);
        if (izbor.samoNaStanju)
            formula += QStringLiteral(" AND {CjenikPartner_ttx.KOLICINA}>0");
        if (izbor.grupa)
            formula += QStringLiteral(" AND {CjenikPartner_ttx.SIFRA_GRUPE_A} = ") + grupa;
        return formula;
    }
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
    const double rabat = izbor.kupac ? customer(db, sifra).rabat : 0;
    if (cijeneIzArtikala)
        return selectedRows(db, QStringLiteral("CjenikPartnerValuta"),
                            {{QStringLiteral("DATUM_ZA_TECAJ"), danas.toString(Qt::ISODate)},
                             {QStringLiteral("SIFRA_PARTNERA"), sifra},
                             {QStringLiteral("RABAT_PARTNERA"), rabat}},
                            selection);
    return selectedRows(db, QStringLiteral("CjenikPartner"),
                        {{QStringLiteral("QGodina"), state().GodinaKnjizenja},
                         {QStringLiteral("SIFRA_PARTNERA"), sifra},
                         {QStringLiteral("RABAT_PARTNERA"), rabat}},
                        selection);
}

void IspisCjenika(const CjenikIzbor &izbor)
{
    kit::setStatusText(QStringLiteral(" Cjenik artikala"));
    const ProgramState &s = state();
    const QString selection = cjenikSelection(izbor, s.CijeneIzArtikala, s.GodinaKnjizenja, s.SifraSkladista);
    if (!izbor.kupac && !s.CijeneIzArtikala)
        printFromLots(selection);
    else
        printFromQuery(izbor, selection);
}

} // namespace velto::reports
