#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velto::reports {

// "Određivanje ograničenja izvještaja": the period of a report. It hands
// its result back in the program state: IzvjestajOdustani stays -1 unless
// "Prihvati" accepts two dates, which then stand in IzvjestajDatumOd/Do as
// typed and in IzvjestajDatumOdCR/DoCR as the selection formulas write
// them.
class ReportPeriodDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ReportPeriodDialog(QWidget *parent = nullptr);

    QLineEdit *const fromEdit;
    QLineEdit *const toEdit;
    QPushButton *const acceptButton;
    QPushButton *const cancelButton;

private:
    void prihvati();
};

} // namespace velto::reports
