/*
 * Checks the dialog that offers the currencies with a rate on a given day and writes the chosen
 * name and rate into the caller's ValutaITecaj. That value starts as "staro" and 3, so the tests
 * can tell a choice, a cancelled dialog and a dialog still open apart by what it holds afterwards.
 * Tests that inspect the dialog build it and call show(); those that go through the static
 * choose() register their clicks first, because that call returns only when the dialog has closed.
 */
#include "kit/boundcombo.h"
#include "masterdata/currencychoicedialog.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

class IzborValute : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state().PutanjaBaze = company.location();
        company.db().exec(
            QStringLiteral("INSERT INTO VALUTE (SIFRA, NAZIV) VALUES (2, 'USD'), (3, 'GBP'), (4, 'CHF')"));
        // CHF has no rate on the day, USD only on the day before.
        company.db().exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES"
                                         " (1, '2026-03-02', 1), (3, '2026-03-02', 1.15), (2, '2026-03-01', 0.9)"));
    }

    static QStringList offered(const masterdata::CurrencyChoiceDialog &dialog)
    {
        QStringList all;
        // Reads the column that the list itself shows, so the check does not depend on where the
        // name stands in the model.
        for (int row = 0; row < dialog.currencyList->model()->rowCount(); ++row)
            all << dialog.currencyList->model()->index(row, dialog.currencyList->modelColumn()).data().toString();
        return all;
    }

    // Chooses the currency of this name in the open dialog, as a click does.
    static void highlight(QWidget *dialog, const QString &name)
    {
        auto *list = test::child<kit::BoundList>(dialog, QStringLiteral("List1"));
        list->setShownText(name);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->currentIndex()).center());
    }

    test::TempCompany company;
    const QDate day { 2026, 3, 2 };
    // The calling window, as an invoice header keeps it.
    masterdata::ValutaITecaj prozor { QStringLiteral("staro"), 3.0 };
};

TEST_F(IzborValute, OffersTheCurrenciesWithARateOnTheDayAndHandsBackNameAndRate)
{
    masterdata::CurrencyChoiceDialog dialog(day, prozor);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Izbor valute"));
    // An earlier rate is not carried forward: the 0.9 of March 1 does not make USD a choice on
    // March 2.
    EXPECT_EQ(offered(dialog), (QStringList { "EUR", "GBP" }));

    highlight(&dialog, QStringLiteral("GBP"));
    dialog.acceptButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(prozor.Valuta, QStringLiteral("GBP"));
    EXPECT_DOUBLE_EQ(prozor.Tecaj, 1.15);
}

TEST_F(IzborValute, DoubleClickChoosesAsPrihvatiDoes)
{
    test::whenModalShown([](QWidget *dialog) {
        auto *list = test::child<kit::BoundList>(dialog, QStringLiteral("List1"));
        list->setShownText(QStringLiteral("EUR"));
        // A double-click is the press and release of the first click, then the second.
        const QPoint at = list->visualRect(list->currentIndex()).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    });
    masterdata::CurrencyChoiceDialog::choose(day, prozor);
    EXPECT_EQ(prozor.Valuta, QStringLiteral("EUR"));
    EXPECT_DOUBLE_EQ(prozor.Tecaj, 1.0);
}

TEST_F(IzborValute, OdustaniAfterAHighlightHandsBackNothing)
{
    test::whenModalShown([](QWidget *dialog) {
        highlight(dialog, QStringLiteral("GBP"));
        test::child<QPushButton>(dialog, QStringLiteral("Command2"))->click();
    });
    masterdata::CurrencyChoiceDialog::choose(day, prozor);
    // Cancelling empties the name instead of leaving "staro", so a caller recognises a cancelled
    // choice by the empty name, even after GBP was highlighted.
    EXPECT_TRUE(prozor.Valuta.isEmpty());
}

TEST_F(IzborValute, PrihvatiWithoutAChoiceSaysSoAndStaysOpen)
{
    // A day without rates gives an empty list, so there can be no highlighted currency when the
    // button is clicked.
    masterdata::CurrencyChoiceDialog dialog(QDate(2026, 1, 1), prozor);
    dialog.show();
    EXPECT_TRUE(offered(dialog).isEmpty()) << "no rate on that day";
    QString message;
    test::whenModalShown([&message](QWidget *box) {
        message = qobject_cast<QMessageBox *>(box)->text();
        test::child<QPushButton>(box, QStringLiteral("ok"))->click();
    });
    dialog.acceptButton->click();
    EXPECT_EQ(message, QStringLiteral("Nije izabrana valuta."));
    EXPECT_TRUE(dialog.isVisible());
    // The refused click has not touched the caller's value, unlike cancelling, which would have
    // emptied the name.
    EXPECT_EQ(prozor.Valuta, QStringLiteral("staro"));
}

} // namespace
