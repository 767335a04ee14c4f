/*
 * Drives the price change window as a user would and reads the print from the preview it opens.
 * SetUp stores change 7 of warehouse 1 in 2012 with two lines, and printedFromWindow shows that
 * change, clicks the print button and returns the preview's text. The tests look for the rows with
 * their value differences, and for the different heading and date of a cancelled change.
 */
#include "kit/documentwindow.h"
#include "reports/prints/documentprints.h"
#include "reports/salesprintfixture.h"
#include "stock/pricechanges/pricechangewindow.h"
#include "support/gui.h"
#include "support/pdftext.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

using namespace velto;

namespace pricechangetests {

// A posted price change of two lots, printed as the window prints it.
class PriceChangePrint : public test::SalesPrintFixture
{
protected:
    void SetUp() override
    {
        SalesPrintFixture::SetUp();
        // The current warehouse has to match the SKLADISTE 1 of the rows below, since the window
        // is given just the number and date of the change.
        state().SifraSkladista = 1;
        db().exec(QStringLiteral("INSERT INTO IZMJENE_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, DATUM) "
                                 "VALUES (1, 2012, 7, '2012-05-04')"));
        // The lambda takes the article before the receipt number, but the SQL lists BROJ_PRIMKE
        // first, so the bound values are swapped on purpose. Keep both orders in step when adding
        // a column.
        const auto line = [&](int artikal, int primka, double kolicina, double stara, double nova) {
            db().exec(QStringLiteral("INSERT INTO STAVKE_IZMJENA_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, "
                                     "BROJ_PRIMKE, ARTIKAL, KOLICINA, STARA_CIJENA, NOVA_CIJENA) "
                                     "VALUES (1, 2012, 7, ?, ?, ?, ?, ?)"),
                { primka, artikal, kolicina, stara, nova });
        };
        line(jakna, 3, 1200, 1250.5, 1300);
        line(knjiga, 0, 4, 20, 19.99);
    }

    // The window of the posted change prints it into a preview.
    QString printedFromWindow()
    {
        auto *window = new stock::PriceChangeWindow;
        window->showPostedChange(7, QStringLiteral("04.05.2012"));
        window->show();
        auto *print = test::child<QPushButton>(window, QStringLiteral("Command3"));
        QTest::mouseClick(print, Qt::LeftButton);
        // The window goes before the previews are read, so the preview and its report must outlive
        // the window that opened them.
        delete window;
        const QList<reports::ReportPreviewWindow *> open = previews();
        // No preview, or more than one, gives an empty string, which stops the calling test at its
        // ASSERT_FALSE.
        if (open.size() != 1)
            return {};
        return test::pdfText(open.first()->report(), folder.filePath(QStringLiteral("izmjena.pdf")));
    }
};

TEST_F(PriceChangePrint, ThePrintShowsEachLotsOldAndNewPrice)
{
    const QString text = printedFromWindow();
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    EXPECT_TRUE(text.contains(QStringLiteral("IZMJENA CIJENA br. 7"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Datum: 04.05.2012"))) << text.toStdString();
    // The last column is quantity times the price difference: 1200 × (1300 − 1250.5) = 59400.
    EXPECT_TRUE(test::hasRow(text,
        { QStringLiteral("J-01"), QStringLiteral("Jakna zimska"), QStringLiteral("1.200,00"),
            QStringLiteral("1.250,50"), QStringLiteral("1.300,00"), QStringLiteral("59.400,00") }))
        << text.toStdString();
    // A lowered price gives a negative value: 4 × (19.99 − 20) = −0.04.
    EXPECT_TRUE(test::hasRow(text,
        { QStringLiteral("K-02"), QStringLiteral("Knjiga o vrtu"), QStringLiteral("4,00"), QStringLiteral("20,00"),
            QStringLiteral("19,99"), QStringLiteral("-0,04") }))
        << text.toStdString();
}

TEST_F(PriceChangePrint, ACancelledChangePrintsItsCancellation)
{
    // The change is cancelled before the window is created, so the window and its print both meet
    // the cancelled state.
    db().exec(QStringLiteral("UPDATE IZMJENE_CIJENA SET STORNO = -1, DATUM_STORNA = '2012-06-01'"));
    const QString text = printedFromWindow();
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    EXPECT_TRUE(text.contains(QStringLiteral("STORNO IZMJENE CIJENA br. 7"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Datum storna: 01.06.2012"))) << text.toStdString();
}

} // namespace
