/*
 * Shows the modal dialog in which the user completes a document's header, and carries out the
 * posting or correction. The constructor builds the controls, lays them out, loads the lists and
 * hides what the kind has no use for; the caller then calls fill and exec. On accept, fields
 * gathers the texts, provjeriZaglavlje checks them, and the dialog either rewrites the stored
 * header or posts the document. After a posting come payment, printing and the removal of
 * temporary lines. m_captions ties a field to its label, so that both are shown or hidden
 * together.
 */
#include "sales/posting/salesheaderdialog.h"

#include "core/money.h"
#include "core/multiuser.h"
#include "core/numberformat.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "masterdata/paymentmethodsdialog.h"
#include "sales/correction/headercorrection.h"
#include "sales/posting/afterposting.h"
#include "sales/posting/salesposting.h"
#include "state/programstate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>

#include <algorithm>
#include <limits>

namespace velto::sales {

namespace {

// Hands back the same pointer with its own type, so a control can be created and named within the
// constructor's initialiser list. Tool tips are read as UTF-8 because they hold Croatian letters.
template <typename T> T *named(T *control, const char *name, const char *toolTip = nullptr)
{
    control->setObjectName(QLatin1String(name));
    if (toolTip)
        control->setToolTip(QString::fromUtf8(toolTip));
    return control;
}

// A list whose edit line takes any text: the header stores the text.
QComboBox *freeList(QWidget *parent, const char *name, const char *toolTip = nullptr)
{
    auto *combo = named(new QComboBox(parent), name, toolTip);
    combo->setEditable(true);
    // Without this, Enter would add the typed text to the list as a new item.
    combo->setInsertPolicy(QComboBox::NoInsert);
    kit::selectAllOnFocus(combo->lineEdit());
    return combo;
}

// Selecting the whole text on focus lets the user replace a filled-in value by simply typing.
QLineEdit *field(QWidget *parent, const char *name, const char *toolTip = nullptr)
{
    QLineEdit *edit = kit::lineEdit(parent, name, toolTip);
    kit::selectAllOnFocus(edit);
    return edit;
}

// Reloads a list without losing what stands in its edit line. The combo must already be editable,
// since setEditText does nothing on one that is not.
void fillList(QComboBox *combo, db::Database &db, const QString &sql)
{
    // Kept aside because clear() empties the edit line and the first item added would then fill
    // it: "virmanom" would give way to the first name in the list.
    const QString text = combo->currentText();
    combo->clear();
    QSqlQuery q = db.exec(sql);
    while (q.next())
        combo->addItem(q.value(0).toString());
    combo->setEditText(text);
}

const char deliveryTip[] = "Upišite ovdje adresu za isporuku ako se razlikuje od kupca";

} // namespace

// The controls have the dialog or printFrame as parent, and Qt deletes them with it. Members are
// initialised in the order of their declaration, so printFrame has to be declared before the boxes
// created inside it.
SalesHeaderDialog::SalesHeaderDialog(
    db::Database &db, const ProdajniDokument &document, bool correction, double ukupnoDokumenta, QWidget *parent)
    : QDialog(parent)
    , customerName(named(new QLabel(this), "Label2"))
    , customerAddress(named(new QLabel(this), "Label3"))
    , customerPlace(named(new QLabel(this), "Label4"))
    , deliveryName(field(this, "Text1", deliveryTip))
    , deliveryAddress(field(this, "Text2", deliveryTip))
    , deliveryPlace(field(this, "Text3", deliveryTip))
    , bankAccount(named(new QComboBox(this), "DBCombo2", "Izaberite žiro račun"))
    , orderNumber(field(this, "Text4", "Upišite broj narudžbe koju Vam je dao kupac (nije obavezno)"))
    , deliveryDate(field(this, "Text5", "Upišite datum isporuke (nije obavezno)"))
    , deliveryMethod(freeList(this, "DBCombo3", "Izaberite ili upišite način isporuke"))
    , takenBy(field(this, "Text7", "Upišite tko je robu preuzeo (nije obavezno)"))
    , deliveryNote(field(this, "Text8", "Upišite broj otpremnice (nije obavezno)"))
    , paymentDays(field(this, "Text9", "Upišite broj dana odgode plaćanja"))
    , dueDate(field(this, "Text10", "Upišite datum"))
    , paymentMethod(freeList(this, "DBCombo4"))
    , paymentMethodsButton(kit::button(this, "Command4", "..."))
    , paymentReference(field(this, "Text12", "Upišite poziv na broj (nije obavezno)"))
    , alreadyPaid(field(this, "Text13", "Upišite iznos koji je već plaćen"))
    , additionalText(named(new QPlainTextEdit(this), "Text14", "Upišite dodatni tekst (nije obavezno)"))
    , storedTextsButton(
          kit::button(this, "Command3", "...", "Kliknite ovdje za izbor iz već definiranih dodatnih tekstova"))
    , storedTexts(named(new QComboBox(this), "Dbcombo1", "Dvaput kliknite ili pritisnite Enter za izbor"))
    , printFrame(named(new QGroupBox(QStringLiteral("Ispis"), this), "Frame1"))
    , printInvoice(
          kit::checkBox(printFrame, "Check2", " računa", "Kliknite ovdje za ispis računa odmah nakon proknjižavanja"))
    , printInvoiceDeliveryNote(kit::checkBox(printFrame, "Check3", " računa-otpremnice",
          "Kliknite ovdje za ispis računa-otpremnice odmah nakon proknjižavanja"))
    , printDeliveryNote(kit::checkBox(
          printFrame, "Check4", " otpremnice", "Kliknite ovdje za ispis otpremnice odmah nakon proknjižavanja"))
    , printForeignCurrency(kit::checkBox(printFrame, "Check5", " deviznog računa"))
    , copies(kit::lineEdit(printFrame, "Text15"))
    , printDocument(
          kit::checkBox(this, "Check1", " Ispis ponude", "Kliknite ovdje za ispis odmah nakon proknjižavanja"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za knjiženje"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od knjiženja"))
    , m_db(db)
    , m_document(document)
    , m_correction(correction)
    , m_ukupno(ukupnoDokumenta)
{
    setObjectName(QStringLiteral("Form26"));
    setModal(true);
    // Made editable before fillLists runs, because fillList writes the edit line back.
    bankAccount->setEditable(true);
    bankAccount->setInsertPolicy(QComboBox::NoInsert);
    storedTexts->setEditable(true);
    storedTexts->setInsertPolicy(QComboBox::NoInsert);
    storedTexts->hide();
    // These defaults stand until fill replaces them. For a delivery note fill leaves them alone,
    // and they stay in the hidden fields without being checked or stored.
    paymentDays->setText(QStringLiteral("15"));
    alreadyPaid->setText(QStringLiteral("0"));
    copies->setText(QStringLiteral("1"));
    paymentMethod->setEditText(QStringLiteral("virmanom"));
    printForeignCurrency->hide();
    printDocument->hide();
    const ProgramState &s = state();
    printInvoice->setChecked(s.PostavkaIspisRacuna);
    printInvoiceDeliveryNote->setChecked(s.PostavkaIspisRacunaOtpremnice);
    printDeliveryNote->setChecked(s.PostavkaIspisOtpremnice);
    // Buttons in a QDialog are auto-default, and Enter in a field would press one. The loop
    // reaches the buttons that exist by now, so a button created later needs the same call.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);

    // layOut comes before shapeForKind, which looks up the labels that layOut puts into
    // m_captions.
    layOut();
    fillLists();
    shapeForKind();

    kit::whenLeft(paymentDays, [this] { dueDateFromTerm(); });
    // textEdited is sent for the user's typing and not for setText, so the correction made in
    // checkCopies does not call it again.
    connect(copies, &QLineEdit::textEdited, this, &SalesHeaderDialog::checkCopies);
    kit::whenLeft(copies, [this] { wholeCopies(); });
    // Enter in the copies neither moves on nor posts.
    kit::keepEnter(copies);
    connect(storedTextsButton, &QPushButton::clicked, this, &SalesHeaderDialog::openStoredTexts);
    // Both choosing an entry and leaving the list take the text; takeStoredText sees to it that
    // the second of the two does nothing.
    connect(storedTexts, &QComboBox::activated, this, &SalesHeaderDialog::takeStoredText);
    kit::whenLeft(storedTexts, [this] { takeStoredText(); });
    connect(paymentMethodsButton, &QPushButton::clicked, this, &SalesHeaderDialog::editPaymentMethods);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Connected to prihvati and not to accept, so that refused fields or a failed posting keep the
    // dialog open.
    connect(acceptButton, &QPushButton::clicked, this, &SalesHeaderDialog::prihvati);

    // Going on from the order number, the user reaches the accept button after the payment fields;
    // the delivery address, bank account and print choices come after the buttons.
    kit::setTabOrder({ orderNumber, deliveryDate, deliveryMethod, takenBy, deliveryNote, paymentDays, dueDate,
        paymentMethod, paymentReference, alreadyPaid, acceptButton, cancelButton, deliveryName, deliveryAddress,
        deliveryPlace, bankAccount, additionalText, storedTextsButton, printInvoice, printInvoiceDeliveryNote,
        printDeliveryNote, copies, printDocument, storedTexts, printForeignCurrency, paymentMethodsButton });
    kit::enterMovesFocus(this);
    kit::placeOnScreen(this, 0.05, 0.1, 0.9, 0.8);
}

void SalesHeaderDialog::layOut()
{
    const auto label = [this](const char *name, const char *text) { return kit::label(this, name, text); };
    auto *p = new kit::Proportions(this);
    const struct
    {
        QLabel *caption;
        QWidget *field;
        double captionLeft;
        double fieldLeft;
        double fieldWidth;
    } pairs[] = {
        { label("Label18", "Žiro račun :"), bankAccount, 0.04, 0.28, 0.68 },
        { label("Label6", "Broj narudžbe :"), orderNumber, 0.04, 0.28, 0.2 },
        { label("Label7", "Datum isporuke :"), deliveryDate, 0.04, 0.28, 0.2 },
        { label("Label8", "Način isporuke :"), deliveryMethod, 0.04, 0.28, 0.2 },
        { label("Label9", "Robu preuzeo :"), takenBy, 0.04, 0.28, 0.2 },
        { label("Label10", "Otpremnica :"), deliveryNote, 0.04, 0.28, 0.2 },
        { label("Label11", "Rok pl. (dana) :"), paymentDays, 0.52, 0.76, 0.2 },
        { label("Label12", "Dospijeće računa :"), dueDate, 0.52, 0.76, 0.2 },
        { label("Label13", "Način plaćanja :"), paymentMethod, 0.52, 0.76, 0.17 },
        { label("Label14", "Poziv na broj :"), paymentReference, 0.52, 0.76, 0.2 },
        { label("Label15", "Već plaćeno :"), alreadyPaid, 0.52, 0.76, 0.2 },
    };
    // One top for each row of pairs, in the same order: the bank account, then five rows on the
    // left and five on the right at equal heights. A pair added above needs its top here, or the
    // loop reads past the end.
    const double tops[] = { 0.28, 0.35, 0.42, 0.49, 0.56, 0.63, 0.35, 0.42, 0.49, 0.56, 0.63 };
    int row = 0;
    for (const auto &pair : pairs) {
        m_captions.insert(pair.field, pair.caption);
        p->place(pair.caption, pair.captionLeft, tops[row], 0.2)
            .place(pair.field, pair.fieldLeft, tops[row], pair.fieldWidth);
        ++row;
    }
    QLabel *textCaption = label("Label16", "Dodatni tekst :");
    m_captions.insert(additionalText, textCaption);
    // Some controls share a place on purpose. storedTexts lies over the top of additionalText and
    // is shown while a text is being chosen; printDocument lies over printFrame, and shapeForKind
    // shows at most one of them.
    p->place(label("Label1", "Kupac :"), 0.04, 0.01, 0.45)
        .place(label("Label5", "Isporuka na naslov :"), 0.51, 0.01, 0.45)
        .place(customerName, 0.04, 0.07, 0.45)
        .place(deliveryName, 0.51, 0.07, 0.45)
        .place(customerAddress, 0.04, 0.14, 0.45)
        .place(deliveryAddress, 0.51, 0.14, 0.45)
        .place(customerPlace, 0.04, 0.21, 0.45)
        .place(deliveryPlace, 0.51, 0.21, 0.45)
        .place(paymentMethodsButton, 0.93, 0.49, 0.03)
        .place(textCaption, 0.04, 0.70, 0.2)
        .place(additionalText, 0.28, 0.70, 0.65, 0.14)
        .place(storedTexts, 0.28, 0.70, 0.65)
        .place(storedTextsButton, 0.93, 0.70, 0.03, 0.14)
        .place(printFrame, 0.04, 0.84, 0.5, 0.15)
        .place(printDocument, 0.2, 0.85, 0.3)
        .place(cancelButton, 0.61, 0.90, 0.15)
        .place(acceptButton, 0.81, 0.90, 0.15);
    kit::tabAfter(paymentMethod, paymentMethodsButton);
    p->apply();

    // The print choices stand one below another, closely, so that the
    // frame's share of the dialog holds them on a laptop's screen; the
    // number of copies beside the lower two.
    auto *frame = new QGridLayout(printFrame);
    const QMargins margins = frame->contentsMargins();
    frame->setContentsMargins(margins.left(), 0, margins.right(), 2);
    frame->setVerticalSpacing(0);
    frame->addWidget(printInvoice, 0, 0);
    frame->addWidget(printInvoiceDeliveryNote, 1, 0);
    frame->addWidget(printDeliveryNote, 2, 0);
    frame->addWidget(printForeignCurrency, 3, 0);
    frame->addWidget(kit::label(printFrame, "Label17", "Broj kopija :"), 2, 1, 2, 1);
    frame->addWidget(copies, 2, 2, 2, 1);
    // Spare width is divided 3 : 2 : 1 among check boxes, caption and field, so 600 extra pixels
    // give 300, 200 and 100.
    frame->setColumnStretch(0, 3);
    frame->setColumnStretch(1, 2);
    frame->setColumnStretch(2, 1);
}

// Called from the constructor, so a failed query is shown here and the dialog still opens. Lists
// loaded before the failure keep their entries, the later ones stay empty, and their edit lines
// still take typed text.
void SalesHeaderDialog::fillLists()
{
    try {
        fillList(storedTexts, m_db, QStringLiteral("SELECT TEKST FROM DODATNI_TEKSTOVI_ZA_RACUNE ORDER BY TEKST"));
        fillList(bankAccount, m_db, QStringLiteral("SELECT ZIRO_RACUN FROM ZIRO_RACUNI ORDER BY ZIRO_RACUN"));
        fillList(deliveryMethod, m_db, QStringLiteral("SELECT NAZIV FROM NACINI_ISPORUKE ORDER BY NAZIV"));
        fillPaymentMethods();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// Kept apart from the other lists so that editPaymentMethods can reload this one alone. It lets a
// database error through to its caller.
void SalesHeaderDialog::fillPaymentMethods()
{
    fillList(paymentMethod, m_db, QStringLiteral("SELECT NAZIV FROM NACINI_PLACANJA ORDER BY NAZIV"));
}

void SalesHeaderDialog::setFieldVisible(QWidget *field, bool visible)
{
    field->setVisible(visible);
    // value() gives null for a field without a registered caption, and then just the field
    // changes.
    if (QLabel *label = m_captions.value(field))
        label->setVisible(visible);
}

// Expects layOut to have run. Hiding a field does not empty it: fields still reads the hidden
// ones, so whatever fill or the constructor put there goes along.
void SalesHeaderDialog::shapeForKind()
{
    const core::SalesDocument kind = m_document.vrsta;
    const bool invoice = core::isInvoice(kind);
    const bool deliveryNoteKind = kind == core::SalesDocument::Otpremnica;
    const bool payment = !deliveryNoteKind;
    const char16_t *title = invoice              ? u"Zaglavlje računa"
        : kind == core::SalesDocument::Ponuda    ? u"Zaglavlje ponude"
        : kind == core::SalesDocument::Predracun ? u"Zaglavlje predračuna"
                                                 : u"Zaglavlje otpremnice";
    setWindowTitle(QString::fromUtf16(title));
    // The caption changes but the field does not: for these kinds the date is still checked as the
    // due date and stored in the same column.
    if (QLabel *due = m_captions.value(dueDate); due && kind == core::SalesDocument::Ponuda)
        due->setText(QStringLiteral("Ponuda vrijedi do :"));
    else if (due && kind == core::SalesDocument::Predracun)
        due->setText(QStringLiteral("Predračun vrijedi do :"));

    setFieldVisible(bankAccount, payment);
    setFieldVisible(deliveryDate, invoice || kind == core::SalesDocument::Ponuda);
    setFieldVisible(takenBy, invoice || deliveryNoteKind);
    setFieldVisible(deliveryNote, invoice);
    // The casts give the list a single element type; the pointers are of different classes and a
    // braced list could not be deduced from them.
    for (QWidget *w :
        { static_cast<QWidget *>(paymentDays), static_cast<QWidget *>(dueDate), static_cast<QWidget *>(paymentMethod),
            static_cast<QWidget *>(paymentReference), static_cast<QWidget *>(alreadyPaid) })
        setFieldVisible(w, payment);
    storedTextsButton->setVisible(payment);
    // It edits the payment methods: without their list it would stand
    // beside the delivery method.
    paymentMethodsButton->setVisible(payment);

    // A new invoice gets the frame with its several print choices, the other kinds the single box.
    // A correction shows neither.
    printFrame->setVisible(invoice && !m_correction);
    printForeignCurrency->setVisible(invoice && !m_correction);
    printDocument->setVisible(!invoice && !m_correction);
    if (kind == core::SalesDocument::Predracun)
        printDocument->setText(QStringLiteral(" Ispis predračuna"));
    if (deliveryNoteKind) {
        printDocument->setText(QStringLiteral("Ispis otpremnice"));
        // The box was ticked from the settings in the constructor, and afterPosting reads it even
        // while it is hidden.
        printInvoice->setChecked(false);
    }
}

// To be called before exec. List texts are set through the edit line, so a stored value that is no
// longer in the list still appears.
void SalesHeaderDialog::fill(const KupacZaglavlja &kupac, const PoljaZaglavlja &p)
{
    customerName->setText(kupac.naziv);
    customerAddress->setText(kupac.adresa);
    customerPlace->setText(kupac.mjesto);
    deliveryName->setText(p.isporukaNaziv);
    deliveryAddress->setText(p.isporukaAdresa);
    deliveryPlace->setText(p.isporukaMjesto);
    orderNumber->setText(p.narudzbenica);
    deliveryMethod->setEditText(p.nacinIsporuke);
    takenBy->setText(p.robuPreuzeo);
    additionalText->setPlainText(p.dodatniTekst);
    // A delivery note's header has no payment columns, so the fields below keep what the
    // constructor gave them.
    if (m_document.vrsta == core::SalesDocument::Otpremnica)
        return;
    bankAccount->setEditText(p.ziroRacun);
    deliveryDate->setText(p.datumIsporuke);
    deliveryNote->setText(p.otpremnica);
    paymentDays->setText(p.rokPlacanja);
    dueDate->setText(p.dospijece);
    paymentMethod->setEditText(p.nacinPlacanja);
    paymentReference->setText(p.pozivNaBroj);
    alreadyPaid->setText(p.vecPlaceno);
}

// Returns the texts exactly as they stand, neither trimmed nor parsed; provjeriZaglavlje and
// stupciZaglavlja do the reading.
PoljaZaglavlja SalesHeaderDialog::fields() const
{
    PoljaZaglavlja p;
    p.isporukaNaziv = deliveryName->text();
    p.isporukaAdresa = deliveryAddress->text();
    p.isporukaMjesto = deliveryPlace->text();
    p.ziroRacun = bankAccount->currentText();
    p.narudzbenica = orderNumber->text();
    p.datumIsporuke = deliveryDate->text();
    p.nacinIsporuke = deliveryMethod->currentText();
    p.robuPreuzeo = takenBy->text();
    p.otpremnica = deliveryNote->text();
    p.rokPlacanja = paymentDays->text();
    p.dospijece = dueDate->text();
    p.nacinPlacanja = paymentMethod->currentText();
    p.pozivNaBroj = paymentReference->text();
    p.vecPlaceno = alreadyPaid->text();
    p.dodatniTekst = additionalText->toPlainText();
    return p;
}

// Runs when the user leaves the term field and overwrites the due date, a typed one included. An
// unreadable term leaves the due date as it is.
void SalesHeaderDialog::dueDateFromTerm()
{
    const std::optional<double> days = core::readNumber(paymentDays->text());
    if (!days)
        return;
    const double whole = core::roundToEven(*days, 0);
    // Terms outside the 16-bit range are ignored, which also keeps the cast below within bounds:
    // 40000 changes nothing, while a negative term within the range gives a date before the
    // document's.
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max()
        || !m_document.datum.isValid())
        return;
    dueDate->setText(core::formatDate(m_document.datum.addDays(qint64(whole))));
}

// Runs at each edit, so texts that may still grow into a number, nothing at all or a lone minus,
// have to pass. Something like "12a" is replaced with 0.
void SalesHeaderDialog::checkCopies()
{
    const QString text = copies->text();
    const QString bare = text.trimmed();
    if (bare.isEmpty() || bare == u"-" || core::readNumber(text))
        return;
    kit::inform(this, QStringLiteral("Nije ispravno upisan broj. Vrijednost će biti postavljena na nulu."));
    copies->setText(QStringLiteral("0"));
    // With the zero selected, the next key replaces it instead of being added to it.
    copies->selectAll();
}

// Tidies the number once the field is left: 2,6 becomes 3. An empty field or a lone sign cannot be
// read and stays as typed.
void SalesHeaderDialog::wholeCopies()
{
    if (const std::optional<double> n = core::readNumber(copies->text()))
        copies->setText(QString::number(qint64(core::roundTo(*n, 0))));
}

void SalesHeaderDialog::openStoredTexts()
{
    if (storedTexts->isVisible())
        return;
    storedTexts->show();
    // The list shares its place with the additional text and must be brought to the front to be
    // seen.
    storedTexts->raise();
    // The list needs the focus here, because losing it is one of the ways its text is taken.
    storedTexts->setFocus();
}

void SalesHeaderDialog::takeStoredText()
{
    // Once the list is hidden, a second call changes nothing, so text edited after a choice is not
    // overwritten.
    if (!storedTexts->isVisible())
        return;
    // The stored text replaces the whole additional text; it is not added to it.
    additionalText->setPlainText(storedTexts->currentText());
    storedTexts->hide();
}

void SalesHeaderDialog::editPaymentMethods()
{
    masterdata::PaymentMethodsDialog::open(this);
    try {
        // The methods may have changed in the dialog, so the list is read again; fillList keeps
        // the method already entered in the edit line.
        fillPaymentMethods();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// Tells prihvati where to put the cursor after a refusal. The result is used there without a test
// for null, so a new value of PoljeZaglavlja needs its case here.
QWidget *SalesHeaderDialog::fieldOf(PoljeZaglavlja field) const
{
    switch (field) {
    case PoljeZaglavlja::IsporukaNaziv:
        return deliveryName;
    case PoljeZaglavlja::IsporukaAdresa:
        return deliveryAddress;
    case PoljeZaglavlja::IsporukaMjesto:
        return deliveryPlace;
    case PoljeZaglavlja::ZiroRacun:
        return bankAccount;
    case PoljeZaglavlja::DatumIsporuke:
        return deliveryDate;
    case PoljeZaglavlja::RokPlacanja:
        return paymentDays;
    case PoljeZaglavlja::Dospijece:
        return dueDate;
    case PoljeZaglavlja::VecPlaceno:
        return alreadyPaid;
    }
    return nullptr;
}

// The texts are read once and that same copy is checked and then posted, so nothing unchecked
// reaches the database. A refusal shows its message, moves to the field and leaves the dialog
// open.
void SalesHeaderDialog::prihvati()
{
    const PoljaZaglavlja polja = fields();
    if (const std::optional<OdbijenoPolje> refused = provjeriZaglavlje(m_document.vrsta, polja)) {
        kit::inform(this, refused->poruka);
        fieldOf(refused->polje)->setFocus();
        return;
    }
    // A correction returns from this branch without setting m_posted, and so does not close the
    // document window behind the dialog.
    if (m_correction) {
        try {
            // Declared inside the try block, so it is destroyed before a catch block shows its
            // message.
            kit::BusyCursor busy;
            IspraviZaglavlje(m_db, m_document, polja);
        } catch (const core::PostingError &error) {
            kit::showPostingError(this, error);
        }
        accept();
        return;
    }

    const ProgramState &s = state();
    // The values are matched to the members of PostavkeKnjizenja by position, so their order here
    // must follow the order of declaration.
    const PostavkeKnjizenja postavke {
        s.Korisnik, s.SkladisnaMetoda, s.MultiuserSifraProizvodnje, s.DebugMode, s.SifraSkladistaZaliha };
    // Declared outside the try block because its number is needed after the posting has succeeded.
    ProknjizeniDokument posted;
    try {
        kit::BusyCursor busy;
        posted = KnjiziProdajniDokument(m_db, m_document, polja, postavke);
    } catch (const Error &error) {
        // The window, its lines and the stock are as before the press.
        kit::inform(this, error.message(), QMessageBox::Critical);
        // A PostingError also names the step that failed, which is shown as a second message
        // between the error's own text and the general one.
        if (const auto *step = dynamic_cast<const core::PostingError *>(&error))
            kit::inform(this, step->step(), QMessageBox::Critical);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        // The dialog stays open with its fields untouched, so the user can change something and
        // press accept again.
        return;
    }
    // Set as soon as the posting has returned, ahead of payment and printing, so the caller learns
    // of it whatever the user does there.
    m_posted = true;
    afterPosting(posted.broj, posted.promijenjenBroj);
    accept();
}

// The document is committed: what follows reports its own failures and
// the dialog closes all the same, so that the document is never posted a
// second time from this window.
void SalesHeaderDialog::afterPosting(int broj, bool changedNumber)
{
    // Payment concerns invoices alone. It is given the document total passed to the constructor
    // and the amount already paid, read again from its field with 0 for an unreadable text.
    if (core::isInvoice(m_document.vrsta))
        naplatiRacun(this, m_document, broj, m_ukupno, core::readNumber(alreadyPaid->text()).value_or(0),
            state().MaloprodajnoSkladiste);
    // The boxes are read as they stand, visible or not.
    IzboriIspisa izbori;
    izbori.dokument = printDocument->isChecked();
    izbori.racun = printInvoice->isChecked();
    izbori.racunOtpremnica = printInvoiceDeliveryNote->isChecked();
    izbori.otpremnica = printDeliveryNote->isChecked();
    izbori.devizniRacun = printForeignCurrency->isChecked();
    // Copies as a whole number of the 16 bits the field was made for; an
    // empty field or a lone sign prints none.
    izbori.kopija = int(std::clamp(core::roundTo(core::readNumber(copies->text()).value_or(0), 0), 0.0, 32767.0));
    ispisiDokument(this, m_document, broj, izbori);
    // Caught here because an error leaving this method would skip the accept() in prihvati and
    // keep the dialog open over a committed document.
    try {
        core::ObrisiPrivremene(m_db, core::PrivremeneStavke::Racuni, state().MultiuserSifra);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // Told last, with the number the document was really posted under.
    if (changedNumber)
        kit::inform(this, porukaPromijenjenogBroja(m_document.vrsta, broj));
}

} // namespace velto::sales
