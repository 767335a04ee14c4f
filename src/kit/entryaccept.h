#pragma once

#include "db/error.h"
#include "kit/messages.h"

#include <QDialog>

#include <functional>

namespace velto::kit {

// "Prihvati" of an entry dialog that adds a row to a window's list: the
// row is written; a refusal the user mends (a Refusal) is told plainly and
// the focus goes to its field, any other failure is shown as an error, and
// the dialog stays open. Once the row is stored the window's rows are read
// again (a failure of that is only told) and the dialog closes.
template <typename Refusal>
void acceptEntry(
    QDialog *dialog, QWidget *refusedField, const std::function<void()> &write, const std::function<void()> &readAgain)
{
    try {
        write();
    } catch (const Refusal &refused) {
        inform(dialog, refused.message());
        refusedField->setFocus();
        return;
    } catch (const Error &error) {
        showError(dialog, error);
        return;
    }
    try {
        readAgain();
    } catch (const Error &error) {
        showError(dialog, error);
    }
    dialog->accept();
}

} // namespace velto::kit
