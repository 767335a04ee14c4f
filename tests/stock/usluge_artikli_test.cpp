/*
 * Checks the articles tied to a service, kept in USLUGE_SPECIFIKACIJA_ARTIKALA, first by calling
 * the stock functions directly and then through the windows Form5 and Form197. The fixture gives a
 * test its own company with two services and two articles, and the tests compare the table with
 * what the grid shows. Program settings are global and must be set before a window is built. A
 * dialog or message box holds up the click that opens it, so its answer is registered with
 * whenModalShown or answerMessage before that click.
 */
#include "app/state/programstate.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "masterdata/codelisttesting.h"
#include "stock/form197.h"
#include "stock/form4.h"
#include "stock/form5.h"
#include "stock/usluge.h"
#include "stock/uslugeartikli.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace velto;

namespace {

using velto::test::pdv;

class UslugeArtikli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The state is global and outlives a test, so these fields are set again before each one.
        // The test bodies build their windows only after this has run.
        state().PutanjaBaze = company.path();
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        state().SpecifikacijeUsluga = true;
        state().PrikazArtikalaPolja = QStringLiteral("*, NAZIV, NAZIV AS NAZIV1");
        state().PrikazArtikalaRaspored = QStringLiteral("NAZIV");
        montaza = usluga(QStringLiteral("Montaža"));
        servis = usluga(QStringLiteral("Servis"));
        vijak = artikal(QStringLiteral("Vijak"), QStringLiteral("V-1"));
        brtva = artikal(QStringLiteral("Brtva"), QStringLiteral("B-7"));
    }

    // Only this switch is turned back off, so that it does not stay on for tests of other fixtures
    // in the same process.
    void TearDown() override { state().SpecifikacijeUsluga = false; }

    // Goes through the program's own write function, so its checks apply here too. No price is
    // given, since no test of this fixture reads one.
    int usluga(const QString &naziv)
    {
        stock::NovaUsluga u;
        u.naziv = naziv;
        u.jedinicaMjere = QStringLiteral("sat");
        u.grupaPoreza = pdv;
        return stock::upisiUslugu(company.db(), u);
    }

    // Written with plain SQL, past the article dialog. The returned key serves as the article's
    // SIFRA, while the text in OPIS is what the grid shows in its Sifra column: "V-1" for Vijak.
    int artikal(const QString &naziv, const QString &opis)
    {
        return int(
            company.db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS) VALUES (?, ?)"), { naziv, opis }));
    }

    // The stored articles of a service: quantity by article.
    std::map<int, double> stored(int sifraUsluge)
    {
        // Keyed by article, so a comparison does not depend on the order in which the rows are
        // read.
        std::map<int, double> rows;
        QSqlQuery q = company.db().exec(
            QStringLiteral("SELECT ARTIKAL, KOLICINA FROM USLUGE_SPECIFIKACIJA_ARTIKALA WHERE USLUGA = ?"),
            { sifraUsluge });
        while (q.next())
            rows[q.value(0).toInt()] = q.value(1).toDouble();
        return rows;
    }

    // The quantity is passed as the text a user would type, with a decimal comma: "2,25" is stored
    // as 2.25.
    void add(int sifraUsluge, int sifraArtikla, const QString &kolicina)
    {
        stock::upisiArtikalUsluge(company.db(), sifraUsluge, sifraArtikla, kolicina);
    }

    // What the services window's grid shows, row by row: code|name|quantity.
    static QStringList shown(const stock::Form5 &window)
    {
        QStringList rows;
        const QAbstractItemModel *model = window.DBGrid1->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column : { stock::Sifra, stock::Naziv, stock::Kolicina })
                cells << model->index(row, column).data().toString();
            rows << cells.join(u'|');
        }
        // Sorted so that expectations need not know the grid's order. A position in this list is
        // therefore not a row number of the grid; code that needs one asks the model.
        rows.sort();
        return rows;
    }

    // googletest makes a new fixture object for each test, so each has its own database and no
    // rows carry over. The codes below are filled in by SetUp.
    test::TempCompany company;
    int montaza = 0;
    int servis = 0;
    int vijak = 0;
    int brtva = 0;
};

TEST_F(UslugeArtikli, QuantitiesAreStoredAsTypedAndAnArticleGoesToAServiceOnce)
{
    // Zero and negative quantities are valid and must be stored unchanged; the refusals concern
    // text that is not a number.
    add(montaza, vijak, QStringLiteral("0"));
    add(montaza, brtva, QStringLiteral("-1,5"));
    add(servis, vijak, QStringLiteral("2,25")); // the same article on another service
    EXPECT_EQ(stored(montaza), (std::map<int, double> { { vijak, 0 }, { brtva, -1.5 } }));
    EXPECT_EQ(stored(servis), (std::map<int, double> { { vijak, 2.25 } }));

    // NeizabranArtikal derives from Error, so its handler has to come first: after the general one
    // it would never be reached, and a duplicate reported with the wrong type would go unnoticed.
    try {
        add(montaza, vijak, QStringLiteral("7"));
        FAIL() << "a second row of the same article was written";
    } catch (const stock::NeizabranArtikal &) {
        FAIL() << "the duplicate is no refused article";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Ova stavka je već upisana."));
    }
    EXPECT_EQ(stored(montaza).at(vijak), 0); // the existing row as it was

    // The valid change runs before the refused one, so reading 3.5 afterwards shows both that
    // "3,5" was stored and that "x" left the value alone.
    stock::promijeniKolicinuArtiklaUsluge(company.db(), montaza, brtva, QStringLiteral("3,5"));
    EXPECT_THROW(stock::promijeniKolicinuArtiklaUsluge(company.db(), montaza, brtva, QStringLiteral("x")), Error);
    EXPECT_EQ(stored(montaza).at(brtva), 3.5);

    // Vijak belongs to both services here. Deleting it from one must match on service and article
    // together, and must leave the article itself in ARTIKLI.
    stock::izbrisiArtikalUsluge(company.db(), montaza, vijak);
    EXPECT_EQ(stored(montaza), (std::map<int, double> { { brtva, 3.5 } }));
    EXPECT_EQ(stored(servis).size(), 1u); // the other service keeps its row
    EXPECT_TRUE(company.db().scalar(QStringLiteral("SELECT 1 FROM ARTIKLI WHERE SIFRA = ?"), { vijak }).isValid());
}

TEST_F(UslugeArtikli, RefusedRowsWriteNothing)
{
    const struct
    {
        const char *why;
        // QVariant lets a case pass no value at all, or text, where a code is expected.
        QVariant usluga, artikal;
        QString kolicina;
        QString poruka;
        // Tells whether the exception must be the narrower NeizabranArtikal or some other Error.
        // Callers can tell a missing article from other refusals by this type, without comparing
        // messages.
        bool neizabranArtikal;
    } cases[] = {
        { "no article chosen", montaza, QVariant(), "1", "Nije izabran artikal !", true },
        { "article of text", montaza, "Vijak", "1", "Nije izabran artikal !", true },
        { "article gone", montaza, 999999, "1", "Artikal nije izabran", true },
        { "no current service", QVariant(), vijak, "1", "Nema tekućeg zapisa.", false },
        { "empty quantity", montaza, vijak, "", "Upisana vrijednost \"\" nije broj.", false },
        { "lone minus", montaza, vijak, "-", "Upisana vrijednost \"-\" nije broj.", false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        try {
            stock::upisiArtikalUsluge(company.db(), c.usluga, c.artikal, c.kolicina);
            ADD_FAILURE() << "written";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), c.poruka);
            EXPECT_EQ(dynamic_cast<const stock::NeizabranArtikal *>(&error) != nullptr, c.neizabranArtikal);
        }
        // Counts the whole table and not one service's rows, because a case without a service
        // could leave a row that a filter by service would miss.
        EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM USLUGE_SPECIFIKACIJA_ARTIKALA")).toInt(), 0);
    }
}

TEST_F(UslugeArtikli, UpisAddsTheArticleToTheCurrentServiceAndTheGridShowsIt)
{
    stock::Form5 window;
    test::showActive(window);
    // The window opens on Montaža, so moving to Servis first shows that the article goes to the
    // current service and not simply to the first.
    test::choose(window, QStringLiteral("Servis"));
    EXPECT_TRUE(shown(window).isEmpty());

    QStringList offered;
    QString startQuantity;
    // Runs while the click on Command4 below is still waiting for the dialog. What is checked
    // later is copied into locals here, as the dialog is reachable only inside this function.
    test::whenModalShown([&](QWidget *modal) {
        auto *dialog = qobject_cast<stock::Form197 *>(modal);
        ASSERT_TRUE(dialog);
        for (int row = 0; row < dialog->DBCombo1->count(); ++row)
            offered << dialog->DBCombo1->itemText(row);
        startQuantity = dialog->Text1->text();
        dialog->DBCombo1->setBoundValue(vijak);
        dialog->Text1->setText(QStringLiteral("2,5"));
        dialog->Command1->click();
    });
    window.Command4->click();

    // The combo is ordered by name: Vijak was inserted first but comes second.
    EXPECT_EQ(offered, (QStringList { "Brtva", "Vijak" }));
    EXPECT_EQ(startQuantity, QStringLiteral("0,00"));
    EXPECT_EQ(stored(servis), (std::map<int, double> { { vijak, 2.5 } }));
    EXPECT_TRUE(stored(montaza).empty());
    // The grid shows the quantity without padding, "2,5", although FormatBrojeva has two decimals
    // and the dialog starts at "0,00".
    EXPECT_EQ(shown(window), QStringList { "V-1|Vijak|2,5" });
    // The keys the grid writes by are read but not shown.
    EXPECT_FALSE(window.DBGrid1->isColumnVisible(stock::Usluga));
    EXPECT_FALSE(window.DBGrid1->isColumnVisible(stock::Artikal));

    // The grid follows the current service.
    test::choose(window, QStringLiteral("Montaža"));
    EXPECT_TRUE(shown(window).isEmpty());
}

TEST_F(UslugeArtikli, RefusedUpisKeepsTheDialogOpenWithItsEntries)
{
    // This row makes the "duplicate" case possible, and its quantity of 4 must survive all the
    // refusals.
    add(montaza, vijak, QStringLiteral("4"));
    const struct
    {
        const char *why;
        int artikal; // 0: none chosen
        QString kolicina;
        QString poruka;
        const char *fokus; // nullptr: stays where it was
    } cases[] = {
        { "no article", 0, "1", "Nije izabran artikal !", "DBCombo1" },
        { "duplicate", vijak, "1", "Ova stavka je već upisana.", nullptr },
        { "lone minus", brtva, "-", "Upisana vrijednost \"-\" nije broj.", nullptr },
        { "decimal point", brtva, "2.5",
            "Broj \"2.5\" nije ispravno upisan: točka odvaja tisuće, a decimale se odvajaju zarezom (1.234,56).",
            nullptr },
    };
    stock::Form5 window;
    test::showActive(window);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        QString message;
        bool open = false;
        QString kept;
        QWidget *focus = nullptr;
        QWidget *expectedFocus = nullptr;
        test::whenModalShown([&](QWidget *modal) {
            auto *dialog = static_cast<stock::Form197 *>(modal);
            if (c.artikal)
                dialog->DBCombo1->setBoundValue(c.artikal);
            dialog->Text1->setText(c.kolicina);
            // click() does not move the focus, so it is put on the button first. A refusal that
            // leaves the focus alone then ends on Command1, and one that moves it can be told
            // apart.
            dialog->Command1->setFocus();
            test::answerMessage(QStringLiteral("U redu"), &message);
            dialog->Command1->click();
            // Read after the message is closed and before Command2 closes the dialog; only in
            // between can it be seen that the refusal kept the dialog and its entries.
            open = dialog->isVisible();
            kept = dialog->Text1->text();
            focus = dialog->focusWidget();
            expectedFocus = c.fokus ? dialog->findChild<QWidget *>(QLatin1String(c.fokus)) : dialog->Command1;
            // Closes the dialog so that the outer click on Command4 returns and the next case can
            // open it again.
            dialog->Command2->click();
        });
        window.Command4->click();
        EXPECT_EQ(message, QStringLiteral("Velto|") + c.poruka);
        EXPECT_TRUE(open);
        EXPECT_EQ(kept, c.kolicina);
        EXPECT_EQ(focus, expectedFocus);
    }
    EXPECT_EQ(stored(montaza), (std::map<int, double> { { vijak, 4 } }));
    EXPECT_EQ(shown(window), QStringList { "V-1|Vijak|4" });
}

TEST_F(UslugeArtikli, EnterWalksToPrihvatiAndANewArticleIsListedButNotChosen)
{
    // Gives the article dialog opened further down a group to choose, as it selects entry 0 of its
    // DBCombo1.
    company.db().exec(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES ('Sitni materijal')"));
    stock::Form5 window;
    // Built directly and shown without a modal loop, so the keys can be sent and checked line by
    // line. The window behind it stands on Montaža.
    stock::Form197 dialog(window);
    test::showActive(dialog);

    // Enter moves on and is dropped: nothing is written on the way.
    dialog.DBCombo1->setBoundValue(brtva);
    dialog.DBCombo1->setFocus();
    QTest::keyClick(dialog.DBCombo1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog.Text1);
    QTest::keyClicks(dialog.Text1, QStringLiteral("3"));
    EXPECT_EQ(dialog.Text1->text(), QStringLiteral("3")); // the whole text was selected
    QTest::keyClick(dialog.Text1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog.Command1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(stored(montaza).empty());

    test::whenModalShown([](QWidget *modal) {
        auto *form4 = static_cast<stock::Form4 *>(modal);
        form4->Text2->setText(QStringLiteral("Matica"));
        form4->DBCombo1->setCurrentIndex(0);
        form4->acceptButton->click();
    });
    // The combo is refilled after the new article is saved. Matica must be in the list, while the
    // earlier choice, Brtva, must survive the refill.
    dialog.Command3->click();
    EXPECT_NE(dialog.DBCombo1->findText(QStringLiteral("Matica")), -1);
    EXPECT_EQ(dialog.DBCombo1->boundValue().toInt(), brtva);
}

TEST_F(UslugeArtikli, QuantityFieldTurnsLettersIntoZero)
{
    stock::Form5 window;
    stock::Form197 dialog(window);
    dialog.show();
    // A lone minus may stand while a number is typed.
    dialog.Text1->setText(QStringLiteral("-"));
    EXPECT_EQ(dialog.Text1->text(), QStringLiteral("-"));
    // Numbers in the Croatian format pass key by key, the keypad's decimal
    // key typing the comma.
    for (const char *typed : {",5", "1.250,5", "-0,25"}) {
        // No answer is registered for a message yet, so neither the emptied field nor a half-typed
        // number may raise one: "1.250,5" passes through "1." and "1.250," on its way.
        dialog.Text1->clear();
        QTest::keyClicks(dialog.Text1, QString::fromUtf8(typed));
        EXPECT_EQ(dialog.Text1->text(), QString::fromUtf8(typed));
    }
    dialog.Text1->clear();
    QTest::keyClicks(dialog.Text1, QStringLiteral("7"));
    QTest::keyClick(dialog.Text1, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClicks(dialog.Text1, QStringLiteral("5"));
    EXPECT_EQ(dialog.Text1->text(), QStringLiteral("7,5"));
    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    // The text is checked as soon as it changes, so the message comes up inside this call and its
    // answer has to be registered beforehand.
    dialog.Text1->setText(QStringLiteral("2a"));
    EXPECT_EQ(message, QStringLiteral("Velto|Nije ispravno upisan broj. Vrijednost će biti postavljena na nulu."));
    EXPECT_EQ(dialog.Text1->text(), QStringLiteral("0,00"));
    // The zero is left selected, so the next key typed replaces it.
    EXPECT_EQ(dialog.Text1->selectedText(), QStringLiteral("0,00"));
}

TEST_F(UslugeArtikli, IzbrisiDeletesTheMarkedRowAndSaysWhenNoneIsMarked)
{
    add(montaza, vijak, QStringLiteral("1"));
    add(montaza, brtva, QStringLiteral("2"));
    stock::Form5 window;
    test::showActive(window);
    ASSERT_EQ(window.Text1->text(), QStringLiteral("Montaža"));
    ASSERT_EQ(shown(window).size(), 2);

    // The grid's order is not assumed: if row 1 is not Brtva, row 0 must be, as there are just two
    // rows.
    const int row = window.DBGrid1->model()->index(1, stock::Naziv).data() == "Brtva" ? 1 : 0;
    window.DBGrid1->setCurrentIndex(window.DBGrid1->model()->index(row, stock::Naziv));
    window.Command5->click();
    EXPECT_EQ(stored(montaza), (std::map<int, double> { { vijak, 1 } }));
    EXPECT_EQ(shown(window), QStringList { "V-1|Vijak|1" });

    // The deleted row leaves none marked.
    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    window.Command5->click();
    EXPECT_EQ(message, QStringLiteral("Velto|Nema označene stavke artikla za brisanje."));
    EXPECT_EQ(stored(montaza).size(), 1u);

    // The Delete key in the grid does what the button does.
    window.DBGrid1->setCurrentIndex(window.DBGrid1->model()->index(0, stock::Sifra));
    window.DBGrid1->setFocus();
    QTest::keyClick(window.DBGrid1, Qt::Key_Delete);
    EXPECT_TRUE(stored(montaza).empty());

    // A service without articles has no row to delete.
    test::choose(window, QStringLiteral("Servis"));
    message.clear();
    test::answerMessage(QStringLiteral("U redu"), &message);
    window.Command5->click();
    EXPECT_EQ(message, QStringLiteral("Velto|Nema označene stavke artikla za brisanje."));
}

TEST_F(UslugeArtikli, QuantityIsChangedInTheGridAndStored)
{
    add(montaza, vijak, QStringLiteral("1"));
    stock::Form5 window;
    test::showActive(window);
    const QAbstractItemModel *model = window.DBGrid1->model();
    EXPECT_FALSE(model->flags(model->index(0, stock::Sifra)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(0, stock::Naziv)) & Qt::ItemIsEditable);

    // Types a text into the quantity cell as a user would. The index is fetched anew on each call,
    // because one kept from before a stored edit may no longer be valid.
    const auto type = [&](const QString &text) {
        const QModelIndex cell = model->index(0, stock::Kolicina);
        window.DBGrid1->setFocus();
        window.DBGrid1->setCurrentIndex(cell);
        window.DBGrid1->edit(cell);
        // The cell editor is found by its focus. Its parent must be the grid's viewport; otherwise
        // the text would go into one of the window's own fields.
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_TRUE(editor && editor->parentWidget() == window.DBGrid1->viewport());
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Without this the table would be read before the edit is written, and the refusal message
        // would not have appeared yet.
        QCoreApplication::processEvents(); // the grid commits the edit queued
    };
    // Three decimals are stored and shown in full, although FormatBrojeva has two.
    type(QStringLiteral("0,125"));
    EXPECT_EQ(stored(montaza).at(vijak), 0.125);
    EXPECT_EQ(shown(window), QStringList { "V-1|Vijak|0,125" });
    EXPECT_EQ(window.DBGrid1->currentIndex().row(), 0);

    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    type(QStringLiteral("puno"));
    EXPECT_EQ(message, QStringLiteral("Velto|Upisana vrijednost \"puno\" nije broj."));
    EXPECT_EQ(stored(montaza).at(vijak), 0.125);
    // After the refusal the cell shows the stored quantity again, not the rejected text.
    EXPECT_EQ(shown(window), QStringList { "V-1|Vijak|0,125" });
}

TEST_F(UslugeArtikli, SpecificationIsShownOnlyWithTheSetting)
{
    for (const bool on : { false, true }) {
        SCOPED_TRACE(on);
        // Set before the window is built, and a new window is made for each value.
        state().SpecifikacijeUsluga = on;
        stock::Form5 window;
        test::showActive(window);
        for (const char *name : { "DBGrid1", "DBGrid1Caption", "Command4", "Command5" })
            EXPECT_EQ(test::child<QWidget>(&window, QLatin1String(name))->isVisible(), on) << name;
        EXPECT_EQ(test::child<QLabel>(&window, QStringLiteral("DBGrid1Caption"))->text(),
            QStringLiteral("Artikli koji se skidaju po specifikaciji"));
        // Under the duration, a fifth of the height; its two buttons below
        // it, "Izbriši" left of "Upis".
        const QRect grid = window.DBGrid1->geometry();
        EXPECT_GT(grid.top(), window.Text5->geometry().bottom());
        // Two pixels either way allow for rounding: a window 603 high gives 120.6, so grid heights
        // from 119 to 122 pass.
        EXPECT_NEAR(grid.height(), window.height() / 5.0, 2);
        EXPECT_GT(window.Command5->y(), grid.bottom());
        EXPECT_EQ(window.Command5->y(), window.Command4->y());
        EXPECT_LT(window.Command5->geometry().right(), window.Command4->x());
        EXPECT_LT(window.Command4->geometry().bottom(), window.addButton->y());
    }
}

} // namespace
