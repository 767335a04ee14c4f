#pragma once

#include "stock/vozila.h"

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
class Form165 : public QDialog
{
    Q_OBJECT
public:
    // The article whose vehicle row is shown is fixed before the load.
    explicit Form165(int sifra, QWidget *parent = nullptr);

    const int SIFRA;

    QComboBox *const Combo1; // VRSTA_VOZILA
    QLineEdit *const Text1; // MODEL
    QLineEdit *const Text2; // VERZIJA
    QLineEdit *const Text3; // BROJ_SASIJE
    QLineEdit *const Text4; // BOJA
    QLineEdit *const Text5; // TEZINA_PRAZNOG_VOZILA
    QLineEdit *const Text6; // OPREMA
    QLineEdit *const Text7; // GODINA_PROIZVODNJE
    QLineEdit *const Text8; // KAROSERIJA_BROJ_VRATA
    QLineEdit *const Text9; // MJESTA_ZA_SJEDENJE
    QLineEdit *const Text10; // ZAPREMINA_MOTORA
    QLineEdit *const Text11; // SNAGA_MOTORA
    QLineEdit *const Text12; // NOSIVOST
    QLineEdit *const Text13; // ORDER
    QPushButton *const Command1; // "Prihvati"
    QPushButton *const Command2; // "Odustani"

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
