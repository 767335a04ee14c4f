#pragma once

#include "stock/packaging/packagingkinddialog.h"

namespace velto::purchasing {

class ReceivingNoteWindow;

// "Upis ambalaže ( za evidentno praćenje )": one line of returnable
// packaging on the note of the receiving-note window that opened it, at
// the packaging's price. "Prihvati" refuses a missing packaging and a
// quantity of 0, writes the line, shows the window's lines and totals
// again, enables its posting and closes; "Odustani" writes nothing.
class PackagingEntryDialog : public stock::PackagingKindDialog
{
    Q_OBJECT
public:
    explicit PackagingEntryDialog(ReceivingNoteWindow &window);

private:
    void write(db::Database &db, int ambalaza, double kolicina) override;
    void accept() override;

    ReceivingNoteWindow &m_window;
};

} // namespace velto::purchasing
