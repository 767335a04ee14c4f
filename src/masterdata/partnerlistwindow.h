#pragma once

#include "masterdata/codelistwindow.h"

class QSqlQueryModel;

namespace velto::kit {
class BoundCombo;
}

namespace velto::masterdata {

// "Partneri": the firm's customers and suppliers. The partner's usual
// delivery method and price list are chosen in two combos that the window
// writes itself when they are left; the two built-in partners keep their
// names and cannot be deleted.
class PartnerListWindow : public CodeListWindow
{
    Q_OBJECT
public:
    explicit PartnerListWindow(QWidget *parent = nullptr);
    ~PartnerListWindow() override;

    QLineEdit *const nameEdit; // NAZIV
    QLineEdit *const addressEdit; // ADRESA
    QLineEdit *const placeEdit; // MJESTO
    QLineEdit *const phoneEdit; // TELEFON
    QLineEdit *const oibEdit; // OIB
    QLineEdit *const registrationNumberEdit; // MB/JMBG
    QLineEdit *const bankAccountEdit; // ZIRO_RACUN
    QLineEdit *const notesEdit; // OSTALO
    QLineEdit *const discountEdit; // RABAT
    QLineEdit *const paymentDaysEdit; // ODGODA
    QCheckBox *const customerCheck; // Kupac
    QCheckBox *const supplierCheck; // Dobavljac
    kit::BoundCombo *const deliveryMethodCombo; // NacinIsporuke
    kit::BoundCombo *const priceListCombo; // Cjenik
    QPushButton *const newDeliveryMethodButton; // "..."
    QPushButton *const priceListsButton; // "Cjenici"
    QPushButton *const contactsButton; // "Kontakti"

    // The menu item "Partneri pojedinačno" and the toolbar's partner
    // button: the one window of the list.
    static void open();

protected:
    std::optional<QString> refusedDeletion() override;
    QVariant showEntryDialog() override;
    void rowChanged() override;

private:
    void readDeliveryMethods();
    void addDeliveryMethod();
    void showChoice(kit::BoundCombo *combo, const char *table, const QString &column);
    void saveChoice(kit::BoundCombo *combo, const char *table, const QString &column);

    QSqlQueryModel *const deliveryMethods;
    QSqlQueryModel *const priceLists;
};

} // namespace velto::masterdata
