/*
 * Asks the cashier how a posted receipt is paid and books the answer over a database connection of
 * its own. Typed keys pass through eventFilter, each amount is checked when its field is left, and
 * prihvati compares the sum with the amount due before it calls KnjiziNaplatu in a transaction.
 * The dialog is accepted only after the commit. The cash amount is held twice, as shown text and
 * as m_gotovinaTocno, and checkAmount brings the second in line with the first.
 */
#include "pos/receiptpaymentdialog.h"

#include "core/numberformat.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "ledgers/invoicepaymentrows.h"
#include "pos/customerdisplay.h"
#include "state/programstate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::pos {

namespace {

const QString invalidAmountMessage =
    QStringLiteral("Nije ispravno upisan broj. Vrijednost će biti postavljena na nulu.");
const QString cancelQuestion = QStringLiteral("Želite li odustati od naplate računa ?");

QString formatted(double value)
{
    return core::formatNumber(value, state().FormatBrojeva);
}

// Only what can make a number is typed into an amount field.
bool typesAmount(const QString &text)
{
    // Looks at single characters only: "1-2" passes here, and whether the whole text is a number
    // is decided when the field is left.
    for (QChar c : text)
        if (!c.isDigit() && c != u',' && c != u'.' && c != u'-')
            return false;
    return true;
}

} // namespace

ReceiptPaymentDialog::ReceiptPaymentDialog(const PaymentTarget &target, QWidget *parent)
    : QDialog(parent)
    , m_target(target)
    , m_cardTypes(new QSqlQueryModel(this))
    , m_gotovina(kit::numberEdit(this, "Text1"))
    , m_cekovi(kit::numberEdit(this, "Text2"))
    , m_kartica(kit::numberEdit(this, "Text3"))
    , m_tipKartice(kit::boundCombo(this, "DBCombo1", "Izaberite tip kartice"))
    , m_kupacJeDao(kit::numberEdit(this, "Text4"))
    , m_zaVratiti(kit::label(this, "Label6", ""))
    , m_prihvati(kit::button(this, "Command1", "Prihvati",
                             "Kliknite ovdje za knjiženje naplate maloprodajnog računa"))
    , m_odustani(kit::button(this, "Command2", "Odustani",
                             "Kliknite ovdje ako ne želite proknjižiti naplatu maloprodajnog računa"))
{
    setObjectName(QStringLiteral("Form117"));
    setWindowTitle(QStringLiteral("Naplata maloprodajnog računa"));
    setModal(true);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    setFont(font);
    m_zaVratiti->setStyleSheet(QStringLiteral("color: blue"));

    QLabel *gotovinaLabel = kit::label(this, "Label1", "Gotovina :");
    QLabel *ceckoviLabel = kit::label(this, "Label2", "Čekovi :");
    QLabel *karticaLabel = kit::label(this, "Label3", "Kartica :");
    QLabel *kupacLabel = kit::label(this, "Label4", "Kupac je dao :");
    QLabel *vratitiLabel = kit::label(this, "Label5", "Za vratiti :");

    // Opened before readCardTypes, which reads over it. An Error thrown here ends the constructor
    // and is reported by platiRacun.
    m_db = std::make_unique<db::Database>(state().PutanjaBaze);
    readCardTypes();

    kit::placeOnScreen(this, 0.1, 0.15, 0.8, 0.7);
    auto *proportions = new kit::Proportions(this);
    proportions->place(gotovinaLabel, 0.05, 0.10, 0.2)
        .place(m_gotovina, 0.3, 0.10, 0.3)
        .place(ceckoviLabel, 0.05, 0.23, 0.2)
        .place(m_cekovi, 0.3, 0.23, 0.3)
        .place(karticaLabel, 0.05, 0.36, 0.2)
        .place(m_kartica, 0.3, 0.36, 0.3)
        .place(m_tipKartice, 0.65, 0.36, 0.3)
        .place(kupacLabel, 0.05, 0.52, 0.2)
        .place(m_kupacJeDao, 0.3, 0.52, 0.3)
        .place(vratitiLabel, 0.05, 0.65, 0.2)
        .place(m_zaVratiti, 0.3, 0.65, 0.3)
        .place(m_odustani, 0.3, 0.82, 0.3)
        .place(m_prihvati, 0.65, 0.82, 0.3);

    // Enter walks the fields to "Prihvati", which a further Enter presses:
    // at the till, what the customer gave, Enter, Enter.
    for (QPushButton *b : {m_prihvati, m_odustani})
        b->setAutoDefault(false);
    kit::setTabOrder({m_kupacJeDao, m_prihvati, m_gotovina, m_cekovi, m_kartica, m_tipKartice, m_odustani});
    kit::enterMovesFocus(this);
    kit::enterMovesTo(m_gotovina, {m_cekovi}, kit::EnterKey::Dropped);
    kit::enterMovesTo(m_cekovi, {m_kartica}, kit::EnterKey::Dropped);
    kit::enterMovesTo(m_kartica, {m_tipKartice}, kit::EnterKey::Dropped);
    // Here Enter departs from the tab order, which goes from the card type to "Odustani": after
    // the parts of the payment comes what the customer gave, then "Prihvati".
    kit::enterMovesTo(m_tipKartice, {m_kupacJeDao}, kit::EnterKey::Dropped);
    kit::enterMovesTo(m_kupacJeDao, {m_prihvati}, kit::EnterKey::Dropped);

    const QString zero = formatted(0);
    for (QLineEdit *field : {m_gotovina, m_cekovi, m_kartica, m_kupacJeDao}) {
        field->setText(zero);
        kit::selectAllOnFocus(field);
        field->installEventFilter(this);
        kit::whenLeft(field, [this, field] { checkAmount(field); });
    }
    // The list needs the filter only for Up and Down, which would otherwise change the chosen
    // type.
    m_tipKartice->installEventFilter(this);
    // The change is worked out when this field is left, the last amount on the way of Enter.
    kit::whenLeft(m_kupacJeDao, [this] { showChange(); });

    // The opener's amount: shown by the number format, kept exact for the
    // cash rows.
    m_gotovina->setText(formatted(target.pocetnaGotovina));
    // Starts equal to the cash part, which is why the change can start at zero.
    m_kupacJeDao->setText(formatted(target.pocetnaGotovina));
    // Stays exact as long as the cash field is not entered and left. Focus starts on "Kupac je
    // dao", so the usual way through the dialog does not touch it.
    m_gotovinaTocno = target.pocetnaGotovina;
    m_zaVratiti->setText(zero);

    connect(m_prihvati, &QPushButton::clicked, this, &ReceiptPaymentDialog::prihvati);
    connect(m_odustani, &QPushButton::clicked, this, &ReceiptPaymentDialog::reject);
    m_kupacJeDao->setFocus();
}

// The model is a child of the dialog and would be deleted by the QObject base, after the member
// m_db is already gone.
ReceiptPaymentDialog::~ReceiptPaymentDialog()
{
    // The rows go before the connection they were read on.
    m_cardTypes->clear();
}

void ReceiptPaymentDialog::readCardTypes()
{
    kit::showRows(m_cardTypes, ledgers::tipoviKartica(*m_db));
    m_tipKartice->bind(m_cardTypes, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    // No type is chosen in advance, so a card payment needs the cashier's own choice.
    m_tipKartice->setCurrentIndex(-1);
}

// Returning true swallows the key, returning false lets the field handle it.
bool ReceiptPaymentDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Shortcuts such as copy and paste go through. Pasted text is therefore not filtered here and
    // is checked only by checkAmount.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    // Up and Down walk the tab order, in the card type list too.
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
        focusNextPrevChild(key->key() == Qt::Key_Down);
        return true;
    }
    if (watched == m_tipKartice)
        return false;
    const QString text = key->text();
    // Keys without printable text, such as Backspace, Delete and Enter, must pass or the field
    // could not be edited or left.
    if (text.isEmpty() || !text.at(0).isPrint() || typesAmount(text))
        return false;
    QApplication::beep();
    return true;
}

double ReceiptPaymentDialog::shownValue(const QLineEdit *field) const
{
    // Text that is no number counts as 0 without a message; the message belongs to checkAmount.
    return core::readNumber(field->text()).value_or(0);
}

void ReceiptPaymentDialog::checkAmount(QLineEdit *field)
{
    if (!core::readNumber(field->text())) {
        kit::inform(this, invalidAmountMessage);
        field->setText(formatted(0));
        field->selectAll();
    }
    // From here on the cash rows get the value as shown, even if the cashier only passed through
    // the field.
    if (field == m_gotovina)
        m_gotovinaTocno = shownValue(m_gotovina);
}

void ReceiptPaymentDialog::showChange()
{
    const double change = zaVratiti(shownValue(m_kupacJeDao), shownValue(m_gotovina));
    m_zaVratiti->setText(formatted(change));
    // The customer's display gets the same amount as the label, negative while too little was
    // given.
    IspisNaDisplejKupca(this, QStringLiteral("Za povrat:"), core::formatCurrency(change));
}

void ReceiptPaymentDialog::prihvati()
{
    Payment payment;
    payment.gotovina = m_gotovinaTocno;
    payment.cekovi = shownValue(m_cekovi);
    payment.kartica = shownValue(m_kartica);
    payment.tipKartice = m_tipKartice->boundValue();
    // A null must stay null: toInt would make it 0, and nedostajeTipKartice would take that for a
    // chosen type.
    if (!payment.tipKartice.isNull())
        payment.tipKartice = payment.tipKartice.toInt();

    // The check uses the cash as shown, the booking the exact amount. With a format of two
    // decimals, 12.347 is checked as 12.35 and booked as 12.347.
    const double upisano = shownValue(m_gotovina) + payment.cekovi + payment.kartica;
    // A sum over the amount due is refused outright; another difference is left to the cashier to
    // confirm.
    switch (ledgers::provjeriIznosNaplate(m_target.iznosRacuna, upisano)) {
    case ledgers::PaymentCheck::Exceeds:
        kit::inform(this, paymentExceedsMessage);
        return;
    case ledgers::PaymentCheck::Differs:
        if (!kit::ask(this, paymentDiffersQuestion))
            return;
        break;
    case ledgers::PaymentCheck::Matches:
        break;
    }
    // Asked before the transaction opens, so that the focus can go to the field to be corrected.
    if (nedostajeTipKartice(payment)) {
        // With no type to choose from, the cashier learns where types are
        // added and goes back to the amount to pay it otherwise.
        const bool noTypes = m_cardTypes->rowCount() == 0;
        kit::inform(this, noTypes ? noCardTypesYetMessage : noCardTypeMessage);
        if (noTypes)
            m_kartica->setFocus();
        else
            m_tipKartice->setFocus();
        return;
    }

    // The warehouse, year and settings are taken at the moment of booking, not when the dialog was
    // opened.
    const PaymentBooks books{state().SifraSkladista, state().GodinaKnjizenja,
                             state().SumiranjeMaloprodajnihRacuna, state().FormatBrojeva};
    try {
        // Lives inside the try block: when something throws, commit is skipped and the transaction
        // object is destroyed before a handler shows its message, so it does not stay open while
        // the cashier reads.
        db::Transaction transaction(*m_db);
        KnjiziNaplatu(*m_db, books, m_target, payment);
        transaction.commit();
    } catch (const core::PostingError &error) {
        kit::showPostingError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        // The dialog stays open with its entries, and the cashier can try again or give up.
        return;
    } catch (const Error &error) {
        kit::showError(this, error);
        // An Error that is not a PostingError, for example from the transaction itself, does not
        // name the step, so it is told here.
        kit::inform(this, paymentStep, QMessageBox::Critical);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    QDialog::accept();
}

// Escape and the window's close button also end here in QDialog, so they ask the same question as
// "Odustani".
void ReceiptPaymentDialog::reject()
{
    if (kit::ask(this, cancelQuestion))
        QDialog::reject();
}

// True only when the payment was booked. False covers both giving up and a dialog that could not
// be opened, and the posted document itself is not touched in either case.
bool platiRacun(QWidget *parent, const PaymentTarget &document)
{
    try {
        ReceiptPaymentDialog dialog(document, parent);
        return dialog.exec() == QDialog::Accepted;
    } catch (const Error &error) {
        kit::showError(parent, error);
        return false;
    }
}

} // namespace velto::pos
