#pragma once

#include "production/reworklinedialog.h"

class QComboBox;

namespace velto::production {

// "Upis": one consumed article of the rework order in the making, from one
// lot of the current warehouse (the lowest with stock offered), at the
// lot's purchase and selling price; the quantity is held to what the lot
// holds.
class ReworkConsumedDialog : public ReworkLineDialog
{
    Q_OBJECT
public:
    explicit ReworkConsumedDialog(ReworkOrderWindow &window);

    QComboBox *const lotCombo; // DBCombo4

    void prihvati() override;

protected:
    void articleChosen() override;

private:
    void lotChosen();
    void PrikaziStanjeICijene();
    void holdToLot(bool typed);

    int IzabranaPrimka = 0;
    double m_kolicinaLota = 0;
};

} // namespace velto::production
