/*
 * Carries what the work order and rework order windows share: the header fields, the grids of
 * products, consumed parts and costs, and the path from entry to posting. A new order has its
 * grids bound to temporary rows, is gathered by fillOrder and ends in finishPosting. A posted one
 * is opened through openForCorrection, which binds the grids to the posted rows; from then on date
 * and description are written to the database as their fields are left. m_kind decides which
 * header table is read or changed.
 */
#include "production/orderwindow.h"

#include "core/correctionloading.h"
#include "core/itemgridbinding.h"
#include "core/numberformat.h"
#include "db/croatian.h"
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
#include "masterdata/newwarehousedialog.h"
#include "production/workorders.h"
#include "reports/prints/receivingnoteprint.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/documents/linecolumns.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

#include <memory>

namespace velto::production {

namespace {

// Hands the grid back so that it can be set up inside the constructor's initialiser list.
kit::BoundGrid *linesGrid(kit::BoundGrid *grid, QSqlQueryModel *model)
{
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setModel(model);
    return grid;
}

// Both ends are included: columns(5, 6) gives 5 and 6, and a first above last gives an empty list.
QList<int> columns(int first, int last)
{
    QList<int> list;
    for (int column = first; column <= last; ++column)
        list << column;
    return list;
}

} // namespace

// Members are initialised in the order of their declaration, so the models must be declared before
// the grids that take them.
OrderWindow::OrderWindow(const QString &objectName, const QString &caption, const QString &numberLabel,
    const OrderKind &kind, QWidget *parent, Arrangement arrangement)
    : kit::DocumentWindow(state().PutanjaBaze, objectName, caption, parent)
    , m_kind(kind)
    , m_products(dataModel(QStringLiteral("Data1")))
    , m_consumedLines(dataModel(QStringLiteral("Data2")))
    , m_warehouses(dataModel(QStringLiteral("Data3")))
    , m_costLines(dataModel(QStringLiteral("Data4")))
    , m_numberEdit(kit::lineEdit(this, "Text3", "Broj dokumenta možete izmijeniti"))
    , m_dateEdit(kit::lineEdit(this, "Text1"))
    , m_destinationCombo(
          kit::boundCombo(this, "DBCombo1", "Izaberite skladište na koje će biti zaprimljen gotov proizvod"))
    , m_productGrid(named(linesGrid(new kit::BoundGrid(this), m_products), "DBGrid1"))
    , m_consumedGrid(named(linesGrid(new kit::BoundGrid(this), m_consumedLines), "DBGrid2"))
    , m_costGrid(named(linesGrid(new kit::BoundGrid(this), m_costLines), "DBGrid3"))
{
    m_productGrid->setColumns(stock::receivingArticleColumns());
    // The parts taken off their lots, in every layout the two kinds bind.
    m_consumedGrid->setColumns({ kit::nameColumn("artikal", "Naziv"), kit::textColumn("šifra", "Šifra"),
        kit::quantityColumn("količina", "Količina"), kit::amountColumn("nabavna cijena", "Nab. cijena"),
        kit::amountColumn("nabavna vrijednost", "Nab. vrijednost"), kit::amountColumn("prodajna cijena", "Prod. cijena"),
        kit::amountColumn("prodajna vrijednost", "Prod. vrijednost"), kit::wholeColumn("broj primke", "Primka"),
        kit::textColumn("složeni artikal", "Složeni artikal") });
    m_costGrid->setColumns({ kit::nameColumn("opis", "Opis"), kit::quantityColumn("količina", "Količina"),
        kit::amountColumn("cijena troška", "Cijena troška"), kit::amountColumn("vrijednost troška", "Vrijednost troška"),
        kit::amountColumn("nabavna cijena", "Nab. cijena"), kit::amountColumn("nabavna vrijednost", "Nab. vrijednost"),
        kit::textColumn("složeni artikal", "Složeni artikal") });
    m_dateEdit->setToolTip(QStringLiteral("Ovdje upišite datum %1 u formatu koji je određen u Control Panelu")
                               .arg(kind.genitiv));
    setDocumentFields(m_numberEdit, m_dateEdit);
    kit::enterMovesFocus(this);

    QLabel *const numberCaption = named(new QLabel(numberLabel, this), "Label1");
    QLabel *const dateCaption = kit::label(this, "Label3", "Datum :");
    QLabel *const destinationCaption = kit::label(this, "Label5", "Odredište :");
    QLabel *const productsCaption
        = kit::label(this, "DBGrid1Caption", "Složeni artikli (zaprimaju se na odredišno skladište)");
    QLabel *const consumedCaption
        = kit::label(this, "DBGrid2Caption", "Sastavni dijelovi (razdužuju se sa aktivnog skladišta)");
    QLabel *const costsCaption = named(new QLabel(QStringLiteral("Troškovi"), this), "Label6");
    // Both arrangements place the same widgets by fractions of the window. Side by side puts the
    // products in the left half and the consumed parts above the costs in the right; the other
    // stacks three grids over the full width.
    if (arrangement == Arrangement::SideBySide) {
        (new kit::Proportions(this))
            ->place(numberCaption, 0.05, 0.02, 0.2)
            .place(m_numberEdit, 0.25, 0.02, 0.2)
            .place(dateCaption, 0.05, 0.08, 0.2)
            .place(m_dateEdit, 0.25, 0.08, 0.2)
            .place(destinationCaption, 0.55, 0.08, 0.1)
            .place(m_destinationCombo, 0.65, 0.08, 0.25)
            .place(productsCaption, 0.025, 0.12, 0.46)
            .place(m_productGrid, 0.025, 0.15, 0.46, 0.65)
            .place(consumedCaption, 0.515, 0.12, 0.46)
            .place(m_consumedGrid, 0.515, 0.15, 0.46, 0.3)
            .place(costsCaption, 0.515, 0.47, 0.2)
            .place(m_costGrid, 0.515, 0.5, 0.46, 0.3);
        return;
    }
    (new kit::Proportions(this))
        ->place(numberCaption, 0.02, 0.02, 0.13)
        .place(m_numberEdit, 0.15, 0.02, 0.08)
        .place(dateCaption, 0.25, 0.02, 0.06)
        .place(m_dateEdit, 0.31, 0.02, 0.10)
        .place(destinationCaption, 0.44, 0.02, 0.08)
        .place(m_destinationCombo, 0.52, 0.02, 0.25)
        .place(productsCaption, 0.02, 0.06, 0.60)
        .place(m_productGrid, 0.02, 0.09, 0.96, 0.26)
        .place(consumedCaption, 0.02, 0.37, 0.60)
        .place(m_consumedGrid, 0.02, 0.40, 0.96, 0.26)
        .place(costsCaption, 0.02, 0.68, 0.30)
        .place(m_costGrid, 0.02, 0.71, 0.96, 0.20);
}

// Enter leads from number to date, description, destination and then firstEntry. The description
// is captured as a pointer, so it must live as long as the callbacks that use it.
void OrderWindow::followHeader(QLineEdit *description, QWidget *firstEntry)
{
    kit::enterMovesTo(numberField(), { dateField() }, kit::EnterKey::Dropped);
    kit::enterMovesTo(dateField(), { description }, kit::EnterKey::Dropped);
    kit::enterMovesTo(description, { m_destinationCombo }, kit::EnterKey::Dropped);
    kit::enterMovesTo(m_destinationCombo, { firstEntry }, kit::EnterKey::Dropped);
    kit::selectAllOnFocus(dateField());
    kit::whenLeft(numberField(), [this] { leaveNumber(); });
    kit::whenLeft(dateField(), [this] { leaveDate(); });
    kit::whenLeft(description, [this, description] { leaveDescription(description); });
}

// A correction is written when its field loses the focus. A field that still has it, for instance
// when the window is closed from the keyboard, has not been written yet, so its leaving is carried
// out here.
void OrderWindow::saveWhatIsBeingTyped(const QLineEdit *description)
{
    if (isCorrection() && dateField()->hasFocus())
        leaveDate();
    if (isCorrection() && description->hasFocus())
        leaveDescription(description);
}

void OrderWindow::leaveNumber()
{
    // A number field that is locked holds a number the user cannot change, so there is nothing to
    // check.
    if (!numberField()->isEnabled())
        return;
    const ProgramState &s = state();
    const std::optional<int> broj = core::readWholeNumber(numberField()->text());
    try {
        QString refusal;
        // The unreadable number is dealt with first because the next test dereferences broj.
        if (!broj)
            refusal = QStringLiteral("Nije ispravno upisan broj !");
        else if (zaglavljeRadnogNaloga(database(), s.SifraSkladista, s.GodinaKnjizenja, *broj, m_kind))
            refusal = m_kind.brojZauzet;
        if (refusal.isEmpty())
            return;
        kit::inform(this, refusal);
        // A refused number is replaced by the next one of the kind: if 12 is typed and already
        // posted while the next is 31, the field shows 31.
        numberField()->setText(QString::number(m_kind.noviBroj(database(), s.SifraSkladista, s.GodinaKnjizenja)));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void OrderWindow::leaveDate()
{
    // The check runs for new orders too, though their date is stored at posting; just a correction
    // goes on to write it at once.
    const QDate datum = kit::checkDocumentDate(this, dateField());
    if (!isCorrection())
        return;
    try {
        // The order to change is found by the number in the field, so in a correction that field
        // must keep the number the order was opened with.
        ispraviDatumRadnogNaloga(database(), state().SifraSkladista, state().GodinaKnjizenja,
            numberField()->text().toInt(), datum, m_kind);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void OrderWindow::leaveDescription(const QLineEdit *description)
{
    if (!isCorrection())
        return;
    try {
        ispraviOpisRadnogNaloga(database(), state().SifraSkladista, state().GodinaKnjizenja,
            numberField()->text().toInt(), description->text(), m_kind);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void OrderWindow::readWarehouses()
{
    // Binding the list again loses the choice, so its code is kept and set again afterwards. The
    // code is used and not the row, since a new warehouse can move the others: what was row 2 may
    // now be row 3.
    const QVariant chosen = m_destinationCombo->currentIndex() < 0 ? QVariant() : m_destinationCombo->boundValue();
    bind(m_warehouses,
        QStringLiteral("SELECT NAZIV, SIFRA FROM SKLADISTA ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV")));
    m_destinationCombo->bind(m_warehouses, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    if (chosen.isValid())
        m_destinationCombo->setBoundValue(chosen);
}

// Hides columns 5 and 6 when purchase prices may be seen, and 5 to 22 when they may not. The
// column numbers follow the order of the bound query, so a change there must be matched here.
void OrderWindow::showProducts(int multiuserSifraProizvodnje, bool vidljiveNabavneCijene)
{
    bind(m_products,
        core::ItemBinding { QStringLiteral("STAVKE_PRIMKE_PRIVREMENO_ARTIKLI"),
            { { QStringLiteral("tecaj"), 1 }, { QStringLiteral("MULTISIFRA"), multiuserSifraProizvodnje } },
            vidljiveNabavneCijene ? columns(5, 6) : columns(5, 22), core::receivingLineKeys() },
        m_productGrid);
}

// The code under which the products of an order being entered are kept, apart from the code of its
// consumed and cost lines. Clearing, showing and posting the products must all use the same one.
int OrderWindow::productionCode()
{
    return state().MultiuserSifraProizvodnje;
}

void OrderWindow::bindProducts(int multiuserSifraProizvodnje, bool vidljiveNabavneCijene)
{
    showProducts(multiuserSifraProizvodnje, vidljiveNabavneCijene);
    readWarehouses();
    if (!vidljiveNabavneCijene) {
        // Counted from 0 in the constructor's list, 3 and 4 are "Nab. cijena" and "Nab.
        // vrijednost"; reordering that list would hide the wrong columns.
        m_consumedGrid->setColumnVisible(3, false);
        m_consumedGrid->setColumnVisible(4, false);
    }
}

void OrderWindow::offerNewWarehouse(QPushButton *button)
{
    connect(button, &QPushButton::clicked, this, [this] {
        masterdata::NewWarehouseDialog dialog(this);
        dialog.exec();
        try {
            // Read again whether or not the dialog added a warehouse; readWarehouses keeps the
            // present choice either way.
            readWarehouses();
        } catch (const Error &error) {
            kit::showError(this, error);
        }
    });
}

// Gathers the order from the fields and the program state without refusing anything. A missing
// destination and an unreadable number both become 0, so the caller has to test for them before
// posting. productionCode must be the code the products were shown under.
void OrderWindow::fillOrder(NewWorkOrder &order, const QLineEdit *description, int productionCode) const
{
    const ProgramState &s = state();
    order.skladiste = s.SifraSkladista;
    order.nazivSkladista = s.NazivSkladista;
    order.godina = s.GodinaKnjizenja;
    order.odrediste = m_destinationCombo->currentIndex() < 0 ? 0 : m_destinationCombo->boundValue().toInt();
    order.broj = core::readWholeNumber(numberField()->text()).value_or(0);
    order.datum = core::parseDate(dateField()->text());
    order.opis = description->text();
    order.situacija = Situacija();
    order.multiuser = s.MultiuserSifra;
    order.multiuserProizvodnje = productionCode;
    order.skladisnaMetoda = s.SkladisnaMetoda;
    order.debugMode = s.DebugMode;
}

// Returns the shown window, or null after an error has been reported. The order is loaded before
// the window is shown, so the user does not meet a half-filled one.
OrderWindow *OrderWindow::openForCorrection(int broj, const std::function<OrderWindow *()> &make)
{
    // Owns the window while it is being filled, so an error on the way deletes it; release gives
    // up that ownership once loading has succeeded.
    std::unique_ptr<OrderWindow> window;
    try {
        kit::BusyCursor busy;
        window.reset(make());
        window->showPostedOrder(broj);
    } catch (const Error &error) {
        kit::showError(nullptr, error);
        return nullptr;
    }
    OrderWindow *shown = window.release();
    // Not the name of the one window for new orders of the kind.
    shown->setObjectName(shown->objectName() + QStringLiteral("_") + QLatin1String(core::correctionTag));
    showChildWindow(shown);
    shown->dateField()->setFocus();
    return shown;
}

// Turns a freshly made window into a view of a posted order. The header comes first because the
// products are found through it; postedOrder then supplies what differs by kind: the queries, the
// title and the controls to lock or hide.
void OrderWindow::showPostedOrder(int broj)
{
    const ProgramState &s = state();
    const std::optional<WorkOrderHeader> header
        = zaglavljeRadnogNaloga(database(), s.SifraSkladista, s.GodinaKnjizenja, broj, m_kind);
    if (!header)
        throw Error(QStringLiteral("Ne postoji proknjiženi radni nalog broj %1").arg(broj));
    const PostedOrder posted = postedOrder();
    // The products were received on the destination warehouse, so their lines are looked up by the
    // header's destination and receiving note number, not by the working warehouse.
    core::ItemBinding lines = core::postedReceivingNoteLines(
        core::ReceivingNoteLines::Artikli, header->odrediste, s.GodinaKnjizenja, header->brojPrimke);
    // Added to the columns the binding already hides, not put in their place.
    if (!s.VidljiveNabavneCijene)
        lines.hiddenColumns << columns(5, 22);
    bind(m_products, lines, m_productGrid);
    const QVariantMap parameters { { QStringLiteral("SIFRA_SKLADISTA"), s.SifraSkladista },
        { QStringLiteral("QGodina"), s.GodinaKnjizenja }, { QStringLiteral("BROJ_RADNOG_NALOGA"), broj } };
    bind(m_consumedLines,
        core::ItemBinding { posted.consumedLines, parameters,
            s.VidljiveNabavneCijene ? QList<int>() : posted.consumedPurchaseColumns, {} },
        m_consumedGrid);
    bind(m_costLines, core::ItemBinding { posted.costLines, parameters, {}, {} });
    // From here the window counts as a correction, and the tag is also what openForCorrection adds
    // to its name.
    setTag(QLatin1String(core::correctionTag));
    showPosted(broj, header->datum);
    posted.description->setText(header->opis);
    // Locked controls stay readable but cannot be changed, while the hidden ones disappear.
    for (QWidget *control : posted.locked)
        control->setEnabled(false);
    QList<QWidget *> hidden = posted.hidden;
    // The destination's caption is not kept as a member, so it is found by the name given in the
    // constructor. The two names must agree, because the loop below uses the result without
    // testing it.
    hidden << m_destinationCombo << findChild<QWidget *>(QStringLiteral("Label5"));
    for (QWidget *control : hidden)
        control->hide();
    setWindowTitle(posted.title.arg(broj).arg(header->opis));
}

// Runs after the order has been posted. broj is the number it was really posted under, which can
// differ from the one entered: with 12 entered and 13 given, the user is told 13 after
// postedUnder.
void OrderWindow::finishPosting(const NewWorkOrder &order, int broj, const QCheckBox *printCheck,
    void (*ispis)(int skladiste, int broj, int odrediste), const QString &postedUnder)
{
    m_brojRadnogNaloga = broj;
    // Both members are set before close(), so whatever runs on closing already finds the order
    // marked as posted.
    m_knjizenje = true;
    if (printCheck->isChecked())
        ispis(order.skladiste, broj, 1);
    if (order.broj != broj)
        kit::inform(this, postedUnder + QString::number(broj));
    close();
}

// Reads the header again to learn the destination and the receiving note number; an order that is
// not found prints nothing.
void OrderWindow::printProductsNote(int broj)
{
    const ProgramState &s = state();
    try {
        if (const std::optional<WorkOrderHeader> header
            = zaglavljeRadnogNaloga(database(), s.SifraSkladista, s.GodinaKnjizenja, broj, m_kind))
            reports::IspisPrimke(header->odrediste, header->brojPrimke, 0);
    } catch (const Error &) {
        // Each print of "Ispis" stands alone: one that fails is passed over.
    }
}

} // namespace velto::production
