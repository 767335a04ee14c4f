/*
 * Follows the header of a sales document from its proposed values through the dialog to posting,
 * and later through its correction. pripremiZaglavlje proposes the fields, SalesHeaderDialog lets
 * the user change them, and KnjiziProdajniDokument posts them with the temporary lines;
 * procitajZaglavlje and IspraviZaglavlje read and rewrite a posted header. The fixture supplies
 * the company, the customer and the code under which the temporary lines wait. Tests that expect
 * messages collect them in a MessageLog created before the step that causes them. The last test
 * checks which invoices are handed on to the payment.
 */
#include "core/documentrows.h"
#include "core/postingerror.h"
#include "core/saleslists.h"
#include "db/values.h"
#include "kit/boundcombo.h"
#include "sales/correction/headercorrection.h"
#include "sales/posting/afterposting.h"
#include "sales/posting/headerdefaults.h"
#include "sales/posting/invoicepayment.h"
#include "sales/posting/salesheaderdialog.h"
#include "sales/posting/salesposting.h"
#include "sales/salesheaderfixture.h"
#include "support/refusedwrites.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace velto;
using core::SalesDocument;

namespace {

class SalesHeader : public test::SalesHeaderFixture
{
protected:
    // A window holding the document, as its openers leave it.
    sales::SalesDocumentWindow *window(const QString &kind, const QString &number, bool correction = false)
    {
        // The window deletes itself when closed, so a test must not use the plain pointer after
        // that.
        auto *w = new sales::SalesDocumentWindow;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->TipDokumenta = kind;
        w->SkladisteRacuna = skladiste;
        w->Godina = godina;
        // A new document owns temporary lines under its code. A correction works on posted rows
        // and has none, so it carries 0 and is marked by the tag instead.
        w->MultiuserRacun = correction ? 0 : code;
        if (correction)
            w->setTag(QStringLiteral("ISPRAVAK"));
        // The lists come first, then the codes chosen in them: the fixture's customer, condition 2
        // and book 1.
        w->bindLists(core::customerListSql(), core::salesConditionListSql(), core::iraBookListSql());
        w->customerCombo->setBoundValue(kupac);
        w->conditionCombo->setBoundValue(2);
        w->bookCombo->setBoundValue(1);
        w->numberEdit->setText(number);
        w->dateEdit->setText(QStringLiteral("01.03.2026"));
        w->postButton->setEnabled(true);
        w->show();
        return w;
    }

    // Posts without the dialog, for tests that need a posted document to start from. The settings
    // stay fixed, so the document and its header fields are all that varies.
    void post(const sales::ProdajniDokument &d, const sales::PoljaZaglavlja &p)
    {
        sales::KnjiziProdajniDokument(
            db(), d, p, { QStringLiteral("ana"), QStringLiteral("Prosječna cijena"), 0, true });
    }

    // There is no WHERE, so it suits tables that hold a single document, as in the tests that use
    // it. A column name with a space has to be passed with its quotes.
    QVariant stored(const QString &table, const QString &column)
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM %2").arg(column, table));
    }
};

// The expected values are texts because the header fields are: days as typed, dates as
// day.month.year and amounts with a decimal comma.
struct DefaultsCase
{
    SalesDocument vrsta;
    int uvjet;
    const char *rok;
    const char *dospijece;
    const char *nacinPlacanja;
    const char *vecPlaceno;
};

TEST_F(SalesHeader, HandOffDefaultsFollowKindConditionAndCustomer)
{
    // Condition 2 has a term of 30 days, which takes 1 March to 31 March. Condition 1 is cash and
    // due the same day. Of the cash documents here only the invoice is proposed as already paid,
    // with 1234.567 rounded to "1234,57"; the offer and the delivery note start at 0.
    const DefaultsCase cases[] = {
        { SalesDocument::Racun, 2, "30", "31.03.2026", "virmanom", "0" },
        { SalesDocument::Racun, 1, "0", "01.03.2026", "gotovinom", "1234,57" },
        { SalesDocument::Ponuda, 1, "0", "01.03.2026", "gotovinom", "0" },
        { SalesDocument::Predracun, 2, "30", "31.03.2026", "virmanom", "0" },
        { SalesDocument::Otpremnica, 1, "0", "01.03.2026", "gotovinom", "0" },
    };
    // The warehouse has no account of its own yet, so each round has to fall back on the
    // company's.
    db().exec(QStringLiteral("UPDATE PODACI_FIRME SET ZIRO_RACUN = 'HR-FIRMA'"));
    for (const DefaultsCase &c : cases) {
        SCOPED_TRACE(int(c.vrsta) * 10 + c.uvjet);
        // The document's number, 15, comes back twice: as the number of the delivery note and as
        // the payment reference.
        const sales::NovoZaglavlje z
            = sales::pripremiZaglavlje(db(), document(c.vrsta, QStringLiteral("15"), c.uvjet), skladiste, 1234.567);
        EXPECT_EQ(z.kupac.naziv, QStringLiteral("Kupac d.o.o."));
        EXPECT_EQ(z.polja.isporukaAdresa, QStringLiteral("Ilica 1"));
        EXPECT_EQ(z.polja.isporukaMjesto, QStringLiteral("Zagreb"));
        EXPECT_EQ(z.polja.nacinIsporuke, QStringLiteral("Dostava"));
        EXPECT_EQ(z.polja.rokPlacanja, QLatin1String(c.rok));
        EXPECT_EQ(z.polja.dospijece, QLatin1String(c.dospijece));
        EXPECT_EQ(z.polja.nacinPlacanja, QLatin1String(c.nacinPlacanja));
        EXPECT_EQ(z.polja.vecPlaceno, QLatin1String(c.vecPlaceno));
        EXPECT_EQ(z.polja.datumIsporuke, QStringLiteral("01.03.2026"));
        EXPECT_EQ(z.polja.otpremnica, QStringLiteral("15"));
        EXPECT_EQ(z.polja.pozivNaBroj, QStringLiteral("15"));
        EXPECT_EQ(z.polja.ziroRacun, QStringLiteral("HR-FIRMA"));
    }
    // The warehouse's own account wins; a customer without a usual delivery
    // method leaves the field empty.
    db().exec(QStringLiteral("UPDATE SKLADISTA SET ZIRO_RACUN = 'HR-SALON'"));
    db().exec(QStringLiteral("UPDATE PARTNERI SET NacinIsporuke = NULL"));
    const sales::NovoZaglavlje z = sales::pripremiZaglavlje(db(), document(SalesDocument::Racun), skladiste, 0);
    EXPECT_EQ(z.polja.ziroRacun, QStringLiteral("HR-SALON"));
    EXPECT_TRUE(z.polja.nacinIsporuke.isEmpty());
}

// One form of the dialog: a kind of document, new or under correction, with its title, its caption
// for the due date and the object names of widgets that must be hidden or shown.
struct ShapeCase
{
    SalesDocument vrsta;
    bool correction;
    const char *title;
    const char *dueCaption;
    QStringList hidden;
    QStringList shown;
};

TEST_F(SalesHeader, DialogShowsTheFieldsAndPrintChoicesOfEachKind)
{
    // The correction cases repeat kinds from above to show what changes: Frame1, shown for a new
    // invoice, is hidden when one is corrected, and so is Check1 for an offer. A detailed invoice
    // is corrected in the same form as a plain one.
    const ShapeCase cases[] = {
        { SalesDocument::Racun, false, "Zaglavlje računa", "Dospijeće računa :", { "Check1" },
            { "Frame1", "Check5", "Text5", "Text7", "Text8", "DBCombo2", "Text13", "Command3" } },
        { SalesDocument::Ponuda, false, "Zaglavlje ponude", "Ponuda vrijedi do :", { "Frame1", "Text7", "Text8" },
            { "Check1", "Text5", "Text9", "Text10", "DBCombo4", "Text12", "Text13" } },
        { SalesDocument::Predracun, false, "Zaglavlje predračuna",
            "Predračun vrijedi do :", { "Frame1", "Text5", "Label7", "Text7", "Text8" }, { "Check1", "Text10" } },
        // The payment methods' "..." goes with their list.
        { SalesDocument::Otpremnica, false, "Zaglavlje otpremnice", "Dospijeće računa :",
            { "Frame1", "DBCombo2", "Label18", "Text5", "Text8", "Text9", "Text10", "DBCombo4", "Command4", "Text12",
                "Text13", "Command3" },
            { "Check1", "Text4", "DBCombo3", "Text7", "Text14" } },
        { SalesDocument::Racun, true, "Zaglavlje računa", "Dospijeće računa :", { "Frame1", "Check1" },
            { "Text8", "Text13" } },
        { SalesDocument::RacunDetaljno, true, "Zaglavlje računa", "Dospijeće računa :", { "Frame1", "Check1" },
            { "Text8", "Text13" } },
        { SalesDocument::Ponuda, true, "Zaglavlje ponude", "Ponuda vrijedi do :", { "Frame1", "Check1" }, {} },
    };
    for (const ShapeCase &c : cases) {
        SCOPED_TRACE(c.title);
        sales::SalesHeaderDialog dialog(db(), document(c.vrsta), c.correction);
        // A child of a window that is not shown counts as not visible, so without this the checks
        // for hidden widgets would prove nothing.
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(test::child<QLabel>(&dialog, QStringLiteral("Label12"))->text(), QString::fromUtf8(c.dueCaption));
        for (const QString &name : c.hidden)
            EXPECT_FALSE(test::child<QWidget>(&dialog, name)->isVisible()) << name.toStdString();
        for (const QString &name : c.shown)
            EXPECT_TRUE(test::child<QWidget>(&dialog, name)->isVisible()) << name.toStdString();
    }
    // The print captions are compared to the letter, including the leading space in the
    // pro-forma's.
    sales::SalesHeaderDialog proForma(db(), document(SalesDocument::Predracun), false);
    EXPECT_EQ(proForma.printDocument->text(), QStringLiteral(" Ispis predračuna"));
    // Set before the next two dialogs are built. With the setting on, the invoice starts with its
    // printing ticked, while the delivery note does not.
    state().PostavkaIspisRacuna = true;
    sales::SalesHeaderDialog note(db(), document(SalesDocument::Otpremnica), false);
    EXPECT_EQ(note.printDocument->text(), QStringLiteral("Ispis otpremnice"));
    EXPECT_FALSE(note.printInvoice->isChecked());
    sales::SalesHeaderDialog invoice(db(), document(SalesDocument::Racun), false);
    EXPECT_TRUE(invoice.printInvoice->isChecked());
}

TEST_F(SalesHeader, LeavingThePaymentTermSetsTheDueDateFromTheDocumentDate)
{
    sales::SalesHeaderDialog dialog(db(), document(SalesDocument::Racun), false);
    dialog.show();
    // The document is dated 1 March 2026. Halves go to the even number, so 2,5 counts as 2 days
    // and 3,5 as 4. A term of -1 goes back to 28 February, and "abc" leaves the date from the case
    // before it, so the order of these two matters.
    const struct
    {
        const char *typed;
        const char *due;
    } cases[] = { { "10", "11.03.2026" }, { "2,5", "03.03.2026" }, { "3,5", "05.03.2026" }, { "-1", "28.02.2026" },
        { "abc", "28.02.2026" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        dialog.paymentDays->setText(QLatin1String(c.typed));
        // The date follows when the field is left, so setting the text has to be followed by this
        // step.
        test::leave(dialog.paymentDays);
        EXPECT_EQ(dialog.dueDate->text(), QLatin1String(c.due));
    }
}

TEST_F(SalesHeader, CopiesRefuseLettersAndBecomeWholeOnLeaving)
{
    sales::SalesHeaderDialog dialog(db(), document(SalesDocument::Racun), false);
    dialog.show();
    test::MessageLog log;
    dialog.copies->clear();
    // A lone minus may be the start of a negative number, so it is let through without a message.
    QTest::keyClicks(dialog.copies, QStringLiteral("-"));
    EXPECT_TRUE(log.texts.isEmpty());
    QTest::keyClicks(dialog.copies, QStringLiteral("x"));
    // The message is waited for, as it may come only after events have been processed.
    QTRY_COMPARE(log.texts.size(), 1);
    EXPECT_EQ(
        log.texts.constFirst(), QStringLiteral("Nije ispravno upisan broj. Vrijednost će biti postavljena na nulu."));
    EXPECT_EQ(dialog.copies->text(), QStringLiteral("0"));
    // Halves are rounded up here: 2,5 becomes 3, while the payment term takes 2,5 as 2 days. A
    // change to one rule must not be carried over to the other.
    dialog.copies->setText(QStringLiteral("2,5"));
    test::leave(dialog.copies);
    EXPECT_EQ(dialog.copies->text(), QStringLiteral("3"));
    dialog.copies->setText(QStringLiteral("-2"));
    test::leave(dialog.copies);
    EXPECT_EQ(dialog.copies->text(), QStringLiteral("-2"));
}

TEST_F(SalesHeader, RefusedFieldIsToldAndPostsNothing)
{
    // The offer has lines to post, so the refused field is the only reason why nothing is stored.
    lines();
    sales::SalesHeaderDialog dialog(db(), document(SalesDocument::Ponuda), false);
    dialog.show();
    dialog.fill({}, header());
    // One character over the limit of 80.
    dialog.deliveryPlace->setText(QString(81, u'x'));
    test::MessageLog log;
    dialog.acceptButton->click();
    EXPECT_EQ(log.texts, QStringList { QStringLiteral("Isporuka-mjesto je duže od 80 znakova ili nije upisano") });
    // The user is taken to the refused field, and the dialog has posted nothing.
    EXPECT_EQ(dialog.focusWidget(), dialog.deliveryPlace);
    EXPECT_FALSE(dialog.posted());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PONUDE")), 0);
}

// A header text no column keeps as typed (a NUL, half a character) is
// told naming its field, and nothing is posted; nor is it written by the
// correction of a posted header.
TEST_F(SalesHeader, AHeaderTextNoColumnKeepsIsToldAndNothingIsWritten)
{
    lines();
    sales::PoljaZaglavlja broken = header();
    // The NUL is added as a QChar between the two parts, so the text really has four characters:
    // N, the dash, the NUL and 7.
    broken.narudzbenica = QStringLiteral("N-") + QChar(0) + QStringLiteral("7");
    {
        sales::SalesHeaderDialog dialog(db(), document(SalesDocument::Ponuda), false);
        dialog.show();
        dialog.fill({}, broken);
        test::MessageLog log;
        dialog.acceptButton->click();
        // Ends the test when no message came, before the first one is read. The message names the
        // column, so the user can find the field.
        ASSERT_FALSE(log.texts.isEmpty());
        EXPECT_EQ(log.texts.at(0), QStringLiteral("Tekst u polju \"NARUDZBENICA\" sadrži nedozvoljeni znak."));
        EXPECT_FALSE(dialog.posted());
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PONUDE")), 0);
    }
    // The second half needs a posted header, so a pro-forma is posted with good texts first and
    // only then spoiled by one field.
    post(document(SalesDocument::Predracun), header());
    sales::ProdajniDokument d = document(SalesDocument::Predracun);
    sales::PoljaZaglavlja p = *sales::procitajZaglavlje(db(), d);
    // 0xD800 is the first half of a surrogate pair. Without its second half it is no character and
    // has no valid UTF-8 form.
    p.isporukaNaziv = QStringLiteral("Podružnica ") + QChar(0xD800);
    EXPECT_THROW(sales::IspraviZaglavlje(db(), d, p), Error);
    // The header still has the customer's name from the posting, so the refused correction changed
    // nothing.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT \"ISPORUKA NAZIV\" FROM PREDRACUNI")).toString(),
        QStringLiteral("Kupac d.o.o."));
}

TEST_F(SalesHeader, FailedPostingTellsTheStepAndTheRollbackAndKeepsTheLines)
{
    lines();
    // Makes the database refuse the offer line whose code is 7, so the posting fails while it is
    // writing lines. The refusal holds as long as this object exists, so it has to outlive the
    // click.
    const test::RefusedWrites refused(db(), QStringLiteral("INSERT"), QStringLiteral("STAVKE_PONUDA"),
        QStringLiteral("NEW.SIFRA = 7"), QStringLiteral("Zaključano"));
    sales::SalesHeaderDialog dialog(db(), document(SalesDocument::Ponuda), false);
    dialog.fill({}, header());
    test::MessageLog log;
    dialog.acceptButton->click();
    // Three messages are told in order. The first is not compared here, the second names the step
    // that failed, and the third says that the changes were rolled back.
    ASSERT_EQ(log.texts.size(), 3);
    EXPECT_EQ(log.texts.at(1), QStringLiteral("Greška kod knjiženja stavki ponude"));
    EXPECT_EQ(log.texts.at(2), QStringLiteral("Neuspjela transakcija - promjene su vraćene na staro"));
    EXPECT_FALSE(dialog.posted());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PONUDE")), 0);
    // All three temporary lines are still under the window's code, so the document can be posted
    // again.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"), { code }), 3);
}

TEST_F(SalesHeader, ProknjiziHandsTheOfferToTheDialogWhichPostsItAndClosesTheWindow)
{
    lines();
    // Another instance posts offer 1 while the window is open.
    company.openAnother()->exec(
        QStringLiteral("INSERT INTO PONUDE (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\") VALUES (?, 1, ?, 1)"),
        { skladiste, godina });
    sales::SalesDocumentWindow *form = window(QStringLiteral("Ponuda"), QStringLiteral("1"));

    QString title;
    test::whenModalShown([&](QWidget *modal) {
        auto *dialog = qobject_cast<sales::SalesHeaderDialog *>(modal);
        // Inside the lambda a failed ASSERT leaves only the lambda, so the checks after the click
        // still run.
        ASSERT_TRUE(dialog);
        // Kept for the check after the click. If the dialog did not appear, the title would stay
        // empty and the test would fail.
        title = dialog->windowTitle();
        EXPECT_EQ(dialog->deliveryName->text(), QStringLiteral("Kupac d.o.o."));
        EXPECT_EQ(dialog->paymentDays->text(), QStringLiteral("30"));
        // Neither the company nor the warehouse has an account in this test, so the field opens
        // empty and one is typed in.
        EXPECT_EQ(dialog->bankAccount->currentText(), QString());
        dialog->bankAccount->setEditText(QStringLiteral("HR12"));
        dialog->acceptButton->click();
    });
    test::MessageLog log;
    // The window deletes itself on closing, so it is watched through a pointer that becomes null
    // by then.
    QPointer<sales::SalesDocumentWindow> guard(form);
    form->postButton->click();
    EXPECT_EQ(title, QStringLiteral("Zaglavlje ponude"));
    EXPECT_EQ(log.texts, QStringList { QStringLiteral("Ponuda je proknjižena pod brojem 2") });
    // The deletion is only queued when the window closes. Sending the queued events carries it out
    // before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
    QSqlQuery h = db().exec(QStringLiteral("SELECT OTPREMNICA, \"POZIV NA BROJ\", ZIRO_RACUN FROM PONUDE WHERE "
                                           "\"BROJ RACUNA\" = 2"));
    ASSERT_TRUE(h.next());
    // The delivery note number and the payment reference were proposed from number 1. As the user
    // left them alone, they follow the document to number 2.
    EXPECT_EQ(h.value(0).toString(), QStringLiteral("2"));
    EXPECT_EQ(h.value(1).toString(), QStringLiteral("2"));
    EXPECT_EQ(h.value(2).toString(), QStringLiteral("HR12"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_PONUDA WHERE BROJ_RACUNA = 2")), 3);
}

TEST_F(SalesHeader, CorrectionRewritesOnlyTheHeaderTexts)
{
    lines();
    // A row 3 in the trade book gives the posted header a RBR_TK other than zero, so a correction
    // that lost it would be noticed.
    db().exec(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR) VALUES (?, ?, 3)"),
        { skladiste, godina });
    post(document(SalesDocument::Predracun), header());
    // The same document but with condition 1, as if the user had chosen another in the window; it
    // was posted with 2. The checks below can then tell which columns follow the window and which
    // stay as posted.
    sales::ProdajniDokument d = document(SalesDocument::Predracun, QStringLiteral("1"), 1);
    const std::optional<sales::PoljaZaglavlja> read = sales::procitajZaglavlje(db(), d);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->dospijece, QStringLiteral("31.03.2026"));
    EXPECT_EQ(read->datumIsporuke, QStringLiteral("01.03.2026"));
    EXPECT_EQ(read->rokPlacanja, QStringLiteral("30"));

    // Starts from the header as read, so the fields not named below go back with the values they
    // had.
    sales::PoljaZaglavlja p = *read;
    p.datumIsporuke.clear(); // keeps the stored one
    p.isporukaNaziv = QStringLiteral("Podružnica");
    p.vecPlaceno = QStringLiteral("100,5");
    p.pozivNaBroj = QStringLiteral("1"); // stored as typed
    // Of the columns read below, only the delivery name, the amount paid and PLACENO change. The
    // document date, the condition and RBR_TK stay as posted, and "100,5" is stored as the number
    // 100.5.
    sales::IspraviZaglavlje(db(), d, p);
    QSqlQuery h = db().exec(QStringLiteral("SELECT \"ISPORUKA NAZIV\", \"DATUM ISPORUKE\", \"VEC PLACENO\", PLACENO, "
                                           "\"UVJET PRODAJE\", RBR_TK, DATUM FROM PREDRACUNI"));
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toString(), QStringLiteral("Podružnica"));
    EXPECT_EQ(h.value(1).toString(), QStringLiteral("2026-03-01"));
    EXPECT_EQ(h.value(2).toDouble(), 100.5);
    EXPECT_TRUE(db::isYes(h.value(3))); // follows the window's condition 1
    EXPECT_EQ(h.value(4).toInt(), 2); // as posted
    EXPECT_EQ(h.value(5).toInt(), 3);
    EXPECT_EQ(h.value(6).toString(), QStringLiteral("2026-03-01"));
    // The lines are not part of a header correction, so all three are still there.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_PREDRACUNA")), 3);
}

// A detailed invoice and a plain one may share a key: the correction of
// the detailed one reads and rewrites its own header only.
TEST_F(SalesHeader, CorrectionOfADetailedInvoiceKeepsToItsOwnTable)
{
    // Each kind of invoice gets a header under the same key with the name of its own table as the
    // delivery name. Whatever text is read back thus tells which table it came from.
    for (const test::PostedSales &kind : test::postedSales) {
        if (core::isInvoice(kind.document))
            test::postHeader(db(), kind, { skladiste, 1, godina, 1 },
                { { QStringLiteral("ISPORUKA NAZIV"), QLatin1String(kind.header) } });
    }
    const sales::ProdajniDokument d = document(SalesDocument::RacunDetaljno);
    const std::optional<sales::PoljaZaglavlja> read = sales::procitajZaglavlje(db(), d);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->isporukaNaziv, QStringLiteral("RACUNI_DETALJNO"));

    sales::PoljaZaglavlja p = header();
    p.isporukaNaziv = QStringLiteral("Podružnica");
    sales::IspraviZaglavlje(db(), d, p);
    EXPECT_EQ(stored(QStringLiteral("RACUNI_DETALJNO"), QStringLiteral("\"ISPORUKA NAZIV\"")).toString(),
        QStringLiteral("Podružnica"));
    // The plain invoice still has its marker, so the correction did not reach the other table
    // through the shared key.
    EXPECT_EQ(
        stored(QStringLiteral("RACUNI"), QStringLiteral("\"ISPORUKA NAZIV\"")).toString(), QStringLiteral("RACUNI"));
}

TEST_F(SalesHeader, CorrectionOfADeliveryNoteAndOfAMissingDocument)
{
    serviceLine();
    post(document(SalesDocument::Otpremnica), header());
    sales::PoljaZaglavlja p = header();
    p.robuPreuzeo = QStringLiteral("Ivo");
    // The text would be no valid number of days, but for this kind the field is not read, so the
    // correction goes through and stores the name above.
    p.rokPlacanja = QStringLiteral("nije broj"); // a delivery note has no term
    sales::IspraviZaglavlje(db(), document(SalesDocument::Otpremnica), p);
    EXPECT_EQ(
        stored(QStringLiteral("OTPREMNICE"), QStringLiteral("\"ROBU PREUZEO\"")).toString(), QStringLiteral("Ivo"));

    // The dialog in correction: the engine's cause, then the step; it closes.
    sales::SalesHeaderDialog dialog(db(), document(SalesDocument::Ponuda, QStringLiteral("9")), true);
    dialog.fill({}, header());
    dialog.show();
    test::MessageLog log;
    dialog.acceptButton->click();
    EXPECT_EQ(log.texts,
        QStringList({ QStringLiteral("Greška kod traženja dokumenta."),
            QStringLiteral("Greška kod izmjene zaglavlja računa") }));
    // The dialog closes even though nothing could be written, unlike a refused field in a new
    // document, after which it stays open.
    EXPECT_FALSE(dialog.isVisible());
    // For a missing document the reader returns an empty result and does not throw, so callers
    // have to check it before use.
    EXPECT_FALSE(sales::procitajZaglavlje(db(), document(SalesDocument::Ponuda, QStringLiteral("9"))));
}

TEST_F(SalesHeader, ZaglavljeOfACorrectionShowsTheStoredHeaderOrSaysItIsMissing)
{
    sales::PoljaZaglavlja p = header();
    // An offer's dialog has no visible field for this name. The value is there to show that a
    // correction carries it along instead of clearing it.
    p.robuPreuzeo = QStringLiteral("Ivo");
    post(document(SalesDocument::Ponuda), p);

    // No offer 5 exists. The header is looked up before the dialog is made, so a message is all
    // that comes and the window stays open.
    sales::SalesDocumentWindow *missing = window(QStringLiteral("Ponuda"), QStringLiteral("5"), true);
    test::MessageLog log;
    missing->postButton->click();
    EXPECT_EQ(log.texts, QStringList { QStringLiteral("Greška kod traženja dokumenta.") });
    EXPECT_TRUE(missing->isVisible());

    sales::SalesDocumentWindow *posted = window(QStringLiteral("Ponuda"), QStringLiteral("1"), true);
    test::whenModalShown([&](QWidget *modal) {
        auto *dialog = qobject_cast<sales::SalesHeaderDialog *>(modal);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->takenBy->text(), QStringLiteral("Ivo")); // hidden, but kept
        EXPECT_EQ(dialog->customerName->text(), QStringLiteral("Kupac d.o.o."));
        // Printing belongs to the posting of a new document and is not offered in a correction.
        EXPECT_FALSE(dialog->printDocument->isVisible());
        dialog->orderNumber->setText(QStringLiteral("N-8"));
        // Accepting writes every field of the dialog back, the hidden one included, which is why
        // both the new order number and the old name are checked below.
        dialog->acceptButton->click();
    });
    posted->postButton->click();
    EXPECT_TRUE(posted->isVisible()); // a correction keeps its window
    EXPECT_EQ(stored(QStringLiteral("PONUDE"), QStringLiteral("NARUDZBENICA")).toString(), QStringLiteral("N-8"));
    EXPECT_EQ(stored(QStringLiteral("PONUDE"), QStringLiteral("\"ROBU PREUZEO\"")).toString(), QStringLiteral("Ivo"));
    // Closing frees both windows, as they were created to delete themselves.
    posted->close();
    missing->close();
}

TEST_F(SalesHeader, StoredTextsOpenOnceAndGiveTheirTextOnLeaving)
{
    db().exec(QStringLiteral("INSERT INTO DODATNI_TEKSTOVI_ZA_RACUNE (TEKST) VALUES ('Plaćanje u roku')"));
    sales::SalesHeaderDialog dialog(db(), document(SalesDocument::Racun), false);
    dialog.show();
    // Some text to begin with, so the check at the end shows that the chosen text replaces it and
    // is not added to it.
    dialog.additionalText->setPlainText(QStringLiteral("staro"));
    dialog.storedTextsButton->click();
    ASSERT_TRUE(dialog.storedTexts->isVisible());
    // Choosing an entry does not copy it yet. That happens on leaving the list, which also hides
    // it again.
    dialog.storedTexts->setCurrentIndex(0);
    dialog.storedTextsButton->click(); // already open: nothing
    EXPECT_TRUE(dialog.storedTexts->isVisible());
    test::leave(dialog.storedTexts);
    EXPECT_FALSE(dialog.storedTexts->isVisible());
    EXPECT_EQ(dialog.additionalText->toPlainText(), QStringLiteral("Plaćanje u roku"));
}

// One call of naplatiRacun: the document's kind and condition, the amount already paid, whether it
// is a retail sale, and whether the payment must be asked for.
struct PaymentCase
{
    SalesDocument vrsta;
    int uvjet;
    double vecPlaceno;
    bool maloprodaja;
    bool paid;
};

TEST_F(SalesHeader, InvoicesOfConditionOneOrPaidInRetailAreTakenToThePayment)
{
    // Condition 1 is enough by itself, with nothing paid and outside retail. Under condition 2
    // both are needed: 100 paid in retail goes to the payment, while 100 outside retail or 0 in
    // retail does not.
    const PaymentCase cases[] = {
        { SalesDocument::Racun, 1, 0, false, true },
        { SalesDocument::Racun, 2, 100, true, true },
        { SalesDocument::Racun, 2, 100, false, false },
        { SalesDocument::Racun, 2, 0, true, false },
    };
    QList<sales::NaplataRacuna> asked;
    // Stands in for the real payment step and records each request, so the test needs no payment
    // window.
    sales::naplataRacuna() = [&](QWidget *, const sales::NaplataRacuna &r) { asked << r; };
    for (const PaymentCase &c : cases) {
        asked.clear();
        sales::naplatiRacun(
            nullptr, document(c.vrsta, QStringLiteral("3"), c.uvjet), 3, 125.255, c.vecPlaceno, c.maloprodaja);
        ASSERT_EQ(asked.size(), c.paid ? 1 : 0);
        if (c.paid) {
            // The number, the amounts and the customer have to arrive unchanged: 125.255 is handed
            // on with its third decimal.
            EXPECT_EQ(asked[0].brojRacuna, 3);
            EXPECT_EQ(asked[0].iznosRacuna, 125.255);
            EXPECT_EQ(asked[0].vecPlaceno, c.vecPlaceno);
            EXPECT_EQ(asked[0].sifraPartnera, kupac);
        }
    }
    // The handler is global and the lambda refers to the local list, so it must be taken out
    // before the test returns.
    sales::naplataRacuna() = nullptr;
}

} // namespace
