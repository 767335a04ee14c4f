/*
 * Shows the rows of a statement supplied by the opener in a read-only grid, beside a picker of
 * partners. Both lists are read through one connection, which database() opens at the first
 * request and the window owns until it is destroyed. DocumentRows stands between the query and the
 * grid and changes only how values are displayed, so the stored ones stay available under the
 * other roles.
 */
#include "reports/documentbrowserwindow.h"

#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/values.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/controls.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "state/programstate.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace velto::reports {

// The grid's rows as the user reads them: amounts in the company's number
// format, stored dates as dd.mm.yyyy, each column aligned as its opener
// asked.
class DocumentBrowserWindow::DocumentRows : public QSqlQueryModel
{
public:
    using QSqlQueryModel::QSqlQueryModel;

    // Keyed by column position, not name, so an entry stays in force when new rows with other
    // columns are loaded.
    QHash<int, Qt::Alignment> alignments;

    QVariant data(const QModelIndex &item, int role) const override
    {
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(alignments.value(item.column(), Qt::AlignLeft) | Qt::AlignVCenter);
        const QVariant value = QSqlQueryModel::data(item, role);
        // Only the displayed text is reworded; a null and every other role pass through as the
        // query gave them.
        if (role != Qt::DisplayRole || value.isNull())
            return value;
        // Only doubles count as amounts; whole numbers, such as an integer code, are shown without
        // the number format.
        if (value.typeId() == QMetaType::Double)
            return core::formatNumber(value.toDouble(), state().FormatBrojeva);
        // The length is tested first, which keeps at(4) and at(7) inside the text. "2024-03-05"
        // has dashes at both places and becomes 05.03.2024; a text of the same shape that is no
        // valid date falls through and is shown unchanged.
        if (value.typeId() == QMetaType::QString) {
            const QString text = value.toString();
            // Dates are kept as ISO text ("2024-03-05").
            if (text.size() == 10 && text.at(4) == u'-' && text.at(7) == u'-')
                if (const QDate date = db::dateFromIso(text); date.isValid())
                    return core::formatDate(date);
        }
        return value;
    }
};

namespace {

QString partnerTip(const QString &tip)
{
    if (tip == QStringLiteral("Primke"))
        return QStringLiteral("Izaberite dobavljača");
    if (tip == QStringLiteral("Dopisi"))
        return QStringLiteral("Izaberite partnera");
    if (tip == QStringLiteral("Međuskladišnice"))
        return QStringLiteral("Izaberite odredišno skladište");
    // Every other kind lands here, "Računi" and "Ponude" among them, and so does a text that names
    // no known kind.
    return QStringLiteral("Izaberite kupca");
}

} // namespace

DocumentBrowserWindow::DocumentBrowserWindow(const QString &tip, QWidget *parent)
    : QWidget(parent)
    , partnerCombo(kit::boundCombo(this, "DBCombo1"))
    , grid(new kit::BoundGrid(this))
    , filterColumnCombo(new QComboBox(this))
    , filterOperatorCombo(new QComboBox(this))
    , filterValueEdit(kit::lineEdit(this, "Text1"))
    , filterButton(kit::button(this, "Command3", "Filter"))
    , m_tip(tip)
    , m_partners(new QSqlQueryModel(this))
    , m_documents(new DocumentRows(this))
{
    setObjectName(QStringLiteral("Form112"));
    setWindowTitle(QStringLiteral("Računi"));
    partnerCombo->setToolTip(partnerTip(tip));
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The model is still empty here; the grid stays attached to it and follows when
    // setDocumentRows loads it.
    grid->setModel(m_documents);
    filterColumnCombo->setObjectName(QStringLiteral("Combo1"));
    filterOperatorCombo->setObjectName(QStringLiteral("Combo2"));
    filterOperatorCombo->addItems({ QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("<="),
        QStringLiteral(">="), QStringLiteral("<>"), QStringLiteral("="), QStringLiteral("like") });

    // Only invoices are filtered by a column.
    const bool filterShown = tip == QStringLiteral("Računi");
    // Hiding must be explicit, because showing the window would otherwise show these children
    // along with it.
    for (QWidget *w :
        std::initializer_list<QWidget *> { filterColumnCombo, filterOperatorCombo, filterValueEdit, filterButton })
        w->setVisible(filterShown);

    (new kit::Proportions(this))
        ->place(partnerCombo, 0.02, 0.02, 0.72)
        .place(grid, 0, 0.15, 1, 0.75)
        .place(filterColumnCombo, 0.05, 0.92, 0.15)
        .place(filterOperatorCombo, 0.20, 0.92, 0.05)
        .place(filterValueEdit, 0.25, 0.92, 0.15)
        .place(filterButton, 0.43, 0.92, 0.10);
}

// m_db is destroyed when this body ends, but the models are child objects that the QWidget base
// deletes only afterwards. Without the two calls they would still hold queries on a closed
// connection.
DocumentBrowserWindow::~DocumentBrowserWindow()
{
    // The rows go before the connection they were read on.
    m_partners->clear();
    m_documents->clear();
}

// The path is read once, at the first call, so a window keeps to the company it started with even
// if PutanjaBaze changes later.
db::Database &DocumentBrowserWindow::database()
{
    if (!m_db)
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
    return *m_db;
}

void DocumentBrowserWindow::setPartnerRows(const QString &sql, const QVariantList &values)
{
    kit::showRows(m_partners, database().select(sql, values), sql);
    partnerCombo->bind(m_partners, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    // Comes after the binding, so that a newly filled list starts with no partner chosen.
    partnerCombo->setCurrentIndex(-1);
}

void DocumentBrowserWindow::setDocumentRows(const QString &sql, const QVariantList &values)
{
    // Read before the grid lets go of its rows, so that a refused statement
    // leaves them shown.
    QSqlQuery rows = database().select(sql, values);
    kit::showRows(m_documents, std::move(rows), sql);
}

// Empty until setDocumentRows has run. A name's position in the list is the column number that
// setColumnAlignment takes.
QStringList DocumentBrowserWindow::documentColumns() const
{
    QStringList names;
    for (int c = 0; c < m_documents->columnCount(); ++c)
        names << m_documents->headerData(c, Qt::Horizontal).toString();
    return names;
}

void DocumentBrowserWindow::setColumnAlignment(int column, Qt::Alignment alignment)
{
    m_documents->alignments.insert(column, alignment);
}

// Selects the NAZIV and SIFRA columns that setPartnerRows binds, and has no placeholders, so it
// can be passed there without values.
QString browserPartnerListSql()
{
    return QStringLiteral("SELECT * FROM PARTNERI ORDER BY ") + db::croatianKey(QStringLiteral("NAZIV"));
}

} // namespace velto::reports
