/*
 * Shows the saved VAT returns as a list beside a number line and keeps the two in step. m_obrasci
 * holds the rows in the order of the list, so a list row is also an index into it, and
 * loadReturns() must fill both together. Typing goes through numberTyped() to the list, and a list
 * move goes through rowChosen() to the number; each blocks the other's signals while it writes.
 * Preview and deletion then ask chosen(), which gives a return just while row and number agree.
 */
#include "books/savedvatreturnswindow.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/closeondeactivation.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "kit/windowplacing.h"
#include "reports/prints/documentprints.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace velto::books {

namespace {

// Gives the label back so that it can wrap kit::label() in the constructor's initializer list,
// where the const label pointers have to be set.
QLabel *red(QLabel *label)
{
    label->setStyleSheet(QStringLiteral("color: red"));
    return label;
}

} // namespace

// Builds and connects the controls but reads no returns: the list stays empty until loadReturns()
// is called, which showList() does before exec().
SavedVatReturnsWindow::SavedVatReturnsWindow(QWidget *parent)
    : QDialog(parent)
    , numberEdit(new QLineEdit)
    , numberList(new QListWidget)
    , datumOdLabel(red(kit::label(this, "Label3", "")))
    , datumDoLabel(red(kit::label(this, "Label4", "")))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za otvaranje izabranog PDV obrasca"))
    , deleteButton(kit::button(this, "Command2", "Izbriši",
          "Kliknite ovdje za brisanje izabranog PDV obrasca (kao da nikad nije bio ni upisan)"))
{
    setObjectName(QStringLiteral("Form178"));
    setWindowTitle(QStringLiteral("PDV obrasci"));
    auto *chooser = new QWidget(this);
    chooser->setObjectName(QStringLiteral("DBList1"));
    chooser->setToolTip(QStringLiteral("Izaberite PDV obrazac"));
    numberEdit->setObjectName(QStringLiteral("DBList1Broj"));
    // Nine digits keep toInt() in range: 999999999 still fits an int, while ten digits could pass
    // 2147483647 and would no longer count as a number.
    numberEdit->setMaxLength(9);
    numberEdit->installEventFilter(this);
    numberList->setObjectName(QStringLiteral("DBList1Lista"));
    auto *chooserLayout = new QVBoxLayout(chooser);
    chooserLayout->setContentsMargins(0, 0, 0, 0);
    chooserLayout->addWidget(numberEdit);
    chooserLayout->addWidget(numberList, 1);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one of them, even the deletion; Enter in the number line is handled by eventFilter().
    for (QPushButton *b : { acceptButton, deleteButton })
        b->setAutoDefault(false);

    (new kit::Proportions(this))
        ->place(chooser, 0.05, 0.05, 0.4, 0.9)
        .place(kit::label(this, "Label1", "Datum od :"), 0.55, 0.05, 0.4)
        .place(datumOdLabel, 0.55, 0.13, 0.4)
        .place(kit::label(this, "Label2", "Datum do :"), 0.55, 0.23, 0.4)
        .place(datumDoLabel, 0.55, 0.31, 0.4)
        .place(deleteButton, 0.55, 0.8, 0.18, 0.1)
        .place(acceptButton, 0.77, 0.8, 0.18, 0.1);

    connect(numberEdit, &QLineEdit::textChanged, this, &SavedVatReturnsWindow::numberTyped);
    connect(numberList, &QListWidget::currentRowChanged, this, &SavedVatReturnsWindow::rowChosen);
    connect(numberList, &QListWidget::itemDoubleClicked, this, &SavedVatReturnsWindow::preview);
    connect(acceptButton, &QPushButton::clicked, this, &SavedVatReturnsWindow::preview);
    connect(deleteButton, &QPushButton::clicked, this, &SavedVatReturnsWindow::remove);
    kit::placeOnArea(this, clientArea(), 0.25, 0.35, 0.5, 0.5);
    kit::closeWhenAnotherWindowActivates(this);
}

void SavedVatReturnsWindow::showList()
{
    kit::setStatusText(QStringLiteral(" Pregled PDV obrazaca"));
    SavedVatReturnsWindow window(clientArea());
    // After a failed read the error has already been shown, so the window is not opened at all.
    if (window.loadReturns())
        window.exec();
}

bool SavedVatReturnsWindow::loadReturns()
{
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        m_obrasci = SpremljeniObrasciPdv(db, state().GodinaKnjizenja);
    } catch (const Error &e) {
        kit::showError(this, e);
        return false;
    }
    // Clearing and refilling would otherwise call rowChosen() and numberTyped() while list and
    // number are only half renewed; the one showPeriod() at the end does their work.
    const QSignalBlocker quietList(numberList);
    const QSignalBlocker quietEdit(numberEdit);
    numberList->clear();
    for (const SpremljeniObrazacPdv &o : std::as_const(m_obrasci))
        numberList->addItem(QStringLiteral("%1   %2").arg(o.rbr).arg(nazivObrasca(o.obrazac)));
    numberEdit->clear();
    showPeriod();
    return true;
}

// The row chosen in the list, while the number typed is its number.
std::optional<SpremljeniObrazacPdv> SavedVatReturnsWindow::chosen() const
{
    // A current row alone is not a choice. With the row of return 3 current and the line emptied
    // or changed to 35, the result is empty unless numberTyped() has moved to a row numbered 35.
    // The range check also covers row -1, no current row.
    bool isNumber = false;
    const int rbr = numberEdit->text().toInt(&isNumber);
    const int row = numberList->currentRow();
    if (!isNumber || row < 0 || row >= m_obrasci.size() || m_obrasci.at(row).rbr != rbr)
        return std::nullopt;
    return m_obrasci.at(row);
}

void SavedVatReturnsWindow::rowChosen(int row)
{
    if (row >= 0 && row < m_obrasci.size()) {
        // Without the block, setText() would come back through numberTyped() and the period would
        // be shown twice.
        const QSignalBlocker quiet(numberEdit);
        numberEdit->setText(QString::number(m_obrasci.at(row).rbr));
    }
    showPeriod();
}

// A number typed chooses the row the clerk has on it, else the latest
// form's return of that number, else none; the choice stands while the
// number is being typed over.
void SavedVatReturnsWindow::numberTyped()
{
    bool isNumber = false;
    const int rbr = numberEdit->text().toInt(&isNumber);
    int row = numberList->currentRow();
    // The search runs from the end because the newest form stands last. With number 3 in rows 0
    // and 4, typing 3 takes row 4, but if row 0 is already current it stays. Text that is no
    // number skips the search and leaves the row alone.
    if (isNumber && (row < 0 || row >= m_obrasci.size() || m_obrasci.at(row).rbr != rbr)) {
        row = -1;
        for (int i = m_obrasci.size() - 1; i >= 0 && row < 0; --i)
            if (m_obrasci.at(i).rbr == rbr)
                row = i;
    }
    {
        // Unblocked, the move would reach rowChosen(), which rewrites the number line under the
        // clerk's hands: a typed "07" would turn into "7".
        const QSignalBlocker quiet(numberList);
        numberList->setCurrentRow(row);
        if (row < 0)
            numberList->clearSelection();
    }
    showPeriod();
}

// The list is the rows as they were read: a return another station has
// deleted since shows its period until it is chosen for deletion.
void SavedVatReturnsWindow::showPeriod()
{
    const std::optional<SpremljeniObrazacPdv> o = chosen();
    // The first date decides for both labels: where it is invalid, the two are emptied, as they
    // are when nothing is chosen.
    const bool period = o && o->datumOd.isValid();
    datumOdLabel->setText(period ? core::formatDate(o->datumOd) : QString());
    datumDoLabel->setText(period ? core::formatDate(o->datumDo) : QString());
}

void SavedVatReturnsWindow::preview()
{
    bool isNumber = false;
    const int rbr = numberEdit->text().toInt(&isNumber);
    if (!isNumber)
        return;
    kit::setStatusText(QStringLiteral(" Ispis PDV obrasca"));
    // A number that names no saved return previews an empty return of the
    // latest form, as the list stands.
    const ObrazacPdv obrazac = chosen() ? chosen()->obrazac : obrasciPdv().last();
    // The number and form are already in local variables here. Closing ends the dialog's exec(),
    // but a window opened by showList() lives until this slot has returned, so the report call can
    // still follow.
    close();
    reports::IspisPdvObrascaNaObrascu(rbr, 0, layoutObrasca(obrazac));
}

void SavedVatReturnsWindow::remove()
{
    bool isNumber = false;
    numberEdit->text().toInt(&isNumber);
    if (!isNumber)
        return;
    if (!kit::ask(this, QStringLiteral("Želite li izbrisati PDV obrazac?"), QStringLiteral("Brisanje")))
        return;
    const std::optional<SpremljeniObrazacPdv> o = chosen();
    try {
        kit::BusyCursor busy;
        // Thrown inside the try so that a number without a matching row is reported by the same
        // handler as a return ObrisiObrazacPdv() no longer finds.
        if (!o)
            throw Error(QStringLiteral("Ne postoji proknjiženi PDV obrazac broj ") + numberEdit->text());
        db::Database db(state().PutanjaBaze);
        ObrisiObrazacPdv(db, o->obrazac, state().GodinaKnjizenja, o->rbr);
    } catch (const db::DbError &e) {
        // DbError has its own handler ahead of Error, since only a database failure is followed by
        // the message that the changes were put back.
        kit::showError(this, e);
        kit::inform(this, QStringLiteral("Neuspjela transakcija - promjene su vraćene na staro"));
        return;
    } catch (const Error &e) {
        kit::showError(this, e);
        return;
    }
    // Reached only after a deletion. It renews the rows and empties number and period, so nothing
    // is chosen for a second deletion; a failure returns earlier and leaves the list and number as
    // they were.
    loadReturns();
}

bool SavedVatReturnsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == numberEdit && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The key is consumed after the preview, so it does not travel on to the dialog's own
            // Enter handling.
            preview();
            return true;
        }
        // The arrows move the choice along the list, to the other forms'
        // returns of the number too.
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            // With no current row the index is -1: Down gives 0, the first row, and Up gives -2,
            // which is ignored. At either end the choice stays put. Signals are not blocked here,
            // because rowChosen() has to write the new row's number.
            const int row = numberList->currentRow() + (key->key() == Qt::Key_Up ? -1 : 1);
            if (row >= 0 && row < numberList->count())
                numberList->setCurrentRow(row);
            return true;
        }
        const QString typed = key->text();
        // Keys that type nothing (arrows, Delete...) keep their usual work.
        const bool passes = typed.isEmpty() || key->key() == Qt::Key_Backspace
            || (typed.size() == 1 && typed.at(0) >= u'0' && typed.at(0) <= u'9');
        // A refused key is consumed after the beep and never reaches the line. Only key presses
        // are filtered, so the methods still check the text with toInt() themselves.
        if (!passes) {
            QApplication::beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace velto::books
