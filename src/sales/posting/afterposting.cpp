/*
 * Carries out what follows the posting of a sales document: taking payment for an invoice and
 * printing the chosen papers. Both steps work from the posted document and its final number.
 */
#include "sales/posting/afterposting.h"

#include "masterdata/currencychoicedialog.h"
#include "reports/prints/currencyprints.h"
#include "reports/prints/documentprints.h"
#include "reports/prints/invoicedeliveryprints.h"
#include "reports/prints/invoiceprint.h"
#include "sales/posting/invoicepayment.h"

namespace velto::sales {

namespace {

constexpr int naPisac = 1;

void ispisiRacun(QWidget *parent, const ProdajniDokument &d, int broj, const IzboriIspisa &izbori)
{
    // Copies come out in sets: two copies of invoice and delivery note print as invoice, note,
    // invoice, note. Zero copies print nothing.
    for (int kopija = 0; kopija < izbori.kopija; ++kopija) {
        if (izbori.racun)
            reports::IspisRacuna(d.skladiste, d.ira, d.godina, broj, naPisac);
        if (izbori.racunOtpremnica)
            reports::IspisRacunaOtpremnice(d.skladiste, d.ira, d.godina, broj, naPisac);
        if (izbori.otpremnica)
            reports::IspisOtpremnice(d.skladiste, d.ira, d.godina, broj, naPisac);
        if (izbori.devizniRacun) {
            // Declared inside the loop, so the currency is asked for again for each copy; an empty
            // choice skips just that print.
            masterdata::ValutaITecaj valuta;
            masterdata::CurrencyChoiceDialog::choose(d.datum, valuta, parent);
            if (!valuta.Valuta.isEmpty())
                reports::IspisDeviznogRacuna(d.skladiste, d.ira, d.godina, broj, naPisac, valuta.Valuta, valuta.Tecaj);
        }
    }
}

} // namespace

void naplatiRacun(QWidget *parent, const ProdajniDokument &d, int broj, double ukupnoDokumenta, double vecPlaceno,
    bool maloprodajnoSkladiste)
{
    // Condition 1 always goes on. Another condition does so only with an amount already paid in a
    // retail warehouse: 50 paid there passes, 0 paid or another warehouse returns.
    if (d.uvjetProdaje != 1 && !(vecPlaceno > 0 && maloprodajnoSkladiste))
        return;
    // Without a registered payment handler nothing happens.
    if (const auto &naplata = naplataRacuna())
        naplata(parent, { broj, d.ira, d.datum, d.kupac, ukupnoDokumenta, vecPlaceno });
}

void ispisiDokument(QWidget *parent, const ProdajniDokument &d, int broj, const IzboriIspisa &izbori)
{
    // The two invoice kinds follow their own flags and the copy count; the other kinds print once,
    // if `dokument` is set.
    switch (d.vrsta) {
    case core::SalesDocument::Racun:
    case core::SalesDocument::RacunDetaljno:
        ispisiRacun(parent, d, broj, izbori);
        break;
    case core::SalesDocument::Predracun:
        if (izbori.dokument)
            reports::IspisPredracuna(d.skladiste, d.ira, d.godina, broj, naPisac);
        break;
    case core::SalesDocument::Otpremnica:
        if (izbori.dokument)
            reports::IspisSamostalneOtpremnice(d.skladiste, d.godina, broj, naPisac);
        break;
    case core::SalesDocument::Ponuda:
        if (izbori.dokument)
            reports::IspisPonudeIzPonuda(d.skladiste, d.ira, d.godina, broj, naPisac);
        break;
    }
}

} // namespace velto::sales
