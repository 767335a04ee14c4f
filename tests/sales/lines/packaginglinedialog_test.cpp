/*
 * Drives the packaging button of the sales document window through its real dialog and checks the
 * lines that result. On a new document the line goes into the temporary table, on a loaded posted
 * document straight into the table of that document kind. The sign of the quantity decides the
 * line type: a positive one is AMB, a negative one AMP. The last test skips the window and writes
 * to two posted invoices directly, to check the balance that the customer is left with.
 */
#include "core/correctionloading.h"
#include "core/documentrows.h"
#include "kit/boundcombo.h"
#include "sales/correction/salescorrection.h"
#include "sales/lines/packaginglinedialog.h"
#include "sales/salesdocumentopening.h"
#include "sales/salesfixture.h"
#include "stock/packaging/packagingreturn.h"
#include "support/documentwindows.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTest>

#include <memory>

using namespace velto;
using sales::SalesDocumentWindow;

namespace {

// The button "Ambalaža" of the sales document window: packaging handed out
// or taken back, on a document being entered or on a posted one.
class PackagingLines : public test::SalesFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the inserts below already use its database.
        SalesFixture::SetUp();
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        customer = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac) VALUES ('K', -1)")));
        gajba = int(
            db().insert(QStringLiteral("INSERT INTO AMBALAZA (NAZIV, JED_M, CIJENA) VALUES ('Gajba', 'kom', 3.5)")));
    }
    void TearDown() override
    {
        // The windows work on the fixture's database, so they are destroyed before the base class
        // takes its part down.
        windows.clear();
        SalesFixture::TearDown();
    }

    // The next "Ambalaža" picks the crate, types the quantity and accepts.
    void enterPackaging(const QString &kolicina)
    {
        // Has to be registered before the button is clicked, because a modal dialog holds up the
        // click until it closes. The steps therefore must end by accepting the dialog. An ASSERT
        // in here leaves only this callback, not the calling test.
        test::whenModalShown([this, kolicina](QWidget *dialog) {
            auto *d = qobject_cast<sales::PackagingLineDialog *>(dialog);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->objectName(), QStringLiteral("Form43"));
            // The focus is checked further down, so the dialog is made the active window first.
            QApplication::setActiveWindow(d);
            ASSERT_TRUE(QTest::qWaitForWindowActive(d));
            d->kindCombo->setBoundValue(gajba);
            // A Qt combo box sends activated for a choice by the user, not for one set in code, so
            // the signal is sent by hand.
            emit d->kindCombo->activated(d->kindCombo->currentIndex());
            d->quantityEdit->setFocus();
            // Typing then replaces whatever quantity the dialog proposes instead of adding digits
            // to it.
            d->quantityEdit->selectAll();
            QTest::keyClicks(d->quantityEdit, kolicina);
            QTest::keyClick(d->quantityEdit, Qt::Key_Return);
            // Return in the quantity field must move on to the accept button; a second Return then
            // presses it.
            ASSERT_EQ(d->focusWidget(), d->acceptButton);
            QTest::keyClick(d->acceptButton, Qt::Key_Return);
        });
    }

    int customer = 0;
    int gajba = 0;
    std::vector<std::unique_ptr<SalesDocumentWindow>> windows;
};

TEST_F(PackagingLines, ANewDocumentTakesItAtTheDepositUntaxed)
{
    SalesDocumentWindow *w = opened([] { sales::ZapocniRacun(); });
    ASSERT_TRUE(w);
    // Without a customer the window's own check refuses.
    EXPECT_EQ(test::messageOf([&] { w->packagingButton->click(); }), QStringLiteral("Nije izabran kupac !"));
    sales::chooseRow(*w->customerCombo, { customer, QStringLiteral("K") });
    // Disabled by hand so that finding it enabled later proves that entering packaging switched it
    // on.
    w->postButton->setEnabled(false);

    // Three entries leave two lines. The 2 opens an AMB line, the -2 opens an AMP line of its own
    // instead of reducing the first, and the 1 joins the AMB line: 2 + 1 = 3 crates at 3.5 make
    // 10.5.
    for (const char *kolicina : { "2", "-2", "1" }) {
        enterPackaging(QString::fromUtf8(kolicina));
        w->packagingButton->click();
    }
    EXPECT_TRUE(w->postButton->isEnabled());
    EXPECT_EQ(w->packagingLines->rowCount(), 2);
    QSqlQuery q
        = db().exec(QStringLiteral("SELECT TIP_STAVKE, KOLICINA, NABAVNA_CIJENA, CIJENA_, VRIJEDNOST_, UKUPNO_, "
                                   "POREZ_IZNOS, GRUPA_POREZA, TIP_OPOREZIVANJA, RBR_STAVKE, BROJ_PRIMKE "
                                   "FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ? ORDER BY RBR_STAVKE"),
            { w->MultiuserRacun });
    // A second crate handed out joins the first line.
    const QVariantList expected[] = {
        { "AMB", 3.0, 3.5, 3.5, 10.5, 10.5, 0.0, QStringLiteral("AMBALAŽA"), 7, 1, 0 },
        { "AMP", -2.0, 3.5, 3.5, -7.0, -7.0, 0.0, QStringLiteral("AMBALAŽA"), 7, 2, 0 },
    };
    for (const QVariantList &row : expected) {
        ASSERT_TRUE(q.next());
        // Values are compared as text, so 3.0 matches whether the driver returns a whole or a real
        // number. The expected values follow the order of the selected columns.
        for (int i = 0; i < row.size(); ++i)
            EXPECT_EQ(q.value(i).toString(), row[i].toString()) << i;
    }
    EXPECT_FALSE(q.next());
}

TEST_F(PackagingLines, APostedDocumentGetsItStraightInItsOwnTable)
{
    // Pairs each kind with the loader that reads it back for correction. The pairing rests on the
    // order of test::postedSales, so reordering that table breaks it.
    const struct
    {
        const test::PostedSales &kind;
        std::function<core::SalesCorrection(db::Database &)> load;
    } cases[] = {
        { test::postedSales[0],
            [](db::Database &d) {
                return core::loadInvoiceForCorrection(d, skladiste, 1, godina, 4, core::SalesDocument::Racun, sales::priceRights());
            } },
        { test::postedSales[2],
            [](db::Database &d) {
                return core::loadProFormaForCorrection(d, skladiste, 1, godina, 4, sales::priceRights());
            } },
        { test::postedSales[3],
            [](db::Database &d) {
                return core::loadDeliveryNoteForCorrection(d, skladiste, godina, 4, sales::priceRights());
            } },
        { test::postedSales[4],
            [](db::Database &d) {
                return core::loadOfferForCorrection(d, skladiste, 1, godina, 4, sales::priceRights());
            } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind.lines);
        // Kinds without a book get 0 in its place.
        const core::SalesDocumentKey key { skladiste, c.kind.book ? 1 : 0, godina, 4 };
        QVariantMap header { { "DATUM", "2026-03-07" }, { "UVJET PRODAJE", 2 } };
        // The partner column is spelled with a space in the headers of kinds that have a book and
        // with an underscore in the others.
        header.insert(c.kind.book ? QStringLiteral("SIFRA PARTNERA") : QStringLiteral("SIFRA_PARTNERA"), customer);
        test::postHeader(db(), c.kind, key, header);
        test::postLine(db(), c.kind, key, QStringLiteral("ART"), 100, 25, 125);
        // The only line is moved to 5, so the packaging line must become 6; numbering by the count
        // of lines would give 2.
        db().exec(QStringLiteral("UPDATE %1 SET RBR_STAVKE = 5").arg(QLatin1String(c.kind.lines)));
        // Each window stays alive until TearDown, and being held by pointer it keeps its address
        // while the vector grows.
        windows.push_back(std::make_unique<SalesDocumentWindow>());
        SalesDocumentWindow &w = *windows.back();
        sales::applySalesCorrection(w, c.load(w.database()));
        const QString value = w.valueLabel->text();

        enterPackaging(QStringLiteral("-4"));
        w.packagingButton->click();
        EXPECT_EQ(w.packagingLines->rowCount(), 1);
        // Packaging must leave the shown value of the document as it was before the click.
        EXPECT_EQ(w.valueLabel->text(), value);
        QSqlQuery q = db().exec(QStringLiteral("SELECT KOLICINA, RBR_STAVKE, GRUPA_POREZA, COALESCE(VRIJEDNOST_, 0) "
                                               "FROM %1 WHERE TIP_STAVKE = 'AMP' AND SIFRA = ?")
                                    .arg(QLatin1String(c.kind.lines)),
            { gajba });
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toDouble(), -4);
        EXPECT_EQ(q.value(1).toInt(), 6);
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("AMBALAŽA"));
        // The query turns NULL into 0, so an unset value passes as well as a written zero.
        EXPECT_EQ(q.value(3).toDouble(), 0);
    }
}

// Crates handed out on one invoice and partly taken back on another leave
// the customer owing the difference.
TEST_F(PackagingLines, TheCustomersBalanceIsWhatWentOutLessWhatCameBack)
{
    // The packaging call below is not given the customer, so the balance can reach him only
    // through these headers.
    for (int broj : { 4, 5 }) {
        const core::SalesDocumentKey key { skladiste, 1, godina, broj };
        test::postHeader(db(), test::postedSales[0], key,
            { { "DATUM", "2026-03-07" }, { "UVJET PRODAJE", 2 }, { "SIFRA PARTNERA", customer } });
    }
    stock::UpisiAmbalazuNaDokument(db(), core::SalesDocument::Racun, { skladiste, 1, godina, 4, 0 }, gajba, 5);
    stock::UpisiAmbalazuNaDokument(db(), core::SalesDocument::Racun, { skladiste, 1, godina, 5, 0 }, gajba, -2);
    QSqlQuery q = db().exec(QStringLiteral("SELECT KOLICINA, VRIJEDNOST FROM ZADUZENOST_AMBALAZE WHERE SKLADISTE = ? "
                                           "AND GODINA = ? AND SifraPartnera = ? AND AMBALAZA = ?"),
        { skladiste, godina, customer, gajba });
    ASSERT_TRUE(q.next());
    // 5 out and 2 back leave 3 crates, worth 3 * 3.5 = 10.5, in one row although two invoices are
    // involved.
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 3);
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 10.5);
    EXPECT_FALSE(q.next());
}

} // namespace
