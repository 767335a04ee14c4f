/*
 * Lays out each listed document with made-up rows, exports them all to a single PDF and checks the
 * words read back from it. longDocument reads a layout, takes the field names from its query,
 * fills the rows through valueOf and does the same for each subreport table. The test then cuts
 * the PDF's words back into documents by their page counts, so cases, documents and exported pages
 * have to stay in the same order. For each document it checks the table cells first and then the
 * heading of every page.
 */
#include "reports/engine/documentpages.h"
#include "reports/engine/layout.h"
#include "reports/engine/lineformulas.h"
#include "reports/engine/report.h"
#include "reports/engine/reportdata.h"
#include "support/pdftext.h"
#include "support/tempcompany.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;

// Every document layout with forty lines of a long article name and a long
// code, as an accountant reads them: each name and code whole in its cell,
// and every page headed by the company, the document with its number and
// date and the page's number.
namespace {

// Enough lines to fill more than one page, which the test asserts for each document. longName pads
// the line number to two digits, so a count above 99 would give names of uneven length.
constexpr int lineCount = 40;
const QString firma = QStringLiteral("Trgovina Mala d.o.o.");

QString longName(int line)
{
    return QStringLiteral("Coca-Cola Zero Sugar gazirani napitak staklena boca 0,33 l %1").arg(line, 2, 10, QChar(u'0'));
}

QString longCode(int line)
{
    return QStringLiteral("KRU-INTEGRALNI-%1").arg(line, 5, 10, QChar(u'0'));
}

// A value for every field the layout's query gives: the long name and code,
// the company, document number 4711 of 2012 dated 15.03.2012, else 3.
QVariant valueOf(const QString &field, int line)
{
    // Field names are compared without regard to case, and whole: a field that merely contains
    // BROJ does not get the document number. BROJ, IRA and GODINA together give headings such as
    // 4711-1-2012.
    const QString name = field.toUpper();
    if (name == QLatin1String("NAZIV"))
        return longName(line);
    if (name == QLatin1String("SIFRA"))
        return longCode(line);
    if (name == QLatin1String("FIRMA"))
        return firma;
    if (name == QLatin1String("BROJ"))
        return 4711;
    if (name == QLatin1String("GODINA"))
        return 2012;
    if (name == QLatin1String("IRA"))
        return 1;
    if (name == QLatin1String("RBR_STAVKE"))
        return line;
    if (name == QLatin1String("LOGO"))
        return QByteArray();
    // Any field with DATUM in its name gets the date, in ISO form; the pages are expected to show
    // it as 15.03.2012.
    if (name.contains(QLatin1String("DATUM")) || name == QLatin1String("DOSPIJECE"))
        return QStringLiteral("2012-03-15");
    return 3;
}

// Forty rows with the fields of the layout's query on the company.
reports::ReportData longData(db::Database &db, const reports::ReportLayout &layout,
                             const QHash<QString, QString> &formulas)
{
    // Only the field names of the query's answer are kept and its rows are dropped, so the outcome
    // does not depend on what the company holds.
    reports::ReportData data{reports::readReportData(db, layout, {}).fields, {}};
    for (int line = 1; line <= lineCount; ++line) {
        QVariantList row;
        for (const QString &field : std::as_const(data.fields))
            row << valueOf(field, line);
        data.rows << row;
    }
    // This comes after the rows are filled, because line formulas calculate from the row's values
    // and append their columns to the rows and to the field list.
    reports::addLineFormulas(data, layout.lineFormulas, formulas);
    return data;
}

// The layout's document with forty lines in each of its tables, laid out as
// the prints lay it out.
reports::Report longDocument(db::Database &db, const QDir &layouts, const QString &file)
{
    // A rate for layouts whose line formulas use TECAJ. It must not be 0, since addLineFormulas
    // refuses to divide by zero.
    const QHash<QString, QString> formulas{{QStringLiteral("TECAJ"), QStringLiteral("2")}};
    reports::Report report;
    report.layout = reports::readLayout(layouts.filePath(file));
    const reports::ReportData data = longData(db, report.layout, formulas);
    QHash<QString, reports::DocumentTable> tables;
    // Only body items that name a subreport bring a table. Each is filled from its own layout's
    // query and stored under the item's subreport name, so its fields may differ from those of the
    // main document.
    for (const reports::BodyItem &item : std::as_const(report.layout.body)) {
        if (item.subreport.isEmpty())
            continue;
        const reports::ReportLayout table = reports::readLayout(layouts.filePath(item.subreportFile));
        tables.insert(item.subreport, {table, longData(db, table, formulas)});
    }
    // The sums are taken over the main document's rows, to which longData has already added the
    // line formula columns; the subreport tables go in with their own data.
    report.pages = reports::layOutReportPages(report.layout, reports::withLineFormulaSums(formulas, data), data, tables);
    return report;
}

TEST(LongDocuments, NamesAndCodesPrintWholeAndEveryPageCarriesTheHeading)
{
    const struct
    {
        const char *file;
        const char *document;
        // False for the documents whose heading is not checked for a date; cases that leave it out
        // are checked.
        bool dated = true;
    } cases[] = {
        {"primka_k.rpt", "PRIMKA br. 4711/2012"},
        {"primka_k_zavisni.rpt", "PRIMKA br. 4711/2012"},
        {"racun.rpt", "RAČUN br. 4711-1-2012"},
        {"racun_m.rpt", "RAČUN br. 4711-1-2012"},
        {"racun_vozila.rpt", "RAČUN br. 4711-1-2012"},
        {"BezRabata_racun.rpt", "RAČUN br. 4711-1-2012"},
        {"BezRabata_racun_m.rpt", "RAČUN br. 4711-1-2012"},
        {"BezRabata_racun_vozila.rpt", "RAČUN br. 4711-1-2012"},
        {"rac_otpr.rpt", "RAČUN-OTPREMNICA br. 4711-1-2012"},
        {"BezRabata_rac_otpr.rpt", "RAČUN-OTPREMNICA br. 4711-1-2012"},
        {"otprem.rpt", "OTPREMNICA br. 4711-1-2012"},
        {"Otpremnica.rpt", "OTPREMNICA br. 4711"},
        {"Otpremnica_nab.rpt", "OTPREMNICA br. 4711"},
        {"racun_dev.rpt", "RAČUN br. 4711-1-2012"},
        {"predrac_dev.rpt", "PREDRAČUN br. 4711-1-2012"},
        {"otpremnica_dev.rpt", "OTPREMNICA br. 4711"},
        {"racun_storno.rpt", "STORNO RAČUNA br. 4711-1-2012"},
        {"racun_m_storno.rpt", "STORNO RAČUNA br. 4711-1-2012"},
        {"predrac.rpt", "PREDRAČUN br. 4711-1-2012"},
        {"inventura.rpt", "INVENTURA br. 4711/2012"},
        {"inventura_pr.rpt", "INVENTURA U RADU", false},
        {"inv_l.rpt", "INVENTURNA LISTA", false},
        {"r_nalog.rpt", "RADNI NALOG br. 4711/2012"},
        {"r_nalog_p.rpt", "RADNI NALOG U IZRADI", false},
        {"izdatnica.rpt", "IZDATNICA br. 4711"},
        {"izdatnica_kolicina.rpt", "IZDATNICA br. 4711"},
        {"izmjena.rpt", "IZMJENA CIJENA br. 4711"},
        {"izmjena_storno.rpt", "STORNO IZMJENE CIJENA br. 4711"},
        {"meduskl.rpt", "MEĐUSKLADIŠNICA br. 4711"},
        {"meduskl_kol.rpt", "MEĐUSKLADIŠNICA br. 4711"},
        {"narudzba.rpt", "NARUDŽBENICA br. 4711"},
        {"pov_dob.rpt", "POVRATNICA DOBAVLJAČU br. 4711"},
        {"povratnica.rpt", "POVRATNICA br. 4711"},
        {"povratnica_kolicina.rpt", "POVRATNICA br. 4711"},
        {"rashod.rpt", "RASHOD br. 4711"},
        {"rezerv.rpt", "REZERVACIJA br. 4711"},
        {"spc.rpt", "SPECIFIKACIJA br. 4711"},
        {"spc_storno.rpt", "STORNO SPECIFIKACIJE br. 4711"},
    };
    test::TempCompany company;
    const QDir layouts(QStringLiteral(VELTO_REPORT_LAYOUTS_DIR));
    // Forty names and forty codes, 80 different texts, and each document has to show all of them.
    QSet<QString> longTexts;
    for (int line = 1; line <= lineCount; ++line)
        longTexts << longName(line) << longCode(line);

    // All documents go into one PDF, read once: starting pdftotext costs
    // more than reading a page.
    QList<reports::Report> documents;
    // Carries only the pages for the export; the layouts stay with the single reports, which the
    // cell check needs later.
    reports::Report all;
    for (const auto &c : cases) {
        documents << longDocument(company.db(), layouts, QString::fromUtf8(c.file));
        all.pages << documents.last().pages;
    }
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("dokumenti.pdf"));
    reports::exportPdf(all, pdf);
    const QList<test::PdfWord> allWords = test::pdfWords(pdf);
    ASSERT_FALSE(allWords.isEmpty()) << "pdftotext (poppler-utils) is needed";

    int firstPage = 0;
    for (qsizetype d = 0; d < documents.size(); ++d) {
        const auto &c = cases[d];
        SCOPED_TRACE(c.file);
        const reports::Report &report = documents[d];
        QList<test::PdfWord> words;
        // Pages are renumbered to start at 0 in each document, and words outside its range are
        // left out. If the first document has 2 pages and the second 3, pages 2 to 4 of the PDF
        // become 0 to 2 for the second. The word is a copy, so allWords keeps its numbering for
        // the next document.
        for (test::PdfWord word : allWords) {
            word.page -= firstPage;
            if (word.page >= 0 && word.page < report.pages.size())
                words << word;
        }
        // Moved on only after the words are picked, so that the next document starts where this
        // one ends.
        firstPage += int(report.pages.size());

        const test::CellsShown shown = test::tableCellsShown(report, words, longTexts);
        EXPECT_TRUE(shown.faults.isEmpty()) << shown.faults.mid(0, 4).join(u'\n').toStdString();
        // An absence of faults is not enough, as a text that was never printed might cause none;
        // the count shows that all 80 came out whole.
        EXPECT_EQ(shown.whole.size(), longTexts.size());

        const QStringList pages = test::pageTexts(words);
        // With a single page, nothing would be proved about the heading being repeated. A failure
        // here ends the whole test, including the documents still to come.
        ASSERT_GE(pages.size(), 2);
        for (qsizetype p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE(p + 1);
            // Page numbers count within the document, not within the joint PDF, so each document
            // starts again at Stranica 1 and gives its own total.
            QStringList heading{firma, QString::fromUtf8(c.document),
                                QStringLiteral("Stranica %1 od %2").arg(p + 1).arg(pages.size())};
            if (c.dated)
                heading << QStringLiteral("15.03.2012");
            for (const QString &expected : std::as_const(heading))
                EXPECT_TRUE(pages[p].contains(expected)) << expected.toStdString() << "\n" << pages[p].toStdString();
        }
    }
}

} // namespace
