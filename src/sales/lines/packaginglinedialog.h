#pragma once

#include "stock/packaging/packagingkinddialog.h"

namespace velto::sales {

class SalesDocumentWindow;

// "Upis ambalaže ( za evidentno praćenje )": one line of returnable
// packaging handed out or (a negative quantity) taken back, on the sales
// document of the window: among its temporary lines at the kind's deposit,
// or, under correction, straight into the posted lines without prices.
// After the write (or its failure) the window shows its packaging lines
// again and a new document may be posted.
class PackagingLineDialog : public stock::PackagingKindDialog
{
    Q_OBJECT
public:
    explicit PackagingLineDialog(SalesDocumentWindow &window);

private:
    void write(db::Database &db, int ambalaza, double kolicina) override;

    SalesDocumentWindow &m_window;
};

// The window's button "Ambalaža": a new document must have its customer,
// condition and book first; then the dialog, and the packaging grid again.
void openPackagingLineDialog(SalesDocumentWindow &window);

} // namespace velto::sales
