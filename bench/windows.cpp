// The windows and line dialogs opened as their menu items and buttons open
// them, offscreen, until their first paint, on the large company (a file,
// and the same company on the server when one is named), in an empty year
// and in the full one; each beside the raw statement reading the rows it
// shows.

#include "company.h"
#include "firstpaint.h"
#include "measure.h"

#include "core/saleslists.h"
#include "kit/boundcombo.h"
#include "pos/tillarticlelist.h"
#include "pos/tillopening.h"
#include "sales/salesdocumentopening.h"
#include "sales/salesdocumentwindow.h"
#include "state/articlelists.h"
#include "state/companydata.h"
#include "state/programstate.h"
#include "stock/articles/articlelistwindow.h"
#include "stock/articles/articlelookups.h"
#include "stock/articles/articles.h"
#include "stock/pricechanges/pricechangewindow.h"
#include "stock/stocktaking/stocktakingwindow.h"
#include "stock/transfers/transferopening.h"

#include <QApplication>
#include <QPushButton>


#include <benchmark/benchmark.h>

using namespace velto;

namespace {

constexpr int year = 2026;

// The company of the benchmark's arguments, and the program set on one of
// its warehouses: the shop (selling from the main warehouse's lots) or the
// main warehouse itself.
struct Opened
{
    Opened(const benchmark::State &state, int skladiste)
        : files(bench::sizeOf(state, 2))
        , path(state.range(1) ? bench::serverCompany(files.size) : files.path())
        , raw(path)
    {
        ProgramState &s = velto::state();
        s = ProgramState();
        s.PutanjaBaze = db::CompanyLocation::fromText(path);
        s.Korisnik = QStringLiteral("admin");
        s.SifraSkladista = skladiste;
        s.SifraSkladistaZaliha = 1;
        s.GodinaKnjizenja = year;
        s.MultiuserSifra = 904;
        s.MaloprodajnoSkladiste = skladiste == bench::Size::shop;
        s.SkladisnaMetoda = QStringLiteral("FIFO");
        s.FormatBrojeva = QStringLiteral("#,##0.00");
        s.PosMultiWindow = true;
        s.VidljiveNabavneCijene = true;
        s.DozvoljenaPromjenaCijene = true;
        postaviPrikazArtikala(QStringLiteral("po nazivu"), s);
    }

    bench::BenchCompany files;
    const QString path;
    bench::Raw raw;
};

QWidget *topLevel(const QString &objectName)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == objectName && w->isVisible())
            return w;
    return nullptr;
}

// The window's "Upis", opening its line dialog.
void clickEntry(QWidget *window)
{
    window->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
}

// The articles with goods in the main warehouse, as the line dialogs list them.
std::function<void()> articlesInStock(bench::Raw &raw, ArticleLots lots)
{
    return bench::firstPageOf(raw,
        popisArtikala(state().PrikazArtikalaPolja, state().PrikazArtikalaRaspored, false, lots, { 1, year }));
}

// Those articles and, beside them, the receiving notes with goods.
std::function<void()> articlesAndNotesInStock(bench::Raw &raw)
{
    return [articles = articlesInStock(raw, ArticleLots::InStock),
               notes = bench::firstPageOf(raw, popisPrimkiSaZalihom(false, { 1, year }))] {
        articles();
        notes();
    };
}


// "POS Kasa": the till of the shop with its article search list.
void OpenTillWindow(benchmark::State &state)
{
    Opened company(state, bench::Size::shop);
    const pos::ArticleListSql list
        = pos::articleListSql(pos::ArticleListForm::LotsOfTheYear, QStringLiteral("po nazivu"), 1, year);
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            bench::openToFirstPaint(state, untimed, QStringLiteral("Form115"), [] { pos::otvoriBlagajnu(); });
        },
        [&] { company.raw.run(list.sql, { QStringLiteral("1"), QString::number(year) }); });
}

// "Artikli": the article window with the first page of its list, and the
// memory the process holds at its peak with the window open.
void OpenArticleWindowFromMenu(benchmark::State &state)
{
    Opened company(state, 1);
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            bench::openToFirstPaint(state, untimed, QStringLiteral("Form3"), &stock::ArticleListWindow::open,
                [&](QWidget &window) {
                    state.counters["peak_MB"] = bench::peakMemoryMb();
                    window.close();
                });
        },
        bench::firstPageOf(company.raw, stock::popisProzoraArtikala()));
}

// "Račun": a new invoice of the shop, its lists of customers, sales
// conditions and books.
void OpenSalesDocumentWindow(benchmark::State &state)
{
    Opened company(state, bench::Size::shop);
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            bench::openToFirstPaint(state, untimed, QStringLiteral("Form24"), [] { sales::ZapocniRacun(); },
                [](QWidget &window) {
                    // Left unposted, as "Odustani" leaves it, without the question.
                    static_cast<sales::SalesDocumentWindow &>(window).Knjizenje = true;
                    window.close();
                });
        },
        [&] {
            for (const QString &sql : { core::customerListSql(), core::salesConditionListSql(), core::iraBookListSql() })
                company.raw.run(sql);
        });
}

// A line dialog opened by "Upis" of a window the menu opened once.
void openLineDialogs(benchmark::State &state, const QString &dialog, QWidget *window,
    const std::function<void()> &raw)
{
    if (!window) {
        state.SkipWithError("the window did not open");
        return;
    }
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            bench::openToFirstPaint(state, untimed, dialog, [&] { clickEntry(window); });
        },
        raw);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// "Izmjena cijena" and its "Upis".
void OpenPriceChangeLineDialog(benchmark::State &state)
{
    Opened company(state, 1);
    stock::ZapocniIzmjenuCijena();
    openLineDialogs(state, QStringLiteral("Form19"), topLevel(QStringLiteral("Form16")),
        articlesAndNotesInStock(company.raw));
}

// "Međuskladišnica" to the shop and its "Upis".
void OpenTransferLineDialog(benchmark::State &state)
{
    Opened company(state, 1);
    stock::ZapocniMeduskladisnicu();
    QWidget *window = topLevel(QStringLiteral("Form13"));
    if (window)
        window->findChild<kit::BoundCombo *>(QStringLiteral("DBCombo1"))->setBoundValue(bench::Size::shop);
    openLineDialogs(state, QStringLiteral("Form21"), window, articlesAndNotesInStock(company.raw));
}

// "Inventura" and its "Upis" (the dialog is made at the first "Upis" and
// kept for the next).
void OpenStocktakingLineDialog(benchmark::State &state)
{
    Opened company(state, 1);
    {
        const bench::EscapedQuestions escaped;
        stock::StocktakingWindow::ZapocniInventuru();
    }
    openLineDialogs(state, QStringLiteral("Form128"), topLevel(QStringLiteral("Form47")),
        articlesInStock(company.raw, ArticleLots::InLots));
}

// "Artikli" of a new invoice of the main warehouse that takes its articles
// from an external source (the large company stands as its own source):
// the dialog opens the source and lists its articles holding goods.
void OpenExternalArticleLineDialog(benchmark::State &state)
{
    Opened company(state, 1);
    ProgramState &s = velto::state();
    s.VanjskiIzvorArtikala = true;
    s.VanjskiIzvorArtikalaPutanja = company.path;
    s.VanjskiIzvorArtikalaSkladiste = 1;
    sales::ZapocniRacun();
    auto *window = static_cast<sales::SalesDocumentWindow *>(topLevel(QStringLiteral("Form24")));
    if (window) {
        window->customerCombo->setCurrentIndex(0);
        window->conditionCombo->setBoundValue(2);
        window->bookCombo->setBoundValue(1);
        window->Knjizenje = true; // closed at the end without the question
    }
    openLineDialogs(state, QStringLiteral("Form174"), window, articlesInStock(company.raw, ArticleLots::InStock));
}

// "Inventura": the count of every lot of the main warehouse begun and
// shown; beside the raw statements doing the same: the count's totals
// summed over those lots, and a screen of them with their articles, in the
// lots' index order.
void OpenStocktakingWindow(benchmark::State &state)
{
    Opened company(state, 1);
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            bench::openToFirstPaint(state, untimed, QStringLiteral("Form47"), &stock::StocktakingWindow::ZapocniInventuru);
        },
        [&] {
            company.raw.run(QStringLiteral("SELECT COUNT(*), SUM(KOLICINA * \"NABAVNA CIJENA\"), "
                                           "SUM(KOLICINA * \"VELEPRODAJNA CIJENA\") FROM NABAVE "
                                           "WHERE SKLADISTE = 1 AND GODINA = ?"),
                { QString::number(year) });
            company.raw.run(QStringLiteral("SELECT A.NAZIV, A.OPIS, N.BROJ_PRIMKE, N.\"NABAVNA CIJENA\", "
                                           "N.\"VELEPRODAJNA CIJENA\", N.KOLICINA FROM NABAVE N "
                                           "JOIN ARTIKLI A ON A.SIFRA = N.SIFRA_ARTIKLA WHERE N.SKLADISTE = 1 "
                                           "AND N.GODINA = ? ORDER BY N.SIFRA_ARTIKLA, N.BROJ_PRIMKE LIMIT 50"),
                { QString::number(year) });
        });
}

} // namespace

BENCHMARK(OpenTillWindow)->Apply(bench::largeCompanyEnginesAndYears)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenArticleWindowFromMenu)->Apply(bench::largeCompanyEnginesAndYears)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenSalesDocumentWindow)->Apply(bench::largeCompanyEnginesAndYears)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenPriceChangeLineDialog)->Apply(bench::largeCompanyEnginesAndYears)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenTransferLineDialog)->Apply(bench::largeCompanyEnginesAndYears)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenStocktakingLineDialog)->Apply(bench::largeCompanyEnginesAndYears)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenExternalArticleLineDialog)->Apply(bench::largeCompanyEnginesAndYears)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenStocktakingWindow)->Apply(bench::largeCompanyEnginesAndYears)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
