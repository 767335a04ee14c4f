/*
 * Shows the preparation in two read-only grids and offers adding to it and printing it. The public
 * priprema holds the data, while the grid models are only a formatted copy rebuilt by showLists.
 * The product dialog changes priprema through its reference to the window and then calls
 * showLists; printing reads priprema directly and not the grids.
 */
#include "production/preparationwindow.h"

#include "core/numberformat.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/proportions.h"
#include "production/billprint.h"
#include "production/preparationproductdialog.h"
#include "state/childwindows.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace velto::production {

namespace {

// The view does not take ownership of its model, so the caller gives the model a parent of its
// own.
QTableView *grid(QWidget *window, const char *name, const char *caption, QStandardItemModel *rows)
{
    auto *view = new QTableView(window);
    view->setObjectName(QLatin1String(name));
    view->setToolTip(QString::fromUtf8(caption));
    view->setModel(rows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->horizontalHeader()->setStretchLastSection(true);
    return view;
}

void showRows(QStandardItemModel *model, const QList<PripremaRed> &rows)
{
    // Clearing removes the headings along with the rows, so they are set again each time; an empty
    // list still shows its three columns.
    model->clear();
    model->setHorizontalHeaderLabels({ QStringLiteral("Šifra"), QStringLiteral("Naziv"), QStringLiteral("Količina") });
    for (const PripremaRed &row : rows) {
        // The cell holds only the formatted text. Sums are made on the numbers in priprema, so
        // rounding for display never enters them.
        auto *quantity = new QStandardItem(core::formatNumber(row.kolicina, core::quantityFormat()));
        quantity->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        model->appendRow({ new QStandardItem(row.sifra), new QStandardItem(row.naziv), quantity });
    }
}

} // namespace

// The two model members are taken back from the grids, which works because the grids are declared
// before them in the class and are therefore built first. The casts hold as long as grid() sets
// the very model it is given.
PreparationWindow::PreparationWindow(QWidget *parent)
    : QWidget(parent)
    , productGrid(grid(this, "DataGrid1", "Složeni artikli", new QStandardItemModel(this)))
    , materialGrid(grid(this, "DataGrid2", "Sastavni dijelovi", new QStandardItemModel(this)))
    , addButton(kit::button(this, "Command1", "Upis", "Kliknite ovdje za upis proizvoda"))
    , printButton(kit::button(this, "Command2", "Ispis", "Kliknite ovdje za ispis pripreme za radni nalog"))
    , m_products(static_cast<QStandardItemModel *>(productGrid->model()))
    , m_materials(static_cast<QStandardItemModel *>(materialGrid->model()))
{
    kit::BusyCursor busy;
    setObjectName(QStringLiteral("Form134"));
    setWindowTitle(QStringLiteral("Priprema za radni nalog"));
    (new kit::Proportions(this))
        ->place(kit::label(this, "DataGrid1Caption", "Složeni artikli"), 0.05, 0.01, 0.44)
        .place(productGrid, 0.05, 0.05, 0.44, 0.75)
        .place(kit::label(this, "DataGrid2Caption", "Sastavni dijelovi"), 0.51, 0.01, 0.44)
        .place(materialGrid, 0.51, 0.05, 0.44, 0.75)
        .place(printButton, 0.70, 0.85, 0.10)
        .place(addButton, 0.85, 0.85, 0.10);
    showLists();
    // The dialog lives only for this modal call, so its reference to the window stays valid, and
    // each opening reads the articles anew.
    connect(addButton, &QPushButton::clicked, this, [this] { PreparationProductDialog(*this).exec(); });
    connect(printButton, &QPushButton::clicked, this, [this] {
        kit::BusyCursor busy;
        IspisPripremeZaRadniNalog(priprema);
    });
}

void PreparationWindow::open()
{
    // The name is the same one the constructor sets as the object name; keep the two alike.
    showSingleChildWindow(QStringLiteral("Form134"), [] { return new PreparationWindow; });
}

// The grids do not follow priprema by themselves, so this must be called after every change to it.
void PreparationWindow::showLists()
{
    showRows(m_products, priprema.proizvodi);
    showRows(m_materials, priprema.materijali);
}

} // namespace velto::production
