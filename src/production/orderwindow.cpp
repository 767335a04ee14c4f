#include "production/orderwindow.h"

#include "app/state/programstate.h"
#include "db/croatian.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/enternavigation.h"
#include "kit/proportions.h"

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

OrderWindow::OrderWindow(const QString &objectName, const QString &caption, const QString &numberLabel, QWidget *parent)
    : kit::DocumentWindow(state().PutanjaBaze, objectName, caption, parent)
    , Data1(dataModel(QStringLiteral("Data1")))
    , Data2(dataModel(QStringLiteral("Data2")))
    , Data3(dataModel(QStringLiteral("Data3")))
    , Data4(dataModel(QStringLiteral("Data4")))
    , Label1(named(new QLabel(numberLabel, this), "Label1"))
    , Text3(named(new QLineEdit(this), "Text3"))
    , Label2(named(new QLabel(QStringLiteral("Datum :"), this), "Label2"))
    , Text1(named(new QLineEdit(this), "Text1"))
    , Label3(named(new QLabel(QStringLiteral("Odredište :"), this), "Label3"))
    , DBCombo1(named(new kit::BoundCombo(this), "DBCombo1"))
    , DBGrid1(named(linesGrid(new kit::BoundGrid(this), Data1), "DBGrid1"))
    , DBGrid2(named(linesGrid(new kit::BoundGrid(this), Data2), "DBGrid2"))
    , Label6(named(new QLabel(QStringLiteral("Troškovi"), this), "Label6"))
    , DBGrid3(named(linesGrid(new kit::BoundGrid(this), Data4), "DBGrid3"))
{
    setDocumentFields(Text3, Text1);
    kit::enterMovesFocus(this);

    (new kit::Proportions(this))
        ->place(Label1, 0.02, 0.02, 0.13)
        .place(Text3, 0.15, 0.02, 0.08)
        .place(Label2, 0.25, 0.02, 0.06)
        .place(Text1, 0.31, 0.02, 0.10)
        .place(Label3, 0.44, 0.02, 0.08)
        .place(DBCombo1, 0.52, 0.02, 0.25)
        .place(DBGrid1, 0.02, 0.08, 0.96, 0.28)
        .place(DBGrid2, 0.02, 0.38, 0.96, 0.28)
        .place(Label6, 0.02, 0.68, 0.30)
        .place(DBGrid3, 0.02, 0.71, 0.96, 0.20);
}

void OrderWindow::bindProducts(int multiuserSifraProizvodnje, bool vidljiveNabavneCijene)
{
    bind(Data1,
        core::ItemBinding { QStringLiteral("STAVKE_PRIMKE_PRIVREMENO_ARTIKLI"),
            { { QStringLiteral("tecaj"), 1 }, { QStringLiteral("MULTISIFRA"), multiuserSifraProizvodnje } },
            vidljiveNabavneCijene ? columns(5, 6) : columns(5, 22) },
        DBGrid1);
    bind(Data3,
        QStringLiteral("SELECT NAZIV, SIFRA FROM SKLADISTA ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV")));
    DBCombo1->bind(Data3, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    if (!vidljiveNabavneCijene) {
        DBGrid2->setColumnVisible(3, false);
        DBGrid2->setColumnVisible(4, false);
    }
}

} // namespace velto::production
