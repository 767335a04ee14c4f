#pragma once

#include "purchasing/pricecalculation.h"
#include "purchasing/receivingitemdialog.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::db {
class Database;
}

namespace velto::purchasing {

class ReceivingNoteHost;

// "Kalkulacija cijena" ("Form20"): the full price calculation of one
// receiving-note item, modal over the item entry. Each number field shows
// its value in the company's number format and the calculation keeps the
// whole value behind it; leaving a field hands the number typed there (or
// the whole value of one passed over) to the calculation, which brings the
// other rows after it.
// "Prihvati" saves the item into the note being entered, adds it to a
// posted note or changes the posted item; "Odustani" writes nothing.
class PriceCalculationDialog : public QDialog
{
    Q_OBJECT
public:
    // The item entry's mode, which the calculation takes over.
    using Mode = ReceivingItemDialog::Mode;
    // The item as the item entry shows it.
    struct Item
    {
        int sifraArtikla = 0;
        QString naziv;
        QString kolicina; // as typed in the item entry
        QString jedinicaMjere;
        QString zadnjaCijena; // the latest selling price as shown there
        // The prices typed there, 0 for none: the calculation starts from them.
        double nabavnaCijena = 0;
        double prodajnaCijena = 0; // without tax
    };

    // brojPrimke names the posted note whose item a Promjena changes.
    PriceCalculationDialog(Mode mode, db::Database &db, ReceivingNoteHost &host, const Item &item, int brojPrimke = 0,
        QWidget *parent = nullptr);
    ~PriceCalculationDialog() override;

    // The field of the calculation's value.
    QLineEdit *field(Polje p) const { return m_fields[size_t(p)]; }
    const PriceCalculation &calculation() const { return m_calc; }

    QLabel *const articleLabel; // Label15
    QLabel *const quantityLabel; // Label16
    QLabel *const latestPriceLabel; // Label17
    QLabel *const earlierNetLabel; // Label21 "Zadnja netto fakturna cijena u valuti"
    QLabel *const currencyPriceLabel; // Label22 "Cijena u valuti"
    QPushButton *const acceptButton; // Command1 "Prihvati"
    QPushButton *const cancelButton; // Command2 "Odustani", also Esc

private:
    void createFields();
    void layOut();
    void chainEnter();
    void load(const Item &item);
    CalculationContext context() const;
    QString shown(Polje p) const; // the field's text for its value
    void showValues();
    void typed(Polje p);
    void left(Polje p);
    void prihvati();
    void upisi();
    void knjizi();
    void showLinesAndClose();

    const Mode m_mode;
    db::Database &m_db;
    ReceivingNoteHost &m_host;
    const int m_brojPrimke;
    int m_sifraArtikla = 0;
    double m_kolicina = 0;
    double m_iznosAmbalaze = 0;
    PriceCalculation m_calc;
    std::array<QLineEdit *, brojPolja> m_fields {};
    std::array<bool, brojPolja> m_typed {}; // typed in since the field was last left
};

} // namespace velto::purchasing
