// The windows of the book of incoming invoices driven by keys: an entry
// typed with its bases and input tax at every rate, saved, paid with its
// payment order, changed from the book window, listed, sorted and deleted
// with its payments; the books code list.
#include "books/incominginvoicebooklistwindow.h"
#include "books/incominginvoicebookwindow.h"
#include "books/incominginvoiceentrywindow.h"
#include "books/incominginvoices.h"
#include "books/kpientrywindow.h"
#include "db/transaction.h"
#include "kit/boundcolumns.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "ledgers/incominginvoicepaymentdialog.h"
#include "ledgers/incominginvoicepaymentdialog.h"
#include "ledgers/ownconsumptionpayments.h"
#include "ledgers/ownconsumptionpaymentswindow.h"
#include "ledgers/supplierpayments.h"
#include "masterdata/codelisttesting.h"
#include "reports/printfixture.h"
#include "support/gui.h"
#include "support/pdftext.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace velto;

namespace {

// Drives the windows for incoming invoices through their widgets and compares the fields, the
// messages and the stored rows. An entry window saves an invoice and, with its payment box ticked,
// hands it to a process-wide hook; the tests that pay set that hook to the ledgers' payment
// routine or to a recorder and clear it at the end. The book window opens the same entry window
// for a change, and payments are read back through the books' and the ledgers' own functions.
// Handlers for modal dialogs are registered before the click that opens them.
constexpr int godinaKnjizenja = 2024;

// The company, the program state, the list of printed documents and the folder for them come from
// the print fixture. This class adds the tax groups, one supplier and the helpers that type, pay
// and store an entry.
class IncomingInvoiceWindows : public test::PrintFixture
{
protected:
    void SetUp() override
    {
        // The base prepares the company and the state first; the year, the format and the SQL
        // below build on it.
        PrintFixture::SetUp();
        state().GodinaKnjizenja = godinaKnjizenja;
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        // The rates of today: 5 % reduced, 13 % between, 25 % general.
        db().exec(QStringLiteral("DELETE FROM GRUPE_POREZA WHERE STOPA NOT IN (0, 5, 13, 25)"));
        // A rate is inserted only when the company has no group for it, so no rate gets a second
        // group. The tests count on this: the choice of the general rate offers exactly two
        // groups.
        for (double stopa : { 5.0, 13.0 })
            db().exec(QStringLiteral("INSERT INTO GRUPE_POREZA (NAZIV, STOPA) SELECT ?, ? WHERE NOT EXISTS "
                                     "(SELECT 1 FROM GRUPE_POREZA WHERE STOPA = ?)"),
                { QStringLiteral("PDV %1%").arg(stopa), stopa, stopa });
        // The mark R-1 keeps payments from going on to the book of receipts and expenditures. The
        // test of that path changes it to R-2.
        db().exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = 'Kupac d.o.o.', OZNAKA_NA_RACUNU = 'R-1'"));
        // The key of the inserted supplier is kept because the stored entries refer to their
        // supplier by it.
        dobavljac = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, ZIRO_RACUN, Dobavljac) "
                                                   "VALUES ('Šljunak d.o.o.', 'HR6523400091110123456', -1)")));
    }

    db::Database &db() { return company.db(); }

    // Types the text by keys into the field, replacing what it holds, and
    // leaves it by Tab; the messages it brings come back.
    static QStringList typeAndLeave(QLineEdit *field, const QString &text)
    {
        // The field's checks run when the focus leaves it, and their message boxes block until
        // answered, so the typing and the Tab both happen inside the collector. Selecting the text
        // first makes the keys replace it.
        return test::messagesDuring([&] {
            test::activate(field->window());
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, text);
            QTest::keyClick(field, Qt::Key_Tab);
        });
    }

    // Finds a field by its object name. Some of these names carry a number that is not the rate in
    // use: the fields ending in 10 work at 5 percent and those ending in 23 at 25 percent.
    static QLineEdit *field(QWidget *window, const char *name) { return test::child<QLineEdit>(window, QLatin1String(name)); }

    // A saved entry of book 1 at the general rate, 1000 + 250.
    void entry(int rbr, const char *broj)
    {
        // Writes the row directly, past the routine that saves an entry, so the ordinal is stored
        // exactly as given. The amounts agree with each other: 25 percent of 1000 is 250, all of
        // it deductible, and the total is 1250.
        db().exec(QStringLiteral("INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\", \"Račun broj\", "
                                 "\"Račun datum\", \"Šifra dobavljača\", \"Tip računa\", Osnovica25, "
                                 "PretporezUkupno25, PretporezOdbiti25, \"Iznos računa sa porezom\", \"Dospijeće\") "
                                 "VALUES (1, ?, ?, ?, '2024-02-01', ?, 'R-1', 1000, 250, 250, 1250, '2024-03-01')"),
            { godinaKnjizenja, rbr, QString::fromUtf8(broj), dobavljac });
    }

    // Pays by keys in the payment dialog: the kind, the document and the
    // amount, then "Prihvati"; the messages it shows come back.
    static QStringList pay(ledgers::IncomingInvoicePaymentDialog *dialog, int kind, const QString &amount, bool order = false)
    {
        // The kind is the index in the list of payment kinds, and -1 leaves none chosen. The
        // purpose is not touched and stays as the dialog proposed it.
        return test::messagesDuring([&] {
            test::activate(dialog);
            dialog->typeCombo->setFocus();
            dialog->typeCombo->setCurrentIndex(kind);
            dialog->documentEdit->setFocus();
            QTest::keyClicks(dialog->documentEdit, QStringLiteral("izvod 3"));
            dialog->amountEdit->setFocus();
            dialog->amountEdit->selectAll();
            QTest::keyClicks(dialog->amountEdit, amount);
            if (order)
                dialog->orderCheck->setChecked(true);
            dialog->acceptButton->click();
        });
    }

    // Reads the sum paid for an entry of book 1 in the posting year, so a test sees the effect of
    // a payment without knowing its table.
    double paid(int rbr) { return books::placenoPoUlaznomRacunu(db(), 1, godinaKnjizenja, rbr); }

    int dobavljac = 0;
};

// The amounts of every rate as they are left, against a table worked by
// hand, then the entry saved and paid in part from its "upis plaćanja".
TEST_F(IncomingInvoiceWindows, AnEntryTypedByKeysWorksOutEveryRateIsSavedAndPaid)
{
    books::IncomingInvoiceEntryWindow window(db(), state().FormatBrojeva);
    window.setUra(1);
    window.setGodina(godinaKnjizenja);
    window.rbrEdit->setText(QStringLiteral("1"));
    test::activate(&window);
    const QString taxMessage13
        = QStringLiteral("Pretporez 13% se ne slaže sa osnovicom, bit će vraćen automatski izračunani iznos.");
    // The steps build on one another in a single window, so the total grows: 100, then 210 more
    // for 200 at 5 percent, 1130 for 1000 at 13 percent and 500 for 400 at 25 percent, 1.940,00 in
    // all. A typed tax may differ slightly from the computed one: 130,04 is kept, 130,06 is put
    // back to 130,00. Splitting the tax into deductible and not deductible leaves the total alone.
    const struct
    {
        const char *field;
        const char *typed;
        QStringList messages;
        std::vector<std::pair<const char *, const char *>> shown; // field, text
    } steps[] = {
        { "TextOsnovica0", "100", {}, { { "TextOsnovica0", "100,00" }, { "TextUkupno", "100,00" } } },
        { "TextOsnovica10", "200", {},
            { { "TextPretporezUkupno10", "10,00" }, { "TextPretporezOdbiti10", "10,00" }, { "TextUkupno", "310,00" } } },
        { "TextOsnovica13", "1000", {},
            { { "TextOsnovica13", "1.000,00" }, { "TextPretporezUkupno13", "130,00" },
                { "TextPretporezOdbiti13", "130,00" }, { "TextUkupno", "1.440,00" } } },
        { "TextPretporezUkupno13", "130,04", {}, { { "TextPretporezUkupno13", "130,04" }, { "TextUkupno", "1.440,04" } } },
        { "TextPretporezUkupno13", "130,06", { taxMessage13 },
            { { "TextPretporezUkupno13", "130,00" }, { "TextPretporezOdbiti13", "130,00" }, { "TextUkupno", "1.440,00" } } },
        { "TextPretporezUkupno13", "13x", { "Nije ispravno upisan broj. Bit će vraćen automatski izračunani iznos." },
            { { "TextPretporezUkupno13", "130,00" } } },
        { "TextPretporezNeOdbiti13", "30", {},
            { { "TextPretporezNeOdbiti13", "30,00" }, { "TextPretporezOdbiti13", "100,00" } } },
        { "TextOsnovica23", "400", {},
            { { "TextPretporezUkupno23", "100,00" }, { "TextPretporezOdbiti23", "100,00" }, { "TextUkupno", "1.940,00" } } },
        { "TextPretporezOdbiti23", "120",
            { "Dio pretporeza ne može biti veći od ukupnog pretporeza. Bit će postavljen ukupni pretporez." },
            { { "TextPretporezOdbiti23", "100,00" }, { "TextPretporezNeOdbiti23", "0,00" } } },
        { "TextOsnovica0", "1x0", { "Nije ispravno upisan broj. Vrijednost će biti postavljena na nulu." },
            { { "TextOsnovica0", "0,00" }, { "TextUkupno", "1.940,00" } } },
        { "TextOsnovica0", "100", {}, { { "TextUkupno", "1.940,00" } } },
    };
    // After the text 1x0 the base shows 0,00 but the total still includes the earlier 100: a
    // refused number recomputes nothing. The last step types 100 again, so that the entry is saved
    // with matching amounts.
    for (const auto &s : steps) {
        SCOPED_TRACE(std::string(s.field) + " " + s.typed);
        EXPECT_EQ(typeAndLeave(field(&window, s.field), QString::fromUtf8(s.typed)), s.messages);
        for (const auto &[name, text] : s.shown)
            EXPECT_EQ(field(&window, name)->text(), QString::fromUtf8(text)) << name;
    }

    typeAndLeave(window.brojEdit, QStringLiteral("UR-17/24"));
    typeAndLeave(window.datumEdit, QStringLiteral("10.1.2024"));
    EXPECT_EQ(window.datumEdit->text(), QStringLiteral("10.01.2024"));
    // The supplier is picked by the name on show, and the combo has to turn it into the supplier's
    // key for the save.
    window.supplierCombo->setShownText(QStringLiteral("Šljunak d.o.o."));
    window.paymentCheck->setChecked(true);
    // The program pays an entry at once through the ledgers' dialog.
    books::placanjeUpisanogRacuna() = &ledgers::platiUpisaniRacun;
    // The hook lives longer than the test. The guard clears it on every way out, also when a
    // failed assertion returns early, so that no later test opens a payment dialog by surprise.
    const auto unhook = qScopeGuard([] { books::placanjeUpisanogRacuna() = nullptr; });
    QStringList paymentMessages;
    // The dialog opens inside the click on Accept below, after the entry is saved. Its own
    // messages are gathered here and compared after the click, which keeps them apart from those
    // of the entry window.
    test::whenModalShown([&](QWidget *dialog) {
        auto *payment = qobject_cast<ledgers::IncomingInvoicePaymentDialog *>(dialog);
        ASSERT_TRUE(payment);
        // The whole total of 1.940,00 is proposed, but 940 is paid, so the stored payment cannot
        // be mistaken for the proposal.
        EXPECT_EQ(payment->amountEdit->text(), QStringLiteral("1.940,00"));
        EXPECT_EQ(payment->purposeEdit->text(), QStringLiteral("Plaćanje po računu br. UR-17/24"));
        paymentMessages = pay(payment, 1, QStringLiteral("940"));
    });
    EXPECT_EQ(test::messagesDuring([&] { window.acceptButton->click(); }), QStringList());
    EXPECT_TRUE(paymentMessages.isEmpty()) << paymentMessages.join(u'\n').toStdString();
    EXPECT_EQ(window.result(), QDialog::Accepted);

    const books::UlazniRacun saved = books::UlazniRacunBroja(db(), 1, godinaKnjizenja, 1);
    EXPECT_EQ(saved.brojRacuna, QStringLiteral("UR-17/24"));
    EXPECT_EQ(saved.datum, QDate(2024, 1, 10));
    EXPECT_DOUBLE_EQ(saved.osnovica0, 100);
    EXPECT_DOUBLE_EQ(saved.ukupno, 1940);
    // The stored amounts are listed by their real rate, whatever the fields are called. At 13
    // percent the tax of 130 is split into 100 deductible and 30 not, as typed above.
    const struct
    {
        double stopa, osnovica, ukupno, odbiti, neOdbiti;
    } byRate[] = { { 5, 200, 10, 10, 0 }, { 13, 1000, 130, 100, 30 }, { 25, 400, 100, 100, 0 } };
    // The count is asserted first because the loop reads three elements. The base at 0 percent is
    // not among them and is kept in a member of its own.
    ASSERT_EQ(saved.poStopama.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const books::PorezPoStopi &s = saved.poStopama[i];
        EXPECT_EQ(s.stopa, byRate[i].stopa);
        EXPECT_DOUBLE_EQ(s.osnovica, byRate[i].osnovica) << s.stopa;
        EXPECT_DOUBLE_EQ(s.pretporezUkupno, byRate[i].ukupno) << s.stopa;
        EXPECT_DOUBLE_EQ(s.pretporezOdbiti, byRate[i].odbiti) << s.stopa;
        EXPECT_DOUBLE_EQ(s.pretporezNeOdbiti, byRate[i].neOdbiti) << s.stopa;
    }
    EXPECT_DOUBLE_EQ(paid(1), 940);
    // Index 1 in the list of payment kinds is stored as the word for cash. The query has no
    // condition because this payment is the only row.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Tip FROM UPLATE_URA")).toString(), QStringLiteral("gotovina"));
}

// The due date follows the invoice's date and the supplier's 30 days,
// whichever is chosen first; a due date typed afterwards stays, and a
// changed entry opens with its own.
TEST_F(IncomingInvoiceWindows, TheDueDateFollowsTheInvoiceDateAndTheSuppliersDays)
{
    db().exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV, ODGODA, Dobavljac) VALUES ('Drvo d.o.o.', 30, -1)"));
    // The supplier is chosen by keys and left by Tab, as a user would do it. With nothing chosen
    // yet, Down takes the first name of the list.
    const auto chooseSupplier = [](books::IncomingInvoiceEntryWindow &window) {
        window.supplierCombo->setFocus();
        QTest::keyClick(window.supplierCombo, Qt::Key_Down); // Drvo, first by name
        ASSERT_EQ(window.supplierCombo->currentText(), QStringLiteral("Drvo d.o.o."));
        QTest::keyClick(window.supplierCombo, Qt::Key_Tab);
    };
    // The due date needs both the invoice's date and the supplier's days, so whichever is given
    // second has to work it out. 20 January plus 30 days is 19 February: 11 days to the end of
    // January and 19 more.
    for (const bool dateFirst : { true, false }) {
        SCOPED_TRACE(dateFirst ? "date first" : "supplier first");
        books::IncomingInvoiceEntryWindow window(db(), state().FormatBrojeva);
        window.setUra(1);
        window.setGodina(godinaKnjizenja);
        window.rbrEdit->setText(QStringLiteral("1"));
        test::activate(&window);
        if (!dateFirst)
            chooseSupplier(window);
        typeAndLeave(window.datumEdit, QStringLiteral("20.1.2024"));
        if (dateFirst)
            chooseSupplier(window);
        EXPECT_EQ(window.dospijeceEdit->text(), QStringLiteral("19.02.2024"));
        typeAndLeave(window.dospijeceEdit, QStringLiteral("1.3.2024"));
        // Leaving another field afterwards must not bring the computed date back over the one that
        // was typed.
        typeAndLeave(window.brojEdit, QStringLiteral("D-1"));
        EXPECT_EQ(window.dospijeceEdit->text(), QStringLiteral("01.03.2024"));
    }

    entry(7, "UR-7");
    books::IncomingInvoiceEntryWindow change(db(), state().FormatBrojeva);
    change.startChange(books::UlazniRacunBroja(db(), 1, godinaKnjizenja, 7));
    test::activate(&change);
    // The date field is left with the date it already held. The stored due date of 1 March has to
    // survive that, since opening an entry for a change must not alter it unasked.
    typeAndLeave(change.datumEdit, QStringLiteral("01.02.2024")); // as it was
    EXPECT_EQ(change.dospijeceEdit->text(), QStringLiteral("01.03.2024"));
}

// Two clerks open the entry at once and both are proposed the same
// ordinal: the one who saves second gets the next free one, is told it,
// and its payment goes to that entry. A typed ordinal that is free stays.
TEST_F(IncomingInvoiceWindows, AnOrdinalTakenMeanwhileGivesTheNextFreeOneAndSaysSo)
{
    // Ordinal 3 is stored beforehand so that the search for a free one has something to step over:
    // with 1 and 2 taken meanwhile, the entry gets 4.
    entry(3, "UR-3");
    const struct
    {
        const char *what;
        int typed;
        QList<int> takenMeanwhile;
        int given;
    } cases[] = {
        {"proposed to both", 1, {1}, 2},
        {"taken up to a stored one", 1, {1, 2}, 4},
        {"free as typed", 7, {}, 7},
    };
    QList<int> handedToPayment;
    // This hook opens no dialog and just records the ordinal it is handed, which is what the test
    // wants to know about the payment.
    books::placanjeUpisanogRacuna() = [&](QWidget *, db::Database &, const books::PlacanjeUpisanogRacuna &racun) {
        handedToPayment << racun.redniBroj;
    };
    const auto unhook = qScopeGuard([] { books::placanjeUpisanogRacuna() = nullptr; });
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Nothing commits this transaction, so the rows of one case are gone before the next. The
        // second case could not store ordinals 1 and 2 again otherwise.
        db::Transaction work(db());
        handedToPayment.clear();
        books::IncomingInvoiceEntryWindow window(db(), state().FormatBrojeva);
        window.setUra(1);
        window.setGodina(godinaKnjizenja);
        window.rbrEdit->setText(QString::number(c.typed));
        test::activate(&window);
        window.brojEdit->setText(QStringLiteral("UR-9/24"));
        window.datumEdit->setText(QStringLiteral("10.01.2024"));
        window.supplierCombo->setShownText(QStringLiteral("Šljunak d.o.o."));
        EXPECT_EQ(typeAndLeave(window.osnovica0Edit, QStringLiteral("100")), QStringList());
        window.paymentCheck->setChecked(true);
        // The other clerk saves after this one left the ordinal's field.
        for (const int rbr : c.takenMeanwhile)
            entry(rbr, "drugi");
        // The ordinal typed before is found taken only now, at the save. The entry is still saved,
        // under the number given, and a message tells both numbers; when the typed one is free
        // there is no message at all. The gap before 3 does not matter to a typed 7, which stays
        // 7.
        const QStringList told = test::messagesDuring([&] { window.acceptButton->click(); });
        EXPECT_EQ(window.result(), QDialog::Accepted);
        EXPECT_EQ(told,
            c.given == c.typed ? QStringList()
                               : QStringList { QStringLiteral("Redni broj %1 je u međuvremenu upisan: ulazni račun je "
                                                              "upisan pod rednim brojem %2.")
                                                   .arg(c.typed)
                                                   .arg(c.given) });
        EXPECT_EQ(books::UlazniRacunBroja(db(), 1, godinaKnjizenja, c.given).brojRacuna, QStringLiteral("UR-9/24"));
        // The payment has to get the ordinal really given. With the typed one it would be booked
        // on the other clerk's invoice.
        EXPECT_EQ(handedToPayment, QList<int> { c.given });
        for (const int rbr : c.takenMeanwhile)
            EXPECT_EQ(books::UlazniRacunBroja(db(), 1, godinaKnjizenja, rbr).brojRacuna, QStringLiteral("drugi"));
    }
}

// A new entry's number taken in its book and year is told and replaced by
// the next free one, in a change any number passes.
TEST_F(IncomingInvoiceWindows, ATakenOrWrongNumberIsToldAndTheNextFreeOneProposed)
{
    // With 4 as the largest ordinal of book 1, the number proposed in the place of a refused one
    // is 5.
    entry(4, "UR-4");
    books::IncomingInvoiceEntryWindow window(db(), state().FormatBrojeva);
    window.setUra(1);
    window.setGodina(godinaKnjizenja);
    EXPECT_EQ(typeAndLeave(window.rbrEdit, QStringLiteral("4")),
        QStringList { QStringLiteral("Ulazni račun pod ovim rednim brojem je već upisan !") });
    EXPECT_EQ(window.rbrEdit->text(), QStringLiteral("5"));
    // Text that is no number gets another message but the same replacement, the next free ordinal.
    EXPECT_EQ(typeAndLeave(window.rbrEdit, QStringLiteral("12a")),
        QStringList { QStringLiteral("Nije ispravno upisan broj !") });
    EXPECT_EQ(window.rbrEdit->text(), QStringLiteral("5"));
    // Ordinals are counted within a book: 4 is taken in book 1 and free in book 2, so the same
    // text now passes.
    window.setUra(2);
    EXPECT_TRUE(typeAndLeave(window.rbrEdit, QStringLiteral("4")).isEmpty());
}

// A tax group chosen for the general rate's fields puts its rate there: the
// input tax follows it and the save writes that rate's columns.
TEST_F(IncomingInvoiceWindows, ATaxGroupChosenForTheGeneralFieldsGivesThemItsRate)
{
    // The fields named with 23 start at the company's general rate, here 25 percent, although no
    // tax group is chosen in the combo yet.
    books::IncomingInvoiceEntryWindow window(db(), state().FormatBrojeva);
    window.setGodina(godinaKnjizenja);
    window.rbrEdit->setText(QStringLiteral("1"));
    test::activate(&window);
    QStringList offered;
    for (int i = 0; i < window.taxGroupCombo->count(); ++i)
        offered << window.taxGroupCombo->itemText(i);
    EXPECT_EQ(offered.size(), 2); // 25 and 13, the highest first
    EXPECT_EQ(window.taxGroupCombo->currentIndex(), -1);
    EXPECT_EQ(typeAndLeave(window.osnovica23Edit, QStringLiteral("400")), QStringList());
    EXPECT_EQ(window.osnovica23Edit->text(), QStringLiteral("400,00"));
    EXPECT_EQ(window.pretporezUkupno23Edit->text(), QStringLiteral("100,00"));
    window.taxGroupCombo->setCurrentIndex(1);
    // Qt emits this signal when a user picks an item, not when the index is set from code, so the
    // test has to emit it itself to make the window react.
    emit window.taxGroupCombo->activated(1);
    EXPECT_EQ(window.osnovica23Label->text(), QStringLiteral("Osnovica 13%"));
    EXPECT_EQ(window.pretporez23Frame->title(), QStringLiteral("Pretporez 13%"));
    EXPECT_DOUBLE_EQ(window.opcaStopa(), 13);
    // The base typed before stays and the tax is worked out anew from it: 13 percent of 400 is 52,
    // and the total is 452.
    EXPECT_EQ(window.pretporezUkupno23Edit->text(), QStringLiteral("52,00"));
    EXPECT_EQ(window.ukupnoEdit->text(), QStringLiteral("452,00"));
    window.brojEdit->setText(QStringLiteral("UR-1"));
    window.supplierCombo->setShownText(QStringLiteral("Šljunak d.o.o."));
    EXPECT_TRUE(test::messagesDuring([&] { window.acceptButton->click(); }).isEmpty());
    // No book was set in this window, and the entry is found in book 1, which is therefore its
    // default.
    const books::UlazniRacun saved = books::UlazniRacunBroja(db(), 1, godinaKnjizenja, 1);
    // One rate comes back, 13 percent: the amounts went to the columns of the chosen rate, and
    // rates without amounts are not listed.
    ASSERT_EQ(saved.poStopama.size(), 1);
    EXPECT_EQ(saved.poStopama[0].stopa, 13);
    EXPECT_DOUBLE_EQ(saved.poStopama[0].pretporezUkupno, 52);
}

// The payment dialog proposes what is still owed, pays in part and in
// full, never past the total, and prints the payment order of its payment.
TEST_F(IncomingInvoiceWindows, APaymentIsMadeInPartsToTheTotalWithItsPaymentOrder)
{
    entry(1, "UR-55/24");
    const auto overpaid = [](const char *open) {
        return QStringLiteral("S ovim iznosom račun bi bio preplaćen. Nije dozvoljeno knjiženje.\nOtvoreno je još %1.")
            .arg(QString::fromUtf8(open));
    };
    // The payments follow one another on the same invoice of 1250. After 1.234,50 there is 15,50
    // open, so 15,51 is refused and 15,50 closes it; then even 0,01 is too much. The amount paid
    // stays the same after each refusal.
    const struct
    {
        int kind;
        const char *amount;
        QStringList messages;
        double paidAfter;
        const char *proposed; // what is still owed when the dialog opens
    } payments[] = {
        { -1, "100", { QStringLiteral("Izaberite model plaćanja.") }, 0, "1.250,00" },
        { 0, "0", { QStringLiteral("Iznos plaćanja nije upisan.") }, 0, "1.250,00" },
        { 0, "1.234,50", {}, 1234.5, "1.250,00" },
        { 0, "15,51", { overpaid("15,50") }, 1234.5, "15,50" },
        { 2, "15,50", {}, 1250, "15,50" },
        { 2, "0,01", { overpaid("0,00") }, 1250, "0,00" },
    };
    for (const auto &p : payments) {
        SCOPED_TRACE(p.amount);
        // The open amount is proposed when the dialog opens, so each payment gets a new dialog. An
        // old one would still propose the amount from before the last payment.
        ledgers::IncomingInvoicePaymentDialog dialog(db(), 1, godinaKnjizenja, 1, QStringLiteral("UR-55/24"));
        EXPECT_EQ(dialog.objectName(), QStringLiteral("Form79"));
        EXPECT_EQ(dialog.amountEdit->text(), QString::fromUtf8(p.proposed));
        const bool accepted = p.messages.isEmpty();
        // The payment order is ticked for an accepted payment that leaves something open, which is
        // the one of 1.234,50. That is why exactly one document is printed.
        EXPECT_EQ(pay(&dialog, p.kind, QString::fromUtf8(p.amount), accepted && p.paidAfter < 1250), p.messages);
        // A refusal leaves the dialog open so that the payment can be corrected, while an accepted
        // payment closes it.
        EXPECT_EQ(dialog.isVisible(), !accepted);
        EXPECT_DOUBLE_EQ(paid(1), p.paidAfter);
    }

    ASSERT_EQ(printed.size(), 1);
    // The order is read back as text from the printed document. It has to name the payer, the
    // supplier with its account, the amount paid and not the invoice's total, and the purpose.
    const QString text = test::pdfText(printed.first(), folder.filePath(QStringLiteral("virman.pdf")));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    for (const char *expected : { "Kupac d.o.o.", "Šljunak d.o.o.", "HR6523400091110123456", "Iznos: 1.234,50",
             "Opis plaćanja: Plaćanje po računu br. UR-55/24" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

// In a company taxed on what it collects the payment goes on to the KPI
// entry, prepared; the payment stays whether that entry is saved or not.
TEST_F(IncomingInvoiceWindows, AnR2PaymentReachesTheBookOfReceiptsAndExpenditures)
{
    // The mark is changed before the dialog is built, so the dialog works for an R-2 company from
    // its start.
    db().exec(QStringLiteral("UPDATE PODACI_FIRME SET OZNAKA_NA_RACUNU = 'R-2'"));
    entry(1, "UR-1");
    ledgers::IncomingInvoicePaymentDialog dialog(db(), 1, godinaKnjizenja, 1, QStringLiteral("UR-1"));
    test::activate(&dialog);
    QString described;
    // The second window opens while the payment is being accepted, so its handler has to be in
    // place before the payment is made. It accepts the entry just as it was prepared.
    test::whenModalShown([&](QWidget *kpi) {
        auto *window = qobject_cast<books::KpiEntryWindow *>(kpi);
        ASSERT_TRUE(window);
        described = window->descriptionEdit->text();
        window->acceptButton->click();
    });
    EXPECT_TRUE(pay(&dialog, 0, QStringLiteral("500")).isEmpty());
    // The description is put together from the supplier, the invoice number and the document typed
    // in the payment dialog.
    EXPECT_EQ(described, QStringLiteral("Šljunak d.o.o., rn.UR-1-izvod 3"));
    QSqlQuery row = db().exec(QStringLiteral("SELECT \"IZDACI PUTEM ZIRO RACUNA\", \"PDV U IZDACIMA\", "
                                             "\"UKUPNO DOPUSTENI IZDACI\" FROM KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS "
                                             "WHERE GODINA = ?"),
        { godinaKnjizenja });
    // A part payment carries its share of the tax: 500 of 1250 is two fifths, and two fifths of
    // the 250 tax is 100, which leaves 400 as the expenditure allowed.
    ASSERT_TRUE(row.next());
    EXPECT_DOUBLE_EQ(row.value(0).toDouble(), 500);
    EXPECT_DOUBLE_EQ(row.value(1).toDouble(), 100);
    EXPECT_DOUBLE_EQ(row.value(2).toDouble(), 400);
    EXPECT_DOUBLE_EQ(paid(1), 500);
}

// The book window lists the year's entries of the chosen book, sorts them
// by a header, changes the current one through the entry window and
// deletes it with its payments.
TEST_F(IncomingInvoiceWindows, TheBookWindowListsSortsChangesAndDeletes)
{
    // The invoice numbers run in another order than the ordinals, so that sorting by one gives a
    // different list than sorting by the other.
    entry(1, "UR-C");
    entry(2, "UR-A");
    entry(3, "UR-B");
    // One row is of another year and one of another book. Neither may show up at first; the second
    // is expected when book 2 is chosen at the end.
    db().exec(QStringLiteral("INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\") VALUES (1, ?, 9), "
                             "(2, ?, 1)"),
        { godinaKnjizenja - 1, godinaKnjizenja });
    ledgers::UpisiPlacanjeUlaznogRacuna(db(),
        { 1, godinaKnjizenja, 2, QStringLiteral("gotovina"), QDate(2024, 2, 2), QString(), 300, QString() });

    books::IncomingInvoiceBookWindow window;
    test::activate(&window);
    EXPECT_EQ(window.objectName(), QStringLiteral("Form63"));
    // The window may give its grid another model when it sorts or reloads, so this pointer is
    // fetched again after each such step.
    auto *rows = window.grid->model();
    // The lambda captures the pointer by reference and so reads whichever model was fetched last.
    // The column is looked up by name on each call and does not depend on a fixed position.
    auto column = [&](const char *name) {
        QStringList values;
        const int c = kit::columnNamed(rows, QString::fromUtf8(name));
        for (int r = 0; r < rows->rowCount(); ++r)
            values << rows->index(r, c).data().toString();
        return values;
    };
    EXPECT_EQ(column("Redni broj"), (QStringList { "1", "2", "3" }));
    EXPECT_FALSE(window.grid->isColumnVisible(kit::columnNamed(rows, QStringLiteral("URA"))));
    EXPECT_FALSE(window.grid->isColumnVisible(kit::columnNamed(rows, QStringLiteral("Godina"))));
    emit window.grid->headerClicked(kit::columnNamed(rows, QStringLiteral("Račun broj")));
    // From here on row numbers refer to the order by invoice number: row 0 is UR-A, row 1 is UR-B
    // with ordinal 3, row 2 is UR-C.
    rows = window.grid->model();
    EXPECT_EQ(column("Račun broj"), (QStringList { "UR-A", "UR-B", "UR-C" }));

    // "Promjena" of UR-B: its total raised, the order kept.
    window.grid->setCurrentIndex(rows->index(1, 3));
    test::whenModalShown([&](QWidget *dialog) {
        auto *entryWindow = qobject_cast<books::IncomingInvoiceEntryWindow *>(dialog);
        ASSERT_TRUE(entryWindow);
        EXPECT_EQ(entryWindow->rbrEdit->text(), QStringLiteral("3"));
        // A stored amount is shown plain when the entry is opened and gets its format once the
        // field is left.
        EXPECT_EQ(entryWindow->osnovica23Edit->text(), QStringLiteral("1000"));
        typeAndLeave(entryWindow->osnovica23Edit, QStringLiteral("2000"));
        // 2000 at 25 percent brings 500 of tax, so the total is 2500. The window has worked out
        // the tax anew and dropped the stored 250.
        EXPECT_EQ(entryWindow->ukupnoEdit->text(), QStringLiteral("2.500,00"));
        entryWindow->acceptButton->click();
    });
    window.changeButton->click();
    EXPECT_DOUBLE_EQ(books::UlazniRacunBroja(db(), 1, godinaKnjizenja, 3).ukupno, 2500);
    rows = window.grid->model();
    EXPECT_EQ(column("Račun broj"), (QStringList { "UR-A", "UR-B", "UR-C" }));
    // The list shows the new total without being opened again, and the sorting chosen before the
    // change still holds.
    EXPECT_EQ(column("Iznos računa sa porezom")[1].toDouble(), 2500);

    // "Brisanje" of UR-A takes its payment along.
    window.grid->setCurrentIndex(rows->index(0, 3));
    window.deleteButton->click();
    rows = window.grid->model();
    EXPECT_EQ(column("Račun broj"), (QStringList { "UR-B", "UR-C" }));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM PLACANJA")).toInt(), 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM UPLATE_URA")).toInt(), 0);

    // An entry of a rate the company no longer has is not opened to lose
    // its amounts at the save.
    db().exec(QStringLiteral("UPDATE KNJIGE_ULAZNIH_RACUNA SET Osnovica23 = 10 WHERE URA = 1 AND \"Redni broj\" = 1"));
    // With UR-A gone, row 1 is UR-C, the entry with ordinal 1 that was just given an amount at 23
    // percent. That rate is not among the groups the set-up left to the company, so the change is
    // refused before a window opens.
    window.grid->setCurrentIndex(rows->index(1, 3));
    EXPECT_EQ(test::messagesDuring([&] { window.changeButton->click(); }),
        QStringList { QStringLiteral("Ulazni račun ima iznose po stopi poreza 23%, a tvrtka nema grupu poreza te "
                                     "stope: račun se ovdje ne može mijenjati.") });

    window.bookCombo->setBoundValue(2);
    // The value was set from code, so the signal of a user's choice is emitted by hand to have the
    // list loaded for the other book.
    emit window.bookCombo->activated(window.bookCombo->currentIndex());
    rows = window.grid->model();
    EXPECT_EQ(column("Redni broj"), (QStringList { "1" }));
}

// An entry of the book of own consumption with "upis plaćanja" ticked is
// paid as an invoice for own consumption: no supplier payment, and the
// own-consumption window lists it with its payment.
TEST_F(IncomingInvoiceWindows, AnEntryForOwnConsumptionIsPaidApartFromItsSupplier)
{
    // The book is looked up and not written as a number, and the test stops here if the company
    // has none.
    const std::optional<int> book = books::knjigaZaVlastituPotrosnju(db());
    ASSERT_TRUE(book);
    books::IncomingInvoiceEntryWindow window(db(), state().FormatBrojeva);
    window.setUra(*book);
    window.setGodina(godinaKnjizenja);
    window.rbrEdit->setText(QStringLiteral("1"));
    test::activate(&window);
    typeAndLeave(field(&window, "TextOsnovica0"), QStringLiteral("80"));
    typeAndLeave(window.brojEdit, QStringLiteral("EL-3/24"));
    typeAndLeave(window.datumEdit, QStringLiteral("10.1.2024"));
    window.supplierCombo->setShownText(QStringLiteral("Šljunak d.o.o."));
    window.paymentCheck->setChecked(true);
    // The same routine is hooked in as for a supplier's invoice. It is the book of the entry that
    // decides which kind of payment is made.
    books::placanjeUpisanogRacuna() = &ledgers::platiUpisaniRacun;
    const auto unhook = qScopeGuard([] { books::placanjeUpisanogRacuna() = nullptr; });
    QString shownDialog;
    test::whenModalShown([&](QWidget *dialog) {
        // The dialog is of the same class as for a supplier but goes by another object name, which
        // shows the kind of payment it was opened for.
        shownDialog = dialog->objectName();
        auto *payment = qobject_cast<ledgers::IncomingInvoicePaymentDialog *>(dialog);
        ASSERT_TRUE(payment);
        EXPECT_EQ(payment->amountEdit->text(), QStringLiteral("80,00"));
        EXPECT_TRUE(pay(payment, 1, QStringLiteral("30")).isEmpty());
    });
    EXPECT_EQ(test::messagesDuring([&] { window.acceptButton->click(); }), QStringList());
    EXPECT_EQ(shownDialog, QStringLiteral("Form82"));
    // Counts cannot be negative, so a sum of 0 means that both tables of supplier payments are
    // empty.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM UPLATE_URA")).toInt()
            + db().scalar(QStringLiteral("SELECT COUNT(*) FROM PLACANJA")).toInt(),
        0);

    ledgers::OwnConsumptionPaymentsWindow own;
    test::activate(&own);
    const QAbstractItemModel *invoices = own.invoiceGrid->model();
    ASSERT_EQ(invoices->rowCount(), 1);
    // The payments shown belong to the current invoice, so the invoice has to be made current
    // before the payment grid is read.
    own.invoiceGrid->setCurrentIndex(invoices->index(0, 1));
    const QAbstractItemModel *payments = own.paymentGrid->model();
    ASSERT_EQ(payments->rowCount(), 1);
    EXPECT_DOUBLE_EQ(ledgers::placenoZaVlastituPotrosnju(db(), 1), 30);
    // The sum paid for an entry of the book also counts payments for own consumption, although
    // they are stored apart from those to suppliers.
    EXPECT_DOUBLE_EQ(books::placenoPoUlaznomRacunu(db(), *book, godinaKnjizenja, 1), 30);
}

// Books 1 to 5 keep their names and are never deleted, nor is the book of
// own consumption; one added is renamed and deleted, after the question,
// while it holds no entry.
TEST_F(IncomingInvoiceWindows, TheCodeListKeepsTheFixedBooks)
{
    books::IncomingInvoiceBookListWindow window;
    test::showActive(window);
    EXPECT_EQ(window.objectName(), QStringLiteral("Form149"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Knjige URA"));
    // For these books the name cannot be edited, and the deleting key on the list brings a refusal
    // and no question.
    for (int sifra = 1; sifra <= 5; ++sifra) {
        SCOPED_TRACE(sifra);
        test::chooseCode(window, sifra);
        EXPECT_FALSE(window.nameEdit->isEnabled());
        EXPECT_EQ(test::messagesDuring([&] { QTest::keyClick(window.nameList, Qt::Key_Backspace); }),
            QStringList { QStringLiteral("Ovu knjigu URA ne možete izbrisati") });
    }
    // Book 6 is tried with the button where the others were tried with the key, so both ways of
    // deleting are seen to be refused.
    test::chooseCode(window, 6);
    EXPECT_EQ(test::messagesDuring([&] { window.deleteButton->click(); }),
        QStringList { QStringLiteral("Ovu knjigu URA ne možete izbrisati") });
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM KNJIGE_URA")).toInt(), 6);

    test::whenModalShown([](QWidget *dialog) {
        auto *added = qobject_cast<books::NewIncomingInvoiceBookDialog *>(dialog);
        ASSERT_TRUE(added);
        EXPECT_EQ(dialog->objectName(), QStringLiteral("Form150"));
        QTest::keyClicks(added->nameEdit, QStringLiteral("Zakup prostora"));
        added->acceptButton->click();
    });
    window.addButton->click();
    // The new book has the highest code, so it is found by that. The assertion makes sure it is
    // not one of the fixed books, which could not be deleted below.
    const int sifra = db().scalar(QStringLiteral("SELECT MAX(SIFRA) FROM KNJIGE_URA")).toInt();
    ASSERT_GT(sifra, 5);
    EXPECT_TRUE(test::listed(window).contains(QStringLiteral("Zakup prostora")));
    db().exec(QStringLiteral("INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\") VALUES (?, ?, 1)"),
        { sifra, godinaKnjizenja });
    test::chooseCode(window, sifra);
    EXPECT_TRUE(window.nameEdit->isEnabled());
    // The refusal is the only message: the entries are looked for before the user is asked to
    // confirm.
    EXPECT_EQ(test::messagesDuring([&] { window.deleteButton->click(); }),
        QStringList { QStringLiteral("U ovoj knjizi URA ima upisanih računa: ne može se izbrisati.") });
    db().exec(QStringLiteral("DELETE FROM KNJIGE_ULAZNIH_RACUNA WHERE URA = ?"), { sifra });
    // With its entry gone the book can be deleted. The question names it and is answered by the
    // caption of the confirming button, after which the six books of the start remain.
    EXPECT_EQ(test::messagesDuring(
                  [&] { window.deleteButton->click(); }, [](const QMessageBox &) { return QStringLiteral("Da"); }),
        QStringList { QStringLiteral("Sigurno želite izbrisati knjigu URA Zakup prostora ?") });
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM KNJIGE_URA")).toInt(), 6);
}

} // namespace
