/*
 * Drives the dialog that adds an article line to a sales document while the articles come from
 * another company's database. SetUp fills that source and the selling company with articles of
 * equal names but different codes. Each test puts the window into a state, such as a new document
 * or a correction, opens the dialog, works it by keys and focus, and reads back its fields, its
 * messages and the rows written. Articles, lots, prices and the customer's discount come from the
 * source, while the line and its stock movement land in the company, under its own article of that
 * name.
 */
#include "core/saleslists.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "sales/lines/articlelinedialog.h"
#include "sales/salesdocumentopening.h"
#include "sales/salesfixture.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTest>

using namespace velto;
using sales::ArticleLineDialog;

namespace externallines {

constexpr int pdvGroup = 880458552; // "PDV", 25 %
constexpr int izvorSkladiste = 3; // the source's warehouse the lines come from

// The focus moved to the control as a click would, its window active again
// after a message.
void focusOn(QWidget *control)
{
    test::activate(control->window());
    control->setFocus();
}

// A document of this company whose articles come from another company, the
// external source, made from the same template.
class ExternalArticleLineDialogTest : public test::SalesFixture
{
protected:
    // The base fixture goes first, as the settings and inserts below work on its state and
    // database. The order of the inserts fixes the article codes, so adding or moving an article
    // changes which codes of the two companies coincide.
    void SetUp() override
    {
        SalesFixture::SetUp();
        lineDialogSettings();
        ProgramState &s = state();
        s.VanjskiIzvorArtikala = true;
        s.VanjskiIzvorArtikalaPutanja = source.path();
        s.VanjskiIzvorArtikalaSkladiste = izvorSkladiste;
        kupac = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac) VALUES ('Kupac', -1)")));

        src().exec(QStringLiteral("INSERT INTO GRUPE_A (SIFRA, NAZIV) VALUES (7, 'Pića'), (8, 'Pekara')"));
        // The source numbers its articles apart from the company: its Sok
        // has the code of the company's Voda.
        src().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV) VALUES ('Prazan')"));
        // OPIS carries the short code, here S1, that the list shows beside the name after Pause.
        sok = sourceArticle("Sok", "3850001", 7, "S1");
        voda = sourceArticle("Voda", "3850002", 7, "V2");
        kruh = sourceArticle("Kruh", "3850003", 8, "K3");
        mlijeko = sourceArticle("Mlijeko", "3850004", 8, "M4");
        // Sok has two lots, 5 with 12 pieces at 100 and 8 with 30 at 110, so that the lot choice
        // and the stock label have something to tell apart. Only lot 5 carries a margin, 25 %.
        // Mlijeko's lot is empty and Prazan has none, so an invoice lists neither of them, while
        // an offer lists both.
        sourceLot(sok, 5, 12, 100, 25);
        sourceLot(sok, 8, 30, 110, 0);
        sourceLot(voda, 5, 10, 50, 0);
        sourceLot(kruh, 3, 4, 10, 0);
        sourceLot(mlijeko, 2, 0, 9, 0);

        // The company's own articles of those names, and its goods of the
        // source's lot numbers.
        sokFirme = companyArticle("Sok");
        vodaFirme = companyArticle("Voda");
        // For lot 5 of Sok the company has a price of 90 against the source's 100 and 10 pieces
        // against 12, and it has no lot 8 at all. The tests of the price difference, the stock
        // limit and the missing lot rest on these gaps.
        companyLot(sokFirme, 5, 10, 90);
        companyLot(vodaFirme, 5, 10, 50);

        w = newInvoiceOf(kupac);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, which uses w
        // without checking it.
        ASSERT_TRUE(w);
        w->TipDokumenta = QStringLiteral("Račun");
    }

    void TearDown() override
    {
        // Takes care of a dialog the test left open. The QPointer turns null when a test has
        // deleted the dialog itself, so nothing is deleted twice.
        delete dialog;
        SalesFixture::TearDown();
    }

    db::Database &src() { return source.db(); }

    int sourceArticle(const char *naziv, const char *barkod, int grupa, const char *opis)
    {
        return int(src().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, BARKOD, GRUPA_A, GRUPA_P, OPIS, JED_M) "
                                               "VALUES (?, ?, ?, ?, ?, 'kom')"),
            { QString::fromUtf8(naziv), QString::fromUtf8(barkod), grupa, pdvGroup, QString::fromUtf8(opis) }));
    }

    void sourceLot(int artikal, int broj, double kolicina, double veleprodajna, double marza)
    {
        src().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                  "KOLICINA_PRIVREMENO, \"VELEPRODAJNA CIJENA\", MALOPRODAJNA_MARZA) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            { izvorSkladiste, godina, broj, artikal, kolicina, kolicina, veleprodajna, marza });
    }

    int companyArticle(const char *naziv)
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_P, JED_M) VALUES (?, ?, 'kom')"),
            { QString::fromUtf8(naziv), pdvGroup }));
    }

    void companyLot(int artikal, int broj, double kolicina, double veleprodajna)
    {
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "KOLICINA_PRIVREMENO, \"VELEPRODAJNA CIJENA\") VALUES (?, ?, ?, ?, ?, ?, ?)"),
            { skladiste, godina, broj, artikal, kolicina, kolicina, veleprodajna });
    }

    // A posted invoice of the company open for correction in the window.
    void correctInvoice(int broj, bool skida, int izmjenaCijena)
    {
        // A correction is described in two places: the RACUNI row says whether goods left stock
        // (SKIDA, -1 for true) and whether prices were changed, while the window's tag, number and
        // title say which invoice is open. Nothing resets the tag afterwards, so cases of new
        // documents have to run before those of a correction.
        db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SKIDA, IZMJENA_CIJENA, "
                                 "\"SIFRA PARTNERA\", \"UVJET PRODAJE\", DATUM, RBR_TK) "
                                 "VALUES (?, 1, ?, ?, ?, ?, ?, 2, '2026-03-02', 0)"),
            { skladiste, godina, broj, skida ? -1 : 0, izmjenaCijena, kupac });
        w->setTag(QStringLiteral("ISPRAVAK"));
        w->numberEdit->setText(QString::number(broj));
        w->setWindowTitle(QStringLiteral("Račun br. %1 - Kupac").arg(broj));
    }

    // The dialog as the window's "Artikli" opens it over the source, shown
    // without its own event loop.
    ArticleLineDialog *open()
    {
        dialog = new ArticleLineDialog(w, source.openAnother());
        // The tests still ask a closed dialog whether it is visible, so closing must not delete
        // it. Loops that open it repeatedly delete it themselves.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->setModal(false);
        dialog->ArtPolja = state().PrikazArtikalaPolja;
        dialog->ArtRaspored = state().PrikazArtikalaRaspored;
        dialog->offerArticles();
        test::activate(dialog);
        focusOn(dialog->articleCombo);
        return dialog;
    }

    QStringList listed() const
    {
        QStringList names;
        for (int row = 0; row < dialog->articleCombo->count(); ++row)
            names << dialog->articleCombo->itemText(row);
        return names;
    }

    double companyLotColumn(const char *column, int artikal, int broj)
    {
        return db()
            .scalar(QStringLiteral("SELECT %1 FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                   "AND SIFRA_ARTIKLA = ?")
                        .arg(QLatin1String(column)),
                { skladiste, godina, broj, artikal })
            .toDouble();
    }

    test::TempCompany source { test::TempCompany::Place::OfTheRun };
    int kupac = 0, sok = 0, voda = 0, kruh = 0, mlijeko = 0, sokFirme = 0, vodaFirme = 0;
    sales::SalesDocumentWindow *w = nullptr;
    QPointer<ArticleLineDialog> dialog;
};

using test::retype;

// The key goes to whatever holds the focus, not to a named control, so a chain of Enters also
// checks the order in which the dialog passes the focus on.
void pressKey(Qt::Key key)
{
    QTest::keyClick(test::focused(), key);
}

// The article typed by its barcode and taken on with Enter.
void pick(ArticleLineDialog *dialog, const char *barkod)
{
    focusOn(dialog->articleCombo);
    retype(dialog->articleCombo, QString::fromUtf8(barkod));
    pressKey(Qt::Key_Return);
}

TEST_F(ExternalArticleLineDialogTest, OpensOverTheSourceWithTheCorrectionLockWhereGoodsLeftWithoutAPriceChange)
{
    // The lock applies to one combination only: a corrected invoice whose goods left stock (skida)
    // and which has no price change (izmjena 0). Invoices 42 and 43 each differ from 41 in one of
    // the two and stay unlocked. The corrections stand last because correctInvoice leaves its tag
    // on the window for the cases after it.
    const struct
    {
        const char *what;
        const char *caption;
        int broj; // 0: a new document
        bool skida;
        int izmjena;
        int uvjet;
        QStringList articles;
        const char *mark;
        const char *discountCaption;
    } cases[] = {
        { "new invoice", "Račun - Kupac", 0, true, 0, 2, { "Kruh", "Sok", "Voda" }, "", "Rabat % :" },
        { "retail terms", "Račun - Kupac", 0, true, 0, 1, { "Kruh", "Sok", "Voda" }, "", "Popust %" },
        { "an offer lists every article", "Ponuda - Kupac", 0, true, 0, 2,
            { "Kruh", "Mlijeko", "Prazan", "Sok", "Voda" }, "", "Rabat % :" },
        { "correction of goods gone", "", 41, true, 0, 2, { "Kruh", "Sok", "Voda" }, "NEMA IZMJENE", "Rabat % :" },
        { "correction with a price change", "", 42, true, 7, 2, { "Kruh", "Sok", "Voda" }, "", "Rabat % :" },
        { "correction of a book keeping its stock", "", 43, false, 0, 2, { "Kruh", "Sok", "Voda" }, "", "Rabat % :" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.broj)
            correctInvoice(c.broj, c.skida, c.izmjena);
        else
            w->setWindowTitle(QString::fromUtf8(c.caption));
        w->conditionCombo->setBoundValue(c.uvjet);
        open();
        EXPECT_EQ(dialog->objectName(), QStringLiteral("Form174"));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Upis artikla"));
        EXPECT_EQ(listed(), c.articles);
        EXPECT_EQ(dialog->groupCombo->count(), 2); // the source's groups
        EXPECT_EQ(dialog->conditionCombo->boundValue().toInt(), c.uvjet);
        EXPECT_EQ(dialog->mark(), QString::fromUtf8(c.mark));
        // A mark goes with a locked price and a locked value with tax; the quantity stays open
        // either way.
        EXPECT_EQ(dialog->priceEdit->isEnabled(), !*c.mark);
        EXPECT_EQ(dialog->taxedValueEdit->isEnabled(), !*c.mark);
        EXPECT_TRUE(dialog->quantityEdit->isEnabled());
        EXPECT_EQ(dialog->discountCaption->text(), QString::fromUtf8(c.discountCaption));
        EXPECT_FALSE(dialog->purchasePriceEdit->isVisibleTo(dialog));
        // It fits the screen it opens on.
        EXPECT_TRUE(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
        delete dialog;
    }
}

// "Artikli" of the window opens the dialog over the source while the
// company takes its articles from it, the ordinary one otherwise.
TEST_F(ExternalArticleLineDialogTest, ArtikliOpensItWhileTheCompanyTakesItsArticlesFromTheSource)
{
    for (const bool vanjski : { true, false }) {
        SCOPED_TRACE(vanjski ? "external source" : "the company's own articles");
        state().VanjskiIzvorArtikala = vanjski;
        QString name;
        QStringList offered;
        // Has to be set up before the click, which does not return until the modal dialog is
        // closed. The callback reads what the dialog offers and then closes it.
        test::whenModalShown([&](QWidget *shown) {
            name = shown->objectName();
            // Both dialogs are expected to be ArticleLineDialog objects that differ in their
            // object name. If some other widget were shown, the cast would give null, nothing
            // would be collected and the comparison of the lists would fail.
            auto *lines = qobject_cast<ArticleLineDialog *>(shown);
            for (int row = 0; lines && row < lines->articleCombo->count(); ++row)
                offered << lines->articleCombo->itemText(row);
            shown->close();
        });
        QTest::mouseClick(w->articlesButton, Qt::LeftButton);
        EXPECT_EQ(name, vanjski ? QStringLiteral("Form174") : QStringLiteral("Form27"));
        // The source's articles holding goods, or the company's.
        const QStringList expected = vanjski
            ? QStringList { QStringLiteral("Kruh"), QStringLiteral("Sok"), QStringLiteral("Voda") }
            : QStringList { QStringLiteral("Sok"), QStringLiteral("Voda") };
        EXPECT_EQ(offered, expected);
    }
}

TEST_F(ExternalArticleLineDialogTest, LoadsTheArticleAtItsSourceLotsPrice)
{
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    src().exec(QStringLiteral("INSERT INTO VALUTE (SIFRA, NAZIV) VALUES (2, 'USD')"));
    src().exec(QStringLiteral("UPDATE ARTIKLI SET VALUTA = 2, CIJENA_U_VALUTI = 10 WHERE SIFRA = ?"), { sok });
    // The customer is entered in the source under the code it has in the company, and only this
    // row is given the discount of 10 that the dialog is expected to show.
    src().exec(QStringLiteral("INSERT INTO PARTNERI (SIFRA, NAZIV, RABAT) VALUES (?, 'Kupac', 10)"), { kupac });
    // Retail takes lot 5's price of 100 with its 25 % margin, 125, and 25 % tax makes it 156.25.
    // Wholesale leaves the margin out: 100 and 125. With CijeneIzArtikala the article's 10 USD at
    // a rate of 7.5 give 75 and 93.75, whatever the lot's price. Without a rate for today the
    // price falls to 0 and the user is told.
    const struct
    {
        const char *what;
        int uvjet;
        bool cijeneIzArtikala;
        const char *rate; // today's rate of the article's currency, none when empty
        const char *price, *taxedPrice;
        QStringList told;
    } cases[] = {
        { "retail: the lot's price with its margin", 1, false, "", "125,00", "156,25", {} },
        { "wholesale: the lot's price", 2, false, "", "100,00", "125,00", {} },
        { "the currency price at today's rate", 2, true, "7.5", "75,00", "93,75", {} },
        { "no rate today", 2, true, "", "0,00", "0,00",
            { QStringLiteral("Nije nađen tečaj USD za datum ")
                + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the rate set by the case before, so that the last case really has none for today.
        src().exec(QStringLiteral("DELETE FROM VALUTE_TECAJ"));
        if (*c.rate)
            src().exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (2, ?, ?)"),
                { today, QString::fromUtf8(c.rate).toDouble() });
        state().CijeneIzArtikala = c.cijeneIzArtikala;
        w->conditionCombo->setBoundValue(c.uvjet);
        open();
        const QStringList told = test::messagesDuring([&] { pick(dialog, "3850001"); });
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(dialog->article(), sok);
        EXPECT_EQ(dialog->lot(), 5);
        EXPECT_EQ(dialog->priceEdit->text(), QString::fromUtf8(c.price));
        EXPECT_EQ(dialog->taxedPriceEdit->text(), QString::fromUtf8(c.taxedPrice));
        EXPECT_EQ(dialog->discountEdit->text(), QStringLiteral("10,00")); // the source's customer's
        // The chosen lot's stock stands first and that of the other lots second: 12 in lot 5, 30
        // in lot 8.
        EXPECT_EQ(dialog->stockLabel->text(), QStringLiteral("12,00 + 30,00 kom"));
        EXPECT_DOUBLE_EQ(dialog->stopaPoreza(), 25);
        delete dialog;
    }
}

// Each field left works the line out as the hand-checked figures say; a
// figure that cannot be worked out is refused and the line stays as it was.
TEST_F(ExternalArticleLineDialogTest, FieldsWorkTheLineOutByHandCheckedFigures)
{
    // The line has 2 pieces at 100 with 25 % tax. A value with tax of 225 under a 10 % discount is
    // worked back as 225 / 2 = 112.50, / 1.25 = 90, / 0.9 = 100. A discount of 40 on 200 is 20 %,
    // which leaves 80 a piece, or 100 with tax. Under a full discount the last divisor would be 0,
    // which is the refused case.
    const struct
    {
        const char *what;
        const char *discount; // typed first into the discount field
        // A pointer to member lets one loop type into a different field for each case.
        QLineEdit *const ArticleLineDialog::*field;
        const char *typed;
        const char *price, *value, *discountAmount, *taxedPrice, *taxedValue;
        QStringList told;
    } cases[] = {
        { "price 100, discount 10", "10", &ArticleLineDialog::priceEdit, "100", "100,00", "200,00", "20,00", "112,50",
            "225,00", { QStringLiteral("Prodajna cijena je manja od nabavne") } },
        { "price with tax 125 without discount", "0", &ArticleLineDialog::taxedPriceEdit, "125", "100,00", "200,00",
            "0,00", "125,00", "250,00", {} },
        { "value 120 without discount", "0", &ArticleLineDialog::valueEdit, "120", "60,00", "120,00", "0,00", "75,00",
            "150,00", {} },
        { "discount amount 40 of 200", "0", &ArticleLineDialog::discountAmountEdit, "40", "100,00", "200,00", "40,00",
            "100,00", "200,00", { QStringLiteral("Prodajna cijena je manja od nabavne") } },
        { "value with tax 225 under discount 10", "10", &ArticleLineDialog::taxedValueEdit, "225", "100,00", "200,00",
            "20,00", "112,50", "225,00", { QStringLiteral("Prodajna cijena je manja od nabavne") } },
        // A full discount cannot be worked back to a price: refused, the
        // price and the rest as they were.
        { "price with tax under a full discount", "100", &ArticleLineDialog::taxedPriceEdit, "50", "100,00", "200,00",
            "200,00", "0,00", "0,00", { QStringLiteral("Dijeljenje s nulom nije moguće.") } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        open();
        pick(dialog, "3850001"); // 100 a piece, 25 % tax
        retype(dialog->quantityEdit, QStringLiteral("2"));
        focusOn(dialog->discountEdit);
        retype(dialog->discountEdit, QString::fromUtf8(c.discount));
        QLineEdit *const edit = dialog->*c.field;
        // Passing the price warns again of the discount.
        test::messagesDuring([&] {
            // Messages raised on the way to the tested field are dropped here, so the list
            // compared below holds only what leaving that field brings.
            focusOn(dialog->priceEdit);
            focusOn(edit);
        });
        retype(edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(test::messagesDuring([&] { focusOn(dialog->descriptionEdit); }), c.told);
        EXPECT_EQ(dialog->priceEdit->text(), QString::fromUtf8(c.price));
        EXPECT_EQ(dialog->valueEdit->text(), QString::fromUtf8(c.value));
        EXPECT_EQ(dialog->discountAmountEdit->text(), QString::fromUtf8(c.discountAmount));
        // Skipped just for the refused price with tax. The price warning begins with 'P', and
        // after it the field holds a worked-out figure; the refusal begins with 'D'.
        if (c.field != &ArticleLineDialog::taxedPriceEdit || c.told.isEmpty() || c.told.first().startsWith(u'P')) {
            EXPECT_EQ(dialog->taxedPriceEdit->text(), QString::fromUtf8(c.taxedPrice));
        }
        EXPECT_EQ(dialog->taxedValueEdit->text(), QString::fromUtf8(c.taxedValue));
        // The price stands as the line's purchase price.
        EXPECT_DOUBLE_EQ(dialog->figures().nabavnaCijena, dialog->figures().cijena);
        delete dialog;
    }

    // A value over no quantity: refused, the price kept.
    open();
    pick(dialog, "3850001");
    focusOn(dialog->valueEdit);
    // No quantity has been typed, so working out a price from 120 would divide by 0. The field
    // returns to 0,00 instead of keeping the typed figure.
    retype(dialog->valueEdit, QStringLiteral("120"));
    EXPECT_EQ(test::messagesDuring([&] { focusOn(dialog->descriptionEdit); }),
        QStringList { QStringLiteral("Dijeljenje s nulom nije moguće.") });
    EXPECT_EQ(dialog->priceEdit->text(), QStringLiteral("100,00"));
    EXPECT_DOUBLE_EQ(dialog->figures().vrijednost, 0);
    EXPECT_EQ(dialog->valueEdit->text(), QStringLiteral("0,00"));
}

TEST_F(ExternalArticleLineDialogTest, ListsByGroupBarcodeNamingAndLot)
{
    open();
    dialog->groupCombo->setBoundValue(7);
    // Qt emits activated for a user's choice and not for one made from code, so the test sends the
    // signal itself.
    emit dialog->groupCombo->activated(dialog->groupCombo->currentIndex());
    EXPECT_EQ(listed(), (QStringList { QStringLiteral("Sok"), QStringLiteral("Voda") }));

    // Pause names the group's articles by name and code, then code first.
    QTest::keyClick(dialog->articleCombo, Qt::Key_Pause);
    EXPECT_EQ(listed(), (QStringList { QStringLiteral("Sok - S1"), QStringLiteral("Voda - V2") }));
    QTest::keyClick(dialog->articleCombo, Qt::Key_Pause);
    EXPECT_EQ(listed(), (QStringList { QStringLiteral("S1 - Sok"), QStringLiteral("V2 - Voda") }));

    // A barcode picks the source's article with its lowest lot; a code that
    // is none leaves nothing picked, unsaid.
    EXPECT_EQ(test::messagesDuring([&] { pick(dialog, "3859999"); }), QStringList());
    EXPECT_EQ(dialog->article(), 0);
    pick(dialog, "3850001");
    EXPECT_EQ(dialog->article(), sok);
    // These are lots 5 and 8. The lower one is picked, which leaves index 1 below for lot 8.
    EXPECT_EQ(dialog->lotCombo->count(), 2);
    EXPECT_EQ(dialog->lot(), 5);

    // The other lot: its price and stock.
    dialog->lotCombo->setCurrentIndex(1);
    emit dialog->lotCombo->activated(1);
    EXPECT_EQ(dialog->lot(), 8);
    EXPECT_EQ(dialog->priceEdit->text(), QStringLiteral("110,00"));
    EXPECT_EQ(dialog->stockLabel->text(), QStringLiteral("30,00 + 12,00 kom"));

    // More than the lot holds is lowered to it on an invoice.
    EXPECT_EQ(test::messagesDuring([&] { retype(dialog->quantityEdit, QStringLiteral("31")); }),
        QStringList { QStringLiteral(
            "Nedovoljna zaliha artikla. Količina će biti postavljena na najveću dopuštenu vrijednost.") });
    // The limit is the chosen lot's 30 and not the 42 pieces of both lots together. The message
    // comes during the typing, before the field is left.
    EXPECT_DOUBLE_EQ(dialog->figures().kolicina, 30);
}

TEST_F(ExternalArticleLineDialogTest, ANewInvoiceTakesTheLineByKeysWithItsHold)
{
    open();
    pick(dialog, "3850001");
    EXPECT_EQ(test::focused(), dialog->quantityEdit);
    retype(dialog->quantityEdit, QStringLiteral("2"));
    pressKey(Qt::Key_Return);
    EXPECT_EQ(test::focused(), dialog->discountEdit);
    retype(dialog->discountEdit, QStringLiteral("10"));
    // The two Enters take the discount and then the line. Together they may warn only once, since
    // 90 after the discount lies below the purchase price of 100.
    const QStringList told = test::messagesDuring([&] {
        pressKey(Qt::Key_Return);
        pressKey(Qt::Key_Return);
    });
    EXPECT_EQ(told, QStringList { QStringLiteral("Prodajna cijena je manja od nabavne") });
    EXPECT_FALSE(dialog->isVisible());

    // Under the company's article, at the source's price standing as its
    // purchase price: the margin is minus the discount.
    QSqlQuery line = db().select(QStringLiteral("SELECT SIFRA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, "
                                                "NABAVNA_VRIJEDNOST, CIJENA_, VRIJEDNOST_, RUC_IZNOS, \"RUC_%\", "
                                                "POREZ_IZNOS, UKUPNO_, GRUPA_POREZA, RBR_STAVKE "
                                                "FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"),
        { w->MultiuserRacun });
    ASSERT_TRUE(line.next());
    // The line is matched to the company's article by name. The source's code for Sok belongs to
    // Voda in the company, so a line written under the source's code would sell the wrong article.
    EXPECT_EQ(line.value(0).toInt(), sokFirme);
    EXPECT_EQ(line.value(1).toInt(), 5);
    // These are the columns from KOLICINA to UKUPNO_: 2 pieces at a purchase price of 100 make
    // 200, and at 90 after the discount 180. The margin is 180 - 200 = -20, which is -10 % of 200.
    // Tax of 25 % on 180 is 45, and the total is 225.
    const double expected[] = { 2, 100, 200, 90, 180, -20, -10, 45, 225 };
    for (int i = 0; i < 9; ++i)
        EXPECT_DOUBLE_EQ(line.value(i + 2).toDouble(), expected[i]) << "column " << i + 2;
    EXPECT_EQ(line.value(11).toString(), QStringLiteral("PDV"));
    EXPECT_EQ(line.value(12).toInt(), 1);
    EXPECT_FALSE(line.next());
    line.finish();
    EXPECT_DOUBLE_EQ(companyLotColumn("KOLICINA_PRIVREMENO", sokFirme, 5), 8);
    EXPECT_EQ(w->articleLines->rowCount(), 1);
    EXPECT_TRUE(w->postButton->isEnabled());

    // The same article and lot again: refused, nothing more held, and the
    // dialog closes as after a line.
    open();
    pick(dialog, "3850001");
    retype(dialog->quantityEdit, QStringLiteral("1"));
    pressKey(Qt::Key_Return);
    EXPECT_EQ(test::messagesDuring([&] { dialog->acceptButton->click(); }),
        QStringList { QStringLiteral("Ova stavka je već upisana.") });
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO")), 1);
    // Still 10 - 2 = 8: the one piece of the refused line is not held.
    EXPECT_DOUBLE_EQ(companyLotColumn("KOLICINA_PRIVREMENO", sokFirme, 5), 8);
}

TEST_F(ExternalArticleLineDialogTest, ACorrectedInvoiceTakesTheLineOffStockWithItsPriceDifference)
{
    correctInvoice(41, true, 0);
    open();
    EXPECT_EQ(dialog->mark(), QStringLiteral("NEMA IZMJENE"));
    pick(dialog, "3850001");
    retype(dialog->quantityEdit, QStringLiteral("2"));
    pressKey(Qt::Key_Return);
    // With the price locked, Enter on the quantity passes over the discount and lands on the
    // accept button.
    EXPECT_EQ(test::focused(), dialog->acceptButton);
    EXPECT_EQ(test::messagesDuring([&] { pressKey(Qt::Key_Return); }), QStringList());
    EXPECT_FALSE(dialog->isVisible());

    // A correction writes straight to the invoice's own lines instead of the temporary ones, and
    // it lowers the lot's KOLICINA itself: 10 - 2 = 8.
    QSqlQuery line = db().select(QStringLiteral("SELECT KOLICINA, CIJENA_, SIFRA FROM STAVKE_RACUNA WHERE "
                                                "SKLADISTE = ? AND IRA = 1 AND GODINA = ? AND BROJ_RACUNA = 41"),
        { skladiste, godina });
    ASSERT_TRUE(line.next());
    EXPECT_DOUBLE_EQ(line.value(0).toDouble(), 2);
    EXPECT_DOUBLE_EQ(line.value(1).toDouble(), 100);
    EXPECT_EQ(line.value(2).toInt(), sokFirme);
    line.finish();
    EXPECT_DOUBLE_EQ(companyLotColumn("KOLICINA", sokFirme, 5), 8);
    // Sold at 100 from a lot the company prices at 90.
    QSqlQuery change = db().select(QStringLiteral("SELECT STARA_CIJENA, NOVA_CIJENA, KOLICINA FROM "
                                                  "STAVKE_IZMJENA_CIJENA WHERE ARTIKAL = ? AND BROJ_PRIMKE = 5"),
        { sokFirme });
    // The old price is that of the company's lot and the new one that of the line. The record
    // covers the 2 pieces sold, not the 10 the lot held.
    ASSERT_TRUE(change.next());
    EXPECT_DOUBLE_EQ(change.value(0).toDouble(), 90);
    EXPECT_DOUBLE_EQ(change.value(1).toDouble(), 100);
    EXPECT_DOUBLE_EQ(change.value(2).toDouble(), 2);
    change.finish();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO")), 0);
}

TEST_F(ExternalArticleLineDialogTest, ACorrectedProFormaTakesTheLineAloneWithoutTouchingStock)
{
    // Set up by hand, because correctInvoice writes to RACUNI and this document belongs in
    // PREDRACUNI.
    db().exec(QStringLiteral("INSERT INTO PREDRACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", \"SIFRA PARTNERA\", "
                             "\"UVJET PRODAJE\") VALUES (?, 1, ?, 12, ?, 2)"),
        { skladiste, godina, kupac });
    w->TipDokumenta = QStringLiteral("Predračun");
    w->setTag(QStringLiteral("ISPRAVAK"));
    w->numberEdit->setText(QStringLiteral("12"));
    // A customer's name with "Račun" in it makes no invoice of it.
    w->setWindowTitle(QStringLiteral("Predračun br. 12 - Račun d.o.o."));
    open();
    EXPECT_EQ(dialog->mark(), QString());
    pick(dialog, "3850002");
    retype(dialog->quantityEdit, QStringLiteral("3"));
    // No lock applies here, so it takes three Enters: from the quantity to the discount, on to the
    // accept button, and the acceptance itself.
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(test::messagesDuring([&] { pressKey(Qt::Key_Return); }), QStringList());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_PREDRACUNA WHERE BROJ_RACUNA = 12 AND SIFRA = ? "
                                   "AND KOLICINA = 3 AND VRIJEDNOST_ = 150"),
                  { vodaFirme }),
        1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA")), 0);
    // Both stock columns keep their 10, as a pro forma neither takes goods nor holds them.
    EXPECT_DOUBLE_EQ(companyLotColumn("KOLICINA", vodaFirme, 5), 10);
    EXPECT_DOUBLE_EQ(companyLotColumn("KOLICINA_PRIVREMENO", vodaFirme, 5), 10);
}

// What the company cannot take refuses the line where it is accepted, and
// nothing of it stays: the dialog stays open with it.
TEST_F(ExternalArticleLineDialogTest, ALineTheCompanyCannotTakeIsRefusedWithNothingWritten)
{
    src().exec(QStringLiteral("INSERT INTO GRUPE_POREZA (SIFRA, NAZIV, STOPA) VALUES (77, 'PDV 22%', 22)"));
    // Voda moves to a tax group that only the source has. Sok keeps its group, so the later blocks
    // are refused for their own reasons.
    src().exec(QStringLiteral("UPDATE ARTIKLI SET GRUPA_P = 77 WHERE SIFRA = ?"), { voda });
    // Looks at the temporary lines, the invoice lines, the price changes and both stock columns,
    // so that a write undone only in part shows up. A hold left behind for one piece, for example,
    // would read 9 instead of 10.
    const auto untouched = [&] {
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO")), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA")), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_IZMJENA_CIJENA")), 0);
        EXPECT_DOUBLE_EQ(companyLotColumn("KOLICINA", sokFirme, 5), 10);
        EXPECT_DOUBLE_EQ(companyLotColumn("KOLICINA_PRIVREMENO", sokFirme, 5), 10);
        EXPECT_DOUBLE_EQ(companyLotColumn("KOLICINA_PRIVREMENO", vodaFirme, 5), 10);
    };
    // A lot of 0 keeps the one the barcode picked. Moving to the description first settles the
    // quantity, so the returned list holds only the messages that the accept button brings.
    const auto accept = [&](const char *barkod, int lot, const char *kolicina) {
        open();
        pick(dialog, barkod);
        if (lot) {
            dialog->lotCombo->setCurrentIndex(dialog->lotCombo->findText(QString::number(lot)));
            emit dialog->lotCombo->activated(dialog->lotCombo->currentIndex());
        }
        retype(dialog->quantityEdit, QString::fromUtf8(kolicina));
        focusOn(dialog->descriptionEdit);
        return test::messagesDuring([&] { dialog->acceptButton->click(); });
    };

    {
        SCOPED_TRACE("a tax group the company lacks");
        EXPECT_EQ(accept("3850002", 0, "1"),
            QStringList { QStringLiteral("Grupa poreza PDV 22% ne postoji u bazi podataka.") });
        untouched();
        delete dialog;
    }
    {
        SCOPED_TRACE("a failed write holds nothing");
        // Without NABAVE the company's side of the write has to fail, while the dialog can still
        // offer lots because they come from the source. The name is put back before the assertion,
        // which may end the test, and before untouched, which reads that table.
        db().exec(QStringLiteral("ALTER TABLE NABAVE RENAME TO NABAVE_IZVAN"));
        const QStringList told = accept("3850001", 0, "1");
        db().exec(QStringLiteral("ALTER TABLE NABAVE_IZVAN RENAME TO NABAVE"));
        ASSERT_EQ(told.size(), 1);
        untouched();
        delete dialog;
    }
    // From here on the window corrects an invoice with a price change, so an accepted line would
    // take goods off the company's stock at once and no price lock stands in the way.
    correctInvoice(41, true, 7);
    {
        SCOPED_TRACE("a lot the company lacks, where goods leave stock");
        // Lot 8 exists in the source and not in the company, so there is no stock row to take the
        // piece from. The refusal comes as two messages, the cause and then the rollback.
        const QStringList told = accept("3850001", 8, "1");
        ASSERT_EQ(told.size(), 2);
        EXPECT_EQ(told.first(), QStringLiteral("Napravljen je storno primke po kojoj je ušao artikal Sok"));
        EXPECT_EQ(told.last(), QStringLiteral("Neuspjela transakcija - promjene su vraćene na staro"));
        untouched();
        delete dialog;
    }
    {
        SCOPED_TRACE("beyond the company's stock of the lot");
        // A quantity of 11 passes the dialog's own limit, as the source's lot holds 12, and is
        // refused only at the company's 10.
        const QStringList told = accept("3850001", 5, "11");
        ASSERT_EQ(told.size(), 2);
        EXPECT_EQ(told.first(), QStringLiteral("Nedovoljna količina artikla Sok"));
        untouched();
        delete dialog;
    }
}

} // namespace externallines
