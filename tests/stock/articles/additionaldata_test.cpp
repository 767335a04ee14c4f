/*
 * Checks the extra data kept for articles and invoices in a temporary company: the search for
 * invoices by a recorded value, the button that asks for the value and shows the hits, and the
 * editor of one article's items. The fixture replaces the global program state and points it at
 * that company, which is how the functions that take only a parent widget and an article code
 * reach the same rows the tests write. Dialogs run inside the call that opens them, so a handler
 * is registered first, and results are compared once the call has returned.
 */
#include "kit/boundgrid.h"
#include "masterdata/tableeditordialog.h"
#include "reports/running/recordsetviewer.h"
#include "state/programstate.h"
#include "stock/articles/additionaldata.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

class DodatniPodaci : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The state is replaced whole before the path is set; the other way round, the path would
        // be wiped again.
        state() = ProgramState();
        state().PutanjaBaze = company.location();
        skladiste = int(company.db().insert(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES ('Veleprodaja')")));
        kupac = int(company.db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES ('Auto Kovač')")));
    }

    // An invoice of book 1 and its recorded values, one per line.
    void racun(int skladisteRacuna, int ira, int broj, int partner, const QStringList &vrijednosti)
    {
        // Year and date are fixed, so two invoices differ in warehouse, IRA, number or customer
        // alone, and every hit ends in 2024-03-05.
        company.db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, "
                                         "\"SIFRA PARTNERA\") VALUES (?, ?, 2024, ?, '2024-03-05', ?)"),
            { skladisteRacuna, ira, broj, partner });
        int sifra = 0;
        for (const QString &vrijednost : vrijednosti)
            company.db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_DODATNI_PODACI (SKLADISTE, IRA, GODINA, "
                                             "BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, RBR, NAZIV, VRIJEDNOST) "
                                             "VALUES (?, ?, 2024, ?, 'ART', ?, 0, 1, 'Broj šasije', ?)"),
                { skladisteRacuna, ira, broj, ++sifra, vrijednost });
    }

    QStringList found(const QString &vrijednost)
    {
        // Each hit becomes one text, such as Veleprodaja/2024/7/Auto Kovač/2024-03-05, so one
        // comparison covers the columns, the order of the rows and the repeats.
        QStringList rows;
        for (const QVariantList &row : stock::racuniSDodatnimPodatkom(company.db(), vrijednost).rows)
            rows << QStringLiteral("%1/%2/%3/%4/%5")
                        .arg(row[0].toString(), row[1].toString(), row[2].toString(), row[3].toString(),
                            row[4].toDate().toString(Qt::ISODate));
        return rows;
    }

    QStringList items(int sifra)
    {
        // Read from the table and not through the editor, so the texts, such as "1 Boja", show
        // what was really stored.
        QStringList all;
        QSqlQuery q = company.db().exec(
            QStringLiteral("SELECT Rbr, Naziv FROM ARTIKLI_KONFIGURACIJA_DODATNI_PODACI WHERE Sifra = ? ORDER BY Rbr"),
            { sifra });
        while (q.next())
            all << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString();
        return all;
    }

    static QStringList shown(const QAbstractItemModel *model)
    {
        // Builds the same texts as items() from an editor's model, taking Rbr from column 1 and
        // Naziv from column 2.
        QStringList all;
        for (int row = 0; row < model->rowCount(); ++row)
            all << model->index(row, 1).data().toString() + QLatin1Char(' ') + model->index(row, 2).data().toString();
        return all;
    }

    test::TempCompany company;
    int skladiste = 0;
    int kupac = 0;
};

TEST_F(DodatniPodaci, SearchFindsWholeValuesOfInvoicesWithBookWarehouseAndCustomer)
{
    // The two spellings make this invoice come up twice for either of them: letter case does not
    // count, and each matching line is a hit.
    racun(skladiste, 1, 7, kupac, { "VIN-123", "vin-123" });
    racun(skladiste, 2, 8, kupac, { "Kovač's" });
    racun(skladiste, 99, 9, kupac, { "VIN-123" }); // no such book
    racun(skladiste + 1, 1, 10, kupac, { "VIN-123" }); // no such warehouse
    racun(skladiste, 1, 11, 999, { "VIN-123" }); // no such customer
    // VIN-1234 begins with a value searched for and must still stay out, since only whole values
    // match; ČĆ-5 tests letter case beyond the English letters.
    racun(skladiste, 1, 12, kupac, { "VIN-1234", "ČĆ-5" });

    const QString sedmi = QStringLiteral("Veleprodaja/2024/7/Auto Kovač/2024-03-05");
    const struct
    {
        const char *vrijednost;
        QStringList racuni;
    } cases[] = {
        { "VIN-123", { sedmi, sedmi } }, // one invoice, two lines
        { "Vin-123", { sedmi, sedmi } },
        { "VIN-12", {} },
        { "IN-123", {} },
        { "kovač's", { QStringLiteral("Veleprodaja/2024/8/Auto Kovač/2024-03-05") } },
        { "čć-5", { QStringLiteral("Veleprodaja/2024/12/Auto Kovač/2024-03-05") } },
        { "' OR ''='", {} },
    };
    // An apostrophe in the typed text is plain data: kovač's finds invoice 8, and the last case,
    // made of quotes, finds nothing.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.vrijednost);
        EXPECT_EQ(found(QString::fromUtf8(c.vrijednost)), c.racuni);
    }
    // The column names are there even when the search finds no invoice.
    EXPECT_EQ(stock::racuniSDodatnimPodatkom(company.db(), QStringLiteral("x")).columns,
        (QStringList { "Skladiste", "Godina", "Broj", "Kupac", "Datum" }));
}

TEST_F(DodatniPodaci, SearchButtonShowsTheInvoicesInAViewerNamedAfterTheValue)
{
    racun(skladiste, 1, 7, kupac, { "Kovač's" });
    QString caption;
    QStringList cells;
    test::whenModalShown([&](QWidget *dialog) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        ASSERT_TRUE(input);
        EXPECT_EQ(input->labelText(), QStringLiteral("Upišite traženi podatak."));
        input->setTextValue(QStringLiteral("kovač's"));
        // The viewer opens while the search call is still running, after the input box is
        // accepted, so its handler has to be in place before accept().
        test::whenModalShown([&](QWidget *viewer) {
            caption = viewer->windowTitle();
            const QAbstractItemModel *rows = test::child<QTableView>(viewer, QStringLiteral("DataGrid1"))->model();
            // Row 0 is enough, as one value was recorded. The date shows as 05.03.2024, although
            // it is stored as 2024-03-05.
            for (int column = 0; column < rows->columnCount(); ++column)
                cells << rows->headerData(column, Qt::Horizontal).toString() + QLatin1Char('=')
                        + rows->index(0, column).data().toString();
            viewer->close();
        });
        input->accept();
    });
    stock::traziDodatniPodatak(nullptr);
    // The caption repeats the value as it was typed, not as it is stored with a capital K.
    EXPECT_EQ(caption, QStringLiteral("Računi - 'kovač's'"));
    EXPECT_EQ(cells,
        (QStringList { "Skladiste=Veleprodaja", "Godina=2024", "Broj=7", "Kupac=Auto Kovač", "Datum=05.03.2024" }));
}

TEST_F(DodatniPodaci, SearchButtonWithoutAValueSaysSoAndShowsNothing)
{
    // An empty box that is accepted and a box that is cancelled lead to the same message.
    for (bool cancelled : { false, true }) {
        QString message;
        test::whenModalShown([&](QWidget *dialog) {
            // The message follows as soon as the input box ends, so its answer is registered while
            // that box is still open.
            test::answerMessage(QStringLiteral("U redu"), &message);
            if (cancelled)
                qobject_cast<QDialog *>(dialog)->reject();
            else
                qobject_cast<QDialog *>(dialog)->accept();
        });
        stock::traziDodatniPodatak(nullptr);
        EXPECT_TRUE(message.endsWith(QStringLiteral("|Niste upisali traženi podatak. Pokušajte ponovo.")))
            << message.toStdString();
    }
}

TEST_F(DodatniPodaci, EditorShowsAndWritesTheItemsOfOneArticle)
{
    // Article 6 gets its row 2 before its row 1, so a list in the order of insertion would fail
    // below.
    company.db().exec(QStringLiteral("INSERT INTO ARTIKLI_KONFIGURACIJA_DODATNI_PODACI (Sifra, Rbr, Naziv) "
                                     "VALUES (5, 1, 'Boja'), (6, 2, 'Serijski broj'), (6, 1, 'Broj šasije')"));
    // An article without items opens empty; a typed row is the article's.
    test::whenModalShown([&](QWidget *dialog) {
        auto *editor = qobject_cast<masterdata::TableEditorDialog *>(dialog);
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("Artikli dodatni podaci"));
        EXPECT_EQ(editor->SifraArtikla(), 7);
        EXPECT_EQ(editor->grid->model()->rowCount(), 0);
        EXPECT_FALSE(editor->grid->isColumnVisible(0));
        // Typed keys need an active window, so the test waits for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        // The new row comes with a cell editor already open, which is why a QLineEdit can be
        // looked up right after.
        ASSERT_TRUE(editor->grid->addRow());
        auto *cell = editor->grid->viewport()->findChild<QLineEdit *>();
        ASSERT_TRUE(cell);
        QTest::keyClicks(cell, QStringLiteral("1"));
        QTest::keyClick(cell, Qt::Key_Return);
        const QModelIndex naziv = editor->grid->model()->index(0, 2);
        editor->grid->setCurrentIndex(naziv);
        editor->grid->edit(naziv);
        // The editor just closed is still there, hidden, until deleted.
        cell = nullptr;
        for (QLineEdit *open : editor->grid->viewport()->findChildren<QLineEdit *>())
            if (open->isVisible())
                cell = open;
        ASSERT_TRUE(cell);
        QTest::keyClicks(cell, QStringLiteral("Godina proizvodnje"));
        QTest::keyClick(cell, Qt::Key_Return);
        editor->close();
    });
    stock::dodatniPodaciArtikla(nullptr, 7);
    // Nothing typed above names article 7, so the row is found only if the editor filled in the
    // article's code itself.
    EXPECT_EQ(items(7), QStringList { "1 Godina proizvodnje" });

    // Another article's rows stay out; its own come in the order of Rbr, and
    // a changed row stays the article's.
    test::whenModalShown([&](QWidget *dialog) {
        auto *editor = qobject_cast<masterdata::TableEditorDialog *>(dialog);
        ASSERT_TRUE(editor);
        QAbstractItemModel *rows = editor->grid->model();
        EXPECT_EQ(shown(rows), (QStringList { "1 Broj šasije", "2 Serijski broj" }));
        EXPECT_TRUE(rows->setData(rows->index(1, 2), QStringLiteral("Broj motora")));
        editor->close();
    });
    stock::dodatniPodaciArtikla(nullptr, 6);
    EXPECT_EQ(items(6), (QStringList { "1 Broj šasije", "2 Broj motora" }));
    // The change to article 6 must leave the rows of article 5 as they were.
    EXPECT_EQ(items(5), QStringList { "1 Boja" });
}

} // namespace
