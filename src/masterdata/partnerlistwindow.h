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
class Form1 : public CodeListWindow
{
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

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
    QCheckBox *const Check2; // Kupac
    QCheckBox *const Check3; // Dobavljac
    kit::BoundCombo *const DBCombo1; // NacinIsporuke
    kit::BoundCombo *const DBCombo2; // Cjenik
    QPushButton *const Command5; // "..."
    QPushButton *const Command3; // "Cjenici"
    QPushButton *const Command4; // "Kontakti"

    // The menu item "Partneri pojedinačno" and the toolbar's partner
    // button: the one window of the list.
    static void Sifarnici_Partneri_Click();

protected:
    std::optional<QString> refusedDeletion() override;
    void showEntryDialog() override;
    void rowChanged() override;

private:
    void readDeliveryMethods();
    void addDeliveryMethod();
    void showChoice(kit::BoundCombo *combo, const char *table, const QString &column);
    void saveChoice(kit::BoundCombo *combo, const char *table, const QString &column);

    QSqlQueryModel *const Data2;
    QSqlQueryModel *const Data3;
};

} // namespace velto::masterdata
