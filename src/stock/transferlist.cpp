/*
 * Lets the user choose a posted transfer by number, then correct or cancel it. The number field
 * holds the choice: picking in the list copies the number there, and every change of its text
 * looks up the date and target warehouse again. Accepting, cancelling and the labels therefore all
 * read the same value through chosenNumber(). The list, the labels and the cancelling each open a
 * database of their own for the current warehouse and year, so no connection stays open between
 * the user's actions.
 */
#include "stock/transferlist.h"

#include "app/state/programstate.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "stock/meduskladisnicaispravak.h"
#include "stock/transferheaders.h"
#include "stock/transferreversal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace velto::stock {

TransferListWindow::TransferListWindow(QWidget *parent)
    : QDialog(parent)
    , numberEdit(kit::lineEdit(this, "DBList1", "Izaberite međuskladišnicu"))
    , numberList(new QListWidget(this))
    , dateLabel(kit::label(this, "Label3", ""))
    , targetLabel(kit::label(this, "Label4", ""))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za otvaranje izabrane međuskladišnice"))
    , deleteButton(kit::button(this, "Command2", "Izbriši", "Kliknite ovdje za brisanje izabrane međuskladišnice"))
{
    setObjectName(QStringLiteral("Form30"));
    setWindowTitle(QStringLiteral("Izbor međuskladišnice"));
    setModal(true);
    numberList->setObjectName(QStringLiteral("DBList1List"));
    numberEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), numberEdit));
    // Buttons in a QDialog are auto-default unless told otherwise, so Enter in the number field
    // would also press one of them, on top of the returnPressed connection below.
    for (QPushButton *b : { acceptButton, deleteButton })
        b->setAutoDefault(false);
    (new kit::Proportions(this))
        ->place(numberEdit, 0.05, 0.05, 0.4)
        .place(numberList, 0.05, 0.12, 0.4, 0.83)
        .place(kit::label(this, "Label1", "Datum :"), 0.55, 0.05, 0.4)
        .place(dateLabel, 0.55, 0.13, 0.4)
        .place(kit::label(this, "Label2", "Odredišno skladište :"), 0.55, 0.23, 0.4)
        .place(targetLabel, 0.55, 0.31, 0.4)
        .place(deleteButton, 0.55, 0.8, 0.18, 0.1)
        .place(acceptButton, 0.77, 0.8, 0.18, 0.1);
    kit::keepEnter(numberEdit);

    connect(numberEdit, &QLineEdit::textChanged, this, &TransferListWindow::showChosen);
    connect(numberEdit, &QLineEdit::returnPressed, this, &TransferListWindow::prihvati);
    connect(numberList, &QListWidget::currentTextChanged, numberEdit, &QLineEdit::setText);
    connect(numberList, &QListWidget::itemDoubleClicked, this, &TransferListWindow::prihvati);
    connect(acceptButton, &QPushButton::clicked, this, &TransferListWindow::prihvati);
    connect(deleteButton, &QPushButton::clicked, this, &TransferListWindow::izbrisi);
    // Read after the connections are made, so that from the first number on a pick in the list
    // already reaches the field and the labels.
    loadNumbers();
    numberEdit->setFocus();
}

void TransferListWindow::showList()
{
    TransferListWindow list(QApplication::activeWindow());
    list.exec();
}

// The validator admits digits but also an empty field, and it sets no upper limit, so the
// conversion decides: "0042" gives 42, while an empty field or "3000000000", too large for an int,
// gives no number. Callers then do nothing.
std::optional<int> TransferListWindow::chosenNumber() const
{
    bool isNumber = false;
    const int broj = numberEdit->text().toInt(&isNumber);
    return isNumber ? std::optional<int>(broj) : std::nullopt;
}

void TransferListWindow::loadNumbers()
{
    // Emptied before the read, so a failed read doesn't leave old numbers on offer.
    numberList->clear();
    try {
        db::Database db(state().PutanjaBaze);
        for (int broj : brojeviMeduskladisnica(db, state().SifraSkladista, state().GodinaKnjizenja))
            numberList->addItem(QString::number(broj));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// Runs at every keystroke, hence also for half-typed numbers that match no transfer. The labels
// are cleared first, so the date of the previous number never stands beside a new one, and a
// failure opens no message box in the middle of typing.
void TransferListWindow::showChosen()
{
    dateLabel->clear();
    targetLabel->clear();
    const std::optional<int> broj = chosenNumber();
    if (!broj)
        return;
    try {
        db::Database db(state().PutanjaBaze);
        if (const auto shown = zaglavljeMeduskladisnice(db, state().SifraSkladista, state().GodinaKnjizenja, *broj)) {
            dateLabel->setText(shown->datum.isValid() ? core::formatDate(shown->datum) : QString());
            targetLabel->setText(shown->odrediste);
        }
    } catch (const Error &) {
        // The labels stay empty.
    }
}

void TransferListWindow::prihvati()
{
    const std::optional<int> broj = chosenNumber();
    if (!broj)
        return;
    // The number is already copied out of the field. The modal list closes first, so that it
    // doesn't block the transfer window opened next.
    close();
    OtvoriMeduskladisnicuZaIspravak(state().SifraSkladista, state().GodinaKnjizenja, *broj);
}

void TransferListWindow::izbrisi()
{
    const std::optional<int> broj = chosenNumber();
    if (!broj)
        return;
    const QString caption = QStringLiteral("Storno");
    if (!kit::ask(this, QStringLiteral("Želite li stornirati međuskladišnicu!"), caption))
        return;
    const ProgramState &s = state();
    // The key is fixed before the second question and serves both the checks and the cancelling.
    const PostedTransferKey key { s.SifraSkladista, s.GodinaKnjizenja, *broj };
    try {
        db::Database db(s.PutanjaBaze);
        // The second question comes up just for a posted transfer whose target receiving note is
        // gone. It is asked before the transaction begins, so no transaction waits for the answer.
        if (JeKnjizenaMeduskladisnica(db, key) && !PostojiOdredisnaPrimka(db, key)
            && !kit::ask(this,
                QStringLiteral("Odredišna primka je već stornirana. Želite li nastaviti sa stornom međuskladišnice!"),
                caption))
            return;
        // Declared inside the try block, so the busy cursor and the transaction are both gone
        // before the catch block shows its messages.
        kit::BusyCursor busy;
        db::Transaction transaction(db);
        StornirajMeduskladisnicu(db, key, s.DebugMode);
        transaction.commit();
    } catch (const Error &error) {
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    loadNumbers();
    // Clearing the text also empties the labels through showChosen(). A failure returns earlier
    // and keeps the number for another attempt.
    numberEdit->clear();
    numberEdit->setFocus();
}

} // namespace velto::stock
