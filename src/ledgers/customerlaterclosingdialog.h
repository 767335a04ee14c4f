#pragma once

#include "ledgers/laterclosingwindow.h"

namespace velto::ledgers {

// Form106 "Naknadno zatvaranje izlaznih računa": closes one of a
// customer's invoices of the chosen book (DBCombo2), wholly or in part,
// from one of the customer's earlier payments (ZatvoriRacunUplatom).
class CustomerLaterClosingDialog : public LaterClosingWindow
{
    Q_OBJECT
public:
    explicit CustomerLaterClosingDialog(QWidget *parent = nullptr);
    ~CustomerLaterClosingDialog() override;

    kit::BoundCombo *const customerCombo = partnerCombo; // DBCombo1
    kit::BoundCombo *const bookCombo; // DBCombo2

private:
    std::optional<Lists> readLists(int partner) override;
    void zatvori(qint64 sifraUplate, double iznos) override;

    QSqlQueryModel *const m_books;
};

// Shows the dialog modally.
void naknadnoZatvoriRacun(QWidget *parent);

} // namespace velto::ledgers
