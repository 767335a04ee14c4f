#pragma once

#include <QList>
#include <QString>

// The indexes of the company design (the scripts the template velto.emp
// and a server company are made from), and the step that gives a company
// made before an index was designed the indexes it lacks.
namespace velto::db {

class Database;

struct DesignIndex
{
    QString name;
    QString table;
    QString statement; // CREATE [UNIQUE] INDEX IF NOT EXISTS, the Croatian key written out
};

// Every index of the company design, in the design's order.
const QList<DesignIndex> &designIndexes();

// Makes every index of the design that the company lacks, each in a
// transaction of its own; an index of that name the company has is left as
// it is, whatever it indexes. An index whose table the company lacks is
// passed over. Throws DbError naming the indexes that could not be made
// (the company still answers without them) after trying all the others.
// A company opened only for reading is left alone.
void addMissingIndexes(Database &db);

} // namespace velto::db
