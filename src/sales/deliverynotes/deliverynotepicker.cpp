/*
 * Lets the user sort open delivery notes into two lists and invoices those in the right one. The
 * notes are read once, in the constructor; after that the move buttons only carry rows between the
 * two models, and the database is not touched until prihvati(). That method passes the chosen
 * numbers to napraviRacune, shared with DeliveryNoteInvoicingDialog, and closes the window only if
 * the run succeeded.
 */
#include "sales/deliverynotes/deliverynotepicker.h"

#include "core/numberformat.h"
#include "db/error.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "sales/deliverynotes/deliverynoteinvoicingdialog.h"
#include "sales/deliverynotes/invoicesfromdeliverynotes.h"
#include "state/programstate.h"

#include <QPushButton>
#include <QStandardItemModel>

namespace velto::sales {

namespace {

// Both lists are built here with the same three columns, which lets move() pass whole rows from
// one to the other unchanged.
QStandardItemModel *noteList(QObject *parent)
{
    auto *model = new QStandardItemModel(0, 3, parent);
    model->setHorizontalHeaderLabels({ QStringLiteral("Broj"), QStringLiteral("Datum"), QStringLiteral("Kupac") });
    return model;
}

// Read-only, with whole rows selected one at a time, so the current index always stands for one
// note.
kit::BoundGrid *noteGrid(QWidget *parent, const char *name, QStandardItemModel *model)
{
    auto *grid = new kit::BoundGrid(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes on to the move buttons: the arrows choose the note.
    grid->setTabKeyNavigation(false);
    grid->setModel(model);
    return grid;
}

} // namespace

DeliveryNotePicker::DeliveryNotePicker(db::Database &db, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_open(noteList(this))
    , m_chosen(noteList(this))
{
    setObjectName(QStringLiteral("Form181"));
    setWindowTitle(QStringLiteral("Izbor otpremnica za izradu računa"));
    {
        // The busy cursor covers only the reading of the notes. If that throws, the constructor is
        // left and openModal shows the error.
        kit::BusyCursor busy;
        const ProgramState &s = state();
        for (const OpenDeliveryNote &note : otvoreneOtpremnice(m_db, s.SifraSkladista, s.GodinaKnjizenja)) {
            auto *broj = new QStandardItem(QString::number(note.broj));
            // The number is also kept as an int beside its text, so chosenNotes() does not have to
            // parse what is displayed.
            broj->setData(note.broj, Qt::UserRole);
            m_open->appendRow({ broj, new QStandardItem(core::formatDate(note.datum)), new QStandardItem(note.kupac) });
        }
    }
    openGrid = noteGrid(this, "DataGrid1", m_open);
    chosenGrid = noteGrid(this, "DataGrid2", m_chosen);
    // Gives the first ">" a visible row to act on. With no open notes there is no row to make
    // current.
    if (m_open->rowCount() > 0)
        openGrid->setCurrentIndex(m_open->index(0, 0));
    moveButton = kit::button(this, "Command3", ">");
    moveBackButton = kit::button(this, "Command4", "<");
    moveAllButton = kit::button(this, "Command5", ">>");
    moveAllBackButton = kit::button(this, "Command6", "<<");
    acceptButton = kit::button(this, "Command1", "Prihvati");
    cancelButton = kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje");
    // Tab follows the working direction, from open notes over the move buttons to the chosen ones.
    // It can be set only now that all these widgets exist.
    kit::setTabOrder({ openGrid, moveButton, moveBackButton, moveAllButton, moveAllBackButton, chosenGrid, cancelButton,
        acceptButton });

    (new kit::Proportions(this))
        ->place(openGrid, 0.01, 0.05, 0.45, 0.8)
        .place(chosenGrid, 0.54, 0.05, 0.45, 0.8)
        .place(moveButton, 0.47, 0.2, 0.06)
        .place(moveBackButton, 0.47, 0.3, 0.06)
        .place(moveAllButton, 0.47, 0.5, 0.06)
        .place(moveAllBackButton, 0.47, 0.6, 0.06)
        .place(cancelButton, 0.77, 0.88, 0.1)
        .place(acceptButton, 0.89, 0.88, 0.1);
    kit::placeOnScreen(this, 0.05, 0.15, 0.9, 0.65);

    // The four buttons share move(). Swapping source and target gives the direction, and the flag
    // decides between one row and all.
    connect(moveButton, &QPushButton::clicked, this, [this] { move(openGrid, chosenGrid, false); });
    connect(moveBackButton, &QPushButton::clicked, this, [this] { move(chosenGrid, openGrid, false); });
    connect(moveAllButton, &QPushButton::clicked, this, [this] { move(openGrid, chosenGrid, true); });
    connect(moveAllBackButton, &QPushButton::clicked, this, [this] { move(chosenGrid, openGrid, true); });
    connect(acceptButton, &QPushButton::clicked, this, &DeliveryNotePicker::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void DeliveryNotePicker::openModal(db::Database &db, QWidget *parent)
{
    try {
        DeliveryNotePicker picker(db, parent);
        picker.exec();
    } catch (const Error &error) {
        kit::showError(parent, error);
    }
}

// The order of the rows has no effect on the invoices, since groupsOf() sorts by customer and
// terms.
QList<int> DeliveryNotePicker::chosenNotes() const
{
    QList<int> notes;
    for (int row = 0; row < m_chosen->rowCount(); ++row)
        notes << m_chosen->item(row, 0)->data(Qt::UserRole).toInt();
    return notes;
}

void DeliveryNotePicker::move(kit::BoundGrid *from, kit::BoundGrid *to, bool all)
{
    auto *source = static_cast<QStandardItemModel *>(from->model());
    auto *target = static_cast<QStandardItemModel *>(to->model());
    if (source->rowCount() == 0)
        return;
    kit::BusyCursor busy;
    if (all) {
        // takeRow() gives up ownership of the items and appendRow() takes it, so the stored number
        // travels with the row. Taking row 0 each time keeps the order: 11, 12, 13 arrive as 11,
        // 12, 13 behind what the target already holds.
        while (source->rowCount() > 0)
            target->appendRow(source->takeRow(0));
    } else {
        // Without a current row the first one is moved. The source is known not to be empty here.
        const QModelIndex current = from->currentIndex();
        target->appendRow(source->takeRow(current.isValid() ? current.row() : 0));
    }
    // A list that had no current row gets its first one, so moving straight back works on a row
    // the user can see. An existing choice is left as it was.
    if (!to->currentIndex().isValid())
        to->setCurrentIndex(target->index(0, 0));
}

void DeliveryNotePicker::prihvati()
{
    const ProgramState &s = state();
    DeliveryNoteInvoicing run;
    run.skladiste = s.SifraSkladista;
    run.godina = s.GodinaKnjizenja;
    run.korisnik = s.Korisnik;
    run.debugMode = s.DebugMode;
    // Set even when nothing was chosen. An empty list makes the run return no invoices, while an
    // unset one would make it select by period, and no period is filled in here.
    run.izabrane = chosenNotes();
    const std::optional<QList<int>> racuni = napraviRacune(this, m_db, run);
    // nullopt means the run failed and was reported, so the window stays for another try. An empty
    // result goes on, closes the window and is told by ponudiIspisRacuna.
    if (!racuni)
        return;
    accept();
    ponudiIspisRacuna(parentWidget(), run, *racuni);
}

} // namespace velto::sales
