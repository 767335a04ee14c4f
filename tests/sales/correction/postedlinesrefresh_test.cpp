#include "core/correctionloading.h"
#include "core/documentrows.h"
#include "core/numberformat.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "sales/correction/postedlinesrefresh.h"
#include "sales/correction/salescorrection.h"
#include "sales/salesfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QSqlQueryModel>

#include <memory>

using namespace velto;
using sales::SalesDocumentWindow;

namespace {

// Offers and delivery notes open for correction, refreshed after a change
// of their posted lines.
class CorrectionRefresh : public test::SalesFixture
{
protected:
    const test::PostedSales &offers = test::postedSales[4];
    const test::PostedSales &notes = test::postedSales[3];

    void post(const test::PostedSales &kind, const core::SalesDocumentKey &key, double value)
    {
        QVariantMap header { { "DATUM", "2026-03-07" }, { "UVJET PRODAJE", 2 } };
        header.insert(kind.book ? QStringLiteral("SIFRA PARTNERA") : QStringLiteral("SIFRA_PARTNERA"), customer);
        test::postHeader(db(), kind, key, header);
        test::postLine(db(), kind, key, QStringLiteral("ART"), value, value / 4, value * 1.25);
    }
    // A service line written as a line dialog writes into a posted document.
    void addService(const test::PostedSales &kind, const core::SalesDocumentKey &key)
    {
        QVariantMap line
            = test::salesLine(test::keyColumns(kind, key, kind.lineNumber), QStringLiteral("USL"), 10, 2.5, 12.5);
        test::insertRow(db(), QLatin1String(kind.lines), line);
    }
    SalesDocumentWindow &window(const std::function<core::SalesCorrection(db::Database &)> &load)
    {
        windows.push_back(std::make_unique<SalesDocumentWindow>());
        SalesDocumentWindow &w = *windows.back();
        sales::applySalesCorrection(w, load(w.database()));
        return w;
    }
    void SetUp() override
    {
        SalesFixture::SetUp();
        customer = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac) VALUES ('K', -1)")));
    }
    void TearDown() override
    {
        windows.clear();
        SalesFixture::TearDown();
    }

    int customer = 0;
    std::vector<std::unique_ptr<SalesDocumentWindow>> windows;
};

TEST_F(CorrectionRefresh, OfferShowsTheLinesAndTotalsOfItsOwnBook)
{
    const core::SalesDocumentKey book2 { skladiste, 2, godina, 4 };
    post(offers, book2, 100);
    post(offers, { skladiste, 1, godina, 4 }, 900);
    SalesDocumentWindow &w = window([&](db::Database &d) {
        return core::loadOfferForCorrection(d, skladiste, 2, godina, 4, sales::priceRights());
    });
    ASSERT_EQ(w.serviceLines->rowCount(), 0);

    addService(offers, book2);
    sales::PrikaziStavkePonudeUsluge(w);
    sales::PrikaziStavkePonudeArtikli2(w);
    sales::PrikaziStavkePonudeAmbalaza(w);
    sales::ZbrojPonude(w);
    EXPECT_EQ(w.articleLines->rowCount(), 1);
    EXPECT_EQ(w.serviceLines->rowCount(), 1);
    EXPECT_EQ(w.packagingLines->rowCount(), 0);
    EXPECT_EQ(w.valueLabel->text(), core::formatCurrency(110));
    EXPECT_EQ(w.taxLabel->text(), core::formatCurrency(27.5));
    EXPECT_EQ(w.totalLabel->text(), core::formatCurrency(137.5));
    EXPECT_FALSE(w.totalLabel->isHidden());

    // The article line deleted: no lines, zero totals.
    db().exec(QStringLiteral("DELETE FROM STAVKE_PONUDA WHERE IRA = 2"));
    sales::PrikaziStavkePonudeArtikli(w);
    sales::ZbrojPonude(w);
    EXPECT_EQ(w.articleLines->rowCount(), 0);
    EXPECT_EQ(w.totalLabel->text(), core::formatCurrency(0));
}

TEST_F(CorrectionRefresh, DeliveryNoteTotalsHideFromUsersWhoMayNotChangePrices)
{
    const core::SalesDocumentKey key { skladiste, 0, godina, 8 };
    post(notes, key, 40);
    SalesDocumentWindow &w = window([&](db::Database &d) {
        return core::loadDeliveryNoteForCorrection(d, skladiste, godina, 8, sales::priceRights());
    });
    state().VidljiveNabavneCijene = false;
    state().DozvoljenaPromjenaCijene = false;

    addService(notes, key);
    sales::PrikaziStavkeOtpremniceArtikli(w);
    sales::PrikaziStavkeOtpremniceUsluge(w);
    sales::PrikaziStavkeOtpremniceAmbalaza(w);
    sales::ZbrojOtpremnice(w);
    EXPECT_EQ(w.serviceLines->rowCount(), 1);
    EXPECT_EQ(w.totalLabel->text(), core::formatCurrency(62.5));
    for (QLabel *l : { w.valueHeading, w.taxHeading, w.totalHeading, w.valueLabel, w.taxLabel, w.totalLabel })
        EXPECT_TRUE(l->isHidden()) << qPrintable(l->objectName());
    for (int column : { 6, 9, 12, 18 })
        EXPECT_FALSE(w.articleGrid->isColumnVisible(column)) << column;
}

TEST_F(CorrectionRefresh, NumberThatIsNoNumberShowsTheErrorAndZeroTotals)
{
    const core::SalesDocumentKey key { skladiste, 0, godina, 8 };
    post(notes, key, 40);
    SalesDocumentWindow &w = window([&](db::Database &d) {
        return core::loadDeliveryNoteForCorrection(d, skladiste, godina, 8, sales::priceRights());
    });
    const QString value = w.valueLabel->text();
    w.numberEdit->setText(QStringLiteral("8a"));

    QString message;
    readMessage(message);
    sales::PrikaziStavkeOtpremniceArtikli(w);
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(w.articleLines->rowCount(), 1) << "the grid keeps its lines";

    sales::ZbrojOtpremnice(w);
    EXPECT_EQ(w.valueLabel->text(), value);
    EXPECT_EQ(w.taxLabel->text(), core::formatCurrency(0));
    EXPECT_EQ(w.totalLabel->text(), core::formatCurrency(0));
}

} // namespace
