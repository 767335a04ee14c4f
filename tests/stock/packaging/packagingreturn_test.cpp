/*
 * Tests how packaging brought back or handed out at a till becomes a line of the receipt being
 * written, first through UpisiPovratAmbalaze and then through the dialog that takes the kind and
 * quantity. The sign of the entered quantity decides the direction and is turned when stored: 2
 * becomes an AMP line of -2, and -3 an AMB line of 3. Tills share one table, where the multiuser
 * code keeps their lines apart. packagingLines() reads a till's lines back as text, which also
 * serves to show that a refused or cancelled entry changed nothing.
 */
#include "db/error.h"
#include "kit/boundcombo.h"
#include "state/programstate.h"
#include "stock/packaging/packagingreturn.h"
#include "stock/packaging/packagingreturndialog.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// A till's receipt in the making, with a few lines of its own beside those
// of another till, and two packaging kinds.
class PackagingReturn : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The state is shared by the whole process, so it is replaced before the settings are
        // filled in, not after.
        state() = ProgramState();
        state().PutanjaBaze = company.location();
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        // Named out of Croatian order, so that the list's order shows.
        boca = kind("Čaša", "kom", 0.5);
        gajba = kind("Gajba", "kom", 3);
        // This code is not kept: the kind is here for the order of the list, where it has to come
        // first although it was stored last.
        kind("Boca", "kom", 0.1);
    }

    // Returns the key of the new row, which the tests pass on as the kind's code.
    int kind(const char *naziv, const char *jedinica, double cijena)
    {
        return int(db().insert(QStringLiteral("INSERT INTO AMBALAZA (NAZIV, JED_M, CIJENA) VALUES (?, ?, ?)"),
            { QString::fromUtf8(naziv), QString::fromUtf8(jedinica), cijena }));
    }

    // A line already on a receipt: its kind, code and number.
    void line(const stock::DocumentLines &on, const char *tip, int sifra, int rbr)
    {
        // Quantity 1 and no prices: these rows matter for their type, code and line number, not
        // for their amounts.
        db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                                 "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, RBR_STAVKE, Multiuser_sifra) "
                                 "VALUES (?, ?, ?, ?, ?, ?, 0, 1, ?, ?)"),
            { on.skladiste, on.ira, on.godina, on.brojRacuna, QString::fromUtf8(tip), sifra, rbr, on.multiuser });
    }

    // The packaging lines of the till's code as "TIP sifra kolicina
    // nabavna vrijednost_bez_rabata vrijednost ukupno | prices | tax | rbr".
    QStringList packagingLines(int multiuser)
    {
        // The order of the columns here is the order of the cells in the expected strings, and
        // there are 25 of them, as many as the loop below reads. Adding a column means changing
        // both.
        QSqlQuery q = db().exec(
            QStringLiteral("SELECT TIP_STAVKE, SIFRA, KOLICINA, NABAVNA_VRIJEDNOST, VRIJEDNOST_BEZ_RABATA, VRIJEDNOST_, "
                           "UKUPNO_, NABAVNA_CIJENA, CIJENA_BEZ_RABATA, CIJENA_, \"RUC_%\", RUC_IZNOS, \"RABAT_%\", "
                           "RABAT_IZNOS, GRUPA_POREZA, \"POREZ_%\", POREZ_IZNOS, TIP_OPOREZIVANJA, OPIS, RBR_STAVKE, "
                           "SKLADISTE, IRA, GODINA, BROJ_RACUNA, BROJ_PRIMKE FROM STAVKE_RACUNA_PRIVREMENO "
                           "WHERE Multiuser_sifra = ? AND TIP_STAVKE IN ('AMP', 'AMB') ORDER BY RBR_STAVKE"),
            { multiuser });
        QStringList all;
        while (q.next()) {
            QStringList cells;
            // The code in column 1 is replaced by a name, because the database gives out the
            // number. Anything but the crate is printed as Čaša, so a line of a third kind would
            // be misnamed.
            for (int c = 0; c < 25; ++c)
                cells << (c == 1 ? (q.value(c).toInt() == gajba ? QStringLiteral("Gajba") : QStringLiteral("Čaša"))
                                 : q.value(c).toString());
            all << cells.join(QLatin1Char(' '));
        }
        return all;
    }

    db::Database &db() { return company.db(); }

    test::TempCompany company;
    // Holds the code of the kind named Čaša, not of the one named Boca.
    int boca = 0;
    int gajba = 0;
    // In order: skladiste 1, ira 1, godina 2026, brojRacuna 15 and multiuser 41.
    const stock::DocumentLines receipt { 1, 1, 2026, 15, 41 };
};

TEST_F(PackagingReturn, ReturnIsANegativeAmpLineAndAnIssueAPositiveAmbLineAfterTheLastLine)
{
    // Lines 1 to 4 of the till's code (one in another book, numbered with
    // the rest), and higher numbers under another code or year.
    line(receipt, "ART", 7, 1);
    line(receipt, "ART", 8, 4);
    line({ 1, 2, 2026, 15, 41 }, "USL", 3, 3);
    line({ 1, 1, 2026, 16, 42 }, "ART", 7, 9);
    // Neither this row nor the one above may count. With this one the first new line would be
    // numbered 9, with the one above 10, instead of 5.
    line({ 1, 1, 2025, 15, 41 }, "ART", 7, 8);

    // A positive quantity is a return: 2 at a price of 0.5 is stored as -2 with values of -1.
    stock::UpisiPovratAmbalaze(db(), receipt, boca, 2);
    // A negative quantity is an issue: -3 at a price of 3 is stored as 3 with values of 9.
    stock::UpisiPovratAmbalaze(db(), receipt, gajba, -3);
    // Brought back after some went out with an article: a line of its own.
    stock::UpisiPovratAmbalaze(db(), receipt, gajba, 0.5);
    // The four amounts after the quantity are quantity times price, for the last line -0.5 times 3
    // = -1.5. The two blanks after the 7 enclose the empty OPIS. The line numbers go on from 4.
    EXPECT_EQ(packagingLines(receipt.multiuser),
        (QStringList {
            "AMP Čaša -2 -1 -1 -1 -1 0.5 0.5 0.5 0 0 0 0 AMBALAŽA 0 0 7  5 1 1 2026 15 0",
            "AMB Gajba 3 9 9 9 9 3 3 3 0 0 0 0 AMBALAŽA 0 0 7  6 1 1 2026 15 0",
            "AMP Gajba -0.5 -1.5 -1.5 -1.5 -1.5 3 3 3 0 0 0 0 AMBALAŽA 0 0 7  7 1 1 2026 15 0",
        }));

    // An empty receipt starts at 1.
    stock::UpisiPovratAmbalaze(db(), { 1, 1, 2026, 20, 50 }, boca, 1);
    // The end of the row holds the line number 1 and the receipt it belongs to. value(0) gives an
    // empty string if no line was written, so the check fails without reading past the end.
    EXPECT_TRUE(packagingLines(50).value(0).endsWith(QStringLiteral(" 1 1 1 2026 20 0")))
        << packagingLines(50).value(0).toStdString();
}

TEST_F(PackagingReturn, ASecondLineOfAKindAndDirectionIsRefusedAndTheFirstStays)
{
    line(receipt, "AMB", gajba, 1); // went out with an article
    // Accepted although the receipt already has a crate line, because that one is AMB and this one
    // AMP.
    stock::UpisiPovratAmbalaze(db(), receipt, gajba, 2);
    const QStringList before = packagingLines(receipt.multiuser);

    // The first case meets the AMP line written above. The second would be an AMB line and meets
    // the one that came with the article, although this function did not write it.
    const struct
    {
        const char *what;
        double kolicina;
    } cases[] = {
        { "a second return", 1 },
        { "an issue beside the article's packaging", -1 },
    };
    for (const auto &c : cases) {
        try {
            stock::UpisiPovratAmbalaze(db(), receipt, gajba, c.kolicina);
            // Without this a call that wrote the line and returned would go unnoticed, as the
            // checks in the catch branch would not run.
            ADD_FAILURE() << c.what << " was written";
        } catch (const Error &refused) {
            EXPECT_EQ(refused.message(), stock::povratAmbalazeUpisan) << c.what;
        }
    }
    // Comparing the whole text shows that the first lines were neither changed nor added to.
    EXPECT_EQ(packagingLines(receipt.multiuser), before);
    // The same return on another till's receipt is its own.
    stock::UpisiPovratAmbalaze(db(), { 1, 1, 2026, 15, 42 }, gajba, 2);
    // Code 42 differs from the fixture's receipt in nothing but the till, and that is enough for
    // the return to be accepted.
    EXPECT_EQ(packagingLines(42).size(), 1);
}

TEST_F(PackagingReturn, DialogListsKindsByNameAndPrihvatiWritesTheTypedReturn)
{
    stock::PackagingReturnDialog dialog(receipt);
    dialog.show();
    EXPECT_EQ(dialog.objectName(), QStringLiteral("Form186"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Povrat ambalaže"));
    QStringList names;
    for (int i = 0; i < dialog.kindCombo->count(); ++i)
        names << dialog.kindCombo->itemText(i);
    // Č comes right after B and before G. A comparison by character code would put Čaša last.
    EXPECT_EQ(names, (QStringList { "Boca", "Čaša", "Gajba" }));
    EXPECT_EQ(dialog.quantityEdit->text(), QStringLiteral("0,00"));

    // Nothing chosen, then a quantity of 0: refused, the dialog stays.
    QString refusal;
    // An answer is set up again before each click that is expected to bring a message.
    test::answerMessage(QStringLiteral("U redu"), &refusal);
    dialog.acceptButton->click();
    EXPECT_TRUE(refusal.endsWith(QStringLiteral("|Nije izabrana ambalaža !"))) << refusal.toStdString();
    dialog.kindCombo->setBoundValue(gajba);
    // Sent by hand, since Qt emits activated for the user's choice and not for a value set from
    // code. The labels checked next depend on it.
    Q_EMIT dialog.kindCombo->activated(dialog.kindCombo->currentIndex());
    EXPECT_EQ(dialog.unitLabel->text(), QStringLiteral("kom"));
    EXPECT_EQ(dialog.priceLabel->text(), QStringLiteral("3"));
    test::answerMessage(QStringLiteral("U redu"), &refusal);
    dialog.acceptButton->click();
    EXPECT_TRUE(refusal.endsWith(QStringLiteral("|Količina ne može biti nula !"))) << refusal.toStdString();
    EXPECT_TRUE(dialog.isVisible());
    // A quantity that is no number is told as such; the dialog stays.
    dialog.quantityEdit->setText(QStringLiteral("dvije"));
    test::answerMessage(QStringLiteral("U redu"), &refusal);
    dialog.acceptButton->click();
    EXPECT_TRUE(refusal.endsWith(QStringLiteral("|Upisana vrijednost \"dvije\" nije broj.")))
        << refusal.toStdString();
    EXPECT_TRUE(dialog.isVisible());
    // None of the three refused attempts may have left a line.
    EXPECT_TRUE(packagingLines(receipt.multiuser).isEmpty());

    dialog.quantityEdit->setText(QStringLiteral("2,5"));
    dialog.acceptButton->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // 2,5 at a price of 3 gives -7.5, and the receipt had no lines, so the number is 1.
    EXPECT_EQ(packagingLines(receipt.multiuser),
        QStringList { "AMP Gajba -2.5 -7.5 -7.5 -7.5 -7.5 3 3 3 0 0 0 0 AMBALAŽA 0 0 7  1 1 1 2026 15 0" });
}

TEST_F(PackagingReturn, AKindAddedThroughTheDotsCanBeChosenAtOnceByKeys)
{
    stock::PackagingReturnDialog dialog(receipt);
    test::activate(&dialog);

    // Fills in the new-kind form that the dots button opens. It is set up first because the form
    // is open while the key press below is being handled.
    test::whenModalShown([](QWidget *form) {
        EXPECT_EQ(form->objectName(), QStringLiteral("Form8"));
        QApplication::setActiveWindow(form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        QTest::keyClicks(test::child<QLineEdit>(form, QStringLiteral("Text2")), QStringLiteral("Kanta"));
        QTest::keyClicks(test::child<QLineEdit>(form, QStringLiteral("Text3")), QStringLiteral("kom"));
        auto *price = test::child<QLineEdit>(form, QStringLiteral("Text4"));
        QTest::keyClicks(price, QStringLiteral("2,5"));
        // Enter in the price field must lead to the accept button, which the next lines check and
        // press.
        QTest::keyClick(price, Qt::Key_Return);
        QWidget *accept = form->focusWidget();
        EXPECT_EQ(accept, test::child<QPushButton>(form, QStringLiteral("Command1")));
        QTest::keyClick(accept, Qt::Key_Return);
        // If Enter did not close the form, it is rejected here; otherwise its modal loop would
        // keep the test waiting.
        if (form->isVisible())
            static_cast<QDialog *>(form)->reject();
    });
    dialog.newKindButton->setFocus();
    QTest::keyClick(dialog.newKindButton, Qt::Key_Space);
    // The dialog must be active again after the form has closed, before more keys are sent to it.
    test::activate(&dialog);
    const int kanta = db().scalar(QStringLiteral("SELECT SIFRA FROM AMBALAZA WHERE NAZIV = ?"),
                                { QStringLiteral("Kanta") })
                            .toInt();
    // A kind that was not stored would give 0 here and make the checks below pointless.
    ASSERT_NE(kanta, 0);

    // Chosen by its first letter, then Enter to the quantity and on.
    dialog.kindCombo->setFocus();
    // Kanta is the one kind that begins with K. Finding it shows that the open dialog has taken
    // the new kind into its list.
    QTest::keyClicks(dialog.kindCombo, QStringLiteral("K"));
    EXPECT_EQ(dialog.kindCombo->boundValue().toInt(), kanta);
    EXPECT_EQ(dialog.unitLabel->text(), QStringLiteral("kom"));
    EXPECT_EQ(dialog.priceLabel->text(), QStringLiteral("2,5"));
    QTest::keyClick(dialog.kindCombo, Qt::Key_Return);
    ASSERT_EQ(dialog.focusWidget(), dialog.quantityEdit);
    // The typed 2 has to replace the starting 0,00, as exactly -2 is expected in the table.
    QTest::keyClicks(dialog.quantityEdit, QStringLiteral("2"));
    QTest::keyClick(dialog.quantityEdit, Qt::Key_Return);
    ASSERT_EQ(dialog.focusWidget(), dialog.acceptButton);
    QTest::keyClick(dialog.acceptButton, Qt::Key_Return);

    EXPECT_FALSE(dialog.isVisible());
    QSqlQuery line = db().exec(QStringLiteral("SELECT TIP_STAVKE, KOLICINA, UKUPNO_ FROM STAVKE_RACUNA_PRIVREMENO "
                                              "WHERE Multiuser_sifra = ? AND SIFRA = ?"),
        { receipt.multiuser, kanta });
    ASSERT_TRUE(line.next());
    EXPECT_EQ(line.value(0).toString(), QStringLiteral("AMP"));
    EXPECT_EQ(line.value(1).toDouble(), -2);
    // -2 times the price of 2.5 typed in the new-kind form.
    EXPECT_EQ(line.value(2).toDouble(), -5);
}

TEST_F(PackagingReturn, DialogTellsARefusedReturnAndOdustaniWritesNothing)
{
    // Written before the dialog opens, so the return entered there is the second one of its kind.
    stock::UpisiPovratAmbalaze(db(), receipt, boca, 1);
    const QStringList before = packagingLines(receipt.multiuser);
    {
        stock::PackagingReturnDialog dialog(receipt);
        dialog.show();
        dialog.kindCombo->setBoundValue(boca);
        // Kind and quantity are both valid, which leaves the line already written as the reason
        // for the refusal.
        dialog.quantityEdit->setText(QStringLiteral("4"));
        QString told;
        test::answerMessage(QStringLiteral("U redu"), &told);
        dialog.acceptButton->click();
        EXPECT_TRUE(told.endsWith(QStringLiteral("|Povrat ambalaže je već upisan."))) << told.toStdString();
        // Closed as after a write; the till reads its lines again.
        EXPECT_FALSE(dialog.isVisible());
    }
    {
        stock::PackagingReturnDialog dialog(receipt);
        dialog.show();
        dialog.kindCombo->setBoundValue(gajba);
        // A complete entry that could have been accepted, so that the absence of a new line is due
        // to the cancel button.
        dialog.quantityEdit->setText(QStringLiteral("4"));
        dialog.cancelButton->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    // Covers both dialogs: the refused return and the cancelled one left the first line as it was.
    EXPECT_EQ(packagingLines(receipt.multiuser), before);
}

} // namespace
