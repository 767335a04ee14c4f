/*
 * Drives the price calculation window of a receiving note by keyboard and checks the figures
 * shown, the order of focus and the rows written. SetUp() fixes one set of rates and percentages,
 * so the same chain of figures comes back in several tests. open() shows a window over the test's
 * database and fake host, typeAndEnter() feeds it a price, and line() reads back what was stored.
 * Mode Upis writes to the temporary lines, Ispravak adds a line to a posted note and Promjena
 * changes a line already posted, so tests of the last two need note 12 in place before the window
 * opens.
 */
#include "purchasing/pricecalculationdialog.h"

#include "db/transaction.h"
#include "purchasing/receivingnotechanges.h"
#include "purchasing/receivingnoteposting.h"

#include "fakenotehost.h"
#include "receivingfixture.h"
#include "support/gui.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace velto;
using Calculation = purchasing::PriceCalculationDialog;
using purchasing::Polje;

namespace {

// The figures expected below follow from SetUp(). For a currency price of 10: 10 x 7.5 = 75
// invoiced, less 10 % discount = 67.50, plus 5 + 2 + 1 % of costs (5.40) = 72.90 purchase price,
// plus 20 % margin = 87.48, plus 25 % tax = 109.35. Changing a rate or percentage here changes the
// expected values in most of the tests.
class PriceCalculationWindow : public test::ReceivingFixture
{
protected:
    // The base set-up runs first, since the lines after it already use the database and the
    // company state.
    void SetUp() override
    {
        ReceivingFixture::SetUp();
        state().SkracenaKalkulacija = false;
        state().DebugMode = true; // the stock is checked against the cards
        const qlonglong porez
            = db().insert(QStringLiteral("INSERT INTO GRUPE_POREZA (NAZIV, STOPA) VALUES ('PDV 25', 25)"));
        // No WHERE here or in the next update: whichever article or article group a test takes, it
        // has 25 % tax and a 20 % margin.
        db().exec(QStringLiteral("UPDATE ARTIKLI SET GRUPA_P = ?"), { porez });
        db().exec(QStringLiteral("UPDATE GRUPE_A SET VELEPRODAJNA_MARZA = 20"));
        // The note is in a currency of rate 7.5, with the header's costs.
        db().exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (1, '2026-03-02', 7.5)"));
        // The rate, then the percentages of discount, customs, forwarding and the ZTR cost, which
        // the first test finds again in the window's fields as 10, 5, 2 and 1.
        host.header = { 7.5, 10, 5, 2, 1, false };
    }

    // Waits until the window is active, because the tests go by QApplication::focusWidget(), which
    // is null while no window of the application has the focus. The check is an EXPECT since a
    // fatal ASSERT cannot be used in a function that returns a value. The quantity is 10
    // throughout, so line values are ten times the unit prices. The caller owns the window; db()
    // and host are shared by the windows a test opens one after another.
    std::unique_ptr<Calculation> open(Calculation::Mode mode, int brojPrimke = 0)
    {
        auto d = std::make_unique<Calculation>(mode, db(), host,
            Calculation::Item { kruh, QStringLiteral("Kruh"), QStringLiteral("10"), QStringLiteral("kom"), QString() },
            brojPrimke);
        d->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
        return d;
    }

    // Types the number over the field's text and goes on with Enter.
    static void typeAndEnter(Calculation &d, Polje p, const QString &text)
    {
        QLineEdit *const edit = d.field(p);
        // The reason matters: a QLineEdit selects its whole text when focus comes by Tab, so the
        // typed keys replace the old number. With another reason the digits would be put into the
        // text already there, as "0,0010" for instance, hence the check of the selection before
        // typing.
        edit->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(edit->selectedText(), edit->text());
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // The stored figures of the bread line in the given table, in the order of the SELECT, or an
    // empty list when the note has no such line. A comparison with the expected list therefore
    // also fails when nothing was written.
    QVariantList line(const char *table, int broj)
    {
        // The table name goes in through arg() because SQL takes no bound value in its place; the
        // note and the article are bound. The percent sign in the RABAT_% column is followed by a
        // quote, not a digit, so arg() leaves it alone.
        QSqlQuery q = db().exec(QStringLiteral("SELECT FAKTURNA_CIJENA, \"RABAT_%\", RABAT_IZNOS, CARINA_IZNOS, "
                                               "NABAVNA_CIJENA, CIJENA, VRIJEDNOST, MALOPRODAJNA_MARZA FROM %1 "
                                               "WHERE BROJ_PRIMKE = ? AND TIP_STAVKE = 'ART' AND SIFRA = ?")
                                    .arg(QString::fromLatin1(table)),
            { broj, kruh });
        QVariantList values;
        if (q.next())
            for (int i = 0; i < 8; ++i)
                values << qRound64(q.value(i).toDouble() * 1000) / 1000.0;
        return values;
    }

    // Stands in for the note's own window. Tests set its number and header before opening a
    // calculation and read in written how many lines were reported back; the count runs on over a
    // whole test, not per window.
    test::FakeNoteHost host;
};

// The tax and margin shown come from the article's groups, the other percentages from the host's
// header, and the currency price starts at zero.
TEST_F(PriceCalculationWindow, OpensWithTheArticleDefaultsAndTheItemFromTheEntry)
{
    auto d = open(Calculation::Mode::Upis);
    EXPECT_EQ(d->objectName(), QStringLiteral("Form20"));
    EXPECT_EQ(d->quantityLabel->text(), QStringLiteral("10 kom"));
    EXPECT_EQ(d->articleLabel->text(), QStringLiteral("Kruh"));
    const std::pair<Polje, QString> shown[] = { { Polje::PorezPosto, "25,00" }, { Polje::MarzaPosto, "20,00" },
        { Polje::RabatPosto, "10,00" }, { Polje::CarinaPosto, "5,00" }, { Polje::SpedicijaPosto, "2,00" },
        { Polje::ZtrPosto, "1,00" }, { Polje::CijenaUValuti, "0,00" } };
    for (const auto &[p, text] : shown)
        EXPECT_EQ(d->field(p)->text(), text) << int(p);
    // Packaging not in use: its rows are not shown; the retail row never.
    EXPECT_FALSE(d->field(Polje::CijenaSAmbalazom)->isVisible());
    EXPECT_FALSE(d->field(Polje::CijenaSPorezomIAmbalazom)->isVisible());
    EXPECT_FALSE(d->field(Polje::MaloprodajnaMarza)->isVisible());
    EXPECT_FALSE(d->field(Polje::NabavnaCijena)->isEnabled());
    // Escape has to close the window without leaving a temporary line behind.
    QTest::keyClick(d.get(), Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(temporaryLines().isEmpty());
}

// The fields read as every number field does, in the company's number
// format, while the calculation goes on from the whole values: a field
// passed over by Enter keeps what it holds behind its text.
TEST_F(PriceCalculationWindow, TheFieldsShowTheNumberFormatAndKeepTheWholeValueBehindIt)
{
    const struct
    {
        const char *format;
        QStringList shown; // currency price and value, invoice price, discount %, tax %
    } cases[] = {
        { "#,##0.00", { "0,33", "3,25", "2,44", "10,00", "25,00" } },
        { "#,##0.000", { "0,325", "3,250", "2,438", "10,000", "25,000" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.format);
        // The line accepted in the first round must go, or the second round would meet the
        // question about an article already entered and not close on Enter.
        db().exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO"));
        state().FormatBrojeva = QString::fromLatin1(c.format);
        auto d = open(Calculation::Mode::Upis);
        // 0.325 has more decimals than the first format shows. The window reads 0,33, but 0.325 x
        // 7.5 = 2.4375 is the invoice price behind 2,44, and the line's value is ten times that,
        // 24.375. Calculating on from the text would give 24.75 from 0,33 or 24.40 from 2,44.
        typeAndEnter(*d, Polje::CijenaUValuti, QStringLiteral("0,325"));
        QStringList shown;
        for (const Polje p :
            { Polje::CijenaUValuti, Polje::VrijednostUValuti, Polje::FakturnaCijena, Polje::RabatPosto, Polje::PorezPosto })
            shown << d->field(p)->text();
        EXPECT_EQ(shown, c.shown);
        d->field(Polje::CijenaUValuti)->setFocus(Qt::TabFocusReason);
        // Enter passes over the fields without typing, the very step that could replace a whole
        // value by its rounded text. The limit of 30 keeps a broken focus order from looping for
        // ever; the ASSERT after the loop then reports it.
        for (int i = 0; i < 30 && QApplication::focusWidget() != d->acceptButton; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), d->acceptButton);
        EXPECT_DOUBLE_EQ(d->calculation()[Polje::CijenaUValuti], 0.325);
        QTest::keyClick(d->acceptButton, Qt::Key_Return);
        EXPECT_FALSE(d->isVisible());
        EXPECT_NEAR(db().scalar(QStringLiteral("SELECT FAKTURNA_VRIJEDNOST FROM STAVKE_PRIMKE_PRIVREMENO "
                                               "WHERE SIFRA = ? AND TIP_STAVKE = 'ART'"),
                            { kruh })
                        .toDouble(),
            24.375, 1e-9);
    }
}

// The window is built directly and not by open(), which has a fixed short article name. Being
// exposed is enough here, as no key is sent.
TEST_F(PriceCalculationWindow, ALongArticleNameShowsWholeInTheItemBox)
{
    const QString name = QStringLiteral("Čokoladni desert s lješnjacima i bademima, kutija 250 g, kom");
    // Guards the test data: with a shorter name the check of the height would pass without proving
    // anything.
    ASSERT_EQ(name.size(), 60);
    Calculation d(Calculation::Mode::Upis, db(), host, { kruh, name, QStringLiteral("10"), QStringLiteral("kom"), {} });
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    const QLabel *box = d.articleLabel;
    EXPECT_EQ(box->text(), name);
    // heightForWidth() gives the height the wrapped text needs at the label's real width, so this
    // fails when a line of the name would be cut off.
    EXPECT_LE(box->heightForWidth(box->width()), box->height()) << "the name's lines fit its box";
    // Its lines start at the box's top, above the quantity.
    EXPECT_EQ(box->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);
    EXPECT_LE(box->geometry().bottom(), d.quantityLabel->geometry().top());
}

// The retail margin, Text18, follows the price without tax in a retail warehouse. The price with
// packaging, Text32, follows the price with tax when packaging is in use. Where a field does not
// apply, Enter goes straight to the accept button, Command1.
TEST_F(PriceCalculationWindow, EnterFromThePricesLeadsByTheWarehouseAndThePackaging)
{
    const struct
    {
        bool retail, packaging;
        const char *afterPriceWithoutTax, *afterPriceWithTax;
    } cases[] = {
        { false, false, "Command1", "Command1" },
        { true, false, "Text18", "Command1" },
        { true, true, "Text18", "Text32" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.afterPriceWithTax);
        // Both settings are in place before open(), so the window is built with them; the one from
        // the round before is not reused.
        state().MaloprodajnoSkladiste = c.retail;
        state().KoristenjeAmbalaze = c.packaging;
        auto d = open(Calculation::Mode::Upis);
        EXPECT_EQ(d->field(Polje::CijenaSAmbalazom)->isVisible(), c.packaging);
        for (const auto &[from, to] : { std::pair { Polje::CijenaBezPoreza, c.afterPriceWithoutTax },
                 std::pair { Polje::CijenaSPorezom, c.afterPriceWithTax } }) {
            d->field(from)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(d->field(from), Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(to));
        }
    }
}

// From the field the window opens on, Enter walks the fields a clerk types,
// never a worked-out figure, down to "Prihvati": the invoice prices, the
// discount and the three costs, then the selling side, as the warehouse,
// the packaging and the change of a posted line leave it.
TEST_F(PriceCalculationWindow, EnterWalksTheTypedFieldsDownToPrihvati)
{
    const QString costs = QStringLiteral("Text26 Text25 Text1 Text2 Text3 Text4 Text5 Text22 Text23 Text24 Text27 "
                                         "Text28 Text29 Text8 Text9 Text10");
    const struct
    {
        const char *what;
        bool retail, packaging;
        Calculation::Mode mode;
        QString walk;
    } cases[] = {
        { "wholesale", false, false, Calculation::Mode::Upis, costs + QStringLiteral(" Text13 Text14 Text15 Command1") },
        { "retail", true, false, Calculation::Mode::Upis, costs + QStringLiteral(" Text13 Text14 Text15 Text18 Command1") },
        { "retail with packaging", true, true, Calculation::Mode::Upis,
            QStringLiteral("Text31 Text30 ") + costs + QStringLiteral(" Text13 Text14 Text15 Text18 Text32 Command1") },
        { "a posted line changed", true, false, Calculation::Mode::Promjena, costs + QStringLiteral(" Command1") },
    };
    // Note 12 and its line are there for the last case, which opens a posted line; the three Upis
    // cases get the same number but start a new line. The line's figures are quantity 10, purchase
    // price 0.8 and value 8, selling price 0.96 and value 9.6.
    postedNote(12, 0);
    purchasing::addLineToPostedNote(db(), skladiste, godina, 12, { kruh, 10, 0.8, 8, 0.96, 9.6 }, QDate(2026, 3, 2),
        QStringLiteral("FIFO"), false);
    // The same currency code and date as the rate row inserted in SetUp(), which ties the posted
    // note to the rate 7.5.
    db().exec(QStringLiteral("UPDATE PRIMKE SET VALUTA = 1, DATUM_VALUTE = '2026-03-02'"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        state().MaloprodajnoSkladiste = c.retail;
        state().KoristenjeAmbalaze = c.packaging;
        // Collects message boxes while the window opens, so that an unexpected one shows up in the
        // next check as its text.
        test::MessageLog told;
        auto d = open(c.mode, 12);
        EXPECT_EQ(told.texts, QStringList());
        QStringList walk;
        // Notes the name of the focused widget, then presses Enter, until the accept button has
        // been noted. The longest walk expected has 24 names, so 40 steps leave room and still end
        // the loop if the focus goes round in a circle.
        for (int i = 0; i < 40 && walk.size() < 40; ++i) {
            QWidget *focus = QApplication::focusWidget();
            ASSERT_TRUE(focus);
            walk << focus->objectName();
            if (focus == d->acceptButton)
                break;
            QTest::keyClick(focus, Qt::Key_Return);
        }
        EXPECT_EQ(walk.join(u' '), c.walk);
        EXPECT_TRUE(d->isVisible()) << "Enter on the last field writes nothing yet";
        EXPECT_EQ(host.written, 0);
    }
}

// One line followed through its whole life: calculated and stored as temporary, posted with the
// note, then opened again and changed. After each stage the line is read from the database, and
// from posting on the lot and the trade book are read too, because a change has to keep these in
// step.
TEST_F(PriceCalculationWindow, AClerkCalculatesByKeysPostsChangesThePostedLineAndTheLotFollows)
{
    // A line of the note being entered: the currency price typed, Enter
    // down the grid to "Prihvati".
    auto d = open(Calculation::Mode::Upis);
    // Typed without typeAndEnter(), since the value must be checked while the price is still being
    // typed, before Enter sets off the rest of the calculation.
    d->field(Polje::CijenaUValuti)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(d->field(Polje::CijenaUValuti), QStringLiteral("10"));
    EXPECT_EQ(d->field(Polje::VrijednostUValuti)->text(), QStringLiteral("100,00")); // follows the typing
    QTest::keyClick(d->field(Polje::CijenaUValuti), Qt::Key_Return);
    EXPECT_EQ(d->field(Polje::FakturnaCijena)->text(), QStringLiteral("75,00"));
    EXPECT_EQ(d->field(Polje::NabavnaCijena)->text(), QStringLiteral("72,90"));
    EXPECT_EQ(d->field(Polje::CijenaBezPoreza)->text(), QStringLiteral("87,48"));
    EXPECT_EQ(d->field(Polje::CijenaSPorezom)->text(), QStringLiteral("109,35"));
    for (int i = 0; i < 20 && QApplication::focusWidget() != d->acceptButton; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), d->acceptButton);
    QTest::keyClick(d->acceptButton, Qt::Key_Space);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(host.written, 1);
    // Per line of 10 pieces: a discount of 7.50 each makes 75, customs of 5 % on 67.50 is 3.375
    // each and makes 33.75, and 87.48 each makes a value of 874.8.
    EXPECT_EQ(line("STAVKE_PRIMKE_PRIVREMENO", host.number),
        (QVariantList { 75.0, 10.0, 75.0, 33.75, 72.9, 87.48, 874.8, 12.5 }));

    // The note posted.
    purchasing::NewReceivingNote note;
    note.skladiste = skladiste;
    note.godina = godina;
    note.typedNumber = 12;
    note.datum = note.datumDokumentaDobavljaca = note.datumValute = QDate(2026, 3, 2);
    note.sifraDobavljaca
        = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac) VALUES ('Pekara', -1)")));
    note.dobavljac = QStringLiteral("Pekara");
    note.dokumentDobavljaca = QStringLiteral("R-1");
    note.skladisnaMetoda = QStringLiteral("FIFO");
    note.multiuser = multiuser;
    // Posting takes the temporary lines entered under the same multiuser code and must return the
    // number typed, 12.
    ASSERT_EQ(purchasing::postReceivingNote(db(), note, {}, true), 12);
    EXPECT_EQ(line("STAVKE_PRIMKI", 12), (QVariantList { 75.0, 10.0, 75.0, 33.75, 72.9, 87.48, 874.8, 12.5 }));
    // The lot is read anew at each call, so the same lambda shows it before and after the change.
    // No lot gives an empty list, which fails the comparison.
    const auto lot = [this] {
        QSqlQuery q = db().exec(QStringLiteral("SELECT KOLICINA, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\" "
                                               "FROM NABAVE WHERE BROJ_PRIMKE = 12 AND SIFRA_ARTIKLA = ?"),
            { kruh });
        return q.next() ? QVariantList { q.value(0).toDouble(), qRound64(q.value(1).toDouble() * 1000) / 1000.0,
            qRound64(q.value(2).toDouble() * 1000) / 1000.0 }
                        : QVariantList {};
    };
    EXPECT_EQ(lot(), (QVariantList { 10.0, 72.9, 87.48 }));
    const auto bookedValue = [this] {
        return db()
            .scalar(QStringLiteral("SELECT NABAVA_VRIJEDNOST FROM TRGOVACKA_KNJIGA_VELEPRODAJE "
                                   "WHERE TIP_DOKUMENTA = 'PRIMKA' AND BROJ_DOKUMENTA = 12"))
            .toDouble();
    };
    EXPECT_NEAR(bookedValue(), 874.8, 1e-9);
    // From here on the host stands for the posted note instead of the one being entered.
    host.number = 12;

    // "Promjena": the posted line opens with the figures it was posted
    // with, its selling side locked.
    d = open(Calculation::Mode::Promjena, 12);
    EXPECT_EQ(d->field(Polje::CijenaUValuti)->text(), QStringLiteral("10,00"));
    EXPECT_EQ(d->field(Polje::FakturnaCijena)->text(), QStringLiteral("75,00"));
    EXPECT_EQ(d->field(Polje::RabatCijena)->text(), QStringLiteral("7,50"));
    EXPECT_EQ(d->field(Polje::CarinaVrijednost)->text(), QStringLiteral("33,75"));
    EXPECT_EQ(d->field(Polje::CijenaBezPoreza)->text(), QStringLiteral("87,48"));
    EXPECT_FALSE(d->field(Polje::CijenaBezPoreza)->isEnabled());
    EXPECT_FALSE(d->field(Polje::MarzaPosto)->isEnabled());
    // 9 x 7.5 = 67.50, less 6.75 discount = 60.75, plus 8 % costs of 4.86 = 65.61. The selling
    // price does not follow, although a new line would add the 20 % margin to it: the goods are
    // already booked at 87.48.
    typeAndEnter(*d, Polje::CijenaUValuti, QStringLiteral("9"));
    EXPECT_EQ(d->field(Polje::NabavnaCijena)->text(), QStringLiteral("65,61"));
    EXPECT_EQ(d->field(Polje::CijenaBezPoreza)->text(), QStringLiteral("87,48"));
    d->acceptButton->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(line("STAVKE_PRIMKI", 12), (QVariantList { 67.5, 10.0, 67.5, 30.375, 65.61, 87.48, 874.8, 12.5 }));
    // The lot takes the new purchase price and keeps its quantity and selling price. A lot left at
    // 72.9 would no longer agree with the line it came from.
    EXPECT_EQ(lot(), (QVariantList { 10.0, 65.61, 87.48 }));
    EXPECT_NEAR(bookedValue(), 874.8, 1e-9); // the selling side stayed
}

TEST_F(PriceCalculationWindow, APostedLineOpensWithItsTaxAndPriceWithTax)
{
    // Sold at 0,96 at 5 %: 0,048 of tax and 1,008, both shown to the cent.
    const qlonglong porez
        = db().insert(QStringLiteral("INSERT INTO GRUPE_POREZA (NAZIV, STOPA) VALUES ('PDV 5', 5)"));
    // Replaces the 25 % of SetUp(), so the tax shown has to come from the article's present group.
    db().exec(QStringLiteral("UPDATE ARTIKLI SET GRUPA_P = ?"), { porez });
    postedNote(12, 0);
    purchasing::addLineToPostedNote(db(), skladiste, godina, 12, { kruh, 10, 0.8, 8, 0.96, 9.6 }, QDate(2026, 3, 2),
        QStringLiteral("FIFO"), false);
    db().exec(QStringLiteral("UPDATE PRIMKE SET VALUTA = 1, DATUM_VALUTE = '2026-03-02'"));
    auto d = open(Calculation::Mode::Promjena, 12);
    const std::pair<Polje, QString> shown[] = { { Polje::CijenaBezPoreza, "0,96" }, { Polje::PorezPosto, "5,00" },
        { Polje::PorezIznos, "0,05" }, { Polje::CijenaSPorezom, "1,01" } };
    for (const auto &[p, text] : shown)
        EXPECT_EQ(d->field(p)->text(), text) << int(p);
}

TEST_F(PriceCalculationWindow, ACalculatedLineJoinsAPostedNoteWithItsLot)
{
    postedNote(12, 0);
    db().exec(QStringLiteral("UPDATE PRIMKE SET VALUTA = 1, DATUM_VALUTE = '2026-03-02'"));
    // Set before the window opens: in this mode the line goes to the posted note of that number,
    // not to the temporary lines.
    host.number = 12;
    auto d = open(Calculation::Mode::Ispravak);
    typeAndEnter(*d, Polje::CijenaUValuti, QStringLiteral("10"));
    d->acceptButton->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(host.written, 1);
    // The same figures as for a line that was first temporary and then posted; both ways must end
    // in the same row.
    EXPECT_EQ(line("STAVKE_PRIMKI", 12), (QVariantList { 75.0, 10.0, 75.0, 33.75, 72.9, 87.48, 874.8, 12.5 }));
    EXPECT_NEAR(db().scalar(QStringLiteral("SELECT \"NABAVNA CIJENA\" FROM NABAVE WHERE BROJ_PRIMKE = 12")).toDouble(),
        72.9, 1e-9);
}

TEST_F(PriceCalculationWindow, TheSameArticleAgainIsAddedToItsLineOnlyWhenTheUserSaysSo)
{
    // One crate for each piece of bread, so every entry of 10 pieces brings 10 crates, which
    // packed() adds up.
    tie(kruh, gajba, 1);
    const auto packed = [this] {
        return db()
            .scalar(QStringLiteral("SELECT SUM(KOLICINA) FROM STAVKE_PRIMKE_PRIVREMENO WHERE TIP_STAVKE = 'AMB'"))
            .toDouble();
    };
    for (const bool yes : { false, true }) {
        SCOPED_TRACE(yes);
        auto d = open(Calculation::Mode::Upis);
        typeAndEnter(*d, Polje::CijenaUValuti, QStringLiteral("10"));
        // Only the first round finds the table empty and enters the article once without a
        // question. Entries are then: first, refused, added. The bread goes 10, 10, 20 and the
        // crates 10, 20, 30.
        if (temporaryLines().isEmpty()) {
            d->acceptButton->click();
            d = open(Calculation::Mode::Upis);
            typeAndEnter(*d, Polje::CijenaUValuti, QStringLiteral("10"));
        }
        QString question;
        // Set up before the click, because the question is modal and click() does not return until
        // it has been answered.
        test::answerMessage(yes ? QStringLiteral("Da") : QStringLiteral("Ne"), &question);
        d->acceptButton->click();
        EXPECT_EQ(question, QStringLiteral("Velto|Ovaj artikal je već upisan. Želite li dodati na postojeću stavku?"));
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT KOLICINA FROM STAVKE_PRIMKE_PRIVREMENO WHERE SIFRA = ?"), { kruh })
                      .toDouble(),
            yes ? 20 : 10);
        // The packaging follows every entry, also one the line did not take.
        EXPECT_EQ(packed(), yes ? 30 : 20);
    }
}

TEST_F(PriceCalculationWindow, ARefusedPostingRollsBackAndTheCalculationStaysOpen)
{
    postedNote(12, 0);
    host.number = 12;
    // The article is already on the posted note, so accepting the calculation below must fail when
    // its line is written.
    purchasing::ReceivingLine posted;
    posted.sifraArtikla = kruh;
    posted.kolicina = 1;
    posted.nabavnaCijena = posted.nabavnaVrijednost = 1;
    posted.prodajnaCijena = posted.prodajnaVrijednost = 2;
    purchasing::addLineToPostedNote(
        db(), skladiste, godina, 12, posted, QDate(2026, 3, 2), QStringLiteral("FIFO"), false);
    db().exec(QStringLiteral("UPDATE PRIMKE SET VALUTA = 1, DATUM_VALUTE = '2026-03-02'"));
    auto d = open(Calculation::Mode::Ispravak);
    typeAndEnter(*d, Polje::CijenaUValuti, QStringLiteral("10"));
    // The cause first, then that nothing was changed.
    QString cause;
    QString rolledBack;
    // Two boxes come one after the other during a single click(). The answer to the second is
    // prepared while the first is still open, since closing the first lets the code run on to the
    // second. The strings are captured by reference and are filled by the time click() returns.
    test::whenModalShown([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_TRUE(box);
        cause = box->text();
        test::answerMessage(QStringLiteral("U redu"), &rolledBack);
        box->buttons().first()->click();
    });
    d->acceptButton->click();
    EXPECT_EQ(cause, QStringLiteral("Ova stavka je već upisana."));
    EXPECT_EQ(rolledBack, QStringLiteral("Velto|") + db::failedTransactionMessage);
    // The window stays open with its figures, unlike after a successful entry, and the note still
    // has just the line it had before.
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(postedLines(12).size(), 1);
}

} // namespace
