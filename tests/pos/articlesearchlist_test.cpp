#include "db/croatian.h"
#include "db/database.h"
#include "db/plannerstatistics.h"
#include "db/transaction.h"
#include "kit/pagedrows.h"
#include "pos/articlesearchlist.h"
#include "pos/tillarticlelist.h"
#include "support/queryplans.h"
#include "support/tempcompany.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

class ArticleSearchListTest : public ::testing::Test
{
protected:
    static constexpr int skladiste = 1;
    static constexpr int godina = 2026;

    db::Database &db() { return company.db(); }

    int article(const QString &naziv, const QString &opis)
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS, GRUPA_P, JED_M) VALUES (?, ?, ?, 'kom')"),
            { naziv, opis.isEmpty() ? QVariant() : QVariant(opis), test::pdv }));
    }

    void lot(int artikal, int brojPrimke, int year = godina)
    {
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "KOLICINA_PRIVREMENO) VALUES (?, ?, ?, ?, 1, 1)"),
            { skladiste, year, brojPrimke, artikal });
    }

    test::TempCompany company;
};

// The search list over a few rows: typing, the arrows and a code chosen by
// the program find their row; a new list replaces the rows whole.
TEST_F(ArticleSearchListTest, TypingArrowsAndCodesChooseTheirRow)
{
    const int caj = article(QStringLiteral("Čaj"), {});
    const int mlijeko = article(QStringLiteral("Mlijeko"), {});
    const int mlinci = article(QStringLiteral("Mlinci"), {});
    const int sol = article(QStringLiteral("Sol"), {});
    for (const int artikal : { caj, mlijeko, mlinci })
        lot(artikal, 1);
    lot(sol, 1, godina - 1);
    pos::ArticleSearchList search;
    QAbstractItemModelTester tester(search.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    search.read(db(), pos::articleSearchRows(pos::ArticleListForm::LotsOfTheYear, {}, skladiste, godina));
    search.show();
    search.setFocus();

    QTest::keyClicks(search.textLine(), QStringLiteral("mli"));
    EXPECT_EQ(search.boundValue().toInt(), mlijeko);
    EXPECT_EQ(search.textLine()->text(), QStringLiteral("mli")) << "typing keeps what was typed";
    QTest::keyClick(search.textLine(), Qt::Key_Down);
    EXPECT_EQ(search.boundValue().toInt(), mlinci);
    EXPECT_EQ(search.textLine()->text(), QStringLiteral("Mlinci"));
    QTest::keyClick(search.textLine(), Qt::Key_Down); // the last row stays
    EXPECT_EQ(search.currentRow(), 2);

    search.setBoundValue(caj);
    EXPECT_EQ(search.currentRow(), 0);
    EXPECT_EQ(search.textLine()->text(), QStringLiteral("Čaj"));
    search.setBoundValue(sol); // not in this year's list
    EXPECT_EQ(search.currentRow(), -1);
    EXPECT_TRUE(search.textLine()->text().isEmpty());
    EXPECT_TRUE(search.boundValue().isNull());

    search.read(db(),
        pos::articleSearchRows(pos::ArticleListForm::LotsOfTheYear, {}, skladiste, godina - 1));
    EXPECT_EQ(search.rows()->rowCount(), 1);
    EXPECT_EQ(search.list()->model()->index(0, search.list()->modelColumn()).data().toString(), QStringLiteral("Sol"));
    EXPECT_EQ(search.rowOf(mlijeko), -1);
}

// A shop's list, longer than a page: 250 articles of five kinds with a lot
// of the year, every seventh only of the year before; codes in another
// order than the names. The statistics are gathered, as the program has
// them.
class LongArticleSearchList : public ArticleSearchListTest
{
protected:
    void SetUp() override
    {
        const QStringList kinds { QStringLiteral("Sok"), QStringLiteral("Čaj"), QStringLiteral("Žito"),
            QStringLiteral("Mlijeko"), QStringLiteral("Cedevita") };
        db::Transaction transaction(db());
        for (int i = 0; i < 250; ++i) {
            const int artikal = article(QStringLiteral("%1 %2").arg(kinds.at(i % 5)).arg(i, 3, 10, QChar(u'0')),
                QStringLiteral("K%1").arg((i * 37) % 250, 3, 10, QChar(u'0')));
            lot(artikal, 1 + i % 3, i % 7 == 6 ? godina - 1 : godina);
        }
        transaction.commit();
        db::refreshPlannerStatistics(db());
        if (!db().onServer())
            db().exec(QStringLiteral("ANALYZE"));
    }

    // The list read whole, in the order of its naming: the codes and the
    // shown names.
    QList<std::pair<int, QString>> whole(const QString &naming)
    {
        const pos::ArticleListSql list
            = pos::articleListSql(pos::ArticleListForm::LotsOfTheYear, naming, skladiste, godina);
        const QString order = naming == pos::namingOf(pos::ArticleOrder::CodeFirst)
            ? QStringLiteral(" ORDER BY CROATIAN_KEY(COALESCE(OPIS, '')), CROATIAN_KEY(NAZIV)")
            : QStringLiteral(" ORDER BY CROATIAN_KEY(NAZIV)");
        QSqlQuery q = db().exec(db::withCroatianKeys(list.sql + order), list.values);
        QList<std::pair<int, QString>> rows;
        while (q.next())
            rows.append({ q.value(QStringLiteral("SIFRA")).toInt(), q.value(QStringLiteral("NAZIV1")).toString() });
        return rows;
    }

    QList<std::pair<int, QString>> shown(pos::ArticleSearchList &search)
    {
        QList<std::pair<int, QString>> rows;
        const kit::PagedRows *paged = search.rows();
        for (int row = 0; row < paged->rowCount(); ++row) {
            const QSqlRecord r = paged->record(row);
            rows.append({ r.value(QStringLiteral("SIFRA")).toInt(), r.value(QStringLiteral("NAZIV1")).toString() });
        }
        return rows;
    }
};

// The list reads the first page as it opens and the next as it is
// scrolled to its end, as the whole list has them; a typed name lands on
// the first article whose name begins with it, beyond the pages read too,
// and a name no article has leaves the list where it stood, its article
// chosen; the other naming (Pause) reads its own order.
TEST_F(LongArticleSearchList, ShowsWhatTheWholeListHolds)
{
    constexpr int page = kit::PagedRows::pageSize;
    const QString byName = pos::namingOf(pos::ArticleOrder::NameFirst);
    const QString byCode = pos::namingOf(pos::ArticleOrder::CodeFirst);
    pos::ArticleSearchList search;
    search.resize(300, 400);
    search.show();
    search.setFocus();
    const auto first = [&](const QList<std::pair<int, QString>> &rows, const QString &typed) {
        for (const auto &row : rows)
            if (row.second.startsWith(typed, Qt::CaseInsensitive))
                return row.first;
        return 0;
    };

    for (const QString &naming : { byName, byCode }) {
        SCOPED_TRACE(naming.toStdString());
        const QList<std::pair<int, QString>> all = whole(naming);
        ASSERT_GT(all.size(), 2 * page);
        search.read(db(), pos::articleSearchRows(pos::ArticleListForm::LotsOfTheYear, naming, skladiste, godina));
        EXPECT_EQ(shown(search), all.mid(0, page)) << "the first page";

        QApplication::processEvents();
        QScrollBar *bar = search.list()->verticalScrollBar();
        bar->setValue(bar->maximum());
        QApplication::processEvents();
        EXPECT_EQ(shown(search), all.mid(0, 2 * page)) << "the next page, scrolled to";

        // Typed key by key, the whole list chooses the first article
        // whose name begins with the letters so far, and keeps its choice
        // where none does.
        for (const char *typed : { "Sok 24", "mlijeko 1", "Pivo", "K02", "K024 - ", "Sok 245 - K", "Sok 2450" }) {
            SCOPED_TRACE(typed);
            const QString text = QString::fromUtf8(typed);
            int chosen = search.boundValue().toInt();
            for (qsizetype letters = 1; letters <= text.size(); ++letters)
                if (const int found = first(all, text.left(letters)))
                    chosen = found;
            search.textLine()->clear();
            QTest::keyClicks(search.textLine(), text.chopped(1));
            QApplication::processEvents();
            const QString topName = search.list()->indexAt(QPoint(1, 1)).data().toString();
            QTest::keyClicks(search.textLine(), text.right(1));
            EXPECT_EQ(search.textLine()->text(), text);
            EXPECT_EQ(search.boundValue().toInt(), chosen);
            if (!first(all, text)) {
                QApplication::processEvents();
                EXPECT_EQ(search.list()->indexAt(QPoint(1, 1)).data().toString(), topName)
                    << "a name none has leaves the list where it stood";
            }
        }
    }
}

// Each page of every form of the list, in each naming, reads the articles
// along the naming's index with a limit and asks their lots and bills of
// materials by the article, on either engine: no statement reads the
// articles or lots whole or sorts them.
TEST_F(LongArticleSearchList, EveryPageReadsAlongTheNamingsIndex)
{
    for (const pos::ArticleListForm form : { pos::ArticleListForm::LotsOfTheYear,
             pos::ArticleListForm::StockOrBillOfMaterials, pos::ArticleListForm::StockOrBillOfMaterialsPriced })
        for (const char *naming : { "po nazivu", "po nazivu i šifri", "po šifri i nazivu" }) {
            SCOPED_TRACE(std::string(naming) + ", " + std::to_string(int(form)));
            const kit::PagedList list = pos::articleSearchRows(form, QString::fromUtf8(naming), skladiste, godina);
            for (const auto &[sql, values] : kit::PagedRows::pageStatements(list))
                EXPECT_EQ(test::pageFaults(db(), sql, values), "") << sql.toStdString();
        }
}

} // namespace
