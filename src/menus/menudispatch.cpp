/*
 * Ties the main menu to the windows, charts and reports that its items open. Fixed windows come
 * from the openers table, charts from chartItems and reports from the report catalogue, and
 * poveziIzbornik looks up the action for each through the caller's function and connects its
 * triggered signal. Items the menu does not have are passed over. The small functions before the
 * table adapt calls that need an argument or a parent window to the form expected here.
 */
#include "menus/menudispatch.h"

#include "admin/employeelistwindow.h"
#include "admin/letterlistwindow.h"
#include "admin/letters.h"
#include "admin/worddocumentswindow.h"
#include "books/cashbookwindow.h"
#include "books/fixedassetlistwindow.h"
#include "books/incominginvoicebooklistwindow.h"
#include "books/incominginvoicebookwindow.h"
#include "books/kpibookwindow.h"
#include "books/savedvatreturnswindow.h"
#include "books/vatreturnwindow.h"
#include "db/error.h"
#include "kit/messages.h"
#include "ledgers/incominginvoicepaymentswindow.h"
#include "ledgers/outgoinginvoicepaymentswindow.h"
#include "ledgers/ownconsumptionpaymentswindow.h"
#include "ledgers/partnercardswindow.h"
#include "masterdata/basedatatablewindow.h"
#include "masterdata/cardtypelistwindow.h"
#include "masterdata/currencylistwindow.h"
#include "masterdata/deliverymethodlistwindow.h"
#include "masterdata/newpartnerdialog.h"
#include "masterdata/partnerlistwindow.h"
#include "masterdata/salesconditionlistwindow.h"
#include "masterdata/taxgrouplistwindow.h"
#include "masterdata/warehouselistwindow.h"
#include "menus/menureportproducers.h"
#include "pos/tillopening.h"
#include "production/billwindow.h"
#include "production/orderopening.h"
#include "production/reworkorderlistwindow.h"
#include "production/workorderlistwindow.h"
#include "purchasing/purchaseorderlistwindow.h"
#include "purchasing/purchaseorderwindow.h"
#include "purchasing/receivingnotelistwindow.h"
#include "purchasing/receivingnoteopening.h"
#include "reports/catalogue/reportcatalogue.h"
#include "reports/catalogue/reportrunner.h"
#include "reports/charts/chartitems.h"
#include "sales/deliverynotes/deliverynoteinvoicingdialog.h"
#include "sales/deliverynotes/deliverynotelistwindow.h"
#include "sales/invoices/cancellationlistwindow.h"
#include "sales/invoices/invoicelistwindow.h"
#include "sales/itemisations/itemisation.h"
#include "sales/itemisations/itemisationlistwindow.h"
#include "sales/offers/offerpickerwindow.h"
#include "sales/outgoinginvoicebooklistwindow.h"
#include "sales/reservations/reservationlistwindow.h"
#include "sales/reservations/reservationwindow.h"
#include "sales/salesdocumentopening.h"
#include "sales/situations/situationlistwindow.h"
#include "sales/situations/situations.h"
#include "stock/articles/articlegrouplistwindow.h"
#include "stock/articles/articlelistwindow.h"
#include "stock/articles/taxgroupchangewindow.h"
#include "stock/articles/newarticlegroupdialog.h"
#include "stock/articles/servicelistwindow.h"
#include "stock/notes/stocknotelistwindow.h"
#include "stock/notes/stocknoteopening.h"
#include "stock/packaging/packaginglistwindow.h"
#include "stock/pricechanges/postedpricechangesdialog.h"
#include "stock/pricechanges/pricechangewindow.h"
#include "stock/stocktaking/lotremovallistwindow.h"
#include "stock/stocktaking/postedstocktakingswindow.h"
#include "stock/stocktaking/stocktakingwindow.h"
#include "stock/stocktaking/writeoffopening.h"
#include "stock/tradebook/tradebookwindow.h"
#include "stock/transfers/transferlist.h"
#include "stock/transfers/transferopening.h"

#include <QAction>

namespace velto::menus {

namespace {

// One row of the table below: a menu item and the function that its click calls. The struct is an
// aggregate, so the rows are filled by position and can leave out the index.
struct Opener
{
    // Has to match the name under which the main window knows the item. A name it does not know
    // gives no action, and the row then has no effect and raises no error.
    const char *item;
    // A plain function pointer, so an opener takes no arguments and returns nothing. Static member
    // functions fit directly, and a lambda fits as long as it captures nothing.
    void (*open)();
    // The rows of the table leave this at 1, the value MenuItems expects for the first item of a
    // group.
    int index = 1; // in an indexed group of items of one name
};

// New documents opened from the menu belong to no situation.
template<auto open>
void withoutSituation()
{
    // The null QVariant stands for no situation. Because the function is a template argument, each
    // use gives a separate function without parameters whose address fits Opener::open:
    // withoutSituation<&sales::ZapocniRacun> calls ZapocniRacun(QVariant()).
    open(QVariant());
}

// The stock dialogs' "..." adds an article group.
void addArticleGroup(QWidget *parent)
{
    // The dialog is a temporary that lives until addRow has returned. The result is dropped, so
    // the caller has to read the groups again to find a new one.
    stock::NewArticleGroupDialog(parent).addRow();
}

// The envelope picker's "..." adds a partner.
void addPartner(QWidget *parent)
{
    // Works like addArticleGroup and has the same signature, which lets poveziIzbornik hand both
    // over as plain function pointers.
    masterdata::NewPartnerDialog(parent).addRow();
}

// A new window needs one row here and its header above. Listing an item twice would run both
// openers on one click. A function with default arguments or a return value cannot be entered by
// its address, since it does not convert to a pointer without parameters and result; a lambda that
// calls it can.
const Opener openers[] = {
    {"Skladista", &masterdata::WarehouseListWindow::open},
    {"Sifarnici_Partneri", &masterdata::PartnerListWindow::open},
    {"Sifarnici_grupe_poreza", &masterdata::TaxGroupListWindow::open},
    {"Sifarnici_uvjeti_prodaje", &masterdata::SalesConditionListWindow::open},
    {"Sifarnici_nacini_isporuke", &masterdata::DeliveryMethodListWindow::open},
    {"Sifarnici_knjige_ira", &sales::OutgoingInvoiceBookListWindow::open},
    {"KPI_Upis", &books::KpiBookWindow::open},
    {"PDI_Upis", &books::FixedAssetListWindow::open},
    {"PDV_obrasci_Prijava", &books::PrijavaPdvObrasca},
    {"PDV_obrasci_Pregled", &books::SavedVatReturnsWindow::showList},
    {"Blag_izv_Uplatnice", &books::CashBookWindow::openReceipts},
    {"Blag_izv_Isplatnice", &books::CashBookWindow::openPayouts},
    {"Trgovacka_knjiga_veleprodaje", &stock::TradeBookWindow::openWholesale},
    {"Trgovacka_knjiga_maloprodaje", &stock::TradeBookWindow::openRetail},
    {"Sifarnici_knjige_ura", &books::IncomingInvoiceBookListWindow::open},
    {"URA_Upis", &books::IncomingInvoiceBookWindow::open},
    {"Evidencija_pregled_UFA", &ledgers::IncomingInvoicePaymentsWindow::open},
    {"Evidencija_pregled_UFA_VP", &ledgers::OwnConsumptionPaymentsWindow::open},
    {"Sifarnici_valute", &masterdata::CurrencyListWindow::open},
    {"Sifarnici_Tipovi_kartica", &masterdata::CardTypeListWindow::open},
    {"Sifarnici_grupe_artikala", &stock::ArticleGroupListWindow::open},
    {"Sifarnici_artikli", &stock::ArticleListWindow::open},
    {"Sifarnici_usluge", &stock::ServiceListWindow::open},
    {"Sifarnici_ambalaza", &stock::PackagingListWindow::open},
    {"Sifarnici_sastavnice", &production::BillWindow::open},
    {"Sifarnici_Djelatnici", &admin::EmployeeListWindow::open},
    {"Knjizenje_primka", [] { purchasing::ZapocniPrimku(); }},
    {"Knjizenje_kasa", [] { pos::otvoriBlagajnu(); }},
    {"Knjizenje_zapisnik_porez", &stock::TaxGroupChangeWindow::showDialog},
    {"Evidencija_pregled_IFA", &ledgers::OutgoingInvoicePaymentsWindow::open},
    {"Pregledi_primke", &purchasing::ReceivingNoteListWindow::showList},
    {"Knjizenje_narudzbenica", &purchasing::ZapocniNarudzbenicu},
    {"Pregledi_narudzbenice", &purchasing::PurchaseOrderListWindow::showList},
    {"Pregledi_izdatnice", &stock::StockNoteListWindow::showIssueNotes},
    {"Pregledi_radni_nalozi", &production::WorkOrderListWindow::showWorkOrders},
    {"Pregledi_radni_nalozi_dorada", &production::ReworkOrderListWindow::showReworkOrders},
    {"Pregledi_povratnice", &stock::StockNoteListWindow::showReturnNotes},
    {"Knjizenje_racun", &withoutSituation<&sales::ZapocniRacun>},
    {"Pregledi_racuni", &sales::InvoiceListWindow::showList},
    {"Pregledi_storna", &sales::CancellationListWindow::showList},
    {"Knjizenje_otpremnica", &withoutSituation<&sales::ZapocniOtpremnicu>},
    {"Racuni_iz_otpremnica", &sales::DeliveryNoteInvoicingDialog::openModal},
    {"Knjizenje_ponuda", &sales::ZapocniPonudu},
    {"Knjizenje_predracun", &sales::ZapocniPredracun},
    {"Knjizenje_rezervacija", &sales::ZapocniRezervaciju},
    {"Pregledi_rezervacije", &sales::ReservationListWindow::showList},
    {"Pregledi_otpremnice", &sales::DeliveryNoteListWindow::showList},
    {"Pregledi_ponude", &sales::OfferPickerWindow::showOffers},
    {"Pregledi_predracuni", &sales::OfferPickerWindow::showProFormas},
    {"Knjizenje_specifikacija", &withoutSituation<&sales::ZapocniSpecifikaciju>},
    {"Knjizenje_situacija", &sales::ZapocniSituaciju},
    {"Pregledi_situacije", &sales::SituationListWindow::showList},
    {"Pregledi_specifikacije", &sales::ItemisationListWindow::showList},
    {"Knjizenje_radni_nalog", &withoutSituation<&production::ZapocniRadniNalog>},
    {"Knjizenje_radni_nalog_dorada", &withoutSituation<&production::ZapocniRadniNalogDorada>},
    {"Knjizenje_rashod", &withoutSituation<&stock::ZapocniRashod>},
    {"Knjizenje_odjava", &stock::ZapocniOdjavu},
    {"Pregledi_rashodi", &stock::LotRemovalListWindow::showWriteOffs},
    {"Pregledi_odjave", &stock::LotRemovalListWindow::showStockRemovals},
    {"Knjizenje_povratnica_dobavljacu", &stock::ZapocniPovratnicuDobavljacu},
    {"Pregledi_povratnice_dobavljacima", &stock::LotRemovalListWindow::showSupplierReturns},
    {"Knjizenje_izdatnica", &withoutSituation<&stock::ZapocniIzdatnicu>},
    {"Knjizenje_povratnica", &withoutSituation<&stock::ZapocniPovratnicu>},
    {"Izlazni_racuni_kartice", &ledgers::PartnerCardsWindow::openCustomerCards},
    {"Izlazni_racuni_kartice_za_izabrano_skladiste", &ledgers::PartnerCardsWindow::openCustomerCardsOfWarehouse},
    {"Ulazni_racuni_kartice", &ledgers::PartnerCardsWindow::openSupplierCards},
    {"Knjizenje_izmjena_cijena", &stock::ZapocniIzmjenuCijena},
    {"Pregledi_izmjene_cijena", &stock::PostedPriceChangesDialog::showList},
    {"Knjizenje_meduskladisnica", &stock::ZapocniMeduskladisnicu},
    {"Pregledi_meduskladisnice", &stock::TransferListWindow::showList},
    {"Knjizenje_inventura", &stock::StocktakingWindow::ZapocniInventuru},
    {"Pregledi_inventure", &stock::PostedStocktakingsWindow::showList},
    {"Partneri_tablica", &masterdata::BaseDataTableWindow::openPartners},
    {"Artikli_tablica", &masterdata::BaseDataTableWindow::openArticles},
    {"Dopis", &admin::ZapocniDopis},
    {"Pregledi_dopisi", &admin::LetterListWindow::showList},
    {"Word_dokumenti", &admin::WordDocumentsWindow::showWindow},
};

} // namespace

// The context is the receiver of every connection, so Qt drops them when it is destroyed. Each
// call adds new connections without replacing earlier ones: calling this twice for the same items
// would open everything twice per click.
void poveziIzbornik(const MenuItems &items, QObject *context)
{
    // The triggered signal carries a checked flag, which Qt leaves out for a function that takes
    // no parameter.
    for (const Opener &opener : openers)
        if (QAction *action = items(QLatin1String(opener.item), opener.index))
            QObject::connect(action, &QAction::triggered, context, opener.open);
    // The lambda keeps a reference to the element itself, not to the loop variable, so the items
    // that chartItems returns must stay in place for as long as the menu is connected. Charts have
    // no indexed groups, hence the fixed 1.
    for (const reports::ChartItem &chart : reports::chartItems())
        if (QAction *action = items(QLatin1String(chart.item), 1))
            QObject::connect(action, &QAction::triggered, context, [&chart] { reports::openChartItem(chart); });
    // Stands outside the try block, so an error here goes to the caller, unlike one from reading
    // the catalogue.
    registerReportProducers();
    // Reading the catalogue can fail. By then the windows and charts are connected and keep
    // working; only report items not yet reached stay without a runner.
    try {
        // The row is captured by value, so a click does not depend on the list that menuReports
        // returned. Item and index together find the action: a row with index 2 belongs to the
        // second item of its group. The two functions are given by position, first the one for
        // article groups and then the one for partners; as their signatures are equal, the
        // compiler would accept them swapped. The lambda runs on the click, long after this try
        // block, which therefore does not catch its errors.
        for (const reports::CatalogueRow &row : reports::menuReports())
            if (QAction *action = items(row.item, row.index))
                QObject::connect(action, &QAction::triggered, context,
                                 [row] { reports::runCatalogueRow(row, {&addArticleGroup, &addPartner}); });
    } catch (const Error &error) {
        // There is no window at hand here to act as the parent of the message.
        kit::showError(nullptr, error);
    }
}

} // namespace velto::menus
