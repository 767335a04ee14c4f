/*
 * Takes a chosen receiving note into the transfer window that opened the picker, in one
 * transaction. The target is asked of that window at the moment of accepting, and the window is
 * told to refresh after the commit.
 */
#include "stock/transfers/receivingnotepickerdialog.h"

#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "state/programstate.h"
#include "stock/transfers/transferfromreceivingnote.h"
#include "stock/transfers/transferwindow.h"


namespace velto::stock {

// Only a reference to the transfer window is kept, so that window must outlive the picker.
ReceivingNotePickerDialog::ReceivingNotePickerDialog(TransferWindow &transfer)
    : ReceivingNoteChooser(&transfer, "Form159", { 0.05, 0.13, 0.23, 0.31, 0.41, 0.49, 0.59, 0.67 })
    , m_transfer(transfer)
{ }

void ReceivingNotePickerDialog::acceptChoice()
{
    // Nothing chosen, nothing to take.
    const std::optional<int> broj = chosenNumber();
    const std::optional<TransferTarget> target = m_transfer.transferTarget();
    if (!broj || !target)
        return;
    const ProgramState &s = state();
    QStringList shortStock;
    try {
        kit::BusyCursor busy;
        db::Database db(s.PutanjaBaze);
        db::Transaction transaction(db);
        // Short stock is a result and not an error: with three lines, one asking for 10 from a lot
        // of 6, two are written, one message returns and the commit still follows.
        shortStock = UcitajPrimkuUMeduskladisnicu(db, *target, *broj, s.SkladisnaMetoda, s.DebugMode);
        transaction.commit();
    } catch (const Error &error) {
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    // Told once the lines are written, so that no transaction waits on the
    // user.
    for (const QString &message : shortStock)
        kit::inform(this, message);
    m_transfer.stavkeUpisane();
    close();
}

} // namespace velto::stock
