#include "admin/employeedialog.h"

#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QStandardItemModel>

namespace velto::admin {

EmployeeDialog::EmployeeDialog(db::Database &db, QList<Djelatnik> &djelatnici, QWidget *parent)
    : QDialog(parent)
    , employeeCombo(kit::boundCombo(this, "DBCombo1", "Izaberite djelatnika"))
    , employeeGrid(new kit::BoundGrid(this))
    , acceptButton(kit::button(this, "Command1", "Prihvati"))
    , cancelButton(kit::button(this, "Command2", "Odustani"))
    , m_djelatnici(djelatnici)
    , m_employees(new QSqlQueryModel(this))
    , m_named(new QStandardItemModel(0, 2, this))
{
    setObjectName(QStringLiteral("Form116"));
    setWindowTitle(QStringLiteral("Upis djelatnika"));
    employeeGrid->setObjectName(QStringLiteral("DataGrid1"));
    employeeGrid->setModel(m_named);
    employeeGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    try {
        kit::showRows(m_employees,
            db.select(QStringLiteral("SELECT SIFRA, IME FROM DJELATNICI ORDER BY ")
                + db::croatianKey(QStringLiteral("IME"))));
        employeeCombo->bind(m_employees, QStringLiteral("IME"), QStringLiteral("SIFRA"));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    showNamed();

    kit::placeOnScreen(this, 0.3, 0.25, 0.4, 0.4);
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label1", "Djelatnik :"), 0.05, 0.05, 0.9)
        .place(employeeCombo, 0.05, 0.15, 0.9)
        .place(employeeGrid, 0.05, 0.3, 0.9, 0.45)
        .place(cancelButton, 0.4, 0.82, 0.25)
        .place(acceptButton, 0.7, 0.82, 0.25)
        .apply();

    employeeCombo->installEventFilter(this);
    connect(acceptButton, &QPushButton::clicked, this, &QDialog::accept);
    // Esc keeps the employees named, as "Prihvati" does.
    kit::onEscape(this, [this] { accept(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        m_djelatnici.clear();
        reject();
    });
    acceptButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);
    employeeCombo->setFocus();
}

bool EmployeeDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == employeeCombo && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            addChosen();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void EmployeeDialog::addChosen()
{
    bool chosen = false;
    const int sifra = employeeCombo->boundText().toInt(&chosen);
    if (!chosen)
        return;
    for (const Djelatnik &named : m_djelatnici)
        if (named.sifra == sifra) {
            kit::inform(this, QStringLiteral("Ovaj djelatnik je već upisan."));
            return;
        }
    m_djelatnici.append({ sifra, employeeCombo->currentText() });
    showNamed();
}

void EmployeeDialog::showNamed()
{
    m_named->removeRows(0, m_named->rowCount());
    m_named->setHorizontalHeaderLabels({ QStringLiteral("Šifra"), QStringLiteral("Ime") });
    for (const Djelatnik &named : m_djelatnici)
        m_named->appendRow({ new QStandardItem(QString::number(named.sifra)), new QStandardItem(named.ime) });
}

} // namespace velto::admin
