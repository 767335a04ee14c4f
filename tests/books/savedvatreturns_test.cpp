// The saved VAT returns of the year: every form's returns listed with their
// form and periods, each previewed on its own form's layout and deleted
// from its own table, whatever today's date.

#include "books/savedvatreturnswindow.h"
#include "books/vatreturnform.h"
#include "db/designindexes.h"
#include "db/database.h"
#include "reports/printfixture.h"
#include "support/gui.h"
#include "support/pdftext.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <vector>

using namespace velto;

namespace {

class SavedVatReturns : public test::PrintFixture
{
public:
    void SetUp() override
    {
        PrintFixture::SetUp();
        // January and February on the older form, March on the later one,
        // and a return of the year before.
        spremi(books::ObrazacPdv::Od2006, 2012, QDate(2012, 1, 1), QDate(2012, 1, 31), "111,11");
        spremi(books::ObrazacPdv::Od2006, 2012, QDate(2012, 2, 1), QDate(2012, 2, 29), "222,22");
        spremi(books::ObrazacPdv::Od2012, 2012, QDate(2012, 3, 1), QDate(2012, 3, 31), "333,33");
        spremi(books::ObrazacPdv::Od2006, 2011, QDate(2011, 12, 1), QDate(2011, 12, 31), "444,44");
    }

    void spremi(books::ObrazacPdv obrazac, int godina, const QDate &od, const QDate &doDana, const char *ii1)
    {
        QHash<QString, QString> polja;
        for (const QString &polje : books::poljaIznosa(obrazac))
            polja.insert(polje, QStringLiteral("0,00"));
        polja[QStringLiteral("Text_II_1_O")] = QLatin1String(ii1);
        books::SpremiObrazacPdv(company.db(), obrazac, godina,
            { QStringLiteral("Obrt Marko\r\nIlica 1\r\nZagreb"), QStringLiteral("Zagreb"), QStringLiteral("4711"),
                QStringLiteral("12345678903") },
            od, doDana, polja);
    }

    // The window as the menu item opens it, shown without waiting.
    books::SavedVatReturnsWindow *openWindow()
    {
        window = new books::SavedVatReturnsWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        EXPECT_TRUE(window->loadReturns());
        test::activate(window);
        return window;
    }

    void TearDown() override
    {
        delete window.data();
        PrintFixture::TearDown();
    }

    int count(const char *table, int rbr)
    {
        return company.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE GODINA = 2012 AND Rbr = ?").arg(QLatin1String(table)),
                { rbr })
            .toInt();
    }

    // The numbers listed, each with the form it is on.
    QStringList listed() const
    {
        QStringList numbers;
        for (int i = 0; i < window->numberList->count(); ++i)
            numbers << window->numberList->item(i)->text();
        return numbers;
    }

    static QStringList rows(std::initializer_list<const char *> numbered)
    {
        QStringList expected;
        for (const char *row : numbered)
            expected << QString::fromUtf8(row);
        return expected;
    }

    static inline const char *jan = "1   obrazac prije 01.03.2012";
    static inline const char *feb = "2   obrazac prije 01.03.2012";
    static inline const char *mar = "1   obrazac od 01.03.2012";

    QPointer<books::SavedVatReturnsWindow> window;
};

// A row chosen or a number typed shows its period and previews on Enter, on
// the layout of the table it is kept in: the taxpayer, the period and its
// own boxes. A typed number both forms hold names the later form's; one
// that names none shows no period; letters are refused.
TEST_F(SavedVatReturns, EachReturnPreviewsOnItsOwnFormsLayout)
{
    const struct
    {
        const char *name;
        int row; // -1: typed
        const char *typed;
        std::vector<Qt::Key> arrows; // pressed in the number's line after
        int chosenRow; // the row the list shows chosen then
        const char *od;
        const char *doDana;
        const char *layout;
        const char *box;
    } cases[] = {
        { "February chosen", 1, nullptr, {}, 1, "01.02.2012", "29.02.2012", "pdv_prije_01_03_2012.rpt", "222,22" },
        { "January chosen", 0, nullptr, {}, 0, "01.01.2012", "31.01.2012", "pdv_prije_01_03_2012.rpt", "111,11" },
        { "March chosen", 2, nullptr, {}, 2, "01.03.2012", "31.03.2012", "pdv.rpt", "333,33" },
        { "1 typed", -1, "a1x", {}, 2, "01.03.2012", "31.03.2012", "pdv.rpt", "333,33" },
        { "2 typed", -1, "2", {}, 1, "01.02.2012", "29.02.2012", "pdv_prije_01_03_2012.rpt", "222,22" },
        { "7 typed", -1, "7", {}, -1, "", "", "pdv_od_01_01_2014.rpt", nullptr },
        { "1 typed, then up to the older form's 1", -1, "1", { Qt::Key_Up, Qt::Key_Up }, 0, "01.01.2012",
            "31.01.2012", "pdv_prije_01_03_2012.rpt", "111,11" },
        { "January chosen, its number typed over", 0, "1", {}, 0, "01.01.2012", "31.01.2012",
            "pdv_prije_01_03_2012.rpt", "111,11" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        openWindow();
        EXPECT_EQ(listed(), rows({ jan, feb, mar }));
        if (c.row >= 0)
            window->numberList->setCurrentRow(c.row);
        if (c.typed) {
            window->numberEdit->setFocus();
            window->numberEdit->clear();
            QTest::keyClicks(window->numberEdit, QLatin1String(c.typed));
            EXPECT_EQ(window->numberEdit->text(), QString(QLatin1String(c.typed)).remove(QRegularExpression("[a-z]")));
        }
        for (const Qt::Key key : c.arrows)
            QTest::keyClick(window->numberEdit, key);
        EXPECT_EQ(window->numberList->currentRow(), c.chosenRow);
        EXPECT_EQ(window->datumOdLabel->text(), QLatin1String(c.od));
        EXPECT_EQ(window->datumDoLabel->text(), QLatin1String(c.doDana));

        const QString broj = window->numberEdit->text();
        const QStringList said = test::messagesDuring([&] { QTest::keyClick(window->numberEdit, Qt::Key_Return); });
        EXPECT_TRUE(said.isEmpty()) << said.join(u'\n').toStdString();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull() || !window->isVisible());
        EXPECT_TRUE(reports::reportControl().reportFileName().endsWith(QLatin1String(c.layout)))
            << reports::reportControl().reportFileName().toStdString();
        const QList<reports::ReportPreviewWindow *> shown = previews();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.first()->windowTitle(), QStringLiteral("Ispis PDV obrasca br. ") + broj);
        if (c.box) {
            const QString text = test::pdfText(shown.first()->report(), folder.filePath(QStringLiteral("r.pdf")));
            ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
            // The firm's number is its OIB, and named so.
            for (const QString &s : { QStringLiteral("Obrt Marko"), QStringLiteral("od %1 do %2").arg(c.od, c.doDana),
                     QStringLiteral("Redni broj: %1").arg(broj), QString::fromLatin1(c.box),
                     QStringLiteral("OIB: 12345678903") })
                EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("JMBG"))) << text.toStdString();
            for (const char *other : { "111,11", "222,22", "333,33", "444,44" })
                if (QLatin1String(other) != QLatin1String(c.box)) {
                    EXPECT_FALSE(text.contains(QLatin1String(other))) << other;
                }
        }
        closePreviews();
        delete window.data();
    }
}

// "Izbriši" asks first and deletes only the chosen return, from its own
// table, the list read again without it and no period shown; a number that
// names no return, or one another station deleted meanwhile, is told after
// the question and nothing goes.
TEST_F(SavedVatReturns, IzbrisiDeletesTheChosenReturnFromItsOwnTable)
{
    const struct
    {
        const char *name;
        int row; // -1: typed
        const char *typed;
        bool yes;
        bool deletedMeanwhile;
        const char *told; // after the question
        QStringList left;
        int stari1, stari2, novi1;
    } cases[] = {
        { "January answered No", 0, nullptr, false, false, nullptr, rows({ jan, feb, mar }), 1, 1, 1 },
        { "January", 0, nullptr, true, false, nullptr, rows({ feb, mar }), 0, 1, 1 },
        { "1 typed", -1, "1", true, false, nullptr, rows({ feb }), 0, 1, 0 },
        { "9 typed", -1, "9", true, false, "Ne postoji proknjiženi PDV obrazac broj 9", rows({ feb }), 0, 1, 0 },
        { "February deleted meanwhile", 0, nullptr, true, true, "Ne postoji proknjiženi PDV obrazac broj 2", {}, 0, 0,
            0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        openWindow();
        if (c.row >= 0)
            window->numberList->setCurrentRow(c.row);
        else
            window->numberEdit->setText(QLatin1String(c.typed));
        if (c.deletedMeanwhile)
            company.db().exec(QStringLiteral("DELETE FROM PDVObrasciOd2006 WHERE GODINA = 2012"));
        const QStringList said = test::messagesDuring([&] { window->deleteButton->click(); },
            [&](const QMessageBox &) { return c.yes ? QStringLiteral("Da") : QStringLiteral("Ne"); });
        QStringList expected { QStringLiteral("Želite li izbrisati PDV obrazac?") };
        if (c.told)
            expected << QString::fromUtf8(c.told);
        EXPECT_EQ(said, expected);
        EXPECT_TRUE(window->isVisible());
        if (!c.deletedMeanwhile) {
            EXPECT_EQ(listed(), c.left);
        }
        if (c.yes && !c.told) {
            EXPECT_TRUE(window->numberEdit->text().isEmpty());
            EXPECT_TRUE(window->datumOdLabel->text().isEmpty());
        }
        EXPECT_EQ(count("PDVObrasciOd2006", 1), c.stari1);
        EXPECT_EQ(count("PDVObrasciOd2006", 2), c.stari2);
        EXPECT_EQ(count("PDVObrasciOd_01_03_2012", 1), c.novi1);
        EXPECT_EQ(
            company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PDVObrasciOd2006 WHERE GODINA = 2011")).toInt(),
            1);
        delete window.data();
    }
}

// A company made before the form of 2014 lists the returns it keeps on the
// older forms; opened for writing it gets the new form's table, and a
// return saved there leaves the older ones as they were stored.
TEST_F(SavedVatReturns, ACompanyFromBeforeTheFormOf2014KeepsItsReturnsAndGetsItsTable)
{
    db::Database &d = company.db();
    d.exec(QStringLiteral("DROP TABLE PDVObrasciOd_01_01_2014"));
    const auto periods = [&d](int godina) {
        QStringList found;
        for (const books::SpremljeniObrazacPdv &o : books::SpremljeniObrasciPdv(d, godina))
            found << QStringLiteral("%1 %2 %3 %4")
                         .arg(books::nazivObrasca(o.obrazac))
                         .arg(o.rbr)
                         .arg(o.datumOd.toString(Qt::ISODate), o.datumDo.toString(Qt::ISODate));
        return found;
    };
    const QStringList stored = periods(2012);
    EXPECT_EQ(stored,
        (QStringList { "obrazac prije 01.03.2012 1 2012-01-01 2012-01-31",
            "obrazac prije 01.03.2012 2 2012-02-01 2012-02-29", "obrazac od 01.03.2012 1 2012-03-01 2012-03-31" }));

    db::addMissingDesign(d);
    spremi(books::ObrazacPdv::Od2014, 2014, QDate(2014, 1, 1), QDate(2014, 1, 31), "555,55");
    EXPECT_EQ(periods(2014), QStringList { "obrazac od 01.01.2014 1 2014-01-01 2014-01-31" });
    EXPECT_EQ(periods(2012), stored);
    EXPECT_EQ(periods(2011), QStringList { "obrazac prije 01.03.2012 1 2011-12-01 2011-12-31" });
    EXPECT_DOUBLE_EQ(d.scalar(QStringLiteral("SELECT II_1_IzdaniRacuniOsnovica10 FROM PDVObrasciOd_01_03_2012"
                                             " WHERE GODINA = 2012 AND Rbr = 1"))
                         .toDouble(),
        333.33);
}

} // namespace
