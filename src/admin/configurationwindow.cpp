#include "admin/configurationwindow.h"

#include "db/catalog.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/captioned.h"
#include "kit/entrycells.h"
#include "kit/messages.h"
#include "kit/namedrowsmodel.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "state/childwindows.h"
#include "state/companysettings.h"
#include "state/devicesettings.h"
#include "state/mainwindowhooks.h"
#include "state/programfolder.h"
#include "state/programstate.h"
#include "state/settingkinds.h"

#include <QSqlError>
#include <QSqlTableModel>

#include <utility>

namespace velto::admin {

namespace {

constexpr int valueColumn = 1; // Vrijednost, after the key Naziv

const QString employeesKey = QStringLiteral("Djelatnici i trajanje usluga");

// Only the value may be edited: an edit begun in any other column is
// refused before an editor opens, so no key is ever changed.
class ValuesGrid : public kit::BoundGrid
{
public:
    using kit::BoundGrid::BoundGrid;

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override
    {
        if (index.isValid() && index.column() != valueColumn && (editTriggers() & trigger)) {
            kit::inform(this, QStringLiteral("Mijenjati možete samo polje vrijednosti."));
            return false;
        }
        return kit::BoundGrid::edit(index, trigger, event);
    }
};

// The control a setting's value is typed in; a key no reading reads takes
// any text.
kit::CellEntry entryOf(const Setting *setting)
{
    using Control = kit::CellEntry::Control;
    if (!setting)
        return {};
    const QStringList values = offeredValues(*setting);
    switch (setting->kind) {
    case Setting::Kind::YesNo:
    case Setting::Kind::OneOf:
        return { Control::Choice, values };
    case Setting::Kind::WholeNumber:
        return { Control::WholeNumber, {} };
    case Setting::Kind::SerialPort:
    case Setting::Kind::Text:
        break;
    }
    return { values.isEmpty() ? Control::Text : Control::ChoiceOrText, values };
}

// Each value is typed in the control of its setting, as the key in the
// row names it.
void typeValuesBy(kit::BoundGrid *grid, const Setting *(*setting)(const QString &key))
{
    new kit::EntryCells(grid, valueColumn,
        [setting](const QModelIndex &cell) { return entryOf(setting(cell.siblingAtColumn(0).data().toString())); });
}

} // namespace

ConfigurationWindow::ConfigurationWindow(QWidget *parent)
    : QDialog(parent)
    , companyGrid(new ValuesGrid)
    , workstationGrid(new ValuesGrid)
{
    kit::BusyCursor busy;
    setObjectName(QStringLiteral("Form141"));
    setWindowTitle(QStringLiteral("Konfiguracija"));
    companyGrid->setObjectName(QStringLiteral("DBGrid1"));
    workstationGrid->setObjectName(QStringLiteral("DBGrid2"));
    kit::placeOnArea(this, clientArea(), 0.15, 0.1, 0.7, 1.0);
    auto *proportions = new kit::Proportions(this);
    proportions->place(kit::captioned(this, QStringLiteral("Konfiguracija poduzeća"), companyGrid), 0.05, 0.05, 0.9,
                       0.425);
    proportions->place(kit::captioned(this, QStringLiteral("Konfiguracija programa"), workstationGrid), 0.05, 0.525,
                       0.9, 0.425);

    try {
        m_company = std::make_unique<db::Database>(state().PutanjaBaze);
        m_companyRows = bind(companyGrid, *m_company);
        typeValuesBy(companyGrid, &companySetting);
        // A value the program cannot use, or the stock method cannot run,
        // is refused as its cell is left, with the reason.
        companyGrid->setBeforeWrite([this](const QModelIndex &cell, const QString &typed) {
            if (cell.column() == valueColumn)
                provjeriPostavkuTvrtke(*m_company, cell.siblingAtColumn(0).data().toString(), typed);
        });
        for (int row = 0; row < m_companyRows->rowCount(); ++row)
            if (m_companyRows->index(row, 0).data().toString() == employeesKey)
                m_employeesOn = m_companyRows->index(row, valueColumn).data().toString() == QLatin1String("DA");
        connect(m_companyRows, &QAbstractItemModel::dataChanged, this, &ConfigurationWindow::tellWhenEmployeesCome);
        m_workstation = std::make_unique<db::Database>(settingsDatabasePath(), db::Database::Kind::Standalone);
        m_workstationRows = bind(workstationGrid, *m_workstation);
        typeValuesBy(workstationGrid, &workstationSetting);
        workstationGrid->setBeforeWrite([](const QModelIndex &cell, const QString &typed) {
            if (cell.column() == valueColumn)
                provjeriPostavkuUredaja(cell.siblingAtColumn(0).data().toString(), typed);
        });
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

ConfigurationWindow::~ConfigurationWindow()
{
    // The rows go before the connections they were read on.
    delete m_companyRows;
    delete m_workstationRows;
}

QSqlTableModel *ConfigurationWindow::bind(kit::BoundGrid *grid, db::Database &db)
{
    auto *rows = new kit::NamedRowsModel(QStringLiteral("Naziv"), this, db.connection());
    rows->setTable(db::modelTableName(db.connection(), QStringLiteral("Konfiguracija")));
    rows->setEditStrategy(QSqlTableModel::OnFieldChange);
    if (!rows->select()) {
        const QString reason = rows->lastError().text();
        delete rows;
        throw db::DbError(QStringLiteral("Konfiguracija se ne može pročitati (%1).").arg(db.path()), reason);
    }
    grid->setModel(rows);
    return rows;
}

// The employees' menu items, hidden in this run while their setting was
// off, stay hidden until the program starts again: the user who switches
// it on is told so. A value written is seen twice, as typed and as read
// back, and told once.
void ConfigurationWindow::tellWhenEmployeesCome(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (topLeft.column() > valueColumn || bottomRight.column() < valueColumn)
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        if (m_companyRows->index(row, 0).data().toString() != employeesKey)
            continue;
        const bool on = m_companyRows->index(row, valueColumn).data().toString() == QLatin1String("DA");
        if (std::exchange(m_employeesOn, on) != on && on && !state().DjelatniciITrajanjeUsluga)
            kit::inform(this, QStringLiteral("Djelatnici će se pokazati u izborniku \"Osnovni podaci\" i "
                                             "rekapitulacija vremena po djelatnicima u \"Rekapitulacijama\" nakon "
                                             "ponovnog pokretanja programa."));
    }
}

void ConfigurationWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Both columns of both grids take 0.4 of the upper grid's width (0.9 of
    // the window's).
    const int columnWidth = int(width() * 0.9 * 0.4);
    for (kit::BoundGrid *grid : {companyGrid, workstationGrid})
        for (int column = 0; column < 2; ++column)
            grid->setColumnWidth(column, columnWidth);
}

void ConfigurationWindow::done(int result)
{
    // A value still in its editor is written before the settings are read.
    if (QWidget *editing = focusWidget(); editing && editing != companyGrid && editing != workstationGrid)
        editing->clearFocus();
    callHook(mainWindowHooks().readSettingsAgain, this);
    QDialog::done(result);
}

} // namespace velto::admin
