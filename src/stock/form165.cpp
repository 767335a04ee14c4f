/*
 * Shows the vehicle data of one article for editing and stores it on acceptance. The constructor
 * builds the fields, lets lay() place them and load() fill them; prihvati() collects them again
 * through shown() and writes them for the same SIFRA. Both directions rest on one order: entry 0
 * of PodaciVozila belongs to Combo1 and entry i + 1 to m_texts[i], so the two loops have to change
 * together. A database is opened for each read or write and none is held while the dialog waits.
 */
#include "stock/form165.h"

#include "app/state/programstate.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::stock {

Form165::Form165(int sifra, QWidget *parent)
    : QDialog(parent)
    , SIFRA(sifra)
    , Combo1(new QComboBox(this))
    , Text1(kit::lineEdit(this, "Text1", "Upišite model vozila"))
    , Text2(kit::lineEdit(this, "Text2", "Upišite verziju vozila"))
    , Text3(kit::lineEdit(this, "Text3", "Upišite broj šasije"))
    , Text4(kit::lineEdit(this, "Text4", "Upišite boju vozila"))
    , Text5(kit::lineEdit(this, "Text5", "Upišite težinu praznog vozila"))
    , Text6(kit::lineEdit(this, "Text6", "Upišite opremu vozila"))
    , Text7(kit::lineEdit(this, "Text7", "Upišite godinu proizvodnje vozila"))
    , Text8(kit::lineEdit(this, "Text8", "Upišite vrstu karoserije i broj vrata"))
    , Text9(kit::lineEdit(this, "Text9", "Upišite broj mjesta za sjedenje"))
    , Text10(kit::lineEdit(this, "Text10", "Upišite zapreminu motora"))
    , Text11(kit::lineEdit(this, "Text11", "Upišite snagu motora"))
    , Text12(kit::lineEdit(this, "Text12", "Upišite nosivost vozila"))
    , Text13(kit::lineEdit(this, "Text13", "Upišite order"))
    , Command1(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prihvat podataka o vozilu"))
    , Command2(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa podataka o vozilu"))
    , m_texts { Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13 }
{
    setObjectName(QStringLiteral("Form165"));
    setWindowTitle(QStringLiteral("Podaci o vozilu"));
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setToolTip(QStringLiteral("Izaberite ili upišite vrstu vozila"));
    Combo1->setEditable(true);
    // Without this, Enter on a typed kind would add it to the drop-down items.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->addItems({ QStringLiteral("Novo osobno vozilo"), QStringLiteral("Polovno osobno vozilo") });
    // The first item added to an empty combo becomes current by itself; -1 undoes that, so a
    // failed load() leaves the kind blank instead of showing "Novo osobno vozilo" as if it were
    // stored.
    Combo1->setCurrentIndex(-1);
    for (QLineEdit *text : m_texts)
        kit::selectAllOnFocus(text);

    lay();
    try {
        // The cursor object dies when the try block is left, before the handler runs, so the
        // message does not come up under a busy cursor.
        kit::BusyCursor busy;
        load();
    } catch (const Error &error) {
        // The dialog still opens, its fields as far as they were read.
        kit::showError(this, error);
    }
    kit::enterMovesFocus(this);
    connect(Command1, &QPushButton::clicked, this, &Form165::prihvati);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

// Two columns of seven rows, each field under its caption; the focus walks
// them row by row, left before right, then to the buttons.
void Form165::lay()
{
    kit::placeOnScreen(this, 0.10, 0.10, 0.80, 0.80);
    setFixedSize(size());
    const struct
    {
        const char *caption;
        QWidget *field;
    } rows[] = {
        { "Vrsta vozila :", Combo1 },
        { "Model :", Text1 },
        { "Verzija :", Text2 },
        { "Broj šasije :", Text3 },
        { "Boja :", Text4 },
        { "Težina praznog vozila :", Text5 },
        { "Oprema :", Text6 },
        { "Godina proizvodnje :", Text7 },
        { "Karoserija / broj vrata :", Text8 },
        { "Mjesta za sjedenje :", Text9 },
        { "Zapremina motora :", Text10 },
        { "Snaga motora :", Text11 },
        { "Nosivost :", Text12 },
        { "Order :", Text13 },
    };
    auto *proportions = new kit::Proportions(this);
    QWidget *previous = nullptr;
    // Even entries go left, odd ones right, and i / 2 drops the fraction to give the row. Entry 3,
    // "Broj šasije :", becomes Label4 at left 0.55 and top 0.06 + 0.10 * 1 = 0.16, its field at
    // 0.20. The last, entry 13, has its field at 0.70, above the buttons at 0.82.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const QByteArray name = "Label" + QByteArray::number(int(i) + 1);
        const double left = i % 2 == 0 ? 0.05 : 0.55;
        const double top = 0.06 + 0.10 * double(i / 2);
        proportions->place(kit::label(this, name.constData(), rows[i].caption), left, top, 0.40)
            .place(rows[i].field, left, top + 0.04, 0.40);
        if (previous)
            setTabOrder(previous, rows[i].field);
        previous = rows[i].field;
    }
    proportions->place(Command2, 0.60, 0.82, 0.15).place(Command1, 0.80, 0.82, 0.15);
    setTabOrder(previous, Command1);
    setTabOrder(Command1, Command2);
    Combo1->setFocus();
}

void Form165::load()
{
    db::Database db(state().PutanjaBaze);
    const PodaciVozila podaci = podaciVozila(db, SIFRA).value_or(PodaciVozila {});
    // Set as text, not by index, so a stored kind that is not among the two items is shown too.
    Combo1->setEditText(podaci[0]);
    for (std::size_t i = 0; i < m_texts.size(); ++i)
        m_texts[i]->setText(podaci[i + 1]);
}

PodaciVozila Form165::shown() const
{
    PodaciVozila podaci;
    podaci[0] = Combo1->currentText();
    for (std::size_t i = 0; i < m_texts.size(); ++i)
        podaci[i + 1] = m_texts[i]->text();
    return podaci;
}

void Form165::prihvati()
{
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        upisiPodatkeVozila(db, SIFRA, shown());
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // Reached only after the write went through; the return in the handler keeps the dialog open.
    accept();
}

} // namespace velto::stock
