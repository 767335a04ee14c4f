#include "reports/prints/stockstateprints.h"

#include "db/database.h"
#include "db/values.h"
#include "kit/statustext.h"
#include "reports/limits/reportlimits.h"
#include "reports/running/printparts.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/running/reportsteps.h"
#include "reports/running/reportviewerwindow.h"
#include "state/programstate.h"


namespace velto::reports {

namespace {

const QString stockQuery = QStringLiteral("Query stanje skladišta na dan 1");

// The lines of the warehouse's article lines of the year's invoices in the
// number range, of the group when one is chosen; the date condition
// follows. Bound in the order of lineValues.
QString recapPart(const QString &sign, bool grupa, const QString &dateCondition)
{
    return QStringLiteral(
               "SELECT GRUPE_A.NAZIV AS GrupaArtikla, ARTIKLI.OPIS AS SifraArtikla, ARTIKLI.NAZIV AS NazivArtikla,"
               " %1SUM(STAVKE_RACUNA.KOLICINA) AS Kolicina, %1SUM(STAVKE_RACUNA.VRIJEDNOST_) AS Osnovica,"
               " %1SUM(STAVKE_RACUNA.POREZ_IZNOS) AS Porez, %1SUM(STAVKE_RACUNA.UKUPNO_) AS Ukupno"
               " FROM RACUNI"
               " INNER JOIN STAVKE_RACUNA ON STAVKE_RACUNA.SKLADISTE = RACUNI.SKLADISTE"
               " AND STAVKE_RACUNA.IRA = RACUNI.IRA AND STAVKE_RACUNA.GODINA = RACUNI.GODINA"
               " AND STAVKE_RACUNA.BROJ_RACUNA = RACUNI.\"BROJ RACUNA\""
               " INNER JOIN ARTIKLI ON STAVKE_RACUNA.SIFRA = ARTIKLI.SIFRA"
               " INNER JOIN GRUPE_A ON ARTIKLI.GRUPA_A = GRUPE_A.SIFRA"
               " WHERE RACUNI.SKLADISTE = ? AND RACUNI.GODINA = ?"
               " AND RACUNI.\"BROJ RACUNA\" >= ? AND RACUNI.\"BROJ RACUNA\" <= ?%2"
               " AND STAVKE_RACUNA.TIP_STAVKE = 'ART' AND %3"
               " GROUP BY GRUPE_A.NAZIV, ARTIKLI.OPIS, ARTIKLI.NAZIV")
        .arg(sign, grupa ? QStringLiteral(" AND GRUPE_A.SIFRA = ?") : QString(), dateCondition);
}

QString grupaText(const std::optional<ArticleGroup> &grupa, const char *before)
{
    return grupa ? QString::fromUtf8(before) + grupa->naziv : QString();
}

} // namespace

QString naslovStanjaNaDan(const std::optional<ArticleGroup> &grupa, const QString &dan)
{
    return QStringLiteral("Stanje na skladištu%1 na dan : %2").arg(grupaText(grupa, " za grupu artikla "), dan);
}

QString stanjeNaDanSelection(int skladiste, int godina, const std::optional<ArticleGroup> &grupa, const QDate &dan)
{
    QString formula = QStringLiteral("{%1.SKLADISTE}=%2 AND {%1.GODINA}=%3").arg(stockQuery).arg(skladiste).arg(godina);
    if (grupa)
        formula += QStringLiteral(" AND {GRUPE_A.SIFRA}=%1").arg(grupa->sifra);
    return formula + QStringLiteral(" AND {%1.DATUM}<=DATE(%2)").arg(stockQuery, datumCR(dan));
}

void IspisStanjaNaDan(const std::optional<ArticleGroup> &grupa, const StockDay &dan)
{
    kit::setStatusText(QStringLiteral(" Stanje na skladištu na dan"));
    const ProgramState &s = state();
    const QString selection = stanjeNaDanSelection(s.SifraSkladista, s.GodinaKnjizenja, grupa, dan.date);
    const QString naslov = naslovStanjaNaDan(grupa, dan.text);
    ReportControl &control = reportControl();
    QPointer<ReportPreviewWindow> preview;
    const std::optional<ReportError> failure = runPrintSteps([&] {
        handOverDatabase(control);
        control.setFormula(0, quotedFormula(QStringLiteral("NASLOV"), naslov));
        control.setSelectionFormula(selection);
        preview = openPreview(control, naslov);
        control.setReportFileName(reportFile(QStringLiteral("stanje_s_d.rpt")));
        control.setDestination(PreviewDestination);
        setSubreport(control, QStringLiteral("stanje_s_d_porez.rpt"), selection);
        runReport(control);
    });
    endPrint(failure, preview, FailedPreview::ClosesUnlessStopped);
}

Recordset rekapitulacijaArtikala(db::Database &db, int skladiste, int godina, const std::optional<ArticleGroup> &grupa,
                                 const ArticleRecapLimits &limits)
{
    const QString sql
        = QStringLiteral("SELECT GrupaArtikla, SifraArtikla, NazivArtikla, SUM(Kolicina) AS Kolicina1,"
                         " SUM(Osnovica) AS Osnovica1, SUM(Porez) AS Porez1, SUM(Ukupno) AS Ukupno1"
                         " FROM (%1 UNION ALL %2) Rekapitulacija"
                         " GROUP BY GrupaArtikla, SifraArtikla, NazivArtikla")
              .arg(recapPart(QString(), grupa.has_value(), QStringLiteral("RACUNI.DATUM >= ? AND RACUNI.DATUM <= ?")),
                   recapPart(QStringLiteral("-"), grupa.has_value(),
                             QStringLiteral("RACUNI.STORNO <> 0 AND RACUNI.DATUM_STORNA >= ?"
                                            " AND RACUNI.DATUM_STORNA <= ?")));
    QVariantList part{skladiste, godina, limits.brojOd, limits.brojDo};
    if (grupa)
        part << grupa->sifra;
    part << db::isoDate(limits.od) << db::isoDate(limits.doDana);
    QSqlQuery rows = db.select(sql, part + part);
    return readRecordset(rows);
}

QString naslovRekapitulacijeArtikala(const std::optional<ArticleGroup> &grupa, const ArticleRecapLimits &limits)
{
    return QStringLiteral("Rekapitulacija artikala po računima%1 od %2 do %3")
        .arg(grupaText(grupa, " za grupu artikala "), limits.datumOd, limits.datumDo);
}

void IspisRekapitulacijeArtikala(const std::optional<ArticleGroup> &grupa, const ArticleRecapLimits &limits)
{
    kit::setStatusText(QStringLiteral(" Rekapitulacija artikala po računima"));
    const ProgramState &s = state();
    const std::optional<ReportError> failure = runPrintSteps([&] {
        db::Database db(s.PutanjaBaze);
        const Recordset rows = rekapitulacijaArtikala(db, s.SifraSkladista, s.GodinaKnjizenja, grupa, limits);
        const QString naslov = naslovRekapitulacijeArtikala(grupa, limits);
        ReportViewerWindow *window = ReportViewerWindow::create();
        ViewerReport &report = window->openReport(QStringLiteral("rek_art.rpt"));
        report.setFormulaField(QStringLiteral("{@NASLOV}"), quotedText(naslov));
        report.setData(rows);
        window->setWindowTitle(naslov);
        window->showReport();
    });
    endPrint(failure, nullptr, FailedPreview::Stays);
}

} // namespace velto::reports
