#include "core/cashtakings.h"
#include "db/values.h"
#include "purchasing/receivingnotedeletion.h"
#include "sales/invoices/invoicecancellation.h"
#include "sales/deliverynotes/invoicesfromdeliverynotes.h"
#include "sales/invoices/invoicedeletion.h"
#include "sales/itemisations/itemisationposting.h"
#include "sales/soldgoods.h"
#include "stock/engine/outgoingline.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"
#include "support/receivingnotes.h"
#include "support/refusedwrites.h"
#include "support/shopcompany.h"
#include "support/stockpostings.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace velto::test::invoicedeletion {
namespace {

using shopcompany::store;
using shopcompany::wholesaleBook;
using shopcompany::year;

using soldgoods::format;
using soldgoods::noteDay;
using soldgoods::saleDay;

// A company marked "R-2" with 10 Čokolada received at purchase 6 and
// selling price 10 into one lot of the store, under the method of the
// test: what the invoices sell from.
class InvoiceDeletion : public ::testing::TestWithParam<QString>
{
protected:
    InvoiceDeletion()
    {
        made = test::shopcompany::make(db());
        db().exec(QStringLiteral("UPDATE PODACI_FIRME SET OZNAKA_NA_RACUNU = 'R-2'"));
        cokolada = made.goods[0];
        const int note = test::postReceivingNote(db(),
            { store, year, noteDay, made.dobavljac, QStringLiteral("Kraš d.d."), GetParam(), { { cokolada, 10, 6, 10 } } });
        lot = GetParam() == stock::metodaFifo ? note : 0;
    }

    db::Database &db() { return company.db(); }

    // Sold in the store through a book that takes goods off stock.
    int sell(double kolicina, double cijena, double rabat = 0, int ira = wholesaleBook)
    {
        return soldgoods::sell(db(), GetParam(), cokolada, lot, kolicina, cijena, rabat, ira);
    }

    // Paid in cash on the sale's day under the retail condition, as the
    // till's payment dialog records it.
    void pay(int broj, double iznos, int ira = wholesaleBook)
    {
        db().exec(QStringLiteral("UPDATE RACUNI SET \"UVJET PRODAJE\" = 1, \"VEC PLACENO\" = ? WHERE SKLADISTE = ? "
                                 "AND IRA = ? AND GODINA = ? AND \"BROJ RACUNA\" = ?"),
            { iznos, store, ira, year, broj });
        const qint64 uplata = db().insert(
            QStringLiteral("INSERT INTO UPLATE (Skladiste, Godina, Tip, Datum, Iznos) VALUES (?, ?, 'gotovina', ?, ?)"),
            { store, year, db::isoDate(saleDay), iznos });
        db().exec(QString::fromUtf8("INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, Datum, "
                                    "Iznos, \"Sifra uplate\") VALUES (?, ?, ?, ?, 'gotovina', ?, ?, ?)"),
            { store, ira, year, broj, db::isoDate(saleDay), iznos, uplata });
        core::KnjiziGotovinskiPrometUKpi(db(), saleDay, year, format);
    }

    bool remove(int broj, int ira = wholesaleBook, bool agree = true)
    {
        sales::InvoiceDeletion d;
        d.racun = { store, ira, year, broj, 0 };
        d.ask = [this, agree](const QString &question) {
            asked << question;
            return agree;
        };
        d.formatBrojeva = format;
        d.debugMode = debugMode;
        return sales::ObrisiProknjizeniRacun(db(), d);
    }

    double onLot() { return quantity("KOLICINA"); }
    double freeOnLot() { return quantity("KOLICINA_PRIVREMENO"); }
    double quantity(const char *column) { return soldgoods::onLot(db(), column, lot, cokolada); }

    QStringList book() { return soldgoods::book(db()); }

    double scalar(const QString &sql) { return db().scalar(sql).toDouble(); }

    QStringList everything()
    {
        return test::tableDump(db(),
            { QStringLiteral("NABAVE"), QStringLiteral("RACUNI"), QStringLiteral("STAVKE_RACUNA"),
                QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"), QStringLiteral("IZMJENE_CIJENA"),
                QStringLiteral("STAVKE_IZMJENA_CIJENA"), QStringLiteral("UPLATE"), QStringLiteral("NAPLATA"),
                QStringLiteral("OTPREMNICE"), QStringLiteral("KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS") });
    }

    test::TempCompany company;
    test::shopcompany::Made made;
    int cokolada = 0;
    int lot = 0;
    bool debugMode = true;
    QStringList asked;
};

// Two cash invoices of one day, 4 and 2 at 10 (50.00 and 25.00 with tax);
// the first goes. By hand: the lot holds 10 - 2, the book keeps the note
// (+100) and the second sale (-20), one payment of 25 is left and the
// day's takings are 25.
TEST_P(InvoiceDeletion, APaidInvoiceGivesBackItsGoodsPaymentsAndTakings)
{
    const int first = sell(4, 10);
    pay(first, 50);
    const int second = sell(2, 10);
    pay(second, 25);
    ASSERT_EQ(scalar(QStringLiteral("SELECT \"PRIMICI U GOTOVINI\" FROM KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS")), 75);

    ASSERT_TRUE(remove(first));

    EXPECT_DOUBLE_EQ(onLot(), 8);
    EXPECT_DOUBLE_EQ(freeOnLot(), 8);
    EXPECT_EQ(book(), (QStringList { QStringLiteral("PRIMKA -100 100"), QStringLiteral("4RAČUN 20 80") }));
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(Iznos) FROM UPLATE")), 25);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM NAPLATA")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT \"PRIMICI U GOTOVINI\" FROM KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS")), 25);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA")), 1);
    EXPECT_TRUE(asked.isEmpty());
}

// A till receipt whose goods wait for the day's deduction took none off
// the lot but held them: deleted, it leaves the lot whole and free.
TEST_P(InvoiceDeletion, AReceiptAwaitingTheDaysDeductionFreesWhatItHeld)
{
    const auto [broj, ira] = soldgoods::sellAtTheTillForLater(db(), GetParam(), cokolada);
    ASSERT_NE(ira, 0);
    ASSERT_DOUBLE_EQ(onLot(), 10);
    ASSERT_DOUBLE_EQ(freeOnLot(), 7);

    ASSERT_TRUE(remove(broj, ira));

    EXPECT_DOUBLE_EQ(onLot(), 10);
    EXPECT_DOUBLE_EQ(freeOnLot(), 10);
}

// Sold at a 10 % discount: the levelling price change goes with the
// invoice and the lot keeps its price.
TEST_P(InvoiceDeletion, AnInvoiceWithItsPriceChangeLeavesTheLotAsBefore)
{
    const QStringList before = test::tableDump(db(), { QStringLiteral("NABAVE") });
    sell(5, 10, 10);
    ASSERT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM IZMJENE_CIJENA")), 1);

    ASSERT_TRUE(remove(1));

    EXPECT_EQ(test::tableDump(db(), { QStringLiteral("NABAVE") }), before);
    EXPECT_EQ(book(), QStringList { QStringLiteral("PRIMKA -100 100") });
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_IZMJENA_CIJENA")), 0);
}

// Refused while the lot's price differs from the sale's or a stock-taking
// counted the lot after the invoice, and nothing changes; a stock-taking
// before it and a price set back refuse nothing.
TEST_P(InvoiceDeletion, IsRefusedAfterALaterStockTakingOrPriceOfItsLot)
{
    const auto refused = [this](int broj, const char *message) {
        const QStringList before = everything();
        try {
            remove(broj);
            ADD_FAILURE() << "deleted";
        } catch (const sales::RefusedInvoiceDeletion &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(message));
        }
        EXPECT_EQ(everything(), before);
    };
    const auto takeStock = [this] {
        test::StocktakingEntry entry(db(), store, year);
        for (const auto &[counted, book] : entry.prepare())
            entry.count(counted, book);
        entry.post(saleDay);
    };

    const int first = sell(4, 10);
    db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 12"));
    refused(first,
        "Ovaj račun nemožete izbrisati jer je artikal 'Čokolada' u trenutku izrade imao cijenu bez poreza 10 a sada "
        "ima cijenu 12.");
    db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 10.00000000001"));
    EXPECT_TRUE(remove(first));

    takeStock();
    const int second = sell(3, 10);
    takeStock();
    refused(second, "Ovaj račun nemožete izbrisati jer su na artiklima iz računa nakon njegovog knjiženja rađene "
                    "inventure.");
}

// All 10 sold, then a note of 5 posted and deleted, "Debug Mode" off as
// shops run: under "Prosječna cijena" the single lot reached 0 and went
// with the note, so the invoice's goods would return to nothing and it
// stays; under "FIFO" its own lot is still there and takes them back.
TEST_P(InvoiceDeletion, IsRefusedWhenItsLotIsGone)
{
    debugMode = false;
    const int broj = sell(10, 10);
    const int later = test::postReceivingNote(db(),
        { store, year, saleDay, made.dobavljac, QStringLiteral("Kraš d.d."), GetParam(), { { cokolada, 5, 6, 10 } } });
    purchasing::ObrisiPrimku(db(), store, year, later, false);

    if (GetParam() == stock::metodaFifo) {
        ASSERT_TRUE(remove(broj));
        EXPECT_DOUBLE_EQ(onLot(), 10);
        EXPECT_DOUBLE_EQ(freeOnLot(), 10);
        return;
    }
    ASSERT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM NABAVE")), 0);
    const QStringList before = everything();
    try {
        remove(broj);
        ADD_FAILURE() << "deleted";
    } catch (const sales::RefusedInvoiceDeletion &e) {
        EXPECT_EQ(e.message(),
            QStringLiteral("Ovaj račun nemožete izbrisati jer više ne postoji nabava artikla 'Čokolada' (primka 0) "
                           "na koju bi se roba vratila."));
    }
    EXPECT_EQ(everything(), before);
}

TEST_P(InvoiceDeletion, IsRefusedWhenNotPostedOrTiedToASpecification)
{
    EXPECT_THROW(remove(7), sales::RefusedInvoiceDeletion);
    const int broj = sell(1, 10);
    db().exec(QStringLiteral("INSERT INTO SPECIFIKACIJE (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE, IRA, GODINA_RACUNA, "
                             "BROJ_RACUNA) VALUES (?, ?, 1, ?, ?, ?)"),
        { store, year, wholesaleBook, year, broj });
    const QStringList before = everything();
    try {
        remove(broj);
        ADD_FAILURE() << "deleted";
    } catch (const sales::RefusedInvoiceDeletion &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Ovaj račun nemožete izbrisati jer je na njega vezana specifikacija."));
    }
    EXPECT_EQ(everything(), before);
}

// Two delivery notes invoiced by it: No keeps everything, Yes leaves them
// not invoiced.
TEST_P(InvoiceDeletion, ItsDeliveryNotesAreInvoicedNoMoreOnceAgreed)
{
    const int broj = sell(1, 10);
    for (int note : { 1, 2 })
        db().exec(QStringLiteral("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE, SKLADISTE_RACUNA, "
                                 "IRA_RACUNA, GODINA_RACUNA, BROJ_RACUNA) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            { store, year, note, store, wholesaleBook, year, broj });
    const QStringList before = everything();
    EXPECT_FALSE(remove(broj, wholesaleBook, false));
    EXPECT_EQ(asked, QStringList { QStringLiteral("Na ovaj račun su vezane (2) otpremnice. Želite li ga obrisati?") });
    EXPECT_EQ(everything(), before);

    EXPECT_TRUE(remove(broj));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM OTPREMNICE WHERE BROJ_RACUNA IS NULL")), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI")), 0);
}

// An invoice made from a delivery note of 2 takes no book row of its own
// but names the next one, which a second receiving note of 5 at 8 / 12
// then takes. Deleted as a shop deletes it (the guards alone), it leaves
// that note's row: the book ends at 100 - 20 + 60 with the lots.
TEST_P(InvoiceDeletion, AnInvoiceMadeFromDeliveryNotesLeavesTheNextDocumentsBookRow)
{
    SalesSale note(db(), { core::SalesDocument::Otpremnica, store, year, store, wholesaleBook, saleDay, GetParam() });
    note.enter({ cokolada, lot, 2, 6, 10, 0 });
    const int otpremnica = note.post();
    const qint64 kupac = db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, ADRESA, MJESTO, ODGODA, Kupac) "
                                                    "VALUES ('Ana d.o.o.', 'Ilica 1', 'Zagreb', 15, -1)"));
    db().exec(QStringLiteral("UPDATE OTPREMNICE SET SIFRA_PARTNERA = ?, \"UVJET PRODAJE\" = 2"), { kupac });
    sales::DeliveryNoteInvoicing run;
    run.skladiste = store;
    run.godina = year;
    run.korisnik = QStringLiteral("admin");
    run.izabrane = QList<int> { otpremnica };
    const QList<int> invoices = sales::RacuniIzOtpremnica(db(), run);
    ASSERT_EQ(invoices.size(), 1);
    test::postReceivingNote(db(),
        { store, year, saleDay, made.dobavljac, QStringLiteral("Kraš d.d."), GetParam(), { { cokolada, 5, 8, 12 } } });

    debugMode = false;
    ASSERT_TRUE(remove(invoices.first(), 1));

    EXPECT_EQ(book(), (QStringList { QStringLiteral("PRIMKA -100 100"), QStringLiteral("OTPREMNICA 20 80"),
                          QStringLiteral("PRIMKA -60 140") }));
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));
}

// Cancelled as the cancellation leaves an invoice: its goods back on the
// lot, a "STORNO RAČUNA" row of the invoice's number (another book's
// invoice of the same number has one too) and its payment.
TEST_P(InvoiceDeletion, ACancelledInvoiceGoesWithItsOwnRowsOnly)
{
    db().exec(QStringLiteral("INSERT INTO KNJIGE_IRA (SIFRA, NAZIV, SKIDA) VALUES (5, 'Druga', -1)"));
    const auto cancelled = [this](int ira, double kolicina) {
        const int broj = sell(kolicina, 10, 0, ira);
        pay(broj, kolicina * 12.5, ira);
        stock::vratiNaLot(db(), store, year, lot, cokolada, kolicina);
        const int rbr = stock::appendWholesaleRow(db(),
            { store, year, QStringLiteral("STORNO RAČUNA"), broj, saleDay, QString(), 0, -kolicina * 10, 0, 0 });
        db().exec(QStringLiteral("UPDATE RACUNI SET STORNO = -1, STORNO_RBR_TK = ? WHERE IRA = ? AND \"BROJ RACUNA\" = ?"),
            { rbr, ira, broj });
        return broj;
    };
    ASSERT_EQ(cancelled(wholesaleBook, 4), cancelled(5, 2));
    const double lotBefore = onLot();

    ASSERT_TRUE(remove(1));

    EXPECT_DOUBLE_EQ(onLot(), lotBefore);
    EXPECT_EQ(book(), (QStringList { QStringLiteral("PRIMKA -100 100"), QStringLiteral("5RAČUN 20 80"),
                          QStringLiteral("STORNO RAČUNA -20 100") }));
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(Iznos) FROM UPLATE")), 25);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM NAPLATA WHERE IRA = 5")), 1);
}

// A cancelled invoice goes with its specifikacija, posted at a price above
// its lot's, and with the price change cancelled with it: the book and the
// lot as before the sale.
TEST_P(InvoiceDeletion, ACancelledInvoiceTakesItsSpecifikacijaWithItsPriceChange)
{
    const QStringList bookBefore = book();
    const double lotBefore = onLot();
    const int broj = sell(2, 10);
    sales::UpisiStavkuSpecifikacije(db(), { store, year, 1, cokolada, lot, 1, 12, 77 });
    sales::ProknjiziSpecifikaciju(db(), { store, year, 1, saleDay, wholesaleBook, broj, 0, 77, true });
    sales::InvoiceCancellation c;
    c.racun = { store, wholesaleBook, year, broj, 0 };
    c.datumStorna = saleDay;
    c.sVezanimSpecifikacijama = true;
    c.formatBrojeva = format;
    c.debugMode = true;
    sales::StornirajRacun(db(), c);

    ASSERT_TRUE(remove(broj));

    EXPECT_EQ(book(), bookBefore);
    EXPECT_DOUBLE_EQ(onLot(), lotBefore);
    for (const char *table : { "SPECIFIKACIJE", "STAVKE_SPECIFIKACIJA", "IZMJENE_CIJENA", "STAVKE_IZMJENA_CIJENA" })
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), 0) << table;
}

// A write that fails at any step of the deletion leaves every table as it
// was.
TEST_P(InvoiceDeletion, AFailureAtAnyStepLeavesNothingHalfDone)
{
    const int broj = sell(4, 10, 10);
    pay(broj, 45);
    const QStringList before = everything();
    const struct
    {
        const char *event;
        const char *table;
    } steps[] = { { "UPDATE", "NABAVE" }, { "DELETE", "TRGOVACKA_KNJIGA_VELEPRODAJE" },
        { "DELETE", "IZMJENE_CIJENA" }, { "DELETE", "UPLATE" }, { "DELETE", "STAVKE_RACUNA" },
        { "DELETE", "RACUNI" }, { "DELETE", "KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS" } };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.table);
        {
            test::RefusedWrites refused(db(), QString::fromLatin1(step.event), QString::fromLatin1(step.table),
                QStringLiteral("1 = 1"), QStringLiteral("zaključano"));
            EXPECT_THROW(remove(broj), Error);
        }
        EXPECT_EQ(everything(), before);
    }
    EXPECT_TRUE(remove(broj));
}

INSTANTIATE_TEST_SUITE_P(Methods, InvoiceDeletion, ::testing::Values(stock::metodaFifo, stock::metodaProsjecnaCijena),
    [](const auto &info) { return info.index == 0 ? "Fifo" : "Prosjecna"; });

} // namespace
} // namespace velto::test::invoicedeletion
