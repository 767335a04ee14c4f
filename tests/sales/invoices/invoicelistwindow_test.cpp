#include "core/documentrows.h"
#include "db/plannerstatistics.h"
#include "db/transaction.h"
#include "kit/pagedrows.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "reports/browser/documentbrowserwindow.h"
#include "sales/invoices/invoicelist.h"
#include "sales/invoices/invoicelistwindow.h"
#include "sales/salesfixture.h"
#include "state/childwindows.h"
#include "state/mainwindowhooks.h"
#include "support/documentwindows.h"
#include "support/queryplans.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace velto::test::invoicelist {
namespace {

using sales::InvoiceListWindow;

const QString user = QStringLiteral("Ana");

// Book 1 of the working warehouse and year holds invoice 3 of a known
// customer, cancelled 7, summary 9 and 12 whose customer and sales
// condition are gone; book 2 holds 4. Beside them invoices of another
// warehouse (5) and year (6), and two till receipts kept in detail, one of
// them summed (21).
class InvoiceList : public SalesFixture
{
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        state().Korisnik = user;
        state().FormatBrojeva = formatBrojeva;
        db().exec(QStringLiteral("INSERT INTO KORISNICI (Username, \"Brisanje racuna\") VALUES (?, -1)"), { user });
        kupac = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES ('Kupac d.o.o.')")));
        invoice(1, 3);
        invoice(1, 7, { { "STORNO", -1 } });
        invoice(1, 9, { { "SUMARNI", -1 } });
        invoice(1, 12, { { "SIFRA PARTNERA", kupac + 100 }, { "UVJET PRODAJE", 99 } });
        invoice(2, 4);
        postHeader(db(), postedSales[0], { skladiste + 1, 1, godina, 5 });
        postHeader(db(), postedSales[0], { skladiste, 1, godina - 1, 6 });
        postHeader(db(), postedSales[1], { skladiste, 1, godina, 20 },
            { { "DATUM", "2026-03-06" }, { "SIFRA PARTNERA", kupac }, { "UVJET PRODAJE", 1 } });
        postHeader(db(), postedSales[1], { skladiste, 1, godina, 21 }, { { "SUMARNI", -1 } });
    }

    void TearDown() override
    {
        list.reset();
        SalesFixture::TearDown();
    }

    void invoice(int ira, int broj, QVariantMap more = {})
    {
        QVariantMap row { { "DATUM", "2026-03-05" }, { "SIFRA PARTNERA", kupac }, { "UVJET PRODAJE", 2 } };
        row.insert(more);
        postHeader(db(), postedSales[0], { skladiste, ira, godina, broj }, row);
    }

    InvoiceListWindow *open()
    {
        list = std::make_unique<InvoiceListWindow>();
        list->readRights();
        list->show();
        return list.get();
    }

    QStringList listed() const { return listedTexts(*list->numberList); }

    // The labels, "Sumirano" when shown, and the states of "Storno" and
    // "Izbriši".
    std::string shown() const
    {
        return QStringList { list->dateLabel->text(), list->customerLabel->text(), list->conditionLabel->text(),
            list->summedLabel->isVisible() ? list->summedLabel->text() : QString(),
            list->stornoButton->isEnabled() ? QStringLiteral("storno") : QStringLiteral("-"),
            list->deleteButton->isEnabled() ? QStringLiteral("briši") : QStringLiteral("-") }
            .join(u'|')
            .toStdString();
    }

    // A click on the box of " detaljno".
    void tick()
    {
        QTest::mouseClick(list->detailedCheck, Qt::LeftButton, {}, QPoint(6, list->detailedCheck->height() / 2));
    }

    int invoices() { return count(QStringLiteral("SELECT COUNT(*) FROM RACUNI")); }

    int kupac = 0;
    std::unique_ptr<InvoiceListWindow> list;
};

TEST_F(InvoiceList, ListsTheBookOfTheWarehouseAndYearAndShowsTheChosenInvoice)
{
    open();
    EXPECT_EQ(list->objectName(), QStringLiteral("Form25"));
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Izbor računa"));
    EXPECT_EQ(list->bookCombo->currentText(), QStringLiteral("Računi"));
    EXPECT_EQ(listed(), QStringList({ "3", "7", "9", "12" }));
    EXPECT_EQ(shown(), "||||storno|briši");
    EXPECT_EQ(list->dateLabel->palette().color(QPalette::WindowText), QColor(Qt::red));

    const struct
    {
        const char *typed;
        const char *shown;
        bool found;
    } cases[] = {
        { "3", "05.03.2026|Kupac d.o.o.|Veleprodaja||storno|briši", true },
        // Cancelled: deleted still, never cancelled again.
        { "7", "05.03.2026|Kupac d.o.o.|Veleprodaja||-|briši", true },
        // A number that names no invoice of the book, warehouse and year
        // empties the labels and leaves the commands as they were.
        { "5", "||||-|briši", false },
        { "3", "05.03.2026|Kupac d.o.o.|Veleprodaja||storno|briši", true },
        { "9", "05.03.2026|Kupac d.o.o.|Veleprodaja|Sumirano|-|-", true },
        { "6", "||||-|-", false },
        { "12", "05.03.2026||||storno|briši", true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        list->numberEdit->clear();
        QTest::keyClicks(list->numberEdit, QLatin1String(c.typed));
        EXPECT_EQ(shown(), c.shown);
        const sales::ChosenInvoice chosen = list->chosenInvoice();
        EXPECT_EQ(chosen.broj, QString::fromLatin1(c.typed).toInt());
        EXPECT_EQ(chosen.ira, 1);
        EXPECT_EQ(chosen.datum, list->dateLabel->text());
        EXPECT_EQ(chosen.found, c.found);
    }

    // Picking in the list chooses as typing does.
    list->numberList->setCurrentRow(1);
    EXPECT_EQ(list->numberEdit->text(), QStringLiteral("7"));
    EXPECT_EQ(shown(), "05.03.2026|Kupac d.o.o.|Veleprodaja||-|briši");

    // Another book: its numbers, the typed one looked up in it.
    list->numberEdit->setText(QStringLiteral("4"));
    EXPECT_FALSE(list->chosenInvoice().found);
    list->bookCombo->setBoundValue(2);
    EXPECT_EQ(listed(), QStringList({ "4" }));
    EXPECT_EQ(list->chosenInvoice().ira, 2);
    EXPECT_TRUE(list->chosenInvoice().found);
    EXPECT_EQ(shown(), "05.03.2026|Kupac d.o.o.|Veleprodaja||storno|briši");

    // What the cancellation asks of the window once it is done.
    list->disableInvoiceActions();
    EXPECT_EQ(shown(), "05.03.2026|Kupac d.o.o.|Veleprodaja||-|-");
    list->refreshList();
    EXPECT_EQ(list->numberEdit->text(), QString());
    EXPECT_EQ(shown(), "||||-|-");
    EXPECT_EQ(list->chosenInvoice().broj, std::nullopt);
    EXPECT_FALSE(list->chosenInvoice().found);
}

TEST_F(InvoiceList, TheNumberTakesDigitsOnlyAndEnterOrADoubleClickOpensTheInvoice)
{
    open();
    // Enter with nothing chosen does nothing.
    QTest::keyClick(list->numberEdit, Qt::Key_Return);
    EXPECT_TRUE(list->isVisible());
    QTest::keyClicks(list->numberEdit, QStringLiteral("1x-,2"));
    EXPECT_EQ(list->numberEdit->text(), QStringLiteral("12"));
    QTest::keyClick(list->numberEdit, Qt::Key_Backspace);
    EXPECT_EQ(list->numberEdit->text(), QStringLiteral("1"));
    // Tab types nothing: it goes on to the list, as it leaves any field.
    activate(list.get());
    list->numberEdit->setFocus();
    QTest::keyClick(list->numberEdit, Qt::Key_Tab);
    EXPECT_EQ(focused(), list->numberList);
    list->numberList->setCurrentRow(-1);
    list->numberEdit->clear();

    list->numberList->setCurrentRow(0);
    emit list->numberList->itemDoubleClicked(list->numberList->item(0));
    EXPECT_FALSE(list->isVisible());
    sales::SalesDocumentWindow *window = openWindows().value(0);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isCorrection());
    EXPECT_FALSE(window->DetaljniRacun);
    EXPECT_EQ(window->numberEdit->text(), QStringLiteral("3"));
    EXPECT_EQ(window->bookCombo->boundText(), QStringLiteral("1"));
    window->close();

    // A number no invoice has is told once the list has closed.
    open();
    QTest::keyClicks(list->numberEdit, QStringLiteral("50"));
    EXPECT_EQ(messageOf([this] { QTest::keyClick(list->numberEdit, Qt::Key_Return); }),
        QStringLiteral("Ne postoji proknjiženi račun broj 50"));
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(openWindows().isEmpty());
}

// A busy year: 250 more invoices in book 1 and as many till receipts,
// beside as many of book 2, of another warehouse and of another year, and
// the planner's statistics gathered. The list shows its first page as it
// opens and the next as it is scrolled to its end, in the order of the
// whole book; a number beyond the pages read is still chosen by typing it.
// Each page reads along the invoices' key with a limit, on either engine.
class BusyInvoiceList : public InvoiceList
{
protected:
    void SetUp() override
    {
        InvoiceList::SetUp();
        book = QStringList({ "3", "7", "9", "12" });
        db::Transaction transaction(db());
        // Written from the highest down, so that no order of writing shows.
        for (int broj = 349; broj >= 100; --broj) {
            invoice(1, broj);
            for (const core::SalesDocumentKey &key : { core::SalesDocumentKey { skladiste, 2, godina, broj },
                     { skladiste + 1, 1, godina, broj }, { skladiste, 1, godina - 1, broj } })
                postHeader(db(), postedSales[0], key);
            postHeader(db(), postedSales[1], { skladiste, 1, godina, broj + 1000 });
        }
        transaction.commit();
        for (int broj = 100; broj < 350; ++broj)
            book << QString::number(broj);
        db::refreshPlannerStatistics(db());
        if (!db().onServer())
            db().exec(QStringLiteral("ANALYZE"));
    }

    // The list scrolled to its end, as the user drags it there.
    void scrollToEnd()
    {
        QApplication::processEvents();
        QScrollBar *bar = list->numberList->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        bar->setValue(bar->maximum());
        QApplication::processEvents();
    }

    QStringList book;
};

TEST_F(BusyInvoiceList, ShowsTheBookAPageAtATimeInItsOrder)
{
    constexpr int page = kit::PagedRows::pageSize;
    open();
    EXPECT_EQ(listed(), book.mid(0, page));
    scrollToEnd();
    EXPECT_EQ(listed(), book.mid(0, 2 * page));
    scrollToEnd();
    EXPECT_EQ(listed(), book);
    // Past its end the list reads nothing more.
    scrollToEnd();
    EXPECT_EQ(listed(), book);

    // Picked on a later page, the number is chosen as typed ones are.
    list->numberList->setCurrentRow(2 * page + 5);
    EXPECT_EQ(list->numberEdit->text(), book.at(2 * page + 5));
    EXPECT_EQ(shown(), "05.03.2026|Kupac d.o.o.|Veleprodaja||storno|briši");

    // Another book, the till receipts and back: each from its first page.
    list->bookCombo->setBoundValue(2);
    EXPECT_EQ(listed(), (QStringList { "4" } + book.mid(4)).mid(0, page));
    list->bookCombo->setBoundValue(1);
    tick();
    EXPECT_EQ(listed().size(), page);
    EXPECT_EQ(listed().first(), QStringLiteral("20"));
    tick();
    EXPECT_EQ(listed(), book.mid(0, page));

    // A number not yet read into the list.
    list->numberEdit->clear();
    QTest::keyClicks(list->numberEdit, QStringLiteral("349"));
    EXPECT_EQ(shown(), "05.03.2026|Kupac d.o.o.|Veleprodaja||storno|briši");
    EXPECT_TRUE(list->chosenInvoice().found);
}

TEST_F(BusyInvoiceList, EveryPageReadsAlongTheInvoicesKey)
{
    for (const core::SalesDocument racun : { core::SalesDocument::Racun, core::SalesDocument::RacunDetaljno }) {
        SCOPED_TRACE(core::headerTable(racun).toStdString());
        const QList<std::pair<QString, QVariantList>> pages
            = kit::PagedRows::pageStatements(sales::popisRacuna(racun, skladiste, 1, godina), { 200 });
        // The first page, the next and the one before.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(pageFaults(db(), pages.at(i).first, pages.at(i).second), "") << pages.at(i).first.toStdString();
    }
}

// Ticked " detaljno" lists the till receipts kept in detail, which are only
// shown and opened; cleared, the commands come back, "Izbriši" by the
// user's right only.
TEST_F(InvoiceList, TheDetailedListShowsAndOpensTillReceiptsOnly)
{
    for (const bool pravo : { true, false }) {
        SCOPED_TRACE(pravo);
        db().exec(QStringLiteral("UPDATE KORISNICI SET \"Brisanje racuna\" = ?"), { pravo ? -1 : 0 });
        open();
        const auto commands = [this] {
            QStringList visible;
            for (QWidget *w : std::initializer_list<QWidget *> {
                     list->bookCombo, list->acceptButton, list->stornoButton, list->deleteButton, list->tableButton })
                if (w->isVisible())
                    visible << w->objectName();
            return visible;
        };
        const QStringList summary = pravo ? QStringList({ "DBCombo1", "Command1", "Command2", "Command3", "Command4" })
                                          : QStringList({ "DBCombo1", "Command1", "Command2", "Command4" });
        EXPECT_EQ(commands(), summary);
        QTest::keyClicks(list->numberEdit, QStringLiteral("20"));
        EXPECT_EQ(shown(), "||||storno|briši");

        tick();
        EXPECT_EQ(commands(), QStringList({ "Command1" }));
        EXPECT_EQ(listed(), QStringList({ "20", "21" }));
        EXPECT_EQ(shown(), "06.03.2026|Kupac d.o.o.|Maloprodaja||storno|briši");
        list->numberEdit->setText(QStringLiteral("21"));
        EXPECT_TRUE(list->summedLabel->isVisible());

        tick();
        EXPECT_EQ(commands(), summary);
        EXPECT_EQ(listed(), QStringList({ "3", "7", "9", "12" }));
        EXPECT_EQ(list->dateLabel->text(), QString());
        EXPECT_FALSE(list->summedLabel->isVisible());
    }

    tick();
    list->numberEdit->setText(QStringLiteral("20"));
    list->acceptButton->click();
    EXPECT_FALSE(list->isVisible());
    sales::SalesDocumentWindow *window = openWindows().value(0);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->DetaljniRacun);
    EXPECT_EQ(window->numberEdit->text(), QStringLiteral("20"));
}

// From the menu the list opens modally with the status text set and
// "Izbriši" by the user's right; a user the company does not know is
// told so, gets no list, and the program ends through its ordinary exit.
TEST_F(InvoiceList, TheMenuOpensTheListByTheUsersRightAndRefusesAnUnknownUser)
{
    db().exec(QStringLiteral("INSERT INTO KORISNICI (Username) VALUES ('Ivo')"));
    int left = 0;
    mainWindowHooks().leaveProgram = [&left] { ++left; };
    const struct
    {
        const char *korisnik;
        QStringList told;
        QStringList opened;
        bool leaves;
    } cases[] = {
        { "Ana", {}, { "Form25 Izbriši" }, false },
        { "Ivo", {}, { "Form25" }, false },
        // Looked up as typed at the log-on.
        { "ana", { "Korisnik ana nije upisan u listu korisnika." }, {}, true },
        { "Nepoznat", { "Korisnik Nepoznat nije upisan u listu korisnika." }, {}, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.korisnik);
        state().Korisnik = QLatin1String(c.korisnik);
        kit::setStatusText(QString());
        left = 0;
        QStringList opened;
        const QStringList told = messagesDuring([] { InvoiceListWindow::showList(); }, {},
            [&opened](QWidget *dialog) {
                auto *shownList = qobject_cast<InvoiceListWindow *>(dialog);
                ASSERT_TRUE(shownList);
                opened << shownList->objectName()
                        + (shownList->deleteButton->isVisible() ? QStringLiteral(" Izbriši") : QString());
                shownList->reject();
            });
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(left, c.leaves ? 1 : 0);
        EXPECT_EQ(kit::statusText(), QStringLiteral(" Pregled računa"));
    }
    mainWindowHooks().leaveProgram = nullptr;
}

// A number typed, "Izbriši" clicked and "Da": the next number is typed
// into the search box again, whether the deletion went through or was
// refused.
TEST_F(InvoiceList, AfterADeletionTheNextNumberIsTypedInTheSearchBox)
{
    db().exec(QStringLiteral("INSERT INTO SPECIFIKACIJE (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE, IRA, GODINA_RACUNA, "
                             "BROJ_RACUNA) VALUES (?, ?, 1, 1, ?, 12)"),
        { skladiste, godina, godina });
    open();
    const struct
    {
        const char *number;
        QStringList answers;
        QStringList listed;
    } cases[] = {
        { "3", { "Da" }, { "7", "9", "12" } },
        { "12", { "Da", "U redu" }, { "7", "9", "12" } }, // refused: a specifikacija names it
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        activate(list.get());
        list->numberEdit->setFocus();
        QTest::keyClicks(list->numberEdit, QString::fromLatin1(c.number));
        answeredMessages(c.answers, [this] { QTest::mouseClick(list->deleteButton, Qt::LeftButton); });
        EXPECT_EQ(listed(), c.listed);
        QTest::keyClicks(focused(), QStringLiteral("9"));
        EXPECT_EQ(list->numberEdit->text(), QStringLiteral("9"));
        list->numberEdit->clear();
    }
}

TEST_F(InvoiceList, IzbrisiDeletesTheChosenInvoiceAfterAQuestion)
{
    db().exec(QStringLiteral("INSERT INTO SPECIFIKACIJE (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE, IRA, GODINA_RACUNA, "
                             "BROJ_RACUNA) VALUES (?, ?, 1, 1, ?, 12)"),
        { skladiste, godina, godina });
    open();
    list->deleteButton->click(); // nothing chosen: no question
    list->numberEdit->setText(QStringLiteral("3"));
    EXPECT_EQ(answeredMessages({ "Ne" }, [this] { list->deleteButton->click(); }),
        QStringList({ "Želite li izbrisati račun!" }));
    EXPECT_EQ(invoices(), 7);

    EXPECT_EQ(answeredMessages({ "Da" }, [this] { list->deleteButton->click(); }),
        QStringList({ "Želite li izbrisati račun!" }));
    EXPECT_EQ(invoices(), 6);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(listed(), QStringList({ "7", "9", "12" }));
    EXPECT_EQ(list->numberEdit->text(), QString());
    EXPECT_EQ(list->dateLabel->text(), QString());

    // A refusal says its reason alone: nothing was changed.
    list->numberEdit->setText(QStringLiteral("12"));
    EXPECT_EQ(answeredMessages({ "Da", "U redu" }, [this] { list->deleteButton->click(); }),
        QStringList(
            { "Želite li izbrisati račun!", "Ovaj račun nemožete izbrisati jer je na njega vezana specifikacija." }));
    EXPECT_EQ(invoices(), 6);
    EXPECT_EQ(listed(), QStringList({ "7", "9", "12" }));
    EXPECT_EQ(list->customerLabel->text(), QString());
}

// "Storno" cancels the chosen invoice on the date typed and reads the list
// again; "Ne" leaves it standing.
TEST_F(InvoiceList, StornoCancelsTheChosenInvoiceOnTheTypedDate)
{
    open();
    list->numberEdit->setText(QStringLiteral("3"));
    const auto storno = [this](const char *answer) {
        test::MessageLog log([answer](const QMessageBox &box) {
            return box.buttons().size() < 2 ? QString() : QString::fromLatin1(answer);
        },
            [](QWidget *dialog) {
                auto *edit = dialog->findChild<QLineEdit *>();
                ASSERT_NE(edit, nullptr);
                edit->selectAll();
                QTest::keyClicks(edit, QStringLiteral("06.03.2026"));
                QTest::keyClick(edit, Qt::Key_Return);
            });
        list->stornoButton->click();
        return log.texts;
    };
    const QString cancelled = QStringLiteral("SELECT COUNT(*) FROM RACUNI WHERE STORNO <> 0 AND \"BROJ RACUNA\" = 3");
    EXPECT_EQ(storno("Ne"), QStringList({ "Želite li stornirati račun!" }));
    EXPECT_EQ(count(cancelled), 0);
    EXPECT_EQ(list->numberEdit->text(), QStringLiteral("3"));

    EXPECT_EQ(storno("Da"), QStringList({ "Želite li stornirati račun!" }));
    EXPECT_EQ(count(cancelled), 1);
    EXPECT_EQ(list->numberEdit->text(), QString()) << "the list is read again";
    EXPECT_EQ(shown(), "||||storno|briši");

    // Cancelled by another instance since it was chosen: refused, and the
    // buttons go grey.
    list->numberEdit->setText(QStringLiteral("12"));
    db().exec(QStringLiteral("UPDATE RACUNI SET STORNO = -1 WHERE \"BROJ RACUNA\" = 12"));
    EXPECT_EQ(storno("Da"), QStringList({ "Želite li stornirati račun!", "Ovaj račun je već storniran." }));
    EXPECT_FALSE(list->stornoButton->isEnabled());
    EXPECT_FALSE(list->deleteButton->isEnabled());
}

// The cells of each row as the grid shows them, its hidden columns left
// out, joined by "|".
QStringList shownRows(const QTableView &grid)
{
    QStringList rows;
    const QAbstractItemModel *model = grid.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            if (!grid.isColumnHidden(column))
                cells << model->index(row, column).data().toString();
        rows << cells.join(u'|');
    }
    return rows;
}

QStringList captions(const QTableView &grid)
{
    QStringList shown;
    for (int column = 0; column < grid.model()->columnCount(); ++column)
        if (!grid.isColumnHidden(column))
            shown << grid.model()->headerData(column, Qt::Horizontal).toString();
    return shown;
}

QStringList items(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// "Tablično" hands the book's invoices to a new document browser of kind
// "Računi" with the invoices' column rule, and closes the list.
TEST_F(InvoiceList, TablicnoShowsTheBooksInvoicesInADocumentBrowser)
{
    const auto line = [this](int ira, int broj, double nabavna, double vrijednost) {
        insertRow(db(), QStringLiteral("STAVKE_RACUNA"),
            { { "SKLADISTE", skladiste }, { "IRA", ira }, { "GODINA", godina }, { "BROJ_RACUNA", broj },
                { "TIP_STAVKE", "ART" }, { "SIFRA", 1 }, { "BROJ_PRIMKE", 1 }, { "KOLICINA", 1 },
                { "NABAVNA_VRIJEDNOST", nabavna }, { "VRIJEDNOST_BEZ_RABATA", vrijednost }, { "RABAT_IZNOS", 0.0 },
                { "VRIJEDNOST_", vrijednost }, { "POREZ_IZNOS", vrijednost / 4 }, { "UKUPNO_", vrijednost * 1.25 } });
        insertRow(db(), QStringLiteral("NAPLATA"),
            { { "Skladište", skladiste }, { "IRA", ira }, { "Godina", godina }, { "Broj računa", broj },
                { "Tip", "gotovina" }, { "Iznos", 100.0 } });
    };
    for (int broj : { 3, 7, 9, 12 })
        line(1, broj, 800, 1234.4);
    line(2, 4, 1, 1);

    for (const bool nabavne : { true, false }) {
        SCOPED_TRACE(nabavne);
        state().VidljiveNabavneCijene = nabavne;
        open();
        list->tableButton->click();
        EXPECT_FALSE(list->isVisible());
        std::unique_ptr<reports::DocumentBrowserWindow> browser(
            qobject_cast<reports::DocumentBrowserWindow *>(findChildWindow(QStringLiteral("Form112"))));
        ASSERT_TRUE(browser);
        EXPECT_EQ(browser->Tip(), QStringLiteral("Računi"));
        EXPECT_TRUE(items(browser->partnerCombo).contains(QStringLiteral("Kupac d.o.o.")));
        EXPECT_EQ(items(browser->filterColumnCombo),
            QStringList({ "Broj", "Kupac", "Datum", "Dospijeće", "Dodatni tekst", "Nabavna vrijednost",
                "Prodajna vrijednost", "Rabat", "Osnovica", "Porez", "Ukupno", "Naplaćeno", "Dug", "Uvjet prodaje" }));

        const QTableView &grid = *browser->grid;
        QAbstractItemModelTester tester(grid.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QStringList columns = { "Broj", "Kupac", "Datum", "Dospijeće", "Dodatni tekst", "Nabavna vrijednost",
            "Prodajna vrijednost", "Rabat", "Osnovica", "Porez", "Ukupno", "Naplaćeno", "Dug", "Uvjet prodaje" };
        // Invoice 12's sales condition is gone: it is left out.
        QStringList rows = { "3|Kupac d.o.o.|05.03.2026|||800,00|1.234,40|0,00|1.234,40|308,60|1.543,00|100,00|"
                             "1.443,00|Veleprodaja",
            "7|Kupac d.o.o.|05.03.2026|||800,00|1.234,40|0,00|1.234,40|308,60|1.543,00|100,00|1.443,00|Veleprodaja",
            "9|Kupac d.o.o.|05.03.2026|||800,00|1.234,40|0,00|1.234,40|308,60|1.543,00|100,00|1.443,00|Veleprodaja" };
        if (!nabavne) {
            columns.removeAll(QStringLiteral("Nabavna vrijednost"));
            for (QString &row : rows)
                row.remove(QStringLiteral("800,00|"));
        }
        EXPECT_EQ(captions(grid), columns);
        EXPECT_EQ(shownRows(grid).join(u'\n').toStdString(), rows.join(u'\n').toStdString());
        // The amounts from the purchase value to the debt stand right.
        for (int column = 5; column < grid.model()->columnCount(); ++column)
            EXPECT_EQ(Qt::Alignment(grid.model()->index(0, column).data(Qt::TextAlignmentRole).toInt())
                    & Qt::AlignHorizontal_Mask,
                column >= 10 && column <= 17 ? Qt::AlignRight : Qt::AlignLeft)
                << column;
    }
}

// A user no longer in KORISNICI is told so when the browser would open,
// and the list stays.
TEST_F(InvoiceList, TablicnoRefusesAUserNoLongerKnown)
{
    open();
    db().exec(QStringLiteral("DELETE FROM KORISNICI WHERE Username = ?"), { user });
    EXPECT_EQ(answeredMessages({ "U redu" }, [this] { list->tableButton->click(); }),
        QStringList({ "Korisnik Ana nije upisan u listu korisnika." }));
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(findChildWindow(QStringLiteral("Form112")), nullptr);
}

} // namespace
} // namespace velto::test::invoicelist
