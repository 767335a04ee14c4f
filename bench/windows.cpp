// The till window and the article window opened as their menu items open
// them, offscreen, until the first paint of their list, on the large
// company; beside the raw statement reading the list they show.

#include "company.h"
#include "measure.h"

#include "kit/boundcombo.h"
#include "pos/articlesearchlist.h"
#include "pos/tillarticlelist.h"
#include "pos/tillopening.h"
#include "pos/tillwindow.h"
#include "state/companydata.h"
#include "state/programstate.h"
#include "stock/articles/articlelistwindow.h"
#include "stock/articles/articles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QListView>
#include <QPointer>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

// Waits for the first paint of a widget's viewport.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget *viewport) { viewport->installEventFilter(this); }
    bool painted = false;
    void wait()
    {
        QElapsedTimer waited;
        waited.start();
        while (!painted && waited.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

void programState(const QString &company)
{
    ProgramState &s = state();
    s = ProgramState();
    s.PutanjaBaze = company;
    s.Korisnik = QStringLiteral("admin");
    s.SifraSkladista = 1;
    s.SifraSkladistaZaliha = 1;
    s.GodinaKnjizenja = 2026;
    s.MultiuserSifra = 904;
    s.MaloprodajnoSkladiste = true;
    s.SkladisnaMetoda = QStringLiteral("FIFO");
    s.FormatBrojeva = QStringLiteral("#,##0.00");
    s.PosMultiWindow = true;
    s.VidljiveNabavneCijene = true;
    postaviPrikazArtikala(QStringLiteral("po nazivu"), s);
}

long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// "POS Kasa": the till with its article search list.
void OpenTillWindow(benchmark::State &state)
{
    bench::BenchCompany files(bench::Size{int(state.range(0))});
    bench::Raw raw(files.path());
    programState(files.path());
    const pos::ArticleListSql list = pos::articleListSql(pos::ArticleListForm::LotsOfTheYear,
                                                         QStringLiteral("po nazivu"), 1, 2026);
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            QPointer<pos::TillWindow> till = pos::otvoriBlagajnu();
            if (!till) {
                state.SkipWithError("the till did not open");
                return;
            }
            FirstPaint(till->searchList->list()->viewport()).wait();
            untimed([&] {
                till->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            });
        },
        [&] { raw.run(list.sql, {QStringLiteral("1"), QStringLiteral("2026")}); });
}

// "Artikli": the article window with its list, and the memory the process
// holds at its peak with the window open.
void OpenArticleWindowFromMenu(benchmark::State &state)
{
    bench::BenchCompany files(bench::Size{int(state.range(0))});
    bench::Raw raw(files.path());
    programState(files.path());
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            stock::ArticleListWindow::open();
            QPointer<QWidget> window;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QStringLiteral("Form3"))
                    window = w;
            if (!window) {
                state.SkipWithError("the article window did not open");
                return;
            }
            FirstPaint(static_cast<stock::ArticleListWindow *>(window.data())->nameList->viewport()).wait();
            untimed([&] {
                state.counters["peak_MB"] = double(peakMegabytes());
                window->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            });
        },
        [&, sql = stock::upitPopisaArtikala()] { raw.run(sql); });
}

} // namespace

BENCHMARK(OpenTillWindow)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenArticleWindowFromMenu)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
