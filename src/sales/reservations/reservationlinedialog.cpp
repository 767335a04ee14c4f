#include "sales/reservations/reservationlinedialog.h"

#include "core/numberformat.h"
#include "core/saleslists.h"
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
#include "masterdata/newsalesconditiondialog.h"
#include "sales/lines/articleline.h"
#include "sales/lines/typedarticle.h"
#include "sales/reservations/reservationline.h"
#include "state/articlelists.h"
#include "state/programstate.h"
#include "stock/articles/articlenamingswitch.h"
#include "stock/articles/newarticledialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::sales {

namespace {

const QString notANumber = QStringLiteral("Nije ispravno upisan broj. Vrijednost će biti postavljena na nulu.");

QString shown(double kolicina)
{
    return core::formatNumber(kolicina, state().FormatBrojeva);
}

} // namespace

ReservationLineDialog::ReservationLineDialog(
    int skladiste, int godina, int brojRezervacije, int uvjetProdaje, QWidget *parent)
    : QDialog(parent)
    , articleCombo(kit::editableBoundCombo(this, "DBCombo1", "Izaberite artikal"))
    , conditionCombo(kit::boundCombo(
          this, "DBCombo2", "Izaberite uvjet prodaje ako se razlikuje od uvjeta prodaje za druge stavke"))
    , quantityEdit(kit::numberEdit(this, "Text2", "Upišite količinu artikla koju rezervirate"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prihvat upisa artikla"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa artikla"))
    , newArticleButton(kit::button(this, "Command4", "...", "Kliknite ovdje za upis novog artikla"))
    , newConditionButton(kit::button(this, "Command3", "...", "Kliknite ovdje za upis novog uvjeta prodaje"))
    , stockLabel(kit::label(this, "Label8", ""))
    , m_skladiste(skladiste)
    , m_godina(godina)
    , m_brojRezervacije(brojRezervacije)
    , articleRows(new kit::PagedRows(this))
    , conditionRows(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form95"));
    setWindowTitle(QStringLiteral("Upis"));
    setModal(true);
    stockLabel->setToolTip(QStringLiteral("Zaliha artikla (nabava iz koje trenutno skida + zbroj svih ostalih)"));
    // A list of many thousand articles is not measured row by row, nor
    // searched by Qt for the typed text: leaving it finds the article.
    articleCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    QObject::disconnect(articleCombo->lineEdit(), &QLineEdit::editingFinished, nullptr, nullptr);
    articleCombo->installEventFilter(this);
    // A scanned barcode is looked up once when the list is left, not a
    // page of the list per digit.
    articleCombo->seekAfterPause();
    m_naming = new stock::ArticleNamingSwitch(articleCombo, [this] { readArticles(); });
    for (QPushButton *button : { acceptButton, cancelButton, newArticleButton, newConditionButton })
        button->setAutoDefault(false);
    placeControls();

    kit::enterMovesFocus(this);
    kit::enterMovesTo(articleCombo, { quantityEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(quantityEdit, { acceptButton }, kit::EnterKey::Dropped);
    kit::selectAllOnFocus(quantityEdit);
    kit::checkNumberEntry(quantityEdit, shown(0));
    kit::whenLeft(quantityEdit, [this] { quantityLeft(); });
    connect(articleCombo, &QComboBox::activated, this, &ReservationLineDialog::articlePicked);
    connect(conditionCombo, &QComboBox::activated, this, &ReservationLineDialog::conditionChosen);
    connect(acceptButton, &QPushButton::clicked, this, &ReservationLineDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(newArticleButton, &QPushButton::clicked, this, &ReservationLineDialog::noviArtikal);
    connect(newConditionButton, &QPushButton::clicked, this, &ReservationLineDialog::noviUvjet);

    quantityEdit->setText(shown(0));
    kit::BusyCursor busy;
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(conditionRows, m_db->select(core::salesConditionListSql()));
        conditionCombo->bind(conditionRows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        // The line's condition is the reservation's until another is chosen.
        conditionCombo->setBoundValue(uvjetProdaje);
        conditionChosen();
        readArticles();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

ReservationLineDialog::~ReservationLineDialog()
{
    // The rows go before the connection they were read on.
    articleRows->clear();
    conditionRows->clear();
}

void ReservationLineDialog::placeControls()
{
    kit::placeOnScreen(this, 0.05, 0.3, 0.9, 0.4);
    newArticleButton->setFixedHeight(articleCombo->sizeHint().height());
    newConditionButton->setFixedHeight(conditionCombo->sizeHint().height());
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label1", "Artikal :"), 0.04, 0.04, 0.2)
        .place(articleCombo, 0.28, 0.04, 0.6)
        .place(newArticleButton, 0.88, 0.04, 0.04)
        .place(kit::label(this, "Label6", "Uvjet prodaje :"), 0.04, 0.16, 0.2)
        .place(conditionCombo, 0.28, 0.16, 0.6)
        .place(newConditionButton, 0.88, 0.16, 0.04)
        .place(kit::label(this, "Label2", "Količina :"), 0.04, 0.28, 0.2)
        .place(quantityEdit, 0.28, 0.28, 0.2)
        .place(kit::label(this, "Label7", "Stanje zaliha :"), 0.52, 0.28, 0.2)
        .place(stockLabel, 0.76, 0.28, 0.2)
        .place(cancelButton, 0.6, 0.76, 0.15)
        .place(acceptButton, 0.8, 0.76, 0.15);
    kit::setTabOrder({ articleCombo, conditionCombo, quantityEdit, acceptButton, cancelButton, newArticleButton,
        newConditionButton });
}

// Every article, whatever its stock, in the naming chosen last; a list
// that cannot be read is told.
void ReservationLineDialog::readArticles()
{
    if (!m_db)
        return;
    try {
        articleRows->read(*m_db, popisArtikala(m_naming->polja(), m_naming->raspored(), false, ArticleLots::Any, {}));
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // The article chosen stays chosen, and shown as it was.
    const QString typed = articleCombo->currentText();
    articleCombo->bind(articleRows, QStringLiteral("NAZIV1"), QStringLiteral("SIFRA"));
    articleCombo->setEditText(typed);
}

bool ReservationLineDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == articleCombo && kit::isLeaving(event) && isVisible())
        articleLeft();
    return QDialog::eventFilter(watched, event);
}

void ReservationLineDialog::articlePicked()
{
    const QVariant sifra = articleCombo->boundValue();
    if (sifra.isValid())
        chooseArticle(sifra.toInt());
}

// The article chosen shows its stock and unit; where they cannot be read
// the label keeps what it showed.
void ReservationLineDialog::chooseArticle(int artikal)
{
    m_artikal = artikal;
    m_shownArticle = articleCombo->currentText();
    if (!m_db)
        return;
    try {
        if (const std::optional<ReservationArticleStock> stanje
            = stanjeArtiklaRezervacije(*m_db, m_skladiste, m_godina, artikal))
            stockLabel->setText(shown(stanje->kolicina) + u' ' + stanje->jedinicaMjere);
    } catch (const Error &) { }
}

void ReservationLineDialog::articleLeft()
{
    if (!m_db)
        return;
    try {
        if (const std::optional<int> scanned = scannedArticle(*m_db, *articleCombo, m_naming->polja())) {
            chooseArticle(*scanned);
            return;
        }
        // The article chosen and shown as it was: nothing to look up.
        if (m_artikal != 0 && articleCombo->currentText() == m_shownArticle)
            return;
        if (const std::optional<int> found = typedArticle(*m_db, *articleCombo, m_naming->polja()))
            chooseArticle(*found);
        else
            // A text that names no article leaves none chosen, so that
            // "Prihvati" never writes one the list no longer shows.
            m_artikal = 0;
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// The line carries the tax treatment of the condition chosen last; one
// that cannot be read leaves the previous treatment.
void ReservationLineDialog::conditionChosen()
{
    if (!m_db)
        return;
    try {
        if (const std::optional<LineCondition> uvjet = uvjetProdaje(*m_db, conditionCombo->boundValue().toInt()))
            m_tipOporezivanja = uvjet->tipOporezivanja;
    } catch (const Error &) { }
}

// The quantity is kept as typed and shown in the company's format; a
// field left empty, with a lone sign or a number beyond any typed one is
// set to 0.
void ReservationLineDialog::quantityLeft()
{
    if (const std::optional<double> kolicina = core::readNumber(quantityEdit->text())) {
        m_kolicina = *kolicina;
        quantityEdit->setText(shown(m_kolicina));
        return;
    }
    kit::inform(this, notANumber);
    m_kolicina = 0;
    quantityEdit->setText(shown(0));
    quantityEdit->selectAll();
}

void ReservationLineDialog::prihvati()
{
    if (!m_db)
        return;
    // A quantity typed and not yet left counts as left.
    if (quantityEdit->text() != shown(m_kolicina))
        quantityLeft();
    const ProgramState &s = state();
    try {
        kit::BusyCursor busy;
        UpisiStavkuRezervacijePrivremeno(*m_db,
            { m_skladiste, m_godina, m_brojRezervacije, m_artikal, m_kolicina, m_tipOporezivanja, s.MultiuserSifra },
            s.FormatBrojeva);
    } catch (const ReservationLineRefused &refused) {
        kit::inform(this, refused.message());
        switch (refused.reason()) {
        case ReservationLineRefused::Reason::NoArticle:
            articleCombo->setFocus();
            return;
        case ReservationLineRefused::Reason::Quantity:
            quantityEdit->setFocus();
            return;
        case ReservationLineRefused::Reason::AlreadyEntered:
            // The article is on the reservation: the dialog goes on as
            // after a line written.
            break;
        }
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    emit lineWritten();
    if (s.ZatvaranjeProzoraNakonStavke)
        accept();
    else
        articleCombo->setFocus();
}

void ReservationLineDialog::noviArtikal()
{
    stock::NewArticleDialog(this).exec();
    const ProgramState &s = state();
    readArticles();
    // The article added last in this run, none before any was added.
    articleCombo->setBoundValue(s.NoviArtikalSifra);
    if (articleCombo->currentIndex() < 0)
        articleCombo->setEditText(s.NoviArtikalNaziv);
    chooseArticle(s.NoviArtikalSifra);
    quantityEdit->setFocus();
}

void ReservationLineDialog::noviUvjet()
{
    masterdata::NewSalesConditionDialog(this).addRow();
    if (!m_db)
        return;
    const QVariant chosen = conditionCombo->boundValue();
    try {
        kit::showRows(conditionRows, m_db->select(core::salesConditionListSql()));
        conditionCombo->bind(conditionRows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        conditionCombo->setBoundValue(chosen);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::sales
