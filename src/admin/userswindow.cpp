#include "admin/userswindow.h"

#include "admin/passworddelegate.h"
#include "admin/usersmodel.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/statustext.h"
#include "kit/windowplacing.h"
#include "state/programstate.h"
#include "state/userrights.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace velto::admin {

namespace {

// Every column of KORISNICI under the words of its right, in the design's
// order.
QList<kit::GridColumn> userColumns()
{
    QList<kit::GridColumn> columns
        = {kit::textColumn("Username", "Korisničko ime"), kit::textColumn("Password", "Lozinka")};
    for (const PravoKorisnika &pravo : pravaKorisnika())
        columns << kit::GridColumn{pravo.stupac, pravo.natpis};
    return columns;
}

} // namespace

UsersWindow::UsersWindow(QWidget *parent, const db::CompanyLocation &company)
    : QDialog(parent)
    , m_db(std::make_unique<db::Database>(company))
    , m_users(new KorisniciModel(this, m_db->connection()))
    , m_grid(new kit::BoundGrid(this))
{
    setObjectName(QStringLiteral("Form137"));
    setWindowTitle(QStringLiteral("Korisnici"));
    m_users->setObjectName(QStringLiteral("Data1"));
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setModel(m_users);
    m_grid->setColumns(userColumns());
    m_grid->setItemDelegateForColumn(m_users->passwordColumn(), new PasswordDelegate(m_grid));
    m_grid->setAddingRows(true);
    m_grid->setDeleteQuestion(QStringLiteral("Želite li obrisati označene korisnike?"));

    // Insert adds a user in the grid; the button does so for a user who
    // looks for one.
    QPushButton *newUser = kit::button(this, "Command1", "&Novi korisnik",
                                       "Kliknite ovdje ili pritisnite Insert za upis novog korisnika");
    newUser->setAutoDefault(false);
    connect(newUser, &QPushButton::clicked, m_grid, &kit::BoundGrid::addRow);

    // The grid takes the whole window, the button keeps a margin.
    auto *buttons = new QHBoxLayout;
    const int margin = style()->pixelMetric(QStyle::PM_LayoutRightMargin);
    buttons->setContentsMargins(margin, margin / 2, margin, margin / 2);
    buttons->addStretch();
    buttons->addWidget(newUser);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    layout->addLayout(buttons);
    kit::placeOnScreen(this, 0.025, 0.14, 0.95, 0.75);
}

UsersWindow::~UsersWindow()
{
    // The rows must go before the connection they were read on.
    delete m_grid;
    delete m_users;
}

void UsersWindow::showUsers(QWidget *parent)
{
    kit::setStatusText(QStringLiteral(" Korisnici"));
    std::unique_ptr<UsersWindow> window;
    try {
        kit::BusyCursor busy;
        window = std::make_unique<UsersWindow>(parent, state().PutanjaBaze);
    } catch (const Error &error) {
        kit::showError(parent, error);
        return;
    }
    window->exec();
}

} // namespace velto::admin
