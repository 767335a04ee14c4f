// The register of outgoing invoice payments: its lists, payments typed
// from it, closings and payments removed (the day's takings following),
// its payment orders and slips, and the later closing of an invoice from
// an earlier payment.

#include "reports/printfixture.h"

#include "db/error.h"
#include "db/storedqueries.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/pagedrows.h"
#include "db/plannerstatistics.h"
#include "kit/numbercells.h"
#include "ledgers/customerlaterclosingdialog.h"
#include "ledgers/invoicepaymentrows.h"
#include "ledgers/invoicepayments.h"
#include "ledgers/outgoinginvoicepayments.h"
#include "ledgers/outgoinginvoicepaymentswindow.h"
#include "state/childwindows.h"
#include "support/documentwindows.h"
#include "support/pdftext.h"
#include "support/queryplans.h"
#include "support/refusedwrites.h"
#include "support/sqltext.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace velto::ledgers::registertest {
namespace {

constexpr int skladiste = 2;
constexpr int godina = 2026;
// Code expected in "Tip kartice" when the last card type of the list is chosen, which is what the
// typing helper does with the End key.
constexpr int visa = 3;

// Supplies a firm, one warehouse and two customers on top of the printing fixture, with helpers
// that write invoices and payments without going through the window under test.
class PaymentRegister : public test::PrintFixture
{
protected:
    void SetUp() override
    {
        // The base has to be set up first, as the inserts below go through the company database
        // inherited from it.
        PrintFixture::SetUp();
        ProgramState &s = state();
        s.SifraSkladista = skladiste;
        s.GodinaKnjizenja = godina;
        s.FormatBrojeva = QStringLiteral("#,##0.00");
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Centrala')"), { skladiste });
        // Name and account of the firm appear as the payee on the printed orders and slips, where
        // a test looks for these exact texts.
        db().exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = 'Trgovina Lipa d.o.o.', "
                                 "ZIRO_RACUN = 'HR1723600001101234565'"));
        kupac = customer("Kupac d.o.o.");
        anic = customer("Anić obrt");
    }

    void TearDown() override
    {
        // The window goes before the base clears away what it works on. If it is already gone, the
        // QPointer is null and deleting null does nothing.
        delete window.data();
        PrintFixture::TearDown();
    }

    db::Database &db() { return company.db(); }

    int customer(const char *naziv)
    {
        return int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, ADRESA, MJESTO, Kupac) "
                                              "VALUES (?, 'Ilica 1', 'Zagreb', -1)"),
            { QString::fromUtf8(naziv) }));
    }

    KljucRacuna invoice(int broj, double ukupno, int uvjet = 2, int partner = 0, int ira = 1, int year = godina)
    {
        // A partner of 0 stands for the default customer, since a default argument cannot name a
        // member. The base is the total without 25 % tax: 125 gives 100.
        return test::postedInvoice(
            db(), { skladiste, ira, year, broj }, partner ? partner : kupac, ukupno / 1.25, ukupno, uvjet);
    }

    static UplataKupca cash(double iznos, const QString &dokument = QStringLiteral("izvod 3"))
    {
        return { QStringLiteral("gotovina"), QDate(godina, 4, 20), dokument, iznos, {} };
    }

    void pay(const KljucRacuna &racun, double iznos)
    {
        // The year passed is the one being posted in, not the invoice's, so an invoice of the year
        // before can be paid too, as the list test does with number 9.
        NaplatiRacun(db(), racun, godina, cash(iznos), state().FormatBrojeva, porukeNaplateRacuna);
    }

    int count(const char *table) { return test::rowCount(db(), table); }

    // In an "R-2" firm, a retail invoice of 125 paid in cash by 100 and 25
    // on one day.
    KljucRacuna retailInvoicePaidTwice()
    {
        // The second payment comes on the same date, so the day's takings are a single amount of
        // 100 + 25 = 125. Removing one payment leaves something to book again, which the removal
        // tests depend on.
        db().exec(QStringLiteral("UPDATE PODACI_FIRME SET OZNAKA_NA_RACUNU = 'R-2'"));
        const KljucRacuna racun = invoice(1, 125, 1);
        pay(racun, 100);
        pay(racun, 25);
        return racun;
    }

    void openWindow()
    {
        // The tests write their invoices before calling this, so the window finds them when it
        // opens.
        window = new OutgoingInvoicePaymentsWindow;
        test::activate(window);
    }

    // What a column of a grid's rows shows, in the grid's order.
    static QStringList column(kit::BoundGrid *grid, const char *name)
    {
        const QAbstractItemModel *model = grid->model();
        const int c = kit::columnNamed(model, QString::fromUtf8(name));
        QStringList values;
        // Takes the text the grid displays, such as "20,00", and not the stored number, so number
        // formats are checked as well. Only rows the model has already loaded are included.
        for (int r = 0; r < model->rowCount(); ++r)
            values << kit::NumberCells::of(grid)->text(model->index(r, c));
        return values;
    }

    static void clickHeader(kit::BoundGrid *grid, const char *name)
    {
        // Emits the header's signal directly, so no mouse position has to be worked out and a
        // column outside the visible part works as well.
        emit grid->horizontalHeader()->sectionClicked(kit::columnNamed(grid->model(), QString::fromUtf8(name)));
    }

    // Becomes null by itself when the window is destroyed. Tests delete the window and open
    // another, so a plain pointer could be left dangling.
    QPointer<OutgoingInvoicePaymentsWindow> window;
    int kupac = 0;
    int anic = 0;
};

TEST_F(PaymentRegister, TheBooksLiveInvoicesAreListedAndSortedByTheColumnClicked)
{
    // A second book, last in the list, so that the End key reaches it below. Its one invoice,
    // number 6, must not show up in book 1.
    db().exec(QStringLiteral("INSERT INTO KNJIGE_IRA (SIFRA, NAZIV) VALUES (7, 'Zadnja knjiga')"));
    invoice(3, 300);
    invoice(1, 100, 2, anic);
    invoice(2, 50.5);
    invoice(9, 20, 2, kupac, 1, godina - 1);
    invoice(4, 70);
    db().exec(QStringLiteral("UPDATE RACUNI SET STORNO = -1 WHERE \"BROJ RACUNA\" = 4"));
    db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", \"SIFRA PARTNERA\") "
                             "VALUES (?, 1, ?, 5, ?)"),
        { skladiste, godina, kupac }); // no lines
    invoice(6, 60, 2, kupac, 7);
    pay({ skladiste, 1, godina - 1, 9 }, 20);

    openWindow();
    EXPECT_FALSE(window->invoiceGrid->isColumnVisible(0));
    // The year comes first, then the number: invoice 9 belongs to the year before and leads.
    // Missing are 4, which is cancelled, 5, which has no lines, and 6, which is in the other book.
    EXPECT_EQ(column(window->invoiceGrid, "Broj"), (QStringList { "9", "1", "2", "3" }));
    // The first invoice is current, with its closings beside it.
    EXPECT_EQ(column(window->closingGrid, "Iznos"), QStringList { "20,00" });

    clickHeader(window->invoiceGrid, "Kupac");
    // Invoices of the same customer keep the order by year and number among themselves, hence 9,
    // 2, 3 after Anić's invoice 1.
    EXPECT_EQ(column(window->invoiceGrid, "Broj"), (QStringList { "1", "9", "2", "3" }));
    clickHeader(window->invoiceGrid, "Iznos");
    // Sorted as numbers: as text, "100,00" would come before "20,00".
    EXPECT_EQ(column(window->invoiceGrid, "Broj"), (QStringList { "9", "2", "1", "3" }));
    EXPECT_EQ(column(window->invoiceGrid, "Iznos"), (QStringList { "20,00", "50,50", "100,00", "300,00" }));
    // Column 0 is the hidden one; a click reported for it must change neither the order nor the
    // current invoice, whose closing stays beside it.
    emit window->invoiceGrid->headerClicked(0);
    EXPECT_EQ(column(window->invoiceGrid, "Broj"), (QStringList { "9", "2", "1", "3" }));
    EXPECT_EQ(column(window->closingGrid, "Iznos"), QStringList { "20,00" });

    // Another book, and the menu item again: book 1 from its first invoice.
    window->bookCombo->setFocus();
    QTest::keyClick(window->bookCombo, Qt::Key_End);
    EXPECT_EQ(window->bookCombo->boundCode(), 7);
    EXPECT_EQ(column(window->invoiceGrid, "Broj"), QStringList { "6" });
    EXPECT_EQ(window->closingGrid->model()->rowCount(), 0);
    delete window.data();
    // Goes through the same entry point as the menu item, then looks the window up by its object
    // name, since open() hands nothing back here.
    OutgoingInvoicePaymentsWindow::open();
    window = qobject_cast<OutgoingInvoicePaymentsWindow *>(findChildWindow(QStringLiteral("Form91")));
    ASSERT_TRUE(window);
    window->bookCombo->setBoundValue(7);
    // Called with the window already open and showing book 7. It has to bring that same window
    // back to book 1 and read the list again.
    OutgoingInvoicePaymentsWindow::open();
    EXPECT_EQ(window->bookCombo->boundCode(), 1);
    EXPECT_EQ(column(window->invoiceGrid, "Broj"), (QStringList { "9", "1", "2", "3" }));
}

TEST_F(PaymentRegister, ADoubleClickOpensTheInvoiceForCorrection)
{
    state().MultiuserSifra = 7;
    invoice(1, 100);
    invoice(2, 80, 2, anic);
    openWindow();
    // Moves from the first invoice to the second, so the test would notice if the first row were
    // opened regardless of where the click lands.
    QTest::keyClick(window->invoiceGrid, Qt::Key_Down);
    const QModelIndex current = window->invoiceGrid->currentIndex();
    // An item view receives its mouse events on the viewport, and visualRect() is measured in the
    // viewport's coordinates, so both have to be used together.
    QWidget *cell = window->invoiceGrid->viewport();
    const QPoint at = window->invoiceGrid->visualRect(current).center();
    EXPECT_EQ(test::messagesDuring([&] {
        QTest::mouseClick(cell, Qt::LeftButton, {}, at);
        QTest::mouseDClick(cell, Qt::LeftButton, {}, at);
    }),
        QStringList());
    kit::DocumentWindow *correction = test::documentWindow(QStringLiteral("Form24"));
    ASSERT_TRUE(correction);
    EXPECT_EQ(correction->windowTitle(), QStringLiteral("Račun br.2 - Anić obrt"));
    test::closeDocumentWindows();
}

TEST_F(PaymentRegister, TheBooksListWalksIndexes)
{
    if (test::onTestServer())
        GTEST_SKIP() << "the plans of SQLite's query planner";
    QString sql = db::storedQuery(QStringLiteral("Query računi s iznosima"));
    // The value is bound by position below, so the named marker of the stored query is turned into
    // a plain one first.
    sql.replace(QStringLiteral(":SifraIRA"), QStringLiteral("?"));
    EXPECT_EQ(test::fullScans(db(), sql, { 1 }, true), "") << sql.toStdString();
}

TEST_F(PaymentRegister, AnInvoiceIsPaidByKeysInPartInFullAndByCard)
{
    invoice(1, 100);
    invoice(2, 80);
    openWindow();
    struct Entry
    {
        int vrsta;
        QStringList iznosi; // typed one after the other while the dialog stays
        QStringList told;
        QString proposed; // what is still owed when the dialog opens
    };
    // Traced on invoice 1: 0 is refused and the dialog stays, 40 is taken, and the next dialog
    // proposes 100 - 40 = 60. There 60,01 is a cent too much and 60 settles it. The last entry
    // pays invoice 2 by card.
    const Entry entries[] = {
        { 1, { "0", "40" }, { zeroAmountMessage }, "100,00" },
        { 1, { "60,01", "60" }, { porukeNaplateRacuna.preplaceno + QStringLiteral("\nOtvoreno je još 60,00.") },
            "60,00" },
        { 3, { "80" }, {}, "80,00" },
    };
    for (const Entry &e : entries) {
        // Only the last entry moves down, to invoice 2. The second one relies on the register
        // still standing on invoice 1 after the first payment.
        if (&e == &entries[2]) {
            window->invoiceGrid->setFocus();
            QTest::keyClick(window->invoiceGrid, Qt::Key_Down);
        }
        // A copy to use up: the handler takes one amount each time it is called for a dialog, and
        // is called again while the dialog stays open after a refusal.
        QStringList iznosi = e.iznosi;
        QStringList proposed;
        const QStringList told = test::messagesDuring([&] { QTest::mouseClick(window->payButton, Qt::LeftButton); }, {},
            [&](QWidget *dialog) {
                auto *entry = qobject_cast<OutgoingInvoicePaymentDialog *>(dialog);
                ASSERT_TRUE(entry);
                proposed << entry->fields().amountEdit->text();
                // Nothing left to type and the dialog still open means a payment was refused
                // unexpectedly. Closing it lets the checks below fail, where the modal dialog
                // would otherwise hold up the test.
                if (iznosi.isEmpty())
                    return entry->reject();
                test::typeInvoicePayment(*entry, QStringLiteral("20.4.2026"), e.vrsta, QStringLiteral("izvod 1"),
                    iznosi.takeFirst());
            });
        EXPECT_EQ(told, e.told);
        EXPECT_TRUE(iznosi.isEmpty());
        // One text is collected per round, so the first is what the dialog proposed on opening,
        // before anything was typed.
        EXPECT_EQ(proposed.first(), e.proposed);
    }
    EXPECT_EQ(column(window->closingGrid, "Iznos"), QStringList { "80,00" });
    EXPECT_EQ(column(window->closingGrid, "Vrsta plaćanja"), QStringList { cardKind });
    EXPECT_EQ(naplacenoRacuna(db(), { skladiste, 1, godina, 1 }), 100);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT \"Tip kartice\" FROM UPLATE WHERE Tip = ?"), { cardKind }).toInt(), visa);
    EXPECT_EQ(count("UPLATE"), 3);
    EXPECT_EQ(count("NAPLATA"), 3);
}

TEST_F(PaymentRegister, ACancelledInvoiceTakesNoPaymentNorClosing)
{
    const KljucRacuna racun = invoice(1, 100);
    db().exec(QStringLiteral("UPDATE RACUNI SET STORNO = -1"));
    // Recorded for the customer without naming an invoice, so the cancellation does not stand in
    // its way. It is then offered to the cancelled invoice in the second write.
    UpisiUplatuKupca(db(), skladiste, godina, kupac, cash(100), state().FormatBrojeva);
    const qint64 uplata = db().scalar(QStringLiteral("SELECT MAX(Sifra) FROM UPLATE")).toLongLong();
    // The two ways an invoice can be settled: by a new payment, and from a payment made earlier.
    // The 10 is far below the total of 100 and the payment of 100, so only the cancellation can be
    // the reason to refuse.
    const std::function<void()> writes[] = {
        [&] { pay(racun, 10); },
        [&] { ZatvoriRacunUplatom(db(), racun, uplata, 10); },
    };
    for (const auto &write : writes) {
        try {
            write();
            ADD_FAILURE() << "a cancelled invoice was paid";
        } catch (const RefusedPayment &e) {
            EXPECT_EQ(e.message(), cancelledInvoiceMessage);
        }
    }
    // The one payment is the one recorded beforehand; the refused new payment may leave no row of
    // its own.
    EXPECT_EQ(count("UPLATE"), 1);
    EXPECT_EQ(count("NAPLATA"), 0);
}

TEST_F(PaymentRegister, AClosingRemovedTakesItsPaymentOnlyWhenThePaymentWasMadeForItAlone)
{
    const KljucRacuna a = invoice(1, 100);
    const KljucRacuna b = invoice(2, 100);
    const KljucRacuna c = invoice(3, 50);
    pay(a, 100);
    UpisiUplatuKupca(db(), skladiste, godina, kupac, cash(150, QStringLiteral("izvod 9")), state().FormatBrojeva);
    const qint64 split = db().scalar(QStringLiteral("SELECT MAX(Sifra) FROM UPLATE")).toLongLong();
    // The payment of 150 is used up by 100 on b and 50 on c. With the 100 paid on a that makes two
    // payments and three closings to start from.
    ZatvoriRacunUplatom(db(), b, split, 100);
    ZatvoriRacunUplatom(db(), c, split, 50);
    // The identity of the invoice's first closing and its payment.
    const auto firstClosing = [&](const KljucRacuna &racun) {
        // Gives the closing's row identity and, from column 0, the key of its payment. The removal
        // takes both. An invoice without closings gives two empty values.
        QSqlQuery q = zatvaranjaRacuna(db(), racun);
        return q.next() ? std::pair { q.value(QStringLiteral("Red")), q.value(0) } : std::pair<QVariant, QVariant> {};
    };
    const auto remove = [&](const KljucRacuna &racun, const std::pair<QVariant, QVariant> &red, bool sUplatom) {
        try {
            ObrisiNaplatu(db(), racun, red.first, red.second, sUplatom, godina, state().FormatBrojeva);
            return QString();
        } catch (const Error &e) {
            return e.message();
        }
    };
    // Read now, while the closing still exists, and used at the end, when it has been removed, to
    // play the part of a list that is out of date.
    const auto gone = firstClosing(a);

    struct Case
    {
        const char *what;
        KljucRacuna racun;
        bool sUplatom;
        int uplate, naplate;
    };
    // The cases build on one another and must keep this order. From two payments and three
    // closings: removing b's part keeps the split payment (2, 2), removing a's takes its payment
    // along (1, 1), and removing c's closing alone leaves the payment (1, 0).
    const Case cases[] = {
        { "one part of a split payment", b, true, 2, 2 },
        { "a payment made for the invoice alone", a, true, 1, 1 },
        { "the closing alone", c, false, 1, 0 },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(remove(k.racun, firstClosing(k.racun), k.sUplatom), QString());
        EXPECT_EQ(count("UPLATE"), k.uplate);
        EXPECT_EQ(count("NAPLATA"), k.naplate);
    }
    // The split payment is whole again, open for other invoices.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Iznos FROM UPLATE")).toDouble(), 150);
    // A closing another user removed meanwhile is told, nothing else goes,
    // though a new closing of the invoice may have taken its row's identity.
    pay(a, 40);
    // The new closing may have the old row identity, but its payment is another one, so the pair
    // passed in still tells them apart. Had the identity alone decided, the payment of 40 would be
    // lost.
    EXPECT_EQ(remove(a, gone, true), closingGoneMessage);
    EXPECT_EQ(count("NAPLATA"), 1);
    EXPECT_EQ(count("UPLATE"), 2);
}

// The closing, its payment and the day's takings go together or not at all.
TEST_F(PaymentRegister, ARemovalThatFailsAtAnyStepLeavesAllAsItWas)
{
    const KljucRacuna racun = retailInvoicePaidTwice();
    // A snapshot of payments, closings and takings as text, in a fixed order for the first two, so
    // that the state before and after a failed removal can be compared.
    const auto everything = [this] {
        return test::rowTexts(db(), QStringLiteral("SELECT Sifra, Iznos FROM UPLATE ORDER BY Sifra"))
            + test::rowTexts(db(), QStringLiteral("SELECT \"Sifra uplate\", Iznos FROM NAPLATA ORDER BY 1"))
            + test::rowTexts(db(), QStringLiteral("SELECT \"REDNI BROJ\", \"PRIMICI U GOTOVINI\" "
                                                  "FROM KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS"));
    };
    const auto removeFirst = [&] {
        QSqlQuery q = zatvaranjaRacuna(db(), racun);
        ASSERT_TRUE(q.next());
        ObrisiNaplatu(db(), racun, q.value(QStringLiteral("Red")), q.value(0), true, godina, state().FormatBrojeva);
    };
    // The four writes of a removal: the closing, its payment, the old takings row, and the new
    // takings row. The last one exists only because a second payment of that day remains. Each is
    // made to fail in turn, and the snapshot must not change.
    test::expectEachRefusalLeavesAllAsItWas(db(),
        { { "DELETE", "NAPLATA" }, { "DELETE", "UPLATE" }, { "DELETE", "KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS" },
            { "INSERT", "KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS" } },
        removeFirst, everything);
    // The same call with nothing refused goes through, which shows that the failures above came
    // from the refused writes and not from a call that could never work.
    EXPECT_NO_THROW(removeFirst());
    EXPECT_EQ(count("NAPLATA"), 1);
}

TEST_F(PaymentRegister, ARetailPaymentRemovedFromTheRegisterBooksTheDaysTakingsAgain)
{
    retailInvoicePaidTwice();
    // Without a matching row the value is invalid and reads as 0, so a missing row and takings of
    // zero look alike here. The end of the test therefore counts the rows.
    const auto takings = [&] {
        return db()
            .scalar(QStringLiteral("SELECT \"PRIMICI U GOTOVINI\" FROM KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS "
                                   "WHERE \"OPIS ISPRAVA\" = 'promet u gotovini'"))
            .toDouble();
    };
    ASSERT_EQ(takings(), 125);
    openWindow();
    ASSERT_EQ(window->closingGrid->model()->rowCount(), 2);
    // Selects the first closing, presses Delete and answers the question with the given button.
    // Returns the messages shown, so the wording is checked along with the effect.
    const auto deleteKey = [&](const QString &button) {
        return test::messagesDuring(
            [&] {
                window->closingGrid->setFocus();
                window->closingGrid->selectRow(0);
                QTest::keyClick(window->closingGrid, Qt::Key_Delete);
            },
            [button](const QMessageBox &) { return button; });
    };
    const QStringList question { QStringLiteral("Želite li izbrisati plaćanje ?") };
    // Answering "Ne" must leave both closings in place before "Da" is tried.
    EXPECT_EQ(deleteKey(QStringLiteral("Ne")), question);
    EXPECT_EQ(count("NAPLATA"), 2);
    EXPECT_EQ(deleteKey(QStringLiteral("Da")), question);
    EXPECT_EQ(count("NAPLATA"), 1);
    EXPECT_EQ(count("UPLATE"), 1);
    EXPECT_EQ(window->closingGrid->model()->rowCount(), 1);
    // Which of the two payments stood first in the grid is not assumed, so the amount left, 25 or
    // 100, is read from the table and compared with the rebooked takings.
    const double left = db().scalar(QStringLiteral("SELECT Iznos FROM NAPLATA")).toDouble();
    EXPECT_EQ(takings(), left);

    // "Brisanje" takes the closing and leaves its payment; nothing is left
    // of the day's takings.
    EXPECT_EQ(test::messagesDuring([&] { QTest::mouseClick(window->removeButton, Qt::LeftButton); }), QStringList());
    EXPECT_EQ(count("NAPLATA"), 0);
    EXPECT_EQ(count("UPLATE"), 1);
    EXPECT_EQ(count("KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS"), 0);
    // The same button with an empty list of closings only gives this message.
    EXPECT_EQ(test::messagesDuring([&] { QTest::mouseClick(window->removeButton, Qt::LeftButton); }),
        QStringList { QStringLiteral("Nema označene stavke plaćanja za brisanje.") });
}

TEST_F(PaymentRegister, PaymentOrdersAndSlipsShowWhoPaysWhomHowMuch)
{
    // The terms of sale decide the form: invoices 1 and 2, with terms 2, go on payment orders, and
    // invoice 3, with terms 1, on a slip. Each print is also searched for amounts that belong only
    // to the other.
    invoice(1, 1250, 2);
    invoice(2, 80, 2, anic);
    invoice(3, 45.5, 1);
    openWindow();
    struct Print
    {
        QPushButton *button;
        QString caption;
        QStringList shown, notShown;
    };
    const Print prints[] = {
        { window->ordersButton, QStringLiteral("Ispis virmana za izlazne račune"),
            { "NALOG ZA PLAĆANJE", "Kupac d.o.o.", "1.250,00", "Anić obrt", "80,00", "Trgovina Lipa d.o.o.",
                "HR1723600001101234565", "Plaćanje računa br. 2" },
            { "45,50" } },
        { window->slipsButton, QStringLiteral("Ispis uplatnica za maloprodajne izlazne račune"),
            { "UPLATNICA", "Kupac d.o.o.", "45,50", "Trgovina Lipa d.o.o.", "Poziv na broj primatelja: 3" },
            { "1.250,00", "Anić obrt" } },
    };
    for (const Print &p : prints) {
        SCOPED_TRACE(p.caption.toStdString());
        // Arranged before the click, because the click opens a modal dialog and does not return
        // until that is answered.
        test::clickOnModal(QStringLiteral("Prihvati"));
        QTest::mouseClick(p.button, Qt::LeftButton);
        const QList<reports::ReportPreviewWindow *> shown = previews();
        // All the invoices of a kind come in one preview, not in one each.
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.first()->windowTitle(), p.caption);
        const QString text = test::pdfText(shown.first()->report(), folder.filePath(QStringLiteral("n.pdf")));
        ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
        for (const QString &s : p.shown)
            EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
        for (const QString &s : p.notShown)
            EXPECT_FALSE(text.contains(s)) << s.toStdString();
        // Closed before the cancelled run, so that an empty list there really means nothing was
        // printed, and so that the next print again finds exactly one.
        closePreviews();
        // Cancelled, it prints nothing.
        test::clickOnModal(QStringLiteral("Odustani"));
        QTest::mouseClick(p.button, Qt::LeftButton);
        EXPECT_TRUE(previews().isEmpty());
    }
}

// Form106 driven by the clerk's keys.
TEST_F(PaymentRegister, AnEarlierPaymentClosesInvoicesLaterAsFarAsItCovers)
{
    UpisiUplatuKupca(db(), skladiste, godina, kupac, cash(150, QStringLiteral("izvod 7")), state().FormatBrojeva);
    invoice(1, 100);
    invoice(2, 80);
    invoice(3, 40, 2, anic);
    CustomerLaterClosingDialog dialog;
    test::activate(&dialog);
    // No customer is chosen yet, so there is nothing to list and the amount stands at zero.
    EXPECT_EQ(dialog.paymentGrid->model()->rowCount(), 0);
    EXPECT_EQ(dialog.amountEdit->text(), QStringLiteral("0,00"));
    dialog.customerCombo->setFocus();
    // The beginning of the name is enough to pick the customer. Both lists then hold his rows
    // only, so Anić's invoice 3 is missing.
    QTest::keyClicks(dialog.customerCombo, QStringLiteral("Kupac d"));
    EXPECT_EQ(column(dialog.paymentGrid, "Iznos:"), QStringList { "150,00" });
    EXPECT_EQ(column(dialog.invoiceGrid, "Broj"), (QStringList { "1", "2" }));

    // Enter on the amount moves to the accept button without writing anything; the second Enter
    // presses it. Returns whatever messages followed.
    const auto close = [&](const QString &iznos) {
        return test::messagesDuring([&] {
            dialog.amountEdit->setFocus();
            test::retype(dialog.amountEdit, iznos);
            QTest::keyClick(dialog.amountEdit, Qt::Key_Enter);
            EXPECT_EQ(test::focused(), dialog.acceptButton);
            QTest::keyClick(test::focused(), Qt::Key_Enter);
        });
    };
    const QString written = QStringLiteral("Plaćanje je upisano !");
    // Settles invoice 1 in full and leaves 150 - 100 = 50 of the payment. The dialog then starts
    // over at the customer, but a settled invoice stays in the list with 0,00 owed.
    EXPECT_EQ(close(QStringLiteral("100")), QStringList { written });
    EXPECT_EQ(test::focused(), dialog.customerCombo);
    EXPECT_EQ(dialog.amountEdit->text(), QStringLiteral("0,00"));
    EXPECT_EQ(column(dialog.paymentGrid, "Zatvoreno:"), QStringList { "100,00" });
    EXPECT_EQ(column(dialog.invoiceGrid, "Dugovanje:"), (QStringList { "0,00", "80,00" }));

    dialog.invoiceGrid->setFocus();
    QTest::keyClick(dialog.invoiceGrid, Qt::Key_Down);
    struct Case
    {
        const char *iznos;
        QString told;
    };
    // Invoice 2 owes 80 but only 50 of the payment is left, so 50,01 is not covered and 50 is.
    // After that the payment is used up: even 0,01 is not covered, while 0 is refused for being
    // zero. The order of the cases matters.
    const Case cases[] = {
        { "50,01", notCoveredMessage },
        { "50", written },
        { "0", zeroAmountMessage }, // nothing left, and 0 is no closing
        { "0,01", notCoveredMessage },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.iznos);
        // Puts the refused cases on invoice 2, the second row. The case that is written relies on
        // the row left current by the refusal before it.
        if (c.told != written)
            dialog.invoiceGrid->setCurrentIndex(dialog.invoiceGrid->model()->index(1, 1));
        EXPECT_EQ(close(QString::fromUtf8(c.iznos)), QStringList { c.told });
        if (c.told != written) {
            // After a refusal the clerk is back in the amount, ready to correct it, and not at the
            // customer as after a written closing.
            EXPECT_EQ(test::focused(), dialog.amountEdit);
        }
    }
    // A second payment covers more than the invoice still owes.
    UpisiUplatuKupca(db(), skladiste, godina, kupac, cash(100, QStringLiteral("izvod 8")), state().FormatBrojeva);
    // A click on the book's list reads the lists again.
    emit dialog.bookCombo->activated(dialog.bookCombo->currentIndex());
    dialog.paymentGrid->setFocus();
    // Moves to the second payment, the one of 100; the first has nothing left to give.
    QTest::keyClick(dialog.paymentGrid, Qt::Key_Down);
    dialog.invoiceGrid->setCurrentIndex(dialog.invoiceGrid->model()->index(1, 1));
    // The payment would cover 30,01, but the invoice owes only 80 - 50 = 30, so this time the
    // invoice is the limit and the message is a different one.
    EXPECT_EQ(close(QStringLiteral("30,01")),
        QStringList { porukeZatvaranjaRacuna.preplaceno + QStringLiteral("\nOtvoreno je još 30,00.") });
    EXPECT_EQ(close(QStringLiteral("30")), QStringList { written });
    EXPECT_EQ(naplacenoRacuna(db(), { skladiste, 1, godina, 2 }), 80);
    // Closings of 100, 50 and 30; the refused attempts left no rows.
    EXPECT_EQ(count("NAPLATA"), 3);
}

// Three years of a book of 3 000 invoices in five warehouses, two of one
// name and none in the order of its code, with planner statistics; every
// tenth invoice of another book, some cancelled, some without lines, some
// whose lines sum to nothing, some without a customer.
class BusyPaymentRegister : public test::PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        state().GodinaKnjizenja = godina;
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        db::Database &db = company.db();
        db.exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (1, 'Veleprodaja'), (2, 'Maloprodaja'),"
                               " (3, 'Čakovec'), (4, 'Maloprodaja'), (5, 'Zadar')"));
        const int artikal = int(db.insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV) VALUES ('Vijak M8')")));
        fill(50, QStringLiteral("INSERT INTO PARTNERI (SIFRA, NAZIV, Kupac) SELECT 1000 + i, 'Kupac ' || CAST(i AS TEXT),"
                                " -1"));
        // All values follow from the number i. Invoice 5, for example, is in warehouse 1, book 1,
        // year 2026 - 2 = 2024, and belongs to customer 1006. The blank after each modulo sign
        // matters: arg() would take a percent sign directly followed by a digit as a place marker.
        fill(3000, QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM,"
                                  " \"DOSPIJECE RACUNA\", \"SIFRA PARTNERA\", \"UVJET PRODAJE\", STORNO)"
                                  " SELECT 1 + i % 5, CASE WHEN i % 10 = 0 THEN 2 ELSE 1 END, %1 - i % 3, i,"
                                  " '2026-03-' || CAST(10 + i % 20 AS TEXT), '2026-04-' || CAST(10 + i % 20 AS TEXT),"
                                  " CASE WHEN i % 31 = 0 THEN 0 ELSE 1001 + i % 50 END, 2,"
                                  " CASE WHEN i % 17 = 0 THEN -1 ELSE 0 END")
                           .arg(godina));
        fill(6000, QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, RBR_STAVKE, TIP_STAVKE,"
                                  " SIFRA, BROJ_PRIMKE, KOLICINA, VRIJEDNOST_, UKUPNO_)"
                                  " SELECT R.SKLADISTE, R.IRA, R.GODINA, R.\"BROJ RACUNA\", 1 + (n.i - 1) % 2, 'ART', %1,"
                                  " 1 + (n.i - 1) % 2, 1, 1,"
                                  " CASE WHEN R.\"BROJ RACUNA\" % 29 = 0 THEN NULL ELSE (n.i % 41) * 0.25 END"
                                  " FROM RACUNI R INNER JOIN n ON R.\"BROJ RACUNA\" = 1 + (n.i - 1) / 2"
                                  " WHERE R.\"BROJ RACUNA\" % 23 <> 0")
                           .arg(artikal),
            false);
        // Run after the filling, so that the statistics describe these rows; the query planner
        // picks its plans by them, and the plan test below depends on that.
        if (db.onServer())
            db::refreshPlannerStatistics(db);
        else
            db.exec(QStringLiteral("ANALYZE"));
    }

    // Puts a counter n from 1 to rows in front of the insert. FROM n is appended for a plain
    // SELECT; a statement with its own FROM or WHERE passes false and names n itself. The row
    // count is filled in before the insert is joined on, so percent signs in the insert are left
    // alone.
    void fill(int rows, const QString &insert, bool fromNumbers = true)
    {
        company.db().exec(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(rows)
            + insert + (fromNumbers ? QStringLiteral(" FROM n") : QString()));
    }

    // The rows of a list as text, one invoice a line.
    static QStringList rows(const QAbstractItemModel *model)
    {
        static const char *const columns[]
            = { "SifraSkladista", "Skladiste", "Godina", "Broj", "Kupac", "Datum", "Dospijeće", "Iznos" };
        QStringList shown;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList row;
            for (const char *name : columns)
                row << model->index(r, kit::columnNamed(model, QString::fromUtf8(name))).data().toString();
            shown << row.join(u'|');
        }
        return shown;
    }
};

// The register opens on the first page of the book's invoices and the rest
// come as it is scrolled: the rows, their order and totals of the whole
// read of the book; the first invoice is current with its closings.
TEST_F(BusyPaymentRegister, PagesHoldWhatTheWholeReadGives)
{
    auto *whole = new QSqlQueryModel;
    const std::unique_ptr<QSqlQueryModel> owned(whole);
    whole->setQuery(racuniKnjigeSIznosima(company.db(), 1));
    // The model loads a query's result in batches, so it has to be asked until nothing is left, or
    // only the beginning would be compared.
    while (whole->canFetchMore())
        whole->fetchMore();
    const QStringList expected = rows(whole);
    // Releases the finished query before the window starts reading the same tables.
    whole->clear();
    // Makes sure the comparison spans many rows. Of the 3,000 invoices 2,700 are in book 1, less
    // those that are cancelled or have no lines.
    ASSERT_GT(expected.size(), 2000);
    // Pins the start of the order independently of the query: the earliest year is 2024, the
    // lowest warehouse code is 1, and number 5 is the smallest invoice there outside book 2. An
    // order by warehouse name would not begin with Veleprodaja.
    EXPECT_TRUE(expected.first().startsWith(QStringLiteral("1|Veleprodaja|2024|5|"))) << expected.first().toStdString();

    const std::unique_ptr<OutgoingInvoicePaymentsWindow> window(new OutgoingInvoicePaymentsWindow);
    test::activate(window.get());
    QAbstractItemModel *shown = window->invoiceGrid->model();
    EXPECT_EQ(rows(shown), expected.mid(0, kit::PagedRows::pageSize)) << "one page at first";
    EXPECT_EQ(window->invoiceGrid->currentIndex().row(), 0);
    // Scrolling to the end is what makes the view ask for the next page. If no rows came, the page
    // is fetched directly, so the loop moves on in either case.
    while (shown->canFetchMore({})) {
        const int read = shown->rowCount();
        window->invoiceGrid->scrollToBottom();
        QApplication::processEvents();
        if (shown->rowCount() == read)
            shown->fetchMore({}); // as the view does when it is on screen
    }
    // Equal row by row, so where two pages meet no invoice is skipped, repeated or out of place.
    EXPECT_EQ(rows(shown), expected);
}

// Each page of the register's first order reads the book's invoices along
// its index, by year, warehouse code and number, and sums the lines of the
// invoices on the page alone: on either engine nothing is sorted, no table
// is read whole and none is hashed, so that a year of other invoices
// before the page is never read.
TEST_F(BusyPaymentRegister, PagesWalkTheBooksIndex)
{
    // The first page and the next: the register reads its rows from the
    // top down, and never seeks or locates one.
    const auto statements = kit::PagedRows::pageStatements(racuniKnjige(1), { 2025, 3, 7 });
    // The values 2025, 3, 7 are the year, warehouse code and number after which the next page
    // starts, a place in the middle of the book. Each of the three checks returns a description of
    // what it found, and empty text means nothing.
    for (const auto &[sql, values] : statements.mid(0, 2)) {
        EXPECT_EQ(test::pageFaults(company.db(), sql, values), "") << sql.toStdString();
        EXPECT_EQ(test::fullScans(company.db(), sql, values), "") << sql.toStdString();
        EXPECT_EQ(test::hashedSubqueries(company.db(), sql, values), "") << sql.toStdString();
    }
}

} // namespace
} // namespace velto::ledgers::registertest
