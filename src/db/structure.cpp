#include "db/structure.h"

#include "db/catalog.h"
#include "db/database.h"
#include "db/designindexes.h"
#include "db/error.h"
#include "db/transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace velto::db {

namespace {

QString quoted(const QString &name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QSet<QString> lowered(const QStringList &names)
{
    QSet<QString> set;
    for (const QString &name : names)
        set.insert(name.toLower());
    return set;
}

// The column as it is added to a table that already holds rows: a column
// that may not be empty needs a default to be added at all.
QString addColumnStatement(const QString &table, const CatalogColumn &column)
{
    if (column.key)
        throw DbError(QStringLiteral("Stupac ključa %1.%2 ne može se dodati tablici koja već postoji.")
                          .arg(table, column.name));
    QString sql = QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(table), quoted(column.name));
    if (!column.type.isEmpty())
        sql += u' ' + column.type;
    if (!column.defaultValue.isEmpty()) {
        sql += QStringLiteral(" DEFAULT ") + column.defaultValue;
        if (column.notNull)
            sql += QStringLiteral(" NOT NULL");
    }
    return sql;
}

} // namespace

QStringList structureDifferences(Database &master, Database &other, const StructureChecks &checks)
{
    QStringList lines;
    const QStringList otherTables = tableNames(other);
    for (const QString &table : tableNames(master)) {
        if (!otherTables.contains(table)) {
            lines << QStringLiteral("Table %1 does not exist.").arg(table);
            continue;
        }
        if (checks.indexes) {
            const QStringList otherIndexes = indexNamesOf(other, table);
            for (const QString &index : indexNamesOf(master, table))
                if (!otherIndexes.contains(index))
                    lines << QStringLiteral("Index %1 in table %2 does not exist").arg(index, table);
        }
        if (!checks.fields)
            continue;
        QHash<QString, qsizetype> otherPlaces;
        const QList<CatalogColumn> otherColumns = columnsOf(other, table);
        for (qsizetype i = 0; i < otherColumns.size(); ++i)
            otherPlaces.insert(otherColumns[i].name, i);
        const QList<CatalogColumn> columns = columnsOf(master, table);
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const CatalogColumn &column = columns[i];
            const QString field = QStringLiteral("Field %1.%2").arg(table, column.name);
            const auto found = otherPlaces.constFind(column.name);
            if (found == otherPlaces.constEnd()) {
                lines << field + QStringLiteral(" does not exist");
                continue;
            }
            const CatalogColumn &counterpart = otherColumns[*found];
            if (column.type != counterpart.type)
                lines << field + QStringLiteral(" Type is not equal");
            if (column.key != counterpart.key)
                lines << field + QStringLiteral(" Attributes is not equal");
            if (column.defaultValue != counterpart.defaultValue)
                lines << field + QStringLiteral(" DefaultValue is not equal");
            if (i != *found)
                lines << field + QStringLiteral(" OrdinalPosition is not equal");
            if (column.notNull != counterpart.notNull)
                lines << field + QStringLiteral(" Required is not equal");
        }
    }
    if (checks.views) {
        const QStringList otherViews = viewNames(other);
        for (const QString &view : viewNames(master)) {
            if (!otherViews.contains(view))
                lines << QStringLiteral("Query %1 does not exist").arg(view);
            else if (viewDefinition(master, view) != viewDefinition(other, view))
                lines << QStringLiteral("Query %1 SQL is not equal").arg(view);
        }
    }
    if (checks.relations) {
        QSet<QString> otherRelations;
        for (const CatalogRelation &relation : relationsOf(other))
            otherRelations.insert(relation.name);
        for (const CatalogRelation &relation : relationsOf(master))
            if (!otherRelations.contains(relation.name))
                lines << QStringLiteral("Relation %1 does not exist").arg(relation.name);
    }
    return lines;
}

QStringList alignStructure(Database &company, Database &templateDb)
{
    if (company.readOnly())
        throw DbError(QStringLiteral("Baza je otvorena samo za čitanje, struktura se ne može srediti."));
    QStringList changes;
    Transaction transaction(company);

    // What the template defines otherwise is made again below from the
    // design; a server drops the views that read a dropped one with it,
    // and they come back the same way.
    const QSet<QString> companyViews = lowered(viewNames(company));
    QSet<QString> remade;
    for (const QString &view : viewNames(templateDb)) {
        if (!companyViews.contains(view.toLower()) || remade.contains(view.toLower()))
            continue;
        if (viewDefinition(company, view) == viewDefinition(templateDb, view))
            continue;
        company.exec(QStringLiteral("DROP VIEW IF EXISTS %1%2")
                         .arg(quoted(view), company.onServer() ? QStringLiteral(" CASCADE") : QString()));
        remade.insert(view.toLower());
        changes << QStringLiteral("Pogled %1 napravljen je iznova").arg(view);
    }
    const QSet<QString> companyIndexes = lowered(indexNames(company));
    for (const QString &index : indexNames(templateDb)) {
        if (!companyIndexes.contains(index.toLower()))
            continue;
        if (indexDefinition(company, index) == indexDefinition(templateDb, index))
            continue;
        company.exec(QStringLiteral("DROP INDEX %1").arg(quoted(index)));
        remade.insert(index.toLower());
        changes << QStringLiteral("Indeks %1 napravljen je iznova").arg(index);
    }

    // The columns of the tables both have, before any index over them.
    const QSet<QString> companyTables = lowered(tableNames(company));
    for (const QString &table : tableNames(templateDb)) {
        if (!companyTables.contains(table.toLower()))
            continue;
        const QSet<QString> present = [&] {
            QSet<QString> names;
            for (const CatalogColumn &column : columnsOf(company, table))
                names.insert(column.name.toLower());
            return names;
        }();
        for (const CatalogColumn &column : columnsOf(templateDb, table)) {
            if (present.contains(column.name.toLower()))
                continue;
            company.exec(addColumnStatement(table, column));
            changes << QStringLiteral("Stupac %1.%2 dodan").arg(table, column.name);
        }
    }

    const QSet<QString> tablesBefore = lowered(tableNames(company));
    const QSet<QString> viewsBefore = lowered(viewNames(company));
    const QSet<QString> indexesBefore = lowered(indexNames(company));
    addMissingDesign(company);
    for (const QString &table : tableNames(company))
        if (!tablesBefore.contains(table.toLower()))
            changes << QStringLiteral("Tablica %1 dodana").arg(table);
    for (const QString &view : viewNames(company))
        if (!viewsBefore.contains(view.toLower()) && !remade.contains(view.toLower()))
            changes << QStringLiteral("Pogled %1 dodan").arg(view);
    for (const QString &index : indexNames(company))
        if (!indexesBefore.contains(index.toLower()) && !remade.contains(index.toLower()))
            changes << QStringLiteral("Indeks %1 dodan").arg(index);
    transaction.commit();
    return changes;
}

QList<AlignedFile> alignCompanyFiles(const QString &folder)
{
    const QDir dir(folder);
    const QString templatePath = dir.filePath(QStringLiteral("velto.emp"));
    if (!QFileInfo(templatePath).isFile())
        throw DbError(QStringLiteral("Nema predloška baze podataka %1.").arg(QDir::toNativeSeparators(templatePath)));
    Database templateDb(templatePath, Database::Kind::Standalone, Database::Access::ReadOnly);
    QList<AlignedFile> files;
    for (const QString &name : dir.entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name)) {
        AlignedFile file{name, {}, {}};
        try {
            Database company(dir.filePath(name));
            file.changes = alignStructure(company, templateDb);
        } catch (const Error &error) {
            file.failure = error.message();
        }
        files.append(file);
    }
    return files;
}

} // namespace velto::db
