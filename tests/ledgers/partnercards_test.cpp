// The customer and supplier cards: running balances, the closing balance
// on its side, the window's lists and sorting, an invoice opened from the
// card for correction, and the card prints.

#include "kit/boundcombo.h"
#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/plannerstatistics.h"
#include "db/values.h"
#include "kit/boundgrid.h"
#include "kit/pagedrows.h"
#include "ledgers/partnercards.h"
#include "ledgers/partnercardswindow.h"
#include "reports/limits/reportperioddialog.h"
#include "reports/printfixture.h"
#include "reports/running/reportviewerwindow.h"
#include "sales/salesdocumentwindow.h"
#include "state/childwindows.h"
#include "support/gui.h"
#include "support/pdftext.h"
#include "support/queryplans.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

namespace velto::ledgers::cardstest {
namespace {

constexpr int godina = 2026;

void clickHeader(kit::BoundGrid *grid, int column)
{
    QHeaderView *header = grid->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2));
}

StavkaKartice stavka(int partner, std::optional<double> duguje, std::optional<double> potrazuje)
{
    return { partner, QString(), QDate(godina, 1, 1), QString(), duguje, potrazuje };
}

// Each partner's balance starts from 0 at its first row, also when its rows
// come again after another partner's; a row without both amounts repeats
// the balance before it.
TEST(PartnerCardBalances, RunFromEachPartnersFirstRow)
{
    const struct
    {
        const char *what;
        QList<StavkaKartice> stavke;
        QList<double> salda;
    } cases[] = {
        { "two partners in a row", { stavka(1, 100, 0), stavka(1, 0, 30), stavka(2, 5, 0), stavka(2, 0, 20) },
            { 100, 70, 5, -15 } },
        { "credits only", { stavka(3, 0, 40), stavka(3, 0, 2.5) }, { -40, -42.5 } },
        { "debits and credits that cancel", { stavka(4, 0.1, 0), stavka(4, 0.2, 0), stavka(4, 0, 0.3) },
            { 0.1, 0.1 + 0.2, 0.1 + 0.2 - 0.3 } },
        { "an amount missing", { stavka(5, std::nullopt, 0), stavka(5, 10, 0), stavka(5, 0, std::nullopt) },
            { 0, 10, 10 } },
        { "a partner in two runs", { stavka(6, 50, 0), stavka(7, 9, 0), stavka(6, 0, 20) }, { 50, 9, -20 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QList<StavkaKartice> stavke = c.stavke;
        IzracunajSalda(stavke);
        ASSERT_EQ(stavke.size(), c.salda.size());
        for (qsizetype i = 0; i < stavke.size(); ++i)
            EXPECT_EQ(stavke[i].saldo, c.salda[i]) << "row " << i;
    }
}

// The closing balance stands on the debit side when above 0, on the credit
// side without its sign when below, and at 0 on both for a balanced or an
// empty card; a few millionths still take their side.
TEST(PartnerCardBalances, ClosingBalanceStandsOnItsSide)
{
    const auto card = [](double saldo) {
        StavkaKartice s = stavka(1, 0, 0);
        s.saldo = saldo;
        return QList<StavkaKartice> { stavka(1, 0, 0), s };
    };
    const struct
    {
        QList<StavkaKartice> kartica;
        double duguje;
        double potrazuje;
    } cases[] = {
        { card(150), 150, 0 },
        { card(-80), 0, 80 },
        { card(0), 0, 0 },
        { {}, 0, 0 },
        { card(-0.000001), 0, 0.000001 },
    };
    for (const auto &c : cases) {
        const ZavrsnoStanje stanje = zavrsnoStanje(c.kartica);
        EXPECT_EQ(stanje.duguje, c.duguje);
        EXPECT_EQ(stanje.potrazuje, c.potrazuje);
    }
}

// Warehouses 1 and 2; customers named so that Croatian order differs from
// the letters' codes; "Čavle" with a card of both warehouses worked out by
// hand:
//   01.01. opening balance (warehouse 1)   debit 100    balance 100
//   10.02. invoice 1 (warehouse 1)         debit 250    balance 350
//   20.02. payment (warehouse 1)           credit 300   balance  50
//   20.02. invoice 2 (warehouse 2)         debit  80    balance 130
// (the payment and invoice 2 share a date: the payment, of number 0,
// first). "Zagreb" owes 1 000, "Šolta" paid 40 in advance, "Cres" owes
// 500 in warehouse 2 only.
class PartnerCardsTest : public test::PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        state().SifraSkladista = 1;
        state().GodinaKnjizenja = godina;
        state().FormatBrojeva = test::formatBrojeva;
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (1, 'Veleprodaja'), (2, 'Maloprodaja')"));
        artikal = int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV) VALUES ('Vijak M8')")));
        usluga = int(db().insert(QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M) VALUES ('Montaža', 'h')")));
        zagreb = partner("Zagreb");
        cavle = partner("Čavle");
        solta = partner("Šolta");
        cres = partner("Cres");
        db().exec(QStringLiteral("INSERT INTO \"PARTNERI POCETNO STANJE\" (Skladiste, GODINA, Partner, Datum, Opis,"
                                 " Duguje, \"Potražuje\") VALUES (1, ?, ?, '2026-01-01', 'Početno stanje', 100, 0)"),
            { godina, cavle });
        invoice(1, 1, "2026-02-10", cavle, { { "ART", 2, 200 }, { "USL", 1, 50 } });
        payment(1, "2026-02-20", cavle, 300);
        invoice(2, 2, "2026-02-20", cavle, { { "ART", 1, 80 }, { "ART", 0, 0 } });
        invoice(1, 3, "2026-03-01", zagreb, { { "ART", 10, 1000 } });
        payment(1, "2026-03-05", solta, 40);
        invoice(2, 4, "2026-03-02", cres, { { "ART", 5, 500 } });
        db().exec(QStringLiteral(
                      "INSERT INTO KONTAKTI (PARTNER, DATUM, NAPOMENA) VALUES (?, '2026-02-11', 'Poslana opomena')"),
            { cavle });
    }

    void TearDown() override
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (qobject_cast<PartnerCardsWindow *>(widget) || qobject_cast<reports::ReportViewerWindow *>(widget)
                || qobject_cast<sales::SalesDocumentWindow *>(widget)) {
                if (auto *document = qobject_cast<sales::SalesDocumentWindow *>(widget))
                    document->Knjizenje = true; // closes without the question
                widget->close();
            }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PrintFixture::TearDown();
    }

    db::Database &db() { return company.db(); }

    int partner(const char *naziv)
    {
        return int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac, Dobavljac) VALUES (?, -1, -1)"),
            { QString::fromUtf8(naziv) }));
    }

    struct Line
    {
        const char *tip;
        double kolicina;
        double ukupno;
    };

    void invoice(int skladiste, int broj, const char *datum, int kupac, std::initializer_list<Line> lines)
    {
        db().exec(
            QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"SIFRA PARTNERA\","
                           " \"UVJET PRODAJE\") VALUES (?, 1, ?, ?, ?, ?, 2)"),
            { skladiste, godina, broj, QString::fromLatin1(datum), kupac });
        int rbr = 0;
        for (const Line &line : lines) {
            const bool art = QLatin1String(line.tip) == u"ART";
            db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, RBR_STAVKE,"
                                     " TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, VRIJEDNOST_, UKUPNO_)"
                                     " VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                { skladiste, godina, broj, ++rbr, QString::fromLatin1(line.tip), art ? artikal : usluga, rbr,
                    line.kolicina, line.ukupno / 1.25, line.ukupno });
        }
    }

    void payment(int skladiste, const char *datum, int kupac, double iznos)
    {
        db().exec(QStringLiteral("INSERT INTO UPLATE (Skladiste, Godina, Partner, Tip, Datum, Opis, Iznos)"
                                 " VALUES (?, ?, ?, 'žiro račun', ?, 'Uplata', ?)"),
            { skladiste, godina, kupac, QString::fromLatin1(datum), iznos });
    }

    static QList<double> balances(const QList<StavkaKartice> &kartica)
    {
        QList<double> salda;
        for (const StavkaKartice &s : kartica)
            salda << s.saldo;
        return salda;
    }

    static PartnerCardsWindow *window(const char *name)
    {
        return qobject_cast<PartnerCardsWindow *>(findChildWindow(QString::fromLatin1(name)));
    }

    // The names of the analytics grid, top to bottom.
    static QStringList names(const PartnerCardsWindow &w)
    {
        QStringList shown;
        for (int row = 0; row < w.analyticsGrid->model()->rowCount(); ++row)
            shown << w.analyticsGrid->model()->index(row, 1).data().toString();
        return shown;
    }

    static void clickRow(kit::BoundGrid *grid, int row)
    {
        QTest::mouseClick(
            grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 1)).center());
    }

    // A card print's period typed into the dialog and accepted, or the
    // dialog cancelled.
    static void answerPeriod(const char *od, const char *doDana)
    {
        test::whenModalShown([=](QWidget *shown) {
            auto *dialog = qobject_cast<reports::ReportPeriodDialog *>(shown);
            ASSERT_TRUE(dialog);
            if (!od) {
                QTest::mouseClick(dialog->cancelButton, Qt::LeftButton);
                return;
            }
            test::retype(dialog->fromEdit, QString::fromLatin1(od));
            test::retype(dialog->toEdit, QString::fromLatin1(doDana));
            QTest::mouseClick(dialog->acceptButton, Qt::LeftButton);
        });
    }

    static QList<reports::ReportViewerWindow *> viewers()
    {
        QList<reports::ReportViewerWindow *> open;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *viewer = qobject_cast<reports::ReportViewerWindow *>(widget); viewer && viewer->isVisible())
                open << viewer;
        return open;
    }

    QString pdf(reports::ReportViewerWindow *viewer)
    {
        return test::pdfText(viewer->crReport->make(), folder.filePath(QStringLiteral("kartica.pdf")));
    }

    int artikal = 0;
    int usluga = 0;
    int zagreb = 0;
    int cavle = 0;
    int solta = 0;
    int cres = 0;
};

// The customers' cards of every warehouse, and of one, run the balances
// worked out by hand, rows of one date in the order of their numbers.
TEST_F(PartnerCardsTest, CustomerCardsRunTheHandComputedBalances)
{
    const QList<StavkaKartice> sve = UcitajKartice(db(), Partneri::Kupci);
    const QList<StavkaKartice> cavleSve = KarticaPartnera(sve, cavle);
    EXPECT_EQ(balances(cavleSve), (QList<double> { 100, 350, 50, 130 }));
    ASSERT_EQ(cavleSve.size(), 4);
    EXPECT_EQ(cavleSve[2].potrazuje, 300);
    EXPECT_EQ(cavleSve[3].duguje, 80);
    EXPECT_EQ(cavleSve[3].datum, QDate(godina, 2, 20));
    EXPECT_EQ(balances(KarticaPartnera(sve, solta)), QList<double> { -40 });
    EXPECT_EQ(zavrsnoStanje(KarticaPartnera(sve, solta)).potrazuje, 40);

    const QList<StavkaKartice> prvo = UcitajKartice(db(), Partneri::Kupci, 1);
    EXPECT_EQ(balances(KarticaPartnera(prvo, cavle)), (QList<double> { 100, 350, 50 }));
    EXPECT_TRUE(KarticaPartnera(prvo, cres).isEmpty());
}

// The supplier's card runs its opening balance, invoice and payment by
// date, and its closing balance stands on the credit side.
TEST_F(PartnerCardsTest, SupplierCardShowsItsCreditTotal)
{
    const int dobavljac = partner("Đuro d.o.o.");
    db().exec(QStringLiteral("INSERT INTO \"DOBAVLJACI POCETNO STANJE\" (Partner, GODINA, Datum, Opis, Duguje,"
                             " \"Potražuje\") VALUES (?, ?, '2026-01-01', 'Početno stanje', 0, 500)"),
        { dobavljac, godina });
    db().exec(QStringLiteral("INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\", \"Račun broj\","
                             " \"Račun datum\", \"Šifra dobavljača\", \"Iznos računa sa porezom\")"
                             " VALUES (1, ?, 1, 'R-77', '2026-01-15', ?, 1000)"),
        { godina, dobavljac });
    db().exec(QStringLiteral("INSERT INTO UPLATE_URA (Godina, Partner, Tip, Datum, Opis, Iznos)"
                             " VALUES (?, ?, 'žiro račun', '2026-01-20', 'Plaćeno R-77', 600)"),
        { godina, dobavljac });

    PartnerCardsWindow::openSupplierCards();
    PartnerCardsWindow *w = window("Form177");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Kartice dobavljača"));
    EXPECT_EQ(names(*w), QStringList { QStringLiteral("Đuro d.o.o.") });
    EXPECT_EQ(balances(w->shownCard()), (QList<double> { -500, -1500, -900 }));
    ASSERT_EQ(w->cardGrid->model()->rowCount(), 3);
    EXPECT_EQ(w->cardGrid->model()->index(1, 1).data().toString(), QStringLiteral("Ulazni račun br. R-77 - Rbr.1"));
    EXPECT_EQ(w->debitLabel->text(), QStringLiteral("Duguje: 0,00"));
    EXPECT_EQ(w->creditLabel->text(), QStringLiteral("Potražuje: 900,00"));
    EXPECT_EQ(qobject_cast<QGroupBox *>(w->cardGrid->parentWidget())->title(),
        QStringLiteral("Kartica dobavljača: Đuro d.o.o."));

    answerPeriod("10.01.2026", "31.01.2026");
    QTest::mouseClick(w->printCardButton, Qt::LeftButton);
    ASSERT_EQ(viewers().size(), 1);
    const QString naslov = QStringLiteral("Kartica dobavljača : Đuro d.o.o. od 10.01.2026 do 31.01.2026");
    EXPECT_EQ(viewers().first()->windowTitle(), naslov);
    const QString text = pdf(viewers().first());
    EXPECT_TRUE(text.contains(naslov)) << text.toStdString();
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("15.01.2026"), QStringLiteral("R-77"), QStringLiteral("1.000,00"),
                                    QStringLiteral("-1.500,00")}))
        << text.toStdString();
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("Plaćeno R-77"), QStringLiteral("600,00"), QStringLiteral("-900,00")}))
        << text.toStdString();
}

// Every button of the cards opens its dialog or list, for its side.
TEST_F(PartnerCardsTest, ButtonsOpenThePaymentDialogsAndListsOfTheirSide)
{
    struct Case
    {
        const char *window;
        QPushButton *const PartnerCardsWindow::*button;
        const char *opens;
        bool modal;
    };
    const Case cases[] = {
        { "Form176", &PartnerCardsWindow::paymentButton, "Form104", true },
        { "Form176", &PartnerCardsWindow::directClosingButton, "Form103", true },
        { "Form176", &PartnerCardsWindow::laterClosingButton, "Form106", true },
        { "Form176", &PartnerCardsWindow::openingBalancesButton, "Form110", false },
        { "Form176", &PartnerCardsWindow::paymentsButton, "Form105", false },
        { "Form176", &PartnerCardsWindow::printAnalyticsButton, "Form109", true },
        { "Form177", &PartnerCardsWindow::paymentButton, "Form122", true },
        { "Form177", &PartnerCardsWindow::directClosingButton, "Form123", true },
        { "Form177", &PartnerCardsWindow::laterClosingButton, "Form124", true },
        { "Form177", &PartnerCardsWindow::openingBalancesButton, "Form110", false },
        { "Form177", &PartnerCardsWindow::paymentsButton, "Form105", false },
        { "Form177", &PartnerCardsWindow::printAnalyticsButton, "Form109", true },
    };
    for (const Case &c : cases) {
        if (QLatin1String(c.window) == QLatin1String("Form176"))
            PartnerCardsWindow::openCustomerCards();
        else
            PartnerCardsWindow::openSupplierCards();
        PartnerCardsWindow *w = window(c.window);
        ASSERT_TRUE(w) << c.window;
        QString shown;
        if (c.modal)
            test::whenModalShown([&shown](QWidget *dialog) {
                shown = dialog->objectName();
                dialog->close();
            });
        (w->*c.button)->click();
        if (!c.modal) {
            QWidget *list = findChildWindow(QLatin1String(c.opens));
            shown = list ? list->objectName() : QString();
            delete list;
        }
        EXPECT_EQ(shown, QLatin1String(c.opens)) << c.window;
    }
}

// Without a partner on the cards the window opens quietly on empty grids,
// both totals at zero.
TEST_F(PartnerCardsTest, NoCardsShowZeroTotalsWithoutAMessage)
{
    const QStringList told = test::messagesDuring([] { PartnerCardsWindow::openSupplierCards(); });
    EXPECT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();
    PartnerCardsWindow *w = window("Form177");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->analyticsGrid->model()->rowCount(), 0);
    EXPECT_EQ(w->cardGrid->model()->rowCount(), 0);
    EXPECT_EQ(w->partnerCombo->count(), 0);
    EXPECT_EQ(w->debitLabel->text(), QStringLiteral("Duguje: 0,00"));
    EXPECT_EQ(w->creditLabel->text(), QStringLiteral("Potražuje: 0,00"));
}

// The analytics list by name in Croatian order, by the amounts largest
// first at a header click; the card on show stays with its customer.
TEST_F(PartnerCardsTest, CustomerAnalyticsSortByNameAndAmounts)
{
    PartnerCardsWindow::openCustomerCards();
    PartnerCardsWindow *w = window("Form176");
    ASSERT_TRUE(w);
    EXPECT_EQ(names(*w),
        (QStringList {
            QStringLiteral("Cres"), QStringLiteral("Čavle"), QStringLiteral("Šolta"), QStringLiteral("Zagreb") }));
    EXPECT_EQ(w->debitLabel->text(), QStringLiteral("Duguje: 500,00")) << "the first customer's card";

    const struct
    {
        int column;
        QStringList order;
    } sorts[] = {
        { 4, { QStringLiteral("Zagreb"), QStringLiteral("Cres"), QStringLiteral("Čavle"), QStringLiteral("Šolta") } },
        { 2, { QStringLiteral("Zagreb"), QStringLiteral("Cres"), QStringLiteral("Čavle"), QStringLiteral("Šolta") } },
        { 3, { QStringLiteral("Čavle"), QStringLiteral("Šolta"), QStringLiteral("Cres"), QStringLiteral("Zagreb") } },
        { 1, { QStringLiteral("Cres"), QStringLiteral("Čavle"), QStringLiteral("Šolta"), QStringLiteral("Zagreb") } },
    };
    for (const auto &sort : sorts) {
        SCOPED_TRACE(sort.column);
        clickHeader(w->analyticsGrid, sort.column);
        EXPECT_EQ(names(*w), sort.order);
        EXPECT_EQ(w->analyticsGrid->model()->index(w->analyticsGrid->currentIndex().row(), 1).data().toString(),
            QStringLiteral("Cres"));
        EXPECT_EQ(w->debitLabel->text(), QStringLiteral("Duguje: 500,00"));
    }
    clickHeader(w->analyticsGrid, 2);
    clickRow(w->analyticsGrid, 0);
    EXPECT_EQ(w->debitLabel->text(), QStringLiteral("Duguje: 1.000,00"));
    EXPECT_EQ(w->shownCard().first().partner, zagreb);
}

// A customer chosen in the combo moves the analytics to their row and
// shows their card, contacts and invoices of every warehouse; the chosen
// invoice's article and service lines follow, a line of no quantity
// without a price. Opened for one warehouse, the lists hold its rows only.
TEST_F(PartnerCardsTest, ChosenCustomerShowsCardContactsAndInvoices)
{
    PartnerCardsWindow::openCustomerCards();
    PartnerCardsWindow *w = window("Form176");
    ASSERT_TRUE(w);
    test::activate(w);
    w->partnerCombo->setFocus();
    QTest::keyClick(w->partnerCombo, Qt::Key_Down);
    QTest::keyClick(w->partnerCombo, Qt::Key_Down);
    EXPECT_EQ(w->partnerCombo->currentText(), QStringLiteral("Čavle"));
    EXPECT_EQ(w->analyticsGrid->currentIndex().row(), 1);
    EXPECT_EQ(balances(w->shownCard()), (QList<double> { 100, 350, 50, 130 }));
    EXPECT_EQ(w->cardGrid->model()->index(3, 4).data().toDouble(), 130);
    EXPECT_EQ(w->debitLabel->text(), QStringLiteral("Duguje: 130,00"));
    EXPECT_EQ(w->creditLabel->text(), QStringLiteral("Potražuje: 0,00"));
    EXPECT_EQ(qobject_cast<QGroupBox *>(w->cardGrid->parentWidget())->title(), QStringLiteral("Kartica kupca: Čavle"));
    ASSERT_EQ(w->contactsGrid->model()->rowCount(), 1);
    EXPECT_EQ(w->contactsGrid->model()->index(0, 1).data().toString(), QStringLiteral("Poslana opomena"));
    QAbstractItemModel *invoices = w->invoicesGrid->model();
    ASSERT_EQ(invoices->rowCount(), 2);
    EXPECT_EQ(invoices->index(0, 3).data().toString(), QStringLiteral("Veleprodaja"));
    EXPECT_EQ(invoices->index(1, 5).data().toInt(), 2);
    EXPECT_FALSE(w->invoicesGrid->isColumnVisible(0));

    QAbstractItemModel *lines = w->invoiceLinesGrid->model();
    ASSERT_EQ(lines->rowCount(), 2);
    EXPECT_EQ(lines->index(0, 1).data().toString(), QStringLiteral("Vijak M8"));
    EXPECT_EQ(lines->index(0, 3).data().toDouble(), 100);
    EXPECT_EQ(lines->index(1, 1).data().toString(), QStringLiteral("Montaža"));
    clickRow(w->invoicesGrid, 1);
    ASSERT_EQ(lines->rowCount(), 2) << "the line of no quantity is listed too";
    EXPECT_EQ(lines->index(0, 3).data().toDouble(), 80);
    EXPECT_TRUE(lines->index(1, 3).data().isNull());

    // The other menu item reads the lists again for the current warehouse.
    PartnerCardsWindow::openCustomerCardsOfWarehouse();
    EXPECT_EQ(window("Form176"), w);
    EXPECT_EQ(names(*w), (QStringList { QStringLiteral("Čavle"), QStringLiteral("Šolta"), QStringLiteral("Zagreb") }));
    EXPECT_EQ(w->partnerCombo->count(), 3);
    EXPECT_EQ(balances(w->shownCard()), (QList<double> { 100, 350, 50 }));
    EXPECT_EQ(w->debitLabel->text(), QStringLiteral("Duguje: 50,00"));
    EXPECT_EQ(w->invoicesGrid->model()->rowCount(), 1);
}

// The lists beside a customer's card find their rows by index.
TEST_F(PartnerCardsTest, CustomerListsLookUpByIndex)
{
    if (db().onServer())
        GTEST_SKIP() << "the plans are SQLite's";
    const QVariantList racun{1, 1, godina, 1};
    EXPECT_EQ(test::fullScans(db(), kontaktiPartneraSql(), {cavle}), "");
    EXPECT_EQ(test::fullScans(db(), racuniKupcaSql(false), {cavle}), "");
    EXPECT_EQ(test::fullScans(db(), racuniKupcaSql(true), {cavle, 1}), "");
    EXPECT_EQ(test::fullScans(db(), stavkeRacunaKupcaSql(), racun + racun), "");
}

// A double-click on an invoice of the card opens it for correction.
TEST_F(PartnerCardsTest, DoubleClickedInvoiceOpensForCorrection)
{
    PartnerCardsWindow::openCustomerCards();
    PartnerCardsWindow *w = window("Form176");
    ASSERT_TRUE(w);
    clickRow(w->analyticsGrid, 1);
    ASSERT_EQ(w->invoicesGrid->model()->rowCount(), 2);
    const QPoint second = w->invoicesGrid->visualRect(w->invoicesGrid->model()->index(1, 3)).center();
    QTest::mouseClick(w->invoicesGrid->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(w->invoicesGrid->viewport(), Qt::LeftButton, {}, second);
    sales::SalesDocumentWindow *opened = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *document = qobject_cast<sales::SalesDocumentWindow *>(widget); document && document->isVisible())
            opened = document;
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->isCorrection());
    EXPECT_EQ(opened->numberEdit->text(), QStringLiteral("2"));
    EXPECT_EQ(opened->windowTitle(), QStringLiteral("Račun br.2 - Čavle"));
}

// "Ispis 1 kart." prints the card on show within the period, its balances
// run from the customer's first entry; "Ispis kartica" every customer's;
// a cancelled period prints nothing.
TEST_F(PartnerCardsTest, CardsPrintToPdfWithinThePeriod)
{
    PartnerCardsWindow::openCustomerCards();
    PartnerCardsWindow *w = window("Form176");
    ASSERT_TRUE(w);
    clickRow(w->analyticsGrid, 1);

    answerPeriod(nullptr, nullptr);
    QTest::mouseClick(w->printCardButton, Qt::LeftButton);
    EXPECT_TRUE(viewers().isEmpty());

    answerPeriod("15.02.2026", "31.12.2026");
    QTest::mouseClick(w->printCardButton, Qt::LeftButton);
    ASSERT_EQ(viewers().size(), 1);
    const QString naslov = QStringLiteral("Kartica kupca : Čavle od 15.02.2026 do 31.12.2026");
    EXPECT_EQ(viewers().first()->windowTitle(), naslov);
    QString text = pdf(viewers().first());
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    EXPECT_TRUE(text.contains(naslov)) << text.toStdString();
    EXPECT_TRUE(test::hasRow(text,
        { QStringLiteral("20.02.2026"), QStringLiteral("Uplata"), QStringLiteral("300,00"), QStringLiteral("50,00") }))
        << text.toStdString();
    EXPECT_TRUE(
        test::hasRow(text, { QStringLiteral("Račun br. 2/2026"), QStringLiteral("80,00"), QStringLiteral("130,00") }))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Početno stanje"))) << text.toStdString();
    viewers().first()->close();

    answerPeriod("01.01.2026", "31.12.2026");
    QTest::mouseClick(w->printCardsButton, Qt::LeftButton);
    ASSERT_EQ(viewers().size(), 1);
    EXPECT_EQ(viewers().first()->windowTitle(), QStringLiteral("Kartice kupaca od 01.01.2026 do 31.12.2026"));
    text = pdf(viewers().first());
    for (const char *naziv : { "Cres", "Čavle", "Šolta", "Zagreb" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(naziv))) << naziv;
    EXPECT_TRUE(test::hasRow(
        text, { QStringLiteral("Račun br. 3/2026"), QStringLiteral("1.000,00"), QStringLiteral("1.000,00") }))
        << text.toStdString();
    EXPECT_TRUE(test::hasRow(text, { QStringLiteral("Uplata"), QStringLiteral("40,00"), QStringLiteral("-40,00") }))
        << text.toStdString();
}

// A busy year of 400 partners, each a customer and a supplier, and 50 with
// no card at all, with planner statistics: 4 000 invoices of three lines in
// two warehouses, every 50th cancelled at the year's end, 2 000 payments,
// 2 000 incoming invoices, 1 000 payments to suppliers, and an opening
// balance of each side for every partner. Names begin with letters whose
// Croatian order is not their codes'; the amounts are quarters, so that
// sums come out the same in any order. No two rows of a partner's card
// share a date and number, so every card has one order.
class BusyYearCardsTest : public test::PrintFixture
{
protected:
    static constexpr int partneri = 400;

    void SetUp() override
    {
        PrintFixture::SetUp();
        state().SifraSkladista = 1;
        state().GodinaKnjizenja = godina;
        state().FormatBrojeva = test::formatBrojeva;
        db::Database &db = company.db();
        db.exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (1, 'Veleprodaja'), (2, 'Maloprodaja')"));
        const int artikal = int(db.insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV) VALUES ('Vijak M8')")));
        fill(partneri + 50, QStringLiteral(
            "INSERT INTO PARTNERI (SIFRA, NAZIV, Kupac, Dobavljac) SELECT 1000 + i, CASE i % 6 WHEN 0 THEN 'Č'"
            " WHEN 1 THEN 'C' WHEN 2 THEN 'Š' WHEN 3 THEN 'S' WHEN 4 THEN 'Ž' ELSE 'Z' END || 'artner '"
            " || CAST(i AS TEXT), -1, -1"));
        fill(4000, QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"SIFRA PARTNERA\","
                                  " \"UVJET PRODAJE\", STORNO, DATUM_STORNA) SELECT 1 + i % 2, 1, %1, i, %2, 1001 + i % %3, 2,"
                                  " CASE WHEN i % 50 = 0 THEN -1 ELSE 0 END,"
                                  " CASE WHEN i % 50 = 0 THEN '%1-12-31' END")
                           .arg(godina)
                           .arg(datum(QStringLiteral("i")))
                           .arg(partneri));
        fill(12000, QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, RBR_STAVKE, TIP_STAVKE,"
                                   " SIFRA, BROJ_PRIMKE, KOLICINA, VRIJEDNOST_, UKUPNO_)"
                                   " SELECT 1 + (1 + (i - 1) / 3) % 2, 1, %1, 1 + (i - 1) / 3, 1 + (i - 1) % 3, 'ART',"
                                   " %2, 1 + (i - 1) % 3, 1, (i % 37) * 0.2, (i % 37) * 0.25")
                            .arg(godina)
                            .arg(artikal));
        fill(2000, QStringLiteral("INSERT INTO UPLATE (Skladiste, Godina, Partner, Tip, Datum, Opis, Iznos)"
                                  " SELECT 1 + i % 2, %1, 1001 + i % %2, 'žiro račun', %3, 'Uplata ' || CAST(i AS TEXT),"
                                  " (i % 23) * 1.25")
                           .arg(godina)
                           .arg(partneri)
                           .arg(danUMjesecu(QStringLiteral("i / %1").arg(partneri), 15)));
        fill(partneri, QStringLiteral("INSERT INTO \"PARTNERI POCETNO STANJE\" (Skladiste, GODINA, Partner, Datum, Opis,"
                                      " Duguje, \"Potražuje\") SELECT 1 + i % 3 / 2, %1, 1000 + i, '%1-01-01',"
                                      " 'Početno stanje', (i % 7) * 10.5, (i % 5) * 2.75")
                               .arg(godina));
        fill(2000, QStringLiteral("INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\", \"Račun broj\","
                                  " \"Račun datum\", \"Šifra dobavljača\", \"Iznos računa sa porezom\")"
                                  " SELECT 1, %1, i, 'R-' || CAST(i AS TEXT), %2, 1001 + i % %3, (i % 89) * 2.5")
                           .arg(godina)
                           .arg(datum(QStringLiteral("i")))
                           .arg(partneri));
        fill(1000, QStringLiteral("INSERT INTO UPLATE_URA (Godina, Partner, Tip, Datum, Opis, Iznos)"
                                  " SELECT %1, 1001 + i % %2, 'žiro račun', %3, 'Plaćeno', (i % 31) * 4.25")
                           .arg(godina)
                           .arg(partneri)
                           .arg(danUMjesecu(QStringLiteral("i / %1").arg(partneri), 20)));
        fill(partneri, QStringLiteral("INSERT INTO \"DOBAVLJACI POCETNO STANJE\" (Partner, GODINA, Datum, Opis, Duguje,"
                                      " \"Potražuje\") SELECT 1000 + i, %1, '%1-01-01', 'Početno stanje', (i % 3) * 1.5,"
                                      " (i % 11) * 30.25")
                               .arg(godina));
        if (db.onServer())
            db::refreshPlannerStatistics(db);
        else
            db.exec(QStringLiteral("ANALYZE"));
    }

    void TearDown() override
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (qobject_cast<PartnerCardsWindow *>(widget))
                widget->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PrintFixture::TearDown();
    }

    void fill(int rows, const QString &insert)
    {
        company.db().exec(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(rows)
            + insert + QStringLiteral(" FROM n"));
    }

    // The date of the year of a row's number, as text: a month and a day
    // of it that come round apart.
    static QString datum(const QString &i)
    {
        return danUMjesecu(QStringLiteral("(%1) % 12").arg(i), QStringLiteral("1 + (%1) / 12 % 28").arg(i));
    }

    // The day in the month after the first that `mjeseci` counts.
    static QString danUMjesecu(const QString &mjeseci, const QVariant &dan)
    {
        const QString mjesec = QStringLiteral("(1 + (%1) % 12)").arg(mjeseci);
        const QString d = QStringLiteral("(%1)").arg(dan.toString());
        return QStringLiteral("'%1-' || CASE WHEN %2 < 10 THEN '0' ELSE '' END || CAST(%2 AS TEXT) || '-'"
                              " || CASE WHEN %3 < 10 THEN '0' ELSE '' END || CAST(%3 AS TEXT)")
            .arg(godina)
            .arg(mjesec, d);
    }

    struct Strana
    {
        const char *what;
        Partneri kartice;
        std::optional<int> skladiste;
        const char *naziv; // the name's column in both
        const char *analitika; // the totals as the design's saved query sums them
        const char *kartica; // the card rows as the design's saved query gives them
    };

    static QList<Strana> strane()
    {
        return {
            { "customers", Partneri::Kupci, std::nullopt, "Kupac",
                "SELECT \"Šifra kupca\", Kupac, Duguje, \"Potražuje\", Saldo FROM \"Kartice kupaca analitika\"",
                "SELECT \"Šifra kupca\", Kupac, Datum, Opis, \"Duguje :\", \"Potražuje :\" FROM \"Kartice kupaca\""
                " ORDER BY \"Šifra kupca\", Datum, Broj" },
            { "customers of a warehouse", Partneri::Kupci, 1, "Kupac",
                "SELECT \"Šifra kupca\", Kupac, Duguje, \"Potražuje\", Saldo"
                " FROM \"Kartice kupaca analitika po skladištima\" WHERE \"Skladište\" = 1",
                "SELECT \"Šifra kupca\", Kupac, Datum, Opis, \"Duguje :\", \"Potražuje :\" FROM \"Kartice kupaca\""
                " WHERE \"Skladište\" = 1 ORDER BY \"Šifra kupca\", Datum, Broj" },
            { "suppliers", Partneri::Dobavljaci, std::nullopt, "\"Dobavljač\"",
                "SELECT \"Šifra dobavljača\", \"Dobavljač\", Duguje, \"Potražuje\", Saldo"
                " FROM \"Kartice dobavljača analitika\"",
                "SELECT \"Šifra dobavljača\", \"Dobavljač\", Datum, Opis, \"Duguje :\", \"Potražuje :\""
                " FROM \"Kartice dobavljača\"" },
        };
    }

    // An analytics row as text: code, name and the three totals.
    static std::string row(const QVariant &sifra, const QVariant &naziv, const QVariant &duguje,
        const QVariant &potrazuje, const QVariant &saldo)
    {
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(sifra.toString(), naziv.toString())
            .arg(duguje.toDouble(), 0, 'f', 4)
            .arg(potrazuje.toDouble(), 0, 'f', 4)
            .arg(saldo.toDouble(), 0, 'f', 4)
            .toStdString();
    }

    // The analytics rows as the whole read of the saved query gives them.
    std::vector<std::string> wholeAnalytics(const Strana &strana, const QString &order)
    {
        QSqlQuery q = company.db().exec(QString::fromUtf8(strana.analitika) + QStringLiteral(" ORDER BY ") + order);
        std::vector<std::string> rows;
        while (q.next())
            rows.push_back(row(q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)));
        return rows;
    }

    static std::vector<std::string> shownAnalytics(const PartnerCardsWindow &w, int from, int to)
    {
        QAbstractItemModel *model = w.analyticsGrid->model();
        std::vector<std::string> rows;
        const auto at = [model](int row, int column) { return model->index(row, column).data(); };
        for (int r = from; r < std::min(to, model->rowCount()); ++r)
            rows.push_back(row(at(r, 0), at(r, 1), at(r, 2), at(r, 3), at(r, 4)));
        return rows;
    }

    static int code(const std::string &row) { return std::stoi(row); }

    static std::vector<std::string> slice(const std::vector<std::string> &rows, size_t from, size_t count)
    {
        from = std::min(from, rows.size());
        return { rows.begin() + from, rows.begin() + std::min(rows.size(), from + count) };
    }

    // Scrolls the analytics down until every row has come.
    static void scrollToTheEnd(PartnerCardsWindow &w)
    {
        QAbstractItemModel *model = w.analyticsGrid->model();
        while (model->canFetchMore({})) {
            const int rows = model->rowCount();
            w.analyticsGrid->scrollToBottom();
            QApplication::processEvents();
            if (model->rowCount() == rows)
                model->fetchMore({}); // as the view does when it is shown
        }
    }

    PartnerCardsWindow *open(const Strana &strana)
    {
        if (strana.kartice == Partneri::Dobavljaci)
            PartnerCardsWindow::openSupplierCards();
        else if (strana.skladiste)
            PartnerCardsWindow::openCustomerCardsOfWarehouse();
        else
            PartnerCardsWindow::openCustomerCards();
        return qobject_cast<PartnerCardsWindow *>(
            findChildWindow(QString::fromLatin1(strana.kartice == Partneri::Kupci ? "Form176" : "Form177")));
    }

    QList<StavkaKartice> wholeCard(const Strana &strana, int partner)
    {
        QSqlQuery q = company.db().exec(QString::fromUtf8(strana.kartica));
        QList<StavkaKartice> stavke;
        while (q.next())
            stavke.append({ q.value(0).toInt(), q.value(1).toString(), db::dateFromIso(q.value(2)), q.value(3).toString(),
                q.value(4).toDouble(), q.value(5).toDouble() });
        IzracunajSalda(stavke);
        return KarticaPartnera(stavke, partner);
    }

    static void expectSameCard(const QList<StavkaKartice> &shown, const QList<StavkaKartice> &whole)
    {
        ASSERT_EQ(shown.size(), whole.size());
        ASSERT_FALSE(shown.isEmpty());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(shown[i].partner, whole[i].partner);
            EXPECT_EQ(shown[i].datum, whole[i].datum);
            EXPECT_EQ(shown[i].opis, whole[i].opis);
            EXPECT_EQ(shown[i].duguje, whole[i].duguje);
            EXPECT_EQ(shown[i].potrazuje, whole[i].potrazuje);
            EXPECT_EQ(shown[i].saldo, whole[i].saldo);
        }
    }
};

// The analytics' first page, the pages that come as it is scrolled down
// and the pages of an order by the amounts hold the partners and totals
// of the whole read of the design's totals, in its order; a card, of a
// partner on the first page or one further on chosen in the list, holds
// the rows and running balance of the whole read of the cards.
TEST_F(BusyYearCardsTest, PagesHoldWhatTheWholeReadGives)
{
    constexpr int page = kit::PagedRows::pageSize;
    for (const Strana &strana : strane()) {
        SCOPED_TRACE(strana.what);
        const QString poNazivu = db::croatianOrder(QString::fromUtf8(strana.naziv));
        PartnerCardsWindow *w = open(strana);
        ASSERT_TRUE(w);
        const std::vector<std::string> whole = wholeAnalytics(strana, poNazivu);
        ASSERT_GT(int(whole.size()), page + 150) << "more than a page";
        EXPECT_EQ(w->analyticsGrid->model()->rowCount(), page) << "one page at first";
        EXPECT_EQ(shownAnalytics(*w, 0, page), slice(whole, 0, page));
        expectSameCard(w->shownCard(), wholeCard(strana, code(whole.front())));
        const ZavrsnoStanje stanje = zavrsnoStanje(w->shownCard());
        EXPECT_EQ(w->debitLabel->text(), QStringLiteral("Duguje: ") + core::formatCurrency(stanje.duguje));
        EXPECT_EQ(w->creditLabel->text(), QStringLiteral("Potražuje: ") + core::formatCurrency(stanje.potrazuje));

        // A partner further on, chosen in the list, brings the analytics'
        // rows around them and their card.
        QAbstractItemModel *partners = w->partnerCombo->model();
        while (partners->rowCount() < 250 && partners->canFetchMore({}))
            partners->fetchMore({});
        ASSERT_GE(partners->rowCount(), 250);
        w->partnerCombo->setCurrentIndex(240);
        emit w->partnerCombo->activated(240);
        const int chosen = code(whole.at(240));
        const int current = w->analyticsGrid->currentIndex().row();
        EXPECT_EQ(w->analyticsGrid->model()->index(current, 0).data().toInt(), chosen);
        EXPECT_EQ(shownAnalytics(*w, current, current + 1), slice(whole, 240, 1));
        expectSameCard(w->shownCard(), wholeCard(strana, chosen));

        // The rows before it come as the list is scrolled up, those after
        // as it is scrolled down, to the end.
        kit::PagedRows *rows = qobject_cast<kit::PagedRows *>(w->analyticsGrid->model());
        ASSERT_TRUE(rows);
        while (rows->canFetchEarlier())
            rows->fetchEarlier();
        scrollToTheEnd(*w);
        EXPECT_EQ(shownAnalytics(*w, 0, int(whole.size()) + 1), whole);

        // By the balance, largest first, the names after it, the partner on
        // show staying the current row.
        const std::vector<std::string> bySaldo = wholeAnalytics(strana, QStringLiteral("Saldo DESC, ") + poNazivu);
        clickHeader(w->analyticsGrid, 4);
        const int shown = w->analyticsGrid->currentIndex().row();
        EXPECT_EQ(w->analyticsGrid->model()->index(shown, 0).data().toInt(), chosen);
        while (rows->canFetchEarlier())
            rows->fetchEarlier();
        scrollToTheEnd(*w);
        EXPECT_EQ(shownAnalytics(*w, 0, int(whole.size()) + 1), bySaldo);
        w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The statements the cards run at open and at each partner's card are
// bounded by indexes on either engine: the analytics and the partner list
// page along the partners' names, each total summed and each partner's
// card asked for along its partner's rows (a server planning by the year's
// statistics does not hash the invoices whole to tell which partners have
// one), and a card reads its partner's rows alone.
TEST_F(BusyYearCardsTest, CardStatementsUseTheIndexesThatBoundThem)
{
    for (const Strana &strana : strane()) {
        SCOPED_TRACE(strana.what);
        for (const kit::PagedList &list : { analitikaKartica(strana.kartice, strana.skladiste, RedAnalitike::PoNazivu),
                 partneriKartica(strana.kartice, strana.skladiste) })
            for (const auto &[sql, values] : kit::PagedRows::pageStatements(list))
            {
                EXPECT_EQ(test::pageFaults(company.db(), sql, values), "") << sql.toStdString();
                EXPECT_EQ(test::hashedSubqueries(company.db(), sql, values), "") << sql.toStdString();
            }
        const UpitKartice kartica = upitKartice(strana.kartice, 1001, strana.skladiste);
        EXPECT_EQ(test::fullScans(company.db(), kartica.sql, kartica.values), "") << kartica.sql.toStdString();
        EXPECT_EQ(test::hashedSubqueries(company.db(), kartica.sql, kartica.values), "") << kartica.sql.toStdString();
    }
}

} // namespace
} // namespace velto::ledgers::cardstest
