#include "reports/prints/stocktakingprints.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/salesprintfixture.h"
#include "support/gui.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Stock-taking 14 of warehouse 2 in 2012 and lines being counted by two
// program instances.
class StocktakingPrints : public test::SalesPrintFixture
{
protected:
    void SetUp() override
    {
        SalesPrintFixture::SetUp();
        state().MultiuserSifra = 41;
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (2, 'Veleprodaja Split')"));
        db().exec(QStringLiteral("INSERT INTO INVENTURE (SKLADISTE, GODINA, BROJ_INVENTURE, DATUM)"
                                 " VALUES (2, 2012, 14, '2012-12-31')"));
    }

    // A line: lot, article, price, book and counted quantity; values at the price.
    void line(const QString &table, const QVariantList &key, int primka, int sifra, double cijena, double knjizno,
              double stvarno, double porez = 25)
    {
        QVariantList values = key;
        values << primka << sifra << cijena << knjizno << knjizno * cijena << stvarno << stvarno * cijena << porez;
        const bool temporary = table.endsWith(QLatin1String("PRIVREMENO"));
        db().exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, %2, BROJ_PRIMKE, SIFRA_ARTIKLA, V_CIJENA,"
                                 " KNJIZNO_KOLICINA, KNJIZNO_VRIJEDNOST, STVARNO_KOLICINA, STVARNO_VRIJEDNOST, %3)"
                                 " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                      .arg(table, temporary ? QStringLiteral("Multiuser_sifra") : QStringLiteral("BROJ_INVENTURE"),
                           temporary ? QStringLiteral("BROJ_INVENTURE") : QStringLiteral("\"POREZ_%\"")),
                  values);
    }

    void posted(int primka, int sifra, double cijena, double knjizno, double stvarno, double porez = 25)
    {
        line(QStringLiteral("STAVKE_INVENTURA"), {2, 2012, 14}, primka, sifra, cijena, knjizno, stvarno, porez);
    }

    // A count begun by a program instance in a warehouse, and a lot there.
    void begun(int multiuser, int skladiste)
    {
        db().exec(QStringLiteral("INSERT INTO INVENTURE_PRIVREMENO (Multiuser_sifra, SKLADISTE, GODINA, BROJ_INVENTURE)"
                                 " VALUES (?, ?, 2012, 1)"),
                  {multiuser, skladiste});
    }
    void lot(int skladiste, int primka, int sifra, double kolicina)
    {
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA,"
                                 " \"VELEPRODAJNA CIJENA\") VALUES (?, 2012, ?, ?, ?, 10)"),
                  {skladiste, primka, sifra, kolicina});
    }
    // A lot counted in the instance's count (number 1).
    void counting(int multiuser, int skladiste, int primka, int sifra, double knjizno, double stvarno)
    {
        line(QStringLiteral("STAVKE_INVENTURA_PRIVREMENO"), {skladiste, 2012, multiuser}, primka, sifra, 10, knjizno,
             stvarno, 1);
    }
};

TEST_F(StocktakingPrints, EachPrintHandsOverItsFileAndSelection)
{
    state().GodinaKnjizenja = 2013;
    const QString posted = QStringLiteral(
        "{STAVKE_INVENTURA.SKLADISTE}=2 AND {STAVKE_INVENTURA.GODINA}=2013 AND {STAVKE_INVENTURA.BROJ_INVENTURE}=14"
        " AND ({STAVKE_INVENTURA.KNJIZNO_KOLICINA}<>0 OR {STAVKE_INVENTURA.STVARNO_KOLICINA}<>0)");
    const struct
    {
        std::function<void()> print;
        QString file;
        QString selection;
        QString subreportSelection;
    } cases[] = {
        {[] { reports::IspisInventure(2, 14, 1); }, QStringLiteral("inventura.rpt"), posted, posted},
        {[] { reports::IspisInventureURadu(2, 1); }, QStringLiteral("inventura_pr.rpt"),
         QStringLiteral("{STAVKE_INVENTURE_U_RADU.SKLADISTE}=2 AND {STAVKE_INVENTURE_U_RADU.GODINA}=2013"
                        " AND {STAVKE_INVENTURE_U_RADU.Multiuser_sifra}=41"
                        " AND ({STAVKE_INVENTURE_U_RADU.KNJIZNO_KOLICINA}<>0"
                        " OR {STAVKE_INVENTURE_U_RADU.STVARNO_KOLICINA}<>0)"),
         QString()},
        {[] { reports::IspisInventurneListe(2, 1); }, QStringLiteral("inv_l.rpt"),
         QStringLiteral("{NABAVE.SKLADISTE}=2 AND {NABAVE.GODINA}=2013"), QString()},
    };
    reports::ReportControl &control = reports::reportControl();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        control.setFormula(0, QStringLiteral("DodatniTekst= 'prije'"));
        const qsizetype before = printed.size();
        c.print();
        EXPECT_EQ(printed.size(), before + 1);
        EXPECT_EQ(control.reportFileName(), layoutPath(c.file));
        EXPECT_EQ(control.mainReport().selection, c.selection);
        EXPECT_TRUE(control.mainReport().formulas.isEmpty());
        EXPECT_EQ(control.subreport(QStringLiteral("inventura_porez.rpt")).selection, c.subreportSelection);
        EXPECT_TRUE(control.subreportToChange().isEmpty());
        control = reports::ReportControl();
        control.setPrinterOutput([this](const reports::Report &report) { printed.append(report); });
    }
}

TEST_F(StocktakingPrints, APostedStocktakingPrintsItsCountedLinesTotalsAndTaxRecap)
{
    posted(1, jakna, 100, 5, 0);     // missing
    posted(2, knjiga, 20, 0, 3, 13); // found
    posted(3, knjiga, 20, 0, 0, 13); // nothing to tell
    posted(4, knjiga, 20, -2, 1, 13);
    reports::IspisInventure(2, 14, 1);
    ASSERT_EQ(printed.size(), 1);
    const QString text = test::pdfText(printed.first(), folder.filePath(QStringLiteral("inventura.pdf")));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    for (const QString &expected : {QStringLiteral("INVENTURA br. 14/2012"), QStringLiteral("Prodavač d.o.o."),
                                    QStringLiteral("OIB: 12345678903"), QStringLiteral("Veleprodaja Split"),
                                    QStringLiteral("31.12.2012")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("Jakna zimska"), QStringLiteral("100,00"), QStringLiteral("5,00"),
                              QStringLiteral("0,00"), QStringLiteral("-5,00"), QStringLiteral("500,00"),
                              QStringLiteral("0,00"), QStringLiteral("-500,00")}))
        << text.toStdString();
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("Knjiga o vrtu"), QStringLiteral("2"), QStringLiteral("0,00"),
                              QStringLiteral("3,00"), QStringLiteral("3,00"), QStringLiteral("60,00")}));
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("Knjiga o vrtu"), QStringLiteral("4"), QStringLiteral("-2,00"),
                              QStringLiteral("1,00"), QStringLiteral("3,00")}));
    const QStringList texts = reportTexts(printed.first());
    EXPECT_FALSE(texts.contains(QStringLiteral("3"))) << "lot 3 has nothing counted";
    // Totals: book 500 - 40 = 460, counted 60 + 20 = 80; by rate 25 % and 13 %.
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("Ukupno"), QStringLiteral("460,00"), QStringLiteral("80,00"),
                              QStringLiteral("-380,00")}));
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("13,00"), QStringLiteral("-40,00"), QStringLiteral("80,00"),
                              QStringLiteral("120,00")}));
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("25,00"), QStringLiteral("500,00"), QStringLiteral("0,00"),
                              QStringLiteral("-500,00")}));
}

// The count's lines are its warehouse's lots, counted or not, as this
// instance counts them.
TEST_F(StocktakingPrints, TheCountInProgressShowsOnlyThisInstancesCountedLines)
{
    begun(41, 2);
    begun(77, 2);
    lot(2, 1, jakna, 4); // not counted: the book is its count
    lot(2, 2, knjiga, 0); // not counted yet
    lot(2, 3, knjiga, 0);
    counting(77, 2, 3, knjiga, 0, 9); // another instance's
    lot(3, 4, knjiga, 8); // another warehouse
    reports::IspisInventureURadu(2, 0);
    ASSERT_EQ(previews().size(), 1);
    reports::ReportPreviewWindow *preview = previews().first();
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("Ispis inventure u radu"));
    QStringList texts = reportTexts(preview->report());
    EXPECT_TRUE(texts.contains(QStringLiteral("Jakna zimska")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Knjiga o vrtu")));

    // Once something is counted for it, the line is printed.
    counting(41, 2, 2, knjiga, 0, 1);
    reports::IspisInventureURadu(2, 1);
    ASSERT_EQ(printed.size(), 1);
    texts = reportTexts(printed.first());
    EXPECT_EQ(texts.count(QStringLiteral("Knjiga o vrtu")), 1);
}

TEST_F(StocktakingPrints, TheCountListListsTheWarehousesLotsInStock)
{
    db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA)"
                             " VALUES (2, 2012, 1, ?, 6), (2, 2012, 2, ?, 0), (3, 2012, 3, ?, 5)"),
              {jakna, knjiga, knjiga});
    reports::IspisInventurneListe(2, 0);
    ASSERT_EQ(previews().size(), 1);
    EXPECT_TRUE(previews().first()->windowTitle().startsWith(QStringLiteral("Ispis inventure br. ")));
    const QStringList texts = reportTexts(previews().first()->report());
    EXPECT_TRUE(texts.contains(QStringLiteral("Jakna zimska")));
    EXPECT_TRUE(texts.contains(QStringLiteral("6,00")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Knjiga o vrtu")));
}

TEST_F(StocktakingPrints, AFailedPrintIsToldAndTheNextPrintAddressesTheMainReport)
{
    posted(1, jakna, 100, 5, 5);
    // The tax recap's layout is missing: the error comes while the main
    // report's run reads its subreports.
    QFile::remove(layoutPath(QStringLiteral("inventura_porez.rpt")));
    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    reports::IspisInventure(2, 14, 0);
    EXPECT_TRUE(message.contains(QStringLiteral("inventura_porez.rpt"))) << message.toStdString();
    EXPECT_TRUE(previews().isEmpty()) << "a failure other than a stop closes the preview";
    EXPECT_TRUE(reports::reportControl().subreportToChange().isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    QFile::remove(layoutPath(QStringLiteral("inventura.rpt")));
    test::answerMessage(QStringLiteral("U redu"), &message);
    reports::IspisInventure(2, 14, 1);
    EXPECT_TRUE(message.contains(QStringLiteral("inventura.rpt"))) << message.toStdString();
    EXPECT_TRUE(printed.isEmpty());
}

} // namespace
