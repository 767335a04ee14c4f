/*
 * Covers the articles a service consumes, from the functions that write
 * USLUGE_SPECIFIKACIJA_ARTIKALA up to the services window and its dialog for adding a row. The
 * first tests call the functions directly and look at rows and exceptions; the later ones work the
 * widgets and compare the table, through stored(), with the grid, through shown(). Quantities
 * travel as typed text in the Croatian format and are checked when written, so a refusal must
 * leave both table and grid as they were. Windows act on the current service, which on opening is
 * Montaža.
 */
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/numbercells.h"
#include "masterdata/codelisttesting.h"
#include "state/programstate.h"
#include "stock/articles/newarticledialog.h"
#include "stock/articles/newservicearticledialog.h"
#include "stock/articles/servicearticles.h"
#include "stock/articles/servicelistwindow.h"
#include "stock/articles/services.h"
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

// Each test starts with two services and two articles but no link between them. The four keys are
// valid once SetUp has run.
class UslugeArtikli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The settings come first, since the windows built later by the tests are given no
        // settings of their own.
        state().PutanjaBaze = company.location();
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        state().SpecifikacijeUsluga = true;
        state().PrikazArtikalaPolja = QStringLiteral("*, NAZIV, NAZIV AS NAZIV1");
        state().PrikazArtikalaRaspored = QStringLiteral("NAZIV");
        // The articles are entered with Vijak before Brtva, so a list that shows Brtva first must
        // have been sorted by name.
        montaza = usluga(QStringLiteral("Montaža"));
        servis = usluga(QStringLiteral("Servis"));
        vijak = artikal(QStringLiteral("Vijak"), QStringLiteral("V-1"));
        brtva = artikal(QStringLiteral("Brtva"), QStringLiteral("B-7"));
    }

    // The state outlives the fixture, so the setting switched on in SetUp is switched off again.
    void TearDown() override { state().SpecifikacijeUsluga = false; }

    // Goes through the program's own function for a new service and returns the key it gives.
    int usluga(const QString &naziv)
    {
        stock::NovaUsluga u;
        u.naziv = naziv;
        u.jedinicaMjere = QStringLiteral("sat");
        u.grupaPoreza = pdv;
        return stock::upisiUslugu(company.db(), u);
    }

    // Writes the article straight into the table with a name and a description alone, so these
    // tests do not depend on the dialog for new articles.
    int artikal(const QString &naziv, const QString &opis)
    {
        return int(
            company.db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS) VALUES (?, ?)"), { naziv, opis }));
    }

    // The stored articles of a service: quantity by article.
    std::map<int, double> stored(int sifraUsluge)
    {
        // A map makes the comparison independent of the order in which the rows are read.
        std::map<int, double> rows;
        QSqlQuery q = company.db().exec(
            QStringLiteral("SELECT ARTIKAL, KOLICINA FROM USLUGE_SPECIFIKACIJA_ARTIKALA WHERE USLUGA = ?"),
            { sifraUsluge });
        while (q.next())
            rows[q.value(0).toInt()] = q.value(1).toDouble();
        return rows;
    }

    // Passes the quantity on as text, so the parsing and the refusals of upisiArtikalUsluge are
    // part of what is tested; its exceptions reach the caller.
    void add(int sifraUsluge, int sifraArtikla, const QString &kolicina)
    {
        stock::upisiArtikalUsluge(company.db(), sifraUsluge, sifraArtikla, kolicina);
    }

    // What the services window's grid shows, row by row: code|name|quantity.
    static QStringList shown(const stock::ServiceListWindow &window)
    {
        QStringList rows;
        const QAbstractItemModel *model = window.articleGrid->model();
        // The texts come from the grid's number formatting and not from the raw model data, so a
        // stored 2.5 reads as "2,50".
        const kit::NumberCells *cells = kit::NumberCells::of(window.articleGrid);
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList texts;
            for (int column : { stock::Sifra, stock::Naziv, stock::Kolicina })
                texts << cells->text(model->index(row, column));
            rows << texts.join(u'|');
        }
        // Sorted, so that the expected rows do not depend on the order in the grid.
        rows.sort();
        return rows;
    }

    test::TempCompany company;
    int montaza = 0;
    int servis = 0;
    int vijak = 0;
    int brtva = 0;
};

// The pair of service and article is what must be unique: Vijak may stand under both services but
// not twice under one.
TEST_F(UslugeArtikli, QuantitiesAreStoredAsTypedAndAnArticleGoesToAServiceOnce)
{
    add(montaza, vijak, QStringLiteral("0,001"));
    add(montaza, brtva, QStringLiteral("1,5"));
    add(servis, vijak, QStringLiteral("2,25")); // the same article on another service
    // Doubles are compared exactly. This holds because the value written and the one expected are
    // the same decimal number, with no arithmetic between them.
    EXPECT_EQ(stored(montaza), (std::map<int, double> { { vijak, 0.001 }, { brtva, 1.5 } }));
    EXPECT_EQ(stored(servis), (std::map<int, double> { { vijak, 2.25 } }));

    try {
        add(montaza, vijak, QStringLiteral("7"));
        // FAIL leaves the test at once; going on would compare quantities that the second row has
        // already upset.
        FAIL() << "a second row of the same article was written";
    } catch (const stock::NeizabranArtikal &) {
        FAIL() << "the duplicate is no refused article";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Ova stavka je već upisana."));
    }
    EXPECT_EQ(stored(montaza).at(vijak), 0.001); // the existing row as it was

    // A change follows the same rules as a new row: 3,5 is taken, while text, zero and a negative
    // number throw and leave 3.5 in place.
    stock::promijeniKolicinuArtiklaUsluge(company.db(), montaza, brtva, QStringLiteral("3,5"));
    for (const char *refused : { "x", "0", "-2" })
        EXPECT_THROW(stock::promijeniKolicinuArtiklaUsluge(company.db(), montaza, brtva, QString::fromUtf8(refused)),
            Error) << refused;
    EXPECT_EQ(stored(montaza).at(brtva), 3.5);

    stock::izbrisiArtikalUsluge(company.db(), montaza, vijak);
    EXPECT_EQ(stored(montaza), (std::map<int, double> { { brtva, 3.5 } }));
    EXPECT_EQ(stored(servis).size(), 1u); // the other service keeps its row
    // Deleting removes the link between service and article; the article itself has to stay in
    // ARTIKLI.
    EXPECT_TRUE(company.db().scalar(QStringLiteral("SELECT 1 FROM ARTIKLI WHERE SIFRA = ?"), { vijak }).isValid());
}

// Each case breaks one rule, and the table must still be empty afterwards.
TEST_F(UslugeArtikli, RefusedRowsWriteNothing)
{
    const struct
    {
        const char *why;
        // Variants, because the cases also pass no key at all and a text in place of a key.
        QVariant usluga, artikal;
        QString kolicina;
        QString poruka;
        // True where the fault lies with the article. The type of the exception tells this apart
        // from other refusals, even though the message differs between an article not chosen and
        // one that does not exist.
        bool neizabranArtikal;
    } cases[] = {
        { "no article chosen", montaza, QVariant(), "1", "Nije izabran artikal !", true },
        { "article of text", montaza, "Vijak", "1", "Nije izabran artikal !", true },
        { "article gone", montaza, 999999, "1", "Artikal nije izabran", true },
        { "no current service", QVariant(), vijak, "1", "Nema tekućeg zapisa.", false },
        { "empty quantity", montaza, vijak, "", "Upisana vrijednost \"\" nije broj.", false },
        { "lone minus", montaza, vijak, "-", "Upisana vrijednost \"-\" nije broj.", false },
        // None consumed, or less, would bring the article back into stock.
        { "no quantity", montaza, vijak, "0", "Količina artikla usluge mora biti veća od nule.", false },
        { "a negative quantity", montaza, vijak, "-1,5", "Količina artikla usluge mora biti veća od nule.", false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        try {
            stock::upisiArtikalUsluge(company.db(), c.usluga, c.artikal, c.kolicina);
            // ADD_FAILURE records the failure and lets the remaining cases run, where FAIL would
            // end the test.
            ADD_FAILURE() << "written";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), c.poruka);
            // A cast to a pointer gives null for any other kind of Error, so both the expected and
            // the unexpected type are checked without a second handler.
            EXPECT_EQ(dynamic_cast<const stock::NeizabranArtikal *>(&error) != nullptr, c.neizabranArtikal);
        }
        // Counts the whole table, so a row written under a wrong service would be noticed too.
        EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM USLUGE_SPECIFIKACIJA_ARTIKALA")).toInt(), 0);
    }
}

TEST_F(UslugeArtikli, UpisAddsTheArticleToTheCurrentServiceAndTheGridShowsIt)
{
    stock::ServiceListWindow window;
    test::showActive(window);
    // Chooses the service that is not current on opening, so a row written to the first service by
    // mistake shows up in the check of Montaža below.
    test::choose(window, QStringLiteral("Servis"));
    EXPECT_TRUE(shown(window).isEmpty());

    QStringList offered;
    QString startQuantity;
    // Registered before the button is clicked, since that click returns only when the dialog has
    // closed. What the dialog showed is copied into the variables outside for the checks after it.
    test::whenModalShown([&](QWidget *modal) {
        auto *dialog = qobject_cast<stock::NewServiceArticleDialog *>(modal);
        // The ASSERT ends this function and not the test.
        ASSERT_TRUE(dialog);
        for (int row = 0; row < dialog->articleCombo->count(); ++row)
            offered << dialog->articleCombo->itemText(row);
        startQuantity = dialog->quantityEdit->text();
        // Chooses by the article's key, not by its place in the list.
        dialog->articleCombo->setBoundValue(vijak);
        dialog->quantityEdit->setText(QStringLiteral("2,5"));
        dialog->acceptButton->click();
    });
    window.addArticleButton->click();

    // Sorted by name, although Vijak was entered first.
    EXPECT_EQ(offered, (QStringList { "Brtva", "Vijak" }));
    EXPECT_EQ(startQuantity, QStringLiteral("0,00"));
    EXPECT_EQ(stored(servis), (std::map<int, double> { { vijak, 2.5 } }));
    EXPECT_TRUE(stored(montaza).empty());
    EXPECT_EQ(shown(window), QStringList { "V-1|Vijak|2,50" });
    // The keys the grid writes by are read but not shown.
    EXPECT_FALSE(window.articleGrid->isColumnVisible(stock::Usluga));
    EXPECT_FALSE(window.articleGrid->isColumnVisible(stock::Artikal));

    // The grid follows the current service.
    test::choose(window, QStringLiteral("Montaža"));
    EXPECT_TRUE(shown(window).isEmpty());
}

// Each refusal has to leave the dialog open with the typed quantity untouched, so the user can
// correct it.
TEST_F(UslugeArtikli, RefusedUpisKeepsTheDialogOpenWithItsEntries)
{
    add(montaza, vijak, QStringLiteral("4"));
    const struct
    {
        const char *why;
        int artikal; // 0: none chosen
        QString kolicina;
        QString poruka;
        // Only a missing article moves the focus, to the list where it is chosen.
        const char *fokus; // nullptr: stays where it was
    } cases[] = {
        { "no article", 0, "1", "Nije izabran artikal !", "DBCombo1" },
        { "duplicate", vijak, "1", "Ova stavka je već upisana.", nullptr },
        { "lone minus", brtva, "-", "Upisana vrijednost \"-\" nije broj.", nullptr },
        { "no quantity", brtva, "0,00", "Količina artikla usluge mora biti veća od nule.", nullptr },
        { "decimal point", brtva, "2.5",
            "Broj \"2.5\" nije ispravno upisan: točka odvaja tisuće, a decimale se odvajaju zarezom (1.234,56).",
            nullptr },
    };
    stock::ServiceListWindow window;
    test::showActive(window);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        QString message;
        bool open = false;
        QString kept;
        QWidget *focus = nullptr;
        QWidget *expectedFocus = nullptr;
        test::whenModalShown([&](QWidget *modal) {
            auto *dialog = static_cast<stock::NewServiceArticleDialog *>(modal);
            // With 0 the list is left as the dialog opened it, without a choice.
            if (c.artikal)
                dialog->articleCombo->setBoundValue(c.artikal);
            dialog->quantityEdit->setText(c.kolicina);
            // Puts the focus on a known widget, so that "stays where it was" can be checked.
            dialog->acceptButton->setFocus();
            // The message box opens on top of the dialog while the click below is still running,
            // so its answer must be ready by then.
            test::answerMessage(QStringLiteral("U redu"), &message);
            dialog->acceptButton->click();
            // These values are read while the dialog is still there. After the click on
            // addArticleButton has returned, the two widget pointers are compared but no longer
            // dereferenced.
            open = dialog->isVisible();
            kept = dialog->quantityEdit->text();
            focus = dialog->focusWidget();
            expectedFocus = c.fokus ? dialog->findChild<QWidget *>(QLatin1String(c.fokus)) : dialog->acceptButton;
            // Closes the dialog; without this the click that opened it would not return.
            dialog->cancelButton->click();
        });
        window.addArticleButton->click();
        EXPECT_EQ(message, QStringLiteral("Velto|") + c.poruka);
        EXPECT_TRUE(open);
        EXPECT_EQ(kept, c.kolicina);
        EXPECT_EQ(focus, expectedFocus);
    }
    // The row from the beginning is the one that the duplicate case ran into, and its quantity
    // must still be 4.
    EXPECT_EQ(stored(montaza), (std::map<int, double> { { vijak, 4 } }));
    EXPECT_EQ(shown(window), QStringList { "V-1|Vijak|4,00" });
}

TEST_F(UslugeArtikli, EnterWalksToPrihvatiAndANewArticleIsListedButNotChosen)
{
    // The new article needs a group, and a new company has none; this one becomes entry 0 of the
    // group list below.
    company.db().exec(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES ('Sitni materijal')"));
    stock::ServiceListWindow window;
    // Built directly and shown without exec(), so the test can press keys and check the focus
    // between them.
    stock::NewServiceArticleDialog dialog(window);
    test::showActive(dialog);

    // Enter moves on and is dropped: nothing is written on the way.
    dialog.articleCombo->setBoundValue(brtva);
    dialog.articleCombo->setFocus();
    QTest::keyClick(dialog.articleCombo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog.quantityEdit);
    QTest::keyClicks(dialog.quantityEdit, QStringLiteral("3"));
    EXPECT_EQ(dialog.quantityEdit->text(), QStringLiteral("3")); // the whole text was selected
    QTest::keyClick(dialog.quantityEdit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog.acceptButton);
    EXPECT_TRUE(dialog.isVisible());
    // The second Enter moved the focus to the button but must not have pressed it as well.
    EXPECT_TRUE(stored(montaza).empty());

    // Answers the dialog that newArticleButton opens, and so has to be set before that click.
    test::whenModalShown([](QWidget *modal) {
        auto *form4 = static_cast<stock::NewArticleDialog *>(modal);
        form4->nameEdit->setText(QStringLiteral("Matica"));
        form4->groupCombo->setCurrentIndex(0);
        form4->acceptButton->click();
    });
    dialog.newArticleButton->click();
    EXPECT_NE(dialog.articleCombo->findText(QStringLiteral("Matica")), -1);
    // The list has been read again to include Matica, and this must not lose the choice already
    // made.
    EXPECT_EQ(dialog.articleCombo->boundValue().toInt(), brtva);
}

TEST_F(UslugeArtikli, QuantityFieldTurnsLettersIntoZero)
{
    stock::ServiceListWindow window;
    stock::NewServiceArticleDialog dialog(window);
    dialog.show();
    // A lone minus may stand while a number is typed.
    dialog.quantityEdit->setText(QStringLiteral("-"));
    EXPECT_EQ(dialog.quantityEdit->text(), QStringLiteral("-"));
    // Numbers in the Croatian format pass key by key, the keypad's decimal
    // key typing the comma.
    for (const char *typed : {",5", "1.250,5", "-0,25"}) {
        // Each round starts from an empty field, so the keys are not added to the text before.
        dialog.quantityEdit->clear();
        QTest::keyClicks(dialog.quantityEdit, QString::fromUtf8(typed));
        EXPECT_EQ(dialog.quantityEdit->text(), QString::fromUtf8(typed));
    }
    dialog.quantityEdit->clear();
    QTest::keyClicks(dialog.quantityEdit, QStringLiteral("7"));
    // The same key without the keypad modifier types a point, which is needed for thousands as in
    // "1.250,5". From the keypad it must give the comma, so 7, this key and 5 make "7,5".
    QTest::keyClick(dialog.quantityEdit, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClicks(dialog.quantityEdit, QStringLiteral("5"));
    EXPECT_EQ(dialog.quantityEdit->text(), QStringLiteral("7,5"));
    QString message;
    // Prepared before setText, because it is the change of text itself that brings up the message,
    // not a later save.
    test::answerMessage(QStringLiteral("U redu"), &message);
    dialog.quantityEdit->setText(QStringLiteral("2a"));
    EXPECT_EQ(message, QStringLiteral("Velto|Nije ispravno upisan broj. Vrijednost će biti postavljena na nulu."));
    EXPECT_EQ(dialog.quantityEdit->text(), QStringLiteral("0,00"));
    // The zero is selected, so the next key typed replaces it.
    EXPECT_EQ(dialog.quantityEdit->selectedText(), QStringLiteral("0,00"));
}

TEST_F(UslugeArtikli, IzbrisiDeletesTheMarkedRowAndSaysWhenNoneIsMarked)
{
    add(montaza, vijak, QStringLiteral("1"));
    add(montaza, brtva, QStringLiteral("2"));
    stock::ServiceListWindow window;
    test::showActive(window);
    // The rows were added to Montaža, so the test makes sense only if the window opens on that
    // service.
    ASSERT_EQ(window.nameEdit->text(), QStringLiteral("Montaža"));
    ASSERT_EQ(shown(window).size(), 2);

    // Finds Brtva by name, since the order of the rows in the grid is not part of this test.
    const int row = window.articleGrid->model()->index(1, stock::Naziv).data() == "Brtva" ? 1 : 0;
    window.articleGrid->setCurrentIndex(window.articleGrid->model()->index(row, stock::Naziv));
    window.deleteArticleButton->click();
    EXPECT_EQ(stored(montaza), (std::map<int, double> { { vijak, 1 } }));
    EXPECT_EQ(shown(window), QStringList { "V-1|Vijak|1,00" });

    // The deleted row leaves none marked.
    QString message;
    // No row may become current by itself after a deletion; otherwise a second click would delete
    // the next article unasked.
    test::answerMessage(QStringLiteral("U redu"), &message);
    window.deleteArticleButton->click();
    EXPECT_EQ(message, QStringLiteral("Velto|Nema označene stavke artikla za brisanje."));
    EXPECT_EQ(stored(montaza).size(), 1u);

    // The Delete key in the grid does what the button does.
    window.articleGrid->setCurrentIndex(window.articleGrid->model()->index(0, stock::Sifra));
    window.articleGrid->setFocus();
    QTest::keyClick(window.articleGrid, Qt::Key_Delete);
    EXPECT_TRUE(stored(montaza).empty());

    // A service without articles has no row to delete.
    test::choose(window, QStringLiteral("Servis"));
    // Emptied so that the same text left from the message before cannot satisfy the check below.
    message.clear();
    test::answerMessage(QStringLiteral("U redu"), &message);
    window.deleteArticleButton->click();
    EXPECT_EQ(message, QStringLiteral("Velto|Nema označene stavke artikla za brisanje."));
}

TEST_F(UslugeArtikli, QuantityIsChangedInTheGridAndStored)
{
    add(montaza, vijak, QStringLiteral("1"));
    stock::ServiceListWindow window;
    test::showActive(window);
    const QAbstractItemModel *model = window.articleGrid->model();
    // The code and the name belong to the article, so in this grid they are read-only and the
    // quantity is what can be changed.
    EXPECT_FALSE(model->flags(model->index(0, stock::Sifra)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(0, stock::Naziv)) & Qt::ItemIsEditable);

    const auto type = [&](const QString &text) {
        // The index is fetched anew on each call, since an index kept from before could be stale
        // once the stored change has refreshed the model.
        const QModelIndex cell = model->index(0, stock::Kolicina);
        window.articleGrid->setFocus();
        window.articleGrid->setCurrentIndex(cell);
        window.articleGrid->edit(cell);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        // Makes sure that the widget with the focus is the cell's editor and not another field of
        // the window, which would otherwise receive the keys.
        ASSERT_TRUE(editor && editor->parentWidget() == window.articleGrid->viewport());
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the grid commits the edit queued
    };
    type(QStringLiteral("0,125"));
    EXPECT_EQ(stored(montaza).at(vijak), 0.125);
    // The format with two decimals does not cut the quantity short: 0.125 is shown with its three
    // decimals, while 1 appears as "1,00".
    EXPECT_EQ(shown(window), QStringList { "V-1|Vijak|0,125" });
    // Storing the change must not lose the current row.
    EXPECT_EQ(window.articleGrid->currentIndex().row(), 0);

    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    type(QStringLiteral("puno"));
    EXPECT_EQ(message, QStringLiteral("Velto|Upisana vrijednost \"puno\" nije broj."));
    // After the refusal both the table and the grid have the quantity from before, not the typed
    // text and not zero.
    EXPECT_EQ(stored(montaza).at(vijak), 0.125);
    EXPECT_EQ(shown(window), QStringList { "V-1|Vijak|0,125" });
}

TEST_F(UslugeArtikli, SpecificationIsShownOnlyWithTheSetting)
{
    for (const bool on : { false, true }) {
        SCOPED_TRACE(on);
        // Set before the window is built. Both values are tried, so the hidden state is checked as
        // well as the visible one.
        state().SpecifikacijeUsluga = on;
        stock::ServiceListWindow window;
        test::showActive(window);
        for (const char *name : { "DBGrid1", "DBGrid1Caption", "Command4", "Command5" })
            EXPECT_EQ(test::child<QWidget>(&window, QLatin1String(name))->isVisible(), on) << name;
        EXPECT_EQ(test::child<QLabel>(&window, QStringLiteral("DBGrid1Caption"))->text(),
            QStringLiteral("Artikli koji se skidaju po specifikaciji"));
        // Under the duration, a fifth of the height; its two buttons below
        // it, "Izbriši" left of "Upis".
        const QRect grid = window.articleGrid->geometry();
        // The positions are checked with the setting off too, so the layout has to hold even while
        // the grid is hidden. They can be compared directly as long as the widgets have the same
        // parent.
        EXPECT_GT(grid.top(), window.durationEdit->geometry().bottom());
        // The tolerance of 2 pixels allows for rounding when the height is not a multiple of five.
        EXPECT_NEAR(grid.height(), window.height() / 5.0, 2);
        EXPECT_GT(window.deleteArticleButton->y(), grid.bottom());
        EXPECT_EQ(window.deleteArticleButton->y(), window.addArticleButton->y());
        EXPECT_LT(window.deleteArticleButton->geometry().right(), window.addArticleButton->x());
        EXPECT_LT(window.addArticleButton->geometry().bottom(), window.addButton->y());
    }
}

} // namespace
