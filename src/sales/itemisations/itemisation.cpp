/*
 * Opens the specifikacija window, on a new document or on a posted one under correction, and sums
 * a posted one's lines. A new document goes through stock::zapocniDokument, which is handed the
 * making, clearing, binding and numbering as callbacks that read the instance's code, warehouse
 * and year from the program state. A correction gets a window of its own, shown only after its
 * header was found and loaded.
 */
#include "sales/itemisations/itemisation.h"

#include "core/multiuser.h"
#include "core/numbering.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "sales/itemisations/itemisationposting.h"
#include "sales/itemisations/itemisationwindow.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/documents/documentopening.h"

#include <QSqlQuery>

#include <memory>

namespace velto::sales {

void ZapocniSpecifikaciju(const QVariant &situacija)
{
    stock::zapocniDokument(
        { QStringLiteral(" Knjiženje specifikacije"), QStringLiteral("Form85"), [] { return new ItemisationWindow; },
            [](db::Database &db) {
                // The lines thrown away give back what they held.
                core::ObrisiPrivremeneIVratiNaZalihu(
                    db, core::PrivremeneStavke::Specifikacije, state().MultiuserSifra);
            },
            [](kit::DocumentWindow &w) {
                // The cast holds because the factory callback above makes nothing but an
                // ItemisationWindow.
                static_cast<ItemisationWindow &>(w).bindNew(
                    state().MultiuserSifra, state().SifraSkladista, state().GodinaKnjizenja);
            },
            [](db::Database &db) {
                return core::NoviBroj(
                    db, core::Dokument::Specifikacija, state().SifraSkladista, state().GodinaKnjizenja);
            } },
        situacija);
}

bool OtvoriSpecifikacijuZaIspravak(QWidget *parent, int skladiste, int godina, int broj)
{
    // The window is owned here until it is shown, so the early return and the catch both destroy
    // it. Only after ispravak has succeeded does release() let go of it.
    std::unique_ptr<ItemisationWindow> window;
    try {
        kit::BusyCursor busy;
        window = std::make_unique<ItemisationWindow>();
        const std::optional<PostedItemisationHeader> h
            = proknjizenaSpecifikacija(window->database(), skladiste, godina, broj);
        if (!h) {
            kit::inform(parent, QStringLiteral("Ne postoji proknjižena specifikacija broj %1").arg(broj));
            return false;
        }
        window->ispravak(*h);
    } catch (const Error &error) {
        kit::showError(parent, error);
        return false;
    }
    showChildWindow(window.release());
    return true;
}

core::PurchaseAndSale ZbrojProknjizeneSpecifikacije(db::Database &db, int skladiste, int godina, int broj)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT SUM(NABAVNA_VRIJEDNOST), SUM(VRIJEDNOST) FROM STAVKE_SPECIFIKACIJA "
                                         "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_SPECIFIKACIJE = ?"),
        { skladiste, godina, broj });
    q.next();
    return { q.value(0).toDouble(), q.value(1).toDouble() };
}

} // namespace velto::sales
