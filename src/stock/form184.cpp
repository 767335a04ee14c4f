/*
 * Lists the articles on the left and, in the grid, the packaging tied to the current one. Moving
 * the current row in List1 runs prikaziAmbalazu(), which points Data2 at that article; upis() and
 * izbrisi() call it again afterwards to bring the grid up to date. The reads and the deletion
 * share the connection opened in the constructor; m_db stays null when opening fails, so the
 * methods that start from the list test it first.
 */
#include "stock/form184.h"

#include "app/state/childwindows.h"
#include "app/state/programstate.h"
#include "db/croatian.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "stock/ambalazaartiklamodel.h"
#include "stock/form185.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTableView>

namespace velto::stock {

Form184::Form184(QWidget *parent)
    : QWidget(parent)
    , List1(new kit::BoundList(this))
    , DBGrid1(new QTableView(this))
    , Command3(kit::button(this, "Command3", "Izbriši", "Kliknite ovdje za brisanje vezane ambalaže"))
    , Command4(kit::button(this, "Command4", "Upis", "Kliknite ovdje za upis vezane ambalaže"))
    , Data1(new QSqlQueryModel(this))
    , Data2(new AmbalazaArtiklaModel(this))
{
    kit::BusyCursor busy;
    setObjectName(QStringLiteral("Form184"));
    setWindowTitle(QStringLiteral("Ambalaža vezana uz artikle"));
    List1->setObjectName(QStringLiteral("List1"));
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setModel(Data2);
    for (int column : { AmbalazaArtiklaModel::Cijena, AmbalazaArtiklaModel::Kolicina })
        kit::numberColumn(DBGrid1, column);
    // The grid's caption.
    auto *naslov = kit::label(this, "Label1", "Ambalaža");

    (new kit::Proportions(this))
        ->place(List1, 0.02, 0.05, 0.37, 0.75)
        .place(naslov, 0.41, 0.01, 0.57)
        .place(DBGrid1, 0.41, 0.05, 0.57, 0.75)
        .place(Command3, 0.73, 0.85, 0.10)
        .place(Command4, 0.88, 0.85, 0.10);

    kit::deleteKeyRuns(DBGrid1, [this] { izbrisi(); });

    connect(Command3, &QPushButton::clicked, this, &Form184::izbrisi);
    connect(Command4, &QPushButton::clicked, this, &Form184::upis);
    Data2->setErrorHandler([this](const Error &error) { kit::showError(this, error); });

    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(Data1,
            m_db->select(QStringLiteral("SELECT NAZIV, SIFRA FROM ARTIKLI ORDER BY ")
                + db::croatianKey(QStringLiteral("NAZIV"))));
        List1->bind(Data1, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        // Connected after bind(), as a view gets a new selection model together with its model,
        // and before the first row is made current, so that this very change fills the grid for
        // the first article.
        connect(List1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &Form184::prikaziAmbalazu);
        if (Data1->rowCount() > 0)
            List1->setCurrentIndex(Data1->index(0, List1->modelColumn()));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// m_db is destroyed right after this body, whereas Data1, a child object, lives on until the
// QWidget part is torn down; without the clear() its query would outlast the connection.
Form184::~Form184()
{
    // The rows go before the connection they were read on.
    Data1->clear();
}

void Form184::prikazi()
{
    kit::setStatusText(QStringLiteral(" Ambalaža vezana na artikle"));
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form184"), [] { return new Form184; });
}

void Form184::prikaziAmbalazu()
{
    if (!m_db || List1->currentRow() < 0)
        return;
    try {
        kit::BusyCursor busy;
        Data2->setArtikal(*m_db, List1->boundValue().toInt());
    } catch (const Error &) { }
}

void Form184::upis()
{
    try {
        // Thrown here so the handler below shows it like any other failure and the dialog is not
        // opened without an article.
        if (!m_db || List1->currentRow() < 0)
            throw Error(QStringLiteral("Nema izabranog artikla."));
        Form185 dialog(this);
        dialog.setArtikal(List1->boundValue().toInt());
        dialog.exec();
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // Read again however the dialog was closed; after a cancel this shows the same ties.
    prikaziAmbalazu();
}

void Form184::izbrisi()
{
    const QModelIndex current = DBGrid1->currentIndex();
    if (!current.isValid()) {
        kit::inform(this, QStringLiteral("Nema označene ambalaže za brisanje."));
        return;
    }
    try {
        // The grid's row number is turned into the tie through Data2 here, before
        // prikaziAmbalazu() reads the rows anew and the numbers may mean other ties.
        izbrisiAmbalazuArtikla(*m_db, Data2->veza(current.row()), Data2->artikal());
    } catch (const Error &) {
        // A tie that is gone already needs no word.
    }
    prikaziAmbalazu();
}

} // namespace velto::stock
