// A grid given its columns shows them under their captions and in their
// number formats, hides the rest, sizes them to their texts with the name
// taking what is left, and keeps all of it whenever its rows are read
// again; the rows keep the values as stored.
#include "kit/boundgrid.h"
#include "kit/modelrows.h"
#include "kit/numbercells.h"
#include "kit/rowsmodel.h"
#include "kit/typedcells.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSqlQueryModel>
#include <QTest>

using namespace velto;

namespace {

constexpr double nabavnaCijena = 19.883720930232558;

class GridColumns : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const qint64 artikal = db().insert(
            QStringLiteral("INSERT INTO ARTIKLI (NAZIV, JED_M) VALUES ('Ulje suncokretovo jestivo 1 l', 'kom')"));
        db().exec(QStringLiteral("INSERT INTO STAVKE_PRIMKE_PRIVREMENO (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, "
                                 "SIFRA, RBR_STAVKE, KOLICINA, NABAVNA_CIJENA, Multiuser_sifra) "
                                 "VALUES (1, 2024, 1, 'ART', ?, 1, 1.25, ?, 7)"),
            { artikal, nabavnaCijena });
        grid.setModel(&rows);
        grid.setColumns(
            { kit::wholeColumn("RBR_STAVKE", "Rbr"), kit::nameColumn("artikal", "Naziv"), kit::textColumn("jmj", "Jmj"),
                kit::quantityColumn("količina", "Količina"), kit::amountColumn("nabavna cijena", "Nab. cijena") });
    }

    void TearDown() override { rows.clear(); }

    db::Database &db() { return company.db(); }

    void read() { kit::showRows(&rows, db().select(statement), statement); }

    QStringList shownCaptions() const
    {
        QStringList captions;
        for (int c = 0; c < rows.columnCount(); ++c)
            if (!grid.isColumnHidden(c))
                captions << rows.headerData(c, Qt::Horizontal).toString();
        return captions;
    }

    QString shown(const char *name)
    {
        return kit::NumberCells::of(&grid)->text(rows.index(0, rows.record().indexOf(QString::fromUtf8(name))));
    }

    const QString statement = QStringLiteral(
        "SELECT S.SKLADISTE, S.RBR_STAVKE, A.NAZIV AS \"artikal\", A.JED_M AS \"jmj\", S.KOLICINA AS \"količina\", "
        "S.NABAVNA_CIJENA AS \"nabavna cijena\", S.Multiuser_sifra FROM STAVKE_PRIMKE_PRIVREMENO S "
        "LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA");
    test::TempCompany company;
    QSqlQueryModel rows;
    kit::BoundGrid grid;
};

TEST_F(GridColumns, ShowCaptionsAndFormatsOverTheStoredValues)
{
    read();
    EXPECT_EQ(shownCaptions(),
        (QStringList { QStringLiteral("Rbr"), QStringLiteral("Naziv"), QStringLiteral("Jmj"),
            QStringLiteral("Količina"), QStringLiteral("Nab. cijena") }));
    EXPECT_EQ(shown("nabavna cijena"), QStringLiteral("19,88"));
    EXPECT_EQ(shown("količina"), QStringLiteral("1,25"));
    EXPECT_EQ(shown("RBR_STAVKE"), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(rows.record(0).value(QStringLiteral("nabavna cijena")).toDouble(), nabavnaCijena);
}

// A grid of document lines numbers its rows by the lines' own ordinal
// column alone, also once the rows are read again; any other grid numbers
// them itself.
TEST_F(GridColumns, TheLinesOwnNumbersStandInForTheGridsRowNumbers)
{
    read();
    EXPECT_TRUE(grid.verticalHeader()->isVisibleTo(&grid)) << "a code of its own is no ordinal";
    grid.setColumns({ kit::ordinalColumn("RBR_STAVKE", "Rbr"), kit::nameColumn("artikal", "Naziv"),
        kit::quantityColumn("količina", "Količina") });
    for (int again = 0; again < 2; ++again) {
        SCOPED_TRACE(again);
        EXPECT_FALSE(grid.verticalHeader()->isVisibleTo(&grid));
        EXPECT_EQ(shown("RBR_STAVKE"), QStringLiteral("1"));
        read();
    }
}

// Rows read again, as a line dialog leaves them, keep the captions, the
// column the window hid and the width the user gave.
TEST_F(GridColumns, RowsReadAgainKeepCaptionsHiddenColumnsAndWidths)
{
    read();
    const int jmj = rows.record().indexOf(QStringLiteral("jmj"));
    const int cijena = rows.record().indexOf(QStringLiteral("nabavna cijena"));
    grid.setColumnVisible(jmj, false);
    grid.setColumnWidth(cijena, 333);
    for (int again = 0; again < 2; ++again) {
        SCOPED_TRACE(again);
        read();
        EXPECT_EQ(shownCaptions(),
            (QStringList { QStringLiteral("Rbr"), QStringLiteral("Naziv"), QStringLiteral("Količina"),
                QStringLiteral("Nab. cijena") }));
        EXPECT_EQ(grid.columnWidth(cijena), 333);
        EXPECT_EQ(shown("nabavna cijena"), QStringLiteral("19,88"));
    }
}

// Every column as wide as its caption and texts, the name taking the rest
// of the grid's width, also when the grid is widened.
TEST_F(GridColumns, ColumnsFitTheirTextsAndTheNameTakesTheRest)
{
    grid.resize(900, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    read();
    const auto fits = [this](int width) {
        int total = 0;
        for (int c = 0; c < rows.columnCount(); ++c) {
            if (grid.isColumnHidden(c))
                continue;
            total += grid.columnWidth(c);
            const QString caption = rows.headerData(c, Qt::Horizontal).toString();
            const QString text = kit::NumberCells::of(&grid)->text(rows.index(0, c));
            EXPECT_GE(grid.columnWidth(c), grid.horizontalHeader()->fontMetrics().horizontalAdvance(caption)) << c;
            EXPECT_GT(grid.columnWidth(c), grid.fontMetrics().horizontalAdvance(text)) << c;
        }
        EXPECT_EQ(total, grid.viewport()->width()) << width;
        // A short column is as wide as its texts, not as a column starts.
        EXPECT_LT(grid.columnWidth(rows.record().indexOf(QStringLiteral("jmj"))),
            grid.horizontalHeader()->defaultSectionSize());
    };
    fits(900);
    grid.resize(1200, 300);
    fits(1200);
}

// Lines added one at a time, as a document's grid takes its new line,
// widen the column whose text a line needs and leave the name the rest;
// a line that needs no more changes no width.
TEST_F(GridColumns, LinesAddedWidenTheColumnsTheirTextsNeed)
{
    kit::RowsModel lines;
    kit::BoundGrid linesGrid;
    linesGrid.setModel(&lines);
    linesGrid.setColumns(
        { kit::wholeColumn("RBR_STAVKE", "Rbr"), kit::nameColumn("artikal", "Naziv"), kit::textColumn("jmj", "Jmj") });
    linesGrid.resize(900, 300);
    linesGrid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&linesGrid));
    kit::showRows(&lines, db().select(statement), statement);
    const auto addLine = [&](int rbr, const char *jedinica) {
        const qint64 artikal = db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, JED_M) VALUES (?, ?)"),
            { QStringLiteral("Sol %1").arg(rbr), QString::fromUtf8(jedinica) });
        db().exec(QStringLiteral("INSERT INTO STAVKE_PRIMKE_PRIVREMENO (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, "
                                 "SIFRA, RBR_STAVKE, KOLICINA, NABAVNA_CIJENA, Multiuser_sifra) "
                                 "VALUES (1, 2024, 1, 'ART', ?, ?, 1, 1, 7)"),
            { artikal, rbr });
        QSqlQuery added = db().select(statement + QStringLiteral(" WHERE S.RBR_STAVKE = ?"), { rbr });
        lines.updateRows(added, { QStringLiteral("RBR_STAVKE") });
    };
    const auto widths = [&] {
        QList<int> shown;
        int total = 0;
        for (int c = 0; c < lines.columnCount(); ++c)
            if (!linesGrid.isColumnHidden(c)) {
                shown << linesGrid.columnWidth(c);
                total += linesGrid.columnWidth(c);
            }
        EXPECT_EQ(total, linesGrid.viewport()->width());
        return shown;
    };
    const int jmj = lines.record().indexOf(QStringLiteral("jmj"));
    const QString wide = QStringLiteral("paket od dvanaest boca");
    ASSERT_LT(linesGrid.columnWidth(jmj), linesGrid.fontMetrics().horizontalAdvance(wide));

    addLine(2, "paket od dvanaest boca");
    ASSERT_EQ(lines.rowCount(), 2);
    EXPECT_GT(linesGrid.columnWidth(jmj), linesGrid.fontMetrics().horizontalAdvance(wide));
    const QList<int> afterWide = widths();
    addLine(3, "kg");
    ASSERT_EQ(lines.rowCount(), 3);
    EXPECT_EQ(widths(), afterWide);
}

// A typed cell opens on its number whole, however few decimals it shows.
TEST_F(GridColumns, TypedCellsOpenOnTheWholeNumber)
{
    QString typed;
    new kit::TypedCells(&rows, &grid, [&typed](int, int, const QString &text) {
        typed = text;
        return true;
    });
    read();
    const QModelIndex cell = grid.model()->index(0, rows.record().indexOf(QStringLiteral("nabavna cijena")));
    EXPECT_EQ(kit::NumberCells::of(&grid)->text(cell), QStringLiteral("19,88"));
    EXPECT_EQ(cell.data(Qt::EditRole).toString(), QStringLiteral("19,8837209302326"));
    EXPECT_TRUE(grid.model()->setData(cell, QStringLiteral("19,8837"), Qt::EditRole));
    EXPECT_EQ(typed, QStringLiteral("19,8837"));
}

// Typed cells show their captions while there are no rows yet, as a new
// document's grid opens, and keep them as the first row comes.
TEST_F(GridColumns, TypedCellsCarryTheirCaptionsBeforeAnyRow)
{
    new kit::TypedCells(&rows, &grid, [](int, int, const QString &) { return true; });
    db().exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = 7"));
    read();
    ASSERT_EQ(rows.rowCount(), 0);
    const QStringList captions { QStringLiteral("Rbr"), QStringLiteral("Naziv"), QStringLiteral("Jmj"),
        QStringLiteral("Količina"), QStringLiteral("Nab. cijena") };
    EXPECT_EQ(shownCaptions(), captions);
    db().exec(QStringLiteral("INSERT INTO STAVKE_PRIMKE_PRIVREMENO (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, "
                             "SIFRA, RBR_STAVKE, KOLICINA, Multiuser_sifra) VALUES (1, 2024, 1, 'ART', 1, 1, 2, 7)"));
    read();
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(shownCaptions(), captions);
}

} // namespace
