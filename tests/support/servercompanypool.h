#pragma once

#include "db/serveraddress.h"

namespace velto::db {
class Database;
}

namespace velto::test {

// The companies one test program keeps on the tests' server. Making a
// database costs the server a copy of the template and two checkpoints,
// dropping one another checkpoint, and a new database's first connections
// load every table's description afresh. So a company a test gives back is
// emptied to the template's rows and handed to the next test, unless the
// test changed what emptying cannot restore (tables, rights, settings of
// the database): that one is dropped. All of it goes through one
// maintenance connection; the companies are dropped when the program ends.
namespace servercompanypool {

// The tests' server the run names (VELTO_TEST_SERVER), as its
// maintenance database.
db::ServerAddress server();

// A company as a fresh copy of the template is: its design, its rows and
// the numbers its sequences give next.
db::ServerAddress take();

// A company a test is done with, with the test's own connection to it if
// it opened one (warm, it empties the company fastest); the other
// connections still open to it are cut.
void giveBack(const db::ServerAddress &company, db::Database *own);

} // namespace servercompanypool

} // namespace velto::test
