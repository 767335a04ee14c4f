/*
 * Lets the user type or pick the number of a posted document, with a list that is read whole or a
 * page at a time. A derived kind supplies numbers() or pagedNumbers(), shows the chosen document's
 * header and accepts the choice; it calls loadNumbers() once it is made. The number field holds
 * the choice: picking in the list writes into it, its change calls showChosenNote(), and
 * chosenNumber() reads it back. Paged rows arrive in m_pages, whose signals copy them into the
 * visible list.
 */
#include "reports/browser/postednumberchooser.h"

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
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace velto::reports {

// Loads no numbers, because virtual calls made here would not reach the derived kind. The field
// and the list are created without a parent and get one when the layout takes them.
PostedNumberChooser::PostedNumberChooser(
    QWidget *parent, const char *objectName, const QString &caption, const QString &listTip, const ChooserShape &shape)
    : QDialog(parent)
    , numberEdit(new QLineEdit)
    , numberList(new QListWidget)
    , acceptButton(new QPushButton(QStringLiteral("Prihvati"), this))
    , m_proportions(new kit::Proportions(this))
    , m_pages(new kit::PagedRows(this))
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
    numberEdit->installEventFilter(this);
    numberList->setObjectName(QStringLiteral("DBList1Lista"));
    auto *chooserLayout = new QVBoxLayout(chooser);
    chooserLayout->setContentsMargins(0, 0, 0, 0);
    chooserLayout->addWidget(numberEdit);
    chooserLayout->addWidget(numberList, 1);

    acceptButton->setObjectName(QStringLiteral("Command1"));
    // Buttons in a dialog are auto-default unless told otherwise and can answer Enter pressed
    // elsewhere; here Enter belongs to the number field.
    acceptButton->setAutoDefault(false);

    m_proportions->place(chooser, 0.05, shape.listTop, 0.4, shape.listHeight);
    m_proportions->place(acceptButton, 0.77, 0.8, 0.18, 0.1);

    connect(numberEdit, &QLineEdit::textChanged, this, [this] { showChosenNote(); });
    connect(numberList, &QListWidget::currentTextChanged, numberEdit, &QLineEdit::setText);
    // The first click has already made the item current and put its number in the field, so
    // acceptChoice() finds it there.
    connect(numberList, &QListWidget::itemDoubleClicked, this, [this] { acceptChoice(); });
    connect(acceptButton, &QPushButton::clicked, this, [this] { acceptChoice(); });
    // A reset means a new list, so the old items go first. With no rows the range is 0 to -1 and
    // nothing is added.
    connect(m_pages, &QAbstractItemModel::modelReset, this, [this] {
        numberList->clear();
        showPagedRows(0, m_pages->rowCount() - 1);
    });
    connect(m_pages, &QAbstractItemModel::rowsInserted, this,
        [this](const QModelIndex &, int first, int last) { showPagedRows(first, last); });
    connect(numberList->verticalScrollBar(), &QScrollBar::valueChanged, this, &PostedNumberChooser::fetchAtEnd);

    kit::placeOnArea(this, clientArea(), 0.25, 0.35, 0.5, 0.5);
    if (shape.closesWhenLeft)
        kit::closeWhenAnotherWindowActivates(this);
}

// A reset signalled from here could empty the list, then the field, and so call showChosenNote()
// when the derived part is already destroyed. m_pages itself is deleted later, as a child, after
// m_pagesDb has gone.
PostedNumberChooser::~PostedNumberChooser()
{
    // The rows go before the connection they were read on, with the list
    // left alone: the kind that shows the chosen number is gone.
    m_pages->disconnect(this);
    m_pages->clear();
}

// Used only when pagedNumbers() gives none; a kind that overrides neither shows an empty list.
QList<int> PostedNumberChooser::numbers(db::Database &)
{
    return {};
}

std::optional<kit::PagedList> PostedNumberChooser::pagedNumbers() const
{
    return std::nullopt;
}

kit::PagedList PostedNumberChooser::numbersOfTheYear(const QString &table, const QString &numberColumn)
{
    // The values follow the order of the question marks, warehouse and then year, and the table
    // has to name those columns SKLADISTE and GODINA.
    return { numberColumn, table, QStringLiteral("SKLADISTE = ? AND GODINA = ?"),
        { state().SifraSkladista, state().GodinaKnjizenja }, { numberColumn } };
}

bool PostedNumberChooser::loadNumbers()
{
    numberList->clear();
    try {
        kit::BusyCursor busy;
        if (const std::optional<kit::PagedList> paged = pagedNumbers()) {
            // This connection is kept between calls because later pages are read over it. The one
            // further down can be local, as those numbers are read in one go.
            if (!m_pagesDb)
                m_pagesDb = std::make_unique<db::Database>(state().PutanjaBaze);
            m_pages->read(*m_pagesDb, *paged);
            return true;
        }
        // Comes before the items are added, because a reset of m_pages empties the visible list.
        m_pages->clear();
        db::Database db(state().PutanjaBaze);
        for (int broj : numbers(db))
            numberList->addItem(QString::number(broj));
    } catch (const Error &error) {
        kit::showError(this, error);
        return false;
    }
    return true;
}

// Each number goes in at its model row, so rows 50 to 99 of the model become rows 50 to 99 of the
// list.
void PostedNumberChooser::showPagedRows(int first, int last)
{
    for (int row = first; row <= last; ++row)
        numberList->insertItem(row, QString::number(m_pages->index(row, 0).data().toLongLong()));
}

// Acts when the scroll bar reaches its end. The added rows raise the maximum, so the following
// page waits for further scrolling.
void PostedNumberChooser::fetchAtEnd(int value)
{
    // A read that fails ends the list where it is (kit/pagedrows.h).
    if (value == numberList->verticalScrollBar()->maximum() && m_pages->canFetchMore({}))
        m_pages->fetchMore({});
}

void PostedNumberChooser::loadNumbersWithNoChoice()
{
    loadNumbers();
    {
        // Blocks textChanged, so clearing the field does not call showChosenNote().
        const QSignalBlocker quiet(numberEdit);
        numberEdit->clear();
    }
    // The next number is typed where the last was, whichever button the
    // deletion was pressed on.
    numberEdit->setFocus(Qt::OtherFocusReason);
}

std::optional<int> PostedNumberChooser::chosenNumber() const
{
    bool isNumber = false;
    // Nine digits give at most 999999999, below the int limit of 2147483647. Empty text does not
    // convert and gives no number.
    const int broj = numberEdit->text().toInt(&isNumber);
    return isNumber ? std::optional<int>(broj) : std::nullopt;
}

// Enter is consumed here, so the dialog does not handle it as well. Backspace and Tab are named
// below because they carry a control character as text and would otherwise be refused: "7" passes,
// "a" beeps and is dropped.
bool PostedNumberChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == numberEdit && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            acceptChoice();
            return true;
        }
        const QString typed = key->text();
        // Keys that type nothing (arrows, Delete...) keep their usual work,
        // and Tab leaves the field for the buttons.
        const bool passes = typed.isEmpty() || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Tab
            || key->key() == Qt::Key_Backtab
            || (typed.size() == 1 && typed.at(0) >= u'0' && typed.at(0) <= u'9');
        if (!passes) {
            QApplication::beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace velto::reports
