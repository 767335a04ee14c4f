#pragma once

#include "core/itemgridbinding.h"
#include "db/companylocation.h"
#include "kit/rowsmodel.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class QDate;
class QLineEdit;
class QSqlQueryModel;

namespace velto::db {
class Database;
}

namespace velto::kit {

class BoundGrid;

// What every document window shares: its own connection to the company,
// kept open while its grids and lists show rows read on it; the data
// models, named like the design's data controls, the grids and lists are bound to; the number
// and date fields; the situation the document belongs to; and the Tag that
// marks a posted document open for correction.
class DocumentWindow : public QWidget
{
    Q_OBJECT
public:
    ~DocumentWindow() override;

    // When the window opens its connection: as it is made (a company that
    // cannot be opened then stops the window being made), or on first use.
    enum class Connection { OpenNow, OpenOnFirstUse };

    // The window's connection; throws velto::Error when the company cannot
    // be opened.
    db::Database &database();

    // The situation of the document, 0 for none.
    int Situacija() const { return m_situacija; }
    void setSituacija(int situacija) { m_situacija = situacija; }

    // "ISPRAVAK" while the window shows a posted document.
    QString Tag() const;
    void setTag(const QString &tag);
    bool isCorrection() const;

    QLineEdit *numberField() const { return m_number; }
    QLineEdit *dateField() const { return m_date; }

    // A new document: the proposed number, the date and the situation.
    void proposeNew(int broj, const QDate &datum, int situacija);
    // A posted document: its number, which cannot be changed, and its date.
    void showPosted(int broj, const QDate &datum);

    // In correction mode a changed date is written into the posted header
    // when the date field loses the focus, and when the window closes
    // before that. A text that is no date is refused with a message.
    void writeDateChanges(std::function<void(const QDate &)> write);

    // Rows of a stored parameter query, or of a statement with positional
    // values, into a data model; the binding's hidden columns, by position
    // and by name, are hidden in the grid (nothing is shown again). Throws velto::Error; the model
    // then keeps its rows.
    void bind(QSqlQueryModel *model, const core::ItemBinding &binding, BoundGrid *grid = nullptr);
    void bind(QSqlQueryModel *model, const QString &sql, const QVariantList &values = {});

    // The situation argument of the opening routines: a number, or a text
    // that reads as one, rounded to a whole number; 0 for anything else
    // (none given, Null, other text, a number out of range).
    static int situacijaFrom(const QVariant &argument);

protected:
    // Opens the company database there, at once unless asked otherwise;
    // throws velto::Error.
    DocumentWindow(const db::CompanyLocation &company, const QString &objectName, const QString &caption,
        QWidget *parent = nullptr, Connection connection = Connection::OpenNow);

    // A control given its name in the design.
    template <typename T> static T *named(T *control, const char *name)
    {
        control->setObjectName(QLatin1String(name));
        return control;
    }

    // A data model named like the design's data control; a grid's rows can
    // be changed and added to without reading them all again.
    RowsModel *dataModel(const QString &name);
    void setDocumentFields(QLineEdit *number, QLineEdit *date);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void writePendingDate();


    db::CompanyLocation m_company;
    std::unique_ptr<db::Database> m_db;
    QList<QSqlQueryModel *> m_models;
    QLineEdit *m_number = nullptr;
    QLineEdit *m_date = nullptr;
    int m_situacija = 0;
    std::function<void(const QDate &)> m_writeDate;
    QString m_writtenDate;
};

} // namespace velto::kit
