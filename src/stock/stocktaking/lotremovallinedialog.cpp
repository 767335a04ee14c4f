/*
 * Enters lines into a lot removal document: the user narrows the articles by group, picks an
 * article and one of its lots, and gives a quantity. Choosing an article reloads the lots and
 * selects the first one, and showLot() then sets the prices and the quantity limit. Later checks
 * of the typed quantity compare against that stored limit, not the database. accept() writes the
 * line in a transaction and refreshes the owning window, and the dialog may stay open for the next
 * line. Reads and writes go through the owning window's connection, so the dialog must not be used
 * after that window is gone.
 */
#include "stock/stocktaking/lotremovallinedialog.h"

#include "core/numberformat.h"
#include "core/retailprice.h"
#include "db/database.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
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
#include "stock/stocktaking/lotremovals.h"
#include "stock/stocktaking/lotremovalwindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QSqlQueryModel>

#include <optional>

namespace velto::stock {

namespace {

// What a new line may take of the lot: what it has free when lines hold
// it, else its goods on hand (the posting tests them again).
double limitOf(const RemovalKind &kind, const LotForRemoval &lot)
{
    return kind.holdsLots ? lot.slobodno : lot.naZalihi;
}

} // namespace

// The first fill happens before the signals are connected, so the handlers run only for what the
// user does afterwards. A failed first read is shown, and the dialog still opens.
LotRemovalLineDialog::LotRemovalLineDialog(LotRemovalWindow &window)
    : QDialog(&window)
    , groupCombo(kit::boundCombo(this, "dbcombo1", "Izaberite grupu artikla"))
    , articleCombo(kit::boundCombo(this, "DBCombo2", "Izaberite artikal"))
    , lotList(new kit::BoundList(this))
    , priceLabel(kit::label(this, "Label4", ""))
    , taxedPriceLabel(kit::label(this, "Label6", ""))
    , quantityEdit(kit::lineEdit(this, "Text1", "Upišite količinu"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", window.texts().lineAcceptTip))
    , m_window(window)
    , m_groups(new QSqlQueryModel(this))
    , m_articles(new kit::PagedRows(this))
    , m_lots(new kit::PagedRows(this))
{
    setObjectName(QLatin1String(window.texts().lineDialogName));
    setWindowTitle(QStringLiteral("Upis artikla"));
    lotList->setObjectName(QStringLiteral("DBList2"));
    lotList->setToolTip(QStringLiteral("Izaberite broj primke"));
    kit::makeNumberField(quantityEdit);
    kit::checkNumberEntry(quantityEdit, QStringLiteral("0"));
    kit::selectAllOnFocus(quantityEdit);
    // Keeps the button from answering Enter on its own, because in this dialog Enter moves the
    // focus from field to field.
    acceptButton->setAutoDefault(false);

    (new kit::Proportions(this))
        ->place(kit::label(this, "Label9", "Grupa artikla :"), 0.05, 0.05, 0.5)
        .place(groupCombo, 0.05, 0.15, 0.5)
        .place(kit::label(this, "Label1", "Artikli :"), 0.05, 0.25, 0.5)
        .place(articleCombo, 0.05, 0.35, 0.5)
        .place(kit::label(this, "Label3", "Cijena :"), 0.6, 0.05, 0.2)
        .place(priceLabel, 0.6, 0.12, 0.2)
        .place(kit::label(this, "Label7", "Cijena s por. :"), 0.6, 0.19, 0.2)
        .place(taxedPriceLabel, 0.6, 0.26, 0.2)
        .place(kit::label(this, "Label5", "Količina :"), 0.6, 0.33, 0.2)
        .place(quantityEdit, 0.6, 0.43, 0.2)
        .place(acceptButton, 0.6, 0.83, 0.2)
        .place(kit::label(this, "Label2", "Broj primke :"), 0.85, 0.05, 0.1)
        .place(lotList, 0.85, 0.15, 0.1, 0.8);
    kit::placeOnScreen(this, 0.05, 0.2, 0.9, 0.6);
    // The tab order starts at the article and leaves the group for last, as the group is only an
    // optional filter.
    kit::setTabOrder({ articleCombo, lotList, quantityEdit, acceptButton, groupCombo });
    kit::enterMovesFocus(this);
    articleCombo->installEventFilter(this);
    // Has to exist before the first readArticles(), which asks it for the name fields and the sort
    // order. The callback reads the articles again when the naming changes.
    m_naming = new ArticleNamingSwitch(articleCombo, [this] {
        try {
            readArticles();
        } catch (const Error &error) {
            kit::showError(this, error);
        }
    });

    db::Database &db = m_window.database();
    try {
        kit::BusyCursor busy;
        readArticles();
        // No article is chosen yet, so lots are listed for the whole warehouse and year.
        readLots(false);
        kit::showRows(m_groups, db.select(upitGrupaArtikala()));
        groupCombo->bind(m_groups, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        // Starts with no group selected, so that the article list stays unfiltered, as it was read
        // above.
        groupCombo->setCurrentIndex(-1);
    } catch (const Error &error) {
        kit::showError(this, error);
    }

    connect(groupCombo, &QComboBox::activated, this, [this] {
        kit::BusyCursor busy;
        try {
            readArticles();
        } catch (const Error &) {
            // The list keeps what it showed.
        }
    });
    // QComboBox emits activated only for a choice by the user, so setting a value from code, as
    // readArticles() does when it restores the selection, does not start articleChosen().
    connect(articleCombo, &QComboBox::activated, this, &LotRemovalLineDialog::articleChosen);
    connect(lotList, &QAbstractItemView::clicked, this, &LotRemovalLineDialog::showLot);
    connect(quantityEdit, &QLineEdit::textChanged, this, &LotRemovalLineDialog::checkQuantity);
    connect(acceptButton, &QPushButton::clicked, this, &LotRemovalLineDialog::accept);
}

// The models are children of the dialog and would otherwise keep their rows until the QObject base
// class deletes them.
LotRemovalLineDialog::~LotRemovalLineDialog()
{
    // The rows go before the window's connection they were read on.
    m_articles->clear();
    m_lots->clear();
}

// Fills the article list, for one group if one is chosen, and puts the previous selection back. It
// throws on a failed read, and each caller decides whether to show the error.
void LotRemovalLineDialog::readArticles()
{
    const ProgramState &s = state();
    const QVariant grupa = groupCombo->boundValue();
    QVariantList values;
    // The group value comes first, before warehouse and year, and is added only when the query is
    // also told to filter by group; the two must agree.
    if (grupa.isValid())
        values << grupa;
    values << s.SifraSkladista << s.GodinaKnjizenja;
    // Remembered before the rows are replaced, since binding the new list can lose the selection.
    const QVariant chosen = articleCombo->boundValue();
    m_articles->read(m_window.database(),
        popisArtikala(m_naming->polja(), m_naming->raspored(), grupa.isValid(), ArticleLots::InStock, values));
    // Without the blocker, rebinding and restoring would send out index changes that the user did
    // not make.
    const QSignalBlocker quiet(articleCombo);
    articleCombo->bind(m_articles, QStringLiteral("NAZIV1"), QStringLiteral("SIFRA"));
    if (chosen.isValid())
        articleCombo->setBoundValue(chosen);
    else
        articleCombo->setCurrentIndex(-1);
}

void LotRemovalLineDialog::readLots(bool ofArticle)
{
    const ProgramState &s = state();
    QVariantList values { s.SifraSkladista, s.GodinaKnjizenja };
    // The article code is the third value and is present only when the query is asked for one
    // article's lots. The caller must then have an article selected.
    if (ofArticle)
        values << articleCombo->boundValue();
    m_lots->read(m_window.database(), popisPrimkiSaZalihom(ofArticle, values));
    lotList->bind(m_lots, QStringLiteral("BROJ_PRIMKE"), QStringLiteral("BROJ_PRIMKE"));
}

void LotRemovalLineDialog::articleChosen()
{
    kit::BusyCursor busy;
    try {
        readLots(true);
        // The value is taken from column 0, so the lot query has to return the receiving note
        // number as its first column.
        if (m_lots->rowCount() > 0)
            lotList->setBoundValue(m_lots->index(0, 0).data());
    } catch (const Error &) {
        // The lot list keeps what it showed.
    }
    // Runs after a failed read too, so prices and limit are set again for whatever article and lot
    // are now selected.
    showLot();
}

// Reads the chosen lot and resets the limit, the quantity and the prices together, so none of them
// is left over from the lot shown before. Without an article, a lot or a result, the limit is 0
// and the price labels are empty.
void LotRemovalLineDialog::showLot()
{
    const ProgramState &s = state();
    const QVariant artikal = articleCombo->boundValue();
    const QVariant lot = lotList->boundValue();
    std::optional<LotForRemoval> found;
    try {
        if (artikal.isValid() && lot.isValid())
            found = lotZaOtpis(m_window.database(), s.SifraSkladista, s.GodinaKnjizenja, lot.toInt(), artikal.toInt());
    } catch (const Error &) {
        // A lot that cannot be read is shown as none.
    }
    // The clerk types the count of a write-off: a proposed quantity would
    // write off the whole lot at one Enter. What the lot holds free stays
    // in sight, and bounds what is typed. A return proposes the whole lot,
    // what goes back to a supplier; the limit is set first, so that the
    // check of the proposal already knows it.
    m_limit = found ? limitOf(m_window.kind(), *found) : 0;
    const QString limit = core::formatNumber(m_limit, state().FormatBrojeva);
    quantityEdit->clear();
    quantityEdit->setPlaceholderText(found ? QStringLiteral("Zaliha: %1").arg(limit) : QString());
    // Setting the text runs checkQuantity() at once. With a limit of 12 the proposal is 12, which
    // is not above the limit, so no message appears.
    if (found && !m_window.kind().holdsLots)
        quantityEdit->setText(limit);
    if (found) {
        priceLabel->setText(core::formatNumber(found->veleprodajnaCijena));
        taxedPriceLabel->setText(core::formatCurrency(core::cijenaZaNaplatu(found->veleprodajnaCijena, found->stopaPoreza)));
    } else {
        priceLabel->clear();
        taxedPriceLabel->clear();
    }
}

// Runs at each change of the text. With a limit of 12, typing 15 shows the message and puts 12 in
// the field; that change calls this method again, which returns because 12 is within the limit.
// Text that is not a number is left alone here and rejected in accept().
void LotRemovalLineDialog::checkQuantity()
{
    const std::optional<double> typed = core::readNumber(quantityEdit->text());
    if (!typed || *typed <= m_limit)
        return;
    kit::inform(this,
        QStringLiteral("Nedovoljna zaliha artikla. Količina će biti postavljena na najveću dopuštenu vrijednost."));
    quantityEdit->setText(core::formatNumber(m_limit, state().FormatBrojeva));
    // Selected whole, so that the next digit typed replaces the corrected value.
    quantityEdit->selectAll();
}

// Ctrl+B in the article field starts barcode entry and is swallowed. The flag then stays set until
// the next Enter there, which looks up the typed text as a barcode. This works only for kinds with
// hasSituation set.
bool LotRemovalLineDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == articleCombo && event->type() == QEvent::KeyPress && m_window.kind().hasSituation) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_B && key->modifiers() & Qt::ControlModifier) {
            m_readingBarcode = true;
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && m_readingBarcode) {
            // Reset before the look-up, so one Ctrl+B serves one barcode, whether it is found or
            // not. The Enter is not swallowed and goes on to the base class.
            m_readingBarcode = false;
            findBarcode();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void LotRemovalLineDialog::findBarcode()
{
    try {
        const QVariant artikal = nadjiArtikal(m_window.database(), StupacArtikla::Barkod, articleCombo->currentText());
        // An unknown barcode is thrown to the handler below, so it is shown the same way as a
        // database error and the selection is not changed.
        if (!artikal.isValid())
            throw Error(QStringLiteral("Ne postoji artikal s tim barkodom."));
        articleCombo->setBoundValue(artikal);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// Replaces QDialog::accept(), so accepting stores a line and does not by itself close the dialog.
// On an error the method returns early with the entries untouched, ready to be corrected.
void LotRemovalLineDialog::accept()
{
    const ProgramState &s = state();
    const QVariant artikal = articleCombo->boundValue();
    const QVariant lot = lotList->boundValue();
    const std::optional<double> kolicina = core::readNumber(quantityEdit->text());
    try {
        if (!artikal.isValid() || !lot.isValid() || !kolicina)
            throw Error(QStringLiteral("Nije izabran artikal, primka ili količina."));
        db::Database &db = m_window.database();
        // The commit is reached only if the line was written without an exception. The window's
        // lines are refreshed after it, so they are read from committed data.
        db::Transaction transaction(db);
        UpisiStavkuOtpisa(db, m_window.kind(),
            { s.SifraSkladista, s.GodinaKnjizenja, m_window.numberField()->text().toInt(), s.MultiuserSifra },
            artikal.toInt(), lot.toInt(), *kolicina);
        transaction.commit();
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    m_window.refreshLines();
    // There is now at least one line, so the document can be posted.
    m_window.postButton->setEnabled(true);
    if (s.ZatvaranjeProzoraNakonStavke) {
        // The qualified call reaches the base class and closes the dialog; an unqualified one
        // would call this method again.
        QDialog::accept();
        return;
    }
    // What the lot has free now bounds the next line.
    try {
        // The limit was read before this line was stored, so it is read again for a further line
        // on the same lot. If the lot is not found, the old limit stays.
        if (const std::optional<LotForRemoval> left
            = lotZaOtpis(m_window.database(), s.SifraSkladista, s.GodinaKnjizenja, lot.toInt(), artikal.toInt()))
            m_limit = limitOf(m_window.kind(), *left);
    } catch (const Error &) {
        // The limit stays; the posting tests the lot again.
    }
    // Back to the first field in the tab order, ready for the next article.
    articleCombo->setFocus();
}

} // namespace velto::stock
