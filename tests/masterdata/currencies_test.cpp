/*
 * Checks the currency list window, its rate grid and the new-currency dialog against a temporary
 * company database. The fixture seeds currencies and rates; a test then drives the widgets or the
 * grid's model and reads the tables back with plain SQL, so what is shown and what is stored are
 * compared separately. Message boxes and dialogs are modal, so whatever answers them has to be
 * registered before the call that opens them. The codes are fixed: 2 is USD, 3 is kn, and 1 is the
 * euro, which the fixture expects to find in the table already.
 */
#include "codelisttesting.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "masterdata/currencies.h"
#include "masterdata/currencylistwindow.h"
#include "masterdata/newcurrencydialog.h"
#include "masterdata/ratesmodel.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// gtest builds a new fixture object for each test, so each one works on its own TempCompany.
class Valute : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before a window or dialog is built: they get no database argument here, and this
        // global path is what points them to the temporary company.
        state().PutanjaBaze = company.location();
        // The euro is the domestic currency; the kuna stays for older prices.
        company.db().exec(QStringLiteral("INSERT INTO VALUTE (SIFRA, NAZIV) VALUES (2, 'USD'), (3, 'kn')"));
        // The two kn rates go in with the later day first, so a grid that merely kept the order of
        // insertion would fail the oldest-first check.
        company.db().exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES"
                                         " (3, '2026-03-02', 0.14), (3, '2026-03-01', 0.13), (2, '2026-03-01', 0.9),"
                                         " (1, '2026-03-01', 1)"));
    }

    // Ordered by code, not by name: a renamed currency keeps its place, and one with a new highest
    // code comes last.
    QStringList names()
    {
        QStringList all;
        QSqlQuery q = company.db().exec(QStringLiteral("SELECT NAZIV FROM VALUTE ORDER BY SIFRA"));
        while (q.next())
            all << q.value(0).toString();
        return all;
    }

    // Day and rate of every rate of the currency, as "yyyy-mm-dd=rate".
    QStringList rates(int sifra)
    {
        QStringList all;
        QSqlQuery q = company.db().exec(
            QStringLiteral("SELECT DATUM, TECAJ FROM VALUTE_TECAJ WHERE SIFRA = ? ORDER BY DATUM"), { sifra });
        // QString::number() writes a decimal point whatever the locale, so a rate that the grid
        // shows as 0,13 reads 0.13 here.
        while (q.next())
            all << q.value(0).toString() + QLatin1Char('=') + QString::number(q.value(1).toDouble());
        return all;
    }


    // The grid's shown cells row by row, "datum|tečaj".
    static QStringList grid(masterdata::CurrencyListWindow &window)
    {
        // data() without a role gives the display text, so cells come back as formatted for the
        // user. A row with both cells empty gives just "|".
        QStringList all;
        const QAbstractItemModel *model = window.rateGrid->model();
        for (int row = 0; row < model->rowCount(); ++row)
            all << model->index(row, masterdata::TecajeviModel::Datum).data().toString() + QLatin1Char('|')
                    + model->index(row, masterdata::TecajeviModel::Tecaj).data().toString();
        return all;
    }

    // Makes the name current to learn where its row is, then clicks the middle of that row in the
    // viewport, so the window reacts as it would to a user.
    static void choose(masterdata::CurrencyListWindow &window, const QString &name)
    {
        window.nameList->setShownText(name);
        QTest::mouseClick(window.nameList->viewport(), Qt::LeftButton, {},
            window.nameList->visualRect(window.nameList->currentIndex()).center());
        // A failed ASSERT leaves only this helper; the calling test carries on with the wrong
        // currency chosen.
        ASSERT_EQ(window.nameEdit->text(), name);
    }

    test::TempCompany company;
};

TEST_F(Valute, NewCurrencyNameHasAtMostFiveCharacters)
{
    // Five characters is the last length accepted: DOLAR is stored, while DOLARI with six and the
    // empty name get the same message.
    const struct
    {
        QString name;
        bool stored;
    } cases[] = {
        { QString(), false }, { QStringLiteral("DOLAR"), true }, { QStringLiteral("DOLARI"), false },
        { QStringLiteral("USD"), true }, // a name already there is a second currency
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Stored names pile up over the cases, so each compares with the table as it was just
        // before. After DOLAR the table holds EUR, USD, kn, DOLAR, and the second USD must come
        // fifth.
        const QStringList before = names();
        masterdata::NewCurrencyDialog dialog;
        dialog.show();
        EXPECT_EQ(dialog.focusWidget(), dialog.nameEdit);
        dialog.nameEdit->setText(c.name);
        QString message;
        // Registered only for a refused name, since a stored one is expected to open no box.
        if (!c.stored)
            test::answerMessage(QStringLiteral("U redu"), &message);
        dialog.acceptButton->click();
        if (c.stored) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(names(), before + QStringList { c.name });
        } else {
            EXPECT_EQ(message, QStringLiteral("Velto|Naziv je duži od 5 znakova ili nije upisan"));
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.nameEdit->text(), c.name);
            EXPECT_EQ(names(), before);
        }
    }
}

TEST_F(Valute, ChosenCurrencyShowsItsRatesOldestFirst)
{
    masterdata::CurrencyListWindow window;
    window.show();
    // Watches the model's signals from here on, so each change of currency below is also checked
    // for consistent row and reset notifications.
    QAbstractItemModelTester tester(window.rates);
    EXPECT_EQ(test::listed(window), (QStringList { "EUR", "kn", "USD" })); // letter case does not count
    EXPECT_EQ(window.gridCaption(), QStringLiteral("Tečaj EUR"));
    EXPECT_FALSE(window.rateGrid->isColumnVisible(masterdata::TecajeviModel::Sifra));

    choose(window, QStringLiteral("kn"));
    EXPECT_EQ(window.gridCaption(), QStringLiteral("Tečaj kn"));
    // The empty row at the end takes a new day.
    EXPECT_EQ(grid(window), (QStringList { "01.03.2026|0,13", "02.03.2026|0,14", "|" }));

    choose(window, QStringLiteral("USD"));
    EXPECT_EQ(window.gridCaption(), QStringLiteral("Tečaj USD"));
    EXPECT_EQ(grid(window), (QStringList { "01.03.2026|0,9", "|" }));

    // The domestic currency's rate is always 1: shown, not edited.
    choose(window, QStringLiteral("EUR"));
    // No "|" row follows, so the grid offers no place for a second day either.
    EXPECT_EQ(grid(window), QStringList { "01.03.2026|1" });
    const QModelIndex rate = window.rates->index(0, masterdata::TecajeviModel::Tecaj);
    EXPECT_FALSE(window.rates->flags(rate) & Qt::ItemIsEditable);
    // The missing flag only keeps a view from opening an editor. setData() can still be called
    // directly, so it has to refuse by itself.
    EXPECT_FALSE(window.rates->setData(rate, QStringLiteral("2")));
    EXPECT_EQ(rates(1), QStringList { "2026-03-01=1" });
}

TEST_F(Valute, RatesEditedAndTypedInTheGridAreStoredForTheChosenCurrency)
{
    masterdata::CurrencyListWindow window;
    window.show();
    choose(window, QStringLiteral("USD"));
    masterdata::TecajeviModel &model = *window.rates;
    QAbstractItemModelTester tester(&model);
    using M = masterdata::TecajeviModel;

    // Row 0 is the stored rate of 2026-03-01, so this replaces 0.9 with 6.95. The text uses the
    // decimal comma.
    EXPECT_TRUE(model.setData(model.index(0, M::Tecaj), QStringLiteral("6,95")));
    // A new day: stored once it has both its day and its rate, then shown
    // in its place by day.
    EXPECT_TRUE(model.setData(model.index(1, M::Tecaj), QStringLiteral("-0,5")));
    // Row 1 is the empty row. The model accepts its rate alone, but nothing reaches the table
    // until the day is known.
    EXPECT_EQ(rates(2), QStringList { "2026-03-01=6.95" });
    EXPECT_TRUE(model.setData(model.index(1, M::Datum), QStringLiteral("28.2.2026")));
    EXPECT_EQ(rates(2), (QStringList { "2026-02-28=-0.5", "2026-03-01=6.95" }));
    // February 28 comes before March 1, so the new rate is now row 0 and the older entry row 1.
    // The day typed as 28.2.2026 is shown with its leading zero.
    EXPECT_EQ(grid(window), (QStringList { "28.02.2026|-0,5", "01.03.2026|6,95", "|" }));
    // Moving a rate to another free day.
    EXPECT_TRUE(model.setData(model.index(0, M::Datum), QStringLiteral("27.02.2026")));
    // The row for the 28th is gone: the rate was moved, not copied.
    EXPECT_EQ(rates(2), (QStringList { "2026-02-27=-0.5", "2026-03-01=6.95" }));
    EXPECT_EQ(rates(3).size(), 2) << "other currencies keep theirs";
}

TEST_F(Valute, GridRefusesWhatIsNoRateNoDayOrATakenDay)
{
    masterdata::CurrencyListWindow window;
    window.show();
    choose(window, QStringLiteral("USD"));
    masterdata::TecajeviModel &model = *window.rates;
    using M = masterdata::TecajeviModel;
    const struct
    {
        int row;
        int column;
        QString typed;
        QString message;
    } cases[] = {
        { 0, M::Tecaj, QStringLiteral("abc"), QStringLiteral("Neispravno upisan tečaj USD") },
        { 0, M::Tecaj, QString(), QStringLiteral("Neispravno upisan tečaj USD") },
        { 0, M::Tecaj, QStringLiteral("inf"), QStringLiteral("Neispravno upisan tečaj USD") },
        { 0, M::Datum, QStringLiteral("31.02.2026"), QStringLiteral("Neispravno upisan datum") },
        { 1, M::Datum, QStringLiteral("danas"), QStringLiteral("Neispravno upisan datum") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QString message;
        test::answerMessage(QStringLiteral("U redu"), &message);
        EXPECT_FALSE(model.setData(model.index(c.row, c.column), c.typed));
        EXPECT_EQ(message, QStringLiteral("Velto|") + c.message);
        // A refusal leaves the stored rate alone, so the next case starts from the same 0.9.
        EXPECT_EQ(rates(2), QStringList { "2026-03-01=0.9" });
    }

    // A second rate for a day that has one.
    EXPECT_TRUE(model.setData(model.index(1, M::Tecaj), QStringLiteral("7")));
    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    // The 7 waits in the empty row for its day. March 1 already belongs to the 0.9 in row 0, so
    // the entry is refused and neither replaces that rate nor adds a second one.
    EXPECT_FALSE(model.setData(model.index(1, M::Datum), QStringLiteral("01.03.2026")));
    EXPECT_EQ(message, QStringLiteral("Velto|Tečaj USD za 01.03.2026 već je upisan."));
    EXPECT_EQ(rates(2), QStringList { "2026-03-01=0.9" });
}

TEST_F(Valute, RenamingShowsInTheListAtOnceAndKeepsToFiveCharacters)
{
    masterdata::CurrencyListWindow window;
    window.show();
    choose(window, QStringLiteral("USD"));
    window.nameEdit->setFocus();
    // Only two of the three keys fit: USD with x and y makes five characters, and the z is
    // dropped.
    QTest::keyClicks(window.nameEdit, QStringLiteral("xyz"));
    EXPECT_EQ(window.nameEdit->text(), QStringLiteral("USDxy"));
    // The table has the new name although no other row was chosen and the field kept the focus, so
    // typing alone is enough to store it.
    EXPECT_EQ(names(), (QStringList { "EUR", "USDxy", "kn" }));
    EXPECT_EQ(test::listed(window), (QStringList { "EUR", "kn", "USDxy" }));
}

TEST_F(Valute, DeletingACurrencyTakesItsRatesAlong)
{
    masterdata::CurrencyListWindow window;
    window.show();
    choose(window, QStringLiteral("USD"));

    QString question;
    test::answerMessage(QStringLiteral("Ne"), &question);
    window.deleteButton->click();
    EXPECT_EQ(question, QStringLiteral("BRISANJE|Sigurno želite izbrisati valutu USD ?"));
    EXPECT_EQ(names().size(), 3);

    test::answerMessage(QStringLiteral("Da"));
    window.deleteButton->click();
    EXPECT_EQ(names(), (QStringList { "EUR", "kn" }));
    EXPECT_TRUE(rates(2).isEmpty());
    // The kn rates show that the deletion is limited to the rates of the one currency.
    EXPECT_EQ(rates(3).size(), 2);
    EXPECT_EQ(test::listed(window), (QStringList { "EUR", "kn" }));
    // With USD gone, the first currency of the list becomes the chosen one.
    EXPECT_EQ(window.gridCaption(), QStringLiteral("Tečaj EUR"));
}

TEST_F(Valute, DomesticCurrencyAndCurrenciesInUseAreNotDeleted)
{
    // One article with code 3 is enough to make kn a currency in use.
    company.db().exec(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, VALUTA) VALUES ('Vijak', 3)"));
    masterdata::CurrencyListWindow window;
    window.show();
    const struct
    {
        QString name;
        QString message;
    } cases[] = {
        { QStringLiteral("EUR"), QStringLiteral("Domaću valutu ne možete izbrisati") },
        { QStringLiteral("kn"),
            QStringLiteral("Valutu kn koriste artikli, cjenici ili primke i ne možete je izbrisati") },
    };
    for (const auto &c : cases) {
        choose(window, c.name);
        QString message;
        test::answerMessage(QStringLiteral("U redu"), &message);
        // The first box to open is already the refusal, not the BRISANJE question, so the user is
        // not asked to confirm something that cannot be done.
        window.deleteButton->click();
        EXPECT_EQ(message, QStringLiteral("Velto|") + c.message);
    }
    EXPECT_EQ(names().size(), 3);
    EXPECT_EQ(rates(3).size(), 2);
}

TEST_F(Valute, DodajListsTheNewCurrency)
{
    masterdata::CurrencyListWindow window;
    window.show();
    // The click on addButton returns only after the dialog has closed, so the steps to carry out
    // inside it are handed over beforehand.
    test::whenModalShown([](QWidget *dialog) {
        test::child<QLineEdit>(dialog, QStringLiteral("Text1"))->setText(QStringLiteral("CHF"));
        test::child<QPushButton>(dialog, QStringLiteral("Command1"))->click();
    });
    window.addButton->click();
    EXPECT_EQ(test::listed(window), (QStringList { "CHF", "EUR", "kn", "USD" }));
    EXPECT_EQ(window.gridCaption(), QStringLiteral("Tečaj CHF"));
    // A currency without rates shows just the empty row for a first one.
    EXPECT_EQ(grid(window), QStringList { "|" });
}

} // namespace
