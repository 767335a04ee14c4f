#include "stock/stocktaking/writeoffwindow.h"

#include "reports/documentprints.h"
#include "stock/stocktaking/lotremovals.h"

namespace velto::stock {

const LotRemovalWindow::Texts WriteOffWindow::kindTexts { "Form144", "Rashod",
    "Rashod br. :", "Ovdje upišite datum rashoda u formatu koji je određen u Control Panelu",
    "Kliknite ovdje za ispis cijelog rashoda", "Kliknite ovdje za upis stavki rashoda",
    "Kliknite ovdje za knjiženje rashoda", "Form145", "Kliknite ovdje za prihvat upisa artikla na rashod",
    "STAVKE_RASHOD_PRIVREMENO", "STAVKE_RASHOD", "BROJ_RASHODA", &reports::IspisRashoda };

const LotRemovalWindow::Texts StockRemovalWindow::kindTexts { "Form154", "Odjava", "Odjava br. :", nullptr,
    "Kliknite ovdje za ispis cijele odjave", "Kliknite ovdje za upis stavki odjave",
    "Kliknite ovdje za knjiženje odjave", "Form155", "Kliknite ovdje za prihvat upisa artikla na odjavu",
    "STAVKE_ODJAVE_PRIVREMENO", "STAVKE_ODJAVE", "BROJ_ODJAVE", &reports::IspisOdjave };

WriteOffWindow::WriteOffWindow(QWidget *parent)
    : LotRemovalWindow(rashod(), kindTexts, parent)
{ }

StockRemovalWindow::StockRemovalWindow(QWidget *parent)
    : LotRemovalWindow(odjava(), kindTexts, parent)
{ }

} // namespace velto::stock
