/*
 * Runs the item entry of a receiving note from the controls' creation to the written line. The
 * constructor builds and wires the widgets, then load() opens the dialog's own database
 * connection, fills the lists and, for a Promjena, shows the posted line. prihvati() checks
 * article and quantity, then either opens the price calculation or builds a ReceivingLine from the
 * stored numbers and writes it according to the mode. Without an open connection m_db stays null
 * and accepting does nothing. The host supplies the note's number and date and is told when lines
 * were written.
 */
#include "purchasing/receivingitemdialog.h"

#include "core/postingerror.h"
#include "db/database.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "kit/pagedrows.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "purchasing/pricecalculationdialog.h"
#include "purchasing/receivingnotechanges.h"
#include "purchasing/receivingnotehost.h"
#include "state/programstate.h"
#include "stock/articles/articlenamingswitch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::purchasing {

ReceivingItemDialog::ReceivingItemDialog(Mode mode, ReceivingNoteHost &host, int brojPrimke, int sifraArtikla,
                                         QWidget *parent)
    : QDialog(parent)
    , groupCombo(kit::boundCombo(this, "DBCombo2", "Izaberite grupu artikala"))
    , newGroupButton(kit::button(this, "Command4", "...", "Kliknite ovdje za upis nove grupe artikla"))
    , articleCombo(kit::editableBoundCombo(this, "DBCombo1", "Izaberite artikal"))
    , newArticleButton(kit::button(this, "Command3", "...", "Kliknite ovdje za upis novog artikla"))
    , quantityEdit(kit::numberEdit(this, "Text2", "Upišite količinu artikla koju zaprimate na skladište"))
    , unitLabel(kit::label(this, "Label4", ""))
    , stockLabel(kit::label(this, "Label5", ""))
    , priceLabel(kit::label(this, "Label6", ""))
    , purchasePriceEdit(kit::numberEdit(this, "Text3", "Upišite nabavnu cijenu artikla"))
    , purchaseValueEdit(kit::numberEdit(this, "Text4", "Upišite nabavnu vrijednost artikla"))
    , sellingPriceEdit(kit::numberEdit(this, "Text5", "Upišite prodajnu cijenu artikla (bez poreza)"))
    , sellingValueEdit(kit::numberEdit(this, "Text6", "Upišite prodajnu vrijednost artikla (bez poreza)"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prihvat upisa artikla"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa artikla"))
    , m_mode(mode)
    , m_host(host)
    , m_brojPrimke(brojPrimke)
    , m_sifraArtikla(sifraArtikla)
    , articleRows(new kit::PagedRows(this))
    , groupRows(new QSqlQueryModel(this))
    , m_fields{quantityEdit, purchasePriceEdit, purchaseValueEdit, sellingPriceEdit, sellingValueEdit}
{
    // The steps below depend on their order: placeControls() creates the captions that load()
    // hides, and setUpNumberFields() zeroes the five fields, which would wipe a posted line had
    // load() already shown it.
    setObjectName(QStringLiteral("Form18"));
    unitLabel->setToolTip(QStringLiteral("Jedinica mjere"));
    articleCombo->installEventFilter(this);
    // The callback runs later, on a change of naming, when no caller here could catch a failure,
    // so it shows the error itself. readArticles() asks m_naming for the columns and order, hence
    // m_naming must be set before load().
    m_naming = new stock::ArticleNamingSwitch(articleCombo, [this] {
        try {
            readArticles();
        } catch (const Error &error) {
            kit::showError(this, error);
        }
    });
    // Qt makes a dialog's push buttons auto-default, so Enter in a field would click one of them.
    // Enter is meant to move the focus here.
    for (QPushButton *button : {acceptButton, cancelButton, newArticleButton, newGroupButton})
        button->setAutoDefault(false);
    placeControls();
    setUpNumberFields();

    connect(acceptButton, &QPushButton::clicked, this, &ReceivingItemDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(newArticleButton, &QPushButton::clicked, this, &ReceivingItemDialog::noviArtikal);
    connect(newGroupButton, &QPushButton::clicked, this, &ReceivingItemDialog::novaGrupa);
    connect(groupCombo, &QComboBox::activated, this, &ReceivingItemDialog::groupChosen);
    connect(articleCombo, &QComboBox::activated, this, &ReceivingItemDialog::articleChosen);
    kit::enterMovesFocus(this);

    load();
}

ReceivingItemDialog::~ReceivingItemDialog()
{
    // Deleting the fields moves the focus out of them; a hidden window
    // recomputes nothing then.
    hide();
    // This body runs before m_db is destroyed, whereas articleRows, a child object, is deleted
    // later by the base class. Clearing it now lets go of the rows while their connection is still
    // open.
    articleRows->clear();
}

// Each control gets its left edge, top and width as fractions of the window: groupCombo starts at
// 0.20 and is 0.60 wide, so its "..." button starts at 0.80.
void ReceivingItemDialog::placeControls()
{
    QLabel *const groupCaption = kit::label(this, "Label2", "Grupa art. :");
    QLabel *const articleCaption = kit::label(this, "Label1", "Artikal :");
    QLabel *const quantityCaption = kit::label(this, "Label3", "Količina :");
    kit::placeOnScreen(this, 0.05, 0.25, 0.90, 0.50);
    newGroupButton->setFixedHeight(groupCombo->sizeHint().height());
    newArticleButton->setFixedHeight(articleCombo->sizeHint().height());
    (new kit::Proportions(this))
        ->place(groupCaption, 0.05, 0.10, 0.20)
        .place(groupCombo, 0.20, 0.10, 0.60)
        .place(newGroupButton, 0.80, 0.10, 0.04)
        .place(articleCaption, 0.05, 0.22, 0.20)
        .place(articleCombo, 0.20, 0.22, 0.60)
        .place(newArticleButton, 0.80, 0.22, 0.04)
        .place(quantityCaption, 0.05, 0.34, 0.15)
        .place(quantityEdit, 0.20, 0.34, 0.15)
        .place(unitLabel, 0.36, 0.34, 0.09)
        .place(stockLabel, 0.45, 0.34, 0.25)
        .place(priceLabel, 0.70, 0.34, 0.25)
        .place(kit::label(this, "Label7", "Nabavna cijena :"), 0.05, 0.46, 0.22)
        .place(purchasePriceEdit, 0.27, 0.46, 0.22)
        .place(kit::label(this, "Label8", "Nabavna vr. :"), 0.51, 0.46, 0.22)
        .place(purchaseValueEdit, 0.73, 0.46, 0.22)
        .place(kit::label(this, "Label9", "Prodajna c. :"), 0.05, 0.58, 0.22)
        .place(sellingPriceEdit, 0.27, 0.58, 0.22)
        .place(kit::label(this, "Label10", "Prodajna vr. :"), 0.51, 0.58, 0.22)
        .place(sellingValueEdit, 0.73, 0.58, 0.22)
        .place(acceptButton, 0.80, 0.75, 0.15)
        .place(cancelButton, 0.60, 0.75, 0.15);
    kit::tabAfter(groupCombo, newGroupButton);
    kit::tabAfter(articleCombo, newArticleButton);
    // The article comes first and the five numbers follow in the order of NumberField; the group
    // filter and the two "..." buttons come after the closing buttons, out of the way of plain
    // entry.
    kit::setTabOrder({articleCombo, quantityEdit, purchasePriceEdit, purchaseValueEdit, sellingPriceEdit,
        sellingValueEdit, acceptButton, cancelButton, groupCombo, newArticleButton, newGroupButton});
}

// A failure to open or read is shown and the dialog still opens. What was read before the failure
// stays in the lists.
void ReceivingItemDialog::load()
{
    kit::BusyCursor busy;
    const ProgramState &s = state();
    if (s.SkracenaKalkulacija) {
        setWindowTitle(QStringLiteral("Upis (Za ulazak u kompletnu kalkulaciju izaberite artikal, upišite "
                                      "količinu i kliknite na \"Prihvati\")"));
    } else {
        // The prices are worked out in the full calculation alone.
        setWindowTitle(QStringLiteral("Upis"));
        // The captions have no members, so they are found by the object names placeControls() gave
        // them. A renamed label would make findChild return null here.
        for (const char *name : {"Label7", "Label8", "Label9", "Label10"})
            findChild<QLabel *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)->hide();
        for (QLineEdit *price : {purchasePriceEdit, purchaseValueEdit, sellingPriceEdit, sellingValueEdit})
            price->hide();
    }
    try {
        // If the constructor throws, m_db stays null, and readArticles(), readGroups(),
        // showStockAndPrice() and prihvati() return at once on that.
        m_db = std::make_unique<db::Database>(s.PutanjaBaze);
        readArticles();
        readGroups();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // A new line starts from empty fields, whether it goes to a note being entered or to a posted
    // one; the rest of the method is for a Promjena alone.
    if (m_mode != Mode::Promjena) {
        articleCombo->setFocus();
        return;
    }
    // Only the purchase price and value of a posted line change here.
    for (QWidget *w : std::initializer_list<QWidget *>{groupCombo, newGroupButton, articleCombo, newArticleButton,
                                                      quantityEdit, sellingPriceEdit, sellingValueEdit})
        w->setEnabled(false);
    (s.SkracenaKalkulacija ? static_cast<QWidget *>(purchasePriceEdit) : acceptButton)->setFocus();
    if (!m_db)
        return;
    try {
        // The article can be picked only from a list already read, so this follows readArticles().
        // prihvati() later takes the code from this combo even though it is disabled.
        articleCombo->setBoundValue(m_sifraArtikla);
        showStockAndPrice(m_sifraArtikla);
        // Throws when the line is no longer on the note; the fields then keep the zeros from
        // clearFields().
        showLine(UcitajStavkuZaPromjenu(*m_db, s.SifraSkladista, s.GodinaKnjizenja, m_brojPrimke, m_sifraArtikla));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

bool ReceivingItemDialog::takenDirectly() const
{
    // A price counts when it is not exactly 0; a negative one counts.
    const bool pricesTyped = m_stored[NabavnaCijena] != 0 && m_stored[ProdajnaCijena] != 0;
    // The test is on the unrounded numbers: a stored price of 0.001 counts even if the format
    // shows it as zero. With prices 8 and 0 the line goes to the calculation, with 8 and 10 it is
    // written as typed.
    return pricesTyped && state().SkracenaKalkulacija;
}

// The inner block destroys the calculation dialog before accept() closes its parent. Since
// accept() follows even a cancelled calculation, this dialog's result does not tell whether a line
// was written.
void ReceivingItemDialog::calculate(int sifraArtikla)
{
    {
        // Prices typed here are where it starts; hidden ones were not typed.
        const bool typed = state().SkracenaKalkulacija;
        PriceCalculationDialog calculation(m_mode, *m_db, m_host,
                                           {sifraArtikla, articleCombo->currentText(), quantityEdit->text(),
                                            unitLabel->text(), m_latestPrice, typed ? m_stored[NabavnaCijena] : 0,
                                            typed ? m_stored[ProdajnaCijena] : 0},
                                           m_brojPrimke, this);
        calculation.exec();
    }
    // Whatever became of the calculation, the entry ends with it.
    accept();
}

void ReceivingItemDialog::prihvati()
{
    if (!m_db)
        return;
    int sifra = 0;
    try {
        // Uses the stored quantity, not the field's text; fieldLeft() brings it up to date when
        // the field loses the focus.
        sifra = ProvjeriStavku(*m_db, articleCombo->boundValue(), m_stored[Kolicina]);
    } catch (const RefusedItem &refused) {
        // The refusal names the field at fault, and the focus goes there with the entry left open.
        kit::inform(this, refused.message());
        (refused.field() == RefusedItem::Field::Artikal ? static_cast<QWidget *>(articleCombo) : quantityEdit)
            ->setFocus();
        return;
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    if (!takenDirectly()) {
        calculate(sifra);
        return;
    }
    const ReceivingLine line = enteredLine(sifra);
    if (m_mode == Mode::Upis)
        upisiNovuStavku(line);
    else
        knjiziStavku(line);
}

// The write commits in its own transaction before the host is told, so the host reads lines that
// are already in the database.
void ReceivingItemDialog::upisiNovuStavku(const ReceivingLine &line)
{
    const ProgramState &s = state();
    try {
        UpisiStavkuPrivremeno(*m_db, s.SifraSkladista, s.GodinaKnjizenja, s.MultiuserSifra, m_host.noteNumber(),
                              line);
        m_host.linesWritten();
    } catch (const DuplicateItem &duplicate) {
        // DuplicateItem derives from Error and has to be caught ahead of it. The host is then
        // pointed at the article's line already on the note.
        kit::inform(this, duplicate.message());
        m_host.showArticleLine(line.sifraArtikla);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // Written or not, the entry ends here.
    accept();
}

// An Ispravak adds to the note the host has open, while a Promjena changes the line named by the
// constructor's note number.
void ReceivingItemDialog::knjiziStavku(const ReceivingLine &line)
{
    const ProgramState &s = state();
    try {
        if (m_mode == Mode::Ispravak)
            addLineToPostedNote(*m_db, s.SifraSkladista, s.GodinaKnjizenja, m_host.noteNumber(), line,
                                m_host.noteDate(), s.SkladisnaMetoda, s.DebugMode);
        else
            changePostedLine(*m_db, s.SifraSkladista, s.GodinaKnjizenja, m_brojPrimke, line, s.DebugMode);
    } catch (const Error &error) {
        // Rolled back: the entries stay for another try.
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    // By now the line is posted. A host that fails to refresh is reported apart from the posting,
    // and the entry still closes, so the user is not led to post the same line again.
    try {
        m_host.linesWritten();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    accept();
}

} // namespace velto::purchasing
