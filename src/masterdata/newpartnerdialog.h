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
// the partner list and by every window with a partner choice. A stored
// partner is handed back in NoviPartnerNaziv and NoviPartnerSifra of the
// program state; a cancel leaves both as they were.
class Form2 : public EntryDialog
{
    Q_OBJECT
public:
    explicit Form2(QWidget *parent = nullptr);
    ~Form2() override;

    QLineEdit *const Text2; // NAZIV
    QLineEdit *const Text3; // ADRESA
    QLineEdit *const Text4; // MJESTO
    QLineEdit *const Text5; // TELEFON
    QLineEdit *const Text12; // OIB
    QLineEdit *const Text6; // MB/JMBG
    QLineEdit *const Text7; // ZIRO_RACUN
    QLineEdit *const Text1; // OSTALO
    QLineEdit *const Text8; // RABAT
    QLineEdit *const Text9; // ODGODA
    kit::BoundCombo *const DBCombo1; // NacinIsporuke
    QPushButton *const Command3; // "..."
    QCheckBox *const Check1; // Kupac
    QCheckBox *const Check2; // Dobavljac

protected:
    bool store() override;

private:
    void readDeliveryMethods();
    void addDeliveryMethod();

    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const Data1;
};

} // namespace velto::masterdata
