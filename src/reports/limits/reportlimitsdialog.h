#pragma once

#include "reports/limits/reportlimitskit.h"

#include <QString>

class QLabel;
class QLineEdit;

namespace velto::reports {

// "Određivanje ograničenja izvještaja" with a number range and a period.
// The opener fills the four fields (and may hide the dates) before showing
// it, and takes what accepted() hands back: the numbers and the dates; an
// accepted -1 in both numbers is a cancel.
class ReportLimitsDialog : public LimitDialog
{
    Q_OBJECT
public:
    explicit ReportLimitsDialog(QWidget *parent = nullptr);

    // The numbers alone: the dates stay as filled, so that they still
    // pass the check, but are not shown.
    void hideDates();
    // The first and the last number of a kind of document of the warehouse
    // in the year being posted (as the report menus name the kind: "Primka",
    // "Maloprodajni račun"...; 0 and 0 when there is none) and the default
    // period. Throws velto::Error when the numbers cannot be read.
    void presetRange(const QString &vrsta);
    // The first and the last invoice number of one book of outgoing
    // invoices (every sales condition; 0 and 0 when there is none) and the
    // default period. Throws velto::Error when the numbers cannot be read.
    void presetInvoiceRange(int knjiga);

    QLineEdit *const firstNumberEdit;
    QLineEdit *const lastNumberEdit;
    QLineEdit *const firstDateEdit;
    QLineEdit *const lastDateEdit;
    QLabel *const datesLabel;
};

} // namespace velto::reports
