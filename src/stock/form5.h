#pragma once

#include "masterdata/codelistwindow.h"

namespace velto::kit {
class BoundCombo;
class BoundGrid;
} // namespace velto::kit

namespace velto::stock {

class UslugeArtikliModel;

// "Usluge": the services, edited in place. A service that an invoice line
// names is not deleted. With the company setting "Specifikacije usluga"
// on, it also keeps the articles that one unit of the chosen service
// consumes.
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
    kit::BoundGrid *const DBGrid1; // the articles of the current service
    QPushButton *const Command4; // "Upis"
    QPushButton *const Command5; // "Izbriši" of the articles

    // The code (SIFRA) of the current service; invalid while the list is
    // empty.
    QVariant currentService() const;
    // Reads the articles of the current service into the grid again, its
    // first row marked; throws db::DbError.
    void readServiceArticles();

    // The menu item "Usluge": the one window of the list.
    static void Sifarnici_usluge_Click();

protected:
    QVariant showEntryDialog() override;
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
    void upisArtikla();
    void izbrisiArtikal();

    QSqlQueryModel *const Data2;
    UslugeArtikliModel *const Data3;
};

} // namespace velto::stock
