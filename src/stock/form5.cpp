/*
 * Lets the user edit services in place on top of the shared code list window, together with the
 * articles each service consumes. A change of row runs rowChanged(), which refills the article
 * grid and derives the price with tax from the stored price and the rate of the stored tax group.
 * Leaving either price field recomputes the other and then saves the row; the price with tax has
 * no column of its own. Data2 feeds the tax group combo and Data3 the article grid, and the combo
 * must be bound to Data2 before a row can be shown.
 */
#include "stock/form5.h"

#include "app/state/childwindows.h"
#include "app/state/programstate.h"
#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/hoverstatus.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "masterdata/dodanired.h"
#include "masterdata/newtaxgroupdialog.h"
#include "stock/form197.h"
#include "stock/form6.h"
#include "stock/usluge.h"
#include "stock/uslugeartikli.h"
#include "stock/uslugeartiklimodel.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::stock {

namespace {

// Filled by position, so an entry added or moved here must follow the order of Member's fields.
const masterdata::CodeListWindow::Member usluge {
    "Form5",
    "Usluge",
    "USLUGE",
    "SELECT * FROM USLUGE ORDER BY CROATIAN_KEY(NAZIV)",
    "Izaberite uslugu",
    "Kliknite ovdje za dodavanje nove usluge",
    "Kliknite ovdje za brisanje izabrane usluge",
    "Sigurno želite izbrisati uslugu ",
    " Dodavanje nove usluge",
    " Brisanje usluge",
};

} // namespace

// Text4 is a plain number field because nothing stores it. Text3 is bound with Save::WithRow, so
// its price is written by the saveCurrent() calls that end priceLeft() and priceWithTaxLeft().
Form5::Form5(QWidget *parent)
    : CodeListWindow(usluge, parent)
    , Text1(boundField("Text1", "NAZIV", "Naziv usluge možete izmijeniti", Save::OnKeyRelease))
    , Text2(boundField("Text2", "JED_M", "Jedinicu mjere usluge možete izmijeniti", Save::OnLeave))
    , Text3(boundField("Text3", "CIJENA", "Cijenu usluge možete izmijeniti", Save::WithRow, Kind::Number))
    , Text4(kit::numberEdit(this, "Text4", "Cijenu usluge možete izmijeniti"))
    , DBCombo1(new kit::BoundCombo(this))
    , Command3(kit::button(this, "Command3", "...", "Ovdje kliknite za upis nove grupe poreza"))
    , Label6(label("Label6", "Trajanje min. :"))
    , Text5(boundField("Text5", "TRAJANJE_MINUTA", nullptr, Save::OnLeave, Kind::Number))
    , DBGrid1(new kit::BoundGrid(this))
    , Command4(kit::button(this, "Command4", "Upis", "Kliknite ovdje za upis artikla"))
    , Command5(kit::button(this, "Command5", "Izbriši", "Kliknite ovdje za brisanje izabranog artikla"))
    , Data2(new QSqlQueryModel(this))
    , Data3(new UslugeArtikliModel(this))
{
    DBCombo1->setObjectName(QStringLiteral("DBCombo1"));
    DBCombo1->setToolTip(QStringLiteral("Grupu poreza usluge možete izmijeniti"));
    // The combo is not a bound field; eventFilter() watches it lose the focus and stores the
    // choice.
    DBCombo1->installEventFilter(this);
    kit::statusOnHover(Command3, QStringLiteral(" Dodavanje nove grupe poreza"));
    // Read once per window: a setting changed later does not show or hide the field in a window
    // already open.
    const bool trajanje = state().DjelatniciITrajanjeUsluga;
    Label6->setVisible(trajanje);
    Text5->setVisible(trajanje);

    QLabel *const caption = label("DBGrid1Caption", "Artikli koji se skidaju po specifikaciji");
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setToolTip(QStringLiteral("Artikli vezani na uslugu koji se automatskom specifikacijom razdužuju"));
    DBGrid1->setModel(Data3);
    kit::numberColumn(DBGrid1, Kolicina);
    kit::deleteKeyRuns(DBGrid1, [this] { izbrisiArtikal(); });
    Data3->setErrorHandler([this](const Error &error) { kit::showError(this, error); });
    const bool specifikacije = state().SpecifikacijeUsluga;
    for (QWidget *control : std::initializer_list<QWidget *>{caption, DBGrid1, Command4, Command5})
        control->setVisible(specifikacije);

    // Left, top, width and, where given, height are fractions of the window. The combo starts at
    // 0.55 and is 0.36 wide, so it ends at 0.91, just where Command3 begins; changing one means
    // moving the other.
    proportions()
        .place(nameList, 0.05, 0.05, 0.45, 0.75)
        .place(label("Label1", "Naziv :"), 0.55, 0.05, 0.40)
        .place(Text1, 0.55, 0.09, 0.40)
        .place(label("Label2", "Jedinica mjere :"), 0.55, 0.15, 0.40)
        .place(Text2, 0.55, 0.19, 0.40)
        .place(label("Label3", "Cijena :"), 0.55, 0.25, 0.19)
        .place(Text3, 0.55, 0.29, 0.19)
        .place(label("Label4", "Cijena sa porezom :"), 0.76, 0.25, 0.19)
        .place(Text4, 0.76, 0.29, 0.19)
        .place(label("Label5", "Grupa poreza :"), 0.55, 0.35, 0.40)
        .place(DBCombo1, 0.55, 0.39, 0.36)
        .place(Command3, 0.91, 0.39, 0.04)
        .place(Label6, 0.55, 0.45, 0.40)
        .place(Text5, 0.55, 0.49, 0.40)
        .place(caption, 0.55, 0.54, 0.40)
        .place(DBGrid1, 0.55, 0.57, 0.40, 0.20)
        .place(Command5, 0.79, 0.78, 0.08)
        .place(Command4, 0.87, 0.78, 0.08)
        .place(deleteButton, 0.70, 0.85, 0.10)
        .place(addButton, 0.85, 0.85, 0.10);

    // Enter walks name, unit, price, price with tax and on to "Dodaj".
    const std::pair<QLineEdit *, QWidget *> enter[] = {
        {Text1, Text2}, {Text2, Text3}, {Text3, Text4}, {Text4, addButton}, {Text5, addButton}};
    for (const auto &[from, to] : enter) {
        kit::keepEnter(from);
        kit::enterMovesTo(from, {to}, kit::EnterKey::Dropped);
    }
    kit::whenLeft(Text3, [this] { priceLeft(); });
    kit::whenLeft(Text4, [this] { priceWithTaxLeft(); });
    connect(Command3, &QPushButton::clicked, this, &Form5::novaGrupaPoreza);
    connect(Command4, &QPushButton::clicked, this, &Form5::upisArtikla);
    connect(Command5, &QPushButton::clicked, this, &Form5::izbrisiArtikal);

    // rowChanged() returns at once until the combo is bound, so a row change during load() shows
    // no articles and no price with tax. The explicit call after readTaxGroups() makes up for
    // that.
    load();
    try {
        readTaxGroups();
        rowChanged();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

Form5::~Form5()
{
    // The frame's fields are quiet by now; the unbound ones follow.
    Text4->disconnect(this);
    // Child widgets are deleted after this body has run, and a focus change then must not reach
    // handlers that use members of Form5.
    DBCombo1->removeEventFilter(this);
}

void Form5::Sifarnici_usluge_Click()
{
    kit::setStatusText(QStringLiteral(" Podaci o uslugama"));
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form5"), [] { return new Form5; });
}

QVariant Form5::showEntryDialog()
{
    const QVariant dodana = Form6(this).addRow();
    // The dialog may have added a tax group through its "...".
    try {
        // Read whatever addRow() returned, since a new group may be stored even when the service
        // itself is cancelled.
        readTaxGroups();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    return dodana;
}

void Form5::deleteRow(db::Database &db, const QVariant &sifra)
{
    // No check is made here; an error thrown by the delete goes on to the base class.
    izbrisiUslugu(db, sifra);
}

void Form5::readTaxGroups()
{
    readRows(
        Data2, QStringLiteral("SELECT * FROM GRUPE_POREZA ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV")));
    // Bound on the first successful read only; later reads refill the same model. If the first
    // read throws, the combo stays unbound, which is the state rowChanged() tests for.
    if (DBCombo1->model() != Data2)
        DBCombo1->bind(Data2, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
}

// Works from the stored GRUPA_P, not from what the combo shows, so an unsaved choice is replaced
// by the stored one. The test is for a rate being present: a rate of 0 still counts as a known
// group. Signals are blocked so that showing the group does not pass for a choice by the user.
std::optional<double> Form5::showTaxGroup()
{
    const QVariant grupa = current(QStringLiteral("GRUPA_P"));
    const std::optional<double> stopa = stopaGrupePoreza(database(), grupa);
    if (stopa) {
        const QSignalBlocker quiet(DBCombo1);
        DBCombo1->setBoundValue(grupa.toInt());
    }
    return stopa;
}

QVariant Form5::currentService() const
{
    return current(QStringLiteral("SIFRA"));
}

void Form5::readServiceArticles()
{
    Data3->read(database(), currentService());
    DBGrid1->setColumnVisible(Usluga, false);
    DBGrid1->setColumnVisible(Artikal, false);
    // A list just read stands on its first row, as its recordset does.
    if (Data3->rowCount() > 0)
        DBGrid1->setCurrentIndex(Data3->index(0, Sifra));
}

void Form5::rowChanged()
{
    // Showing a service reports nothing: a service without a known group
    // leaves the group and the price with tax as they were, a failed read
    // of its articles the grid.
    if (DBCombo1->model() != Data2)
        return;
    // Read before the row test, so with an empty list the read gets an invalid service code. The
    // separate try blocks let the price appear even when the articles cannot be read.
    try {
        readServiceArticles();
    } catch (const Error &) {
    }
    if (currentRow() < 0)
        return;
    try {
        if (const std::optional<double> stopa = showTaxGroup())
            Text4->setText(tekstCijene(cijenaSPorezom(current(QStringLiteral("CIJENA")).toDouble(), *stopa)));
    } catch (const Error &) {
    }
}

// The save stands outside the try block, so it runs even when the rate lookup fails. Text that is
// not a number, or a missing group, just leaves Text4 as it was.
void Form5::priceLeft()
{
    if (currentRow() < 0)
        return;
    try {
        const std::optional<double> cijena = core::readNumber(Text3->text());
        const std::optional<double> stopa = showTaxGroup();
        if (stopa && cijena)
            Text4->setText(tekstCijene(cijenaSPorezom(*cijena, *stopa)));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    saveCurrent();
}

// Stricter than priceLeft(): an unreadable number or a missing group is reported and nothing is
// saved, because Text3, which holds the price to be stored, could not be derived. Text3 must be
// set before saveCurrent().
void Form5::priceWithTaxLeft()
{
    if (currentRow() < 0)
        return;
    try {
        const double cijena = core::requireNumber(Text4->text());
        const std::optional<double> stopa = showTaxGroup();
        if (!stopa)
            throw Error(QStringLiteral("Grupa poreza nije pronađena."));
        Text3->setText(tekstCijene(cijenaBezPoreza(cijena, *stopa)));
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    saveCurrent();
}

void Form5::novaGrupaPoreza()
{
    // The added group is the service's, stored as leaving the combo
    // stores it; the price with tax follows its rate.
    masterdata::NewTaxGroupDialog dialog(this);
    masterdata::dodajIIzaberi(
        dialog, DBCombo1,
        [this] {
            readTaxGroups();
            showTaxGroup();
        },
        [this](const QVariant &dodana) {
            if (currentRow() >= 0) {
                // The code is stored first because rowChanged() takes the group from the current
                // row; the other way round it would still use the old rate.
                saveColumn(QStringLiteral("GRUPA_P"), dodana);
                rowChanged();
            } else {
                showTaxGroup();
            }
        });
}

void Form5::upisArtikla()
{
    try {
        Form197(*this).exec();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void Form5::izbrisiArtikal()
{
    const QModelIndex row = DBGrid1->currentIndex();
    if (!row.isValid()) {
        kit::inform(this, QStringLiteral("Nema označene stavke artikla za brisanje."));
        return;
    }
    // A failed delete says nothing; the grid shows what is stored.
    try {
        // Both codes come from the model, so the hidden columns do not matter. Reading the list
        // again marks its first row, which is why the mark is cleared last: after deleting the
        // second of three articles, another click gets the message above instead of deleting the
        // first.
        izbrisiArtikalUsluge(database(), Data3->usluga(row.row()), Data3->artikal(row.row()));
        readServiceArticles();
    } catch (const Error &) {
    }
    // The deleted row leaves none marked, so that a second click deletes
    // nothing the user did not choose.
    DBGrid1->setCurrentIndex(QModelIndex());
}

// Comparing with the stored code avoids a write when the focus merely passes through the combo.
// The event is not consumed here; the base class decides what becomes of it.
bool Form5::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the group stores it at once; an empty choice keeps the stored one.
    if (watched == DBCombo1 && event->type() == QEvent::FocusOut && DBCombo1->boundValue().isValid()
        && DBCombo1->boundValue() != current(QStringLiteral("GRUPA_P")))
        saveColumn(QStringLiteral("GRUPA_P"), DBCombo1->boundValue());
    return CodeListWindow::eventFilter(watched, event);
}

} // namespace velto::stock
