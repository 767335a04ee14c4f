// Every window and dialog fits the screen it opens on: on a laptop's
// 1280×800 and on a 1024×768 screen the main window opens maximised, and
// each visible control of each window lies inside the screen's available
// area (a dialog's title bar too) and inside its window (a child window
// also inside the main window's area, which needs no scroll bar for it),
// shows its caption whole, and needs no scrolling within its window.
#include "admin/additionaltextswindow.h"
#include "admin/administrationwindow.h"
#include "admin/companydatadialog.h"
#include "admin/configurationwindow.h"
#include "admin/databasemaintenancedialog.h"
#include "admin/employeedialog.h"
#include "admin/employeelistwindow.h"
#include "admin/letterwindow.h"
#include "admin/plannerwindow.h"
#include "admin/settingswindow.h"
#include "admin/userswindow.h"
#include "app/aboutdialog.h"
#include "app/logindialog.h"
#include "app/splashwindow.h"
#include "app/veltomain.h"
#include "app/warehousechoicedialog.h"
#include "books/cashvoucherwindow.h"
#include "books/incominginvoicebooklistwindow.h"
#include "books/incominginvoicebookwindow.h"
#include "books/incominginvoiceentrywindow.h"
#include "books/vatreturnwindow.h"
#include "core/multiuser.h"
#include "db/values.h"
#include "kit/servercompanydialog.h"
#include "ledgers/incominginvoicepaymentdialog.h"
#include "masterdata/cardtypelistwindow.h"
#include "masterdata/contactswindow.h"
#include "masterdata/currencychoicedialog.h"
#include "masterdata/currencylistwindow.h"
#include "masterdata/deliverymethodlistwindow.h"
#include "masterdata/newcardtypedialog.h"
#include "masterdata/newcontactdialog.h"
#include "masterdata/newcurrencydialog.h"
#include "masterdata/newdeliverymethoddialog.h"
#include "masterdata/newpartnerdialog.h"
#include "masterdata/newsalesconditiondialog.h"
#include "masterdata/newtaxgroupdialog.h"
#include "masterdata/newwarehousedialog.h"
#include "masterdata/partnerlistwindow.h"
#include "masterdata/paymentmethodsdialog.h"
#include "masterdata/pricelistwindow.h"
#include "masterdata/salesconditionlistwindow.h"
#include "masterdata/tableeditordialog.h"
#include "masterdata/taxgrouplistwindow.h"
#include "masterdata/warehouselistwindow.h"
#include "pos/controltapedialog.h"
#include "pos/controltapeview.h"
#include "pos/receiptpaymentdialog.h"
#include "pos/tillopening.h"
#include "pos/tillservicelinedialog.h"
#include "pos/tillwindow.h"
#include "production/reworkorderwindow.h"
#include "production/workorderproductdialog.h"
#include "production/workorderwindow.h"
#include "purchasing/headercostsdialog.h"
#include "purchasing/packagingentrydialog.h"
#include "purchasing/pricecalculationdialog.h"
#include "purchasing/receivingitemdialog.h"
#include "purchasing/receivingnotelistwindow.h"
#include "purchasing/receivingnotewindow.h"
#include "reports/browser/documentbrowserwindow.h"
#include "reports/limits/reportlimitsdialog.h"
#include "reports/limits/reportperioddialog.h"
#include "reports/prints/packagingcarddialog.h"
#include "reports/prints/packagingdebtwindow.h"
#include "reports/charts/monthlychartwindow.h"
#include "reports/charts/toptenchartwindow.h"
#include "reports/running/recordsetviewer.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/running/reportviewerwindow.h"
#include "reports/shelf/declarationsmenu.h"
#include "reports/shelf/labelentrydialog.h"
#include "reports/shelf/pricechangelabelpicker.h"
#include "reports/shelf/pricelistdialog.h"
#include "reports/shelf/receivingnotelabelpicker.h"
#include "sales/deliverynotes/deliverynoteinvoicingdialog.h"
#include "sales/deliverynotes/deliverynotepicker.h"
#include "sales/itemisations/itemisationwindow.h"
#include "sales/lines/articlelinedialog.h"
#include "sales/lines/packaginglinedialog.h"
#include "sales/lines/servicelinedialog.h"
#include "sales/newoutgoinginvoicebookdialog.h"
#include "sales/outgoinginvoicebooklistwindow.h"
#include "sales/posting/salesheaderdialog.h"
#include "sales/salesdocumentwindow.h"
#include "sales/situations/situationwindow.h"
#include "state/childwindows.h"
#include "state/programfolder.h"
#include "state/programstate.h"
#include "stock/articles/articlecarddialog.h"
#include "stock/articles/articlegrouplistwindow.h"
#include "stock/articles/articlelistwindow.h"
#include "stock/articles/newarticledialog.h"
#include "stock/articles/newarticlegroupdialog.h"
#include "stock/articles/newservicearticledialog.h"
#include "stock/articles/newservicedialog.h"
#include "stock/articles/servicelistwindow.h"
#include "stock/articles/vehicledatadialog.h"
#include "stock/notes/issuenotewindow.h"
#include "stock/notes/returnnotewindow.h"
#include "stock/notes/stocknotelinedialog.h"
#include "stock/notes/stocknotelistwindow.h"
#include "stock/packaging/articlepackagingwindow.h"
#include "stock/packaging/newarticlepackagingdialog.h"
#include "stock/packaging/newpackagingdialog.h"
#include "stock/packaging/packaginglistwindow.h"
#include "stock/packaging/packagingreturndialog.h"
#include "stock/pricechanges/postedpricechangesdialog.h"
#include "stock/pricechanges/pricechangelinedialog.h"
#include "stock/pricechanges/pricechangepercentagedialog.h"
#include "stock/pricechanges/pricechangewindow.h"
#include "stock/pricechanges/priceequalisingdialog.h"
#include "stock/stocktaking/lotremovallinedialog.h"
#include "stock/stocktaking/lotremovallistwindow.h"
#include "stock/stocktaking/lotremovals.h"
#include "stock/stocktaking/postedstocktakingswindow.h"
#include "stock/stocktaking/purchasevaluecheckwindow.h"
#include "stock/stocktaking/stocktakinglinedialog.h"
#include "stock/stocktaking/stocktakingwindow.h"
#include "stock/stocktaking/writeoffwindow.h"
#include "stock/transfers/receivingnotepickerdialog.h"
#include "stock/transfers/transferlinedialog.h"
#include "stock/transfers/transferlist.h"
#include "stock/transfers/transferwindow.h"
#include "support/documentwindows.h"
#include "support/onscreen.h"
#include "support/otherscreen.h"
#include "support/tempcompany.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace velto;

namespace {

// The windows a dialog works on, made for it and deleted after it.
class Owners
{
public:
    // Takes over the widget and hands back the same pointer in its own type, so a table row can
    // create an owner and pass it to a dialog's constructor in one expression. T has to derive
    // from QWidget, or the pointer does not fit the list.
    template<typename T>
    T *keep(T *owner)
    {
        // The list owns the widget from here on, so nothing else may delete it. emplace_back
        // builds the unique_ptr in place, which push_back would refuse for a raw pointer because
        // that constructor is explicit.
        m_owners.emplace_back(owner);
        return owner;
    }
    // Deletes what was kept for the current case and leaves the object ready for the next one.
    // Call it after the dialog is deleted, since the dialog was built on these windows. With
    // nothing kept it does nothing.
    void clear() { m_owners.clear(); }

private:
    // Held as QWidget so that invoices, notes, transfers and others share one list. Deleting
    // through that type is right because QWidget's destructor is virtual.
    std::vector<std::unique_ptr<QWidget>> m_owners;
};

// Makes a transfer window with a new transfer already begun. The caller owns the result: Form13
// passes it to the loop, which deletes it, while Form159 and Form21 put it into the owners because
// there it only stands behind a dialog.
stock::TransferWindow *newTransfer()
{
    auto *transfer = new stock::TransferWindow;
    transfer->novaMeduskladisnica();
    return transfer;
}

// Makes an invoice window whose key fields are filled in by hand, without a document being opened.
// As with newTransfer, the caller owns it: Form24 tests the window itself, Form43 and Form27 keep
// it as the owner of a line dialog.
sales::SalesDocumentWindow *newInvoice()
{
    // Warehouse, year and multi-user code are the same test values that invoiceDocument and the
    // document lines below use, so the sales windows and dialogs all work on one key.
    auto *invoice = new sales::SalesDocumentWindow;
    invoice->TipDokumenta = QStringLiteral("Račun");
    invoice->SkladisteRacuna = test::skladiste;
    invoice->Godina = test::godina;
    invoice->MultiuserRacun = test::multiuserSifra;
    return invoice;
}

// A long article name, as a shop has them.
const QString articleName = QStringLiteral("Čokoladni desert s lješnjacima i bademima, kutija 250 g, kom");

// The document both Form26 rows start from. The first passes it on as it stands, the second
// changes the kind in a copy, so a field added to the structure needs its place in this positional
// list as well.
const sales::ProdajniDokument invoiceDocument{core::SalesDocument::Racun, false, test::skladiste, test::godina, 1,
                                              QStringLiteral("1"), QDate(2024, 3, 1), 1, 2, 0, test::multiuserSifra};

// Does the measuring, and does it within a run whose screen has been set up. It prepares a company
// and the program state, opens the main window, then takes the table row by row: make the window,
// check its name, show it, measure it, delete it. The checks on single windows are EXPECTs, so one
// run reports each window that does not fit and not just the first.
TEST(WindowsOnScreen, EveryControlOfEveryWindowIsInSight)
{
    // The size is valid only in a run started for a particular screen. In an ordinary run of the
    // tests this one skips itself and the test below starts it again, once per screen size.
    const QSize screenSize = test::screenOfTheRun();
    if (!screenSize.isValid())
        GTEST_SKIP() << "runs on the screens the test below sets up";
    // Compares the full geometry, as that is what was asked for. On any other screen the
    // measurements below would say nothing about the intended one, so the test ends here instead
    // of going on.
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), screenSize) << "the screen was not set up";
    // The available area leaves out what the desktop reserves, such as a task bar, so it can be
    // smaller than the size checked above. All positions below are measured against this one.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Both sides have to reach the laptop's size: 1280×800 gives true, 1024×768 gives false. It
    // decides nothing but whether scrolling counts as a failure; the check for controls out of
    // sight runs on both screens.
    const bool laptop = screenSize.width() >= 1280 && screenSize.height() >= 800;

    // Declared before the main window and the owners, so it is destroyed after them and the
    // database outlasts the windows that were opened on it.
    test::TempCompany company;
    test::logOn(company.path());
    // A reference to the one shared program state, not a copy: the windows made below see these
    // values. They are set after the log-on, so they replace whatever it put into the same fields.
    // The end of the test resets the whole state.
    ProgramState &s = state();
    s.Korisnik = QStringLiteral("admin");
    s.FormatBrojeva = test::formatBrojeva;
    s.SifraSkladistaZaliha = test::skladiste;
    s.MaloprodajnoSkladiste = true;
    s.PosMultiWindow = true;
    s.SkladisnaMetoda = QStringLiteral("Prosječna cijena");
    setProgramFolder(test::programDir());
    db::Database &db = company.db();
    // The warehouse gets the code that the state, the invoice and the document lines refer to, so
    // that key has a row behind it.
    db.exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV, MALOPRODAJA) VALUES (?, 'Trgovina', -1)"),
            {test::skladiste});
    // The long name is stored so that windows reading the article have a text of realistic length
    // to fit in. The key returned by the insert goes to the vehicle data dialog and the price
    // calculation dialog, which therefore work on an article that exists.
    const int article = int(db.insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_A, GRUPA_P, JED_M) "
                                                     "VALUES (?, 1, ?, 'kom')"),
                                      {articleName, test::pdv}));
    // A rate of 1 for currency 1, dated today because the currency choice dialog below is opened
    // for the current date.
    db.exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (1, ?, 1)"),
            {db::isoDate(QDate::currentDate())});

    // Lives on the stack until the end of the test, since the area for child windows belongs to it
    // and is used in each round of the loop.
    app::VeltoMain main;
    main.show();
    // show() only asks the window system for the window. Its frame and its maximised size can be
    // relied on once it is exposed, so the geometry checks have to come after this wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // Fetched once the main window exists. The pointer is checked straight away because the scroll
    // bar check in the loop uses it without asking again.
    QMdiArea *area = childArea();
    ASSERT_NE(area, nullptr);
    // As such a program does, it takes the whole screen.
    EXPECT_TRUE(main.isMaximized());
    // Compares position as well as size, so a window of the right size that is shifted by a few
    // pixels fails too, although the message prints just the two sizes.
    EXPECT_TRUE(main.frameGeometry() == screen)
        << main.frameGeometry().width() << "×" << main.frameGeometry().height() << " on " << screen.width() << "×"
        << screen.height();

    // Declared ahead of the table because its functions capture this object by reference and fill
    // it whenever they are called.
    Owners owners;
    // What a window asks as it opens is answered as Esc answers it.
    QPointer<QWidget> window;
    // Captures the pointer by reference, so the one handler follows the loop from case to case.
    // While a window is still being constructed the pointer is null, and a question asked by a
    // constructor is answered like any other. A modal dialog left open would hold up the loop.
    test::ModalWatch answers([&window](QWidget *dialog) {
        // The window under test may itself be a modal dialog. Without this exception Esc would
        // close it before it was measured.
        if (dialog == window)
            return;
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // This list and the currency below are captured by reference for the two dialogs that take
    // them, so they have to stay outside the table's functions and outlast the dialogs.
    QList<admin::Djelatnik> employees;
    masterdata::ValutaITecaj currency;
    const stock::DocumentLines lines{test::skladiste, 1, test::godina, 1, test::multiuserSifra};
    // Each call makes a fresh window and keeps it, so no dialog starts with what an earlier case
    // left in its owner. The same holds for the two functions below.
    const auto receivingNote = [&owners] { return owners.keep(new purchasing::ReceivingNoteWindow); };
    const auto stockNote = [&owners] { return owners.keep(new stock::IssueNoteWindow); };
    const auto priceChange = [&owners] { return owners.keep(new stock::PriceChangeWindow); };

    // One row per window to test. The rows hold functions and not finished windows, so that each
    // window is built in its own turn, with the earlier one already deleted and the handler for
    // questions in place. A new window is covered by adding a row here.
    const struct
    {
        // Serves twice: as the object name the window must carry and as the label in failure
        // messages. It need not be unique; Form26 stands in two rows.
        const char *form;
        // Returning QWidget * lets functions that create quite different classes share one type.
        // The result belongs to the loop, which deletes it; anything else a row creates has to go
        // through the owners.
        std::function<QWidget *()> make;
    } cases[] = {
        {"Form98", [] { return new app::SplashWindow; }},
        {"frmLogin", [] { return new app::LoginDialog; }},
        {"ServerCompanyDialog", [] { return new kit::ServerCompanyDialog(QStringLiteral("Novo poduzeće"), {}); }},
        {"Form11", [] { return new app::WarehouseChoiceDialog; }},
        {"Form40", [] { return new app::AboutDialog; }},
        {"Form46", [] { return new admin::CompanyDataDialog; }},
        {"Form69", [] { return new admin::SettingsWindow; }},
        {"Form71", [] { return new admin::AdditionalTextsWindow; }},
        {"Form141", [] { return new admin::ConfigurationWindow; }},
        {"Form196", [] { return new admin::DatabaseMaintenanceDialog({}, {}); }},
        {"Form64", [] { return new admin::LetterWindow; }},
        {"Form80", [] { return new admin::PlannerWindow; }},
        {"Form137", [&company] { return new admin::UsersWindow(nullptr, company.location()); }},
        {"Form1", [] { return new masterdata::PartnerListWindow; }},
        {"Form2", [] { return new masterdata::NewPartnerDialog; }},
        {"Form12", [] { return new masterdata::TaxGroupListWindow; }},
        {"Form28", [] { return new masterdata::NewTaxGroupDialog; }},
        {"Form14", [] { return new masterdata::SalesConditionListWindow; }},
        {"Form15", [] { return new masterdata::NewSalesConditionDialog; }},
        {"Form49", [] { return new masterdata::WarehouseListWindow; }},
        {"Form51", [] { return new masterdata::NewWarehouseDialog; }},
        {"Form132", [] { return new masterdata::CurrencyListWindow; }},
        {"Form133", [] { return new masterdata::NewCurrencyDialog; }},
        {"Form157", [] { return new masterdata::DeliveryMethodListWindow; }},
        {"Form158", [] { return new masterdata::NewDeliveryMethodDialog; }},
        {"Form163", [] { return new masterdata::CardTypeListWindow; }},
        {"Form166", [] { return new admin::EmployeeListWindow; }},
        {"Form167", [] { return new admin::NewEmployeeDialog; }},
        {"Form161", [] { return new admin::AdministrationWindow({}); }},
        {"Form131", [] { return new stock::PurchaseValueCheckWindow; }},
        {"Form164", [] { return new masterdata::NewCardTypeDialog; }},
        {"Form199", [] { return new masterdata::PaymentMethodsDialog; }},
        {"Form126", [] { return new masterdata::PriceListWindow; }},
        {"Form118", [] { return new masterdata::ContactsWindow; }},
        {"Form119", [] { return new masterdata::NewContactDialog(1); }},
        {"Form84",
         [] {
             return new masterdata::TableEditorDialog(QStringLiteral("KONTAKTI_TIPOVI_UPISA"),
                                                      QStringLiteral("Kontakti - tipovi upisa"));
         }},
        {"Form83", [&currency] { return new masterdata::CurrencyChoiceDialog(QDate::currentDate(), currency); }},
        {"Form3", [] { return new stock::ArticleListWindow; }},
        {"Form4", [] { return new stock::NewArticleDialog; }},
        {"Form9", [] { return new stock::ArticleGroupListWindow; }},
        {"Form10", [] { return new stock::NewArticleGroupDialog; }},
        {"Form5", [] { return new stock::ServiceListWindow; }},
        {"Form6", [] { return new stock::NewServiceDialog; }},
        {"Form197",
         [&owners] { return new stock::NewServiceArticleDialog(*owners.keep(new stock::ServiceListWindow)); }},
        {"Form165", [article] { return new stock::VehicleDataDialog(article); }},
        {"Form34", [] { return new stock::ArticleCardDialog; }},
        {"Form184", [] { return new stock::ArticlePackagingWindow; }},
        {"Form185", [] { return new stock::NewArticlePackagingDialog; }},
        {"Form186", [&lines] { return new stock::PackagingReturnDialog(lines); }},
        {"Form7", [] { return new stock::PackagingListWindow; }},
        {"Form8", [] { return new stock::NewPackagingDialog; }},
        {"Form125",
         [] {
             return new stock::PriceEqualisingDialog({test::skladiste, test::godina, 1, test::multiuserSifra});
         }},
        {"Form16", [] { return new stock::PriceChangeWindow; }},
        {"Form19", [&priceChange] { return new stock::PriceChangeLineDialog(priceChange()); }},
        {"Form89", [&priceChange] { return new stock::PriceChangePercentageDialog(priceChange()); }},
        {"Form31", [] { return new stock::PostedPriceChangesDialog; }},
        {"Form13", [] { return newTransfer(); }},
        {"Form159", [&owners] { return new stock::ReceivingNotePickerDialog(*owners.keep(newTransfer())); }},
        {"Form21", [&owners] { return new stock::TransferLineDialog(*owners.keep(newTransfer())); }},
        {"Form30", [] { return new stock::TransferListWindow; }},
        {"Form144", [] { return new stock::WriteOffWindow; }},
        {"Form145", [&owners] { return new stock::LotRemovalLineDialog(*owners.keep(new stock::WriteOffWindow)); }},
        {"Form146",
         [] {
             // The kind of document, the list's own description and the function that makes the
             // matching window belong together. Form146, Form156 and Form139 use the same class
             // and differ in these three arguments, so they have to be changed as a set.
             return new stock::LotRemovalListWindow(stock::rashod(), stock::LotRemovalListWindow::writeOffs,
                                                    [] { return new stock::WriteOffWindow; });
         }},
        {"Form154", [] { return new stock::StockRemovalWindow; }},
        {"Form155",
         [&owners] { return new stock::LotRemovalLineDialog(*owners.keep(new stock::StockRemovalWindow)); }},
        {"Form156",
         [] {
             return new stock::LotRemovalListWindow(stock::odjava(), stock::LotRemovalListWindow::stockRemovals,
                                                    [] { return new stock::StockRemovalWindow; });
         }},
        {"Form136", [] { return new stock::SupplierReturnWindow; }},
        {"Form138",
         [&owners] { return new stock::LotRemovalLineDialog(*owners.keep(new stock::SupplierReturnWindow)); }},
        {"Form139",
         [] {
             return new stock::LotRemovalListWindow(stock::povratnicaDobavljacu(),
                                                    stock::LotRemovalListWindow::supplierReturns,
                                                    [] { return new stock::SupplierReturnWindow; });
         }},
        {"Form47", [] { return new stock::StocktakingWindow; }},
        {"Form128",
         [&owners] { return new stock::StocktakingLineDialog(*owners.keep(new stock::StocktakingWindow)); }},
        {"Form52", [] { return new stock::PostedStocktakingsWindow; }},
        {"Form190", [] { return new stock::IssueNoteWindow; }},
        {"Form192", [] { return new stock::ReturnNoteWindow; }},
        {"Form191", [&stockNote] { return new stock::StockNoteLineDialog(*stockNote()); }},
        {"Form194", [] { return new stock::StockNoteListWindow(stock::StockNote::Izdatnica); }},
        {"Form193", [&owners] { return new stock::StockNoteLineDialog(*owners.keep(new stock::ReturnNoteWindow)); }},
        {"Form195", [] { return new stock::StockNoteListWindow(stock::StockNote::Povratnica); }},
        {"Form17", [] { return new purchasing::ReceivingNoteWindow; }},
        {"Form23", [] { return new purchasing::ReceivingNoteListWindow; }},
        {"Form53", [&receivingNote] { return new purchasing::HeaderCostsDialog(*receivingNote()); }},
        {"Form50", [&receivingNote] { return new purchasing::PackagingEntryDialog(*receivingNote()); }},
        {"Form18",
         [&receivingNote] {
             return new purchasing::ReceivingItemDialog(purchasing::ReceivingItemDialog::Mode::Upis,
                                                        *receivingNote());
         }},
        {"Form20",
         [&db, &receivingNote, article] {
             // Uses the article inserted above, with its long name, a quantity of 10 and the unit
             // that was stored with it. The receiving note is kept by the owners, so it is still
             // there when the dialog is deleted.
             return new purchasing::PriceCalculationDialog(
                 purchasing::PriceCalculationDialog::Mode::Upis, db, *receivingNote(),
                 {article, articleName, QStringLiteral("10"), QStringLiteral("kom"), QString()});
         }},
        {"Form24", [] { return newInvoice(); }},
        {"Form43", [&owners] { return new sales::PackagingLineDialog(*owners.keep(newInvoice())); }},
        {"Form27", [&owners] { return new sales::ArticleLineDialog(owners.keep(newInvoice())); }},
        {"Form26", [&db] { return new sales::SalesHeaderDialog(db, invoiceDocument, false); }},
        // A delivery note's header shows fewer fields than an invoice's.
        {"Form26",
         [&db] {
             // A copy, because invoiceDocument is constant and shared with the row above. The kind
             // is the one field that differs, so any difference between the two headers comes from
             // it.
             sales::ProdajniDokument deliveryNote = invoiceDocument;
             deliveryNote.vrsta = core::SalesDocument::Otpremnica;
             return new sales::SalesHeaderDialog(db, deliveryNote, false);
         }},
        {"Form85", [] { return new sales::ItemisationWindow; }},
        {"Form29",
         [&db, &lines] {
             // Only the caption and the document key are filled in; the other fields keep the
             // defaults of the structure.
             sales::ServiceLineTarget target;
             target.caption = QStringLiteral("Račun");
             target.document = lines;
             return new sales::ServiceLineDialog(db, target);
         }},
        {"Form188", [] { return new sales::SituationWindow; }},
        {"Form147", [] { return new sales::OutgoingInvoiceBookListWindow; }},
        {"Form148", [] { return new sales::NewOutgoingInvoiceBookDialog; }},
        {"Form151", [&db] { return new sales::DeliveryNoteInvoicingDialog(db, nullptr); }},
        {"Form181", [&db] { return new sales::DeliveryNotePicker(db, nullptr); }},
        {"Form115",
         [&db] {
             // Three separate calls, so the till is given three codes and not one code three
             // times. Inside braces the calls are evaluated from left to right, which keeps their
             // order fixed.
             auto *till = new pos::TillWindow(
                 {core::NovaMultiuserSifra(db), core::NovaMultiuserSifra(db), core::NovaMultiuserSifra(db)});
             // Runs before the function returns, thus while the loop's pointer is still null: any
             // dialog that opens here counts as a question and gets Esc.
             till->otvori();
             return till;
         }},
        {"Form32", [&db] { return new pos::ControlTapeDialog(db, nullptr); }},
        {"Form68", [] { return new pos::ControlTapeView(nullptr); }},
        {"Form120",
         [] {
             // Built by hand from the test values, with one warehouse serving both as the
             // receipt's and as the stock warehouse. Fields not named here keep their defaults.
             pos::TillReceipt receipt;
             receipt.skladiste = test::skladiste;
             receipt.godina = test::godina;
             receipt.skladisteZaliha = test::skladiste;
             receipt.multiuser = test::multiuserSifra;
             receipt.datum = QDate::currentDate();
             return new pos::TillServiceLineDialog(receipt);
         }},
        {"Form116", [&db, &employees] { return new admin::EmployeeDialog(db, employees); }},
        {"Form117",
         [] {
             return new pos::ReceiptPaymentDialog({1, 1, QDate::currentDate(), 1, 10, 10});
         }},
        {"Form57", [] { return new production::WorkOrderWindow; }},
        {"Form58",
         [&owners] { return new production::WorkOrderProductDialog(*owners.keep(new production::WorkOrderWindow)); }},
        {"Form152", [] { return new production::ReworkOrderWindow; }},
        {"Form77", [&db] { return new books::IncomingInvoiceEntryWindow(db, test::formatBrojeva); }},
        {"Form63", [] { return new books::IncomingInvoiceBookWindow; }},
        {"Form79", [&db] { return new ledgers::IncomingInvoicePaymentDialog(db, 1, 2024, 1, QStringLiteral("1")); }},
        {"Form149", [] { return new books::IncomingInvoiceBookListWindow; }},
        {"Form107",
         [&db] {
             return new books::CashVoucherWindow(db, books::VrstaBlagajne::Uplatnice, test::skladiste, test::godina);
         }},
        {"Form150", [] { return new books::NewIncomingInvoiceBookDialog; }},
        {"Form175", [] { return new books::VatReturnWindow(books::ObrazacPdv::Od2006); }},
        {"Form202", [] { return new books::VatReturnWindow(books::ObrazacPdv::Od2012); }},
        {"Form203", [] { return new books::VatReturnWindow(books::ObrazacPdv::Od2014); }},
        {"Form33", [] { return new reports::ReportPreviewWindow; }},
        {"FormReport", [] { return new reports::ReportViewerWindow; }},
        {"Form38", [] { return new reports::ReportLimitsDialog; }},
        {"Form76", [] { return new reports::ReportPeriodDialog; }},
        {"Form39", [] { return new reports::PackagingDebtWindow; }},
        {"Form35", [] { return new reports::MonthlyChartWindow(reports::SalesSubject::Articles); }},
        {"Form36", [] { return new reports::MonthlyChartWindow(reports::SalesSubject::Customers); }},
        {"Form73", [] { return new reports::TopTenChartWindow(reports::SalesSubject::Articles); }},
        {"Form74", [] { return new reports::TopTenChartWindow(reports::SalesSubject::Customers); }},
        {"Form198", [] { return new reports::PackagingCardDialog; }},
        {"RecordsetViewer",
         [] { return new reports::RecordsetViewer(reports::Recordset{QStringList{"Skladiste", "Broj"}, {}}); }},
        {"Form112", [] { return new reports::DocumentBrowserWindow(QStringLiteral("Primke")); }},
        {"Form99", [] { return new reports::PriceListDialog; }},
        {"Form182", [] { return new reports::DeclarationsMenu; }},
        {"Form100", [] { return new reports::ReceivingNoteLabelPicker(reports::LabelKind::BarcodeLabels); }},
        {"Form101", [] { return new reports::PriceChangeLabelPicker(reports::LabelKind::BarcodeLabels); }},
        {"Form113", [] { return new reports::LabelEntryDialog; }},
    };
    // By reference, as a copy of each row would also copy its std::function.
    for (const auto &c : cases) {
        // Adds the form's name to each failure in this round, including those whose own message
        // does not give it.
        SCOPED_TRACE(c.form);
        // The pointer is set only after the constructor has finished. Being a QPointer, it also
        // turns null by itself when the window is deleted, so it does not dangle between two
        // rounds.
        window = c.make();
        ASSERT_TRUE(window);
        // Guards the table itself: a row that creates a different window than its name says would
        // otherwise pass unnoticed.
        EXPECT_EQ(window->objectName(), QLatin1String(c.form));
        // Dialogs and the till stand by themselves, every other window in
        // the main window's area.
        const bool byItself = qobject_cast<QDialog *>(window) || (window->isWindow() && window->parentWidget())
                              || qobject_cast<pos::TillWindow *>(window) || qobject_cast<app::SplashWindow *>(window);
        // isWindow() alone would not tell the two groups apart, since Qt counts a widget without a
        // parent as a window as well. Hence the condition also asks for a parent, and names the
        // till and the splash window outright. A new window that is no dialog and has no parent
        // goes into the main window's area unless it is added there.
        if (byItself)
            window->show();
        else
            showChildWindow(window);
        // Lets the event loop run, so that layouts, resizing and moves triggered by showing the
        // window are done before anything is measured.
        QTest::qWait(20);
        // The check returns the controls it objects to. Joined into one text and compared with an
        // empty one, they appear by name in the failure message, which a bare count or a bool
        // would not give.
        EXPECT_EQ(test::outOfSight(window, screen).join(QStringLiteral(", ")).toStdString(), "")
            << c.form << " at " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
            << window->frameGeometry().width() << "×" << window->frameGeometry().height() << " on "
            << screen.width() << "×" << screen.height();
        // The kit scrolls the controls of a window too large for its
        // screen, and the main window a child window larger than its area:
        // on a smaller screen than a laptop's that is how they stay in
        // reach, on a laptop's none needs it.
        if (laptop && byItself) {
            // findChild looks through all levels below the window and returns null if nothing
            // matches. The name matters: a window may have scroll areas of its own for other
            // purposes, and those do not count here.
            EXPECT_EQ(window->findChild<QScrollArea *>(QStringLiteral("velto_screenScroll")), nullptr)
                << c.form << " scrolls its controls";
        } else if (laptop) {
            // The scroll bars belong to the area and not to the child window, so one left over
            // from an earlier case could make them show for this one. The message reads the size
            // from the parent because inside an area the frame is that of the enclosing
            // sub-window.
            EXPECT_FALSE(area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible())
                << c.form << " needs scroll bars in the main window: "
                << window->parentWidget()->frameGeometry().width() << "×"
                << window->parentWidget()->frameGeometry().height() << " in " << area->viewport()->width() << "×"
                << area->viewport()->height();
        }
        // The dialog goes first and its owners after it, because it was given references or
        // pointers to them. The other way round its destructor could reach into a deleted window.
        delete window;
        owners.clear();
        // Objects released with deleteLater() otherwise wait for the event loop. Passing no
        // receiver deletes them for all objects now, so nothing of this case is still around when
        // the next window is made.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Comes before the resets below, so any document window still open is closed while the program
    // folder and the state are still those it was opened with.
    test::closeDocumentWindows();
    // The folder and the state belong to the whole process, so what this test set is taken back
    // for tests that run after it in the same program.
    setProgramFolder(QString());
    state() = ProgramState();
}

// Starts the test above once for each screen size, in a run of its own, and passes on the result.
// The two tests skip on opposite conditions: in an ordinary run this one works and the other
// skips, in a run on a set-up screen it is the other way round.
TEST(WindowsOnScreen, OnALaptopScreenAndOnASmallerOne)
{
    // Keeps a run that was started for one screen from starting further runs in turn.
    if (test::screenOfTheRun().isValid())
        GTEST_SKIP() << "this is the run on one of the screens";
    // The two sizes lie on either side of the laptop limit above: the first also forbids
    // scrolling, the second allows it and asks only that the controls are in sight.
    for (const QSize screen : {QSize(1280, 800), QSize(1024, 768)}) {
        SCOPED_TRACE(QStringLiteral("%1×%2").arg(screen.width()).arg(screen.height()).toStdString());
        // The test is named as text, suite and test joined by a dot, so the compiler does not
        // notice when it is renamed; this string has to be changed along with it.
        const test::ScreenRun run =
            test::runOnScreen(screen, QStringLiteral("WindowsOnScreen.EveryControlOfEveryWindowIsInSight"));
        // A failed check in the other run arrives here only as an exit code other than 0. Its
        // output is added to the message because it says which window and which controls were at
        // fault. The second size is still tried after a failure on the first.
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    }
}

} // namespace
