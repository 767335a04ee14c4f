/*
 * Lists the packaging kinds and edits the chosen one in place. reload reads the rows and selects
 * the first, showChosen copies the current row into the fields and its code into m_sifra, and
 * store writes one field back when it is left. A selection reaches showChosen through the clicked
 * signal for the mouse and through the event filter for the keys. m_sifra is 0 while no row is
 * current, and store and deleteKind then do nothing.
 */
#include "stock/packaging/packaginglistwindow.h"

#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/hoverstatus.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/packaging/articlepackaging.h"
#include "stock/packaging/newpackagingdialog.h"
#include "stock/packaging/packagingkinds.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace velto::stock {

PackagingListWindow::PackagingListWindow(QWidget *parent)
    : QWidget(parent)
    , kindList(new kit::BoundList(this))
    , nameEdit(kit::lineEdit(this, "Text2", "Naziv ambalaže možete izmijeniti"))
    , unitEdit(kit::lineEdit(this, "Text3", "Jedinicu mjere ambalaže možete izmijeniti"))
    , priceEdit(kit::numberEdit(this, "Text4", "Cijenu ambalaže možete izmijeniti"))
    , addButton(kit::button(this, "Command1", "Dodaj", "Kliknite ovdje za dodavanje nove ambalaže"))
    , deleteButton(kit::button(this, "Command2", "Izbriši", "Kliknite ovdje za brisanje izabrane ambalaže"))
    , kinds(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Ambalaža"));
    kinds->setObjectName(QStringLiteral("Data1"));
    kindList->setObjectName(QStringLiteral("List1"));
    kindList->setToolTip(QStringLiteral("Izaberite ambalažu"));
    (new kit::Proportions(this))
        ->place(kindList, 0.05, 0.05, 0.45, 0.85)
        .place(kit::label(this, "Label2", "Naziv :"), 0.55, 0.05, 0.4)
        .place(nameEdit, 0.55, 0.1, 0.4)
        .place(kit::label(this, "Label3", "Jedinica mjere :"), 0.55, 0.2, 0.4)
        .place(unitEdit, 0.55, 0.25, 0.4)
        .place(kit::label(this, "Label4", "Cijena :"), 0.55, 0.35, 0.4)
        .place(priceEdit, 0.55, 0.4, 0.4)
        .place(deleteButton, 0.7, 0.85, 0.1)
        .place(addButton, 0.85, 0.85, 0.1);
    kit::enterMovesTo(nameEdit, { unitEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(unitEdit, { priceEdit }, kit::EnterKey::Dropped);
    kit::statusOnHover(addButton, QStringLiteral(" Dodavanje nove ambalaže"));
    kit::statusOnHover(deleteButton, QStringLiteral(" Brisanje ambalaže"));
    kindList->installEventFilter(this);

    connect(kindList, &QAbstractItemView::clicked, this, &PackagingListWindow::showChosen);
    // The datum travels as an int because the header does not know PodatakAmbalaze; store turns it
    // back.
    kit::whenLeft(nameEdit, [this] { store(int(PodatakAmbalaze::Naziv)); });
    kit::whenLeft(unitEdit, [this] { store(int(PodatakAmbalaze::JedinicaMjere)); });
    kit::whenLeft(priceEdit, [this] { store(int(PodatakAmbalaze::Cijena)); });
    connect(addButton, &QPushButton::clicked, this, &PackagingListWindow::addKind);
    connect(deleteButton, &QPushButton::clicked, this, &PackagingListWindow::deleteKind);

    // A failed opening is not caught here: it leaves the constructor and open shows it. A failed
    // reading is shown by reload, and the window opens with an empty list.
    m_db = std::make_unique<db::Database>(state().PutanjaBaze);
    reload();
}

// kinds is a child of the window and is deleted by the base class, after m_db is gone; without
// this body its query would outlive the connection.
PackagingListWindow::~PackagingListWindow()
{
    // The rows go before the connection they were read on.
    kinds->clear();
}

void PackagingListWindow::open()
{
    kit::setStatusText(QStringLiteral(" Podaci o ambalaži"));
    try {
        // Goes out of scope with the try block, so it has ended before an error message waits for
        // the user.
        kit::BusyCursor busy;
        showSingleChildWindow(QStringLiteral("Form7"), [] { return new PackagingListWindow; });
    } catch (const Error &error) {
        kit::showError(nullptr, error);
    }
}

void PackagingListWindow::reload()
{
    try {
        kit::showRows(kinds,
            m_db->select(QStringLiteral("SELECT SIFRA, NAZIV, JED_M, CIJENA FROM AMBALAZA ORDER BY ")
                + db::croatianKey(QStringLiteral("NAZIV"))));
        kindList->bind(kinds, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        if (kinds->rowCount() > 0)
            kindList->setCurrentIndex(kinds->index(0, 1));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // Called outside the try so that the fields and m_sifra follow the list after a failed reading
    // too. It has to be called by hand, as setting the index from code sends no clicked signal.
    showChosen();
}

void PackagingListWindow::showChosen()
{
    const int row = kindList->currentRow();
    // An empty record gives invalid values, which turn into empty texts. The price needs its own
    // test below, because it would otherwise come out as a formatted 0.
    const QSqlRecord r = row >= 0 ? kinds->record(row) : QSqlRecord();
    m_sifra = row >= 0 ? r.value(QStringLiteral("SIFRA")).toInt() : 0;
    nameEdit->setText(r.value(QStringLiteral("NAZIV")).toString());
    unitEdit->setText(r.value(QStringLiteral("JED_M")).toString());
    priceEdit->setText(
        row >= 0 ? core::formatNumber(r.value(QStringLiteral("CIJENA")).toDouble(), QString()) : QString());
}

void PackagingListWindow::store(int field)
{
    if (m_sifra == 0)
        return;
    const QLineEdit *const fields[] = { nameEdit, unitEdit, priceEdit };
    const int row = kindList->currentRow();
    // Column 0 of the query is SIFRA, so the data start one further: JedinicaMjere is 1 and its
    // value is in column 2.
    const QString stored = kinds->record(row).value(field + 1).toString();
    // Name and unit are compared as text, the price as a number, so a price typed with more
    // trailing zeros is no change. An unreadable price gives an empty optional, which equals no
    // stored number, and goes on to promijeniAmbalazu.
    const auto podatak = PodatakAmbalaze(field);
    // What the user did not change is not written over another user's.
    if (podatak != PodatakAmbalaze::Cijena
            ? fields[field]->text() == stored
            : core::readNumber(fields[field]->text()) == std::optional<double>(kinds->record(row).value(3).toDouble()))
        return;
    try {
        promijeniAmbalazu(*m_db, m_sifra, podatak, fields[field]->text());
        // The new name shows at once; the order follows at the next reading.
        const QVariant sifra = m_sifra;
        const int keep = row;
        kit::showRows(kinds,
            m_db->select(QStringLiteral("SELECT SIFRA, NAZIV, JED_M, CIJENA FROM AMBALAZA ORDER BY ")
                + db::croatianKey(QStringLiteral("NAZIV"))));
        // A renamed kind may now stand in another row, so it is found again by its code.
        kindList->setBoundValue(sifra);
        if (kindList->currentRow() < 0 && keep < kinds->rowCount())
            kindList->setCurrentIndex(kinds->index(keep, 1));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void PackagingListWindow::addKind()
{
    NewPackagingDialog dialog(this);
    dialog.exec();
    // Runs after "Odustani" as well. The selection goes to the first kind by name, whichever kind
    // was added.
    reload();
}

void PackagingListWindow::deleteKind()
{
    if (m_sifra == 0)
        return;
    if (!kit::ask(this, QStringLiteral("Sigurno želite izbrisati ambalažu ") + nameEdit->text() + QStringLiteral(" ?"),
            QStringLiteral("BRISANJE")))
        return;
    try {
        obrisiAmbalazu(*m_db, m_sifra);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // Runs after a refused deletion too, so the fields again show what the database holds.
    reload();
    kindList->setFocus();
}

bool PackagingListWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The release comes after the list has handled the press, so an arrow key has already moved
    // the current row when showChosen reads it.
    if (watched == kindList && event->type() == QEvent::KeyRelease) {
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Backspace)
            deleteKind();
        else
            showChosen();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velto::stock
