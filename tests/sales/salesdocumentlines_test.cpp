/*
 * Drives a sales document window through its grids, menus and buttons and checks both the
 * temporary lines in the database and what the window shows. SalesWindowLines opens a new invoice
 * over two stocked articles; its write() puts lines straight into the temporary table and binds
 * the grids again, after which a test deletes, edits or opens a dialog and reads the table back
 * with lines() or freeQuantity(). DiscountEdit narrows this to one article line with known
 * amounts. PostedDiscountEdit loads posted documents into windows of its own instead. Answers to
 * message boxes and dialogs are set up before the click or key press that brings them up.
 */
#include "core/correctionloading.h"
#include "core/documentrows.h"
#include "core/freequantities.h"
#include "core/multiuser.h"
#include "core/numberformat.h"
#include "core/saleslists.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "masterdata/newpartnerdialog.h"
#include "sales/correction/salescorrection.h"
#include "sales/lines/articlelinedialog.h"
#include "sales/lines/servicelinedialog.h"
#include "sales/newsalesdocument.h"
#include "sales/salesdocumentbuttons.h"
#include "sales/salesdocumentgrids.h"
#include "sales/salesdocumentlines.h"
#include "sales/salesdocumentopening.h"
#include "salesfixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using namespace velto;
using sales::SalesDocumentWindow;

namespace {

// One row for write(). The tax and the total are not given, since write() derives them from the
// value.
struct Line
{
    int rbr;
    QString tip;
    // Code of an article, a service or a packaging item, depending on tip.
    int sifra;
    // Receipt number of the lot an article line draws on; 0 in the service and packaging lines.
    int lot;
    double kolicina;
    double vrijednost; // without tax; the tax is a quarter of it
};

// A new invoice's window over lines of every kind: two articles with a
// bottle deposit each, in lots of the stock warehouse, services between
// them and the bottles the articles took.
class SalesWindowLines : public test::SalesFixture
{
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        // Set before the invoice is opened below, so the window starts with the warehouse that
        // holds the lots.
        state().SifraSkladistaZaliha = skladiste;
        sok = article("Sok");
        voda = article("Voda");
        boca = int(
            db().insert(QStringLiteral("INSERT INTO AMBALAZA (NAZIV, JED_M, CIJENA) VALUES ('Boca', 'kom', 0.5)")));
        // One bottle goes with each piece, so the bottles on a document equal the pieces sold: 2
        // of juice and 3 of water take 5.
        for (int a : { sok, voda })
            db().exec(QStringLiteral("INSERT INTO ARTIKLI_AMBALAZA (Artikal, Ambalaza, Kolicina) VALUES (?, ?, 1)"),
                { a, boca });
        // One lot per article, receipt 5, with 10 in stock and 10 free. The expected free
        // quantities in the tests all start from this 10.
        for (int a : { sok, voda })
            db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                     "KOLICINA_PRIVREMENO) VALUES (?, ?, 5, ?, 10, 10)"),
                { skladiste, godina, a });
        w = opened([] { sales::ZapocniRacun(); });
        // A fatal failure in SetUp() keeps the test body from running, so the tests can use w
        // without checking it again.
        ASSERT_TRUE(w);
    }

    int article(const char *naziv)
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV) VALUES (?)"), { QString::fromUtf8(naziv) }));
    }

    // Writes the lines under the code, article lines holding their
    // quantity of their lot as line entry leaves them, and shows them.
    void write(int code, const QList<Line> &lines)
    {
        for (const Line &l : lines) {
            // Only packaging lines carry a purchase price here, the 0.5 of the bottle.
            const double cijena = l.tip == u"AMB" ? 0.5 : 0;
            db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                                     "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, VRIJEDNOST_, "
                                     "POREZ_IZNOS, UKUPNO_, RBR_STAVKE, Multiuser_sifra) "
                                     "VALUES (?, 1, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                { skladiste, godina, l.tip, l.sifra, l.lot, l.kolicina, cijena, l.vrijednost, l.vrijednost / 4,
                    l.vrijednost * 1.25, l.rbr, code });
            // The insert alone does not touch the lot, so the hold is taken here: a line of 2
            // leaves 8 of 10 free. Without it a deletion would give back a quantity that was never
            // taken.
            if (l.tip == u"ART")
                db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = KOLICINA_PRIVREMENO - ? "
                                         "WHERE SIFRA_ARTIKLA = ? AND BROJ_PRIMKE = ?"),
                    { l.kolicina, l.sifra, l.lot });
        }
        // The rows were written behind the window's back, so its three grids must be bound again
        // to show them. They are bound by the window's own code, so lines written under another
        // code would reach the table but not the grids.
        for (core::SalesLines kind :
            { core::SalesLines::Artikli, core::SalesLines::Usluge, core::SalesLines::Ambalaza })
            w->bindLines(kind, sales::privremeneStavke(kind, w->MultiuserRacun, sales::priceRights()));
    }

    // The code's lines in line order: kind, code and number.
    QStringList lines(int code)
    {
        // The code is the second sort key, which keeps the result stable should two lines carry
        // the same number.
        QSqlQuery q = db().exec(QStringLiteral("SELECT RBR_STAVKE, TIP_STAVKE, SIFRA, KOLICINA FROM "
                                               "STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ? "
                                               "ORDER BY RBR_STAVKE, SIFRA"),
            { code });
        QStringList found;
        while (q.next())
            found << QStringLiteral("%1 %2 %3 %4")
                         .arg(q.value(0).toInt())
                         .arg(q.value(1).toString())
                         .arg(q.value(2).toInt())
                         .arg(q.value(3).toDouble());
        return found;
    }

    // Reads the quantity by article alone, which is enough as long as an article has a single lot,
    // as SetUp() leaves it.
    double freeQuantity(int artikal)
    {
        return db()
            .scalar(QStringLiteral("SELECT KOLICINA_PRIVREMENO FROM NABAVE WHERE SIFRA_ARTIKLA = ?"), { artikal })
            .toDouble();
    }

    // The bottle line matches the articles: 2 + 3 = 5 pieces at 0.5 make 2.5. The values add up to
    // 63.5. Both services have code 2 and quantity 1, so only their place among the other lines,
    // or their values 10 and 1, tell which one a test has deleted.
    QList<Line> mixed()
    {
        return { { 1, QStringLiteral("ART"), sok, 5, 2, 20 }, { 2, QStringLiteral("USL"), 2, 0, 1, 10 },
            { 3, QStringLiteral("ART"), voda, 5, 3, 30 }, { 4, QStringLiteral("AMB"), boca, 0, 5, 2.5 },
            { 5, QStringLiteral("USL"), 2, 0, 1, 1 } };
    }

    void pressDelete(kit::BoundGrid *grid, int row)
    {
        // Deletion acts on the grid's current line, so the row is made current before the key is
        // sent.
        grid->setCurrentIndex(grid->model()->index(row, 1));
        QTest::keyClick(grid, Qt::Key_Delete);
    }

    QMenu *deletionMenu()
    {
        return sales::deletionMenu(*w);
    }

    // Finds the item by its exact text and triggers it without popping up the menu. FAIL() returns
    // from the function, which is why this has to be a void function.
    static void trigger(QMenu *menu, const QString &item)
    {
        for (QAction *a : menu->actions()) {
            if (a->text() == item) {
                a->trigger();
                return;
            }
        }
        FAIL() << "no item " << item.toStdString();
    }

    // Set by SetUp() for each test, as are the codes below, which come from the database's inserts
    // and are therefore put into the expected strings with arg() and not written out.
    SalesDocumentWindow *w = nullptr;
    int sok = 0;
    int voda = 0;
    int boca = 0;
};

TEST_F(SalesWindowLines, ArticleLineGoesWithItsBottlesAndOnlyItsHoldOnTheLot)
{
    write(w->MultiuserRacun, mixed());
    // Another window holds one of the same lot.
    const int other = core::NovaMultiuserSifra(db());
    db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                             "SIFRA, BROJ_PRIMKE, KOLICINA, RBR_STAVKE, Multiuser_sifra) "
                             "VALUES (?, 1, ?, 2, 'ART', ?, 5, 1, 1, ?)"),
        { skladiste, godina, sok, other });
    // The hold of the other line is taken by hand, as write() does for its own lines. The juice
    // lot stands at 10 - 2 - 1 = 7.
    db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = KOLICINA_PRIVREMENO - 1 WHERE SIFRA_ARTIKLA = ?"),
        { sok });
    ASSERT_DOUBLE_EQ(freeQuantity(sok), 7);

    QString question;
    // The answer has to be waiting before the key press, because the question comes up while the
    // key is being handled.
    answer(QStringLiteral("Da"), &question);
    pressDelete(w->articleGrid, 0);

    EXPECT_EQ(question, QStringLiteral("Želite li izbrisati stavku artikla ?"));
    // The juice line is gone, its 2 bottles are taken off the 5, and the rest are numbered from 1
    // again without a gap.
    EXPECT_EQ(lines(w->MultiuserRacun),
        QStringList({ QStringLiteral("1 USL 2 1"), QStringLiteral("2 ART %1 3").arg(voda),
            QStringLiteral("3 AMB %1 3").arg(boca), QStringLiteral("4 USL 2 1") }));
    // Only the 2 of the deleted line come back: 7 + 2 = 9. A result of 10 would mean that the
    // other window's hold had been released too. The water keeps its 10 - 3 = 7.
    EXPECT_DOUBLE_EQ(freeQuantity(sok), 9);
    EXPECT_DOUBLE_EQ(freeQuantity(voda), 7);
    // What the free quantities are is what the open lines leave.
    core::resetFreeQuantities(db());
    EXPECT_DOUBLE_EQ(freeQuantity(sok), 9);
    EXPECT_DOUBLE_EQ(freeQuantity(voda), 7);

    // The grids and totals show it at once: 10 + 30 + 1,5 of bottles + 1.
    EXPECT_EQ(w->articleLines->rowCount(), 1);
    EXPECT_EQ(w->packagingLines->index(0, 3).data().toDouble(), 3);
    EXPECT_EQ(w->valueLabel->text(), core::formatCurrency(42.5));
    // The tax in this total is 10.25, a quarter of 10 + 30 + 1. The 1.5 of bottles counts without
    // tax, so the total is 42.5 + 10.25.
    EXPECT_EQ(w->totalLabel->text(), core::formatCurrency(52.75));
}

// The article line stays when its bottles cannot be taken back, the user
// told once what went wrong.
TEST_F(SalesWindowLines, ALineWhosePackagingCannotBeTakenBackStays)
{
    write(w->MultiuserRacun, mixed());
    const QStringList before = lines(w->MultiuserRacun);
    // With the table renamed, the lookup of the article's bottles fails, which stands for any
    // database error in the middle of the deletion.
    db().exec(QStringLiteral("ALTER TABLE ARTIKLI_AMBALAZA RENAME TO ARTIKLI_AMBALAZA_STARA"));
    w->articleGrid->setCurrentIndex(w->articleGrid->model()->index(0, 1));
    // The function is called directly with DontAsk, so no question is asked and a message counted
    // here can only be about the failure.
    const QStringList told = test::messagesDuring([this] { sales::obrisiStavkuArtikla(*w, sales::Question::DontAsk); });
    EXPECT_EQ(told.size(), 1);
    EXPECT_EQ(lines(w->MultiuserRacun), before);
    // The hold must stay along with the line: 10 - 2 = 8. Giving the lot back before the failure
    // would show as 10.
    EXPECT_DOUBLE_EQ(freeQuantity(sok), 8);
}

TEST_F(SalesWindowLines, NoKeepsEveryLine)
{
    write(w->MultiuserRacun, mixed());
    const QStringList before = lines(w->MultiuserRacun);
    QString question;
    // "Ne" declines the deletion, so neither the lines nor the numbering may change.
    answer(QStringLiteral("Ne"), &question);
    pressDelete(w->serviceGrid, 0);
    EXPECT_EQ(lines(w->MultiuserRacun), before);
    EXPECT_DOUBLE_EQ(freeQuantity(sok), 8);
}

// Each case deletes the first line of its kind from a fresh set of mixed() lines. Unlike the
// Delete key on an article line, these menu items are expected to act without a question, so no
// answer is prepared.
TEST_F(SalesWindowLines, MenuItemsDeleteServiceAndPackagingLinesAtOnceAndRenumber)
{
    const struct
    {
        const char *item;
        int grid; // 1 services, 2 packaging
        QStringList left;
    } cases[] = {
        { "brisanje usluge", 1,
            { QStringLiteral("1 ART %1 2").arg(sok), QStringLiteral("2 ART %1 3").arg(voda),
                QStringLiteral("3 AMB %1 5").arg(boca), QStringLiteral("4 USL 2 1") } },
        { "brisanje ambalaže", 2,
            { QStringLiteral("1 ART %1 2").arg(sok), QStringLiteral("2 USL 2 1"),
                QStringLiteral("3 ART %1 3").arg(voda), QStringLiteral("4 USL 2 1") } },
    };
    for (const auto &c : cases) {
        // Clears the lines of the previous case so that the numbering starts from 1 again. The
        // lots are not refilled, so the free quantities drop with each pass and are not compared
        // here.
        db().exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO"));
        write(w->MultiuserRacun, mixed());
        kit::BoundGrid *grid = c.grid == 1 ? w->serviceGrid : w->packagingGrid;
        grid->setCurrentIndex(grid->model()->index(0, 1));
        trigger(deletionMenu(), QString::fromUtf8(c.item));
        EXPECT_EQ(lines(w->MultiuserRacun), c.left) << c.item;
    }
    // The totals follow also a packaging line: 20 + 10 + 30 + 1.
    EXPECT_EQ(w->valueLabel->text(), core::formatCurrency(61));
}

// Nothing is written here, so the three grids are empty and have no current line. Each menu item
// must then report its own kind and not fall back on a common message.
TEST_F(SalesWindowLines, NoCurrentLineIsToldByKind)
{
    const struct
    {
        const char *item;
        const char *message;
    } cases[] = {
        { "brisanje artikla", "Nema označenog artikla za brisanje." },
        { "brisanje usluge", "Nema označene usluge za brisanje." },
        { "brisanje ambalaže", "Nema označene ambalaže za brisanje." },
    };
    for (const auto &c : cases) {
        QString message;
        // Set up before the trigger, since the message appears while the item is being handled.
        readMessage(message);
        trigger(deletionMenu(), QString::fromUtf8(c.item));
        EXPECT_EQ(message, QString::fromUtf8(c.message));
    }
}

TEST_F(SalesWindowLines, EachKindPopsUpItsOwnMenus)
{
    // The expected object names and print items for each kind of document. A null print name means
    // the kind has no print menu, as with the offer; the empty string among the invoice's items is
    // a separator, whose action has no text.
    const struct
    {
        const char *kind;
        const char *deletion;
        const char *print;
        QStringList printItems;
    } cases[] = {
        { "Račun", "Brisanje_stavke_racuna", "Ispis",
            { QStringLiteral("Ispis računa"), QStringLiteral("Ispis računa-otpremnice"),
                QStringLiteral("Ispis otpremnice"), QString(), QStringLiteral("Ispis deviznog računa") } },
        { "Otpremnica", "Brisanje_stavke_otpremnice", "Ispis_otpremnice_menu",
            { QStringLiteral("Ispis"), QStringLiteral("Sa nabavnim cijenama"), QStringLiteral("Devizni ispis") } },
        { "Ponuda", "Brisanje_stavke_ponude", nullptr, {} },
        { "Predračun", "Brisanje_stavke_predracuna", "Ispis_predracuna_menu",
            { QStringLiteral("Ispis"), QStringLiteral("Devizni ispis") } },
    };
    for (const auto &c : cases) {
        // One window serves all cases: the menus are chosen from TipDokumenta at the moment they
        // are asked for, so changing it is enough.
        w->TipDokumenta = QString::fromUtf8(c.kind);
        QMenu *deletion = sales::deletionMenu(*w);
        ASSERT_TRUE(deletion) << c.kind;
        EXPECT_EQ(deletion->objectName(), QLatin1String(c.deletion));
        QStringList items;
        for (QAction *a : deletion->actions())
            items << a->text();
        EXPECT_EQ(items,
            QStringList({ QStringLiteral("brisanje artikla"), QStringLiteral("brisanje usluge"),
                QStringLiteral("brisanje ambalaže") }));
        QMenu *print = sales::printMenu(*w);
        // Compares presence first, so a menu that is missing or unexpected is reported before its
        // name and items are read.
        EXPECT_EQ(print != nullptr, c.print != nullptr) << c.kind;
        if (!print)
            continue;
        EXPECT_EQ(print->objectName(), QLatin1String(c.print));
        items.clear();
        for (QAction *a : print->actions())
            items << a->text();
        EXPECT_EQ(items, c.printItems);
    }
}

TEST(DiscountedLine, FollowsFromTheDiscount)
{
    // With 10 % off 100, the value is 90, the price 90 / 4 = 22.5, the margin 90 - 60 = 30, the
    // tax a quarter of 90 = 22.5 and the total 112.5. A full discount leaves a margin of -60, the
    // whole purchase value.
    const struct
    {
        double rabat, kolicina;
        sales::DiscountedLine expected;
    } cases[] = {
        // 100 before the discount, 4 pieces, purchase value 60, 25 % tax.
        { 10, 4, { 10, 90, 22.5, 30, 22.5, 112.5 } },
        { 0, 4, { 0, 100, 25, 40, 25, 125 } },
        { 100, 4, { 100, 0, 0, -60, 0, 0 } },
        // No quantity: the price before the discount, less the discount.
        { 10, 0, { 10, 90, 22.5, 30, 22.5, 112.5 } },
    };
    for (const auto &c : cases) {
        const sales::DiscountedLine d = sales::discounted(100, c.rabat, c.kolicina, 25, 60, 25);
        EXPECT_DOUBLE_EQ(d.rabatIznos, c.expected.rabatIznos);
        EXPECT_DOUBLE_EQ(d.vrijednost, c.expected.vrijednost);
        EXPECT_DOUBLE_EQ(d.cijena, c.expected.cijena);
        EXPECT_DOUBLE_EQ(d.rucIznos, c.expected.rucIznos);
        EXPECT_DOUBLE_EQ(d.porezIznos, c.expected.porezIznos);
        EXPECT_DOUBLE_EQ(d.ukupno, c.expected.ukupno);
    }
}

// One article line of 4 pieces with a value of 100 before discount, a purchase value of 60 and 25
// % tax: the same numbers as in the DiscountedLine test, now reached through the grid and the
// table.
class DiscountEdit : public SalesWindowLines
{
protected:
    void SetUp() override
    {
        SalesWindowLines::SetUp();
        write(w->MultiuserRacun, { { 1, QStringLiteral("ART"), sok, 5, 4, 0 } });
        // There is no WHERE because the line just written is the only one in the table. The
        // amounts before the discount have to be stored, since a changed discount is worked out
        // from them.
        db().exec(QStringLiteral("UPDATE STAVKE_RACUNA_PRIVREMENO SET VRIJEDNOST_BEZ_RABATA = 100, VRIJEDNOST_ = 100, "
                                 "CIJENA_BEZ_RABATA = 25, NABAVNA_VRIJEDNOST = 60, \"POREZ_%\" = 25, "
                                 "POREZ_IZNOS = 25, UKUPNO_ = 125"));
        // write() bound the grid before the update above, so it is bound again to show the new
        // amounts.
        w->bindLines(core::SalesLines::Artikli,
            sales::privremeneStavke(core::SalesLines::Artikli, w->MultiuserRacun, sales::priceRights()));
    }

    // Edits the first line through the grid's model, as a finished cell edit would, and returns
    // whether the change was accepted. The column is looked up by name, so the order of columns in
    // the query does not matter.
    bool type(const QString &column, const QString &text)
    {
        QAbstractItemModel *cells = w->articleGrid->model();
        const int c = w->articleLines->record().indexOf(column);
        return cells->setData(cells->index(0, c), text);
    }

    // Puts the name into the SQL as it is, so a column with a percent sign has to be passed with
    // its double quotes. It reads without a filter and relies on there being one line.
    double stored(const char *column)
    {
        return db()
            .scalar(QStringLiteral("SELECT %1 FROM STAVKE_RACUNA_PRIVREMENO").arg(QLatin1String(column)))
            .toDouble();
    }
};

TEST_F(DiscountEdit, OfferAndProFormaLinesTakeTheirDiscount)
{
    for (const char *kind : { "Ponuda", "Predračun" }) {
        w->TipDokumenta = QString::fromUtf8(kind);
        // Typed with a decimal comma. 12.5 % off 100 leaves 87.5, which gives a price of 87.5 / 4
        // = 21.875, a margin of 87.5 - 60 = 27.5 and a total of 87.5 * 1.25 = 109.375.
        ASSERT_TRUE(type(QStringLiteral("RABAT_%"), QStringLiteral("12,5"))) << kind;
        EXPECT_DOUBLE_EQ(stored("\"RABAT_%\""), 12.5);
        EXPECT_DOUBLE_EQ(stored("VRIJEDNOST_"), 87.5);
        EXPECT_DOUBLE_EQ(stored("CIJENA_"), 21.875);
        EXPECT_DOUBLE_EQ(stored("RUC_IZNOS"), 27.5);
        EXPECT_DOUBLE_EQ(stored("UKUPNO_"), 109.375);
        EXPECT_EQ(w->totalLabel->text(), core::formatCurrency(109.375));
        // Going back to 0 must restore 100, which works only if the discount is applied to the
        // amount before discount and not to the 87.5 already stored. It also gives the second kind
        // the same starting point.
        ASSERT_TRUE(type(QStringLiteral("RABAT_%"), QStringLiteral("0")));
        EXPECT_DOUBLE_EQ(stored("VRIJEDNOST_"), 100);
    }
}

TEST_F(DiscountEdit, AnyOtherChangeIsRefused)
{
    const struct
    {
        const char *kind;
        const char *column;
        const char *typed;
        const char *message;
    } cases[] = {
        { "Račun", "RABAT_%", "10", "Mijenjati možete samo postotak rabatana ponudi i predračunu." },
        { "Otpremnica", "RABAT_%", "10", "Mijenjati možete samo postotak rabatana ponudi i predračunu." },
        { "Ponuda", "KOLICINA", "10", "Mijenjati možete samo postotak rabatana ponudi i predračunu." },
        { "Ponuda", "RABAT_%", "deset", "Nije ispravno upisan broj !" },
    };
    for (const auto &c : cases) {
        w->TipDokumenta = QString::fromUtf8(c.kind);
        QString message;
        readMessage(message);
        // A refusal shows in three ways: setData() returns false, the message is given, and the
        // stored value and quantity stay as they were.
        EXPECT_FALSE(type(QString::fromUtf8(c.column), QString::fromUtf8(c.typed))) << c.kind;
        EXPECT_EQ(message, QString::fromUtf8(c.message));
        EXPECT_DOUBLE_EQ(stored("VRIJEDNOST_"), 100);
        EXPECT_DOUBLE_EQ(stored("KOLICINA"), 4);
    }
}

// A new document takes lines only once its customer, condition and book
// are chosen: the check tells what is missing and no dialog opens.
TEST_F(SalesWindowLines, LineButtonsOfANewDocumentCheckItFirst)
{
    w->bindLists(core::customerListSql(), core::salesConditionListSql(), core::iraBookListSql());
    // Binding the lists may leave a customer selected, so the selection is cleared to make the
    // customer the first thing missing.
    w->customerCombo->setCurrentIndex(-1);
    for (QPushButton *button : { w->articlesButton, w->servicesButton }) {
        SCOPED_TRACE(button->text().toStdString());
        QString told;
        test::answerMessage(QStringLiteral("U redu"), &told);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(told.endsWith(QStringLiteral("|Nije izabran kupac !"))) << told.toStdString();
        // The number can still be changed, because no line entry has started. Once the article
        // dialog has been opened, the field is locked, as the next test shows.
        EXPECT_TRUE(w->numberEdit->isEnabled());
    }
}

TEST_F(SalesWindowLines, ArticlesOpensTheArticleDialogWithTheCustomersDiscount)
{
    state().FormatBrojeva = QStringLiteral("#,##0.00");
    // The discount has three decimals on purpose, to tell the value that is kept from the rounded
    // one that is shown.
    db().exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac, RABAT) VALUES ('Kupac', -1, 7.125)"));
    w->bindLists(core::customerListSql(), core::salesConditionListSql(), core::iraBookListSql());
    w->customerCombo->setCurrentIndex(w->customerCombo->findText(QStringLiteral("Kupac")));
    w->conditionCombo->setBoundValue(2);
    w->bookCombo->setBoundValue(1);
    // An article without any lot, and below it the water with its lot emptied: two ways of being
    // out of stock that the dialog has to leave out.
    db().exec(QStringLiteral("INSERT INTO ARTIKLI (NAZIV) VALUES ('Bez zalihe')"));
    db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 0 WHERE SIFRA_ARTIKLA = ?"), { voda });

    // The dialog deletes itself when it closes: what it showed is read first.
    QString name;
    // -1 cannot come from the dialog, so a different dialog, or none, makes the comparisons fail
    // instead of passing by chance.
    double discount = -1;
    QString discountText;
    int offered = -1;
    test::whenModalShown([&](QWidget *dialog) {
        if (auto *shown = qobject_cast<sales::ArticleLineDialog *>(dialog)) {
            name = shown->objectName();
            discount = shown->discount();
            discountText = shown->discountEdit->text();
            if (shown->articleCombo->model())
                offered = shown->articleCombo->model()->rowCount();
        }
        dialog->close();
    });
    QTest::mouseClick(w->articlesButton, Qt::LeftButton);

    EXPECT_EQ(name, QStringLiteral("Form27"));
    // The dialog keeps the full 7.125 for its calculations and rounds only the text, to 7,13.
    EXPECT_DOUBLE_EQ(discount, 7.125);
    EXPECT_EQ(discountText, QStringLiteral("7,13"));
    // Book 1 takes goods off stock: only the juice has a lot with goods.
    EXPECT_EQ(offered, 1);
    // Opening the line dialog fixes the document number, since lines are now entered under it.
    EXPECT_FALSE(w->numberEdit->isEnabled());
}

// The customer's discount changed in another instance after this window
// read its customer list: both line buttons offer the one now stored.
TEST_F(SalesWindowLines, BothLineButtonsOfferTheCustomersDiscountAsStoredNow)
{
    state().FormatBrojeva = QStringLiteral("#,##0.00");
    const int kupac = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac, RABAT) VALUES ('Kupac', -1, 7)")));
    // The list is read while the discount is still 7. The update below goes through a second
    // connection, so the window gets no notice of it and the lists are not bound again.
    w->bindLists(core::customerListSql(), core::salesConditionListSql(), core::iraBookListSql());
    w->customerCombo->setCurrentIndex(w->customerCombo->findText(QStringLiteral("Kupac")));
    w->conditionCombo->setBoundValue(2);
    w->bookCombo->setBoundValue(1);
    company.openAnother()->exec(QStringLiteral("UPDATE PARTNERI SET RABAT = 12.5 WHERE SIFRA = ?"), { kupac });

    double articleDiscount = -1;
    QString serviceDiscount;
    // Each dialog is read in its own callback, set just before the click that opens it, and closed
    // without adding a line.
    test::whenModalShown([&](QWidget *dialog) {
        if (auto *articles = qobject_cast<sales::ArticleLineDialog *>(dialog))
            articleDiscount = articles->discount();
        dialog->close();
    });
    QTest::mouseClick(w->articlesButton, Qt::LeftButton);
    test::whenModalShown([&](QWidget *dialog) {
        if (auto *services = qobject_cast<sales::ServiceLineDialog *>(dialog))
            serviceDiscount = services->discountEdit->text();
        dialog->close();
    });
    QTest::mouseClick(w->servicesButton, Qt::LeftButton);

    EXPECT_DOUBLE_EQ(articleDiscount, 12.5);
    // The service dialog is compared by its text, which shows 12,5 without padding it to two
    // decimals.
    EXPECT_EQ(serviceDiscount, QStringLiteral("12,5"));
}

TEST_F(SalesWindowLines, PickListOffersEveryArticleOrThoseInStock)
{
    // Only KOLICINA is set to 0; the free quantity is not touched. The water is therefore dropped
    // for having no stock, not for being held by open lines.
    db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 0 WHERE SIFRA_ARTIKLA = ?"), { voda });
    for (bool inStock : { false, true }) {
        kit::PagedRows rows;
        // The stock variant takes the warehouse and the year as bound values, while the full list
        // takes none. The values have to match the variant asked for.
        rows.read(db(),
            sales::articlePickList(QStringLiteral("*, NAZIV, NAZIV AS NAZIV1"), QStringLiteral("CROATIAN_KEY(NAZIV)"),
                inStock, inStock ? QVariantList { skladiste, godina } : QVariantList {}));
        QStringList names;
        for (int row = 0; row < rows.rowCount(); ++row)
            names << rows.index(row, kit::columnNamed(&rows, QStringLiteral("NAZIV1"))).data().toString();
        EXPECT_EQ(names,
            inStock ? QStringList { QStringLiteral("Sok") }
                    : QStringList({ QStringLiteral("Sok"), QStringLiteral("Voda") }));
    }
    // Book 1 takes goods off stock and book 2 does not.
    EXPECT_TRUE(sales::knjigaSkida(db(), 1));
    EXPECT_FALSE(sales::knjigaSkida(db(), 2));
}

TEST_F(SalesWindowLines, PrintsFindThePostedDocumentOrNone)
{
    const core::SalesDocumentKey key { skladiste, 1, godina, 4 };
    // Posts an invoice, a pro-forma and a delivery note under the same number 4, so a lookup that
    // ignored the kind would find the wrong document.
    for (const int kind : { 0, 2, 3 })
        test::postHeader(db(), test::postedSales[kind], key);
    // The update has no WHERE, so it cancels every invoice posted so far, which is number 4 alone.
    // Number 5 is posted afterwards and for that reason stays in force.
    db().exec(QStringLiteral("UPDATE RACUNI SET STORNO = -1"));
    test::postHeader(db(), test::postedSales[0], { skladiste, 1, godina, 5 });
    const struct
    {
        const char *kind;
        int ira;
        int broj;
        sales::PostedState expected;
    } cases[] = {
        { "Račun", 1, 4, sales::PostedState::Cancelled },
        { "Račun", 1, 5, sales::PostedState::Standing },
        { "Račun", 2, 4, sales::PostedState::None },
        { "Predračun", 1, 4, sales::PostedState::Standing },
        { "Predračun", 1, 5, sales::PostedState::None },
        { "Otpremnica", 0, 4, sales::PostedState::Standing },
        { "Otpremnica", 0, 6, sales::PostedState::None },
    };
    for (const auto &c : cases)
        EXPECT_EQ(sales::postedState(db(), QString::fromUtf8(c.kind), skladiste, c.ira, godina, c.broj), c.expected)
            << c.kind << " " << c.ira << " " << c.broj;
}

TEST_F(SalesWindowLines, NewPartnerIsChosenInANewDocumentOnly)
{
    for (bool correction : { false, true }) {
        // The tag marks the window as a correction. A corrected document keeps its customer
        // choice, so there the new partner may only join the list.
        w->setTag(correction ? QStringLiteral("ISPRAVAK") : QString());
        // Cleared in each pass, so a selection left from the first cannot pass for one made in the
        // second.
        w->customerCombo->setCurrentIndex(-1);
        const QString name = correction ? QStringLiteral("Drugi kupac") : QStringLiteral("Novi kupac");
        test::whenModalShown([&](QWidget *dialog) {
            auto *partner = qobject_cast<masterdata::NewPartnerDialog *>(dialog);
            // The assertion returns from the callback only, not from the test.
            ASSERT_TRUE(partner);
            partner->nameEdit->setText(name);
            partner->addressEdit->setText(QStringLiteral("Ilica 1"));
            partner->placeEdit->setText(QStringLiteral("Zagreb"));
            partner->customerCheck->setChecked(true);
            partner->acceptButton->click();
        });
        QTest::mouseClick(w->newCustomerButton, Qt::LeftButton);
        // The list holds the new partner either way.
        EXPECT_GE(w->customerCombo->findText(name), 0);
        EXPECT_EQ(w->customerCombo->currentText(), correction ? QString() : name);
    }
    // The last pass leaves the correction tag on; clearing it lets teardown meet an ordinary new
    // document again.
    w->setTag(QString());
}

TEST_F(SalesWindowLines, NewPartnerAndConditionButtonsOpenTheirDialogs)
{
    // The dialogs are told apart by object name and closed without input, so the test adds neither
    // a partner nor a condition.
    const struct
    {
        QPushButton *button;
        const char *dialog;
    } cases[] = { { w->newCustomerButton, "Form2" }, { w->newConditionButton, "Form15" } };
    for (const auto &c : cases) {
        QString name;
        test::whenModalShown([&](QWidget *dialog) {
            name = dialog->objectName();
            dialog->close();
        });
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(name, QLatin1String(c.dialog));
    }
}

} // namespace

namespace {

// A posted offer or pro-forma open for correction: a changed discount is
// written into its posted line at once.
class PostedDiscountEdit : public test::SalesFixture
{
protected:
    void TearDown() override
    {
        // The windows work on the company's database, so they are destroyed before the base class
        // tears its part down. Left to the member's own destruction, they would go only after
        // TearDown() had finished.
        windows.clear();
        SalesFixture::TearDown();
    }
    // Held by pointer, so a reference to one window stays valid when the vector grows for the
    // next.
    std::vector<std::unique_ptr<SalesDocumentWindow>> windows;
};

TEST_F(PostedDiscountEdit, OfferAndProFormaLinesAreRewrittenAtOnce)
{
    const int customer = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac) VALUES ('K', -1)")));
    const core::SalesDocumentKey key { skladiste, 1, godina, 4 };
    const struct
    {
        const test::PostedSales &kind;
        // Kept as a function because loading has to wait until the document is posted and the
        // window exists, whose own database it reads from.
        std::function<core::SalesCorrection(db::Database &)> load;
    } cases[] = {
        { test::postedSales[4],
            [&](db::Database &d) {
                return core::loadOfferForCorrection(d, skladiste, 1, godina, 4, sales::priceRights());
            } },
        { test::postedSales[2],
            [&](db::Database &d) {
                return core::loadProFormaForCorrection(d, skladiste, 1, godina, 4, sales::priceRights());
            } },
    };
    for (const auto &c : cases) {
        test::postHeader(db(), c.kind, key,
            { { QStringLiteral("DATUM"), QStringLiteral("2026-03-07") }, { QStringLiteral("UVJET PRODAJE"), 2 },
                { QStringLiteral("SIFRA PARTNERA"), customer } });
        // A line with value 100, tax 25 and total 125. The insert below adds the quantity and the
        // amounts before discount that a new discount is worked out from.
        QVariantMap line
            = test::salesLine(test::keyColumns(c.kind, key, c.kind.lineNumber), QStringLiteral("ART"), 100, 25, 125);
        line.insert({ { QStringLiteral("KOLICINA"), 4 }, { QStringLiteral("VRIJEDNOST_BEZ_RABATA"), 100 },
            { QStringLiteral("CIJENA_BEZ_RABATA"), 25 }, { QStringLiteral("NABAVNA_VRIJEDNOST"), 60 },
            { QStringLiteral("POREZ_%"), 25 } });
        test::insertRow(db(), QLatin1String(c.kind.lines), line);
        windows.push_back(std::make_unique<SalesDocumentWindow>());
        SalesDocumentWindow &w = *windows.back();
        sales::applySalesCorrection(w, c.load(w.database()));
        ASSERT_EQ(w.articleLines->rowCount(), 1) << c.kind.lines;

        QAbstractItemModel *cells = w.articleGrid->model();
        // 10 % off leaves 90 and a tax of 22.5, so 112.5 in all. Nothing is saved or posted after
        // the edit, so the posted table can show the new total only if the edit itself wrote it.
        ASSERT_TRUE(cells->setData(
            cells->index(0, w.articleLines->record().indexOf(QStringLiteral("RABAT_%"))), QStringLiteral("10")));
        EXPECT_DOUBLE_EQ(
            db().scalar(QStringLiteral("SELECT UKUPNO_ FROM %1").arg(QLatin1String(c.kind.lines))).toDouble(), 112.5);
        EXPECT_EQ(w.totalLabel->text(), core::formatCurrency(112.5));
        // The line was rewritten in place, not added a second time.
        EXPECT_EQ(w.articleLines->rowCount(), 1);
    }
}

} // namespace
