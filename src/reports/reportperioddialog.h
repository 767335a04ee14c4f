#pragma once

#include <QDialog>

class QLabel;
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

    QLabel *const Label1;
    QLineEdit *const Text1;
    QLineEdit *const Text2;
    QPushButton *const Command1;
    QPushButton *const Command2;

private:
    void prihvati();
};

} // namespace velto::reports
