/*
 * Turns offers and pro-formas into invoice lines and checks what that leaves in the database,
 * first by calling the conversion directly and then through the picker window. A test stocks lots
 * with lot(), posts a document with header() and line(), converts it under a key from newInvoice()
 * and reads back rows(), freeOn() and storno(). Conversion writes temporary lines and takes their
 * quantities off each lot's free quantity, so loops that repeat a conversion must clear both
 * tables between rounds. The picker tests reuse that fixture and follow the same data from the
 * list to an open invoice or the document browser.
 */
#include "core/documentrows.h"
#include "core/money.h"
#include "core/multiuser.h"
#include "core/numberformat.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "reports/browser/documentbrowserwindow.h"
#include "sales/offers/offerintoinvoice.h"
#include "sales/offers/offerpickerwindow.h"
#include "sales/salesdocumentopening.h"
#include "sales/salesfixture.h"
#include "state/childwindows.h"
#include "support/documentwindows.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTest>

#include <cmath>
#include <memory>

using namespace velto;
using core::SalesDocument;

namespace {

// Entry of the shared table that names the header and line tables of a kind. Anything but an offer
// gets entry 2, so only offers and pro-formas may be passed, and the positions depend on the order
// of that table.
const test::PostedSales &kindOf(SalesDocument vrsta)
{
    return test::postedSales[vrsta == SalesDocument::Ponuda ? 4 : 2];
}

// Answers each question Yes and closes every notice.
QStringList answeredYes(const std::function<void()> &action)
{
    // The texts come back in the order in which they were shown, so callers can check a question
    // and the notice after it as one list.
    return test::messagesDuring(action, [](const QMessageBox &) { return QStringLiteral("Da"); });
}

// A temporary line as the tests compare it.
struct Row
{
    // Field order matters, as the expected rows are written as plain lists. { "ART", keks, 3, 4,
    // 5, 20, 60, 8, 32, 40, 1 } is 4 pieces from lot 3, bought at 5 (20 in all), sold at 8 (32,
    // with tax 40), margin 32 / 20 - 1 = 60 %, position 1.
    QString tip;
    int sifra;
    int lot;
    double kolicina, nabavna, nabavnaVrijednost, ruc, cijena, vrijednost, ukupno;
    int rbr;
    // The figures agree to 10 decimals, as prices are compared.
    bool operator==(const Row &o) const
    {
        // Both arrays must name the same fields in the same order; a field added to one has to be
        // added to the other and to the loop's count of 7.
        const double mine[] { kolicina, nabavna, nabavnaVrijednost, ruc, cijena, vrijednost, ukupno };
        const double theirs[] { o.kolicina, o.nabavna, o.nabavnaVrijednost, o.ruc, o.cijena, o.vrijednost, o.ukupno };
        for (int i = 0; i < 7; ++i) {
            if (!core::samePrice(mine[i], theirs[i]))
                return false;
        }
        return tip == o.tip && sifra == o.sifra && lot == o.lot && rbr == o.rbr;
    }
};

// Lets GoogleTest print a readable row when a comparison fails. It has to stay in the namespace of
// Row to be found.
std::ostream &operator<<(std::ostream &os, const Row &r)
{
    return os << r.tip.toStdString() << ' ' << r.sifra << " lot " << r.lot << " x" << r.kolicina << " nc " << r.nabavna
              << " nv " << r.nabavnaVrijednost << " ruc " << r.ruc << " c " << r.cijena << " v " << r.vrijednost
              << " u " << r.ukupno << " rbr " << r.rbr;
}

class OfferIntoInvoice : public test::SalesFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the statements after it already use its database and
        // state.
        SalesFixture::SetUp();
        state().SifraSkladistaZaliha = skladiste;
        kupac = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac) VALUES ('Kupac d.o.o.', -1)")));
        keks = article("Keks");
        cokolada = article("Čokolada");
    }

    int article(const char *naziv)
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_P) VALUES (?, ?)"),
            { QString::fromUtf8(naziv), test::pdv }));
    }

    void lot(int artikal, int broj, double kolicina, double nabavna, double veleprodajna)
    {
        // The quantity is stored twice: as the stock of the lot and as its free quantity, which
        // conversions lower. A new lot therefore starts with nothing held.
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            { skladiste, godina, broj, artikal, kolicina, kolicina, nabavna, veleprodajna });
    }

    double freeOn(int artikal, int broj)
    {
        return db()
            .scalar(QStringLiteral("SELECT KOLICINA_PRIVREMENO FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                   "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                { skladiste, godina, broj, artikal })
            .toDouble();
    }

    void header(SalesDocument vrsta, const core::SalesDocumentKey &key, int uvjet = 2)
    {
        test::postHeader(db(), kindOf(vrsta), key,
            { { "DATUM", "2026-03-07" }, { "SIFRA PARTNERA", kupac }, { "UVJET PRODAJE", uvjet } });
    }

    // A line at its price less the discount, 25 % tax.
    void line(SalesDocument vrsta, const core::SalesDocumentKey &key, const char *tip, int sifra, int brojPrimke,
        double kolicina, double nabavna, double cijena, int rbr, double rabatPosto = 0)
    {
        // Worked through for 4 pieces at 8, bought at 5, with 10 % discount: 32 before discount,
        // 28.8 after it, purchase value 20, margin 44 %, price 7.2, tax 7.2 and 36 in all.
        const double bezRabata = kolicina * cijena;
        const double v = bezRabata * (1 - rabatPosto / 100);
        const double nv = kolicina * nabavna;
        test::insertRow(db(), QLatin1String(kindOf(vrsta).lines),
            { { "SKLADISTE", key.skladiste }, { "IRA", key.ira }, { "GODINA", key.godina }, { "BROJ_RACUNA", key.broj },
                { "TIP_STAVKE", tip }, { "SIFRA", sifra }, { "BROJ_PRIMKE", brojPrimke }, { "KOLICINA", kolicina },
                { "NABAVNA_CIJENA", nabavna }, { "NABAVNA_VRIJEDNOST", nv },
                { "RUC_%", nv == 0 ? 0 : (v / nv - 1) * 100 }, { "RUC_IZNOS", v - nv }, { "CIJENA_BEZ_RABATA", cijena },
                { "VRIJEDNOST_BEZ_RABATA", bezRabata }, { "RABAT_%", rabatPosto }, { "RABAT_IZNOS", bezRabata - v },
                { "CIJENA_", v / kolicina },
                { "VRIJEDNOST_", v }, { "GRUPA_POREZA", "PDV" }, { "POREZ_%", 25 }, { "POREZ_IZNOS", v / 4 },
                { "UKUPNO_", v * 1.25 }, { "TIP_OPOREZIVANJA", 10 }, { "OPIS", "opis" }, { "RBR_STAVKE", rbr } });
    }

    // A fresh multiuser code on each call keeps the lines of one conversion apart from those of
    // another, even though the invoice number is the same 77. The book is 1 whatever book the
    // offer is in.
    stock::DocumentLines newInvoice() { return { skladiste, 1, godina, 77, core::NovaMultiuserSifra(db()) }; }

    QList<Row> rows(const stock::DocumentLines &racun)
    {
        // Filters by the whole invoice key, so a line written under the offer's key would be
        // missing here. Position decides the order that the expected lists rely on.
        QSqlQuery q = db().exec(QStringLiteral("SELECT TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, "
                                               "NABAVNA_VRIJEDNOST, \"RUC_%\", CIJENA_, VRIJEDNOST_, UKUPNO_, "
                                               "RBR_STAVKE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ? "
                                               "AND SKLADISTE = ? AND IRA = ? AND GODINA = ? AND BROJ_RACUNA = ? "
                                               "ORDER BY RBR_STAVKE, SIFRA"),
            { racun.multiuser, racun.skladiste, racun.ira, racun.godina, racun.brojRacuna });
        QList<Row> found;
        while (q.next())
            found << Row { q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toDouble(),
                q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble(), q.value(7).toDouble(),
                q.value(8).toDouble(), q.value(9).toDouble(), q.value(10).toInt() };
        return found;
    }

    // Counts the table without regard to key; compared with the size of rows(), it shows up lines
    // written under a wrong key.
    int temporaryRows() { return count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO")); }

    // Reads the offers' table only, so it says nothing about a pro-forma. A realised offer holds
    // -1, one still open 0.
    int storno(const core::SalesDocumentKey &key)
    {
        return db()
            .scalar(QStringLiteral("SELECT STORNO FROM PONUDE WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? "
                                   "AND \"BROJ RACUNA\" = ?"),
                { key.skladiste, key.ira, key.godina, key.broj })
            .toInt();
    }

    int kupac = 0;
    int keks = 0;
    int cokolada = 0;
};

// Keks: its own lot 3 takes the first line; the second line's own lot 5
// holds too little and lot 3 cannot hold both lines, so it goes on lot 7
// at that lot's purchase price; Čokolada has too little anywhere. A book
// that takes no goods off stock takes every line on its own lot.
TEST_F(OfferIntoInvoice, PlacesEachArticleLineOnALotThatHoldsIt)
{
    const Row first { "ART", keks, 3, 4, 5, 20, 60, 8, 32, 40, 1 };
    const Row service { "USL", 1, 0, 1, 0, 0, 0, 10, 10, 12.5, 4 };
    const struct
    {
        const char *what;
        SalesDocument vrsta;
        int ira;
        QList<Row> expected;
        QStringList notices;
        QList<double> freeAfter; // keks on lots 3, 5, 7; Čokolada on 2
    } cases[] = {
        { "pro-forma", SalesDocument::Predracun, 1,
            { first, { "ART", keks, 7, 3, 4.5, 13.5, (24 / 13.5 - 1) * 100, 8, 24, 30, 2 }, service },
            { QStringLiteral("Artikal Keks ima novu iskalkuliranu cijenu ali unatoč tome upisana će biti cijena sa "
                             "predračuna."),
                QStringLiteral("Artikla Čokolada nema na skladištu.") },
            { 2, 1, 17, 1 } },
        { "offer of a book that takes stock", SalesDocument::Ponuda, 1,
            { first, { "ART", keks, 7, 3, 4.5, 13.5, (24 / 13.5 - 1) * 100, 8, 24, 30, 2 }, service },
            { QStringLiteral("Artikal Keks ima novu iskalkuliranu cijenu ali unatoč tome upisana će biti cijena sa "
                             "ponude."),
                QStringLiteral("Artikla Čokolada nema na skladištu.") },
            { 2, 1, 17, 1 } },
        { "offer of a book that takes none", SalesDocument::Ponuda, 2,
            { first, { "ART", keks, 5, 3, 6, 18, (24 / 18.0 - 1) * 100, 8, 24, 30, 2 },
                { "ART", cokolada, 2, 2, 3, 6, (8 / 6.0 - 1) * 100, 4, 8, 10, 3 }, service },
            {}, { 2, -2, 20, -1 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The round before has lowered the free quantities, and the same lots are inserted again.
        db().exec(QStringLiteral("DELETE FROM NABAVE"));
        lot(keks, 3, 6, 5, 8);
        lot(keks, 5, 1, 6, 8);
        lot(keks, 7, 20, 4.5, 9);
        lot(cokolada, 2, 1, 3, 4);
        // Number 5 can be used three times because the cases differ in document kind or in book.
        const core::SalesDocumentKey key { skladiste, c.ira, godina, 5 };
        header(c.vrsta, key);
        line(c.vrsta, key, "ART", keks, 3, 4, 5, 8, 1);
        line(c.vrsta, key, "ART", keks, 5, 3, 6, 8, 2);
        line(c.vrsta, key, "ART", cokolada, 2, 2, 3, 4, 3);
        // The service keeps position 4 even where the Čokolada line before it is left out;
        // positions are not closed up.
        line(c.vrsta, key, "USL", 1, 0, 1, 0, 10, 4);

        const stock::DocumentLines racun = newInvoice();
        const QStringList notices = sales::PrenesiURacun(db(), c.vrsta, key, racun, skladiste, true);
        EXPECT_EQ(notices, c.notices);
        EXPECT_EQ(rows(racun), c.expected);
        EXPECT_EQ(temporaryRows(), c.expected.size()) << "all under the invoice's own key";
        const QList<double> freeAfter { freeOn(keks, 3), freeOn(keks, 5), freeOn(keks, 7), freeOn(cokolada, 2) };
        EXPECT_EQ(freeAfter, c.freeAfter);
        if (c.vrsta == SalesDocument::Ponuda) {
            EXPECT_EQ(storno(key), -1);
        }
        db().exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO"));
    }
}

// The notice of a new price compares the lot's price with the line's price
// before the customer's discount: a discount is no new price.
TEST_F(OfferIntoInvoice, OnlyALotPriceThatChangedIsNoticedNotADiscount)
{
    const struct
    {
        double lotPrice, rabatPosto;
        // The last case is the telling one: the lot's 7.2 equals the line's price after 10 %
        // discount, yet it is noticed, because the comparison is with the 8 before discount.
        bool noticed;
    } cases[] = { { 8, 10, false }, { 8, 0, false }, { 9, 10, true }, { 7.2, 10, true } };
    // Raised in each round, so that every offer of the same book gets a number of its own.
    int broj = 10;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "lot at " << c.lotPrice << ", discount " << c.rabatPosto);
        db().exec(QStringLiteral("DELETE FROM NABAVE"));
        lot(keks, 3, 10, 5, c.lotPrice);
        const core::SalesDocumentKey key { skladiste, 1, godina, ++broj };
        header(SalesDocument::Ponuda, key);
        line(SalesDocument::Ponuda, key, "ART", keks, 3, 4, 5, 8, 1, c.rabatPosto);
        const stock::DocumentLines racun = newInvoice();
        EXPECT_EQ(sales::PrenesiURacun(db(), SalesDocument::Ponuda, key, racun, skladiste, true),
            c.noticed ? QStringList { QStringLiteral("Artikal Keks ima novu iskalkuliranu cijenu ali unatoč tome "
                                                     "upisana će biti cijena sa ponude.") }
                      : QStringList {});
        // The line keeps the offer's price after the discount either way.
        const QList<Row> found = rows(racun);
        ASSERT_EQ(found.size(), 1);
        // The discount is carried over: 8 less 10 % is 7.2, whether the lot asks 8, 9 or 7.2.
        EXPECT_NEAR(found[0].cijena, 8 * (1 - c.rabatPosto / 100), 1e-9);
        db().exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO"));
    }
}

// Two lines that end on one lot are one line of their sums, the lot
// holding both; a line with no purchase value has a margin of 0, and a sum
// of no quantity prices of 0, not a division error.
TEST_F(OfferIntoInvoice, LinesOfOneLotAreAddedAndTestedTogether)
{
    const core::SalesDocumentKey key { skladiste, 1, godina, 6 };
    header(SalesDocument::Predracun, key);
    // Bought at 0, so that a margin worked out from the purchase value would divide by zero.
    lot(keks, 3, 5, 0, 8);
    line(SalesDocument::Predracun, key, "ART", keks, 3, 2, 5, 8, 1);
    // Lot 9 was never stocked, so this return falls to lot 3 and meets the first line there: 2 - 2
    // = 0 pieces.
    line(SalesDocument::Predracun, key, "ART", keks, 9, -2, 5, 8, 2); // a lot that is gone
    lot(cokolada, 1, 5, 3, 4);
    line(SalesDocument::Predracun, key, "ART", cokolada, 1, 3, 3, 4, 3);
    // Lot 1 holds 5, enough for one line of 3 but not for the 6 of both, so the second line is
    // dropped with a notice and the first stays.
    line(SalesDocument::Predracun, key, "ART", cokolada, 4, 3, 3, 4, 4); // lot 1 cannot hold both

    const stock::DocumentLines racun = newInvoice();
    const QStringList notices = sales::PrenesiURacun(db(), SalesDocument::Predracun, key, racun, skladiste, false);
    EXPECT_EQ(notices, QStringList { QStringLiteral("Nedovoljna zaliha artikla Čokolada") });
    const QList<Row> found = rows(racun);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0], (Row { "ART", keks, 3, 0, 0, 0, 0, 0, 0, 0, 1 }));
    // A merged or surviving line keeps the position of the first line that went into it, here 3
    // and above 1.
    EXPECT_EQ(found[1], (Row { "ART", cokolada, 1, 3, 3, 9, (12 / 9.0 - 1) * 100, 4, 12, 15, 3 }));
    // Checked on its own so that the result does not depend on how the price comparison treats
    // infinity or a NaN.
    for (const Row &r : found)
        EXPECT_TRUE(std::isfinite(r.ruc) && std::isfinite(r.cijena)) << r;
    // The 2 taken and the 2 returned cancel out, so the lot is back at 5; Čokolada has 5 - 3 = 2
    // left.
    EXPECT_EQ(freeOn(keks, 3), 5);
    EXPECT_EQ(freeOn(cokolada, 1), 2);
}

// Nothing stays of a conversion that fails: neither lines, nor holds, nor
// the offer's realised mark.
TEST_F(OfferIntoInvoice, AFailedConversionWritesNothing)
{
    // The header and lines can still be posted under book 9; it is the conversion that has to
    // fail, with stock enough for the goods so that shortage cannot be the cause.
    const core::SalesDocumentKey key { skladiste, 9, godina, 3 }; // a book that is not there
    header(SalesDocument::Ponuda, key);
    lot(keks, 3, 10, 5, 8);
    line(SalesDocument::Ponuda, key, "ART", keks, 3, 4, 5, 8, 1);
    line(SalesDocument::Ponuda, key, "USL", 1, 0, 1, 0, 10, 2);

    EXPECT_THROW(sales::PrenesiURacun(db(), SalesDocument::Ponuda, key, newInvoice(), skladiste, true), Error);
    EXPECT_EQ(storno(key), 0);
    EXPECT_EQ(temporaryRows(), 0);
    EXPECT_EQ(freeOn(keks, 3), 10);
}

// Drives the picker window as a user would, on top of the stock and document helpers. It holds one
// picker at a time, and each call of open() replaces it.
class OfferPicker : public OfferIntoInvoice
{
protected:
    void TearDown() override
    {
        // The window must go before the base class tears down what it works on. Left to the
        // member's destructor, it would live until after TearDown().
        picker.reset();
        OfferIntoInvoice::TearDown();
    }

    sales::OfferPickerWindow &open(SalesDocument vrsta)
    {
        // The new window is built before the assignment destroys the one held until then.
        // Activating it lets the key strokes that follow reach its fields.
        picker = std::make_unique<sales::OfferPickerWindow>(vrsta);
        picker->show();
        test::activate(picker.get());
        return *picker;
    }

    void choose(const QString &broj)
    {
        // Typed key by key instead of set as text, so the field's input checks and its reactions
        // to typing take part.
        picker->numberEdit->clear();
        QTest::keyClicks(picker->numberEdit, broj);
    }

    QStringList listed() const { return test::listedTexts(*picker->numberList); }

    std::unique_ptr<sales::OfferPickerWindow> picker;
};

// "Račun" by keys: the picker closes and a new invoice shows the
// document's customer, condition, lines and totals under the next number.
TEST_F(OfferPicker, TheInvoiceButtonMakesANewInvoiceOfTheChosenDocument)
{
    for (SalesDocument vrsta : { SalesDocument::Ponuda, SalesDocument::Predracun }) {
        SCOPED_TRACE(kindOf(vrsta).header);
        // Lot 3 is stocked anew for the second kind of document.
        db().exec(QStringLiteral("DELETE FROM NABAVE"));
        lot(keks, 3, 10, 5, 8);
        const core::SalesDocumentKey key { skladiste, 1, godina, vrsta == SalesDocument::Ponuda ? 12 : 13 };
        // Condition 3 is not the one a new invoice starts with, so finding it in the invoice
        // window proves that it was copied.
        header(vrsta, key, 3);
        line(vrsta, key, "ART", keks, 3, 4, 5, 8, 1);
        // No lot of Čokolada exists here, so this line must end as a notice and not in the
        // invoice.
        line(vrsta, key, "ART", cokolada, 1, 1, 3, 4, 2);
        line(vrsta, key, "USL", 1, 0, 1, 0, 10, 3);

        open(vrsta);
        choose(QString::number(key.broj));
        EXPECT_EQ(picker->customerLabel->text(), QStringLiteral("Kupac d.o.o."));
        EXPECT_EQ(picker->conditionLabel->text(), QStringLiteral("Izvoz"));
        sales::SalesDocumentWindow *w = nullptr;
        // The window is awaited inside the answering of messages, because the click raises them
        // before it returns.
        const QStringList told
            = answeredYes([&] { w = opened([&] { QTest::mouseClick(picker->invoiceButton, Qt::LeftButton); }); });
        EXPECT_FALSE(picker->isVisible());
        ASSERT_TRUE(w);
        QStringList expected { QStringLiteral("Artikla Čokolada nema na skladištu.") };
        if (vrsta == SalesDocument::Ponuda) {
            // Only an offer can be marked as realised, so only there does a question come before
            // the notice.
            expected.prepend(QStringLiteral("Želite li ponudu označiti kao realiziranu!"));
            EXPECT_EQ(storno(key), -1);
        }
        EXPECT_EQ(told, expected);
        EXPECT_EQ(w->TipDokumenta, QStringLiteral("Račun"));
        EXPECT_EQ(w->customerCombo->boundText(), QString::number(kupac));
        EXPECT_EQ(w->conditionCombo->boundText(), QStringLiteral("3"));
        EXPECT_EQ(w->numberEdit->text(), QStringLiteral("1"));
        EXPECT_EQ(w->articleLines->rowCount(), 1);
        EXPECT_EQ(w->serviceLines->rowCount(), 1);
        EXPECT_TRUE(w->postButton->isEnabled());
        // 4 x 8 for the goods and 10 for the service make 42, with 25 % tax 52.5. The dropped line
        // adds nothing.
        EXPECT_EQ(w->totalLabel->text(), core::formatCurrency(52.5));
        EXPECT_EQ(freeOn(keks, 3), 6);
        // Closing the invoice gives the goods back.
        w->Knjizenje = false;
        answeredYes([w] { w->close(); });
        // The 4 pieces held are free again and the temporary lines are gone, so the next round
        // starts from an empty table.
        EXPECT_EQ(freeOn(keks, 3), 10);
        EXPECT_EQ(temporaryRows(), 0);
    }
}

// When no new invoice opens, the invoice open before is not filled.
TEST_F(OfferPicker, ANewInvoiceThatCannotOpenLeavesTheOlderOneAlone)
{
    // Must be opened before the condition is renumbered below, or this invoice could not start
    // either.
    sales::SalesDocumentWindow *older = opened([] { sales::ZapocniRacun(); });
    ASSERT_TRUE(older);
    const core::SalesDocumentKey key { skladiste, 1, godina, 2 };
    // The document itself uses condition 3, so the missing condition 2 affects only the new
    // invoice and not what the picker shows.
    header(SalesDocument::Predracun, key, 3);
    lot(keks, 3, 10, 5, 8);
    line(SalesDocument::Predracun, key, "ART", keks, 3, 4, 5, 8, 1);
    line(SalesDocument::Predracun, key, "USL", 1, 0, 1, 0, 10, 2);
    // A new invoice starts with condition 2, which is gone.
    db().exec(QStringLiteral("UPDATE UVJETI_PRODAJE SET SIFRA = 20 WHERE SIFRA = 2"));
    open(SalesDocument::Predracun);
    choose(QStringLiteral("2"));
    ASSERT_EQ(picker->customerLabel->text(), QStringLiteral("Kupac d.o.o."));
    const QStringList told = answeredYes([&] { QTest::mouseClick(picker->invoiceButton, Qt::LeftButton); });
    EXPECT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
    // An article and a service line were on offer, so both grids would show it if the lines had
    // landed in the older window.
    EXPECT_EQ(older->articleLines->rowCount(), 0);
    EXPECT_EQ(older->serviceLines->rowCount(), 0);
    EXPECT_EQ(temporaryRows(), 0);
}

// Listed by book, shown, opened for correction, deleted with its lines,
// and handed to the document browser.
TEST_F(OfferPicker, ListsShowsOpensDeletesAndTabulatesByBook)
{
    // Posted out of order, so that the sorted list below is the picker's doing. Number 5 in book 2
    // and number 6 of the year before must not appear.
    for (int broj : { 4, 2, 9 })
        header(SalesDocument::Ponuda, { skladiste, 1, godina, broj });
    header(SalesDocument::Ponuda, { skladiste, 2, godina, 5 });
    header(SalesDocument::Ponuda, { skladiste, 1, godina - 1, 6 });
    db().exec(QStringLiteral("UPDATE PONUDE SET STORNO = -1 WHERE \"BROJ RACUNA\" = 4"));
    line(SalesDocument::Ponuda, { skladiste, 1, godina, 4 }, "ART", keks, 3, 2, 5, 8, 1);
    line(SalesDocument::Ponuda, { skladiste, 1, godina, 4 }, "USL", 1, 0, 1, 0, 10, 2);
    line(SalesDocument::Ponuda, { skladiste, 1, godina, 2 }, "USL", 1, 0, 1, 0, 30, 1);

    open(SalesDocument::Ponuda);
    EXPECT_EQ(picker->objectName(), QStringLiteral("Form41"));
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Izbor ponude"));
    EXPECT_EQ(listed(), QStringList({ "2", "4", "9" }));
    choose(QStringLiteral("4"));
    EXPECT_EQ(picker->dateLabel->text(), QStringLiteral("07.03.2026"));
    EXPECT_FALSE(picker->realisedLabel->isHidden());
    choose(QStringLiteral("2"));
    EXPECT_TRUE(picker->realisedLabel->isHidden());
    // A letter is not accepted, and the number typed before it stays.
    QTest::keyClicks(picker->numberEdit, QStringLiteral("x"));
    EXPECT_EQ(picker->numberEdit->text(), QStringLiteral("2"));

    // The table view of book 1: documents with lines, with their sums.
    picker->tableButton->click();
    EXPECT_FALSE(picker->isVisible());
    // The browser is found by its object name and owned here from then on; the cast gives null for
    // a window of another type, which the assertion catches.
    std::unique_ptr<reports::DocumentBrowserWindow> browser(
        qobject_cast<reports::DocumentBrowserWindow *>(findChildWindow(QStringLiteral("Form112"))));
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->Tip(), QStringLiteral("Ponude"));
    EXPECT_EQ(browser->windowTitle(), QStringLiteral("Ponude"));
    const QStringList columns = browser->documentColumns();
    ASSERT_EQ(columns.size(), 12);
    EXPECT_EQ(columns[5], QStringLiteral("Nabavna vrijednost"));
    QAbstractItemModel *shown = browser->grid->model();
    // Number 9 is in the list but has no lines, so the table shows only 2 and 4.
    ASSERT_EQ(shown->rowCount(), 2);
    EXPECT_EQ(shown->index(0, 0).data(Qt::EditRole).toInt(), 2);
    EXPECT_EQ(shown->index(1, 0).data(Qt::EditRole).toInt(), 4);
    // Column 10 is the total with tax: 2 x 8 plus 10 is 26, with 25 % tax 32.5.
    EXPECT_DOUBLE_EQ(shown->index(1, 10).data(Qt::EditRole).toDouble(), 32.5);
    EXPECT_FALSE(browser->grid->isColumnHidden(5));
    browser.reset();

    // Another book lists its own.
    open(SalesDocument::Ponuda);
    picker->bookCombo->setBoundValue(2);
    // Setting the value in code does not count as a user's choice, which is what activated()
    // reports, so the signal is sent by hand.
    emit picker->bookCombo->activated(picker->bookCombo->currentIndex());
    EXPECT_EQ(listed(), QStringList({ "5" }));

    // Deleting: No keeps it, Yes takes its lines too; a number not posted is told.
    open(SalesDocument::Ponuda);
    choose(QStringLiteral("4"));
    // Without an answering function the question is not confirmed, and the offer has to survive.
    test::messagesDuring([&] { picker->deleteButton->click(); });
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PONUDE WHERE \"BROJ RACUNA\" = 4")), 1);
    EXPECT_EQ(answeredYes([&] { picker->deleteButton->click(); }),
        QStringList { QStringLiteral("Želite li izbrisati ponudu!") });
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PONUDE WHERE \"BROJ RACUNA\" = 4")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_PONUDA WHERE BROJ_RACUNA = 4")), 0);
    EXPECT_EQ(listed(), QStringList({ "2", "9" }));
    EXPECT_TRUE(picker->customerLabel->text().isEmpty());
    EXPECT_TRUE(picker->isVisible()) << "a deletion leaves the list open";
    choose(QStringLiteral("44"));
    // The question comes before the check that the number exists, so both texts are shown for 44.
    EXPECT_EQ(answeredYes([&] { picker->deleteButton->click(); }),
        QStringList({ "Želite li izbrisati ponudu!", "Ne postoji proknjižena ponuda broj 44" }));

    // "Prihvati" opens the chosen one for correction.
    choose(QStringLiteral("2"));
    // Return in the number field sets off the button, so no click is needed.
    sales::SalesDocumentWindow *w = opened([&] { QTest::keyClick(picker->numberEdit, Qt::Key_Return); });
    ASSERT_TRUE(w);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(w->Tag(), QStringLiteral("ISPRAVAK"));
    EXPECT_EQ(w->TipDokumenta, QStringLiteral("Ponuda"));
    EXPECT_EQ(w->numberEdit->text(), QStringLiteral("2"));
}

// The pro-forma picker: its own words and table, and no realised mark;
// without the right to see purchase prices their column is hidden.
TEST_F(OfferPicker, TheProFormaPickerListsProFormas)
{
    // Set before the picker and the browser open, so both are built without that right.
    state().VidljiveNabavneCijene = false;
    header(SalesDocument::Predracun, { skladiste, 1, godina, 3 });
    line(SalesDocument::Predracun, { skladiste, 1, godina, 3 }, "USL", 1, 0, 2, 0, 10, 1);
    open(SalesDocument::Predracun);
    EXPECT_EQ(picker->objectName(), QStringLiteral("Form179"));
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Izbor predračuna"));
    EXPECT_EQ(listed(), QStringList({ "3" }));
    choose(QStringLiteral("3"));
    EXPECT_TRUE(picker->realisedLabel->isHidden());
    picker->tableButton->click();
    std::unique_ptr<reports::DocumentBrowserWindow> browser(
        qobject_cast<reports::DocumentBrowserWindow *>(findChildWindow(QStringLiteral("Form112"))));
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->Tip(), QStringLiteral("Predračuni"));
    ASSERT_EQ(browser->grid->model()->rowCount(), 1);
    // 2 x 10 with 25 % tax. Column 5, the purchase value that the offer test finds visible, is the
    // one hidden here.
    EXPECT_DOUBLE_EQ(browser->grid->model()->index(0, 10).data(Qt::EditRole).toDouble(), 25);
    EXPECT_TRUE(browser->grid->isColumnHidden(5));
}

} // namespace
