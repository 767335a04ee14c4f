#include "masterdata/partnerlistwindow.h"

#include "app/state/childwindows.h"
#include "db/croatian.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "masterdata/dodanired.h"
#include "masterdata/contactswindow.h"
#include "masterdata/pricelistwindow.h"
#include "masterdata/newdeliverymethoddialog.h"
#include "masterdata/newpartnerdialog.h"
#include "masterdata/partneri.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::masterdata {

namespace {

const CodeListWindow::Member partneri {
    "Form1",
    "Partneri",
    "PARTNERI",
    "SELECT * FROM PARTNERI ORDER BY CROATIAN_KEY(NAZIV)",
    "Kliknite na naziv partnera",
    "Kliknite ovdje za dodavanje novog partnera",
    "Za brisanje partnera najprije ga izaberite sa liste a zatim kliknite ovdje",
    "Sigurno želite izbrisati partnera ",
    " Dodavanje novog partnera",
    " Brisanje partnera",
};

const QString nacinIsporuke = QStringLiteral("NacinIsporuke");
const QString cjenik = QStringLiteral("Cjenik");

kit::BoundCombo *combo(QWidget *parent, const char *name, const char *tip)
{
    kit::BoundCombo *c = kit::boundCombo(parent, name, tip);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

} // namespace

Form1::Form1(QWidget *parent)
    : CodeListWindow(partneri, parent)
    , Text2(boundField("Text2", "NAZIV", "Naziv partnera možete izmijeniti", Save::OnKeyRelease))
    , Text3(boundField("Text3", "ADRESA", "Adresu partnera možete izmijeniti", Save::OnLeave))
    , Text4(boundField("Text4", "MJESTO", "Mjesto partnera možete izmijeniti", Save::OnLeave))
    , Text5(boundField("Text5", "TELEFON", "Telefon partnera možete izmijeniti", Save::OnLeave))
    , Text12(boundField("Text12", "OIB", "OIB partnera možete izmijeniti", Save::OnLeave))
    , Text6(boundField("Text6", "MB/JMBG", "Matični broj partnera možete izmijeniti", Save::OnLeave))
    , Text7(boundField("Text7", "ZIRO_RACUN", "Žiro račun partnera možete izmijeniti", Save::OnLeave))
    , Text1(boundField("Text1", "OSTALO", "Ostale podatke partnera možete izmijeniti", Save::OnLeave))
    , Text8(boundField("Text8", "RABAT", "Rabat partnera možete izmijeniti", Save::OnLeave, Kind::Number))
    , Text9(boundField("Text9", "ODGODA", "Odgodu partnera možete izmijeniti", Save::OnLeave, Kind::Number))
    , Check2(boundCheck("Check2", "Kupac", "Kupac", ""))
    , Check3(boundCheck("Check3", "Dobavljač", "Dobavljac", ""))
    , DBCombo1(combo(this, "DBCombo1", "Način isporuke možete izmijeniti"))
    , DBCombo2(combo(this, "DBCombo2", "Cjenik možete izmijeniti"))
    , Command5(kit::button(this, "Command5", "...", "Kliknite ovdje za upis novog načina isporuke"))
    , Command3(kit::button(this, "Command3", "Cjenici", "Kliknite ovdje za definiranje cjenika"))
    , Command4(kit::button(this, "Command4", "Kontakti", "Kliknite ovdje za upis kontakata sa partnerima"))
    , Data2(new QSqlQueryModel(this))
    , Data3(new QSqlQueryModel(this))
{
    proportions()
        .place(List1, 0.05, 0.03, 0.45, 0.85)
        .place(label("Label2", "Naziv :"), 0.55, 0.03, 0.40)
        .place(Text2, 0.55, 0.06, 0.40)
        .place(label("Label3", "Adresa :"), 0.55, 0.11, 0.40)
        .place(Text3, 0.55, 0.14, 0.40)
        .place(label("Label4", "Mjesto :"), 0.55, 0.19, 0.40)
        .place(Text4, 0.55, 0.22, 0.40)
        .place(label("Label5", "Telefon :"), 0.55, 0.27, 0.40)
        .place(Text5, 0.55, 0.30, 0.40)
        .place(label("Label12", "OIB :"), 0.55, 0.35, 0.18)
        .place(Text12, 0.55, 0.38, 0.18)
        .place(label("Label6", "MB/JMBG :"), 0.77, 0.35, 0.18)
        .place(Text6, 0.77, 0.38, 0.18)
        .place(label("Label7", "Žiro račun :"), 0.55, 0.43, 0.40)
        .place(Text7, 0.55, 0.46, 0.40)
        .place(label("Label1", "Ostalo :"), 0.55, 0.51, 0.40)
        .place(Text1, 0.55, 0.54, 0.40)
        .place(label("Label8", "Rabat :"), 0.55, 0.59, 0.09)
        .place(Text8, 0.55, 0.62, 0.09)
        .place(label("Label9", "Odgoda :"), 0.66, 0.59, 0.09)
        .place(Text9, 0.66, 0.62, 0.09)
        .place(label("Label11", "Cjenik :"), 0.77, 0.59, 0.18)
        .place(DBCombo2, 0.77, 0.62, 0.18)
        .place(label("Label10", "Uobičajeni način isporuke :"), 0.55, 0.67, 0.40)
        .place(DBCombo1, 0.55, 0.70, 0.40)
        .place(Command5, 0.95, 0.70, 0.04)
        .place(Check2, 0.55, 0.75, 0.18)
        .place(Check3, 0.77, 0.75, 0.18)
        .place(Command3, 0.55, 0.87, 0.08)
        .place(Command4, 0.65, 0.87, 0.08)
        .place(Command2, 0.77, 0.87, 0.08)
        .place(Command1, 0.87, 0.87, 0.08);
    Command5->setFixedHeight(DBCombo1->sizeHint().height());

    // Enter walks the fields down the screen and on to "Dodaj"; from the
    // price list it goes to the delivery method and then to "Dodaj" too.
    QWidget *order[] = { Text2, Text3, Text4, Text5, Text12, Text6, Text7, Text1, Text8, Text9, DBCombo2, DBCombo1,
        Command1, Command2, Command4, Command3, Command5, Check2, Check3 };
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    kit::enterMovesFocus(this);
    kit::enterMovesTo(Text9, { Command1 }, kit::EnterKey::Dropped);

    kit::whenLeft(DBCombo1, [this] { saveChoice(DBCombo1, "NACINI_ISPORUKE", nacinIsporuke); });
    kit::whenLeft(DBCombo2, [this] { saveChoice(DBCombo2, "CJENICI", cjenik); });
    connect(Command5, &QPushButton::clicked, this, &Form1::addDeliveryMethod);
    connect(Command3, &QPushButton::clicked, this, &Form126::prikazi);
    connect(Command4, &QPushButton::clicked, this, &Form118::Kontakti_Click);

    load();
    // A company that could not be read has been reported by load().
    if (List1->model() != Data1)
        return;
    try {
        readDeliveryMethods();
        readRows(Data3, QStringLiteral("SELECT * FROM CJENICI ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV")));
        DBCombo1->bind(Data2, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        DBCombo2->bind(Data3, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        rowChanged();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

Form1::~Form1()
{
    // Closing moves the focus out of a combo; nothing is saved then.
    DBCombo1->lineEdit()->disconnect(this);
    DBCombo2->lineEdit()->disconnect(this);
}

void Form1::Sifarnici_Partneri_Click()
{
    kit::setStatusText(QStringLiteral(" Podaci o partnerima"));
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form1"), [] { return new Form1; });
}

std::optional<QString> Form1::refusedDeletion()
{
    return zabranaBrisanjaPartnera(Text2->text());
}

void Form1::showEntryDialog()
{
    Form2(this).exec();
}

void Form1::rowChanged()
{
    Text2->setEnabled(!ugradeniPartner(current(QStringLiteral("NAZIV")).toString()));
    // Before load() has given the combos their rows there is nothing to show.
    if (DBCombo1->model() != Data2)
        return;
    showChoice(DBCombo1, "NACINI_ISPORUKE", nacinIsporuke);
    showChoice(DBCombo2, "CJENICI", cjenik);
}

void Form1::readDeliveryMethods()
{
    readRows(
        Data2, QStringLiteral("SELECT * FROM NACINI_ISPORUKE ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV")));
}

void Form1::addDeliveryMethod()
{
    try {
        const QVariant dodan = dodaniRed(database(), QStringLiteral("NACINI_ISPORUKE"), [this] { Form158(this).exec(); });
        readDeliveryMethods();
        // The added method is the partner's choice, stored as leaving the
        // combo stores it.
        if (dodan.isValid() && currentRow() >= 0)
            saveColumn(nacinIsporuke, dodan);
        showChoice(DBCombo1, "NACINI_ISPORUKE", nacinIsporuke);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// The partner's choice by name; a row added since the combo was filled (a
// price list of another window) is named from its table.
void Form1::showChoice(kit::BoundCombo *combo, const char *table, const QString &column)
{
    const QSignalBlocker quiet(combo);
    const QVariant sifra = current(column);
    combo->setBoundValue(sifra);
    if (combo->currentIndex() < 0) {
        try {
            combo->setEditText(nazivPoSifri(database(), table, sifra));
        } catch (const Error &) {
            combo->setEditText(QString());
        }
    }
}

// Leaving a combo stores its choice at once: an emptied combo stores none;
// a text that names no row of the list keeps the partner's choice.
void Form1::saveChoice(kit::BoundCombo *combo, const char *table, const QString &column)
{
    if (currentRow() < 0)
        return;
    const QString text = combo->currentText();
    {
        const QSignalBlocker quiet(combo);
        combo->setShownText(text);
    }
    if (text.isEmpty())
        saveColumn(column, QVariant());
    else if (combo->currentIndex() >= 0)
        saveColumn(column, combo->boundValue());
    showChoice(combo, table, column);
}

} // namespace velto::masterdata
