/*
 * Tests bills of materials on two levels. The first tests call the writing functions on the
 * company database and then count the rows left in the three bill tables, or read them back. The
 * last one drives the bill window and its modal dialogs with keys and clicks, from a new bill
 * through its print to its deletion. The fixture gives each test three articles and no bill, so
 * the counts start from zero.
 */
#include "../reports/printfixture.h"

#include "core/documentrows.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/numbercells.h"
#include "production/billdialogs.h"
#include "production/billkeeping.h"
#include "production/billwindow.h"
#include "support/gui.h"
#include "support/pdftext.h"

#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <utility>

#include <gtest/gtest.h>

using namespace velto;

namespace billkeeping {

class Sastavnice : public test::PrintFixture
{
protected:
    // The base fixture is set up first, then the global state the window and grids read. The
    // two-decimal number format is what expected texts such as "2,50" and "7,00" rest on.
    void SetUp() override
    {
        PrintFixture::SetUp();
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        state().PrikazArtikalaPolja = QStringLiteral("*, NAZIV, NAZIV AS NAZIV1");
        state().PrikazArtikalaRaspored = QStringLiteral("NAZIV");
        state().SifraSkladista = 1;
        stol = article("Stol", "ST-1");
        daska = article("Daska", "D-2");
        vijak = article("Vijak", "V-3");
    }

    db::Database &db() { return company.db(); }

    // Returns the key of the new row, which the tests pass on as the article. The text stored in
    // OPIS comes back in the grid's DioSifra column, so "D-2" is expected there and not the key.
    int article(const char *naziv, const char *opis)
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS) VALUES (?, ?)"),
            { QString::fromUtf8(naziv), QString::fromUtf8(opis) }));
    }

    // The defaults are the year and warehouse whose lots the part dialog offers. A test overrides
    // them to make a lot that must stay out of the list.
    void lot(int artikal, int brojPrimke, double kolicina, int godina = 2012, int skladiste = 1)
    {
        test::insertRow(db(), QStringLiteral("NABAVE"),
            { { QStringLiteral("SKLADISTE"), skladiste }, { QStringLiteral("GODINA"), godina },
                { QStringLiteral("BROJ_PRIMKE"), brojPrimke }, { QStringLiteral("SIFRA_ARTIKLA"), artikal },
                { QStringLiteral("KOLICINA"), kolicina } });
    }

    // The table name is put into the SQL text because a name cannot be bound as a parameter.
    // Callers pass literals.
    int count(const char *table)
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

    // The rows a grid shows, cell texts joined by "|".
    static QStringList shown(kit::BoundGrid *grid, std::initializer_list<int> columns)
    {
        // Takes the text as the grid formats it, not the stored value, in the column order the
        // caller gives. A part without a lot ends in an empty text, as in "Vijak|V-3|8,00|".
        QStringList rows;
        const kit::NumberCells *cells = kit::NumberCells::of(grid);
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            QStringList texts;
            for (int column : columns)
                texts << cells->text(grid->model()->index(row, column));
            rows << texts.join(u'|');
        }
        return rows;
    }

    // Runs one write and returns the message of the Error it throws. A write that goes through
    // gives an empty string, which equals none of the expected messages, so an accepted write
    // fails the comparison. An exception of another type passes through and fails the test.
    static QString refusal(const std::function<void()> &write)
    {
        try {
            write();
        } catch (const Error &e) {
            return e.message();
        }
        return {};
    }

    // Article keys, filled by SetUp.
    int stol = 0;
    int daska = 0;
    int vijak = 0;
};

TEST_F(Sastavnice, RefusedBillsAndPartsWriteNothing)
{
    // This bill is the one the second-bill case collides with and the one the part and cost cases
    // are aimed at. It also accounts for the single row in SASTAVNICE at the end.
    const int bill = production::UpisiSastavnicu(db(), stol);
    const struct
    {
        // Names the case in the trace of a failure.
        const char *what;
        std::function<void()> write;
        const char *message;
    } cases[] = {
        { "no article for a bill", [&] { production::UpisiSastavnicu(db(), QString()); }, "Artikal nije izabran" },
        { "an article that is gone", [&] { production::UpisiSastavnicu(db(), 999999); }, "Artikal nije izabran" },
        { "a second bill of the article", [&] { production::UpisiSastavnicu(db(), stol); },
            "Artikal 'Stol' već ima sastavnicu." },
        { "no part chosen", [&] { production::UpisiDioSastavnice(db(), bill, QString(), QStringLiteral("1"), {}); },
            "Nije izabran artikal !" },
        { "a part that is gone", [&] { production::UpisiDioSastavnice(db(), bill, 999999, QStringLiteral("1"), {}); },
            "Artikal nije izabran" },
        { "no quantity", [&] { production::UpisiDioSastavnice(db(), bill, daska, QStringLiteral("0"), {}); },
            "Količina dijela mora biti veća od nule." },
        { "a negative quantity", [&] { production::UpisiDioSastavnice(db(), bill, daska, QStringLiteral("-2"), {}); },
            "Količina dijela mora biti veća od nule." },
        { "the product as its own part",
            [&] { production::UpisiDioSastavnice(db(), bill, stol, QStringLiteral("1"), {}); },
            "Proizvod ne može biti sastavni dio svoje sastavnice." },
        { "a part without a bill",
            [&] { production::UpisiDioSastavnice(db(), QVariant(), daska, QStringLiteral("1"), {}); },
            "Nije izabrana sastavnica." },
        { "a cost line without a description", [&] { production::UpisiTrosakSastavnice(db(), bill, QString(), 1, 2); },
            "Opis nije upisan ili je duži od 255 znakova !" },
        { "a description of 256 characters",
            [&] { production::UpisiTrosakSastavnice(db(), bill, QString(256, u'x'), 1, 2); },
            "Opis nije upisan ili je duži od 255 znakova !" },
    };
    // The cases run one after another on the same data. This works because a refused write leaves
    // nothing for the next case to meet.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refusal(c.write), QString::fromUtf8(c.message));
    }
    // Only the bill made at the top is there, so no refusal came after a row had already been
    // written.
    EXPECT_EQ(count("SASTAVNICE"), 1);
    EXPECT_EQ(count("STAVKE_SASTAVNICA"), 0);
    EXPECT_EQ(count("STAVKE_SASTAVNICA_TROSKOVI"), 0);
    // The accepted side of the limit: 255 characters go in, 256 were refused above.
    production::UpisiTrosakSastavnice(db(), bill, QString(255, u'x'), 1, 2);
    EXPECT_EQ(count("STAVKE_SASTAVNICA_TROSKOVI"), 1);
}

TEST_F(Sastavnice, APartNamesItsLotOrNoneAndACostLineIsWorthQuantityTimesPrice)
{
    const int bill = production::UpisiSastavnicu(db(), stol);
    // Quantities come as typed text with a decimal comma, so "0,5" is stored as 0.5. The null
    // string for the lot is stored as NULL, meaning no lot is named, while the 0 given for the
    // next part names lot 0.
    production::UpisiDioSastavnice(db(), bill, daska, QStringLiteral("0,5"), QString());
    production::UpisiDioSastavnice(db(), bill, vijak, QStringLiteral("4"), 0);
    production::UpisiTrosakSastavnice(db(), bill, QStringLiteral("Rad"), 0.33, 3);
    QSqlQuery parts = production::dijeloviSastavnice(db(), bill);
    ASSERT_TRUE(parts.next());
    EXPECT_EQ(parts.value(production::DioNaziv).toString(), QStringLiteral("Daska"));
    EXPECT_EQ(parts.value(production::DioKolicina).toDouble(), 0.5);
    EXPECT_TRUE(parts.value(production::DioPrimka).isNull());
    ASSERT_TRUE(parts.next());
    // toInt gives 0 for NULL as well, so only the isNull check that follows tells lot 0 from no
    // lot.
    EXPECT_EQ(parts.value(production::DioPrimka).toInt(), 0);
    EXPECT_FALSE(parts.value(production::DioPrimka).isNull());
    // The readers total the stored value: it is what the line shows.
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT VRIJEDNOST FROM STAVKE_SASTAVNICA_TROSKOVI")).toDouble(), 0.99);
}

TEST_F(Sastavnice, ABillGoesWithItsPartsAndCostLinesAndAPartGoesAlone)
{
    // Two bills using the same part, so a delete that went by the part's article and not by the
    // bill would show in the counts.
    const int stolBill = production::UpisiSastavnicu(db(), stol);
    const int daskaBill = production::UpisiSastavnicu(db(), daska);
    for (int bill : { stolBill, daskaBill }) {
        production::UpisiDioSastavnice(db(), bill, vijak, QStringLiteral("2"), {});
        production::UpisiTrosakSastavnice(db(), bill, QStringLiteral("Rad"), 1, 5);
    }
    // Two alike parts: deleting one leaves the other.
    production::UpisiDioSastavnice(db(), stolBill, vijak, QStringLiteral("2"), {});
    QSqlQuery parts = production::dijeloviSastavnice(db(), stolBill);
    ASSERT_TRUE(parts.next());
    // The row is deleted by its own key, DioRed, since bill, article and quantity are the same in
    // both rows. Three parts were written, so two remain.
    production::IzbrisiDioSastavnice(db(), parts.value(production::DioRed));
    EXPECT_EQ(count("STAVKE_SASTAVNICA"), 2);

    // Takes the bill's remaining part and its cost line along. What is left is one row in each
    // table, all belonging to the bill of Daska.
    production::IzbrisiSastavnicu(db(), stolBill);
    EXPECT_EQ(count("SASTAVNICE"), 1);
    EXPECT_EQ(count("STAVKE_SASTAVNICA"), 1);
    EXPECT_EQ(count("STAVKE_SASTAVNICA_TROSKOVI"), 1);
    // Here the bill is found by its article. The article itself must survive, which the last check
    // confirms.
    production::IzbrisiSastavniceArtikla(db(), daska);
    EXPECT_EQ(count("SASTAVNICE") + count("STAVKE_SASTAVNICA") + count("STAVKE_SASTAVNICA_TROSKOVI"), 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ARTIKLI WHERE SIFRA = ?"), { daska }).toInt(), 1);
}

TEST_F(Sastavnice, ABillIsKeptByKeysListedPrintedAndDeleted)
{
    lot(daska, 3, 10);
    lot(daska, 5, 0); // holds nothing: not offered
    lot(daska, 7, 4, 2011); // another year
    auto *window = new production::BillWindow;
    window->show();
    // Questions are answered Yes; each entry dialog is driven by the step
    // that opens it.
    std::function<void(QWidget *)> nextDialog;
    // The log must exist before the first click: a modal dialog holds up the click that opens it
    // until something inside closes it. Message boxes go to the first function, other dialogs to
    // the second.
    test::MessageLog log([](const QMessageBox &) { return QStringLiteral("Da"); },
        [&](QWidget *dialog) {
            // The step is taken out before it runs, so it serves one dialog only and cannot be
            // repeated by a later one.
            if (auto step = std::exchange(nextDialog, {}))
                step(dialog);
        });
    // A reference, so last() gives the newest message each time it is asked.
    const QStringList &messages = log.texts;

    nextDialog = [&](QWidget *modal) {
        auto *dialog = qobject_cast<production::NewBillDialog *>(modal);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->objectName(), QStringLiteral("Form61"));
        // "St" is enough to find Stol. Return takes the choice and moves the focus to the accept
        // button.
        QTest::keyClicks(dialog->articleCombo, QStringLiteral("St"));
        QTest::keyClick(dialog->articleCombo, Qt::Key_Return);
        EXPECT_TRUE(dialog->acceptButton->hasFocus());
        dialog->acceptButton->click();
    };
    window->newBillButton->click();
    ASSERT_EQ(window->billList->model()->rowCount(), 1);
    // The new bill becomes the current one, and the parts and costs added below go to it.
    EXPECT_EQ(window->billList->currentIndex().data().toString(), QStringLiteral("Stol"));

    // The step captures the arguments by reference. They are still alive when it runs, because the
    // dialog opens and closes within the click at the end of this function. A negative lotRow
    // leaves the lot unchosen.
    const auto addPart = [&](const char *typed, const char *kolicina, int lotRow) {
        nextDialog = [&](QWidget *modal) {
            auto *dialog = qobject_cast<production::NewBillPartDialog *>(modal);
            ASSERT_TRUE(dialog);
            QTest::keyClicks(dialog->articleCombo, QString::fromUtf8(typed));
            QTest::keyClick(dialog->articleCombo, Qt::Key_Return);
            QTest::keyClicks(dialog->quantityEdit, QString::fromUtf8(kolicina));
            if (lotRow >= 0) {
                // Lot 5 is empty and lot 7 belongs to 2011.
                ASSERT_EQ(dialog->lotCombo->count(), 1); // lot 3 alone
                dialog->lotCombo->setCurrentIndex(lotRow);
            }
            dialog->acceptButton->click();
        };
        window->newPartButton->click();
    };
    addPart("Da", "2,5", 0);
    addPart("Vi", "8", -1);
    EXPECT_EQ(shown(window->partGrid,
                  { production::DioNaziv, production::DioSifra, production::DioKolicina, production::DioPrimka }),
        (QStringList { QStringLiteral("Daska|D-2|2,50|3"), QStringLiteral("Vijak|V-3|8,00|") }));

    nextDialog = [&](QWidget *modal) {
        auto *dialog = qobject_cast<production::NewBillCostDialog *>(modal);
        ASSERT_TRUE(dialog);
        QTest::keyClicks(dialog->descriptionEdit, QStringLiteral("Lakiranje"));
        QTest::keyClick(dialog->descriptionEdit, Qt::Key_Return);
        // The field already holds a quantity, so it is selected to be replaced and not added to.
        dialog->quantityEdit->selectAll();
        QTest::keyClicks(dialog->quantityEdit, QStringLiteral("2"));
        QTest::keyClick(dialog->quantityEdit, Qt::Key_Return);
        QTest::keyClicks(dialog->priceEdit, QStringLiteral("3,5"));
        QTest::keyClick(dialog->priceEdit, Qt::Key_Return);
        // Return in the price field works out the value: 2 x 3,5 = 7,00. Typing 10 over that value
        // then turns the sum round: 10 / 2 gives a price of 5,00.
        EXPECT_EQ(dialog->valueEdit->text(), QStringLiteral("7,00"));
        // A value typed works out the price.
        QTest::keyClicks(dialog->valueEdit, QStringLiteral("10"));
        QTest::keyClick(dialog->valueEdit, Qt::Key_Return);
        EXPECT_EQ(dialog->priceEdit->text(), QStringLiteral("5,00"));
        dialog->acceptButton->click();
    };
    window->newCostButton->click();
    EXPECT_EQ(shown(window->costGrid,
                  { production::TrosakOpis, production::TrosakKolicina, production::TrosakCijena,
                      production::TrosakVrijednost }),
        (QStringList { QStringLiteral("Lakiranje|2,00|5,00|10,00") }));

    window->printButton->click();
    const QList<reports::ReportPreviewWindow *> shownPreviews = previews();
    ASSERT_EQ(shownPreviews.size(), 1);
    EXPECT_EQ(shownPreviews.first()->windowTitle(), QStringLiteral("Izvještaj : Sastavnica za Stol"));
    // The report is written to a PDF and its text read back, so the check covers what is printed
    // and not only what the window holds. It looks for the texts, not for their places.
    const QString text = test::pdfText(shownPreviews.first()->report(), folder.filePath(QStringLiteral("s.pdf")));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    for (const char *expected : { "Stol", "Daska", "2,50", "Vijak", "8,00", "Lakiranje", "5,00", "10,00" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    closePreviews();

    // Row 0 is Daska, so Vijak must be the one left.
    window->partGrid->setCurrentIndex(window->partGrid->model()->index(0, production::DioNaziv));
    window->deletePartButton->click();
    EXPECT_EQ(shown(window->partGrid, { production::DioNaziv }), QStringList { QStringLiteral("Vijak") });
    // Without a current row the button only gives a message and deletes nothing.
    window->partGrid->setCurrentIndex({});
    window->deletePartButton->click();
    EXPECT_EQ(messages.last(), QStringLiteral("Nema označene stavke sastavnog dijela za brisanje."));

    // The question is answered "Da" by the log. The part grid must empty together with the list,
    // since no bill is left to show.
    window->deleteBillButton->click();
    EXPECT_TRUE(messages.last().contains(QStringLiteral("Sigurno želite izbrisati sastavnicu za Stol ?")));
    EXPECT_EQ(window->billList->model()->rowCount(), 0);
    EXPECT_EQ(window->partGrid->model()->rowCount(), 0);
    // Counts cannot be negative, so a sum of zero means that each table is empty.
    EXPECT_EQ(count("SASTAVNICE") + count("STAVKE_SASTAVNICA") + count("STAVKE_SASTAVNICA_TROSKOVI"), 0);
    delete window;
}

} // namespace billkeeping
