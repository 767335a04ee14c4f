/*
 * Gives a document window its database connection, its query models and its number and date
 * fields. The two fields are handed over first, then a date writer may be registered, whose
 * baseline is the date text at that moment. From then on leaving the date field or closing the
 * window leads to one routine, which acts only in correction mode and only on a text that differs
 * from the last one dealt with. Models made here are emptied before the connection goes.
 */
#include "kit/documentwindow.h"

#include "core/correctionloading.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcolumns.h"
#include "kit/boundgrid.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/rowsmodel.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

#include <cmath>
#include <limits>

namespace velto::kit {

namespace {

constexpr const char *tagProperty = "Tag";

} // namespace

DocumentWindow::DocumentWindow(const db::CompanyLocation &company, const QString &objectName, const QString &caption,
    QWidget *parent, Connection connection)
    : QWidget(parent)
    , m_company(company)
{
    if (connection == Connection::OpenNow)
        database();
    setObjectName(objectName);
    setWindowTitle(caption);
}

// The child models are deleted by the base class, after m_db is already gone, hence the clearing
// here. Only models made by dataModel are reached.
DocumentWindow::~DocumentWindow()
{
    // The rows must go before the connection they were read on.
    for (QSqlQueryModel *model : std::as_const(m_models))
        model->clear();
}

db::Database &DocumentWindow::database()
{
    // A constructor that throws leaves m_db empty, so the next call tries to open again.
    if (!m_db)
        m_db = std::make_unique<db::Database>(m_company);
    return *m_db;
}

QString DocumentWindow::Tag() const
{
    return property(tagProperty).toString();
}

void DocumentWindow::setTag(const QString &tag)
{
    setProperty(tagProperty, tag);
}

bool DocumentWindow::isCorrection() const
{
    return Tag() == QLatin1String(core::correctionTag);
}

void DocumentWindow::setDocumentFields(QLineEdit *number, QLineEdit *date)
{
    m_number = number;
    makeNumberField(number);
    m_date = date;
    m_date->installEventFilter(this);
}

// Needs setDocumentFields first, as m_date is read here. Call it once the posted date is shown: a
// date set afterwards differs from the baseline and counts as a change.
void DocumentWindow::writeDateChanges(std::function<void(const QDate &)> write)
{
    m_writeDate = std::move(write);
    m_writtenDate = m_date->text();
}

bool DocumentWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_date && event->type() == QEvent::FocusOut)
        writePendingDate();
    return QWidget::eventFilter(watched, event);
}

void DocumentWindow::closeEvent(QCloseEvent *event)
{
    writePendingDate();
    QWidget::closeEvent(event);
}

void DocumentWindow::writePendingDate()
{
    // The writer is tested first, so a window that registered none, and may have no date field,
    // returns before m_date is touched.
    if (!m_writeDate || !isCorrection() || m_date->text() == m_writtenDate)
        return;
    const QDate datum = core::parseDate(m_date->text());
    if (!datum.isValid()) {
        m_writtenDate = m_date->text(); // told once, not again on every leave
        inform(this, QStringLiteral("Datum nije ispravno upisan."));
        return;
    }
    try {
        m_writeDate(datum);
        // Reached only when the write succeeded; after an error the old baseline stays, and the
        // next leave or close tries again.
        m_writtenDate = m_date->text();
    } catch (const Error &error) {
        showError(this, error);
    }
}

void DocumentWindow::proposeNew(int broj, const QDate &datum, int situacija)
{
    m_number->setText(QString::number(broj));
    m_date->setText(core::formatDate(datum));
    m_situacija = situacija;
}

void DocumentWindow::showPosted(int broj, const QDate &datum)
{
    m_number->setText(QString::number(broj));
    m_number->setEnabled(false);
    m_date->setText(core::formatDate(datum));
}

RowsModel *DocumentWindow::dataModel(const QString &name)
{
    auto *model = new RowsModel(this);
    model->setObjectName(name);
    m_models << model;
    return model;
}

void DocumentWindow::bind(QSqlQueryModel *model, const core::ItemBinding &binding, BoundGrid *grid)
{
    showRows(model, core::openBinding(database(), binding));
    if (grid) {
        for (int column : binding.hiddenColumns)
            grid->setColumnVisible(column, false);
        // Names are looked up in the filled model, so this must follow showRows; a name the result
        // lacks is skipped.
        for (const QString &name : binding.hiddenNames)
            if (const int column = columnNamed(model, name); column >= 0)
                grid->setColumnVisible(column, false);
    }
}

void DocumentWindow::bind(QSqlQueryModel *model, const QString &sql, const QVariantList &values)
{
    showRows(model, database().select(sql, values));
}

int DocumentWindow::situacijaFrom(const QVariant &situacija)
{
    if (situacija.isNull())
        return 0;
    bool ok = false;
    double value = 0;
    switch (situacija.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        value = situacija.toDouble(&ok);
        break;
    case QMetaType::QString:
        if (const std::optional<double> read = core::readNumber(situacija.toString())) {
            value = *read;
            ok = true;
        }
        break;
    default:
        return 0;
    }
    // Halves go to the even neighbour.
    value = std::nearbyint(value);
    // Tested before the cast, since converting a double outside int's range is undefined. 2.5 has
    // become 2 and 3.5 has become 4 by now, while 3000000000 gives 0.
    if (!ok || !std::isfinite(value) || value < std::numeric_limits<int>::min()
        || value > std::numeric_limits<int>::max())
        return 0;
    return int(value);
}

} // namespace velto::kit
