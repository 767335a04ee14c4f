#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The indexes of the company design (the scripts the template velto.emp
// and a server company are made from), and the step that gives a company
// made before a table, view or index was designed those it lacks.
namespace velto::db {

class Database;

struct DesignIndex
{
    QString name;
    QString table;
    QString statement; // CREATE [UNIQUE] INDEX IF NOT EXISTS, the Croatian key written out
};

// The design scripts of a folder ("velto" for a company, "det" for its
// details) in their order, joined.
QString designScript(const QString &folder);

// Every index of the company design, in the design's order.
const QList<DesignIndex> &designIndexes();
// Every index of the detail design (the detail tables of a company file's
// detail database, or of a server company itself), in its order.
const QList<DesignIndex> &detailIndexes();

// Makes every table and view of the design that the company lacks, as the
// design makes them and in its order (on a server also the views of its
// detail tables' linked names), and again each view whose stamp is not the
// design's (its text changed, or a company made before the stamps), then drops each index the design
// replaced under another name, then makes every index it lacks, each in a
// transaction of its own; an index of that name the company has is left as
// it is, whatever it indexes. An index whose table the company lacks is
// passed over. Throws DbError naming the indexes that could not be made
// (the company still answers without them) after trying all the others; a
// table or view that cannot be made fails the step at once.
// A company opened only for reading is left alone.
void addMissingDesign(Database &db);

// What a server company keeps differently of the tables whose rows die
// with the print that wrote them (a picker's marks): the statements a new
// server company runs after its design, and an older one on opening.
QStringList serverPrintTableStatements();

// Writes the stamp of every view of the design, for a company just made
// from the design, whose views are the design's.
void stampDesignViews(Database &db);

} // namespace velto::db
