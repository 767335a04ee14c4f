/*
 * Checks the windows that list posted document numbers: what they show page by page, how their
 * page statements read the tables, and which menu item opens which of them. One table of lists
 * drives both the filling of the database and the first two tests, so an entry added there is
 * filled and tested without further code. The third test goes through the bound menu instead and
 * catches each dialog as it is shown. Every table gets the same numbers under several warehouses
 * and years, so a list that reads outside its own place shows numbers twice.
 */
#include "menuitems.h"

#include "admin/letterlistwindow.h"
#include "db/plannerstatistics.h"
#include "db/transaction.h"
#include "kit/pagedrows.h"
#include "kit/statustext.h"
#include "production/workorderlistwindow.h"
#include "purchasing/purchaseorderlistwindow.h"
#include "purchasing/receivingnotelistwindow.h"
#include "reports/shelf/receivingnotelabelpicker.h"
#include "sales/deliverynotes/deliverynotelistwindow.h"
#include "sales/itemisations/itemisationlistwindow.h"
#include "sales/offers/offerpickerwindow.h"
#include "sales/reservations/reservationlistwindow.h"
#include "sales/situations/situationlistwindow.h"
#include "stock/notes/stocknotelistwindow.h"
#include "stock/pricechanges/postedpricechangesdialog.h"
#include "stock/stocktaking/lotremovallistwindow.h"
#include "stock/stocktaking/lotremovals.h"
#include "stock/stocktaking/postedstocktakingswindow.h"
#include "stock/transfers/transferlist.h"
#include "support/documentwindows.h"
#include "support/gui.h"
#include "support/queryplans.h"
#include "support/tempcompany.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include <functional>
#include <memory>
#include <tuple>

#include <gtest/gtest.h>

namespace velto::test::postednumberlists {
namespace {

// A list of posted numbers as a menu opens it, and the table whose
// numbers it lists: of a warehouse and year, some also of a book.
struct NumberList
{
    const char *name;
    // Two entries may name the same table, as the two lists of PRIMKE do.
    const char *table;
    // Put into the SQL as it stands, so a column name with a space carries its own quotes.
    const char *number;
    // True where the rows are also kept by IRA, which then stands between the warehouse and the
    // year in the inserted columns.
    bool byBook;
    // Builds a new window at each call, owned by the caller. The construction waits for the call,
    // so that it comes after SetUp has logged on and filled the tables.
    std::function<reports::PostedNumberChooser *()> open;
};

const QList<NumberList> &numberLists()
{
    using stock::LotRemovalListWindow;
    static const QList<NumberList> lists {
        { "ponude", "PONUDE", "\"BROJ RACUNA\"", true,
            [] { return new sales::OfferPickerWindow(core::SalesDocument::Ponuda); } },
        { "predračuni", "PREDRACUNI", "\"BROJ RACUNA\"", true,
            [] { return new sales::OfferPickerWindow(core::SalesDocument::Predracun); } },
        { "otpremnice", "OTPREMNICE", "BROJ_OTPREMNICE", false, [] { return new sales::DeliveryNoteListWindow; } },
        { "specifikacije", "SPECIFIKACIJE", "BROJ_SPECIFIKACIJE", false,
            [] { return new sales::ItemisationListWindow; } },
        { "situacije", "SITUACIJE", "BROJ", false, [] { return new sales::SituationListWindow; } },
        { "rezervacije", "REZERVACIJE", "\"BROJ REZERVACIJE\"", false,
            [] { return new sales::ReservationListWindow; } },
        { "primke", "PRIMKE", "\"BROJ PRIMKE\"", false, [] { return new purchasing::ReceivingNoteListWindow; } },
        { "primke deklaracija", "PRIMKE", "\"BROJ PRIMKE\"", false,
            [] { return new reports::ReceivingNoteLabelPicker(reports::LabelKind::Declarations); } },
        { "narudžbenice", "NARUDZBENICE", "BROJ_NARUDZBENICE", false,
            [] { return new purchasing::PurchaseOrderListWindow; } },
        { "radni nalozi", "RADNI_NALOZI", "BROJ_RADNOG_NALOGA", false,
            [] { return new production::WorkOrderListWindow; } },
        { "međuskladišnice", "MEDUSKLADISNICE", "BROJ_MEDUSKLADISNICE", false,
            [] { return new stock::TransferListWindow; } },
        { "izdatnice", "IZDATNICE", "BROJ", false,
            [] { return new stock::StockNoteListWindow(stock::StockNote::Izdatnica); } },
        { "povratnice", "POVRATNICE", "BROJ", false,
            [] { return new stock::StockNoteListWindow(stock::StockNote::Povratnica); } },
        { "rashodi", "RASHODI", "BROJ_RASHODA", false,
            [] { return new LotRemovalListWindow(stock::rashod(), LotRemovalListWindow::writeOffs, {}); } },
        { "odjave", "ODJAVE", "BROJ_ODJAVE", false,
            [] { return new LotRemovalListWindow(stock::odjava(), LotRemovalListWindow::stockRemovals, {}); } },
        { "povratnice dobavljačima", "POVRATNICE_DOBAVLJACIMA", "BROJ_POVRATNICE_DOBAVLJACU", false,
            [] {
                return new LotRemovalListWindow(
                    stock::povratnicaDobavljacu(), LotRemovalListWindow::supplierReturns, {});
            } },
        { "inventure", "INVENTURE", "BROJ_INVENTURE", false, [] { return new stock::PostedStocktakingsWindow; } },
        { "izmjene cijena", "IZMJENE_CIJENA", "BROJ_IZMJENE_CIJENA", false,
            [] { return new stock::PostedPriceChangesDialog; } },
        { "dopisi", "DOPISI", "BROJ_DOPISA", false, [] { return new admin::LetterListWindow; } },
    };
    return lists;
}

// Both ends are included, which makes 250 numbers. The paging test reaches the last one after two
// scrolls, which fits a page of 84 to 125 numbers; another page size needs another range.
constexpr int first = 100;
constexpr int last = 349;
// The inserted date 2024-03-05 as the windows write it; showsDate looks for exactly this text.
const QString datum = QStringLiteral("05.03.2024");

// A busy year of every list: numbers 100 to 349 of the working warehouse
// and year (of book 1 where a book keeps them), beside as many of another
// warehouse, of another year and of book 2, and the planner's statistics
// gathered.
class BusyNumberLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The windows are opened without being given a company, warehouse or year, so the log-on
        // comes before any of them.
        logOn(company.path());
        db::Database &db = company.db();
        db::Transaction transaction(db);
        QSet<QString> filled;
        for (const NumberList &list : numberLists()) {
            // A table named by two entries is filled once; a second round would write each of its
            // numbers again.
            if (filled.contains(QLatin1String(list.table)))
                continue;
            filled << QLatin1String(list.table);
            // The order of these columns is the order of the values in each place below:
            // warehouse, book, year. A change to one needs the same change to the other.
            const QString columns
                = list.byBook ? QStringLiteral("SKLADISTE, IRA, GODINA") : QStringLiteral("SKLADISTE, GODINA");
            // One placeholder for each value of a place. The number itself is not bound, as it
            // comes from the recursive query, so the date is the only value that follows them.
            const QString keys = list.byBook ? QStringLiteral("?, ?, ?") : QStringLiteral("?, ?");
            // The first place is the one the lists should show, the others differ from it in one
            // value each. The query below starts at 349 and steps down while the number is above
            // 100, so each place gets 250 rows: 750 for a table, 1000 for one with books.
            QList<QVariantList> places { { skladiste, godina }, { skladiste + 1, godina }, { skladiste, godina - 1 } };
            if (list.byBook) {
                places = { { skladiste, 1, godina }, { skladiste + 1, 1, godina }, { skladiste, 1, godina - 1 },
                    { skladiste, 2, godina } };
            }
            // Written from the highest down, so that no order of writing shows.
            for (const QVariantList &place : std::as_const(places))
                db.exec(QStringLiteral("INSERT INTO %1 (%2, %3, DATUM) WITH RECURSIVE N (B) AS (SELECT %5 UNION ALL "
                                       "SELECT B - 1 FROM N WHERE B > %6) SELECT %4, B, ? FROM N")
                            .arg(QLatin1String(list.table), columns, QLatin1String(list.number), keys)
                            .arg(last)
                            .arg(first),
                    place + QVariantList { QStringLiteral("2024-03-05") });
        }
        // Committed before the statistics are gathered, so that they are taken from the filled
        // tables.
        transaction.commit();
        db::refreshPlannerStatistics(db);
        if (!db.onServer())
            db.exec(QStringLiteral("ANALYZE"));
    }

    // The texts a list should hold, both ends included: 100 and 102 give "100", "101", "102".
    static QStringList numbers(int from, int to)
    {
        QStringList shown;
        for (int broj = from; broj <= to; ++broj)
            shown << QString::number(broj);
        return shown;
    }

    // Takes the rows read so far, in the order shown, so that comparing with numbers() catches a
    // wrong order, a gap and a repeated number alike.
    static QStringList listed(const reports::PostedNumberChooser &window)
    {
        QStringList shown;
        for (int row = 0; row < window.numberList->count(); ++row)
            shown << window.numberList->item(row)->text();
        return shown;
    }

    // The list scrolled to its end, as the user drags it there.
    static void scrollToEnd(reports::PostedNumberChooser &window)
    {
        // Lets the pending layout work finish first, since the range of the scroll bar depends on
        // it.
        QApplication::processEvents();
        QScrollBar *bar = window.numberList->verticalScrollBar();
        // With a maximum of 0 the bar could not move and nothing would ask for a further page. A
        // failure here leaves only this helper; the calling test goes on.
        ASSERT_GT(bar->maximum(), 0);
        bar->setValue(bar->maximum());
        QApplication::processEvents();
    }

    // A label counts only when the date is its whole text, not a part of it.
    static bool showsDate(const reports::PostedNumberChooser &window)
    {
        for (const QLabel *label : window.findChildren<QLabel *>())
            if (label->text() == datum)
                return true;
        return false;
    }

    // Each test gets a fixture object of its own and so a company of its own; rows added by one
    // test do not reach another.
    TempCompany company;
};

// Each list shows its first page as it opens and the next as it is
// scrolled to its end, in the order of all its numbers; a number beyond
// the pages read is still chosen by typing it.
TEST_F(BusyNumberLists, ShowTheirNumbersAPageAtATime)
{
    constexpr int page = kit::PagedRows::pageSize;
    for (const NumberList &list : numberLists()) {
        SCOPED_TRACE(list.name);
        // Deleted at the end of each round, so no earlier list is still open beside the next.
        const std::unique_ptr<reports::PostedNumberChooser> window(list.open());
        window->show();
        // Showing the window alone must not read a second page, so exactly one page is expected
        // before the first scroll.
        EXPECT_EQ(listed(*window), numbers(first, first + page - 1));
        scrollToEnd(*window);
        EXPECT_EQ(listed(*window), numbers(first, first + 2 * page - 1));
        scrollToEnd(*window);
        EXPECT_EQ(listed(*window), numbers(first, last));

        // Emptied first and checked to show no date, so that the date found afterwards comes from
        // the typed number.
        window->numberEdit->clear();
        EXPECT_FALSE(showsDate(*window));
        QTest::keyClicks(window->numberEdit, QString::number(last));
        EXPECT_TRUE(showsDate(*window));
    }
}

// Every page of each list reads along its table's key with a limit, on
// either engine.
TEST_F(BusyNumberLists, EveryPageReadsAlongTheTablesKey)
{
    for (const NumberList &list : numberLists()) {
        SCOPED_TRACE(list.name);
        const std::unique_ptr<reports::PostedNumberChooser> window(list.open());
        // Taken from the opened window, so the statements examined below are built from the
        // description that this window itself uses.
        const kit::PagedRows *pages = window->findChild<kit::PagedRows *>();
        ASSERT_TRUE(pages);
        // Makes sure the plans are judged for the table the fixture has filled under this entry.
        ASSERT_EQ(pages->list().table, QLatin1String(list.table));
        const QList<std::pair<QString, QVariantList>> statements
            = kit::PagedRows::pageStatements(pages->list(), { 200 });
        // The first page, the next and the one before.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(pageFaults(company.db(), statements.at(i).first, statements.at(i).second), "")
                << statements.at(i).first.toStdString();
    }
}

// Each item of "Pregledi" says what it shows and opens its list of the
// working warehouse's and year's documents, the sales lists on book 1: the first page holds each
// number once, though other warehouses, years and books have the same.
TEST_F(BusyNumberLists, EveryBrowseItemListsTheWarehousesAndYearsDocuments)
{
    // These two tables have menu items below but no entry in numberLists, so SetUp has not filled
    // them. They get the same numbers in the same places here.
    db::Database &db = company.db();
    for (const auto &[table, number, byBook] :
         { std::tuple{"RACUNI", "\"BROJ RACUNA\"", true}, std::tuple{"RADNI_NALOZI_DORADA", "BROJ_RADNOG_NALOGA", false} }) {
        // The key placeholders end in a comma and are followed by those of the number and the
        // date, so a table with books binds five values: warehouse, book, year, number, date.
        QList<QVariantList> places { { skladiste, godina }, { skladiste + 1, godina }, { skladiste, godina - 1 } };
        if (byBook)
            places = { { skladiste, 1, godina }, { skladiste + 1, 1, godina }, { skladiste, 1, godina - 1 },
                { skladiste, 2, godina } };
        for (const QVariantList &place : std::as_const(places))
            for (int broj = first; broj <= last; ++broj)
                db.exec(QStringLiteral("INSERT INTO %1 (%2, %3, DATUM) VALUES (%4?, ?)")
                            .arg(QLatin1String(table),
                                byBook ? QStringLiteral("SKLADISTE, IRA, GODINA") : QStringLiteral("SKLADISTE, GODINA"),
                                QLatin1String(number), byBook ? QStringLiteral("?, ?, ?, ") : QStringLiteral("?, ?, ")),
                    place + QVariantList { broj, QStringLiteral("2024-03-05") });
    }
    db.exec(QStringLiteral("INSERT INTO KORISNICI (Username) VALUES ('Pregled')"));
    state().Korisnik = QStringLiteral("Pregled");

    QLabel statusPanel;
    kit::setStatusLabel(&statusPanel);
    // The label is a local that the status text code keeps a pointer to. Declared after the label,
    // the guard runs before the label is destroyed, also when the test ends early.
    const auto noPanel = qScopeGuard([] { kit::setStatusLabel(nullptr); });
    // Parent of all the actions in the hash, so it has to live as long as they are triggered.
    QObject context;
    const QHash<QString, QAction *> items = everyItem(context);
    const struct
    {
        const char *item;
        const char *window;
        // The leading space is part of the text and is compared too.
        const char *status;
    } cases[] = {
        { "Pregledi_primke", "Form23", " Pregled primki" },
        { "Pregledi_racuni", "Form25", " Pregled računa" },
        { "Pregledi_otpremnice", "Form153", " Pregled otpremnica" },
        { "Pregledi_izmjene_cijena", "Form31", " Pregled izmjena cijena" },
        { "Pregledi_meduskladisnice", "Form30", " Pregled međuskladišnica" },
        { "Pregledi_povratnice_dobavljacima", "Form139", " Pregled povratnica dobavljačima" },
        { "Pregledi_radni_nalozi", "Form59", " Pregled radnih naloga" },
        { "Pregledi_radni_nalozi_dorada", "Form171", " Pregled radnih naloga dorade" },
        { "Pregledi_specifikacije", "Form87", " Pregled specifikacija" },
        { "Pregledi_rashodi", "Form146", " Pregled rashoda" },
        { "Pregledi_odjave", "Form156", " Pregled odjava" },
        { "Pregledi_izdatnice", "Form194", " Pregled izdatnica" },
        { "Pregledi_povratnice", "Form195", " Pregled povratnica" },
        { "Pregledi_ponude", "Form41", " Pregled ponuda" },
        { "Pregledi_predracuni", "Form179", " Pregled predračuna" },
        { "Pregledi_situacije", "Form189", " Pregled situacija" },
        { "Pregledi_narudzbenice", "Form45", " Pregled narudžbenica" },
        { "Pregledi_rezervacije", "Form96", " Pregled rezervacija" },
        { "Pregledi_inventure", "Form52", " Pregled inventura" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        // Fresh for each item: if no dialog appears, both stay empty and the comparisons below
        // fail instead of passing on the values of the item before.
        QString shown;
        QStringList firstPage;
        // Set up before the trigger, because the dialog is looked at and closed while the trigger
        // is still running.
        whenModalShown([&](QWidget *dialog) {
            shown = dialog->objectName();
            // A dialog of another class leaves the first page empty, which the last comparison
            // reports.
            if (auto *list = qobject_cast<reports::PostedNumberChooser *>(dialog))
                firstPage = listed(*list);
            dialog->close();
        });
        // Cleared so that the text of the previous item cannot stand in for one this item failed
        // to set.
        kit::setStatusText(QString());
        // The name has to be one the menu binds, since the hash gives a null pointer for any
        // other.
        items.value(QLatin1String(c.item))->trigger();
        // Read as UTF-8 because the status texts hold letters such as č and š; the window names
        // are plain ASCII.
        EXPECT_EQ(kit::statusText(), QString::fromUtf8(c.status));
        EXPECT_EQ(shown, QLatin1String(c.window));
        // Rows of another warehouse let in would give 100, 100, 101, 101 and so on in place of
        // 100, 101, 102.
        EXPECT_EQ(firstPage, numbers(first, first + kit::PagedRows::pageSize - 1));
    }
}

} // namespace
} // namespace velto::test::postednumberlists
