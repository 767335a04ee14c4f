#pragma once

#include "ledgers/partnerledgerlistwindow.h"

namespace velto::ledgers {

// "Uplate kupaca" and "Uplate dobavljačima" (Form105): the payments of the
// year being posted, of every warehouse, opening by date. "Ukupno" and
// "Po danima" print the payments dated in a period asked in Form76, one
// by one or summed per day, into a new report window.
class PartnerPaymentListWindow : public PartnerLedgerListWindow
{
    Q_OBJECT
public:
    explicit PartnerPaymentListWindow(Partneri partneri, QWidget *parent = nullptr);

    QPushButton *const totalButton; // Command1 "Ukupno"
    QPushButton *const byDayButton; // Command2 "Po danima"

protected:
    int sortableColumns() const override;
    QSqlQuery rows(db::Database &db, int column) override;
    void deleteRow(db::Database &db, const QSqlRecord &row) override;

private:
    void print(bool poDanima);

    // The period printed last, which the status shows while the next is asked.
    QString m_od;
    QString m_do;
};

// The cards' "Uplate": a new list of the customers' or the suppliers'
// payments in the main window.
void otvoriUplatePartnera(Partneri partneri);

} // namespace velto::ledgers
