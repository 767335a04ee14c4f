// The windows of the payments of incoming invoices driven as the user
// drives them: a book's entries of every year with their payments, a
// payment entered and deleted, the payment orders of a range; the payments
// of invoices for own consumption.
#include "books/incominginvoices.h"
#include "kit/boundcolumns.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "ledgers/incominginvoicepaymentdialog.h"
#include "ledgers/incominginvoicepaymentswindow.h"
#include "ledgers/ownconsumptionpayments.h"
#include "ledgers/ownconsumptionpaymentswindow.h"
#include "ledgers/supplierpayments.h"
#include "reports/limits/invoicebooklimitsdialog.h"
#include "reports/printfixture.h"
#include "state/childwindows.h"
#include "support/gui.h"
#include "support/pdftext.h"
#include "support/queryplans.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace velto;

namespace {

constexpr int godinaPlacanja = 2024;

class PaymentsWindows : public test::PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        state().GodinaKnjizenja = godinaPlacanja;
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        db().exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = 'Kupac d.o.o.', OZNAKA_NA_RACUNU = 'R-1'"));
    }

    db::Database &db() { return company.db(); }

    int supplier(const char *naziv)
    {
        return int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac) VALUES (?, -1)"),
            { QString::fromUtf8(naziv) }));
    }

    void entry(int ura, int godina, int rbr, const char *broj, double iznos, int dobavljac = 0)
    {
        db().exec(QStringLiteral("INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\", \"Račun broj\", "
                                 "\"Račun datum\", \"Šifra dobavljača\", \"Tip računa\", \"Iznos računa sa porezom\") "
                                 "VALUES (?, ?, ?, ?, '2024-02-01', ?, 'R-1', ?)"),
            { ura, godina, rbr, QString::fromUtf8(broj), dobavljac, iznos });
    }

    int pay(int ura, int rbr, double iznos, QDate datum, const char *svrha = "")
    {
        return ledgers::UpisiPlacanjeUlaznogRacuna(db(),
            { ura, godinaPlacanja, rbr, QStringLiteral("žiro račun"), datum, QStringLiteral("izvod"), iznos,
                QString::fromUtf8(svrha) });
    }

    int count(const char *table) { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }

    // Pays by keys in the open payment dialog: the kind, the amount, then
    // "Prihvati"; the messages it shows come back.
    static QStringList payInDialog(QWidget *shown, const QString &amount, bool order = false)
    {
        auto *dialog = qobject_cast<ledgers::IncomingInvoicePaymentDialog *>(shown);
        if (!dialog) {
            ADD_FAILURE() << "no payment dialog";
            return {};
        }
        return test::messagesDuring([&] {
            test::activate(dialog);
            dialog->typeCombo->setCurrentIndex(0);
            dialog->amountEdit->setFocus();
            dialog->amountEdit->selectAll();
            QTest::keyClicks(dialog->amountEdit, amount);
            dialog->orderCheck->setChecked(order);
            dialog->acceptButton->click();
        });
    }

    // The Delete key on the payment in that row, the question answered so.
    static QStringList deleteByKey(ledgers::IncomingInvoicePaymentsBase &window, int row, const char *answer)
    {
        window.paymentGrid->setCurrentIndex(window.paymentGrid->model()->index(row, 1));
        return test::messagesDuring(
            [&] {
                window.paymentGrid->setFocus();
                QTest::keyClick(window.paymentGrid, Qt::Key_Delete);
            },
            [answer](const QMessageBox &) { return QString::fromUtf8(answer); });
    }

    // What the grid holds in the column of this name, row by row.
    static QStringList shown(kit::BoundGrid *grid, const char *column)
    {
        QStringList values;
        const QAbstractItemModel *rows = grid->model();
        const int c = kit::columnNamed(rows, QString::fromUtf8(column));
        for (int r = 0; r < rows->rowCount(); ++r)
            values << rows->index(r, c).data().toString();
        return values;
    }
};

const QString paymentDeleteQuestion = QStringLiteral("Želite li izbrisati plaćanje ?");
const QString noPaymentChosen = QStringLiteral("Nema označene stavke plaćanja za brisanje.");

// The entries of every year of the chosen book, sorted by a header; the
// payments of the current one, entered through the payment dialog and
// deleted by the Delete key (with the supplier payment made for it alone)
// or by "Brisanje" (the payment alone).
TEST_F(PaymentsWindows, TheWindowGoesThroughABooksEntriesAndEntersAndDeletesPayments)
{
    entry(1, godinaPlacanja, 2, "UR-2", 500);
    entry(1, godinaPlacanja - 1, 7, "UR-7", 300);
    entry(1, godinaPlacanja, 1, "UR-1", 1250);
    entry(2, godinaPlacanja, 1, "US-1", 80);
    pay(1, 2, 100, QDate(2024, 3, 1));

    ledgers::IncomingInvoicePaymentsWindow window;
    test::activate(&window);
    EXPECT_EQ(window.objectName(), QStringLiteral("Form78"));
    kit::BoundGrid *const entries = window.invoiceGrid;
    EXPECT_EQ(shown(entries, "BROJ"), (QStringList { "UR-7", "UR-1", "UR-2" }));
    EXPECT_FALSE(entries->isColumnVisible(kit::columnNamed(entries->model(), QStringLiteral("URA"))));
    EXPECT_TRUE(shown(window.paymentGrid, "Iznos").isEmpty());
    emit entries->headerClicked(kit::columnNamed(entries->model(), QStringLiteral("IZNOS")));
    EXPECT_EQ(shown(entries, "BROJ"), (QStringList { "UR-7", "UR-2", "UR-1" }));
    // The current entry is the first again, with its payments.
    entries->setCurrentIndex(entries->model()->index(1, 2));
    EXPECT_EQ(shown(window.paymentGrid, "Iznos"), (QStringList { "100" }));
    emit entries->headerClicked(kit::columnNamed(entries->model(), QStringLiteral("GODINA")));
    EXPECT_EQ(shown(entries, "BROJ"), (QStringList { "UR-7", "UR-1", "UR-2" }));

    window.bookCombo->setBoundValue(2);
    emit window.bookCombo->activated(window.bookCombo->currentIndex());
    EXPECT_EQ(shown(entries, "BROJ"), (QStringList { "US-1" }));
    window.bookCombo->setBoundValue(1);
    emit window.bookCombo->activated(window.bookCombo->currentIndex());

    // UR-1 paid twice; an overpayment is refused in the dialog.
    entries->setCurrentIndex(entries->model()->index(1, 2));
    for (const char *amount : { "1000", "300", "250" }) {
        QStringList messages;
        test::whenModalShown([&](QWidget *dialog) {
            messages = payInDialog(dialog, QString::fromUtf8(amount));
            if (dialog->isVisible())
                static_cast<QDialog *>(dialog)->reject();
        });
        window.newButton->click();
        if (QLatin1String(amount) == u"300")
            EXPECT_EQ(messages, QStringList { "S ovim iznosom račun bi bio preplaćen. Nije dozvoljeno knjiženje.\n"
                                              "Otvoreno je još 250,00." });
        else
            EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    }
    EXPECT_EQ(shown(window.paymentGrid, "Iznos"), (QStringList { "1000", "250" }));
    EXPECT_DOUBLE_EQ(books::placenoPoUlaznomRacunu(db(), 1, godinaPlacanja, 1), 1250);
    EXPECT_EQ(count("UPLATE_URA"), 3);

    // No leaves both; Yes deletes the second with its supplier payment.
    EXPECT_EQ(deleteByKey(window, 1, "Ne"), QStringList { paymentDeleteQuestion });
    EXPECT_EQ(count("PLACANJA"), 3);
    EXPECT_EQ(deleteByKey(window, 1, "Da"), QStringList { paymentDeleteQuestion });
    EXPECT_EQ(shown(window.paymentGrid, "Iznos"), (QStringList { "1000" }));
    EXPECT_EQ(count("UPLATE_URA"), 2);

    // "Brisanje" takes the current payment (the first read) alone, at once.
    EXPECT_EQ(test::messagesDuring([&] { window.deleteButton->click(); }), QStringList());
    EXPECT_TRUE(shown(window.paymentGrid, "Iznos").isEmpty());
    EXPECT_EQ(count("UPLATE_URA"), 2);
    EXPECT_EQ(test::messagesDuring([&] { window.deleteButton->click(); }), QStringList { noPaymentChosen });
    EXPECT_EQ(count("PLACANJA"), 1);
}

// "Virmani" proposes the chosen book's first and last entry of the year and
// the year's period; the orders shown are those of the book's payments
// within the numbers and dates, one to each payment.
TEST_F(PaymentsWindows, PaymentOrdersAreShownForARangeOfTheBook)
{
    const int sime = supplier("Dobavljač Šime d.o.o.");
    const int zitar = supplier("Žitar d.o.o.");
    entry(1, godinaPlacanja, 1, "UR-1", 1000, sime);
    entry(1, godinaPlacanja, 2, "UR-2", 1000, zitar);
    entry(1, godinaPlacanja, 3, "UR-3", 1000, zitar);
    entry(2, godinaPlacanja, 2, "US-2", 1000, zitar);
    pay(1, 1, 111.5, QDate(2024, 3, 1), "Plaćanje po računu br. UR-1");
    pay(1, 2, 222, QDate(2024, 4, 2), "Plaćanje po računu br. UR-2");
    pay(1, 2, 333, QDate(2024, 9, 2), "izvan razdoblja");
    pay(1, 3, 444, QDate(2024, 4, 3), "izvan brojeva");
    pay(2, 2, 555, QDate(2024, 4, 3), "druga knjiga");

    ledgers::IncomingInvoicePaymentsWindow window;
    test::activate(&window);
    auto askRange = [&](const std::function<void(reports::InvoiceBookLimitsDialog &)> &answer) {
        test::whenModalShown([&](QWidget *shownDialog) {
            auto *dialog = qobject_cast<reports::InvoiceBookLimitsDialog *>(shownDialog);
            ASSERT_TRUE(dialog);
            answer(*dialog);
        });
        window.printButton->click();
    };
    askRange([](reports::InvoiceBookLimitsDialog &dialog) {
        EXPECT_EQ(dialog.firstNumberEdit->text(), QStringLiteral("1"));
        EXPECT_EQ(dialog.lastNumberEdit->text(), QStringLiteral("3"));
        EXPECT_EQ(dialog.firstDateEdit->text(), QStringLiteral("01.01.2024"));
        EXPECT_EQ(dialog.bookCombo->boundValue().toInt(), 1);
        dialog.cancelButton->click();
    });
    EXPECT_TRUE(previews().isEmpty());

    askRange([](reports::InvoiceBookLimitsDialog &dialog) {
        dialog.lastNumberEdit->setText(QStringLiteral("2"));
        dialog.lastDateEdit->setText(QStringLiteral("30.06.2024"));
        dialog.acceptButton->click();
    });
    ASSERT_EQ(previews().size(), 1);
    EXPECT_EQ(previews().first()->windowTitle(), QStringLiteral("Ispis virmana za ulazne račune"));
    const QString text = test::pdfText(previews().first()->report(), folder.filePath(QStringLiteral("virmani.pdf")));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    EXPECT_EQ(text.count(QStringLiteral("NALOG ZA PLAĆANJE")), 2) << text.toStdString();
    for (const char *expected : { "Dobavljač Šime d.o.o.", "Iznos: 111,50", "Opis plaćanja: Plaćanje po računu br. UR-1",
             "Žitar d.o.o.", "Iznos: 222,00", "Opis plaćanja: Plaćanje po računu br. UR-2" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    for (const char *left : { "333,00", "444,00", "555,00" })
        EXPECT_FALSE(text.contains(QString::fromUtf8(left))) << left;
    closePreviews();

    // A book without entries proposes 0 to 0.
    const int empty = books::upisiKnjiguUra(db(), QStringLiteral("Prazna"));
    window.start();
    window.bookCombo->setBoundValue(empty);
    emit window.bookCombo->activated(window.bookCombo->currentIndex());
    EXPECT_TRUE(shown(window.invoiceGrid, "BROJ").isEmpty());
    askRange([](reports::InvoiceBookLimitsDialog &dialog) {
        EXPECT_EQ(dialog.firstNumberEdit->text(), QStringLiteral("0"));
        EXPECT_EQ(dialog.lastNumberEdit->text(), QStringLiteral("0"));
        dialog.cancelButton->click();
    });
    EXPECT_EQ(test::messagesDuring([&] { window.newButton->click(); }),
        QStringList { QStringLiteral("Nije izabran ulazni račun.") });
}

// Payments of invoices for own consumption: proposed from the invoice,
// refused past its total, listed, and deleted by "Brisanje" and the Delete
// key; no supplier payment goes with them.
TEST_F(PaymentsWindows, OwnConsumptionPaymentsAreRecordedListedAndDeleted)
{
    db().exec(QStringLiteral("INSERT INTO ULAZNI_RACUNI_VP (Rbr, Broj, Datum, \"Šifra dobavljača\", Iznos) "
                             "VALUES (1, 'VP-1', '2024-02-01', ?, 100), (2, 'VP-2', '2024-02-03', 0, 50)"),
        { supplier("Papirnica d.o.o.") });
    ledgers::OwnConsumptionPaymentsWindow window;
    test::activate(&window);
    EXPECT_EQ(window.objectName(), QStringLiteral("Form81"));
    EXPECT_EQ(shown(window.invoiceGrid, "Dobavljač"), (QStringList { "Papirnica d.o.o.", "" }));

    // Each opening proposes what is still owed.
    const struct
    {
        const char *amount;
        const char *proposed;
    } entered[] = { { "60", "100,00" }, { "40,01", "40,00" }, { "40", "40,00" } };
    for (const auto &e : entered) {
        QStringList messages;
        test::whenModalShown([&](QWidget *dialog) {
            EXPECT_EQ(dialog->objectName(), QStringLiteral("Form82"));
            auto *payment = qobject_cast<ledgers::IncomingInvoicePaymentDialog *>(dialog);
            ASSERT_TRUE(payment);
            EXPECT_EQ(payment->amountEdit->text(), QString::fromUtf8(e.proposed));
            EXPECT_EQ(payment->purposeEdit->text(), QStringLiteral("Plaćanje po računu br. VP-1"));
            messages = payInDialog(dialog, QString::fromUtf8(e.amount), QLatin1String(e.amount) == u"60");
            if (dialog->isVisible())
                static_cast<QDialog *>(dialog)->reject();
        });
        window.newButton->click();
        EXPECT_EQ(messages.size(), QLatin1String(e.amount) == u"40,01" ? 1 : 0) << e.amount;
    }
    EXPECT_EQ(shown(window.paymentGrid, "Iznos"), (QStringList { "60", "40" }));
    // The payment order of the payment with "Virman" ticked, to the printer.
    ASSERT_EQ(printed.size(), 1);
    const QString order = test::pdfText(printed.first(), folder.filePath(QStringLiteral("vp.pdf")));
    for (const char *expected : { "Papirnica d.o.o.", "Iznos: 60,00", "Opis plaćanja: Plaćanje po računu br. VP-1",
             "Račun dobavljača: VP-1 od 01.02.2024" })
        EXPECT_TRUE(order.contains(QString::fromUtf8(expected))) << expected << "\n" << order.toStdString();
    EXPECT_EQ(count("PLACANJA") + count("UPLATE_URA"), 0);

    window.invoiceGrid->setCurrentIndex(window.invoiceGrid->model()->index(1, 1));
    EXPECT_EQ(test::messagesDuring([&] { window.deleteButton->click(); }), QStringList { noPaymentChosen });
    window.invoiceGrid->setCurrentIndex(window.invoiceGrid->model()->index(0, 1));
    EXPECT_EQ(deleteByKey(window, 0, "Ne"), QStringList { paymentDeleteQuestion });
    EXPECT_EQ(deleteByKey(window, 0, "Da"), QStringList { paymentDeleteQuestion });
    window.paymentGrid->setCurrentIndex(window.paymentGrid->model()->index(0, 1));
    EXPECT_EQ(test::messagesDuring([&] { window.deleteButton->click(); }), QStringList());
    EXPECT_EQ(count("PLACANJA_VP"), 0);
    EXPECT_DOUBLE_EQ(ledgers::placenoZaVlastituPotrosnju(db(), 1), 0);
}

// The menu item opens the one window; choosing it again takes that window
// back to book 1 in year and entry order, with the books read again.
TEST_F(PaymentsWindows, ChoosingTheMenuItemAgainResetsTheOneWindow)
{
    entry(1, godinaPlacanja, 1, "UR-1", 100);
    entry(1, godinaPlacanja, 2, "UR-2", 50);
    entry(2, godinaPlacanja, 1, "US-1", 80);
    ledgers::IncomingInvoicePaymentsWindow::open();
    auto *window = qobject_cast<ledgers::IncomingInvoicePaymentsWindow *>(findChildWindow(QStringLiteral("Form78")));
    ASSERT_TRUE(window);
    window->bookCombo->setBoundValue(2);
    emit window->bookCombo->activated(window->bookCombo->currentIndex());
    EXPECT_EQ(shown(window->invoiceGrid, "BROJ"), (QStringList { "US-1" }));
    books::upisiKnjiguUra(db(), QStringLiteral("Dodana"));

    ledgers::IncomingInvoicePaymentsWindow::open();
    EXPECT_EQ(findChildWindow(QStringLiteral("Form78")), window);
    EXPECT_EQ(window->bookCombo->boundValue().toInt(), 1);
    EXPECT_EQ(shown(window->invoiceGrid, "BROJ"), (QStringList { "UR-1", "UR-2" }));
    EXPECT_GE(window->bookCombo->findText(QStringLiteral("Dodana")), 0);
    delete window;

    ledgers::OwnConsumptionPaymentsWindow::open();
    QWidget *own = findChildWindow(QStringLiteral("Form81"));
    ASSERT_TRUE(own);
    ledgers::OwnConsumptionPaymentsWindow::open();
    EXPECT_EQ(findChildWindow(QStringLiteral("Form81")), own);
    delete own;
}

// The payments window reads a book's entries and an entry's payments
// along indexes, however many payments the company keeps.
TEST_F(PaymentsWindows, TheListsReadAlongIndexes)
{
    if (db().onServer())
        GTEST_SKIP() << "SQLite's plans";
    EXPECT_EQ(test::fullScans(db(),
                  QStringLiteral("SELECT * FROM \"Query ulazni računi s iznosima\" WHERE URA = ? ORDER BY GODINA, RBR"),
                  { 1 }),
        "");
    EXPECT_EQ(test::fullScans(db(),
                  QStringLiteral("SELECT Sifra FROM PLACANJA WHERE GODINA = ? AND URA = ? AND "
                                 "\"Redni broj knjige UFA\" = ? ORDER BY Datum"),
                  { 2024, 1, 1 }),
        "");
}

} // namespace
