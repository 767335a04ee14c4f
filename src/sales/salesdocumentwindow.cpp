#include "sales/salesdocumentwindow.h"

#include "app/state/programstate.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/proportions.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::sales {

namespace {

template <typename T> T *withToolTip(T *control, const QString &toolTip)
{
    control->setToolTip(toolTip);
    return control;
}

} // namespace

SalesDocumentWindow::SalesDocumentWindow(QWidget *parent)
    : kit::DocumentWindow(
        state().PutanjaBaze, QStringLiteral("Form24"), QStringLiteral("Račun"), parent, Connection::OpenOnFirstUse)
    , Data1(dataModel(QStringLiteral("Data1")))
    , Data2(dataModel(QStringLiteral("Data2")))
    , Data3(dataModel(QStringLiteral("Data3")))
    , Data4(dataModel(QStringLiteral("Data4")))
    , Data5(dataModel(QStringLiteral("Data5")))
    , Data7(dataModel(QStringLiteral("Data7")))
    , DBGrid1(named(new kit::BoundGrid(this), "DBGrid1"))
    , DBGrid2(named(new kit::BoundGrid(this), "DBGrid2"))
    , DBGrid3(named(new kit::BoundGrid(this), "DBGrid3"))
    , DBCombo1(withToolTip(named(new kit::BoundCombo(this), "DBCombo1"), QStringLiteral("Izaberite kupca")))
    , DBCombo2(withToolTip(named(new kit::BoundCombo(this), "DBCombo2"), QStringLiteral("Izaberite uvjet prodaje")))
    , DBCombo3(withToolTip(named(new kit::BoundCombo(this), "DBCombo3"),
          QStringLiteral("Izaberite knjigu IRA u koju želite knjižiti ovaj račun")))
    , Text1(withToolTip(named(new QLineEdit(this), "Text1"), QStringLiteral("Broj dokumenta možete izmijeniti")))
    , Text2(withToolTip(named(new QLineEdit(this), "Text2"),
          QStringLiteral("Ovdje upišite datum računa ili predračuna u formatu koji je određen u "
                         "Control Panelu")))
    , Command1(withToolTip(named(new QPushButton(QStringLiteral("Proknjiži"), this), "Command1"),
          QStringLiteral("Kliknite ovdje za knjiženje")))
    , Command5(withToolTip(named(new QPushButton(QStringLiteral("..."), this), "Command5"),
          QStringLiteral("Kliknite ovdje za upis novog partnera")))
    , Command7(withToolTip(
          named(new QPushButton(QStringLiteral("Ispis"), this), "Command7"), QStringLiteral("Kliknite ovdje za ispis")))
    , Command9(withToolTip(named(new QPushButton(QStringLiteral("..."), this), "Command9"),
          QStringLiteral("Kliknite ovdje za upis nove knjige IRA")))
    , Command10(withToolTip(named(new QPushButton(QStringLiteral("Sl. artikli"), this), "Command10"),
          QStringLiteral("Kliknite ovdje za upis složenog artikla")))
    , Label1(named(new QLabel(QStringLiteral("Broj :"), this), "Label1"))
    , Label2(named(new QLabel(QStringLiteral("Datum :"), this), "Label2"))
    , Label3(named(new QLabel(QStringLiteral("Kupac :"), this), "Label3"))
    , Label4(named(new QLabel(QStringLiteral("Uvjet pr. :"), this), "Label4"))
    , Label5(named(new QLabel(QStringLiteral("Vrijednost :"), this), "Label5"))
    , Label6(named(new QLabel(this), "Label6"))
    , Label7(named(new QLabel(QStringLiteral("Ukupno :"), this), "Label7"))
    , Label8(named(new QLabel(this), "Label8"))
    , Label9(named(new QLabel(QStringLiteral("Porez :"), this), "Label9"))
    , Label10(named(new QLabel(this), "Label10"))
    , Label11(named(new QLabel(QStringLiteral("Knjiga IRA :"), this), "Label11"))
{
    kit::BusyCursor busy;
    DBGrid1->setModel(Data1);
    DBGrid2->setModel(Data2);
    DBGrid3->setModel(Data3);
    setDocumentFields(Text1, Text2);
    Command1->setEnabled(false);
    Command7->setVisible(false);
    Command10->setEnabled(false);
    // Composite articles are put together from stock lots of their own,
    // which FIFO does not keep.
    if (state().SkladisnaMetoda == u"FIFO")
        Command10->setVisible(false);

    QWidget *order[] = { Text2, DBCombo1, DBCombo3, DBCombo2, Command1, Text1, Command5, Command7, DBGrid1, DBGrid2,
        DBGrid3, Command9, Command10 };
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    kit::enterMovesFocus(this);
    layOut();
}

void SalesDocumentWindow::layOut()
{
    auto *p = new kit::Proportions(this);
    p->place(Label1, 0.02, 0.02, 0.1)
        .place(Text1, 0.12, 0.02, 0.1)
        .place(Label3, 0.24, 0.02, 0.1)
        .place(DBCombo1, 0.34, 0.02, 0.6)
        .place(Command5, 0.94, 0.02, 0.04)
        .place(Label2, 0.02, 0.09, 0.1)
        .place(Text2, 0.12, 0.09, 0.1)
        .place(Label11, 0.24, 0.09, 0.1)
        .place(DBCombo3, 0.34, 0.09, 0.22)
        .place(Command9, 0.56, 0.09, 0.04)
        .place(Label4, 0.62, 0.09, 0.1)
        .place(DBCombo2, 0.72, 0.09, 0.22)
        .place(DBGrid1, 0, 0.16, 1, 0.27)
        .place(DBGrid2, 0, 0.44, 1, 0.27)
        .place(Label5, 0.1, 0.72, 0.15)
        .place(Label10, 0.25, 0.72, 0.15)
        .place(Label9, 0.4, 0.72, 0.15)
        .place(Label8, 0.55, 0.72, 0.15)
        .place(Label7, 0.7, 0.72, 0.15)
        .place(Label6, 0.85, 0.72, 0.15)
        .place(DBGrid3, 0, 0.76, 1, 0.11)
        .place(Command7, 0.05, 0.9, 0.1)
        .place(Command10, 0.61, 0.9, 0.1)
        .place(Command1, 0.85, 0.9, 0.1);
    p->apply();
}

void SalesDocumentWindow::bindLines(core::SalesLines lines, const core::ItemBinding &binding)
{
    QSqlQueryModel *model = lines == core::SalesLines::Artikli ? Data1
        : lines == core::SalesLines::Usluge                    ? Data2
                                                               : Data3;
    kit::BoundGrid *grid = lines == core::SalesLines::Artikli ? DBGrid1
        : lines == core::SalesLines::Usluge                   ? DBGrid2
                                                              : DBGrid3;
    bind(model, binding, grid);
}

void SalesDocumentWindow::bindLists(const QString &customers, const QString &conditions, const QString &books)
{
    const struct
    {
        QSqlQueryModel *model;
        kit::BoundCombo *combo;
        const QString &sql;
    } lists[] = { { Data4, DBCombo1, customers }, { Data5, DBCombo2, conditions }, { Data7, DBCombo3, books } };
    for (const auto &list : lists) {
        bind(list.model, list.sql);
        list.combo->bind(list.model, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    }
}

core::SalesTotalLabels SalesDocumentWindow::totalLabels() const
{
    return { Label5, Label9, Label7, Label10, Label8, Label6 };
}

void SalesDocumentWindow::closeEvent(QCloseEvent *event)
{
    if (!isCorrection() && !Knjizenje && !kit::ask(this, QStringLiteral("Želite li odustati od računa ?"))) {
        event->ignore();
        return;
    }
    deleteTemporaryLines();
    kit::DocumentWindow::closeEvent(event);
}

void SalesDocumentWindow::deleteTemporaryLines()
{
    // A correction has no code, and so no lines of its own.
    if (MultiuserRacun == 0)
        return;
    for (const char *sql : { "DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?",
             "DELETE FROM STAVKE_RACUNA_DJELATNICI_PRIVREMENO WHERE Multiuser_sifra = ?",
             "DELETE FROM Multiuser WHERE SIFRA = ?" }) {
        try {
            database().exec(QLatin1String(sql), { MultiuserRacun });
        } catch (const Error &) {
            // The window closes all the same; its lines stay behind.
        }
    }
}

void chooseRow(kit::BoundCombo &combo, const core::ComboChoice &choice)
{
    combo.setBoundValue(choice.code);
    if (combo.currentIndex() < 0)
        combo.setShownText(choice.name);
}

} // namespace velto::sales
