#pragma once

#include "reports/limits/reportlimitskit.h"

class QLabel;
class QLineEdit;

namespace velto::reports {

// "Određivanje ograničenja izvještaja" with a number range and a period.
// The opener fills the four fields (and may hide the dates) before showing
// it. "Prihvati" hands back IzvjestajBrojOd/Do, IzvjestajDatumOd/Do as
// the fields show them and IzvjestajDatumOdCR/DoCR as the selection
// formulas write them. Any cancel sets IzvjestajBrojOd and IzvjestajBrojDo
// to -1; IzvjestajOdustani is left as it was.
class ReportLimitsDialog : public LimitDialog
{
    Q_OBJECT
public:
    explicit ReportLimitsDialog(QWidget *parent = nullptr);

    // The numbers alone: the dates stay as filled, so that they still
    // pass the check, but are not shown.
    void hideDates();

    QLineEdit *const firstNumberEdit;
    QLineEdit *const lastNumberEdit;
    QLineEdit *const firstDateEdit;
    QLineEdit *const lastDateEdit;
    QLabel *const datesLabel;
};

} // namespace velto::reports
