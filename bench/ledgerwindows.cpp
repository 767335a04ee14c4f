// The windows and dialogs of the books a clerk opens all day, opened as
// their menu items open them, offscreen, to their first paint: the
// customer and supplier cards, the registers of outgoing and incoming
// invoices' payments, the list of posted invoices and the choice of
// debtors. On the 100 000-article company in an empty year and in the
// full one (fullyear.h), on a file and on the server when one is named;
// each beside the raw statements reading what its first screen shows.

#include "firstpaint.h"
#include "fullyear.h"
#include "openedcompany.h"

#include "db/croatian.h"
#include "db/storedqueries.h"
#include "ledgers/incominginvoicepaymentswindow.h"
#include "ledgers/outgoinginvoicepaymentswindow.h"
#include "ledgers/partnercards.h"
#include "ledgers/partnercardswindow.h"
#include "reports/limits/reportpickers.h"
#include "sales/invoices/invoicelistwindow.h"
#include "state/programstate.h"

#include <benchmark/benchmark.h>

using namespace velto;

namespace ledgerwindows {
namespace {

using bench::FullYear;

// A first screen of a list, as the lists read it a page at a time.
constexpr int page = 100;

// The company of the arguments with the user of the main warehouse
// logged on to the year.
struct Opened
{
    explicit Opened(const benchmark::State &state)
        : company(state, 2)
    {
        bench::logOnToMainWarehouse(company.path, FullYear::year);
        ProgramState &s = velto::state();
        s.Korisnik = QStringLiteral("admin");
        s.VidljiveNabavneCijene = true;
    }
    bench::OpenedCompany company;
};

QString number(int n)
{
    return QString::number(n);
}

// Opens the window of that object name from its menu item's opener in
// each iteration, beside the raw statements.
void compareOpening(benchmark::State &state, Opened &opened, const QString &objectName,
    const std::function<void()> &open, const std::function<void()> &raw)
{
    bench::compare(
        state,
        [&](bench::Untimed &untimed) { bench::openToFirstPaint(state, untimed, objectName, open); },
        raw);
}

// "Kartice kupaca" and "Kartice dobavljača": the partners with their
// balances (the analytics) and the first partner's card.
void cards(benchmark::State &state, ledgers::Partneri kartice)
{
    Opened opened(state);
    const bool kupci = kartice == ledgers::Partneri::Kupci;
    // The analytics' first screen, as the window's paged list reads it.
    const kit::PagedList list = ledgers::analitikaKartica(kartice, std::nullopt, ledgers::RedAnalitike::PoNazivu);
    const QString analytics = db::withCroatianKeys(QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4 LIMIT %5")
                                  .arg(list.columns, list.table,
                                      list.condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + list.condition,
                                      list.order.join(QStringLiteral(", ")))
                                  .arg(page));
    QStringList values;
    for (const QVariant &value : list.values)
        values << value.toString();
    const QString card = kupci
        ? QStringLiteral("SELECT \"Šifra kupca\", Kupac, Datum, Opis, \"Duguje :\", \"Potražuje :\" "
                         "FROM \"Kartice kupaca\" WHERE \"Šifra kupca\" = ? ORDER BY Datum, Broj")
        : QStringLiteral("SELECT \"Šifra dobavljača\", Dobavljač, Datum, Opis, \"Duguje :\", \"Potražuje :\" "
                         "FROM \"Kartice dobavljača\" WHERE \"Šifra dobavljača\" = ?");
    const QString first = number(kupci ? FullYear::firstCustomer : 1001);
    compareOpening(state, opened, kupci ? QStringLiteral("Form176") : QStringLiteral("Form177"),
        kupci ? &ledgers::PartnerCardsWindow::openCustomerCards : &ledgers::PartnerCardsWindow::openSupplierCards,
        [&] {
            opened.company.raw.run(analytics, values);
            opened.company.raw.run(card, { first });
        });
}

void OpenCustomerCards(benchmark::State &state)
{
    cards(state, ledgers::Partneri::Kupci);
}

void OpenSupplierCards(benchmark::State &state)
{
    cards(state, ledgers::Partneri::Dobavljaci);
}

// "Upis plaćanja izlaznih računa": book 1's first screen of invoices with
// their totals, and the first one's closings.
void OpenOutgoingPaymentRegister(benchmark::State &state)
{
    Opened opened(state);
    QString book = db::storedQuery(QStringLiteral("Query računi s iznosima"));
    book.replace(QStringLiteral(":SifraIRA"), QStringLiteral("?"));
    const QString firstPage = QStringLiteral("SELECT * FROM (%1) Q LIMIT %2").arg(book).arg(page);
    compareOpening(state, opened, QStringLiteral("Form91"), &ledgers::OutgoingInvoicePaymentsWindow::open, [&] {
        opened.company.raw.run(firstPage, { number(FullYear::ira) });
        opened.company.raw.run(QStringLiteral("SELECT \"Sifra uplate\", Datum, Iznos, Tip FROM NAPLATA "
                                              "WHERE \"Skladište\" = 1 AND IRA = ? AND Godina = ? "
                                              "AND \"Broj računa\" = 1 ORDER BY Datum"),
            { number(FullYear::ira), number(FullYear::year) });
    });
}

// "Upis plaćanja ulaznih računa": book 1's first screen of entries with
// what is paid of them, and the first one's payments.
void OpenIncomingPaymentRegister(benchmark::State &state)
{
    Opened opened(state);
    compareOpening(state, opened, QStringLiteral("Form78"), &ledgers::IncomingInvoicePaymentsWindow::open, [&] {
        opened.company.raw.run(QStringLiteral("SELECT * FROM \"Query ulazni računi s iznosima\" WHERE URA = ? "
                                              "ORDER BY GODINA, RBR LIMIT %1")
                                   .arg(page),
            { number(FullYear::ura) });
        opened.company.raw.run(QStringLiteral("SELECT Sifra, Datum, Iznos, Tip, \"Opis dokumenta\", "
                                              "\"Svrha doznake\" FROM PLACANJA WHERE URA = ? AND GODINA = ? "
                                              "AND \"Redni broj knjige UFA\" = 1 ORDER BY Datum, Sifra"),
            { number(FullYear::ura), number(FullYear::year) });
    });
}

// "Pregledi → Računi": the first screen of the book's invoice numbers and
// the first invoice as the list shows it.
void OpenInvoiceList(benchmark::State &state)
{
    Opened opened(state);
    compareOpening(state, opened, QStringLiteral("Form25"), &sales::InvoiceListWindow::showList, [&] {
        opened.company.raw.run(QStringLiteral("SELECT \"BROJ RACUNA\" FROM RACUNI WHERE SKLADISTE = 1 AND IRA = ? "
                                              "AND GODINA = ? ORDER BY \"BROJ RACUNA\" LIMIT %1")
                                   .arg(page),
            { number(FullYear::ira), number(FullYear::year) });
        opened.company.raw.run(QStringLiteral("SELECT R.DATUM, P.NAZIV, U.NAZIV, R.STORNO, R.SUMARNI FROM RACUNI R "
                                              "LEFT JOIN PARTNERI P ON P.SIFRA = R.\"SIFRA PARTNERA\" "
                                              "LEFT JOIN UVJETI_PRODAJE U ON U.SIFRA = R.\"UVJET PRODAJE\" "
                                              "WHERE R.SKLADISTE = 1 AND R.IRA = ? AND R.GODINA = ? "
                                              "AND R.\"BROJ RACUNA\" = 1"),
            { number(FullYear::ira), number(FullYear::year) });
    });
}

// "Dugovi → Po uvjetima prodaje": the choice of debtors, its first page.
void OpenDebtorChoice(benchmark::State &state)
{
    Opened opened(state);
    compareOpening(
        state, opened, QStringLiteral("Form93"),
        [] { reports::DuzniciPoUvjetimaProdaje([](QWidget *, const reports::DebtorConditionChoice &) { return true; }); },
        bench::firstPageOf(opened.company.raw, reports::popisDuznika()));
}

} // namespace
} // namespace ledgerwindows

BENCHMARK(ledgerwindows::OpenCustomerCards)->Apply(bench::largeCompanyEnginesAndYears)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ledgerwindows::OpenSupplierCards)->Apply(bench::largeCompanyEnginesAndYears)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ledgerwindows::OpenOutgoingPaymentRegister)->Apply(bench::largeCompanyEnginesAndYears)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ledgerwindows::OpenIncomingPaymentRegister)->Apply(bench::largeCompanyEnginesAndYears)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ledgerwindows::OpenInvoiceList)->Apply(bench::largeCompanyEnginesAndYears)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ledgerwindows::OpenDebtorChoice)->Apply(bench::largeCompanyEnginesAndYears)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
