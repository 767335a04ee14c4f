/*
 * Builds the sales document window and carries it from its opening to its close. The constructor
 * makes the controls, ties the three grids to their models and connects the handlers. An opener
 * then binds lines and lists and sets the document's stored values, from which, together with the
 * lists, the number series and document key are read when asked for. Closing depends on three
 * things: whether the window holds a correction, whether Knjizenje says the document was posted,
 * and whether MultiuserRacun names temporary lines to remove.
 */
#include "sales/salesdocumentwindow.h"

#include "core/documenttotals.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "sales/documentchoices.h"
#include "sales/posting/documentcheck.h"
#include "sales/posting/postinghandoff.h"
#include "sales/salesdocumentbuttons.h"
#include "sales/salesdocumentfields.h"
#include "sales/salesdocumentgrids.h"
#include "sales/windowdocument.h"
#include "state/programstate.h"
#include "stock/engine/lotdeduction.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::sales {

namespace {

// Returns the control under its own type, so that a control can be made, named, given its tip and
// stored in one member initializer.
template <typename T> T *withToolTip(T *control, const QString &toolTip)
{
    control->setToolTip(toolTip);
    return control;
}

} // namespace

// The controls are const pointers and so must be made in the initializer list, which runs in the
// order the header declares them. Each is made with the window as parent, so Qt deletes it with
// the window and nothing here does.
SalesDocumentWindow::SalesDocumentWindow(QWidget *parent)
    : kit::DocumentWindow(
        state().PutanjaBaze, QStringLiteral("Form24"), QStringLiteral("Račun"), parent, Connection::OpenOnFirstUse)
    , articleLines(dataModel(QStringLiteral("Data1")))
    , serviceLines(dataModel(QStringLiteral("Data2")))
    , packagingLines(dataModel(QStringLiteral("Data3")))
    , customers(dataModel(QStringLiteral("Data4")))
    , conditions(dataModel(QStringLiteral("Data5")))
    , books(dataModel(QStringLiteral("Data7")))
    , articleGrid(named(new kit::BoundGrid(this), "DBGrid1"))
    , serviceGrid(named(new kit::BoundGrid(this), "DBGrid2"))
    , packagingGrid(named(new kit::BoundGrid(this), "DBGrid3"))
    , customerCombo(withToolTip(named(new kit::BoundCombo(this), "DBCombo1"), QStringLiteral("Izaberite kupca")))
    , conditionCombo(
          withToolTip(named(new kit::BoundCombo(this), "DBCombo2"), QStringLiteral("Izaberite uvjet prodaje")))
    , bookCombo(withToolTip(named(new kit::BoundCombo(this), "DBCombo3"),
          QStringLiteral("Izaberite knjigu IRA u koju želite knjižiti ovaj račun")))
    , numberEdit(withToolTip(named(new QLineEdit(this), "Text1"), QStringLiteral("Broj dokumenta možete izmijeniti")))
    , dateEdit(withToolTip(named(new QLineEdit(this), "Text2"),
          QStringLiteral("Ovdje upišite datum računa ili predračuna u formatu koji je određen u "
                         "Control Panelu")))
    , postButton(withToolTip(named(new QPushButton(QStringLiteral("Proknjiži"), this), "Command1"),
          QStringLiteral("Kliknite ovdje za knjiženje")))
    , newCustomerButton(withToolTip(named(new QPushButton(QStringLiteral("..."), this), "Command5"),
          QStringLiteral("Kliknite ovdje za upis novog partnera")))
    , printButton(withToolTip(
          named(new QPushButton(QStringLiteral("Ispis"), this), "Command7"), QStringLiteral("Kliknite ovdje za ispis")))
    , newBookButton(withToolTip(named(new QPushButton(QStringLiteral("..."), this), "Command9"),
          QStringLiteral("Kliknite ovdje za upis nove knjige IRA")))
    , newConditionButton(withToolTip(named(new QPushButton(QStringLiteral("..."), this), "Command6"),
          QStringLiteral("Kliknite ovdje za upis novog uvjeta prodaje")))
    , articlesButton(withToolTip(named(new QPushButton(QStringLiteral("Artikli"), this), "Command2"),
          QStringLiteral("Kliknite ovdje za upis artikla")))
    , servicesButton(withToolTip(named(new QPushButton(QStringLiteral("Usluge"), this), "Command4"),
          QStringLiteral("Kliknite ovdje za upis usluge")))
    , packagingButton(withToolTip(named(new QPushButton(QStringLiteral("Ambalaža"), this), "Command3"),
          QStringLiteral("Kliknite ovdje za upis ambalaže")))
    , deleteButton(withToolTip(named(new QPushButton(QStringLiteral("Brisanje"), this), "Command8"),
          QStringLiteral("Kliknite ovdje za za brisanje stavke artikla, usluge ili ambalaže")))
    , compositeArticleButton(withToolTip(named(new QPushButton(QStringLiteral("Sl. artikli"), this), "Command10"),
          QStringLiteral("Kliknite ovdje za upis složenog artikla")))
    , conditionCaption(named(new QLabel(QStringLiteral("Uvjet pr. :"), this), "Label4"))
    , bookCaption(named(new QLabel(QStringLiteral("Knjiga IRA :"), this), "Label11"))
    , valueHeading(named(new QLabel(QStringLiteral("Vrijednost :"), this), "Label5"))
    , taxHeading(named(new QLabel(QStringLiteral("Porez :"), this), "Label9"))
    , totalHeading(named(new QLabel(QStringLiteral("Ukupno :"), this), "Label7"))
    , valueLabel(named(new QLabel(this), "Label10"))
    , taxLabel(named(new QLabel(this), "Label8"))
    , totalLabel(named(new QLabel(this), "Label6"))
{
    kit::BusyCursor busy;
    setFont(QFont(QStringLiteral("Arial")));
    // The grids take their models while these are still without lines. bindLines() later fills the
    // same models, so a grid need not be given another one.
    articleGrid->setModel(articleLines);
    serviceGrid->setModel(serviceLines);
    packagingGrid->setModel(packagingLines);
    setDocumentFields(numberEdit, dateEdit);
    postButton->setEnabled(false);
    printButton->setVisible(false);
    // Stays off until an opener has filled the window: for a new document, enabling this button is
    // the opener's last step.
    compositeArticleButton->setEnabled(false);

    // This list serves twice: it sets the tab order, and showEvent() walks it to find the first
    // field to focus. Moving an entry therefore also changes where the cursor starts. The number
    // stands tenth, after the post button, because it is proposed and seldom typed.
    m_tabOrder = { dateEdit, customerCombo, bookCombo, conditionCombo, articlesButton, servicesButton, packagingButton,
        deleteButton, postButton, numberEdit, newCustomerButton, newConditionButton, printButton, articleGrid,
        serviceGrid, packagingGrid, newBookButton, compositeArticleButton };
    kit::setTabOrder(m_tabOrder);
    kit::enterMovesFocus(this);
    // Enter in the number goes back to the date, the first field.
    kit::enterMovesTo(numberEdit, { dateEdit }, kit::EnterKey::Dropped);
    kit::selectAllOnFocus(dateEdit);
    new SalesDocumentFields(*this);
    layOut();
    connectGrids(*this);
    connectLineButtons(*this);
    connectDocumentChoices(*this);
    connect(postButton, &QPushButton::clicked, this, [this] { predajZaglavlju(*this); });
}

// Places are shares of the window, given as left, top, width and, for the grids, height. The rows
// are stacked by hand: the article grid runs from 0.16 to 0.43, the service grid from 0.44 to
// 0.71, the totals start at 0.72, the packaging grid runs from 0.76 to 0.87 and the buttons start
// at 0.9. Making one taller means moving all below it.
void SalesDocumentWindow::layOut()
{
    auto *p = new kit::Proportions(this);
    p->place(named(new QLabel(QStringLiteral("Broj :"), this), "Label1"), 0.02, 0.02, 0.1)
        .place(numberEdit, 0.12, 0.02, 0.1)
        .place(named(new QLabel(QStringLiteral("Kupac :"), this), "Label3"), 0.24, 0.02, 0.1)
        .place(customerCombo, 0.34, 0.02, 0.6)
        .place(newCustomerButton, 0.94, 0.02, 0.04)
        .place(named(new QLabel(QStringLiteral("Datum :"), this), "Label2"), 0.02, 0.09, 0.1)
        .place(dateEdit, 0.12, 0.09, 0.1)
        .place(bookCaption, 0.24, 0.09, 0.1)
        .place(bookCombo, 0.34, 0.09, 0.22)
        .place(newBookButton, 0.56, 0.09, 0.04)
        .place(conditionCaption, 0.62, 0.09, 0.1)
        .place(conditionCombo, 0.72, 0.09, 0.22)
        .place(newConditionButton, 0.94, 0.09, 0.04)
        .place(articleGrid, 0, 0.16, 1, 0.27)
        .place(serviceGrid, 0, 0.44, 1, 0.27)
        .place(valueHeading, 0.1, 0.72, 0.15)
        .place(valueLabel, 0.25, 0.72, 0.15)
        .place(taxHeading, 0.4, 0.72, 0.15)
        .place(taxLabel, 0.55, 0.72, 0.15)
        .place(totalHeading, 0.7, 0.72, 0.15)
        .place(totalLabel, 0.85, 0.72, 0.15)
        .place(packagingGrid, 0, 0.76, 1, 0.11)
        .place(printButton, 0.05, 0.9, 0.1)
        .place(deleteButton, 0.25, 0.9, 0.1)
        .place(packagingButton, 0.37, 0.9, 0.1)
        .place(servicesButton, 0.49, 0.9, 0.1)
        .place(compositeArticleButton, 0.61, 0.9, 0.1)
        .place(articlesButton, 0.73, 0.9, 0.1)
        .place(postButton, 0.85, 0.9, 0.1);
    // The "..." buttons are as high as the customer list.
    for (QPushButton *b : { newCustomerButton, newBookButton, newConditionButton })
        b->setFixedHeight(customerCombo->sizeHint().height());
    // Comes last, once every control has its place and the small buttons their fixed height.
    p->apply();
}

void SalesDocumentWindow::bindLines(core::SalesLines lines, const core::ItemBinding &binding)
{
    // Whatever is neither Artikli nor Usluge counts as packaging, here and in the choice of the
    // grid below. The two choices must stay in step, or one kind's lines would be loaded into a
    // model that another grid shows. A new kind of lines needs its own branch in both.
    QSqlQueryModel *model = lines == core::SalesLines::Artikli ? articleLines
        : lines == core::SalesLines::Usluge                    ? serviceLines
                                                               : packagingLines;
    kit::BoundGrid *grid = lines == core::SalesLines::Artikli ? articleGrid
        : lines == core::SalesLines::Usluge                   ? serviceGrid
                                                              : packagingGrid;
    bind(model, binding, grid);
}

void SalesDocumentWindow::bindLists(const QString &customerSql, const QString &conditionSql, const QString &bookSql)
{
    // The entries refer to the caller's strings instead of copying them, which holds only because
    // the array does not outlive this call.
    const struct
    {
        QSqlQueryModel *model;
        kit::BoundCombo *combo;
        const QString &sql;
    } lists[] = { { customers, customerCombo, customerSql }, { conditions, conditionCombo, conditionSql },
        { books, bookCombo, bookSql } };
    // Each model gets its query before its combo is bound to it. Every query must return NAZIV,
    // the text shown, and SIFRA, the code that boundText() later yields. An error in one list
    // leaves the lists after it unbound.
    for (const auto &list : lists) {
        bind(list.model, list.sql);
        list.combo->bind(list.model, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    }
}

kit::SalesTotalLabels SalesDocumentWindow::totalLabels() const
{
    // The order matters: three headings, then three amounts, each as value, tax, total. All six
    // are QLabel pointers, so the compiler would accept a swap that puts an amount under the wrong
    // heading.
    return { valueHeading, taxHeading, totalHeading, valueLabel, taxLabel, totalLabel };
}

// Read afresh at each call, so another book or condition chosen in the lists gives another series.
// The type, warehouse and year come from the stored values, which must be set beforehand.
NumeracijaDokumenta SalesDocumentWindow::numeracija() const
{
    return { vrstaDokumenta(TipDokumenta, DetaljniRacun), SkladisteRacuna, Godina, bookCombo->boundText(),
        conditionCombo->boundText() };
}

core::SalesDocumentKey SalesDocumentWindow::documentKey() const
{
    // A delivery note is in no book and its book list is hidden, so its key takes 0 without
    // reading the list, whose text need not be a number. Delivery note 15 of warehouse 2 in 2020
    // gives 2, 0, 2020, 15.
    const int ira = TipDokumenta == u"Otpremnica" ? 0 : core::wholeNumber(bookCombo->boundText());
    return { SkladisteRacuna, ira, Godina, core::wholeNumber(numberEdit->text()) };
}

bool SalesDocumentWindow::provjeriDokument()
{
    try {
        ProvjeriDokument(database(), customerCombo->boundText(), conditionCombo->boundText(), bookCombo->boundText());
        return true;
    } catch (const NepotpunDokument &refusal) {
        // An incomplete document is a plain notice to the user and moves the focus to the list at
        // fault. Any other error, handled below, is shown as an error and leaves the focus where
        // it was.
        kit::inform(this, refusal.message());
        using Polje = NepotpunDokument::Polje;
        kit::BoundCombo *list = refusal.polje() == Polje::Kupac ? customerCombo
            : refusal.polje() == Polje::Uvjet                   ? conditionCombo
                                                                : bookCombo;
        list->setFocus(Qt::OtherFocusReason);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // Reached from both handlers, so a check that could not be carried out also keeps the dialog
    // from opening.
    return false;
}

void SalesDocumentWindow::showEvent(QShowEvent *event)
{
    kit::DocumentWindow::showEvent(event);
    if (m_shown)
        return;
    // Qt sends a show event each time a hidden window is shown again. The flag limits the choice
    // of field to the first time, so that the cursor later stays where the user left it.
    m_shown = true;
    // The first field that can take the focus: the date, unless a
    // correction locked it.
    for (QWidget *w : std::as_const(m_tabOrder)) {
        // isVisibleTo() asks whether the field would show once this window does, whatever the
        // state of the windows around it. It passes over controls hidden on purpose, such as the
        // book list of a delivery note.
        if (w->isEnabled() && w->isVisibleTo(this)) {
            w->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

void SalesDocumentWindow::closeEvent(QCloseEvent *event)
{
    // The question comes last in the condition, so a correction or a just posted document closes
    // without it. A refusal returns before anything is deleted, and the document can be carried
    // on.
    if (!isCorrection() && !Knjizenje && !kit::ask(this, QStringLiteral("Želite li odustati od računa ?"))) {
        event->ignore();
        return;
    }
    deleteTemporaryLines();
    // Must come before the base class closes the window, while the fields and whatever listens to
    // them are still at work.
    if (isCorrection())
        leaveHeaderField();
    kit::DocumentWindow::closeEvent(event);
}

void SalesDocumentWindow::leaveHeaderField()
{
    // The window holds on to its focus field also while another window is
    // active, so the field is told directly rather than through the focus.
    QWidget *focus = focusWidget();
    // Only the date and the customer are considered; the number is disabled in a correction. The
    // focus may sit in a part inside the customer list, such as its edit field, hence the ancestor
    // test, but the event goes to the list itself.
    QWidget *left = nullptr;
    if (focus == dateEdit)
        left = dateEdit;
    else if (focus && (focus == customerCombo || customerCombo->isAncestorOf(focus)))
        left = customerCombo;
    if (!left)
        return;
    // sendEvent() delivers at once, so the field has dealt with being left before closing goes on,
    // and the event can live on the stack. The focus itself does not move.
    QFocusEvent leaving(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(left, &leaving);
}

void SalesDocumentWindow::deleteTemporaryLines()
{
    // A correction has no code, and so no lines of its own.
    if (MultiuserRacun == 0)
        return;
    try {
        // A document thrown away gives back what its lines held of the lots
        // together with the lines; a posted one's goods have left them.
        db::Transaction transaction(database());
        // The holds are released first, while the lines still exist, and in the same transaction,
        // so that neither happens without the other.
        if (!Knjizenje)
            stock::releaseHolds(database(), MultiuserRacun);
        // The Multiuser row goes after the lines that carry its code. Each statement takes that
        // code as its single value, so other windows' lines are untouched.
        for (const char *sql : { "DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?",
                 "DELETE FROM STAVKE_RACUNA_DJELATNICI_PRIVREMENO WHERE Multiuser_sifra = ?",
                 "DELETE FROM Multiuser WHERE SIFRA = ?" })
            database().exec(QLatin1String(sql), { MultiuserRacun });
        transaction.commit();
    } catch (const Error &) {
        // The window closes all the same; its lines stay behind.
    }
}

void chooseRow(kit::BoundCombo &combo, const core::ComboChoice &choice)
{
    // The list must already be filled, since the code is looked up among its rows. If code 7 is no
    // longer listed, no row becomes current, the index is below 0 and the name is shown instead.
    combo.setBoundValue(choice.code);
    if (combo.currentIndex() < 0)
        combo.setShownText(choice.name);
}

} // namespace velto::sales
