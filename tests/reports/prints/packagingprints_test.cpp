/*
 * Runs the packaging debt window and the packaging card dialog from their menu rows over one
 * seeded set of movements, then checks the text of the PDF made from the preview. The fixture
 * first creates partners and packaging, and each test calls movements() before opening anything,
 * so the quantities expected in the reports follow from the rows inserted there. The debt window
 * is found after the menu row has run, while the modal card dialog is driven by a callback
 * registered beforehand. Both paths end in shownText(), which needs exactly one open preview.
 */
#include "core/numberformat.h"
#include "kit/boundcombo.h"
#include "reports/catalogue/reportcatalogue.h"
#include "reports/catalogue/reportrunner.h"
#include "reports/prints/packagingcarddialog.h"
#include "reports/prints/packagingdebtwindow.h"
#include "reports/salesprintfixture.h"
#include "support/gui.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Crates and bottles given to and taken back from customers of warehouse 1
// in 2012, and received from a supplier: the movements both packaging
// prints read.
class PackagingPrints : public test::SalesPrintFixture
{
protected:
    // The base set-up comes first because the customer id kupac, used below, belongs to the base
    // fixture. The ids returned by the inserts are kept for the movement rows and for choosing
    // entries in the combos.
    void SetUp() override
    {
        SalesPrintFixture::SetUp();
        state().SifraSkladista = 1;
        db().exec(QStringLiteral("UPDATE PARTNERI SET Kupac = 1 WHERE SIFRA = ?"), { kupac });
        // The doubled apostrophes are SQL escaping: the stored name is Bar 'Kod Ane', which the
        // title test expects back unchanged.
        drugiKupac = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac) VALUES ('Bar ''Kod Ane''', 1)")));
        // Kupac = 0 marks a partner that is no customer; the debt window's list must leave it out.
        dobavljac = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac) VALUES ('Pivovara d.d.', 0)")));
        gajba = packaging(QStringLiteral("Gajba pivska"), 3, QStringLiteral("3850000000011"));
        boca = packaging(QStringLiteral("Boca 0,5 l"), 0.5, QString());
    }

    // Returns the id of the new packaging. An empty barcode is bound as NULL, not as an empty
    // string, so the bottle has no code at all.
    int packaging(const QString &naziv, double cijena, const QString &barkod)
    {
        return int(db().insert(QStringLiteral("INSERT INTO AMBALAZA (NAZIV, JED_M, CIJENA, BARKOD) VALUES (?, 'kom', ?, ?)"),
            { naziv, cijena, barkod.isEmpty() ? QVariant() : QVariant(barkod) }));
    }

    // Warehouse 1, IRA 2 and year 2012 are fixed here and repeated in invoiceLine(), so header and
    // lines join on the same key as long as both get the same number. A storno of 1 makes the
    // invoice a cancelled one.
    void invoice(int broj, int partner, const QString &datum, int storno = 0)
    {
        db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"SIFRA PARTNERA\","
                                 " STORNO) VALUES (1, 2, 2012, ?, ?, ?, ?)"),
            { broj, datum, partner, storno });
    }

    // The caller chooses both the line type and the sign: packaging given out is "AMB" with a
    // positive quantity, packaging taken back is "AMP" with a negative one.
    void invoiceLine(int broj, const char *tip, int sifra, double kolicina)
    {
        db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA,"
                                 " BROJ_PRIMKE, KOLICINA) VALUES (1, 2, 2012, ?, ?, ?, 0, ?)"),
            { broj, QString::fromLatin1(tip), sifra, kolicina });
    }

    // Received 20 crates on 1 March, gave the customer 10 on invoice 7 and
    // 5 on delivery note 3 and took 4 back on invoice 8, and 100 on an
    // invoice that was cancelled; another customer has 6 crates and the
    // customer 2 bottles.
    void movements()
    {
        db().exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, \"SIFRA DOBAVLJACA\")"
                                 " VALUES (1, 2012, 5, '2012-03-01', ?)"),
            { dobavljac });
        // The receipt counts in the card's balance but not in a customer's debt: the card starts
        // at 20 crates, while the debt expected for kupac is 11.
        db().exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA)"
                                 " VALUES (1, 2012, 5, 'AMB', ?, 20)"),
            { gajba });
        invoice(7, kupac, QStringLiteral("2012-03-05"));
        invoiceLine(7, "AMB", gajba, 10);
        invoiceLine(7, "AMB", boca, 2);
        db().exec(QStringLiteral("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE, DATUM, SIFRA_PARTNERA)"
                                 " VALUES (1, 2012, 3, '2012-03-10', ?)"),
            { kupac });
        db().exec(QStringLiteral("INSERT INTO STAVKE_OTPREMNICA (SKLADISTE, GODINA, BROJ_OTPREMNICE, TIP_STAVKE, SIFRA,"
                                 " BROJ_PRIMKE, KOLICINA) VALUES (1, 2012, 3, 'AMB', ?, 0, 5)"),
            { gajba });
        invoice(8, kupac, QStringLiteral("2012-03-20"));
        // The return lowers the debt from 15 crates to 11 and raises the card's balance from 5 to
        // 9, where it shows as 4,00 received.
        invoiceLine(8, "AMP", gajba, -4);
        invoice(9, kupac, QStringLiteral("2012-03-21"), 1);
        // The quantity is large so that a cancelled invoice counted by mistake is plain to see:
        // the debt would be 111 crates instead of 11.
        invoiceLine(9, "AMB", gajba, 100);
        invoice(10, drugiKupac, QStringLiteral("2012-04-02"));
        // This line serves two checks: it belongs to another customer, so it must stay out of the
        // first one's debt, and its April date puts it outside the card's March period.
        invoiceLine(10, "AMB", gajba, 6);
    }

    // Gives an empty string when there is no preview or more than one, so a report that failed to
    // open and a stray second one both fail the callers' checks.
    QString shownText()
    {
        const QList<reports::ReportPreviewWindow *> open = previews();
        if (open.size() != 1)
            return {};
        return test::pdfText(open.first()->report(), folder.filePath(QStringLiteral("ambalaza.pdf")));
    }

    // "Zaduženost ambalaže" as its menu item opens it.
    static reports::PackagingDebtWindow *openDebtWindow()
    {
        reports::runCatalogueRow(*reports::menuReport(QStringLiteral("Zaduzenost_ambalaze")));
        // Running the menu row hands back no window here, so it is looked up among the top-level
        // widgets; hidden ones are passed over.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<reports::PackagingDebtWindow *>(w); window && window->isVisible())
                return window;
        return nullptr;
    }

    // "Rekapitulacija povratne ambalaže" as its menu item opens it, the
    // card dialog handed to `fill` and closed after it unless accepted.
    static void openCard(const std::function<void(reports::PackagingCardDialog &)> &fill)
    {
        // The callback has to be registered before the menu row runs, because the modal dialog
        // keeps control until it is closed. The lambda holds its own copy of fill.
        test::whenModalShown([fill](QWidget *shown) {
            auto *dialog = static_cast<reports::PackagingCardDialog *>(shown);
            fill(*dialog);
            // A dialog that fill left open is closed here, otherwise the call that opened it would
            // not return and the test would hang.
            if (dialog->isVisible())
                dialog->close();
        });
        reports::runCatalogueRow(*reports::menuReport(QStringLiteral("Rekapitulacija_povratne_ambalaze")));
    }

    int drugiKupac = 0;
    int dobavljac = 0;
    int gajba = 0;
    int boca = 0;
};

TEST_F(PackagingPrints, TheDebtWindowPrintsWhatTheChosenCustomerStillOwes)
{
    movements();
    reports::PackagingDebtWindow *window = openDebtWindow();
    ASSERT_TRUE(window);
    QStringList offered;
    for (int row = 0; row < window->customerCombo->count(); ++row)
        offered << window->customerCombo->itemText(row);
    EXPECT_EQ(offered.join(QLatin1Char('/')), QStringLiteral("Bar 'Kod Ane'/Kupac j.d.o.o./Kupac u maloprodaji"))
        << "only customers, in Croatian order";

    // Accepting without a customer gives one message and no report, and the window stays open for
    // the steps below.
    EXPECT_EQ(test::messagesDuring([&] { window->acceptButton->click(); }),
        QStringList { QStringLiteral("Nije izabran partner.") });
    EXPECT_TRUE(previews().isEmpty());

    // QPointer turns null when the window is destroyed, so the check below doesn't touch a
    // dangling pointer; the plain window pointer must not be used after that.
    QPointer<reports::PackagingDebtWindow> alive(window);
    window->customerCombo->setBoundValue(kupac);
    window->acceptButton->click();
    // A deferred deletion waits for an event loop, and none runs here, so the pending delete
    // events are delivered by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive) << "the window goes once its report is made";
    const QString text = shownText();
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    EXPECT_TRUE(text.contains(QStringLiteral("Zaduženost ambalaže po partneru Kupac j.d.o.o."))) << text.toStdString();
    // 10 + 5 - 4 crates at 3,00; the cancelled invoice and the other
    // customer's crates take no part.
    EXPECT_TRUE(test::hasRow(text, { QStringLiteral("Gajba pivska"), QStringLiteral("11,00"), QStringLiteral("3,00"),
                                       QStringLiteral("33,00") }))
        << text.toStdString();
    EXPECT_TRUE(test::hasRow(
        text, { QStringLiteral("Boca 0,5 l"), QStringLiteral("2,00"), QStringLiteral("0,50"), QStringLiteral("1,00") }));
    // The total of both rows: 33,00 for the crates and 1,00 for the bottles.
    EXPECT_TRUE(text.contains(QStringLiteral("34,00")));
}

TEST_F(PackagingPrints, ACustomerNameWithApostrophesStaysWholeInTheTitle)
{
    movements();
    reports::PackagingDebtWindow *window = openDebtWindow();
    ASSERT_TRUE(window);
    window->customerCombo->setBoundValue(drugiKupac);
    window->acceptButton->click();
    const QString text = shownText();
    EXPECT_TRUE(text.contains(QStringLiteral("Zaduženost ambalaže po partneru Bar 'Kod Ane'"))) << text.toStdString();
    // 6 crates at 3,00 make 18,00; the price cell is left out of the expected row.
    EXPECT_TRUE(test::hasRow(text, { QStringLiteral("Gajba pivska"), QStringLiteral("6,00"), QStringLiteral("18,00") }));
}

TEST_F(PackagingPrints, TheCardListsThePeriodsMovementsWithTheirBalance)
{
    movements();
    openCard([this](reports::PackagingCardDialog &dialog) {
        dialog.packagingCombo->setBoundValue(gajba);
        dialog.fromEdit->setText(QStringLiteral("01.03.2012"));
        dialog.toEdit->setText(QStringLiteral("31.03.2012"));
        dialog.acceptButton->click();
    });
    const QString text = shownText();
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    EXPECT_TRUE(text.contains(QStringLiteral("Kartica ambalaže Gajba pivska od 01.03.2012 do 31.03.2012")));
    // The last three cells of a full row are received, issued and balance. The balance runs 20,
    // then 20 - 10 = 10, 10 - 5 = 5 and 5 + 4 = 9. Some rows name fewer cells than the report
    // prints.
    const struct
    {
        QStringList row;
    } rows[] = {
        { { QStringLiteral("01.03.2012"), QStringLiteral("Primka"), QStringLiteral("5"), QStringLiteral("Pivovara d.d."),
            QStringLiteral("20,00"), QStringLiteral("0,00"), QStringLiteral("20,00") } },
        { { QStringLiteral("05.03.2012"), QStringLiteral("Račun"), QStringLiteral("7"), QStringLiteral("Kupac j.d.o.o."),
            QStringLiteral("0,00"), QStringLiteral("10,00"), QStringLiteral("10,00") } },
        { { QStringLiteral("10.03.2012"), QStringLiteral("Otpremnica"), QStringLiteral("3"), QStringLiteral("5,00"),
            QStringLiteral("5,00") } },
        { { QStringLiteral("20.03.2012"), QStringLiteral("Račun"), QStringLiteral("8"), QStringLiteral("4,00"),
            QStringLiteral("0,00"), QStringLiteral("9,00") } },
    };
    for (const auto &r : rows)
        EXPECT_TRUE(test::hasRow(text, r.row)) << r.row.join(QLatin1Char(' ')).toStdString() << "\n" << text.toStdString();
    // Each of these dates belongs to a single movement, so its absence shows that the movement was
    // left out.
    EXPECT_FALSE(text.contains(QStringLiteral("02.04.2012"))) << "after the period";
    EXPECT_FALSE(text.contains(QStringLiteral("21.03.2012"))) << "a cancelled invoice";
}

// One dialog goes through all the steps in turn: each refused accept leaves it open with its
// fields as they were, and the last click closes it.
TEST_F(PackagingPrints, TheCardDialogTakesAScannedPackagingAndChecksItsDates)
{
    movements();
    openCard([this](reports::PackagingCardDialog &dialog) {
        // Key presses and the focus checks depend on an active window, so the test waits for that
        // before typing.
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_EQ(dialog.fromEdit->text(), QStringLiteral("01.01.2012"));
        EXPECT_EQ(dialog.toEdit->text(), QStringLiteral("31.12.2012")) << "a past year ends on 31 December";

        // Without the scanner's Ctrl+B the typed text is looked up by name only.
        QLineEdit *typed = dialog.packagingCombo->lineEdit();
        typed->setFocus();
        QTest::keyClicks(typed, QStringLiteral("3850000000011"));
        QTest::keyClick(typed, Qt::Key_Return);
        EXPECT_TRUE(dialog.packagingCombo->boundText().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), dialog.fromEdit);

        // Return has moved the focus to the start date, so the combo needs it back, and the digits
        // typed before must go or they would run into the scanned code.
        typed->setFocus();
        typed->clear();
        QTest::keyClick(typed, Qt::Key_B, Qt::ControlModifier);
        QTest::keyClicks(typed, QStringLiteral("3850000000011"));
        QTest::keyClick(typed, Qt::Key_Return);
        EXPECT_EQ(dialog.packagingCombo->boundText().toInt(), gajba);
        EXPECT_EQ(dialog.packagingCombo->currentText(), QStringLiteral("Gajba pivska"));
        EXPECT_EQ(QApplication::focusWidget(), dialog.fromEdit);

        // A date is checked when its field loses the focus, which is why the focus is moved after
        // each text is set. Here the short form is completed to 01.03.2012 without a message.
        dialog.fromEdit->setText(QStringLiteral("1.3.12"));
        EXPECT_TRUE(test::messagesDuring([&] { dialog.toEdit->setFocus(Qt::TabFocusReason); }).isEmpty());
        EXPECT_EQ(dialog.fromEdit->text(), QStringLiteral("01.03.2012"));
        dialog.toEdit->setText(QStringLiteral("31.13.2012"));
        EXPECT_EQ(test::messagesDuring([&] { dialog.fromEdit->setFocus(Qt::TabFocusReason); }),
            QStringList { QStringLiteral("Nije ispravno upisan datum. Biti će postavljen današnji datum.") });
        EXPECT_EQ(dialog.toEdit->text(), core::formatDate(QDate::currentDate()));

        // The focus is on the start date by now and click() doesn't move it, so this text meets
        // the accept button's own check, which refuses it and doesn't put in today's date.
        dialog.toEdit->setText(QStringLiteral("nije datum"));
        EXPECT_EQ(test::messagesDuring([&] { dialog.acceptButton->click(); }),
            QStringList { QStringLiteral("Datumi nisu ispravno upisani.") });
        EXPECT_TRUE(previews().isEmpty());

        // With the dates valid again, the missing packaging is the one thing left to refuse.
        dialog.toEdit->setText(QStringLiteral("31.03.2012"));
        dialog.packagingCombo->setCurrentIndex(-1);
        EXPECT_EQ(test::messagesDuring([&] { dialog.acceptButton->click(); }),
            QStringList { QStringLiteral("Nije izabrana ambalaža.") });

        dialog.packagingCombo->setBoundValue(gajba);
        dialog.acceptButton->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    // The period in the title starts with the date entered as 1.3.12, so the report uses the
    // completed form.
    EXPECT_TRUE(shownText().contains(QStringLiteral("Kartica ambalaže Gajba pivska od 01.03.2012 do 31.03.2012")));
}

} // namespace
