/*
 * Runs the modal chooser in which a posted price change of the working warehouse and year is
 * picked by number, then opened or deleted. The number field holds the choice: picking in the list
 * writes its text there, a change of that text looks up the date, and opening or deleting reads
 * the field again. Warehouse, year and database path come from state() at each access. Opening and
 * deleting go ahead only once postedDate() has found the change.
 */
#include "stock/postedpricechangesdialog.h"

#include "app/state/childareaplacing.h"
#include "app/state/childwindows.h"
#include "app/state/programstate.h"
#include "core/numberformat.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/busycursor.h"
#include "kit/closeondeactivation.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "stock/pricechangeposting.h"
#include "stock/pricechangewindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace velto::stock {

PostedPriceChangesDialog::PostedPriceChangesDialog(QWidget *parent)
    : QDialog(parent)
    , numberEdit(new QLineEdit)
    , numberList(new QListWidget)
    , dateLabel(kit::label(this, "Label3", ""))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za otvaranje izabrane izmjene cijena"))
    , deleteButton(kit::button(this, "Command2", "Izbriši"))
{
    setObjectName(QStringLiteral("Form31"));
    setWindowTitle(QStringLiteral("Izbor izmjene cijena"));

    // The number field with its list always open under it.
    auto *chooser = new QWidget(this);
    chooser->setObjectName(QStringLiteral("DBList1"));
    chooser->setToolTip(QStringLiteral("Izaberite izmjenu cijena"));
    numberEdit->setObjectName(QStringLiteral("DBList1Broj"));
    // Nine digits keep a typed number within an int: the largest, 999999999, is below 2147483647,
    // so toInt() cannot overflow on it.
    numberEdit->setMaxLength(9);
    numberEdit->installEventFilter(this);
    numberList->setObjectName(QStringLiteral("DBList1Lista"));
    auto *chooserLayout = new QVBoxLayout(chooser);
    chooserLayout->setContentsMargins(0, 0, 0, 0);
    chooserLayout->addWidget(numberEdit);
    chooserLayout->addWidget(numberList, 1);
    acceptButton->setAutoDefault(false);
    deleteButton->setAutoDefault(false);

    (new kit::Proportions(this))
        ->place(chooser, 0.05, 0.05, 0.4, 0.9)
        .place(kit::label(this, "Label1", "Datum :"), 0.55, 0.1, 0.4)
        .place(dateLabel, 0.55, 0.2, 0.4)
        .place(deleteButton, 0.55, 0.8, 0.18)
        .place(acceptButton, 0.77, 0.8, 0.18);

    connect(numberEdit, &QLineEdit::textChanged, this, &PostedPriceChangesDialog::showDate);
    // Picking a row sets the field, whose textChanged then runs showDate(), so the list needs no
    // lookup of its own. Nothing runs the other way: typing a number does not move the list's
    // selection.
    connect(numberList, &QListWidget::currentTextChanged, numberEdit, &QLineEdit::setText);
    connect(numberList, &QListWidget::itemDoubleClicked, this, &PostedPriceChangesDialog::openChosen);
    connect(acceptButton, &QPushButton::clicked, this, &PostedPriceChangesDialog::openChosen);
    connect(deleteButton, &QPushButton::clicked, this, &PostedPriceChangesDialog::deleteChosen);

    placeOverChildArea(this, 0.25, 0.35, 0.5, 0.5);
    kit::closeWhenAnotherWindowActivates(this);
    loadNumbers();
}

void PostedPriceChangesDialog::showList()
{
    kit::setStatusText(QStringLiteral(" Pregled izmjena cijena"));
    // The dialog lives on the stack and is destroyed when showList() returns, so a window opened
    // from it must not be its child.
    PostedPriceChangesDialog dialog;
    dialog.exec();
}

void PostedPriceChangesDialog::loadNumbers()
{
    numberList->clear();
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        QSqlQuery q = db.exec(QStringLiteral("SELECT BROJ_IZMJENE_CIJENA FROM IZMJENE_CIJENA WHERE SKLADISTE = ? "
                                             "AND GODINA = ? ORDER BY BROJ_IZMJENE_CIJENA"),
            { state().SifraSkladista, state().GodinaKnjizenja });
        while (q.next())
            numberList->addItem(q.value(0).toString());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// There are three outcomes: no value when the text is no number or names no change of this
// warehouse and year, an empty string when the change exists but its stored date is no valid ISO
// date, otherwise the formatted date. Callers test for the value and not for the text, so a change
// without a readable date still counts as found. Database errors pass to the caller.
std::optional<QString> PostedPriceChangesDialog::postedDate() const
{
    bool isNumber = false;
    const int broj = numberEdit->text().toInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    db::Database db(state().PutanjaBaze);
    QSqlQuery q = db.exec(QStringLiteral("SELECT DATUM FROM IZMJENE_CIJENA WHERE SKLADISTE = ? AND GODINA = ? "
                                         "AND BROJ_IZMJENE_CIJENA = ?"),
        { state().SifraSkladista, state().GodinaKnjizenja, broj });
    if (!q.next())
        return std::nullopt;
    const QDate datum = QDate::fromString(q.value(0).toString(), Qt::ISODate);
    return datum.isValid() ? core::formatDate(datum) : QString();
}

void PostedPriceChangesDialog::showDate()
{
    // Runs at each change of the text, so typing 125 looks up 1, 12 and 125 in turn, and the label
    // keeps the date of the last one found.
    try {
        if (const std::optional<QString> datum = postedDate())
            dateLabel->setText(*datum);
    } catch (const Error &) {
        // A number that cannot be looked up leaves the date shown.
    }
}

void PostedPriceChangesDialog::openChosen()
{
    if (numberEdit->text().isEmpty())
        return;
    std::optional<QString> datum;
    try {
        kit::BusyCursor busy;
        datum = postedDate();
    } catch (const Error &) {
    }
    // A lookup that failed leaves datum without a value and ends in the same message as a number
    // without a change.
    if (!datum) {
        kit::inform(this, QStringLiteral("Ne postoji proknjižena izmjena cijena broj ") + numberEdit->text());
        return;
    }
    try {
        auto *window = new PriceChangeWindow;
        window->showPostedChange(numberEdit->text().toInt(), *datum);
        showChildWindow(window);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // Reached after a reported failure too; closing ends the exec() in showList().
    close();
}

void PostedPriceChangesDialog::deleteChosen()
{
    if (numberEdit->text().isEmpty())
        return;
    if (!kit::ask(this, QStringLiteral("Želite li izbrisati izmjenu cijena!"), QStringLiteral("Brisanje")))
        return;
    std::optional<QString> datum;
    try {
        datum = postedDate();
    } catch (const Error &) {
    }
    if (!datum) {
        kit::inform(this, QStringLiteral("Ne postoji proknjižena izmjena cijena broj ") + numberEdit->text());
        return;
    }
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        ObrisiIzmjenuCijena(
            db, state().SifraSkladista, state().GodinaKnjizenja, numberEdit->text().toInt(), state().DebugMode);
    } catch (const core::PostingError &failure) {
        // A failed posting gets a second, critical message, while a refusal in the handler below
        // gets one. After either, the list, number and date stay as they were.
        kit::showError(this, failure);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    } catch (const Error &refusal) {
        kit::showError(this, refusal);
        return;
    }
    loadNumbers();
    numberEdit->clear();
    // Emptying the field runs showDate(), which leaves the label alone when there is no number, so
    // the date has to be cleared here.
    dateLabel->clear();
}

bool PostedPriceChangesDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == numberEdit && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            openChosen();
            return true;
        }
        const QString typed = key->text();
        // Keys without text, such as the arrows, pass along with Backspace and the digits: 7 goes
        // through, while a letter or a minus sign beeps and is dropped.
        const bool passes = typed.isEmpty() || key->key() == Qt::Key_Backspace
            || (typed.size() == 1 && typed.at(0) >= u'0' && typed.at(0) <= u'9');
        if (!passes) {
            QApplication::beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace velto::stock
