// Builds an SQLite template file from design scripts, run at build time:
//   velto_maketemplate <output file> [--document-tax-sums] <script.sql>...
// --document-tax-sums makes the triggers of the kept sums by tax group
// after the scripts (db/documenttaxsums.h).
// The file is made beside the output under a temporary name and moved into
// place only when every script ran, so a failed build never leaves a
// half-made template behind. CROATIAN_KEY(expression) in a script is
// written out as the Croatian key's built-in SQL before it runs.
#include "db/croatiankey.h"
#include "db/documenttaxsums.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

bool readFile(const char *path, std::string &text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool run(sqlite3 *db, const std::string &sql, const char *source)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "%s: %s\n", source, error ? error : "unknown error");
    sqlite3_free(error);
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output> [--document-tax-sums] <script.sql>...\n", argv[0]);
        return 2;
    }
    int firstScript = 2;
    const bool taxSums = std::string(argv[2]) == "--document-tax-sums";
    if (taxSums)
        ++firstScript;
    namespace fs = std::filesystem;
    const fs::path output = argv[1];
    const fs::path partial = output.string() + ".partial";
    fs::create_directories(output.parent_path());
    fs::remove(partial);

    sqlite3 *db = nullptr;
    if (sqlite3_open(partial.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", partial.c_str(), sqlite3_errmsg(db));
        return 1;
    }
    bool ok = run(db, "PRAGMA foreign_keys = ON; BEGIN;", "setup");
    for (int i = firstScript; ok && i < argc; ++i) {
        std::string sql;
        if (!readFile(argv[i], sql)) {
            std::fprintf(stderr, "%s: cannot read\n", argv[i]);
            ok = false;
        } else {
            try {
                ok = run(db, velto::db::expandCroatianKeys(sql), argv[i]);
            } catch (const std::invalid_argument &e) {
                std::fprintf(stderr, "%s: %s\n", argv[i], e.what());
                ok = false;
            }
        }
    }
    if (taxSums) {
        for (const std::string &statement : velto::db::documentTaxSumStatements(false))
            ok = ok && run(db, statement, "document tax sums");
        ok = ok && run(db, velto::db::documentTaxSumStampRow(false), "document tax sums");
    }
    // The planner statistics of the starting rows go with every copy: a new
    // company plans as one that has gathered them (db/plannerstatistics.h).
    // WAL is kept in the file, so that the copies open in it without taking
    // the exclusive lock that switching needs.
    ok = ok && run(db, "ANALYZE; COMMIT; VACUUM; PRAGMA journal_mode = WAL;", "commit");
    sqlite3_close(db);

    if (!ok) {
        fs::remove(partial);
        return 1;
    }
    fs::rename(partial, output);
    return 0;
}
