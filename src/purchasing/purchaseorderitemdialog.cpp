/*
 * Lets the clerk write article lines into a purchase order one after another, over a database
 * connection the dialog keeps for its whole life. The lists fill first; a pick or leaving the
 * article field then settles the article in m_artikal, and showStock brings its figures and
 * proposes a quantity. prihvati takes the article from m_artikal, not from the list, so a path
 * that changes the article has to go through showStock or set m_artikal itself. When the
 * connection could not be opened, m_db stays null and readArticles, articleLeft, showStock and
 * prihvati return early.
 */
#include "purchasing/purchaseorderitemdialog.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/pagedrows.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "purchasing/purchaseorders.h"
#include "purchasing/receivingitems.h"
#include "state/articlelists.h"
#include "state/programstate.h"
#include "stock/articles/articlelookups.h"
#include "stock/articles/articlenamingswitch.h"
#include "stock/articles/newarticledialog.h"
#include "stock/articles/newarticlegroupdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QStandardItemModel>

namespace velto::purchasing {

namespace {

QString shown(double kolicina)
{
    return core::formatNumber(kolicina, state().FormatBrojeva);
}

} // namespace

// The controls are wired before the database is opened, so a failed opening still leaves a dialog
// that shows the error and can be cancelled. The error is caught here because a constructor that
// threw would leave the caller without a dialog.
PurchaseOrderItemDialog::PurchaseOrderItemDialog(const PurchaseOrderLineTarget &target, QWidget *parent)
    : QDialog(parent)
    , groupCombo(kit::boundCombo(this, "DBCombo2", "Izaberite grupu artikala"))
    , newGroupButton(kit::button(this, "Command4", "...", "Kliknite ovdje za upis nove grupe artikla"))
    , articleCombo(kit::lookupCombo(this, "DBCombo1", "Izaberite artikal"))
    , newArticleButton(kit::button(this, "Command3", "...", "Ovdje kliknite za upis novog artikla"))
    , quantityEdit(kit::numberEdit(this, "Text2", "Upišite količinu artikla"))
    , unitLabel(kit::label(this, "Label4", ""))
    , stockLabel(kit::label(this, "Label6", ""))
    , reservedLabel(kit::label(this, "Label7", ""))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za upis artikla"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa artikla"))
    , m_target(target)
    , articleRows(new kit::PagedRows(this))
    , reservedRows(new QStandardItemModel(this))
    , groupRows(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form44"));
    setWindowTitle(QStringLiteral("Upis"));
    setModal(true);
    unitLabel->setToolTip(QStringLiteral("Jedinica mjere"));
    // Leaving the article list finds the article typed (eventFilter).
    articleCombo->installEventFilter(this);
    // The switch calls back to have the list read again in the naming just chosen. readArticles
    // asks m_naming for its columns and order, so m_naming must be set before the first read.
    m_naming = new stock::ArticleNamingSwitch(articleCombo, [this] { readArticles(); });
    for (QPushButton *button : { acceptButton, cancelButton, newArticleButton, newGroupButton })
        button->setAutoDefault(false);
    placeControls();

    kit::enterMovesFocus(this);
    kit::enterMovesTo(groupCombo, { articleCombo }, kit::EnterKey::Dropped);
    kit::enterMovesTo(articleCombo, { quantityEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(quantityEdit, { acceptButton }, kit::EnterKey::Dropped);
    kit::selectAllOnFocus(quantityEdit);
    kit::checkNumberEntry(quantityEdit, shown(0));
    // activated comes from the user's choice alone, so setting the group from code in readGroups
    // does not read the articles again.
    connect(groupCombo, &QComboBox::activated, this, [this] {
        // A list that cannot be read keeps the one shown.
        try {
            readArticles();
        } catch (const Error &) { }
    });
    connect(articleCombo, &QComboBox::activated, this, &PurchaseOrderItemDialog::articlePicked);
    connect(acceptButton, &QPushButton::clicked, this, &PurchaseOrderItemDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(newArticleButton, &QPushButton::clicked, this, &PurchaseOrderItemDialog::noviArtikal);
    connect(newGroupButton, &QPushButton::clicked, this, &PurchaseOrderItemDialog::novaGrupa);

    quantityEdit->setText(shown(0));
    newArticleButton->setVisible(!m_target.samoRezervirani);
    kit::BusyCursor busy;
    // A throw from the opening leaves m_db null; a throw from one of the reads leaves m_db set and
    // the lists as far as they were filled.
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        readGroups();
        if (m_target.samoRezervirani)
            readReservedArticles();
        else
            readArticles();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// This body runs while m_db still exists. The models are children of the dialog and are deleted in
// the base destructor, after the member m_db has already gone, so leaving them to that would be
// too late for their rows.
PurchaseOrderItemDialog::~PurchaseOrderItemDialog()
{
    // The rows go before the connection they were read on.
    articleRows->clear();
    groupRows->clear();
}

// Positions and widths are fractions of the dialog: a list at 0.2 with a width of 0.68 ends at
// 0.88, where its "..." button starts.
void PurchaseOrderItemDialog::placeControls()
{
    kit::placeOnScreen(this, 0.05, 0.3, 0.9, 0.4);
    newGroupButton->setFixedHeight(groupCombo->sizeHint().height());
    newArticleButton->setFixedHeight(articleCombo->sizeHint().height());
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label8", "Grupa art. :"), 0.04, 0.1, 0.16)
        .place(groupCombo, 0.2, 0.1, 0.68)
        .place(newGroupButton, 0.88, 0.1, 0.04)
        .place(kit::label(this, "Label1", "Artikal :"), 0.04, 0.25, 0.16)
        .place(articleCombo, 0.2, 0.25, 0.68)
        .place(newArticleButton, 0.88, 0.25, 0.04)
        .place(kit::label(this, "Label3", "Količina :"), 0.04, 0.4, 0.16)
        .place(quantityEdit, 0.2, 0.4, 0.16)
        .place(unitLabel, 0.37, 0.4, 0.08)
        .place(kit::label(this, "Label5", "Stanje zaliha :"), 0.5, 0.4, 0.16)
        .place(stockLabel, 0.66, 0.4, 0.26)
        .place(kit::label(this, "Label2", "Rezervirano :"), 0.5, 0.55, 0.16)
        .place(reservedLabel, 0.66, 0.55, 0.26)
        .place(cancelButton, 0.55, 0.75, 0.18)
        .place(acceptButton, 0.75, 0.75, 0.18);
    // The group comes last in the order, since it only narrows the list and a line can be written
    // without it.
    kit::setTabOrder(
        { articleCombo, quantityEdit, acceptButton, cancelButton, newArticleButton, newGroupButton, groupCombo });
}

// Every article, or the group's, in the naming chosen last. Throws
// velto::Error.
void PurchaseOrderItemDialog::readArticles()
{
    if (!m_db)
        return;
    // An invalid value means that no group is chosen. The flag given to the query and the
    // parameter list must agree: one value for the group's condition, or none at all.
    const QVariant grupa = groupCombo->boundValue();
    articleRows->read(*m_db,
        popisArtikala(m_naming->polja(), m_naming->raspored(), grupa.isValid(), ArticleLots::Any,
            grupa.isValid() ? QVariantList { grupa } : QVariantList {}));
    // The text typed stays.
    const QString typed = articleCombo->currentText();
    articleCombo->bind(articleRows, QStringLiteral("NAZIV1"), QStringLiteral("SIFRA"));
    articleCombo->setEditText(typed);
}

void PurchaseOrderItemDialog::readReservedArticles()
{
    // clear drops the header labels too, so they are set again. Column 0 holds the code and column
    // 1 the name, which is why bind gets 1 for the text and 0 for the key.
    reservedRows->clear();
    reservedRows->setHorizontalHeaderLabels({ QStringLiteral("SIFRA"), QStringLiteral("NAZIV") });
    for (const RezerviraniArtikal &artikal :
        rezerviraniArtikliSNedovoljnomZalihom(*m_db, m_target.skladiste, m_target.godina))
        reservedRows->appendRow(
            { new QStandardItem(QString::number(artikal.sifra)), new QStandardItem(artikal.naziv) });
    articleCombo->bind(reservedRows, 1, 0);
    articleCombo->setCurrentIndex(-1);
}

void PurchaseOrderItemDialog::readGroups()
{
    // The choice is kept by its code and not by its row, as a group added meanwhile may shift the
    // rows.
    const QVariant chosen = groupCombo->boundValue();
    kit::showRows(groupRows, m_db->select(stock::upitGrupaArtikala()));
    groupCombo->bind(groupRows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    if (chosen.isValid())
        groupCombo->setBoundValue(chosen);
    else
        groupCombo->setCurrentIndex(-1);
}

bool PurchaseOrderItemDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Focus changes while the dialog is not visible look up nothing. The event still goes on to
    // the base class, so the field handles leaving as usual.
    if (watched == articleCombo && kit::isLeaving(event) && isVisible())
        articleLeft();
    return QDialog::eventFilter(watched, event);
}

void PurchaseOrderItemDialog::articlePicked()
{
    if (const std::optional<int> sifra = articleCombo->boundCode())
        showStock(*sifra);
}

void PurchaseOrderItemDialog::articleLeft()
{
    if (!m_db)
        return;
    // The text typed picks its row of the list; one that names no row is
    // tried as a barcode.
    const QString typed = articleCombo->currentText();
    // A current row that already shows the text is kept, so the article picked stays chosen even
    // when another one in the list has the same name.
    if (articleCombo->currentIndex() < 0 || articleCombo->itemText(articleCombo->currentIndex()) != typed)
        articleCombo->setShownText(typed);
    try {
        const std::optional<int> found = nadjiArtikalPrimke(*m_db, articleCombo->boundValue(), typed);
        if (!found) {
            // A text that names no article leaves none chosen, so that
            // "Prihvati" never writes one the list no longer shows.
            m_artikal = 0;
            return;
        }
        // showStock overwrites the quantity with its proposal, so passing through the article
        // field again without a change must not reach it: a typed 20 would turn back into a
        // proposed 7.
        if (*found == m_artikal)
            return;
        // A barcode can find an article while the list stands on another row or does not hold the
        // article, as with a group chosen. When there is no row to show, the text typed is put
        // back.
        if (articleCombo->boundCode() != found) {
            articleCombo->setBoundValue(*found);
            if (articleCombo->currentIndex() < 0)
                articleCombo->setEditText(typed);
        }
        showStock(*found);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// The chosen article's unit, reserved quantity and stock, and what is
// reserved beyond the stock as the quantity; figures that cannot be read
// keep what they showed.
void PurchaseOrderItemDialog::showStock(int artikal)
{
    // Set before anything is read, so the article counts as chosen even when its figures cannot be
    // read.
    m_artikal = artikal;
    if (!m_db)
        return;
    try {
        const std::optional<ZalihaArtiklaNarudzbenice> stanje
            = stanjeArtiklaNarudzbenice(*m_db, m_target.skladiste, m_target.godina, artikal);
        if (!stanje)
            return;
        const QString unit = u' ' + stanje->jedinicaMjere;
        reservedLabel->setText(shown(stanje->rezervirano) + unit);
        unitLabel->setText(stanje->jedinicaMjere);
        stockLabel->setText(shown(stanje->zaliha) + unit);
        // Replaces whatever quantity stood in the field: with 12 reserved and 5 in stock it shows
        // 7.
        quantityEdit->setText(shown(stanje->predlozeno));
    } catch (const Error &) { }
}

void PurchaseOrderItemDialog::prihvati()
{
    if (!m_db)
        return;
    const ProgramState &s = state();
    std::optional<NeispravnaStavka> refused;
    // The line is checked here to learn which field to send the clerk back to; the writing
    // functions check it again but report only a message. ArtikalVecUpisan derives from Error, so
    // its handler has to stay ahead of the general one.
    try {
        // An m_artikal of 0 goes in as a null value, which the check refuses as no article chosen
        // instead of looking for code 0.
        const StavkaNarudzbenice line { m_target.skladiste, m_target.godina, m_target.brojNarudzbenice,
            m_artikal ? QVariant(m_artikal) : QVariant(), core::requireNumber(quantityEdit->text()) };
        refused = ProvjeriStavkuNarudzbenice(*m_db, line);
        if (!refused) {
            kit::BusyCursor busy;
            if (m_target.ispravak)
                UpisiStavkuNarudzbeniceKnjizenu(*m_db, line);
            else
                UpisiStavkuNarudzbenicePrivremeno(*m_db, line, s.MultiuserSifra);
        }
    } catch (const ArtikalVecUpisan &entered) {
        // The article is on the order: the dialog goes on as after a line
        // written.
        kit::inform(this, entered.message());
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    if (refused) {
        kit::inform(this, refused->poruka);
        if (refused->polje == NeispravnaStavka::Polje::Artikal)
            articleCombo->setFocus();
        else
            quantityEdit->setFocus();
        return;
    }
    emit lineWritten();
    // When the dialog stays open, m_artikal and the figures shown remain until another article is
    // settled.
    if (s.ZatvaranjeProzoraNakonStavke)
        accept();
    else
        articleCombo->setFocus();
}

// The result of the new article dialog is not asked for: the list is read again and the last new
// article chosen either way. An article the list does not hold, for instance one outside the
// chosen group, is shown by its name, while showStock still makes it the chosen one.
void PurchaseOrderItemDialog::noviArtikal()
{
    stock::NewArticleDialog(this).exec();
    const ProgramState &s = state();
    try {
        readArticles();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // The article added last in this run, none before any was added.
    articleCombo->setBoundValue(s.NoviArtikalSifra);
    if (articleCombo->currentIndex() < 0)
        articleCombo->setEditText(s.NoviArtikalNaziv);
    showStock(s.NoviArtikalSifra);
    quantityEdit->setFocus();
}

// Only the group list is read again. readGroups restores the group chosen before, so the article
// list shown still belongs to it.
void PurchaseOrderItemDialog::novaGrupa()
{
    stock::NewArticleGroupDialog(this).exec();
    try {
        readGroups();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::purchasing
