/*
 * Lets the user edit services in place: a list on the left, and on the right the fields, tax group
 * and consumed articles of the current service. Most fields save themselves through the base
 * window's boundField. The price with tax is not stored and is worked out from the net price and
 * the group's rate, or, when the user types it, turned back into the net price. rowChanged()
 * refreshes everything derived from the current row, and it works only once readTaxGroups() has
 * bound the combo. Adding goes through modal dialogs, after which the affected rows are read
 * again.
 */
#include "stock/articles/servicelistwindow.h"

#include "core/numberformat.h"
#include "core/taxedprices.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/hoverstatus.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "masterdata/addtocombo.h"
#include "masterdata/newtaxgroupdialog.h"
#include "masterdata/taxgroups.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/articles/newservicearticledialog.h"
#include "stock/articles/newservicedialog.h"
#include "stock/articles/servicearticles.h"
#include "stock/articles/servicearticlesmodel.h"
#include "stock/articles/services.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::stock {

namespace {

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

// The price is bound with Save::WithRow, unlike the name, unit and duration: priceLeft() and
// priceWithTaxLeft() first bring the two prices into line and then call saveCurrent(). The price
// with tax is a plain number field, because it has no column behind it.
ServiceListWindow::ServiceListWindow(QWidget *parent)
    : CodeListWindow(usluge, parent)
    , nameEdit(boundField("Text1", "NAZIV", "Naziv usluge možete izmijeniti", Save::OnKeyRelease))
    , unitEdit(boundField("Text2", "JED_M", "Jedinicu mjere usluge možete izmijeniti", Save::OnLeave))
    , priceEdit(boundField("Text3", "CIJENA", "Cijenu usluge možete izmijeniti", Save::WithRow, Kind::Number))
    , priceWithTaxEdit(kit::numberEdit(this, "Text4", "Cijenu usluge možete izmijeniti"))
    , taxGroupCombo(new kit::BoundCombo(this))
    , newTaxGroupButton(kit::button(this, "Command3", "...", "Ovdje kliknite za upis nove grupe poreza"))
    , durationCaption(label("Label6", "Trajanje min. :"))
    , durationEdit(boundField("Text5", "TRAJANJE_MINUTA", nullptr, Save::OnLeave, Kind::Number))
    , articleGrid(new kit::BoundGrid(this))
    , addArticleButton(kit::button(this, "Command4", "Upis", "Kliknite ovdje za upis artikla"))
    , deleteArticleButton(kit::button(this, "Command5", "Izbriši", "Kliknite ovdje za brisanje izabranog artikla"))
    , taxGroupRows(new QSqlQueryModel(this))
    , articleRows(new UslugeArtikliModel(this))
{
    taxGroupCombo->setObjectName(QStringLiteral("DBCombo1"));
    taxGroupCombo->setToolTip(QStringLiteral("Grupu poreza usluge možete izmijeniti"));
    // The combo is not created through boundField, so the window watches its focus itself;
    // eventFilter() stores the choice.
    taxGroupCombo->installEventFilter(this);
    kit::statusOnHover(newTaxGroupButton, QStringLiteral(" Dodavanje nove grupe poreza"));
    // The setting only hides the duration; the field is still created and bound, so the rest of
    // the constructor can use it without a check.
    const bool trajanje = state().DjelatniciITrajanjeUsluga;
    durationCaption->setVisible(trajanje);
    durationEdit->setVisible(trajanje);

    QLabel *const caption = label("DBGrid1Caption", "Artikli koji se skidaju po specifikaciji");
    articleGrid->setObjectName(QStringLiteral("DBGrid1"));
    articleGrid->setToolTip(QStringLiteral("Artikli vezani na uslugu koji se automatskom specifikacijom razdužuju"));
    articleGrid->setColumns({ kit::textColumn("Sifra", "Sifra"), kit::nameColumn("Naziv", "Naziv"),
        kit::quantityColumn("Kolicina", "Kolicina") });
    articleGrid->setModel(articleRows);
    kit::numberColumn(articleGrid, Kolicina);
    kit::deleteKeyRuns(articleGrid, [this] { izbrisiArtikal(); });
    articleRows->setErrorHandler([this](const Error &error) { kit::showError(this, error); });
    const bool specifikacije = state().SpecifikacijeUsluga;
    // The article part is built in every case and shown or hidden as a whole, so its grid, model
    // and buttons exist even when the setting is off.
    for (QWidget *control : std::initializer_list<QWidget *>{caption, articleGrid, addArticleButton, deleteArticleButton})
        control->setVisible(specifikacije);

    // The numbers are shares of the window: left, top, width and, where given, height. The combo
    // starts at 0.55 and is 0.36 wide, so it ends at 0.91, just where the "..." button begins; the
    // button's 0.04 brings the pair to the same right edge, 0.95, as the other fields.
    proportions()
        .place(nameList, 0.05, 0.05, 0.45, 0.75)
        .place(label("Label1", "Naziv :"), 0.55, 0.05, 0.40)
        .place(nameEdit, 0.55, 0.09, 0.40)
        .place(label("Label2", "Jedinica mjere :"), 0.55, 0.15, 0.40)
        .place(unitEdit, 0.55, 0.19, 0.40)
        .place(label("Label3", "Cijena :"), 0.55, 0.25, 0.19)
        .place(priceEdit, 0.55, 0.29, 0.19)
        .place(label("Label4", "Cijena sa porezom :"), 0.76, 0.25, 0.19)
        .place(priceWithTaxEdit, 0.76, 0.29, 0.19)
        .place(label("Label5", "Grupa poreza :"), 0.55, 0.35, 0.40)
        .place(taxGroupCombo, 0.55, 0.39, 0.36)
        .place(newTaxGroupButton, 0.91, 0.39, 0.04)
        .place(durationCaption, 0.55, 0.45, 0.40)
        .place(durationEdit, 0.55, 0.49, 0.40)
        .place(caption, 0.55, 0.54, 0.40)
        .place(articleGrid, 0.55, 0.57, 0.40, 0.20)
        .place(deleteArticleButton, 0.79, 0.78, 0.08)
        .place(addArticleButton, 0.87, 0.78, 0.08)
        .place(deleteButton, 0.70, 0.85, 0.10)
        .place(addButton, 0.85, 0.85, 0.10);
    kit::tabAfter(taxGroupCombo, newTaxGroupButton);

    // Enter walks name, unit, price, price with tax and on to "Dodaj".
    const std::pair<QLineEdit *, QWidget *> enter[] = {
        {nameEdit, unitEdit}, {unitEdit, priceEdit}, {priceEdit, priceWithTaxEdit}, {priceWithTaxEdit, addButton}, {durationEdit, addButton}};
    // Enter skips the tax group and the duration on its way down. Enter in the duration goes on to
    // the add button, but no pair in the table leads into the duration.
    for (const auto &[from, to] : enter) {
        kit::keepEnter(from);
        kit::enterMovesTo(from, {to}, kit::EnterKey::Dropped);
    }
    kit::whenLeft(priceEdit, [this] { priceLeft(); });
    kit::whenLeft(priceWithTaxEdit, [this] { priceWithTaxLeft(); });
    connect(newTaxGroupButton, &QPushButton::clicked, this, &ServiceListWindow::novaGrupaPoreza);
    connect(addArticleButton, &QPushButton::clicked, this, &ServiceListWindow::upisArtikla);
    connect(deleteArticleButton, &QPushButton::clicked, this, &ServiceListWindow::izbrisiArtikal);

    // A rowChanged() that runs while the combo is still unbound returns at its guard, so the first
    // row has to be shown explicitly once the groups are read. If reading them fails, the error is
    // shown and the window still opens, with the combo unbound.
    load();
    try {
        readTaxGroups();
        rowChanged();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

ServiceListWindow::~ServiceListWindow()
{
    // The frame's fields are quiet by now; the unbound ones follow.
    priceWithTaxEdit->disconnect(this);
    taxGroupCombo->removeEventFilter(this);
}

void ServiceListWindow::open()
{
    kit::setStatusText(QStringLiteral(" Podaci o uslugama"));
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form5"), [] { return new ServiceListWindow; });
}

// Returns what the entry dialog's addRow() gave, even when reading the groups again fails: that
// error is reported but does not lose the new service.
QVariant ServiceListWindow::showEntryDialog()
{
    const QVariant dodana = NewServiceDialog(this).addRow();
    // The dialog may have added a tax group through its "...".
    try {
        readTaxGroups();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    return dodana;
}

void ServiceListWindow::deleteRow(db::Database &db, const QVariant &sifra)
{
    izbrisiUslugu(db, sifra);
}

// Later calls refill the same model, so the combo is bound just once. That binding also tells
// rowChanged() that the groups are available; if the first read throws, it is not made.
void ServiceListWindow::readTaxGroups()
{
    readRows(taxGroupRows, masterdata::upitGrupaPoreza());
    if (taxGroupCombo->model() != taxGroupRows)
        taxGroupCombo->bind(taxGroupRows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
}

// Uses the group stored in the current row, not the one chosen in the combo. Callers get the rate
// from here, so working out a price also puts the combo back on the stored group.
std::optional<double> ServiceListWindow::showTaxGroup()
{
    const QVariant grupa = current(QStringLiteral("GRUPA_P"));
    const std::optional<double> stopa = core::stopaGrupePoreza(database(), grupa);
    if (stopa) {
        // Showing the stored group is not a choice by the user, so the combo's signals stay
        // blocked until the end of this block.
        const QSignalBlocker quiet(taxGroupCombo);
        taxGroupCombo->setBoundValue(grupa.toInt());
    }
    return stopa;
}

QVariant ServiceListWindow::currentService() const
{
    return current(QStringLiteral("SIFRA"));
}

void ServiceListWindow::readServiceArticles()
{
    articleRows->read(database(), currentService());
    // A list just read stands on its first row, as its recordset does.
    if (articleRows->rowCount() > 0)
        articleGrid->setCurrentIndex(articleRows->index(0, Sifra));
}

// Articles and price are handled in separate try blocks, so a failed article read does not keep
// the price with tax from being refreshed. The articles are read before the row check, so this
// also happens when no service is current, with an invalid code.
void ServiceListWindow::rowChanged()
{
    // Showing a service reports nothing: a service without a known group
    // leaves the group and the price with tax as they were, a failed read
    // of its articles the grid.
    if (taxGroupCombo->model() != taxGroupRows)
        return;
    try {
        readServiceArticles();
    } catch (const Error &) {
    }
    if (currentRow() < 0)
        return;
    try {
        // Starts from the stored CIJENA, whereas priceLeft() starts from the text in the field,
        // which may not be saved yet.
        if (const std::optional<double> stopa = showTaxGroup())
            priceWithTaxEdit->setText(core::tekstCijene(core::cijenaSPorezom(current(QStringLiteral("CIJENA")).toDouble(), *stopa)));
    } catch (const Error &) {
    }
}

// Brings the price with tax into line with the typed net price. If the text is no number or the
// group has no rate, the price with tax stays as it was. saveCurrent() runs in either case, even
// after an error has been shown.
void ServiceListWindow::priceLeft()
{
    if (currentRow() < 0)
        return;
    try {
        const std::optional<double> cijena = core::readNumber(priceEdit->text());
        const std::optional<double> stopa = showTaxGroup();
        if (stopa && cijena)
            priceWithTaxEdit->setText(core::tekstCijene(core::cijenaSPorezom(*cijena, *stopa)));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    saveCurrent();
}

// The reverse of priceLeft(), but stricter: without a readable number and a known rate there is no
// net price to store, so the error is shown and the method returns before saveCurrent(), leaving
// the net price field untouched.
void ServiceListWindow::priceWithTaxLeft()
{
    if (currentRow() < 0)
        return;
    try {
        const double cijena = core::requireNumber(priceWithTaxEdit->text());
        const std::optional<double> stopa = showTaxGroup();
        if (!stopa)
            throw Error(QStringLiteral("Grupa poreza nije pronađena."));
        // Only the net price reaches the database, so the typed amount has to be turned into it
        // before the row is saved.
        priceEdit->setText(core::tekstCijene(core::cijenaBezPoreza(cijena, *stopa)));
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    saveCurrent();
}

void ServiceListWindow::novaGrupaPoreza()
{
    // The added group is the service's, stored as leaving the combo
    // stores it; the price with tax follows its rate.
    masterdata::NewTaxGroupDialog dialog(this);
    // The first callback reads the groups again so that the combo's rows include the new one, then
    // shows the stored group. The second gets the new key: with a current service it is saved and
    // rowChanged() works out the price from the new rate; with none, nothing is stored.
    masterdata::dodajIIzaberi(
        dialog, taxGroupCombo,
        [this] {
            readTaxGroups();
            showTaxGroup();
        },
        [this](const QVariant &dodana) {
            if (currentRow() >= 0) {
                saveColumn(QStringLiteral("GRUPA_P"), dodana);
                rowChanged();
            } else {
                showTaxGroup();
            }
        });
}

void ServiceListWindow::upisArtikla()
{
    try {
        // The dialog gets the window itself, through which it can reach the public
        // currentService() and readServiceArticles().
        NewServiceArticleDialog(*this).exec();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// Runs from the button and from the Delete key in the grid alike, without asking for confirmation.
void ServiceListWindow::izbrisiArtikal()
{
    const QModelIndex row = articleGrid->currentIndex();
    if (!row.isValid()) {
        kit::inform(this, QStringLiteral("Nema označene stavke artikla za brisanje."));
        return;
    }
    // A failed delete says nothing; the grid shows what is stored.
    try {
        // The service code comes from the grid row rather than from the service list, so the pair
        // deleted is the one the row stands for.
        izbrisiArtikalUsluge(database(), articleRows->usluga(row.row()), articleRows->artikal(row.row()));
        // Reading again marks the first row; the last line of the method takes that mark away.
        readServiceArticles();
    } catch (const Error &) {
    }
    // The deleted row leaves none marked, so that a second click deletes
    // nothing the user did not choose.
    articleGrid->setCurrentIndex(QModelIndex());
}

// The chosen key is compared with the stored one, so walking through the combo without a change
// writes nothing.
bool ServiceListWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the group stores it at once; an empty choice keeps the stored one.
    if (watched == taxGroupCombo && event->type() == QEvent::FocusOut && taxGroupCombo->boundValue().isValid()
        && taxGroupCombo->boundValue() != current(QStringLiteral("GRUPA_P")))
        saveColumn(QStringLiteral("GRUPA_P"), taxGroupCombo->boundValue());
    // The base window gets the event in every case; storing the group does not consume it.
    return CodeListWindow::eventFilter(watched, event);
}

} // namespace velto::stock
