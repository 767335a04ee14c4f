/*
 * Prints posted sales documents from the print menu of their window and checks the text of the
 * resulting PDF. A test inserts headers and lines, loads them as a correction, puts that into a
 * window and triggers menu items by their text; the preview that opens is exported and read back.
 * Messages and dialogs met on the way are caught, and count as failures unless the test handles
 * them. The tests cover the variants of each document, a cancelled invoice, the choice of a
 * currency and a document deleted while its window is open.
 */
#include "core/correctionloading.h"
#include "kit/boundcombo.h"
#include "masterdata/currencychoicedialog.h"
#include "reports/salesprintfixture.h"
#include "sales/correction/salescorrection.h"
#include "sales/salesdocumentbuttons.h"
#include "sales/salesdocumentwindow.h"
#include "support/gui.h"

#include <QAction>
#include <QMenu>

#include <memory>

namespace velto::test::documentprintmenus {
namespace {

// The print menu of the sales document window over posted documents of
// warehouse 1, year 2012: invoice 5 of book 1 (2 Jakna zimska at 100 less
// 10 % and 1 Knjiga o vrtu at 50, 230.00 and 281.50 with tax), the same
// invoice cancelled, pro-forma 7 and delivery note 8 of the same lines.
class DocumentPrintMenus : public SalesPrintFixture
{
protected:
    // The totals looked for in the prints come from these two lines: 2 x 100 less 10 % is 180,
    // plus 50 makes 230; tax is 45 (25 % of 180) and 6.50 (13 % of 50), together 281.50. Key
    // columns and key values pair by position.
    void lines(const QString &table, const QStringList &keyColumns, const QVariantList &key)
    {
        salesLine(table, keyColumns, key, 1, jakna, 2, 100, 10, 25);
        salesLine(table, keyColumns, key, 2, knjiga, 1, 50, 0, 13);
    }

    // The window holding the posted document as its correction opens it.
    sales::SalesDocumentWindow &window(const core::SalesCorrection &correction)
    {
        // The fixture owns the windows. Holding them by pointer keeps a returned reference valid
        // when a later call makes the vector grow.
        windows.push_back(std::make_unique<sales::SalesDocumentWindow>());
        sales::applySalesCorrection(*windows.back(), correction);
        return *windows.back();
    }

    // What each item's preview shows, as pdftotext reads its PDF.
    // Another dialog than a message box is a fault unless handled.
    using Dialog = std::function<void(QWidget *dialog)>;
    // Names the dialog's actual class in the failure, then closes it so that the print waiting on
    // it can go on and the test can end.
    static void unexpected(QWidget *dialog)
    {
        ADD_FAILURE() << dialog->metaObject()->className();
        dialog->close();
    }

    // Returns one text per item, in the order of the items, and an empty one where no preview
    // opened. An item whose text the menu does not have triggers nothing, so it shows up as an
    // empty text too.
    QStringList printed(sales::SalesDocumentWindow &w, const QStringList &items, const Dialog &dialog = unexpected)
    {
        QStringList texts;
        for (const QString &item : items) {
            // Previews of the item before must go first, or open.first() below could be the wrong
            // one.
            closePreviews();
            QMenu *menu = sales::printMenu(w);
            const QStringList told = messagesDuring(
                [&] {
                    for (QAction *a : menu->actions())
                        if (a->text() == item)
                            a->trigger();
                },
                {}, dialog);
            // Not fatal: the remaining items are still printed, so the texts keep matching the
            // items by index.
            EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
            const QList<reports::ReportPreviewWindow *> open = previews();
            texts << (open.isEmpty() ? QString()
                                     : pdfText(open.first()->report(), folder.filePath(QStringLiteral("print.pdf"))));
        }
        return texts;
    }

    void TearDown() override
    {
        // The members of a fixture outlive TearDown(), so the windows are destroyed here by hand,
        // before the base class takes down what it set up.
        closePreviews();
        windows.clear();
        SalesPrintFixture::TearDown();
    }

    std::vector<std::unique_ptr<sales::SalesDocumentWindow>> windows;
};

// Each variant prints the document's number and total; the invoice once
// cancelled prints as its cancellation from every item, the currency one
// without asking for a currency.
TEST_F(DocumentPrintMenus, EachVariantPrintsTheDocumentsNumberAndTotal)
{
    state().ReportVeleprodajnogRacuna = QStringLiteral("racun.rpt");
    // Invoices and pro-formas share this four-part key: { 1, 1, 2012, 5 } is warehouse 1, book 1,
    // year 2012, number 5. Delivery notes have no book, hence their own three columns below.
    const QStringList bookKey { QStringLiteral("SKLADISTE"), QStringLiteral("IRA"), QStringLiteral("GODINA"),
        QStringLiteral("BROJ_RACUNA") };
    invoiceHeader(QStringLiteral("RACUNI"), 1, 5, 2);
    lines(QStringLiteral("STAVKE_RACUNA"), bookKey, { 1, 1, 2012, 5 });
    invoiceHeader(QStringLiteral("PREDRACUNI"), 1, 7, 2);
    lines(QStringLiteral("STAVKE_PREDRACUNA"), bookKey, { 1, 1, 2012, 7 });
    deliveryNoteHeader(8);
    db().exec(QStringLiteral("UPDATE OTPREMNICE SET \"UVJET PRODAJE\" = 2"));
    lines(QStringLiteral("STAVKE_OTPREMNICA"),
        { QStringLiteral("SKLADISTE"), QStringLiteral("GODINA"), QStringLiteral("BROJ_OTPREMNICE") }, { 1, 2012, 8 });
    const core::PriceRights rights = sales::priceRights();

    const struct
    {
        // Loaded while the table is built, before any window is opened; items and shown must be
        // equally long, as they are compared by index.
        core::SalesCorrection document;
        QStringList items;
        QStringList shown; // by each item, in order
    } cases[] = {
        { core::loadInvoiceForCorrection(db(), 1, 1, 2012, 5, core::SalesDocument::Racun, rights),
            { QStringLiteral("Ispis računa"), QStringLiteral("Ispis računa-otpremnice"),
                QStringLiteral("Ispis otpremnice") },
            { QStringLiteral("RAČUN br. 5-1-2012"), QStringLiteral("RAČUN-OTPREMNICA br. 5-1-2012"),
                QStringLiteral("OTPREMNICA br. 5-1-2012") } },
        { core::loadProFormaForCorrection(db(), 1, 1, 2012, 7, rights), { QStringLiteral("Ispis") },
            { QStringLiteral("br. 7-1-2012") } },
        { core::loadDeliveryNoteForCorrection(db(), 1, 2012, 8, rights),
            { QStringLiteral("Ispis"), QStringLiteral("Sa nabavnim cijenama") },
            { QStringLiteral("OTPREMNICA br. 8"), QStringLiteral("OTPREMNICA br. 8") } },
    };
    for (const auto &c : cases) {
        sales::SalesDocumentWindow &w = window(c.document);
        const QStringList texts = printed(w, c.items);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(c.items[i].toStdString());
            EXPECT_TRUE(texts[i].contains(c.shown[i])) << texts[i].toStdString();
            EXPECT_TRUE(texts[i].contains(QStringLiteral("281,50"))) << texts[i].toStdString();
        }
    }

    // The document of the first case was loaded before this update, so the cancellation can reach
    // the print only from the database, not from the loaded copy.
    db().exec(QStringLiteral("UPDATE RACUNI SET STORNO = -1, DATUM_STORNA = '2012-04-02'"));
    sales::SalesDocumentWindow &w = window(cases[0].document);
    // The currency item is added here with the default dialog handler, so a currency dialog would
    // fail the test.
    for (const QString &text : printed(w, cases[0].items + QStringList { QStringLiteral("Ispis deviznog računa") })) {
        EXPECT_TRUE(text.contains(QStringLiteral("STORNO RAČUNA br. 5-1-2012"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("UKUPNO STORNO: -281,50"))) << text.toStdString();
    }
}

// The foreign-currency variants print in the currency chosen among those
// with a rate on the document's day; a choice cancelled prints nothing.
TEST_F(DocumentPrintMenus, ForeignCurrencyVariantsPrintInTheChosenCurrency)
{
    db().exec(QStringLiteral("INSERT INTO VALUTE (SIFRA, NAZIV) VALUES (3, 'GBP')"));
    // The date matters: without a rate on the pro-forma's day GBP would not be among the
    // currencies offered.
    db().exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (3, '2012-03-15', 0.5)"));
    invoiceHeader(QStringLiteral("PREDRACUNI"), 1, 7, 2);
    lines(QStringLiteral("STAVKE_PREDRACUNA"),
        { QStringLiteral("SKLADISTE"), QStringLiteral("IRA"), QStringLiteral("GODINA"), QStringLiteral("BROJ_RACUNA") },
        { 1, 1, 2012, 7 });
    sales::SalesDocumentWindow &w = window(core::loadProFormaForCorrection(db(), 1, 1, 2012, 7, sales::priceRights()));
    QStringList offered;
    const QStringList texts = printed(w, { QStringLiteral("Devizni ispis") }, [&offered](QWidget *dialog) {
        // Gives null for a dialog of another class, which the assertion then reports instead of
        // reading a list that is not there.
        auto *choice = qobject_cast<masterdata::CurrencyChoiceDialog *>(dialog);
        ASSERT_TRUE(choice);
        // The offer is read before the choice, from the column the list shows, so names are
        // compared and not codes.
        for (int row = 0; row < choice->currencyList->model()->rowCount(); ++row)
            offered << choice->currencyList->model()->index(row, choice->currencyList->modelColumn()).data().toString();
        choice->currencyList->setShownText(QStringLiteral("GBP"));
        choice->acceptButton->click();
    });
    EXPECT_EQ(offered, QStringList { QStringLiteral("GBP") });
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains(QStringLiteral("GBP"))) << texts[0].toStdString();
    // 281,50 at 0,5 to the euro.
    EXPECT_TRUE(texts[0].contains(QStringLiteral("563,00"))) << texts[0].toStdString();

    closePreviews();
    // Closing the dialog without the accept button is the cancelled choice. The returned texts are
    // not needed, but printed() still checks that no message came up.
    printed(w, { QStringLiteral("Devizni ispis") }, [](QWidget *dialog) { dialog->close(); });
    EXPECT_TRUE(previews().isEmpty());
}

// A number no document has prints nothing and says nothing.
TEST_F(DocumentPrintMenus, ADocumentNotPostedPrintsNothing)
{
    invoiceHeader(QStringLiteral("RACUNI"), 1, 5, 2);
    sales::SalesDocumentWindow &w = window(
        core::loadInvoiceForCorrection(db(), 1, 1, 2012, 5, core::SalesDocument::Racun, sales::priceRights()));
    // The window goes on holding number 5 after its row is gone, which gives a document that
    // cannot be found when printing.
    db().exec(QStringLiteral("DELETE FROM RACUNI"));
    QMenu *menu = sales::printMenu(w);
    // Goes through the whole menu instead of named items, so an item added later is covered too.
    // The currency item is among those triggered, and it must not even ask for a currency.
    const QStringList told = messagesDuring([&] {
        for (QAction *a : menu->actions())
            a->trigger();
    }, {}, [](QWidget *dialog) {
        ADD_FAILURE() << dialog->metaObject()->className();
        dialog->close();
    });
    EXPECT_TRUE(told.isEmpty());
    EXPECT_TRUE(previews().isEmpty());
}

} // namespace
} // namespace velto::test::documentprintmenus
