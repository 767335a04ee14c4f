/*
 * Lists, per warehouse and article, the purchase amounts beside those of the stock card and
 * recalculates purchase prices where they differ. The constructor reads the rows once into m_rows
 * and the grid; the button repairs the differing rows, a double click repairs a single one. Both
 * ask first and end in SrediNabavneCijeneArtikla, which handles one article of one warehouse in
 * its own transaction.
 */
#include "menus/purchasevaluecheck.h"

#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "state/programstate.h"
#include "stock/engine/averageprices.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardItemModel>

namespace velto::menus {

QList<PurchaseValueRow> ProvjeraNabavnihVrijednosti(db::Database &db, int godina)
{
    QList<PurchaseValueRow> rows;
    // The inner join leaves out rows whose article is no longer in ARTIKLI. The order of the
    // columns must match the indices read below.
    QSqlQuery q = db.select(QStringLiteral("SELECT P.Skladiste, P.Artikal, A.NAZIV, P.NabaveNIznos, P.KarticaNIznos, "
                                           "P.NabaveIznos, P.KarticaIznos FROM \"3Provjera\" P "
                                           "JOIN ARTIKLI A ON P.Artikal = A.SIFRA WHERE P.Godina = ? "
                                           "ORDER BY P.Skladiste, P.Artikal"),
        {godina});
    while (q.next())
        rows << PurchaseValueRow{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toDouble(),
                                 q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble()};
    return rows;
}

void SrediNabavneCijeneArtikla(db::Database &db, int skladiste, int godina, int artikal)
{
    // One transaction per article keeps the articles repaired earlier when a later one fails.
    db::Transaction transaction(db);
    stock::PreracunajCijeneArtikla(db, skladiste, godina, artikal, false);
    transaction.commit();
}

QStringList SrediNabavneCijene(db::Database &db, int godina, const QList<PurchaseValueRow> &rows)
{
    QStringList failed;
    for (const PurchaseValueRow &row : rows) {
        // Only the NIznos pair decides; the other two amounts are just shown. The comparison is
        // exact: 1200.00 against 1200.00 is skipped, 1200.00 against 1187.50 is repaired.
        if (row.nabaveNIznos == row.karticaNIznos)
            continue;
        // An error ends only this article's repair; it is noted with name, warehouse and reason,
        // and the loop goes on.
        try {
            SrediNabavneCijeneArtikla(db, row.skladiste, godina, row.artikal);
        } catch (const Error &error) {
            failed << QStringLiteral("%1 (%2): %3").arg(row.naziv).arg(row.skladiste).arg(error.message());
        }
    }
    return failed;
}

PurchaseValueCheckWindow::PurchaseValueCheckWindow(QWidget *parent)
    : QDialog(parent)
    , grid(new kit::BoundGrid(this))
    , repairButton(new QPushButton(QStringLiteral("Sredi nabavne"), this))
    , m_model(new QStandardItemModel(this))
{
    setObjectName(QStringLiteral("Form131"));
    setWindowTitle(QStringLiteral("Provjera"));
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    repairButton->setObjectName(QStringLiteral("Command1"));
    repairButton->setToolTip(QStringLiteral("Kliknite ovdje za sređivanje nabavnih cijena artikala s razlikom"));
    (new kit::Proportions(this))->place(grid, 0.05, 0.0, 0.90, 0.80).place(repairButton, 0.85, 0.90, 0.10);

    m_model->setHorizontalHeaderLabels({QStringLiteral("Skladiste"), QStringLiteral("Artikal"),
        QStringLiteral("NazivArtikla"), QStringLiteral("NabaveNIznos"), QStringLiteral("KarticaNIznos"),
        QStringLiteral("NabaveIznos"), QStringLiteral("KarticaIznos")});
    // If reading fails, the window still opens, with headers and an empty grid.
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        m_rows = ProvjeraNabavnihVrijednosti(db, state().GodinaKnjizenja);
        // The model gets its rows in the order of m_rows, because repairRow uses the grid's row
        // number as an index into m_rows.
        for (const PurchaseValueRow &r : m_rows) {
            QList<QStandardItem *> items;
            for (const QVariant &value : QVariantList{r.skladiste, r.artikal, r.naziv, r.nabaveNIznos, r.karticaNIznos,
                                                      r.nabaveIznos, r.karticaIznos}) {
                auto *item = new QStandardItem;
                // Setting the QVariant itself keeps numbers as numbers instead of turning them
                // into text.
                item->setData(value, Qt::DisplayRole);
                items << item;
            }
            m_model->appendRow(items);
        }
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    grid->setModel(m_model);

    connect(repairButton, &QPushButton::clicked, this, &PurchaseValueCheckWindow::repairAll);
    connect(grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) { repairRow(index.row()); });
}

bool PurchaseValueCheckWindow::confirmed()
{
    return kit::ask(this, QStringLiteral("Želite li srediti nabavne cijene artikla za aktualnu godinu ?"),
        QStringLiteral("Administracija"));
}

void PurchaseValueCheckWindow::repairAll()
{
    if (!confirmed())
        return;
    QStringList failed;
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        // Works on the rows read when the window opened, so a second run goes through the same
        // articles again.
        failed = SrediNabavneCijene(db, state().GodinaKnjizenja, m_rows);
    } catch (const Error &error) {
        // Reached when the database cannot be opened, for example; the closing message then lists
        // this error along with any others.
        failed << error.message();
    }
    QString message = QStringLiteral("Sređivanje nabavnih cijena je završeno.");
    if (!failed.isEmpty())
        message += QStringLiteral("\n\nNisu sređeni:\n") + failed.join(QLatin1Char('\n'));
    kit::inform(this, message);
    repairButton->setFocus();
}

void PurchaseValueCheckWindow::repairRow(int row)
{
    // The range is checked before asking, so an invalid row brings up no question.
    if (row < 0 || row >= m_rows.size() || !confirmed())
        return;
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        // Unlike the button, a double click recalculates the article even when its amounts agree.
        SrediNabavneCijeneArtikla(db, m_rows[row].skladiste, state().GodinaKnjizenja, m_rows[row].artikal);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::menus
