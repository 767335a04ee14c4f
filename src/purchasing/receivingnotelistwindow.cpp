#include "purchasing/receivingnotelistwindow.h"

#include "app/state/childareaplacing.h"
#include "app/state/programstate.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "stock/postednotes.h"
#include "purchasing/receivingnotecancellation.h"
#include "purchasing/receivingnotedeletion.h"
#include "purchasing/receivingnoteopening.h"
#include "stock/stocklots.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace velto::purchasing {

namespace {

QLabel *valueLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QLabel *captionLabel(QWidget *parent, const char *name, const QString &caption)
{
    QLabel *label = valueLabel(parent, name);
    label->setText(caption);
    return label;
}

// Whether the window (a message box, a question) belongs to the list
// itself rather than to another window of the program.
bool ownedBy(const QWidget *window, const QWidget *owner)
{
    for (const QWidget *w = window; w; w = w->parentWidget())
        if (w == owner)
            return true;
    return false;
}

} // namespace

ReceivingNoteListWindow::ReceivingNoteListWindow(QWidget *parent)
    : QDialog(parent)
    , numberEdit(new QLineEdit(this))
    , numberList(new QListWidget(this))
    , dateLabel(valueLabel(this, "Label3"))
    , supplierLabel(valueLabel(this, "Label4"))
    , documentLabel(valueLabel(this, "Label6"))
    , documentDateLabel(valueLabel(this, "Label5"))
    , acceptButton(new QPushButton(QStringLiteral("Prihvati"), this))
    , stornoButton(new QPushButton(QStringLiteral("Storno"), this))
    , deleteButton(new QPushButton(QStringLiteral("Izbriši"), this))
{
    setObjectName(QStringLiteral("Form23"));
    setWindowTitle(QStringLiteral("Izbor primke"));

    // The number field with its list always shown under it.
    auto *chooser = new QWidget(this);
    chooser->setObjectName(QStringLiteral("DBList1"));
    chooser->setToolTip(QStringLiteral("Izaberite primku"));
    numberEdit->setObjectName(QStringLiteral("DBList1Broj"));
    numberEdit->setParent(chooser);
    // Digits only, and no more than a note number can hold.
    numberEdit->setMaxLength(9);
    numberEdit->installEventFilter(this);
    numberList->setObjectName(QStringLiteral("DBList1Lista"));
    numberList->setParent(chooser);
    auto *chooserLayout = new QVBoxLayout(chooser);
    chooserLayout->setContentsMargins(0, 0, 0, 0);
    chooserLayout->addWidget(numberEdit);
    chooserLayout->addWidget(numberList, 1);

    acceptButton->setObjectName(QStringLiteral("Command1"));
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za otvaranje izabrane primke"));
    acceptButton->setAutoDefault(false);
    stornoButton->setObjectName(QStringLiteral("Command4"));
    stornoButton->setToolTip(QStringLiteral("Kliknite ovdje za storno primke (knjiženje iste primke u minus)"));
    stornoButton->setAutoDefault(false);
    deleteButton->setObjectName(QStringLiteral("Command2"));
    deleteButton->setToolTip(QStringLiteral("Kliknite ovdje za brisanje primke (kao da nije nikad ni upisana)"));
    deleteButton->setAutoDefault(false);

    auto *proportions = new kit::Proportions(this);
    proportions->place(chooser, 0.05, 0.05, 0.4, 0.9);
    const struct
    {
        QLabel *label;
        double top;
    } column[] = {
        {captionLabel(this, "Label1", QStringLiteral("Datum :")), 0.05},
        {dateLabel, 0.12},
        {captionLabel(this, "Label2", QStringLiteral("Dobavljač :")), 0.2},
        {supplierLabel, 0.27},
        {captionLabel(this, "Label8", QStringLiteral("Dok.dob. :")), 0.35},
        {documentLabel, 0.42},
        {captionLabel(this, "Label7", QStringLiteral("Datum dok.dob. :")), 0.5},
        {documentDateLabel, 0.57},
    };
    for (const auto &entry : column)
        proportions->place(entry.label, 0.55, entry.top, 0.4);
    proportions->place(deleteButton, 0.55, 0.65, 0.18, 0.1);
    proportions->place(stornoButton, 0.55, 0.8, 0.18, 0.1);
    proportions->place(acceptButton, 0.77, 0.8, 0.18, 0.1);

    connect(numberEdit, &QLineEdit::textChanged, this, &ReceivingNoteListWindow::showChosenNote);
    connect(numberList, &QListWidget::currentTextChanged, numberEdit, &QLineEdit::setText);
    connect(numberList, &QListWidget::itemDoubleClicked, this, &ReceivingNoteListWindow::acceptChoice);
    connect(acceptButton, &QPushButton::clicked, this, &ReceivingNoteListWindow::acceptChoice);
    connect(stornoButton, &QPushButton::clicked, this, &ReceivingNoteListWindow::cancelChoice);
    connect(deleteButton, &QPushButton::clicked, this, &ReceivingNoteListWindow::deleteChoice);

    placeOverChildArea(this, 0.25, 0.35, 0.5, 0.5);
    loadNumbers();
}

void ReceivingNoteListWindow::showList()
{
    ReceivingNoteListWindow list(QApplication::activeWindow());
    list.exec();
}

void ReceivingNoteListWindow::loadNumbers()
{
    numberList->clear();
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        for (int broj : stock::BrojeviProknjizenihPrimki(db, state().SifraSkladista, state().GodinaKnjizenja))
            numberList->addItem(QString::number(broj));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void ReceivingNoteListWindow::showChosenNote()
{
    std::optional<stock::ZaglavljePrimke> header;
    // The labels follow each typed digit; a failing look-up only leaves
    // them empty.
    try {
        bool isNumber = false;
        const int broj = numberEdit->text().toInt(&isNumber);
        if (isNumber) {
            db::Database db(state().PutanjaBaze);
            header = stock::ZaglavljeProknjizenePrimke(db, state().SifraSkladista, state().GodinaKnjizenja, broj);
        }
    } catch (const Error &) {
    }
    const stock::ZaglavljePrimke shown = header.value_or(stock::ZaglavljePrimke());
    dateLabel->setText(shown.datum);
    supplierLabel->setText(shown.dobavljac);
    documentLabel->setText(shown.dokumentDobavljaca);
    documentDateLabel->setText(shown.datumDokumentaDobavljaca);
}

void ReceivingNoteListWindow::acceptChoice()
{
    const QString text = numberEdit->text();
    if (text.isEmpty())
        return;
    const int skladiste = state().SifraSkladista;
    const int godina = state().GodinaKnjizenja;
    close();
    OtvoriPrimkuZaIspravak(skladiste, godina, text.toInt());
}

void ReceivingNoteListWindow::cancelChoice()
{
    const QString text = numberEdit->text();
    if (text.isEmpty())
        return;
    const QString caption = QStringLiteral("Storno primke");
    if (!kit::ask(this, QStringLiteral("Želite li stornirati primku!"), caption))
        return;
    const ProgramState &s = state();
    // Asked before the posting begins, so that no transaction waits on the
    // user.
    const bool zadrziCijene = s.SkladisnaMetoda == stock::metodaZadnjaCijena
                              && kit::ask(this, QStringLiteral("Želite li zadržati trenutne prodajne cijene!"), caption);
    int storno = 0;
    try {
        kit::BusyCursor busy;
        db::Database db(s.PutanjaBaze);
        db::Transaction transaction(db);
        storno = StornirajPrimku(db, s.SifraSkladista, s.GodinaKnjizenja, text.toInt(), s.SkladisnaMetoda, zadrziCijene,
                                 s.DebugMode);
        transaction.commit();
    } catch (const Error &error) {
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    kit::inform(this, QStringLiteral("Storno primke je proknjižen pod brojem %1").arg(storno));
}

void ReceivingNoteListWindow::deleteChoice()
{
    const QString text = numberEdit->text();
    if (text.isEmpty())
        return;
    if (!kit::ask(this, QStringLiteral("Želite li izbrisati primku!"), QStringLiteral("Brisanje primke")))
        return;
    const ProgramState &s = state();
    try {
        kit::BusyCursor busy;
        db::Database db(s.PutanjaBaze);
        db::Transaction transaction(db);
        ObrisiPrimku(db, s.SifraSkladista, s.GodinaKnjizenja, text.toInt(), s.DebugMode);
        transaction.commit();
    } catch (const Error &error) {
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    // The deleted number leaves the list; nothing is chosen any more.
    loadNumbers();
    const QSignalBlocker quiet(numberEdit);
    numberEdit->clear();
    showChosenNote();
}

bool ReceivingNoteListWindow::eventFilter(QObject *watched, QEvent *event)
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
        if (!passes) {
            QApplication::beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ReceivingNoteListWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isVisible() || isActiveWindow())
        return;
    // The newly active window is known only once the change has settled;
    // the list's own message boxes keep it open.
    QTimer::singleShot(0, this, [this] {
        QWidget *active = QApplication::activeWindow();
        if (isVisible() && active && active != this && !ownedBy(active, this))
            close();
    });
}

} // namespace velto::purchasing
