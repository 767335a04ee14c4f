/*
 * Lists the posted removal documents of the working warehouse and year and opens or deletes the
 * one chosen. The number field holds the choice: picking from the list writes into the field, a
 * change of the field looks up the header for the labels, and both buttons read the field again
 * through chosenNumber(). The RemovalKind, the Texts and the window factory given to the
 * constructor let one class serve write-offs and stock removals. Each database step opens its own
 * db::Database and lets it go when the step ends, so none stays open while the dialog waits.
 */
#include "stock/lotremovallistwindow.h"

#include "app/state/childareaplacing.h"
#include "app/state/childwindows.h"
#include "app/state/programstate.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/transaction.h"
#include "kit/busycursor.h"
#include "kit/closeondeactivation.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "stock/lotremovals.h"
#include "stock/writeoffwindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace velto::stock {

namespace {

// Digits and Backspace type the number; Enter opens it; other keys that
// type something are refused with a beep.
class NumberKeys : public QObject
{
public:
    // The field is the filter's parent, so the filter lives as long as the field and the caller
    // need not keep the pointer.
    NumberKeys(QLineEdit *field, std::function<void()> enter)
        : QObject(field)
        , m_enter(std::move(enter))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto *key = static_cast<QKeyEvent *>(event);
        // Returning true ends the event here, so neither the field nor the dialog sees Enter after
        // the callback has run.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            m_enter();
            return true;
        }
        // Arrows, Home and End carry no text and go on to the field; a letter or a minus sign is
        // one character outside 0 to 9 and is refused. Only key presses are seen here; text that
        // arrives another way is judged by chosenNumber().
        const QString typed = key->text();
        const bool passes = typed.isEmpty() || key->key() == Qt::Key_Backspace
            || (typed.size() == 1 && typed.at(0) >= u'0' && typed.at(0) <= u'9');
        if (!passes) {
            QApplication::beep();
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_enter;
};

} // namespace

const LotRemovalListWindow::Texts LotRemovalListWindow::writeOffs { "Form146", "Rashodi", "Izaberite rashod",
    "Kliknite ovdje za otvaranje izabranog rashoda",
    "Kliknite ovdje za brisanje izabranog rashoda (kao da nikad nije bila ni upisana)" };
const LotRemovalListWindow::Texts LotRemovalListWindow::stockRemovals { "Form156", "Odjave", "Izaberite odjavu",
    "Kliknite ovdje za otvaranje izabrane odjave",
    "Kliknite ovdje za brisanje izabrane odjave (kao da nikad nije bila ni upisana)" };

// The kind is kept by reference and must outlive the dialog; the texts are read only during
// construction.
LotRemovalListWindow::LotRemovalListWindow(
    const RemovalKind &kind, const Texts &texts, std::function<LotRemovalWindow *()> makeWindow, QWidget *parent)
    : QDialog(parent)
    , numberEdit(new QLineEdit)
    , numberList(new QListWidget)
    , dateLabel(kit::label(this, "Label3", ""))
    , descriptionLabel(kit::label(this, "Label4", ""))
    , acceptButton(kit::button(this, "Command1", "Prihvati", texts.acceptTip))
    , deleteButton(kit::button(this, "Command2", "Izbriši", texts.deleteTip))
    , m_kind(kind)
    , m_makeWindow(std::move(makeWindow))
{
    setObjectName(QLatin1String(texts.objectName));
    setWindowTitle(QString::fromUtf8(texts.caption));
    // The number field with its list always open under it.
    auto *chooser = new QWidget(this);
    chooser->setObjectName(QStringLiteral("DBList1"));
    chooser->setToolTip(QString::fromUtf8(texts.listTip));
    numberEdit->setObjectName(QStringLiteral("DBList1Broj"));
    // Nine digits give at most 999999999, which still fits an int.
    numberEdit->setMaxLength(9);
    numberList->setObjectName(QStringLiteral("DBList1Lista"));
    auto *chooserLayout = new QVBoxLayout(chooser);
    chooserLayout->setContentsMargins(0, 0, 0, 0);
    chooserLayout->addWidget(numberEdit);
    chooserLayout->addWidget(numberList, 1);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one
    // of them.
    acceptButton->setAutoDefault(false);
    deleteButton->setAutoDefault(false);
    (new kit::Proportions(this))
        ->place(chooser, 0.05, 0.05, 0.4, 0.9)
        .place(kit::label(this, "Label1", "Datum :"), 0.55, 0.05, 0.4)
        .place(dateLabel, 0.55, 0.13, 0.4)
        .place(kit::label(this, "Label2", "Opis :"), 0.55, 0.23, 0.4)
        .place(descriptionLabel, 0.55, 0.31, 0.4)
        .place(deleteButton, 0.55, 0.8, 0.18, 0.1)
        .place(acceptButton, 0.77, 0.8, 0.18, 0.1);
    new NumberKeys(numberEdit, [this] { acceptChoice(); });

    connect(numberEdit, &QLineEdit::textChanged, this, &LotRemovalListWindow::showChosen);
    // setText() raises textChanged, so a number picked from the list takes the same path to
    // showChosen() as a typed one.
    connect(numberList, &QListWidget::currentTextChanged, numberEdit, &QLineEdit::setText);
    connect(numberList, &QListWidget::itemDoubleClicked, this, &LotRemovalListWindow::acceptChoice);
    connect(acceptButton, &QPushButton::clicked, this, &LotRemovalListWindow::acceptChoice);
    connect(deleteButton, &QPushButton::clicked, this, &LotRemovalListWindow::deleteChoice);

    placeOverChildArea(this, 0.25, 0.35, 0.5, 0.5);
    kit::closeWhenAnotherWindowActivates(this);
    loadNumbers();
}

void LotRemovalListWindow::showWriteOffs()
{
    kit::setStatusText(QStringLiteral(" Pregled rashoda"));
    // exec() returns only once the list is closed, so the list can live on the stack.
    LotRemovalListWindow list(
        rashod(), writeOffs, [] { return new WriteOffWindow; }, QApplication::activeWindow());
    list.exec();
}

void LotRemovalListWindow::showStockRemovals()
{
    kit::setStatusText(QStringLiteral(" Pregled odjava"));
    LotRemovalListWindow list(
        odjava(), stockRemovals, [] { return new StockRemovalWindow; }, QApplication::activeWindow());
    list.exec();
}

void LotRemovalListWindow::loadNumbers()
{
    // Emptied before the read, so a failed read cannot leave numbers of an earlier one standing.
    numberList->clear();
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        for (int broj : brojeviOtpisa(db, m_kind, state().SifraSkladista, state().GodinaKnjizenja))
            numberList->addItem(QString::number(broj));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// Empty text or text that is no whole number gives nullopt; leading zeros do not matter, so "007"
// is 7.
std::optional<int> LotRemovalListWindow::chosenNumber() const
{
    bool whole = false;
    const int broj = numberEdit->text().toInt(&whole);
    return whole ? std::optional<int>(broj) : std::nullopt;
}

void LotRemovalListWindow::showChosen()
{
    // A number that names no document leaves the labels as they were.
    try {
        // Runs at each change of the text: typing 123 looks up 1, 12 and 123 in turn, and the
        // labels show the last of them that was found. An error passes silently here, as the user
        // is still typing.
        if (const std::optional<int> broj = chosenNumber()) {
            db::Database db(state().PutanjaBaze);
            if (const std::optional<RemovalHeader> header
                = zaglavljeOtpisa(db, m_kind, state().SifraSkladista, state().GodinaKnjizenja, *broj)) {
                // Without a valid date both labels are emptied, the description too.
                dateLabel->setText(header->datum.isValid() ? core::formatDate(header->datum) : QString());
                descriptionLabel->setText(header->datum.isValid() ? header->opis : QString());
            }
        }
    } catch (const Error &) { }
}

// Reads the header anew instead of relying on the labels, which may still belong to a number typed
// earlier. A header is read only when the text gave a number, so past the check below both
// optionals hold a value.
void LotRemovalListWindow::acceptChoice()
{
    if (numberEdit->text().isEmpty())
        return;
    const std::optional<int> broj = chosenNumber();
    std::optional<RemovalHeader> header;
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        if (broj)
            header = zaglavljeOtpisa(db, m_kind, state().SifraSkladista, state().GodinaKnjizenja, *broj);
    } catch (const Error &) { }
    if (!header) {
        kit::inform(this, m_kind.notPosted + numberEdit->text());
        return;
    }
    // close() hides the dialog, but under the static openers the object lives until exec()
    // returns, so m_makeWindow can still be called.
    close();
    LotRemovalWindow *window = m_makeWindow();
    // The document is filled in before its window is shown; if that fails, the error is shown and
    // the window still opens.
    try {
        window->showPostedDocument(*broj, *header);
    } catch (const Error &error) {
        kit::showError(window, error);
    }
    showChildWindow(window);
}

void LotRemovalListWindow::deleteChoice()
{
    if (numberEdit->text().isEmpty())
        return;
    // Asked before the transaction is opened, so none waits for the user's answer.
    if (!kit::ask(this, m_kind.deleteQuestion, QStringLiteral("Storno")))
        return;
    const std::optional<int> broj = chosenNumber();
    const ProgramState &s = state();
    try {
        kit::BusyCursor busy;
        db::Database db(s.PutanjaBaze);
        db::Transaction transaction(db);
        // Thrown inside the try block, so a number that cannot be read is reported in the same way
        // as a refusal from ObrisiOtpis().
        if (!broj)
            throw RefusedRemovalDeletion(m_kind.notPosted + numberEdit->text());
        ObrisiOtpis(db, m_kind, s.SifraSkladista, s.GodinaKnjizenja, *broj, s.DebugMode);
        transaction.commit();
    } catch (const RefusedRemovalDeletion &refusal) {
        // A refusal shows its reason alone, while any other error is followed by the message about
        // the failed transaction. Both return early and leave the list and the choice as they
        // were.
        kit::showError(this, refusal);
        return;
    } catch (const Error &error) {
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    loadNumbers();
    // With its signals blocked, clearing the field does not start a lookup. showChosen() would
    // leave the labels alone for an empty field anyway, so they are cleared by hand.
    const QSignalBlocker quiet(numberEdit);
    numberEdit->clear();
    dateLabel->clear();
    descriptionLabel->clear();
}

} // namespace velto::stock
