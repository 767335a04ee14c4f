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

Form126::Form126(QWidget *parent)
    : QWidget(parent)
    , List1(new kit::BoundList(this))
    , Data1(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form126"));
    setWindowTitle(QStringLiteral("Cjenici"));
    List1->setObjectName(QStringLiteral("List1"));
    (new kit::Proportions(this))->place(List1, 0.05, 0.05, 0.45, 0.85);
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(Data1,
            m_db->select(QStringLiteral("SELECT SIFRA, NAZIV FROM CJENICI ORDER BY ")
                + db::croatianOrder(QStringLiteral("NAZIV"))));
        List1->bind(Data1, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

Form126::~Form126() = default;

void Form126::prikazi()
{
    showSingleChildWindow(QStringLiteral("Form126"), [] { return new Form126; });
}

} // namespace velto::masterdata
