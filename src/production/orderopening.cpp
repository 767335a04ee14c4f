/*
 * Describes to the common document opening how a new work or rework order starts. The template
 * bundles the status text, the window's name and maker, the clearing of temporary lines, the
 * binding of the grids and the next number; each public function supplies what differs for its
 * kind. Warehouse, year and codes are read from the program state when the steps run.
 */
#include "production/orderopening.h"

#include "core/multiuser.h"
#include "core/numbering.h"
#include "production/ordertemporarylines.h"
#include "production/reworkorderwindow.h"
#include "production/workorderwindow.h"
#include "state/programstate.h"
#include "stock/documents/documentopening.h"

namespace velto::production {

namespace {

// What both kinds do with their window: the products and the warehouses,
// after the consumed and cost lines that bindLines gives.
template <typename Window>
stock::Opening opening(const char *statusText, const char *window, std::function<void(db::Database &)> clear,
    std::function<void(OrderWindow &)> bindLines, std::function<int(db::Database &)> number)
{
    // The steps are stored and called later, after this function has returned, so bindLines is
    // moved into the lambda instead of being referred to.
    return { QString::fromUtf8(statusText), QLatin1String(window), [] { return new Window; }, std::move(clear),
        [bindLines = std::move(bindLines)](kit::DocumentWindow &w) {
            // The cast holds because the maker beside it creates a Window, which must derive from
            // OrderWindow.
            auto &order = static_cast<OrderWindow &>(w);
            // The old products must be deleted before bindProducts reads the same table, or they
            // would appear in the new order. Both calls take the code from productionCode so that
            // they mean the same rows.
            pripremiProizvodnju(order.database(), order.productionCode());
            bindLines(order);
            order.bindProducts(order.productionCode(), state().VidljiveNabavneCijene);
        },
        std::move(number) };
}

} // namespace

void ZapocniRadniNalog(const QVariant &situacija)
{
    stock::zapocniDokument(
        opening<WorkOrderWindow>(
            " Knjiženje radnog naloga", "Form57",
            [](db::Database &db) {
                core::ObrisiPrivremene(db, core::PrivremeneStavke::RadniNalozi, state().MultiuserSifra);
            },
            [](OrderWindow &w) {
                auto &window = static_cast<WorkOrderWindow &>(w);
                window.showLines();
                // The work order window also offers stored unfinished orders, once its own lines
                // are bound; the rework order has no such step.
                window.offerStoredOrders();
            },
            [](db::Database &db) {
                return core::NoviBroj(db, core::Dokument::RadniNalog, state().SifraSkladista, state().GodinaKnjizenja);
            }),
        situacija);
}

void ZapocniRadniNalogDorada(const QVariant &situacija)
{
    stock::zapocniDokument(
        opening<ReworkOrderWindow>(
            " Knjiženje radnog naloga dorada", "Form152",
            [](db::Database &db) { ObrisiPrivremeneRadneNalogeDorada(db, state().MultiuserSifra); },
            [](OrderWindow &w) { static_cast<ReworkOrderWindow &>(w).showLines(); },
            [](db::Database &db) {
                return core::NoviBrojRadnogNalogaDorada(db, state().SifraSkladista, state().GodinaKnjizenja);
            }),
        situacija);
}

} // namespace velto::production
