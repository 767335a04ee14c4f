/*
 * Builds the entry dialogs for a bill of materials and carries an accepted entry to the keeping
 * functions. A shared base wires the article choice and the buttons, and its accept handler calls
 * back into the derived dialog, first to write the row, then to have the opening window read its
 * rows again. The cost dialog stands apart because it has no article: it keeps quantity, price and
 * value in step as each box is left. The part and cost dialogs write to whatever bill is current
 * in the window at the moment of accepting.
 */
#include "production/billdialogs.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/entryaccept.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "production/billkeeping.h"
#include "production/billwindow.h"
#include "state/programstate.h"
#include "stock/articles/articlepick.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::production {

namespace {

// The format is read from the program state on each call, so a field shows zero the way numbers
// are formatted when its dialog is built.
QString zero()
{
    return core::formatNumber(0, state().FormatBrojeva);
}

} // namespace

// A free function rather than a method, so that both the part and the cost dialog can call it from
// their member initialisers.
QLineEdit *zeroNumberEdit(QDialog *dialog, const char *name, const char *tip)
{
    QLineEdit *const field = kit::numberEdit(dialog, name, tip);
    field->setText(zero());
    kit::checkNumberEntry(field, zero());
    kit::selectAllOnFocus(field);
    return field;
}

// The combo and the "..." button are declared before m_pick, so they exist when the pick receives
// them. The accept button ends up in the virtual write() and readWindow(), which is fine because a
// click can come only after the derived dialog is built.
BillArticleDialog::BillArticleDialog(
    QWidget *opener, const char *articleTip, const char *acceptTip, const char *cancelTip)
    : QDialog(opener)
    , articleCombo(kit::boundCombo(this, "DBCombo1", articleTip))
    , newArticleButton(kit::button(this, "Command3", "...", "Kliknite ovdje za upis novog artikla"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", acceptTip))
    , cancelButton(kit::button(this, "Command2", "Odustani", cancelTip))
    , m_pick(new stock::ArticlePick(this, articleCombo, newArticleButton))
{
    kit::placeOnScreen(this, 0.05, 0.30, 0.90, 0.40);
    // In a QDialog, Enter presses an auto-default button. With that turned off, Enter is left free
    // to move from field to field.
    for (QPushButton *button : { acceptButton, cancelButton, newArticleButton })
        button->setAutoDefault(false);
    kit::enterMovesFocus(this);
    connect(acceptButton, &QPushButton::clicked, this, &BillArticleDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    articleCombo->setFocus();
}

// Each row pairs a field with its top as a share of the dialog. The captions are looked up by
// object name, so a derived dialog must create Label2, Label3 and so on before calling this, in
// the order of its rows.
void BillArticleDialog::placeControls(std::initializer_list<std::pair<QWidget *, double>> rows)
{
    // The third share is a width: the combo starts at 0.28 and takes 0.60, which puts the "..."
    // button right against it at 0.88.
    kit::Proportions &proportions = (new kit::Proportions(this))
                                        ->place(kit::label(this, "Label1", "Artikal :"), 0.04, 0.10, 0.20)
                                        .place(articleCombo, 0.28, 0.10, 0.60)
                                        .place(newArticleButton, 0.88, 0.10, 0.04)
                                        .place(cancelButton, 0.60, 0.75, 0.15)
                                        .place(acceptButton, 0.80, 0.75, 0.15);
    // Label1 is the article's caption, so the rows count from 2: for the part dialog the quantity
    // gets Label2 at 0.25 and the lot Label3 at 0.40.
    int label = 2;
    for (const auto &[field, top] : rows) {
        const QByteArray name = QByteArrayLiteral("Label") + QByteArray::number(label++);
        proportions.place(findChild<QLabel *>(QString::fromLatin1(name)), 0.04, top, 0.20)
            .place(field, 0.28, top, 0.20);
    }
}

// The derived dialogs work on the article pick's database and open none of their own.
db::Database &BillArticleDialog::database()
{
    return m_pick->database();
}

void BillArticleDialog::prihvati()
{
    kit::acceptEntry<NeizabranaStavka>(
        this, articleCombo, [this] { write(); }, [this] { readWindow(); });
}

NewBillDialog::NewBillDialog(BillWindow &window)
    : BillArticleDialog(&window, "Izaberite artikal", nullptr, "Kliknite ovdje za odustajanje od upisa artikla")
    , m_window(window)
{
    setObjectName(QStringLiteral("Form61"));
    setWindowTitle(QStringLiteral("Upis složenog artikla"));
    placeControls({});
    kit::setTabOrder({ articleCombo, newArticleButton, acceptButton, cancelButton });
    // Enter passes over the "..." button, which comes next in the tab order, and goes straight to
    // accepting.
    kit::enterMovesTo(articleCombo, { acceptButton }, kit::EnterKey::Dropped);
}

void NewBillDialog::write()
{
    UpisiSastavnicu(database(), articleCombo->boundValue());
}

void NewBillDialog::readWindow()
{
    m_window.readBills();
}

NewBillPartDialog::NewBillPartDialog(BillWindow &window)
    : BillArticleDialog(&window, "Izaberite dio potreban za izradu proizvoda", "Kliknite ovdje za upis dijela",
        "Kliknite ovdje za odustajanje od upisa dijela")
    , quantityEdit(zeroNumberEdit(this, "Text1", "Upišite količinu dijela potrebnog za izradu proizvoda"))
    , lotCombo(kit::boundCombo(
          this, "DBCombo2", "Broj primke izaberite ukoliko sastavni dio želite skidati isključivo sa te primke"))
    , m_window(window)
    , lots(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form62"));
    setWindowTitle(QStringLiteral("Upis artikla"));
    kit::label(this, "Label2", "Količina :");
    kit::label(this, "Label3", "Broj primke :");
    placeControls({ { quantityEdit, 0.25 }, { lotCombo, 0.40 } });
    kit::setTabOrder({ articleCombo, newArticleButton, quantityEdit, lotCombo, acceptButton, cancelButton });
    kit::enterMovesTo(articleCombo, { quantityEdit }, kit::EnterKey::Dropped);
    // The lot is optional, so Enter skips it; it is reached by Tab or the mouse.
    kit::enterMovesTo(quantityEdit, { acceptButton }, kit::EnterKey::Dropped);
    kit::enterMovesTo(lotCombo, { acceptButton }, kit::EnterKey::Dropped);
    // The lots offered are those of the article chosen; a lot chosen for
    // another article goes with the list.
    connect(articleCombo, &QComboBox::currentIndexChanged, this, &NewBillPartDialog::readLots);
}

// The model is a child of the dialog and would be deleted only in the base destructor. Clearing it
// here lets go of its query while the pick and its database are still there.
NewBillPartDialog::~NewBillPartDialog()
{
    lots->clear();
}

// Runs on every change of the article. The lots are looked up for the warehouse and the booking
// year in the program state at that moment.
void NewBillPartDialog::readLots()
{
    const std::optional<int> artikal = articleCombo->boundCode();
    if (!artikal)
        return;
    try {
        kit::showRows(lots, primkeDijela(database(), *artikal, state().SifraSkladista, state().GodinaKnjizenja));
        // Binding is needed only the first time; after that the same model just gets new rows.
        if (lotCombo->model() != lots)
            lotCombo->bind(lots, 0, 0);
        // No lot is preselected, so a part is tied to a receiving note only when the user picks
        // one.
        lotCombo->setCurrentIndex(-1);
    } catch (const Error &) {
        // The list stays as it was.
    }
}

void NewBillPartDialog::write()
{
    // The quantity is handed over as the text in the field; this dialog does not turn it into a
    // number.
    UpisiDioSastavnice(
        database(), m_window.currentBill(), articleCombo->boundValue(), quantityEdit->text(), lotCombo->boundValue());
}

void NewBillPartDialog::readWindow()
{
    m_window.readParts();
}

// The three number boxes and m_kept work together: a box shows a formatted number, while m_kept
// holds the text that the calculations start from.
NewBillCostDialog::NewBillCostDialog(BillWindow &window)
    : QDialog(&window)
    , descriptionEdit(kit::lineEdit(this, "Text1", "Upišite opis troška za izradu proizvoda"))
    , quantityEdit(zeroNumberEdit(this, "Text2", "Upišite količinu"))
    , priceEdit(zeroNumberEdit(this, "Text3", "Upišite cijenu"))
    , valueEdit(zeroNumberEdit(this, "Text4", "Upišite iznos"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za upis troška"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa troška"))
    , m_window(window)
{
    setObjectName(QStringLiteral("Form173"));
    setWindowTitle(QStringLiteral("Upis troška"));
    kit::placeOnScreen(this, 0.05, 0.30, 0.90, 0.40);
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label1", "Opis :"), 0.04, 0.10, 0.20)
        .place(descriptionEdit, 0.28, 0.10, 0.68)
        .place(kit::label(this, "Label2", "Količina :"), 0.04, 0.25, 0.20)
        .place(quantityEdit, 0.28, 0.25, 0.20)
        .place(kit::label(this, "Label3", "Cijena :"), 0.04, 0.40, 0.20)
        .place(priceEdit, 0.28, 0.40, 0.20)
        .place(kit::label(this, "Label4", "Iznos :"), 0.04, 0.55, 0.20)
        .place(valueEdit, 0.28, 0.55, 0.20)
        .place(cancelButton, 0.60, 0.75, 0.15)
        .place(acceptButton, 0.80, 0.75, 0.15);
    kit::setTabOrder({ descriptionEdit, quantityEdit, priceEdit, valueEdit, acceptButton, cancelButton });
    for (QPushButton *button : { acceptButton, cancelButton })
        button->setAutoDefault(false);
    kit::enterMovesFocus(this);
    kit::selectAllOnFocus(descriptionEdit);
    kit::enterMovesTo(descriptionEdit, { quantityEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(quantityEdit, { priceEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(priceEdit, { valueEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(valueEdit, { acceptButton }, kit::EnterKey::Dropped);
    for (QLineEdit *box : { quantityEdit, priceEdit, valueEdit }) {
        // Matches the zero on display, so a box never visited still counts as a number: leaving
        // the quantity at 5 with the price untouched gives a value of 5 * 0 = 0.
        m_kept[box] = QStringLiteral("0");
        kit::whenLeft(box, [this, box] { left(box); });
    }
    connect(acceptButton, &QPushButton::clicked, this, &NewBillCostDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    descriptionEdit->setFocus();
}

// Expects one of the three number boxes, the only ones given an entry in m_kept.
double NewBillCostDialog::kept(QLineEdit *box) const
{
    return core::requireNumber(m_kept.value(box));
}

// Used for typed and for calculated numbers alike, so both are kept and displayed the same way.
// The name hides QWidget::show() inside this class; reaching that one takes a base-class
// qualifier.
void NewBillCostDialog::show(QLineEdit *box, const QString &keptText)
{
    m_kept[box] = keptText;
    box->setText(core::formatNumber(core::requireNumber(keptText), state().FormatBrojeva));
}

// The box just left is read first. A text that is no number throws there, so the other box is not
// recalculated and the user gets the message.
void NewBillCostDialog::left(QLineEdit *box)
{
    try {
        show(box, box->text());
        if (box != valueEdit) {
            // Quantity 3 and price 2 put 6 into the value, replacing whatever stood there.
            show(valueEdit, core::formatNumber(kept(quantityEdit) * kept(priceEdit)));
            return;
        }
        // A value over no quantity has no price: the price stays.
        if (core::round10(kept(quantityEdit)) == 0)
            throw Error(QStringLiteral("Cijena se ne može izračunati iz iznosa kad je količina 0."));
        // The quantity stays fixed and the price gives way: value 10 over quantity 4 makes the
        // price 2.5.
        show(priceEdit, core::formatNumber(kept(valueEdit) / kept(quantityEdit)));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void NewBillCostDialog::prihvati()
{
    kit::acceptEntry<NeizabranaStavka>(
        this, descriptionEdit,
        [this] {
            // There is no article pick to borrow a database from, so one is opened for this write
            // and is gone when the lambda ends.
            db::Database db(state().PutanjaBaze);
            // Both numbers are parsed before the call is made, so a text that is no number stops
            // the entry with nothing written. The value is not passed on; it serves only to work
            // out the price.
            UpisiTrosakSastavnice(db, m_window.currentBill(), descriptionEdit->text(),
                core::requireNumber(quantityEdit->text()), core::requireNumber(priceEdit->text()));
        },
        [this] { m_window.readCosts(); });
}

} // namespace velto::production
