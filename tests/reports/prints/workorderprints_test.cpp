/*
 * Prints work orders through two entry points, one for a posted order and one for the order still
 * being composed, and checks each result at two levels. The first level is the report control,
 * whose layout name and selection strings show which rows were asked for. The second is the
 * output, where the text shows which rows arrived. Fixture data is arranged so that a row picked
 * by the wrong key brings in an article or quantity that the test looks for and expects not to
 * find. The last test takes the layout away and checks what the print leaves behind.
 */
#include "reports/prints/workorderprints.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/salesprintfixture.h"
#include "support/gui.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Work order 25 of warehouse 3 in 2012 (materials: 2 jackets from lot 1 at
// 40, costs: work 3 h at 15), and work orders being composed by instances
// 41 (production code 42) and 77 (production code 78).
class WorkOrderPrints : public test::SalesPrintFixture
{
protected:
    // The base set-up runs first because the lines after it work on its state, articles and
    // database. Order 26 gets a material but no cost line, and its article differs from that of
    // order 25, so either order's rows can be told apart in a print.
    void SetUp() override
    {
        SalesPrintFixture::SetUp();
        state().MultiuserSifra = 41;
        state().MultiuserSifraProizvodnje = 42;
        proizvod = article(QStringLiteral("P-09"), QStringLiteral("Kaput gotovi"));
        db().exec(QStringLiteral("INSERT INTO RADNI_NALOZI (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, OPIS, DATUM)"
                                 " VALUES (3, 2012, 25, 'Šivanje kaputa', '2012-05-10'),"
                                 " (3, 2012, 26, 'Bez troškova', '2012-05-11')"));
        material(QStringLiteral("STAVKE_RADNIH_NALOGA"), {3, 2012, 25}, jakna, 2, 40);
        material(QStringLiteral("STAVKE_RADNIH_NALOGA"), {3, 2012, 26}, knjiga, 1, 7);
        db().exec(QStringLiteral("INSERT INTO STAVKE_RADNIH_NALOGA_TROSKOVI (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, OPIS,"
                                 " KOLICINA, CIJENA, VRIJEDNOST) VALUES (3, 2012, 25, 'Rad krojača', 3, 15, 45)"));
    }

    // Adds one material line to either the posted or the temporary table. The key holds warehouse,
    // year and then the order number or, for a temporary table, the instance code. The value is
    // computed here: 2 at 40 is stored as 80.
    void material(const QString &table, const QVariantList &key, int sifra, double kolicina, double cijena)
    {
        // The table's suffix alone decides which column the third key part goes into.
        const bool temporary = table.endsWith(QLatin1String("PRIVREMENO"));
        QVariantList values = key;
        // The placeholders are positional, so this order must match the column list above the
        // VALUES.
        values << sifra << kolicina << cijena << kolicina * cijena;
        db().exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, %2, SIFRA_ARTIKLA, KOLICINA, NABAVNA_CIJENA,"
                                 " NABAVNA_VRIJEDNOST, BROJ_PRIMKE) VALUES (?, ?, ?, ?, ?, ?, ?, 1)")
                      .arg(table, temporary ? QStringLiteral("Multiuser_sifra") : QStringLiteral("BROJ_RADNOG_NALOGA")),
                  values);
    }

    // Adds a produced article to the temporary receiving-note lines. Warehouse, year and note
    // number are the same for each call, so only the code passed in separates one owner's lines
    // from another's.
    void product(int multiuser, int sifra, double kolicina)
    {
        db().exec(QStringLiteral("INSERT INTO STAVKE_PRIMKE_PRIVREMENO (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA,"
                                 " KOLICINA, Multiuser_sifra) VALUES (3, 2012, 0, 'ART', ?, ?, ?)"),
                  {sifra, kolicina, multiuser});
    }

    int proizvod = 0;
};

TEST_F(WorkOrderPrints, APostedWorkOrderSelectsItsMaterialsAndCosts)
{
    // With 1 as the last argument the report lands in printed; the call with 0 further down opens
    // a preview instead.
    reports::IspisRadnogNaloga(3, 25, 1);
    ASSERT_EQ(printed.size(), 1);
    reports::ReportControl &control = reports::reportControl();
    EXPECT_EQ(control.reportFileName(), layoutPath(QStringLiteral("r_nalog.rpt")));
    EXPECT_EQ(control.mainReport().selection,
              QStringLiteral("{STAVKE_RADNIH_NALOGA.SKLADISTE}=3 AND {STAVKE_RADNIH_NALOGA.GODINA}=2012"
                             " AND {STAVKE_RADNIH_NALOGA.BROJ_RADNOG_NALOGA}=25"));
    // The costs sit in a table of their own, so the subreport needs its own selection with the
    // same three key parts.
    const reports::ReportSource costs = control.subreport(QStringLiteral("r_nalog_troskovi"));
    EXPECT_EQ(costs.selection,
              QStringLiteral("{STAVKE_RADNIH_NALOGA_TROSKOVI.SKLADISTE}=3 AND {STAVKE_RADNIH_NALOGA_TROSKOVI.GODINA}=2012"
                             " AND {STAVKE_RADNIH_NALOGA_TROSKOVI.BROJ_RADNOG_NALOGA}=25"));
    EXPECT_EQ(costs.dataFiles.value(0), company.path());
    EXPECT_TRUE(control.subreportToChange().isEmpty());

    const QString text = test::pdfText(printed.first(), folder.filePath(QStringLiteral("r_nalog.pdf")));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    for (const QString &expected : {QStringLiteral("RADNI NALOG br. 25/2012"), QStringLiteral("Prodavač d.o.o."),
                                    QStringLiteral("10.05.2012"), QStringLiteral("Šivanje kaputa"),
                                    QStringLiteral("Utrošeni materijal"), QStringLiteral("Troškovi")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("Jakna zimska"), QStringLiteral("2,00"), QStringLiteral("40,00"),
                              QStringLiteral("80,00")}))
        << text.toStdString();
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("Rad krojača"), QStringLiteral("3,00"), QStringLiteral("15,00"),
                              QStringLiteral("45,00")}));
    // This article is used only by order 26, so finding it would mean the selection let another
    // order's materials in.
    EXPECT_FALSE(text.contains(QStringLiteral("Knjiga o vrtu")));

    // A work order without cost lines prints with an empty cost table.
    reports::IspisRadnogNaloga(3, 26, 0);
    // The earlier print opened no preview, so exactly one is expected, and first() below relies on
    // it.
    ASSERT_EQ(previews().size(), 1);
    EXPECT_EQ(previews().first()->windowTitle(), QStringLiteral("Ispis radnog naloga br. 26"));
    const QStringList texts = reportTexts(previews().first()->report());
    EXPECT_TRUE(texts.contains(QStringLiteral("Knjiga o vrtu")));
    // The same control served order 25 just before, so this also shows that its cost selection did
    // not carry over.
    EXPECT_FALSE(texts.contains(QStringLiteral("Rad krojača")));
}

TEST_F(WorkOrderPrints, TheWorkOrderInProgressShowsOnlyThisInstancesMaterialsAndProducts)
{
    material(QStringLiteral("STAVKE_RADNIH_NALOGA_PRIVREMENO"), {3, 2012, 41}, jakna, 4, 40);
    material(QStringLiteral("STAVKE_RADNIH_NALOGA_PRIVREMENO"), {5, 2011, 41}, knjiga, 1, 7); // any warehouse, year
    material(QStringLiteral("STAVKE_RADNIH_NALOGA_PRIVREMENO"), {3, 2012, 77}, knjiga, 9, 7);
    product(42, proizvod, 2);
    product(78, proizvod, 5);
    product(41, jakna, 11); // the instance's own receiving note

    reports::IspisRadnogNalogaUIzradi(0);
    reports::ReportControl &control = reports::reportControl();
    EXPECT_EQ(control.reportFileName(), layoutPath(QStringLiteral("r_nalog_p.rpt")));
    // Warehouse and year are left out of this selection, which is why the line from warehouse 5 in
    // 2011 is expected in the print.
    EXPECT_EQ(control.mainReport().selection, QStringLiteral("{STAVKE_RADNIH_NALOGA_PRIVREMENO.Multiuser_sifra}=41"));
    EXPECT_EQ(control.subreport(QStringLiteral("r_nalog_p1.rpt")).selection,
              QStringLiteral("{STAVKE_PRIMKE_PRIVREMENO.Multiuser_sifra}=42"));
    ASSERT_EQ(previews().size(), 1);
    EXPECT_EQ(previews().first()->windowTitle(), QStringLiteral("Ispis radnog naloga u izradi"));
    // These are separate texts, and contains on the list matches a whole entry, so 5,00 would not
    // be found inside 15,00. Each quantity looked for marks one source: 2 the product under code
    // 42, 5 the one under 78, 11 the one under 41, 4 this instance's jackets, and 9 the material
    // of instance 77.
    const QStringList texts = reportTexts(previews().first()->report());
    EXPECT_TRUE(texts.contains(QStringLiteral("Kaput gotovi")));
    EXPECT_TRUE(texts.contains(QStringLiteral("2,00")));
    EXPECT_FALSE(texts.contains(QStringLiteral("5,00")));
    EXPECT_FALSE(texts.contains(QStringLiteral("11,00")));
    EXPECT_TRUE(texts.contains(QStringLiteral("4,00")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Knjiga o vrtu")));
    EXPECT_FALSE(texts.contains(QStringLiteral("9,00")));
}

TEST_F(WorkOrderPrints, AMissingLayoutIsToldAndThePrintReturns)
{
    QFile::remove(layoutPath(QStringLiteral("r_nalog.rpt")));
    QString message;
    // The answer is arranged before the print, since the message comes up while the print call is
    // still running.
    test::answerMessage(QStringLiteral("U redu"), &message);
    reports::IspisRadnogNaloga(3, 25, 1);
    EXPECT_TRUE(message.contains(QStringLiteral("r_nalog.rpt"))) << message.toStdString();
    EXPECT_TRUE(printed.isEmpty());
    // A failed print must also leave the shared control with no subreport selected and the
    // application without an override cursor.
    EXPECT_TRUE(reports::reportControl().subreportToChange().isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
