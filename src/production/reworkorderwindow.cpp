/*
 * Lets the user compose, post and print a rework order, and shows a posted one for correction.
 * Entry runs from the header through consumed and cost lines to products, each in a modal dialog,
 * with the rules themselves kept in the rework order functions. Two codes separate the temporary
 * rows: state().MultiuserSifra for consumed and cost lines, productionCode() for products. After a
 * deletion refresh() reads the grids again and enables posting, which starts out disabled.
 * Refusals arrive as exceptions and are shown here as messages.
 */
#include "production/reworkorderwindow.h"

#include "core/itemgridbinding.h"
#include "core/multiuser.h"
#include "core/numberformat.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "production/ordertemporarylines.h"
#include "production/reworkconsumeddialog.h"
#include "production/reworkcostdialog.h"
#include "production/reworkorders.h"
#include "production/reworkproductdialog.h"
#include "reports/prints/documentprints.h"
#include "state/programstate.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>


namespace velto::production {

namespace {

// Binds a query to its single parameter, the code whose temporary rows are to be shown.
core::ItemBinding byCode(const char *query, int code)
{
    return { QLatin1String(query), { { QStringLiteral("MULTISIFRA"), code } }, {} };
}
} // namespace

ReworkOrderWindow::ReworkOrderWindow(QWidget *parent)
    : OrderWindow(QStringLiteral("Form152"), QStringLiteral("Radni nalog dorada"),
        QStringLiteral("R. nalog dorada br. :"), radniNalogDorada(), parent,
        Arrangement::SideBySide)
    , descriptionEdit(kit::lineEdit(this, "Text2", "Upišite opis radnog naloga dorade"))
    , newWarehouseButton(kit::button(this, "Command3", "...", "Ovdje kliknite za upis novog skladišta"))
    , productEntryButton(kit::button(this, "Command2", "Upis", "Upis složenih artikala"))
    , consumedEntryButton(kit::button(this, "Command5", "Upis", "Upis sastavnih dijelova"))
    , consumedDeleteButton(kit::button(this, "Command7", "Brisanje", "Brisanje sastavnog dijela"))
    , costEntryButton(kit::button(this, "Command6", "Upis", "Upis troškova"))
    , costDeleteButton(kit::button(this, "Command8", "Brisanje", "Brisanje troška"))
    , postButton(kit::button(this, "Command1", "Proknjiži", "Ovdje kliknite za knjiženje radnog naloga dorade"))
    , printButton(kit::button(this, "Command4", "Ispis", "Ovdje kliknite za ispis radnog naloga dorade"))
    , printCheck(kit::checkBox(this, "Check1", " Ispis dokumenta",
          "Ovdje kliknite za ispis radnog naloga dorade odmah nakon proknjižavanja"))
{
    // Stays disabled until refresh() enables it, so a window just built cannot post.
    postButton->setEnabled(false);
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label4", "Opis :"), 0.55, 0.02, 0.1)
        .place(descriptionEdit, 0.65, 0.02, 0.3)
        .place(newWarehouseButton, 0.9, 0.08, 0.05)
        .place(productEntryButton, 0.385, 0.8, 0.1)
        .place(consumedDeleteButton, 0.75, 0.45, 0.1)
        .place(consumedEntryButton, 0.875, 0.45, 0.1)
        .place(costDeleteButton, 0.75, 0.8, 0.1)
        .place(costEntryButton, 0.875, 0.8, 0.1)
        .place(printCheck, 0.025, 0.9, 0.3)
        .place(printButton, 0.335, 0.9, 0.15)
        .place(postButton, 0.825, 0.9, 0.15);
    auto *destination = destinationCombo();
    // The Tab key follows the order of work: header, consumed lines, costs, product, posting.
    // Deleting, printing and the less used fields come after that path.
    kit::setTabOrder({ dateField(), descriptionEdit, destination, consumedEntryButton, costEntryButton,
        productEntryButton, postButton, consumedDeleteButton, costDeleteButton, printButton, numberField(),
        newWarehouseButton, printCheck });
    followHeader(descriptionEdit, consumedEntryButton);
    connect(productEntryButton, &QPushButton::clicked, this, &ReworkOrderWindow::enterProduct);
    connect(consumedEntryButton, &QPushButton::clicked, this, &ReworkOrderWindow::enterConsumed);
    connect(costEntryButton, &QPushButton::clicked, this, &ReworkOrderWindow::enterCost);
    connect(consumedDeleteButton, &QPushButton::clicked, this, &ReworkOrderWindow::deleteConsumed);
    connect(costDeleteButton, &QPushButton::clicked, this, &ReworkOrderWindow::deleteCost);
    connect(postButton, &QPushButton::clicked, this, &ReworkOrderWindow::post);
    connect(printButton, &QPushButton::clicked, this, &ReworkOrderWindow::print);
    offerNewWarehouse(newWarehouseButton);
}

// The code is drawn at first need and then kept, with 0 meaning none drawn yet. The products are
// stored and found under it, so it must not change while the window lives.
int ReworkOrderWindow::productionCode()
{
    if (m_productionCode == 0)
        m_productionCode = core::NovaMultiuserSifra(database());
    return m_productionCode;
}

ReworkOrderWindow *ReworkOrderWindow::otvoriZaIspravak(int broj)
{
    // The cast relies on the window having been made by this factory, which builds nothing but
    // ReworkOrderWindow. A null result stays null through the cast.
    return static_cast<ReworkOrderWindow *>(openForCorrection(broj, [] { return new ReworkOrderWindow; }));
}

OrderWindow::PostedOrder ReworkOrderWindow::postedOrder()
{
    // The values are matched to the members of PostedOrder by position, so a change of their order
    // there must be repeated here.
    return { QStringLiteral("STAVKE_RADNOG_NALOGA_DORADA"), { 3, 4 }, QStringLiteral("STAVKE_RADNOG_NALOGA_DORADA_USLUGE"),
        QStringLiteral("Radni nalog dorada br.%1 - %2"), descriptionEdit,
        { postButton, productEntryButton, consumedEntryButton, costEntryButton, consumedDeleteButton,
            costDeleteButton },
        { printCheck, newWarehouseButton } };
}

// Reads the header afresh at each call, so the result is a snapshot and later edits in the window
// do not reach it. Calling it also draws the production code if there is none yet.
NewWorkOrder ReworkOrderWindow::reworkOrder()
{
    NewWorkOrder order = radniNalogDoradaUIzradi();
    fillOrder(order, descriptionEdit, productionCode());
    return order;
}

void ReworkOrderWindow::showLines()
{
    // These lines go by the program instance's code, not by productionCode(), which would find no
    // consumed or cost rows.
    bind(consumedLines(), byCode("STAVKE_RADNOG_NALOGA_DORADA_PRIVREMENO", state().MultiuserSifra),
        consumedGrid());
    bind(costLines(), byCode("STAVKE_RADNOG_NALOGA_DORADA_USLUGE_PRIVREMENO", state().MultiuserSifra));
}

// Reads products and lines again from the database, so the grids show what was really stored,
// including the marks a new product leaves on the lines.
void ReworkOrderWindow::refresh()
{
    try {
        showProducts(productionCode(), state().VidljiveNabavneCijene);
        showLines();
        // Users who may not see purchase prices get two columns of the consumed grid hidden. They
        // are addressed by position, so a change in the query's column order must be followed
        // here.
        if (!state().VidljiveNabavneCijene) {
            auto *consumed = consumedGrid();
            consumed->setColumnVisible(3, false);
            consumed->setColumnVisible(4, false);
        }
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // Reached after an error as well, and with no look at the lines: whether the order is complete
    // is judged by ProknjiziRadniNalogDorada when the button is pressed.
    postButton->setEnabled(true);
}

// Checks the choice against the SKLADISTA table as well as the combo, so a warehouse that no
// longer exists is refused. With nothing selected the query is skipped. A database error returns
// early, so the user does not also get the message about a missing choice.
bool ReworkOrderWindow::destinationChosen()
{
    kit::BoundCombo *destination = destinationCombo();
    bool known = false;
    try {
        known = destination->currentIndex() >= 0
            && database()
                   .scalar(QStringLiteral("SELECT 1 FROM SKLADISTA WHERE SIFRA = ?"), { destination->boundValue() })
                   .isValid();
    } catch (const Error &error) {
        kit::showError(this, error);
        return false;
    }
    if (!known) {
        kit::inform(this, QStringLiteral("Nije izabrano skladište !"));
        destination->setFocus();
    }
    return known;
}

void ReworkOrderWindow::enterProduct()
{
    // With free lines present the product takes those; with none left the only way on is to
    // average over the whole order. That changes the prices of products already entered, so the
    // user is asked first, and a refusal ends the entry.
    bool uprosjeci = false;
    try {
        if (!ImaNeraspodijeljenihStavki(database(), state().MultiuserSifra)) {
            if (!kit::ask(this,
                    QStringLiteral("Nema upisanih stavke koje nisu uključene u složeni artikal, bit će uprosječene "
                                   "nabavne cijene artikala koji se zadužuju na osnovu cijena artikala koji se "
                                   "razdužuju. Želite li nastaviti upis ?")))
                return;
            uprosjeci = true;
        }
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // The warehouse is needed before the dialog because the product's line number, note number and
    // retail margin are all looked up for the destination.
    if (!destinationChosen())
        return;
    ReworkProductDialog dialog(*this, uprosjeci);
    dialog.exec();
}

void ReworkOrderWindow::enterConsumed()
{
    // Consumed lines come off the current warehouse, yet the destination is asked for here too, so
    // a line cannot be started from this button without one.
    if (!destinationChosen())
        return;
    ReworkConsumedDialog dialog(*this);
    dialog.exec();
}

void ReworkOrderWindow::enterCost()
{
    if (!destinationChosen())
        return;
    ReworkCostDialog dialog(*this);
    dialog.exec();
}

void ReworkOrderWindow::deleteConsumed()
{
    // No selected row gives -1, which is turned into an Error below so that it takes the same path
    // to the user as a refusal by the database function.
    const int row = consumedGrid()->currentIndex().row();
    try {
        if (row < 0)
            throw Error(QStringLiteral("Nema označenog artikla za brisanje."));
        const QSqlRecord line = consumedLines()->record(row);
        // The row shown is the one that goes: a taken line of the same
        // article and lot must not stand in for it.
        if (!line.value(QStringLiteral("složeni artikal")).isNull())
            throw Error(QStringLiteral("Ovaj artikal nemožete izbrisati jer je već uključen u složeni artikal."));
        // The deletion repeats the test for a free line in its own condition, which covers a row
        // that was taken after the grid was last read.
        ObrisiUtrosenuStavku(database(), state().MultiuserSifra, line.value(QStringLiteral("SIFRA_ARTIKLA")).toInt(),
            line.value(QStringLiteral("broj primke")).toInt());
    } catch (const Error &error) {
        kit::inform(this, error.message());
        // Leaves without a refresh, since nothing was deleted and the selection can stay as it is.
        return;
    }
    refresh();
}

void ReworkOrderWindow::deleteCost()
{
    const int row = costGrid()->currentIndex().row();
    try {
        if (row < 0)
            throw Error(QStringLiteral("Nema označenog troška za brisanje."));
        const QSqlRecord line = costLines()->record(row);
        if (!line.value(QStringLiteral("složeni artikal")).isNull())
            throw Error(QStringLiteral("Ovaj trošak nemožete izbrisati jer je već uključen u složeni artikal."));
        // Cost lines have no code of their own, so the row is found by description, quantity and
        // price as the model holds them.
        ObrisiTrosak(database(), state().MultiuserSifra, line.value(QStringLiteral("opis")).toString(),
            line.value(QStringLiteral("količina")).toDouble(), line.value(QStringLiteral("nabavna cijena")).toDouble());
    } catch (const Error &error) {
        kit::inform(this, error.message());
        return;
    }
    refresh();
}

void ReworkOrderWindow::post()
{
    // Declared outside the try block because finishPosting needs both the order and its number
    // after a successful posting.
    NewWorkOrder order;
    int broj = 0;
    try {
        order = reworkOrder();
        // Lives inside the try block, so the normal cursor is back before any message box or the
        // finishing step appears.
        kit::BusyCursor busy;
        broj = ProknjiziRadniNalogDorada(database(), order);
    } catch (const core::PostingError &error) {
        kit::showFailedPosting(this, error);
        return;
    } catch (const Error &error) {
        // Refused before anything was written: nothing to roll back.
        kit::inform(this, error.message());
        return;
    }
    // The print function is handed over as a pointer along with the check box, so printing can
    // follow once the number is known.
    finishPosting(order, broj, printCheck, &reports::IspisRadnogNalogaDorada,
        QStringLiteral("Radni nalog dorada je proknjižen pod brojem "));
}

void ReworkOrderWindow::print()
{
    kit::BusyCursor busy;
    const ProgramState &s = state();
    // Takes the number from the field as it stands; text that is not a whole number becomes 0.
    const int broj = numberField()->text().toInt();
    reports::IspisRadnogNalogaDorada(s.SifraSkladista, broj, 0);
    // The products are on a receiving note of their own, so it is printed in addition to the
    // order.
    printProductsNote(broj);
}

void ReworkOrderWindow::closeEvent(QCloseEvent *event)
{
    // Done first, while the window and its description field are still in use.
    saveWhatIsBeingTyped(descriptionEdit);
    // Only this window's own products go; the consumed and cost lines wait
    // for the next new rework order.
    if (!isCorrection() && m_productionCode != 0) {
        try {
            pripremiProizvodnju(database(), m_productionCode);
        } catch (const Error &error) {
            // The error is only reported; the window still closes through the base class.
            kit::showError(this, error);
        }
    }
    OrderWindow::closeEvent(event);
}

} // namespace velto::production
