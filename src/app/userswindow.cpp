/*
 * Shows the users of a company database in an editable grid inside a modal dialog. The dialog
 * holds its own connection, the model reads through it and the grid shows the model, so the three
 * depend on each other in that order and are taken apart in reverse.
 */
#include "app/userswindow.h"

#include "app/korisnicimodel.h"
#include "app/passworddelegate.h"
#include "app/state/programstate.h"
#include "kit/windowplacing.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/statustext.h"

#include <QVBoxLayout>

namespace velto::app {

Form137::Form137(QWidget *parent, const QString &path)
    : QDialog(parent)
    , m_db(std::make_unique<db::Database>(path))
    , Data1(new KorisniciModel(this, m_db->connection()))
    , DBGrid1(new kit::BoundGrid(this))
{
    setObjectName(QStringLiteral("Form137"));
    setWindowTitle(QStringLiteral("Korisnici"));
    Data1->setObjectName(QStringLiteral("Data1"));
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(Data1);
    DBGrid1->setItemDelegateForColumn(Data1->passwordColumn(), new PasswordDelegate(DBGrid1));
    DBGrid1->setAddingRows(true);
    DBGrid1->setDeleteQuestion(QStringLiteral("Želite li obrisati označene korisnike?"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DBGrid1);
    kit::placeOnScreen(this, 0.025, 0.14, 0.95, 0.75);
}

// Left to their parent, grid and model would be deleted by the base class destructor, which runs
// after the member m_db is gone.
Form137::~Form137()
{
    // The rows must go before the connection they were read on.
    delete DBGrid1;
    delete Data1;
}

void Form137::Sifarnici_Korisnici_Click(QWidget *parent)
{
    kit::setStatusText(QStringLiteral(" Korisnici"));
    // Declared outside the try block so that it outlives the busy cursor, which ends before either
    // the error message or the dialog appears.
    std::unique_ptr<Form137> window;
    try {
        kit::BusyCursor busy;
        window = std::make_unique<Form137>(parent, state().PutanjaBaze);
    } catch (const Error &error) {
        kit::showError(parent, error);
        return;
    }
    // Returns when the dialog is closed; the pointer then destroys the window and its database
    // connection with it.
    window->exec();
}

} // namespace velto::app
