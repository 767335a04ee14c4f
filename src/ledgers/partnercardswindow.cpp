/*
 * Shows the cards of customers or of suppliers in one window class, the kind fixed at
 * construction. load opens the database, reads the partners and the analytics, and calls showCard,
 * which reads the current partner's card into m_kartica and, for customers, goes on to the
 * contacts, the invoices and the lines of the current invoice. The current row of the analytics
 * grid decides which partner is on show; the combo and the header clicks work by moving that row.
 * m_sorting mutes the row handler while they do so. Failed reads end in empty lists, without a
 * message.
 */
#include "ledgers/partnercardswindow.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcolumns.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/captioned.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/pagedrows.h"
#include "kit/proportions.h"
#include "ledgers/customerclosingpaymentdialog.h"
#include "ledgers/customerlaterclosingdialog.h"
#include "ledgers/customerpaymentdialog.h"
#include "ledgers/openingbalancelistwindow.h"
#include "ledgers/partneranalyticsdialog.h"
#include "ledgers/partnercardprints.h"
#include "ledgers/partnerpaymentlistwindow.h"
#include "ledgers/supplierclosingpaymentdialog.h"
#include "ledgers/supplierlaterclosingdialog.h"
#include "ledgers/supplierpaymentdialog.h"
#include "sales/correction/documentcorrection.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QStandardItemModel>

namespace velto::ledgers {

namespace {

// The window's object name and the key given to showSingleChildWindow are both taken from here, so
// that an open window can be found again; the two uses must keep the same text.
const char *const customerWindow = "Form176";
const char *const supplierWindow = "Form177";

bool customers(Partneri kartice)
{
    return kartice == Partneri::Kupci;
}

// A grid for reading only: no cell can be edited and a click selects one whole row, so the
// handlers below can work from the current row alone.
kit::BoundGrid *grid(QWidget *parent, const char *name)
{
    auto *grid = new kit::BoundGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return grid;
}

// Null for suppliers, whose window has no contacts, invoices or invoice lines. Code that touches
// these three grids must first make sure that the cards are the customers'.
kit::BoundGrid *customerGrid(QWidget *parent, Partneri kartice, const char *name)
{
    return customers(kartice) ? grid(parent, name) : nullptr;
}

// The customer cards' buttons tell what they do; the supplier cards' do not.
QPushButton *cardButton(QWidget *parent, Partneri kartice, const char *name, const char *caption, const char *tip)
{
    return kit::button(parent, name, caption, customers(kartice) ? tip : nullptr);
}

// Reads a list anew; a list that cannot be read stays empty, as the cards
// tell no failure of their reads.
void readList(QSqlQueryModel *model, db::Database *db, const QString &sql, const QVariantList &values)
{
    // Without a connection nothing was ever read into the model, so there is nothing to clear.
    if (!db)
        return;
    try {
        kit::showRows(model, db->select(sql, values), sql);
    } catch (const Error &) {
        // Drops the rows of the previous partner, which would otherwise stand under the new one's
        // name.
        model->clear();
    }
}

// Reads a paged list anew; one that cannot be read stays empty.
void readList(kit::PagedRows *rows, db::Database *db, const kit::PagedList &list)
{
    if (!db)
        return;
    try {
        rows->read(*db, list);
    } catch (const Error &) {
        rows->clear();
    }
}

// The caption is read as UTF-8 because "Potražuje" has a letter outside Latin-1.
QString totalText(const char *caption, double amount)
{
    return QString::fromUtf8(caption) + core::formatCurrency(amount);
}

} // namespace

// The warehouse limit is taken only for customers; for suppliers m_skladistaOdvojeno is false
// whatever the caller passes, so warehouse() gives none. The order in the body matters: models are
// set first, then the selection handlers are connected, and load comes last.
PartnerCardsWindow::PartnerCardsWindow(Partneri kartice, bool skladistaOdvojeno, QWidget *parent)
    : QWidget(parent)
    , partnerCombo(kit::boundCombo(this, "dbcombo1"))
    , analyticsGrid(grid(this, "DataGrid1"))
    , cardGrid(grid(this, "DataGrid2"))
    , contactsGrid(customerGrid(this, kartice, "DataGrid3"))
    , invoicesGrid(customerGrid(this, kartice, "DataGrid4"))
    , invoiceLinesGrid(customerGrid(this, kartice, "DataGrid5"))
    , debitLabel(kit::label(this, "Label1", "Duguje :"))
    , creditLabel(kit::label(this, "Label2", "Potražuje :"))
    , paymentButton(cardButton(
          this, kartice, "Command1", "Upis", "Kliknite ovdje za upis uplata koje ne zatvaraju konkretne račune"))
    , directClosingButton(
          cardButton(this, kartice, "Command2", "Direktno z.", "Kliknite ovdje za direktno zatvaranje računa"))
    , laterClosingButton(cardButton(this, kartice, "Command3", "Naknadno z.",
          "Kliknite ovdje za naknadno zatvaranje računa na osnovu već upisanih uplata"))
    , openingBalancesButton(
          cardButton(this, kartice, "Command4", "Poč. stanja", "Kliknite ovdje za prikaz već upisanih početnih stanja"))
    , paymentsButton(cardButton(this, kartice, "Command5", "Uplate", "Kliknite ovdje za prikaz već upisanih uplata"))
    , printCardButton(
          cardButton(this, kartice, "Command6", "Ispis 1 kart.", "Kliknite ovdje za ispis trenutno izabrane kartice"))
    , printCardsButton(cardButton(this, kartice, "Command7", "Ispis kartica", "Kliknite ovdje za ispis svih kartica"))
    , printAnalyticsButton(cardButton(this, kartice, "Command8", "Ispis analit.", "Kliknite ovdje za ispis analitike"))
    , m_kartice(kartice)
    , m_skladistaOdvojeno(customers(kartice) && skladistaOdvojeno)
    , m_partners(new kit::PagedRows(this))
    , m_analytics(new kit::PagedRows(this))
    , m_card(new QStandardItemModel(this))
{
    const bool kupci = customers(kartice);
    setObjectName(QString::fromLatin1(kupci ? customerWindow : supplierWindow));
    setWindowTitle(kupci ? QStringLiteral("Kartice kupaca") : QStringLiteral("Kartice dobavljača"));
    // Closing destroys the window and its connection, so the next opening builds and reads
    // everything anew.
    setAttribute(Qt::WA_DeleteOnClose);
    partnerCombo->setPlaceholderText(
        kupci ? QStringLiteral("Izaberite kupca") : QStringLiteral("Izaberite dobavljača"));
    const char *partner = kupci ? "Kupac" : "Dobavljač";
    analyticsGrid->setColumns({ kit::nameColumn(partner, partner), kit::amountColumn("Duguje:", "Duguje:"),
        kit::amountColumn("Potražuje:", "Potražuje:"), kit::amountColumn("Saldo:", "Saldo:") });
    // These five texts are also the column names handed to cardGrid just below; a change to one
    // needs the same change in the other.
    m_card->setHorizontalHeaderLabels({ QStringLiteral("Datum"), QStringLiteral("Opis"), QStringLiteral("Duguje :"),
        QStringLiteral("Potražuje :"), QStringLiteral("Saldo :") });
    cardGrid->setModel(m_card);
    cardGrid->setColumns(
        { kit::dateColumn("Datum", "Datum"), kit::nameColumn("Opis", "Opis"), kit::amountColumn("Duguje :", "Duguje :"),
            kit::amountColumn("Potražuje :", "Potražuje :"), kit::amountColumn("Saldo :", "Saldo :") });
    analyticsGrid->setModel(m_analytics);
    kit::fetchEarlierAtTop(analyticsGrid);
    if (kupci) {
        m_contacts = new QSqlQueryModel(this);
        m_invoices = new QSqlQueryModel(this);
        m_invoiceLines = new QSqlQueryModel(this);
        contactsGrid->setModel(m_contacts);
        contactsGrid->setColumns({ kit::dateColumn("Datum", "Datum"), kit::nameColumn("Napomena", "Napomena") });
        invoicesGrid->setModel(m_invoices);
        invoicesGrid->setColumns({ kit::wholeColumn("Godina", "Godina"), kit::textColumn("Skladiste", "Skladište"),
            kit::nameColumn("Knjiga IRA", "Knjiga IRA"), kit::wholeColumn("Broj", "Broj"),
            kit::dateColumn("Datum", "Datum") });
        invoiceLinesGrid->setModel(m_invoiceLines);
        invoiceLinesGrid->setColumns(
            { kit::wholeColumn("Rbr", "Rbr"), kit::nameColumn("Naziv", "Naziv"), kit::quantityColumn("Kol", "Kol"),
                kit::amountColumn("Cijena", "Cijena"), kit::amountColumn("Vrijednost", "Vrijednost") });
    }
    layOut();
    connectButtons();
    connect(analyticsGrid, &kit::BoundGrid::headerClicked, this, &PartnerCardsWindow::sortBy);
    // Connected only after setModel, since a view gets a new selection model with each model it is
    // given and a handler on the earlier one would hear nothing.
    connect(analyticsGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current, const QModelIndex &previous) {
            // A first current row, with no row before it, is passed over because load calls
            // showCard itself; otherwise the card would be read twice. Moving between the cells of
            // one row reads nothing either.
            if (!m_sorting && previous.isValid() && current.row() != previous.row())
                showCard();
        });
    // The activated signal comes from the user's choice alone, so load can set the combo to -1
    // without starting choosePartner.
    connect(partnerCombo, &QComboBox::activated, this, &PartnerCardsWindow::choosePartner);
    if (kupci) {
        connect(invoicesGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current, const QModelIndex &previous) {
                // Unlike in the analytics, a first current row counts here: showCustomerLists
                // makes the first invoice current after each reading and relies on this handler to
                // bring its lines.
                if (!previous.isValid() || current.row() != previous.row())
                    showInvoiceLines();
            });
        connect(invoicesGrid, &QAbstractItemView::doubleClicked, this, &PartnerCardsWindow::openInvoice);
    }
    // Last, since the first invoice's lines come through the handler connected above.
    load();
}

PartnerCardsWindow::~PartnerCardsWindow()
{
    // The lists go before the connection they were read on.
    m_partners->clear();
    // Member m_db is destroyed before the base class deletes the child models, so without this
    // clearing they would still hold their queries when the connection closes.
    m_analytics->clear();
    // The supplier window creates none of these three models, hence the test of each pointer.
    for (QSqlQueryModel *model : { m_contacts, m_invoices, m_invoiceLines })
        if (model)
            model->clear();
}

void PartnerCardsWindow::openCustomerCards()
{
    openCustomers(false);
}

void PartnerCardsWindow::openCustomerCardsOfWarehouse()
{
    openCustomers(true);
}

// Both customer entries share one window. If it is already open with the other warehouse setting,
// it is switched and read again instead of a second one being opened.
void PartnerCardsWindow::openCustomers(bool skladistaOdvojeno)
{
    kit::BusyCursor busy;
    bool made = false;
    QWidget *window = showSingleChildWindow(QString::fromLatin1(customerWindow), [&] {
        made = true;
        return new PartnerCardsWindow(Partneri::Kupci, skladistaOdvojeno);
    });
    auto *cards = qobject_cast<PartnerCardsWindow *>(window);
    // When made is true the constructor has just loaded with the right setting. An open window is
    // read again only if the setting differs, so that reopening it as it is keeps the partner on
    // show.
    if (!made && cards && cards->m_skladistaOdvojeno != skladistaOdvojeno) {
        cards->m_skladistaOdvojeno = skladistaOdvojeno;
        cards->load();
    }
}

void PartnerCardsWindow::openSupplierCards()
{
    kit::BusyCursor busy;
    showSingleChildWindow(
        QString::fromLatin1(supplierWindow), [] { return new PartnerCardsWindow(Partneri::Dobavljaci, false); });
}

// Places are fractions of the window. The left column runs from 0.01 to 0.49 and the right from
// 0.51 to 0.99; for suppliers the two remaining grids take the whole height from 0.1 to 0.83 that
// the customers' five share.
void PartnerCardsWindow::layOut()
{
    auto *proportions = new kit::Proportions(this);
    const bool kupci = customers(m_kartice);
    proportions->place(partnerCombo, 0.01, 0.03, 0.98);
    QWidget *analytics = kit::captioned(
        this, kupci ? QStringLiteral("Analitika kupaca") : QStringLiteral("Analitika dobavljača"), analyticsGrid);
    QWidget *card = kit::captioned(
        this, kupci ? QStringLiteral("Kartica kupca") : QStringLiteral("Kartica dobavljača"), cardGrid);
    if (kupci) {
        proportions->place(analytics, 0.01, 0.1, 0.48, 0.2)
            .place(kit::captioned(this, QStringLiteral("Kontakti"), contactsGrid), 0.01, 0.31, 0.48, 0.25)
            .place(kit::captioned(this, QStringLiteral("Računi"), invoicesGrid), 0.01, 0.57, 0.48, 0.26)
            .place(card, 0.51, 0.1, 0.48, 0.46)
            .place(kit::captioned(this, QStringLiteral("Stavke računa"), invoiceLinesGrid), 0.51, 0.57, 0.48, 0.26);
    } else {
        proportions->place(analytics, 0.01, 0.1, 0.48, 0.73).place(card, 0.51, 0.1, 0.48, 0.73);
    }
    proportions->place(debitLabel, 0.6, 0.85, 0.2).place(creditLabel, 0.8, 0.85, 0.2);
    // Eight buttons, each 0.1 wide with a step of 0.11: the first starts at 0.08 and the last at
    // 0.08 + 7 × 0.11 = 0.85, ending at 0.95. A ninth would run past the right edge.
    double left = 0.08;
    for (QPushButton *button : { printAnalyticsButton, printCardsButton, printCardButton, paymentsButton,
             openingBalancesButton, laterClosingButton, directClosingButton, paymentButton }) {
        proportions->place(button, left, 0.92, 0.1);
        left += 0.11;
    }
}

void PartnerCardsWindow::connectButtons()
{
    // Prints the rows held in m_kartica without reading them again, so the name from the current
    // row must belong to the same partner; sortBy and choosePartner keep the two together.
    connect(printCardButton, &QPushButton::clicked, this,
        [this] { IspisKartice(this, m_kartice, currentPartnerName(), m_kartica); });
    connect(printCardsButton, &QPushButton::clicked, this, &PartnerCardsWindow::printCards);
    connect(openingBalancesButton, &QPushButton::clicked, this, [this] { otvoriPocetnaStanjaPartnera(m_kartice); });
    connect(paymentsButton, &QPushButton::clicked, this, [this] { otvoriUplatePartnera(m_kartice); });
    connect(printAnalyticsButton, &QPushButton::clicked, this,
        [this] { otvoriAnalitikuPartnera(m_kartice, m_skladistaOdvojeno, this); });
    // Suppliers have their own payment and closing dialogs; the return keeps the customers' ones
    // from being connected to the same buttons as well.
    if (!customers(m_kartice)) {
        connect(paymentButton, &QPushButton::clicked, this, [this] { upisiUplatuDobavljacu(this); });
        connect(directClosingButton, &QPushButton::clicked, this,
            [this] { upisiUplatuIZatvaranjeUlaznogRacuna(this); });
        connect(laterClosingButton, &QPushButton::clicked, this, [this] { naknadnoZatvoriUlazneRacune(this); });
        return;
    }
    connect(laterClosingButton, &QPushButton::clicked, this, [this] { naknadnoZatvoriRacun(this); });
    connect(paymentButton, &QPushButton::clicked, this, [this] { upisiUplatuKupca(this); });
    connect(directClosingButton, &QPushButton::clicked, this, [this] { upisiUplatuIZatvaranjeRacuna(this); });
}

// None means all warehouses. The code is taken from the program state at each call, so a reading
// uses the warehouse that is current at that moment.
std::optional<int> PartnerCardsWindow::warehouse() const
{
    return m_skladistaOdvojeno ? std::optional<int>(state().SifraSkladista) : std::nullopt;
}

// Runs at construction and again when openCustomers changes the warehouse setting. The connection
// is opened once and kept; if opening fails, m_db stays null and the readers below return at once.
void PartnerCardsWindow::load()
{
    kit::BusyCursor busy;
    try {
        if (!m_db)
            m_db = std::make_unique<db::Database>(state().PutanjaBaze);
    } catch (const Error &) {
        // Without its company the window shows empty cards.
    }
    readList(m_partners, m_db.get(), partneriKartica(m_kartice, warehouse()));
    partnerCombo->bind(m_partners, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    // No partner is preselected, so the combo shows its placeholder although the first partner's
    // card is on show.
    partnerCombo->setCurrentIndex(-1);
    readAnalytics(RedAnalitike::PoNazivu);
    // Column 0 holds the partner's code, which currentPartner reads; it is hidden, not left out.
    // For the same reason the current cell is set in column 1.
    analyticsGrid->setColumnVisible(0, false);
    if (m_analytics->rowCount() > 0)
        analyticsGrid->setCurrentIndex(m_analytics->index(0, 1));
    // Called directly because the row handler ignores the first current row. It is also needed
    // when there are no partners, to empty the card and set both totals to 0.
    showCard();
}

void PartnerCardsWindow::readAnalytics(RedAnalitike red)
{
    readList(m_analytics, m_db.get(), analitikaKartica(m_kartice, warehouse(), red));
}

// Reads the cards of all partners afresh, under the same warehouse limit as the window; m_kartica
// holds just the one on show.
void PartnerCardsWindow::printCards()
{
    QList<StavkaKartice> stavke;
    try {
        if (m_db)
            stavke = UcitajKartice(*m_db, m_kartice, warehouse());
    } catch (const Error &) {
        // Without its rows the print shows empty cards.
    }
    IspisKartica(this, m_kartice, stavke);
}

// The whole list is read again in the new order rather than sorted in memory, since only some of
// its pages may have been read.
void PartnerCardsWindow::sortBy(int column)
{
    static const RedAnalitike orders[]
        = { RedAnalitike::PoNazivu, RedAnalitike::PoDuguje, RedAnalitike::PoPotrazuje, RedAnalitike::PoSaldu };
    // Column 0 is the hidden code and has no order. The others map one lower: a click on
    // "Potražuje:", column 3, takes orders[2], PoPotrazuje.
    if (column < 1 || column > 4)
        return;
    kit::BusyCursor busy;
    // The partner on show stays the current row in the new order, so that
    // the card, its print and the grid name one partner.
    const std::optional<int> shown = m_kartica.isEmpty() ? currentPartner() : m_kartica.first().partner;
    // The same partner usually lands on another row, say from 5 to 0, which the row handler would
    // take for a change of partner and read the card again.
    m_sorting = true;
    readAnalytics(orders[column - 1]);
    const int row = shown ? m_analytics->locate(QStringLiteral("SIFRA"), *shown) : 0;
    // Covers both a partner not found and an empty list, where even row 0 does not exist.
    if (row >= 0 && row < m_analytics->rowCount())
        analyticsGrid->setCurrentIndex(m_analytics->index(row, 1));
    m_sorting = false;
}

void PartnerCardsWindow::choosePartner()
{
    const std::optional<int> sifra = partnerCombo->boundCode();
    if (!sifra)
        return;
    kit::BusyCursor busy;
    const std::optional<int> shown = currentPartner();
    // A partner beyond the rows read brings a new page, where no row was
    // current to move from: the card follows the choice here.
    m_sorting = true;
    if (const int row = m_analytics->locate(QStringLiteral("SIFRA"), *sifra); row >= 0)
        analyticsGrid->setCurrentIndex(m_analytics->index(row, 1));
    m_sorting = false;
    // Partners are compared, not rows: after a new page the same row number can stand for another
    // partner. Choosing the partner already on show reads nothing.
    if (currentPartner() != shown)
        showCard();
}

// None when no row is current, as with an empty list; the code comes from hidden column 0 of the
// current row, whichever cell was clicked.
std::optional<int> PartnerCardsWindow::currentPartner() const
{
    const QModelIndex current = analyticsGrid->currentIndex();
    if (!current.isValid())
        return std::nullopt;
    return m_analytics->index(current.row(), 0).data().toInt();
}

QString PartnerCardsWindow::currentPartnerName() const
{
    const QModelIndex current = analyticsGrid->currentIndex();
    return current.isValid() ? m_analytics->index(current.row(), 1).data().toString() : QString();
}

// Reads the current partner's card, fills the grid, the totals and the frame's title from it, then
// moves on to the customer's lists. m_kartica is cleared before the reading, so a failure leaves
// it empty and not with the previous partner's rows.
void PartnerCardsWindow::showCard()
{
    kit::BusyCursor busy;
    const std::optional<int> partner = currentPartner();
    m_kartica.clear();
    try {
        if (partner && m_db)
            m_kartica = UcitajKarticu(*m_db, m_kartice, *partner, warehouse());
    } catch (const Error &) {
        // A card that cannot be read shows empty.
    }
    // Only the rows go; clear() would also drop the header labels set in the constructor.
    m_card->removeRows(0, m_card->rowCount());
    for (const StavkaKartice &stavka : m_kartica) {
        QList<QStandardItem *> row;
        // An amount missing on one side becomes an empty value, so the cell stays blank instead of
        // showing 0. Present amounts stay numbers and are not turned into text here.
        for (const QVariant &value : { QVariant(stavka.datum.toString(Qt::ISODate)), QVariant(stavka.opis),
                 stavka.duguje ? QVariant(*stavka.duguje) : QVariant(),
                 stavka.potrazuje ? QVariant(*stavka.potrazuje) : QVariant(), QVariant(stavka.saldo) }) {
            auto *item = new QStandardItem;
            item->setData(value, Qt::DisplayRole);
            row << item;
        }
        m_card->appendRow(row);
    }
    // Only one of the two labels can differ from 0: a closing balance of -150 gives debit 0 and
    // credit 150.
    const ZavrsnoStanje stanje = zavrsnoStanje(m_kartica);
    debitLabel->setText(totalText("Duguje: ", stanje.duguje));
    creditLabel->setText(totalText("Potražuje: ", stanje.potrazuje));
    if (auto *frame = qobject_cast<QGroupBox *>(cardGrid->parentWidget()))
        frame->setTitle(
            (customers(m_kartice) ? QStringLiteral("Kartica kupca: ") : QStringLiteral("Kartica dobavljača: "))
            + currentPartnerName());
    if (customers(m_kartice) && partner)
        showCustomerLists(*partner);
}

void PartnerCardsWindow::showCustomerLists(int partner)
{
    readList(m_contacts, m_db.get(), kontaktiPartneraSql(), { partner });
    // The values must follow the placeholders of racuniKupcaSql: the customer first, then the
    // warehouse, added under the same flag that is passed to the statement.
    QVariantList values { partner };
    if (m_skladistaOdvojeno)
        values << state().SifraSkladista;
    readList(m_invoices, m_db.get(), racuniKupcaSql(m_skladistaOdvojeno), values);
    // The warehouse and book codes are hidden but must stay in the model, because showInvoiceLines
    // and openInvoice identify the invoice by them.
    invoicesGrid->setColumnVisible(0, false);
    invoicesGrid->setColumnVisible(1, false);
    // A customer without invoices gets no current row and so no call of showInvoiceLines; without
    // this the previous customer's lines would stay.
    m_invoiceLines->clear();
    if (m_invoices->rowCount() > 0)
        invoicesGrid->setCurrentIndex(m_invoices->index(0, 2));
}

void PartnerCardsWindow::showInvoiceLines()
{
    const QModelIndex current = invoicesGrid->currentIndex();
    if (!current.isValid())
        return;
    kit::BusyCursor busy;
    // Fields are found by their names in the query, so the lookup does not depend on the order of
    // the columns.
    const auto value = [&](const char *name) {
        return m_invoices->index(current.row(), kit::columnNamed(m_invoices, QString::fromLatin1(name))).data();
    };
    // Warehouse, book, year and number together identify an invoice. The statement takes the four
    // once for the articles and again for the services, hence the list added to itself, eight
    // values in this order.
    const QVariantList racun { value("SifraSkladista"), value("SifraIRA"), value("Godina"), value("Broj") };
    readList(m_invoiceLines, m_db.get(), stavkeRacunaKupcaSql(), racun + racun);
}

// Opens the double-clicked invoice for correction, by the same four fields that select its lines.
// The lists here are not read again afterwards.
void PartnerCardsWindow::openInvoice()
{
    const QModelIndex current = invoicesGrid->currentIndex();
    if (!current.isValid())
        return;
    const auto number = [&](const char *name) {
        return m_invoices->index(current.row(), kit::columnNamed(m_invoices, QString::fromLatin1(name))).data().toInt();
    };
    sales::OtvoriRacunZaIspravak(
        number("SifraSkladista"), number("SifraIRA"), number("Godina"), number("Broj"), core::SalesDocument::Racun);
}

} // namespace velto::ledgers
