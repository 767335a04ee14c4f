#pragma once

#include "db/companylocation.h"

#include <memory>

namespace velto::db {

class Database;

// A connection of its own to a company, for work that opens one and lets
// it go again after a while, as a report's reading does. Opening one costs
// more than a short report: a file's engine reads the company's whole
// design anew, a server logs the user on. So the connection let go last,
// idle and outside any transaction, is kept for the next such work on the
// same company; one whose file was replaced or moved meanwhile, or whose
// server session is gone, is closed and a new one opened.
std::shared_ptr<Database> companyConnection(const CompanyLocation &company);

// Closes the kept idle connection: before work that wants no connection of
// this instance to the company (a server copies only a database nobody is
// connected to) and as the company is closed.
void closeIdleConnection();

} // namespace velto::db
