#pragma once

#include "masterdata/codelistwindow.h"

namespace velto::kit {
class BoundCombo;
}

namespace velto::stock {

// "Usluge": the services, edited in place. A service that an invoice line
// names is not deleted.
class Form5 : public masterdata::CodeListWindow
{
    Q_OBJECT
public:
    explicit Form5(QWidget *parent = nullptr);
    ~Form5() override;

    QLineEdit *const Text1; // name
    QLineEdit *const Text2; // unit
    QLineEdit *const Text3; // price without tax
    QLineEdit *const Text4; // price with tax, not stored
    kit::BoundCombo *const DBCombo1; // tax group
    QPushButton *const Command3; // "..."
    QLabel *const Label6;
    QLineEdit *const Text5; // duration in minutes

    // The menu item "Usluge": the one window of the list.
    static void Sifarnici_usluge_Click();

protected:
    void showEntryDialog() override;
    void deleteRow(db::Database &db, const QVariant &sifra) override;
    void rowChanged() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readTaxGroups();
    // The stored tax group of the service shown in the combo; its rate,
    // none when the code names no group.
    std::optional<double> showTaxGroup();
    void priceLeft();
    void priceWithTaxLeft();
    void novaGrupaPoreza();

    QSqlQueryModel *const Data2;
};

} // namespace velto::stock
