/*
 * Shows and edits the vehicle data kept under one code, SIFRA. The data travels as a PodaciVozila,
 * a record indexed by position: entry 0 is the vehicle kind and the following entries are the text
 * fields in the order of m_texts. load() fills the fields from it and shown() builds it back from
 * them, so both depend on the same order. Reading and saving each open a short-lived connection of
 * their own.
 */
#include "stock/articles/vehicledatadialog.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "state/programstate.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::stock {

// The order inside m_texts decides which entry of the record a field shows and saves, so
// rearranging it would mix up stored data. The list copies the field pointers, so the class has to
// declare it after the fields.
VehicleDataDialog::VehicleDataDialog(int sifra, QWidget *parent)
    : QDialog(parent)
    , SIFRA(sifra)
    , vehicleKindCombo(new QComboBox(this))
    , modelEdit(kit::lineEdit(this, "Text1", "Upišite model vozila"))
    , versionEdit(kit::lineEdit(this, "Text2", "Upišite verziju vozila"))
    , chassisNumberEdit(kit::lineEdit(this, "Text3", "Upišite broj šasije"))
    , colourEdit(kit::lineEdit(this, "Text4", "Upišite boju vozila"))
    , emptyWeightEdit(kit::lineEdit(this, "Text5", "Upišite težinu praznog vozila"))
    , equipmentEdit(kit::lineEdit(this, "Text6", "Upišite opremu vozila"))
    , yearEdit(kit::lineEdit(this, "Text7", "Upišite godinu proizvodnje vozila"))
    , bodyDoorsEdit(kit::lineEdit(this, "Text8", "Upišite vrstu karoserije i broj vrata"))
    , seatsEdit(kit::lineEdit(this, "Text9", "Upišite broj mjesta za sjedenje"))
    , engineVolumeEdit(kit::lineEdit(this, "Text10", "Upišite zapreminu motora"))
    , enginePowerEdit(kit::lineEdit(this, "Text11", "Upišite snagu motora"))
    , loadCapacityEdit(kit::lineEdit(this, "Text12", "Upišite nosivost vozila"))
    , orderEdit(kit::lineEdit(this, "Text13", "Upišite order"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prihvat podataka o vozilu"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa podataka o vozilu"))
    , m_texts { modelEdit, versionEdit, chassisNumberEdit, colourEdit, emptyWeightEdit, equipmentEdit, yearEdit, bodyDoorsEdit, seatsEdit, engineVolumeEdit, enginePowerEdit, loadCapacityEdit, orderEdit }
{
    setObjectName(QStringLiteral("Form165"));
    setWindowTitle(QStringLiteral("Podaci o vozilu"));
    vehicleKindCombo->setObjectName(QStringLiteral("Combo1"));
    vehicleKindCombo->setToolTip(QStringLiteral("Izaberite ili upišite vrstu vozila"));
    vehicleKindCombo->setEditable(true);
    // A kind may be typed freely; NoInsert keeps such a text in the edit line without adding it to
    // the two offered.
    vehicleKindCombo->setInsertPolicy(QComboBox::NoInsert);
    vehicleKindCombo->addItems({ QStringLiteral("Novo osobno vozilo"), QStringLiteral("Polovno osobno vozilo") });
    // addItems() selects the first entry of an empty combo, so the selection is removed to avoid
    // suggesting a kind that was never chosen.
    vehicleKindCombo->setCurrentIndex(-1);
    for (QLineEdit *text : m_texts)
        kit::selectAllOnFocus(text);

    lay();
    try {
        kit::BusyCursor busy;
        load();
    } catch (const Error &error) {
        // The dialog still opens, its fields as far as they were read.
        kit::showError(this, error);
    }
    kit::enterMovesFocus(this);
    connect(acceptButton, &QPushButton::clicked, this, &VehicleDataDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Two columns of seven rows, each field under its caption; the focus walks
// them row by row, left before right, then to the buttons.
void VehicleDataDialog::lay()
{
    kit::placeOnScreen(this, 0.10, 0.10, 0.80, 0.80);
    // The size just worked out from the screen is frozen, so the user cannot resize the dialog.
    setFixedSize(size());
    // The order of this table sets both the position and the tab order. It does not affect
    // storage, which follows m_texts.
    const struct
    {
        const char *caption;
        QWidget *field;
    } rows[] = {
        { "Vrsta vozila :", vehicleKindCombo },
        { "Model :", modelEdit },
        { "Verzija :", versionEdit },
        { "Broj šasije :", chassisNumberEdit },
        { "Boja :", colourEdit },
        { "Težina praznog vozila :", emptyWeightEdit },
        { "Oprema :", equipmentEdit },
        { "Godina proizvodnje :", yearEdit },
        { "Karoserija / broj vrata :", bodyDoorsEdit },
        { "Mjesta za sjedenje :", seatsEdit },
        { "Zapremina motora :", engineVolumeEdit },
        { "Snaga motora :", enginePowerEdit },
        { "Nosivost :", loadCapacityEdit },
        { "Order :", orderEdit },
    };
    auto *proportions = new kit::Proportions(this);
    QWidget *previous = nullptr;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const QByteArray name = "Label" + QByteArray::number(int(i) + 1);
        // Even indexes go left and odd ones right, two to a row. For i = 5, left is 0.55 and top
        // is 0.06 + 0.10 * 2 = 0.26, with the field at 0.30. The last pair's fields stand at 0.70,
        // above the buttons at 0.82.
        const double left = i % 2 == 0 ? 0.05 : 0.55;
        const double top = 0.06 + 0.10 * double(i / 2);
        proportions->place(kit::label(this, name.constData(), rows[i].caption), left, top, 0.40)
            .place(rows[i].field, left, top + 0.04, 0.40);
        if (previous)
            setTabOrder(previous, rows[i].field);
        previous = rows[i].field;
    }
    proportions->place(cancelButton, 0.60, 0.82, 0.15).place(acceptButton, 0.80, 0.82, 0.15);
    // After the loop, previous is the last field of the table, so the buttons follow it. Accept
    // comes before cancel here, although cancel stands to its left.
    setTabOrder(previous, acceptButton);
    setTabOrder(acceptButton, cancelButton);
    vehicleKindCombo->setFocus();
}

void VehicleDataDialog::load()
{
    db::Database db(state().PutanjaBaze);
    // A code without stored data gives an empty record, so the dialog opens with blank fields
    // instead of reporting an error.
    const PodaciVozila podaci = podaciVozila(db, SIFRA).value_or(PodaciVozila {});
    // The kind is set as text and not by index, because the stored one need not be among the two
    // offered.
    vehicleKindCombo->setEditText(podaci[0]);
    // Entry 0 is the kind, so the texts are shifted by one: m_texts[2], the chassis number, shows
    // podaci[3].
    for (std::size_t i = 0; i < m_texts.size(); ++i)
        m_texts[i]->setText(podaci[i + 1]);
}

// The counterpart of load(), with the same shift by one. With 13 text fields the highest index
// written is 13, so PodaciVozila needs at least 14 entries.
PodaciVozila VehicleDataDialog::shown() const
{
    PodaciVozila podaci;
    podaci[0] = vehicleKindCombo->currentText();
    for (std::size_t i = 0; i < m_texts.size(); ++i)
        podaci[i + 1] = m_texts[i]->text();
    return podaci;
}

// The texts are passed on as they stand, without a check of their own here. If saving fails, the
// error is shown and the dialog stays open with what was typed; it closes as accepted only after
// the data is stored.
void VehicleDataDialog::prihvati()
{
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        upisiPodatkeVozila(db, SIFRA, shown());
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    accept();
}

} // namespace velto::stock
