// Every item grid of the windows the menus open, and the smaller grids of
// the code lists, reads like the print: its shown columns carry their
// captions in order, no column shows under the
// name a statement gives it, each number shows the decimals of its
// column's format, no fewer and no more, and reads back as the number
// stored, and every text fits its column.
#include "core/numberformat.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/numbercells.h"
#include "masterdata/contactswindow.h"
#include "masterdata/tableeditordialog.h"
#include "stock/packaging/articlepackagingwindow.h"
#include "support/linedcompany.h"
#include "support/onscreen.h"

#include <QHeaderView>
#include <QTableView>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

using namespace velto;

namespace {

// The number formats of the columns: amounts, prices and percentages;
// quantities; ordinal and lot numbers. Null for text.
constexpr const char *amount = "#,##0.00";
// At least two decimals and at most three: 1,5 shows as 1,50 and 0,123456789 as 0,123.
constexpr const char *quantity = "#,##0.00#";
// Has no decimal point, so both decimal counts below come out as 0 and no decimals may show.
constexpr const char *whole = "0";

// One expected column. With a null format only the caption and the width are checked, not the
// decimals or the number.
struct Column
{
    const char *caption;
    const char *format = nullptr;
};

// The object names of a window and of a grid in it, with the captions expected from left to right.
// Hidden columns are not listed.
struct Grid
{
    const char *window;
    const char *grid;
    std::vector<Column> columns;
};

// The two currency columns go in between the quantity and the invoice price, so the list has 26
// columns with them and 24 without. The order of the insert calls is the order on the screen.
std::vector<Column> receivingArticles(bool inCurrency)
{
    std::vector<Column> columns { { "Rbr", whole }, { "Naziv" }, { "Šifra" }, { "Jmj" }, { "Količina", quantity } };
    if (inCurrency)
        columns.insert(columns.end(), { { "Fakt. cijena val.", amount }, { "Fakt. vrijednost val.", amount } });
    columns.insert(columns.end(),
        { { "Fakt. cijena", amount }, { "Fakt. vrijednost", amount }, { "Rabat %", amount }, { "Rabat", amount },
            { "Neto fakt. cijena", amount }, { "Neto fakt. vrijednost", amount }, { "Carina %", amount },
            { "Carina", amount }, { "Špedicija %", amount }, { "Špedicija", amount }, { "Zav. trošak %", amount },
            { "Zav. trošak", amount }, { "Nab. cijena", amount }, { "Nab. vrijednost", amount }, { "RUC %", amount },
            { "RUC", amount }, { "Prod. cijena", amount }, { "Prod. vrijednost", amount }, { "MP marža %", amount } });
    return columns;
}

// Shared by four grids that must look alike. It and the lists below are built in the order they
// are written, so they have to stand above grids, which copies them.
const std::vector<Column> stockLines { { "Naziv" }, { "Šifra" }, { "Primka", whole }, { "Količina", quantity },
    { "Nab. cijena", amount }, { "Nab. vrijednost", amount }, { "Cijena", amount }, { "Vrijednost", amount } };

// The closing columns common to the first two grids of Form24; each puts its own leading columns
// in front with the operator below.
const std::vector<Column> salesFigures { { "Cijena", amount }, { "Vrijednost", amount }, { "Rabat %", amount },
    { "Rabat", amount }, { "Cijena s rab.", amount }, { "Iznos", amount }, { "PDV %", amount }, { "PDV", amount },
    { "Ukupno", amount }, { "Opis" } };

// Takes the first list by value and adds to that copy, so the shared lists stay unchanged. A bare
// braced list can't stand beside an operator, which is why the callers spell out the vector type.
std::vector<Column> operator+(std::vector<Column> first, const std::vector<Column> &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Without an ordinal number column, unlike most of the grids that list document lines.
const std::vector<Column> workOrderCosts { { "Opis" }, { "Količina", quantity }, { "Cijena troška", amount },
    { "Vrijednost troška", amount } };

// With every right: no column hidden from the user.
const std::vector<Grid> grids {
    { "Form17", "DBGrid1", receivingArticles(true) },
    { "Form17", "DBGrid2",
        { { "Rbr", whole }, { "Ambalaža" }, { "Jmj" }, { "Količina", quantity }, { "Cijena", amount },
            { "Vrijednost", amount } } },
    { "Form24", "DBGrid1",
        std::vector<Column> { { "Rbr", whole }, { "Naziv" }, { "Šifra" }, { "Primka", whole }, { "Količina", quantity },
            { "Jmj" }, { "Nab. cijena", amount }, { "Nab. vrijednost", amount }, { "RUC %", amount },
            { "RUC", amount } }
            + salesFigures },
    { "Form24", "DBGrid2",
        std::vector<Column> { { "Rbr", whole }, { "Naziv" }, { "Količina", quantity }, { "Jmj" } } + salesFigures },
    { "Form24", "DBGrid3",
        { { "Rbr", whole }, { "Ambalaža" }, { "Vrsta" }, { "Količina", quantity }, { "Jmj" }, { "Cijena", amount },
            { "Vrijednost", amount }, { "Ukupno", amount } } },
    { "Form85", "DBGrid1",
        { { "Naziv" }, { "Šifra" }, { "Primka", whole }, { "Količina", quantity }, { "Jmj" }, { "Nab. cijena", amount },
            { "Nab. vrijednost", amount }, { "Cijena", amount }, { "Vrijednost", amount } } },
    // The products in a foreign currency are never shown.
    { "Form57", "DBGrid1", receivingArticles(false) },
    { "Form57", "DBGrid2",
        { { "Naziv" }, { "Šifra" }, { "Količina", quantity }, { "Nab. cijena", amount }, { "Nab. vrijednost", amount },
            { "Prod. cijena", amount }, { "Prod. vrijednost", amount } } },
    { "Form57", "DBGrid3", workOrderCosts },
    { "Form152", "DBGrid1", receivingArticles(false) },
    { "Form152", "DBGrid2",
        { { "Naziv" }, { "Šifra" }, { "Količina", quantity }, { "Nab. cijena", amount }, { "Nab. vrijednost", amount },
            { "Prod. cijena", amount }, { "Prod. vrijednost", amount }, { "Primka", whole }, { "Složeni artikal" } } },
    { "Form152", "DBGrid3",
        { { "Opis" }, { "Količina", quantity }, { "Nab. cijena", amount }, { "Nab. vrijednost", amount },
            { "Složeni artikal" } } },
    { "Form13", "DBGrid1",
        { { "Rbr", whole }, { "Naziv" }, { "Primka", whole }, { "Količina", quantity }, { "Nab. cijena", amount },
            { "Nab. vrijednost", amount }, { "Cijena", amount }, { "Vrijednost", amount }, { "Odr. cijena", amount },
            { "Odr. vrijednost", amount }, { "MP marža %", amount }, { "Šifra" } } },
    { "Form47", "DBGrid1",
        { { "Naziv" }, { "Šifra" }, { "Primka", whole }, { "Nab. cijena", amount }, { "Cijena", amount },
            { "Knjižna količina", quantity }, { "Knjižna vrijednost", amount }, { "Stvarna količina", quantity },
            { "Stvarna vrijednost", amount } } },
    { "Form144", "DBGrid1", stockLines },
    { "Form154", "DBGrid1", stockLines },
    { "Form190", "DBGrid1", stockLines },
    { "Form192", "DBGrid1", stockLines },
    { "Form16", "DBGrid1",
        { { "Naziv" }, { "Šifra" }, { "Primka", whole }, { "Količina", quantity }, { "Stara cijena", amount },
            { "Nova cijena", amount }, { "Razlika", amount } } },
    { "Form115", "DBGrid1",
        { { "Šifra" }, { "Artikal/Usluga" }, { "Kol", quantity }, { "Jmj" }, { "Cijena", amount },
            { "Ukupno", amount } } },
    // The code lists'.
    { "Form118", "DBGrid1", { { "Datum" }, { "Napomena" }, { "Tip kontakta" } } },
    { "Form132", "DBGrid1", { { "datum" }, { "tečaj" } } },
    { "Form84", "DBGrid1", { { "Rbr" }, { "Naziv" } } },
    { "Form5", "DBGrid1", { { "Sifra" }, { "Naziv" }, { "Kolicina", quantity } } },
    { "Form184", "DBGrid1", { { "Naziv" }, { "Jmj" }, { "Cijena", amount }, { "Kolicina", quantity } } },
};

// The most decimals a format shows.
int decimalsOf(const char *format)
{
    // For "#,##0.00#" the point is at index 5 of 9 characters, so 9 - 5 - 1 = 3. Every character
    // after the point counts, whether 0 or #.
    const QString f = QString::fromLatin1(format);
    const qsizetype point = f.indexOf(u'.');
    return point < 0 ? 0 : int(f.size() - point - 1);
}

// The decimals a format always shows.
int leastDecimalsOf(const char *format)
{
    // Only the zeros after the point are counted: "#,##0.00#" leaves "00#", which gives 2, while
    // the # stands for a decimal that may be dropped.
    const QString f = QString::fromLatin1(format);
    const qsizetype point = f.indexOf(u'.');
    return point < 0 ? 0 : int(f.mid(point + 1).count(u'0'));
}

// Counts what follows the comma, the decimal mark on the screen: "1.250,123" gives 3 and "12"
// gives 0. The text must end with its digits, as a unit or sign after them would be counted too.
int decimalsShown(const QString &text)
{
    const qsizetype comma = text.indexOf(u',');
    return comma < 0 ? 0 : int(text.size() - comma - 1);
}

// Adds to the company of the base class the rows and settings that the code list grids need, and
// opens those windows that the menu run does not cover by itself.
class GridColumnsShown : public test::LinedCompany
{
protected:
    void SetUp() override
    {
        // Long stored values, as prices with tax and averaged prices have.
        fractions = { 19.883720930232558, 2.970770693, 1.251250001, 1250.123456789, 0.123456789 };
        // The fractions are assigned before the base class sets up its company, so they are in
        // place for whatever lines it writes. The rows added afterwards need its database and its
        // article, service and supplier.
        test::LinedCompany::SetUp();
        state().SpecifikacijeUsluga = true;
        // The test demands at least one row in each grid it lists, so the rows added from here on
        // fill grids that would otherwise be empty.
        addRow(QStringLiteral("USLUGE_SPECIFIKACIJA_ARTIKALA"), { { "USLUGA", usluga }, { "ARTIKAL", artikal } });
        addRow(QStringLiteral("KONTAKTI"), { { "PARTNER", dobavljac }, { "NAPOMENA", QStringLiteral("Ponuda za kavu") } });
        addRow(QStringLiteral("ARTIKLI_KONFIGURACIJA_DODATNI_PODACI"),
            { { "Sifra", artikal }, { "Naziv", QStringLiteral("Boja: smeđa") } });
        // Every article gets a packaging row, so the grid has one whichever article the window
        // shows first. The quantity is 0.123456789, far more decimals than the column may show.
        db().exec(QStringLiteral("INSERT INTO ARTIKLI_AMBALAZA (Artikal, Ambalaza, Kolicina) SELECT SIFRA, ?, ? FROM ARTIKLI"),
            { ambalaza, fractions.last() });
    }

    // The code lists' windows opened from other windows' buttons: the
    // contacts of the partner, the packaging of the articles, the article's
    // additional data.
    void openCodeListGrids()
    {
        // The contacts window is opened by a static call and then found again among the top-level
        // windows. Its combo is set to the supplier whose contact SetUp added, as the list is that
        // of the chosen partner.
        masterdata::ContactsWindow::open();
        stock::ArticlePackagingWindow::prikazi();
        (new masterdata::TableEditorDialog(int(artikal)))->show();
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *contacts = qobject_cast<masterdata::ContactsWindow *>(window))
                contacts->partnerCombo->setCurrentText(QStringLiteral("Dobavljač d.o.o."));
    }
};

// Opens all the windows first and only then looks at them, matching each visible one against the
// table by object name. A tally kept on the way shows in the end whether each listed grid was
// really seen.
TEST_F(GridColumnsShown, EveryItemGridShowsItsCaptionsAndFormats)
{
    QObject context;
    // Must exist before the windows are opened, so that no modal message stops the run. It also
    // collects the message texts, which are printed if the opening fails and often tell why.
    test::MessageLog dialogs({}, [](QWidget *dialog) {
        if (auto *modal = qobject_cast<QDialog *>(dialog))
            modal->reject();
        else
            dialog->close();
    });
    ASSERT_TRUE(openEveryWindowWithLines(menuItems(context))) << dialogs.texts.join(u'\n').toStdString();
    openCodeListGrids();

    // Keyed by window and grid name, as in "Form24 DBGrid2". Without it a window that never opened
    // would simply match nothing and go unnoticed.
    QHash<QString, int> looked;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        SCOPED_TRACE(window->objectName().toStdString());
        // The whole code list as one table heads its columns by the names
        // its statement gives them, as it is meant to.
        if (window->objectName() != QLatin1String("Form70")) {
            EXPECT_EQ(test::columnNamesShown(window).join(QStringLiteral(", ")).toStdString(), "");
        }
        // The loop goes on after a match, because one window can have several entries: Form24 has
        // three grids.
        for (const Grid &expected : grids) {
            if (window->objectName() != QLatin1String(expected.window))
                continue;
            SCOPED_TRACE(expected.grid);
            auto *grid = window->findChild<kit::BoundGrid *>(QLatin1String(expected.grid));
            ASSERT_TRUE(grid);
            const QAbstractItemModel &rows = *grid->model();
            // The cells below are read from the first row, so an empty grid ends the test here.
            ASSERT_GT(rows.rowCount(), 0);
            ++looked[QStringLiteral("%1 %2").arg(QLatin1String(expected.window), QLatin1String(expected.grid))];

            QStringList captions;
            QList<int> shown;
            // Captions are gathered in the order of the model's columns, and shown keeps each
            // one's model index. If column 0 were hidden, the first expected caption would belong
            // to index 1, so the two numberings must not be mixed.
            for (int c = 0; c < rows.columnCount(); ++c)
                if (!grid->isColumnHidden(c)) {
                    captions << rows.headerData(c, Qt::Horizontal).toString();
                    shown << c;
                }
            QStringList expectedCaptions;
            for (const Column &column : expected.columns)
                expectedCaptions << QString::fromUtf8(column.caption);
            // Has to stop the test on a difference, since the loop below uses one position for
            // both lists. Equal joined texts mean equally many columns, because no expected
            // caption contains the separator.
            ASSERT_EQ(captions.join(QStringLiteral(" | ")).toStdString(),
                expectedCaptions.join(QStringLiteral(" | ")).toStdString());

            for (qsizetype i = 0; i < shown.size(); ++i) {
                const Column &column = expected.columns[size_t(i)];
                SCOPED_TRACE(column.caption);
                const QModelIndex cell = rows.index(0, shown[i]);
                // The text as the grid's NumberCells formats it, not the raw value of the model,
                // which is compared with it further down.
                const QString text = kit::NumberCells::of(grid)->text(cell);
                // Measured in the grid's own font and strictly wider, so the text never fills the
                // column to its very edge. The caption's width is not part of this.
                EXPECT_GT(grid->columnWidth(shown[i]), grid->fontMetrics().horizontalAdvance(text))
                    << text.toStdString();
                // Text columns have no format, and a null cell holds no number to compare.
                if (!column.format || cell.data().isNull())
                    continue;
                // Together the two checks give a range: exactly two decimals for an amount, two or
                // three for a quantity, none for a whole number.
                EXPECT_LE(decimalsShown(text), decimalsOf(column.format)) << text.toStdString();
                EXPECT_GE(decimalsShown(text), leastDecimalsOf(column.format)) << text.toStdString();
                // Reads the text back with the program's own number reader, so the thousands and
                // decimal marks are checked too. An empty result means the shown text is no number
                // for it.
                const std::optional<double> read = core::readNumber(text);
                ASSERT_TRUE(read) << text.toStdString();
                // Allows half a unit of the last decimal that may show: 0.005 for an amount,
                // 0.0005 for a quantity, 0.5 for a whole number. 19.883720930232558 shown as 19,88
                // is off by about 0.0037 and passes; 19,89 would be off by 0.0063 and fail. The
                // added 1e-9 covers the rounding of doubles at an exact half.
                EXPECT_NEAR(*read, cell.data().toDouble(), 0.5 * std::pow(10.0, -decimalsOf(column.format)) + 1e-9)
                    << text.toStdString();
            }
        }
    }
    // Each entry of the table must have been met at least once in a visible window.
    for (const Grid &expected : grids)
        EXPECT_GT(
            looked.value(QStringLiteral("%1 %2").arg(QLatin1String(expected.window), QLatin1String(expected.grid))), 0)
            << expected.window << " " << expected.grid;
}

} // namespace
