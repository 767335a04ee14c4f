// The article window and the article look-ups beside the raw statements
// that do the same work.

#include "company.h"
#include "measure.h"

#include "db/croatian.h"
#include "db/database.h"
#include "state/companydata.h"
#include "state/programstate.h"
#include "stock/articles/articlelistwindow.h"
#include "stock/articles/articlelookups.h"
#include "stock/articles/articleoverview.h"
#include "stock/articles/articles.h"
#include "stock/engine/linetaxgroups.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <stdexcept>

using namespace velto;

namespace {

using bench::compare;
using bench::Raw;
using bench::Untimed;

// One company per size for the whole run, with the program's state on it.
struct Company
{
    explicit Company(int articles)
        : files(bench::Size{articles})
        , raw(files.path())
        , db(files.path())
    {
    }
    bench::BenchCompany files;
    Raw raw;
    db::Database db;
};

std::map<int, std::unique_ptr<Company>> &companies()
{
    static std::map<int, std::unique_ptr<Company>> open;
    return open;
}

Company &company(int articles)
{
    auto &c = companies()[articles];
    if (!c)
        c = std::make_unique<Company>(articles);
    ProgramState &s = state();
    s = ProgramState();
    s.PutanjaBaze = db::CompanyLocation::fromText(c->files.path());
    s.SifraSkladista = 1;
    s.GodinaKnjizenja = 2026;
    s.VidljiveNabavneCijene = true;
    postaviPrikazArtikala(QStringLiteral("po nazivu"), s);
    return *c;
}

void key(QWidget *to, int key, const QString &text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(to, &release);
}

// The raw list read: the list's own statement, every row and column.
std::function<void()> rawListRead(Company &c)
{
    return [&c, sql = stock::upitArtikala()] { c.raw.run(sql); };
}

void OpenArticleWindow(benchmark::State &state)
{
    Company &c = company(int(state.range(0)));
    compare(state, [](Untimed &) { stock::ArticleListWindow window; }, rawListRead(c));
}

// One key typed into the search box: the first article beginning like the
// text becomes current and its details are shown.
void SearchKey(benchmark::State &state)
{
    Company &c = company(int(state.range(0)));
    stock::ArticleListWindow window;
    const QStringList typed{QStringLiteral("š"), QStringLiteral("še"), QStringLiteral("šeć"), QStringLiteral("k"),
                            QStringLiteral("ka"), QStringLiteral("kab"), QStringLiteral("ž"), QStringLiteral("žl")};
    window.searchEdit->setText(QStringLiteral("x")); // the first search reads the list texts once
    int i = 0;
    const QString raw = QStringLiteral("SELECT SIFRA FROM ARTIKLI WHERE %1 >= %2 ORDER BY %1 LIMIT 1")
                            .arg(db::croatianKey(QStringLiteral("NAZIV")), db::croatianKey(QStringLiteral("?")));
    compare(state, [&](Untimed &) { window.searchEdit->setText(typed[i++ % typed.size()]); },
            [&] { c.raw.run(raw, {typed[i++ % typed.size()]}); });
}

// A barcode scanned into the search box: Ctrl+B, the digits, Enter.
void ScannedBarcode(benchmark::State &state)
{
    const int articles = int(state.range(0));
    Company &c = company(articles);
    stock::ArticleListWindow window;
    int i = 0;
    const auto next = [&] { return bench::BenchCompany::barcode(1 + (i++ * 7919) % articles); };
    compare(
        state,
        [&](Untimed &) {
            key(window.searchEdit, Qt::Key_B, {}, Qt::ControlModifier);
            window.searchEdit->setText(next());
            key(window.searchEdit, Qt::Key_Return);
        },
        [&] { c.raw.run(stock::upitArtiklaPo(stock::StupacArtikla::Barkod), {next()}); });
}

// One key typed into the current article's name, which the list shows at
// once.
void NameKey(benchmark::State &state)
{
    Company &c = company(int(state.range(0)));
    stock::ArticleListWindow window;
    window.nameEdit->setFocus();
    window.nameEdit->end(false);
    bool added = false;
    const QString sifra = window.currentSifra().toString();
    compare(
        state,
        [&](Untimed &) {
            if (added)
                key(window.nameEdit, Qt::Key_Backspace);
            else
                key(window.nameEdit, Qt::Key_X, QStringLiteral("x"));
            added = !added;
        },
        [&] {
            c.raw.run(QStringLiteral("UPDATE ARTIKLI SET NAZIV = ? WHERE SIFRA = ?"),
                      {window.nameEdit->text(), sifra});
        });
}

// The duplicate checks of a new article: name, code and barcode.
void DuplicateChecks(benchmark::State &state)
{
    const int articles = int(state.range(0));
    Company &c = company(articles);
    int i = 0;
    const auto texts = [&] {
        const int a = 1 + (i++ * 7919) % articles;
        return QStringList{bench::BenchCompany::name(a), bench::BenchCompany::code(a), bench::BenchCompany::barcode(a)};
    };
    const stock::StupacArtikla columns[] = {stock::StupacArtikla::Naziv, stock::StupacArtikla::Opis,
                                            stock::StupacArtikla::Barkod};
    compare(
        state,
        [&](Untimed &) {
            const QStringList t = texts();
            for (int k = 0; k < 3; ++k)
                benchmark::DoNotOptimize(stock::nadjiArtikal(c.db, columns[k], t[k]));
        },
        [&] {
            const QStringList t = texts();
            for (int k = 0; k < 3; ++k)
                c.raw.run(stock::upitArtiklaPo(columns[k]), {t[k]});
        });
}

// "Dodaj": the article written with its checks (as the dialog does), the
// dialog closed, and the list shown again as the window does after it.
// Each added article is taken away untimed.
void Dodaj(benchmark::State &state)
{
    Company &c = company(int(state.range(0)));
    stock::ArticleListWindow window;
    int n = 0;
    const QString remove = QStringLiteral("DELETE FROM ARTIKLI WHERE NAZIV LIKE 'Novi artikal %'");
    compare(
        state,
        [&](Untimed &untimed) {
            stock::NoviArtikal novi;
            novi.naziv = QStringLiteral("Novi artikal %1").arg(++n);
            novi.grupaArtikla = 1;
            novi.grupaPoreza = 880458552;
            novi.valuta = 1;
            stock::upisiNoviArtikal(c.db, novi);
            QTimer::singleShot(0, [] {
                if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    dialog->reject();
            });
            window.addNew();
            untimed([&] { c.db.exec(remove); });
        },
        [&] {
            c.raw.run(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, JED_M, GRUPA_A, GRUPA_P, VALUTA) "
                                     "VALUES (?, 'kom', 1, 880458552, 1)"),
                      {QStringLiteral("Novi artikal %1").arg(++n)});
            c.raw.run(stock::upitArtikala());
            c.raw.run(remove);
        });
}

// The namings of the article list, and a beginning typed into each.
const struct
{
    const char *choice;
    const char *typed;
} namings[] = {
    {"po nazivu", "še"},
    {"po nazivu i šifri", "še"},
    {"po šifri i nazivu", "A0042"},
};

// The first key typed after the list is read, in each naming (the second
// argument).
void FirstSearchKey(benchmark::State &state)
{
    Company &c = company(int(state.range(0)));
    const auto &naming = namings[state.range(1)];
    postaviPrikazArtikala(QString::fromUtf8(naming.choice), ::state());
    const QString typed = QString::fromUtf8(naming.typed);
    const QString column = state.range(1) == 2 ? QStringLiteral("COALESCE(OPIS, '')") : QStringLiteral("NAZIV");
    const QString raw = QStringLiteral("SELECT SIFRA FROM ARTIKLI WHERE %1 >= %2 ORDER BY %1 LIMIT 1")
                            .arg(db::croatianKey(column), db::croatianKey(QStringLiteral("?")));
    std::unique_ptr<stock::ArticleListWindow> window;
    compare(
        state,
        [&](Untimed &untimed) {
            untimed([&] { window = std::make_unique<stock::ArticleListWindow>(); });
            window->searchEdit->setText(typed);
            untimed([&] { window.reset(); });
        },
        [&] { c.raw.run(raw, {typed}); });
}

// The start of work's tax groups of item lines, every line already filled:
// the raw side counts the lines it would have to look at.
void StartOfWorkTaxGroups(benchmark::State &state)
{
    Company &c = company(int(state.range(0)));
    compare(state, [&](Untimed &) { stock::DopuniPorezneGrupeStavki(c.db); },
            [&] { c.raw.run(QStringLiteral("SELECT COUNT(*) FROM STAVKE_PRIMKI")); });
}

// What the window shows of the article made current: stock, last lot,
// last supplier.
void ArticleDetails(benchmark::State &state)
{
    const int articles = int(state.range(0));
    Company &c = company(articles);
    int i = 0;
    compare(
        state, [&](Untimed &) { stock::pregledArtikla(c.db, 1, 2026, 1 + (i++ * 7919) % articles); },
        [&] {
            const QString a = QString::number(1 + (i++ * 7919) % articles);
            c.raw.run(stock::upitZadnjegDobavljaca(),
                      {QStringLiteral("1"), QStringLiteral("2026"), a, QStringLiteral("1"), QStringLiteral("2026")});
        });
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Each iteration opens the window untimed, which takes far longer than the
// key it times: a fixed count keeps the run short.
void sizesAndNamings(benchmark::internal::Benchmark *b)
{
    b->ArgsProduct({{10000, 100000}, {0, 1, 2}})->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

void bench::closeCompanies()
{
    companies().clear();
}

BENCHMARK(OpenArticleWindow)->Apply(sizes);
BENCHMARK(SearchKey)->Apply(sizes);
BENCHMARK(FirstSearchKey)->Apply(sizesAndNamings);
BENCHMARK(ScannedBarcode)->Apply(sizes);
BENCHMARK(NameKey)->Apply(sizes);
BENCHMARK(DuplicateChecks)->Apply(sizes);
BENCHMARK(Dodaj)->Apply(sizes);
BENCHMARK(StartOfWorkTaxGroups)->Apply(sizes);
BENCHMARK(ArticleDetails)->Apply(sizes);
