/*
 * Collects the header sums of a receiving note and writes them back to the note's window once they
 * have been accepted. The boxes are filled by fillFromWindow for a note being entered or by
 * fillPostedSums for a posted one. Amounts in currency are converted into the domestic boxes and
 * named costs are summed into the box of other costs, and accept() takes its amounts from those
 * domestic boxes alone. The chosen currency and date drive the lookup of a stored rate, and
 * accept() refuses to close without one.
 */
#include "purchasing/headercostsdialog.h"

#include "core/exchangerate.h"
#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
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
#include "masterdata/dailyrates.h"
#include "masterdata/newcurrencydialog.h"
#include "purchasing/headercosts.h"
#include "purchasing/receivingnotewindow.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QStandardItemModel>

namespace velto::purchasing {

namespace {

const char controlHint[] = "Upis podataka u ovaj prozor ima kontrolnu funkciju";

QString plainNumber(double value)
{
    return core::formatNumber(value, QString());
}

// The rate box starts again from 1 when its text can no longer become a
// number.
void checkRateEntry(QLineEdit *field)
{
    // textChanged also fires for text set by the program. A text that is still on its way to a
    // number passes, so the user is not stopped in the middle of typing.
    QObject::connect(field, &QLineEdit::textChanged, field, [field](const QString &text) {
        if (core::isNumberBeingTyped(text.trimmed()))
            return;
        kit::inform(field->window(),
                    QStringLiteral("Nije ispravno upisan broj. Vrijednost će biti postavljena na jedan."));
        // This fires the same handler again, but a formatted 1 passes the check, so it does not
        // loop. Selecting the text lets the next key replace it.
        field->setText(core::formatNumber(1, state().FormatBrojeva));
        field->selectAll();
    });
}

} // namespace

HeaderCostsDialog::HeaderCostsDialog(ReceivingNoteWindow &window, QWidget *parent)
    : QDialog(parent ? parent : &window)
    , currencyCombo(kit::boundCombo(this, "DBCombo1"))
    , newCurrencyButton(kit::button(this, "Command2", "..."))
    , rateDateEdit(kit::lineEdit(this, "Text9"))
    , rateEdit(kit::numberEdit(this, "Text5", "Upišite tečaj"))
    , currencyInvoiceEdit(kit::numberEdit(this, "Text6",
                                          "Upišite fakturnu vrijednost u valuti (iznos na računu dobavljača prije "
                                          "oduzimanja rabata)"))
    , currencyDiscountEdit(kit::numberEdit(this, "Text4", "Upišite iznos rabata koji Vam je dao dobavljač u valuti"))
    , invoiceEdit(kit::numberEdit(this, "Text1",
                                  "Upišite fakturnu vrijednost (iznos na računu dobavljača prije oduzimanja rabata)"))
    , discountEdit(kit::numberEdit(this, "Text2", "Upišite iznos rabata koji Vam je dao dobavljač"))
    , customsEdit(kit::numberEdit(this, "Text7", "Upišite iznos carine"))
    , forwardingEdit(kit::numberEdit(this, "Text8", "Upišite iznos špedicije"))
    , costGrid(new kit::BoundGrid(this))
    , otherCostsEdit(kit::numberEdit(this, "Text3", "Upišite iznos dodatnih zavisnih troškova"))
    , customsFromArticlesCheck(kit::checkBox(this, "Check1", " Carina % iz artikala",
                                             "Kliknite ovdje ukoliko želite da se postotak carine vuče iz artikala"))
    , acceptButton(kit::button(this, "Command1", "Prihvati"))
    , m_window(window)
    , currencies(new QSqlQueryModel(this))
    , namedCosts(new QStandardItemModel(0, 2, this))
{
    setObjectName(QStringLiteral("Form53"));
    setWindowTitle(QStringLiteral("Zbirni podaci primke"));
    costGrid->setObjectName(QStringLiteral("DataGrid1"));
    currencies->setObjectName(QStringLiteral("Data1"));
    // The dialog has a database connection of its own, which the currency model and the rate
    // lookups use.
    m_db = std::make_unique<db::Database>(state().PutanjaBaze);

    const QString zero = core::formatNumber(0, state().FormatBrojeva);
    for (QLineEdit *amount : {currencyInvoiceEdit, currencyDiscountEdit, invoiceEdit, discountEdit, customsEdit,
                              forwardingEdit, otherCostsEdit}) {
        amount->setText(QStringLiteral("0"));
        kit::checkNumberEntry(amount, zero);
    }
    rateEdit->setText(QStringLiteral("1"));
    checkRateEntry(rateEdit);
    for (QLineEdit *field : {rateDateEdit, rateEdit, currencyInvoiceEdit, currencyDiscountEdit, invoiceEdit,
                             discountEdit, customsEdit, forwardingEdit, otherCostsEdit})
        kit::selectAllOnFocus(field);

    namedCosts->setHorizontalHeaderLabels({QStringLiteral("Opis"), QStringLiteral("Iznos")});
    costGrid->setModel(namedCosts);
    kit::numberColumn(costGrid, 1);
    // The grid keeps one blank row at its end for the next cost. sumNamedCosts adds a new one when
    // it is filled, and the Delete key leaves it alone.
    namedCosts->appendRow({new QStandardItem, new QStandardItem});
    // With named costs in use the total is computed from the grid, so its box is locked against
    // typing. Without them the grid is hidden and the total is typed directly.
    const bool named = state().DodatniZavisniTroskovi;
    costGrid->setVisible(named);
    otherCostsEdit->setEnabled(!named);

    readCurrencies();
    rateDateEdit->setText(core::formatDate(QDate::currentDate()));
    layOut();

    kit::setTabOrder({rateEdit, currencyInvoiceEdit, currencyDiscountEdit, invoiceEdit, discountEdit, customsEdit,
        forwardingEdit, otherCostsEdit, acceptButton, customsFromArticlesCheck, newCurrencyButton, currencyCombo,
        rateDateEdit, costGrid});
    kit::enterMovesFocus(this);
    // Enter goes from the rate's date straight to the invoice value in currency, passing over the
    // rate, which leaving the date looks up.
    const std::pair<QWidget *, QWidget *> enterMoves[] = {
        {rateDateEdit, currencyInvoiceEdit}, {rateEdit, currencyInvoiceEdit},
        {currencyInvoiceEdit, currencyDiscountEdit}, {currencyDiscountEdit, invoiceEdit},
        {invoiceEdit, discountEdit}, {discountEdit, customsEdit}, {customsEdit, forwardingEdit},
        {forwardingEdit, otherCostsEdit}, {otherCostsEdit, acceptButton}};
    for (const auto &[from, to] : enterMoves)
        kit::enterMovesTo(from, {to}, kit::EnterKey::Dropped);

    // Connected after the list was first filled, so that filling does not start a lookup.
    connect(currencyCombo, &QComboBox::currentIndexChanged, this, &HeaderCostsDialog::lookUpRate);
    kit::whenLeft(rateDateEdit, [this] { leaveRateDate(); });
    // Conversion runs when one of these boxes is left and not at every key, so half-typed figures
    // do not reach the domestic boxes.
    for (QLineEdit *field : {rateEdit, currencyInvoiceEdit, currencyDiscountEdit})
        kit::whenLeft(field, [this] { convertCurrencyAmounts(); });
    connect(namedCosts, &QStandardItemModel::dataChanged, this, &HeaderCostsDialog::sumNamedCosts);
    kit::deleteKeyRuns(costGrid, [this] {
        const QModelIndex current = costGrid->currentIndex();
        // The last row is the blank one and cannot be deleted: with three rows, rows 0 and 1 can
        // go and row 2 stays.
        if (current.isValid() && current.row() < namedCosts->rowCount() - 1) {
            namedCosts->removeRow(current.row());
            // Removing a row does not emit dataChanged, so the total has to be brought up to date
            // by hand.
            sumNamedCosts();
        }
    });
    connect(acceptButton, &QPushButton::clicked, this, &HeaderCostsDialog::accept);
    connect(newCurrencyButton, &QPushButton::clicked, this, &HeaderCostsDialog::addCurrency);

    {
        // Signals are held back while currency 1 is preselected, so that the direct call below is
        // the one lookup made at opening.
        QSignalBlocker quiet(currencyCombo);
        currencyCombo->setBoundValue(1);
    }
    lookUpRate();
    rateEdit->setFocus();
}

HeaderCostsDialog::~HeaderCostsDialog()
{
    // The model is a child of the dialog and is destroyed after the member m_db. Clearing it here
    // lets go of its query while the connection still exists.
    currencies->clear();
}

void HeaderCostsDialog::layOut()
{
    kit::placeOnArea(this, clientArea(), 0.2, 0.15, 0.6, 0.9);
    auto *p = new kit::Proportions(this);
    // One line for each caption and box, with the top edge as a share of the height; the flag says
    // whether the caption gets the tooltip. The gap between 0.51 and 0.75 is for the cost grid,
    // which reaches from 0.57 to 0.72.
    const struct
    {
        const char *name;
        const char *caption;
        QWidget *box;
        double top;
        bool hint;
    } rows[] = {{"Label1", "Valuta :", currencyCombo, 0.03, true},
                {"Label9", "Datum tečaja :", rateDateEdit, 0.09, true},
                {"Label5", "Tečaj :", rateEdit, 0.15, true},
                {"Label6", "Fakturna vrijednost (u valuti) :", currencyInvoiceEdit, 0.21, true},
                {"Label4", "Rabat iznos (u valuti) :", currencyDiscountEdit, 0.27, false},
                {"Label2", "Fakturna vrijednost :", invoiceEdit, 0.33, true},
                {"Label3", "Rabat iznos :", discountEdit, 0.39, true},
                {"Label7", "Carina iznos :", customsEdit, 0.45, true},
                {"Label8", "Špedicija iznos :", forwardingEdit, 0.51, true},
                {"Label10", "Zavisni troškovi :", otherCostsEdit, 0.75, false}};
    for (const auto &row : rows) {
        QLabel *caption = kit::label(this, row.name, row.caption);
        if (row.hint)
            caption->setToolTip(QString::fromUtf8(controlHint));
        // The currency box is narrower than the others to leave room for the button beside it:
        // 0.65 + 0.25 ends at 0.9, where the button begins.
        p->place(caption, 0.05, row.top, 0.5).place(row.box, 0.65, row.top, row.box == currencyCombo ? 0.25 : 0.3);
    }
    p->place(newCurrencyButton, 0.9, 0.03, 0.05)
        .place(costGrid, 0.05, 0.57, 0.9, 0.15)
        .place(customsFromArticlesCheck, 0.05, 0.83, 0.5)
        .place(acceptButton, 0.75, 0.83, 0.2);
    kit::tabAfter(currencyCombo, newCurrencyButton);
    newCurrencyButton->setFixedHeight(currencyCombo->sizeHint().height());
    p->apply();
}

void HeaderCostsDialog::readCurrencies()
{
    // Binding the list again can change the current index, which would start a rate lookup. The
    // choice is remembered before and restored after with signals blocked, so a reload goes
    // unnoticed.
    QSignalBlocker quiet(currencyCombo);
    const QVariant chosen = currencyCombo->boundValue();
    kit::showRows(currencies, m_db->select(QStringLiteral("SELECT * FROM VALUTE ORDER BY ")
                                           + db::croatianKey(QStringLiteral("NAZIV"))));
    currencyCombo->bind(currencies, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    currencyCombo->setBoundValue(chosen);
}

void HeaderCostsDialog::lookUpRate()
{
    bool numeric = false;
    // The bound text is the currency's code, not its name. Text that is no number means that no
    // currency is chosen, and then, as with an unreadable date, the rate box keeps what it has.
    const int code = currencyCombo->boundText().toInt(&numeric);
    const QDate day = core::parseDate(rateDateEdit->text());
    if (!numeric || !day.isValid() || m_lookingUp)
        return;
    const QString name = currencyCombo->currentText();
    std::optional<double> rate;
    try {
        kit::BusyCursor busy;
        rate = core::storedRate(*m_db, code, day);
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // A missing rate is reported, then asked for through the two callbacks, which keep the prompts
    // on top of this dialog.
    if (!rate) {
        kit::inform(this, QStringLiteral("Nije upisan tečaj %1 za %2.").arg(name, rateDateEdit->text()));
        try {
            masterdata::ProvjeriTecaj(
                *m_db, day, name, [this](const QString &prompt) { return kit::askNumber(this, prompt); },
                [this](const QString &text) { kit::inform(this, text); });
            // The rate is read again and not taken from the prompt, so whether one was really
            // stored decides what follows.
            rate = core::storedRate(*m_db, code, day);
        } catch (const Error &error) {
            kit::showError(this, error);
        }
    }
    if (rate) {
        rateEdit->setText(plainNumber(*rate));
        return;
    }
    // No rate to be had: the note goes in the domestic currency.
    kit::inform(this, QStringLiteral("Biti će postavljena %1 za valutu.").arg(state().DomacaValuta));
    // Written to the note's window at once, without waiting for accept().
    m_window.SifraValute = 1;
    // Changing the selection runs this method again for currency 1. When the code is already 1
    // nothing is changed, and that ends the chain if currency 1 has no rate either.
    if (code != 1)
        currencyCombo->setBoundValue(1);
}

void HeaderCostsDialog::leaveRateDate()
{
    // The lookup runs only when keepDate reports true for the date.
    if (kit::keepDate(rateDateEdit))
        lookUpRate();
}

void HeaderCostsDialog::convertCurrencyAmounts()
{
    const std::optional<double> rate = core::readNumber(rateEdit->text());
    const std::optional<double> invoice = core::readNumber(currencyInvoiceEdit->text());
    const std::optional<double> discount = core::readNumber(currencyDiscountEdit->text());
    // One unreadable figure among the three leaves both domestic amounts as they are.
    if (!rate || !invoice || !discount)
        return;
    // At a rate of 7.5, an invoice of 200 and a discount of 20 in currency become 1500 and 150.
    // This replaces whatever was typed in the domestic boxes; nothing converts back from them
    // while the dialog is in use.
    invoiceEdit->setText(plainNumber(*invoice * *rate));
    discountEdit->setText(plainNumber(*discount * *rate));
}

void HeaderCostsDialog::sumNamedCosts()
{
    // A filled last row makes room for the next one.
    const int last = namedCosts->rowCount() - 1;
    // Text in either column counts as filled, so a description without an amount already brings a
    // new row. A grid with no rows at all gets one too.
    if (last < 0 || !namedCosts->item(last, 0)->text().isEmpty() || !namedCosts->item(last, 1)->text().isEmpty()) {
        QSignalBlocker quiet(namedCosts);
        namedCosts->appendRow({new QStandardItem, new QStandardItem});
    }
    double sum = 0;
    // An empty or unreadable amount counts as 0: rows with 100, a word and 50 make 150.
    for (int row = 0; row < namedCosts->rowCount(); ++row)
        sum += core::readNumber(namedCosts->item(row, 1)->text()).value_or(0);
    otherCostsEdit->setText(core::formatNumber(sum, state().FormatBrojeva));
}

void HeaderCostsDialog::addCurrency()
{
    try {
        masterdata::NewCurrencyDialog(this).addRow();
        // The list is read again with the earlier choice kept, so the new currency appears in it
        // but is not selected.
        readCurrencies();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void HeaderCostsDialog::fillFromWindow()
{
    rateDateEdit->setText(core::formatDate(m_window.DatumValute));
    {
        // Without the blocker, selecting the note's currency would look up the stored rate and
        // could ask for one, although the note's own rate is set just below.
        QSignalBlocker quiet(currencyCombo);
        currencyCombo->setBoundValue(m_window.SifraValute);
    }
    const core::HeaderCosts &c = m_window.troskovi;
    const double tecaj = m_window.Tecaj;
    rateEdit->setText(plainNumber(tecaj));
    // The window holds domestic amounts, so those in currency are worked back by dividing: 1500 at
    // 7.5 shows 200. A rate of 0 shows 0 instead of dividing by it.
    currencyInvoiceEdit->setText(plainNumber(tecaj != 0 ? c.FAKTURNA_VRIJEDNOST / tecaj : 0));
    currencyDiscountEdit->setText(plainNumber(tecaj != 0 ? c.RABAT_IZNOS / tecaj : 0));
    invoiceEdit->setText(plainNumber(c.FAKTURNA_VRIJEDNOST));
    discountEdit->setText(plainNumber(c.RABAT_IZNOS));
    customsEdit->setText(plainNumber(c.CARINA_IZNOS));
    forwardingEdit->setText(plainNumber(c.SPEDICIJA_IZNOS));
    otherCostsEdit->setText(plainNumber(c.ZAVISNI_TROSAK_IZNOS));
    customsFromArticlesCheck->setChecked(m_window.CARINA_IZ_ARTIKALA());
}

void HeaderCostsDialog::fillPostedSums(const core::HeaderCosts &sums)
{
    // Tells accept() to leave the note's currency, date and rate as they are.
    m_posted = true;
    // Rate, invoice value and discount are fixed for a posted note. Customs and forwarding stay
    // open, as do the other costs unless they are summed from the grid.
    for (QLineEdit *locked : {rateEdit, currencyInvoiceEdit, currencyDiscountEdit, invoiceEdit, discountEdit})
        locked->setEnabled(false);
    showSum(invoiceEdit, sums.FAKTURNA_VRIJEDNOST);
    showSum(discountEdit, sums.RABAT_IZNOS);
    showSum(customsEdit, sums.CARINA_IZNOS);
    showSum(forwardingEdit, sums.SPEDICIJA_IZNOS);
    showSum(otherCostsEdit, sums.ZAVISNI_TROSAK_IZNOS);
    customsEdit->setFocus();
}

void HeaderCostsDialog::showSum(QLineEdit *box, double sum)
{
    box->setText(plainNumber(sum));
    // Keeps the text as the box holds it next to the exact sum, so that amountIn can tell an
    // untouched box by comparing texts.
    m_sums.insert(box, {box->text(), sum});
}

// A sum left as it was shown is handed back whole: its box shows no more
// than 15 digits of it, and any other figure is an amount spread again.
double HeaderCostsDialog::amountIn(const QLineEdit *box, const QString &caption) const
{
    // A sum of 100 / 3 comes back with its full precision if its text is the same, also when it
    // was typed anew. RasporediTroskoveKnjizene compares such amounts with the items' sums to
    // decide which costs to spread again. Boxes not filled through showSum have no entry and are
    // read from their text.
    if (const auto shown = m_sums.constFind(box); shown != m_sums.cend() && shown->first == box->text())
        return shown->second;
    return amountOfBox(box->text(), caption);
}

void HeaderCostsDialog::accept()
{
    bool numeric = false;
    const int code = currencyCombo->boundText().toInt(&numeric);
    const QDate day = core::parseDate(rateDateEdit->text());
    std::optional<double> rate;
    try {
        // The currency must have a stored rate for the day even when the rate box holds a number.
        // The typed number may differ from the stored one, and it is the typed one that goes to
        // the window.
        if (numeric && day.isValid())
            rate = core::storedRate(*m_db, code, day);
    } catch (const Error &) {
        // Told below as a missing rate.
    }
    if (!rate) {
        kit::inform(this, QStringLiteral("Nije upisan tečaj %1 za %2.")
                              .arg(currencyCombo->currentText(), rateDateEdit->text()));
        return;
    }
    HeaderAmounts typed;
    // The last member refers into typed, so the loop below fills the structure directly. The
    // captions serve to name the box in an error message.
    const struct
    {
        QLineEdit *box;
        const char *caption;
        double &amount;
    } boxes[] = {{invoiceEdit, "Fakturna vrijednost", typed.fakturna},
                 {discountEdit, "Rabat iznos", typed.rabat},
                 {customsEdit, "Carina iznos", typed.carina},
                 {forwardingEdit, "Špedicija iznos", typed.spedicija},
                 {otherCostsEdit, "Zavisni troškovi", typed.zavisni}};
    // Stops at the first box that cannot be read and puts the cursor there. Up to the last check
    // this method writes nothing to the note's window, so a refused entry leaves the note
    // unchanged.
    for (const auto &b : boxes) {
        try {
            b.amount = amountIn(b.box, QString::fromUtf8(b.caption));
        } catch (const Error &e) {
            kit::showError(this, e);
            b.box->setFocus();
            return;
        }
    }
    // The invoice value is the base of the discount percentage, so 0 is turned away before the
    // percentages are worked out.
    if (typed.fakturna == 0) {
        kit::inform(this, QStringLiteral("Fakturna vrijednost nesmije biti nula !"));
        invoiceEdit->setFocus();
        return;
    }

    // Stays empty when named costs are not in use, and the assignment below then empties the
    // window's list.
    QList<NamedCost> costs;
    if (state().DodatniZavisniTroskovi)
        for (int row = 0; row < namedCosts->rowCount(); ++row) {
            const QString opis = namedCosts->item(row, 0)->text();
            const std::optional<double> iznos = core::readNumber(namedCosts->item(row, 1)->text());
            // Skips the blank last row. A description without a readable amount is kept with 0,
            // and an amount without a description is kept as well.
            if (!opis.isEmpty() || iznos)
                costs << NamedCost{opis, iznos.value_or(0)};
        }
    m_window.ZavisniTroskoviRS = costs;
    // A posted note keeps its own currency and rate.
    if (!m_posted) {
        m_window.SifraValute = code;
        m_window.DatumValute = day;
        // An unreadable rate leaves the window's earlier one in place.
        if (const std::optional<double> typedRate = core::readNumber(rateEdit->text()))
            m_window.Tecaj = *typedRate;
    }
    // Starts from the window's own costs, so anything in them that this dialog does not show is
    // carried over.
    m_window.troskovi = acceptedHeaderCosts(m_window.troskovi, typed);
    m_window.setCARINA_IZ_ARTIKALA(customsFromArticlesCheck->isChecked());
    // Closes the dialog as accepted. It comes last, so the window already holds the new values
    // when exec() returns to a caller, while the early returns above leave the dialog open.
    QDialog::accept();
}

} // namespace velto::purchasing
