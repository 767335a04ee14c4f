/*
 * Drives the entry of a composite article: the clerk's choices fill a component list and the
 * amounts, and accepting hands them to UpisiSlozeniArtikal. Choosing an article or changing the
 * quantity goes through recompute, which reloads m_dijelovi from the bill and prices it; adding
 * and deleting change m_dijelovi directly and refresh just the selling price. m_dijelovi is the
 * source of what gets written, and the grid is redrawn from it in the same order, so a grid row
 * number is also an index into it. The database is opened by load, and later work reaches it
 * through database().
 */
#include "sales/lines/compositelinedialog.h"

#include "core/numberformat.h"
#include "core/saleslists.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "production/billkeeping.h"
#include "production/productioncost.h"
#include "sales/lines/componentdialog.h"
#include "state/programstate.h"
#include "stock/articles/articlelookups.h"
#include "stock/engine/stocklots.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQueryModel>
#include <QStandardItemModel>
#include <QTableView>

namespace velto::sales {

namespace {

QLineEdit *amountField(QDialog *dialog, const char *name, const char *tip, bool checked)
{
    QLineEdit *const field = kit::numberEdit(dialog, name, tip);
    field->setText(QStringLiteral("0"));
    if (checked)
        kit::checkNumberEntry(field, core::formatNumber(0, state().FormatBrojeva));
    kit::selectAllOnFocus(field);
    return field;
}

QStandardItem *item(const QString &text, bool number)
{
    auto *cell = new QStandardItem(text);
    // The cells are a view of m_dijelovi; an edit typed into one would never reach the list that
    // is written.
    cell->setEditable(false);
    if (number)
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return cell;
}

// A component without a value gets an empty cell, not 0, so an absent lot can be told from goods
// worth nothing.
QStandardItem *amount(const std::optional<double> &value)
{
    return item(value ? core::formatNumber(*value, core::currencyFormat()) : QString(), true);
}

} // namespace

CompositeLineDialog::CompositeLineDialog(CompositeLineOpener opener, QWidget *parent)
    : QDialog(parent)
    , groupCombo(kit::boundCombo(this, "DBCombo3", "Izaberite grupu artikala"))
    , articleCombo(kit::boundCombo(this, "DBCombo1", "Izaberite artikal"))
    , conditionCombo(kit::boundCombo(
          this, "DBCombo2", "Izaberite uvjet prodaje ako se razlikuje od uvjeta prodaje za druge stavke"))
    , quantityEdit(amountField(this, "Text2", "Upišite količinu artikla koju prodajete", true))
    , purchasePriceEdit(amountField(this, "Text3", nullptr, false))
    , priceEdit(amountField(this, "Text4", "Upišite prodajnu cijenu artikla  bez poreza", true))
    , currencyPriceLabel(kit::label(this, "Label22", ""))
    , componentGrid(new QTableView(this))
    , deleteButton(kit::button(this, "Command6", "Brisanje", "Kliknite ovdje za brisanje artikla"))
    , addButton(kit::button(this, "Command7", "Upis", "Kliknite ovdje za upis artikla"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prihvat upisa artikla"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa artikla"))
    , m_opener(std::move(opener))
    , m_groups(new QSqlQueryModel(this))
    , m_articles(new QSqlQueryModel(this))
    , m_conditions(new QSqlQueryModel(this))
    , m_components(new QStandardItemModel(this))
{
    // The parameter was moved into m_opener above, so from here on only the member may be read.
    setObjectName(QLatin1String(m_opener.objectName));
    setWindowTitle(QStringLiteral("Upis složenog artikla"));
    componentGrid->setObjectName(QStringLiteral("DataGrid1"));
    componentGrid->setModel(m_components);
    componentGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    componentGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    componentGrid->horizontalHeader()->setStretchLastSection(true);
    placeControls();
    // Buttons in a QDialog are auto-default, and Enter would press one; here Enter is needed to
    // walk the fields.
    for (QPushButton *button : { deleteButton, addButton, acceptButton, cancelButton })
        button->setAutoDefault(false);
    kit::setTabOrder({ groupCombo, articleCombo, conditionCombo, quantityEdit, purchasePriceEdit, priceEdit,
        componentGrid, deleteButton, addButton, acceptButton, cancelButton });
    kit::enterMovesFocus(this);
    // Enter takes a shorter way than Tab: group, article, quantity, price, accept, passing over
    // the sales condition and the purchase price.
    kit::enterMovesTo(groupCombo, { articleCombo }, kit::EnterKey::Dropped);
    kit::enterMovesTo(articleCombo, { quantityEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(quantityEdit, { priceEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(priceEdit, { acceptButton }, kit::EnterKey::Dropped);
    // Esc deletes the current component; the dialog has no key that closes it.
    kit::onEscape(this, [this] { deleteComponent(); });
    // activated fires on the clerk's choice only, so clearing a combo with setCurrentIndex(-1) in
    // the code starts no recompute. textChanged on the quantity fires for setText as well, which
    // is why recompute blocks it.
    connect(groupCombo, &QComboBox::activated, this, &CompositeLineDialog::groupChosen);
    connect(articleCombo, &QComboBox::activated, this, &CompositeLineDialog::articleChosen);
    connect(quantityEdit, &QLineEdit::textChanged, this, &CompositeLineDialog::quantityChanged);
    connect(deleteButton, &QPushButton::clicked, this, &CompositeLineDialog::deleteComponent);
    connect(addButton, &QPushButton::clicked, this, &CompositeLineDialog::addComponent);
    connect(acceptButton, &QPushButton::clicked, this, &CompositeLineDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    load();
    showComponents();
    groupCombo->setFocus();
}

// The models are children of the dialog and are deleted by the QObject base, after the member m_db
// is gone. Clearing them here lets go of their queries while the database is still open.
CompositeLineDialog::~CompositeLineDialog()
{
    for (QSqlQueryModel *rows : { m_groups, m_articles, m_conditions })
        rows->clear();
}

// A failure is shown and the dialog still opens, with whatever was filled before it. If the
// database itself did not open, m_db stays null and later calls are refused by database().
void CompositeLineDialog::load()
{
    kit::BusyCursor busy;
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(m_groups, m_db->select(stock::upitGrupaArtikala()));
        groupCombo->bind(m_groups, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        groupCombo->setCurrentIndex(-1);
        kit::showRows(m_articles, production::slozeniArtikli(*m_db));
        articleCombo->bind(m_articles, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        articleCombo->setCurrentIndex(-1);
        kit::showRows(m_conditions, m_db->select(core::salesConditionListSql()));
        conditionCombo->bind(m_conditions, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        conditionCombo->setBoundValue(m_opener.context.uvjetProdaje);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void CompositeLineDialog::placeControls()
{
    kit::placeOnScreen(this, 0.05, 0.15, 0.90, 0.65);
    kit::Proportions &p = *new kit::Proportions(this);
    const struct
    {
        const char *name, *caption;
        QWidget *field;
        double top, width;
    } rows[] = {
        { "Label20", "Grupa artikala :", groupCombo, 0.02, 0.57 },
        { "Label1", "Artikal :", articleCombo, 0.08, 0.57 },
        { "Label6", "Uvjet prodaje :", conditionCombo, 0.14, 0.57 },
        { "Label2", "Količina :", quantityEdit, 0.20, 0.2 },
        { "Label3", "Nabavna cijena :", purchasePriceEdit, 0.26, 0.2 },
        { "Label4", "Cijena :", priceEdit, 0.32, 0.2 },
        { "Label23", "Cijena u valuti :", currencyPriceLabel, 0.38, 0.2 },
    };
    // Each caption starts at 0.04 and is 0.2 wide, so it ends at 0.24, where its field begins.
    for (const auto &r : rows)
        p.place(kit::label(this, r.name, r.caption), 0.04, r.top, 0.2).place(r.field, 0.24, r.top, r.width);
    p.place(componentGrid, 0.04, 0.44, 0.92, 0.35)
        .place(deleteButton, 0.05, 0.83, 0.15)
        .place(addButton, 0.25, 0.83, 0.15)
        .place(cancelButton, 0.61, 0.83, 0.15)
        .place(acceptButton, 0.81, 0.83, 0.15);
}

db::Database &CompositeLineDialog::database()
{
    if (!m_db)
        throw Error(QStringLiteral("Baza podataka nije otvorena."));
    return *m_db;
}

// Read anew for each calculation. The warehouse here is where lots are looked up; the one where
// components are held, skladisteZaliha, goes separately to the writer.
ComponentStock CompositeLineDialog::componentStock() const
{
    return { m_opener.context.skladiste, m_opener.context.godina, m_opener.izZalihe,
        state().SkladisnaMetoda == stock::metodaFifo };
}

// Narrows the articles to the chosen group and clears the article choice. The components and
// amounts on show stay until an article is chosen.
void CompositeLineDialog::groupChosen()
{
    const std::optional<int> grupa = groupCombo->boundCode();
    if (!grupa)
        return;
    kit::BusyCursor busy;
    try {
        kit::showRows(m_articles, production::slozeniArtikli(database(), grupa));
        articleCombo->setCurrentIndex(-1);
    } catch (const Error &) {
        // The article list keeps its rows.
    }
}

void CompositeLineDialog::articleChosen()
{
    recompute();
}

// Text that is not a number yet, such as an emptied field, is passed over without a message.
// Typing 12 recomputes twice, at 1 and at 12.
void CompositeLineDialog::quantityChanged()
{
    if (core::readNumber(quantityEdit->text()))
        recompute();
}

// Does nothing until both an article and a quantity other than zero are there, so choosing the
// article first shows no components yet. Each run replaces the component list and the price,
// including what the clerk changed by hand.
void CompositeLineDialog::recompute()
{
    const std::optional<int> artikal = articleCombo->boundCode();
    const std::optional<double> kolicina = core::readNumber(quantityEdit->text());
    if (!artikal || !kolicina || *kolicina == 0)
        return;
    try {
        kit::BusyCursor busy;
        OsvjeziSlozeniArtikal(*artikal, *kolicina);
    } catch (const Error &error) {
        if (const auto *part = dynamic_cast<const production::DioBezZalihe *>(&error))
            kit::inform(this, QStringLiteral("Nedovoljna količina artikla ") + part->naziv());
        else
            kit::showError(this, error);
        const QString zero = core::formatNumber(0, QStringLiteral("0.00"));
        // Without the blocker, zeroing the quantity would call back into recompute in the middle
        // of the reset. The zero left there also makes prihvati refuse until a quantity is typed
        // again.
        const QSignalBlocker quiet(quantityEdit);
        for (QLineEdit *field : { quantityEdit, purchasePriceEdit, priceEdit })
            field->setText(zero);
    }
}

// The components are shown before the two calculations that can fail for lack of stock, so the
// clerk still sees the parts. If loading the bill throws, m_dijelovi keeps its earlier content.
void CompositeLineDialog::OsvjeziSlozeniArtikal(int artikal, double kolicina)
{
    db::Database &db = database();
    const ComponentStock stock = componentStock();
    currencyPriceLabel->setText(cijenaSlozenogUValuti(db, artikal));
    m_dijelovi = UcitajSastavneDijelove(db, artikal, stock);
    showComponents();
    purchasePriceEdit->setText(core::formatNumber(production::IzracunajProizvodnuCijenu(
        db, artikal, kolicina, stock.skladiste, stock.godina, { stock.izZalihe, state().MultiuserSifra })));
    // The price of one composite article, whatever the quantity: 2 of a part at 10 and 3 of a part
    // at 5 make 35.
    priceEdit->setText(core::formatNumber(CijenaPoDijelovima(db, m_dijelovi, stock)));
}

void CompositeLineDialog::showComponents()
{
    // Read before clear(), which resets the grid's current index. clear() drops the headers too,
    // so they are set again each time.
    const int current = componentGrid->currentIndex().row();
    m_components->clear();
    QStringList captions { QStringLiteral("Artikal"), QStringLiteral("Šifra"), QStringLiteral("Količina") };
    if (m_opener.showsValues)
        captions << QStringLiteral("Nabavna vrijednost") << QStringLiteral("Prodajna vrijednost");
    m_components->setHorizontalHeaderLabels(captions);
    for (const SastavniDio &dio : std::as_const(m_dijelovi)) {
        QList<QStandardItem *> row { item(dio.naziv, false), item(dio.sifra, false),
            item(core::formatNumber(dio.kolicina, core::quantityFormat()), true) };
        if (m_opener.showsValues)
            row << amount(dio.nabavnaVrijednost) << amount(dio.prodajnaVrijednost);
        m_components->appendRow(row);
    }
    // Keeps the selection near where it was: after deleting the last of three rows, current is 2
    // and is clamped to 1; no selection, -1, becomes 0. The empty list is kept out because
    // std::clamp needs its upper bound not below the lower.
    if (!m_dijelovi.isEmpty())
        componentGrid->setCurrentIndex(m_components->index(std::clamp(current, 0, int(m_dijelovi.size()) - 1), 0));
}

// Replaces a price typed by hand; on failure the field keeps its text. An empty list prices at 0.
void CompositeLineDialog::showComponentsPrice()
{
    try {
        kit::BusyCursor busy;
        priceEdit->setText(core::formatNumber(CijenaPoDijelovima(database(), m_dijelovi, componentStock())));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// Appends without looking for the same article, which then has two rows. The price is left to
// addComponent.
void CompositeLineDialog::dodajSastavniDio(const SastavniDio &dio)
{
    m_dijelovi.append(dio);
    showComponents();
    componentGrid->setCurrentIndex(m_components->index(int(m_dijelovi.size()) - 1, 0));
}

void CompositeLineDialog::deleteComponent()
{
    const int row = componentGrid->currentIndex().row();
    // Esc comes here too, so an empty list or no current row is an ordinary case.
    if (row < 0 || row >= m_dijelovi.size()) {
        kit::inform(this, QStringLiteral("Nema označenog sastavnog dijela za brisanje."));
        return;
    }
    m_dijelovi.removeAt(row);
    showComponents();
    showComponentsPrice();
}

void CompositeLineDialog::addComponent()
{
    ComponentDialog dialog(*this);
    dialog.exec();
    // exec() returns once the dialog is closed, so the price is worked out once for everything
    // added, whatever the result code.
    showComponentsPrice();
}

void CompositeLineDialog::prihvati()
{
    try {
        // Called for its check alone: the article's code is not written, only its components are.
        production::odabraniArtikal(database(), articleCombo->boundValue(), QStringLiteral("Nije izabran artikal !"));
    } catch (const production::NeizabranaStavka &refused) {
        kit::inform(this, refused.message());
        articleCombo->setFocus();
        return;
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    try {
        const double kolicina = core::requireNumber(quantityEdit->text());
        // Only zero is stopped here; a negative quantity is refused by UpisiSlozeniArtikal.
        if (kolicina == 0) {
            kit::inform(this, QStringLiteral("Količina ne može biti nula !"));
            quantityEdit->setFocus();
            return;
        }
        // The purchase price is checked but not passed on: each line takes that of its own lot.
        if (core::requireNumber(purchasePriceEdit->text()) == 0) {
            kit::inform(this, QStringLiteral("Nabavna cijena ne može biti nula !"));
            purchasePriceEdit->setFocus();
            return;
        }
        // A copy, so the condition chosen for this sale does not alter the opener's context held
        // by the dialog.
        LineContext context = m_opener.context;
        context.uvjetProdaje = conditionCombo->boundValue().toInt();
        context.nazivUvjeta = conditionCombo->currentText();
        kit::BusyCursor busy;
        // The typed price is spread over the components: 70 against a components' price of 35
        // doubles each, so a part at 10 sells at 20. A refusal leaves the dialog open with its
        // entries, to be corrected and accepted again.
        UpisiSlozeniArtikal(database(), m_opener.document, context, m_dijelovi, kolicina,
            core::requireNumber(priceEdit->text()), componentStock(), m_opener.skladisteZaliha);
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // Runs after the lines are committed, so the opener can read them. The callback is optional,
    // and calling an empty std::function would throw.
    if (m_opener.afterWriting) {
        QList<int> components;
        for (const SastavniDio &dio : std::as_const(m_dijelovi))
            components << dio.artikal;
        m_opener.afterWriting(components);
    }
    accept();
}

} // namespace velto::sales
