/*
 * Runs the modal chooser for posted stock-takings of the working warehouse and year: a number is
 * typed or picked, its date is shown, and the stock-taking is opened or deleted. The list feeds
 * the number field, and date, opening and deletion start from that field through chosenNumber().
 * Opening checks the number against INVENTURE and takes the date from the label that showDate()
 * fills. Deletion hands IzbrisiInventuru() a question it can put to the user midway, and reloads
 * the list when it succeeds.
 */
#include "stock/postedstocktakingswindow.h"

#include "app/state/childareaplacing.h"
#include "app/state/programstate.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/busycursor.h"
#include "kit/closeondeactivation.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "stock/stocktaking.h"
#include "stock/stocktakingwindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

#include <optional>

namespace velto::stock {

PostedStocktakingsWindow::PostedStocktakingsWindow(QWidget *parent)
    : QDialog(parent)
    , numberEdit(new QLineEdit)
    , numberList(new QListWidget)
    , dateLabel(kit::label(this, "Label3", ""))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za otvaranje izabrane inventure"))
    , deleteButton(kit::button(this, "Command2", "Izbriši", "Kliknite ovdje za brisanje izabrane inventure"))
{
    setObjectName(QStringLiteral("Form52"));
    setWindowTitle(QStringLiteral("Izbor inventure"));
    // The number field with its list always shown under it.
    auto *chooser = new QWidget(this);
    chooser->setObjectName(QStringLiteral("DBList1"));
    chooser->setToolTip(QStringLiteral("Izaberite inventuru"));
    numberEdit->setObjectName(QStringLiteral("DBList1Broj"));
    numberEdit->setMaxLength(9);
    numberEdit->installEventFilter(this);
    numberList->setObjectName(QStringLiteral("DBList1Lista"));
    auto *chooserLayout = new QVBoxLayout(chooser);
    chooserLayout->setContentsMargins(0, 0, 0, 0);
    chooserLayout->addWidget(numberEdit);
    chooserLayout->addWidget(numberList, 1);
    // An auto-default button would be clicked by Enter in the dialog; here Enter belongs to the
    // number field, where eventFilter() opens the stock-taking.
    acceptButton->setAutoDefault(false);
    deleteButton->setAutoDefault(false);

    (new kit::Proportions(this))
        ->place(chooser, 0.05, 0.05, 0.4, 0.9)
        .place(kit::label(this, "Label1", "Datum :"), 0.55, 0.05, 0.4)
        .place(dateLabel, 0.55, 0.13, 0.4)
        .place(deleteButton, 0.55, 0.8, 0.18, 0.1)
        .place(acceptButton, 0.77, 0.8, 0.18, 0.1);

    connect(numberEdit, &QLineEdit::textChanged, this, &PostedStocktakingsWindow::showDate);
    connect(numberList, &QListWidget::currentTextChanged, numberEdit, &QLineEdit::setText);
    // The first click of the double click has already made the row current and so filled the field
    // that acceptChoice() reads.
    connect(numberList, &QListWidget::itemDoubleClicked, this, &PostedStocktakingsWindow::acceptChoice);
    connect(acceptButton, &QPushButton::clicked, this, &PostedStocktakingsWindow::acceptChoice);
    connect(deleteButton, &QPushButton::clicked, this, &PostedStocktakingsWindow::deleteChoice);

    placeOverChildArea(this, 0.25, 0.35, 0.5, 0.5);
    kit::closeWhenAnotherWindowActivates(this);
    loadNumbers();
}

void PostedStocktakingsWindow::showList()
{
    kit::setStatusText(QStringLiteral(" Pregled inventura"));
    // activeWindow() is null when no window of the program is active, and the dialog then has no
    // parent.
    PostedStocktakingsWindow list(QApplication::activeWindow());
    list.exec();
}

void PostedStocktakingsWindow::loadNumbers()
{
    // Clearing ahead of the read means that a failed read leaves an empty list and not numbers
    // that may be out of date.
    numberList->clear();
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        QSqlQuery q = db.select(QStringLiteral("SELECT BROJ_INVENTURE FROM INVENTURE WHERE SKLADISTE = ? AND GODINA = ? "
                                               "ORDER BY BROJ_INVENTURE"),
            { state().SifraSkladista, state().GodinaKnjizenja });
        while (q.next())
            numberList->addItem(q.value(0).toString());
    } catch (const Error &error) {
        // The busy cursor belongs to the try block, so its scope has ended by the time the message
        // shows.
        kit::showError(this, error);
    }
}

// Converts the text as a decimal number, so 007 gives 7; an empty field or other text gives no
// value, which the callers take as nothing to do.
std::optional<int> PostedStocktakingsWindow::chosenNumber() const
{
    bool isNumber = false;
    const int broj = numberEdit->text().toInt(&isNumber);
    return isNumber ? std::optional<int>(broj) : std::nullopt;
}

// A number without a stock-taking leaves the date shown.
void PostedStocktakingsWindow::showDate()
{
    // Runs as digits are typed: for 12 it looks up 1 and then 12. The count comes first, so
    // DatumInventure() is asked just for a number that exists.
    try {
        if (const std::optional<int> broj = chosenNumber()) {
            db::Database db(state().PutanjaBaze);
            if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM INVENTURE WHERE SKLADISTE = ? AND GODINA = ? "
                                         "AND BROJ_INVENTURE = ?"),
                      { state().SifraSkladista, state().GodinaKnjizenja, *broj })
                    .toInt()
                > 0)
                dateLabel->setText(core::formatDate(
                    DatumInventure(db, state().SifraSkladista, state().GodinaKnjizenja, *broj)));
        }
    } catch (const Error &) {
    }
}

void PostedStocktakingsWindow::acceptChoice()
{
    const std::optional<int> broj = chosenNumber();
    if (!broj)
        return;
    // Stays false when the query fails, so a failed lookup ends in the same message as a number
    // without a stock-taking.
    bool posted = false;
    try {
        db::Database db(state().PutanjaBaze);
        posted = db.scalar(QStringLiteral("SELECT COUNT(*) FROM INVENTURE WHERE SKLADISTE = ? AND GODINA = ? "
                                          "AND BROJ_INVENTURE = ?"),
                       { state().SifraSkladista, state().GodinaKnjizenja, *broj })
                     .toInt()
            > 0;
    } catch (const Error &) {
    }
    if (!posted) {
        kit::inform(this, QStringLiteral("Ne postoji proknjižena inventura broj %1").arg(*broj));
        return;
    }
    // The date is copied before the dialog closes, and the new window is opened after that from
    // local copies alone, so it does not come up under a modal dialog.
    const QString datum = dateLabel->text();
    close();
    StocktakingWindow::openPosted(*broj, datum);
}

void PostedStocktakingsWindow::deleteChoice()
{
    const std::optional<int> broj = chosenNumber();
    if (!broj)
        return;
    if (!kit::ask(this, QStringLiteral("Želite li izbrisati inventuru!"), QStringLiteral("Brisanje inventure")))
        return;
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        IzbrisiInventuru(db, state().SifraSkladista, state().GodinaKnjizenja, *broj,
            [this] {
                // Qt keeps override cursors on a stack. The wait cursor is taken off so that the
                // question does not show it, and one is put back afterwards so that the stack has
                // its former depth when the busy cursor's block ends.
                QGuiApplication::restoreOverrideCursor();
                const bool yes = kit::ask(this,
                    QStringLiteral("Količine nekih artikala će pasti ispod nule. Želite li svejedno izbrisati "
                                   "inventuru!"),
                    QStringLiteral("Brisanje inventure"));
                QGuiApplication::setOverrideCursor(Qt::WaitCursor);
                return yes;
            },
            state().DebugMode);
    } catch (const db::DbError &error) {
        // A database failure gets a second message about the transaction, a refusal does not; both
        // leave the list and the date untouched.
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage);
        return;
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    loadNumbers();
    // showDate() sets a date but does not empty the label, so the date of the deleted stock-taking
    // is removed here.
    dateLabel->clear();
}

bool PostedStocktakingsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == numberEdit && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            acceptChoice();
            return true;
        }
        const QString typed = key->text();
        // Arrows and the like carry no text and pass; a letter beeps and goes no further.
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
