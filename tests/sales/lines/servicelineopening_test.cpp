/*
 * Checks the path from the sales document window through the service line dialog and back: the
 * dialog gets the customer's discount, the line lands in the right table, and the window shows the
 * new line and totals. A new document keeps its line in the temporary table under the window's own
 * number, while a posted one gets it directly in the table of its kind. Each test first arms the
 * clerk's entries with enterService() and then opens the dialog, which blocks until those entries
 * accept it.
 */
#include "core/correctionloading.h"
#include "core/documentrows.h"
#include "core/numberformat.h"
#include "kit/boundcombo.h"
#include "sales/correction/salescorrection.h"
#include "sales/lines/servicelinedialog.h"
#include "sales/lines/servicelineopening.h"
#include "sales/salesdocumentopening.h"
#include "sales/salesfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTest>

#include <memory>

using namespace velto;
using sales::SalesDocumentWindow;

namespace {

constexpr int grupaPdv = 880458552; // the template's tax group of 25 %

// The button "Usluge" of the sales document window: a service line
// entered, and the window showing it.
class ServiceLineOpening : public test::SalesFixture
{
protected:
    // The base fixture goes first because the inserts need its database. The customer's RABAT of
    // 10 is the discount expected in the dialog and in every total.
    void SetUp() override
    {
        SalesFixture::SetUp();
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        customer = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac, RABAT) VALUES ('K', -1, 10)")));
        db().exec(QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M, CIJENA, GRUPA_P) VALUES ('Servis', 'h', 100, ?)"),
            { grupaPdv });
    }
    // The windows use the database, so they go before the base fixture is torn down. Left to the
    // destructor of the member, they would outlive TearDown().
    void TearDown() override
    {
        windows.clear();
        SalesFixture::TearDown();
    }

    // Picks the service, types the quantity and accepts; the discount
    // shown is kept.
    void enterService(const QString &kolicina, QString *discount = nullptr)
    {
        // The function returns at once; the entries run later, when the dialog appears. That is
        // why kolicina and the pointer are captured by value, and why the string behind discount
        // must still exist when the dialog is opened.
        test::whenModalShown([kolicina, discount](QWidget *dialog) {
            auto *d = qobject_cast<sales::ServiceLineDialog *>(dialog);
            ASSERT_TRUE(d);
            QApplication::setActiveWindow(d);
            ASSERT_TRUE(QTest::qWaitForWindowActive(d));
            // Read before a service is picked, so it is the discount the dialog was opened with.
            if (discount)
                *discount = d->discountEdit->text();
            const int row = d->serviceCombo->findText(QStringLiteral("Servis"));
            d->serviceCombo->setCurrentIndex(row);
            emit d->serviceCombo->activated(row);
            d->quantityEdit->setFocus();
            d->quantityEdit->selectAll();
            QTest::keyClicks(d->quantityEdit, kolicina);
            QTest::keyClick(d->quantityEdit, Qt::Key_Return);
            d->acceptButton->click();
        });
    }

    // Opens a window on a posted document, loading it through the window's own database. The
    // fixture owns the window, and the returned reference stays valid when the vector grows
    // because only the pointers move.
    SalesDocumentWindow &posted(const std::function<core::SalesCorrection(db::Database &)> &load)
    {
        windows.push_back(std::make_unique<SalesDocumentWindow>());
        SalesDocumentWindow &w = *windows.back();
        sales::applySalesCorrection(w, load(w.database()));
        return w;
    }

    int customer = 0;
    std::vector<std::unique_ptr<SalesDocumentWindow>> windows;
};

TEST_F(ServiceLineOpening, ANewInvoiceShowsItsTemporaryServiceLineAndCanBePosted)
{
    SalesDocumentWindow *w = opened([] { sales::ZapocniRacun(); });
    ASSERT_TRUE(w);
    sales::chooseRow(*w->customerCombo, { customer, QStringLiteral("K") });
    // Disabled by hand, so that finding it enabled afterwards can only come from adding the line.
    w->postButton->setEnabled(false);
    QString discount;
    enterService(QStringLiteral("2"), &discount);
    sales::openServiceLineDialog(*w);
    EXPECT_EQ(discount, QStringLiteral("10"));
    EXPECT_EQ(w->serviceLines->rowCount(), 1);
    EXPECT_TRUE(w->postButton->isEnabled());
    // 2 × 100 less 10 %, under the condition "Veleprodaja" at 25 %.
    EXPECT_EQ(w->valueLabel->text(), core::formatCurrency(180));
    EXPECT_EQ(w->totalLabel->text(), core::formatCurrency(225));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"),
                  { w->MultiuserRacun }),
        1);
}

// Runs the same entry over several kinds of posted document, each with its own header, line table
// and loader. An article line is posted beforehand, so the total has to combine old and new lines.
TEST_F(ServiceLineOpening, APostedDocumentGetsTheLineStraightInItsOwnTable)
{
    const struct
    {
        // A reference into the shared array postedSales, which outlives the cases.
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
        // The 4 must match the document number passed by the loaders above. Kinds without a book
        // take 0 in its place, as the delivery note loader has no such argument.
        const core::SalesDocumentKey key { skladiste, c.kind.book ? 1 : 0, godina, 4 };
        QVariantMap header { { "DATUM", "2026-03-07" }, { "UVJET PRODAJE", 2 } };
        // The name of the partner column depends on the kind: with spaces where there is a book,
        // with an underscore where there is none.
        header.insert(c.kind.book ? QStringLiteral("SIFRA PARTNERA") : QStringLiteral("SIFRA_PARTNERA"), customer);
        test::postHeader(db(), c.kind, key, header);
        test::postLine(db(), c.kind, key, QStringLiteral("ART"), 100, 25, 125);
        SalesDocumentWindow &w = posted(c.load);
        // The article line is loaded but does not count as a service line, so the row found later
        // is the one entered here.
        ASSERT_EQ(w.serviceLines->rowCount(), 0);

        enterService(QStringLiteral("1"));
        sales::openServiceLineDialog(w);
        EXPECT_EQ(w.serviceLines->rowCount(), 1);
        // The article's 100 and the service's 100 less the customer's 10 %.
        EXPECT_EQ(w.valueLabel->text(), core::formatCurrency(190));
        // The filter on 'USL' leaves out the article line. The count is not limited to this
        // document, so it relies on no other case having put a service line in the same table.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TIP_STAVKE = 'USL'").arg(QLatin1String(c.kind.lines))),
            1);
    }
}

} // namespace
