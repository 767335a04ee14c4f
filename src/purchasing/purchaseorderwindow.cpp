/*
 * Runs the purchase order window in two modes: a new order, whose lines gather in the temporary
 * table until they are posted together, and a posted order, whose header fields and lines are
 * written one at a time. Both modes share the constructor; bindNew, bindCopy or otvoriZaIspravak
 * then load the data and set the controls, and isCorrection() picks the path in the shared
 * methods. Warehouse, year and multiuser code are read from the program state when needed, and the
 * number field supplies the key of a posted order. Entering lines checks the supplier first, then
 * lets the item dialog signal each stored line back to the grid.
 */
#include "purchasing/purchaseorderwindow.h"

#include "core/correctionloading.h"
#include "core/numberformat.h"
#include "core/receivingnotecorrection.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "kit/boundcolumns.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "masterdata/newpartnerdialog.h"
#include "purchasing/purchaseorderitemdialog.h"
#include "purchasing/purchaseorders.h"
#include "reports/prints/documentprints.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/documents/documentopening.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::purchasing {

namespace {

// Names the window of new orders, both for its opening and for the base class. A correction
// replaces the object name with this one plus an underscore and the correction tag.
const QString windowName = QStringLiteral("Form42");

// The columns that only find a line again.
const QStringList keyColumns { QStringLiteral("SKLADISTE"), QStringLiteral("GODINA"),
    QStringLiteral("BROJ_NARUDZBENICE"), QStringLiteral("SIFRA_ARTIKLA"), QStringLiteral("Multiuser_sifra") };

// A correction lists every partner, not just those flagged as suppliers, so that the supplier of
// an old order is still found after losing the flag.
QString everyPartnerSql()
{
    return QStringLiteral("SELECT * FROM PARTNERI ORDER BY ") + db::croatianKey(QStringLiteral("NAZIV"));
}

// Both ways to start an order share this description and differ in two steps: clear, which
// prepares the temporary lines, and bind, which fills the window. The cast in bind holds because
// the factory beside it makes nothing but a PurchaseOrderWindow. The number proposed here is not
// reserved, so posting may still end with a higher one.
stock::Opening newOrderOpening(
    std::function<void(db::Database &)> clear, std::function<void(PurchaseOrderWindow &)> bind)
{
    return { QStringLiteral(" Izrada narudžbenice"), windowName, [] { return new PurchaseOrderWindow; },
        std::move(clear),
        [bind = std::move(bind)](kit::DocumentWindow &w) { bind(static_cast<PurchaseOrderWindow &>(w)); },
        [](db::Database &db) { return NoviBrojNarudzbenice(db, state().SifraSkladista, state().GodinaKnjizenja); } };
}

} // namespace

// Builds the window in the state of a new order without reading suppliers or lines. The caller
// must follow with bindNew, bindCopy or the steps of otvoriZaIspravak before the window is of use.
PurchaseOrderWindow::PurchaseOrderWindow(QWidget *parent)
    : kit::DocumentWindow(state().PutanjaBaze, windowName, QStringLiteral("Narudžbenica"), parent)
    , lineRows(dataModel(QStringLiteral("Data1")))
    , suppliers(dataModel(QStringLiteral("Data2")))
    , numberEdit(kit::lineEdit(this, "Text1", "Broj dokumenta možete izmijeniti"))
    , dateEdit(
          kit::lineEdit(this, "Text2", "Ovdje upišite datum narudžbenice u formatu koji je određen u Control Panelu"))
    , supplierCombo(kit::boundCombo(this, "DBCombo1", "Izaberite dobavljača"))
    , newSupplierButton(kit::button(this, "Command4", "...", "Ovdje kliknite za upis novog partnera"))
    , paymentEdit(kit::lineEdit(this, "Text4", "Ovdje upišite način plaćanja dobavljaču"))
    , useEdit(kit::lineEdit(this, "Text5", "Ovdje upišite za šta će se koristiti naručena roba"))
    , linesGrid(new kit::BoundGrid(this))
    , textEdit(kit::lineEdit(this, "Text3"))
    , printAfterPosting(kit::checkBox(
          this, "Check1", " Ispis dokumenta", "Ovdje kliknite za ispis narudžbenice odmah nakon proknjižavanja"))
    , printButton(kit::button(this, "Command3", "Ispis", "Ovdje kliknite za ispis narudžbenice"))
    , deleteButton(kit::button(this, "Command6", "Brisanje", "Kliknite ovdje za za brisanje stavke artikla"))
    , lineButton(kit::button(this, "Command2", "Upis", "Ovdje kliknite za upis stavki"))
    , reservedButton(kit::button(this, "Command5", "Rezervirano",
          "Kliknite ovdje za upis artikala koji su rezervirani a nema ih dovoljno na skladištu"))
    , postButton(kit::button(this, "Command1", "Proknjiži"))
{
    linesGrid->setObjectName(QStringLiteral("DBGrid1"));
    linesGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    linesGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    linesGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    linesGrid->setModel(lineRows);
    linesGrid->setColumns({ kit::nameColumn("artikal", "Artikal"), kit::textColumn("šifra", "Šifra"),
        kit::textColumn("jed. mj.", "Jmj"), kit::quantityColumn("količina", "Količina") });
    // The Delete key asks before deleting, while the button deletes at once. With no current row
    // the key does nothing, so the message about a missing selection comes from the button alone.
    kit::deleteKeyRuns(linesGrid, [this] {
        if (linesGrid->currentIndex().isValid() && kit::ask(this, QStringLiteral("Želite li izbrisati stavku ?")))
            deleteCurrentLine();
    });
    setDocumentFields(numberEdit, dateEdit);
    kit::selectAllOnFocus(dateEdit);
    kit::enterMovesFocus(this);
    kit::enterMovesTo(dateEdit, { supplierCombo }, kit::EnterKey::Dropped);
    // The header in the order of its fields: from the supplier on to the
    // way of payment and the use, then "Upis" opens the lines.
    kit::enterMovesTo(supplierCombo, { paymentEdit }, kit::EnterKey::Dropped);
    printButton->hide();
    // Posting stays closed until there are lines: linesAdded opens it after the first stored line,
    // bindCopy at once.
    postButton->setEnabled(false);

    // Checked before the kit writes a posted order's date, so that it
    // writes the date the field then holds.
    kit::whenLeft(dateEdit, [this] { kit::checkDocumentDate(this, dateEdit); });
    kit::whenLeft(numberEdit, [this] { numberLeft(); });
    kit::whenLeft(supplierCombo, [this] { supplierLeft(); });
    // These handlers are connected in both modes. For a new order writeField returns at once, and
    // the texts wait in their fields until post() reads them.
    kit::whenLeft(paymentEdit, [this] { writeField(PoljeNarudzbenice::NacinPlacanja, paymentEdit->text()); });
    kit::whenLeft(useEdit, [this] { writeField(PoljeNarudzbenice::Upotreba, useEdit->text()); });
    kit::whenLeft(textEdit, [this] { writeField(PoljeNarudzbenice::DodatniTekst, textEdit->text()); });
    connect(lineButton, &QPushButton::clicked, this, [this] { enterLines(false); });
    connect(reservedButton, &QPushButton::clicked, this, [this] { enterLines(true); });
    connect(deleteButton, &QPushButton::clicked, this, &PurchaseOrderWindow::deleteCurrentLine);
    connect(postButton, &QPushButton::clicked, this, &PurchaseOrderWindow::post);
    connect(printButton, &QPushButton::clicked, this, &PurchaseOrderWindow::print);
    connect(newSupplierButton, &QPushButton::clicked, this, &PurchaseOrderWindow::newSupplier);

    newSupplierButton->setFixedHeight(supplierCombo->sizeHint().height());
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label1", "Narudžb. br. :"), 0.02, 0.02, 0.1)
        .place(numberEdit, 0.12, 0.02, 0.1)
        .place(kit::label(this, "Label3", "Dobavljač :"), 0.3, 0.02, 0.1)
        .place(supplierCombo, 0.4, 0.02, 0.52)
        .place(newSupplierButton, 0.93, 0.02, 0.04)
        .place(kit::label(this, "Label2", "Datum :"), 0.02, 0.09, 0.1)
        .place(dateEdit, 0.12, 0.09, 0.12)
        .place(kit::label(this, "Label4", "Način pl. :"), 0.3, 0.09, 0.1)
        .place(paymentEdit, 0.4, 0.09, 0.2)
        .place(kit::label(this, "Label5", "Upotreba :"), 0.62, 0.09, 0.1)
        .place(useEdit, 0.72, 0.09, 0.25)
        .place(linesGrid, 0.02, 0.17, 0.96, 0.67)
        .place(kit::label(this, "Label6", "Dodatni tekst :"), 0.02, 0.85, 0.12)
        .place(textEdit, 0.14, 0.85, 0.84)
        .place(printAfterPosting, 0.02, 0.9, 0.16)
        .place(printButton, 0.19, 0.9, 0.12)
        .place(deleteButton, 0.33, 0.9, 0.12)
        .place(reservedButton, 0.47, 0.9, 0.14)
        .place(lineButton, 0.63, 0.9, 0.12)
        .place(postButton, 0.77, 0.9, 0.12);
    kit::setTabOrder({ dateEdit, supplierCombo, paymentEdit, useEdit, lineButton, postButton, printAfterPosting,
        printButton, newSupplierButton, linesGrid, numberEdit, reservedButton, deleteButton, textEdit });
}

// Shows NAZIV and hands back SIFRA as the bound value. It loads a new set of rows, so callers set
// the wanted supplier after it, not before.
void PurchaseOrderWindow::bindSuppliers(const QString &sql)
{
    bind(suppliers, sql);
    supplierCombo->bind(suppliers, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
}

void PurchaseOrderWindow::bindNew()
{
    // The supplier list of a new order: the partners flagged as suppliers.
    bindSuppliers(core::receivingNoteSupplierList());
    supplierCombo->setCurrentIndex(-1);
    readLines();
    numberEdit->setEnabled(true);
    postButton->setEnabled(false);
}

// The supplier can be set only after bindNew, which reloads the list and clears the choice.
// Posting is enabled last for the same reason: bindNew disables it, yet the copied lines are
// already waiting. Payment, use and additional text are not taken from the copied order.
void PurchaseOrderWindow::bindCopy(const QVariant &dobavljac)
{
    bindNew();
    supplierCombo->setBoundValue(dobavljac);
    postButton->setEnabled(true);
}

// A posted order's lines are found by warehouse, year and the number field, so that field must be
// filled first. The lines of a new order are found by the multiuser code alone; copied lines
// therefore appear although they still carry the old order's number.
void PurchaseOrderWindow::readLines()
{
    const ProgramState &s = state();
    // The grid keeps the user's column widths through the new rows.
    if (isCorrection())
        bind(lineRows,
            core::ItemBinding { QStringLiteral("STAVKE_NARUDZBENICE_QUERY"),
                { { QStringLiteral("SIFRA_SKLADISTA"), s.SifraSkladista },
                    { QStringLiteral("QGodina"), s.GodinaKnjizenja },
                    { QStringLiteral("broj_narudzbenice_query"), numberEdit->text().toInt() } },
                {}, keyColumns },
            linesGrid);
    else
        bind(lineRows,
            core::ItemBinding { QStringLiteral("STAVKE_NARUDZBENICE_PRIVREMENO_QUERY"),
                { { QStringLiteral("MULTISIFRA"), s.MultiuserSifra } }, {}, keyColumns },
            linesGrid);
}

// Runs for each line the dialog reports, while the dialog is still open. The line is already
// stored by then, so posting is enabled even when reading the grid again fails.
void PurchaseOrderWindow::linesAdded()
{
    try {
        readLines();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    if (!isCorrection())
        postButton->setEnabled(true);
}

// Opens a posted order for changes in place. The number must be in its field before readLines,
// which looks the lines up by it, and the supplier list must be bound before its value is set. If
// reading fails, the error is shown and the window still opens with the header texts passed in.
PurchaseOrderWindow *PurchaseOrderWindow::otvoriZaIspravak(int broj, const ZaglavljeNarudzbenice &header)
{
    auto *window = new PurchaseOrderWindow;
    // Not the name of the one window of new orders, which an opening of a
    // new order would otherwise find and take over.
    window->setObjectName(windowName + QStringLiteral("_") + QLatin1String(core::correctionTag));
    window->setTag(QLatin1String(core::correctionTag));
    try {
        window->showPosted(broj, header.datum);
        window->readLines();
        window->bindSuppliers(everyPartnerSql());
        window->supplierCombo->setBoundValue(header.dobavljac);
    } catch (const Error &error) {
        kit::showError(nullptr, error);
    }
    window->paymentEdit->setText(header.nacinPlacanja);
    window->useEdit->setText(header.upotreba);
    window->textEdit->setText(header.dodatniTekst);
    // A posted order cannot be posted again, and linesAdded leaves this button alone in a
    // correction. Printing takes its place, since the order already has its final number.
    window->postButton->setEnabled(false);
    window->reservedButton->setEnabled(false);
    window->printButton->show();
    window->printAfterPosting->hide();
    // The name goes in last, so a percent sign followed by a digit inside it is not taken for a
    // placeholder. Order 15 of supplier Alfa gives "Narudžbenica br.15 - Alfa".
    window->setWindowTitle(QStringLiteral("Narudžbenica br.%1 - %2").arg(broj).arg(header.nazivDobavljaca));
    // The date is the one header field written through the base class instead of a whenLeft
    // handler of this window. It is stored as ISO text, whatever format the field shows.
    window->writeDateChanges(
        [window](const QDate &datum) { window->writeField(PoljeNarudzbenice::Datum, db::isoDate(datum)); });
    showChildWindow(window);
    return window;
}

// Checks the number of a new order while it can still be edited. If the highest order is 14 and
// the user types "abc" or an existing 9, the message appears and the field gets 15; a free 20
// stays as typed.
void PurchaseOrderWindow::numberLeft()
{
    if (isCorrection() || !numberEdit->isEnabled())
        return;
    try {
        const ProvjeraBroja checked
            = provjeriBrojNarudzbenice(database(), state().SifraSkladista, state().GodinaKnjizenja, numberEdit->text());
        if (!checked.poruka)
            return;
        kit::inform(this, *checked.poruka);
        numberEdit->setText(checked.broj);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void PurchaseOrderWindow::supplierLeft()
{
    // Only a partner chosen from the list: a text that names none keeps
    // the posted order's supplier.
    if (const std::optional<int> chosen = supplierCombo->boundCode())
        writeField(PoljeNarudzbenice::Dobavljac, *chosen);
}

// Stores one header field of a posted order, found by the number in its field. On failure the
// error is shown and the typed value stays on screen, though the order keeps its old one.
void PurchaseOrderWindow::writeField(PoljeNarudzbenice polje, const QVariant &vrijednost)
{
    if (!isCorrection())
        return;
    try {
        kit::BusyCursor busy;
        promijeniZaglavljeNarudzbenice(
            database(), state().SifraSkladista, state().GodinaKnjizenja, numberEdit->text().toInt(), polje, vrijednost);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

bool PurchaseOrderWindow::readyForLines()
{
    // The number is fixed before any line is entered, because the dialog is handed it for the
    // lines. A disabled field also makes numberLeft return without checking.
    numberEdit->setEnabled(false);
    try {
        if (const std::optional<QString> refusal = ProvjeriDobavljaca(database(), supplierCombo->boundValue())) {
            kit::inform(this, *refusal);
            return false;
        }
    } catch (const Error &error) {
        kit::showError(this, error);
        return false;
    }
    return true;
}

// Opens the modal line dialog, with reservedOnly set when it was started from "Rezervirano". The
// signal must be connected before exec(), which does not return until the dialog closes; otherwise
// the grid would miss the lines written meanwhile.
void PurchaseOrderWindow::enterLines(bool reservedOnly)
{
    if (!readyForLines())
        return;
    const ProgramState &s = state();
    PurchaseOrderItemDialog dialog(
        { s.SifraSkladista, s.GodinaKnjizenja, numberEdit->text().toInt(), isCorrection(), reservedOnly }, this);
    connect(&dialog, &PurchaseOrderItemDialog::lineWritten, this, &PurchaseOrderWindow::linesAdded);
    dialog.exec();
}

void PurchaseOrderWindow::deleteCurrentLine()
{
    const int row = linesGrid->currentIndex().row();
    if (row < 0) {
        kit::inform(this, QStringLiteral("Nema označenog artikla za brisanje."));
        return;
    }
    // Reads a cell of the current row by column name from the model, so key columns the grid does
    // not show can be used as well.
    const auto value = [&](const char *column) {
        return lineRows->index(row, kit::columnNamed(lineRows, QLatin1String(column))).data();
    };
    const ProgramState &s = state();
    try {
        if (isCorrection())
            obrisiKnjizenuStavkuNarudzbenice(
                database(), s.SifraSkladista, s.GodinaKnjizenja, numberEdit->text().toInt(), value("SIFRA_ARTIKLA"));
        else
            obrisiPrivremenuStavkuNarudzbenice(database(), s.MultiuserSifra, value("SKLADISTE").toInt(),
                value("GODINA").toInt(), value("SIFRA_ARTIKLA"));
        readLines();
    } catch (const Error &) {
        // A line gone already needs no deleting.
    }
}

// Posts the new order and closes the window. On failure the window stays open with its entries,
// and the temporary lines are still there for another try.
void PurchaseOrderWindow::post()
{
    const ProgramState &s = state();
    int broj = 0;
    try {
        kit::BusyCursor busy;
        // The values follow the member order of NovaNarudzbenica. Payment, use and additional text
        // are all strings, so swapping two of them would compile and store them in the wrong
        // columns.
        broj = KnjiziNarudzbenicu(database(),
            { s.SifraSkladista, s.GodinaKnjizenja, numberEdit->text(), core::parseDate(dateEdit->text()),
                supplierCombo->boundValue(), paymentEdit->text(), useEdit->text(), textEdit->text(),
                s.MultiuserSifra });
    } catch (const Error &error) {
        kit::showFailedPosting(this, error);
        return;
    }
    // The number may have been taken by another instance since it was proposed: with 15 in the
    // field and 16 returned, the user is told 16. Printing below uses the returned number for the
    // same reason.
    if (numberEdit->text().trimmed().toInt() != broj)
        kit::inform(this, QStringLiteral("Narudžbenica je proknjižena pod brojem %1").arg(broj));
    if (printAfterPosting->isChecked())
        reports::IspisNarudzbenice(s.SifraSkladista, broj, 1);
    close();
}

void PurchaseOrderWindow::print()
{
    reports::IspisNarudzbenice(state().SifraSkladista, numberEdit->text().toInt(), 0);
}

void PurchaseOrderWindow::newSupplier()
{
    masterdata::NewPartnerDialog dialog(this);
    const QVariant added = dialog.addRow();
    // The choice is read before the list is bound again, since binding replaces the rows it
    // belongs to. With 12 chosen and 57 just added, a new order ends with 57 and a correction with
    // 12.
    const QVariant chosen = supplierCombo->boundValue();
    try {
        bindSuppliers(isCorrection() ? everyPartnerSql() : core::receivingNoteSupplierList());
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // A correction keeps its supplier, and a cancelled dialog the choice;
    // a new order takes the partner added, once it is a supplier.
    supplierCombo->setBoundValue(!isCorrection() && added.isValid() ? added : chosen);
}

// Starts an empty order; the clearing step removes lines this program instance left from an order
// it never posted.
void ZapocniNarudzbenicu()
{
    stock::zapocniDokument(
        newOrderOpening([](db::Database &db) { ObrisiPrivremeneNarudzbenice(db, state().MultiuserSifra); },
            [](PurchaseOrderWindow &w) { w.bindNew(); }),
        {});
}

// Copies first and opens the window afterwards, so a number that names no order returns false with
// no window opened and the lines being entered untouched. It uses a connection of its own, as
// there is no window yet to supply one, and that connection is closed before the opening begins.
bool ZapocniNarudzbenicuKopijom(int broj)
{
    kit::setStatusText(QStringLiteral(" Izrada narudžbenice"));
    const ProgramState &s = state();
    QVariant dobavljac;
    try {
        kit::BusyCursor busy;
        db::Database db(s.PutanjaBaze);
        dobavljac = KopirajNarudzbenicu(db, s.SifraSkladista, s.GodinaKnjizenja, broj, s.MultiuserSifra);
    } catch (const Error &error) {
        kit::showError(nullptr, error);
        return false;
    }
    // The lines are copied already: the opening clears nothing.
    stock::zapocniDokument(
        newOrderOpening([](db::Database &) {}, [dobavljac](PurchaseOrderWindow &w) { w.bindCopy(dobavljac); }), {});
    return true;
}

} // namespace velto::purchasing
