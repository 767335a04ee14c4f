/*
 * Edits one entry of the book of receipts and expenditures in a modal dialog and saves it. The
 * caller constructs the window, picks the mode with one of the start functions, runs it and then
 * asks isSaved. The text fields are the working state: setAmount writes them, amount reads them,
 * and the rules that run when a field is left derive VAT and totals from what they show. On
 * "Prihvati" the fields are gathered into a StavkaKpi and handed to the book's writers, which
 * repeat the checks and may still refuse.
 */
#include "books/kpientrywindow.h"

#include "books/incominginvoices.h"
#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "masterdata/tableeditordialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

#include <memory>

namespace velto::books {

namespace {

using enum KpiIznos;

// Ties an amount to its field: the field's object name, its caption and its tip. The amount's
// place in KpiIznos decides where the field is kept in m_amounts.
struct AmountField
{
    KpiIznos iznos;
    const char *name;
    const char *caption;
    const char *tip;
};

// The order is that of the rows in the frame, from the top. Together with the expenditures the
// table must name every KpiIznos once, or a place in m_amounts gets no field.
constexpr AmountField receipts[] = {
    { PrimiciUGotovini, "Text5", "U gotovini :", "Upišite iznos primitaka u gotovini" },
    { PrimiciNaZiroRacun, "Text6", "Žiro račun :", "Upišite iznos primitaka preko žiro računa" },
    { PrimiciUNaravi, "Text7", "U naravi :", "Upišite iznos primitaka u naravi" },
    { PdvUPrimicima, "Text8", "PDV :", "Upišite iznos PDV-a u primicima" },
    { UkupniPrimici, "Text9", "Ukupni primici :", "Upišite ukupni iznos primitaka" },
};
constexpr AmountField expenditures[] = {
    { IzdaciUGotovini, "Text10", "U gotovini :", "Upišite iznos izdataka u gotovini" },
    { IzdaciPutemZiroRacuna, "Text11", "Žiro račun :", "Upišite iznos izdataka preko žiro računa" },
    { IzdaciUNaravi, "Text12", "U naravi :", "Upišite iznos izdataka u naravi" },
    { PdvUIzdacima, "Text13", "PDV :", "Upišite iznos PDV-a u izdacima" },
    // The expenditure the income tax does not recognise, under the article of
    // the law in force; the column keeps its older name.
    { IzdaciIzCl19, "Text14", "Iz čl. 33 :", "Upišite iznos izdataka iz čl. 33" },
    { UkupnoDopustenIzdaci, "Text15", "Ukupno dop. :", "Upišite iznos ukupno dopuštenih izdataka" },
};

bool isReceiptWithVat(KpiIznos i)
{
    // The three amounts typed with VAT included; leaving one of them recomputes the frame's VAT
    // and total.
    return i == PrimiciUGotovini || i == PrimiciNaZiroRacun || i == PrimiciUNaravi;
}

bool isExpenditureWithVat(KpiIznos i)
{
    return i == IzdaciUGotovini || i == IzdaciPutemZiroRacuna || i == IzdaciUNaravi;
}

} // namespace

KpiEntryWindow::KpiEntryWindow(db::Database &db, int godina, const QString &formatBrojeva, QWidget *parent)
    : QDialog(parent)
    , numberEdit(kit::lineEdit(this, "Text1", "Upišite redni broj za knjigu primitaka i izdataka"))
    , dateEdit(kit::lineEdit(this, "Text2", "Upišite datum"))
    , voucherEdit(kit::lineEdit(this, "Text3", "Upišite broj temeljnice"))
    , descriptionEdit(kit::lineEdit(this, "Text4", "Upišite opis"))
    , typeCombo(kit::boundCombo(this, "DBCombo1", "Izaberite tip upisa"))
    , typesButton(kit::button(this, "Command3", "...", "Kliknite ovdje za upis novog tipa upisa"))
    , receiptsFrame(new QGroupBox(QStringLiteral("Primici"), this))
    , expendituresFrame(new QGroupBox(QStringLiteral("Izdaci"), this))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prihvat upisa u knjigu primitaka i izdataka"))
    , cancelButton(
          kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa u knjigu primitaka i izdataka"))
    , m_db(db)
    , m_godina(godina)
    , m_formatBrojeva(formatBrojeva)
    , m_types(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form129"));
    setWindowTitle(QStringLiteral("Upis primitaka i izdataka"));
    setModal(true);
    receiptsFrame->setObjectName(QStringLiteral("Frame1"));
    expendituresFrame->setObjectName(QStringLiteral("Frame2"));
    layOut();
    // In a dialog Qt lets Enter press an auto-default button; switched off, Enter is free to move
    // between the fields.
    for (QPushButton *b : { acceptButton, cancelButton, typesButton })
        b->setAutoDefault(false);
    for (QLineEdit *field : { numberEdit, dateEdit, voucherEdit, descriptionEdit })
        kit::selectAllOnFocus(field);
    kit::enterMovesFocus(this);
    kit::tabAfter(typeCombo, typesButton);

    kit::whenLeft(numberEdit, [this] { checkNumber(); });
    kit::keepDateOnLeaving(dateEdit);
    // The text a zero amount has in the user's number format.
    const QString zero = core::formatNumber(0, m_formatBrojeva);
    for (int i = 0; i < kpiIznosa; ++i) {
        kit::selectAllOnFocus(m_amounts[i]);
        // A field set back to 0 brings its frame's VAT and totals with it.
        kit::checkNumberWhenLeft(
            m_amounts[i], zero, [this, i] { amountLeft(static_cast<KpiIznos>(i)); }, kit::AfterZero::RunsOn);
    }

    connect(acceptButton, &QPushButton::clicked, this, &KpiEntryWindow::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(typesButton, &QPushButton::clicked, this, &KpiEntryWindow::editTypes);

    try {
        readTypes();
        // The general rate's share of an amount with VAT serves both frames.
        const double stopa = StopaPorezaPoRedu(m_db, 2);
        // Share of VAT in an amount that includes it: at 25 % it is 25 / 125 = 0.2, so 125 holds
        // 25 of VAT. Without any rate above 0 the share is 0 and the VAT proposed is 0.
        m_faktorPdv = stopa / (100 + stopa);
    } catch (const Error &e) {
        kit::showError(this, e);
    }
    // Puts today's date, the first entry type and zero amounts into the fields; it does not open
    // the window. startNew relies on this and sets the number alone.
    StavkaKpi empty;
    empty.datum = QDate::currentDate();
    show(empty);
}

KpiEntryWindow::~KpiEntryWindow()
{
    // Ends the model's query on the caller's connection now; the model itself goes later, with the
    // window's other children.
    m_types->clear();
}

void KpiEntryWindow::layOut()
{
    // 0.95 of the screen's width and 0.8 of its height, at 0.025 and 0.1.
    kit::placeOnScreen(this, 0.025, 0.1, 0.95, 0.8);
    kit::Proportions &window = *new kit::Proportions(this);
    window.place(kit::label(this, "Label1", "Rbr :"), 0.025, 0.05, 0.15)
        .place(numberEdit, 0.175, 0.05, 0.15)
        .place(kit::label(this, "Label2", "Datum :"), 0.35, 0.05, 0.15)
        .place(dateEdit, 0.5, 0.05, 0.15)
        .place(kit::label(this, "Label3", "Br. temelj. :"), 0.675, 0.05, 0.15)
        .place(voucherEdit, 0.825, 0.05, 0.15)
        .place(kit::label(this, "Label4", "Opis :"), 0.025, 0.15, 0.15)
        .place(descriptionEdit, 0.175, 0.15, 0.475)
        .place(typeCombo, 0.675, 0.15, 0.26)
        .place(typesButton, 0.935, 0.15, 0.04)
        .place(receiptsFrame, 0.025, 0.25, 0.45, 0.55)
        .place(expendituresFrame, 0.525, 0.25, 0.45, 0.55)
        .place(cancelButton, 0.6, 0.85, 0.15)
        .place(acceptButton, 0.8, 0.85, 0.15);
    typesButton->setFixedHeight(typeCombo->sizeHint().height());

    // Creates the amount fields of one frame, a row for each table entry, and files them in
    // m_amounts by their KpiIznos. It has to run before the constructor sets up the rules of
    // leaving, which go through m_amounts.
    const auto fillFrame = [this](QGroupBox *frame, const auto &fields) {
        kit::Proportions &inside = *new kit::Proportions(frame);
        // Six rows: the expenditures take them all, the receipts leave the last one empty.
        const double tops[] = { 0.1, 0.25, 0.4, 0.55, 0.7, 0.85 };
        int row = 0;
        for (const AmountField &f : fields) {
            QLineEdit *field = kit::numberEdit(frame, f.name, f.tip);
            m_amounts[static_cast<int>(f.iznos)] = field;
            inside.place(kit::label(frame, (QByteArray("Label") + f.name).constData(), f.caption), 0.05, tops[row], 0.45)
                .place(field, 0.5, tops[row], 0.45);
            ++row;
        }
    };
    fillFrame(receiptsFrame, receipts);
    fillFrame(expendituresFrame, expenditures);

    // Tab follows the amounts in the order of KpiIznos and comes to the entry type after the
    // buttons, unlike Enter below, which visits the type before the amounts.
    QList<QWidget *> order { numberEdit, dateEdit, voucherEdit, descriptionEdit };
    for (QLineEdit *field : m_amounts)
        order << field;
    order << acceptButton << cancelButton << typeCombo << typesButton;
    kit::setTabOrder(order);
    // Enter walks the header, the entry type and then the amounts down to
    // "Prihvati", which it focuses without pressing.
    kit::enterMovesTo(descriptionEdit, { typeCombo }, kit::EnterKey::Dropped);
    kit::enterMovesTo(typeCombo, { amountField(PrimiciUGotovini) }, kit::EnterKey::Dropped);
    kit::enterMovesTo(amountField(UkupnoDopustenIzdaci), { acceptButton }, kit::EnterKey::Dropped);
}

void KpiEntryWindow::readTypes()
{
    // Kept before the rows are replaced, so that the choice survives a visit to the types' editor;
    // on the first reading there is none and the first type is set.
    const QVariant chosen = typeCombo->boundValue();
    kit::showRows(m_types,
        m_db.select(QStringLiteral("SELECT SIFRA, NAZIV FROM KPI_TIPOVI_UPISA ORDER BY %1, NAZIV")
                        .arg(db::croatianKey(QStringLiteral("NAZIV")))));
    typeCombo->bind(m_types, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    typeCombo->setBoundValue(chosen.isValid() ? chosen : QVariant(prviTipUpisa));
}

void KpiEntryWindow::editTypes()
{
    // Declared outside the block so that the busy cursor covers the loading alone and is gone
    // while the editor is in use.
    std::unique_ptr<masterdata::TableEditorDialog> editor;
    {
        kit::BusyCursor busy;
        editor = std::make_unique<masterdata::TableEditorDialog>(
            QStringLiteral("KPI_TIPOVI_UPISA"), QStringLiteral("KPI - tipovi upisa"), this);
    }
    if (editor->isLoaded())
        editor->exec();
    // Read again however the editor ended, as it may have changed the types.
    try {
        readTypes();
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

void KpiEntryWindow::startNew(int redniBroj)
{
    m_mode = Mode::New;
    // The number to go back to when the user types one that is taken.
    m_redniBroj = redniBroj;
    numberEdit->setText(QString::number(redniBroj));
}

void KpiEntryWindow::startChange(const StavkaKpi &stored)
{
    m_mode = Mode::Change;
    // Here this is the key of the stored row: accept passes it as the old number, whatever number
    // the field then shows.
    m_redniBroj = stored.redniBroj;
    show(stored);
}

void KpiEntryWindow::startFromPayment(const StavkaKpi &prepared)
{
    // In this mode the amounts come from the payment, so amountLeft leaves the receipts alone and
    // does not work out the VAT of the expenditures again.
    m_mode = Mode::FromPayment;
    // A number taken meanwhile falls back to the one proposed here, never
    // to what an earlier entry left.
    m_redniBroj = prepared.redniBroj;
    show(prepared);
}

void KpiEntryWindow::show(const StavkaKpi &s)
{
    numberEdit->setText(QString::number(s.redniBroj));
    dateEdit->setText(core::formatDate(s.datum));
    voucherEdit->setText(s.brojTemeljnice);
    descriptionEdit->setText(s.opis);
    typeCombo->setBoundValue(s.tipUpisa);
    // Filling the fields runs no rule, so a stored VAT or total appears as it was saved even where
    // the rules would give another.
    for (int i = 0; i < kpiIznosa; ++i)
        setAmount(static_cast<KpiIznos>(i), s.iznosi[i]);
}

StavkaKpi KpiEntryWindow::entry() const
{
    StavkaKpi s;
    // Text that is no whole number counts as 0.
    s.redniBroj = core::readWholeNumber(numberEdit->text()).value_or(0);
    s.datum = core::parseDate(dateEdit->text());
    s.brojTemeljnice = voucherEdit->text();
    s.opis = descriptionEdit->text();
    // Amounts are taken from the text shown, so what is stored has the decimals of the number
    // format; an unreadable amount counts as 0.
    for (int i = 0; i < kpiIznosa; ++i)
        s.iznosi[i] = amount(static_cast<KpiIznos>(i));
    const QVariant type = typeCombo->boundValue();
    s.tipUpisa = type.isValid() ? type.toInt() : prviTipUpisa;
    return s;
}

void KpiEntryWindow::checkNumber()
{
    const std::optional<int> typed = core::readWholeNumber(numberEdit->text());
    if (!typed) {
        kit::inform(this, QStringLiteral("Nije ispravno upisan broj !"));
        numberEdit->setText(QStringLiteral("0"));
        return;
    }
    // A changed entry would find itself under its own number, so a taken number is left to
    // PromijeniStavkuKPI, which refuses it on saving.
    if (m_mode == Mode::Change)
        return;
    try {
        if (postojiStavkaKpi(m_db, m_godina, *typed)) {
            kit::inform(this, QStringLiteral("Stavka pod ovim rednim brojem je već upisana !"));
            // With 8 proposed and 5 typed while 5 is taken, the field goes back to 8.
            numberEdit->setText(QString::number(m_redniBroj));
        }
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

void KpiEntryWindow::amountLeft(KpiIznos iznos)
{
    // An entry from a payment skips both receipt rules. The two totals have no rule of their own:
    // a total typed over stays until another field of its frame is left and computes it again.
    const bool automatic = m_mode == Mode::FromPayment;
    if (isReceiptWithVat(iznos) && !automatic) {
        // Writing the amount back brings the typed text into the number format before the VAT is
        // taken from it.
        setAmount(iznos, amount(iznos));
        recomputeReceipts(true);
    } else if (iznos == PdvUPrimicima && !automatic) {
        recomputeReceipts(false);
    } else if (isExpenditureWithVat(iznos)) {
        // A payment's expenditure keeps its VAT; the allowed part follows.
        if (!automatic)
            setAmount(iznos, amount(iznos));
        recomputeExpenditures(!automatic);
    } else if (iznos == PdvUIzdacima || iznos == IzdaciIzCl19) {
        // A VAT typed by hand is kept, as is the part under article 33; the allowed total alone
        // follows.
        recomputeExpenditures(false);
    }
}

void KpiEntryWindow::recomputeReceipts(bool withVat)
{
    // At 25 %, 125 in cash and 250 on the bank account give 375 with VAT, 75 of VAT and a total of
    // 300. If the user then changes the VAT to 70, withVat is false, the 70 stays and the total
    // becomes 305.
    const double withTax = amount(PrimiciUGotovini) + amount(PrimiciNaZiroRacun) + amount(PrimiciUNaravi);
    if (withVat)
        setAmount(PdvUPrimicima,
            amount(PrimiciUGotovini) * m_faktorPdv + amount(PrimiciNaZiroRacun) * m_faktorPdv
                + amount(PrimiciUNaravi) * m_faktorPdv);
    // The VAT subtracted is the VAT shown.
    setAmount(UkupniPrimici, withTax - amount(PdvUPrimicima));
}

void KpiEntryWindow::recomputeExpenditures(bool withVat)
{
    const double withTax = amount(IzdaciUGotovini) + amount(IzdaciPutemZiroRacuna) + amount(IzdaciUNaravi);
    if (withVat)
        setAmount(PdvUIzdacima,
            amount(IzdaciUGotovini) * m_faktorPdv + amount(IzdaciPutemZiroRacuna) * m_faktorPdv
                + amount(IzdaciUNaravi) * m_faktorPdv);
    // With 125 in cash at 25 % and 50 under article 33, the VAT is 25 and the allowed part 125 -
    // 25 - 50 = 50. The result is not held at 0: a larger deduction makes it negative.
    setAmount(UkupnoDopustenIzdaci, withTax - amount(PdvUIzdacima) - amount(IzdaciIzCl19));
}

void KpiEntryWindow::setAmount(KpiIznos iznos, double value)
{
    // Formatting may round, and later steps read the rounded text back, so totals agree with the
    // figures on screen.
    amountField(iznos)->setText(core::formatNumber(value, m_formatBrojeva));
}

double KpiEntryWindow::amount(KpiIznos iznos) const
{
    // An empty or unreadable field counts as 0, so the sums can be made at any moment.
    return core::readNumber(amountField(iznos)->text()).value_or(0);
}

void KpiEntryWindow::accept()
{
    // Leaving the field for "Prihvati" has run its rule already.
    const StavkaKpi s = entry();
    if (const QString refused = ProvjeriStavkuKPI(s); !refused.isEmpty()) {
        // The focus goes to the field refused. The length tested must match the limit in
        // ProvjeriStavkuKPI, which looks at the voucher first; otherwise the refusal concerns the
        // description.
        kit::inform(this, refused);
        (s.brojTemeljnice.size() > 10 ? voucherEdit : descriptionEdit)->setFocus();
        return;
    }
    try {
        // Declared inside the try block, so the busy cursor is gone before the handler shows its
        // message.
        kit::BusyCursor busy;
        if (m_mode == Mode::Change)
            PromijeniStavkuKPI(m_db, m_godina, m_redniBroj, s);
        else
            UpisiStavkuKPI(m_db, m_godina, s);
    } catch (const Error &e) {
        // A number another user took meanwhile, or an entry gone: what was
        // typed stays on screen to be put right.
        kit::showError(this, e);
        // Returning here leaves the dialog open and m_saved unset; the user can correct the entry
        // and accept again, or give up.
        numberEdit->setFocus();
        return;
    }
    // Set after the book has taken the entry, so closing the window in another way reports nothing
    // saved.
    m_saved = true;
    QDialog::accept();
}

bool upisiPlacanjeUKpi(db::Database &db, int godina, const QString &formatBrojeva, StavkaKpi prepared, QWidget *parent)
{
    // Replaces whatever number the caller prepared with the next one of the year; the copy taken
    // by value leaves the caller's entry as it was. Cancelling writes nothing and gives false, and
    // a database failure in this look-up reaches the caller.
    prepared.redniBroj = NoviRedniBrojKpi(db, godina);
    KpiEntryWindow window(db, godina, formatBrojeva, parent);
    window.startFromPayment(prepared);
    window.exec();
    return window.isSaved();
}

} // namespace velto::books
