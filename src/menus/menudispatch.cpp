#include "menus/menudispatch.h"

#include "masterdata/cardtypelistwindow.h"
#include "masterdata/currencylistwindow.h"
#include "masterdata/deliverymethodlistwindow.h"
#include "masterdata/partnerlistwindow.h"
#include "masterdata/salesconditionlistwindow.h"
#include "masterdata/taxgrouplistwindow.h"
#include "masterdata/warehouselistwindow.h"
#include "menus/retailinvoicerangeprint.h"
#include "pos/tillopening.h"
#include "production/zapocni.h"
#include "purchasing/receivingnotelistwindow.h"
#include "purchasing/receivingnoteopening.h"
#include "sales/itemisation.h"
#include "sales/outgoinginvoicebooklistwindow.h"
#include "sales/zapocniracun.h"
#include "stock/articlelistwindow.h"
#include "stock/servicelistwindow.h"
#include "stock/articlegrouplistwindow.h"
#include "stock/articlecarddialog.h"
#include "stock/postedstocktakingswindow.h"
#include "stock/stocktakingwindow.h"
#include "stock/zapocni.h"

#include <QAction>

namespace velto::menus {

namespace {

struct Opener
{
    const char *item;
    void (*open)();
};

// New documents opened from the menu belong to no situation.
template<void (*open)(const QVariant &)>
void withoutSituation()
{
    open(QVariant());
}

const Opener openers[] = {
    {"Skladista", &masterdata::WarehouseListWindow::open},
    {"Sifarnici_Partneri", &masterdata::PartnerListWindow::open},
    {"Sifarnici_grupe_poreza", &masterdata::TaxGroupListWindow::open},
    {"Sifarnici_uvjeti_prodaje", &masterdata::SalesConditionListWindow::open},
    {"Sifarnici_nacini_isporuke", &masterdata::DeliveryMethodListWindow::open},
    {"Sifarnici_knjige_ira", &sales::OutgoingInvoiceBookListWindow::open},
    {"Sifarnici_valute", &masterdata::CurrencyListWindow::open},
    {"Sifarnici_Tipovi_kartica", &masterdata::CardTypeListWindow::open},
    {"Sifarnici_grupe_artikala", &stock::ArticleGroupListWindow::open},
    {"Sifarnici_artikli", &stock::ArticleListWindow::open},
    {"Sifarnici_usluge", &stock::ServiceListWindow::open},
    {"Knjizenje_primka", [] { purchasing::ZapocniPrimku(); }},
    {"Knjizenje_kasa", [] { pos::otvoriBlagajnu(); }},
    {"Maloprodajni_racuni_od_do", &IspisMaloprodajnihRacunaOdDo},
    {"Pregledi_primke", &purchasing::ReceivingNoteListWindow::showList},
    {"Knjizenje_racun", &withoutSituation<&sales::ZapocniRacun>},
    {"Knjizenje_otpremnica", &withoutSituation<&sales::ZapocniOtpremnicu>},
    {"Knjizenje_ponuda", &sales::ZapocniPonudu},
    {"Knjizenje_predracun", &sales::ZapocniPredracun},
    {"Knjizenje_specifikacija", &withoutSituation<&sales::ZapocniSpecifikaciju>},
    {"Knjizenje_radni_nalog", &withoutSituation<&production::ZapocniRadniNalog>},
    {"Knjizenje_radni_nalog_dorada", &withoutSituation<&production::ZapocniRadniNalogDorada>},
    {"Knjizenje_rashod", &withoutSituation<&stock::ZapocniRashod>},
    {"Knjizenje_izdatnica", &withoutSituation<&stock::ZapocniIzdatnicu>},
    {"Knjizenje_povratnica", &withoutSituation<&stock::ZapocniPovratnicu>},
    {"Knjizenje_inventura", &stock::StocktakingWindow::ZapocniInventuru},
    {"Pregledi_inventure", &stock::PostedStocktakingsWindow::showList},
    {"Kartice_artikala", &stock::ArticleCardDialog::showDialog},
};

} // namespace

void poveziIzbornik(const MenuItems &items, QObject *context)
{
    for (const Opener &opener : openers)
        if (QAction *action = items(QLatin1String(opener.item)))
            QObject::connect(action, &QAction::triggered, context, opener.open);
}

} // namespace velto::menus
