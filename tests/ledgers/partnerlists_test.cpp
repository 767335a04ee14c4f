/*
 * Exercises the partner ledger lists, their prints and the partner analytics against a real
 * company database with three partners and two warehouses. The fixture seeds partners and the
 * working state, and its helpers insert rows straight into the tables, so a test controls exactly
 * what a window or query finds. Tests then drive the windows with real clicks and keys, and
 * compare the grid's text, the stored rows and the messages shown. Prints are read back as text
 * from the one open report window, so a test closes that window before it prints again. Handlers
 * for modal dialogs have to be armed before the click that opens the dialog. Many tests run the
 * same steps for customers and for suppliers, whose rows lie in separate tables.
 */
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "kit/boundgrid.h"
#include "ledgers/customerpayments.h"
#include "ledgers/openingbalancelistwindow.h"
#include "ledgers/partneranalyticsdialog.h"
#include "ledgers/partnerlists.h"
#include "ledgers/partnerpaymentlistwindow.h"
#include "ledgers/supplierpayments.h"
#include "reports/limits/reportperioddialog.h"
#include "reports/printfixture.h"
#include "reports/running/reportview.h"
#include "reports/running/reportviewerwindow.h"
#include "support/gui.h"
#include "support/pdftext.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

namespace velto::ledgers::lists {
namespace {

// Several dates and expected texts below spell out 2012, so this constant cannot change alone. The
// year is also a leap year, which the period ending on 29.2.2012 relies on.
constexpr int godina = 2012;
// The fixture works in this warehouse, so a row filed under Split shows whether a list or report
// looks beyond the current one.
constexpr int zagreb = 7;
constexpr int split = 8;
const QString format = QStringLiteral("#,##0.00");

// Three partners whose names sort apart in Croatian and in byte order,
// two warehouses, and the report layouts of the program folder.
class PartnerLists : public test::PrintFixture
{
protected:
    // The base set-up runs first because the database and the state filled in here come from it.
    void SetUp() override
    {
        PrintFixture::SetUp();
        state().SifraSkladista = zagreb;
        state().FormatBrojeva = format;
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Zagreb'), (?, 'Split')"),
            { zagreb, split });
        // In UTF-8 the first byte of "Č" is 0xC4, above "Z" at 0x5A, so a byte sort would give
        // Cesta, Zvono, Čavao. The tests expect Cesta, Čavao, Zvono, which only a Croatian
        // collation yields.
        cesta = partner("Cesta d.o.o.");
        cavao = partner("Čavao j.d.o.o.");
        zvono = partner("Zvono obrt");
    }

    // Report windows go before the base tears down, so that none outlives the fixture or is
    // counted by the next test.
    void TearDown() override
    {
        closeReportWindows();
        PrintFixture::TearDown();
    }

    db::Database &db() { return company.db(); }

    // Returns the key of the new row, which the tests use as the partner number. The name must be
    // UTF-8 for the Croatian letters to survive.
    int partner(const char *naziv)
    {
        return int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac) VALUES (?, -1)"),
            { QString::fromUtf8(naziv) }));
    }

    // The table name is spliced into the SQL as it stands, so a name with spaces has to arrive
    // with its own double quotes.
    int count(const QString &table) { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }

    // Writes the payment row alone, with no closing of an invoice or entry, and returns its key.
    // The year column follows the date, so a date in 2011 files the payment under 2011. Supplier
    // payments have no warehouse column, and skladiste is ignored for them.
    qint64 payment(Partneri partneri, int partner, const QDate &datum, const char *opis, double iznos,
        int skladiste = zagreb)
    {
        if (partneri == Partneri::Kupci)
            return db().insert(QStringLiteral("INSERT INTO UPLATE (Skladiste, Godina, Partner, Tip, Datum, Opis, Iznos) "
                                              "VALUES (?, ?, ?, 'gotovina', ?, ?, ?)"),
                { skladiste, datum.year(), partner, db::isoDate(datum), QString::fromUtf8(opis), iznos });
        return db().insert(QStringLiteral("INSERT INTO UPLATE_URA (Godina, Partner, Tip, Datum, Opis, Iznos) "
                                          "VALUES (?, ?, 'žiro račun', ?, ?, ?)"),
            { datum.year(), partner, db::isoDate(datum), QString::fromUtf8(opis), iznos });
    }

    // A posted invoice of the customer with one line of this base and total.
    KljucRacuna invoice(int broj, int kupac, const QDate &datum, double osnovica, double ukupno, int uvjet = 2,
        int skladiste = zagreb)
    {
        // The invoice is filed under godina whatever datum says, so a date from another year would
        // not move it. The four values returned are the same ones that key both the header and its
        // line.
        db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", \"SIFRA PARTNERA\", "
                                 "\"UVJET PRODAJE\", DATUM) VALUES (?, 1, ?, ?, ?, ?, ?)"),
            { skladiste, godina, broj, kupac, uvjet, db::isoDate(datum) });
        db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                                 "BROJ_PRIMKE, VRIJEDNOST_, UKUPNO_) VALUES (?, 1, ?, ?, 'ART', 1, 0, ?, ?)"),
            { skladiste, godina, broj, osnovica, ukupno });
        return { skladiste, 1, godina, broj };
    }

    static UplataKupca cash(double iznos, const QDate &datum)
    {
        return { QStringLiteral("gotovina"), datum, QStringLiteral("izvod"), iznos, {} };
    }

    // The shown column of the grid, row by row.
    static QStringList column(const kit::BoundGrid *grid, int column)
    {
        // Reads the text the grid would display, in the model's current order, so one comparison
        // checks both content and sorting.
        QStringList texts;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            texts << grid->model()->index(row, column).data().toString();
        return texts;
    }

    // Clicks the middle of the section, away from the edges where a press would start resizing the
    // column. A section that starts at 120 and is 80 wide is hit at x = 160; the position is taken
    // in the viewport, so scrolling is allowed for.
    static void clickHeader(kit::BoundGrid *grid, int column)
    {
        QHeaderView *header = grid->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2));
    }

    // Visibility is part of the test because a closed window can remain among the top-level
    // widgets until its deferred deletion runs.
    static QList<reports::ReportViewerWindow *> reportWindows()
    {
        QList<reports::ReportViewerWindow *> open;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<reports::ReportViewerWindow *>(widget); window && window->isVisible())
                open << window;
        return open;
    }

    static void closeReportWindows()
    {
        // The loop runs over a list gathered beforehand, so closing a window cannot disturb it.
        for (reports::ReportViewerWindow *window : reportWindows())
            window->close();
        // Deferred deletions wait for an event loop, and a test body does not return to one.
        // Sending them here destroys the windows that are due for deletion before the test goes
        // on.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What the one report window shows, as pdftotext reads it.
    QString reportText()
    {
        // Any number of windows but one yields a text such as "0 report windows". The caller's
        // search then fails and prints the count instead of crashing on a missing window.
        const QList<reports::ReportViewerWindow *> open = reportWindows();
        if (open.size() != 1)
            return QStringLiteral("%1 report windows").arg(open.size());
        return test::pdfText(open.first()->CRViewer1->report(), folder.filePath(QStringLiteral("izvjestaj.pdf")));
    }

    // Accepts the period dialog that the print opens with these dates.
    static void acceptPeriod(const QString &od, const QString &doDana)
    {
        // Has to be called before the click that prints, since that click does not return until
        // the modal dialog closes. The dates are captured by value because the handler runs after
        // this method has returned.
        test::whenModalShown([od, doDana](QWidget *dialog) {
            auto *period = qobject_cast<reports::ReportPeriodDialog *>(dialog);
            // A failed ASSERT leaves only this handler, not the test that armed it.
            ASSERT_NE(period, nullptr);
            period->fromEdit->setText(od);
            period->toEdit->setText(doDana);
            period->acceptButton->click();
        });
    }

    int cesta = 0;
    int cavao = 0;
    int zvono = 0;
};

// Runs the same four payments through both ledgers; the description, date and amount orders are
// told apart by the partner column.
TEST_F(PartnerLists, PaymentListsSortByEachHeaderAndDeleteTheCurrentRowAtOnce)
{
    for (const Partneri partneri : { Partneri::Kupci, Partneri::Dobavljaci }) {
        const bool kupci = partneri == Partneri::Kupci;
        SCOPED_TRACE(kupci ? "customers" : "suppliers");
        // The rows go in out of date order, so the opening order cannot come from insertion.
        payment(partneri, zvono, QDate(godina, 3, 1), "B izvod", 50);
        payment(partneri, cesta, QDate(godina, 1, 15), "C izvod", 1250.5);
        payment(partneri, cavao, QDate(godina, 2, 1), "A izvod", 300, split); // every warehouse is listed
        // Belongs to the year before, so the list must leave it out, and it must still be stored
        // after the deletion below.
        payment(partneri, cesta, QDate(godina - 1, 12, 31), "prošla godina", 10);

        PartnerPaymentListWindow list(partneri);
        EXPECT_EQ(list.windowTitle(), kupci ? QStringLiteral("Uplate kupaca") : QStringLiteral("Uplate dobavljačima"));
        list.show();
        ASSERT_NE(list.grid->model(), nullptr);
        // It opens by date.
        EXPECT_EQ(column(list.grid, 1), (QStringList { "2012-01-15", "2012-02-01", "2012-03-01" }));
        struct Sort
        {
            int header;
            QStringList partners;
        };
        // Descriptions A, B, C give Čavao, Zvono, Cesta; amounts 1250.5, 300, 50 give Cesta,
        // Čavao, Zvono. Dates run upwards, as in the opening order.
        const Sort sorts[] = {
            { 0, { "Cesta d.o.o.", "Čavao j.d.o.o.", "Zvono obrt" } },
            { 2, { "Čavao j.d.o.o.", "Zvono obrt", "Cesta d.o.o." } },
            { 3, { "Cesta d.o.o.", "Čavao j.d.o.o.", "Zvono obrt" } }, // the largest first
            { 1, { "Cesta d.o.o.", "Čavao j.d.o.o.", "Zvono obrt" } },
        };
        for (const Sort &sort : sorts) {
            clickHeader(list.grid, sort.header);
            EXPECT_EQ(column(list.grid, 0), sort.partners) << "header " << sort.header;
        }
        // Sorting by amount again puts Cesta's 1250.5 on top. No row is picked, so the deletion
        // below must take the first row as the current one.
        clickHeader(list.grid, 3);
        const QStringList told = test::messagesDuring([&] { QTest::mouseClick(list.deleteButton, Qt::LeftButton); });
        // An empty list of messages means the row goes without a question or a notice.
        EXPECT_EQ(told, QStringList());
        EXPECT_EQ(column(list.grid, 0), (QStringList { "Čavao j.d.o.o.", "Zvono obrt" }));
        const QString table = kupci ? QStringLiteral("UPLATE") : QStringLiteral("UPLATE_URA");
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Iznos = 1250.5").arg(table)).toInt(), 0);
        // Four rows were stored and one deleted; the third one left is last year's, which the grid
        // does not show.
        EXPECT_EQ(count(table), 3);
        db().exec(QStringLiteral("DELETE FROM ") + table);
    }
}

// Nothing is seeded, so all four windows open without a row. The two kinds share a base class,
// which lets one loop press the delete button of either.
TEST_F(PartnerLists, AnEmptyListSaysThereIsNothingToDelete)
{
    for (const Partneri partneri : { Partneri::Kupci, Partneri::Dobavljaci }) {
        PartnerPaymentListWindow payments(partneri);
        OpeningBalanceListWindow balances(partneri);
        for (PartnerLedgerListWindow *list : std::initializer_list<PartnerLedgerListWindow *> { &payments, &balances }) {
            list->show();
            EXPECT_EQ(test::messagesDuring([&] { QTest::mouseClick(list->deleteButton, Qt::LeftButton); }),
                QStringList { QStringLiteral("Nema označene stavke za brisanje.") });
        }
    }
}

// Checks deletion below the window level: closings in NAPLATA, the sums paid on invoices and the
// day's takings must all follow the payment that is removed.
TEST_F(PartnerLists, ADeletedCustomerPaymentTakesItsClosingsAndTheDaysTakingsFollow)
{
    db().exec(QStringLiteral("UPDATE PODACI_FIRME SET OZNAKA_NA_RACUNU = 'R-2'"));
    const QDate dan(godina, 4, 20);
    // A retail invoice paid in full: its day's takings stand in the book.
    const KljucRacuna retail = invoice(1, cesta, dan, 100, 125, 1);
    NaplatiRacun(db(), retail, godina, cash(125, dan), format, porukeNaplateRacuna);
    const QString takings = QStringLiteral("KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS");
    // Stops the test if no takings were booked, because the later check for zero would then prove
    // nothing.
    ASSERT_EQ(count(takings), 1);
    // A payment closing two wholesale invoices, and one closing nothing.
    const KljucRacuna first = invoice(2, cavao, dan, 40, 50);
    const KljucRacuna second = invoice(3, cavao, dan, 40, 50);
    // The 80 is split below: 50 pays the first invoice in full and 30 pays part of the second, so
    // one payment has two closings.
    UpisiUplatuKupca(db(), zagreb, godina, cavao, cash(80, dan), format);
    // The newest payment has the highest key, so this must be read before the next payment is
    // inserted.
    const qint64 twoInvoices = db().scalar(QStringLiteral("SELECT MAX(Sifra) FROM UPLATE")).toLongLong();
    ZatvoriRacunUplatom(db(), first, twoInvoices, 50);
    ZatvoriRacunUplatom(db(), second, twoInvoices, 30);
    const qint64 alone = payment(Partneri::Kupci, zvono, dan, "avans", 20);

    // The payment's key is found through its closing. The invoice number alone is enough here, as
    // just one invoice in this test is numbered 1.
    const qint64 retailPayment = db()
                                     .scalar(QStringLiteral("SELECT \"Sifra uplate\" FROM NAPLATA WHERE \"Broj računa\" = 1"))
                                     .toLongLong();
    ObrisiUplatu(db(), retailPayment, format);
    EXPECT_EQ(naplacenoRacuna(db(), retail), 0);
    EXPECT_EQ(count(takings), 0); // nothing of that day is collected any more

    // One deletion has to undo both closings, the 50 and the 30.
    ObrisiUplatu(db(), twoInvoices, format);
    EXPECT_EQ(naplacenoRacuna(db(), first), 0);
    EXPECT_EQ(naplacenoRacuna(db(), second), 0);
    ObrisiUplatu(db(), alone, format);
    EXPECT_EQ(count(QStringLiteral("UPLATE")), 0);
    EXPECT_EQ(count(QStringLiteral("NAPLATA")), 0);

    // A payment another user deleted meanwhile is told, not passed over.
    try {
        // The same key is used a second time. Reaching the next line means no error was raised,
        // which fails the test.
        ObrisiUplatu(db(), alone, format);
        ADD_FAILURE() << "a deleted payment was deleted again";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), paymentGoneMessage);
    }
}

TEST_F(PartnerLists, ADeletedSupplierPaymentTakesItsPartsOnTheEntries)
{
    // The 300 is settled in two parts of 150, on entries 11 and 12; both must go with it.
    const qint64 paid = payment(Partneri::Dobavljaci, cesta, QDate(godina, 5, 5), "izvod 7", 300);
    for (const int entry : { 11, 12 })
        db().exec(QStringLiteral("INSERT INTO PLACANJA (URA, GODINA, \"Redni broj knjige UFA\", Tip, Iznos, "
                                 "\"Sifra uplate URA\") VALUES (1, ?, ?, 'žiro račun', 150, ?)"),
            { godina, entry, paid });
    // A second payment with its own part on entry 13 shows that the deletion is limited to the
    // chosen payment.
    const qint64 other = payment(Partneri::Dobavljaci, cavao, QDate(godina, 5, 6), "izvod 8", 40);
    db().exec(QStringLiteral("INSERT INTO PLACANJA (URA, GODINA, \"Redni broj knjige UFA\", Tip, Iznos, "
                             "\"Sifra uplate URA\") VALUES (1, ?, 13, 'žiro račun', 40, ?)"),
        { godina, other });

    PartnerPaymentListWindow list(Partneri::Dobavljaci);
    list.show();
    // The list opens by date, so the payment of 5 May stands above that of 6 May and is the
    // current row. The check stops the test before a wrong row is deleted; value(0) gives an empty
    // text if the grid has no rows.
    ASSERT_EQ(column(list.grid, 0).value(0), QStringLiteral("Cesta d.o.o."));
    QTest::mouseClick(list.deleteButton, Qt::LeftButton);
    // The remaining part belongs to the other payment, and the count of one on the next line shows
    // that it is the only one.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT \"Sifra uplate URA\" FROM PLACANJA")).toLongLong(), other);
    EXPECT_EQ(count(QStringLiteral("PLACANJA")), 1);

    // Gone meanwhile: the list says so and shows what is stored.
    db().exec(QStringLiteral("DELETE FROM PLACANJA"));
    // The rows vanish behind the window's back, while its grid still shows Čavao's payment as the
    // row to delete.
    db().exec(QStringLiteral("DELETE FROM UPLATE_URA"));
    EXPECT_EQ(test::messagesDuring([&] { QTest::mouseClick(list.deleteButton, Qt::LeftButton); }),
        QStringList { ledgers::supplierPaymentGoneMessage });
    // After the message the list must have read the table again, or the vanished row would still
    // be on show.
    EXPECT_EQ(list.grid->model()->rowCount(), 0);
}

TEST_F(PartnerLists, OpeningBalanceListsSortByEachHeaderAndDeleteTheCurrentRow)
{
    // The year argument sets only the GODINA column; the date stays in January 2012. A row of the
    // previous year can therefore be left out only by its year column, not by its date.
    const auto customer = [&](int skladiste, int partner, int dan, const char *opis, double duguje, double potrazuje,
                              int year = godina) {
        db().exec(QStringLiteral("INSERT INTO \"PARTNERI POCETNO STANJE\" (Skladiste, GODINA, Partner, Datum, Opis, "
                                 "Duguje, \"Potražuje\") VALUES (?, ?, ?, ?, ?, ?, ?)"),
            { skladiste, year, partner, db::isoDate(QDate(godina, 1, dan)), QString::fromUtf8(opis), duguje, potrazuje });
    };
    const auto supplier = [&](int partner, int dan, const char *opis, double duguje, double potrazuje, int year = godina) {
        db().exec(QStringLiteral("INSERT INTO \"DOBAVLJACI POCETNO STANJE\" (Partner, GODINA, Datum, Opis, Duguje, "
                                 "\"Potražuje\") VALUES (?, ?, ?, ?, ?, ?)"),
            { partner, year, db::isoDate(QDate(godina, 1, dan)), QString::fromUtf8(opis), duguje, potrazuje });
    };
    // Customers have their large amounts on the debit side and suppliers on the credit side, and
    // no two rows of one ledger and year share a date or a description.
    customer(zagreb, zvono, 1, "B", 100, 0);
    customer(split, cesta, 3, "A", 0, 40);
    customer(zagreb, cavao, 2, "C", 70, 0);
    customer(zagreb, cesta, 1, "prošla", 999, 0, godina - 1);
    supplier(zvono, 3, "B", 0, 500);
    supplier(cesta, 2, "C", 20, 0);
    supplier(cavao, 1, "A", 0, 80);
    supplier(cesta, 1, "prošla", 0, 999, godina - 1);

    struct Case
    {
        Partneri partneri;
        QString caption;
        // The customers' grid has one more column in front than the suppliers', so partner names
        // sit in column 1 there and in column 0 here.
        int partnerColumn;
        QStringList opening;
        QList<std::pair<int, QStringList>> sorts;
    };
    // Amount columns sort from the largest down. Where two amounts tie at zero, the expected rows
    // stand in date order: under customers' header 5, Cesta's 40 leads, then Zvono of 1 January
    // and Čavao of 2 January.
    const Case cases[] = {
        { Partneri::Kupci, QStringLiteral("Početna stanja kupaca"), 1,
            { "Cesta d.o.o.", "Čavao j.d.o.o.", "Zvono obrt" }, // Split's first
            { { 1, { "Cesta d.o.o.", "Čavao j.d.o.o.", "Zvono obrt" } },
                { 2, { "Zvono obrt", "Čavao j.d.o.o.", "Cesta d.o.o." } },
                { 3, { "Cesta d.o.o.", "Zvono obrt", "Čavao j.d.o.o." } },
                { 4, { "Zvono obrt", "Čavao j.d.o.o.", "Cesta d.o.o." } },
                { 5, { "Cesta d.o.o.", "Zvono obrt", "Čavao j.d.o.o." } } } },
        { Partneri::Dobavljaci, QStringLiteral("Početna stanja dobavljača"), 0,
            { "Čavao j.d.o.o.", "Cesta d.o.o.", "Zvono obrt" },
            { { 0, { "Cesta d.o.o.", "Čavao j.d.o.o.", "Zvono obrt" } },
                { 2, { "Čavao j.d.o.o.", "Zvono obrt", "Cesta d.o.o." } },
                { 3, { "Cesta d.o.o.", "Čavao j.d.o.o.", "Zvono obrt" } },
                { 4, { "Zvono obrt", "Čavao j.d.o.o.", "Cesta d.o.o." } } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        OpeningBalanceListWindow list(c.partneri);
        list.show();
        EXPECT_EQ(list.windowTitle(), c.caption);
        ASSERT_NE(list.grid->model(), nullptr);
        EXPECT_EQ(column(list.grid, c.partnerColumn), c.opening);
        for (const auto &[header, partners] : c.sorts) {
            clickHeader(list.grid, header);
            EXPECT_EQ(column(list.grid, c.partnerColumn), partners) << "header " << header;
        }
        // The largest claim goes: the first row of the last order.
        QTest::mouseClick(list.deleteButton, Qt::LeftButton);
        EXPECT_EQ(list.grid->model()->rowCount(), 2);
        // The first row of the last order is Cesta with a credit of 40 for customers and Zvono
        // with 500 for suppliers.
        const QString table = c.partneri == Partneri::Kupci ? QStringLiteral("\"PARTNERI POCETNO STANJE\"")
                                                            : QStringLiteral("\"DOBAVLJACI POCETNO STANJE\"");
        // Cesta keeps one customer row, the one filed under the previous year. Zvono had a single
        // supplier row, so none is left.
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Partner = ?").arg(table),
                          { c.partneri == Partneri::Kupci ? cesta : zvono })
                      .toInt(),
            c.partneri == Partneri::Kupci ? 1 : 0);
        EXPECT_EQ(count(table), 3); // last year's stays
    }
}

// A stale list deletes nothing but what it showed: a row that another
// balance took over since (as a reused row id would) stays.
TEST_F(PartnerLists, AnOpeningBalanceGoesOnlyWhileItIsTheRowTheListShowed)
{
    db().exec(QStringLiteral("INSERT INTO \"DOBAVLJACI POCETNO STANJE\" (Partner, GODINA, Datum, Opis, Duguje, "
                             "\"Potražuje\") VALUES (?, ?, ?, 'prvo', 0, 80)"),
        { cavao, godina, db::isoDate(QDate(godina, 1, 1)) });
    // Reads the year's first balance afresh on each call and returns its record by value, so an
    // earlier record keeps the old contents after the table changes.
    const auto shown = [&] {
        QSqlQuery q = pocetnaStanja(db(), Partneri::Dobavljaci, godina, 0);
        EXPECT_TRUE(q.next());
        return q.record();
    };
    const QSqlRecord stale = shown();
    // The row itself stays and only its contents change, from 80 to 90 and to another description.
    // A deletion that went by row identity alone would wrongly remove it.
    db().exec(QStringLiteral("UPDATE \"DOBAVLJACI POCETNO STANJE\" SET Opis = 'drugo', \"Potražuje\" = 90"));
    try {
        ObrisiPocetnoStanje(db(), Partneri::Dobavljaci, stale);
        ADD_FAILURE() << "a row the list never showed was deleted";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), openingBalanceGoneMessage);
    }
    EXPECT_EQ(count(QStringLiteral("\"DOBAVLJACI POCETNO STANJE\"")), 1);
    // With a record that matches what is stored now, the same call succeeds, so the refusal above
    // came from the outdated contents.
    ObrisiPocetnoStanje(db(), Partneri::Dobavljaci, shown());
    EXPECT_EQ(count(QStringLiteral("\"DOBAVLJACI POCETNO STANJE\"")), 0);
}

TEST_F(PartnerLists, ListsPrintTheirPeriodIntoAReportWindow)
{
    // The three payments in February add up to 1234.5 + 100 + 7.25 = 1341.75. Two of them share 3
    // February, which gives the daily print a day with more than one payment.
    payment(Partneri::Kupci, cesta, QDate(godina, 2, 3), "izvod 1", 1234.5);
    payment(Partneri::Kupci, cavao, QDate(godina, 2, 3), "izvod 2", 100);
    payment(Partneri::Kupci, zvono, QDate(godina, 2, 4), "izvod 3", 7.25);
    // Lies in June, outside the printed period, and its description must not appear in the print.
    payment(Partneri::Kupci, zvono, QDate(godina, 6, 1), "izvan razdoblja", 99);
    payment(Partneri::Dobavljaci, cavao, QDate(godina, 2, 10), "virman 5", 450);

    PartnerPaymentListWindow customers(Partneri::Kupci);
    acceptPeriod(QStringLiteral("01.02.2012"), QStringLiteral("28.02.2012"));
    EXPECT_EQ(test::messagesDuring([&] { QTest::mouseClick(customers.totalButton, Qt::LeftButton); }), QStringList());
    QString text = reportText();
    // Empty text points to a missing converter, so the test stops here rather than fail on each
    // search that follows.
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    EXPECT_TRUE(text.contains(QStringLiteral("Uplate kupaca od 01.02.2012 do 28.02.2012"))) << text.toStdString();
    EXPECT_TRUE(test::hasRow(text, { "03.02.2012", "Cesta d.o.o.", "izvod 1", "1.234,50" })) << text.toStdString();
    EXPECT_TRUE(test::hasRow(text, { "04.02.2012", "Zvono obrt", "izvod 3", "7,25" })) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1.341,75"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("izvan razdoblja")));
    // The next print needs this window gone, as reportText reads a report only when exactly one is
    // open.
    closeReportWindows();

    acceptPeriod(QStringLiteral("01.02.2012"), QStringLiteral("28.02.2012"));
    QTest::mouseClick(customers.byDayButton, Qt::LeftButton);
    text = reportText();
    EXPECT_TRUE(text.contains(QStringLiteral("Uplate kupaca od 01.02.2012 do 28.02.2012 zbrojene po danima")))
        << text.toStdString();
    // The daily print gives the number of payments and their sum: two on 3 February make 1234.5 +
    // 100 = 1334.50.
    EXPECT_TRUE(test::hasRow(text, { "03.02.2012", "2", "1.334,50" })) << text.toStdString();
    EXPECT_TRUE(test::hasRow(text, { "04.02.2012", "1", "7,25" })) << text.toStdString();
    closeReportWindows();

    // Cancelling the period prints nothing.
    test::whenModalShown([](QWidget *dialog) { qobject_cast<reports::ReportPeriodDialog *>(dialog)->cancelButton->click(); });
    QTest::mouseClick(customers.totalButton, Qt::LeftButton);
    EXPECT_TRUE(reportWindows().isEmpty());

    PartnerPaymentListWindow suppliers(Partneri::Dobavljaci);
    acceptPeriod(QStringLiteral("01.02.2012"), QStringLiteral("28.02.2012"));
    QTest::mouseClick(suppliers.totalButton, Qt::LeftButton);
    text = reportText();
    EXPECT_TRUE(text.contains(QStringLiteral("Uplate dobavljačima od 01.02.2012 do 28.02.2012"))) << text.toStdString();
    EXPECT_TRUE(test::hasRow(text, { "10.02.2012", "Čavao j.d.o.o.", "virman 5", "450,00" })) << text.toStdString();
    closeReportWindows();

    // This balance lies in Split while the program works in Zagreb, so finding it in the print
    // shows that the customers' print is not limited to the current warehouse.
    db().exec(QStringLiteral("INSERT INTO \"PARTNERI POCETNO STANJE\" (Skladiste, GODINA, Partner, Datum, Opis, Duguje, "
                             "\"Potražuje\") VALUES (?, ?, ?, '2012-01-01', 'Početno stanje', 2500.4, 0)"),
        { split, godina, cavao });
    db().exec(QStringLiteral("INSERT INTO \"DOBAVLJACI POCETNO STANJE\" (Partner, GODINA, Datum, Opis, Duguje, "
                             "\"Potražuje\") VALUES (?, ?, '2011-01-01', 'stari dug', 0, 812)"),
        { zvono, godina - 1 });
    OpeningBalanceListWindow customerBalances(Partneri::Kupci);
    // No period handler is armed here: the balance lists print at once, without asking for dates.
    QTest::mouseClick(customerBalances.printButton, Qt::LeftButton);
    text = reportText();
    EXPECT_TRUE(test::hasRow(text, { "Split", "Čavao j.d.o.o.", "01.01.2012", "Početno stanje", "2.500,40" }))
        << text.toStdString();
    closeReportWindows();
    // The suppliers' print covers every year.
    OpeningBalanceListWindow supplierBalances(Partneri::Dobavljaci);
    QTest::mouseClick(supplierBalances.printButton, Qt::LeftButton);
    text = reportText();
    EXPECT_TRUE(text.contains(QStringLiteral("Početna stanja dobavljača"))) << text.toStdString();
    EXPECT_TRUE(test::hasRow(text, { "Zvono obrt", "01.01.2011", "stari dug", "812,00" })) << text.toStdString();
}

// Customers' cards: Cesta owes invoices of 1.000 (Zagreb) and 200 (Split)
// less a payment of 300 (Zagreb) and an opening credit of 50 (Zagreb);
// Čavao owes an opening 400 (Split) less 100 paid (Split), and an
// invoice of 900 of March lies outside the period.
TEST_F(PartnerLists, TheAnalyticReportSumsEachPartnersCardOverThePeriod)
{
    const QDate feb(godina, 2, 10);
    // The card counts the invoice's total of 1000, not its base of 800.
    invoice(1, cesta, feb, 800, 1000);
    invoice(2, cesta, feb, 160, 200, 2, split);
    invoice(3, cavao, QDate(godina, 3, 5), 720, 900);
    payment(Partneri::Kupci, cesta, feb, "izvod", 300);
    payment(Partneri::Kupci, cavao, feb, "izvod", 100, split);
    db().exec(QStringLiteral("INSERT INTO \"PARTNERI POCETNO STANJE\" (Skladiste, GODINA, Partner, Datum, Opis, Duguje, "
                             "\"Potražuje\") VALUES (?, ?, ?, '2012-01-01', 'PS', 0, 50), (?, ?, ?, '2012-01-01', 'PS', 400, 0)"),
        { zagreb, godina, cesta, split, godina, cavao });

    struct Case
    {
        const char *what;
        // No value stands for all warehouses together.
        std::optional<int> skladiste;
        bool poSaldima;
        QList<QStringList> rows; // name, debit, credit, balance
    };
    // Over all warehouses both orders agree, since Cesta leads by balance (850 against 300) and by
    // name. Split tells them apart: by balance Čavao's 300 comes before Cesta's 200, by name Cesta
    // comes first. In Zagreb Čavao has nothing within the period and is not listed.
    const Case cases[] = {
        { "all warehouses by balance", std::nullopt, true,
            { { "Cesta d.o.o.", "1200", "350", "850" }, { "Čavao j.d.o.o.", "400", "100", "300" } } },
        { "all warehouses by name", std::nullopt, false,
            { { "Cesta d.o.o.", "1200", "350", "850" }, { "Čavao j.d.o.o.", "400", "100", "300" } } },
        { "Split by balance", split, true,
            { { "Čavao j.d.o.o.", "400", "100", "300" }, { "Cesta d.o.o.", "200", "0", "200" } } },
        { "Split by name", split, false,
            { { "Cesta d.o.o.", "200", "0", "200" }, { "Čavao j.d.o.o.", "400", "100", "300" } } },
        { "Zagreb", zagreb, true, { { "Cesta d.o.o.", "1000", "350", "650" } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const reports::Recordset set = analitikaPartnera(
            db(), { Partneri::Kupci, QDate(godina, 1, 1), QDate(godina, 2, 28), c.skladiste, c.poSaldima });
        QList<QStringList> rows;
        // The first value of a row is skipped. QString::number drops trailing zeros, so 1200.0
        // compares as "1200"; it keeps six significant digits, which is enough for these sums.
        for (const QVariantList &row : set.rows)
            rows << QStringList { row[1].toString(), QString::number(row[2].toDouble()),
                QString::number(row[3].toDouble()), QString::number(row[4].toDouble()) };
        EXPECT_EQ(rows, c.rows);
    }
}

// Takes the dialog from the keyboard to the printed report, first for customers with and without
// separate warehouses, then for suppliers.
TEST_F(PartnerLists, TheAnalyticDialogShowsItsReportForTheWarehouseOrAll)
{
    const QDate feb(godina, 2, 10);
    invoice(1, cesta, feb, 800, 1000);
    invoice(2, cavao, feb, 1600, 2000, 2, split);
    payment(Partneri::Kupci, cesta, feb, "izvod", 250.5);
    struct Case
    {
        bool skladistaOdvojeno;
        QStringList shown, hidden;
    };
    // With warehouses apart only Zagreb, the current one, counts: Cesta's 1000 less 250.50 leaves
    // 749.50 and Čavao's invoice in Split is absent. Together, 2000 and 749.50 make 2749.50.
    const Case cases[] = {
        { false, { "Čavao j.d.o.o.", "2.000,00", "Cesta d.o.o.", "749,50", "2.749,50" }, {} },
        { true, { "Cesta d.o.o.", "1.000,00", "250,50", "749,50" }, { "Čavao" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.skladistaOdvojeno);
        PartnerAnalyticsDialog dialog(Partneri::Kupci, c.skladistaOdvojeno);
        // The dialog must be active for the keyboard focus and the key presses below to reach its
        // fields.
        test::activate(&dialog);
        EXPECT_EQ(dialog.fromEdit->text(), QStringLiteral("01.01.2012"));
        // Enter walks the dates to "Prihvati", which runs the report.
        dialog.fromEdit->setFocus();
        // Dates typed without leading zeros are accepted, and the title still prints 01.02.2012.
        // The focused widget is asked for anew each time because Enter moves the focus on.
        test::retype(test::focused(), QStringLiteral("1.2.2012"));
        QTest::keyClick(test::focused(), Qt::Key_Enter);
        test::retype(test::focused(), QStringLiteral("29.2.2012"));
        QTest::keyClick(test::focused(), Qt::Key_Enter);
        EXPECT_EQ(test::focused(), dialog.acceptButton);
        QTest::keyClick(test::focused(), Qt::Key_Enter);
        EXPECT_FALSE(dialog.isVisible());
        const QString text = reportText();
        EXPECT_TRUE(text.contains(QStringLiteral("Analitika kupaca od 01.02.2012 do 29.02.2012"))) << text.toStdString();
        for (const QString &shown : c.shown)
            EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
        for (const QString &hidden : c.hidden)
            EXPECT_FALSE(text.contains(hidden)) << hidden.toStdString();
        closeReportWindows();
    }

    // Suppliers: an entry of 600 in the book, 200 paid: the firm owes 400.
    db().exec(QStringLiteral("INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\", \"Šifra dobavljača\", "
                             "\"Račun broj\", \"Račun datum\", \"Iznos računa sa porezom\") "
                             "VALUES (1, ?, 1, ?, 'R-77', '2012-02-05', 600)"),
        { godina, zvono });
    // For suppliers the payment is the debit and the book entry the credit, so the balance is 200
    // - 600 = -400, a minus meaning that the firm owes.
    payment(Partneri::Dobavljaci, zvono, feb, "virman", 200);
    PartnerAnalyticsDialog suppliers(Partneri::Dobavljaci, false);
    suppliers.fromEdit->setText(QStringLiteral("01.02.2012"));
    // A field that holds no date prints nothing over another report's period.
    suppliers.toEdit->setText(QStringLiteral("nije datum"));
    // The refused attempt must also open no report: reportText below finds its text only if the
    // corrected attempt opened the single window.
    EXPECT_EQ(test::messagesDuring([&] { suppliers.acceptButton->click(); }),
        QStringList { QStringLiteral("Ograničenja nisu ispravno upisana.") });
    // The same dialog is used again after the refusal, so an invalid date must not close it for
    // good or spoil the next attempt.
    suppliers.toEdit->setText(QStringLiteral("29.02.2012"));
    suppliers.byNameOption->setChecked(true);
    suppliers.acceptButton->click();
    const QString text = reportText();
    EXPECT_TRUE(text.contains(QStringLiteral("Analitika dobavljača od 01.02.2012 do 29.02.2012"))) << text.toStdString();
    EXPECT_TRUE(test::hasRow(text, { "Zvono obrt", "200,00", "600,00", "-400,00" })) << text.toStdString();
}

} // namespace
} // namespace velto::ledgers::lists
