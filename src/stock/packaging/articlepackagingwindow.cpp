/*
 * Shows the articles in a list and the packaging tied to the current one in a grid. A change of
 * the current article runs prikaziAmbalazu, which loads that article's ties into the grid's model;
 * adding and deleting end in the same call, so the grid is read anew from the database. Both lists
 * are read over the one connection the window owns.
 */
#include "stock/packaging/articlepackagingwindow.h"

#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "kit/pagedrows.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "state/articlelists.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/packaging/articlepackagingmodel.h"
#include "stock/packaging/newarticlepackagingdialog.h"

#include <QLabel>
#include <QPushButton>

namespace velto::stock {

ArticlePackagingWindow::ArticlePackagingWindow(QWidget *parent)
    : QWidget(parent)
    , articleList(new kit::BoundList(this))
    , packagingGrid(new kit::BoundGrid(this))
    , deleteButton(kit::button(this, "Command3", "Izbriši", "Kliknite ovdje za brisanje vezane ambalaže"))
    , addButton(kit::button(this, "Command4", "Upis", "Kliknite ovdje za upis vezane ambalaže"))
    , articleRows(new kit::PagedRows(this))
    , packagingRows(new AmbalazaArtiklaModel(this))
{
    kit::BusyCursor busy;
    setObjectName(QStringLiteral("Form184"));
    setWindowTitle(QStringLiteral("Ambalaža vezana uz artikle"));
    articleList->setObjectName(QStringLiteral("List1"));
    packagingGrid->setObjectName(QStringLiteral("DBGrid1"));
    packagingGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    packagingGrid->setColumns({ kit::nameColumn("Naziv", "Naziv"), kit::textColumn("Jmj", "Jmj"),
        kit::amountColumn("Cijena", "Cijena"), kit::quantityColumn("Kolicina", "Kolicina") });
    packagingGrid->setModel(packagingRows);
    for (int column : { AmbalazaArtiklaModel::Cijena, AmbalazaArtiklaModel::Kolicina })
        kit::numberColumn(packagingGrid, column);
    // The grid's caption.
    auto *naslov = kit::label(this, "Label1", "Ambalaža");

    (new kit::Proportions(this))
        ->place(articleList, 0.02, 0.05, 0.37, 0.75)
        .place(naslov, 0.41, 0.01, 0.57)
        .place(packagingGrid, 0.41, 0.05, 0.57, 0.75)
        .place(deleteButton, 0.73, 0.85, 0.10)
        .place(addButton, 0.88, 0.85, 0.10);

    kit::deleteKeyRuns(packagingGrid, [this] { izbrisi(); });

    connect(deleteButton, &QPushButton::clicked, this, &ArticlePackagingWindow::izbrisi);
    connect(addButton, &QPushButton::clicked, this, &ArticlePackagingWindow::upis);
    // The model has no window to show messages in, so refused edits of cells come back through
    // this handler.
    packagingRows->setErrorHandler([this](const Error &error) { kit::showError(this, error); });

    try {
        // If opening throws, m_db stays null; prikaziAmbalazu and upis test for that, and the
        // window still opens, with an empty list.
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        articleRows->read(*m_db, popisNazivaArtikala());
        articleList->bind(articleRows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        // Order matters here. A Qt view takes a new selection model along with a new model, so the
        // connection follows bind; it precedes setCurrentIndex so that choosing the first article
        // already loads its packaging.
        connect(articleList->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ArticlePackagingWindow::prikaziAmbalazu);
        if (articleRows->rowCount() > 0)
            articleList->setCurrentIndex(articleRows->index(0, articleList->modelColumn()));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// m_db is destroyed right after this body, while the child objects live on until the QWidget base
// is destroyed. The rows therefore have to be emptied here and not left to the child's own
// destructor.
ArticlePackagingWindow::~ArticlePackagingWindow()
{
    // The rows go before the connection they were read on.
    articleRows->clear();
}

void ArticlePackagingWindow::prikazi()
{
    kit::setStatusText(QStringLiteral(" Ambalaža vezana na artikle"));
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form184"), [] { return new ArticlePackagingWindow; });
}

void ArticlePackagingWindow::prikaziAmbalazu()
{
    // The list has no current row when there are no articles, and there is no connection when
    // opening failed.
    if (!m_db || articleList->currentRow() < 0)
        return;
    try {
        kit::BusyCursor busy;
        packagingRows->setArtikal(*m_db, articleList->boundValue().toInt());
    } catch (const Error &) { }
}

void ArticlePackagingWindow::upis()
{
    try {
        // Thrown to the catch below, so that this message is shown the same way as a failure
        // inside the dialog.
        if (!m_db || articleList->currentRow() < 0)
            throw Error(QStringLiteral("Nema izabranog artikla."));
        NewArticlePackagingDialog dialog(this);
        dialog.setArtikal(articleList->boundValue().toInt());
        dialog.exec();
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // The dialog's result is not looked at: the ties are read again whether or not one was added.
    prikaziAmbalazu();
}

void ArticlePackagingWindow::izbrisi()
{
    const QModelIndex current = packagingGrid->currentIndex();
    if (!current.isValid()) {
        kit::inform(this, QStringLiteral("Nema označene ambalaže za brisanje."));
        return;
    }
    try {
        // The article comes from the model and not from the list: after a failed read the grid
        // still holds the ties of the article before, and the pair must match. A valid current row
        // also means setArtikal has run, so m_db is set.
        izbrisiAmbalazuArtikla(*m_db, packagingRows->veza(current.row()), packagingRows->artikal());
    } catch (const Error &) {
        // A tie that is gone already needs no word.
    }
    // Reached after a caught error as well, so that a tie already gone disappears from the grid.
    prikaziAmbalazu();
}

} // namespace velto::stock
