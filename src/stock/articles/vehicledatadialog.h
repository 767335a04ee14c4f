#pragma once

#include "stock/articles/vehicles.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::stock {

// "Podaci o vozilu": the vehicle data of one article, opened modal by the
// article window for its current article. "Prihvati" writes every field
// into the article's vehicle row and closes; a refused write is shown and
// the dialog stays with what was typed. "Odustani", Esc and the close box
// leave the row as it was stored.
class VehicleDataDialog : public QDialog
{
    Q_OBJECT
public:
    // The article whose vehicle row is shown is fixed before the load.
    explicit VehicleDataDialog(int sifra, QWidget *parent = nullptr);

    const int SIFRA;

    QComboBox *const vehicleKindCombo; // VRSTA_VOZILA
    QLineEdit *const modelEdit; // MODEL
    QLineEdit *const versionEdit; // VERZIJA
    QLineEdit *const chassisNumberEdit; // BROJ_SASIJE
    QLineEdit *const colourEdit; // BOJA
    QLineEdit *const emptyWeightEdit; // TEZINA_PRAZNOG_VOZILA
    QLineEdit *const equipmentEdit; // OPREMA
    QLineEdit *const yearEdit; // GODINA_PROIZVODNJE
    QLineEdit *const bodyDoorsEdit; // KAROSERIJA_BROJ_VRATA
    QLineEdit *const seatsEdit; // MJESTA_ZA_SJEDENJE
    QLineEdit *const engineVolumeEdit; // ZAPREMINA_MOTORA
    QLineEdit *const enginePowerEdit; // SNAGA_MOTORA
    QLineEdit *const loadCapacityEdit; // NOSIVOST
    QLineEdit *const orderEdit; // ORDER
    QPushButton *const acceptButton; // "Prihvati"
    QPushButton *const cancelButton; // "Odustani"

private:
    void lay();
    // Shows the stored row, empty fields when there is none; throws when
    // the row cannot be read.
    void load();
    void prihvati();
    PodaciVozila shown() const;

    // The text fields in the order of the columns after VRSTA_VOZILA.
    const std::array<QLineEdit *, 13> m_texts;
};

} // namespace velto::stock
