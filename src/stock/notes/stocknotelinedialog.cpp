/*
 * Enters one article line of an issue or return note. A group narrows the article list, an article
 * brings up its lots with stock, and a lot shows its prices and its quantity, which stays in
 * m_lotQuantity as the limit for testQuantity(). prihvati() writes the line under the number
 * standing in the note window and then reports it there through lineAdded(). On a return note
 * eventFilter() also collects a scanned barcode and chooses the article by it. One connection,
 * m_db, serves the dialog for its whole life, and the methods that fill the lists do nothing if it
 * could not be opened.
 */
#include "stock/notes/stocknotelinedialog.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "core/retailprice.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/keys.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/pagedrows.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "state/articlelists.h"
#include "state/programstate.h"
#include "stock/articles/articlelookups.h"
#include "stock/articles/articlenamingswitch.h"
#include "stock/articles/articles.h"
#include "stock/notes/stocknotewindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

#include <utility>

namespace velto::stock {

// The note window is the parent as well as the source of the kind and the number, so it must
// outlive the dialog.
StockNoteLineDialog::StockNoteLineDialog(StockNoteWindow &window)
    : QDialog(&window)
    , groupCombo(kit::boundCombo(this, "DBCombo1", "Izaberite grupu artikla"))
    , articleCombo(kit::boundCombo(this, "DBCombo2", "Izaberite artikal"))
    , lotList(new kit::BoundList(this))
    , priceLabel(kit::label(this, "Label4", ""))
    , taxedPriceLabel(kit::label(this, "Label6", ""))
    , lotQuantityLabel(kit::label(this, "Label10", ""))
    , quantityEdit(kit::numberEdit(this, "Text1", "Upišite količinu"))
    , acceptButton(kit::button(this, "Command1", "Prihvati"))
    , m_window(window)
    , groups(new QSqlQueryModel(this))
    , articles(new kit::PagedRows(this))
    , lots(new kit::PagedRows(this))
{
    setObjectName(window.kind() == StockNote::Izdatnica ? QStringLiteral("Form191") : QStringLiteral("Form193"));
    setWindowTitle(QStringLiteral("Upis artikla"));
    lotList->setObjectName(QStringLiteral("DBList2"));
    lotList->setToolTip(QStringLiteral("Izaberite broj primke"));
    acceptButton->setAutoDefault(false);

    kit::placeOnScreen(this, 0.05, 0.2, 0.9, 0.6);
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label9", "Grupa artikla :"), 0.05, 0.05, 0.5)
        .place(groupCombo, 0.05, 0.15, 0.5)
        .place(kit::label(this, "Label1", "Artikli :"), 0.05, 0.25, 0.5)
        .place(articleCombo, 0.05, 0.35, 0.5)
        .place(kit::label(this, "Label2", "Broj primke :"), 0.85, 0.05, 0.1)
        .place(lotList, 0.85, 0.15, 0.1, 0.8)
        .place(kit::label(this, "Label3", "Cijena :"), 0.6, 0.05, 0.2)
        .place(priceLabel, 0.6, 0.12, 0.2)
        .place(kit::label(this, "Label7", "Cijena s por. :"), 0.6, 0.19, 0.2)
        .place(taxedPriceLabel, 0.6, 0.26, 0.2)
        .place(kit::label(this, "Label8", "Količina stanje :"), 0.6, 0.33, 0.2)
        .place(lotQuantityLabel, 0.6, 0.40, 0.2)
        .place(kit::label(this, "Label5", "Količina :"), 0.6, 0.47, 0.2)
        .place(quantityEdit, 0.6, 0.54, 0.2)
        .place(acceptButton, 0.6, 0.83, 0.2);
    // Starts at the article, where the constructor also puts the focus, and reaches the group
    // last, so line after line can be entered without passing through the group.
    kit::setTabOrder({ articleCombo, lotList, quantityEdit, acceptButton, groupCombo });
    kit::enterMovesFocus(this);
    // The step from the article to the lots is missing from these three because eventFilter()
    // makes it.
    kit::enterMovesTo(groupCombo, { articleCombo }, kit::EnterKey::Dropped);
    kit::enterMovesTo(lotList, { quantityEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(quantityEdit, { acceptButton }, kit::EnterKey::Dropped);
    kit::selectAllOnFocus(quantityEdit);
    // Enter and the barcode keys of the article list are the dialog's
    // own; Pause switches its naming.
    kit::keepEnter(articleCombo);
    articleCombo->installEventFilter(this);
    // Must exist before the first fillArticles() below, which takes the name fields and their
    // order from it.
    m_naming = new ArticleNamingSwitch(articleCombo, [this] { fillArticles(); });

    const QString zero = core::formatNumber(0, state().FormatBrojeva);
    kit::checkNumberEntry(quantityEdit, zero);
    connect(quantityEdit, &QLineEdit::textChanged, this, &StockNoteLineDialog::testQuantity);
    // activated comes only from a choice by the user, not from setCurrentIndex(), so filling the
    // combos in code does not set off these slots.
    connect(groupCombo, &QComboBox::activated, this, &StockNoteLineDialog::fillArticles);
    connect(articleCombo, &QComboBox::activated, this, &StockNoteLineDialog::chooseArticle);
    connect(lotList, &QAbstractItemView::clicked, this, &StockNoteLineDialog::PrikaziStanjeLota);
    connect(acceptButton, &QPushButton::clicked, this, &StockNoteLineDialog::prihvati);

    // If opening the database fails, the error is shown and the dialog stays up with m_db empty,
    // which the other methods check for.
    try {
        kit::BusyCursor busy;
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(groups, m_db->select(upitGrupaArtikala()));
        groupCombo->bind(groups, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        // No group is chosen at first, so fillArticles() lists the articles of all groups.
        groupCombo->setCurrentIndex(-1);
        fillArticles();
        // Before an article is chosen the lots are not narrowed to one: false goes with two
        // values, while chooseArticle() passes true and adds the article as the third.
        lots->read(*m_db, popisPrimkiSaZalihom(false, { state().SifraSkladista, state().GodinaKnjizenja }));
        lotList->bind(lots, 0, 0);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    lotQuantityLabel->setText(QStringLiteral("0"));
    quantityEdit->setText(zero);
    articleCombo->setFocus();
}

StockNoteLineDialog::~StockNoteLineDialog()
{
    // The rows go before the connection they were read on.
    groups->clear();
    // The models are children of the dialog and would be destroyed only after its members, m_db
    // among them, so they are emptied by hand here.
    articles->clear();
    lots->clear();
}

void StockNoteLineDialog::fillArticles()
{
    if (!m_db)
        return;
    const QVariant grupa = groupCombo->boundValue();
    const bool poGrupi = grupa.isValid() && !grupa.isNull();
    // The order must match the placeholders of the query: the group first, if there is one, then
    // the warehouse and the year. poGrupi tells popisArtikala() which of the two forms is meant.
    QVariantList values;
    if (poGrupi)
        values << grupa;
    values << state().SifraSkladista << state().GodinaKnjizenja;
    try {
        kit::BusyCursor busy;
        articles->read(
            *m_db, popisArtikala(m_naming->polja(), m_naming->raspored(), poGrupi, ArticleLots::InStock, values));
        articleCombo->bind(articles, QStringLiteral("NAZIV1"), QStringLiteral("SIFRA"));
        // Leaves no article chosen after a refill, so the user has to pick one from the new list.
        articleCombo->setCurrentIndex(-1);
    } catch (const Error &) {
        // The list keeps what it showed.
    }
}

void StockNoteLineDialog::chooseArticle()
{
    if (!m_db)
        return;
    try {
        kit::BusyCursor busy;
        lots->read(*m_db,
            popisPrimkiSaZalihom(true, { state().SifraSkladista, state().GodinaKnjizenja, articleCombo->boundValue() }));
        lotList->bind(lots, 0, 0);
        // Setting the current index does not raise clicked, so the figures of this lot are shown
        // by the direct call at the end.
        if (lots->rowCount() > 0)
            lotList->setCurrentIndex(lots->index(0, 0));
    } catch (const Error &) {
        // The lots keep what they showed.
    }
    // The first lot is the chosen one: its figures are shown.
    PrikaziStanjeLota();
}

void StockNoteLineDialog::PrikaziStanjeLota()
{
    if (!m_db)
        return;
    const ProgramState &s = state();
    try {
        const QVariant artikal = articleCombo->boundValue();
        // Both reads come before the first assignment, so an error in either leaves the quantity,
        // the prices and m_lotQuantity together as they were.
        const double stopa = core::stopaPorezaArtikla(*m_db, artikal.toInt());
        const std::optional<NoteLot> lot
            = lotOfArticle(*m_db, s.SifraSkladista, s.GodinaKnjizenja, lotList->boundValue().toInt(), artikal.toInt());
        // Without a lot the quantity is 0 and the prices are blank, so an issue note then accepts
        // no positive quantity.
        m_lotQuantity = lot ? lot->kolicina : 0;
        lotQuantityLabel->setText(core::formatNumber(m_lotQuantity));
        priceLabel->setText(lot ? core::formatNumber(lot->cijena) : QString());
        taxedPriceLabel->setText(lot ? core::formatCurrency(core::cijenaZaNaplatu(lot->cijena, stopa)) : QString());
    } catch (const Error &) {
        // The figures keep what they showed.
    }
}

void StockNoteLineDialog::testQuantity()
{
    // Text that is not yet a number is left alone while it is being typed; prihvati() demands a
    // number later.
    const std::optional<double> typed = core::readNumber(quantityEdit->text());
    if (m_testing || !typed)
        return;
    const double q = core::round10(*typed);
    const double s = core::round10(m_lotQuantity);
    const bool izdatnica = m_window.kind() == StockNote::Izdatnica;
    // An issue may take at most what the lot holds, and a return may be negative as long as the
    // lot stays at zero or above. With 5 in the lot, an issue of 5 passes and 6 is set back to 5;
    // a return of -5 passes, while -6 would leave -1 and is set to 0.
    if (izdatnica ? q <= s : core::round10(s + q) >= 0)
        return;
    // The correction is not tested again, so the field settles after one
    // message even where the format shows fewer decimals than the lot has.
    m_testing = true;
    kit::inform(this,
        izdatnica
            ? QStringLiteral("Nedovoljna zaliha artikla. Količina će biti postavljena na najveću dopuštenu vrijednost.")
            : QStringLiteral("Količina artikla bi pala ispod nule."));
    quantityEdit->setText(core::formatNumber(izdatnica ? m_lotQuantity : 0, state().FormatBrojeva));
    quantityEdit->selectAll();
    m_testing = false;
}

// Needs an open m_db, which eventFilter() checks before the call. The collected code is cleared
// whether or not an article was found.
void StockNoteLineDialog::findByBarcode()
{
    try {
        const QVariant sifra
            = m_db->scalar(QStringLiteral("SELECT SIFRA FROM ARTIKLI WHERE BARKOD = ?"), { m_barcode });
        if (sifra.isNull() || !sifra.isValid())
            throw Error(QStringLiteral("Ne postoji artikal s barkodom %1").arg(m_barcode));
        // Chosen as from the list: its lots follow.
        articleCombo->setBoundValue(sifra);
        // Setting the value in code does not raise activated, so the lots are loaded by this call.
        chooseArticle();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    m_barcode.clear();
}

bool StockNoteLineDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == articleCombo && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool povratnica = m_window.kind() == StockNote::Povratnica;
        // Starts a scan and drops what an unfinished one had collected. Ctrl+B, then 3, 8, 5 and
        // Enter leave "385" in m_barcode for findByBarcode().
        if (povratnica && kit::isBarcodePrefix(key)) {
            UnosBarkoda = true;
            m_barcode.clear();
            return true;
        }
        if (kit::isEnter(key)) {
            // The focus moves to the lots with or without a scan, so after a scanned article the
            // user goes on at its lots.
            lotList->setFocus();
            // Each scan starts with its own Ctrl+B; letters typed after
            // this one choose by name again.
            if (povratnica && std::exchange(UnosBarkoda, false) && m_db)
                findByBarcode();
            return true;
        }
        // Collected characters are kept from the combo, which would otherwise use them to choose
        // an article by name.
        if (UnosBarkoda && !key->text().isEmpty() && key->text().at(0).isPrint()) {
            m_barcode += key->text();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void StockNoteLineDialog::prihvati()
{
    const ProgramState &s = state();
    try {
        if (!m_db)
            throw Error(QStringLiteral("Baza podataka nije otvorena."));
        bool ok = false;
        // Read from the note window at each acceptance, so the line goes to the number that stands
        // there now.
        const int broj = m_window.numberField()->text().trimmed().toInt(&ok);
        if (!ok)
            throw Error(QStringLiteral("Nije ispravno upisan broj dokumenta."));
        // All the input is converted before the call, so a quantity that is no number stops the
        // step before a line is written.
        upisiStavkuNote(*m_db, m_window.kind(),
            { s.SifraSkladista, s.GodinaKnjizenja, broj, articleCombo->boundValue().toInt(),
                lotList->boundValue().toInt(), core::requireNumber(quantityEdit->text()), s.MultiuserSifra });
    } catch (const Error &error) {
        kit::showError(this, error);
        // The dialog stays open with its input, and the note window is not told of a line.
        return;
    }
    m_window.lineAdded();
    // The setting decides whether the dialog closes after one line or returns to the article for
    // the next.
    if (s.ZatvaranjeProzoraNakonStavke)
        accept();
    else
        articleCombo->setFocus();
}

} // namespace velto::stock
