// The books and reports of sales over a period that holds cancellations:
// every report of the catalogue that sums the invoices nets a cancellation
// in the period it was made in, so that a period holding an invoice and its
// cancellation totals as the period without both, and each report's tax at
// a rate is what the VAT return of the period shows.

#include "../reports/printfixture.h"
#include "bookreportrow.h"

#include "books/vatreturn.h"
#include "core/iraorder.h"
#include "core/money.h"
#include "db/database.h"
#include "reports/catalogue/reportcatalogue.h"
#include "reports/catalogue/reportrunner.h"
#include "reports/engine/documentpages.h"
#include "reports/engine/reportdata.h"
#include "reports/engine/reportpages.h"
#include "reports/running/reportsteps.h"
#include "support/queryplans.h"

#include <QDate>
#include <QMap>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

using namespace velto;

namespace {

// A taxable line at one of the rates of the year.
struct Line
{
    const char *tip; // TIP_STAVKE
    double osnovica;
    int stopa = 25;
    // The tax as the line keeps it (a weighed article's, 0.1575); the
    // base's tax in cents when none is given.
    std::optional<double> porez = {};
};

struct Invoice
{
    int godina, broj, uvjet;
    const char *datum;
    const char *storno; // the date of the cancellation; none when empty
    std::vector<Line> lines;
};

// Warehouse 1, book 1. Kept in March: the retail receipt 1 (40 + 10) and
// the wholesale invoice 2 with an article and a service. Issued and
// cancelled in March: the retail receipt 3 (100 + 25, dated the 5th and
// cancelled the 6th) and the wholesale invoice 4. Cancelled in March
// only: the wholesale invoice 5 of February and the retail receipt 9 of
// the year before. At the lower rates: the retail receipt 6 (5 % and 13 %)
// kept, and the wholesale invoice 7 (13 %) issued and cancelled in March.
const Invoice invoices[] = {
    { 2026, 1, 1, "2026-03-05", "", { { "ART", 40 } } },
    { 2026, 2, 2, "2026-03-10", "", { { "ART", 80 }, { "USL", 20 } } },
    { 2026, 3, 1, "2026-03-05", "2026-03-06", { { "ART", 100 } } },
    { 2026, 4, 2, "2026-03-12", "2026-03-20", { { "ART", 60 }, { "USL", 8 } } },
    { 2026, 5, 2, "2026-02-26", "2026-03-03", { { "ART", 200 } } },
    { 2025, 9, 1, "2025-12-20", "2026-03-04", { { "ART", 300 }, { "USL", 4 } } },
    { 2026, 6, 1, "2026-03-15", "", { { "ART", 20, 5 }, { "ART", 10, 13 } } },
    { 2026, 7, 2, "2026-03-16", "2026-03-18", { { "ART", 40, 13 } } },
};

// A field of a report that totals the tax of the rates.
struct TaxField
{
    const char *porez;
    std::vector<int> stope;
};

// The reports of the catalogue over the invoices of the period, each
// group with the fields that total its tax: a report alone, or reports
// that each keep to one side (retail or wholesale, articles or services)
// and together take every invoice. The book keeps a column per rate, the
// recapitulations one of every rate.
struct TaxReports
{
    std::vector<TaxField> fields;
    std::vector<const char *> items;
    const char *ukupno; // the field of the total with tax
};

const std::vector<TaxField> perRate = { { "PDV5", { 5 } }, { "PDV13", { 13 } }, { "PDV25", { 25 } } };
const std::vector<TaxField> allRates = { { "POREZ_IZNOS", { 5, 13, 25 } } };

const TaxReports taxReports[] = {
    { perRate, { "IRA_ukupno" }, "UKUPNO" },
    { perRate, { "IRA_ukupno_po_danima" }, "UKUPNO" },
    { allRates, { "Rek_vrac_uk", "Rekapitulacija_maloprodajnih_racuna_Ukupno" }, "UKUPNO_" },
    { allRates, { "Rek_vrac_kup", "Rekapitulacija_maloprodajnih_racuna_Po_danima" }, "UKUPNO_" },
    { allRates, { "Rek_vrac_uvjeti_p", "Rekapitulacija_maloprodajnih_racuna_Ukupno" }, "UKUPNO_" },
    { allRates,
        { "ObracunPorezaMaloprodajaArtikli", "ObracunPorezaVeleprodajaArtikli", "ObracunPorezaMaloprodajaUsluge",
            "ObracunPorezaVeleprodajaUsluge" },
        "UKUPNO" },
};

class SalesCancellations : public test::PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        db().exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = 'Obrt Marko', MJESTO = 'Zagreb', DJELATNOST = '4711',"
                                 " OIB = '12345678903'"));
        kupac = db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES ('Kupac Ivo')"));
        for (const Invoice &i : invoices)
            post(i);
        for (int godina : { 2025, 2026 })
            core::PoredajKnjiguIra(db(), 1, godina, 1);
    }

    db::Database &db() { return company.db(); }

    void post(const Invoice &i)
    {
        const bool storno = *i.storno != '\0';
        db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"SIFRA PARTNERA\","
                                 " \"UVJET PRODAJE\", STORNO, DATUM_STORNA) VALUES (1, 1, ?, ?, ?, ?, ?, ?, ?)"),
                  {i.godina, i.broj, QLatin1String(i.datum), kupac, i.uvjet, storno ? -1 : 0,
                   storno ? QVariant(QLatin1String(i.storno)) : QVariant()});
        int rbr = 0;
        for (const Line &l : i.lines) {
            const double porez = l.porez.value_or(core::round2(l.osnovica * l.stopa / 100));
            db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA,"
                                     " BROJ_PRIMKE, KOLICINA, VRIJEDNOST_, \"POREZ_%\", POREZ_IZNOS, UKUPNO_,"
                                     " GRUPA_POREZA, TIP_OPOREZIVANJA, RBR_STAVKE)"
                                     " VALUES (1, 1, ?, ?, ?, 1, 0, 1, ?, ?, ?, ?, ?, 10, ?)"),
                      {i.godina, i.broj, QLatin1String(l.tip), l.osnovica, l.stopa, porez, l.osnovica + porez,
                       QStringLiteral("PDV %1").arg(l.stopa), ++rbr});
        }
    }

    // The rows of book 1 of warehouse 1 in 2026, as the layout reads them
    // from the view it selects on.
    reports::ReportData bookOf2026(const reports::ReportLayout &layout, const char *view)
    {
        return reports::readReportData(
            db(), layout,
            reports::parseSelection(QStringLiteral("{%1.SKLADISTE}=1 AND {%1.IRA}=1 AND {%1.GODINA}=2026")
                                        .arg(QString::fromUtf8(view))));
    }

    void remove(int godina, int broj)
    {
        for (const char *table : {"STAVKE_RACUNA", "RACUNI"})
            db().exec(QStringLiteral("DELETE FROM %1 WHERE SKLADISTE = 1 AND IRA = 1 AND GODINA = ? AND %2 = ?")
                          .arg(QLatin1String(table),
                               QLatin1String(*table == 'S' ? "BROJ_RACUNA" : "\"BROJ RACUNA\"")),
                      {godina, broj});
    }

    // The amounts the row's report totals over the period of 2026, by
    // field (the counts of invoices left out).
    QMap<QString, double> totals(const char *item, const QDate &od, const QDate &doDana)
    {
        const auto [layout, selection] = test::preparedBookRow(item, od, doDana);
        const reports::ReportData data = reports::readReportData(db(), layout, selection);
        QMap<QString, double> sums;
        for (const reports::ReportColumn &c : layout.columns) {
            if (!layout.totals.contains(c.field) || !c.format.contains(QLatin1String(".00")))
                continue;
            const int column = data.requiredField(c.field);
            double &sum = sums[c.field];
            for (const QVariantList &r : data.rows)
                sum += r[column].toDouble();
            sum = core::round2(sum);
        }
        return sums;
    }

    // The grand total the row's report prints over the period under the
    // field's column.
    double printedTotal(const char *item, const QDate &od, const QDate &doDana, const QString &field)
    {
        const reports::ReportLayout layout = test::preparedBookRow(item, od, doDana).layout;
        const auto column = std::find_if(layout.columns.cbegin(), layout.columns.cend(),
                                         [&](const reports::ReportColumn &c) { return c.field == field; });
        if (column == layout.columns.cend())
            return 0;
        const test::PrintedSum sum = test::printedTotals(db(), item, od, doDana).value(column->caption);
        return core::readNumber(sum.total).value_or(0);
    }

    // The quantity, base, tax and total of the recapitulation of articles
    // by invoices over the period of 2026.
    std::vector<double> articleRecap(const QDate &od, const QDate &doDana)
    {
        const auto [layout, selection] = test::preparedBookRow("Rekapitulacija_artikala_po_racunima", od, doDana);
        const reports::ReportData data = reports::readReportData(db(), layout, selection);
        std::vector<double> sums;
        for (const char *field : {"Kolicina1", "Osnovica1", "Porez1", "Ukupno1"}) {
            const int column = data.requiredField(QLatin1String(field));
            double sum = 0;
            for (const QVariantList &r : data.rows)
                sum = core::round2(sum + r[column].toDouble());
            sums.push_back(sum);
        }
        return sums;
    }

    // The period's base and tax at the rates by the VAT return on the
    // period's form: its rows of the invoices at each of them.
    std::pair<double, double> vatReturn(const QDate &od, const QDate &doDana, const std::vector<int> &stope)
    {
        const books::ObrazacPdv obrazac = books::obrazacZaRazdoblje(doDana);
        const books::ObracunPdv obracun = books::ObracunPdvPoRacunima(db(), obrazac, 2026, od, doDana);
        double osnovica = 0, porez = 0;
        for (const books::RedakObrasca &redak : books::reciObrasca(obrazac))
            for (int stopa : stope)
                if (redak.izvor == books::IzvorRetka::Racuni && redak.stope == QList<int> { stopa }) {
                    osnovica += obracun.iznosi.value(redak.osnovica);
                    porez += obracun.iznosi.value(redak.porez);
                }
        return { core::round2(osnovica), core::round2(porez) };
    }

    double vatReturnTax(const QDate &od, const QDate &doDana, const std::vector<int> &stope)
    {
        return vatReturn(od, doDana, stope).second;
    }

    qint64 kupac = 0;
};

const QDate march1(2026, 3, 1);
const QDate march31(2026, 3, 31);

// The receipt of 100 + 25 cancelled the next day, and a wholesale
// invoice cancelled within the month, leave every total of March as it is
// without them: the counter-entry of each takes off what the invoice put
// in.
TEST_F(SalesCancellations, APeriodWithAnInvoiceAndItsCancellationTotalsAsThePeriodWithoutBoth)
{
    QMap<QString, QMap<QString, double>> with;
    for (const TaxReports &group : taxReports)
        for (const char *item : group.items)
            with[QLatin1String(item)] = totals(item, march1, march31);
    const std::vector<double> articles = articleRecap(march1, march31);
    remove(2026, 3);
    remove(2026, 4);
    remove(2026, 7);
    core::PoredajKnjiguIra(db(), 1, 2026, 1);
    EXPECT_EQ(articles, articleRecap(march1, march31));
    for (auto report = with.cbegin(); report != with.cend(); ++report) {
        SCOPED_TRACE(report.key().toStdString());
        EXPECT_EQ(report.value(), totals(report.key().toLatin1().constData(), march1, march31));
    }
}

// The tax each report shows for a period, alone or with its siblings of the
// other side, is the VAT return's at each rate: in March the invoices of
// the month less what was cancelled in it, also of February and of the
// year before; in February the invoice cancelled later still counts.
TEST_F(SalesCancellations, EachReportsTaxIsTheVatReturnsOfThePeriod)
{
    for (const auto &[od, doDana] : {std::pair{march1, march31}, std::pair{QDate(2026, 2, 1), QDate(2026, 2, 28)}}) {
        SCOPED_TRACE(od.toString(Qt::ISODate).toStdString());
        for (const TaxReports &group : taxReports) {
            for (const TaxField &field : group.fields) {
                double porez = 0;
                for (const char *item : group.items)
                    porez += totals(item, od, doDana).value(QLatin1String(field.porez));
                EXPECT_DOUBLE_EQ(core::round2(porez), vatReturnTax(od, doDana, field.stope))
                    << group.items.front() << " " << field.porez;
            }
        }
    }
    EXPECT_DOUBLE_EQ(vatReturnTax(march1, march31, { 25 }), 10 + 25 - 50 - 76);
    EXPECT_DOUBLE_EQ(vatReturnTax(march1, march31, { 5 }), 1);
    EXPECT_DOUBLE_EQ(vatReturnTax(march1, march31, { 13 }), 1.3);
}

// Weighed articles on three receipts of one April day and on two wholesale
// invoices, each line keeping its tax unrounded (0,1575 of 3,15 at 5 %):
// the first wholesale invoice has a service beside it (0,156 of 3,12), the
// second a line at 13 % (0,325 of 2,50). The tax every book and
// recapitulation prints is the documents' cents rate by rate, 3 × 0,16 +
// 0,31 + 0,16 at 5 % and 0,33 at 13 %, and so is the return's, where the
// lines make 0,94 at 5 % and the last invoice's tax over both rates at once
// 0,48. The tax reports by article and by service show each article's and
// service's lines in cents and close each tax group with the invoices'
// rounding, the service its cent added to the article's, so that together
// they too print the return's tax. The turnover book takes each invoice
// in those cents too: the last invoice's lines make 6,1325 with tax, its
// rates 3,15 + 0,16 + 2,50 + 0,33, so that April's turnover is 22,65, the
// return's base and tax and the book's columns, where its lines make 22,64.
TEST_F(SalesCancellations, WeighedArticlesPrintTheReturnsTaxInEveryBookAndRecapitulation)
{
    const Line weighed { "ART", 3.15, 5, 0.1575 };
    for (const Invoice &i : { Invoice { 2026, 21, 1, "2026-04-02", "", { weighed } },
             Invoice { 2026, 22, 1, "2026-04-02", "", { weighed } },
             Invoice { 2026, 23, 1, "2026-04-02", "", { weighed } },
             Invoice { 2026, 24, 2, "2026-04-03", "", { weighed, { "USL", 3.12, 5, 0.156 } } },
             Invoice { 2026, 25, 2, "2026-04-03", "", { weighed, { "ART", 2.5, 13, 0.325 } } } })
        post(i);
    core::PoredajKnjiguIra(db(), 1, 2026, 1);
    const QDate april1(2026, 4, 1);
    const QDate april30(2026, 4, 30);
    ASSERT_DOUBLE_EQ(vatReturnTax(april1, april30, { 5 }), 0.95);
    ASSERT_DOUBLE_EQ(vatReturnTax(april1, april30, { 13 }), 0.33);
    for (const TaxReports &group : taxReports)
        for (const TaxField &field : group.fields) {
            double porez = 0;
            for (const char *item : group.items)
                porez += printedTotal(item, april1, april30, QLatin1String(field.porez));
            EXPECT_DOUBLE_EQ(core::round2(porez), vatReturnTax(april1, april30, field.stope))
                << group.items.front() << " " << field.porez;
        }
    const double turnover = printedTotal("Knjiga_prometa", april1, april30, QStringLiteral("IZNOS"));
    const auto [osnovica, porez] = vatReturn(april1, april30, { 5, 13, 25 });
    EXPECT_DOUBLE_EQ(turnover, 22.65);
    EXPECT_DOUBLE_EQ(turnover, core::round2(osnovica + porez));
    double book = 0;
    for (const char *field :
        { "OSNOVICA0", "OSNOVICA5", "PDV5", "OSNOVICA13", "PDV13", "OSNOVICA25", "PDV25", "OSTALE_STOPE" })
        book += printedTotal("IRA_ukupno", april1, april30, QLatin1String(field));
    EXPECT_DOUBLE_EQ(turnover, core::round2(book));
    for (const TaxReports &group : taxReports) {
        double ukupno = 0;
        for (const char *item : group.items)
            ukupno += printedTotal(item, april1, april30, QLatin1String(group.ukupno));
        EXPECT_DOUBLE_EQ(core::round2(ukupno), turnover) << group.items.front() << " " << group.ukupno;
    }
}

// An invoice without lines, and its cancellation, still make their entries
// in the recapitulation, at nothing, beside the invoices summed from their
// lines.
TEST_F(SalesCancellations, TheRecapitulationListsAnInvoiceWithoutLinesAtNothing)
{
    post({2026, 8, 2, "2026-03-11", "2026-03-21", {}});
    const auto [layout, selection] = test::preparedBookRow("Rek_vrac_uk", march1, march31);
    const reports::ReportData data = reports::readReportData(db(), layout, selection);
    QStringList entries;
    for (const QVariantList &r : data.rows)
        entries << QStringLiteral("%1 %2 %3")
                       .arg(r[data.requiredField(QStringLiteral("Broj"))].toInt())
                       .arg(r[data.requiredField(QStringLiteral("DATUM"))].toString())
                       .arg(r[data.requiredField(QStringLiteral("UKUPNO_"))].toDouble());
    EXPECT_EQ(entries, (QStringList{
                           QStringLiteral("2 2026-03-10 125"),
                           QStringLiteral("4 2026-03-12 85"),
                           QStringLiteral("4 2026-03-20 -85"),
                           QStringLiteral("5 2026-03-03 -250"),
                           QStringLiteral("7 2026-03-16 45.2"),
                           QStringLiteral("7 2026-03-18 -45.2"),
                           QStringLiteral("8 2026-03-11 0"),
                           QStringLiteral("8 2026-03-21 0"),
                       }));
}

// The book prints the counter-entry under its own order number on the day
// of the cancellation, marked, after the invoice's entry; a cancellation
// of the year before's receipt is an entry of this year's book.
TEST_F(SalesCancellations, TheBookPrintsTheCounterEntryOnItsOwnDateAndNumber)
{
    const reports::ReportData data = bookOf2026(
        reports::readLayout(reports::reportFile(QStringLiteral("i-ra.rpt"))), "Query knjiga izlaznih računa5");
    QStringList entries;
    for (const QVariantList &r : data.rows)
        entries << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(r[data.requiredField(QStringLiteral("RBR"))].toInt())
                       .arg(r[data.requiredField(QStringLiteral("BROJ"))].toInt())
                       .arg(r[data.requiredField(QStringLiteral("DATUM"))].toString(),
                            r[data.requiredField(QStringLiteral("KUPAC"))].toString())
                       .arg(r[data.requiredField(QStringLiteral("UKUPNO"))].toDouble());
    EXPECT_EQ(entries, (QStringList{
                           QStringLiteral("1 5 2026-02-26 Kupac Ivo (storniran) 250"),
                           QStringLiteral("2 5 2026-03-03 Kupac Ivo (storno) -250"),
                           QStringLiteral("3 9 2026-03-04 Kupac Ivo (storno) -380"),
                           QStringLiteral("4 1 2026-03-05 Kupac Ivo 50"),
                           QStringLiteral("5 3 2026-03-05 Kupac Ivo (storniran) 125"),
                           QStringLiteral("6 3 2026-03-06 Kupac Ivo (storno) -125"),
                           QStringLiteral("7 2 2026-03-10 Kupac Ivo 125"),
                           QStringLiteral("8 4 2026-03-12 Kupac Ivo (storniran) 85"),
                           QStringLiteral("9 6 2026-03-15 Kupac Ivo 32.3"),
                           QStringLiteral("10 7 2026-03-16 Kupac Ivo (storniran) 45.2"),
                           QStringLiteral("11 7 2026-03-18 Kupac Ivo (storno) -45.2"),
                           QStringLiteral("12 4 2026-03-20 Kupac Ivo (storno) -85"),
                       }));
}

// The turnover book of a closed month stays as it was after a later
// cancellation: a receipt of 25 February for 15,96 cancelled on 10 March
// keeps its entry in February, and its counter-entry takes it off March on
// the day of the cancellation. Each month the book totals what the book of
// outgoing invoices does.
TEST_F(SalesCancellations, TheTurnoverBookKeepsAClosedMonthAndNetsACancellationOnItsDay)
{
    const QDate february1(2026, 2, 1);
    const QDate february28(2026, 2, 28);
    const auto turnover = [&](const QDate &od, const QDate &doDana) {
        return totals("Knjiga_prometa", od, doDana).value(QStringLiteral("IZNOS"));
    };
    const auto rows = [&](const QDate &od, const QDate &doDana) {
        const auto [layout, selection] = test::preparedBookRow("Knjiga_prometa", od, doDana);
        const reports::ReportData data = reports::readReportData(db(), layout, selection);
        QStringList entries;
        for (const QVariantList &r : data.rows)
            if (r[data.requiredField(QStringLiteral("BROJ"))].toInt() == 12)
                entries << QStringLiteral("%1 %2 %3")
                               .arg(r[data.requiredField(QStringLiteral("DATUM"))].toString(),
                                    r[data.requiredField(QStringLiteral("KUPAC"))].toString())
                               .arg(r[data.requiredField(QStringLiteral("IZNOS"))].toDouble());
        return entries.join(u'|').toStdString();
    };
    post({2026, 12, 1, "2026-02-25", "", {{"ART", 12.77}}});
    const double february = turnover(february1, february28);
    const double march = turnover(march1, march31);
    db().exec(QStringLiteral("UPDATE RACUNI SET STORNO = -1, DATUM_STORNA = '2026-03-10'"
                             " WHERE SKLADISTE = 1 AND IRA = 1 AND GODINA = 2026 AND \"BROJ RACUNA\" = 12"));
    core::PoredajKnjiguIra(db(), 1, 2026, 1);
    EXPECT_DOUBLE_EQ(turnover(february1, february28), february);
    EXPECT_DOUBLE_EQ(turnover(march1, march31), core::round2(march - 15.96));
    EXPECT_EQ(rows(february1, february28), "2026-02-25 Kupac Ivo (storniran) 15.96");
    EXPECT_EQ(rows(march1, march31), "2026-03-10 Kupac Ivo (storno) -15.96");
    for (const auto &[od, doDana] : {std::pair{february1, february28}, std::pair{march1, march31}})
        EXPECT_DOUBLE_EQ(turnover(od, doDana), totals("IRA_ukupno", od, doDana).value(QStringLiteral("UKUPNO")))
            << od.toString(Qt::ISODate).toStdString();
}

// The book by days lists a day's own entries before its cancellations of
// them: an invoice cancelled on its own date first as issued, a day of
// retail receipts before the counter-entry of its first receipt; read
// invoice by invoice as a file reads it, and grouped as a server does.
TEST_F(SalesCancellations, TheBookByDaysListsADaysOwnEntryBeforeItsCancellation)
{
    post({2026, 11, 2, "2026-03-25", "", {{"ART", 10}}});
    post({2026, 12, 2, "2026-03-25", "2026-03-25", {{"ART", 30}}});
    // The day's retail receipts, summed in one entry, the first of them
    // cancelled that day.
    post({2026, 13, 1, "2026-03-26", "2026-03-26", {{"ART", 20}}});
    post({2026, 14, 1, "2026-03-26", "", {{"ART", 40}}});
    for (const char *file : { "i-ra_d.rpt", "i-ra_d_prije_01_03_2012.rpt" })
        for (const bool grouped : { false, true }) {
            SCOPED_TRACE(std::string(file) + (grouped ? " grouped" : " by invoice"));
            reports::ReportLayout layout = reports::readLayout(reports::reportFile(QLatin1String(file)));
            // A layout without a server's statement reads grouped on both.
            if (grouped && !layout.serverQuery.isEmpty())
                layout.query = layout.serverQuery;
            const reports::ReportData data = bookOf2026(layout, "Query knjiga izlaznih računa6");
            QStringList day;
            for (const QVariantList &r : data.rows)
                if (r[data.requiredField(QStringLiteral("DATUM"))].toString() >= QStringLiteral("2026-03-25"))
                    day << r[data.requiredField(QStringLiteral("BROJEVI"))].toString() + u' '
                               + r[data.requiredField(QStringLiteral("KUPAC"))].toString();
            EXPECT_EQ(day, (QStringList{ QStringLiteral("11 Kupac Ivo"), QStringLiteral("12 Kupac Ivo (storniran)"),
                               QStringLiteral("12 Kupac Ivo (storno)"), QStringLiteral("13-14 Maloprodaja"),
                               QStringLiteral("13 Kupac Ivo (storno)") }));
        }
}

// The printed book gives a customer's name of 26 letters at most two lines
// and keeps "(storniran)" whole, beside amounts of a busy month: in every
// layout of the book, by entries and by days.
TEST_F(SalesCancellations, ThePrintedBookGivesANameAtMostTwoLinesAndKeepsItsMarkWhole)
{
    const struct
    {
        const char *kupac;
        qsizetype mostLines;
    } customers[] = {
        { "Trgovački obrt Ivan Horvat", 2 },
        { "Trgovački obrt Ivan Horvat (storniran)", 3 },
        { "Kupac Ivo (storniran)", 2 },
    };
    for (const char *file : { "i-ra.rpt", "i-ra_prije_01_03_2012.rpt", "i-ra_d.rpt", "i-ra_d_prije_01_03_2012.rpt" })
        for (const auto &c : customers) {
            SCOPED_TRACE(std::string(file) + " " + c.kupac);
            const reports::ReportLayout layout = reports::readLayout(reports::reportFile(QLatin1String(file)));
            reports::ReportData data;
            QVariantList row;
            qsizetype kupac = -1;
            for (const reports::ReportColumn &column : layout.columns) {
                data.fields << column.field;
                if (column.field == QLatin1String("KUPAC")) {
                    kupac = row.size();
                    row << QString::fromUtf8(c.kupac);
                } else if (column.field == QLatin1String("DATUM")) {
                    row << QStringLiteral("2026-03-05");
                } else {
                    row << (column.isNumber() ? QVariant(123456.78) : QVariant(QStringLiteral("1234-1298")));
                }
            }
            ASSERT_GE(kupac, 0);
            data.rows = { row };
            const reports::ReportPages pages = reports::layOutReportPages(layout, {}, data, {});
            const reports::ReportLine *shown = nullptr;
            for (const reports::ReportPage &page : pages)
                for (const reports::ReportLine &line : page.lines)
                    if (line.kind == reports::ReportLine::Kind::Row)
                        shown = &line;
            ASSERT_TRUE(shown);
            const QStringList lines = reports::cellLinesOf(*shown)[kupac].lines;
            EXPECT_LE(lines.size(), c.mostLines) << lines.join(u'/').toStdString();
            if (QString::fromUtf8(c.kupac).contains(QStringLiteral("(storniran)"))) {
                EXPECT_TRUE(lines.last().endsWith(QStringLiteral("(storniran)"))) << lines.join(u'/').toStdString();
            }
        }
}

// Each report reads the entries of its period along indexes, the
// cancellations of the period too, whatever year their invoices are of;
// and the lines of each entry along theirs.
TEST_F(SalesCancellations, EachReportReadsItsPeriodAlongIndexes)
{
    for (const TaxReports &group : taxReports)
        for (const char *item : group.items) {
            SCOPED_TRACE(item);
            const auto [layout, selection] = test::preparedBookRow(item, march1, march31);
            const reports::ReportQuery query = reports::reportQuery(layout.queryOn(db().onServer()), selection, 0);
            const QString sql = db().engineSql(query.sql);
            EXPECT_EQ(test::fullScans(db(), sql, query.values), "") << sql.toStdString();
        }
}

// Each book gives the same rows in the same order however it is read:
// invoice by invoice as a file reads the books of the form before 1 March
// 2012 and grouped as a server reads them, and the grouped books with
// their first entries or days read ahead, wherever they are cut, as read
// whole: cancellations netted on their dates, an invoice without lines at
// nothing, a day's retail receipts in one row, at the rates of either form
// of the book (10, 22 and 23 % and any other beside today's), for a
// month, the month before, the whole year and a range of numbers. This
// year's invoice 9 is cancelled in March as the receipt 9 of the year
// before is, so that two counter-entries bear one number.
TEST_F(SalesCancellations, EachBookReadsTheSameRowsInvoiceByInvoiceAsGrouped)
{
    post({2026, 8, 2, "2026-03-11", "2026-03-21", {}});
    post({2026, 9, 2, "2026-03-13", "2026-03-23", {{"ART", 70}}});
    post({2026, 10, 2, "2026-03-22", "", {{"ART", 30, 10}, {"USL", 15, 7}}});
    post({2026, 11, 1, "2026-03-22", "", {{"ART", 12, 22}, {"ART", 9, 23}}});
    // Numbered by date as before a report, so that no two entries tie.
    core::PoredajKnjiguIra(db(), 1, 2026, 1);
    const struct
    {
        const char *item, *layout;
    } books[] = {
        { "IRA_ukupno", "i-ra.rpt" },
        { "IRA_ukupno", "i-ra_prije_01_03_2012.rpt" },
        { "IRA_ukupno_po_danima", "i-ra_d.rpt" },
        { "IRA_ukupno_po_danima", "i-ra_d_prije_01_03_2012.rpt" },
        { "Knjiga_prometa", "kpr.rpt" },
    };
    const struct
    {
        QDate od, doDana;
        int brojOd = 1, brojDo = 99;
    } periods[] = { { march1, march31 }, { QDate(2026, 2, 1), QDate(2026, 2, 28) },
        { QDate(2026, 1, 1), QDate(2026, 12, 31) }, { march1, march31, 3, 7 } };
    const auto rowsOf = [&](const reports::ReportLayout &layout, const reports::SqlCondition &selection) {
        const reports::ReportData data = reports::readReportData(db(), layout, selection);
        QStringList rows;
        for (const QVariantList &r : data.rows) {
            QStringList cells;
            for (const reports::ReportColumn &c : layout.columns)
                cells << r[data.requiredField(c.field)].toString();
            rows << cells.join(u'|');
        }
        return rows;
    };
    for (const auto &book : books)
        for (const auto &period : periods) {
            SCOPED_TRACE(std::string(book.layout) + " " + period.od.toString(Qt::ISODate).toStdString() + " "
                         + std::to_string(period.brojOd) + "-" + std::to_string(period.brojDo));
            const reports::SqlCondition selection =
                test::preparedBookRow(book.item, period.od, period.doDana, period.brojOd, period.brojDo).selection;
            reports::ReportLayout grouped = reports::readLayout(reports::reportFile(QLatin1String(book.layout)));
            if (!grouped.serverQuery.isEmpty())
                grouped.query = grouped.serverQuery;
            const QStringList rows = rowsOf(grouped, selection);
            EXPECT_FALSE(rows.isEmpty());
            if (!grouped.serverQuery.isEmpty()) {
                reports::ReportLayout byInvoice = grouped;
                byInvoice.query = reports::readLayout(reports::reportFile(QLatin1String(book.layout))).query;
                byInvoice.serverQuery.clear();
                EXPECT_EQ(rowsOf(byInvoice, selection), rows);
            }
            if (!grouped.firstKeys.query.isEmpty())
                for (int ahead = 1; ahead <= rows.size(); ++ahead) {
                    grouped.firstKeys.count = ahead;
                    EXPECT_EQ(rowsOf(grouped, selection), rows) << ahead << " read ahead";
                }
        }
}

} // namespace
