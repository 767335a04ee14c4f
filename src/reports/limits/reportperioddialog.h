#pragma once

#include "reports/limits/reportlimitskit.h"

#include <optional>

class QLineEdit;

namespace velto::reports {

// "Određivanje ograničenja izvještaja": the period of a report, opening
// on the default period of the year being posted; "Prihvati" accepts two
// dates, which ask() hands back.
class ReportPeriodDialog : public LimitDialog
{
    Q_OBJECT
public:
    explicit ReportPeriodDialog(QWidget *parent = nullptr);

    // Asks the period (from and to preset, when given); the one accepted,
    // none when cancelled.
    static std::optional<Razdoblje> ask(QWidget *parent, const QString &od = {}, const QString &doDana = {});

    QLineEdit *const fromEdit;
    QLineEdit *const toEdit;
};

} // namespace velto::reports
