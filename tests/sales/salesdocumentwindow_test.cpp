/*
 * Drives the sales document window as a user would, both for new documents and for posted ones
 * opened for correction. The tests post headers or rows by SQL, open a window through its opener,
 * then move the focus, type, press Enter or close, and compare the fields, the messages and the
 * database. Since the checks on number and date run when a field loses the focus, the tests
 * activate the window before they move it. Tables of cases run the same steps over several
 * document kinds, whose tables, number columns and use of a book differ. The last test builds a
 * bare window and measures its layout.
 */
#include "core/documentrows.h"
#include "core/multiuser.h"
#include "core/numberformat.h"
#include "db/values.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "sales/correction/documentcorrection.h"
#include "sales/salesdocumentopening.h"
#include "salesfixture.h"
#include "support/gui.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace velto;
using sales::SalesDocumentWindow;

namespace {

class SalesDocumentWindowTest : public test::SalesFixture
{
protected:
    // Returns the texts of the message boxes shown while the action ran; an empty list means that
    // it passed silently.
    static QStringList messagesDuring(const std::function<void()> &action) { return test::messagesDuring(action); }

    // The user leaves the field for the next one. A message box shown
    // before took the window's activation.
    static QStringList leave(QWidget *field, QWidget *next)
    {
        // In a window that is not active, setFocus() only notes which widget is to get the focus
        // later. No focus event would arrive, and the field's check on leaving would not run.
        test::activate(field->window());
        // Entering the field stays outside messagesDuring(), so that the list holds only what
        // leaving it brought up.
        field->setFocus(Qt::TabFocusReason);
        return messagesDuring([next] { next->setFocus(Qt::TabFocusReason); });
    }

    // Returns the number of the new partner, which the tests store in a header and expect back
    // from the customer list.
    int customer(const QString &name)
    {
        return int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac) VALUES (?, -1)"), { name }));
    }

    // Reads the date straight from the table, past the window, so a test sees what was really
    // written. Table and number column come from the kind, since names cannot be bound as values;
    // the column is quoted because some of them contain a space.
    QString postedDate(const test::PostedSales &kind, const core::SalesDocumentKey &key)
    {
        QString sql = QStringLiteral("SELECT DATUM FROM %1 WHERE SKLADISTE = ? AND GODINA = ? AND \"%2\" = ?")
                          .arg(QLatin1String(kind.header), QLatin1String(kind.headerNumber));
        QVariantList values { key.skladiste, key.godina, key.broj };
        // Kinds with a book number their documents within it, so the same number can occur in two
        // books, and without this condition the wrong header might be read. A delivery note has no
        // book and is found by warehouse, year and number.
        if (kind.book) {
            sql += QStringLiteral(" AND IRA = ?");
            values << key.ira;
        }
        return db().scalar(sql, values).toString();
    }
};

// Every kind opens new with two codes of its own, its caption and the
// next number of its series, and throws its lines away when the user
// gives it up; the transfer's code stays for the posting to clear.
TEST_F(SalesDocumentWindowTest, EachKindOpensNewAndLeavesOnlyTheTransferCodeWhenGivenUp)
{
    // Quote 3 is in book 1 and quote 30 in book 2. The window opens on book 1, so it must propose
    // 4 and not 31.
    db().exec(QStringLiteral("INSERT INTO PONUDE (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\") VALUES (?, 1, ?, 3), "
                             "(?, 2, ?, 30)"),
        { skladiste, godina, skladiste, godina });
    // The proforma invoices have a series of their own: 6 is followed by 7, whatever the quotes
    // hold.
    db().exec(QStringLiteral("INSERT INTO PREDRACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\") VALUES (?, 1, ?, 6)"),
        { skladiste, godina });
    db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                             "KOLICINA_PRIVREMENO) VALUES (?, ?, 0, 100, 10, 3)"),
        { skladiste, godina });

    const struct
    {
        // The opener for the kind; the fields after it are what the window must then show.
        std::function<void()> open;
        const char *tip;
        const char *status;
        const char *number;
        bool bookShown;
        double freeQuantity; // after opening
    } cases[] = {
        { [] { sales::ZapocniPonudu(); }, "Ponuda", " Izrada ponude", "4", true, 3 },
        { [] { sales::ZapocniPredracun(); }, "Predračun", " Izrada predračuna", "7", true, 3 },
        { [] { sales::ZapocniOtpremnicu(); }, "Otpremnica", " Knjiženje otpremnice", "1", false, 3 },
        { [] { sales::ZapocniRacun(); }, "Račun", " Knjiženje računa", "1", true, 3 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tip);
        SalesDocumentWindow *w = opened(c.open);
        ASSERT_TRUE(w);
        const QString tip = QString::fromUtf8(c.tip);
        EXPECT_EQ(w->TipDokumenta, tip);
        EXPECT_EQ(w->windowTitle(), tip);
        EXPECT_EQ(kit::statusText(), QString::fromUtf8(c.status));
        EXPECT_EQ(w->numberEdit->text(), QLatin1String(c.number));
        EXPECT_TRUE(w->numberEdit->isEnabled());
        EXPECT_EQ(w->dateEdit->text(), core::formatDate(QDate::currentDate()));
        EXPECT_EQ(w->bookCombo->boundText(), QStringLiteral("1"));
        EXPECT_EQ(w->conditionCombo->boundText(), QStringLiteral("2"));
        EXPECT_EQ(w->bookCombo->isHidden(), !c.bookShown);
        EXPECT_EQ(w->Situacija(), 0);
        EXPECT_DOUBLE_EQ(
            db().scalar(QStringLiteral("SELECT KOLICINA_PRIVREMENO FROM NABAVE WHERE SIFRA_ARTIKLA = 100")).toDouble(),
            c.freeQuantity);
        EXPECT_FALSE(w->postButton->isEnabled());
        EXPECT_TRUE(w->printButton->isHidden());
        EXPECT_TRUE(w->compositeArticleButton->isEnabled());
        for (QPushButton *b : { w->articlesButton, w->servicesButton, w->packagingButton, w->deleteButton })
            EXPECT_TRUE(b->isEnabled() && !b->isHidden()) << qPrintable(b->objectName());
        EXPECT_EQ(w->focusWidget(), w->dateEdit) << "the window opens on the date";

        // Both codes are copied now because the rows are looked up by them after the window has
        // closed.
        const int own = w->MultiuserRacun;
        const int transfer = w->MultiuserRacunMeduskladisnica;
        ASSERT_NE(own, transfer);
        // A service line and its employee under the window's own code, so that giving up has
        // something to delete in both temporary tables.
        db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                                 "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, Multiuser_sifra) "
                                 "VALUES (?, 1, ?, 1, 'USL', 2, 0, 1, ?)"),
            { skladiste, godina, own });
        db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_DJELATNICI_PRIVREMENO (SKLADISTE, IRA, GODINA, "
                                 "BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, DJELATNIK, Multiuser_sifra) "
                                 "VALUES (?, 1, ?, 1, 'USL', 2, 0, 1, ?)"),
            { skladiste, godina, own });
        QString question;
        // Prepared before close(), which waits for the answer. The text of the question is the
        // same for all four kinds.
        answer(QStringLiteral("Da"), &question);
        EXPECT_TRUE(w->close());
        EXPECT_EQ(question, QStringLiteral("Želite li odustati od računa ?"));
        for (const char *table : { "STAVKE_RACUNA_PRIVREMENO", "STAVKE_RACUNA_DJELATNICI_PRIVREMENO" })
            EXPECT_EQ(
                count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Multiuser_sifra = ?").arg(QLatin1String(table)),
                    { own }),
                0)
                << table;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Multiuser WHERE SIFRA = ?"), { own }), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Multiuser WHERE SIFRA = ?"), { transfer }), 1);
    }
}

// A posted document of each kind opens in a window of its own through its
// correction opener: no code, its number locked, and closing asks nothing.
TEST_F(SalesDocumentWindowTest, EachKindOpensInCorrection)
{
    const int kupac = customer(QStringLiteral("Kupac d.o.o."));
    const struct
    {
        // Holds the names of the header table and its columns, with which the posted document is
        // written.
        const test::PostedSales &kind;
        std::function<void()> open;
        const char *caption;
        // The two invoice kinds lock the condition in a correction; the delivery note and the
        // quote leave it free.
        bool conditionLocked;
        bool bookShown;
    } cases[] = {
        { test::postedSales[0], [] { sales::OtvoriRacunZaIspravak(skladiste, 2, godina, 5, core::SalesDocument::Racun); },
            "Račun br.5 - Kupac d.o.o.", true, true },
        { test::postedSales[1], [] { sales::OtvoriRacunZaIspravak(skladiste, 2, godina, 5, core::SalesDocument::RacunDetaljno); },
            "Račun br.5 - Kupac d.o.o.", true, true },
        { test::postedSales[3], [] { sales::OtvoriOtpremnicuZaIspravak(skladiste, godina, 5); },
            "Otpremnica br.5 - Kupac d.o.o.", false, false },
        { test::postedSales[4], [] { sales::OtvoriPonuduZaIspravak(skladiste, 2, godina, 5); },
            "Ponuda br.5 - Kupac d.o.o.", false, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind.header);
        // The delivery note's table spells this column with an underscore, the other tables with a
        // space.
        const char *customerColumn
            = c.kind.document == core::SalesDocument::Otpremnica ? "SIFRA_PARTNERA" : "SIFRA PARTNERA";
        test::postHeader(db(), c.kind, { skladiste, 2, godina, 5 },
            { { "DATUM", "2026-03-07" }, { customerColumn, kupac }, { "UVJET PRODAJE", 3 } });
        // Counted just before the opening: a correction must take no code, so the count may not
        // change, and MultiuserRacun stays 0.
        const int codes = count(QStringLiteral("SELECT COUNT(*) FROM Multiuser"));

        SalesDocumentWindow *w = opened(c.open);
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isCorrection());
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(w->DetaljniRacun, c.kind.document == core::SalesDocument::RacunDetaljno);
        EXPECT_EQ(w->MultiuserRacun, 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Multiuser")), codes);
        EXPECT_EQ(w->numberEdit->text(), QStringLiteral("5"));
        EXPECT_FALSE(w->numberEdit->isEnabled());
        // Stored as 2026-03-07 and shown day first.
        EXPECT_EQ(w->dateEdit->text(), QStringLiteral("07.03.2026"));
        EXPECT_EQ(w->customerCombo->boundText(), QString::number(kupac));
        EXPECT_EQ(w->conditionCombo->boundText(), QStringLiteral("3"));
        EXPECT_EQ(w->conditionCombo->isEnabled(), !c.conditionLocked);
        EXPECT_EQ(w->bookCombo->isHidden(), !c.bookShown);
        // A delivery note's key has no book, so book 2 can be expected only where the list is
        // shown.
        if (c.bookShown) {
            EXPECT_EQ(w->bookCombo->boundText(), QStringLiteral("2"));
        }
        EXPECT_EQ(w->postButton->text(), QStringLiteral("Zaglavlje"));
        EXPECT_TRUE(w->postButton->isEnabled());
        EXPECT_FALSE(w->printButton->isHidden());
        EXPECT_FALSE(w->compositeArticleButton->isEnabled());
        for (QPushButton *b : { w->articlesButton, w->servicesButton, w->packagingButton, w->deleteButton })
            EXPECT_TRUE(b->isEnabled()) << qPrintable(b->objectName());
        EXPECT_EQ(w->focusWidget(), w->dateEdit);
        // The inner check makes sure that the window really closed; the outer one, that no
        // question came up on the way.
        EXPECT_TRUE(messagesDuring([w] { EXPECT_TRUE(w->close()); }).isEmpty());
    }
}

// An invoice made from delivery notes keeps the notes' lines: the window
// says so and locks its lines, its date and its customer.
TEST_F(SalesDocumentWindowTest, InvoiceOfDeliveryNotesLocksItsLines)
{
    const int kupac = customer(QStringLiteral("Kupac d.o.o."));
    test::postHeader(db(), test::postedSales[0], { skladiste, 1, godina, 8 },
        { { "DATUM", "2026-03-07" }, { "SIFRA PARTNERA", kupac }, { "UVJET PRODAJE", 2 } });
    // Two notes point at invoice 8 by its warehouse, book, year and number. Their count is the (2)
    // in the message below.
    for (int note : { 1, 2 })
        db().exec(QStringLiteral("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE, SKLADISTE_RACUNA, "
                                 "IRA_RACUNA, GODINA_RACUNA, BROJ_RACUNA) VALUES (?, ?, ?, ?, 1, ?, 8)"),
            { skladiste, godina, note, skladiste, godina });
    SalesDocumentWindow *w = nullptr;
    // The message appears while the window is opening, so the opener runs inside messagesDuring(),
    // and w is filled from within.
    const QStringList messages
        = messagesDuring([&] { w = opened([] { sales::OtvoriRacunZaIspravak(skladiste, 1, godina, 8, core::SalesDocument::Racun); }); });
    ASSERT_TRUE(w);
    EXPECT_EQ(messages,
        QStringList { QStringLiteral("Izmjene na stavkama ovog računa nisu dozvoljene jer su na njega vezane (2) "
                                     "otpremnice.") });
    // The explicit list type is needed because buttons, a date field and a combo box have no
    // common pointer type to deduce.
    for (QWidget *locked : std::initializer_list<QWidget *> {
             w->articlesButton, w->packagingButton, w->servicesButton, w->deleteButton, w->dateEdit, w->customerCombo })
        EXPECT_FALSE(locked->isEnabled()) << qPrintable(locked->objectName());
    // The header can still be opened from here, although the lines, the date and the customer are
    // locked.
    EXPECT_TRUE(w->postButton->isEnabled());
}

// The number proposed when the window opened was posted meanwhile by
// another program instance: leaving the field finds it taken and proposes
// the next free one; Enter in the number goes on to the date.
TEST_F(SalesDocumentWindowTest, NumberTakenByAnotherInstanceMakesWayForTheNextFree)
{
    const struct
    {
        std::function<void()> open;
        const char *table;
        const char *numberColumn;
        // Says whether the table has a book column; the INSERT below is put together accordingly.
        bool book;
        const char *message;
    } cases[] = {
        { [] { sales::ZapocniRacun(); }, "RACUNI", "BROJ RACUNA", true, "Račun pod ovim brojem je već napravljen !" },
        { [] { sales::ZapocniPonudu(); }, "PONUDE", "BROJ RACUNA", true,
            "Ponuda pod ovim brojem je već napravljena !" },
        { [] { sales::ZapocniPredracun(); }, "PREDRACUNI", "BROJ RACUNA", true,
            "Predračun pod ovim brojem je već napravljen !" },
        { [] { sales::ZapocniOtpremnicu(); }, "OTPREMNICE", "BROJ_OTPREMNICE", false,
            "Otpremnica pod ovim brojem je već napravljena !" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        SalesDocumentWindow *w = opened(c.open);
        ASSERT_TRUE(w);
        // Nothing has been posted in this table yet, so the series starts at 1, which is also the
        // number the other instance takes below.
        ASSERT_EQ(w->numberEdit->text(), QStringLiteral("1"));
        test::activate(w);
        EXPECT_TRUE(leave(w->numberEdit, w->dateEdit).isEmpty()) << "a free number passes silently";

        // Posts number 1 as another instance would. With a book the columns read SKLADISTE, IRA,
        // GODINA and the values ?, 1, ?, 1. Without one, both IRA parts are empty. Either way
        // exactly two placeholders remain, for warehouse and year.
        db().exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, %2GODINA, \"%3\") VALUES (?, %4?, 1)")
                      .arg(QLatin1String(c.table), c.book ? QStringLiteral("IRA, ") : QString(),
                          QLatin1String(c.numberColumn), c.book ? QStringLiteral("1, ") : QString()),
            { skladiste, godina });
        test::activate(w);
        // The focus goes into the field before messages are collected; Enter then leaves it and so
        // sets off the check. Number 1 is now taken, so 2 is proposed.
        w->numberEdit->setFocus(Qt::TabFocusReason);
        const QStringList messages = messagesDuring([w] { QTest::keyClick(w->numberEdit, Qt::Key_Return); });
        EXPECT_EQ(messages, QStringList { QString::fromUtf8(c.message) });
        EXPECT_EQ(w->numberEdit->text(), QStringLiteral("2"));
        EXPECT_EQ(w->focusWidget(), w->dateEdit);
        // Marks the document as just posted, so that close() asks nothing and the next kind starts
        // without this window.
        w->Knjizenje = true;
        w->close();
    }
}

TEST_F(SalesDocumentWindowTest, DateLeftIsAValidDateAndASundayIsTold)
{
    SalesDocumentWindow *w = opened([] { sales::ZapocniPonudu(); });
    ASSERT_TRUE(w);
    test::activate(w);
    const QString today = core::formatDate(QDate::currentDate());
    const struct
    {
        // What the user types. A short year is completed, so "6.4.26" becomes 06.04.2026. A day
        // the calendar lacks and plain text are both replaced by today's date.
        const char *typed;
        QString shown;
        // Null means that the date passes without a message. The years 1990 and 2100 are the
        // outermost ones accepted; a day beyond either end, 31.12.1989 or 1.1.2101, is refused.
        // None of the dates expected to pass silently is a Sunday, since a Sunday is accepted but
        // announced.
        const char *message;
    } cases[] = {
        { "6.4.26", QStringLiteral("06.04.2026"), nullptr },
        { "5.4.2026", QStringLiteral("05.04.2026"), "Ovaj datum je nedjelja !" },
        { "31.2.2026", today, "Nije ispravno upisan datum. Biti će postavljen današnji datum." },
        { "danas", today, "Nije ispravno upisan datum. Biti će postavljen današnji datum." },
        { "1.1.2019", QStringLiteral("01.01.2019"), nullptr }, // another year is accepted
        // A year no company holds is a slip like any other.
        { "1.1.1990", QStringLiteral("01.01.1990"), nullptr },
        { "31.12.2100", QStringLiteral("31.12.2100"), nullptr },
        { "31.12.1989", today, "Nije ispravno upisan datum. Biti će postavljen današnji datum." },
        { "1.1.2101", today, "Nije ispravno upisan datum. Biti će postavljen današnji datum." },
        { "1.1.0001", today, "Nije ispravno upisan datum. Biti će postavljen današnji datum." },
        { "31.12.9999", today, "Nije ispravno upisan datum. Biti će postavljen današnji datum." },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // One window serves all the cases, so each starts from the date the previous one left. The
        // field gets the focus before its text changes, as it does when a user types.
        w->dateEdit->setFocus(Qt::TabFocusReason);
        w->dateEdit->setText(QString::fromUtf8(c.typed));
        const QStringList messages = leave(w->dateEdit, w->customerCombo);
        EXPECT_EQ(w->dateEdit->text(), c.shown);
        EXPECT_EQ(messages, c.message ? QStringList { QString::fromUtf8(c.message) } : QStringList {});
    }
}

// In a correction the date left goes into the posted header at once, and
// only when the user changed it: a date another instance wrote meanwhile
// is not overwritten by a field merely passed through. Closing the window
// with the focus in the date still writes what was typed.
TEST_F(SalesDocumentWindowTest, CorrectionWritesTheChangedDateIntoThePostedHeader)
{
    // A quote has a book, which the next two keys make use of.
    const test::PostedSales &kind = test::postedSales[4];
    const core::SalesDocumentKey key { skladiste, 2, godina, 5 };
    // Same warehouse, year and number but in book 1. An UPDATE that left out the book would change
    // this quote too, and the check on it below would fail.
    const core::SalesDocumentKey otherBook { skladiste, 1, godina, 5 };
    for (const auto &k : { key, otherBook })
        test::postHeader(db(), kind, k,
            { { "DATUM", "2026-03-07" }, { "SIFRA PARTNERA", customer(QStringLiteral("Kupac %1").arg(k.ira)) },
                { "UVJET PRODAJE", 2 } });
    SalesDocumentWindow *w = nullptr;
    // Collected separately, so that a message from the opening is not mistaken for one from the
    // date field.
    const QStringList opening
        = messagesDuring([&] { w = opened([] { sales::OtvoriPonuduZaIspravak(skladiste, 2, godina, 5); }); });
    EXPECT_TRUE(opening.isEmpty()) << opening.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(w);
    test::activate(w);

    w->dateEdit->setFocus(Qt::TabFocusReason);
    // A Tuesday, so leaving the field must be silent.
    w->dateEdit->setText(QStringLiteral("14.4.2026"));
    EXPECT_TRUE(leave(w->dateEdit, w->customerCombo).isEmpty());
    EXPECT_EQ(postedDate(kind, key), QStringLiteral("2026-04-14"));
    EXPECT_EQ(postedDate(kind, otherBook), QStringLiteral("2026-03-07"));

    // Another instance changes the date while the field still shows 14 April. Passing through
    // without typing must leave 1 May in place; a write on each leaving would bring 14 April back.
    db().exec(QStringLiteral("UPDATE PONUDE SET DATUM = '2026-05-01' WHERE IRA = 2"));
    EXPECT_TRUE(leave(w->dateEdit, w->customerCombo).isEmpty());
    EXPECT_EQ(postedDate(kind, key), QStringLiteral("2026-05-01")) << "nothing changed, nothing written";

    test::activate(w);
    w->dateEdit->setFocus(Qt::TabFocusReason);
    // The focus stays in the field this time, so close() itself has to set off the check. The
    // impossible date is replaced by today's, and today's date must then be in the header.
    w->dateEdit->setText(QStringLiteral("31.2.2026"));
    const QStringList messages = messagesDuring([w] { EXPECT_TRUE(w->close()); });
    EXPECT_EQ(
        messages, QStringList { QStringLiteral("Nije ispravno upisan datum. Biti će postavljen današnji datum.") });
    EXPECT_EQ(postedDate(kind, key), db::isoDate(QDate::currentDate()));
}

// Before a line or header dialog: the first list without a choice is told
// and takes the focus. A delivery note's hidden book list still holds
// book 1.
TEST_F(SalesDocumentWindowTest, DocumentWithoutCustomerConditionOrBookIsRefusedAtItsList)
{
    const int kupac = customer(QStringLiteral("Kupac d.o.o."));
    SalesDocumentWindow *w = opened([] { sales::ZapocniRacun(); });
    ASSERT_TRUE(w);
    test::activate(w);
    // The cases run in order on one window, and each builds on the one before: it fills the list
    // that was missing last and empties the next. Their order is also the order of the check:
    // customer, condition, book.
    const struct
    {
        std::function<void()> change;
        const char *message;
        kit::BoundCombo *list;
    } cases[] = {
        { [] {}, "Nije izabran kupac !", w->customerCombo },
        { [&] {
             w->customerCombo->setBoundValue(kupac);
             // Index -1 means that nothing is chosen.
             w->conditionCombo->setCurrentIndex(-1);
         },
            "Nije izabran uvjet prodaje !", w->conditionCombo },
        { [&] {
             w->conditionCombo->setBoundValue(3);
             w->bookCombo->setCurrentIndex(-1);
         },
            "Nije izabrana knjiga IRA !", w->bookCombo },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        c.change();
        test::activate(w);
        // Leaving an emptied list says nothing yet: the check does.
        EXPECT_TRUE(messagesDuring([&] { w->articleGrid->setFocus(Qt::TabFocusReason); }).isEmpty());
        // Starts as true, so the false expected below can only come from provjeriDokument().
        bool complete = true;
        EXPECT_EQ(
            messagesDuring([&] { complete = w->provjeriDokument(); }), QStringList { QString::fromUtf8(c.message) });
        EXPECT_FALSE(complete);
        // The focus may sit on the list itself or on a widget inside it, such as its edit field;
        // both count.
        EXPECT_TRUE(c.list == w->focusWidget() || c.list->isAncestorOf(w->focusWidget()));
    }
    // The book was the last thing missing, so the check now passes without a message.
    w->bookCombo->setBoundValue(2);
    EXPECT_TRUE(w->provjeriDokument());

    SalesDocumentWindow *note = opened([] { sales::ZapocniOtpremnicu(); });
    ASSERT_TRUE(note);
    // The customer is all a new delivery note lacks: its condition list opens on 2.
    note->customerCombo->setBoundValue(kupac);
    EXPECT_TRUE(note->provjeriDokument());
}

// Every control sits at its share of the window, the line buttons too,
// and the "..." buttons are as high as the customer list.
TEST_F(SalesDocumentWindowTest, ControlsKeepTheirSharesOfTheWindow)
{
    // Built directly rather than by an opener, since the layout needs neither a document nor
    // codes.
    SalesDocumentWindow w;
    w.resize(1600, 1000);
    // Qt holds back the resize event of a hidden widget until it is shown, so the controls would
    // not yet be in place without this.
    w.show();
    const struct
    {
        QWidget *control;
        // Shares of the window's width and height. At 1600 by 1000 the new customer button starts
        // at 1504, 20 and is 64 wide. The buttons from deleteButton to postButton are 0.12 apart
        // and 0.1 wide, so 192 and 160 pixels, which leaves gaps of 32.
        double left, top, width;
    } cases[] = {
        { w.newCustomerButton, 0.94, 0.02, 0.04 },
        { w.newBookButton, 0.56, 0.09, 0.04 },
        { w.newConditionButton, 0.94, 0.09, 0.04 },
        { w.printButton, 0.05, 0.9, 0.1 },
        { w.deleteButton, 0.25, 0.9, 0.1 },
        { w.packagingButton, 0.37, 0.9, 0.1 },
        { w.servicesButton, 0.49, 0.9, 0.1 },
        { w.compositeArticleButton, 0.61, 0.9, 0.1 },
        { w.articlesButton, 0.73, 0.9, 0.1 },
        { w.postButton, 0.85, 0.9, 0.1 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.control->objectName()));
        // Measured against the window's actual size, so the test also holds if the platform grants
        // another one. One pixel of tolerance covers the rounding to whole pixels.
        EXPECT_NEAR(c.control->x(), c.left * w.width(), 1);
        EXPECT_NEAR(c.control->y(), c.top * w.height(), 1);
        EXPECT_NEAR(c.control->width(), c.width * w.width(), 1);
    }
    // These buttons take their height from the list beside them and not from a share of the
    // window, so it is compared directly.
    for (QPushButton *b : { w.newCustomerButton, w.newBookButton, w.newConditionButton })
        EXPECT_EQ(b->height(), w.customerCombo->height());
}

} // namespace
