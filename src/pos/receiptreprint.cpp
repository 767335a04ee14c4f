/*
 * Prints a posted receipt again from its key, and lends that function as a callback to the range
 * print in reports.
 */
#include "pos/receiptreprint.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/messages.h"
#include "pos/posreceipt.h"
#include "reports/prints/retailinvoicerange.h"
#include "state/programstate.h"

#include <QApplication>

namespace velto::pos {

void reprintPosReceipt(int skladiste, int godina, int broj)
{
    // The callback's signature carries no window, so a failure is shown over whichever window is
    // active.
    QWidget *parent = QApplication::activeWindow();
    try {
        db::Database db(state().PutanjaBaze);
        const PosReceiptKey key{false, skladiste, 1, godina, broj};
        IspisPosRacuna(parent, db, posReceiptPrint(state(), key, false));
    } catch (const Error &error) {
        kit::showError(parent, error);
    }
}

void IspisMaloprodajnihRacunaOdDo(QWidget *parent)
{
    reports::IspisMaloprodajnihRacunaOdDo(&reprintPosReceipt, parent);
}

} // namespace velto::pos
