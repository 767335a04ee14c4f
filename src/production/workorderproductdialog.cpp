/*
 * Runs the entry of a product that is made from a bill of materials for the work order in the
 * making. Choosing a product loads its parts, costs and tax rate and proposes a selling price;
 * leaving the quantity fits it to the stock and then prices the material for it. The selling
 * prices with and without tax are each worked out from the other when left. Before accepting,
 * ProvjeriUpis tests the tags, texts kept when a field was last left or filled, while the values
 * handed on come from the fields. Code that sets the quantity, material or price field must
 * therefore set its tag too.
 */
#include "production/workorderproductdialog.h"

#include "core/numberformat.h"
#include "core/postingerror.h"
#include "core/retailprice.h"
#include "core/taxedprices.h"
#include "db/croatian.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "production/billofmaterials.h"
#include "production/productioncost.h"
#include "production/workorders.h"
#include "production/workorderwindow.h"
#include "state/articlelists.h"
#include "state/programstate.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QSqlRecord>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace velto::production {

namespace {

QString formatted(double value)
{
    return core::formatNumber(value, state().FormatBrojeva);
}

// A field's text as the dialog reads it; 0 for one that is no number.
double numberIn(const QLineEdit *field)
{
    return core::readNumber(field->text()).value_or(0);
}

// Text that is no number is left as the user typed it.
void rewriteFormatted(QLineEdit *field)
{
    if (const std::optional<double> value = core::readNumber(field->text()))
        field->setText(formatted(*value));
}

// The grid belongs to its parent, which deletes it, and takes no edits: it only shows what the
// bill of materials holds.
kit::BoundGrid *viewGrid(QWidget *parent, const char *name)
{
    auto *grid = new kit::BoundGrid(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

} // namespace

WorkOrderProductDialog::WorkOrderProductDialog(WorkOrderWindow &window)
    : QDialog(&window)
    , productList(new kit::BoundList(this))
    , partGrid(viewGrid(this, "DBGrid1"))
    , costGrid(viewGrid(this, "DBGrid2"))
    , quantityEdit(kit::numberEdit(this, "Text1", "Upišite količinu proizvoda koji ćete proizvesti"))
    , materialEdit(kit::numberEdit(this, "Text2", "Upišite cijenu materijala proizvoda"))
    , dependentEdit(kit::numberEdit(this, "Text5", "Upišite zavisni trošak proizvoda"))
    , priceEdit(kit::numberEdit(this, "Text3", "Upišite prodajnu cijenu proizvoda bez poreza"))
    , taxedPriceEdit(kit::numberEdit(this, "Text4", "Upišite prodajnu cijenu proizvoda sa porezom"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prihvat upisa proizvoda"))
    , m_window(window)
    , m_products(new QSqlQueryModel(this))
    , m_parts(new QSqlQueryModel(this))
    , m_costs(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form58"));
    setWindowTitle(QStringLiteral("Upis"));
    partGrid->setModel(m_parts);
    costGrid->setModel(m_costs);
    partGrid->setColumns({ kit::nameColumn("naziv", "Naziv"), kit::textColumn("šifra", "Šifra"),
        kit::quantityColumn("količina", "Količina") });
    costGrid->setColumns({ kit::nameColumn("opis", "Opis"), kit::amountColumn("vrijednost", "Vrijednost") });
    partGrid->setToolTip(QStringLiteral("Ovo su potrebni dijelovi za proizvod koji je izabran"));
    costGrid->setToolTip(partGrid->toolTip());
    productList->setObjectName(QStringLiteral("DBList1"));
    productList->setToolTip(QStringLiteral("Izaberite proizvod koji želite proizvesti"));

    kit::placeOnScreen(this, 0, 0.2, 1, 0.6);
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label1", "Proizvodi :"), 0.01, 0.05, 0.3)
        .place(productList, 0.01, 0.13, 0.38, 0.8)
        .place(kit::label(this, "Label2", "Sastavnica :"), 0.61, 0.05, 0.3)
        .place(partGrid, 0.61, 0.13, 0.38, 0.39)
        .place(costGrid, 0.61, 0.54, 0.38, 0.39)
        .place(kit::label(this, "Label5", "Količina :"), 0.4, 0.05, 0.2)
        .place(quantityEdit, 0.4, 0.12, 0.2)
        .place(kit::label(this, "Label3", "Cijena materijala :"), 0.4, 0.2, 0.2)
        .place(materialEdit, 0.4, 0.27, 0.2)
        .place(kit::label(this, "Label7", "Zavisni trošak :"), 0.4, 0.35, 0.2)
        .place(dependentEdit, 0.4, 0.42, 0.2)
        .place(kit::label(this, "Label4", "Prodajna cijena :"), 0.4, 0.5, 0.2)
        .place(priceEdit, 0.4, 0.57, 0.2)
        .place(kit::label(this, "Label6", "Prod. c. s por. :"), 0.4, 0.65, 0.2)
        .place(taxedPriceEdit, 0.4, 0.72, 0.2)
        .place(acceptButton, 0.4, 0.84, 0.2);

    const QString zero = formatted(0);
    for (QLineEdit *field : { quantityEdit, materialEdit, dependentEdit, priceEdit, taxedPriceEdit }) {
        field->setText(zero);
        kit::selectAllOnFocus(field);
    }
    // The tags start at the same zero as the fields, so a quantity or price nobody has entered is
    // refused by ProvjeriUpis.
    m_quantityTag = m_materialTag = m_priceTag = zero;
    // The taxed price is left out here because leaveTaxedPrice tests its text and reports it
    // itself.
    for (QLineEdit *field : { quantityEdit, materialEdit, dependentEdit, priceEdit })
        kit::checkNumberEntry(field, zero);
    kit::setTabOrder(
        { productList, quantityEdit, materialEdit, dependentEdit, priceEdit, taxedPriceEdit, acceptButton });
    kit::enterMovesTo(productList, { quantityEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(quantityEdit, { materialEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(materialEdit, { dependentEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(dependentEdit, { priceEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(priceEdit, { taxedPriceEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(taxedPriceEdit, { acceptButton }, kit::EnterKey::Dropped);
    kit::whenLeft(quantityEdit, [this] { leaveQuantity(); });
    // The material price only passes its text to the tag; no other field is worked out from it.
    kit::whenLeft(materialEdit, [this] { m_materialTag = materialEdit->text(); });
    // The dependent cost has no tag, since ProvjeriUpis sets no condition on it: a product without
    // such a cost is accepted.
    kit::whenLeft(dependentEdit, [this] { rewriteFormatted(dependentEdit); });
    kit::whenLeft(priceEdit, [this] { leavePrice(); });
    kit::whenLeft(taxedPriceEdit, [this] { leaveTaxedPrice(); });
    connect(acceptButton, &QPushButton::clicked, this, &WorkOrderProductDialog::prihvati);

    const ProgramState &s = state();
    // A failure here is shown, but the dialog still opens; with no product to choose, ProvjeriUpis
    // then refuses the entry.
    try {
        kit::BusyCursor busy;
        // One entry per bill of materials: far fewer than the articles.
        kit::showRows(m_products, m_window.database().select(db::withCroatianKeys(QStringLiteral("SELECT ")
            + poljaPopisa(s.PrikazArtikalaPolja, s.PrikazArtikalaRaspored)
            + QStringLiteral(", SIFRA_SASTAVNICE FROM SASTAVNICE INNER JOIN ARTIKLI ON "
                             "SASTAVNICE.SIFRA_ARTIKLA = ARTIKLI.SIFRA ORDER BY ")
            + s.PrikazArtikalaRaspored)));
        // SIFRA is the value chosenProduct gets back from the list. The bill's code is not bound
        // but stays in the model, where chooseProduct reads it from the current row.
        productList->bind(m_products, QStringLiteral("NAZIV1"), QStringLiteral("SIFRA"));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // Connected only after the binding, because a Qt view gets a new selection model along with
    // its model and a connection to an earlier one would be lost.
    connect(productList->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &WorkOrderProductDialog::chooseProduct);
}

WorkOrderProductDialog::~WorkOrderProductDialog() = default;

// Returns 0 when no row is current, and the callers take 0 to mean that nothing is chosen.
int WorkOrderProductDialog::chosenProduct() const
{
    return productList->currentRow() < 0 ? 0 : productList->boundValue().toInt();
}

void WorkOrderProductDialog::chooseProduct()
{
    const int sifra = chosenProduct();
    if (sifra == 0)
        return;
    kit::BusyCursor busy;
    db::Database &db = m_window.database();
    // The list shows the rows of m_products, so its current row also finds the record that holds
    // the bill's code.
    const int bill = m_products->record(productList->currentRow()).value(QStringLiteral("SIFRA_SASTAVNICE")).toInt();
    try {
        // Read before any price, because the taxed price below needs it. leavePrice and
        // leaveTaxedPrice go on using this rate until another product is chosen.
        StopaPoreza = core::stopaPorezaArtikla(db, sifra);
        kit::showRows(m_parts, db.select(QStringLiteral("SELECT ARTIKLI.NAZIV AS naziv, ARTIKLI.OPIS AS \"šifra\", "
                                                   "P.KOLICINA AS \"količina\" FROM STAVKE_SASTAVNICA P INNER JOIN "
                                                   "ARTIKLI ON ARTIKLI.SIFRA = P.SIFRA_DIJELA "
                                                   "WHERE P.SIFRA_SASTAVNICE = ? ORDER BY ")
                + db::croatianOrder(QStringLiteral("ARTIKLI.NAZIV")),
            { bill }));
        kit::showRows(m_costs, db.select(QStringLiteral("SELECT OPIS AS opis, VRIJEDNOST AS vrijednost FROM "
                                                   "STAVKE_SASTAVNICA_TROSKOVI WHERE SIFRA_SASTAVNICE = ? ORDER BY ")
                + db::croatianOrder(QStringLiteral("OPIS")),
            { bill }));
        // A proposal of 0 means there is no price to offer. Otherwise both fields are filled from
        // it: with a tax of 25 percent, 100 is shown as 125 in the taxed field.
        const double cijena = PredlozenaProdajnaCijena(db, m_window.workOrder().odrediste, state().GodinaKnjizenja, sifra);
        priceEdit->setText(cijena == 0 ? formatted(0) : core::formatNumber(cijena));
        // With no proposal the tag is a plain 0, so the entry is refused until a selling price is
        // given.
        m_priceTag = cijena == 0 ? QStringLiteral("0") : priceEdit->text();
        taxedPriceEdit->setText(
            cijena == 0 ? formatted(0) : core::formatNumber(core::cijenaSPorezom(cijena, StopaPoreza)));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // The quantity and the material price belonged to the product chosen before, so they go back
    // to zero with their tags, even when a look-up above failed.
    quantityEdit->setText(formatted(0));
    m_quantityTag = quantityEdit->text();
    materialEdit->setText(formatted(0));
    m_materialTag = materialEdit->text();
}

void WorkOrderProductDialog::leaveQuantity()
{
    const std::optional<double> typed = core::readNumber(quantityEdit->text());
    const int sifra = chosenProduct();
    // With unreadable text or no chosen product there is nothing to compare with the stock, and
    // the tag keeps its last value.
    if (!typed || sifra == 0)
        return;
    if (*typed != 0) {
        try {
            // The stock may allow less than was typed; the result carries the quantity that can be
            // made and the messages that explain it.
            const HeldQuantity held = KolicinaPoZalihi(m_window.database(), m_window.workOrder(), sifra, *typed);
            for (const QString &message : held.poruke)
                kit::inform(this, message);
            // The messages are the sign that the quantity was changed. Without one the typed
            // number stands.
            if (!held.poruke.isEmpty())
                quantityEdit->setText(core::formatNumber(held.kolicina));
        } catch (const Error &) {
            // A failed look-up leaves the field, its tag and the material price as they were.
            return;
        }
    }
    // Taken before the text is rewritten in the display format, so the later check reads the
    // number as typed or as the stock set it.
    m_quantityTag = quantityEdit->text();
    rewriteFormatted(quantityEdit);
    quantityEdit->selectAll();
    // Goes by the typed number, so a plain zero starts no pricing. A quantity that the stock
    // brought down to zero still gets through here and is stopped inside the method.
    if (*typed != 0)
        IzracunajCijenuMaterijala();
}

// Works out the material price for the quantity now in the field. The quantity goes into the
// costing, so a changed quantity needs a new price; leaveQuantity must have put the adjusted
// number in the field before it calls this.
void WorkOrderProductDialog::IzracunajCijenuMaterijala()
{
    const double kolicina = numberIn(quantityEdit);
    // A quantity the stock brought to nothing or below has no unit price;
    // "Prihvati" refuses it.
    if (kolicina <= 0)
        return;
    const int sifra = chosenProduct();
    const ProgramState &s = state();
    kit::BusyCursor busy;
    try {
        // What this order already takes of a lot is not there to price again.
        const double cijena = IzracunajProizvodnuCijenu(m_window.database(), sifra, kolicina, s.SifraSkladista,
            s.GodinaKnjizenja, { true, s.MultiuserSifra });
        materialEdit->setText(core::formatNumber(cijena));
        m_materialTag = materialEdit->text();
        // Only a bill with cost lines replaces the dependent cost. For a bill without them, a cost
        // typed by the user stays. The rows tested are those chooseProduct loaded for the current
        // product.
        if (m_costs->rowCount() > 0) {
            const double trosak = ZavisniTroskoviSastavnice(m_window.database(), sifra);
            dependentEdit->setText(formatted(trosak));
        }
    } catch (const DioBezZalihe &part) {
        // The costing stopped before the field was filled, so the material price is still the
        // earlier one. Right after a product was chosen that is 0, which ProvjeriUpis refuses.
        kit::inform(this, QStringLiteral("Na ovom skladištu nema podataka o artiklu '%1'.").arg(part.naziv()));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void WorkOrderProductDialog::leavePrice()
{
    // The tag takes the text even when it is no number; ProvjeriUpis then reads it as 0 and
    // refuses it. The taxed price changes only for a number.
    m_priceTag = priceEdit->text();
    if (const std::optional<double> price = core::readNumber(priceEdit->text()))
        taxedPriceEdit->setText(core::formatNumber(core::cijenaSPorezom(*price, StopaPoreza)));
}

void WorkOrderProductDialog::leaveTaxedPrice()
{
    const std::optional<double> taxed = core::readNumber(taxedPriceEdit->text());
    // Unreadable text is reported and changes nothing else: the price without tax and its tag keep
    // their last values.
    if (!taxed) {
        kit::inform(this, QStringLiteral("Nije ispravno upisan broj !"));
        return;
    }
    // The reverse of leavePrice: with a tax of 25 percent, a typed 125 gives 100. The tag is set
    // here as well, since priceEdit was filled by code and not left by the user.
    priceEdit->setText(core::formatNumber(core::cijenaBezPoreza(*taxed, StopaPoreza)));
    m_priceTag = priceEdit->text();
}

// Tests the entry from the product to the price and stops at the first failure, so the user gets
// one message and the focus on the field it is about.
bool WorkOrderProductDialog::ProvjeriUpis()
{
    // Returns false itself, so that a failed test can show its message, move the focus and end the
    // check in one statement.
    const auto refuse = [this](const char *message, QWidget *field) {
        kit::inform(this, QString::fromUtf8(message));
        field->setFocus();
        return false;
    };
    // The article is looked up again, because it may have been deleted since the list was filled.
    // With nothing chosen the query is not run at all.
    const bool exists = chosenProduct() != 0
        && m_window.database()
               .scalar(QStringLiteral("SELECT 1 FROM ARTIKLI WHERE SIFRA = ?"), { chosenProduct() })
               .isValid();
    if (!exists)
        return refuse("Nije izabran artikal !", productList);
    // A tag that is no number counts as 0, so unreadable and zero quantities are refused by the
    // same test; the two tests below work alike.
    if (core::readNumber(m_quantityTag).value_or(0) == 0)
        return refuse("Količina nesmije biti nula !", quantityEdit);
    if (core::readNumber(m_materialTag).value_or(0) == 0)
        return refuse("Proizvodna cijena nesmije biti nula !", materialEdit);
    if (core::readNumber(m_priceTag).value_or(0) == 0)
        return refuse("Prodajna cijena nesmije biti nula !", priceEdit);
    return true;
}

void WorkOrderProductDialog::prihvati()
{
    // The check stands inside the try as well, because it queries the database and can fail like
    // the posting.
    try {
        if (!ProvjeriUpis())
            return;
        kit::BusyCursor busy;
        // The selling price handed over is the one without tax. The taxed price is not passed on;
        // it is only another way to enter the same price.
        PrihvatiProizvod(m_window.database(), m_window.workOrder(),
            { chosenProduct(), numberIn(quantityEdit), numberIn(materialEdit), numberIn(dependentEdit),
                numberIn(priceEdit) });
    } catch (const core::PostingError &error) {
        // A failure keeps the dialog open with its entries, so the user can change them and accept
        // again.
        kit::showFailedPosting(this, error);
        return;
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // Reached only when the product was taken, so the work order window reloads just then, before
    // the dialog closes.
    m_window.OsvjeziRadniNalog();
    accept();
}

} // namespace velto::production
