/*
 * Lets the user pick a posted offer or pro-forma by number and then correct it, delete it, browse
 * it in a table or turn it into a new invoice. One class serves both kinds: m_vrsta selects the
 * wording, the tables and the correction function. Book, warehouse and year form the key together
 * with the number, and the last two come from the shared program state. Accepting and invoicing
 * copy that key, close the picker and only then open the next window. The invoice path writes
 * temporary lines first and afterwards binds the new window's grids to them.
 */
#include "sales/offers/offerpickerwindow.h"

#include "core/codelookup.h"
#include "core/numberformat.h"
#include "core/saleslists.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "reports/browser/documentbrowserwindow.h"
#include "sales/correction/documentcorrection.h"
#include "sales/correction/salescorrection.h"
#include "sales/invoices/invoicelist.h"
#include "sales/newsalesdocument.h"
#include "sales/offers/offerintoinvoice.h"
#include "sales/offers/offerlists.h"
#include "sales/offers/proformacorrection.h"
#include "sales/posting/documentnumber.h"
#include "sales/salesdocumentgrids.h"
#include "sales/salesdocumentopening.h"
#include "sales/salesdocumentwindow.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::sales {

namespace {

// What the offer picker says that the pro-forma picker says otherwise.
struct Words
{
    // These are UTF-8 literals, so each use converts them with QString::fromUtf8 to keep letters
    // such as ž and č intact.
    const char *caption;
    const char *listTip;
    const char *acceptTip;
    const char *deleteTip;
    const char *invoiceTip;
    const char *tableTip;
    const char *deleteQuestion;
    // Passed to showDocumentBrowser as its kind argument, so a change here affects more than
    // wording.
    const char *browserKind;
};

// Returns a reference to a static, valid for the whole run. Whatever is not Ponuda gets the
// pro-forma words.
const Words &words(core::SalesDocument vrsta)
{
    static const Words offer { "Izbor ponude", "Izaberite ponudu", "Kliknite ovdje za otvaranje izabrane ponude",
        "Kliknite ovdje za brisanje izabrane ponude", "Kliknite ovdje ako izabranu ponudu želite učitati u račun",
        "Kliknite ovdje za tablični prikaz ponuda", "Želite li izbrisati ponudu!", "Ponude" };
    static const Words proForma { "Izbor predračuna", "Izaberite predračun",
        "Kliknite ovdje za otvaranje izabranog predračuna", "Kliknite ovdje za brisanje izabranog predračuna",
        "Kliknite ovdje ako izabrani predračun želite učitati u račun", "Kliknite ovdje za tablični prikaz predračuna",
        "Želite li izbrisati predračun!", "Predračuni" };
    return jePonuda(vrsta) ? offer : proForma;
}

// The new invoice that ZapocniRacun opened takes the source document's
// customer, condition and lines; when no new window opened, none is
// filled.
void fillNewInvoice(core::SalesDocument vrsta, const core::SalesDocumentKey &izvor)
{
    SalesDocumentWindow *w = ZapocniRacun();
    if (!w)
        return;
    QStringList notices;
    try {
        // Everything from here on runs on the new invoice window's database; the picker that
        // supplied the key has already been closed.
        db::Database &db = w->database();
        std::optional<IzvorRacuna> header;
        {
            // The inner scope ends the busy cursor before a message or the question below can
            // appear.
            kit::BusyCursor busy;
            header = izvorRacuna(db, vrsta, izvor);
        }
        if (!header) {
            // The new invoice window stays open and unfilled when the source document has gone in
            // the meantime.
            kit::inform(w, nemaIzvora(vrsta) + QString::number(izvor.broj));
            return;
        }
        // Asked before the transaction, so that none waits on the user.
        const bool oznaci = jePonuda(vrsta) && !header->realizirana
            && kit::ask(
                w, QStringLiteral("Želite li ponudu označiti kao realiziranu!"), QStringLiteral("Realizacija ponude"));
        kit::BusyCursor busy;
        // Customer and condition are set before the lines are copied, so they stay chosen even if
        // the copying throws.
        chooseRow(*w->customerCombo, core::partnerRow(db, header->kupac));
        chooseRow(*w->conditionCombo, core::salesConditionRow(db, header->uvjetProdaje));
        // One number serves both the key of the temporary lines and the number field, so the two
        // agree.
        const int broj = predloziBrojDokumenta(db, w->numeracija());
        // The book is the one chosen in the new invoice window, not the source's: an offer from
        // book 2 can become an invoice in book 1. The multiuser code ties the temporary lines to
        // this window.
        const stock::DocumentLines racun { w->SkladisteRacuna, w->bookCombo->boundValue().toInt(), w->Godina, broj,
            w->MultiuserRacun };
        // A throw here jumps to the catch, past the number, the grids, the post button and the
        // sum. The notices are kept for after the try block.
        notices = PrenesiURacun(db, vrsta, izvor, racun, state().SifraSkladistaZaliha, oznaci);
        w->numberEdit->setText(QString::number(broj));
        // The grids are bound again only now, because the lines they select were written by
        // PrenesiURacun just above.
        for (core::SalesLines lines :
            { core::SalesLines::Artikli, core::SalesLines::Usluge, core::SalesLines::Ambalaza })
            w->bindLines(lines, privremeneStavke(lines, w->MultiuserRacun, priceRights()));
        w->postButton->setEnabled(true);
        prikaziZbroj(*w);
    } catch (const Error &error) {
        // The specific error comes first, then the general message that the transaction failed.
        kit::showError(w, error);
        kit::inform(w, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    // Shown outside the try block, where the busy cursor has already ended. std::as_const keeps
    // the loop from detaching the Qt list.
    for (const QString &notice : std::as_const(notices))
        kit::inform(w, notice);
}

// Builds the picker inside the try block, since its constructor opens the database and reads the
// lists and so may throw. The modal loop runs after the block, with the normal cursor back, and
// the picker is destroyed when that loop returns.
void showPicker(core::SalesDocument vrsta, const QString &statusText)
{
    kit::setStatusText(statusText);
    std::unique_ptr<OfferPickerWindow> picker;
    try {
        kit::BusyCursor busy;
        picker = std::make_unique<OfferPickerWindow>(vrsta, QApplication::activeWindow());
    } catch (const Error &error) {
        kit::showError(QApplication::activeWindow(), error);
        return;
    }
    picker->exec();
}

} // namespace

// The buttons take their tips from the parameter `vrsta`, not from m_vrsta: members are
// initialised in declaration order, and m_vrsta is declared after the buttons. The database is
// opened in this list too, so its error leaves the constructor and reaches showPicker.
OfferPickerWindow::OfferPickerWindow(core::SalesDocument vrsta, QWidget *parent)
    : reports::PostedNumberChooser(parent, jePonuda(vrsta) ? "Form41" : "Form179",
        QString::fromUtf8(words(vrsta).caption), QString::fromUtf8(words(vrsta).listTip))
    , bookCombo(kit::boundCombo(this, "DBCombo1", "Izaberite knjigu IRA u koju želite knjižiti ovaj račun"))
    , dateLabel(kit::label(this, "Label3", ""))
    , customerLabel(kit::label(this, "Label4", ""))
    , conditionLabel(kit::label(this, "Label6", ""))
    , realisedLabel(kit::label(this, "Label5", "Realizirano"))
    , deleteButton(kit::button(this, "Command2", "Izbriši", words(vrsta).deleteTip))
    , invoiceButton(kit::button(this, "Command3", "Račun", words(vrsta).invoiceTip))
    , tableButton(kit::button(this, "Command4", "Tablično", words(vrsta).tableTip))
    , m_vrsta(vrsta)
    , m_db(std::make_unique<db::Database>(state().PutanjaBaze))
    , m_books(new QSqlQueryModel(this))
{
    acceptButton->setToolTip(QString::fromUtf8(words(vrsta).acceptTip));
    // In a Qt dialog Enter can press an auto-default button; deleting or invoicing must not start
    // that way.
    for (QPushButton *b : { deleteButton, invoiceButton, tableButton })
        b->setAutoDefault(false);
    realisedLabel->setVisible(false);
    // The figures are shares of the window: the left column runs from 0.05 to 0.45 and the right
    // one from 0.55 to 0.95, where the last button ends as well (0.77 + 0.18).
    proportions()
        ->place(bookCombo, 0.05, 0.05, 0.4)
        .place(findChild<QWidget *>(QStringLiteral("DBList1")), 0.05, 0.17, 0.4, 0.78)
        .place(kit::label(this, "Label1", "Datum :"), 0.55, 0.05, 0.4)
        .place(dateLabel, 0.55, 0.13, 0.4)
        .place(kit::label(this, "Label2", "Kupac :"), 0.55, 0.23, 0.4)
        .place(customerLabel, 0.55, 0.31, 0.4)
        .place(kit::label(this, "Label8", "Način prodaje :"), 0.55, 0.41, 0.4)
        .place(conditionLabel, 0.55, 0.49, 0.4)
        .place(tableButton, 0.55, 0.65, 0.18, 0.1)
        .place(invoiceButton, 0.77, 0.65, 0.18, 0.1)
        .place(deleteButton, 0.55, 0.8, 0.18, 0.1);
    // A pro-forma never gets a place for this label, and showChosenNote keeps it hidden for that
    // kind.
    if (jePonuda(vrsta))
        proportions()->place(realisedLabel, 0.55, 0.57, 0.4);

    kit::showRows(m_books, m_db->select(core::iraBookListSql()));
    bookCombo->bind(m_books, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    bookCombo->setBoundValue(1);

    // QComboBox::activated comes only from the user's choice, not from setBoundValue above, so the
    // first list needs the explicit loadNumbers at the end.
    connect(bookCombo, &QComboBox::activated, this, [this] { loadNumbers(); });
    connect(deleteButton, &QPushButton::clicked, this, &OfferPickerWindow::deleteChoice);
    connect(invoiceButton, &QPushButton::clicked, this, &OfferPickerWindow::makeInvoice);
    connect(tableButton, &QPushButton::clicked, this, &OfferPickerWindow::showTable);
    loadNumbers();
}

OfferPickerWindow::~OfferPickerWindow() = default;

void OfferPickerWindow::showOffers()
{
    showPicker(core::SalesDocument::Ponuda, QStringLiteral(" Pregled ponuda"));
}

void OfferPickerWindow::showProFormas()
{
    showPicker(core::SalesDocument::Predracun, QStringLiteral(" Pregled predračuna"));
}

int OfferPickerWindow::chosenBook() const
{
    return bookCombo->boundValue().toInt();
}

// Reads warehouse and year from the program state on every call, so a key is built from the values
// in force at that moment and should be kept if it is needed later.
core::SalesDocumentKey OfferPickerWindow::chosenKey(int broj) const
{
    return { state().SifraSkladista, chosenBook(), state().GodinaKnjizenja, broj };
}

// Uses the same warehouse, book and year as chosenKey; the two have to stay in step, or a listed
// number would lead to another document.
std::optional<kit::PagedList> OfferPickerWindow::pagedNumbers() const
{
    return popisRacuna(m_vrsta, state().SifraSkladista, chosenBook(), state().GodinaKnjizenja);
}

// Fills the labels for the chosen number. A database error ends it without a message.
void OfferPickerWindow::showChosenNote()
{
    // A number that names no document leaves the labels as they were.
    try {
        const std::optional<int> broj = chosenNumber();
        if (!broj)
            return;
        const std::optional<PrikazDokumenta> shown = prikazDokumenta(*m_db, m_vrsta, chosenKey(*broj));
        if (!shown)
            return;
        dateLabel->setText(shown->datum.isValid() ? core::formatDate(shown->datum) : QString());
        customerLabel->setText(shown->kupac);
        conditionLabel->setText(shown->uvjetProdaje);
        realisedLabel->setVisible(jePonuda(m_vrsta) && shown->realizirana);
    } catch (const Error &) { }
}

// Needed after a deletion, because showChosenNote leaves the old texts in place when no number is
// chosen.
void OfferPickerWindow::clearLabels()
{
    for (QLabel *l : { dateLabel, customerLabel, conditionLabel })
        l->clear();
    realisedLabel->setVisible(false);
}

void OfferPickerWindow::acceptChoice()
{
    const std::optional<int> broj = chosenNumber();
    if (!broj)
        return;
    // The key is taken while the picker is still open; the correction window opens after the
    // close.
    const core::SalesDocumentKey key = chosenKey(*broj);
    close();
    if (jePonuda(m_vrsta))
        OtvoriPonuduZaIspravak(key.skladiste, key.ira, key.godina, key.broj);
    else
        OtvoriPredracunZaIspravak(key.skladiste, key.ira, key.godina, key.broj);
}

void OfferPickerWindow::deleteChoice()
{
    const std::optional<int> broj = chosenNumber();
    if (!broj)
        return;
    // Asked before the busy cursor is set and before the transaction in ObrisiDokument begins.
    if (!kit::ask(this, QString::fromUtf8(words(m_vrsta).deleteQuestion), QStringLiteral("Brisanje")))
        return;
    bool deleted = false;
    try {
        kit::BusyCursor busy;
        deleted = ObrisiDokument(*m_db, m_vrsta, chosenKey(*broj));
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // No header stood under the key, for instance because another user deleted it first. The list
    // and labels are then left as they are.
    if (!deleted) {
        kit::inform(this, nemaIzvora(m_vrsta) + numberEdit->text());
        return;
    }
    // The deleted number leaves the list; nothing is chosen any more.
    loadNumbersWithNoChoice();
    clearLabels();
}

void OfferPickerWindow::showTable()
{
    // Copied into the callback by value, so the callback holds no pointer to this picker and can
    // still run once the picker is gone.
    const bool ponuda = jePonuda(m_vrsta);
    reports::showDocumentBrowser(this, QString::fromUtf8(words(m_vrsta).browserKind),
        { [ponuda](int ira, int broj) {
             // Warehouse and year are looked up when a row is opened, while book and number come
             // from that row.
             const ProgramState &s = state();
             if (ponuda)
                 OtvoriPonuduZaIspravak(s.SifraSkladista, ira, s.GodinaKnjizenja, broj);
             else
                 OtvoriPredracunZaIspravak(s.SifraSkladista, ira, s.GodinaKnjizenja, broj);
         },
            {} },
        chosenBook());
}

void OfferPickerWindow::makeInvoice()
{
    const std::optional<int> broj = chosenNumber();
    if (!broj)
        return;
    // Key and kind become local copies before the close, so filling the invoice no longer depends
    // on the picker's controls.
    const core::SalesDocumentKey izvor = chosenKey(*broj);
    const core::SalesDocument vrsta = m_vrsta;
    close();
    fillNewInvoice(vrsta, izvor);
}

} // namespace velto::sales
