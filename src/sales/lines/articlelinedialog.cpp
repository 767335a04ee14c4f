/*
 * Runs the dialog in which an article line is entered on a sales document, with the articles of
 * the company or of an external source. The constructor builds the controls and load opens the
 * database, fills the lists and locks prices where a correction may not change them. Prihvati then
 * checks the entry and sends it one of three ways: to the temporary lines of a new document, to
 * those lines from the external source, or straight into a posted document. Choice and figures
 * live in members such as m_artikal, m_lot and m_figures, while the document's own data is read
 * from the parent window when needed.
 */
#include "sales/lines/articlelinedialog.h"

#include "core/itemgridbinding.h"
#include "core/numberformat.h"
#include "core/postingerror.h"
#include "core/saleslists.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/boundcolumns.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/pagedrows.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "masterdata/newsalesconditiondialog.h"
#include "sales/correction/correctedlineaccept.h"
#include "sales/correction/postedarticleline.h"
#include "sales/correction/salescorrection.h"
#include "sales/lines/externalarticlecopy.h"
#include "sales/lines/externalarticleline.h"
#include "sales/lines/lineadditionaldata.h"
#include "sales/lines/usedvehicle.h"
#include "sales/newsalesdocument.h"
#include "sales/salesdocumentbuttons.h"
#include "sales/salesdocumentgrids.h"
#include "sales/salesdocumentwindow.h"
#include "state/programstate.h"
#include "stock/articles/articlelookups.h"
#include "stock/articles/articlenamingswitch.h"
#include "stock/articles/newarticledialog.h"
#include "stock/articles/newarticlegroupdialog.h"
#include "stock/engine/taxationtypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::sales {

namespace {

// Moves the document's article grid to the line of the entry's article
// and lot.
void showLineOf(SalesDocumentWindow &w, const ArticleLineEntry &entry)
{
    // Article and lot together identify the line, since one article may stand on the document from
    // several lots. When no row matches, the grid's current row is left alone.
    const QSqlQueryModel *lines = w.articleLines;
    const int sifra = kit::columnNamed(lines, QStringLiteral("SIFRA"));
    const int lot = kit::columnNamed(lines, QStringLiteral("BROJ_PRIMKE"));
    for (int row = 0; row < lines->rowCount(); ++row) {
        if (lines->index(row, sifra).data().toInt() == entry.artikal
            && lines->index(row, lot).data().toInt() == entry.brojPrimke) {
            // The index is made by the grid's own model, because a view accepts only indexes of
            // the model it shows.
            w.articleGrid->setCurrentIndex(w.articleGrid->model()->index(row, 0));
            return;
        }
    }
}

} // namespace

// Takes over the external database, if one is given. The parent must be a SalesDocumentWindow,
// since the document's fields are reached through it for as long as the dialog lives.
ArticleLineDialog::ArticleLineDialog(QWidget *parent, std::unique_ptr<db::Database> vanjskaBaza)
    : QDialog(parent)
    , groupCombo(kit::boundCombo(this, "DBCombo3", "Izaberite grupu artikala"))
    , newGroupButton(kit::button(this, "Command5", "...", "Kliknite ovdje za upis nove grupe artikala"))
    , articleCombo(kit::editableBoundCombo(this, "DBCombo1", "Izaberite artikal"))
    , newArticleButton(kit::button(this, "Command4", "...", "Kliknite ovdje za upis novog artikla"))
    , lotCombo(new QComboBox(this))
    , allCheck(kit::checkBox(this, "Check1", "svi", "Kliknite ovdje za prikaz i artikala sa stanjem nula"))
    , conditionCombo(kit::boundCombo(
          this, "DBCombo2", "Izaberite uvjet prodaje ako se razlikuje od uvjeta prodaje za druge stavke"))
    , newConditionButton(kit::button(this, "Command3", "...", "Kliknite ovdje za upis novog uvjeta prodaje"))
    , quantityEdit(kit::numberEdit(this, "Text2", "Upišite količinu artikla koju prodajete"))
    , purchasePriceEdit(kit::numberEdit(this, "Text3"))
    , priceEdit(kit::numberEdit(this, "Text4", "Upišite prodajnu cijenu artikla  bez poreza"))
    , valueEdit(kit::numberEdit(this, "Text6", "Upišite prodajnu vrijednost artikala bez poreza"))
    , discountEdit(kit::numberEdit(this, "Text5", "Upišite rabat koji odobravate kupcu"))
    , discountAmountEdit(kit::numberEdit(this, "Text7", "Upišite iznos rabata"))
    , taxedPriceEdit(kit::numberEdit(this, "Text1", "Upišite cijenu sa porezom"))
    , taxedValueEdit(kit::numberEdit(this, "Text8", "Upišite prodajnu vrijednost artikala sa porezom"))
    , descriptionEdit(kit::lineEdit(this, "Text9", "Upišite dodatni opis artikla"))
    , stockLabel(kit::label(this, "Label8", ""))
    , purchaseValueLabel(kit::label(this, "Label10", ""))
    , maxDiscountLabel(kit::label(this, "Label13", ""))
    , currencyPriceLabel(kit::label(this, "Label22", ""))
    , discountCaption(kit::label(this, "Label5", "Rabat % :"))
    , discountAmountCaption(kit::label(this, "Label16", "Rabat :"))
    , maxDiscountCaption(kit::label(this, "Label21", "Max. rabat :"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prihvat upisa artikla"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa artikla"))
    , m_vanjskaBaza(std::move(vanjskaBaza))
    , articleRows(new kit::PagedRows(this))
    , groupRows(new QSqlQueryModel(this))
    , conditionRows(new QSqlQueryModel(this))
    , m_fields { quantityEdit, purchasePriceEdit, priceEdit, discountEdit, valueEdit, discountAmountEdit,
        taxedValueEdit, taxedPriceEdit }
{
    // The document accessor casts the parent without a check, so a wrong parent has to show up
    // here; release builds leave the assertion out.
    Q_ASSERT(qobject_cast<SalesDocumentWindow *>(parent));
    setObjectName(external() ? QStringLiteral("Form174") : QStringLiteral("Form27"));
    setWindowTitle(QStringLiteral("Upis artikla"));
    setModal(true);
    // Closing deletes the dialog, so it has to be created with new and not touched by the caller
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    lotCombo->setObjectName(QStringLiteral("DBCombo4"));
    lotCombo->setToolTip(QStringLiteral("Izaberite primku po kojoj je artikal zaprimljen"));
    stockLabel->setToolTip(QStringLiteral("Zaliha artikla (nabava iz koje trenutno skida + zbroj svih ostalih)"));
    // A list of many thousand articles is not measured row by row.
    articleCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    articleCombo->installEventFilter(this);
    // A scanned barcode is looked up once when the list is left, not a
    // page of the list per digit.
    articleCombo->seekAfterPause();
    m_naming = new stock::ArticleNamingSwitch(articleCombo, [this] { readInNaming(); });
    // Leaving the list finds the article by its code, barcode or name
    // (articleLeft); Qt's own search of the typed text through every row
    // of the list would cost more than a frame at a hundred thousand.
    QObject::disconnect(articleCombo->lineEdit(), &QLineEdit::editingFinished, nullptr, nullptr);
    // The purchase price belongs to the lot and is shown, not typed.
    purchasePriceEdit->setEnabled(false);
    // Buttons in a QDialog are auto-default, so Enter in a field would press one of them; here
    // Enter has to move the focus on.
    for (QPushButton *button : { acceptButton, cancelButton, newArticleButton, newGroupButton, newConditionButton })
        button->setAutoDefault(false);
    // Has to run before anything that finds a label by name: Label3, Label9, Label15 and Label18
    // come into being there, and findChild would return null for them earlier.
    placeControls();
    // The source's articles are neither made nor bought here.
    if (external()) {
        for (const char *name : { "Label3", "Label9", "Label21" })
            findChild<QLabel *>(QLatin1String(name))->hide();
        for (QWidget *w : std::initializer_list<QWidget *> { purchasePriceEdit, purchaseValueLabel, maxDiscountLabel,
                 newGroupButton, newArticleButton, newConditionButton, allCheck })
            w->hide();
    }
    setUpNumberFields();

    // The handlers hang on clicked and activated, which Qt emits when the user acts. Values set
    // from code, as load does for the condition, therefore do not run them.
    connect(acceptButton, &QPushButton::clicked, this, &ArticleLineDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(newGroupButton, &QPushButton::clicked, this, &ArticleLineDialog::novaGrupa);
    connect(newArticleButton, &QPushButton::clicked, this, &ArticleLineDialog::noviArtikal);
    connect(newConditionButton, &QPushButton::clicked, this, &ArticleLineDialog::noviUvjet);
    connect(groupCombo, &QComboBox::activated, this, &ArticleLineDialog::groupChosen);
    connect(articleCombo, &QComboBox::activated, this, &ArticleLineDialog::articlePicked);
    connect(lotCombo, &QComboBox::activated, this, &ArticleLineDialog::lotChosen);
    connect(conditionCombo, &QComboBox::activated, this, &ArticleLineDialog::conditionChosen);
    connect(allCheck, &QCheckBox::clicked, this, &ArticleLineDialog::allClicked);

    // Comes after the controls are placed, because applyRights hides labels by name.
    load();
    kit::enterMovesFocus(this);
    setUpEnterMoves();
}

ArticleLineDialog::~ArticleLineDialog()
{
    // Deleting the fields moves the focus out of them; a hidden dialog
    // works nothing out then.
    hide();
    // The rows object is a child and is destroyed after this class's own members, the databases
    // among them. It has to let go of its query while the connection is still there.
    articleRows->clear();
}

SalesDocumentWindow &ArticleLineDialog::document() const
{
    return *static_cast<SalesDocumentWindow *>(parentWidget());
}

bool ArticleLineDialog::isInvoiceCaption() const
{
    // Over the source the kind is the window's own: a customer's name in
    // the caption may hold the word too.
    if (external())
        return document().TipDokumenta == u"Račun";
    return document().windowTitle().contains(QStringLiteral("Račun"));
}

bool ArticleLineDialog::takesOffStock() const
{
    // Without an open database the answer is no, so a dialog whose load failed does not get as far
    // as a query.
    return m_db && knjigaSkida(*m_db, document().bookCombo->boundValue().toInt());
}

// Put together afresh on every call from the document window and the program state, so a customer,
// date or condition changed in between counts at once. Keep no copy across such a change.
LineContext ArticleLineDialog::lineContext() const
{
    const SalesDocumentWindow &w = document();
    const ProgramState &s = state();
    LineContext c;
    // The external source goes first: its warehouse applies in a correction too.
    c.skladiste = external() ? s.VanjskiIzvorArtikalaSkladiste
        : w.isCorrection()   ? w.SkladisteRacuna
                             : s.SifraSkladistaZaliha;
    c.godina = w.Godina;
    // With posting year 2024, a new document is priced for 2024, while a 2023 document under
    // correction is priced for 2023.
    c.godinaCijene = w.isCorrection() ? w.Godina : s.GodinaKnjizenja;
    c.kupac = w.customerCombo->boundValue().toInt();
    c.datum = core::parseDate(w.dateEdit->text());
    c.uvjetProdaje = w.conditionCombo->boundValue().toInt();
    c.nazivUvjeta = w.conditionCombo->currentText();
    // The mark is set while the dialog loads, so a context built before that would treat a locked
    // correction as one whose prices may change.
    c.nemaIzmjene = !m_mark.isEmpty();
    c.cijeneIzArtikala = s.CijeneIzArtikala;
    return c;
}

void ArticleLineDialog::placeControls()
{
    QLabel *const priceCaption = kit::label(this, "Label4", "Cijena :");
    QLabel *const valueCaption = kit::label(this, "Label11", "Vrijednost :");
    // Positions and widths are fractions of the dialog. In the article row the combo starts at
    // 0.24 and is 0.57 wide, so its button starts at 0.81, the lot at 0.85 and the check box at
    // 0.92; widening one means moving those after it.
    kit::placeOnScreen(this, 0.05, 0.15, 0.9, 0.65);
    for (QPushButton *b : { newGroupButton, newArticleButton })
        b->setFixedHeight(articleCombo->sizeHint().height());
    allCheck->setFixedHeight(articleCombo->sizeHint().height());
    newConditionButton->setFixedHeight(conditionCombo->sizeHint().height());
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label20", "Grupa artikala :"), 0.04, 0.02, 0.2)
        .place(groupCombo, 0.24, 0.02, 0.57)
        .place(newGroupButton, 0.81, 0.02, 0.04)
        .place(kit::label(this, "Label1", "Artikal :"), 0.04, 0.11, 0.2)
        .place(articleCombo, 0.24, 0.11, 0.57)
        .place(newArticleButton, 0.81, 0.11, 0.04)
        .place(kit::label(this, "LabelPrimka", "Primka :"), 0.85, 0.07, 0.11)
        .place(lotCombo, 0.85, 0.11, 0.07)
        .place(allCheck, 0.92, 0.11, 0.04)
        .place(kit::label(this, "Label6", "Uvjet prodaje :"), 0.04, 0.2, 0.2)
        .place(conditionCombo, 0.24, 0.2, 0.57)
        .place(newConditionButton, 0.81, 0.2, 0.04)
        .place(kit::label(this, "Label2", "Količina :"), 0.04, 0.29, 0.2)
        .place(quantityEdit, 0.24, 0.29, 0.2)
        .place(kit::label(this, "Label7", "Stanje zaliha :"), 0.52, 0.29, 0.2)
        .place(stockLabel, 0.76, 0.29, 0.2)
        .place(kit::label(this, "Label3", "Nabavna cijena :"), 0.04, 0.38, 0.2)
        .place(purchasePriceEdit, 0.24, 0.38, 0.2)
        .place(kit::label(this, "Label9", "Nabavna vrij. :"), 0.52, 0.38, 0.2)
        .place(purchaseValueLabel, 0.76, 0.38, 0.2)
        .place(priceCaption, 0.04, 0.47, 0.2)
        .place(priceEdit, 0.24, 0.47, 0.2)
        .place(valueCaption, 0.52, 0.47, 0.2)
        .place(valueEdit, 0.76, 0.47, 0.2)
        .place(discountCaption, 0.04, 0.56, 0.2)
        .place(discountEdit, 0.24, 0.56, 0.2)
        .place(discountAmountCaption, 0.52, 0.56, 0.2)
        .place(discountAmountEdit, 0.76, 0.56, 0.2)
        .place(kit::label(this, "Label18", "Cijena sa por. :"), 0.04, 0.65, 0.2)
        .place(taxedPriceEdit, 0.24, 0.65, 0.2)
        .place(kit::label(this, "Label15", "Vrijed. sa por. :"), 0.52, 0.65, 0.2)
        .place(taxedValueEdit, 0.76, 0.65, 0.2)
        .place(maxDiscountCaption, 0.04, 0.74, 0.2)
        .place(maxDiscountLabel, 0.24, 0.74, 0.2)
        .place(kit::label(this, "Label12", "Opis :"), 0.52, 0.74, 0.2)
        .place(descriptionEdit, 0.76, 0.74, 0.2)
        .place(kit::label(this, "Label23", "Cijena u valuti :"), 0.04, 0.83, 0.2)
        .place(currencyPriceLabel, 0.24, 0.83, 0.2)
        .place(cancelButton, 0.61, 0.83, 0.15)
        .place(acceptButton, 0.81, 0.83, 0.15);
    kit::tabAfter(groupCombo, newGroupButton);
    kit::tabAfter(articleCombo, newArticleButton);
    kit::tabAfter(conditionCombo, newConditionButton);
    // Tab starts at the article and runs through the figures to the buttons; group, lot and the
    // check box follow behind them.
    kit::setTabOrder({ articleCombo, conditionCombo, quantityEdit, purchasePriceEdit, priceEdit, valueEdit,
        discountEdit, discountAmountEdit, taxedPriceEdit, taxedValueEdit, descriptionEdit, acceptButton, cancelButton,
        newArticleButton, newConditionButton, groupCombo, newGroupButton, lotCombo, allCheck });
}

// Two independent rights. Without sight of purchase prices all that reveals them is hidden, the
// highest discount included, as the cost could be worked back from it. Without the right to change
// prices, price and value stay visible but locked, and the discount and taxed fields disappear.
void ArticleLineDialog::applyRights()
{
    const ProgramState &s = state();
    if (!s.VidljiveNabavneCijene) {
        for (const char *name : { "Label3", "Label9", "Label21" })
            findChild<QLabel *>(QLatin1String(name))->hide();
        for (QWidget *w : std::initializer_list<QWidget *> { purchasePriceEdit, purchaseValueLabel, maxDiscountLabel })
            w->hide();
    }
    if (!s.DozvoljenaPromjenaCijene) {
        priceEdit->setEnabled(false);
        valueEdit->setEnabled(false);
        for (QWidget *w : std::initializer_list<QWidget *> { discountEdit, discountAmountEdit, taxedPriceEdit,
                 taxedValueEdit, discountCaption, discountAmountCaption })
            w->hide();
        for (const char *name : { "Label18", "Label15" })
            findChild<QLabel *>(QLatin1String(name))->hide();
    }
}

// All reading stands in one try, so the first failure is shown and leaves the rest unfilled. The
// dialog still opens then.
void ArticleLineDialog::load()
{
    kit::BusyCursor busy;
    if (!external())
        applyRights();
    SalesDocumentWindow &w = document();
    try {
        // If opening throws, m_db stays empty; setArticles, takesOffStock and prihvati test for
        // that.
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(conditionRows, m_db->select(core::salesConditionListSql()));
        conditionCombo->bind(conditionRows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        // Groups come from wherever the articles come from, while the sales conditions above are
        // the company's in both cases.
        kit::showRows(groupRows, source().select(stock::upitGrupaArtikala()));
        groupCombo->bind(groupRows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        const bool invoice = isInvoiceCaption();
        const bool deliveryNote = w.windowTitle().contains(QStringLiteral("Otpremnica"));
        // The external case has its own header check and is tested first. Otherwise a corrected
        // invoice or delivery note is checked for a price change, a new one needs nothing, and
        // other documents lose the check box.
        if (external()) {
            lockExternalCorrection();
        } else if ((invoice || deliveryNote) && w.isCorrection()) {
            const int broj = w.numberEdit->text().toInt();
            // An invoice is identified by its book as well, a delivery note without one; the
            // invoice's header table also depends on the posted kind. An invalid result means no
            // such header.
            const QVariant izmjena = invoice
                ? m_db->scalar(QStringLiteral("SELECT IZMJENA_CIJENA FROM %1 WHERE SKLADISTE = ? AND IRA = ? "
                                              "AND GODINA = ? AND \"BROJ RACUNA\" = ?")
                                   .arg(core::headerTable(*postedKind(w))),
                    { w.SkladisteRacuna, w.bookCombo->boundValue().toInt(), w.Godina, broj })
                : m_db->scalar(QStringLiteral("SELECT IZMJENA_CIJENA FROM OTPREMNICE WHERE SKLADISTE = ? "
                                              "AND GODINA = ? AND BROJ_OTPREMNICE = ?"),
                    { w.SkladisteRacuna, w.Godina, broj });
            if (!izmjena.isValid())
                throw Error(QStringLiteral("Nije pronađeno zaglavlje dokumenta."));
            if (izmjena.toInt() == 0) {
                // The mark and the disabled fields belong together: through lineContext the mark
                // keeps UcitajArtikal from looking up a discount, and the fields keep the clerk
                // from typing prices. The quantity stays open.
                m_mark = QStringLiteral("NEMA IZMJENE");
                for (QWidget *f : std::initializer_list<QWidget *> {
                         priceEdit, discountEdit, valueEdit, discountAmountEdit, taxedValueEdit, taxedPriceEdit })
                    f->setEnabled(false);
            }
        } else if (!invoice && !deliveryNote) {
            allCheck->hide();
        }
        conditionCombo->setBoundValue(w.conditionCombo->boundValue());
        // If the document's condition no longer exists, the line keeps its displayed name with
        // code 0 and type 0.
        m_uvjet = uvjetProdaje(*m_db, w.conditionCombo->boundValue().toInt())
                      .value_or(LineCondition { 0, w.conditionCombo->currentText(), 0 });
        if (w.conditionCombo->boundValue().toInt() == 1) {
            discountCaption->setText(QStringLiteral("Popust %"));
            discountAmountCaption->setText(QStringLiteral("Popust"));
        }
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// A corrected invoice whose goods left stock without a price change keeps
// the prices of its lots.
void ArticleLineDialog::lockExternalCorrection()
{
    SalesDocumentWindow &w = document();
    if (!isInvoiceCaption() || !w.isCorrection())
        return;
    const core::SalesDocumentKey k = w.documentKey();
    const CorrectedDocument corrected { postedKind(w).value_or(core::SalesDocument::Racun),
        { k.skladiste, k.ira, k.godina, k.broj, 0 } };
    const std::optional<CorrectedHeader> header = zaglavljeDokumenta(*m_db, corrected);
    // Thrown into the try of load, which shows it; the fields then stay unlocked and the mark
    // empty.
    if (!header)
        throw Error(QStringLiteral("Nije pronađeno zaglavlje dokumenta."));
    // Both parts are needed: an invoice that took no goods off stock keeps its price fields open
    // even though it has no price change.
    if (header->skida && header->izmjenaCijena == 0) {
        m_mark = QStringLiteral("NEMA IZMJENE");
        for (QWidget *f : std::initializer_list<QWidget *> {
                 priceEdit, discountEdit, valueEdit, discountAmountEdit, taxedValueEdit, taxedPriceEdit })
            f->setEnabled(false);
    }
}

void ArticleLineDialog::setArticles(const kit::PagedList &articles)
{
    // Without a database there is nothing to read from, and load has already shown the reason.
    if (!m_db)
        return;
    articleRows->read(source(), articles);
    articleCombo->bind(articleRows, QStringLiteral("NAZIV1"), QStringLiteral("SIFRA"));
}

void ArticleLineDialog::setDiscount(double rabat)
{
    // Sets the percentage alone; the discount amount and the other figures are not recalculated
    // here.
    m_figures.rabatPosto = rabat;
    showNumber(LineField::RabatPosto);
}

// Checks article, quantity and, for the external source, price, in that order. The first refusal
// tells the clerk, moves the focus to the field concerned and skips the rest. It expects the
// company's article code, so prihvati calls companyArticle before it.
bool ArticleLineDialog::provjeriStavku(int artikal)
{
    // The article picked last, as the list's bound value keeps it.
    if (artikal == 0 || !m_db->scalar(QStringLiteral("SELECT 1 FROM ARTIKLI WHERE SIFRA = ?"), { artikal }).isValid()) {
        kit::inform(this, QStringLiteral("Nije izabran artikal !"));
        articleCombo->setFocus();
        return false;
    }
    // The quantity is taken over from its field before the test for zero, so the test applies to
    // what was typed last.
    if (!take(LineField::Kolicina))
        return false;
    if (m_figures.kolicina == 0) {
        kit::inform(this, QStringLiteral("Količina ne može biti nula !"));
        quantityEdit->setFocus();
        return false;
    }
    // For an article of the external source the price entered also serves as the basis of the
    // purchase price, which is why zero is refused here and not for the company's own articles.
    if (external() && m_figures.cijena == 0) {
        kit::inform(this, QStringLiteral("Nabavna cijena ne može biti nula !"));
        priceEdit->setFocus();
        return false;
    }
    return true;
}

// Gives the code under which the company's database knows the article. With no article chosen it
// returns 0, which provjeriStavku then refuses.
int ArticleLineDialog::companyArticle()
{
    if (!external() || m_artikal == 0)
        return m_artikal;
    // The chosen stays the source's: a line refused after the copy is
    // taken again from the article chosen, never from the company's code.
    kit::BusyCursor busy;
    return PrenesiArtikalIzVanjskeBaze(*m_db, source(), m_artikal);
}

// Accepts the entry. Errors thrown by any of the three ways of writing end in the catch below,
// which leaves the dialog open with everything typed still in place.
void ArticleLineDialog::prihvati()
{
    if (!m_db)
        return;
    try {
        // The copy comes before the check, because the check looks for the article in the
        // company's own ARTIKLI. An entry refused for its quantity has therefore already had its
        // article copied.
        const int artikal = companyArticle();
        if (!provjeriStavku(artikal))
            return;
        SalesDocumentWindow &w = document();
        // A snapshot of the members: what is written comes from the entry, so later changes to
        // m_stopaPoreza do not reach it.
        const ArticleLineEntry entry { artikal, m_lot, external() ? uzNabavnuCijenu(m_figures) : m_figures,
            m_stopaPoreza, m_nazivGrupePoreza, m_uvjet.tipOporezivanja, descriptionEdit->text() };
        // The result is not looked at: the dialog closes after a written line and after one
        // refused as already entered, whose row the grid then shows.
        if (external() && !w.isCorrection()) {
            writeExternalTemporaryLine(entry);
            accept();
            return;
        }
        if (w.isCorrection()) {
            if (!writePostedLine(entry))
                return;
        } else if (const std::optional<WrittenLines> written = writeTemporaryLine(entry)) {
            // The entry has been written by now; this changes the rate the dialog itself goes on
            // with.
            if (stock::taxesNothing(entry.tipOporezivanja))
                m_stopaPoreza = 0;
            // Asked after the line is written, because the answers are stored for that line's
            // article and lot.
            if (w.TipDokumenta == u"Račun" && !askAdditionalData(entry))
                return;
            refreshDocument(*written);
        }
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // Also reached when writeTemporaryLine wrote nothing. Where the dialog stays open, the focus
    // returns to the article for the next line.
    if (external() || state().ZatvaranjeProzoraNakonStavke)
        accept();
    else
        articleCombo->setFocus();
}

// A line already on the document is refused; what is written, and the
// lot's hold with it, is written together or not at all.
bool ArticleLineDialog::writeExternalTemporaryLine(const ArticleLineEntry &entry)
{
    SalesDocumentWindow &w = document();
    const stock::DocumentLines lines = temporaryLines();
    // Any existing line of the article and lot is refused here, whatever its tax; the offer to add
    // to it exists only in writeTemporaryLine.
    if (postojecaStavka(*m_db, lines, entry) != ExistingLine::None) {
        kit::inform(this, QStringLiteral("Ova stavka je već upisana."));
        showLineOf(w, entry);
        return false;
    }
    // Stands before the write, so that an error from it reaches prihvati with no line written yet.
    provjeriGrupuPoreza(*m_db, entry);
    kit::BusyCursor busy;
    // The closing false says that this is a new line and not an addition, which the refusal above
    // has already settled.
    UpisiStavkuRacunaPrivremeno(*m_db, lines, entry, state().SifraSkladistaZaliha, false);
    refreshDocument({ { entry.artikal } });
    return true;
}

// Returns what was written, or nothing when the line was refused or the clerk declined. In the
// second case prihvati skips the additional data and the refresh.
std::optional<WrittenLines> ArticleLineDialog::writeTemporaryLine(const ArticleLineEntry &entry)
{
    SalesDocumentWindow &w = document();
    const stock::DocumentLines lines = temporaryLines();
    const ExistingLine existing = postojecaStavka(*m_db, lines, entry);
    // A line with different tax cannot take up the new quantity, so there is nothing to ask; the
    // clerk is shown the existing row instead.
    if (existing == ExistingLine::OtherTax) {
        kit::inform(this, QStringLiteral("Ova stavka je već upisana."));
        showLineOf(w, entry);
        return std::nullopt;
    }
    if (existing == ExistingLine::SameTax
        && !kit::ask(this, QStringLiteral("Ovaj artikal je već upisan. Želite li dodati na postojeću stavku?")))
        return std::nullopt;
    // Tested after the duplicate check and before the ordinary write, since a used vehicle goes in
    // as two lines through its own routine.
    if (jePolovnoVozilo(*m_db, entry.artikal)) {
        if (!writeUsedVehicle(lines, entry))
            return std::nullopt;
        return WrittenLines { { entry.artikal }, true };
    }
    // Set only now, so the question above does not appear under a busy cursor.
    kit::BusyCursor busy;
    // When the clerk agreed to add, the last argument is true and the quantity joins the existing
    // line; otherwise a new line is written.
    UpisiStavkuRacunaPrivremeno(*m_db, lines, entry, state().SifraSkladistaZaliha, existing == ExistingLine::SameTax);
    return WrittenLines { { entry.artikal } };
}

// The new document's temporary lines, under the window's code.
stock::DocumentLines ArticleLineDialog::temporaryLines()
{
    // Read from the window on each call, so the lines go under the book and number shown at that
    // moment. The multiuser code keeps them apart from lines entered under another code.
    SalesDocumentWindow &w = document();
    return { w.SkladisteRacuna, w.bookCombo->boundValue().toInt(), w.Godina, w.numberEdit->text().toInt(),
        w.MultiuserRacun };
}

// A used vehicle is sold under the margin scheme: its price with tax is
// asked, and it goes in as its two lines.
bool ArticleLineDialog::writeUsedVehicle(const stock::DocumentLines &lines, const ArticleLineEntry &entry)
{
    const std::optional<QString> typed = kit::askNumber(this, upitCijenePolovnogVozila);
    // Cancelling the question gives up the whole line; nothing has been written by then.
    if (!typed)
        return false;
    // Converted outside the try below, so text that is no number is not reported as a line already
    // entered.
    const double cijenaSPorezom = core::requireNumber(*typed);
    try {
        kit::BusyCursor busy;
        UpisiPolovnoVoziloPrivremeno(*m_db, lines, entry, cijenaSPorezom, state().SifraSkladistaZaliha);
    } catch (const db::DbError &) {
        kit::inform(this, QStringLiteral("Ova stavka je već upisana."));
        return false;
    }
    return true;
}

// The article's additional data items, asked for each unit of the invoice
// line; a failure keeps the line and what was answered, and the window is
// not refreshed.
bool ArticleLineDialog::askAdditionalData(const ArticleLineEntry &entry)
{
    // Runs once per accepted line, after it is stored, with the entry's quantity. The callback
    // supplies the answers, so the storing routine itself needs no window.
    try {
        UpisiDodatnePodatke(*m_db, temporaryLines(), entry.artikal, entry.brojPrimke, entry.figures.kolicina,
            [this](const QString &prompt) { return askLineDatum(this, prompt); });
    } catch (const core::PostingError &error) {
        kit::showPostingError(this, error);
        return false;
    }
    return true;
}

// The line goes straight into the posted document, with its goods off the
// lot and its price change, in one transaction; a refusal leaves the
// document as it was and the dialog open with the entry.
bool ArticleLineDialog::writePostedLine(const ArticleLineEntry &entry)
{
    SalesDocumentWindow &w = document();
    const core::SalesDocumentKey k = w.documentKey();
    // The kind is dereferenced without a test, so this may be called only for a document under
    // correction, as prihvati does.
    const CorrectedDocument corrected { *postedKind(w), { k.skladiste, k.ira, k.godina, k.broj, 0 } };
    // Kept outside the try: an error from here goes to prihvati and is shown alone, without the
    // message about a failed transaction, as none has begun.
    if (external())
        provjeriGrupuPoreza(*m_db, entry);
    try {
        kit::BusyCursor busy;
        PrihvatiStavkuIspravka(*m_db, corrected, novaStavka(entry, 0), state().DebugMode);
    } catch (const core::PostingError &error) {
        // Two messages in turn: first the cause, then that the transaction failed. Returning false
        // makes prihvati leave the dialog open.
        kit::inform(this, error.message(), QMessageBox::Critical);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return false;
    }
    // Reached only after the posting succeeded. The packaging lines are read again along with the
    // articles, and the total is shown last, when both lists are up to date.
    for (core::SalesLines shown : { core::SalesLines::Artikli, core::SalesLines::Ambalaza })
        w.bindLines(shown, core::postedSalesLines(corrected.kind, shown, k, priceRights()));
    prikaziZbroj(w);
    return true;
}

void ArticleLineDialog::refreshDocument(const WrittenLines &written)
{
    prikaziNoveStavke(document(), written);
}

// Uses the company's database directly and not source(), which holds because the button is hidden
// over the external source.
void ArticleLineDialog::novaGrupa()
{
    stock::NewArticleGroupDialog(this).addRow();
    try {
        // Remembered before the list is filled again, as new rows drop the selection. The clerk's
        // earlier group is restored; a group just added is offered but not chosen.
        const QVariant chosen = groupCombo->boundValue();
        kit::showRows(groupRows, m_db->select(stock::upitGrupaArtikala()));
        groupCombo->bind(groupRows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        groupCombo->setBoundValue(chosen);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// Works like novaGrupa: the list is read again with the new condition in it, and the line keeps
// the condition it had.
void ArticleLineDialog::noviUvjet()
{
    masterdata::NewSalesConditionDialog(this).addRow();
    try {
        const QVariant chosen = conditionCombo->boundValue();
        kit::showRows(conditionRows, m_db->select(core::salesConditionListSql()));
        conditionCombo->bind(conditionRows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        conditionCombo->setBoundValue(chosen);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// The article list is read again however the new-article dialog was left, since its result is not
// examined.
void ArticleLineDialog::noviArtikal()
{
    stock::NewArticleDialog(this).exec();
    try {
        readArticles(std::nullopt, offeredLots());
        // On an invoice nothing is chosen for the clerk.
        if (isInvoiceCaption())
            return;
        // The article to choose is passed through the program state, not returned by the dialog.
        const ProgramState &s = state();
        articleCombo->setBoundValue(s.NoviArtikalSifra);
        // The code may not be among the rows the combo has at hand; then the name is put in as
        // text, so that the field still shows the article.
        if (articleCombo->currentIndex() < 0)
            articleCombo->setEditText(s.NoviArtikalNaziv);
        quantityEdit->setFocus();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::sales
