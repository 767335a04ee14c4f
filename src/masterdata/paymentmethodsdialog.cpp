#include "masterdata/paymentmethodsdialog.h"

#include "db/catalog.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/namedrowsmodel.h"
#include "kit/statustext.h"
#include "kit/windowplacing.h"
#include "state/programstate.h"

#include <QHeaderView>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>

namespace velto::masterdata {

namespace {

const QString naziv = QStringLiteral("NAZIV");

// The methods by name in Croatian order. The table has no key and a name
// may stand twice: a change or a deletion takes one row of the name it
// showed, not every row of that name, as a write by all values would.
class NaciniPlacanja : public kit::NamedRowsModel
{
public:
    NaciniPlacanja(QObject *parent, db::Database &db)
        : kit::NamedRowsModel(naziv, parent, db.connection())
        , m_db(db)
    { }

protected:
    bool updateRowInTable(int row, const QSqlRecord &values) override
    {
        return writeOneRow(QStringLiteral("UPDATE NACINI_PLACANJA SET NAZIV = ?"), {values.value(naziv)}, row);
    }

    bool deleteRowFromTable(int row) override
    {
        return writeOneRow(QStringLiteral("DELETE FROM NACINI_PLACANJA"), {}, row);
    }

private:
    // The statement limited to one row that held the name as it was read.
    bool writeOneRow(const QString &statement, QVariantList values, int row)
    {
        const QString rowId = m_db.rowIdentity();
        // The name as read, not as edited: the table model's own data gives
        // the edit.
        const QVariant shown = QSqlQueryModel::data(index(row, fieldIndex(naziv)), Qt::EditRole);
        const QString which = shown.isNull() ? QStringLiteral("NAZIV IS NULL") : QStringLiteral("NAZIV = ?");
        if (!shown.isNull())
            values << shown;
        try {
            m_db.exec(QStringLiteral("%1 WHERE %2 = (SELECT %2 FROM NACINI_PLACANJA WHERE %3 LIMIT 1)")
                          .arg(statement, rowId, which),
                      values);
        } catch (const Error &error) {
            setLastError(QSqlError(error.message(), QString(), QSqlError::StatementError));
            return false;
        }
        return true;
    }

    db::Database &m_db;
};

} // namespace

PaymentMethodsDialog::PaymentMethodsDialog(QWidget *parent)
    : QDialog(parent)
    , grid(new kit::BoundGrid(this))
{
    kit::BusyCursor busy;
    setObjectName(QStringLiteral("Form199"));
    setWindowTitle(QStringLiteral("Načini plaćanja"));
    kit::setStatusText(QStringLiteral(" Načini plaćanja"));
    grid->setObjectName(QStringLiteral("DBGrid1"));
    kit::placeOnScreen(this, 0.2, 0.35, 0.6, 0.4);
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        auto *data1 = new NaciniPlacanja(this, *m_db);
        m_rows = data1;
        data1->setTable(db::modelTableName(m_db->connection(), QStringLiteral("NACINI_PLACANJA")));
        data1->setEditStrategy(QSqlTableModel::OnFieldChange);
        if (!data1->select())
            throw db::DbError(data1->lastError().text());
        grid->setModel(data1);
        grid->setAddingRows(true);
        grid->setDeletingUnasked();
        // A row deleted in place would stay shown until the rows are read
        // again.
        connect(grid, &kit::BoundGrid::rowsDeleted, data1, &QSqlTableModel::select);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

PaymentMethodsDialog::~PaymentMethodsDialog()
{
    // The rows go before the connection they were read on.
    delete m_rows;
}

void PaymentMethodsDialog::open(QWidget *parent)
{
    PaymentMethodsDialog(parent).exec();
}

void PaymentMethodsDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    grid->setGeometry(rect());
    grid->setColumnWidth(0, int(0.9 * grid->width()));
}

} // namespace velto::masterdata
