#pragma once

#include "masterdata/codelistwindow.h"

#include "core/listsearch.h"

#include <optional>

class QComboBox;

namespace velto::kit {
class BoundCombo;
}

namespace velto::stock {

// "Artikli": the company's articles. The list on the left, all articles or
// one group's, is searched by the beginning of its text or by a scanned
// barcode; the fields on the right edit the current article in place and
// show its stock, the prices of its last lot and its last supplier in the
// current warehouse and year. An article that a bill of materials or a
// posted invoice uses is not deleted.
class Form3 : public masterdata::CodeListWindow
{
    Q_OBJECT
public:
    explicit Form3(QWidget *parent = nullptr);
    ~Form3() override;

    // List side.
    QLineEdit *const Text5; // search
    QPushButton *const Command6; // "Traži"
    QLabel *const Label8; // count
    kit::BoundCombo *const DBCombo2; // group filter
    QPushButton *const Command3; // "Svi artikli"

    // Details.
    QLineEdit *const Text1; // NAZIV
    QLineEdit *const Text2; // OPIS
    QLineEdit *const Text11; // BARKOD
    QLineEdit *const Text3; // JED_M
    QLineEdit *const Text4; // MIN_ZAL
    QLineEdit *const Text7; // PAKOVANJE
    QLineEdit *const Text6; // NAPOMENA
    QLineEdit *const Text9; // CARINA%
    kit::BoundCombo *const DBCombo1; // article group
    QPushButton *const Command4;
    kit::BoundCombo *const DBCombo3; // tax group
    QPushButton *const Command5;
    QLineEdit *const Text8; // CIJENA_U_VALUTI, without tax
    QLineEdit *const Text10; // the same with tax, never stored
    kit::BoundCombo *const DBCombo4; // currency
    QPushButton *const Command7;
    QLabel *const Label7; // last supplier
    QLabel *const Label10; // stock
    QLabel *const Label17; // reserved
    QLabel *const Label21; // purchase price
    QLabel *const Label23; // markup
    QLabel *const Label12; // price without tax
    QLabel *const Label15; // price with tax
    QCheckBox *const Check1; // "Vozilo"
    QPushButton *const Command8; // "Podaci"
    QPushButton *const Command9; // "Dodatni podaci"
    QPushButton *const Command10; // "Traži dodatni podatak"
    QPushButton *const Command11; // "Ambalaža"

    // The menu item "Artikli": the one window of the list.
    static void Sifarnici_artikli_Click();

    // The articles listed, all or the chosen group's.
    void sviArtikli();
    void izborGrupe();
    // "Traži": the next article after the current one whose list text
    // begins like the search box.
    void traziDalje();

    bool barkodMod() const { return m_barkodMod; }

protected:
    RecordSource recordSource() const override;
    RecordSource rowSource(const QVariant &key) const override;
    bool rowBefore(const QSqlRecord &a, const QSqlRecord &b) const override;
    QVariant showEntryDialog() override;
    void deleteRow(db::Database &db, const QVariant &sifra) override;
    void rowChanged() override;
    void rowsChanged() override;
    void fieldLeft(QLineEdit *field) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // "Za ... : n art." for the articles listed: all, or one group's.
    void showCount();
    void placeControls();
    void orderFields();
    void applySettings();
    void readCodeLists();

    void trazi(const QString &typed);
    void enterUTrazilici();
    void ukljuciBarkodMod(bool fromList);
    // The first row at or after `from` whose list text begins like the
    // typed text; throws for a pattern that can match nothing.
    int firstMatch(const QString &typed, int from);
    // The count of the articles listed, all or the group's.
    void showCount(qlonglong izabrano);
    // All articles chosen to be listed, without reading them yet.
    void chooseAllArticles();

    // Details (form3details.cpp).
    void showDetails();
    void clearFigures();
    void barcodeLeft();
    void priceLeft();
    void priceWithTaxLeft();
    void groupLeft(kit::BoundCombo *combo, const char *column);
    void taxGroupLeft();
    std::optional<double> chosenRate();

    void vehicleClicked();
    void vehicleData();

    QSqlQueryModel *const m_grupe; // GRUPE_A, for both group combos
    QSqlQueryModel *const m_grupePoreza;
    QSqlQueryModel *const m_valute;
    QVariant m_grupa; // the group listed, none for all articles
    bool m_barkodMod = false;
    // The search over the list as last read, made on the first search
    // after a read.
    std::optional<core::ListSearch> m_search;
};

} // namespace velto::stock
