#pragma once

#include "reports/limits/reportlimitskit.h"

#include <optional>
#include <utility>

class QLineEdit;

namespace velto::reports {

// "Određivanje ograničenja": a range of numbers alone. Each
// field is checked at every change: a text that cannot become a number is
// told and replaced by zero in the company's number format, selected.
class NumberRangeDialog : public LimitDialog
{
    Q_OBJECT
public:
    explicit NumberRangeDialog(QWidget *parent = nullptr);

    // Asks the range with the two numbers preset; the accepted range, none
    // when cancelled (or -1 and -1 accepted, which is taken for a cancel).
    static std::optional<std::pair<int, int>> ask(QWidget *parent, int od, int doBroja);

    QLineEdit *const firstNumberEdit;
    QLineEdit *const lastNumberEdit;
};

} // namespace velto::reports
