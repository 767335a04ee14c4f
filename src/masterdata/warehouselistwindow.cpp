#include "masterdata/warehouselistwindow.h"

#include "app/state/childwindows.h"
#include "app/state/mainwindowhooks.h"
#include "app/state/programstate.h"
#include "db/croatian.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "masterdata/newwarehousedialog.h"
#include "masterdata/skladista.h"
#include "masterdata/skladistakontrole.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

#include <iterator>

namespace velto::masterdata {

namespace {

const CodeListWindow::Member skladista {
    "Form49",
    "Skladišta",
    "SKLADISTA",
    "SELECT * FROM SKLADISTA ORDER BY CROATIAN_KEY(NAZIV), NAZIV",
    "Izaberite skladište",
    "Ovdje kliknite za dodavanje novog skladišta",
    "Ovdje kliknite za brisanje izabranog skladišta",
    "Sigurno želite izbrisati skladište ",
};

} // namespace

Form49::Form49(QWidget *parent)
    : CodeListWindow(skladista, parent)
    , Text2(boundField("Text2", "NAZIV", "Naziv skladišta možete izmijeniti", Save::OnKeyRelease))
    , Text3(boundField("Text3", "ADRESA", "Adresu skladišta možete izmijeniti", Save::OnLeave))
    , Text4(boundField("Text4", "TELEFON", "Telefon skladišta možete izmijeniti", Save::OnLeave))
    , Check1(boundCheck("Check1", kvacice[0].caption, kvacice[0].column, kvacice[0].tip))
    , Check2(boundCheck("Check2", kvacice[1].caption, kvacice[1].column, kvacice[1].tip))
    , Check3(boundCheck("Check3", kvacice[2].caption, kvacice[2].column, kvacice[2].tip))
    , Check4(boundCheck("Check4", kvacice[3].caption, kvacice[3].column, kvacice[3].tip))
    , DBCombo1(combo("DBCombo1", "Izaberite skladište sa kojeg želite automatske međuskladišnice na ovo skladište"))
    , DBCombo2(combo("DBCombo2", "Izaberite skladište sa kojeg želite automatske radne naloge na ovo skladište"))
    , DBCombo3(combo("DBCombo3", "Izaberite glavni žiro račun za ovo skladište"))
    , Data2(new QSqlQueryModel(this))
    , Data3(new QSqlQueryModel(this))
{
    // Warehouses are read as NAZIV, SIFRA; accounts by their number alone.
    DBCombo1->bind(Data2, 0, 1);
    DBCombo2->bind(Data2, 0, 1);
    DBCombo3->bind(Data3, 0, 0);
    if (!state().PrikazCijenaUValuti)
        Check4->hide();

    proportions()
        .place(List1, 0.05, 0.05, 0.45, 0.85)
        .place(label("Label2", "Naziv :"), 0.55, 0.05, 0.40)
        .place(Text2, 0.55, 0.08, 0.40)
        .place(label("Label3", "Adresa :"), 0.55, 0.18, 0.40)
        .place(Text3, 0.55, 0.21, 0.40)
        .place(label("Label4", "Telefon :"), 0.55, 0.31, 0.40)
        .place(Text4, 0.55, 0.34, 0.40)
        .place(Check1, 0.55, 0.44, 0.40)
        .place(label("Label1", "Autom. međuskl. :"), 0.55, 0.54, 0.18)
        .place(DBCombo1, 0.55, 0.57, 0.18)
        .place(label("Label5", "Autom. rad. nalozi :"), 0.77, 0.54, 0.18)
        .place(DBCombo2, 0.77, 0.57, 0.18)
        .place(Check2, 0.55, 0.67, 0.40)
        .place(Check3, 0.55, 0.72, 0.18)
        .place(Check4, 0.77, 0.72, 0.18)
        .place(label("Label6", "Glavni žiro račun za skladište :"), 0.55, 0.77, 0.40)
        .place(DBCombo3, 0.55, 0.80, 0.40)
        .place(Command2, 0.70, 0.85, 0.10)
        .place(Command1, 0.85, 0.85, 0.10);

    // Enter goes from the name to the address, the phone and "Izbriši".
    kit::enterMovesTo(Text2, {Text3}, kit::EnterKey::Dropped);
    kit::enterMovesTo(Text3, {Text4}, kit::EnterKey::Dropped);
    kit::enterMovesTo(Text4, {Command2}, kit::EnterKey::Dropped);
    QWidget *const order[] = {List1,    Text2,    Text3,  Text4,  Command2, Command1, Check1,
                              DBCombo1, DBCombo2, Check2, Check3, Check4,   DBCombo3};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(Check2, &QCheckBox::clicked, this, &Form49::check2Clicked);
    Check4->installEventFilter(this);
    load();
}

kit::BoundCombo *Form49::combo(const char *name, const char *tip)
{
    kit::BoundCombo *box = kit::boundCombo(this, name, tip);
    // Editable, so that the choice can be emptied.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->installEventFilter(this);
    return box;
}

void Form49::Skladista_Click()
{
    kit::setStatusText(QStringLiteral(" Podaci o skladištima"));
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form49"), [] { return new Form49; });
}

int Form49::shown() const
{
    return current(QStringLiteral("SIFRA")).toInt();
}

std::optional<QString> Form49::refusedDeletion()
{
    return zabranaBrisanjaSkladista(shown(), state());
}

void Form49::showEntryDialog()
{
    Form51(this).exec();
    // The dialog has refilled the main window's list of warehouses.
    callHook(mainWindowHooks().showWarehouse, state().NazivSkladista);
}

void Form49::deleteRow(db::Database &db, const QVariant &sifra)
{
    CodeListWindow::deleteRow(db, sifra);
    // The main window lists the warehouses left.
    callHook(mainWindowHooks().refillWarehouses);
}

void Form49::rowChanged()
{
    // A list that cannot be read shows empty; the window goes on.
    try {
        readRows(Data2,
            QStringLiteral("SELECT NAZIV, SIFRA FROM SKLADISTA ORDER BY ")
                + db::croatianOrder(QStringLiteral("NAZIV")));
    } catch (const Error &) {
    }
    try {
        readRows(Data3, QStringLiteral("SELECT * FROM ZIRO_RACUNI ORDER BY ZIRO_RACUN"));
    } catch (const Error &) {
    }
    DBCombo1->setBoundValue(current(QStringLiteral("SKLADISTE_ZALIHA")));
    DBCombo2->setBoundValue(current(QStringLiteral("SKLADISTE_AUTOM_RN")));
    DBCombo3->setBoundValue(current(QStringLiteral("ZIRO_RACUN")));
}

void Form49::check2Clicked()
{
    saveCurrent();
    if (currentRow() < 0)
        return;
    try {
        preuzmiDozvoljeneSveRacune(database(), shown(), state());
    } catch (const Error &) {
        // The state keeps its value until the warehouse is chosen again.
    }
}

void Form49::check4Left()
{
    saveCurrent();
    if (currentRow() < 0)
        return;
    try {
        preuzmiCijeneIzArtikala(database(), shown(), state());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void Form49::comboLeft(kit::BoundCombo *combo)
{
    if (currentRow() < 0)
        return;
    // A name typed in full chooses its row, anything else none; a row
    // picked from the list stays, even where two warehouses share a name.
    const int picked = combo->currentIndex();
    if (picked < 0 || combo->itemText(picked) != combo->currentText())
        combo->setShownText(combo->currentText());
    const bool chosen = combo->currentIndex() >= 0;
    std::optional<AutomatskoSkladiste> restart;
    if (combo == DBCombo1) {
        if (chosen)
            saveColumn(QStringLiteral("SKLADISTE_ZALIHA"), combo->boundValue());
        restart = AutomatskoSkladiste::Meduskladisnice;
    } else if (combo == DBCombo2) {
        if (combo->currentText().isEmpty())
            saveColumn(QStringLiteral("SKLADISTE_AUTOM_RN"), 0);
        else if (chosen)
            saveColumn(QStringLiteral("SKLADISTE_AUTOM_RN"), combo->boundValue());
        restart = AutomatskoSkladiste::RadniNalozi;
    } else {
        saveColumn(QStringLiteral("ZIRO_RACUN"), chosen ? combo->boundText() : QString());
    }
    if (!restart)
        return;
    try {
        if (const auto message = porukaOPonovnomPokretanju(database(), shown(), *restart, state()))
            kit::inform(this, *message);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

bool Form49::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving a field, not opening a combo's list, writes it.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        if (watched == Check4)
            check4Left();
        else if (watched == DBCombo1 || watched == DBCombo2 || watched == DBCombo3)
            comboLeft(static_cast<kit::BoundCombo *>(watched));
    }
    return CodeListWindow::eventFilter(watched, event);
}

void Form49::closeEvent(QCloseEvent *event)
{
    CodeListWindow::closeEvent(event);
    if (currentRow() < 0)
        return;
    try {
        preuzmiCijeneIzArtikala(database(), shown(), state());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::masterdata
