/*
 * Checks how the preparation for a work order gathers products, breaks each down by its bill and
 * sums the parts, first through DodajProizvod and then through the window, its dialog and the
 * printed report. The fixture writes articles and bills straight into the tables, so the expected
 * sums follow from SetUp's quantities. The first test compares the two lists of a
 * PripremaZaRadniNalog as text; the second clicks the same kind of entry in and reads the report
 * back from its PDF.
 */
#include "../reports/printfixture.h"

#include "kit/boundcombo.h"
#include "production/preparation.h"
#include "production/preparationproductdialog.h"
#include "production/preparationwindow.h"
#include "reports/running/reportview.h"
#include "reports/running/reportviewerwindow.h"
#include "support/gui.h"
#include "support/pdftext.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using namespace velto;

namespace preparation {

// A table (two legs, one top) and a bench (four legs, eight screws, and a
// table of its own, which is not taken apart).
class Priprema : public test::PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        stol = article("Stol", "ST");
        klupa = article("Klupa", "KL");
        noga = article("Noga", "N-1");
        ploca = article("Ploča", "P-1");
        vijak = article("Vijak", "");
        bill(stol, { { noga, 2 }, { ploca, 1 } });
        bill(klupa, { { vijak, 8 }, { noga, 4 }, { stol, 0.5 } });
        bill(ploca, {});
    }

    db::Database &db() { return company.db(); }

    // The lists show OPIS as a row's sifra, so the screws, entered with an empty one, appear as
    // "|Vijak|8". The returned key is the number by which the bills refer to the article.
    int article(const char *naziv, const char *opis)
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS) VALUES (?, ?)"),
            { QString::fromUtf8(naziv), QString::fromUtf8(opis) }));
    }

    // Writes the header even when parts is empty. That is the difference between ploca, whose bill
    // has no lines and which may be added as a product, and vijak, which has no bill and is
    // refused.
    void bill(int artikal, std::initializer_list<std::pair<int, double>> parts)
    {
        const int sastavnica
            = int(db().insert(QStringLiteral("INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (?)"), { artikal }));
        for (auto [dio, kolicina] : parts)
            db().exec(QStringLiteral("INSERT INTO STAVKE_SASTAVNICA (SIFRA_SASTAVNICE, SIFRA_DIJELA, KOLICINA) "
                                     "VALUES (?, ?, ?)"),
                { sastavnica, dio, kolicina });
    }

    // The quantity goes through arg(double), which ignores the locale, so 1.5 keeps its point
    // although it was typed as "1,5".
    static QStringList rows(const QList<production::PripremaRed> &list)
    {
        QStringList shown;
        for (const production::PripremaRed &row : list)
            shown << QStringLiteral("%1|%2|%3").arg(row.sifra, row.naziv).arg(row.kolicina);
        return shown;
    }

    int stol = 0, klupa = 0, noga = 0, ploca = 0, vijak = 0;
};

TEST_F(Priprema, ProductsAndTheirMaterialsAreSummedByName)
{
    production::PripremaZaRadniNalog p;
    const struct
    {
        int artikal;
        const char *kolicina;
    } added[] = { { stol, "2" }, { klupa, "1" }, { stol, "3" }, { ploca, "1,5" } };
    for (const auto &a : added)
        production::DodajProizvod(db(), p, a.artikal, QString::fromLatin1(a.kolicina));
    // The second stol joins the first, 2 + 3 = 5, in its old place: products keep the order of
    // first entry, while the materials below come out by name. Legs: 5 x 2 + 1 x 4 = 14.
    EXPECT_EQ(rows(p.proizvodi), (QStringList { "ST|Stol|5", "KL|Klupa|1", "P-1|Ploča|1.5" }));
    // Legs of both products in one row; the bench's table is a material;
    // the top's empty bill adds none.
    EXPECT_EQ(rows(p.materijali), (QStringList { "N-1|Noga|14", "P-1|Ploča|5", "ST|Stol|0.5", "|Vijak|8" }));

    // A negative quantity lowers what is there.
    production::DodajProizvod(db(), p, klupa, QStringLiteral("-1"));
    // Taking the one bench back removes 4 legs, half a table and 8 screws. Rows that reach 0 stay
    // in the list.
    EXPECT_EQ(rows(p.materijali), (QStringList { "N-1|Noga|10", "P-1|Ploča|5", "ST|Stol|0", "|Vijak|0" }));

    const struct
    {
        QVariant artikal;
        const char *kolicina;
        const char *message;
    } refused[] = {
        { stol, "x", "Količina nije ispravno upisana" },
        { stol, "", "Količina nije ispravno upisana" },
        { QVariant(), "1", "Nije izabran složeni artikal." },
        { vijak, "1", "Nije izabran složeni artikal." },
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.message);
        try {
            production::DodajProizvod(db(), p, r.artikal, QString::fromLatin1(r.kolicina));
            ADD_FAILURE() << "added";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(r.message));
        }
    }
    EXPECT_EQ(p.proizvodi.size(), 3);
}

TEST_F(Priprema, TheWindowTakesProductsOneAfterAnotherAndPrintsBothLists)
{
    production::PreparationWindow window;
    QStringList messages;
    // The handler has to be in place before addButton is clicked: the click opens the modal dialog
    // and does not return until cancelButton closes it.
    test::whenModalShown([&](QWidget *modal) {
        auto *dialog = qobject_cast<production::PreparationProductDialog *>(modal);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->objectName(), QStringLiteral("Form135"));
        messages = test::messagesDuring([&] {
            // The refused "x" stands between two good entries to show that the dialog stays open
            // after an error and takes the next product.
            for (auto [artikal, kolicina] : { std::pair { stol, "2" }, std::pair { klupa, "x" }, std::pair { klupa, "1" } }) {
                dialog->articleCombo->setBoundValue(artikal);
                test::retype(dialog->quantityEdit, QString::fromLatin1(kolicina));
                dialog->acceptButton->click();
                EXPECT_TRUE(dialog->isVisible());
            }
        });
        dialog->cancelButton->click();
    });
    window.addButton->click();
    EXPECT_EQ(messages, QStringList { QStringLiteral("Količina nije ispravno upisana") });
    EXPECT_EQ(window.productGrid->model()->rowCount(), 2);
    // Row 0 is Noga: 2 tables x 2 legs + 1 bench x 4 legs = 8.
    EXPECT_EQ(window.materialGrid->model()->index(0, 2).data().toString(), QStringLiteral("8,00"));

    window.printButton->click();
    reports::ReportViewerWindow *viewer = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<reports::ReportViewerWindow *>(w); found && found->isVisible())
            viewer = found;
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Ispis pripreme za radni nalog"));
    const QString text = test::pdfText(viewer->CRViewer1->report(), folder.filePath(QStringLiteral("p.pdf")));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    viewer->close();
    // Materials first, then the products, each with its quantity.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QString words = text.simplified().replace(blanks, QStringLiteral(" "));
    // ST Stol is expected twice: 0,50 as a material of the bench and 2,00 as a product.
    for (const char *expected : { "N-1 Noga 8,00", "P-1 Ploča 2,00", "ST Stol 0,50", "Vijak 8,00", "Složeni artikli",
             "ST Stol 2,00", "KL Klupa 1,00" })
        EXPECT_TRUE(words.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_LT(words.indexOf(QStringLiteral("N-1 Noga")), words.indexOf(QStringLiteral("KL Klupa")));
}

} // namespace preparation
