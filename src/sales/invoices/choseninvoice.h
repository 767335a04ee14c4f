#pragma once

#include <QString>

#include <optional>

namespace velto::sales {

// The invoice chosen in the list of posted invoices, as the list shows it
// at the moment it is read: in the working warehouse and year, in the
// book chosen above the list.
struct ChosenInvoice
{
    std::optional<int> broj; // the number typed or picked; none while the field is empty
    int ira = 0; // the chosen book of outgoing invoices; 0 while none is chosen
    QString datum; // the invoice's date as the list shows it (dd.mm.yyyy), empty when unknown
    bool found = false; // whether the number names a posted invoice of that book
};

} // namespace velto::sales
