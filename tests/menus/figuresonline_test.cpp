// Every print of the report catalogue, made over a year's limits on a
// company whose month of 70 invoices, receiving notes, collections and
// incoming invoices sums to five-digit totals: no number or date of a
// table is laid out on more than one line of its cell, nor cut at its
// edges; every total is the sum of the rows printed above it; the book of
// outgoing invoices reads its totals whole in its PDF.
#include "reports/catalogue/reportcatalogue.h"
#include "reports/catalogue/reportrunner.h"
#include "reports/engine/listreading.h"
#include "reports/engine/reportpages.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportview.h"
#include "state/programfolder.h"
#include "support/linedcompany.h"
#include "support/pdftext.h"
#include "support/printedsums.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace velto;

namespace {

constexpr int invoices = 70;

// A number or a date as a table shows it.
bool isFigure(const QString &text)
{
    static const QRegularExpression figure(QStringLiteral("^[-+]?\\d[\\d.,]*%?$"));
    return figure.match(text).hasMatch();
}

// The month of the five-digit totals, on the lined company's codes.
class FiguresOnOneLine : public test::LinedCompany
{
protected:
    void SetUp() override
    {
        fractions = invoiceAmounts;
        LinedCompany::SetUp();
        setProgramFolder(test::programDir());
        reports::reportControl() = reports::ReportControl();
        reports::reportControl().setPrinterOutput([this](const reports::Report &report) { printed << report; });
        for (int n = 1; n <= invoices; ++n) {
            const QString day = QStringLiteral("2026-03-%1").arg(1 + n % 28, 2, 10, QLatin1Char('0'));
            const QVariantMap invoice{{"SKLADISTE", skladiste}, {"IRA", 1},          {"GODINA", godina},
                                      {"BROJ RACUNA", n},       {"RBR_IRA", n},      {"DATUM", day},
                                      {"SIFRA PARTNERA", dobavljac}, {"UVJET PRODAJE", 1 + n % 2}, {"STORNO", 0}};
            fractions = invoiceAmounts;
            addRow(QStringLiteral("RACUNI"), invoice);
            addRow(QStringLiteral("STAVKE_RACUNA"),
                   {{"SKLADISTE", skladiste}, {"IRA", 1}, {"GODINA", godina}, {"BROJ_RACUNA", n}, {"RBR_STAVKE", 1},
                    {"TIP_STAVKE", QStringLiteral("ART")}, {"SIFRA", artikal}, {"BROJ_PRIMKE", brojPrimke},
                    {"KOLICINA", 1}, {"POREZ_%", 25}, {"VRIJEDNOST_", 1035.5}, {"POREZ_IZNOS", 258.87},
                    {"UKUPNO_", 1294.37}});
            addRow(QStringLiteral("NAPLATA"), {{"Skladište", skladiste}, {"IRA", 1}, {"Godina", godina},
                                               {"Broj računa", n}, {"Tip", QStringLiteral("Gotovina")},
                                               {"Datum", day}, {"Iznos", 1294.37}});
            // Three lines of a note, each about a tenth of an invoice.
            fractions = {129.37, 25.87, 103.5};
            addRow(QStringLiteral("PRIMKE"), {{"SKLADISTE", skladiste}, {"GODINA", godina}, {"BROJ PRIMKE", n + 1},
                                              {"DATUM", day}, {"TIP", 1}, {"SIFRA DOBAVLJACA", dobavljac},
                                              {"VALUTA", 1}, {"SKLADISNA_METODA", QStringLiteral("FIFO")}});
            addLines(QStringLiteral("STAVKE_PRIMKI"), {{"BROJ_PRIMKE", n + 1}});
            // An incoming invoice at 25 %, nothing at the other rates.
            fractions = {0.0};
            addRow(QStringLiteral("KNJIGE_ULAZNIH_RACUNA"),
                   {{"URA", 1}, {"GODINA", godina}, {"Redni broj", n}, {"Račun broj", QStringLiteral("R-%1").arg(n)},
                    {"Račun datum", day}, {"Šifra dobavljača", dobavljac}, {"Tip računa", QStringLiteral("R-1")},
                    {"Osnovica25", 1035.5}, {"PretporezUkupno25", 258.87}, {"PretporezOdbiti25", 258.87},
                    {"Iznos računa sa porezom", 1294.37}});
            addRow(QStringLiteral("PLACANJA"), {{"URA", 1}, {"GODINA", godina}, {"Redni broj knjige UFA", n},
                                                {"Tip", QStringLiteral("Virman")}, {"Datum", day}, {"Iznos", 1294.37}});
        }
    }

    void TearDown() override
    {
        reports::reportControl() = reports::ReportControl();
        setProgramFolder(QString());
        LinedCompany::TearDown();
    }

    // The limits of the row's kind over the whole year being posted.
    static reports::LimitValues yearLimits(qint64 customer, qint64 packaging)
    {
        reports::LimitValues limits;
        limits.setPeriod({QStringLiteral("1.1.2026"), QStringLiteral("31.12.2026"), QDate(2026, 1, 1),
                          QDate(2026, 12, 31)});
        limits.set(QStringLiteral("dan"), QStringLiteral("31.12.2026"), QDate(2026, 12, 31));
        limits.setNumber(QStringLiteral("broj_od"), 1);
        limits.setNumber(QStringLiteral("broj_do"), 99999);
        limits.set(QStringLiteral("knjiga"), QStringLiteral("Računi"), 1);
        limits.set(QStringLiteral("kupac"), QStringLiteral("Dobavljač d.o.o."), customer);
        limits.set(QStringLiteral("ambalaza"), QStringLiteral("Boca"), packaging);
        limits.set(QStringLiteral("trazi"), QStringLiteral("*"), QStringLiteral("*"));
        return limits;
    }

    // Every report shown in a window or printed since the last call, each
    // whole, the windows closed.
    QList<reports::Report> madeReports()
    {
        QList<reports::Report> made = printed;
        printed.clear();
        QList<QWidget *> shown;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            for (const reports::ReportView *view : window->findChildren<reports::ReportView *>()) {
                // One shown while it is read is read to its end before its
                // window goes, which would stop it after its first rows.
                reports::Report report = view->report();
                if (report.reading)
                    report.pages = report.reading->finish();
                made << report;
            }
            shown << window;
        }
        for (QWidget *window : shown)
            window->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return made;
    }

    // Every print of the catalogue made over the year's limits, each whole,
    // handed with its row; a producer's own dialog is closed, its print
    // asking more than limits.
    void everyPrint(const std::function<void(const reports::CatalogueRow &, const reports::Report &)> &check)
    {
        QObject context;
        menuItems(context); // the areas' producers registered
        // The items whose producers ask in a dialog of their own: the
        // invoices of a range, the article card, the declarations and the
        // price list.
        const QSet<QString> ownDialog{QStringLiteral("Racuni_od_do"), QStringLiteral("Maloprodajni_racuni_od_do"),
                                      QStringLiteral("Kartice_artikala"), QStringLiteral("Ispis_deklaracija1"),
                                      QStringLiteral("Cjenik_artikala")};
        for (const reports::CatalogueRow &row : reports::menuReports()) {
            const QString item = row.item + u'|' + QString::number(row.index);
            SCOPED_TRACE(item.toStdString());
            test::messagesDuring([&] { reports::runOverLimits(row, nullptr, yearLimits(dobavljac, ambalaza)); }, {},
                                 [](QWidget *dialog) { dialog->close(); });
            const QList<reports::Report> made = madeReports();
            EXPECT_EQ(made.isEmpty(), ownDialog.contains(row.item)) << "printed";
            for (const reports::Report &report : made)
                check(row, report);
        }
    }

    // What an invoice's columns of decimals take: its total, tax and base
    // at 25 %.
    static inline const QList<double> invoiceAmounts{1294.37, 258.87, 1035.5};
    QList<reports::Report> printed;
};

TEST_F(FiguresOnOneLine, NoPrintOfTheCatalogueBreaksOrCutsANumberOrADate)
{
    static const QRegularExpression tensOfThousands(QStringLiteral("^\\d{2,3}(\\.\\d{3})+,"));
    QSet<QString> withFiveDigits;
    everyPrint([&](const reports::CatalogueRow &row, const reports::Report &report) {
        for (const reports::ReportPage &page : report.pages)
            for (const reports::ReportLine &line : page.lines) {
                if (line.cellSpans.isEmpty())
                    continue;
                const QList<reports::CellLines> cells = reports::cellLinesOf(line);
                for (qsizetype i = 0; i < cells.size(); ++i) {
                    if (!isFigure(line.cells[i]))
                        continue;
                    EXPECT_EQ(cells[i].lines.join(QStringLiteral(" / ")).toStdString(), line.cells[i].toStdString())
                        << report.layout.file.toStdString();
                    EXPECT_GT(cells[i].scale, reports::smallestTextScale)
                        << report.layout.file.toStdString() << ": " << line.cells[i].toStdString() << " cut";
                    if (line.cells[i].contains(tensOfThousands))
                        withFiveDigits << row.item;
                }
            }
    });
    for (const char *item : {"IRA_ukupno", "IRA_DP", "URA_Izvještaj", "URA_Izvjestaj_po_placanju"})
        EXPECT_TRUE(withFiveDigits.contains(QString::fromUtf8(item))) << item;
}

// Lines that keep a fraction of a cent beside the month's: a weighed
// article on six invoices (0,45 kg at 7,00 is 3,15 and 0,1575 of tax at
// 5 %) and a receiving note of prices and values of four and more
// decimals. Every total any print of the catalogue shows is the sum of the
// figures it shows above it.
TEST_F(FiguresOnOneLine, EveryTotalOfTheCatalogueIsTheSumOfTheRowsAboveItAsPrinted)
{
    fractions = {0.45, 7.0};
    for (int n = 1; n <= 6; ++n)
        addRow(QStringLiteral("STAVKE_RACUNA"),
               {{"SKLADISTE", skladiste}, {"IRA", 1}, {"GODINA", godina}, {"BROJ_RACUNA", n}, {"RBR_STAVKE", 2},
                {"TIP_STAVKE", QStringLiteral("ART")}, {"SIFRA", artikal}, {"BROJ_PRIMKE", brojPrimke},
                {"KOLICINA", 0.45}, {"POREZ_%", 5}, {"VRIJEDNOST_", 3.15}, {"POREZ_IZNOS", 0.1575},
                {"UKUPNO_", 3.3075}, {"TIP_OPOREZIVANJA", 10}});
    fractions = {2.345, 0.1575, 7.76277};
    addRow(QStringLiteral("PRIMKE"), {{"SKLADISTE", skladiste}, {"GODINA", godina}, {"BROJ PRIMKE", invoices + 2},
                                      {"DATUM", QStringLiteral("2026-03-30")}, {"TIP", 1},
                                      {"SIFRA DOBAVLJACA", dobavljac}, {"VALUTA", 1},
                                      {"SKLADISNA_METODA", QStringLiteral("FIFO")}});
    addLines(QStringLiteral("STAVKE_PRIMKI"), {{"BROJ_PRIMKE", invoices + 2}});
    QSet<QString> totalled;
    everyPrint([&](const reports::CatalogueRow &row, const reports::Report &report) {
        for (const test::PrintedSum &sum : test::printedSums(report.pages)) {
            EXPECT_EQ(test::asPrinted(sum.rows, sum.total), core::readNumber(sum.total))
                << report.layout.file.toStdString() << ": " << sum.caption.toStdString() << " " << sum.total.toStdString();
            totalled << row.item;
        }
    });
    for (const char *item : {"IRA_ukupno", "IRA_DP", "URA_Izvještaj", "ObracunPorezaMaloprodajaArtikli",
                             "ObracunPorezaVeleprodajaArtikli"})
        EXPECT_TRUE(totalled.contains(QString::fromUtf8(item))) << item;
}

// The book of outgoing invoices of the month, as a reader of its PDF sees
// it: the day, the totals and their caption whole on their lines.
TEST_F(FiguresOnOneLine, TheOutgoingBookReadsItsTotalsWholeInItsPdf)
{
    QObject context;
    menuItems(context);
    const reports::CatalogueRow &row = *reports::menuReport(QStringLiteral("IRA_ukupno"));
    test::messagesDuring([&] { reports::runOverLimits(row, nullptr, yearLimits(dobavljac, ambalaza)); });
    const QList<reports::Report> made = madeReports();
    ASSERT_EQ(made.size(), 1);
    QTemporaryDir folder;
    const QString text = test::pdfText(made.first(), folder.filePath(QStringLiteral("ira.pdf")));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("Sveukupno"), QStringLiteral("90.605,90"),
                                    QStringLiteral("72.485,00"), QStringLiteral("18.120,90")}))
        << text.toStdString();
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("02.03.2026"), QStringLiteral("1.294,37")})) << text.toStdString();
}

} // namespace
