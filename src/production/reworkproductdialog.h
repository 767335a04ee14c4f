#pragma once

#include "production/reworklinedialog.h"

namespace velto::production {

// "Upis": one product of the rework order in the making. By assignment it
// takes the value of the lines no product has taken yet, proposed per unit
// once the quantity is left; in averaging (`uprosjeci`) its purchase price
// is locked and every product shares the value of all lines.
class ReworkProductDialog : public ReworkLineDialog
{
    Q_OBJECT
public:
    ReworkProductDialog(ReworkOrderWindow &window, bool uprosjeci);

    QLineEdit *const purchasePriceEdit; // Text1
    QLineEdit *const sellingPriceEdit; // Text3

    void prihvati() override;

protected:
    void articleChosen() override;

private:
    void leaveQuantity();

    const bool RaspodijeliNabavnuVrijednost;
    double m_vrijednost = 0; // the purchase value the product takes
};

} // namespace velto::production
