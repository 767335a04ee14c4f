#include "masterdata/form84.h"

#include "app/state/childwindows.h"
#include "app/state/programstate.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundgrid.h"
#include "kit/messages.h"
#include "kit/proportions.h"

#include <QMdiArea>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>

namespace velto::masterdata {

namespace {

// The lists whose type 1 is built in: every new entry takes it unless
// another is chosen, so it may not go.
bool cuvaPrviTip(const QString &caption)
{
    return caption == QLatin1String("KPI - tipovi upisa") || caption == QLatin1String("Kontakti - tipovi upisa");
}

// 0.7 of the main window's inner width and 0.8 of its height, at 0.15 of
// its width and 0.3 of its height.
void placeOverMainWindow(QWidget *dialog)
{
    const QMdiArea *area = childArea();
    if (!area)
        return;
    const QRect inner(area->mapToGlobal(QPoint(0, 0)), area->size());
    dialog->setGeometry(inner.x() + qRound(0.15 * inner.width()), inner.y() + qRound(0.3 * inner.height()),
                        qRound(0.7 * inner.width()), qRound(0.8 * inner.height()));
}

} // namespace

Form84::Form84(const QString &table, const QString &caption, QWidget *parent)
    : QDialog(parent)
    , DBGrid1(new kit::BoundGrid(this))
{
    setObjectName(QStringLiteral("Form84"));
    setWindowTitle(caption);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    placeOverMainWindow(this);
    (new kit::Proportions(this))->place(DBGrid1, 0.05, 0.05, 0.9, 0.9);

    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        m_data1 = new QSqlTableModel(this, m_db->connection());
        m_data1->setTable(table);
        m_data1->setEditStrategy(QSqlTableModel::OnFieldChange);
        m_data1->setSort(m_data1->fieldIndex(QStringLiteral("NAZIV")), Qt::AscendingOrder);
        if (!m_data1->select())
            throw db::DbError(m_data1->lastError().text());
        DBGrid1->setModel(m_data1);
        DBGrid1->setColumnVisible(0, false);
        DBGrid1->setAddingRows(true);
        DBGrid1->setDeleteQuestion(QStringLiteral("Sigurno želite izbrisati izabrane redove ?"));
        if (cuvaPrviTip(caption))
            DBGrid1->setBeforeDelete([this](const QList<int> &rows) { return smijeBrisati(rows); });
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

Form84::~Form84()
{
    // The rows go before the connection they were read on.
    delete m_data1;
}

bool Form84::smijeBrisati(const QList<int> &rows)
{
    for (int row : rows) {
        if (m_data1->record(row).value(QStringLiteral("SIFRA")).toInt() == 1) {
            kit::inform(this, QStringLiteral("Ovaj tip upisa nemožete izbrisati."));
            return false;
        }
    }
    return true;
}

} // namespace velto::masterdata
