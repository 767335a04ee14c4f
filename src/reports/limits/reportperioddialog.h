#pragma once

#include "reports/limits/reportlimitskit.h"

class QLineEdit;

namespace velto::reports {

// "Određivanje ograničenja izvještaja": the period of a report, opening
// on the default period of the year being posted. IzvjestajOdustani stays
// -1 unless "Prihvati" accepts two dates, which then stand in
// IzvjestajDatumOd/Do as the fields show them and in
// IzvjestajDatumOdCR/DoCR as the selection formulas write them.
class ReportPeriodDialog : public LimitDialog
{
    Q_OBJECT
public:
    explicit ReportPeriodDialog(QWidget *parent = nullptr);

    QLineEdit *const fromEdit;
    QLineEdit *const toEdit;
};

} // namespace velto::reports
