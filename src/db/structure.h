#pragma once

#include "db/progress.h"

#include <QList>
#include <QString>
#include <QStringList>

// The structure tools: the comparison of one company's design with a
// design master's, and the run that brings a company (or every company
// file of a folder) into line with the template, keeping every row.
namespace velto::db {

class Database;

// What the comparison looks at beside the tables themselves.
struct StructureChecks
{
    bool indexes = true;
    bool fields = true;
    bool views = true;
    bool relations = true;
};

// The findings of what the design master has and the other company lacks
// or holds otherwise, one English line each ("Table X does not exist.",
// "Field X.Y Type is not equal"), in the master's order: per table its
// index lines before its field lines, then the views, then the references
// between tables (by name only: the two tables'). A field present in both
// is compared by its type's kind, its width (the declared "VARCHAR(50)"),
// whether it takes the empty text (a text column, by its check), key,
// default, place, required flag and check rule, in that order. What only
// the other company has is not listed. Names match as the engine keeps
// them, letter case included. Reads both and writes neither.
QStringList structureDifferences(Database &master, Database &other, const StructureChecks &checks = {});

// Which design a database is made from: a company's, or its detail
// database's (".det", the template det.emp).
enum class Design { Company, Detail };

// Brings the company into line with the template (a company of the same
// engine made from the design), in one transaction: drops each index and
// view the template defines otherwise, adds the columns of the template's
// tables the company lacks, then makes every table, view and index of the
// design it lacks, and last every reference between two tables (a line's
// to its document, with what deleting the document does to its lines) the
// template has and the company lacks. A company file's table gets a
// reference by being made again with it, every row, index and trigger
// kept. A detail database gets the tables and indexes of its template it
// lacks as the template makes them. No row, table or column is dropped;
// what only the company has stays. A table whose rows name rows that do
// not exist keeps its rows and goes without the reference, named in the
// result. Returns what was changed, one Croatian line each; throws
// DbError, the company left as it was, when a step fails.
QStringList alignStructure(Database &company, Database &templateDb, Design design = Design::Company);

struct AlignedFile
{
    QString fileName;
    QStringList changes;
    QString failure; // empty when the file was brought into line
};

// Every company file (*.mdb) and detail database (*.det) of the folder by
// name, each against its template of the same folder (velto.emp, det.emp),
// which is only read. A file that cannot be opened or aligned, or has no
// template beside it, is left unchanged and named with its failure; the
// others go on. Throws DbError when the company template is missing.
// Tells `progress` each file as its turn comes, with the count of those
// done.
QList<AlignedFile> alignCompanyFiles(const QString &folder, Progress &progress = noProgress());

} // namespace velto::db
