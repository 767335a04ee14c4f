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

namespace velto::stock {

// "Upis novog artikla", opened modal by the article list and by the item
// entries of documents. A stored article is handed back in
// NoviArtikalNaziv and NoviArtikalSifra of the program state; a cancel
// leaves both as they were.
class Form4 : public masterdata::EntryDialog
{
    Q_OBJECT
public:
    explicit Form4(QWidget *parent = nullptr);
    ~Form4() override;

    QLineEdit *const Text2; // NAZIV
    QLineEdit *const Text3; // OPIS
    QLineEdit *const Text9; // BARKOD
    QLineEdit *const Text4; // JED_M
    QLineEdit *const Text5; // MIN_ZAL
    QLineEdit *const Text6; // PAKOVANJE
    QLineEdit *const Text1; // NAPOMENA
    QLineEdit *const Text8; // CARINA%
    kit::BoundCombo *const DBCombo1; // GRUPA_A
    kit::BoundCombo *const DBCombo2; // GRUPA_P
    QLineEdit *const Text7; // CIJENA_U_VALUTI
    kit::BoundCombo *const DBCombo3; // VALUTA
    QPushButton *const Command4; // "..." new article group
    QPushButton *const Command3; // "..." new tax group
    QPushButton *const Command5; // "..." new currency

protected:
    bool store() override;

private:
    QPushButton *dots(const char *name, const char *tip);
    void readList(QSqlQueryModel *data, kit::BoundCombo *combo, const char *table);
    // Shows an entry dialog, then reads its list again; the choice stays.
    void addThrough(masterdata::EntryDialog &dialog, QSqlQueryModel *data, kit::BoundCombo *combo, const char *table);

    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const Data1;
    QSqlQueryModel *const Data2;
    QSqlQueryModel *const Data3;
};

} // namespace velto::stock
