/*
 * Builds the sales window and brings database rows into its controls. The constructor creates the
 * models, grids, lists and labels and ties each grid to its model once; bindLines and bindLists
 * then only give those models new queries, read over the connection that database() opens at first
 * use. Closing asks first where a document would be given up, then deletes the temporary lines
 * kept under MultiuserRacun. The destructor empties the models while the connection still stands.
 */
#include "sales/form24.h"

#include "app/state/programstate.h"
#include "core/correctionloading.h"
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
#include <QSqlError>
#include <QSqlQueryModel>

namespace velto::sales {

namespace {

// The parent owns the control and deletes it, so the window's pointers need no delete of their
// own.
template <typename T> T *named(QWidget *parent, const char *name, const QString &toolTip = {})
{
    auto *control = new T(parent);
    control->setObjectName(QLatin1String(name));
    control->setToolTip(toolTip);
    return control;
}

QLabel *label(QWidget *parent, const char *name, const QString &caption = {})
{
    QLabel *l = named<QLabel>(parent, name);
    l->setText(caption);
    return l;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QString &toolTip)
{
    QPushButton *b = named<QPushButton>(parent, name, toolTip);
    b->setText(caption);
    return b;
}

QSqlQueryModel *dataControl(QObject *parent, const char *name)
{
    auto *model = new QSqlQueryModel(parent);
    model->setObjectName(QLatin1String(name));
    return model;
}

// Hands a query to a model; a grid or list scrolls both ways, so the query
// is not forward-only.
void showRows(QSqlQueryModel *model, QSqlQuery query)
{
    // setQuery returns nothing, so a failure shows only in the model's lastError and is turned
    // into an exception here. The query is moved in because the model keeps it to fetch further
    // rows.
    model->setQuery(std::move(query));
    if (model->lastError().isValid())
        throw db::DbError(model->lastError().text());
}

// Runs the statement on a QSqlQuery of its own, which scrolls both ways unless told otherwise. A
// failed prepare and a failed exec both end in throwQueryError, so a returned query has been
// executed.
QSqlQuery scrollable(db::Database &db, const QString &sql)
{
    QSqlQuery query(db.connection());
    if (!query.prepare(sql) || !query.exec())
        db::throwQueryError(query, sql);
    return query;
}

} // namespace

Form24::Form24(QWidget *parent)
    : QWidget(parent)
    , Data1(dataControl(this, "Data1"))
    , Data2(dataControl(this, "Data2"))
    , Data3(dataControl(this, "Data3"))
    , Data4(dataControl(this, "Data4"))
    , Data5(dataControl(this, "Data5"))
    , Data7(dataControl(this, "Data7"))
    , DBGrid1(named<kit::BoundGrid>(this, "DBGrid1"))
    , DBGrid2(named<kit::BoundGrid>(this, "DBGrid2"))
    , DBGrid3(named<kit::BoundGrid>(this, "DBGrid3"))
    , DBCombo1(named<kit::BoundCombo>(this, "DBCombo1", QStringLiteral("Izaberite kupca")))
    , DBCombo2(named<kit::BoundCombo>(this, "DBCombo2", QStringLiteral("Izaberite uvjet prodaje")))
    , DBCombo3(named<kit::BoundCombo>(
          this, "DBCombo3", QStringLiteral("Izaberite knjigu IRA u koju želite knjižiti ovaj račun")))
    , Text1(named<QLineEdit>(this, "Text1", QStringLiteral("Broj dokumenta možete izmijeniti")))
    , Text2(named<QLineEdit>(this, "Text2",
          QStringLiteral("Ovdje upišite datum računa ili predračuna u formatu koji je određen u "
                         "Control Panelu")))
    , Command1(button(this, "Command1", QStringLiteral("Proknjiži"), QStringLiteral("Kliknite ovdje za knjiženje")))
    , Command5(button(this, "Command5", QStringLiteral("..."), QStringLiteral("Kliknite ovdje za upis novog partnera")))
    , Command7(button(this, "Command7", QStringLiteral("Ispis"), QStringLiteral("Kliknite ovdje za ispis")))
    , Command9(
          button(this, "Command9", QStringLiteral("..."), QStringLiteral("Kliknite ovdje za upis nove knjige IRA")))
    , Command10(button(
          this, "Command10", QStringLiteral("Sl. artikli"), QStringLiteral("Kliknite ovdje za upis složenog artikla")))
    , Label1(label(this, "Label1", QStringLiteral("Broj :")))
    , Label2(label(this, "Label2", QStringLiteral("Datum :")))
    , Label3(label(this, "Label3", QStringLiteral("Kupac :")))
    , Label4(label(this, "Label4", QStringLiteral("Uvjet pr. :")))
    , Label5(label(this, "Label5", QStringLiteral("Vrijednost :")))
    , Label6(label(this, "Label6"))
    , Label7(label(this, "Label7", QStringLiteral("Ukupno :")))
    , Label8(label(this, "Label8"))
    , Label9(label(this, "Label9", QStringLiteral("Porez :")))
    , Label10(label(this, "Label10"))
    , Label11(label(this, "Label11", QStringLiteral("Knjiga IRA :")))
{
    kit::BusyCursor busy;
    setObjectName(QStringLiteral("Form24"));
    setWindowTitle(QStringLiteral("Račun"));

    // Set once: later queries go into these same models, so the grids need no new model when their
    // lines are bound.
    DBGrid1->setModel(Data1);
    DBGrid2->setModel(Data2);
    DBGrid3->setModel(Data3);
    Command1->setEnabled(false);
    Command7->setVisible(false);
    Command10->setEnabled(false);
    // Composite articles are put together from stock lots of their own,
    // which FIFO does not keep.
    if (state().SkladisnaMetoda == u"FIFO")
        Command10->setVisible(false);

    // Focus starts at the date and runs through customer, book and condition to the posting
    // button; the number field comes only after it, since its content can stay as suggested. The
    // loop links neighbours, so these 13 controls make 12 pairs, and a new control belongs at its
    // place in this list.
    QWidget *order[] = { Text2, DBCombo1, DBCombo3, DBCombo2, Command1, Text1, Command5, Command7, DBGrid1, DBGrid2,
        DBGrid3, Command9, Command10 };
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    kit::enterMovesFocus(this);
    layOut();
}

// Emptying them here matters because the models are children of the window: QObject deletes
// children in the base destructor, after the member m_db and its connection are already gone.
Form24::~Form24()
{
    // The rows must go before the connection they were read on.
    for (QSqlQueryModel *model : { Data1, Data2, Data3, Data4, Data5, Data7 })
        model->clear();
}

// Positions and sizes are fractions of the window: left, top, width and, for the grids, height.
// DBGrid1 starts at 0.16 and is 0.27 high, so it ends at 0.43, just above DBGrid2 at 0.44. Moving
// one row means checking the next in the same way.
void Form24::layOut()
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

// Opened on first use with the path in the state at that moment; a later change of the path does
// not reach a window that already has its connection.
db::Database &Form24::database()
{
    if (!m_db)
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
    return *m_db;
}

void Form24::bindLines(core::SalesLines lines, const core::ItemBinding &binding)
{
    // Model and grid are chosen by the same test and must stay paired as the constructor set them.
    // Whatever is neither articles nor services goes to the third pair.
    QSqlQueryModel *model = lines == core::SalesLines::Artikli ? Data1
        : lines == core::SalesLines::Usluge                    ? Data2
                                                               : Data3;
    kit::BoundGrid *grid = lines == core::SalesLines::Artikli ? DBGrid1
        : lines == core::SalesLines::Usluge                   ? DBGrid2
                                                              : DBGrid3;
    // The query goes in before the columns are hidden, because the hidden numbers count the
    // columns of this query.
    showRows(model, core::openBinding(database(), binding));
    for (int column : binding.hiddenColumns)
        grid->setColumnVisible(column, false);
}

// Each query has to return columns named NAZIV, the text shown, and SIFRA, the code bound. The
// rows are loaded before the list is bound to them.
void Form24::bindLists(const QString &customers, const QString &conditions, const QString &books)
{
    const struct
    {
        QSqlQueryModel *model;
        kit::BoundCombo *combo;
        const QString &sql;
    } lists[] = { { Data4, DBCombo1, customers }, { Data5, DBCombo2, conditions }, { Data7, DBCombo3, books } };
    for (const auto &list : lists) {
        showRows(list.model, scrollable(database(), list.sql));
        list.combo->bind(list.model, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    }
}

// Three captions, then their three amounts in the same order: Label5 goes with Label10, Label9
// with Label8 and Label7 with Label6.
core::SalesTotalLabels Form24::totalLabels() const
{
    return { Label5, Label9, Label7, Label10, Label8, Label6 };
}

// A correction, or a window with Knjizenje set, closes without the question. Answering no ignores
// the event before anything is deleted, so the window and its temporary lines stay.
void Form24::closeEvent(QCloseEvent *event)
{
    if (Tag != QLatin1String(core::correctionTag) && !Knjizenje
        && !kit::ask(this, QStringLiteral("Želite li odustati od računa ?"))) {
        event->ignore();
        return;
    }
    deleteTemporaryLines();
    event->accept();
}

void Form24::deleteTemporaryLines()
{
    // A correction has no code, and so no lines of its own.
    if (MultiuserRacun == 0)
        return;
    for (const char *sql : { "DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?",
             "DELETE FROM STAVKE_RACUNA_DJELATNICI_PRIVREMENO WHERE Multiuser_sifra = ?",
             "DELETE FROM Multiuser WHERE SIFRA = ?" }) {
        // The try is inside the loop, so one failed delete does not keep the next from running. It
        // also covers database(), which may have to open the connection here.
        try {
            database().exec(QLatin1String(sql), { MultiuserRacun });
        } catch (const Error &) {
            // The window closes all the same; its lines stay behind.
        }
    }
}

// When no row of the list has the code, the index stays below 0 and the name is shown as plain
// text, so the user still sees which choice is meant.
void chooseRow(kit::BoundCombo &combo, const core::ComboChoice &choice)
{
    combo.setBoundValue(choice.code);
    if (combo.currentIndex() < 0)
        combo.setShownText(choice.name);
}

} // namespace velto::sales
