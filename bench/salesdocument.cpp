// The customer list of the sales document window in a company of 2 000
// customers: the window reading and binding its lists as it fills them,
// beside the raw statement reading the customers.

#include "company.h"
#include "measure.h"

#include "core/saleslists.h"
#include "db/database.h"
#include "db/transaction.h"
#include "sales/salesdocumentwindow.h"
#include "state/programstate.h"

#include <QSqlQueryModel>

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

constexpr int customers = 2000;

void addCustomers(const QString &company)
{
    db::Database db(company);
    db::Transaction transaction(db);
    for (int p = 1; p <= customers; ++p) {
        db.exec(QStringLiteral("INSERT INTO PARTNERI (SIFRA, NAZIV, ADRESA, MJESTO, Kupac) VALUES (?, ?, ?, ?, -1)"),
            { 100000 + p, QStringLiteral("Kupac %1 d.o.o.").arg(p), QStringLiteral("Ilica %1").arg(p),
                QStringLiteral("Zagreb") });
    }
    transaction.commit();
}

// The three lists as a new invoice or a correction binds them.
void FillCustomerList(benchmark::State &state)
{
    bench::BenchCompany files(bench::Size { 1000 });
    addCustomers(files.path());
    bench::Raw raw(files.path());
    ProgramState &s = velto::state();
    s = ProgramState();
    s.PutanjaBaze = db::CompanyLocation::fromText(files.path());
    s.SkladisnaMetoda = QStringLiteral("Prosječna cijena");
    sales::SalesDocumentWindow window;
    const QString customerList = core::customerListSql();
    bench::compare(
        state,
        [&](bench::Untimed &) {
            window.bindLists(customerList, core::salesConditionListSql(), core::iraBookListSql());
        },
        [&] { raw.run(customerList); });
    state.counters["customers"] = double(window.customers->rowCount());
}

} // namespace

BENCHMARK(FillCustomerList)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();
