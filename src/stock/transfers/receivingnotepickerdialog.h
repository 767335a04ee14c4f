#pragma once

#include "stock/documents/receivingnotechooser.h"

namespace velto::stock {

class TransferWindow;

// "Izbor primke" of the transfer window: "Prihvati" takes the chosen
// receiving note's article lines into the window's transfer (a new one, or
// the posted one under correction), tells which articles lack the stock,
// refreshes the window and closes. A failure is shown and changes nothing;
// the picker stays open for another choice.
class ReceivingNotePickerDialog : public ReceivingNoteChooser
{
    Q_OBJECT
public:
    explicit ReceivingNotePickerDialog(TransferWindow &transfer);

    void acceptChoice() override;

private:
    TransferWindow &m_transfer;
};

} // namespace velto::stock
