/*
 * Lets the user pick one posted receiving note by typing its number or selecting it in the list.
 * Both routes meet in the number field: a list selection is copied into it, and each change of its
 * text looks the note up again and refills the labels. chosenNumber() reads that field alone, so
 * the list is never asked for the choice. The class stays abstract, and a derived picker decides
 * in acceptChoice() what happens to the number. Warehouse and year come from the program state at
 * each read.
 */
#include "stock/receivingnotechooser.h"

#include "app/state/childareaplacing.h"
#include "app/state/programstate.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/closeondeactivation.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "stock/postednotes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace velto::stock {

namespace {

// The object name is set along with the text, so value labels can start empty and still be found
// by name.
QLabel *chooserLabel(QWidget *parent, const char *name, const QString &caption = {})
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

// The constructor builds the controls, places them, connects them and only then fills the list.
// acceptChoice() is still pure virtual while this runs, so nothing here may call it directly; the
// connections only reach it later, from user events.
ReceivingNoteChooser::ReceivingNoteChooser(
    QWidget *parent, const char *objectName, const std::array<double, 8> &labelTops)
    : QDialog(parent)
    , numberEdit(new QLineEdit)
    , numberList(new QListWidget)
    , dateLabel(chooserLabel(this, "Label3"))
    , supplierLabel(chooserLabel(this, "Label4"))
    , documentLabel(chooserLabel(this, "Label6"))
    , documentDateLabel(chooserLabel(this, "Label5"))
    , acceptButton(new QPushButton(QStringLiteral("Prihvati"), this))
    , m_proportions(new kit::Proportions(this))
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(QStringLiteral("Izbor primke"));

    // The number field with its list always shown under it.
    auto *chooser = new QWidget(this);
    chooser->setObjectName(QStringLiteral("DBList1"));
    chooser->setToolTip(QStringLiteral("Izaberite primku"));
    numberEdit->setObjectName(QStringLiteral("DBList1Broj"));
    // Digits only, and no more than a note number can hold.
    numberEdit->setMaxLength(9);
    // The filter has to sit on the field itself, since key presses go to the focused widget first.
    numberEdit->installEventFilter(this);
    numberList->setObjectName(QStringLiteral("DBList1Lista"));
    auto *chooserLayout = new QVBoxLayout(chooser);
    chooserLayout->setContentsMargins(0, 0, 0, 0);
    chooserLayout->addWidget(numberEdit);
    chooserLayout->addWidget(numberList, 1);

    acceptButton->setObjectName(QStringLiteral("Command1"));
    // A push button in a QDialog is auto-default unless told otherwise, and would then answer
    // Enter by itself as well.
    acceptButton->setAutoDefault(false);

    m_proportions->place(chooser, 0.05, 0.05, 0.4, 0.9);
    // The order must match labelTops: index 0 is the first caption, 1 its value, 2 the next
    // caption, and so on up to 7.
    QLabel *const column[] = {
        chooserLabel(this, "Label1", QStringLiteral("Datum :")),
        dateLabel,
        chooserLabel(this, "Label2", QStringLiteral("Dobavljač :")),
        supplierLabel,
        chooserLabel(this, "Label8", QStringLiteral("Dok.dob. :")),
        documentLabel,
        chooserLabel(this, "Label7", QStringLiteral("Datum dok.dob. :")),
        documentDateLabel,
    };
    for (std::size_t i = 0; i < labelTops.size(); ++i)
        m_proportions->place(column[i], 0.55, labelTops[i], 0.4);
    m_proportions->place(acceptButton, 0.77, 0.8, 0.18, 0.1);

    connect(numberEdit, &QLineEdit::textChanged, this, &ReceivingNoteChooser::showChosenNote);
    // Picking a row sets the field's text, which in turn fires textChanged and so
    // showChosenNote(); the list needs no look-up of its own.
    connect(numberList, &QListWidget::currentTextChanged, numberEdit, &QLineEdit::setText);
    connect(numberList, &QListWidget::itemDoubleClicked, this, [this] { acceptChoice(); });
    connect(acceptButton, &QPushButton::clicked, this, [this] { acceptChoice(); });

    placeOverChildArea(this, 0.25, 0.35, 0.5, 0.5);
    kit::closeWhenAnotherWindowActivates(this);
    loadNumbers();
}

void ReceivingNoteChooser::loadNumbers()
{
    // Cleared before the read, so a failed read does not leave numbers of an earlier one on show.
    numberList->clear();
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        for (int broj : BrojeviProknjizenihPrimki(db, state().SifraSkladista, state().GodinaKnjizenja))
            numberList->addItem(QString::number(broj));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// An empty field fails the conversion and gives no number. Nine digits reach at most 999999999,
// which fits a 32-bit int, so the length limit on the field also rules out overflow here.
std::optional<int> ReceivingNoteChooser::chosenNumber() const
{
    bool isNumber = false;
    const int broj = numberEdit->text().toInt(&isNumber);
    return isNumber ? std::optional<int>(broj) : std::nullopt;
}

void ReceivingNoteChooser::showChosenNote()
{
    std::optional<ZaglavljePrimke> header;
    // The labels follow each typed digit; a failing look-up only leaves
    // them empty.
    try {
        if (const std::optional<int> broj = chosenNumber()) {
            db::Database db(state().PutanjaBaze);
            header = ZaglavljeProknjizenePrimke(db, state().SifraSkladista, state().GodinaKnjizenja, *broj);
        }
    } catch (const Error &) { }
    // An empty header stands in when there is no number, no such note or a failed read, so all
    // four labels are rewritten and none keeps the previous note's data.
    const ZaglavljePrimke shown = header.value_or(ZaglavljePrimke());
    dateLabel->setText(shown.datum);
    supplierLabel->setText(shown.dobavljac);
    documentLabel->setText(shown.dokumentDobavljaca);
    documentDateLabel->setText(shown.datumDokumentaDobavljaca);
}

bool ReceivingNoteChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == numberEdit && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            acceptChoice();
            // Reporting the key as handled keeps the same Enter from travelling on to the field
            // and the dialog.
            return true;
        }
        // A typed "7" goes through to the field, while "a" or "," beeps and is dropped before the
        // text changes, so no look-up runs for it.
        const QString typed = key->text();
        // Keys that type nothing (arrows, Delete...) keep their usual work.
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
