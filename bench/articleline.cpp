// The article line dialog of a sales invoice on the large company: opened
// as the window's "Artikli" opens it, a scanned barcode leaving the article
// list until the line is filled (beside the till's scan too), and "Prihvati" writing the line with its
// hold on the lot and showing the window's lines and totals again; each
// beside the raw SQLite statements reading and writing the same rows.

#include "company.h"
#include "firstpaint.h"
#include "measure.h"
#include "tillscan.h"

#include "core/saleslists.h"
#include "kit/boundcombo.h"
#include "kit/pagedrows.h"
#include "sales/lines/articlelinedialog.h"
#include "sales/salesdocumentbuttons.h"
#include "sales/salesdocumentopening.h"
#include "sales/salesdocumentwindow.h"
#include "state/companydata.h"
#include "state/programstate.h"
#include "stock/articles/articlelookups.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQueryModel>

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

// The till whose scan stands beside the dialog's.
constexpr int tillCode = 907;

// Replaces the whole program state before filling it in, so nothing set by an earlier benchmark
// carries over; whatever is set before the assignment is lost. It has to run before newInvoice,
// pickList and openDialog, which work from this state. Warehouse 1 and year 2026 are repeated as
// literals in pickList and in the raw statements, so a change here must be made there too.
void invoiceState(const QString &company)
{
    ProgramState &s = state();
    s = ProgramState();
    s.PutanjaBaze = db::CompanyLocation::fromText(company);
    s.Korisnik = QStringLiteral("admin");
    s.SifraSkladista = 1;
    s.SifraSkladistaZaliha = 1;
    s.GodinaKnjizenja = 2026;
    s.MultiuserSifra = 905;
    s.SkladisnaMetoda = QStringLiteral("FIFO");
    s.FormatBrojeva = QStringLiteral("#,##0.00");
    s.VidljiveNabavneCijene = true;
    s.DozvoljenaPromjenaCijene = true;
    postaviPrikazArtikala(QStringLiteral("po nazivu"), s);
}

// A new invoice's window to the retail customer under the wholesale terms,
// book 1 (takes goods off stock).
sales::SalesDocumentWindow *newInvoice()
{
    // The call hands back no window, so the new one is looked for among the application's
    // top-level widgets; hidden windows of the same type are passed over.
    sales::ZapocniRacun();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<sales::SalesDocumentWindow *>(w); window && window->isVisible()) {
            window->bindLists(core::customerListSql(), core::salesConditionListSql(), core::iraBookListSql());
            // Customer 1 and book 1 are also what the raw side names, as PARTNERI.SIFRA = 1 and
            // IRA = 1.
            window->customerCombo->setBoundValue(1);
            window->conditionCombo->setBoundValue(2);
            window->bookCombo->setBoundValue(1);
            window->setWindowTitle(QStringLiteral("Račun"));
            return window;
        }
    return nullptr;
}

void closeInvoice(sales::SalesDocumentWindow *window)
{
    window->Knjizenje = true;
    window->close();
    // No event loop runs between benchmarks, and processEvents alone does not carry out
    // deleteLater, so pending deletions are carried out here. The null receiver means those of
    // every object, not just this window's.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window's list of the articles in stock.
kit::PagedList pickList()
{
    // The pair is the warehouse and the year, the same as invoiceState sets.
    return sales::articlePickList(state().PrikazArtikalaPolja, state().PrikazArtikalaRaspored, true, { 1, 2026 });
}

// The dialog as "Artikli" opens it: the customer's discount, the naming
// and the window's list, its first page read.
sales::ArticleLineDialog *openDialog(sales::SalesDocumentWindow &window)
{
    // The window is the dialog's parent and would delete it along with itself, so callers get rid
    // of the dialog before they close the window.
    auto *dialog = new sales::ArticleLineDialog(&window);
    dialog->setDiscount(0);
    dialog->ArtPolja = state().PrikazArtikalaPolja;
    dialog->ArtRaspored = state().PrikazArtikalaRaspored;
    dialog->setArticles(pickList());
    dialog->show();
    // Delivers the events that showing the dialog has queued, so their cost falls within the
    // opening being measured.
    QCoreApplication::processEvents();
    return dialog;
}

// The barcode scanned into the article list, key by key as a scanner
// types it, and the list then left.
void scan(sales::ArticleLineDialog &dialog, const QString &barcode)
{
    // The same dialog takes scan after scan: with the old text selected, the first digit replaces
    // it instead of being added to the previous barcode.
    dialog.articleCombo->lineEdit()->selectAll();
    for (const QChar c : barcode) {
        // The key code is worked out from the digit, '7' giving Qt::Key_0 + 7 = Qt::Key_7. A
        // character that is no digit has the value -1, so barcodes must consist of digits.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(dialog.articleCombo, &key);
    }
    // The event is sent straight to the combo box, so leaving the list does not depend on the
    // window system moving the focus. sendEvent returns after the handlers have run, which lets
    // callers check the loaded article at once.
    QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(dialog.articleCombo, &left);
}

// Reads what a line needs for one article: the article by its barcode, its lots with a quantity
// left, its unit, currency and tax group, the customer's price list and discount, the lot with the
// lowest number, and the total quantity over all lots.
void rawLoad(bench::Raw &raw, int artikal)
{
    const QString sifra = QString::number(artikal);
    raw.run(stock::upitArtiklaPo(stock::StupacArtikla::Barkod), { bench::BenchCompany::barcode(artikal) });
    raw.run(QStringLiteral("SELECT BROJ_PRIMKE FROM NABAVE WHERE SKLADISTE = 1 AND GODINA = 2026 "
                           "AND SIFRA_ARTIKLA = ? AND KOLICINA <> 0 ORDER BY BROJ_PRIMKE"),
        { sifra });
    raw.run(QStringLiteral("SELECT A.MIN_ZAL, A.REZERVIRANO, A.JED_M, A.CIJENA_U_VALUTI, V.NAZIV, G.STOPA, G.NAZIV "
                           "FROM ARTIKLI A LEFT JOIN VALUTE V ON V.SIFRA = A.VALUTA "
                           "LEFT JOIN GRUPE_POREZA G ON G.SIFRA = A.GRUPA_P WHERE A.SIFRA = ?"),
        { sifra });
    raw.run(QStringLiteral("SELECT CJENIK, RABAT FROM PARTNERI WHERE SIFRA = 1"));
    raw.run(QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", "
                           "MALOPRODAJNA_MARZA FROM NABAVE WHERE SKLADISTE = 1 AND GODINA = 2026 "
                           "AND SIFRA_ARTIKLA = ? ORDER BY BROJ_PRIMKE LIMIT 1"),
        { sifra });
    raw.run(QStringLiteral("SELECT SUM(KOLICINA) FROM NABAVE WHERE SKLADISTE = 1 AND GODINA = 2026 "
                           "AND SIFRA_ARTIKLA = ?"),
        { sifra });
}

void OpenArticleLineDialog(benchmark::State &state)
{
    bench::BenchCompany files(bench::Size { int(state.range(0)) });
    bench::Raw raw(files.path());
    invoiceState(files.path());
    sales::SalesDocumentWindow *window = newInvoice();
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            QPointer<sales::ArticleLineDialog> dialog = openDialog(*window);
            // Closing is kept out of the time. Every run opens a new dialog under the same window,
            // so each is closed before the next one opens.
            untimed([&] {
                dialog->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            });
        },
        // The raw side reads the rows the list shows: its first page.
        bench::firstPageOf(raw, pickList()));
    closeInvoice(window);
}

void BarcodeToFilledLine(benchmark::State &state)
{
    const int size = int(state.range(0));
    bench::BenchCompany files(bench::Size { size });
    bench::Raw raw(files.path());
    invoiceState(files.path());
    sales::SalesDocumentWindow *window = newInvoice();
    QPointer<sales::ArticleLineDialog> dialog = openDialog(*window);
    int i = 0;
    // Steps through the articles in a scattered order: for 100000 articles 1, 7920, 15839 and so
    // on, wrapping at the 14th to 2948. As 7919 shares no factor with 100000, no article comes
    // again until all have been used. Both sides draw from the one counter. The product fits an
    // int up to i = 271181.
    const auto next = [&] { return 1 + (i++ * 7919) % size; };
    bench::compare(
        state,
        [&](bench::Untimed &) {
            const int artikal = next();
            scan(*dialog, bench::BenchCompany::barcode(artikal));
            // A scan that finds nothing would be quick and look like a good time, so a wrong
            // article or a zero price marks the run as failed.
            if (dialog->article() != artikal || dialog->figures().cijena == 0)
                state.SkipWithError("the scanned article was not loaded");
        },
        [&] { rawLoad(raw, next()); });
    delete dialog;
    closeInvoice(window);
    // Beside it the till's scan of as many articles, on a connection of
    // its own: the line should fill about as fast.
    db::Database db(files.path());
    bench::TillScan tillScan(db, tillCode);
    // The same stride as in next(), so the till meets equally scattered articles.
    const bench::Timing till
        = bench::timeEach(int(state.iterations()), [&](int run) { tillScan(1 + (run * 7919) % size); });
    state.counters["till_scan_ms"] = till.ms;
    state.counters["till_scan_cpu_ms"] = till.cpuMs;
    // Reads a counter that must already be there, so this stays after compare. With 6 ms for the
    // dialog and 3 ms for the till the ratio is 2.
    state.counters["till_cpu_ratio"] = state.counters["program_cpu_ms"] / till.cpuMs;
}

void AcceptArticleLine(benchmark::State &state)
{
    const int size = int(state.range(0));
    bench::BenchCompany files(bench::Size { size });
    bench::Raw raw(files.path());
    invoiceState(files.path());
    sales::SalesDocumentWindow *window = newInvoice();
    QPointer<sales::ArticleLineDialog> dialog = openDialog(*window);
    int i = 0;
    const auto next = [&] { return 1 + (i++ * 7919) % size; };
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            // Only the click on the button is timed; the scan and the quantity are preparation.
            // The quantity field gets its focus-out by hand, as scan does for the article list.
            untimed([&] {
                scan(*dialog, bench::BenchCompany::barcode(next()));
                dialog->quantityEdit->setText(QStringLiteral("1"));
                QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
                QCoreApplication::sendEvent(dialog->quantityEdit, &left);
            });
            dialog->acceptButton->click();
            untimed([&] {
                // next() has raised i once for each scan, so after the third accepted line the
                // window must show 3 rows. The raw side raises the same i, so this holds only
                // while no raw run comes before a program run.
                if (window->articleLines->rowCount() != i)
                    state.SkipWithError("the line was not written");
            });
        },
        [&] {
            const QString sifra = QString::number(next());
            // For 100000 articles this is 100906, not the 905 of invoiceState, so the raw side's
            // reads by Multiuser_sifra leave out the lines the window wrote.
            const QString code = QString::number(state.range(0) + 906);
            // Takes SQLite's write lock at the start, so the reads that follow and the writes
            // based on them see no other writer in between.
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            raw.run(QStringLiteral("SELECT GRUPA_POREZA, TIP_OPOREZIVANJA FROM STAVKE_RACUNA_PRIVREMENO WHERE "
                                   "SKLADISTE = 1 AND IRA = 1 AND GODINA = 2026 AND BROJ_RACUNA = 1 "
                                   "AND TIP_STAVKE = 'ART' AND SIFRA = ? AND BROJ_PRIMKE = 1 AND Multiuser_sifra = ?"),
                { sifra, code });
            raw.run(QStringLiteral("SELECT COALESCE(MAX(RBR_STAVKE), 0) + 1 FROM STAVKE_RACUNA_PRIVREMENO "
                                   "WHERE Multiuser_sifra = ? AND SKLADISTE = 1 AND GODINA = 2026"),
                { code });
            // One piece at 3 with 25 % tax makes 3.75. The line number is i, just raised by
            // next(), so it differs from line to line.
            raw.run(
                QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                               "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, CIJENA_BEZ_RABATA, CIJENA_, VRIJEDNOST_, "
                               "\"POREZ_%\", UKUPNO_, RBR_STAVKE, Multiuser_sifra) VALUES (1, 1, 2026, 1, 'ART', ?, "
                               "1, 1, 3, 3, 3, 25, 3.75, ?, ?)"),
                { sifra, QString::number(i), code });
            raw.run(QStringLiteral("SELECT AMBALAZA.SIFRA FROM ARTIKLI_AMBALAZA INNER JOIN AMBALAZA "
                                   "ON ARTIKLI_AMBALAZA.AMBALAZA = AMBALAZA.SIFRA WHERE ARTIKLI_AMBALAZA.Artikal = ?"),
                { sifra });
            // The hold lowers only KOLICINA_PRIVREMENO; KOLICINA of the lot stays as it was.
            raw.run(
                QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = KOLICINA_PRIVREMENO - 1 WHERE SKLADISTE = 1 "
                               "AND GODINA = 2026 AND BROJ_PRIMKE = 1 AND SIFRA_ARTIKLA = ?"),
                { sifra });
            raw.run(QStringLiteral("COMMIT"));
            // Reads back all the lines so far, so the n-th raw run reads n rows and gets slower as
            // lines are added.
            raw.run(QStringLiteral("SELECT * FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ? "
                                   "AND TIP_STAVKE = 'ART' ORDER BY RBR_STAVKE"),
                { code });
            raw.run(QStringLiteral("SELECT * FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ? "
                                   "AND TIP_STAVKE IN ('AMB', 'AMP') ORDER BY RBR_STAVKE"),
                { code });
            raw.run(QStringLiteral("SELECT SUM(VRIJEDNOST_), SUM(POREZ_IZNOS), SUM(UKUPNO_) FROM "
                                   "STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"),
                { code });
        });
    delete dialog;
    closeInvoice(window);
}

} // namespace

BENCHMARK(OpenArticleLineDialog)->Arg(100000)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BarcodeToFilledLine)->Arg(100000)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();
// The fixed count also sets how long the invoice grows, and with it the cost of showing the lines
// again; times taken with another count do not compare.
BENCHMARK(AcceptArticleLine)->Arg(100000)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();
