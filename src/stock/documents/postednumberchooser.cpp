/*
 * Runs the choosing of a posted document by number, leaving the numbers, the header display and
 * the acceptance to the derived class. The number field holds the choice: picking in the list
 * writes into it, and each change of its text calls showChosenNote. The derived class has to call
 * loadNumbers itself, because numbers is pure virtual and cannot be reached from this constructor.
 */
#include "stock/documents/postednumberchooser.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/closeondeactivation.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace velto::stock {

PostedNumberChooser::PostedNumberChooser(
    QWidget *parent, const char *objectName, const QString &caption, const QString &listTip, const ChooserShape &shape)
    : QDialog(parent)
    , numberEdit(new QLineEdit)
    , numberList(new QListWidget)
    , acceptButton(new QPushButton(QStringLiteral("Prihvati"), this))
    , m_proportions(new kit::Proportions(this))
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(caption);

    // The number field with its list always shown under it.
    auto *chooser = new QWidget(this);
    chooser->setObjectName(QStringLiteral("DBList1"));
    chooser->setToolTip(listTip);
    numberEdit->setObjectName(QStringLiteral("DBList1Broj"));
    // Digits only, and no more than a document number can hold.
    numberEdit->setMaxLength(9);
    // The filter sees each key before the field does, which lets it refuse characters and take
    // Enter for itself.
    numberEdit->installEventFilter(this);
    numberList->setObjectName(QStringLiteral("DBList1Lista"));
    auto *chooserLayout = new QVBoxLayout(chooser);
    chooserLayout->setContentsMargins(0, 0, 0, 0);
    // Both widgets were made without a parent; adding them to this layout hands them to the
    // chooser widget.
    chooserLayout->addWidget(numberEdit);
    chooserLayout->addWidget(numberList, 1);

    acceptButton->setObjectName(QStringLiteral("Command1"));
    // A button in a QDialog is auto-default unless told otherwise, and Enter could then press it
    // from another widget.
    acceptButton->setAutoDefault(false);

    m_proportions->place(chooser, 0.05, shape.listTop, 0.4, shape.listHeight);
    m_proportions->place(acceptButton, 0.77, 0.8, 0.18, 0.1);

    connect(numberEdit, &QLineEdit::textChanged, this, [this] { showChosenNote(); });
    // One way only: a number typed in the field does not move the list's selection.
    connect(numberList, &QListWidget::currentTextChanged, numberEdit, &QLineEdit::setText);
    connect(numberList, &QListWidget::itemDoubleClicked, this, [this] { acceptChoice(); });
    connect(acceptButton, &QPushButton::clicked, this, [this] { acceptChoice(); });

    kit::placeOnArea(this, clientArea(), 0.25, 0.35, 0.5, 0.5);
    if (shape.closesWhenLeft)
        kit::closeWhenAnotherWindowActivates(this);
}

bool PostedNumberChooser::loadNumbers()
{
    // Cleared first so that a second reading does not double the numbers. The whole list is
    // fetched before the first is added, so a failed reading leaves the list empty.
    numberList->clear();
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        for (int broj : numbers(db))
            numberList->addItem(QString::number(broj));
    } catch (const Error &error) {
        kit::showError(this, error);
        return false;
    }
    return true;
}

void PostedNumberChooser::loadNumbersWithNoChoice()
{
    loadNumbers();
    // Without the blocker, emptying the field would emit textChanged and run showChosenNote. The
    // field is emptied even when the reading failed.
    const QSignalBlocker quiet(numberEdit);
    numberEdit->clear();
}

std::optional<int> PostedNumberChooser::chosenNumber() const
{
    bool isNumber = false;
    // An empty field fails the conversion and gives no number. Nine digits reach at most
    // 999999999, which fits an int.
    const int broj = numberEdit->text().toInt(&isNumber);
    return isNumber ? std::optional<int>(broj) : std::nullopt;
}

bool PostedNumberChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == numberEdit && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            acceptChoice();
            return true;
        }
        const QString typed = key->text();
        // Keys that type nothing (arrows, Delete...) keep their usual work.
        const bool passes = typed.isEmpty() || key->key() == Qt::Key_Backspace
            || (typed.size() == 1 && typed.at(0) >= u'0' && typed.at(0) <= u'9');
        // A letter or a minus sign beeps and is swallowed here; a digit goes on to the field.
        if (!passes) {
            QApplication::beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace velto::stock
