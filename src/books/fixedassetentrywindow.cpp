/*
 * Fills, checks and saves one fixed asset from ten text fields. The constructor sets the starting
 * values and hooks a check to each field; leaving the purchase value, book value or rate reformats
 * it and recalculates the write-off and, from that, the year-end value, as does a month count
 * within range. Accepting reads the fields back into one record, has it checked and writes it to
 * the database, and only a completed write marks the window as saved. The figures are kept nowhere
 * but in the fields, so what is saved is what stands on screen.
 */
#include "books/fixedassetentrywindow.h"

#include "core/numberformat.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "state/programstate.h"

#include <QLineEdit>
#include <QPushButton>

namespace velto::books {

namespace {

// Months are shown as a whole number, independent of the number format the amounts follow.
const QString monthsFormat = QStringLiteral("0");

// Empty or unreadable text counts as 0, so the calculation can run while other fields are still
// unfinished.
double shownNumber(const QLineEdit *field)
{
    return core::readNumber(field->text()).value_or(0);
}

// A text the row would not keep is told as the field is left; the text
// stays to be shortened.
void warnWhenLonger(QLineEdit *field, int longest, const char *message)
{
    // The lambda outlives this call and keeps only the pointer to the message, so the message has
    // to be a string literal or live as long as the field. A text of exactly the longest length
    // passes: a name of 100 characters is quiet, one of 101 is told.
    kit::whenLeft(field, [field, longest, message] {
        if (field->text().size() > longest)
            kit::inform(field->window(), QString::fromUtf8(message));
    });
}

} // namespace

FixedAssetEntryWindow::FixedAssetEntryWindow(db::Database &db, int godina, int redniBroj, QWidget *parent)
    : QDialog(parent)
    , numberEdit(kit::lineEdit(this, "Text1", "Upišite redni broj za popis dugotrajne imovine"))
    , nameEdit(kit::lineEdit(this, "Text2", "Upišite naziv stvari ili prava"))
    , documentEdit(kit::lineEdit(this, "Text3", "Upišite broj isprave i datum"))
    , purchaseEdit(kit::numberEdit(this, "Text4", "Upišite iznos nabavne vrijednosti"))
    , bookValueEdit(kit::numberEdit(this, "Text5", "Upišite iznos knjigovodstvene vrijednosti"))
    , groupEdit(kit::lineEdit(this, "Text6", "Upišite skupinu prema pravilniku o amortizaciji"))
    , rateEdit(kit::numberEdit(this, "Text7", "Upišite stopu otpisa"))
    , monthsEdit(kit::numberEdit(this, "Text8", "Upišite broj mjeseci korištenja u toku godine"))
    , writeOffEdit(kit::numberEdit(this, "Text9", "Upišite svotu otpisa"))
    , yearEndEdit(kit::numberEdit(this, "Text10", "Upišite knjigovodstvenu vrijednost na kraju godine"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prihvat upisa u popis dugotrajne imovine"))
    , cancelButton(
          kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa u popis dugotrajne imovine"))
    , m_db(db)
    , m_godina(godina)
    , m_formatBrojeva(state().FormatBrojeva)
{
    setObjectName(QStringLiteral("Form160"));
    setWindowTitle(QStringLiteral("Upis dugotrajne imovine"));
    setModal(true);
    layOut();

    // One zero text, in the number format read when the window was made, serves as the starting
    // value and is handed to the checks below.
    const QString zero = core::formatNumber(0, m_formatBrojeva);
    numberEdit->setText(QString::number(redniBroj));
    for (QLineEdit *amount : { purchaseEdit, bookValueEdit, rateEdit, writeOffEdit, yearEndEdit })
        amount->setText(zero);
    monthsEdit->setText(core::formatNumber(0, monthsFormat));

    // A number that cannot be read as whole becomes 0 after the message. Whether it is already
    // taken is found out only on saving, in UpisiStavkuPDI.
    kit::whenLeft(numberEdit, [this] {
        if (core::readWholeNumber(numberEdit->text()))
            return;
        kit::inform(this, QStringLiteral("Nije ispravno upisan broj !"));
        numberEdit->setText(QStringLiteral("0"));
    });
    warnWhenLonger(nameEdit, najduziNaziv, "Naziv nesmije biti duži od 100 znakova.");
    warnWhenLonger(documentEdit, najduzaIsprava, "Isprava nesmije biti duža od 50 znakova.");
    warnWhenLonger(groupEdit, najduzaSkupina, "Skupina nesmije biti duža od 50 znakova.");
    // The value is written back formatted before the calculation, because IzracunajOtpis reads the
    // fields: it then works with the number displayed, not with a longer one typed.
    for (QLineEdit *input : { purchaseEdit, bookValueEdit, rateEdit })
        kit::checkNumberWhenLeft(input, zero, [this, input] {
            setAmount(input, shownNumber(input));
            IzracunajOtpis();
        });
    kit::checkNumberWhenLeft(monthsEdit, core::formatNumber(0, monthsFormat), [this] { checkMonths(); });
    // The two results are only reformatted. Running IzracunajOtpis here as well would overwrite a
    // figure typed by hand with the calculated one.
    for (QLineEdit *computed : { writeOffEdit, yearEndEdit })
        kit::checkNumberWhenLeft(computed, zero, [this, computed] { setAmount(computed, shownNumber(computed)); });

    connect(acceptButton, &QPushButton::clicked, this, &FixedAssetEntryWindow::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void FixedAssetEntryWindow::layOut()
{
    kit::placeOnScreen(this, 0.1, 0.1, 0.8, 0.8);
    kit::Proportions &window = *new kit::Proportions(this);
    // Left, top and width are fractions of the window. The order of the rows is also the Tab
    // order, since the loop below collects the fields from here.
    const struct
    {
        const char *label;
        const char *caption;
        QLineEdit *field;
        double left, top, width;
    } fields[] = {
        { "Label1", "Rbr :", numberEdit, 0.05, 0.05, 0.4 },
        { "Label2", "Naziv stvari ili prava :", nameEdit, 0.05, 0.15, 0.9 },
        { "Label3", "Isprava broj / nadnevak :", documentEdit, 0.05, 0.25, 0.9 },
        { "Label4", "Nabavna vrijednost :", purchaseEdit, 0.05, 0.35, 0.4 },
        { "Label5", "Knjigovodstvena vrijednost :", bookValueEdit, 0.55, 0.35, 0.4 },
        { "Label6", "Skupina :", groupEdit, 0.05, 0.45, 0.4 },
        { "Label7", "Stopa otpisa :", rateEdit, 0.55, 0.45, 0.4 },
        { "Label8", "Broj mjeseci korištenja :", monthsEdit, 0.05, 0.55, 0.4 },
        { "Label9", "Svota otpisa :", writeOffEdit, 0.55, 0.55, 0.4 },
        { "Label10", "Knjigov. vr. na kraju godine : :", yearEndEdit, 0.05, 0.65, 0.4 },
    };
    QList<QWidget *> order;
    for (const auto &f : fields) {
        // The label takes the given top and its field sits 0.05 lower: the name has its caption at
        // 0.15 and its input at 0.20, clear of the next row at 0.25.
        window.place(kit::label(this, f.label, f.caption), f.left, f.top, f.width)
            .place(f.field, f.left, f.top + 0.05, f.width);
        kit::selectAllOnFocus(f.field);
        order << f.field;
    }
    window.place(cancelButton, 0.6, 0.85, 0.15).place(acceptButton, 0.8, 0.85, 0.15);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a field would then
    // press one of them instead of moving the focus.
    for (QPushButton *b : { acceptButton, cancelButton })
        b->setAutoDefault(false);
    kit::setTabOrder(order << acceptButton << cancelButton);
    kit::enterMovesFocus(this);
}

void FixedAssetEntryWindow::checkMonths()
{
    const double months = shownNumber(monthsEdit);
    // Both limits pass: 0 and 12 are accepted, -1 and 13 are not. The zero is left selected so
    // that typing replaces it.
    if (months < 0 || months > 12) {
        kit::inform(this, QStringLiteral("Broj mjeseci mora biti između 0 i 12. Broj mjeseci će biti postavljen na nulu."));
        monthsEdit->setText(core::formatNumber(0, monthsFormat));
        monthsEdit->selectAll();
        return;
    }
    monthsEdit->setText(core::formatNumber(months, monthsFormat));
    IzracunajOtpis();
}

// Works from the texts on screen. With two decimals shown, a purchase value of 1000, a rate of 10
// and 1 month give 8.333..., written as 8.33; a book value of 500 then leaves 491.67, so the two
// figures displayed add up to the book value.
void FixedAssetEntryWindow::IzracunajOtpis()
{
    setAmount(writeOffEdit, SvotaOtpisa(shownNumber(purchaseEdit), shownNumber(rateEdit), int(shownNumber(monthsEdit))));
    // The write-off taken off is the one shown.
    setAmount(yearEndEdit, shownNumber(bookValueEdit) - shownNumber(writeOffEdit));
}

void FixedAssetEntryWindow::setAmount(QLineEdit *field, double value)
{
    field->setText(core::formatNumber(value, m_formatBrojeva));
}

// The months are not part of the record: they serve the calculation only and are gone once the
// window closes.
StavkaPDI FixedAssetEntryWindow::entry() const
{
    StavkaPDI s;
    s.redniBroj = core::readWholeNumber(numberEdit->text()).value_or(0);
    s.nazivStvari = nameEdit->text();
    s.ispravaBrojNadnevak = documentEdit->text();
    s.nabavnaVrijednost = shownNumber(purchaseEdit);
    s.knjigovodstvenaVrijednost = shownNumber(bookValueEdit);
    s.skupina = groupEdit->text();
    s.stopaOtpisa = shownNumber(rateEdit);
    s.svotaOtpisa = shownNumber(writeOffEdit);
    s.vrijednostNaKrajuGodine = shownNumber(yearEndEdit);
    return s;
}

void FixedAssetEntryWindow::accept()
{
    const StavkaPDI s = entry();
    // The first text refused gets the focus, so it can be corrected right away; nothing has gone
    // to the database yet.
    if (const std::optional<OdbijenaStavkaPDI> refused = ProvjeriStavkuPDI(s)) {
        kit::inform(this, refused->poruka);
        using enum OdbijenaStavkaPDI::Polje;
        (refused->polje == Naziv ? nameEdit : refused->polje == Isprava ? documentEdit : groupEdit)->setFocus();
        return;
    }
    // The busy cursor lives inside the try block only, so it is gone before the handler shows the
    // error.
    try {
        kit::BusyCursor busy;
        UpisiStavkuPDI(m_db, m_godina, s);
    } catch (const Error &e) {
        kit::showError(this, e);
        return;
    }
    // Set only after the write went through: FixedAssetListWindow asks isSaved() once exec()
    // returns and rereads its rows only then.
    m_saved = true;
    QDialog::accept();
}

} // namespace velto::books
