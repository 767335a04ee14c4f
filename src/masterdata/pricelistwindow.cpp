#include "masterdata/pricelistwindow.h"

#include "app/state/childwindows.h"
#include "app/state/programstate.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"

#include <QSqlQuery>
#include <QSqlQueryModel>

namespace velto::masterdata {

PriceListWindow::PriceListWindow(QWidget *parent)
    : QWidget(parent)
    , nameList(new kit::BoundList(this))
    , priceLists(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form126"));
    setWindowTitle(QStringLiteral("Cjenici"));
    nameList->setObjectName(QStringLiteral("List1"));
    (new kit::Proportions(this))->place(nameList, 0.05, 0.05, 0.45, 0.85);
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(priceLists,
            m_db->select(QStringLiteral("SELECT SIFRA, NAZIV FROM CJENICI ORDER BY ")
                + db::croatianOrder(QStringLiteral("NAZIV"))));
        nameList->bind(priceLists, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

PriceListWindow::~PriceListWindow() = default;

void PriceListWindow::open()
{
    showSingleChildWindow(QStringLiteral("Form126"), [] { return new PriceListWindow; });
}

} // namespace velto::masterdata
