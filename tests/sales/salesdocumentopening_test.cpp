/*
 * Opens new sales documents through the sales::Zapocni... functions and checks what the user then
 * sees and what the database then holds. The fixture's helpers insert temporary lines, employee
 * rows and stock lots directly by SQL, each temporary row under a Multiuser code, so that a test
 * can play this instance, another running instance or an open window. An opening is run inside
 * opened(), which yields the window or null. Handlers for message boxes and questions are set up
 * before the call that brings the box up. The later tests make an opening fail and check that the
 * user is told, no window appears and, once codes could be taken, none is left in Multiuser.
 */
#include "core/multiuser.h"
#include "core/numberformat.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/documentwindow.h"
#include "kit/statustext.h"
#include "sales/newsalesdocument.h"
#include "sales/salesdocumentopening.h"
#include "salesfixture.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

#include <set>

using namespace velto;
using sales::SalesDocumentWindow;

namespace {

class NewSalesDocument : public test::SalesFixture
{
protected:
    // Runs the opener inside opened() and compares its return value with the window found. Both
    // are null when the opening fails, so the failure tests can use this helper as well.
    SalesDocumentWindow *invoice(const QVariant &situacija = {})
    {
        SalesDocumentWindow *handedBack = nullptr;
        SalesDocumentWindow *w = opened([&] { handedBack = sales::ZapocniRacun(situacija); });
        EXPECT_EQ(handedBack, w) << "hands back the window it opened, or none";
        return w;
    }
    // Unlike invoice(), this checks no return value: the window comes from opened() alone, null if
    // none was opened.
    SalesDocumentWindow *deliveryNote(const QVariant &situacija = {})
    {
        return opened([&] { sales::ZapocniOtpremnicu(situacija); });
    }

    // Writes one temporary line behind the windows' backs. Warehouse, year, book 1, document 1 and
    // receipt 0 are fixed, so the code alone decides whose line it is. With the defaults it is one
    // piece of article 100, the article that lot() stocks.
    void line(int code, const QString &tip = QStringLiteral("ART"), int sifra = 100, double kolicina = 1)
    {
        db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                                 "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, Multiuser_sifra) "
                                 "VALUES (?, 1, ?, 1, ?, ?, 0, ?, ?)"),
            { skladiste, godina, tip, sifra, kolicina, code });
    }
    // The row belongs to service 2, the same line that line(code, "USL", 2) writes, and carries
    // the same code.
    void employee(int code)
    {
        db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_DJELATNICI_PRIVREMENO (SKLADISTE, IRA, GODINA, "
                                 "BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, DJELATNIK, Multiuser_sifra) "
                                 "VALUES (?, 1, ?, 1, 'USL', 2, 0, 1, ?)"),
            { skladiste, godina, code });
    }
    // Adds up both temporary tables, so 0 means that neither holds a row for the code. An article
    // line, a service line and one employee give 3.
    int linesOf(int code)
    {
        return count(
                   QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"), { code })
            + count(
                QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_DJELATNICI_PRIVREMENO WHERE Multiuser_sifra = ?"),
                { code });
    }
    bool codeExists(int code)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM Multiuser WHERE SIFRA = ?"), { code }) == 1;
    }
    // Stocks article 100 under receipt 0, matching the key that line() writes. The first figure is
    // the lot's whole quantity, the second what is still free of it.
    void lot(double kolicina, double slobodno)
    {
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "KOLICINA_PRIVREMENO) VALUES (?, ?, 0, 100, ?, ?)"),
            { skladiste, godina, kolicina, slobodno });
    }
    // Filters by article alone, so a test that reads it should have inserted a single lot.
    double freeQuantity()
    {
        return db()
            .scalar(QStringLiteral("SELECT KOLICINA_PRIVREMENO FROM NABAVE WHERE SIFRA_ARTIKLA = 100"))
            .toDouble();
    }
};

TEST_F(NewSalesDocument, TwoInvoicesGetFourCodesOfTheirOwn)
{
    line(instanceCode); // left behind by this instance: thrown away
    // A window of another instance that is still running: kept.
    const int otherWindow = core::NovaMultiuserSifra(db());
    line(otherWindow);

    SalesDocumentWindow *first = invoice();
    ASSERT_TRUE(first);
    SalesDocumentWindow *second = invoice();
    ASSERT_TRUE(second);

    // A set drops duplicates, so a size of 4 proves that no code is shared, either between the two
    // windows or between the two codes of one window.
    const std::set<int> codes { first->MultiuserRacun, first->MultiuserRacunMeduskladisnica, second->MultiuserRacun,
        second->MultiuserRacunMeduskladisnica };
    EXPECT_EQ(codes.size(), 4u);
    for (int code : codes)
        EXPECT_TRUE(codeExists(code)) << code;
    EXPECT_EQ(linesOf(instanceCode), 0);
    EXPECT_EQ(linesOf(otherWindow), 1);

    EXPECT_EQ(kit::statusText(), QStringLiteral(" Knjiženje računa"));
    EXPECT_EQ(second->windowTitle(), QStringLiteral("Račun"));
    EXPECT_EQ(second->TipDokumenta, QStringLiteral("Račun"));
    EXPECT_EQ(second->SkladisteRacuna, skladiste);
    EXPECT_EQ(second->Godina, godina);
    // No argument was passed, and an empty QVariant gives situation 0.
    EXPECT_EQ(second->Situacija(), 0);
    EXPECT_TRUE(second->Tag().isEmpty());
    EXPECT_FALSE(second->Knjizenje);
    EXPECT_EQ(second->numberEdit->text(), QStringLiteral("1"));
    EXPECT_EQ(second->dateEdit->text(), core::formatDate(QDate::currentDate()));
    EXPECT_EQ(second->bookCombo->boundText(), QStringLiteral("1"));
    EXPECT_EQ(second->bookCombo->currentText(), QStringLiteral("Računi"));
    EXPECT_EQ(second->conditionCombo->boundText(), QStringLiteral("2"));
    EXPECT_EQ(second->conditionCombo->currentText(), QStringLiteral("Veleprodaja"));
    EXPECT_TRUE(second->customerCombo->boundText().isEmpty());
    EXPECT_TRUE(second->compositeArticleButton->isEnabled());
    EXPECT_FALSE(second->compositeArticleButton->isHidden());
    EXPECT_FALSE(second->bookCaption->isHidden());

    // Each window's grids show its own lines only.
    line(first->MultiuserRacun);
    // The first window now has one article line and one service line, so each of its two grids
    // must come out with exactly one row; a query that ignored the line type would show two.
    line(first->MultiuserRacun, QStringLiteral("USL"), 2);
    // The lines were inserted by SQL after the windows opened, so both grids are bound again, each
    // to a query on its own window's code.
    for (SalesDocumentWindow *w : { first, second }) {
        for (core::SalesLines kind : { core::SalesLines::Artikli, core::SalesLines::Usluge })
            w->bindLines(kind, sales::privremeneStavke(kind, w->MultiuserRacun, { true, true }));
    }
    EXPECT_EQ(first->articleLines->rowCount(), 1);
    EXPECT_EQ(first->serviceLines->rowCount(), 1);
    EXPECT_EQ(second->articleLines->rowCount(), 0);
    EXPECT_EQ(second->serviceLines->rowCount(), 0);
}

TEST_F(NewSalesDocument, ClosingDeletesOnlyTheWindowsOwnLinesAndFirstCode)
{
    SalesDocumentWindow *first = invoice();
    SalesDocumentWindow *second = invoice();
    ASSERT_TRUE(first && second);
    // Three rows for each window: an article, a service and the service's employee. The counts of
    // 3 below rest on this.
    for (int code : { first->MultiuserRacun, second->MultiuserRacun }) {
        line(code);
        line(code, QStringLiteral("USL"), 2);
        employee(code);
    }

    // The click is prepared first because close() does not return until its question has been
    // answered.
    test::clickOnModal(QStringLiteral("Ne"));
    EXPECT_FALSE(first->close()) << "No keeps the window";
    EXPECT_EQ(linesOf(first->MultiuserRacun), 3);

    const int own = first->MultiuserRacun;
    const int transfer = first->MultiuserRacunMeduskladisnica;
    QString question;
    answer(QStringLiteral("Da"), &question);
    EXPECT_TRUE(first->close());
    EXPECT_EQ(question, QStringLiteral("Želite li odustati od računa ?"));
    EXPECT_EQ(linesOf(own), 0);
    EXPECT_FALSE(codeExists(own));
    EXPECT_TRUE(codeExists(transfer)) << "the transfer's code stays";
    EXPECT_EQ(linesOf(second->MultiuserRacun), 3) << "another window's lines stay";
    EXPECT_TRUE(codeExists(second->MultiuserRacun));

    // Just posted: no question.
    second->Knjizenje = true;
    // No answer is prepared this time. The window closes without one, and its lines are deleted
    // just as after a confirmed question.
    EXPECT_TRUE(second->close());
    EXPECT_EQ(linesOf(second->MultiuserRacun), 0);
}

TEST_F(NewSalesDocument, DeliveryNoteHidesTheBookButKeepsTheCondition)
{
    // Seven of the ten pieces are marked as taken although no line holds them, so a recount would
    // show up as a 10.
    lot(10, 3);
    // Delivery note 4 exists, so the new one must propose 5.
    db().exec(QStringLiteral("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE) VALUES (?, ?, 4)"),
        { skladiste, godina });
    ASSERT_TRUE(invoice());
    // Opening an invoice recounts the lots, so the 3 is put back; what is read at the end is then
    // the effect of the delivery note alone.
    db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = 3"));

    SalesDocumentWindow *w = deliveryNote(7);
    ASSERT_TRUE(w);
    EXPECT_EQ(kit::statusText(), QStringLiteral(" Knjiženje otpremnice"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Otpremnica"));
    EXPECT_EQ(w->TipDokumenta, QStringLiteral("Otpremnica"));
    EXPECT_EQ(w->numberEdit->text(), QStringLiteral("5"));
    EXPECT_EQ(w->Situacija(), 7);
    // The list type is spelled out because the three controls have different pointer types, from
    // which no common element type could be deduced.
    for (QWidget *hidden : std::initializer_list<QWidget *> { w->bookCaption, w->bookCombo, w->newBookButton })
        EXPECT_TRUE(hidden->isHidden()) << qPrintable(hidden->objectName());
    // The condition list stays, under its caption.
    EXPECT_FALSE(w->conditionCombo->isHidden());
    EXPECT_FALSE(w->conditionCaption->isHidden());
    EXPECT_EQ(w->conditionCombo->boundText(), QStringLiteral("2"));
    EXPECT_EQ(w->bookCombo->boundText(), QStringLiteral("1")) << "the hidden book list still holds book 1";
    EXPECT_NE(w->MultiuserRacun, w->MultiuserRacunMeduskladisnica);
    EXPECT_DOUBLE_EQ(freeQuantity(), 3) << "a delivery note leaves the stock lots alone";
}

TEST_F(NewSalesDocument, InvoiceFreesWhatNoOpenLineHolds)
{
    // The lot starts with nothing free; the figure is changed again below, after the first window
    // has opened.
    lot(10, 0);
    SalesDocumentWindow *other = invoice();
    ASSERT_TRUE(other);
    line(other->MultiuserRacun, QStringLiteral("ART"), 100, 4); // an open window's hold
    // This has to come after the first invoice(), since opening a window throws away the lines
    // under the instance's own code.
    line(instanceCode, QStringLiteral("ART"), 100, 5); // this instance's leftovers
    // A stale figure that differs from the expected one. The second opening must delete the
    // leftovers first and then count 10 - 4 = 6. With the leftovers still counted it would be 10 -
    // 4 - 5 = 1, the same as if nothing had been recounted.
    db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = 1"));

    ASSERT_TRUE(invoice());
    EXPECT_DOUBLE_EQ(freeQuantity(), 6);
}

TEST_F(NewSalesDocument, ProposedInvoiceNumberFollowsTheSharedSequence)
{
    // A new invoice starts in book 1 with condition 2. Number 12 has condition 3 in the same book
    // and counts, so 13 is proposed. Number 40 has condition 1 and 90 lies in book 2; neither may
    // push the number up.
    db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", \"UVJET PRODAJE\") "
                             "VALUES (?, 1, ?, 12, 3), (?, 1, ?, 40, 1), (?, 2, ?, 90, 2)"),
        { skladiste, godina, skladiste, godina, skladiste, godina });
    SalesDocumentWindow *w = invoice();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->numberEdit->text(), QStringLiteral("13"));
}

TEST_F(NewSalesDocument, ArticleColumnsHiddenByPriceRights)
{
    // Column positions in the article grid: this group goes with VidljiveNabavneCijene, the next
    // with DozvoljenaPromjenaCijene. Inserting or moving a column in the query shifts them, and
    // both lists must follow.
    const QList<int> purchase { 6, 7, 8, 9 };
    const QList<int> prices { 12, 13, 14, 15, 16, 17, 18 };
    const struct
    {
        // The two rights act independently, so with both missing the hidden columns are simply the
        // two groups together.
        bool vidljiveNabavne, promjenaCijene;
        QList<int> hidden;
    } cases[] = {
        { true, true, {} },
        { false, true, purchase },
        { true, false, prices },
        { false, false, purchase + prices },
    };
    // The service and packaging grids show what they show whatever the
    // rights.
    const auto shownColumns = [](const kit::BoundGrid *grid) {
        // Collects the positions of the visible columns, so that whole grids can be compared with
        // one another.
        QList<int> shown;
        for (int column = 0; column < grid->model()->columnCount(); ++column)
            if (grid->isColumnVisible(column))
                shown << column;
        return shown;
    };
    QList<int> shownServices;
    QList<int> shownPackaging;
    for (const auto &c : cases) {
        // The rights are set before the windows open, and each combination gets a fresh invoice
        // and a fresh delivery note.
        state().VidljiveNabavneCijene = c.vidljiveNabavne;
        state().DozvoljenaPromjenaCijene = c.promjenaCijene;
        for (SalesDocumentWindow *w : { invoice(), deliveryNote() }) {
            ASSERT_TRUE(w);
            // Stops the test before the loop below asks about columns that do not exist.
            ASSERT_GE(w->articleLines->columnCount(), 19);
            // The line, its article and lot, quantity and figures; the
            // columns after them only find the line again.
            for (int column = 0; column < 19; ++column)
                EXPECT_EQ(w->articleGrid->isColumnVisible(column), !c.hidden.contains(column))
                    << w->TipDokumenta.toStdString() << " column " << column << " rights " << c.vidljiveNabavne
                    << c.promjenaCijene;
            // The first window, opened with both rights, supplies the pattern that it and the
            // seven after it are compared with.
            if (shownServices.isEmpty()) {
                shownServices = shownColumns(w->serviceGrid);
                shownPackaging = shownColumns(w->packagingGrid);
            }
            EXPECT_EQ(shownColumns(w->serviceGrid), shownServices);
            EXPECT_EQ(shownColumns(w->packagingGrid), shownPackaging);
        }
    }
    // Without these lower bounds, grids that showed nothing at all would equal one another and
    // pass.
    EXPECT_GE(shownServices.size(), 13);
    EXPECT_GE(shownPackaging.size(), 7);
}

TEST_F(NewSalesDocument, SituationComesFromTheArgument)
{
    const struct
    {
        QVariant argument;
        // Text that is a number counts as one, so "12" gives 12, while "abc" falls back to 0.
        int situacija;
    } cases[] = { { QVariant(), 0 }, { 7, 7 }, { QStringLiteral("abc"), 0 }, { QStringLiteral("12"), 12 } };
    for (const auto &c : cases) {
        SalesDocumentWindow *w = invoice(c.argument);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->Situacija(), c.situacija) << c.argument.toString().toStdString();
    }
}

// Needs no fixture: situacijaFrom() is called without a window or a database.
TEST(SituationArgument, NumbersRoundAndEverythingElseIsNone)
{
    const struct
    {
        QVariant argument;
        // Halves round to the even neighbour: 7.5 gives 8 but 6.5 gives 6. Text may have blanks
        // around it and a decimal comma, so " 3,0 " gives 3, but "7a" is not read as 7. A number
        // too large for an int, such as 1e12, gives 0 instead of overflowing, and a date is not
        // taken for a number.
        int situacija;
    } cases[] = {
        { QVariant(), 0 },
        { QVariant::fromValue(nullptr), 0 },
        { 7, 7 },
        { 7.5, 8 },
        { 6.5, 6 },
        { QStringLiteral(" 3,0 "), 3 },
        { QStringLiteral(""), 0 },
        { QStringLiteral("7a"), 0 },
        { 1e12, 0 },
        { QDate(2026, 1, 1), 0 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(kit::DocumentWindow::situacijaFrom(c.argument), c.situacija) << c.argument.toString().toStdString();
}

// Composite articles are sold under FIFO too, off the components' lots.
TEST_F(NewSalesDocument, FifoShowsCompositeArticlesEnabled)
{
    // Set before the opening, so that the window is built under this method.
    state().SkladisnaMetoda = QStringLiteral("FIFO");
    SalesDocumentWindow *w = invoice();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->compositeArticleButton->isEnabled());
    EXPECT_FALSE(w->compositeArticleButton->isHidden());
}

TEST_F(NewSalesDocument, MissingConditionShowsTheErrorAndOpensNothing)
{
    // Condition 2 is the one a new window starts with, so without its row the opening cannot be
    // completed.
    db().exec(QStringLiteral("DELETE FROM UVJETI_PRODAJE WHERE SIFRA = 2"));
    lot(10, 1);
    const int codesBefore = count(QStringLiteral("SELECT COUNT(*) FROM Multiuser"));
    QString message;
    // The reader must be in place before invoice(), because the message appears during that call.
    readMessage(message);
    EXPECT_EQ(invoice(), nullptr);
    EXPECT_EQ(message, QStringLiteral("Ne postoji uvjet prodaje sa šifrom 2."));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Multiuser")), codesBefore) << "no code is left behind";
}

// A window whose lines cannot be bound once its codes were taken gives the
// codes back, for every kind the menu opens.
TEST_F(NewSalesDocument, FailedBindingLeavesNoCodeBehind)
{
    // The service lines need this table, so binding them fails at a point where the window already
    // has its codes.
    db().exec(QStringLiteral("DROP TABLE USLUGE"));
    // The unary plus turns each lambda into a plain function pointer; three lambdas have three
    // different types and could not share one list.
    for (void (*open)() : { +[] { sales::ZapocniRacun(); }, +[] { sales::ZapocniPonudu(); },
             +[] { sales::ZapocniPredracun(); } }) {
        const int codesBefore = count(QStringLiteral("SELECT COUNT(*) FROM Multiuser"));
        QString message;
        readMessage(message);
        EXPECT_EQ(opened(open), nullptr);
        EXPECT_FALSE(message.isEmpty());
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Multiuser")), codesBefore) << "no code is left behind";
    }
}

// The window opens its connection when the opener first uses it, inside the
// opener's error handling: a company that is gone is told, not thrown.
TEST_F(NewSalesDocument, CompanyThatCannotBeOpenedIsToldAndOpensNothing)
{
    // Points the session at a company that does not exist, before any window has been opened.
    state().PutanjaBaze = db::CompanyLocation::fromText(company.path() + QStringLiteral(".nema"));
    QStringList messages;
    // A std::function rather than auto, because the handler has to name itself in order to be set
    // up again for the next box.
    std::function<void(QWidget *)> tell = [&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        ASSERT_TRUE(box);
        messages << box->text();
        box->accept();
        // Set up again once only: after the second message no handler is left waiting for a dialog
        // that will not come.
        if (messages.size() < 2)
            test::whenModalShown(tell); // clearing the old lines, then filling the window
    };
    test::whenModalShown(tell);
    EXPECT_EQ(invoice(), nullptr);
    ASSERT_EQ(messages.size(), 2);
    // The wording depends on where the test company lives: on a server or in a database file.
    const QString missing = test::onTestServer() ? QStringLiteral("Na poslužitelju") : QStringLiteral("Nema datoteke baze podataka");
    for (const QString &message : messages)
        EXPECT_TRUE(message.startsWith(missing)) << message.toStdString();
}

} // namespace
