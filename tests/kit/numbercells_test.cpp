#include "kit/boundgrid.h"
#include "kit/numbercells.h"
#include "kit/numberentry.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

using namespace velto;

namespace {

// A bound grid shows every number with the decimal comma, with the
// decimals it has unless its column is given a format, and every date as
// dates are written, also where no window described its column (a date
// kept as ISO text); other text and whole numbers stand as they are.
TEST(NumberCells, GridCellsShowNumbersInTheCroatianFormat)
{
    const struct
    {
        QVariant value;
        QString format; // of the column; none for the plain number
        const char *shown;
    } cases[] = {
        {38.4, {}, "38,4"},
        {7.76277, {}, "7,76277"},
        {229.2255, {}, "229,2255"},
        {-1250.5, {}, "-1250,5"},
        {0.1 + 0.2, {}, "0,3"},
        {1234.567, QStringLiteral("#,##0.00"), "1.234,57"},
        {QVariant(qlonglong(1250)), QStringLiteral("#,##0.00"), "1.250,00"},
        {QVariant(qlonglong(1250)), {}, "1250"},
        {QStringLiteral("1.5 kg"), QStringLiteral("#,##0.00"), "1.5 kg"},
        {QVariant(), QStringLiteral("#,##0.00"), ""},
        {QStringLiteral("2026-12-28"), {}, "28.12.2026"},
        {QStringLiteral("2026-12-28 00:00:00"), {}, "28.12.2026"},
        {QStringLiteral("2026-12-28 14:05:09"), {}, "28.12.2026 14:05:09"},
        {QDate(2026, 12, 28), {}, "28.12.2026"},
        {QDateTime(QDate(2026, 12, 28), QTime(0, 0)), {}, "28.12.2026"},
        {QStringLiteral("2026-13-40"), {}, "2026-13-40"},
        {QStringLiteral("R-2026-12-28"), {}, "R-2026-12-28"},
    };
    QStandardItemModel model(1, int(std::size(cases)));
    kit::BoundGrid grid;
    grid.setModel(&model);
    for (int c = 0; c < int(std::size(cases)); ++c) {
        model.setData(model.index(0, c), cases[c].value);
        if (!cases[c].format.isEmpty())
            kit::numberFormatColumn(&grid, c, cases[c].format);
    }
    auto *cells = qobject_cast<kit::NumberCells *>(grid.itemDelegate());
    ASSERT_TRUE(cells);
    for (int c = 0; c < int(std::size(cases)); ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(cells->text(model.index(0, c)), QString::fromUtf8(cases[c].shown));
    }
}

// A number column of any view keeps showing numbers so and is typed in a
// number field.
TEST(NumberCells, NumberColumnsShowAndTypeNumbers)
{
    QStandardItemModel model(1, 2);
    model.setData(model.index(0, 0), 38.4);
    model.setData(model.index(0, 1), 38.4);
    QTableView view;
    view.setModel(&model);
    kit::numberColumn(&view, 1);
    auto *cells = qobject_cast<kit::NumberCells *>(view.itemDelegate());
    ASSERT_TRUE(cells);
    EXPECT_EQ(cells->text(model.index(0, 0)), QStringLiteral("38,4"));
    EXPECT_EQ(cells->text(model.index(0, 1)), QStringLiteral("38,4"));

    model.setData(model.index(0, 1), QStringLiteral("38,4"));
    QStyleOptionViewItem option;
    std::unique_ptr<QWidget> editor(cells->createEditor(&view, option, model.index(0, 1)));
    auto *field = qobject_cast<QLineEdit *>(editor.get());
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->findChild<QObject *>(QStringLiteral("keypadDecimalComma")));
}

// A grid fitting its columns widens them to their captions and texts each
// time the rows are read; a column the user widened stays so.
TEST(NumberCells, FittingGridShowsCaptionsAndTextsWhole)
{
    QStandardItemModel model(0, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("neto fakturna vrijednost"), QStringLiteral("artikal")});
    kit::BoundGrid grid;
    grid.setModel(&model);
    grid.setColumns({kit::amountColumn("neto fakturna vrijednost", "neto fakturna vrijednost"),
                     kit::nameColumn("artikal", "artikal")});
    const QFontMetrics metrics = grid.horizontalHeader()->fontMetrics();
    EXPECT_GE(grid.columnWidth(0), metrics.horizontalAdvance(QStringLiteral("neto fakturna vrijednost")));

    const QString name = QStringLiteral("Čokolada za kuhanje s lješnjacima 100 g");
    model.appendRow({new QStandardItem(QStringLiteral("1")), new QStandardItem(name)});
    EXPECT_GE(grid.columnWidth(1), grid.fontMetrics().horizontalAdvance(name));

    grid.setColumnWidth(1, 900);
    model.appendRow({new QStandardItem(QStringLiteral("2")), new QStandardItem(QStringLiteral("Šećer"))});
    EXPECT_EQ(grid.columnWidth(1), 900);
}

} // namespace
