/*
 * Exercises the ties between articles and packaging kinds, first through the stock functions on
 * the database, then through the window that lists them and its entry dialog. The fixture fills a
 * temporary company with three articles and two kinds. The tests compare two views of a result:
 * ties() reads the stored rows with SQL, while shown() reads the texts of the grid, so a stale
 * grid can be told from a wrong write. Where a click opens a dialog or message, the reaction to it
 * is set up before the click, because it has to run while the click is still in progress.
 */
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/numbercells.h"
#include "kit/statustext.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/packaging/articlepackaging.h"
#include "stock/packaging/articlepackagingwindow.h"
#include "stock/packaging/newarticlepackagingdialog.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

class AmbalazaArtikala : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The state belongs to the whole process, not to the fixture. It is replaced first and
        // filled in afterwards; the other way round would wipe the two settings.
        state() = ProgramState();
        state().PutanjaBaze = company.location();
        // The grid texts expected below have two decimals, such as 0,50 for a price of 0.5.
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        // Stored out of name order, so a list that kept the order of writing would start with Sok
        // and not with the expected Pivo.
        for (const char *naziv : { "Sok 1 l", "Pivo 0,5 l", "Voda 1,5 l" })
            company.db().exec(QStringLiteral("INSERT INTO ARTIKLI (NAZIV) VALUES (?)"), { QString::fromUtf8(naziv) });
        // The bottle is stored before the crate because ties() sorts by the kind's code and the
        // expected lists have Boca first.
        boca = kind("Boca", "kom", 0.5);
        gajba = kind("Gajba", "kom", 3);
    }

    // Returns the key reported by the insert, which the tests then use as the kind's SIFRA.
    int kind(const char *naziv, const char *jedinica, double cijena)
    {
        return int(company.db().insert(QStringLiteral("INSERT INTO AMBALAZA (NAZIV, JED_M, CIJENA) VALUES (?, ?, ?)"),
            { QString::fromUtf8(naziv), QString::fromUtf8(jedinica), cijena }));
    }

    // The code is looked up by name, so the tests do not depend on the numbers the database gave
    // out. The name must match one stored in SetUp exactly.
    int article(const char *naziv)
    {
        return company.db()
            .scalar(QStringLiteral("SELECT SIFRA FROM ARTIKLI WHERE NAZIV = ?"), { QString::fromUtf8(naziv) })
            .toInt();
    }

    // The article's ties as "kind quantity", in the order of the kind.
    QStringList ties(int artikal)
    {
        QStringList all;
        QSqlQuery q
            = company.db().exec(QStringLiteral("SELECT Ambalaza, Kolicina FROM ARTIKLI_AMBALAZA WHERE Artikal = ? "
                                               "ORDER BY Ambalaza, Kolicina"),
                { artikal });
        // Any code other than the bottle's is printed as Gajba, which holds as long as no third
        // kind is tied. The quantity is printed with a decimal point whatever the number format:
        // 0.25 gives "Gajba 0.25".
        while (q.next())
            all << QStringLiteral("%1 %2")
                       .arg(q.value(0).toInt() == boca ? "Boca" : "Gajba")
                       .arg(q.value(1).toDouble());
        return all;
    }

    // Returns one string per row with the cells joined by a bar. The texts come from the grid's
    // NumberCells and not from the raw model data, so the number format is part of what is
    // compared. A grid without rows gives an empty list.
    static QStringList shown(QTableView *grid)
    {
        QStringList all;
        const QAbstractItemModel *m = grid->model();
        const kit::NumberCells *texts = kit::NumberCells::of(grid);
        for (int row = 0; row < m->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < m->columnCount(); ++column)
                cells << texts->text(m->index(row, column));
            all << cells.join(QLatin1Char('|'));
        }
        return all;
    }

    // Made anew with the fixture object of each test, so a test starts without the ties another
    // one wrote.
    test::TempCompany company;
    int boca = 0;
    int gajba = 0;
};

TEST_F(AmbalazaArtikala, TheEntryIsCheckedForAKindAndAQuantityOtherThanZero)
{
    const struct
    {
        // An empty value means that no kind was chosen.
        QVariant ambalaza;
        const char *kolicina;
        const char *refusal; // null when accepted
        // Expected answer of ambalaza() on the exception: true when the kind has to be corrected,
        // false when the quantity has to be.
        bool kindToCorrect;
        // Compared only when the entry is accepted; the refused cases leave it at 0.
        double accepted;
    } cases[] = {
        { QVariant(), "2", "Nije izabrana ambalaža !", true, 0 },
        { 999, "2", "Nije izabrana ambalaža !", true, 0 },
        { 1, "0", "Količina ne može biti nula !", false, 0 },
        { 1, "0,00", "Količina ne može biti nula !", false, 0 },
        // Nothing but a remnant beyond the tenth decimal is nothing.
        { 1, "0,00000000001", "Količina ne može biti nula !", false, 0 },
        { 1, "dvije", "Upisana vrijednost \"dvije\" nije broj.", false, 0 },
        { 1, "-3", nullptr, false, -3 },
        { 1, "1,5", nullptr, false, 1.5 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kolicina);
        // The 1 in the table is replaced by the bottle's real code. The empty value and 999, a
        // code neither kind is expected to have, are passed on as they are.
        const QVariant ambalaza = c.ambalaza == QVariant(1) ? QVariant(boca) : c.ambalaza;
        try {
            const double kolicina = stock::provjeriAmbalazu(company.db(), ambalaza, QString::fromUtf8(c.kolicina));
            // Reaching this line means the entry was accepted, so a case with a refusal text fails
            // here. The catch branch makes the opposite check, and neither outcome can pass for
            // the other.
            EXPECT_FALSE(c.refusal);
            EXPECT_EQ(kolicina, c.accepted);
        } catch (const stock::OdbijenaAmbalaza &refused) {
            ASSERT_TRUE(c.refusal);
            EXPECT_EQ(refused.message(), QString::fromUtf8(c.refusal));
            EXPECT_EQ(refused.ambalaza(), c.kindToCorrect);
        }
    }
}

TEST_F(AmbalazaArtikala, ChangingOrDeletingOneOfTwoAlikeTiesLeavesTheOther)
{
    const int sok = article("Sok 1 l");
    // Two rows equal in article, kind and quantity are allowed, so a change made by those values
    // alone would hit both.
    for (int i = 0; i < 2; ++i)
        stock::upisiAmbalazuArtikla(company.db(), sok, boca, 1);
    stock::upisiAmbalazuArtikla(company.db(), sok, gajba, 0.25);
    // The two bottle ties come first and the crate last. The price in a record is the kind's own:
    // 3 for the crate.
    const QList<stock::VezanaAmbalaza> veze = stock::ambalazaArtikla(company.db(), sok);
    ASSERT_EQ(veze.size(), 3);
    EXPECT_EQ(veze[0].naziv, QStringLiteral("Boca"));
    EXPECT_EQ(veze[2].naziv, QStringLiteral("Gajba"));
    EXPECT_EQ(veze[2].cijena, 3);

    // The quantity is passed as typed text. If both bottle rows changed, the list would read "Boca
    // 2" twice.
    stock::promijeniKolicinuAmbalaze(company.db(), veze[0], sok, QStringLiteral("2"));
    EXPECT_EQ(ties(sok), (QStringList { "Boca 1", "Boca 2", "Gajba 0.25" }));
    // The record was read before the change and still says quantity 1. It therefore now fits the
    // bottle row that was not changed: that one goes, and the row with 2 stays.
    stock::izbrisiAmbalazuArtikla(company.db(), veze[0], sok);
    EXPECT_EQ(ties(sok), (QStringList { "Boca 2", "Gajba 0.25" }));
    // No bottle row with quantity 1 is left for the old record to fit, and a delete that finds
    // nothing has to throw.
    EXPECT_THROW(stock::izbrisiAmbalazuArtikla(company.db(), veze[0], sok), Error);

    // The kind's own data, for every article tied to it.
    EXPECT_THROW(
        stock::promijeniAmbalazu(company.db(), boca, stock::PodatakAmbalaze::JedinicaMjere, QStringLiteral("komad")),
        Error);
    // The other kind already has this name, so the bottle cannot take it.
    EXPECT_THROW(
        stock::promijeniAmbalazu(company.db(), boca, stock::PodatakAmbalaze::Naziv, QStringLiteral("Gajba")), Error);
    // The price is typed text too; its decimal comma is read, and 0.75 is stored.
    stock::promijeniAmbalazu(company.db(), boca, stock::PodatakAmbalaze::Cijena, QStringLiteral("0,75"));
    EXPECT_EQ(
        company.db().scalar(QStringLiteral("SELECT CIJENA FROM AMBALAZA WHERE SIFRA = ?"), { boca }).toDouble(), 0.75);
}

TEST_F(AmbalazaArtikala, WindowListsArticlesByNameAndTheTiesOfThePickedOne)
{
    const int pivo = article("Pivo 0,5 l");
    const int sok = article("Sok 1 l");
    // The crate is tied before the bottle, so the order Boca, Gajba expected in the grid has to
    // come from sorting.
    stock::upisiAmbalazuArtikla(company.db(), pivo, gajba, 0.05);
    stock::upisiAmbalazuArtikla(company.db(), pivo, boca, 1);
    stock::upisiAmbalazuArtikla(company.db(), sok, boca, 1);

    QLabel status;
    kit::setStatusLabel(&status);
    stock::ArticlePackagingWindow::prikazi();
    // The label is a local of this test, so it must not stay registered after the window has
    // written its opening text.
    kit::setStatusLabel(nullptr);
    EXPECT_EQ(status.text(), QStringLiteral(" Ambalaža vezana na artikle"));
    auto *window = qobject_cast<stock::ArticlePackagingWindow *>(findChildWindow(QStringLiteral("Form184")));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Ambalaža vezana uz artikle"));
    stock::ArticlePackagingWindow::prikazi(); // the one window comes to the front
    EXPECT_EQ(findChildWindow(QStringLiteral("Form184")), window);
    // Stays on the model until the test ends, so the edits, the changes of article and the delete
    // below are watched for inconsistent signals too.
    QAbstractItemModelTester tester(window->packagingGrid->model());

    // The first article by name, its ties by the kind's name.
    EXPECT_EQ(window->articleList->currentIndex().data().toString(), QStringLiteral("Pivo 0,5 l"));
    // The columns are name, unit, price and quantity. Index (1, 3) below is therefore the crate's
    // quantity.
    EXPECT_EQ(shown(window->packagingGrid), (QStringList { "Boca|kom|0,50|1,00", "Gajba|kom|3,00|0,05" }));

    // A changed quantity goes into the tie, a changed price into the kind.
    QAbstractItemModel *grid = window->packagingGrid->model();
    EXPECT_TRUE(grid->setData(grid->index(1, 3), QStringLiteral("0,1")));
    EXPECT_EQ(ties(pivo), (QStringList { "Boca 1", "Gajba 0.1" }));

    // An article without ties; "Izbriši" there says there is nothing to go.
    window->articleList->setCurrentIndex(window->articleList->model()->index(2, window->articleList->modelColumn()));
    EXPECT_EQ(window->articleList->currentIndex().data().toString(), QStringLiteral("Voda 1,5 l"));
    EXPECT_TRUE(shown(window->packagingGrid).isEmpty());
    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    window->deleteButton->click();
    // The captured text has something in front of the bar, so just its end is compared.
    EXPECT_TRUE(message.endsWith(QStringLiteral("|Nema označene ambalaže za brisanje."))) << message.toStdString();

    // Deleting the picked tie leaves the kind and the other articles' ties.
    window->articleList->setCurrentIndex(window->articleList->model()->index(0, window->articleList->modelColumn()));
    // The delete acts on the grid's current row. With Pivo picked again, row 0 is the bottle.
    window->packagingGrid->setCurrentIndex(window->packagingGrid->model()->index(0, 0));
    window->deleteButton->click();
    EXPECT_EQ(shown(window->packagingGrid), QStringList { "Gajba|kom|3,00|0,10" });
    EXPECT_EQ(ties(sok), QStringList { "Boca 1" });
    EXPECT_TRUE(company.db().scalar(QStringLiteral("SELECT 1 FROM AMBALAZA WHERE SIFRA = ?"), { boca }).isValid());
    window->close();
}

TEST_F(AmbalazaArtikala, AfterAFailedReadTheGridsRowsStillNameTheirOwnArticle)
{
    const int pivo = article("Pivo 0,5 l");
    const int voda = article("Voda 1,5 l");
    // Both articles get the same kind and quantity, so their rows look alike in the grid. Whose
    // tie was deleted can be told only from ties().
    stock::upisiAmbalazuArtikla(company.db(), pivo, boca, 1);
    stock::upisiAmbalazuArtikla(company.db(), voda, boca, 1);
    stock::ArticlePackagingWindow window;
    window.show();
    ASSERT_EQ(shown(window.packagingGrid), QStringList { "Boca|kom|0,50|1,00" });

    // Picking another article while its ties cannot be read keeps the
    // first article's ties in the grid.
    company.db().exec(QStringLiteral("ALTER TABLE ARTIKLI_AMBALAZA RENAME TO ARTIKLI_AMBALAZA_STARO"));
    // End goes to the last article, Voda. The read of its ties fails on the renamed table, yet the
    // list still moves on.
    QTest::keyClick(window.articleList, Qt::Key_End);
    EXPECT_EQ(window.articleList->currentIndex().data().toString(), QStringLiteral("Voda 1,5 l"));
    // The name is put back before the delete, so the delete meets a readable table and its outcome
    // depends on which article the row belongs to.
    company.db().exec(QStringLiteral("ALTER TABLE ARTIKLI_AMBALAZA_STARO RENAME TO ARTIKLI_AMBALAZA"));
    EXPECT_EQ(shown(window.packagingGrid), QStringList { "Boca|kom|0,50|1,00" });

    // Deleting the row shown takes that article's tie, not the picked one's.
    window.packagingGrid->setFocus();
    // Home makes a cell of the row current, so that Delete has a tie to act on.
    QTest::keyClick(window.packagingGrid, Qt::Key_Home);
    QTest::keyClick(window.packagingGrid, Qt::Key_Delete);
    EXPECT_TRUE(ties(pivo).isEmpty());
    EXPECT_EQ(ties(voda), QStringList { "Boca 1" });
    // The same text as before, but another tie: the grid was read again after the delete and now
    // shows Voda's own row.
    EXPECT_EQ(shown(window.packagingGrid), QStringList { "Boca|kom|0,50|1,00" });
}

TEST_F(AmbalazaArtikala, UpisTiesAKindAndTheGridIsReadAgainAlsoAfterOdustani)
{
    const int voda = article("Voda 1,5 l");
    stock::ArticlePackagingWindow window;
    window.show();
    window.articleList->setCurrentIndex(window.articleList->model()->index(2, window.articleList->modelColumn()));

    // "Odustani" writes nothing; the grid still shows what is stored now.
    stock::upisiAmbalazuArtikla(company.db(), voda, gajba, 0.1);
    test::whenModalShown([](QWidget *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Upis ambalaže"));
        test::child<QPushButton>(dialog, QStringLiteral("Command2"))->click();
    });
    window.addButton->click();
    // The crate tie was written straight to the database after the article had been picked. It can
    // appear here only if the grid was read again after the cancelled entry.
    EXPECT_EQ(shown(window.packagingGrid), QStringList { "Gajba|kom|3,00|0,10" });

    // Quantity 0 (the start) is refused with the focus on it; then a
    // negative quantity is stored as typed.
    QString refusal;
    // Runs inside the click on the add button below, while the dialog is open, so the captured
    // local is still alive.
    test::whenModalShown([this, &refusal](QWidget *dialog) {
        auto *form = qobject_cast<stock::NewArticlePackagingDialog *>(dialog);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->Artikal(), article("Voda 1,5 l"));
        EXPECT_EQ(form->quantityEdit->text(), QStringLiteral("0,00"));
        form->kindCombo->setBoundValue(boca);
        // Setting the value from code does not emit activated, which Qt sends for a choice by the
        // user. It is emitted by hand so that the unit and price labels are filled.
        Q_EMIT form->kindCombo->activated(form->kindCombo->currentIndex());
        EXPECT_EQ(form->unitLabel->text(), QStringLiteral("kom"));
        EXPECT_EQ(form->priceLabel->text(), QStringLiteral("0,5"));
        test::answerMessage(QStringLiteral("U redu"), &refusal);
        form->acceptButton->click();
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->focusWidget(), form->quantityEdit);
        // The refusal left the dialog open with the kind still chosen, so correcting the quantity
        // is enough for the second click.
        form->quantityEdit->setText(QStringLiteral("-2"));
        form->acceptButton->click();
    });
    window.addButton->click();
    EXPECT_TRUE(refusal.endsWith(QStringLiteral("|Količina ne može biti nula !"))) << refusal.toStdString();
    EXPECT_EQ(ties(voda), (QStringList { "Boca -2", "Gajba 0.1" }));
    EXPECT_EQ(shown(window.packagingGrid), (QStringList { "Boca|kom|0,50|-2,00", "Gajba|kom|3,00|0,10" }));
}

TEST_F(AmbalazaArtikala, WithoutAnyArticleUpisTellsWhyAndOpensNoEntry)
{
    // The articles are deleted before the window is built, so its list is empty from the start.
    company.db().exec(QStringLiteral("DELETE FROM ARTIKLI"));
    stock::ArticlePackagingWindow window;
    window.show();
    EXPECT_EQ(window.articleList->model()->rowCount(), 0);
    EXPECT_TRUE(shown(window.packagingGrid).isEmpty());
    // The collected list must hold exactly one message.
    const QStringList told = test::messagesDuring([&] { QTest::keyClick(window.addButton, Qt::Key_Space); });
    EXPECT_EQ(told, QStringList { QStringLiteral("Nema izabranog artikla.") });
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ARTIKLI_AMBALAZA")).toInt(), 0);
}

TEST_F(AmbalazaArtikala, EntryWithoutAKindIsRefusedWithTheFocusOnTheList)
{
    stock::NewArticlePackagingDialog form;
    form.setArtikal(article("Sok 1 l"));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // A valid quantity leaves the missing kind as the reason for the refusal.
    form.quantityEdit->setText(QStringLiteral("1"));
    QString refusal;
    test::answerMessage(QStringLiteral("U redu"), &refusal);
    form.acceptButton->click();
    EXPECT_TRUE(refusal.endsWith(QStringLiteral("|Nije izabrana ambalaža !"))) << refusal.toStdString();
    EXPECT_EQ(form.focusWidget(), form.kindCombo);
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ARTIKLI_AMBALAZA")).toInt(), 0);
}

TEST_F(AmbalazaArtikala, GridCellsEditedByKeysAreWrittenAndTheCursorStaysOnTheCell)
{
    const int pivo = article("Pivo 0,5 l");
    stock::upisiAmbalazuArtikla(company.db(), pivo, boca, 1);
    stock::upisiAmbalazuArtikla(company.db(), pivo, gajba, 0.05);
    stock::ArticlePackagingWindow window;
    test::activate(&window);
    QTableView *grid = window.packagingGrid;
    // Opens the editor of the current cell with F2 and finds it as the widget that took the focus.
    // The old text is selected first so that the typed text replaces it. The editor stays open:
    // the caller decides how the edit ends.
    const auto typeInto = [grid](const QString &text) {
        QTest::keyClick(grid, Qt::Key_F2);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_TRUE(editor);
        editor->selectAll();
        QTest::keyClicks(editor, text);
    };

    // The quantity of the second tie, written on Enter.
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    // Down has moved to the crate's row; End goes to its last column, the quantity.
    QTest::keyClick(grid, Qt::Key_End);
    typeInto(QStringLiteral("0,1"));
    // The key has to go to the open editor, which has the focus, and not to the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Lets the work queued by Enter run before the stored tie is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(ties(pivo), (QStringList { "Boca 1", "Gajba 0.1" }));
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, 3));

    // Its kind's price, written when the focus leaves the cell.
    QTest::keyClick(grid, Qt::Key_Left);
    typeInto(QStringLiteral("3,5"));
    // Moving the focus away ends the edit without Enter, and the price must be stored all the
    // same.
    window.articleList->setFocus();
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT CIJENA FROM AMBALAZA WHERE SIFRA = ?"), { gajba }).toDouble(), 3.5);
    EXPECT_EQ(shown(grid), (QStringList { "Boca|kom|0,50|1,00", "Gajba|kom|3,50|0,10" }));
    // The cursor must still be on the price cell, row 1 and column 2, after the write.
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, 2));
}

} // namespace
