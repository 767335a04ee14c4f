#include "sales/invoices/invoicebrowser.h"

#include "kit/boundgrid.h"
#include "reports/browser/documentbrowserwindow.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/engine/stocklots.h"
#include "support/documentwindows.h"
#include "support/gui.h"
#include "support/shopcompany.h"
#include "support/stockpostings.h"

#include <QItemSelectionModel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace velto::test::invoicebrowser {
namespace {

using shopcompany::store;
using shopcompany::wholesaleBook;
using shopcompany::year;

const QDate saleDay(2026, 12, 17);

// Three invoices of the store's wholesale book, each of one Čokolada off
// the lot of a receiving note, in the browser the invoice list opens.
class InvoiceBrowser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const shopcompany::Made made = shopcompany::make(company.db());
        cokolada = made.goods[0];
        lot = postReceivingNote(company.db(),
            { store, year, QDate(2026, 12, 1), made.dobavljac, QStringLiteral("Kraš d.d."), stock::metodaFifo,
                { { cokolada, 10, 6, 10 } } });
        for (int i = 0; i < 3; ++i) {
            SalesSale sale(company.db(),
                { core::SalesDocument::Racun, store, year, store, wholesaleBook, saleDay, stock::metodaFifo });
            sale.enter({ cokolada, lot, 1, 6, 10, 0 });
            invoices << sale.post();
        }
        // Sold to the supplier on wholesale terms.
        company.db().exec(QStringLiteral("UPDATE RACUNI SET \"SIFRA PARTNERA\" = ?, \"UVJET PRODAJE\" = 2"),
            { made.dobavljac });
        logOn(company.path());
        state().SifraSkladista = store;
        state().GodinaKnjizenja = year;
        state().FormatBrojeva = formatBrojeva;
        state().VidljiveNabavneCijene = true;
    }

    void TearDown() override
    {
        closeDocumentWindows();
        state() = ProgramState();
    }

    std::unique_ptr<reports::DocumentBrowserWindow> browse(bool brisanjeRacuna)
    {
        QWidget list;
        list.show();
        sales::prikaziRacuneTablicno(&list, wholesaleBook, brisanjeRacuna);
        EXPECT_FALSE(list.isVisible());
        return std::unique_ptr<reports::DocumentBrowserWindow>(
            qobject_cast<reports::DocumentBrowserWindow *>(findChildWindow(QStringLiteral("Form112"))));
    }

    int stillPosted()
    {
        return company.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ?"),
                { store, wholesaleBook, year })
            .toInt();
    }

    TempCompany company;
    int cokolada = 0;
    int lot = 0;
    QList<int> invoices;
};

// "Briši" and "Izaberi" show only to a user who may delete invoices.
TEST_F(InvoiceBrowser, DeletionShowsOnlyWithTheRight)
{
    for (const bool right : { false, true }) {
        const auto browser = browse(right);
        ASSERT_TRUE(browser);
        EXPECT_EQ(browser->windowTitle(), QStringLiteral("Računi"));
        EXPECT_EQ(browser->deleteButton->isVisible(), right);
        EXPECT_EQ(browser->markButton->isVisible(), right);
        EXPECT_EQ(browser->grid->model()->rowCount(), 3);
    }
}

// Three chosen invoices of which the middle one is tied to a
// specifikacija: the other two go with their goods back on the lot, the
// refusal is told, and the list comes back without them.
TEST_F(InvoiceBrowser, DeletesTheChosenInvoicesPastARefusedOne)
{
    company.db().exec(QStringLiteral("INSERT INTO SPECIFIKACIJE (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE, IRA, "
                                     "GODINA_RACUNA, BROJ_RACUNA) VALUES (?, ?, 1, ?, ?, ?)"),
        { store, year, wholesaleBook, year, invoices[1] });
    const auto browser = browse(true);
    ASSERT_TRUE(browser);
    browser->grid->selectAll();
    const QStringList told = messagesDuring([&] { browser->deleteButton->click(); },
        [](const QMessageBox &) { return QStringLiteral("Da"); });
    EXPECT_EQ(told,
        QStringList({ "Želite li izbrisati račune!", "Ovaj račun nemožete izbrisati jer je na njega vezana specifikacija." }));
    EXPECT_EQ(stillPosted(), 1);
    ASSERT_EQ(browser->grid->model()->rowCount(), 1);
    EXPECT_EQ(browser->grid->model()->index(0, 5).data(Qt::EditRole).toInt(), invoices[1]);
    EXPECT_DOUBLE_EQ(company.db()
                         .scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                                "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                             { store, year, lot, cokolada })
                         .toDouble(),
        9);
}

// "Prihvati" opens the chosen invoice for correction in a new sales
// document window; the browser stays.
TEST_F(InvoiceBrowser, OpensTheChosenInvoiceForCorrection)
{
    const auto browser = browse(true);
    ASSERT_TRUE(browser);
    browser->grid->selectRow(2);
    browser->acceptButton->click();
    kit::DocumentWindow *window = documentWindow(QStringLiteral("Form24"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Tag(), QStringLiteral("ISPRAVAK"));
    EXPECT_TRUE(browser->isVisible());
}

} // namespace
} // namespace velto::test::invoicebrowser
