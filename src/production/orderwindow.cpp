#include "production/orderwindow.h"

#include "db/croatian.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/proportions.h"
#include "state/programstate.h"
#include "stock/documents/linecolumns.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQueryModel>

namespace velto::production {

namespace {

kit::BoundGrid *linesGrid(kit::BoundGrid *grid, QSqlQueryModel *model)
{
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setModel(model);
    return grid;
}

QList<int> columns(int first, int last)
{
    QList<int> list;
    for (int column = first; column <= last; ++column)
        list << column;
    return list;
}

} // namespace

OrderWindow::OrderWindow(const QString &objectName, const QString &caption, const QString &numberLabel,
    const QString &documentName, QWidget *parent, Arrangement arrangement)
    : kit::DocumentWindow(state().PutanjaBaze, objectName, caption, parent)
    , m_products(dataModel(QStringLiteral("Data1")))
    , m_consumedLines(dataModel(QStringLiteral("Data2")))
    , m_warehouses(dataModel(QStringLiteral("Data3")))
    , m_costLines(dataModel(QStringLiteral("Data4")))
    , m_numberEdit(kit::lineEdit(this, "Text3", "Broj dokumenta možete izmijeniti"))
    , m_dateEdit(kit::lineEdit(this, "Text1"))
    , m_destinationCombo(
          kit::boundCombo(this, "DBCombo1", "Izaberite skladište na koje će biti zaprimljen gotov proizvod"))
    , m_productGrid(named(linesGrid(new kit::BoundGrid(this), m_products), "DBGrid1"))
    , m_consumedGrid(named(linesGrid(new kit::BoundGrid(this), m_consumedLines), "DBGrid2"))
    , m_costGrid(named(linesGrid(new kit::BoundGrid(this), m_costLines), "DBGrid3"))
{
    m_productGrid->setColumns(stock::receivingArticleColumns());
    // The parts taken off their lots, in every layout the two kinds bind.
    m_consumedGrid->setColumns({ kit::nameColumn("artikal", "Naziv"), kit::textColumn("šifra", "Šifra"),
        kit::quantityColumn("količina", "Količina"), kit::amountColumn("nabavna cijena", "Nab. cijena"),
        kit::amountColumn("nabavna vrijednost", "Nab. vrijednost"), kit::amountColumn("prodajna cijena", "Prod. cijena"),
        kit::amountColumn("prodajna vrijednost", "Prod. vrijednost"), kit::wholeColumn("broj primke", "Primka"),
        kit::textColumn("složeni artikal", "Složeni artikal") });
    m_costGrid->setColumns({ kit::nameColumn("opis", "Opis"), kit::quantityColumn("količina", "Količina"),
        kit::amountColumn("cijena troška", "Cijena troška"), kit::amountColumn("vrijednost troška", "Vrijednost troška"),
        kit::amountColumn("nabavna cijena", "Nab. cijena"), kit::amountColumn("nabavna vrijednost", "Nab. vrijednost"),
        kit::textColumn("složeni artikal", "Složeni artikal") });
    m_dateEdit->setToolTip(QStringLiteral("Ovdje upišite datum %1 u formatu koji je određen u Control Panelu")
                               .arg(documentName));
    setDocumentFields(m_numberEdit, m_dateEdit);
    kit::enterMovesFocus(this);

    QLabel *const numberCaption = named(new QLabel(numberLabel, this), "Label1");
    QLabel *const dateCaption = kit::label(this, "Label3", "Datum :");
    QLabel *const destinationCaption = kit::label(this, "Label5", "Odredište :");
    QLabel *const productsCaption
        = kit::label(this, "DBGrid1Caption", "Složeni artikli (zaprimaju se na odredišno skladište)");
    QLabel *const consumedCaption
        = kit::label(this, "DBGrid2Caption", "Sastavni dijelovi (razdužuju se sa aktivnog skladišta)");
    QLabel *const costsCaption = named(new QLabel(QStringLiteral("Troškovi"), this), "Label6");
    if (arrangement == Arrangement::SideBySide) {
        (new kit::Proportions(this))
            ->place(numberCaption, 0.05, 0.02, 0.2)
            .place(m_numberEdit, 0.25, 0.02, 0.2)
            .place(dateCaption, 0.05, 0.08, 0.2)
            .place(m_dateEdit, 0.25, 0.08, 0.2)
            .place(destinationCaption, 0.55, 0.08, 0.1)
            .place(m_destinationCombo, 0.65, 0.08, 0.25)
            .place(productsCaption, 0.025, 0.12, 0.46)
            .place(m_productGrid, 0.025, 0.15, 0.46, 0.65)
            .place(consumedCaption, 0.515, 0.12, 0.46)
            .place(m_consumedGrid, 0.515, 0.15, 0.46, 0.3)
            .place(costsCaption, 0.515, 0.47, 0.2)
            .place(m_costGrid, 0.515, 0.5, 0.46, 0.3);
        return;
    }
    (new kit::Proportions(this))
        ->place(numberCaption, 0.02, 0.02, 0.13)
        .place(m_numberEdit, 0.15, 0.02, 0.08)
        .place(dateCaption, 0.25, 0.02, 0.06)
        .place(m_dateEdit, 0.31, 0.02, 0.10)
        .place(destinationCaption, 0.44, 0.02, 0.08)
        .place(m_destinationCombo, 0.52, 0.02, 0.25)
        .place(productsCaption, 0.02, 0.06, 0.60)
        .place(m_productGrid, 0.02, 0.09, 0.96, 0.26)
        .place(consumedCaption, 0.02, 0.37, 0.60)
        .place(m_consumedGrid, 0.02, 0.40, 0.96, 0.26)
        .place(costsCaption, 0.02, 0.68, 0.30)
        .place(m_costGrid, 0.02, 0.71, 0.96, 0.20);
}

void OrderWindow::readWarehouses()
{
    const QVariant chosen = m_destinationCombo->currentIndex() < 0 ? QVariant() : m_destinationCombo->boundValue();
    bind(m_warehouses,
        QStringLiteral("SELECT NAZIV, SIFRA FROM SKLADISTA ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV")));
    m_destinationCombo->bind(m_warehouses, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    if (chosen.isValid())
        m_destinationCombo->setBoundValue(chosen);
}

void OrderWindow::showProducts(int multiuserSifraProizvodnje, bool vidljiveNabavneCijene)
{
    bind(m_products,
        core::ItemBinding { QStringLiteral("STAVKE_PRIMKE_PRIVREMENO_ARTIKLI"),
            { { QStringLiteral("tecaj"), 1 }, { QStringLiteral("MULTISIFRA"), multiuserSifraProizvodnje } },
            vidljiveNabavneCijene ? columns(5, 6) : columns(5, 22), core::receivingLineKeys() },
        m_productGrid);
}

int OrderWindow::productionCode()
{
    return state().MultiuserSifraProizvodnje;
}

void OrderWindow::bindProducts(int multiuserSifraProizvodnje, bool vidljiveNabavneCijene)
{
    showProducts(multiuserSifraProizvodnje, vidljiveNabavneCijene);
    readWarehouses();
    if (!vidljiveNabavneCijene) {
        m_consumedGrid->setColumnVisible(3, false);
        m_consumedGrid->setColumnVisible(4, false);
    }
}

} // namespace velto::production
