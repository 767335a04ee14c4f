#pragma once

#include "ledgers/laterclosingwindow.h"

namespace velto::ledgers {

// Form124 "Naknadno zatvaranje ulaznih računa": closes an entry of the
// chosen supplier, of any book and year, later by a part of one of the
// supplier's earlier payments.
class SupplierLaterClosingDialog : public LaterClosingWindow
{
    Q_OBJECT
public:
    explicit SupplierLaterClosingDialog(QWidget *parent = nullptr);

    kit::BoundCombo *const supplierCombo = partnerCombo; // DBCombo1

private:
    std::optional<Lists> readLists(int partner) override;
    void zatvori(qint64 sifraUplate, double iznos) override;
};

// Shows the dialog modally.
void naknadnoZatvoriUlazneRacune(QWidget *parent);

} // namespace velto::ledgers
