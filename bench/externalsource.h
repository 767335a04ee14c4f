#pragma once

#include "company.h"

#include "db/database.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace velto {
struct ProgramState;
}

// The large company as the external article source of the external line
// dialog: a copy of the 100 000-article company (or the same company on the
// server), named by the program state and opened to read only as the
// dialog opens it.
namespace velto::bench {


struct ExternalSource
{
    // Sets the state's external source on (warehouse 1, the company's
    // lots, no password) and opens it.
    ExternalSource(const benchmark::State &state, ProgramState &s);

    BenchCompany files;
    const QString path;
    std::unique_ptr<db::Database> db;
};

} // namespace velto::bench
