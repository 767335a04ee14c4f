#pragma once

#include "ledgers/partnerledgerlistwindow.h"

namespace velto::ledgers {

// "Početna stanja kupaca" and "Početna stanja dobavljača" (Form110): the
// opening balances of the year being posted, the customers' with their
// warehouse, opening by warehouse, partner and date (the suppliers' by
// date). "Izvještaj" prints them into a new report window: the
// customers' of the year, the suppliers' of every year.
class OpeningBalanceListWindow : public PartnerLedgerListWindow
{
    Q_OBJECT
public:
    explicit OpeningBalanceListWindow(Partneri partneri, QWidget *parent = nullptr);

    QPushButton *const printButton; // Command1 "Izvještaj"

protected:
    int sortableColumns() const override;
    QSqlQuery rows(db::Database &db, int column) override;
    void deleteRow(db::Database &db, const QSqlRecord &row) override;

private:
    void print();
};

// The cards' "Poč. stanja": a new list of the customers' or the
// suppliers' opening balances in the main window.
void otvoriPocetnaStanjaPartnera(Partneri partneri);

} // namespace velto::ledgers
