#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::reports {

// "Određivanje ograničenja izvještaja" with a number range and a period.
// The opener fills the four fields (and may hide the dates) before showing
// it. "Prihvati" hands back, when both numbers are whole numbers and both
// dates valid, IzvjestajBrojOd/Do, IzvjestajDatumOd/Do as typed and
// IzvjestajDatumOdCR/DoCR as the selection formulas write them. Cancelling
// it, by "Odustani", Escape or the close box, sets IzvjestajBrojOd and
// IzvjestajBrojDo to -1, so that no caller runs over an earlier range.
class ReportLimitsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ReportLimitsDialog(QWidget *parent = nullptr);

    // The numbers alone: the dates stay as filled, so that they still
    // pass the check, but are not shown.
    void hideDates();

    void reject() override;

    QLineEdit *const firstNumberEdit;
    QLineEdit *const lastNumberEdit;
    QLineEdit *const firstDateEdit;
    QLineEdit *const lastDateEdit;
    QLabel *const datesLabel;
    QPushButton *const acceptButton;
    QPushButton *const cancelButton;

private:
    void prihvati();
};

} // namespace velto::reports
