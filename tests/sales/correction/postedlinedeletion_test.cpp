#include "core/cashtakings.h"
#include "core/correctionloading.h"
#include "db/values.h"
#include "kit/boundgrid.h"
#include "purchasing/receivingnotedeletion.h"
#include "sales/correction/correctedlineaccept.h"
#include "sales/correction/postedlinedeletion.h"
#include "sales/correction/salescorrection.h"
#include "sales/salesdocumentbuttons.h"
#include "sales/salesfixture.h"
#include "support/receivingnotes.h"
#include "support/refusedwrites.h"
#include "support/shopcompany.h"
#include "support/stockpostings.h"

#include <QAction>
#include <QMenu>
#include <QSqlQuery>

#include <memory>

namespace velto::test::postedlinedeletion {
namespace {

using core::SalesDocument;
using shopcompany::store;
using shopcompany::wholesaleBook;
using shopcompany::year;

const QDate saleDay(2026, 12, 17);
const QString format = QStringLiteral("#,##0.00");

struct Kind
{
    SalesDocument vrsta;
    const char *header;
    const char *lines;
    const char *number; // the lines' number column
};
const Kind racun { SalesDocument::Racun, "RACUNI", "STAVKE_RACUNA", "BROJ_RACUNA" };
const Kind otpremnica { SalesDocument::Otpremnica, "OTPREMNICE", "STAVKE_OTPREMNICA", "BROJ_OTPREMNICE" };
const Kind ponuda { SalesDocument::Ponuda, "PONUDE", "STAVKE_PONUDA", "BROJ_RACUNA" };
const Kind predracun { SalesDocument::Predracun, "PREDRACUNI", "STAVKE_PREDRACUNA", "BROJ_RACUNA" };

// The store of the shop company under "Prosječna cijena", 10 Čokolada on
// its lot 0 at purchase 6 and selling price 10, in the program state as
// the sales document window finds it.
class PostedLineDeletion : public SalesFixture
{
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        state().DebugMode = true;
        state().FormatBrojeva = format;
        made = shopcompany::make(db());
        db().exec(QStringLiteral("UPDATE PODACI_FIRME SET OZNAKA_NA_RACUNU = 'R-2'"));
        cokolada = made.goods[0];
        postReceivingNote(db(), { store, year, saleDay.addDays(-5), made.dobavljac, QStringLiteral("Kraš d.d."),
                                    stock::metodaProsjecnaCijena, { { cokolada, 10, 6, 10 } } });
    }

    void TearDown() override
    {
        windows.clear();
        SalesFixture::TearDown();
    }

    // Line 1 sells 4 Čokolada at 10 (posted as the header dialog posts an
    // invoice or delivery note; written straight into an offer or
    // pro-forma), then two services and two packagings, lines 2 to 5.
    int document(const Kind &k)
    {
        int broj = 1;
        if (k.vrsta == SalesDocument::Racun || k.vrsta == SalesDocument::Otpremnica) {
            SalesSale sale(db(), { k.vrsta, store, year, store, wholesaleBook, saleDay, stock::metodaProsjecnaCijena });
            sale.enter({ cokolada, 0, 4, 6, 10, 0 });
            broj = sale.post();
        } else {
            db().exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM) "
                                     "VALUES (?, ?, ?, 1, ?)")
                          .arg(QLatin1String(k.header)),
                { store, wholesaleBook, year, db::isoDate(saleDay) });
            line(k, broj, "ART", cokolada, 1, 50);
        }
        line(k, broj, "USL", 1, 2, 12.5);
        line(k, broj, "USL", 2, 3, 25);
        line(k, broj, "AMB", 1, 4, 1.25);
        line(k, broj, "AMB", 2, 5, 2.5);
        return broj;
    }

    void line(const Kind &k, int broj, const char *tip, int sifra, int rbr, double ukupno)
    {
        const bool book = k.vrsta != SalesDocument::Otpremnica;
        db().exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, %2, %3TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, "
                                 "RBR_STAVKE, VRIJEDNOST_, POREZ_IZNOS, UKUPNO_) VALUES (?, ?, ?, %4?, ?, 0, 1, ?, ?, ?, ?)")
                      .arg(QLatin1String(k.lines), QLatin1String(k.number), book ? QStringLiteral("IRA, ") : QString(),
                          book ? QStringLiteral("%1, ").arg(wholesaleBook) : QString()),
            { store, year, broj, QString::fromLatin1(tip), sifra, rbr, ukupno / 1.25, ukupno - ukupno / 1.25, ukupno });
    }

    // "rbr kind code" of the document's lines, in line order.
    QStringList lines(const Kind &k, int broj)
    {
        QSqlQuery q = db().exec(QStringLiteral("SELECT RBR_STAVKE, TIP_STAVKE, SIFRA FROM %1 WHERE SKLADISTE = ? AND "
                                               "GODINA = ? AND %2 = ? ORDER BY RBR_STAVKE")
                                    .arg(QLatin1String(k.lines), QLatin1String(k.number)),
            { store, year, broj });
        QStringList found;
        while (q.next())
            found << QStringLiteral("%1 %2 %3").arg(q.value(0).toInt()).arg(q.value(1).toString()).arg(q.value(2).toInt());
        return found;
    }

    void remove(const Kind &k, int broj, const char *tip, int sifra, bool agree = true)
    {
        sales::PostedLineDeletion d;
        d.document = { k.vrsta, { store, wholesaleBook, year, broj, 0 } };
        d.tipStavke = QString::fromLatin1(tip);
        d.sifra = sifra;
        d.ask = [this, agree](const QString &question) {
            asked << question;
            return agree;
        };
        d.formatBrojeva = format;
        d.debugMode = debugMode;
        sales::ObrisiStavkuIspravka(db(), d);
    }

    QString refusal(const std::function<void()> &run)
    {
        try {
            run();
        } catch (const sales::RefusedLineDeletion &e) {
            return e.message();
        }
        return {};
    }

    // A cash invoice paid by these closings on the sale's day.
    void pay(int broj, const QList<double> &amounts, int uvjet = 1)
    {
        double paid = 0;
        for (double iznos : amounts) {
            const qint64 uplata = db().insert(QStringLiteral("INSERT INTO UPLATE (Skladiste, Godina, Tip, Datum, Iznos) "
                                                             "VALUES (?, ?, 'gotovina', ?, ?)"),
                { store, year, db::isoDate(saleDay), iznos });
            db().exec(QString::fromUtf8("INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, "
                                        "Datum, Iznos, \"Sifra uplate\") VALUES (?, ?, ?, ?, 'gotovina', ?, ?, ?)"),
                { store, wholesaleBook, year, broj, db::isoDate(saleDay), iznos, uplata });
            paid += iznos;
        }
        db().exec(QStringLiteral("UPDATE RACUNI SET \"UVJET PRODAJE\" = ?, \"VEC PLACENO\" = ? WHERE \"BROJ RACUNA\" = ?"),
            { uvjet, paid, broj });
        core::KnjiziGotovinskiPrometUKpi(db(), saleDay, year, format);
    }

    double scalar(const QString &sql) { return db().scalar(sql).toDouble(); }
    double onLot()
    {
        return scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SIFRA_ARTIKLA = %1").arg(cokolada));
    }

    QStringList everything()
    {
        return tableDump(db(),
            { QStringLiteral("NABAVE"), QStringLiteral("RACUNI"), QStringLiteral("STAVKE_RACUNA"),
                QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"), QStringLiteral("UPLATE"), QStringLiteral("NAPLATA"),
                QStringLiteral("KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS") });
    }

    shopcompany::Made made;
    int cokolada = 0;
    bool debugMode = true;
    QStringList asked;
    std::vector<std::unique_ptr<sales::SalesDocumentWindow>> windows;
};

// Service line 3 goes: invoices and delivery notes close the gap, offers
// and pro-formas keep their numbers.
TEST_F(PostedLineDeletion, LinesAfterTheDeletedOneMoveUpOnInvoicesAndDeliveryNotesOnly)
{
    const struct
    {
        const Kind *kind;
        QStringList left;
    } cases[] = {
        { &racun, { "1 ART 1", "2 USL 1", "3 AMB 1", "4 AMB 2" } },
        { &otpremnica, { "1 ART 1", "2 USL 1", "3 AMB 1", "4 AMB 2" } },
        { &ponuda, { "1 ART 1", "2 USL 1", "4 AMB 1", "5 AMB 2" } },
        { &predracun, { "1 ART 1", "2 USL 1", "4 AMB 1", "5 AMB 2" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind->lines);
        const int broj = document(*c.kind);
        remove(*c.kind, broj, "USL", 2);
        EXPECT_EQ(lines(*c.kind, broj), c.left);
    }
}

// A line that is not there, by kind.
TEST_F(PostedLineDeletion, ALineNotThereIsToldByItsDocument)
{
    const struct
    {
        const Kind *kind;
        const char *message;
    } cases[] = {
        { &racun, "Nije pronađena stavka računa." },
        { &otpremnica, "Nije pronađena stavka otpremnice." },
        { &ponuda, "Nije pronađena stavka ponude." },
        { &predracun, "Nije pronađena stavka predračuna." },
    };
    for (const auto &c : cases)
        EXPECT_EQ(refusal([&] { remove(*c.kind, 9, "USL", 1); }), QString::fromUtf8(c.message));
}

// The article line of an invoice and of a delivery note gives its 4 back
// and its 40 back to the document's trade-book row, and a line added
// under correction takes its value out of it: the book's stock stays the
// lots' value.
TEST_F(PostedLineDeletion, AnArticleLineGivesItsGoodsBackAndLeavesTheTradeBook)
{
    for (const Kind *k : { &racun, &otpremnica }) {
        SCOPED_TRACE(k->lines);
        const int broj = document(*k);
        ASSERT_DOUBLE_EQ(onLot(), 6);
        remove(*k, broj, "ART", cokolada);
        EXPECT_DOUBLE_EQ(onLot(), 10);
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE "
                                               "ORDER BY RBR DESC LIMIT 1")),
            100);
        EXPECT_EQ(lines(*k, broj).first(), QStringLiteral("1 USL 1"));

        // A line added under correction takes its 20 out of the same row.
        stock::SalesLine added;
        added.tipStavke = QStringLiteral("ART");
        added.sifra = cokolada;
        added.kolicina = 2;
        added.nabavnaCijena = 6;
        added.cijenaBezRabata = added.cijena = 10;
        added.vrijednostBezRabata = added.vrijednost = 20;
        added.porezPosto = 25;
        added.porezIznos = 5;
        added.ukupno = 25;
        sales::PrihvatiStavkuIspravka(db(), { k->vrsta, { store, wholesaleBook, year, broj, 0 } }, added, true);
        EXPECT_DOUBLE_EQ(onLot(), 8);
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE "
                                               "ORDER BY RBR DESC LIMIT 1")),
            80);
        remove(*k, broj, "ART", cokolada);
    }
}

// Sold at 10 % off, the line levelled its lot in the invoice's price
// change: deleted, it leaves the change and both trade-book rows, and the
// book's stock is the lot's value again.
TEST_F(PostedLineDeletion, ALevelledLineLeavesThePriceChangeWithIt)
{
    SalesSale sale(db(), { SalesDocument::Racun, store, year, store, wholesaleBook, saleDay, stock::metodaProsjecnaCijena });
    sale.enter({ cokolada, 0, 4, 6, 10, 10 });
    const int broj = sale.post();
    ASSERT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_IZMJENA_CIJENA")), 1);

    remove(racun, broj, "ART", cokolada);

    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_IZMJENA_CIJENA")), 0);
    EXPECT_DOUBLE_EQ(onLot(), 10);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE "
                                           "ORDER BY RBR DESC LIMIT 1")),
        100);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT SUM(ABS(PRODAJA_VRIJEDNOST - NABAVA_VRIJEDNOST)) FROM "
                                           "TRGOVACKA_KNJIGA_VELEPRODAJE WHERE TIP_DOKUMENTA <> 'PRIMKA'")),
        0);
}

TEST_F(PostedLineDeletion, AnArticleLineIsRefusedAfterALaterStockTakingOrPrice)
{
    const int broj = document(racun);
    const QStringList before = everything();
    db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 11"));
    EXPECT_EQ(refusal([&] { remove(racun, broj, "ART", cokolada); }),
        QStringLiteral("Ovaj artikal računa nemožete obrisati jer cijena na skladištu više nije ista."));
    db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 10"));
    EXPECT_EQ(everything(), before);

    StocktakingEntry entry(db(), store, year);
    for (const auto &[counted, book] : entry.prepare())
        entry.count(counted, book);
    entry.post(saleDay);
    EXPECT_EQ(refusal([&] { remove(racun, broj, "ART", cokolada); }),
        QStringLiteral("Ovaj artikal računa nemožete obrisati jer su na njemu nakon izdavanja računa rađene "
                       "inventure."));
}

// The line's 4 and another invoice's 6 sold the lot out, then a note of 5
// was posted and deleted and the single lot went with it ("Debug Mode"
// off, as shops run): the line's goods would return to nothing, so it
// stays.
TEST_F(PostedLineDeletion, AnArticleLineIsRefusedWhenItsLotIsGone)
{
    debugMode = false;
    const auto received = [this](double kolicina) {
        return postReceivingNote(db(), { store, year, saleDay, made.dobavljac, QStringLiteral("Kraš d.d."),
                                           stock::metodaProsjecnaCijena, { { cokolada, kolicina, 6, 10 } } });
    };
    const struct
    {
        const Kind *kind;
        const char *message;
    } cases[] = {
        { &racun, "Ovaj artikal računa nemožete obrisati jer više ne postoji nabava artikla 'Čokolada' (primka 0) "
                  "na koju bi se roba vratila." },
        { &otpremnica, "Ovaj artikal otpremnice nemožete obrisati jer više ne postoji nabava artikla 'Čokolada' "
                       "(primka 0) na koju bi se roba vratila." },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind->lines);
        if (scalar(QStringLiteral("SELECT COUNT(*) FROM NABAVE")) == 0)
            received(10);
        const int broj = document(*c.kind);
        SalesSale rest(db(), { SalesDocument::Racun, store, year, store, wholesaleBook, saleDay, stock::metodaProsjecnaCijena });
        rest.enter({ cokolada, 0, 6, 6, 10, 0 });
        rest.post();
        purchasing::ObrisiPrimku(db(), store, year, received(5), false);
        ASSERT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM NABAVE")), 0);

        const QStringList before = everything() + tableDump(db(), { QStringLiteral("STAVKE_OTPREMNICA") });
        EXPECT_EQ(refusal([&] { remove(*c.kind, broj, "ART", cokolada); }), QString::fromUtf8(c.message));
        EXPECT_EQ(everything() + tableDump(db(), { QStringLiteral("STAVKE_OTPREMNICA") }), before);
    }
}

// The payments of a cash invoice by the line and its closings; a refusal
// or a failure after the user agreed leaves payments and takings as they
// were.
TEST_F(PostedLineDeletion, PaymentsFollowTheLineOrKeepItWhole)
{
    // One closing of the article line's 50 and the services' 37.50: the
    // article line lowers it by its 50.
    int broj = document(racun);
    pay(broj, { 87.5 });
    remove(racun, broj, "ART", cokolada);
    EXPECT_EQ(asked, QStringList { QStringLiteral("Želite li umanjiti plaćanje ovog računa ?") });
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Iznos FROM UPLATE")), 37.5);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Iznos FROM NAPLATA")), 37.5);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT \"VEC PLACENO\" FROM RACUNI")), 37.5);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT \"PRIMICI U GOTOVINI\" FROM KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS")), 37.5);

    // A service line asks to delete the payments, and No keeps everything.
    QStringList before = everything();
    asked.clear();
    EXPECT_EQ(refusal([&] { remove(racun, broj, "USL", 1, false); }),
        QStringLiteral("Stavke sa ovog računa nemožete obrisati dok ne obrišete plaćanje ovog računa."));
    EXPECT_EQ(asked, QStringList { QStringLiteral("Želite li obrisati plaćanje ovog računa ?") });
    EXPECT_EQ(everything(), before);

    // Agreed, but the line cannot go: the payment stays too.
    {
        RefusedWrites refused(db(), QStringLiteral("DELETE"), QStringLiteral("STAVKE_RACUNA"), QStringLiteral("1 = 1"),
            QStringLiteral("zaključano"));
        EXPECT_THROW(remove(racun, broj, "USL", 1), Error);
    }
    EXPECT_EQ(everything(), before);

    remove(racun, broj, "USL", 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM UPLATE")), 0);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT \"VEC PLACENO\" FROM RACUNI")), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS")), 0);

    // Another condition than cash refuses while anything is collected; a
    // packaging line never looks at the payments.
    db().exec(QStringLiteral("DELETE FROM RACUNI"));
    broj = document(racun);
    pay(broj, { 10 }, 2);
    before = everything();
    asked.clear();
    EXPECT_EQ(refusal([&] { remove(racun, broj, "ART", cokolada); }),
        QStringLiteral("Stavke sa ovog računa nemožete obrisati dok ne obrišete plaćanje ovog računa."));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(everything(), before);
    remove(racun, broj, "AMB", 1);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Iznos FROM UPLATE")), 10);
}

// The window under correction: each line chosen in its grid goes by its
// item of "Brisanje", after the question, and the grids follow.
TEST_F(PostedLineDeletion, BrisanjeDeletesTheChosenLinesOfACorrection)
{
    const int broj = document(racun);
    const qint64 kupac = db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac) VALUES ('Kupac d.o.o.', -1)"));
    db().exec(QStringLiteral("UPDATE RACUNI SET \"SIFRA PARTNERA\" = ?, \"UVJET PRODAJE\" = 2"), { kupac });
    windows.push_back(std::make_unique<sales::SalesDocumentWindow>());
    sales::SalesDocumentWindow &w = *windows.back();
    sales::applySalesCorrection(
        w, core::loadInvoiceForCorrection(db(), store, wholesaleBook, year, broj, SalesDocument::Racun, sales::priceRights()));
    ASSERT_TRUE(w.isCorrection());
    const struct
    {
        kit::BoundGrid *grid;
        int row;
        const char *item;
        QStringList left;
    } steps[] = {
        { w.serviceGrid, 1, "brisanje usluge", { "1 ART 1", "2 USL 1", "3 AMB 1", "4 AMB 2" } },
        { w.packagingGrid, 0, "brisanje ambalaže", { "1 ART 1", "2 USL 1", "3 AMB 2" } },
        { w.articleGrid, 0, "brisanje artikla", { "1 USL 1", "2 AMB 2" } },
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.item);
        s.grid->setCurrentIndex(s.grid->model()->index(s.row, 1));
        QString question;
        answer(QStringLiteral("Da"), &question);
        QMenu *menu = sales::deletionMenu(w);
        for (QAction *a : menu->actions())
            if (a->text() == QString::fromUtf8(s.item))
                a->trigger();
        EXPECT_TRUE(question.startsWith(QStringLiteral("Želite li izbrisati stavku "))) << question.toStdString();
        EXPECT_EQ(lines(racun, broj), s.left);
        EXPECT_EQ(s.grid->model()->rowCount(), s.grid == w.serviceGrid ? 1 : s.grid == w.packagingGrid ? 1 : 0);
    }
    EXPECT_DOUBLE_EQ(onLot(), 10);
}

} // namespace
} // namespace velto::test::postedlinedeletion
