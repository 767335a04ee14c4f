// The lists of payments, cards, situations, the book of incoming invoices
// and the document browser read as the user reads them: their columns under
// Croatian captions, never cut, in the order of their rates, and their
// dates as dates are written, whatever the statement behind them gives.
#include "books/incominginvoicebookwindow.h"
#include "kit/boundgrid.h"
#include "kit/numbercells.h"
#include "ledgers/outgoinginvoicepaymentswindow.h"
#include "ledgers/partnercardswindow.h"
#include "reports/browser/documentbrowserwindow.h"
#include "sales/situations/situations.h"
#include "support/linedcompany.h"

#include <QHeaderView>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace velto;

namespace {

// Adds to the base company a situation, an invoice booked to it and an incoming invoice entry, so
// that the payment, card, situation and invoice book lists have a row to show. The test demands at
// least one row in each list.
class ListCaptions : public test::LinedCompany
{
protected:
    static constexpr int situacija = 5;
    static constexpr int brojRacuna = 7;
    // Stored as year-month-day text, while the lists must show 28.12.2026. A day above 12 cannot
    // pass for a month, so a swapped day and month would show.
    static inline const QString datumRacuna = QStringLiteral("2026-12-28");

    void SetUp() override
    {
        test::LinedCompany::SetUp();
        addRow(QStringLiteral("SITUACIJE"), { { "SKLADISTE", skladiste }, { "GODINA", godina }, { "BROJ", situacija },
                                                { "PARTNER", dobavljac }, { "OPIS", QStringLiteral("Kuća Horvat") } });
        // SITUACIJA holds the number of the situation added above, 5, which ties invoice 7 to it.
        // The Form188 case opens that same situation by warehouse, year and number.
        addRow(QStringLiteral("RACUNI"),
            { { "SKLADISTE", skladiste }, { "IRA", 1 }, { "GODINA", godina }, { "BROJ RACUNA", brojRacuna },
                { "DATUM", datumRacuna }, { "DOSPIJECE RACUNA", datumRacuna }, { "SIFRA PARTNERA", dobavljac },
                { "STORNO", 0 }, { "SITUACIJA", situacija } });
        addLines(QStringLiteral("STAVKE_RACUNA"), { { "IRA", 1 }, { "BROJ_RACUNA", brojRacuna } });
        addRow(QStringLiteral("KNJIGE_ULAZNIH_RACUNA"),
            { { "URA", 1 }, { "GODINA", godina }, { "Redni broj", 1 }, { "Račun broj", QStringLiteral("R-38/2026") },
                { "Račun datum", datumRacuna }, { "Dospijeće", datumRacuna }, { "Šifra dobavljača", dobavljac } });
    }

    // Finds a visible window by object name, whether it stands alone or sits inside another
    // top-level window, and returns null if there is none. Hidden ones are passed over because a
    // window closed by an earlier case may still exist, its deletion waiting for the event loop.
    static QWidget *shownWindow(const char *name)
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            // The top-level widget's own name is checked first, since findChild looks only at
            // descendants.
            if (top->objectName() == QLatin1String(name))
                return top;
            if (auto *inside = top->findChild<QWidget *>(QLatin1String(name)); inside && inside->isVisible())
                return inside;
        }
        return nullptr;
    }
};

// The shown captions of a grid, left to right as the user sees them.
QStringList shownCaptions(const kit::BoundGrid &grid)
{
    QStringList captions;
    const QHeaderView *header = grid.horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        // Goes from the place on screen to the model's column, as the two differ once a section is
        // moved: with column 2 moved to the front, visual 0 gives 2. The header's count includes
        // hidden sections, so these are left out below.
        const int c = header->logicalIndex(visual);
        if (!grid.isColumnHidden(c))
            captions << grid.model()->headerData(c, Qt::Horizontal).toString();
    }
    return captions;
}

// Opens each window in turn, finds its grid and checks the order of the captions, the width of
// each shown column and the date in the first row.
TEST_F(ListCaptions, ListsShowCroatianCaptionsWholeInOrderAndDatesAsDates)
{
    const struct
    {
        const char *window;
        std::function<void()> open;
        const char *grid;
        // Shown in this order, others possibly between them.
        std::vector<const char *> captions;
        // The caption of a date column and what its first row shows.
        const char *dateCaption;
        const char *date;
    } cases[] = {
        { "Form91", [] { ledgers::OutgoingInvoicePaymentsWindow::open(); }, "DBGrid1",
            { "Skladište", "Godina", "Broj", "Kupac", "Datum", "Dospijeće", "Iznos" }, "Dospijeće", "28.12.2026" },
        { "Form176", [] { ledgers::PartnerCardsWindow::openCustomerCards(); }, "DataGrid4",
            { "Godina", "Skladište", "Knjiga IRA", "Broj", "Datum" }, "Datum", "28.12.2026" },
        { "Form188", [] { sales::OtvoriSituacijuZaIspravak(skladiste, godina, situacija); }, "DBGrid1",
            { "Dokument", "Broj", "IRA", "Datum" }, "Datum", "28.12.2026" },
        { "Form63", [] { books::IncomingInvoiceBookWindow::open(); }, "DBGrid1",
            { "Osnovica 0%", "Osnovica 5%", "Pretporez ne odbiti 5%", "Osnovica 10%", "Osnovica 13%",
                "Pretporez ne odbiti 13%", "Osnovica 22%", "Osnovica 23%", "Osnovica 25%", "Iznos računa sa porezom",
                "Dospijeće" },
            "Račun datum", "28.12.2026" },
        { "Form112",
            [] {
                // The browser is created on the heap without an owner; the close at the end of the
                // case is what deletes it, through WA_DeleteOnClose.
                auto *browser = new reports::DocumentBrowserWindow(QStringLiteral("Primke"));
                browser->setAttribute(Qt::WA_DeleteOnClose);
                browser->fill();
                browser->show();
            },
            "DBGrid1", { "Datum", "Nabavna vrijednost", "Vrijednost bez poreza" }, "Datum", "05.03.2026" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        c.open();
        QWidget *window = shownWindow(c.window);
        ASSERT_TRUE(window);
        // The situation reads its documents as it is activated.
        test::activate(window->window());
        // Several windows name their grid DBGrid1, so the search stays inside the window just
        // found.
        auto *grid = window->findChild<kit::BoundGrid *>(QLatin1String(c.grid));
        ASSERT_TRUE(grid);
        ASSERT_TRUE(grid->model());
        // The date is read from row 0 below, which needs at least one row.
        ASSERT_GT(grid->model()->rowCount(), 0);

        const QStringList shown = shownCaptions(*grid);
        // The place from which the next caption is sought, one past the last one found. With
        // Godina, Skladište, Opis, Knjiga IRA shown, the first two captions of Form176 are found
        // at 0 and 1 and the third at 3, so the search goes on from 4 and the column between does
        // no harm.
        qsizetype from = 0;
        for (const char *caption : c.captions) {
            // A caption that is missing, or stands only before its predecessor, gives -1, which is
            // below any value of from and fails.
            const qsizetype at = shown.indexOf(QString::fromUtf8(caption), from);
            EXPECT_GE(at, from) << caption << " in " << shown.join(QStringLiteral(" | ")).toStdString();
            // After a miss at + 1 is 0, and the maximum keeps the old position, so the remaining
            // captions are still checked in order.
            from = std::max(from, at + 1);
        }
        const QFontMetrics metrics = grid->horizontalHeader()->fontMetrics();
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            if (grid->isColumnHidden(column))
                continue;
            const QString caption = grid->model()->headerData(column, Qt::Horizontal).toString();
            EXPECT_NE(caption, QStringLiteral("Skladiste"));
            // The width is measured in the header's own font, in which the caption is drawn.
            EXPECT_GE(grid->columnWidth(column), metrics.horizontalAdvance(caption)) << caption.toStdString();
            if (caption == QString::fromUtf8(c.dateCaption)) {
                // Compares the text NumberCells gives for the cell, not the model's raw value,
                // which may still be in the stored form.
                EXPECT_EQ(kit::NumberCells::of(grid)->text(grid->model()->index(0, column)),
                    QString::fromUtf8(c.date));
            }
        }
        // Without this a missing date column would pass unnoticed, as the comparison in the loop
        // would never run. Form63 relies on it most: its "Račun datum" is not among the ordered
        // captions.
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.dateCaption))) << c.dateCaption;
        window->close();
    }
}

} // namespace
