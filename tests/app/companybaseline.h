#pragma once

#include "db/catalog.h"
#include "db/database.h"
#include "db/documenttaxsums.h"
#include "db/error.h"
#include "support/receivingnotes.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

// A company's rows as they stood once, and the way back to them: cheaper
// than a fresh company for tests that run many short histories on one
// (a fresh one is a copied file or a database made on the server). Tables
// that were empty are emptied, tables whose rows changed get their rows
// back; every table of the company is looked at (but the kept sums, which
// follow their lines back), so that no history leaks
// into the next.
namespace velto::test {

class CompanyBaseline
{
public:
    explicit CompanyBaseline(db::Database &db)
    {
        QStringList anyRows;
        for (const QString &table : db::tableNames(db)) {
            // Kept by the triggers of the lines and articles as they go and come back.
            if (table.compare(QLatin1String(db::documentTaxSumTable), Qt::CaseInsensitive) == 0)
                continue;
            const QString quoted = u'"' + table + u'"';
            Table t { quoted, tableDump(db, { quoted }), {}, {} };
            if (t.dump.isEmpty()) {
                anyRows << QStringLiteral("SELECT '%1' WHERE EXISTS (SELECT 1 FROM %2)").arg(table, quoted);
                continue;
            }
            QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM %1").arg(quoted));
            for (int c = 0; c < q.record().count(); ++c)
                t.columns << u'"' + q.record().fieldName(c) + u'"';
            while (q.next()) {
                QVariantList row;
                for (int c = 0; c < t.columns.size(); ++c)
                    row << q.value(c);
                t.rows << row;
            }
            m_filled << t;
        }
        m_anyRowsSql = anyRows.join(QStringLiteral(" UNION ALL "));
    }

    void restore(db::Database &db)
    {
        QStringList emptied;
        QList<const Table *> refilled;
        QSqlQuery written = db.exec(m_anyRowsSql);
        while (written.next())
            emptied << u'"' + written.value(0).toString() + u'"';
        for (const Table &t : m_filled)
            if (tableDump(db, { t.name }) != t.dump) {
                emptied << t.name;
                refilled << &t;
            }
        // Rows that others still name go once those are gone.
        for (int pass = 0; !emptied.isEmpty(); ++pass) {
            QStringList left;
            for (const QString &table : emptied) {
                try {
                    db.exec(QStringLiteral("DELETE FROM %1").arg(table));
                } catch (const Error &) {
                    if (pass == 10)
                        throw;
                    left << table;
                }
            }
            emptied = left;
        }
        for (const Table *t : refilled) {
            const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(t->name, t->columns.join(u','),
                                           QStringList(t->columns.size(), QStringLiteral("?")).join(u','));
            for (const QVariantList &row : t->rows)
                db.exec(insert, row);
        }
    }

private:
    struct Table
    {
        QString name;
        QStringList dump;
        QStringList columns;
        QList<QVariantList> rows;
    };
    QList<Table> m_filled;
    QString m_anyRowsSql;
};

} // namespace velto::test
