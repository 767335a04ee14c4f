#pragma once

#include "masterdata/entrydialog.h"

#include <memory>

class QSqlQueryModel;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundCombo;
}

namespace velto::masterdata {

// "Upis novog partnera": the one way a partner is added, opened modal by
// the partner list and by every window with a partner choice. addRow()
// hands back the stored partner's code and addedName() its name; a cancel
// hands back none.
class NewPartnerDialog : public EntryDialog
{
    Q_OBJECT
public:
    explicit NewPartnerDialog(QWidget *parent = nullptr);
    ~NewPartnerDialog() override;

    // The name of the partner stored, empty while none is.
    const QString &addedName() const { return m_addedName; }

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
    kit::BoundCombo *const deliveryMethodCombo; // NacinIsporuke
    QPushButton *const newDeliveryMethodButton; // "..."
    QCheckBox *const customerCheck; // Kupac
    QCheckBox *const supplierCheck; // Dobavljac

protected:
    bool store() override;

private:
    void readDeliveryMethods();
    void addDeliveryMethod();

    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const deliveryMethods;
    QString m_addedName;
};

} // namespace velto::masterdata
