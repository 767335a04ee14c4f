/*
 * Drives the list of cancelled documents as a user would and checks what it shows and prints. Each
 * test starts from rows written straight into the tables with SQL, so the query is tested apart
 * from the code that cancels documents. The fixture plants three kinds of document plus near
 * misses; the tests then read the query directly, or open the window through its static entry
 * point and find it among the application's top-level widgets. Warehouse and company path come
 * from the shared program state, so a test changes them before it opens the list.
 */
#include "kit/statustext.h"
#include "reports/salesprintfixture.h"
#include "sales/invoices/cancellationlist.h"
#include "sales/invoices/cancellationlistwindow.h"
#include "support/gui.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace velto::test::cancellationlist {
namespace {

using sales::CancellationListWindow;

// Documents of warehouse 1 in 2012 marked cancelled as the cancellations
// mark them, their ordinals in another order than their kinds: price
// change 6 first, invoice 5 of book 1 (2 Jakna zimska at 100 less 10 % and
// 1 Knjiga o vrtu at 50, 281.50 with tax), specifikacija 3, invoice 8 of
// book 3. Left out: an invoice not cancelled, and cancellations of
// another warehouse and of another year.
class CancellationList : public SalesPrintFixture
{
protected:
    // The rows of one kind are not planted next to each other in ordinal: the invoices take 2 and
    // 4, the price change 1 and the specifikacija 3. A list that merely joined the tables one
    // after another would therefore come out in the wrong order.
    void SetUp() override
    {
        SalesPrintFixture::SetUp();
        state().SifraSkladista = 1;
        state().FormatBrojeva = formatBrojeva;
        kit::setStatusLabel(&statusPanel);

        invoiceHeader(QStringLiteral("RACUNI"), 1, 5, 0);
        // This line gives 2 x 100 less 10 % = 180, with 25 % tax 225.00. The next gives 50 with 13
        // % tax, 56.50. Together they make the 281.50 that the printing test expects with a minus
        // sign.
        invoiceLine(QStringLiteral("STAVKE_RACUNA"), 1, 5, 1, jakna, 2, 100, 10, 25);
        invoiceLine(QStringLiteral("STAVKE_RACUNA"), 1, 5, 2, knjiga, 1, 50, 0, 13);
        // The column name holds a blank, so it is passed with its SQL quotes already in place.
        cancel(QStringLiteral("RACUNI"), QStringLiteral("\"BROJ RACUNA\""), 5, 2, QStringLiteral("2012-04-02"));
        invoiceHeader(QStringLiteral("RACUNI"), 3, 8, 0);
        cancel(QStringLiteral("RACUNI"), QStringLiteral("\"BROJ RACUNA\""), 8, 4, QStringLiteral("2012-04-20"));
        // Left uncancelled here. The menu test cancels it later to see whether the list picks up a
        // new row.
        invoiceHeader(QStringLiteral("RACUNI"), 1, 9, 0);

        header(QStringLiteral("IZMJENE_CIJENA"), QStringLiteral("BROJ_IZMJENE_CIJENA"), 6);
        // 4 pieces going from 100 to 112.50 change the value by 4 x 12.50 = 50.00, the amount
        // looked for in the print.
        db().exec(QStringLiteral("INSERT INTO STAVKE_IZMJENA_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, "
                                 "BROJ_PRIMKE, ARTIKAL, KOLICINA, STARA_CIJENA, NOVA_CIJENA) "
                                 "VALUES (1, 2012, 6, 1, ?, 4, 100, 112.5)"),
            { jakna });
        cancel(QStringLiteral("IZMJENE_CIJENA"), QStringLiteral("BROJ_IZMJENE_CIJENA"), 6, 1,
            QStringLiteral("2012-04-01"));

        header(QStringLiteral("SPECIFIKACIJE"), QStringLiteral("BROJ_SPECIFIKACIJE"), 3);
        // The two values printed again later: 3 x 20 = 60.00 at purchase price and 3 x 33.25 =
        // 99.75 at selling price.
        db().exec(QStringLiteral("INSERT INTO STAVKE_SPECIFIKACIJA (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE, "
                                 "SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, "
                                 "VRIJEDNOST) VALUES (1, 2012, 3, ?, 1, 3, 20, 60, 33.25, 99.75)"),
            { knjiga });
        cancel(
            QStringLiteral("SPECIFIKACIJE"), QStringLiteral("BROJ_SPECIFIKACIJE"), 3, 3, QStringLiteral("2012-04-10"));

        // These repeat book 1, number 5 and carry ordinal 1, one in warehouse 2 and one in year
        // 2011. Each differs from the wanted rows in just one of the two filters, so dropping
        // either filter would let a row in.
        db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", STORNO, "
                                 "RBR_STORNO_DOKUMENTA, DATUM_STORNA) VALUES (2, 1, 2012, 5, -1, 1, '2012-04-02'), "
                                 "(1, 1, 2011, 5, -1, 1, '2011-04-02')"));
        db().exec(QStringLiteral("INSERT INTO SPECIFIKACIJE (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE, STORNO, "
                                 "RBR_STORNO_DOKUMENTA, DATUM_STORNA) VALUES (2, 2012, 3, -1, 1, '2012-04-10')"));
    }

    void TearDown() override
    {
        // The list goes before the status label is unset and the base fixture is taken down. The
        // label must be unset because it is a member of this fixture, and the kit would otherwise
        // keep a pointer to a destroyed widget.
        closeList();
        kit::setStatusLabel(nullptr);
        SalesPrintFixture::TearDown();
    }

    void header(const QString &table, const QString &numberColumn, int broj)
    {
        // Table and column names cannot be bound as SQL parameters, so they are put into the text;
        // the number is bound.
        db().exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, %2, DATUM) VALUES (1, 2012, ?, '2012-03-15')")
                      .arg(table, numberColumn),
            { broj });
    }

    // The marks a cancellation leaves on the document's row.
    void cancel(const QString &table, const QString &numberColumn, int broj, int rbr, const QString &datum)
    {
        // The row is found by warehouse, year and number, without the book. Invoice numbers in
        // this fixture must therefore differ across books, as 5, 8 and 9 do, or one call would
        // mark several. The bound values follow the order of the question marks: ordinal 2 gives
        // STORNO_RBR_TK 12.
        db().exec(QStringLiteral("UPDATE %1 SET STORNO = -1, STORNO_RBR_TK = ?, DATUM_STORNA = ?, "
                                 "RBR_STORNO_DOKUMENTA = ? WHERE SKLADISTE = 1 AND GODINA = 2012 AND %2 = ?")
                      .arg(table, numberColumn),
            { 10 + rbr, datum, rbr, broj });
    }

    // The list the menu item shows.
    static CancellationListWindow *shownList()
    {
        // Hidden windows are top-level widgets too, so visibility is checked as well as type. A
        // null result means that no list is on screen.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *list = qobject_cast<CancellationListWindow *>(w); list && list->isVisible())
                return list;
        return nullptr;
    }

    static void closeList()
    {
        if (CancellationListWindow *list = shownList())
            list->close();
        // Carries out every deleteLater still pending, so that a closed window does not live on
        // into the next test.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QStringList listed(const CancellationListWindow &list)
    {
        QStringList ordinals;
        for (int row = 0; row < list.numberList->count(); ++row)
            ordinals << list.numberList->item(row)->text();
        return ordinals;
    }

    static std::string labels(const CancellationListWindow &list)
    {
        // Joined as "date|description", so a single comparison covers both labels and two empty
        // ones read "|".
        return (list.dateLabel->text() + u'|' + list.descriptionLabel->text()).toStdString();
    }

    QLabel statusPanel;
};

TEST_F(CancellationList, EveryKindStandsInOneListInTheOrderOfTheOrdinal)
{
    QStringList rows;
    // Documents without a book are expected with 0 in that place, as in "1 2012-04-01 Storno
    // izmjene cijena 6 IZMJENE_CIJENA 0 6".
    for (const sales::StornoDokument &d : sales::StornoDokumenti(db(), 1, 2012))
        rows << QStringLiteral("%1 %2 %3 %4 %5 %6")
                    .arg(d.rbr)
                    .arg(d.datum.toString(Qt::ISODate), d.opis, d.tablica)
                    .arg(d.ira)
                    .arg(d.brDokumenta);
    EXPECT_EQ(rows.join(u'\n').toStdString(),
        QStringList(
            { "1 2012-04-01 Storno izmjene cijena 6 IZMJENE_CIJENA 0 6", "2 2012-04-02 Storno računa 5 RACUNI 1 5",
                "3 2012-04-10 Storno specifikacije 3 SPECIFIKACIJE 0 3", "4 2012-04-20 Storno računa 8 RACUNI 3 8" })
            .join(u'\n')
            .toStdString());
    EXPECT_TRUE(sales::StornoDokumenti(db(), 3, 2012).isEmpty());
}

// The menu item shows the list beside the main window, not modal, on the
// lowest ordinal; the labels follow the typed ordinal, keep what they show
// for one that names none, and the list stays while another window is
// worked in. Chosen again, it reads the rows anew into the same window.
TEST_F(CancellationList, TheMenuShowsTheOneListAndItFollowsTheTypedOrdinal)
{
    CancellationListWindow::showList();
    // A QPointer turns null if the window is destroyed, so the later comparison with it shows that
    // the same window is still in use.
    QPointer<CancellationListWindow> list = shownList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->objectName(), QStringLiteral("Form127"));
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Izbor storno dokumenta"));
    EXPECT_FALSE(list->isModal());
    EXPECT_EQ(kit::statusText(), QStringLiteral(" Pregled storno dokumenata"));
    EXPECT_EQ(listed(*list), QStringList({ "1", "2", "3", "4" }));
    EXPECT_EQ(labels(*list), "01.04.2012|Storno izmjene cijena 6");
    EXPECT_EQ(list->descriptionLabel->palette().color(QPalette::WindowText), QColor(Qt::red));

    // The order of the cases matters: 9 names no row, so it must still show what 4 showed just
    // before it.
    const struct
    {
        const char *typed;
        const char *shown;
    } cases[] = {
        { "3", "10.04.2012|Storno specifikacije 3" },
        { "4", "20.04.2012|Storno računa 8" },
        { "9", "20.04.2012|Storno računa 8" },
        { "2", "02.04.2012|Storno računa 5" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Selecting the text makes the typed digit replace the old one; otherwise 4 after 3 would
        // read 34.
        list->numberEdit->selectAll();
        QTest::keyClicks(list->numberEdit, QLatin1String(c.typed));
        EXPECT_EQ(labels(*list), c.shown);
    }
    // A letter is dropped.
    QTest::keyClicks(list->numberEdit, QStringLiteral("a"));
    EXPECT_EQ(list->numberEdit->text(), QStringLiteral("2"));

    QWidget other;
    other.show();
    activate(&other);
    QApplication::processEvents();
    EXPECT_TRUE(list->isVisible());

    // Invoice 9 now gets ordinal 5 while the list is open. Showing the list again must add that
    // row and go back to ordinal 1, although 2 was typed last.
    cancel(QStringLiteral("RACUNI"), QStringLiteral("\"BROJ RACUNA\""), 9, 5, QStringLiteral("2012-04-21"));
    CancellationListWindow::showList();
    EXPECT_EQ(shownList(), list.data());
    EXPECT_EQ(listed(*list), QStringList({ "1", "2", "3", "4", "5" }));
    EXPECT_EQ(labels(*list), "01.04.2012|Storno izmjene cijena 6");
}

// Each kind is printed again on its own cancellation layout in a new
// preview, and the list closes.
TEST_F(CancellationList, AcceptingPrintsTheChosenCancellationAgainInAPreview)
{
    // Each case takes another way to accept: Enter in the number field, the button, and a double
    // click on a row.
    const struct
    {
        const char *typed;
        std::function<void(CancellationListWindow &)> accept;
        const char *caption;
        QStringList printed;
    } cases[] = {
        { "2", [](CancellationListWindow &list) { QTest::keyClick(list.numberEdit, Qt::Key_Return); },
            "Ispis storna računa br. 5", { "STORNO RAČUNA br. 5-1-2012", "UKUPNO STORNO: -281,50" } },
        // Right after opening: the lowest ordinal.
        { nullptr, [](CancellationListWindow &list) { list.acceptButton->click(); },
            "Ispis storna izmjene cijena br. 6", { "STORNO IZMJENE CIJENA br. 6", "50,00" } },
        { "3",
            [](CancellationListWindow &list) {
                // Rows count from zero, so row 2 holds ordinal 3. The row is made current first
                // because emitting the signal by hand does not move the selection as a real double
                // click would.
                list.numberList->setCurrentRow(2);
                emit list.numberList->itemDoubleClicked(list.numberList->item(2));
            },
            "Ispis storna specifikacije br. 3", { "STORNO SPECIFIKACIJE br. 3", "60,00", "99,75" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        // Previews of the previous case must go first, since exactly one is expected below.
        closePreviews();
        CancellationListWindow::showList();
        CancellationListWindow *list = shownList();
        ASSERT_TRUE(list);
        // A null entry leaves the field as the window opened it.
        if (c.typed) {
            list->numberEdit->clear();
            QTest::keyClicks(list->numberEdit, QLatin1String(c.typed));
        }
        c.accept(*list);
        // The list has closed by now, so its pointer is not used after this point.
        EXPECT_FALSE(shownList());
        const QList<reports::ReportPreviewWindow *> open = previews();
        // An assertion that ends the test, because first() may not be called on an empty list.
        ASSERT_EQ(open.size(), 1);
        EXPECT_EQ(open.first()->windowTitle().toStdString(), c.caption);
        const QString text = pdfText(open.first()->report(), folder.filePath(QStringLiteral("storno.pdf")));
        ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
        for (const QString &expected : c.printed)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    }
}

// With no cancellation in the warehouse and year the list is empty and
// accepting only closes it.
TEST_F(CancellationList, AnEmptyListPrintsNothingAndCloses)
{
    // No row is planted for warehouse 3. It has to be set before the list is shown.
    state().SifraSkladista = 3;
    CancellationListWindow::showList();
    CancellationListWindow *list = shownList();
    ASSERT_TRUE(list);
    EXPECT_TRUE(listed(*list).isEmpty());
    EXPECT_EQ(labels(*list), "|");
    // Enter on the empty list must raise no message either.
    EXPECT_TRUE(messagesDuring([list] { QTest::keyClick(list->numberEdit, Qt::Key_Return); }).isEmpty());
    EXPECT_FALSE(shownList());
    EXPECT_TRUE(previews().isEmpty());
    EXPECT_TRUE(printed.isEmpty());
}

// A company that cannot be read shows its error and no list.
TEST_F(CancellationList, RowsThatCannotBeReadShowNoList)
{
    // Points the program at a file in a folder that the fixture does not create, so opening the
    // company fails.
    state().PutanjaBaze = db::CompanyLocation::fromText(folder.filePath(QStringLiteral("nema/nema.mdb")));
    const QStringList told = messagesDuring([] { CancellationListWindow::showList(); });
    // The user is told once, not once for each kind of document.
    EXPECT_EQ(told.size(), 1);
    EXPECT_FALSE(shownList());
}

} // namespace
} // namespace velto::test::cancellationlist
