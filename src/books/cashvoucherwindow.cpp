/*
 * Takes in one new cash voucher and saves it through UpisiBlagajnickiDokument. It opens with the
 * highest number plus 1 and today's date; leaving the number field runs checkNumber, and each
 * change of the amount runs writeWords, which fills in the words. accept reads the fields afresh
 * and closes the dialog only once the voucher is stored. The database belongs to the caller and
 * has to outlive the dialog.
 */
#include "books/cashvoucherwindow.h"

#include "core/numberformat.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::books {

CashVoucherWindow::CashVoucherWindow(
    db::Database &db, VrstaBlagajne vrsta, int skladiste, int godina, QWidget *parent)
    : QDialog(parent)
    , numberEdit(kit::lineEdit(this, "Text1", "Upišite broj"))
    , dateEdit(kit::lineEdit(this, "Text2", "Upišite datum"))
    , partyLabel(kit::label(this, "Label3", blagajnaVrste(vrsta).partyLabel))
    , partyEdit(kit::lineEdit(this, "Text3", "Upišite tko"))
    , purposeEdit(kit::lineEdit(this, "Text4", "Upišite za koju svrhu"))
    , amountEdit(kit::numberEdit(this, "Text5", "Upišite iznos"))
    , wordsEdit(kit::lineEdit(this, "Text6", "Upišite iznos slovima"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prihvat upisa u blagajnički izvještaj"))
    , cancelButton(
          kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa u blagajnički izvještaj"))
    , m_db(db)
    , m_vrsta(vrsta)
    , m_skladiste(skladiste)
    , m_godina(godina)
{
    kit::BusyCursor busy;
    setObjectName(QStringLiteral("Form107"));
    setWindowTitle(QString::fromUtf8(blagajnaVrste(vrsta).entryCaption));
    setModal(true);
    kit::placeOnArea(this, clientArea(), 0.05, 0.2, 0.9, 0.8);
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label1", "Broj :"), 0.05, 0.1, 0.15)
        .place(numberEdit, 0.2, 0.1, 0.25)
        .place(kit::label(this, "Label2", "Datum :"), 0.55, 0.1, 0.15)
        .place(dateEdit, 0.7, 0.1, 0.25)
        .place(partyLabel, 0.05, 0.25, 0.15)
        .place(partyEdit, 0.2, 0.25, 0.75)
        .place(kit::label(this, "Label4", "Za :"), 0.05, 0.4, 0.15)
        .place(purposeEdit, 0.2, 0.4, 0.75)
        .place(kit::label(this, "Label5", "Iznos :"), 0.05, 0.55, 0.15)
        .place(amountEdit, 0.2, 0.55, 0.25)
        .place(kit::label(this, "Label6", "Slovima :"), 0.05, 0.7, 0.15)
        .place(wordsEdit, 0.2, 0.7, 0.75)
        .place(cancelButton, 0.6, 0.85, 0.15)
        .place(acceptButton, 0.8, 0.85, 0.15);
    // Enter presses an auto-default button of a dialog; with that off, Enter in a field can move
    // the focus instead.
    for (QPushButton *b : { acceptButton, cancelButton })
        b->setAutoDefault(false);
    kit::setTabOrder({ numberEdit, dateEdit, partyEdit, purposeEdit, amountEdit, wordsEdit, acceptButton, cancelButton });
    for (QLineEdit *field : { numberEdit, dateEdit, partyEdit, purposeEdit, amountEdit, wordsEdit })
        kit::selectAllOnFocus(field);
    kit::enterMovesFocus(this);

    kit::whenLeft(numberEdit, [this] { checkNumber(); });
    kit::keepDateOnLeaving(dateEdit);
    kit::checkNumberEntry(amountEdit, core::formatNumber(0, state().FormatBrojeva));
    // textChanged also comes when the program sets the text, so an entry replaced by zero has its
    // words written again too.
    connect(amountEdit, &QLineEdit::textChanged, this, &CashVoucherWindow::writeWords);
    connect(acceptButton, &QPushButton::clicked, this, &CashVoucherWindow::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // An Error thrown here leaves the constructor and is caught in CashBookWindow::addVoucher, so
    // the dialog is then not shown at all.
    numberEdit->setText(QString::number(noviBrojBlagajne(m_db, m_vrsta, m_skladiste, m_godina)));
    dateEdit->setText(core::formatDate(QDate::currentDate()));
}

void CashVoucherWindow::checkNumber()
{
    try {
        // Both messages run on to the line that puts in a new number; only a whole number not yet
        // used returns early and stays. With 1 to 4 stored, a typed 3 is replaced by 5, while 12
        // is kept and leaves a gap.
        const std::optional<int> typed = core::readWholeNumber(numberEdit->text());
        if (!typed)
            kit::inform(this, QStringLiteral("Nije ispravno upisan broj !"));
        else if (postojiBlagajnickiDokument(m_db, m_vrsta, m_skladiste, m_godina, *typed))
            kit::inform(this, QString::fromUtf8(blagajnaVrste(m_vrsta).takenNumber));
        else
            return;
        numberEdit->setText(QString::number(noviBrojBlagajne(m_db, m_vrsta, m_skladiste, m_godina)));
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

void CashVoucherWindow::writeWords()
{
    // The text is read again: a text refused meanwhile has become zero.
    const std::optional<double> iznos = core::readNumber(amountEdit->text());
    // Text that cannot be read as a number leaves the words as they were.
    if (!iznos)
        return;
    try {
        // If the date field holds no valid date, the words are in the domestic currency as it
        // stands.
        wordsEdit->setText(slovimaBlagajne(*iznos, core::parseDate(dateEdit->text()), state().DomacaValuta));
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

// The number, the date and the amount are checked in this order, and only the first fault is
// shown. The other rules, such as a taken number or a text that is too long, are left to
// UpisiBlagajnickiDokument, whose Error comes to the same catch and leaves the dialog open with
// its fields as they are.
void CashVoucherWindow::accept()
{
    BlagajnickiDokument d;
    const std::optional<int> broj = core::readWholeNumber(numberEdit->text());
    d.datum = core::parseDate(dateEdit->text());
    const std::optional<double> iznos = core::readNumber(amountEdit->text());
    d.osoba = partyEdit->text();
    d.za = purposeEdit->text();
    // The words are saved as the field holds them and not made again from the amount, so a wording
    // the user typed over them is kept.
    d.slovima = wordsEdit->text();
    try {
        // What the columns would not take is told here, the field kept.
        if (!broj)
            throw Error(QStringLiteral("Nije ispravno upisan broj !"));
        if (!d.datum.isValid())
            throw Error(QStringLiteral("Nije ispravno upisan datum."));
        if (!iznos)
            throw Error(QStringLiteral("Nije ispravno upisan iznos."));
        d.broj = *broj;
        d.iznos = *iznos;
        kit::BusyCursor busy;
        UpisiBlagajnickiDokument(m_db, m_vrsta, m_skladiste, m_godina, d);
    } catch (const Error &e) {
        kit::showError(this, e);
        return;
    }
    m_saved = true;
    QDialog::accept();
}

} // namespace velto::books
