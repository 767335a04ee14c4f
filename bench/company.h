#pragma once

#include "purchasing/receivingnoteposting.h"

#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

// A large company for the benchmarks, made from the built template with
// raw SQLite: `articles` articles with Croatian names, EAN-13 barcodes and
// codes in 150 groups, one partner per 50 articles, and ten stock lots per
// article, each with its receiving-note line (100 lines a note), in the
// main warehouse 1; the shop, warehouse 2, sells from them.
//
// With `fullYear`, the same company holds a busy year of documents beside
// its stock (fullyear.h). Both are made once into the cache folder
// (VELTO_BENCH_CACHE, or bench-companies in the build folder), with their
// planner statistics gathered, and copied from there into a temporary
// folder for each run, which may change it freely.
namespace velto::bench {

struct Size
{
    int articles;
    bool fullYear = false;
    int partners() const { return std::max(articles / 50, 10); }
    static constexpr int groups = 150;
    static constexpr int lotsPerArticle = 10;
    static constexpr int linesPerNote = 100;
    static constexpr int shop = 2;
    qint64 lots() const { return qint64(articles) * lotsPerArticle; }
};

class BenchCompany
{
public:
    explicit BenchCompany(Size size);

    QString path() const;
    const Size size;

    // What the generated rows are, for the benchmarks to look up.
    static QString name(int article);
    static QString code(int article);
    static QString barcode(int article);
    // The receiving note of the article's first lot.
    static int firstLot(int article) { return 1 + (article - 1) / Size::linesPerNote; }

private:
    QTemporaryDir m_dir;
};

// The company of a benchmark's arguments: its articles (the first) and,
// when the argument of that index is 1, the full year.
Size sizeOf(const benchmark::State &state, int yearArgument = -1);

// The cached company of this size, made when missing and brought to the
// design once a run; its company file.
QString cachedCompany(Size size);

// A copy of the cached company of this size on the server VELTO_TEST_SERVER
// names (its password in PGPASSWORD), for one benchmark to change freely:
// its address. The cached company is moved onto the server once per run
// and copied from there for each call; a copy is dropped two calls later
// or by dropServerCompanies.
QString serverCompany(Size size);
// Whether a server is named for the benchmarks.
bool serverNamed();
void dropServerCompanies();

// Closes the companies the benchmarks opened, before the application ends.
void closeCompanies();

// A purchase note of warehouse 1 from the generated supplier 1001, dated
// 10.3.2026, under the stock method, its lines those of the multiuser
// code.
purchasing::NewReceivingNote purchaseNote(const QString &metoda, int multiuser);

} // namespace velto::bench
