/*
 * Supplies the three lot-removal windows with their texts, table names and print function, while
 * their behaviour comes from LotRemovalWindow. Each constructor hands the base a removal kind and
 * its own texts, and the two must describe the same document.
 */
#include "stock/stocktaking/writeoffwindow.h"

#include "reports/prints/documentprints.h"
#include "stock/stocktaking/lotremovals.h"

namespace velto::stock {

// The values are matched to the fields of Texts by position, so two strings swapped would still
// compile. The opening code also reads objectName and newQuery from here.
const LotRemovalWindow::Texts WriteOffWindow::kindTexts { "Form144", "Rashod",
    "Rashod br. :", "Ovdje upišite datum rashoda u formatu koji je određen u Control Panelu",
    "Kliknite ovdje za ispis cijelog rashoda", "Kliknite ovdje za upis stavki rashoda",
    "Kliknite ovdje za knjiženje rashoda", "Form145", "Kliknite ovdje za prihvat upisa artikla na rashod",
    "STAVKE_RASHOD_PRIVREMENO", "STAVKE_RASHOD", "BROJ_RASHODA", &reports::IspisRashoda };

// The null stands where the other two kinds give the hint for the date.
const LotRemovalWindow::Texts StockRemovalWindow::kindTexts { "Form154", "Odjava", "Odjava br. :", nullptr,
    "Kliknite ovdje za ispis cijele odjave", "Kliknite ovdje za upis stavki odjave",
    "Kliknite ovdje za knjiženje odjave", "Form155", "Kliknite ovdje za prihvat upisa artikla na odjavu",
    "STAVKE_ODJAVE_PRIVREMENO", "STAVKE_ODJAVE", "BROJ_ODJAVE", &reports::IspisOdjave };

const LotRemovalWindow::Texts SupplierReturnWindow::kindTexts { "Form136", "Povratnica dobavljaču",
    "Povratnica dob. br. :", "Ovdje upišite datum povratnice dobavljaču u formatu koji je određen u Control Panelu",
    "Kliknite ovdje za ispis cijele povratnice dobavljaču", "Kliknite ovdje za upis stavki povratnice dobavljaču",
    "Kliknite ovdje za knjiženje povratnice dobavljaču", "Form138",
    "Kliknite ovdje za prihvat upisa artikla na povratnicu dobavljaču", "STAVKE_POVRATNICE_DOBAVLJACU_PRIVREMENO",
    "STAVKE_POVRATNICE_DOBAVLJACU", "BROJ_POVRATNICE_DOBAVLJACU", &reports::IspisPovratniceDobavljacu };

// The texts are static, so they already exist when the base constructor receives them.
WriteOffWindow::WriteOffWindow(QWidget *parent)
    : LotRemovalWindow(rashod(), kindTexts, parent)
{ }

StockRemovalWindow::StockRemovalWindow(QWidget *parent)
    : LotRemovalWindow(odjava(), kindTexts, parent)
{ }

SupplierReturnWindow::SupplierReturnWindow(QWidget *parent)
    : LotRemovalWindow(povratnicaDobavljacu(), kindTexts, parent)
{ }

} // namespace velto::stock
