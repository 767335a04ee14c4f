#include "masterdata/tableeditordialog.h"

#include "db/catalog.h"
#include "db/database.h"
#include "db/error.h"
#include "db/references.h"
#include "db/tablemodel.h"
#include "kit/boundgrid.h"
#include "kit/messages.h"
#include "kit/namedrowsmodel.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>

namespace velto::masterdata {

namespace {

const QString artikliDodatniPodaci = QStringLiteral("Artikli dodatni podaci");

// The lists whose type 1 is built in: every new entry takes it unless
// another is chosen, so it may not go.
bool cuvaPrviTip(const QString &caption)
{
    return caption == QLatin1String("KPI - tipovi upisa") || caption == QLatin1String("Kontakti - tipovi upisa");
}

// The document types show every column: the code, the name and the
// template the type's documents are made from.
bool showsEveryColumn(const QString &caption)
{
    return caption == QLatin1String("Word tipovi dokumenata");
}

} // namespace

TableEditorDialog::TableEditorDialog(const QString &table, const QString &caption, QWidget *parent)
    : TableEditorDialog(Rows { table, caption, std::nullopt }, parent)
{ }

TableEditorDialog::TableEditorDialog(int sifraArtikla, QWidget *parent)
    : TableEditorDialog(
        Rows { QStringLiteral("ARTIKLI_KONFIGURACIJA_DODATNI_PODACI"), artikliDodatniPodaci, sifraArtikla }, parent)
{ }

TableEditorDialog::TableEditorDialog(const Rows &rows, QWidget *parent)
    : QDialog(parent)
    , grid(new kit::BoundGrid(this))
    , m_sifraArtikla(rows.sifraArtikla)
{
    setObjectName(QStringLiteral("Form84"));
    setWindowTitle(rows.caption);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    // 0.7 of the main window's inner width and 0.8 of its height, at 0.15
    // of its width and 0.3 of its height.
    kit::placeOnArea(this, clientArea(), 0.15, 0.3, 0.7, 0.8);
    (new kit::Proportions(this))->place(grid, 0.05, 0.05, 0.9, 0.9);

    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        QSqlTableModel *data1 = nullptr;
        if (m_sifraArtikla)
            data1 = new db::SelectedTableRows(this, m_db->connection(), QStringLiteral("Sifra = ?"),
                { *m_sifraArtikla }, QStringLiteral("Rbr"));
        else
            data1 = new kit::NamedRowsModel(QStringLiteral("NAZIV"), this, m_db->connection());
        m_rows = data1;
        data1->setTable(db::modelTableName(m_db->connection(), rows.table));
        data1->setEditStrategy(QSqlTableModel::OnFieldChange);
        if (!data1->select())
            throw db::DbError(data1->lastError().text());
        if (m_sifraArtikla) {
            // Every row written, new or changed, belongs to the article. A
            // new row holds the code from the start, so that it is found
            // again once written (the driver would take the code for a row
            // id), but is not written before something is typed into it.
            const int sifra = *m_sifraArtikla;
            connect(data1, &QSqlTableModel::primeInsert, this, [sifra](int, QSqlRecord &record) {
                record.setValue(0, sifra);
                record.setGenerated(0, true);
            });
            connect(data1, &QSqlTableModel::beforeInsert, this, [sifra](QSqlRecord &record) {
                bool typed = false;
                for (int field = 1; field < record.count(); ++field)
                    typed = typed || record.isGenerated(field);
                record.setValue(0, sifra);
                record.setGenerated(0, typed);
            });
            connect(data1, &QSqlTableModel::beforeUpdate, this, [sifra](int, QSqlRecord &record) {
                record.setValue(0, sifra);
                record.setGenerated(0, true);
            });
        }
        // The code stays hidden but for the document types, whose code the user may type.
        if (m_sifraArtikla)
            grid->setColumns({ kit::textColumn("Rbr", "Rbr"), kit::nameColumn("Naziv", "Naziv") });
        else if (showsEveryColumn(rows.caption))
            grid->setColumns({ kit::textColumn("SIFRA", "Šifra"), kit::nameColumn("NAZIV", "Naziv"),
                kit::textColumn("TEMPLATE_FILE", "Predložak") });
        else
            grid->setColumns({ kit::nameColumn("Naziv", "Naziv") });
        grid->setModel(data1);
        grid->setAddingRows(true);
        grid->setDeleteQuestion(QStringLiteral("Sigurno želite izbrisati izabrane redove ?"));
        if (!m_sifraArtikla) {
            const bool prviTip = cuvaPrviTip(rows.caption);
            grid->setBeforeDelete([this, table = rows.table, prviTip](const QList<int> &selected) {
                return mayDelete(table, prviTip, selected);
            });
        }
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

TableEditorDialog::~TableEditorDialog()
{
    // The rows go before the connection they were read on.
    delete m_rows;
}

bool TableEditorDialog::isLoaded() const
{
    return grid->model() != nullptr;
}

bool TableEditorDialog::mayDelete(const QString &table, bool prviTip, const QList<int> &rows)
{
    try {
        for (int row : rows) {
            const QVariant sifra = m_rows->record(row).value(QStringLiteral("SIFRA"));
            if (prviTip && sifra.toInt() == 1) {
                kit::inform(this, QStringLiteral("Ovaj tip upisa nemožete izbrisati."));
                return false;
            }
            // A row other records still name stays, as in every code list.
            if (const std::optional<QString> users = db::usedBy(*m_db, table, sifra)) {
                kit::inform(this, db::refusedDeletionMessage(*users));
                return false;
            }
        }
    } catch (const Error &error) {
        kit::showError(this, error);
        return false;
    }
    return true;
}

} // namespace velto::masterdata
