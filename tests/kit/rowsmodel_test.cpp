/*
 * Checks a model filled from database queries when single rows are replaced, updated by key or
 * appended without reading the whole list again, and checks how its columns are captioned. The row
 * tests fill GRUPE_A in a temporary company, load it with kit::showRows, change the model and
 * compare the NAZIV values from top to bottom. Loading again with kit::showRows shows which
 * changes were in the database and which only in the model.
 */
#include "kit/modelrows.h"
#include "kit/rowsmodel.h"
#include "support/tempcompany.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Returns the NAZIV values in row order, reading each row both through index() and through
// record(), so that a changed or moved row seen by only one of them fails. The model's statement
// has to select NAZIV as its second column. A mismatch is reported but does not stop the loop.
QStringList shown(const QSqlQueryModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) {
        // The list and record(row) see the same row.
        EXPECT_EQ(model.index(row, 1).data().toString(), model.record(row).value(QStringLiteral("NAZIV")).toString());
        names << model.record(row).value(QStringLiteral("NAZIV")).toString();
    }
    return names;
}

// One row written anew lands where the order puts it, however far it
// moves; the others keep their order and a new read forgets the change.
TEST(RowsModel, ReplacedRowMovesToItsPlaceInTheOrder)
{
    test::TempCompany company;
    db::Database &db = company.db();
    for (const char *naziv : {"b", "d", "f", "h"})
        db.exec(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES (?)"), {QString::fromUtf8(naziv)});
    const QString sql = QStringLiteral("SELECT SIFRA, NAZIV FROM GRUPE_A ORDER BY NAZIV");
    // A strict less-than that agrees with the statement's ORDER BY for these names; two equal
    // names compare false both ways.
    const auto byName = [](const QSqlRecord &a, const QSqlRecord &b) {
        return a.value(QStringLiteral("NAZIV")).toString() < b.value(QStringLiteral("NAZIV")).toString();
    };
    const struct
    {
        int row;
        const char *naziv;
        // The row's index once it has left its old place. With "d" at row 1 renamed to "g", the
        // others are b, f, h and "g" goes in at 2, not at 3.
        int movedTo;
        QStringList order;
    } cases[] = {
        {1, "a", 0, {"a", "b", "f", "h"}},
        {1, "c", 1, {"b", "c", "f", "h"}},
        {1, "g", 2, {"b", "f", "g", "h"}},
        {0, "z", 3, {"d", "f", "h", "z"}},
        {3, "a", 0, {"a", "b", "d", "f"}},
        {2, "e", 2, {"b", "d", "e", "h"}},
        {0, "h", 2, {"d", "f", "h", "h"}}, // a tie stops at its equal
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.naziv);
        kit::RowsModel model;
        kit::showRows(&model, db.select(sql));
        QSqlRecord values = model.record(c.row);
        const QVariant sifra = values.value(QStringLiteral("SIFRA"));
        values.setValue(QStringLiteral("NAZIV"), QString::fromUtf8(c.naziv));
        // Attached after the first read, so it records only what replaceRow announces.
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);

        EXPECT_EQ(model.replaceRow(c.row, values, byName), c.movedTo);
        EXPECT_EQ(shown(model), c.order);
        // The key shows that the very row that was changed has moved. In the tie case the names
        // alone, "h" and "h", could not tell the two rows apart.
        EXPECT_EQ(model.record(c.movedTo).value(QStringLiteral("SIFRA")), sifra);
        // A row that keeps its index, as "c" at 1 or "e" at 2, must not announce a move.
        EXPECT_EQ(moved.size(), c.movedTo == c.row ? 0 : 1);

        // The new name was never written to the table, so reading again brings back the four
        // inserted ones.
        kit::showRows(&model, db.select(sql));
        EXPECT_EQ(shown(model), (QStringList{"b", "d", "f", "h"}));
    }
}

// Rows replaced one after another each move from where the last left them.
TEST(RowsModel, SeveralReplacementsKeepTheOrder)
{
    test::TempCompany company;
    db::Database &db = company.db();
    // Two digits with a leading zero, "g00" to "g49", make the text order the same as the number
    // order.
    for (int n = 0; n < 50; ++n)
        db.exec(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES (?)"), {QStringLiteral("g%1").arg(n, 2, 10, QLatin1Char('0'))});
    kit::RowsModel model;
    kit::showRows(&model, db.select(QStringLiteral("SELECT SIFRA, NAZIV FROM GRUPE_A ORDER BY NAZIV")));
    const auto byName = [](const QSqlRecord &a, const QSqlRecord &b) {
        return a.value(QStringLiteral("NAZIV")).toString() < b.value(QStringLiteral("NAZIV")).toString();
    };
    QStringList expected = shown(model);
    // Each row number counts in the list as the step before left it. Row 10, "g10", becomes "g99"
    // and goes to the end; row 49 is then that same row and goes to the top as "a"; row 0 is it
    // once more and lands after "g25" as "g25x". Row 20 is by then "g21", since "g10" has left its
    // place, and it becomes a second "g00".
    for (const auto &[row, naziv] : {std::pair{10, "g99"}, std::pair{49, "a"}, std::pair{0, "g25x"}, std::pair{20, "g00"}}) {
        QSqlRecord values = model.record(row);
        // The expected list is worked out without the model: take the old name out, add the new
        // one and sort.
        expected.removeAt(row);
        values.setValue(QStringLiteral("NAZIV"), QString::fromUtf8(naziv));
        expected << QString::fromUtf8(naziv);
        std::stable_sort(expected.begin(), expected.end());
        model.replaceRow(row, values, byName);
        EXPECT_EQ(shown(model), expected) << naziv;
    }
}

// Rows read anew by their key replace their own row where it stands, or
// are appended after the others; the next read forgets both.
TEST(RowsModel, RowsReadAnewReplaceTheirRowOrAreAppended)
{
    test::TempCompany company;
    db::Database &db = company.db();
    for (const char *naziv : {"b", "d", "f"})
        db.exec(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES (?)"), {QString::fromUtf8(naziv)});
    const QString sql = QStringLiteral("SELECT SIFRA, NAZIV FROM GRUPE_A ORDER BY SIFRA");
    kit::RowsModel model;
    QAbstractItemModelTester tester(&model);
    kit::showRows(&model, db.select(sql));
    const int d = model.record(1).value(QStringLiteral("SIFRA")).toInt();
    db.exec(QStringLiteral("UPDATE GRUPE_A SET NAZIV = 'dd' WHERE SIFRA = ?"), {d});
    // Both rows are added after the model was read, so it knows neither; the returned keys serve
    // to read them below.
    const int g = int(db.insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES ('g')")));
    const int h = int(db.insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES ('h')")));
    // The spies start after the first showRows, whose own signals would otherwise be counted.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    // One query brings both kinds of row: the key of "dd" is already at row 1 and is replaced
    // there, while the key of "g" is not in the model and goes to the end, at row 3.
    QSqlQuery changed = db.select(QStringLiteral("SELECT SIFRA, NAZIV FROM GRUPE_A WHERE SIFRA IN (?, ?) ORDER BY SIFRA"),
                                  {d, g});
    model.updateRows(changed, {QStringLiteral("SIFRA")});
    EXPECT_EQ(shown(model), (QStringList{"b", "dd", "f", "g"}));
    QSqlQuery added = db.select(QStringLiteral("SELECT SIFRA, NAZIV FROM GRUPE_A WHERE SIFRA = ?"), {h});
    // The query has to stand on its row before record() holds any values.
    ASSERT_TRUE(added.next());
    EXPECT_EQ(model.appendRow(added.record()), 4);
    EXPECT_EQ(model.record(4).value(QStringLiteral("SIFRA")).toInt(), h);
    // An appended row is replaced and moved as a read one is.
    QSqlRecord renamed = model.record(3);
    // Row 3 is "g", which updateRows appended. Renamed to "a" it comes before "b" and moves to row
    // 0.
    renamed.setValue(QStringLiteral("NAZIV"), QStringLiteral("a"));
    EXPECT_EQ(model.replaceRow(3, renamed, [](const QSqlRecord &a, const QSqlRecord &b) {
        return a.value(QStringLiteral("NAZIV")).toString() < b.value(QStringLiteral("NAZIV")).toString();
    }), 0);
    EXPECT_EQ(shown(model), (QStringList{"a", "b", "dd", "f", "h"}));
    EXPECT_EQ(reset.size(), 0);
    // One insertion each for "g" and "h"; replacing "dd" and moving the renamed row must not count
    // as insertions.
    EXPECT_EQ(inserted.size(), 2);

    // The table holds "dd", "g" and "h", so these stay after a new read, in the order of SIFRA;
    // the name "a" was only in the model and is gone.
    kit::showRows(&model, db.select(sql));
    EXPECT_EQ(shown(model), (QStringList{"b", "dd", "f", "g", "h"}));
}

} // namespace

namespace {

// The columns of a grid are captioned as the statement or the design
// writes them, whatever letters the engine gives the names.
TEST(ShownRows, ColumnsAreCaptionedAsWritten)
{
    test::TempCompany company;
    db::Database &db = company.db();
    // An alias keeps the letters it is written in, "Naziv" or "artikal". SELECT * names no
    // columns, so the caption of column 8 cannot come from the statement's text.
    const struct
    {
        const char *sql;
        // When false, showRows gets an empty string and has only the query to go by.
        bool passWritten; // the statement as written goes with its query
        int column;
        const char *caption;
    } cases[] = {
        {"SELECT SIFRA, NAZIV FROM GRUPE_A", false, 1, "NAZIV"},
        {"SELECT NAZIV AS Naziv, SIFRA FROM GRUPE_A", false, 0, "Naziv"},
        {"SELECT * FROM KORISNICI", false, 8, "Izmjena cijena"},
        {"SELECT NAZIV AS \"Tip kontakta\" FROM KONTAKTI_TIPOVI_UPISA", true, 0, "Tip kontakta"},
        {"SELECT NAZIV AS artikal FROM ARTIKLI", false, 0, "artikal"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        QSqlQueryModel model;
        const QString sql = QString::fromUtf8(c.sql);
        kit::showRows(&model, db.select(sql), c.passWritten ? sql : QString());
        EXPECT_EQ(model.headerData(c.column, Qt::Horizontal).toString(), QString::fromUtf8(c.caption));
    }
}

} // namespace
