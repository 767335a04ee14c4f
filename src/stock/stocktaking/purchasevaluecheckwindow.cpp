/*
 * Lists the purchase values of the year's articles as found by one check at opening, and
 * recomputes purchase prices for all rows or a single one. m_rows holds the result and the model
 * mirrors it row for row, so a grid row number is also an index into m_rows. Both repairs ask
 * first and work from those rows, which are not read again while the window is open.
 */
#include "stock/stocktaking/purchasevaluecheckwindow.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "state/programstate.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>

namespace velto::stock {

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
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        m_rows = ProvjeraNabavnihVrijednosti(db, state().GodinaKnjizenja);
        for (const PurchaseValueRow &r : m_rows) {
            QList<QStandardItem *> items;
            for (const QVariant &value : QVariantList{r.skladiste, r.artikal, r.naziv, r.nabaveNIznos, r.karticaNIznos,
                                                      r.nabaveIznos, r.karticaIznos}) {
                auto *item = new QStandardItem;
                // The value goes in as a QVariant instead of text, so numbers stay numbers in the
                // model.
                item->setData(value, Qt::DisplayRole);
                items << item;
            }
            m_model->appendRow(items);
        }
    } catch (const Error &error) {
        // When the check itself throws, m_rows stays empty: the window opens with its headings
        // alone and a double-click finds no row.
        kit::showError(this, error);
    }
    // The grid shows the model directly. Sorting or a proxy in between would break the match
    // between grid rows and m_rows that repairRow() relies on.
    grid->setModel(m_model);

    connect(repairButton, &QPushButton::clicked, this, &PurchaseValueCheckWindow::repairAll);
    connect(grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) { repairRow(index.row()); });
}

void PurchaseValueCheckWindow::showCheck(QWidget *parent)
{
    PurchaseValueCheckWindow check(parent);
    check.exec();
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
        // Articles that could not be repaired come back as texts while the others go through, so
        // one failure need not end the run.
        failed = SrediNabavneCijene(db, state().GodinaKnjizenja, m_rows);
    } catch (const Error &error) {
        // An error that stops the whole run joins the same list, so the user gets one closing
        // message. With two entries, both appear under "Nisu sređeni:" on lines of their own.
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
    // The range is tested before the question, so an invalid index, whose row is -1, asks nothing.
    if (row < 0 || row >= m_rows.size() || !confirmed())
        return;
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        // Warehouse and article come from the stored row, the year from the program state.
        SrediNabavneCijeneArtikla(db, m_rows[row].skladiste, state().GodinaKnjizenja, m_rows[row].artikal);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::stock
