// "Partneri tablično" and "Artikli tablično": the code lists as one table
// that only shows, read anew in the order of a clicked header.

#include "kit/boundgrid.h"
#include "kit/statustext.h"
#include "masterdata/basedatatablewindow.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

using namespace velto;

namespace {

class BaseDataTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state() = ProgramState();
        state().PutanjaBaze = company.location();
        db::Database &db = company.db();
        db.exec(QStringLiteral("INSERT INTO GRUPE_A (SIFRA, NAZIV) VALUES (7, 'Alkohol'), (8, 'Napici')"));
        // Banane name a group and a tax group that have no row.
        db.exec(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, JED_M, GRUPA_A, GRUPA_P, MIN_ZAL, OPIS) VALUES "
                               "('Šljivovica', 'l', 7, ?, 5, '003'), ('Banane', 'kg', 99, 12345, 10, '002'), "
                               "('Čaj', 'kom', 8, ?, 1.5, '001')"),
                {test::pdv, test::pdv});
        db.exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV, ADRESA, MJESTO, TELEFON, \"MB/JMBG\", OSTALO) VALUES "
                               "('Alfa', 'Ilica 1', 'Zagreb', '01', '3', 'b'), "
                               "('Cvijet', 'Ulica 2', 'Osijek', '031', '1', 'c'), "
                               "('Čakovec d.o.o.', 'Trg 3', 'Zadar', '023', '2', 'a')"));
    }

    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == u"Form70")
                w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state() = ProgramState();
    }

    // The Form70 windows open, in the order they were made.
    static QList<masterdata::BaseDataTableWindow *> tables()
    {
        QList<masterdata::BaseDataTableWindow *> open;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *t = qobject_cast<masterdata::BaseDataTableWindow *>(w); t && t->isVisible())
                open << t;
        return open;
    }

    // The column's values in the fixture's rows (the template's own
    // partners left out), in the order shown.
    static QStringList column(const masterdata::BaseDataTableWindow &window, int c)
    {
        static const QStringList fixture{"Šljivovica", "Banane", "Čaj", "Alfa", "Cvijet", "Čakovec d.o.o.", "Beta"};
        const QAbstractItemModel *rows = window.grid->model();
        QStringList values;
        for (int r = 0; r < rows->rowCount(); ++r)
            if (fixture.contains(rows->index(r, 0).data().toString()))
                values << rows->index(r, c).data().toString();
        return values;
    }

    static QStringList captions(const masterdata::BaseDataTableWindow &window)
    {
        QStringList shown;
        for (int c = 0; c < window.grid->model()->columnCount(); ++c)
            if (!window.grid->isColumnHidden(c))
                shown << window.grid->model()->headerData(c, Qt::Horizontal).toString();
        return shown;
    }

    test::TempCompany company;
};

// Each opening is a window of its own on its whole list by name, under the
// columns' captions, that takes no typing.
TEST_F(BaseDataTables, EachOpeningIsAWindowOfItsOwnOnTheWholeList)
{
    QLabel statusPanel;
    kit::setStatusLabel(&statusPanel);
    masterdata::BaseDataTableWindow::openArticles();
    EXPECT_EQ(kit::statusText(), QStringLiteral(" Artikli tablično"));
    masterdata::BaseDataTableWindow::openArticles();
    masterdata::BaseDataTableWindow::openPartners();
    EXPECT_EQ(kit::statusText(), QStringLiteral(" Partneri tablično"));

    const QList<masterdata::BaseDataTableWindow *> open = tables();
    ASSERT_EQ(open.size(), 3);
    QStringList titles;
    for (const masterdata::BaseDataTableWindow *w : open) {
        titles << w->windowTitle() + u'/' + w->property("Tag").toString();
        EXPECT_EQ(w->grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_FALSE(w->grid->model()->flags(w->grid->model()->index(0, 0)) & Qt::ItemIsEditable);
    }
    titles.sort();
    EXPECT_EQ(titles, (QStringList{"Artikli tablično/Artikli", "Artikli tablično/Artikli",
                                   "Partneri tablično/Partneri"}));
    for (const masterdata::BaseDataTableWindow *w : open) {
        if (w->table == masterdata::BaseDataTable::Artikli) {
            EXPECT_EQ(captions(*w), (QStringList{"NAZIV", "JM", "GRUPA ARTIKLA", "GRUPA POREZA", "MINIMALNA ZALIHA",
                                                 "ŠIFRA"}));
            // An article without a group or tax group row is listed all the same.
            EXPECT_EQ(column(*w, 0), (QStringList{"Banane", "Čaj", "Šljivovica"}));
            EXPECT_EQ(column(*w, 2), (QStringList{"", "Napici", "Alkohol"}));
            EXPECT_EQ(column(*w, 3), (QStringList{"", "PDV", "PDV"}));
        } else {
            EXPECT_EQ(captions(*w), (QStringList{"NAZIV", "ADRESA", "MJESTO", "TELEFON", "MB/JMBG", "OSTALO"}));
            EXPECT_EQ(column(*w, 0), (QStringList{"Alfa", "Cvijet", "Čakovec d.o.o."}));
        }
    }
    kit::setStatusLabel(nullptr);
}

// A header click reads the rows in its column's order, names by Croatian
// letters; every header sorts, and each window sorts on its own.
TEST_F(BaseDataTables, AHeaderClickSortsByItsColumn)
{
    const struct
    {
        masterdata::BaseDataTable table;
        int column;
        QStringList names; // the first column, in the new order
    } cases[] = {
        {masterdata::BaseDataTable::Artikli, 1, {"Banane", "Čaj", "Šljivovica"}}, // kg, kom, l
        {masterdata::BaseDataTable::Artikli, 2, {"Banane", "Šljivovica", "Čaj"}},
        {masterdata::BaseDataTable::Artikli, 3, {"Banane", "Čaj", "Šljivovica"}},
        {masterdata::BaseDataTable::Artikli, 4, {"Čaj", "Šljivovica", "Banane"}}, // 1.5 before 5 before 10
        {masterdata::BaseDataTable::Artikli, 5, {"Čaj", "Banane", "Šljivovica"}},
        {masterdata::BaseDataTable::Artikli, 0, {"Banane", "Čaj", "Šljivovica"}},
        {masterdata::BaseDataTable::Partneri, 1, {"Alfa", "Čakovec d.o.o.", "Cvijet"}},
        {masterdata::BaseDataTable::Partneri, 2, {"Cvijet", "Čakovec d.o.o.", "Alfa"}},
        {masterdata::BaseDataTable::Partneri, 3, {"Alfa", "Čakovec d.o.o.", "Cvijet"}}, // '01' < '023' < '031'
        {masterdata::BaseDataTable::Partneri, 4, {"Cvijet", "Čakovec d.o.o.", "Alfa"}},
        {masterdata::BaseDataTable::Partneri, 5, {"Čakovec d.o.o.", "Alfa", "Cvijet"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.table) << " column " << c.column);
        masterdata::BaseDataTableWindow window(c.table);
        masterdata::BaseDataTableWindow other(c.table);
        ASSERT_TRUE(window.sortBy(0));
        ASSERT_TRUE(other.sortBy(0));
        const QStringList before = column(other, 0);
        emit window.grid->horizontalHeader()->sectionClicked(c.column);
        EXPECT_EQ(column(window, 0), c.names);
        EXPECT_EQ(column(other, 0), before);
    }
}

// Clicking the same header again reads the rows anew in the same order,
// rows added meanwhile in their place; a column the table has not leaves
// the rows, and a failed reading keeps the rows shown.
TEST_F(BaseDataTables, ClickingAgainReadsAnewAndAFailureKeepsTheRows)
{
    masterdata::BaseDataTableWindow window(masterdata::BaseDataTable::Partneri);
    ASSERT_TRUE(window.sortBy(2));
    company.db().exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV, MJESTO) VALUES ('Beta', 'Pula')"));
    EXPECT_EQ(column(window, 0), (QStringList{"Cvijet", "Čakovec d.o.o.", "Alfa"}));
    ASSERT_TRUE(window.sortBy(2));
    EXPECT_EQ(column(window, 0), (QStringList{"Cvijet", "Beta", "Čakovec d.o.o.", "Alfa"}));
    EXPECT_TRUE(window.sortBy(6));
    EXPECT_EQ(column(window, 2), (QStringList{"Osijek", "Pula", "Zadar", "Zagreb"}));

    company.db().exec(QStringLiteral("ALTER TABLE PARTNERI RENAME COLUMN OSTALO TO OSTALO_STARO"));
    QString told;
    test::whenMessageShown([&told](QMessageBox *box) {
        told = box->text();
        box->accept();
    });
    EXPECT_FALSE(window.sortBy(0));
    EXPECT_FALSE(told.isEmpty());
    EXPECT_EQ(column(window, 2), (QStringList{"Osijek", "Pula", "Zadar", "Zagreb"}));
}

} // namespace
