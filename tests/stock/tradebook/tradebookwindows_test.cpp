/*
 * Tests the wholesale and retail trade books through their windows: typing an entry, listing a
 * period, printing it and deleting a row. The fixture fills the books in two ways, with posted()
 * for rows that belong to a document and entered() for rows written by hand, because numbering and
 * deletion treat the two differently. The tests then drive a window and compare what the grid
 * shows with what the table holds. Each row's stock balance builds on the row before it, so the
 * order in which a test adds its rows decides the expected figures.
 */
#include "../../reports/printfixture.h"
#include "core/numberformat.h"
#include "db/values.h"
#include "kit/boundcolumns.h"
#include "kit/boundgrid.h"
#include "kit/numbercells.h"
#include "stock/engine/tradebook.h"
#include "stock/tradebook/tradebookentrywindow.h"
#include "stock/tradebook/tradebookwindow.h"
#include "support/gui.h"
#include "support/pdftext.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace velto;
using stock::TrgovackaKnjiga;

namespace {

// The typed dates and the expected texts below spell out 2012, so this value cannot change without
// them.
constexpr int godina = 2012;

// Warehouse 1's books of 2012 in a company whose number format shows two
// decimals, with the report layouts in the program folder.
class TradeBookWindows : public test::PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        // Set after the base class's SetUp, so that nothing done there can replace these values.
        // The expected texts such as "1.000,50" depend on the number format.
        state().SifraSkladista = 1;
        state().FormatBrojeva = QStringLiteral("#,##0.00");
    }

    db::Database &db() { return company.db(); }

    static QString table(TrgovackaKnjiga knjiga)
    {
        return knjiga == TrgovackaKnjiga::Veleprodaja ? QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE")
                                                      : QStringLiteral("TRGOVACKA_KNJIGA_MALOPRODAJE");
    }

    // A posted document's row of the wholesale book.
    void posted(const QDate &datum, const QString &opis, double in, double out)
    {
        stock::TradeBookRow row;
        row.skladiste = 1;
        row.godina = godina;
        // The type marks the row as a document's: the refusal to delete it names PRIMKA.
        row.tipDokumenta = QStringLiteral("PRIMKA");
        // Every posted row carries number 7, which tells it apart in rows() from the rows written
        // by hand, numbered from 1.
        row.brojDokumenta = 7;
        row.datum = datum;
        row.opis = opis;
        row.nabavaVrijednost = in;
        row.prodajaVrijednost = out;
        stock::appendWholesaleRow(db(), row);
    }

    void entered(TrgovackaKnjiga knjiga, const QDate &datum, const QString &opis, double in, double out,
        double outTax = 0)
    {
        // The fixed 0 is the purchase tax, so only the sales side can carry tax here.
        stock::DirektanUpis upis { datum, opis, in, 0, out, outTax };
        stock::UpisiDirektnoUKnjigu(db(), knjiga, 1, godina, upis);
    }

    // Each row of the book as "RBR BROJ DATUM STANJE_ROBE PRODAJA_UKUPNO".
    QStringList rows(TrgovackaKnjiga knjiga)
    {
        QStringList found;
        // A table name cannot be a bound parameter, so it is put into the text; the year is bound.
        QSqlQuery q = db().exec(QStringLiteral("SELECT RBR, BROJ_DOKUMENTA, DATUM, STANJE_ROBE, PRODAJA_UKUPNO FROM %1 "
                                               "WHERE SKLADISTE = 1 AND GODINA = ? ORDER BY RBR")
                                    .arg(table(knjiga)),
            { godina });
        while (q.next())
            found << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(q.value(0).toInt())
                         .arg(q.value(1).toInt())
                         .arg(q.value(2).toString())
                         .arg(q.value(3).toDouble())
                         .arg(q.value(4).toDouble());
        return found;
    }

    // What the grid shows in this column, row by row.
    static QStringList shown(const stock::TradeBookWindow &window, const char *column)
    {
        QStringList texts;
        const QAbstractItemModel *model = window.grid->model();
        // The column is looked up by its field name, not by the caption in the header.
        const int c = kit::columnNamed(model, QString::fromUtf8(column));
        for (int row = 0; model && row < model->rowCount(); ++row)
            texts << kit::NumberCells::of(window.grid)->text(model->index(row, c));
        return texts;
    }

    static void listPeriod(stock::TradeBookWindow &window, const char *od, const char *doDana)
    {
        window.fromEdit->setText(QString::fromUtf8(od));
        window.toEdit->setText(QString::fromUtf8(doDana));
        window.listButton->click();
    }

    // Presses Delete on the grid's row and answers the question.
    static QStringList deleteRow(stock::TradeBookWindow &window, int row, const QString &answer)
    {
        // Delete works on the current row, so this comes before the key press. The row counts
        // within the listed period and is not the RBR: with March listed, row 0 is the book's
        // second row.
        window.grid->setCurrentIndex(window.grid->model()->index(row, kit::columnNamed(window.grid->model(), "OPIS")));
        return test::messagesDuring(
            [&] {
                window.grid->setFocus();
                QTest::keyClick(window.grid, Qt::Key_Delete);
            },
            [answer](const QMessageBox &) { return answer; });
    }
};

// Typed by keys alone, Enter from field to field and on "Prihvati": the
// row continues the book after the rows before it.
TEST_F(TradeBookWindows, AnEntryTypedByKeysContinuesEachBook)
{
    // Both books start with a balance of 150, but only the retail row is written by hand. That is
    // why the new entry becomes document number 1 in the wholesale book and 2 in the retail book.
    posted(QDate(godina, 1, 10), QStringLiteral("Primka 7"), 150, 0);
    entered(TrgovackaKnjiga::Maloprodaja, QDate(godina, 1, 10), QStringLiteral("Početno"), 150, 0);
    const struct
    {
        TrgovackaKnjiga knjiga;
        const char *name;
        const char *title;
        // The retail window has one field more, the purchase tax, here 250.
        QStringList amounts; // in the fields' order
        // The balance is 150 + 1000.5 - 40 = 1110.5 and the sales total 40 + 10 = 50. Taxes count
        // in the totals but not in the balance, so the retail book's 250 changes nothing here.
        const char *expected; // the new row as rows() gives it
    } cases[] = {
        { TrgovackaKnjiga::Veleprodaja, "Form54", "Upis u TK veleprodaje", { "1.000,5", "40", "10" },
            "2 1 2012-03-05 1110.5 50" },
        { TrgovackaKnjiga::Maloprodaja, "Form55", "Upis u TK maloprodaje", { "1.000,5", "250", "40", "10" },
            "2 2 2012-03-05 1110.5 50" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        stock::TradeBookWindow view(c.knjiga);
        test::activate(&view);
        QStringList formatted;
        QString description;
        // Registered before the click below, because the modal dialog holds up that call until it
        // closes.
        test::whenModalShown([&](QWidget *dialog) {
            EXPECT_EQ(dialog->objectName(), QString::fromLatin1(c.name));
            EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.title));
            auto &entry = *qobject_cast<stock::TradeBookEntryWindow *>(dialog);
            ASSERT_EQ(test::focused(dialog), entry.dateEdit);
            // Keys go to whatever has the focus, so a wrong order of fields would put the values
            // in the wrong places and fail the test.
            QTest::keyClicks(test::focused(), QStringLiteral("5.3.2012"));
            QTest::keyClick(test::focused(), Qt::Key_Return);
            QTest::keyClicks(test::focused(), QStringLiteral("Korekcija"));
            QTest::keyClick(test::focused(), Qt::Key_Return);
            for (const QString &amount : c.amounts) {
                QTest::keyClicks(test::focused(), amount);
                QTest::keyClick(test::focused(), Qt::Key_Return);
            }
            EXPECT_EQ(test::focused(), entry.acceptButton) << "Enter reaches Prihvati without pressing it";
            // Read before the last Enter, while the dialog is still open; the copies are compared
            // after it has closed.
            formatted << entry.purchaseValueEdit->text() << entry.salesValueEdit->text();
            description = entry.descriptionEdit->text();
            QTest::keyClick(test::focused(), Qt::Key_Return);
        });
        EXPECT_EQ(test::messagesDuring([&] { view.entryButton->click(); }), QStringList());
        EXPECT_EQ(formatted, (QStringList { "1.000,50", "40,00" }));
        EXPECT_EQ(description, QStringLiteral("Korekcija"));
        // value(1) gives an empty string when the second row is missing, so the comparison fails
        // instead of reading past the end.
        EXPECT_EQ(rows(c.knjiga).value(1), QString::fromLatin1(c.expected));
    }
    // The purchase total does include the tax: 1000.5 + 250 = 1250.5.
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT NABAVA_UKUPNO FROM TRGOVACKA_KNJIGA_MALOPRODAJE "
                                                "WHERE SKLADISTE = 1 AND RBR = 2"))
                         .toDouble(),
        1250.5);
}

// An amount is checked as it is typed; one left as a sign alone is refused
// at "Prihvati" with nothing written and the window kept as it was.
TEST_F(TradeBookWindows, AnAmountThatIsNoNumberIsToldAndARowNotTakenKeepsTheWindow)
{
    // The book is that of 2012 although the date field proposes today. The row is still found at
    // the end, because rows() filters by GODINA and not by DATUM.
    stock::TradeBookEntryWindow entry(db(), TrgovackaKnjiga::Maloprodaja, 1, godina, state().FormatBrojeva);
    test::activate(&entry);
    EXPECT_EQ(entry.dateEdit->text(), core::formatDate(QDate::currentDate()));
    EXPECT_EQ(entry.purchaseTaxEdit->text(), QStringLiteral("0,00"));
    entry.purchaseValueEdit->setFocus();
    // The digits pass silently; only the letter brings up the message, hence exactly one.
    QStringList messages = test::messagesDuring([&] { QTest::keyClicks(entry.purchaseValueEdit, QStringLiteral("12a")); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("Nije ispravno upisan broj. Vrijednost će biti postavljena na nulu.")));
    EXPECT_EQ(entry.purchaseValueEdit->text(), QStringLiteral("0,00"));
    // The zero is left selected, so the next key typed replaces it.
    EXPECT_EQ(entry.purchaseValueEdit->selectedText(), QStringLiteral("0,00"));

    entry.descriptionEdit->setText(QStringLiteral("Višak"));
    entry.salesValueEdit->setFocus();
    entry.salesValueEdit->clear();
    // A lone minus may be the start of a negative number, so typing it brings no message; it is
    // judged only at "Prihvati".
    EXPECT_EQ(test::messagesDuring([&] { QTest::keyClicks(entry.salesValueEdit, QStringLiteral("-")); }), QStringList());
    messages = test::messagesDuring([&] { entry.acceptButton->click(); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("Podaci nisu ispravno upisani.")));
    EXPECT_TRUE(entry.isVisible());
    EXPECT_FALSE(entry.isSaved());
    EXPECT_EQ(rows(TrgovackaKnjiga::Maloprodaja), QStringList());

    entry.salesValueEdit->setText(QStringLiteral("-30"));
    EXPECT_EQ(test::messagesDuring([&] { entry.acceptButton->click(); }), QStringList());
    EXPECT_TRUE(entry.isSaved());
    const QString today = db::isoDate(QDate::currentDate());
    // A negative sale raises the balance: 0 - (-30) = 30. Both numbers are 1, so the refused
    // attempt used up none.
    EXPECT_EQ(rows(TrgovackaKnjiga::Maloprodaja), (QStringList { "1 1 " + today + " 30 -30" }));
}

// The view lists the period asked for and prints it; deleting a row
// written by hand recomputes the book, a posted document's row stays.
TEST_F(TradeBookWindows, TheViewListsPrintsAndDeletesWithTheBookRecomputed)
{
    // The balances run 1000, then 1000 - 200 = 800, then 800 - 100 = 700. The tax of 50 is not
    // taken off.
    posted(QDate(godina, 2, 1), QStringLiteral("Primka 7"), 1000, 0);
    entered(TrgovackaKnjiga::Veleprodaja, QDate(godina, 3, 5), QStringLiteral("Manjak"), 0, 200, 50);
    posted(QDate(godina, 3, 20), QStringLiteral("Prodaja 3"), 0, 100);
    // Only here to show at the end that deleting from one book leaves the other alone.
    entered(TrgovackaKnjiga::Maloprodaja, QDate(godina, 3, 6), QStringLiteral("Maloprodaja"), 5, 0);

    stock::TradeBookWindow window(TrgovackaKnjiga::Veleprodaja);
    test::activate(&window);
    EXPECT_EQ(window.objectName(), QStringLiteral("Form22"));
    EXPECT_EQ(window.fromEdit->text(), QStringLiteral("01.01.2012"));
    EXPECT_EQ(window.toEdit->text(), QStringLiteral("31.12.2012"));
    // Printing stays off until a period has been listed.
    EXPECT_FALSE(window.printButton->isEnabled());

    listPeriod(window, "1.3.2012", "31.3.2012");
    EXPECT_TRUE(window.printButton->isEnabled());
    EXPECT_EQ(shown(window, "OPIS"), (QStringList { "Manjak", "Prodaja 3" }));
    // The balance carries over from February's row, which the period itself leaves out.
    EXPECT_EQ(shown(window, "STANJE_ROBE"), (QStringList { "800,00", "700,00" }));
    EXPECT_EQ(shown(window, "DATUM"), (QStringList { "05.03.2012", "20.03.2012" }));
    const int stanje = kit::columnNamed(window.grid->model(), "STANJE_ROBE");
    EXPECT_EQ(window.grid->model()->headerData(stanje, Qt::Horizontal).toString(), QStringLiteral("Stanje robe"));
    // Hidden, yet still in the model, which is why the column can be looked up by name.
    EXPECT_TRUE(window.grid->isColumnHidden(kit::columnNamed(window.grid->model(), "SKLADISTE")));

    window.printButton->click();
    const QList<reports::ReportPreviewWindow *> open = previews();
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open.first()->windowTitle(),
        QStringLiteral("Izvještaj : Trgovačka knjiga veleprodaje od 1.3.2012 do 31.3.2012"));
    const QString text = test::pdfText(open.first()->report(), folder.filePath(QStringLiteral("tk_v.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("Trgovačka knjiga veleprodaje od 1.3.2012 do 31.3.2012"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Manjak"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Primka 7"))) << "a row before the period";
    // Sales are 200 + 100 = 300 with 50 of tax. The last figure is Manjak's 200 + 50 alone, since
    // posted() sets no sales total and its rows count there as 0. The \s+ allows for any spacing
    // in the text taken from the PDF.
    const QRegularExpression total(QStringLiteral("Sveukupno\\s+0,00\\s+300,00\\s+50,00\\s+250,00"));
    EXPECT_TRUE(text.contains(total)) << text.toStdString();
    closePreviews();

    // Answered with "Ne", the question is the only message and both rows stay.
    EXPECT_EQ(deleteRow(window, 0, QStringLiteral("Ne")).size(), 1);
    EXPECT_EQ(shown(window, "OPIS"), (QStringList { "Manjak", "Prodaja 3" }));
    const QStringList refused = deleteRow(window, 1, QStringLiteral("Da"));
    // The question comes first and the refusal only after "Da", so there are two messages.
    ASSERT_EQ(refused.size(), 2);
    EXPECT_TRUE(refused[1].endsWith(QStringLiteral("stavka dokumenta PRIMKA briše se s dokumentom."))) << refused[1].toStdString();
    const QStringList asked = deleteRow(window, 0, QStringLiteral("Da"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].endsWith(QStringLiteral("Želite li izbrisati stavku ?")));
    EXPECT_EQ(shown(window, "OPIS"), (QStringList { "Prodaja 3" }));
    // Without Manjak the balance is 1000 - 100 = 900. The grid shows it without the period being
    // listed again.
    EXPECT_EQ(shown(window, "STANJE_ROBE"), (QStringList { "900,00" }));
    // The rows left keep their RBR: 3 stays 3 and the gap at 2 is not closed.
    EXPECT_EQ(rows(TrgovackaKnjiga::Veleprodaja), (QStringList { "1 7 2012-02-01 1000 0", "3 7 2012-03-20 900 0" }));
    EXPECT_EQ(rows(TrgovackaKnjiga::Maloprodaja).size(), 1) << "the other book is not touched";
}

// The retail view prints its own book and layout.
TEST_F(TradeBookWindows, TheRetailViewPrintsTheRetailBook)
{
    entered(TrgovackaKnjiga::Maloprodaja, QDate(godina, 3, 6), QStringLiteral("Maloprodaja"), 1234.5, 0);
    // Dated the same day as the retail row, so only the choice of book can keep it out of the list
    // and the print.
    entered(TrgovackaKnjiga::Veleprodaja, QDate(godina, 3, 6), QStringLiteral("Veleprodaja"), 7, 0);
    stock::TradeBookWindow window(TrgovackaKnjiga::Maloprodaja);
    test::activate(&window);
    EXPECT_EQ(window.objectName(), QStringLiteral("Form37"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Trgovačka knjiga maloprodaje"));
    listPeriod(window, "1.1.2012", "31.12.2012");
    EXPECT_EQ(shown(window, "NABAVA_UKUPNO"), (QStringList { "1.234,50" }));
    window.printButton->click();
    const QList<reports::ReportPreviewWindow *> open = previews();
    ASSERT_EQ(open.size(), 1);
    const QString text = test::pdfText(open.first()->report(), folder.filePath(QStringLiteral("tk_m.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("Trgovačka knjiga maloprodaje od 1.1.2012 do 31.12.2012"))) << text.toStdString();
    // The search minds case and ending, so the "maloprodaje" of the title cannot match; the word
    // must come from the row's description.
    EXPECT_TRUE(text.contains(QStringLiteral("Maloprodaja"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Veleprodaja"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Sveukupno\\s+1.234,50")))) << text.toStdString();
}

// The print's selection as the layouts read it.
TEST(TradeBookSelection, NamesTheBooksWarehouseYearAndPeriod)
{
    // The text is compared character by character, including the missing spaces around the year's
    // equals sign. Both ends of the period are included, and months are written without a leading
    // zero.
    EXPECT_EQ(stock::tradeBookSelection(TrgovackaKnjiga::Veleprodaja, 2, 2012, QDate(2012, 3, 1), QDate(2012, 3, 31)),
        QStringLiteral("{TRGOVACKA_KNJIGA_VELEPRODAJE.SKLADISTE} = 2 AND {TRGOVACKA_KNJIGA_VELEPRODAJE.GODINA}=2012 "
                       "AND {TRGOVACKA_KNJIGA_VELEPRODAJE.DATUM} >= date(2012,3,1) "
                       "AND {TRGOVACKA_KNJIGA_VELEPRODAJE.DATUM} <= date(2012,3,31)"));
}

} // namespace
