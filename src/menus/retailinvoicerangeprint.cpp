/*
 * Hands the range print a callback that opens the program's database for one receipt, builds that
 * receipt from the program state and prints it.
 */
#include "menus/retailinvoicerangeprint.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/messages.h"
#include "pos/posreceipt.h"
#include "reports/retailinvoicerange.h"
#include "state/programstate.h"

#include <QApplication>

namespace velto::menus {

void reprintPosReceipt(int skladiste, int godina, int broj)
{
    // Taken before the work starts, so the receipt and the error box share one parent window.
    QWidget *parent = QApplication::activeWindow();
    try {
        db::Database db(state().PutanjaBaze);
        const pos::PosReceiptKey key{false, skladiste, 1, godina, broj};
        pos::IspisPosRacuna(parent, db, pos::posReceiptPrint(state(), key, false));
    } catch (const Error &error) {
        kit::showError(parent, error);
    }
}

void IspisMaloprodajnihRacunaOdDo()
{
    reports::IspisMaloprodajnihRacunaOdDo(&reprintPosReceipt, QApplication::activeWindow());
}

} // namespace velto::menus
