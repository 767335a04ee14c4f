#pragma once

#include "ledgers/partnerlists.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::ledgers {

// "Izvještaj analitike kupaca" (Form109): the period (opening on the
// default period of the year being posted) and the order of the analytic
// report of the customers or the suppliers. "Prihvati" keeps the period
// as the report limits, closes the dialog and shows the report in a new
// report window; the customers' covers the current warehouse alone when
// the warehouses are kept apart.
class PartnerAnalyticsDialog : public QDialog
{
    Q_OBJECT
public:
    PartnerAnalyticsDialog(Partneri partneri, bool skladistaOdvojeno, QWidget *parent = nullptr);

    QLineEdit *const fromEdit; // Text3
    QLineEdit *const toEdit; // Text4
    QGroupBox *const orderFrame; // Frame1 "Sortiranje izvještaja"
    QRadioButton *const byBalanceOption; // Option1 "Po saldima"
    QRadioButton *const byNameOption; // Option2 "Abecedno"
    QPushButton *const acceptButton; // Command1 "Prihvati"
    QPushButton *const cancelButton; // Command2 "Odustani"

private:
    void showReport();

    const Partneri m_partneri;
    const bool m_skladistaOdvojeno;
};

// The cards' "Ispis analit.": the dialog, modal.
void otvoriAnalitikuPartnera(Partneri partneri, bool skladistaOdvojeno, QWidget *parent = nullptr);

} // namespace velto::ledgers
